#ifndef ZQ_CONSOLE
#pragma once
// CMimeAppsList: a reader of association files in the "mimeapps.list" form:
// section headers ("[Default Applications]") followed by key lines
// "MIME type=desktop entry". Lines starting with "#" are comments.
//
// Contract: a plain value, any thread. load() reads the whole file and
// returns false (sections emptied, or left as they were when the file cannot
// be opened) for an unreadable or malformed file; lookups never fail and give
// an empty text for a missing section or key.
#include <QMap>
#include <QSharedPointer>
#include <QString>

class CMimeAppsList
{
public:
    using Dictionary = QMap<QString, QString>;

    // An empty path means the user's own list under the home folder.
    explicit CMimeAppsList(QString path);

    bool load();

    // The value under `mime` in `section`, unchanged (several entries
    // separated by ";" come back whole); empty when missing.
    QString getDesktopFile(const QString& section, const QString& mime) const;
    QString getDefaultDesktopFile(const QString& mime) const;

    // Splits `line` at every "="; exactly two parts store the second under the
    // first and give true; anything else changes nothing and gives false.
    static bool addMimeToDict(const QString& line, const QSharedPointer<Dictionary>& dict);

private:
    QString m_path;
    QMap<QString, QSharedPointer<Dictionary>> m_sections;
};
#endif
