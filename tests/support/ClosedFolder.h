#pragma once
// CClosedFolder: a folder in which no new file can be made, for root as
// well, who writes into any folder whose permissions forbid it: where the
// process may mount (root), a read-only tmpfs is mounted on it ("Read-only
// file system"), otherwise its write permission is taken away
// ("Permission denied"). The files the folder holds stay there, read-only.
// Everything goes back when it goes.
//
// Contract: main thread of a test; `path` is an existing folder (its files,
// not its subfolders, stay visible on the read-only file system).
// IsClosed() is false when neither way worked (the test cannot run);
// Reason() is the system's text a refused new file gets there.
#include <cerrno>
#include <cstring>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <unistd.h>

class CClosedFolder
{
public:
    explicit CClosedFolder(const QString& path)
        : m_path(path)
    {
        if (::geteuid() == 0) {
            // The files it holds stay readable there: copied onto the new
            // file system before it turns read-only.
            QMap<QString, QByteArray> files;
            for (const QString& name : QDir(m_path).entryList(QDir::Files | QDir::Hidden)) {
                QFile file(QDir(m_path).filePath(name));
                if (file.open(QIODevice::ReadOnly))
                    files.insert(name, file.readAll());
            }
            m_mounted = QProcess::execute(QStringLiteral("mount"),
                                          {"-t", "tmpfs", "-o", "size=16m", "tmpfs", m_path}) == 0;
            for (auto it = files.cbegin(); m_mounted && it != files.cend(); ++it) {
                QFile file(QDir(m_path).filePath(it.key()));
                if (file.open(QIODevice::WriteOnly))
                    file.write(it.value());
            }
            const bool readOnly = m_mounted && QProcess::execute(QStringLiteral("mount"),
                                                                 {"-o", "remount,ro", m_path}) == 0;
            if (m_mounted && !readOnly) {
                QProcess::execute(QStringLiteral("umount"), {m_path});
                m_mounted = false;
            }
            m_error = EROFS;
            return;
        }
        m_permissions = QFile::permissions(m_path);
        m_closed = QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner);
        m_error = EACCES;
    }
    ~CClosedFolder()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_path});
        if (m_closed)
            QFile::setPermissions(m_path, m_permissions);
    }
    CClosedFolder(const CClosedFolder&) = delete;
    CClosedFolder& operator=(const CClosedFolder&) = delete;

    bool IsClosed() const { return m_mounted || m_closed; }
    QString Reason() const { return QString::fromLocal8Bit(std::strerror(m_error)); }

private:
    QString m_path;
    bool m_mounted = false;
    bool m_closed = false;
    int m_error = 0;
    QFile::Permissions m_permissions;
};
