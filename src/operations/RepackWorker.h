#pragma once
// CRepackWorker: puts files from disk into an archive (operation type 5):
// files added to an open archive, pasted or dropped into it, or an edited
// file saved back. In place through the archive's own writer when it can
// edit the archive directly and the result replaces the archive itself;
// otherwise by a rebuild (CArchiveRebuild): the archive is extracted into a
// private temporary folder, the new files are copied into that copy
// (replacing what is there, without questions), and a new archive written
// from it takes the old archive's place, or is saved at the target path.
//
// Contract (besides CBaseWorker's):
// - Results: 0; -27 no files to add; -1 nothing to archive after the copy;
//   -16, -17 every path refused; -5 the new archive did not take the old
//   archive's place; -23 an in-archive folder that would lead out of the
//   archive's copy; the reader's, the copy's (-8 when a file to copy is
//   larger than the space left) and the writer's own codes (a disk that
//   fills up among them: nothing is refused beforehand for the size of the
//   archive's sources); -9 cancelled.
// - A failed or cancelled run leaves the old archive as it was and removes
//   only its own partly written new archive.
// - An entry whose name exists already is replaced without a question.
// - The copy into the rebuild's folder runs on this worker's thread through
//   the copy worker's RunSafe, so the thread stays registered with the
//   thread checker (a refused retry there cancels with -9). Pause and abort
//   reach the copy only once it is done (it has its own run state).
// - A new password given to the writer's emitter before construction
//   encrypts the result; without one the old archive's password is kept.
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include "operations/BaseWorker.h"

class CArchiveRebuild;
class CFileCopyMoveWorker;
class IArc;
class IUnarc;

class CRepackWorker : public CBaseWorker
{
public:
    // `files` are absolute paths; `inArcFolder` the folder inside the
    // archive that receives them (empty: the root). The flag is kept and not
    // read.
    CRepackWorker(const QSharedPointer<IUnarc>& reader, const QSharedPointer<IArc>& writer, const QString& target,
                  const QStringList& files, const QString& inArcFolder, bool flag);
    ~CRepackWorker() override;

    void Restore() override;
    void Abort() override;
    void SetPaused(bool paused) override;
    IBaseProgressEmiter* ProgressEmitter() override;
    bool IsWritingWorker() const override;
    void BidPassword(const QString& password) override;
    void BidOverwriteReadOnly(EnProcessingFileMode answer) override;
    void BidOverwrite(const CBidFileInfo& answer) override;
    void BidSkip(EnProcessingFileMode answer) override;
    // The target, "/" and the in-archive folder when there is one.
    QString GetTargetPath() const override;
    QString GetSourcePath() const override;
    // For each file: target, "/", in-archive folder, "/", the file's name.
    QStringList GetResultList(bool flag) const override;
    QString GetPassword() const override;
    // After a failed rebuild or edit: the file and the system's reason where
    // a layer below noted them (a failed write under the archive's name).
    CFailureNote GetFailureNote() const override;
    const IUnarc* Engine() const override { return m_reader.data(); }

protected:
    void RunSafe() override;
    void HandleError() override;

private:
    void MakeImplicit();
    void MakeExplicit();

    bool m_flag;
    QString m_archivePath;
    QString m_targetPath;
    QString m_extractFolder;
    QString m_inArcFolder;
    bool m_intoFolder;
    QStringList m_files;
    QSharedPointer<IUnarc> m_reader;
    QSharedPointer<IArc> m_writer;
    QSharedPointer<IBaseProgressEmiter> m_emiter;
    QSharedPointer<CFileCopyMoveWorker> m_copyWorker;
    QString m_password;
    QString m_newPassword;
    QSharedPointer<CArchiveRebuild> m_rebuild;
};
