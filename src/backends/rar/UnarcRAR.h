#pragma once
// CUnarcRAR: the archive reader for RAR archives (container versions 4 and
// 5, single or in parts), read only, over the RAR layer CRarArchive.
//
// It opens a set in parts at its first part (name.part3.rar opens
// name.part1.rar, name.part03.rar opens name.part01.rar), lists one item per
// entry (an entry stored across parts once), and extracts everything or a
// selection by walking the entries in archive order; every target path comes
// from MakeExtractTarget. A Unix entry whose mode says symbolic link is made
// as a link (engine/ExtractLinks.h). Every operation that walks the entries reopens the
// archive at its end, so the handle stands at the first entry again.
//
// This build cannot decrypt RAR archives. An archive with encrypted headers
// does not open; an extraction leaves each encrypted entry out as a failed
// item (Rc::kRarNoDecryption, through the skip question) and writes the
// plain ones; the listing marks encrypted entries as such. No password is
// ever asked.
//
// Contract: as IUnarc. Used by one thread at a time. Results: 0; -1 not a
// RAR archive or an item selection it cannot do (ExtractItem throws -1);
// -3 damaged; -13 a missing part (also when the first part is missing);
// Rc::kRarNoDecryption (-28) encrypted headers or entries; -23 a target
// it may not create; -8 a write error; -9 cancel (a declined question, or
// the cancel token, thrown from the data callback). Codes thrown by the
// retrying files pass through.
#include <functional>
#include <memory>

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include "backends/rar/RarArchive.h"
#include "engine/Unarc.h"
#include "foundation/ResultCodes.h"

// Where an item lies in the archive: the archive path, two unused fields,
// and the entry's position in the walk (from 0).
struct CRarID
{
    QString arcPath;
    int unused1 = -1;
    int unused2 = -1;
    int position = 0;
};

// Calls a member function of an object when it goes out of scope (the
// reopen after a walk). Nothing thrown by the call leaves the destructor.
template <class T>
class CObjCallOnExit0
{
public:
    typedef int (T::*Method)();
    CObjCallOnExit0(T* object, Method method) : m_Object(object), m_Method(method) {}
    ~CObjCallOnExit0()
    {
        try
        {
            (m_Object->*m_Method)();
        }
        catch (...)
        {
        }
    }

private:
    CObjCallOnExit0(const CObjCallOnExit0&) = delete;
    CObjCallOnExit0& operator=(const CObjCallOnExit0&) = delete;
    T* m_Object;
    Method m_Method;
};

class CUnarcRAR : public IUnarc, private IRarEvents
{
public:
    CUnarcRAR();
    ~CUnarcRAR() override;

    IUnarcPtr createSame() const override;
    qint64 GetAllItemsSize() override;
    // Deleting and adding convert the archive into a writable format.
    bool FileDeletingSupport() const override { return true; }
    bool FileAddSupport() const override { return true; }
    int GetEncryptionStyle() const override;
    int ExtractAllImpl(const QString& destination) override;
    int ExtractItemsImpl(const QString& destination, const QList<int>& ids) override;
    int OpenArcImpl(const QString& path) override;
    int CloseArcImpl() override;
    // What the walk of the headers found: damage, a missing part, and the
    // entries it lost, into the damage report. The entries before where
    // the walk stopped are listed and extracted, and the archive stays
    // damaged.
    void ReportWalk(const CRarScanner& scan);
    // Names each entry the walk lost (the report's unlisted entries) as a
    // failure of the run: 0, or -9 where a skip question is cancelled.
    int NameLostEntries();
    // Not supported: selections go through ExtractItemsImpl. Throws -1.
    int ExtractItem(const QString& destination, int id) override;
    int GenerateAfsIdxList() override;
    // Reads every entry's data through its size and CRC checks (a link's
    // text as it is read for a link) and drops it; nothing is written. An
    // encrypted entry is named (this build cannot decrypt it) and the
    // others are still read.
    int TestAllImpl() override;

    // True when the whole content lies in one top folder (walks the entries
    // when nothing is listed yet).
    bool IsRootOneFolder();
    // Closes the handle and opens the archive again at its first entry.
    int ReOpenArc();

    // The first part of a set named name.partN.rar (the path itself for any
    // other name).
    static QString FirstPartPath(const QString& path);

    // The ids of the listed items, parallel to the item list.
    const QList<CRarID>& IdList() const { return m_IdList; }

private:
    bool OnVolume(const QString& path, bool missing) override;
    void OnData(qint64 bytes) override;

    int MyReadHeader(CRarHeader& header);
    // A layer code (or an own negative result code) as a result code.
    int ConvertRarError(int code) const;
    // Resets what one extraction keeps about the entries it wrote.
    void BeginExtraction();
    // The walk of an extraction: each entry at a position in `chosen` (all
    // of them when null; the walk ends after the last one chosen) is left
    // out when its header says encrypted (LeaveOutEncrypted), else written
    // under the name that `place` makes of its in-archive name; an entry
    // `place` refuses is passed over. The result code; the archive is
    // opened again at its first entry afterwards.
    int ExtractEntries(const QString& destination, const QList<int>* chosen,
                       const std::function<bool(QString&)>& place);
    // Writes the current entry under `name` (its path below the destination):
    // target rule, replace questions, writing; a failure asks the skip
    // question. RAR_OK to go on, else the code that ends the extraction.
    int WriteEntry(const QString& destination, const QString& name, const CRarHeader& header);
    // Leaves the current entry, whose data is encrypted, out as a failed
    // item: true to go on with the next entry, false when the skip question
    // ended the extraction.
    bool LeaveOutEncrypted(const CRarHeader& header);
    // Writes the current entry to `target`; the first file of an extraction
    // goes to a temporary name beside it first.
    int RarProcessFileHlp(const QString& target, bool directory);
    // Makes the current entry, a symbolic-link entry, a link at `target`
    // (its text is only data). RAR_OK, a layer code, or -23.
    int WriteLink(const QString& target);
    // Makes the current entry, a hard-link or file-copy entry, a hard link
    // to (or a copy of) the file that this extraction wrote for the entry
    // it names; -23 when there is none.
    int WriteHardLink(const QString& target, const CRarHeader& header);
    // Notes every folder on the way to `folder` that does not exist yet.
    void NoteFolders(const QString& folder);
    // The invalid-header question: true to go on past the damage.
    bool AskInvalidHeader();
    enum class HeaderStep { Entry, Skipped, Stop };
    // One step of an extraction walk: checks for cancel, reads the next
    // header. Entry with header filled; Skipped past damage the user chose to
    // go past; Stop at the end, with code set when the walk ends early.
    HeaderStep NextExtractHeader(CRarHeader& header, int& code);
    bool HeaderEncrypted(int position) const;

    static void RarHeaderToItemDesc(const CRarHeader& header, CItemDescr& item);
    static CAskFileInfo FromRarHdr(const CRarHeader& header);

    QList<CRarID> m_IdList;
    std::unique_ptr<CRarArchive> m_Handle;
    bool m_FirstFileDone = false;
    // In-archive name -> the file this extraction wrote for it.
    QHash<QString, QString> m_WrittenByName;
    // The targets of the file and link entries this extraction came to:
    // a later entry of the same name is a duplicate, left out whatever
    // became of the first (the library reads such an entry as the rest of
    // the one before, so its data is never asked for).
    QSet<QString> m_SeenTargets;
    bool m_VolumeMissing = false;
};
