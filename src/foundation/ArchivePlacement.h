#pragma once
// CArchivePlacement: writing a new archive beside its target and moving it
// onto the target's name only once it is complete, the one way every
// operation that makes or remakes an archive replaces a file: a failure or
// cancel before the move leaves whatever holds the target's name as it was.
//
// A placement chooses a free, hidden name in the target's folder (".", the
// target's base name, "_", a random number, "." and the writer's extension,
// its Zq volume names free too) for the writer to write to; once the writer has finished
// and closed its files, Place renames them onto the target's name, or a
// volume set onto the target's volume names, each rename replacing a file
// of that name in one step (RenameZqMV for volume sets). RemoveWritten
// deletes what a failed run wrote under the temporary name. Making a
// placement first removes the temporary files that killed runs left in the
// target's folder (StaleTempFiles.h).
//
// Contract: used by one thread at a time (a worker's); blocks on the file
// system only; never throws. Results are codes: 0, or -5 (the new archive
// did not take the target's name).
#include <QString>
#include <QStringList>

class CArchivePlacement
{
public:
    // `target` is the absolute path that the new archive is to take (for a
    // volume set: any of its volume names, or the set's plain name), whose
    // folder exists; `extension` the writer's (the target's own when empty).
    CArchivePlacement(const QString& target, const QString& extension);

    const QString& Target() const { return m_target; }
    const QString& Folder() const { return m_folder; }
    // Where the writer writes: the free name beside the target.
    const QString& WritePath() const { return m_writePath; }

    // The names for the files a writer produced: `target` (the placement's
    // own when empty) for one file, its volume names (1, 2, ...) for a set.
    QStringList FinalNames(const QStringList& written, const QString& target = QString()) const;
    // Moves the written files (the writer's result list; empty: the write
    // path alone) onto FinalNames. 0, or -5 when a file is missing or a
    // rename fails; Placed() names the files already under final names.
    int Place(const QStringList& written, const QString& target = QString());
    const QStringList& Placed() const { return m_placed; }

    // Removes the files of this run still under the temporary name: the
    // write path, its volumes, and the listed files of its name. Files
    // already placed stay unless `placedToo`.
    void RemoveWritten(const QStringList& listed, bool placedToo);

    // Volume n (1-based) of the Zq set named by path: folder/base.partNNNN.zq
    // with four digits, or the digit count of a volume name given.
    static QString VolumePath(const QString& path, int n);

private:
    QString m_target;
    QString m_folder;
    QString m_writePath;
    QStringList m_placed;
};
