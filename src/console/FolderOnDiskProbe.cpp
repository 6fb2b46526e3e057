#include "console/FolderOnDiskProbe.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <QFile>

namespace
{
// The folder and the name of a path's last component; false when the last
// component is no plain name (empty, "." or ".."): only a status call tells
// what those lead to.
bool SplitName(const QString& path, QString& folder, QString& name)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
    name = path.mid(slash + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    folder = slash == 0 ? QStringLiteral("/") : path.left(slash);
    return true;
}
} // namespace

bool CFolderOnDiskProbe::StatIsFolder(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

void CFolderOnDiskProbe::Expect(const QString& path)
{
    // A file reported again for each piece of it comes in a row.
    if (m_settled || (!m_expected.isEmpty() && m_expected.constLast() == path))
        return;
    m_expected.append(path);
}

bool CFolderOnDiskProbe::IsFolder(const QString& path)
{
    if (!m_settled)
        Settle();
    const auto it = m_answers.constFind(path);
    if (it != m_answers.constEnd() && it.value() != A_ASK)
        return it.value() == A_YES;
    return StatIsFolder(path);
}

void CFolderOnDiskProbe::EndRun()
{
    m_expected.clear();
    m_answers.clear();
    m_settled = false;
}

void CFolderOnDiskProbe::Settle()
{
    m_settled = true;
    QVector<QString> folders;
    QVector<QVector<CAsked>> groups;
    QHash<QString, int> groupOf;
    QString folder;
    QString name;
    int group = -1;
    for (int i = 0; i < m_expected.size(); ++i) {
        if (!SplitName(m_expected.at(i), folder, name))
            continue;
        // Files are mostly reported a folder at a time: the group of the
        // path before serves again without a look-up.
        if (group < 0 || folder != folders.at(group)) {
            const auto it = groupOf.constFind(folder);
            if (it != groupOf.constEnd()) {
                group = it.value();
            } else {
                group = folders.size();
                groupOf.insert(folder, group);
                folders.append(folder);
                groups.append(QVector<CAsked>());
            }
        }
        groups[group].append(CAsked{i, QFile::encodeName(name)});
    }
    for (int g = 0; g < folders.size(); ++g) {
        const int asked = groups.at(g).size();
        if (asked < kListedFrom || m_large.value(folders.at(g)) > qint64(asked) * kEntriesPerName)
            continue;
        ListFolder(folders.at(g), groups.at(g));
    }
}

bool CFolderOnDiskProbe::ListFolder(const QString& folder, const QVector<CAsked>& asked)
{
    // The answer of each name asked; a name the listing does not hold is
    // not there, so no folder.
    QHash<QByteArray, EnAnswer> names;
    names.reserve(asked.size());
    for (const CAsked& a : asked)
        names.insert(a.name, A_NO);
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    const qint64 bound = qint64(asked.size()) * kEntriesPerName;
    qint64 read = 0;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry)
            break;
        if (++read > bound) {
            ::closedir(dir);
            m_large.insert(folder, read);
            return false;
        }
        const auto it = names.find(QByteArray::fromRawData(entry->d_name, int(std::strlen(entry->d_name))));
        if (it == names.end())
            continue;
        if (entry->d_type == DT_DIR)
            it.value() = A_YES;
        else if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN)
            it.value() = A_ASK;
    }
    // A listing that failed part of the way tells nothing of the names it
    // did not reach.
    const bool complete = errno == 0;
    ::closedir(dir);
    if (!complete)
        return false;
    m_large.remove(folder);
    for (const CAsked& a : asked)
        m_answers.insert(m_expected.at(a.index), names.value(a.name, A_ASK));
    return true;
}
