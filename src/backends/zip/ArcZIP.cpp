#include "backends/zip/ArcZIP.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "backends/zip/ZipDeflatePipeline.h"
#include "backends/zip/ZipFileSource.h"
#include "backends/zip/ZipTimes.h"
#include "engine/ExtractLinks.h"
#include "foundation/FileNameBytes.h"
#include "foundation/FailureNote.h"
#include "foundation/FileFactory.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/ThreadChecker.h"
#include "operations/ProgressEmiter.h"

namespace {

constexpr int kDeflateLevel = 9;
// Replace, replace all, skip, skip all.
constexpr int kReplaceMask = OWM_REPLACE | OWM_REPLACE_ALL | OWM_SKIP | OWM_SKIP_ALL;

// DOS time broken down, read as local time; null when it is no valid date.
QDateTime FromTm(const CZipTm& tm)
{
    return QDateTime(QDate(int(tm.tm_year), int(tm.tm_mon) + 1, int(tm.tm_mday)),
                     QTime(int(tm.tm_hour), int(tm.tm_min), int(tm.tm_sec)), Qt::LocalTime);
}

qint64 SizeOfAll(const CTreeItemList& items)
{
    qint64 total = 0;
    for (const CTreeItemPtr& node : items)
        total += node->m_Item->m_Size;
    return total;
}

} // namespace

CArcZIP::CArcZIP()
{
    m_Impl.m_Listener = this;
}

CArcZIP::~CArcZIP()
{
    // Deletions not closed yet are written, as CloseArc would.
    Commit();
}

void CArcZIP::ConvertToZipCodePage(const QString& text, QByteArray& bytes)
{
    // UTF-8, and a file name that is not UTF-8 as its own bytes, which are
    // then stored without the UTF-8 flag (as on disk, for every tool).
    bytes = FileNameBytes::Encode(text);
}

int CArcZIP::Idescr2Zfi(zip_fileinfo& info, QByteArray& name, const CItemDescr& item)
{
    QString path = item.GetInarcFullPath();
    // Entry names are relative; a leading slash would make them absolute.
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    if (item.IsDir() && !path.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('\\')))
        path += QLatin1Char('/');
    ConvertToZipCodePage(path, name);

    info = zip_fileinfo();
    const QDateTime local = item.m_Modified.toLocalTime();
    info.tmz_date.tm_year = quint32(local.date().year());
    info.tmz_date.tm_mon = quint32(local.date().month() - 1);
    info.tmz_date.tm_mday = quint32(local.date().day());
    info.tmz_date.tm_hour = quint32(local.time().hour());
    info.tmz_date.tm_min = quint32(local.time().minute());
    info.tmz_date.tm_sec = quint32(local.time().second());
    info.dosDate = 0;
    info.internal_fa = 0;
    info.external_fa = (quint32(item.m_Mode) << 16) | (item.m_Attr & 0xFFFFu);
    return 0;
}

// --- Open and close ---------------------------------------------------------------

int CArcZIP::CreateArcImpl(const QString& path)
{
    m_ArcPath = path;
    Forget();
    m_Impl.m_Mode = -1;
    if (QFileInfo::exists(path)) {
        const int rc = m_Impl.Open(path, false);
        if (rc != 0)
            return ExistingArchiveFailure(path, rc);
    }
    m_Impl.m_Password = m_Emiter->m_password.toUtf8();
    return 0;
}

int CArcZIP::ExistingArchiveFailure(const QString& path, int rc)
{
    // Entries are added to the archive that is there; one that cannot be
    // read as such is named with what is wrong with it, and stays as it is.
    if (rc > 0) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            FailureNote::Note(path, file.errorString(), Rc::kCannotReadFile, true);
            return Rc::kCannotReadFile;
        }
        rc = Rc::kFailed;
    }
    if (rc == Rc::kFailed || rc == Rc::kDamaged) {
        FailureNote::Note(path, QString(), Rc::kDamaged, true);
        return Rc::kDamaged;
    }
    return rc;
}

int CArcZIP::OpenArcImpl(const QString& path)
{
    m_ArcPath = path;
    Forget();
    const int rc = m_Impl.Open(path, false);
    if (rc != 0)
        return ExistingArchiveFailure(path, rc);
    m_Impl.m_Password = m_Emiter->m_password.toUtf8();
    return 0;
}

int CArcZIP::EnsureOpen()
{
    if (IsOpen())
        return 0;
    const int rc = m_Impl.Open(m_ArcPath, false);
    return rc != 0 ? ExistingArchiveFailure(m_ArcPath, rc) : 0;
}

int CArcZIP::EnsureDirectory()
{
    if (m_Dir.IsLoaded())
        return 0;
    m_DirFile = CFileFactory::GetInstance().GetNewFile(m_ArcPath);
    if (!m_DirFile->open(QIODevice::ReadOnly))
        return Rc::kFailed;
    return m_Dir.Load(*m_DirFile);
}

void CArcZIP::Forget()
{
    m_Impl.Discard();
    m_Dir.Clear();
    if (m_DirFile) {
        m_DirFile->close();
        m_DirFile.reset();
    }
}

int CArcZIP::Commit()
{
    m_Dir.Clear();
    if (m_DirFile) {
        m_DirFile->close();
        m_DirFile.reset();
    }
    int zipError = ZIP_ER_OK;
    const int rc = m_Impl.Commit(&zipError);
    if (rc != Rc::kFailed)
        return rc;
    switch (zipError) {
    case ZIP_ER_TMPOPEN:
    case ZIP_ER_RENAME:
        return Rc::kCannotCreateArchive;
    case ZIP_ER_WRITE:
        return Rc::kCannotWriteFile;
    default:
        return Rc::kFailed;
    }
}

int CArcZIP::CloseArc()
{
    return Commit();
}

bool CArcZIP::IsOpen() const
{
    return m_Impl.Handle() != nullptr;
}

// --- Writing ------------------------------------------------------------------------

void CArcZIP::ReportCodingGrowth(qint64 inputBytes)
{
    const qint64 written = m_Impl.Io().BytesWritten();
    const qint64 growth = written >= m_LastSize ? written - m_LastSize : written;
    m_LastSize = written;
    m_Emiter->EmitSetCurrentCodingProgressDeltaSig(growth, inputBytes);
}

int CArcZIP::WriteItems2Arc()
{
    if (m_Items.isEmpty())
        return IsOpen() ? 0 : Rc::kEmptyArchive;

    QString name, folder;
    SplitPath(name, folder, m_ArcPath);
    if (!folder.isEmpty())
        QDir().mkpath(folder);

    if (!IsOpen()) {
        // After an earlier commit of this writer the archive exists and is
        // added to; otherwise it is created.
        const bool add = m_Impl.m_Mode != -1 && QFileInfo::exists(m_ArcPath);
        if (m_Impl.Open(m_ArcPath, !add) != 0)
            return Rc::kCannotCreateArchive;
    }

    m_Emiter->EmitSetOverallProgressSig(SizeOfAll(m_Items));

    // The files are deflated on several cores ahead of libzip, which then
    // only copies (and encrypts) them. Waiting for a chunk is a checkpoint.
    m_Pipeline = std::make_shared<CZipDeflatePipeline>(kDeflateLevel);
    m_Pipeline->SetPoll([this]() { m_Emiter->CheckCondition(true); });

    int rc = 0;
    try {
        for (const CTreeItemPtr& node : qAsConst(m_Items)) {
            if (node->HasParent())
                continue;
            rc = WriteItems2ArcHlp(node);
            if (rc != 0)
                break;
        }
    } catch (long long code) {
        rc = int(code);
    }
    if (rc != 0) {
        // Nothing staged is written: the archive stays as it was.
        Forget();
        m_Pipeline.reset();
        return rc;
    }

    // The data is read, compressed and written now; the cancel token is
    // polled after every block that reaches the new archive.
    m_LastSize = 0;
    m_Impl.Io().SetWriteHook([this](qint64) { m_Emiter->CheckCondition(true); });
    rc = Commit();
    m_Impl.Io().SetWriteHook(nullptr);
    // The handle and its sources are gone: this joins the pool threads.
    m_Pipeline.reset();
    if (rc == 0)
        ReportCodingGrowth(0);
    return rc;
}

int CArcZIP::WriteItems2ArcHlp(const CTreeItemPtr& node)
{
    m_Emiter->CheckCondition(true);
    const CItemDescr& item = *node->m_Item;

    zip_fileinfo info;
    QByteArray name;
    Idescr2Zfi(info, name, item);

    bool addEntry = true;
    if (m_Impl.m_Mode == 2) {
        // Adding to an existing archive: a folder gets its entry unless the
        // archive holds one of that name already, so that an empty folder
        // survives and the tree is stored as it is on disk, as in a new
        // archive. An existing folder entry is kept without a question.
        if (item.IsDir()) {
            addEntry = zip_name_locate(m_Impl.Handle(), name.constData(), 0) < 0;
        } else {
            const int rc = HandleExisting(item, name);
            if (rc == 1)
                return 0;
            if (rc != 0)
                return rc;
        }
    }

    if (addEntry) {
        const int rc = AddEntry(item, info, name);
        if (rc != 0)
            return rc;
    }

    for (const CTreeItemPtr& child : qAsConst(node->m_Children)) {
        const int rc = WriteItems2ArcHlp(child);
        if (rc != 0)
            return rc;
    }
    return 0;
}

int CArcZIP::HandleExisting(const CItemDescr& item, const QByteArray& name)
{
    const int loaded = EnsureDirectory();
    if (loaded != 0)
        return loaded;

    // The first entry of that name that the handle still holds.
    zip_fileinfo2 old;
    int index = -1;
    for (int from = 0;; from = index + 1) {
        const int found = ZipFindFile(old, m_Dir, name, &index, from);
        if (found == 2)
            return 0;
        // -2 from the finder: a ZIP64 record it cannot read.
        if (found != 0)
            return found == -2 ? Rc::kException : Rc::kFailed;
        if (zip_get_name(m_Impl.Handle(), zip_uint64_t(index), 0) != nullptr)
            break;
    }

    if (m_AskBeforeReplace) {
        CAskFileInfo existing;
        existing.name = item.m_Path.m_Name;
        existing.directory = item.InArcParent();
        existing.size = qint64(old.uncompressed_size);
        existing.modified = FromTm(old.tmu_date);
        existing.attributes = old.external_fa;
        existing.exists = true;
        CAskFileInfo incoming(item);
        incoming.exists = true;

        // The writer-side decision, without the base's attempt to make a
        // read-only "existing" file writable: this one lives in the archive.
        bool replace = AskOverwriteHelper(existing, incoming, kReplaceMask);
        if (replace && m_Emiter->m_newName.isEmpty())
            replace = AskOverwriteReadOnly(existing);
        // A new name is not used: the entry keeps the item's name.
        m_Emiter->m_newName.clear();
        if (!replace)
            return m_Emiter->m_overwriteAnswer == CFMD_CANCEL ? Rc::kCancelled : 1;
    }

    // The old entry goes only when the archive is committed, which happens
    // only after the new data was read completely.
    return ZipDeleteFile(m_Impl.Handle(), m_Dir, *m_DirFile, name, this);
}

int CArcZIP::AddEntry(const CItemDescr& item, const zip_fileinfo& info, const QByteArray& name)
{
    zip_t* zip = m_Impl.Handle();
    // The item's own instant, which libzip turns back into the same local
    // DOS fields; going through the broken-down fields costs a time-zone
    // lookup per entry.
    const qint64 mtime = item.m_Modified.isValid() ? item.m_Modified.toSecsSinceEpoch()
                                                   : FromTm(info.tmz_date).toSecsSinceEpoch();

    zip_source_t* source = nullptr;
    const bool link = IsLinkItem(item);
    if (item.IsDir()) {
        source = CZipFileSource::CreateEmpty(zip, kDeflateLevel, mtime, m_Impl.Io());
    } else if (link) {
        const QString path = item.m_Path.FullPath();
        const QByteArray target = ReadLinkText(path);
        if (target.isNull()) {
            FailureNote::NoteErrno(path, errno, Rc::kCannotReadFile);
            return Rc::kCannotReadFile;
        }
        // A link to a folder is reported as the folder it shows.
        m_Emiter->EmitFileProcessingSig(path, QFileInfo(path).isDir());
        // libzip keeps its own copy of the few bytes.
        void* bytes = std::malloc(size_t(qMax(1, target.size())));
        if (!bytes)
            return Rc::kFailed;
        std::memcpy(bytes, target.constData(), size_t(target.size()));
        source = zip_source_buffer(zip, bytes, zip_uint64_t(target.size()), 1);
        if (!source) {
            std::free(bytes);
            return Rc::kFailed;
        }
        m_Emiter->EmitSetCurrentProgressDeltaSig(target.size());
    } else {
        const QString path = item.m_Path.FullPath();
        source = CZipFileSource::Create(
            zip, m_Pipeline, kDeflateLevel, path, item.m_Size, item.m_Modified, mtime, m_Impl.Io(),
            [this, path]() { m_Emiter->EmitFileProcessingSig(path, false); },
            [this](qint64 bytes) {
                m_Emiter->EmitSetCurrentProgressDeltaSig(bytes);
                ReportCodingGrowth(bytes);
                m_Emiter->CheckCondition(true);
            });
    }
    if (!source)
        return Rc::kFailed;

    // The UTF-8 bytes are stored as they are; libzip marks a name that is not
    // plain ASCII with general-purpose bit 11 (it refuses to store valid
    // UTF-8 without it).
    const zip_int64_t index = zip_file_add(zip, name.constData(), source, ZIP_FL_ENC_GUESS | ZIP_FL_OVERWRITE);
    if (index < 0) {
        zip_source_free(source);
        return Rc::kFailed;
    }
    const zip_uint64_t i = zip_uint64_t(index);
    // A link's target text is stored as it is, as other tools store it.
    if (zip_set_file_compression(zip, i, link ? ZIP_CM_STORE : ZIP_CM_DEFLATE, link ? 0 : kDeflateLevel) != 0)
        return Rc::kFailed;
    if (!m_Impl.m_Password.isEmpty()
        && zip_file_set_encryption(zip, i, ZIP_EM_AES_256, m_Impl.m_Password.constData()) != 0)
        return Rc::kFailed;
    if (zip_file_set_mtime(zip, i, time_t(mtime), 0) != 0 || !ZipSetExtendedTime(zip, i, mtime))
        return Rc::kFailed;
    if (zip_file_set_external_attributes(zip, i, 0, ZIP_OPSYS_UNIX, info.external_fa) != 0)
        return Rc::kFailed;
    return 0;
}

// --- Deleting -----------------------------------------------------------------------

int CArcZIP::DeleteFileInArc(const QString& inArcPath)
{
    int rc = EnsureOpen();
    if (rc == 0)
        rc = EnsureDirectory();
    if (rc != 0)
        return rc;
    QByteArray name;
    ConvertToZipCodePage(inArcPath, name);
    rc = ZipDeleteFile(m_Impl.Handle(), m_Dir, *m_DirFile, name, this);
    return rc <= 0 ? rc : 0;
}

QByteArray CArcZIP::GetPass(bool wrongPassword)
{
    if (!wrongPassword && !m_Emiter->m_password.isEmpty())
        return m_Emiter->m_password.toUtf8();
    const QString name = GetName(m_ArcPath);
    bool given = false;
    if (CThreadChecker::GetInstance().IsGUIThread(CThreadChecker::CurrentId()))
        given = m_Emiter->LocalAskPassword(name, wrongPassword, QString());
    else
        given = m_Emiter->EmitAskPassword(name, wrongPassword, QString());
    return given ? m_Emiter->m_password.toUtf8() : QByteArray();
}

// --- Properties ---------------------------------------------------------------------

QString CArcZIP::GetDefExt() const
{
    return QStringLiteral("zip");
}

bool CArcZIP::StoresLinks() const
{
    return true;
}

bool CArcZIP::DirectManipulationSupport() const
{
    return !m_RewriteAll;
}
