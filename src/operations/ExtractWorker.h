#pragma once
// CExtractWorker: extracts a whole archive, or chosen items with everything
// below them, through an archive reader. It has no emitter of its own:
// progress and questions travel through the reader's emitter.
//
// Contract (besides CBaseWorker's):
// - An empty target folder fails with -22 (no folder to extract into), and
//   so does a target that is a file, has a file on its way or cannot be
//   made, before any item is tried: GetFailureNote names the target and the
//   reason.
// - A reader that is not open yet is opened (and, for chosen items, listed)
//   first; the reader's result codes are the worker's (-6, -8, -9, -13 ...).
//   After a failed or cancelled run the reader removes what it left
//   (ClearOnBreak). A reader that found the archive damaged although every
//   readable entry was extracted (FoundDamage) ends the run with -3 and
//   keeps what was extracted; where no item failed, the damage is the run's
//   one error (the emitter's skipped failures).
// - Switch2Alter hands the work to the archive's alternative reader for a run
//   again: the source path stays, the chosen items are found again in the
//   alternative reader's listing by their in-archive paths; an item it does
//   not list ends that run with -3.
// - The reader is used exclusively by the worker thread while it runs; the
//   answer operations touch only its emitter's answers, under its mutex.
#include <QList>
#include <QString>
#include <QStringList>

#include "engine/Unarc.h"
#include "operations/BaseWorker.h"

class CExtractWorker : public CBaseWorker
{
public:
    // `items`: indices into the reader's item list; null for the whole
    // archive (the list is copied).
    CExtractWorker(const QSharedPointer<IUnarc>& reader, const QString& target, const QList<int>* items);
    ~CExtractWorker() override;

    void Restore() override;
    void Abort() override;
    void SetPaused(bool paused) override;
    IBaseProgressEmiter* ProgressEmitter() override;
    void BidPassword(const QString& password) override;
    void BidOverwriteReadOnly(EnProcessingFileMode answer) override;
    void BidOverwrite(const CBidFileInfo& answer) override;
    // 2 or 3 become the skip answer; any other answer cancels (the skip,
    // read-only and overwrite answers all 12).
    void BidSkip(EnProcessingFileMode answer) override;
    QString GetSourcePath() const override;
    QString GetTargetPath() const override;
    // The reader's extracted paths, longest first when `flag` is set.
    QStringList GetResultList(bool flag) const override;
    // What the reader wrote, not how far it read: skipped items, refused
    // and failed writes count nothing.
    qint64 GetWrittenSize() const override;
    bool Switch2Alter() override;
    bool KeptOutput() const override { return m_keepOutput; }
    CFailureNote GetFailureNote() const override;
    // The reader it was given, also after a switch to its alternative.
    const IUnarc* Engine() const override { return m_engine; }

    // The reader the worker drives now.
    const QSharedPointer<IUnarc>& Reader() const { return m_reader; }

protected:
    void RunSafe() override;
    void HandleError() override;

private:
    QString m_source;
    QString m_target;
    QSharedPointer<IUnarc> m_reader;
    const IUnarc* m_engine;
    QList<int> m_items;
    // The last run ended as damaged with its output kept.
    bool m_keepOutput = false;
    // Why the target cannot take the items, when that ended the run.
    CFailureNote m_failure;
    // In-archive paths of the chosen items, taken from the reader they were
    // chosen in when the worker switched to another reader.
    QStringList m_itemPaths;
};
