#pragma once
// CUnarcZq: the archive reader (IUnarc) of the Zq format. It opens an
// archive through the unpack driver CZqUnpack with the password that the
// emitter holds, turns the catalog into the reader's item list, and extracts
// everything or chosen items: each file's content is written to disk and its
// modification time and execute bits are set. The open manager keeps a
// prototype of it as the first reader it tries; CArcZq is its writer.
//
// Contract: as IUnarc (engine/Unarc.h): one thread at a time; questions
// block that thread until the main thread answers. Every target path comes
// from MakeExtractTarget, so no item is written outside the destination; a
// refused item is a failed item (-23) and leads to the skip question.
// Results: OpenArcImpl 0, -6 (password missing or wrong), -10, -11, -13,
// -15, -1; extraction 0, -9 (cancel or a declined skip question), or an
// item's code from ExtractItem: -22, -23, -1, -13.
#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QVector>

#include "engine/ExtractedFileWriter.h"
#include "engine/FolderSet.h"
#include "engine/Unarc.h"
#include "foundation/RetryFile.h"
#include "zqformat/ZqUnpack.h"

class CUnarcZq : public IUnarc
{
public:
    // Bytes read from the archive and written to the file at once, at most
    // (a file this size or smaller is reported in one report).
    static const int ExtractBufferSize = 1 << 20;

    CUnarcZq();
    ~CUnarcZq() override;

    IUnarcPtr createSame() const override;
    qint64 GetAllItemsSize() override;
    EnCompressMethod GetCompressionMethod() const override;
    qint64 GetVolumeSize() const override;
    bool IsMultiVolume() const override;
    QSharedPointer<IArc> GetArc() const override;
    bool FileDeletingSupport() const override;
    bool FileAddSupport() const override;
    int GetEncryptionStyle() const override;
    // A catalog item whose folder is not where its parent id leads: the
    // item is read at the top, and the archive is damaged: the report of
    // the catalog read last, made when asked.
    const CDamageReport& Damage() const override;
    int ExtractAllImpl(const QString& destination) override;
    int OpenArcImpl(const QString& path) override;
    int CloseArcImpl() override;
    int ExtractItem(const QString& destination, int id) override;
    int GenerateAfsIdxList() override;
    // Reads every file's content through the unpack driver (each block's
    // own check runs) into a buffer that is dropped; nothing is written.
    // Failures as for an extraction.
    int TestAllImpl() override;

    // Writes the current item's content to target, or to the new name the
    // user chose: to a temporary file beside it first, stamped with the
    // item's time and permissions and renamed onto the name once complete
    // (a failure removes it and leaves an existing target as it was). A
    // skipped item writes and stamps nothing. 0, -1, -9, -23 or a failure of
    // the unpack driver; -8 when the file cannot fit. `held`: something may
    // hold the target's name (false only when a look just found nothing).
    int ExtractCurrentFile(const QString& target, bool held = true);
    // The extraction buffer, large enough to read a file of size bytes in
    // few pieces: at least 64 KiB, at most ExtractBufferSize.
    QByteArray& BufferFor(qint64 size);
    // The target of the item at `inArc` below destination (MakeExtractTarget;
    // a refusal is noted), and whether something holds its name (always
    // true for a folder). 0 or -23.
    int MakeTarget(const QString& destination, const QString& inArc, bool folder, QString& target, bool& held);
    // The item's modification time and stored permissions
    // (engine/ExtractedModes.h) on the open file just written (after its
    // last write). 0, or -1.
    int SetAttribs(CRetryFile& file, const CItemDescr& item);
    // One item of the whole archive below destination. 0 or a code.
    int ExtractAllHlp(const QString& destination, const CTreeItemPtr& item);
    // Everything, over the listed tree / straight over the catalog. 0 or -9.
    int WalExtractAll(const QString& destination);
    int PureExtractAll(const QString& destination);
    // What a pass straight over the catalog starts with: the headers read,
    // read-ahead on (the caller turns it off again), `order` the items in
    // data order and the first content on its way. 0, or the unpack
    // driver's failure to read the headers.
    int StartCatalogPass(QVector<int>& order);

    CZqUnpack& Unpack() { return m_Unpack; }
    // Threads that decode ahead while everything is extracted (the
    // cores the process may run on, at most 8, by default); 0 reads without.
    void SetReadAheadThreads(int threads) { m_ReadAheadThreads = threads; }

private:
    // One item of ExtractItem (IUnarc::ExtractTree): a file, or a folder
    // made, its path given in `folder`.
    int ExtractOneItem(const QString& destination, int id, QString& folder);
    // Creates folder (and the folders above it) after recording the new
    // ones for the clean-up. False when it cannot be created.
    bool MakeFolder(const QString& folder);
    // While everything is extracted, a file of up to kKeptForWriter bytes is
    // read into memory and handed with its descriptor (-1: to be created,
    // in a folder this extraction made) to the writer threads, which write,
    // stamp and close it while the next items are decoded. 0, or the code
    // of a failed read (the file is then closed and removed).
    int ExtractToWriter(const CItemDescr& item, const QString& path, int fd);
    // The outcomes of the files the writer finished (all of them, waiting,
    // with `wait`): written ones are counted, a failed one is named and,
    // with `ask`, the skip question asked. 0, or -9 when a question ends
    // the extraction.
    int ReportWrittenFiles(bool wait, bool ask = true);
    // The reports of the file at `path` that an item's content is read
    // into (each a cancel check first): Begin says whether its name went out
    // at once (a file larger than the buffer), Step reports bytes of it
    // (with its name, the first time), End its name where no bytes did.
    bool BeginFileReport(const CItemDescr& item, const QString& path);
    void StepFileReport(const QString& path, qint64 bytes, bool& announced);
    void EndFileReport(const QString& path, bool announced);
    // Positions the reader at the content of catalog item `index`, as
    // m_Unpack.GotoItem does, as a result code; an item whose data is
    // another's is damaged, and noted with that item's name.
    int GotoContent(int index);
    // Waits until the writer has finished every file handed to it (the
    // outcomes wait for ReportWrittenFiles): before a folder is made where
    // one of them may be.
    void WaitForWriter();
    // After a failed item: true to go on without it.
    bool GoOnAfterFailure(const CItemDescr& item, int result);

    CZqUnpack m_Unpack;
    // Damage(): rebuilt from m_Unpack's catalog each time it is asked for.
    mutable CDamageReport m_UnlinkedDamage;
    // The extraction buffer, shared by all the files (BufferFor).
    QByteArray m_Buffer;
    int m_CurItem = -1;
    bool m_RootOneFolder = false;
    int m_ReadAheadThreads;
    // The writer of the extraction of everything under way; null otherwise.
    CExtractedFileWriter* m_Writer = nullptr;
    // The folders this extraction created (mkdir): nothing but its own
    // items can hold a name in them.
    CFolderSet m_MadeFolders;
};
