#include "backends/zq/ArcZq.h"

#include <algorithm>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <vector>

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>

#include "foundation/FailureNote.h"
#include "foundation/FileFactory.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/StaleTempFiles.h"
#include "foundation/ResultCodes.h"
#include "foundation/SourceChange.h"
#include "foundation/SourceFile.h"
#include "operations/ProgressEmiter.h"
#include "zqformat/ZqStoreProbe.h"

const char* const EXCLUDED_EXT[] = {
    "3g",   "3g2",  "3gp", "7z",   "a",    "ar",   "arj",  "avi",  "bsf",   "bz2",  "cam", "deb",
    "demo", "divx", "docx", "flc", "flv",  "gif",  "gz",   "jpeg", "jpg",   "lha",  "lzh", "m2t",
    "m2ts", "m2v",  "m3a", "m4e",  "m4f",  "m4v",  "mcf",  "mcv",  "mk3d",  "mkv",  "mkv3D", "mp3",
    "mp4",  "mpeg", "mpg", "mt2s", "ogg",  "ogm",  "ogv",  "png",  "qt",    "qtc",  "qtm", "qtv",
    "rar",  "rm",   "rv",  "scr",  "swf",  "vcd",  "wma",  "wmv",  "xvid",  "zip",  "zq",
};
const int EXCLUDED_EXT_COUNT = int(sizeof(EXCLUDED_EXT) / sizeof(EXCLUDED_EXT[0]));

CArcZq::CArcZq()
    : m_Pack(new CZqPack)
{
    m_Gag.emiter = m_Emiter;
}

CArcZq::~CArcZq()
{
    Discard();
    m_ResultList.clear();
    m_Gag.emiter.reset();
}

// --- Tables and orders ----------------------------------------------------------

bool CArcZq::IsExcludedExt(QStringView ext)
{
    if (ext.isEmpty())
        return false;
    const char* const* end = EXCLUDED_EXT + EXCLUDED_EXT_COUNT;
    const char* const* it = std::lower_bound(EXCLUDED_EXT, end, ext, [](const char* entry, QStringView key) {
        return QLatin1String(entry).compare(key, Qt::CaseSensitive) < 0;
    });
    return it != end && QLatin1String(*it) == ext;
}

int CArcZq::CompareExt(QStringView a, QStringView b)
{
    if (a.isEmpty())
        return b.isEmpty() ? 0 : -1;
    if (b.isEmpty())
        return 1;
    // Most neighbours in a sort share their extension: that needs no look
    // into the table.
    if (a == b)
        return 0;
    const bool packedA = IsExcludedExt(a);
    const bool packedB = IsExcludedExt(b);
    if (packedA != packedB)
        return packedA ? 1 : -1;
    return a.compare(b, Qt::CaseSensitive);
}

void CArcZq::SortSmart(CTreeItemList& items)
{
    // A comparison would otherwise join both items' paths anew and look
    // their extensions up in the table: some 2 n log n joins for a tree of
    // many small files. Each item's key is made once.
    struct CKey
    {
        QString path;
        QStringView ext;
        bool dir = false;
        bool packed = false;
        int at = 0;
    };
    std::vector<CKey> keys(size_t(items.size()));
    for (int i = 0; i < items.size(); ++i) {
        const CItemDescr& item = *items.at(i)->m_Item;
        CKey& key = keys[size_t(i)];
        key.path = item.m_Path.FullPath();
        key.dir = item.IsDir();
        if (!key.dir) {
            // A view into the item's own name, which outlives the sort.
            key.ext = item.m_Path.Ext();
            key.packed = IsExcludedExt(key.ext);
        }
        key.at = i;
    }
    // Folders (by full path) before files (by extension as CompareExt
    // orders them, then full path).
    std::stable_sort(keys.begin(), keys.end(), [](const CKey& x, const CKey& y) {
        if (x.dir != y.dir)
            return x.dir;
        if (!x.dir && x.ext != y.ext) {
            if (x.ext.isEmpty() || y.ext.isEmpty())
                return x.ext.isEmpty();
            if (x.packed != y.packed)
                return y.packed;
            return x.ext.compare(y.ext, Qt::CaseSensitive) < 0;
        }
        return x.path < y.path;
    });
    CTreeItemList sorted;
    sorted.reserve(items.size());
    for (const CKey& key : keys)
        sorted.append(items.at(key.at));
    items.swap(sorted);
}

EnCompressLevel CArcZq::LevelForMethod(int method)
{
    switch (method) {
    case CM_SMART:
    case CM_CLASSIC:
        return CL_LZMA5;
    case CM_MAXIMUM:
        return CL_LZMA6;
    case CM_ULTRA:
        return CL_LZMA9;
    default:
        return CL_STORE;
    }
}

// --- Configuration ----------------------------------------------------------------

int CArcZq::CreateArcImpl(const QString& path)
{
    Discard();
    m_ResultList.clear();
    m_ArcPath = path;

    // The volumes are written under a free name in the target's folder, so
    // that finishing is a rename on the same file system.
    const QString full = QFileInfo(path).absoluteFilePath();
    int digits = 0;
    bool multi = false;
    SplitPathZq(m_Base, m_Dir, digits, multi, full);
    m_Width = multi ? digits : CZqPack::PartWidth;
    // Hidden, and named so that a later run can remove the volumes of a
    // run that was killed (StaleTempFiles.h).
    do
        m_TempBase = QStringLiteral(".%1_zq-%2").arg(m_Base, NewTempTag());
    while (PathTaken(TempVolName(-1)) || PathTaken(TempVolName(0)));
    m_WritePath = multi ? GenZqVolPath(m_Dir, m_TempBase, m_Width, 1) : TempVolName(-1);

    m_Pack.reset(new CZqPack);
    m_Pack->SetPassword(m_Emiter->m_password);
    m_Pack->SetVolumeSize(m_VolumeSize);
    m_Pack->SetShownPath(m_ShownPath.isEmpty() ? full : m_ShownPath);
    const int r = m_Pack->CreateArchive(m_WritePath);
    m_Pack->SetProgress(&m_Gag);
    m_Pack->SetVolumeSwitcher([this]() { return Switch2NewVolume(); });
    return r;
}

int CArcZq::CloseArc()
{
    // A writer closed before its archive was complete leaves nothing behind.
    if (m_Pending)
        Discard();
    m_Pack->CloseArchive();
    return 0;
}

bool CArcZq::IsOpen() const
{
    return !m_Pack->GetStorage().isNull();
}

QString CArcZq::GetDefExt() const
{
    return QLatin1String(ExtZq);
}

void CArcZq::SetVolumeSize(qint64 size)
{
    m_VolumeSize = size > 0 ? size : 0;
    m_Pack->SetVolumeSize(m_VolumeSize);
}

void CArcZq::SetMethod(EnCompressMethod method)
{
    m_Method = method;
}

QStringList CArcZq::GetResultList() const
{
    return m_ResultList;
}

void CArcZq::SetEmiter(const QSharedPointer<IBaseProgressEmiter>& emiter)
{
    IArc::SetEmiter(emiter);
    m_Gag.emiter = emiter;
}

bool CArcZq::IsMultiVolume() const
{
    return m_Pack->GetVolumeCount() > 1;
}

// --- Names ------------------------------------------------------------------------

QString CArcZq::FinalVolName(int index) const
{
    return GenZqVolPath(m_Dir, m_Base, m_Width, index < 0 ? 0 : index + 1);
}

QString CArcZq::TempVolName(int index) const
{
    return GenZqVolPath(m_Dir, m_TempBase, m_Width, index < 0 ? 0 : index + 1);
}

// --- Writing ----------------------------------------------------------------------

int CArcZq::WriteItems2Arc()
{
    int r;
    try {
        r = WriteArchive();
    } catch (...) {
        Discard();
        m_ResultList.clear();
        throw;
    }
    if (r != 0) {
        Discard();
        m_ResultList.clear();
        // A cancel that reached the compressor ends its write as a failure;
        // it is still a cancel.
        if (m_Emiter->GetState() == CBreaker::BREAKER_ABORT) {
            m_Emiter->SetState(CBreaker::BREAKER_RUN);
            r = Rc::kCancelled;
        }
    }
    return r;
}

int CArcZq::WriteArchive()
{
    // Only what a read put into it is written from it: filling it first
    // would touch all of it for a tree of files of a few bytes.
    QByteArray buffer(ReadBufferSize, Qt::Uninitialized);
    if (m_Items.isEmpty())
        return Rc::kEmptyArchive;

    qint64 total = 0;
    for (const CTreeItemPtr& item : qAsConst(m_Items))
        if (!item->m_Item->IsDir())
            total += item->m_Item->m_Size;
    m_Emiter->EmitSetOverallProgressSig(total);
    m_Emiter->EmitSetOverallCodingProgressSig(total);
    // Compressed data counts as done once the compressor has finished it,
    // not when it is handed over: the encoders run far behind the reading.
    m_Gag.ResetWork();
    m_Gag.countsWork = LevelForMethod(m_Method) != CL_STORE;

    m_Pack->SetMethod(m_Method);
    m_Pack->SetCompressLevel(LevelForMethod(m_Method));
    const bool smart = m_Method == CM_SMART;
    if (smart) {
        SortSmart(m_Items);
        for (int i = 0; i < m_Items.size(); ++i)
            m_Items.at(i)->m_Item->m_Index = i;
    }

    // Files that would not shrink go last and are stored: an already
    // compressed type by its name (smart), and in every compressing method
    // a file whose content does not shrink whatever its name. Folders
    // stay before the items inside them, as files have no children.
    int firstPacked = -1;
    if (LevelForMethod(m_Method) != CL_STORE) {
        CTreeItemList kept;
        CTreeItemList packed;
        for (const CTreeItemPtr& node : qAsConst(m_Items)) {
            const CItemDescr& item = *node->m_Item;
            bool store = false;
            if (!item.IsDir()) {
                m_Emiter->CheckCondition(true);
                store = (smart && IsExcludedExt(item.m_Path.Ext()))
                        || CZqStoreProbe::IsIncompressible(item.m_Path.FullPath(), item.m_Size);
            }
            (store ? packed : kept).append(node);
        }
        if (!packed.isEmpty()) {
            firstPacked = kept.size();
            m_Items = kept + packed;
            for (int i = 0; i < m_Items.size(); ++i)
                m_Items.at(i)->m_Item->m_Index = i;
        }
    }
    for (int i = 0; i < m_Items.size(); ++i) {
        if (i == firstPacked)
            m_Pack->MarkStoredItems();
        // Sorted and probed: from here a file's path is only wanted once,
        // to read it, and is joined from its folder and name then, so that
        // a tree of many small files does not keep a second text of each
        // path through the whole write.
        CItemDescr& item = *m_Items.at(i)->m_Item;
        if (!item.IsDir())
            item.m_Path.DeriveFP();
        const int r = m_Pack->AddItem(m_Items.at(i));
        if (r != 0)
            return r;
    }

    m_Pending = true;
    int r = m_Pack->WriteHeader();
    if (r != 0)
        return r;
    m_ArcPath = FinalVolName(-1);

    for (int i = 0; i < m_Items.size(); ++i) {
        m_Emiter->CheckCondition(true);
        if (i == firstPacked) {
            r = Flush();
            if (r != 0)
                return r;
            r = m_Pack->ChangeCompressLvl(CL_STORE);
            if (r != 0)
                return r;
            m_Gag.countsWork = false;
        }
        r = WriteItems2ArcHlp(m_Items.at(i), buffer);
        if (r != 0) {
            m_Pack->CloseArchive();
            return r;
        }
    }
    r = Flush();
    if (r != 0)
        return r;
    r = m_Pack->WriteTail();
    if (r != 0)
        return r;
    return Commit();
}

int CArcZq::WriteItems2ArcHlp(const CTreeItemPtr& item, QByteArray& buffer)
{
    const CItemDescr& d = *item->m_Item;
    if (d.IsDir())
        return m_Pack->CreateDir(d.m_Index);

    int r = m_Pack->CreateItem(d.m_Index);
    if (r != 0)
        return r;
    const QString source = d.m_Path.FullPath();
    // One open and one status of the open file: a source that is gone is
    // not worth a retry question, and the status gives the stamp that the
    // check after reading compares.
    CSourceFile file(source);
    r = file.Open();
    if (r != 0)
        return r;

    const bool stored = m_Pack->GetCompressLevel() == CL_STORE;
    qint64 done = 0;
    int result = 0;
    for (;;) {
        m_Emiter->CheckCondition(true);
        m_Emiter->EmitFileProcessingSig(source, false);
        if (m_Pack->BlockCapacity() <= 0) {
            r = Flush();
            if (r != 0) {
                result = r;
                break;
            }
        }
        const qint64 room = qMin<qint64>(buffer.size(), m_Pack->BlockCapacity());
        if (room <= 0) {
            result = Rc::kFailed;
            break;
        }
        const qint64 got = file.Read(buffer.data(), room);
        if (got == 0)
            break;
        if (got < 0) {
            result = Rc::kCannotReadFile;
            break;
        }
        const qint64 written = WriteItem(buffer.constData(), got);
        m_Emiter->CheckCondition(true);
        if (written > 0) {
            if (m_Gag.countsWork) {
                m_Gag.handed += written;
            } else {
                m_Emiter->EmitSetCurrentProgressDeltaSig(written);
                if (stored)
                    m_Emiter->EmitSetCurrentCodingProgressDeltaSig(written, written);
            }
            done += written;
        }
        if (written != got) {
            result = m_SwitchResult != 0 ? m_SwitchResult : Rc::kFailed;
            break;
        }
        // A source that grew since it was listed is not read to its new end.
        if (done > d.m_Size)
            break;
        // A read comes back short only at the file's end: a file read to
        // its listed size needs no further read to find that end (whatever
        // it grew by since shows in the check below).
        if (got < room && done == d.m_Size)
            break;
    }
    file.Close();
    if (result == 0)
        result = CheckSourceUnchanged(source, d.m_Size, d.m_Modified, done, file.Stamp());
    if (result == 0)
        result = m_Pack->CloseItem();
    return result;
}

qint64 CArcZq::WriteItem(const char* data, qint64 length)
{
    m_SwitchResult = 0;
    qint64 total = 0;
    int idle = 0;
    while (total < length) {
        const IBaseStorageWPtr storage = m_Pack->GetStorage();
        const qint64 at = storage ? storage->pos() : -1;
        const qint64 w = m_Pack->WriteItem(data + total, length - total);
        if (w < 0)
            return total;
        total += w;
        if (total == length)
            break;
        if (!storage || storage->GetErrorCode() != Rc::kVolumeFull)
            return total;
        // A fresh volume that takes nothing would switch for ever. A write
        // may take no input and still fill the volume with compressed data
        // that was waiting for it: that is progress.
        idle = w == 0 && storage->pos() == at ? idle + 1 : 0;
        if (idle > 2)
            return total;
        const int r = Switch2NewVolume();
        if (r != 0) {
            m_SwitchResult = r;
            return total;
        }
    }
    return total;
}

int CArcZq::Flush()
{
    for (;;) {
        int r = m_Pack->Flush();
        if (r == 0) {
            // Everything handed over is compressed and written now.
            m_Gag.CatchUpWork();
            return 0;
        }
        const IBaseStorageWPtr& storage = m_Pack->GetStorage();
        if (r == Rc::kVolumeFull || (storage && storage->GetErrorCode() == Rc::kVolumeFull)) {
            r = Switch2NewVolume();
            if (r == 0)
                continue;
        }
        m_Pack->CloseArchive();
        return r > 0 ? Rc::kFailed : r;
    }
}

bool CArcZq::AskReplaceVolume(const QString& path, qint64 incomingSize)
{
    CAskFileInfo existing;
    existing.FromFilePath(path);
    CAskFileInfo incoming;
    incoming.name = GetName(path);
    incoming.directory = GetPath(path);
    incoming.size = incomingSize;
    incoming.modified = QDateTime::currentDateTime();
    return AskOverwrite(existing, incoming, OWM_REPLACE_ALL);
}

int CArcZq::Switch2NewVolume()
{
    const IBaseStorageWPtr storage = m_Pack->GetStorage();
    if (!storage)
        return Rc::kFailed;
    const int current = storage->GetCurVolNum();

    // Volume 1 takes its part name now: an existing file of that name is
    // replaced only when the user agrees.
    if (current == 0 && PathTaken(FinalVolName(0))) {
        if (!AskReplaceVolume(FinalVolName(0), storage->size()))
            return Rc::kVolumeNameTaken;
    }
    int r = storage->CloseVolume();
    if (r == Rc::kVolumeNameTaken) {
        if (!AskReplaceVolume(storage->GenFirstVolName(true), storage->size()))
            return Rc::kVolumeNameTaken;
        storage->SetFPM(m_Emiter->m_overwriteAnswer);
        r = storage->CloseVolume();
    }
    if (r != 0)
        return r;
    if (current == 0)
        m_ArcPath = FinalVolName(0);
    m_ResultList.append(FinalVolName(current));

    const QString next = FinalVolName(current + 1);
    if (PathTaken(next)) {
        if (!AskReplaceVolume(next, 0))
            return Rc::kCancelled;
        storage->SetFPM(m_Emiter->m_overwriteAnswer);
    }
    r = storage->CreateVolume(TempVolName(current + 1), current + 1);
    if (r == 0) {
        m_Pack->AddVolume();
        m_ResultList.append(next);
    }
    m_ResultList.removeDuplicates();
    return r;
}

// --- Finishing --------------------------------------------------------------------

int CArcZq::Commit()
{
    const int count = m_Pack->GetVolumeCount();
    QList<QPair<QString, QString> > moves;
    if (count <= 1) {
        moves.append(qMakePair(TempVolName(-1), FinalVolName(-1)));
    } else {
        for (int i = 0; i < count; ++i)
            moves.append(qMakePair(TempVolName(i), FinalVolName(i)));
    }
    for (const QPair<QString, QString>& move : qAsConst(moves)) {
        // rename() replaces an existing file in one step: there is no moment
        // without an archive under the name.
        if (::rename(QFile::encodeName(move.first).constData(), QFile::encodeName(move.second).constData()) != 0) {
            FailureNote::NoteErrno(move.second, errno, Rc::kCannotCreateArchive, true);
            return Rc::kCannotCreateArchive;
        }
    }
    m_Pending = false;
    if (count > 1) {
        // Written as a volume set, the archive no longer has its
        // single-volume file: an old archive of that name was replaced.
        const QString single = FinalVolName(-1);
        const QFileInfo info(single);
        if (info.isFile() || info.isSymLink())
            QFile::remove(single);
    }
    return 0;
}

void CArcZq::Discard()
{
    if (!m_Pack)
        return;
    const int count = m_Pack->GetVolumeCount();
    m_Pack->CloseArchive();
    if (!m_Pending || m_TempBase.isEmpty())
        return;
    m_Pending = false;
    QFile::remove(TempVolName(-1));
    for (int i = 0; i <= count; ++i) {
        const QString path = TempVolName(i);
        if (PathTaken(path))
            QFile::remove(path);
    }
}
