#pragma once
// CRarArchive: the RAR layer under the RAR reader, the handle of one open
// archive. Open it at the first part; ReadHeader hands out the entries in
// archive order (an entry stored across parts once); after each header
// either SkipEntry or ExtractEntry. Folder and time information comes from
// the layer's own header walk (CRarScanner); file data is unpacked by the
// decompression library (CRarDataSession).
//
// What the layer cannot do: decrypt. An archive with encrypted headers does
// not open (RAR_ENCRYPTED); an entry with encrypted data is listed with
// RAR_HDR_ENCRYPTED and its extraction gives RAR_ENCRYPTED without writing
// anything.
//
// Contract:
// - One thread at a time: the thread of the reader that owns the handle.
//   The events are called on that thread.
// - All archive and output files go through the file factory's retrying
//   files. Codes thrown by them or by the event handler (-9 on cancel) leave
//   the running call after a partly written output file was removed; the
//   handle is still usable, but the next ExtractEntry restarts the library.
// - Blocking: reads and writes files; Open walks the headers of all parts.
#include <functional>
#include <memory>

#include <QByteArray>
#include <QString>

#include "backends/rar/RarScanner.h"
#include "backends/rar/RarTypes.h"

class CRarDataSession;

class CRarArchive
{
public:
    explicit CRarArchive(IRarEvents* events);
    ~CRarArchive();

    // RAR_OK; RAR_OPEN_ERROR (cannot open the file), RAR_UNKNOWN_FORMAT (not
    // a RAR archive), RAR_BAD_ARCHIVE (damaged start), RAR_ENCRYPTED
    // (encrypted headers).
    int Open(const QString& path);
    // The next entry: RAR_OK; RAR_END_OF_ARCHIVE; RAR_OPEN_ERROR when a part
    // is missing (after the events declined to supply it); RAR_BAD_DATA when
    // the archive is damaged from here on. After an error, further calls give
    // RAR_END_OF_ARCHIVE.
    int ReadHeader(CRarHeader& header);
    // Passes over the entry of the last ReadHeader. Always RAR_OK.
    int SkipEntry();
    // Writes the entry of the last ReadHeader to `target`: a folder entry
    // creates that folder, a file entry creates or replaces that file.
    // RAR_OK; RAR_ENCRYPTED (nothing written); RAR_CREATE_ERROR;
    // RAR_WRITE_ERROR; RAR_BAD_DATA (damaged data; the partial file removed).
    int ExtractEntry(const QString& target);
    // Reads the data of the entry of the last ReadHeader through its size
    // and CRC checks and drops it; nothing is created. RAR_OK (also for a
    // folder entry); RAR_ENCRYPTED; RAR_BAD_DATA (damaged data).
    int TestEntry();
    // Whether an entry stands for a symbolic link (a Unix entry whose mode
    // says link, or a RAR 5 symbolic-link or junction record, Unix or
    // Windows); such an entry is read with ReadLinkText, not extracted.
    static bool IsLinkEntry(const CRarHeader& header);
    // Whether an entry is a RAR 5 hard link to, or copy of, the earlier
    // entry named by its redirectionTarget; it has no data of its own (pass
    // it with SkipEntry).
    static bool IsHardLinkEntry(const CRarHeader& header);
    // Reads the link text of the entry of the last ReadHeader: RAR_OK;
    // RAR_ENCRYPTED; RAR_BAD_DATA (damaged, empty or longer than a link can
    // be). Nothing is written.
    int ReadLinkText(QByteArray& text);
    // Why the last ExtractEntry or ReadLinkText failed, as the library put it (may be empty).
    QString ErrorText() const { return m_ErrorText; }
    // The system's error number behind the last RAR_CREATE_ERROR or
    // RAR_WRITE_ERROR of ExtractEntry (0: none).
    int SystemError() const { return m_SystemError; }

    const CRarScanner& Scanner() const { return m_Scanner; }

private:
    // A RAR 5 record of a link whose text the header holds.
    static bool IsLinkRecord(const CRarHeader& header);

    CRarArchive(const CRarArchive&) = delete;
    CRarArchive& operator=(const CRarArchive&) = delete;

    // Reports the parts up to `part` that were not reported yet.
    void ReportParts(int part);
    // Stands a library session at entry `index`.
    int Position(int index);
    int StartPartFor(int index) const;
    // The entry of the last ReadHeader, which a call takes once (its index
    // in `index`); null when there is none.
    const CRarEntry* TakeCurrent(int& index);
    // True, with the reason in ErrorText(), for an entry whose data is
    // encrypted: it cannot be read here.
    bool RefuseEncrypted(const CRarEntry& entry);
    // ExtractEntry with a target, TestEntry without one: the entry of the
    // last ReadHeader, read through the same checks either way.
    int UnpackEntry(const QString* target);
    // Positions the session at file entry `index` and reads its data to a
    // new file at `target`, or nowhere when it is null.
    int UnpackFile(int index, const QString* target);
    // Passes the data of entry `index` (the session stands at it) to `sink`
    // chunk by chunk and checks its size and CRC: RAR_OK, RAR_BAD_DATA, or
    // the first code other than RAR_OK that the sink returned.
    int ReadData(int index, const std::function<int(const char*, qint64)>& sink);

    IRarEvents* m_Events;
    CRarScanner m_Scanner;
    std::unique_ptr<CRarDataSession> m_Session;
    int m_Next = 0;          // index of the entry ReadHeader gives next
    int m_Current = -1;      // index of the entry last given
    int m_ReportedPart = 0;  // parts up to this one were reported
    bool m_Stopped = false;  // an error was reported; the walk is over
    QString m_ErrorText;
    int m_SystemError = 0;
};
