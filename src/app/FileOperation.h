#pragma once
// CFileOperation: the main window's stored copy or cut, kept until the next
// copy, cut or clipboard change and pasted as often as the user asks.
//
// Items are full paths on disk, or the in-archive paths of items of one
// archive; then the archive's path and the password it was open with travel
// along, so that a paste elsewhere opens it without asking again. The
// password stays in memory only.
//
// Contract: a plain value; GUI thread (the window's); nothing throws.
#include <QString>
#include <QStringList>

enum EFILE_COMMAND
{
    FILE_COMMAND_COPY = 0,
    FILE_COMMAND_CUT = 1,
};

struct CFileOperation
{
    // Items of one archive.
    CFileOperation(EFILE_COMMAND command, const QString& archivePath, const QStringList& items, const QString& password)
        : m_command(command), m_items(items), m_archivePath(archivePath), m_password(password), m_fromArchive(true)
    {
    }
    // Files and folders on disk.
    CFileOperation(EFILE_COMMAND command, const QStringList& items) : m_command(command), m_items(items) {}

    EFILE_COMMAND m_command = FILE_COMMAND_COPY;
    QStringList m_items;
    QString m_archivePath;
    QString m_password;
    bool m_fromArchive = false;
};
