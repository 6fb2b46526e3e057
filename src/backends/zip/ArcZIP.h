#pragma once
// CArcZIP: the archive writer for ZIP archives. It creates a new archive or
// adds to an existing one, writing the collected items as deflated entries
// (level 9) with UTF-8 names, DOS time and the extended timestamp that keeps
// the exact second (ZipTimes.h), the Unix mode in the high and the DOS
// attributes in the low half of the external attributes (a symbolic link as
// a stored entry of its target text with S_IFLNK in that mode), Zip64 records only
// where an entry needs them, and WinZip-AES-256 encryption when the emitter
// holds a password. Before it replaces an entry of the same name it asks
// (while m_AskBeforeReplace is set). It deletes entries of an archive it
// opened for changes, and is the password listener of those deletions.
//
// The files are deflated on a small pool of threads ahead of libzip
// (ZipDeflatePipeline.h), which only copies (and encrypts) the finished
// streams; retry questions about the files still come from the worker
// thread, and the pool is joined before WriteItems2Arc returns.
//
// Every change is staged in the libzip handle and written as a whole new
// archive that is renamed over the old one (ZipIo.h): WriteItems2Arc commits
// its items before it returns; deletions are committed by CloseArc (or the
// destructor). A failure or cancel at any point leaves the archive as it
// was, and an entry is replaced only once its new data was read completely.
//
// Contract:
// - Driven by one worker thread at a time (IArc's driving order); questions
//   travel through the progress emitter. GetPass on the main thread asks
//   through the emitter's LocalAskPassword.
// - Results: 0; -27 nothing to write and no archive open; -5 the archive
//   cannot be created or replaced; -11 a source is gone or cannot be read;
//   -1 also for a source that changed while it was read; -9 cancelled
//   (cancel token, a question, a declined retry on a worker, or no password
//   given for deleting a WinZip-AES entry); -2 an entry's Zip64 field cannot
//   be read; -3 the archive's central directory is damaged; -12 the new
//   archive cannot be written; -1 any other failure. The open operations
//   return a positive file error code or -1 for a file that is no ZIP
//   archive, and leave that file untouched.
// - Nothing is thrown out of WriteItems2Arc, DeleteFileInArc or CloseArc.
#include <memory>

#include <QByteArray>
#include <QSharedPointer>
#include <QString>

#include "backends/zip/ZipIo.h"
#include "backends/zip/ZipWTools.h"
#include "engine/Arc.h"

class CZipDeflatePipeline;

// The per-entry fields the writer fills from an item.
struct zip_fileinfo
{
    CZipTm tmz_date;          // the modification time, local time
    quint32 dosDate = 0;      // 0: taken from tmz_date
    quint32 internal_fa = 0;
    quint32 external_fa = 0;  // Unix mode << 16 | DOS attributes
};

class CArcZIP : public IArc, public ZipListener
{
public:
    CArcZIP();
    ~CArcZIP() override;

    // Stores the path; an existing file there is opened to add to it (its
    // open result is returned when that fails). The password is taken from
    // the emitter.
    int CreateArcImpl(const QString& path) override;
    // Opens the existing archive to change it; the password is taken from
    // the emitter on success.
    int OpenArcImpl(const QString& path) override;
    // Commits what is staged (deletions); 0 when nothing is.
    int CloseArc() override;
    int WriteItems2Arc() override;
    // True while a libzip handle is open (after an open, until a commit).
    bool IsOpen() const override;
    // Deletes the entry (a path ending in "/": the folder entry and all
    // below it); committed by CloseArc. 0, -9, -2, -3 or -1.
    int DeleteFileInArc(const QString& inArcPath) override;
    QString GetDefExt() const override;
    bool DirectManipulationSupport() const override;
    // Links are stored as links: the Unix mode with S_IFLNK in the high half
    // of the external attributes, host Unix, the target text as the data.
    bool StoresLinks() const override;

    QByteArray GetPass(bool wrongPassword) override;

    static void ConvertToZipCodePage(const QString& text, QByteArray& bytes);
    // Fills the entry fields and the entry name (a folder's ends in "/").
    static int Idescr2Zfi(zip_fileinfo& info, QByteArray& name, const CItemDescr& item);

private:
    int WriteItems2ArcHlp(const CTreeItemPtr& node);
    // Asks about and removes an existing entry of the item's name; 0 to go
    // on, 1 when the item is to be left out, else a result code.
    int HandleExisting(const CItemDescr& item, const QByteArray& name);
    int AddEntry(const CItemDescr& item, const zip_fileinfo& info, const QByteArray& name);
    // The result of a failed open of the archive entries are to be added
    // to (`rc` as the opening gave it), with the archive named.
    static int ExistingArchiveFailure(const QString& path, int rc);
    // Opens the archive to add to it unless a handle is open.
    int EnsureOpen();
    // Reads the archive file's central directory once per open.
    int EnsureDirectory();
    int Commit();
    void Forget();
    void ReportCodingGrowth(qint64 inputBytes);

    CZipWriteImpl m_Impl;
    // Deflates the files of one WriteItems2Arc ahead of libzip; shared with
    // the entries' sources, released once the handle is committed or gone.
    std::shared_ptr<CZipDeflatePipeline> m_Pipeline;
    qint64 m_LastSize = 0;
    CZipCentralDir m_Dir;
    QSharedPointer<CRetryFile> m_DirFile;
};
