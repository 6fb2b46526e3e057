#include "app/ZqDragMimeData.h"

#include <QDir>
#include <QDrag>
#include <QFile>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "desktop/ZqManagerX11.h"
#include "engine/ExtractTarget.h"
#include "foundation/ErrorHandler.h"
#include "foundation/FileSystemTools.h"
#include "foundation/ResultCodes.h"

namespace
{
bool g_zqDragDropInProgress = false;
bool g_zqDragDropIsDoneByMyself = false;

// A placeholder is named by one path component of the archive item's name;
// anything that would name another place is refused.
bool IsSinglePlainComponent(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// The name still holds the private folder we made: a real folder of this
// user, recorded as one of the program's own.
bool IsOurFolder(const QString& folder)
{
    struct stat st;
    return ::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode)
        && st.st_uid == ::geteuid() && IsInsideZqTempFolder(folder);
}

// Empties the private folder by removing and making it again. mkdir neither
// follows a link nor takes an existing entry, so the folder made is ours.
bool RemakeOurFolder(const QString& folder)
{
    const QByteArray native = QFile::encodeName(folder);
    struct stat st;
    if (::lstat(native.constData(), &st) == 0) {
        if (!IsOurFolder(folder) || !RecursiveRemoveDir(folder))
            return false;
    } else if (errno != ENOENT) {
        return false;
    }
    return ::mkdir(native.constData(), 0700) == 0;
}
} // namespace

ZqDragMimeData::ZqDragMimeData(const QList<ZqDragDropItem>& items, bool fromArchive, ZqDragExtractFn extract,
                               ZqDragButtonFn buttonHeld)
    : m_extract(std::move(extract))
    , m_buttonHeld(std::move(buttonHeld))
    , m_fromArchive(fromArchive)
{
    QList<QUrl> urls;
    if (!fromArchive) {
        for (const ZqDragDropItem& item : items)
            urls << QUrl::fromLocalFile(item.fullPath);
        setUrls(urls);
        return;
    }
    m_folder = GenerateTempPathString();
    if (m_folder.isEmpty()) {
        m_result = Rc::kCannotCreateFolder;
        setUrls(urls);
        return;
    }
    for (const ZqDragDropItem& item : items) {
        QString target;
        if (!IsSinglePlainComponent(item.name) || MakeExtractTarget(m_folder, item.name, target) != 0)
            continue;
        if (item.isFolder) {
            if (!QDir().mkdir(target))
                continue;
        } else {
            QFile placeholder(target);
            if (!placeholder.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                continue;
            placeholder.close();
        }
        urls << QUrl::fromLocalFile(target);
    }
    setUrls(urls);
}

ZqDragMimeData::~ZqDragMimeData()
{
    if (m_folder.isEmpty())
        return;
    if (m_droppedOnOwnWindow || g_zqDragDropIsDoneByMyself) {
        if (IsOurFolder(m_folder))
            RecursiveRemoveDir(m_folder);
    } else {
        QDir().rmdir(m_folder);
    }
}

void ZqDragMimeData::EndOfDrag()
{
    m_droppedOnOwnWindow = m_droppedOnOwnWindow || g_zqDragDropIsDoneByMyself;
}

QString ZqDragMimeData::DropGivenUpTitle()
{
    return tr("The drop was given up");
}

QString ZqDragMimeData::DropGivenUpText()
{
    return tr("The program the items were dropped on stopped waiting for them before they were extracted, "
              "and received none of them.");
}

QVariant ZqDragMimeData::retrieveData(const QString& mimeType, QVariant::Type type) const
{
    if (m_extracting) {
        m_askedWhileExtracting = true;
        return QVariant();
    }
    if (m_fromArchive && !m_extracted && !m_droppedOnOwnWindow && !g_zqDragDropIsDoneByMyself
        && !(m_buttonHeld && m_buttonHeld())) {
        if (!ExtractOnce())
            return QVariant(); // the drag ended and took this data with it
    }
    return QMimeData::retrieveData(mimeType, type);
}

bool ZqDragMimeData::ExtractOnce() const
{
    // Once per drag, whatever comes of it: a target that asks again gets the
    // same answer, never a second extraction.
    m_extracted = true;
    // The extraction runs its own event loop, in which the window system
    // may drop a drag whose target was slow to ask (and the drag deletes its
    // data): the extraction works on copies, and nothing of this object is
    // touched once it is gone.
    QPointer<ZqDragMimeData> self(const_cast<ZqDragMimeData*>(this));
    const ZqDragExtractFn extract = m_extract;
    const QString folder = m_folder;
    QList<QUrl> urls;
    int result = m_result;
    if (result == 0 && RemakeOurFolder(folder)) {
        m_extracting = true;
        if (extract)
            urls = extract(folder);
        if (self)
            m_extracting = false;
    } else {
        result = Rc::kCannotCreateFolder;
    }
    if (!self)
        return false;
    if (m_askedWhileExtracting) {
        // Told once this request has been answered, which nobody reads now.
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            CErrorHandler::GetInstance().ShowErrorImpl(DropGivenUpTitle(), DropGivenUpText(), false, false,
                                                       QString());
        });
    }
    m_result = result;
    // The data of a QMimeData is its own state; the URLs change exactly
    // once, from the placeholders to what was extracted.
    self->setUrls(urls);
    return true;
}

Qt::DropAction PerformDragNDrop(const QList<ZqDragDropItem>& items, QWidget* window, bool fromArchive,
                                ZqDragExtractFn extract, const std::function<void()>& afterDrop)
{
    auto* drag = new QDrag(window);
    auto* mime = new ZqDragMimeData(items, fromArchive, std::move(extract), &IsMouseButton1Pressed);
    drag->setMimeData(mime);
    const QString folder = mime->TempFolder();
    if (mime->Result() != 0) {
        const int code = mime->Result();
        delete drag;
        CErrorHandler::GetInstance().ShowError(code, folder);
        return Qt::IgnoreAction;
    }
    // Qt deletes the drag object (and its data) later, after the flags are
    // cleared; the data remembers the own-window drop before that.
    QPointer<ZqDragMimeData> data(mime);
    BeginZqDragDrop();
    const Qt::DropActions actions = fromArchive ? Qt::DropActions(Qt::MoveAction)
                                                : Qt::DropActions(Qt::CopyAction | Qt::MoveAction);
    const Qt::DropAction action = drag->exec(actions);
    int code = 0;
    if (data) {
        data->EndOfDrag();
        code = data->Result();
    }
    EndZqDragDrop();
    if (afterDrop)
        afterDrop();
    if (code != 0)
        CErrorHandler::GetInstance().ShowError(code, folder);
    return action;
}

bool IsZqDragDropInProgress()
{
    return g_zqDragDropInProgress;
}

void SetZqDragDropIsDoneByMyself()
{
    g_zqDragDropIsDoneByMyself = true;
}

void BeginZqDragDrop()
{
    g_zqDragDropInProgress = true;
    g_zqDragDropIsDoneByMyself = false;
}

void EndZqDragDrop()
{
    g_zqDragDropInProgress = false;
    g_zqDragDropIsDoneByMyself = false;
}

bool IsMouseButton1Pressed()
{
    return CZqManagerX11::instance()->isMouseButton1Pressed();
}
