#include "foundation/ArchivePlacement.h"

#include <cstdio>

#include <QFile>
#include <QFileInfo>

#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/StaleTempFiles.h"

namespace
{
// Volume numbers of the archives the program creates have four digits.
constexpr int kVolumeDigits = 4;

// Replaces `to` (file or link) in one step; both lie in one folder.
bool MoveOnto(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Removes a file or link; folders are left alone.
void RemoveFile(const QString& path)
{
    const QFileInfo info(path);
    if (!path.isEmpty() && (info.isFile() || info.isSymLink()))
        QFile::remove(path);
}
} // namespace

QString CArchivePlacement::VolumePath(const QString& path, int n)
{
    QString base, folder;
    int digits = 0;
    bool multi = false;
    SplitPathZq(base, folder, digits, multi, path);
    return GenZqVolPath(folder, base, multi ? digits : kVolumeDigits, n);
}

CArchivePlacement::CArchivePlacement(const QString& target, const QString& extension)
    : m_target(target)
{
    QString name;
    SplitPath(name, m_folder, target);
    QString base = GetBaseName(name);
    if (base.isEmpty())
        base = QStringLiteral("archive");
    const QString ext = extension.isEmpty() ? GetExtension(name) : extension;
    // What an earlier run that was killed left in this folder.
    RemoveStaleTempFiles(m_folder);
    for (;;) {
        // Hidden: a folder shown while the archive is written does not list
        // the name it is written under.
        const QString candidate = GenerateUniqPath(m_folder, QLatin1Char('.') + base, ext);
        // Its volume names must be free as well.
        if (!PathTaken(VolumePath(candidate, 1))) {
            m_writePath = candidate;
            break;
        }
    }
}

QStringList CArchivePlacement::FinalNames(const QStringList& written, const QString& target) const
{
    const QString& name = target.isEmpty() ? m_target : target;
    if (written.size() <= 1)
        return QStringList(name);
    QStringList names;
    for (int i = 0; i < written.size(); ++i)
        names.append(VolumePath(name, i + 1));
    return names;
}

int CArchivePlacement::Place(const QStringList& writtenFiles, const QString& target)
{
    QStringList written = writtenFiles;
    written.removeDuplicates();
    if (written.isEmpty())
        written.append(m_writePath);
    const QStringList names = FinalNames(written, target);
    if (written.size() == 1) {
        if (!QFileInfo(written.first()).isFile() || !MoveOnto(written.first(), names.first()))
            return Rc::kCannotCreateArchive;
        m_placed.append(names.first());
        return 0;
    }

    for (const QString& file : qAsConst(written)) {
        if (!QFileInfo(file).isFile())
            return Rc::kCannotCreateArchive;
    }
    // A set the writer named as Zq volumes moves as one; anything else file
    // by file onto the same names.
    bool asVolumes = true;
    for (int i = 0; i < written.size() && asVolumes; ++i)
        asVolumes = VolumePath(written.first(), i + 1) == written.at(i);
    bool moved = true;
    if (asVolumes && !PathTaken(VolumePath(written.first(), written.size() + 1))) {
        moved = RenameZqMV(names.first(), written.first());
    } else {
        for (int i = 0; i < written.size() && moved; ++i)
            moved = MoveOnto(written.at(i), names.at(i));
    }
    for (int i = 0; i < written.size(); ++i) {
        if (!PathTaken(written.at(i)) && PathTaken(names.at(i)))
            m_placed.append(names.at(i));
    }
    return moved && m_placed.size() == written.size() ? 0 : Rc::kCannotCreateArchive;
}

void CArchivePlacement::RemoveWritten(const QStringList& listed, bool placedToo)
{
    if (placedToo) {
        for (const QString& path : qAsConst(m_placed))
            RemoveFile(path);
        m_placed.clear();
    }
    if (m_writePath.isEmpty())
        return;

    // What the writer wrote under the temporary name: the file itself and
    // every volume of it, including those it listed.
    QString tempBase, tempFolder;
    int digits = 0;
    bool multi = false;
    SplitPathZq(tempBase, tempFolder, digits, multi, m_writePath);
    for (const QString& path : listed) {
        QString base, folder;
        SplitPathZq(base, folder, digits, multi, path);
        if (base == tempBase && folder == tempFolder)
            RemoveFile(path);
    }
    RemoveFile(m_writePath);
    for (int n = 1;; ++n) {
        const QString volume = VolumePath(m_writePath, n);
        if (!PathTaken(volume))
            break;
        RemoveFile(volume);
    }
}
