/*
 * Parses an association file into one dictionary per section and answers lookups from memory.
 * load() walks the lines, and each header chooses the dictionary that addMimeToDict() fills from
 * the key lines after it. Lookups read what the last load() left in m_sections and never touch the
 * file.
 */
#ifndef ZQ_CONSOLE
#include "desktop/MimeAppsList.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

CMimeAppsList::CMimeAppsList(QString path)
    : m_path(std::move(path))
{
    if (m_path.isEmpty())
        m_path = QDir::homePath() + QStringLiteral("/.local/share/applications/mimeapps.list");
}

bool CMimeAppsList::addMimeToDict(const QString& line, const QSharedPointer<Dictionary>& dict)
{
    const QStringList parts = line.split(QLatin1Char('='), Qt::KeepEmptyParts);
    // A null dict means that no header has been seen yet. Empty parts are kept, so "a/b=" passes
    // with an empty value, while "a/b=c=d" gives three parts and is refused.
    if (parts.size() != 2 || !dict)
        return false;
    dict->insert(parts[0], parts[1]);
    return true;
}

bool CMimeAppsList::load()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    m_sections.clear();
    QSharedPointer<Dictionary> current;
    QTextStream in(&file);
    bool malformed = false;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Comment lines are part of the format; a file with one is not damaged.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const int close = line.indexOf(QLatin1Char(']'));
            // -1 means no closing bracket and 1 an empty name, "[]". For "[ab]" close is 3, and
            // mid(1, 2) gives "ab".
            if (close <= 1) {
                malformed = true;
                break;
            }
            const QString name = line.mid(1, close - 1);
            auto it = m_sections.find(name);
            // A repeated header continues the section's existing dictionary, so a key given again
            // there takes the later value.
            if (it == m_sections.end())
                it = m_sections.insert(name, QSharedPointer<Dictionary>::create());
            current = it.value();
            continue;
        }
        // A key line before any header has no section to go to: the file is
        // read as malformed, like any other line that fits nowhere.
        if (!addMimeToDict(line, current)) {
            malformed = true;
            break;
        }
    }
    if (malformed) {
        m_sections.clear();
        return false;
    }
    return true;
}

QString CMimeAppsList::getDesktopFile(const QString& section, const QString& mime) const
{
    const auto it = m_sections.constFind(section);
    if (it == m_sections.constEnd())
        return QString();
    return it.value()->value(mime);
}

QString CMimeAppsList::getDefaultDesktopFile(const QString& mime) const
{
    return getDesktopFile(QStringLiteral("Default Applications"), mime);
}
#endif
