#include "foundation/ErrorHandler.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

#include <cstdio>
#include <cstring>

#include "foundation/FileSystemTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/NonRegularFile.h"
#include "foundation/Throwex.h"

#ifndef ZQ_CONSOLE
#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include "web/HttpSenderManager.h"
#include "web/MakerEndpoint.h"
#endif

QString PathInSentence(const QString& path)
{
#ifndef ZQ_CONSOLE
    if (!path.isEmpty() && qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        && QGuiApplication::layoutDirection() == Qt::RightToLeft) {
        const QChar mark(0x200E);
        return mark + path + mark;
    }
#endif
    return path;
}

namespace ER {

const char* const ErrDescr[28] = {
    QT_TRANSLATE_NOOP("ER", "An error occurred during processing."),       // -1
    QT_TRANSLATE_NOOP("ER", "An exception occurred during processing."),   // -2
    QT_TRANSLATE_NOOP("ER", "Archive is damaged or broken."),              // -3
    QT_TRANSLATE_NOOP("ER", "File too big."),                              // -4
    QT_TRANSLATE_NOOP("ER", "Can't create archive file."),                 // -5
    QT_TRANSLATE_NOOP("ER", "Wrong password."),                            // -6
    QT_TRANSLATE_NOOP("ER", "Can't create file - access denied."),         // -7
    QT_TRANSLATE_NOOP("ER", "Not enough free space on target disk."),      // -8
    "",                                           // -9 cancelled
    QT_TRANSLATE_NOOP("ER", "Archive version isn't supported by this version of Zq.\n Try to update Zq."),  // -10
    QT_TRANSLATE_NOOP("ER", "Can't read file"),                            // -11
    QT_TRANSLATE_NOOP("ER", "Can't write file"),                           // -12
    QT_TRANSLATE_NOOP("ER", "Missing archive parts."),                     // -13
    "",                                           // -14 password required
    "",                                           // -15 not a Zq volume
    QT_TRANSLATE_NOOP("ER", "Can't pack archive to itself."),              // -16
    QT_TRANSLATE_NOOP("ER", "This version does not support archiving of links."),  // -17
    "",                                           // -18 volume name taken
    "",                                           // -19 volume full
    QT_TRANSLATE_NOOP("ER", "The file is empty. It might have been downloaded incorrectly."),  // -20
    QT_TRANSLATE_NOOP("ER", "The file looks like an HTML document instead of being an archive. It might have been "
                            "downloaded incorrectly."),  // -21
    QT_TRANSLATE_NOOP("ER", "Can't create target directory."),             // -22
    QT_TRANSLATE_NOOP("ER", "Can't create target file."),                  // -23
    QT_TRANSLATE_NOOP("ER", "Can't move target file."),                    // -24
    QT_TRANSLATE_NOOP("ER", "Broken alias target."),                       // -25
    QT_TRANSLATE_NOOP("ER", "Can't delete target."),                       // -26
    QT_TRANSLATE_NOOP("ER", "Can't create empty archive."),                // -27
    // RAR archives are read through a library that cannot decrypt them.
    QT_TRANSLATE_NOOP("ER", "Can't extract encrypted RAR archive: RAR decryption isn't supported."),  // -28
};

const char* const ErrVolMissingDescr[3] = {
    QT_TRANSLATE_NOOP("ER", "This archive consists of several parts, each in separate file."),
    QT_TRANSLATE_NOOP("ER", "Cannot find some parts of the archive."),
    QT_TRANSLATE_NOOP("ER", "Try to find missing files and extract again."),
};

const char* const MBERRTitle = QT_TRANSLATE_NOOP("ER", "Error!");
const char* const MBERRTitleDamaged = QT_TRANSLATE_NOOP("ER", "Cannot extract files from archive.");
const char* const MBERRTitleNotOpened = QT_TRANSLATE_NOOP("ER", "The archive cannot be opened.");

} // namespace ER

QString ErrorStatisticsPath(int code, const QString& path)
{
    const QString kind = code == Rc::kWrongPassword ? QStringLiteral("wrongpass") : QStringLiteral("someerror");
    return QStringLiteral("/builtin/stats/show/error/") + kind + QLatin1Char('/') + StatisticsSuffix(path);
}

QString StatisticsSuffix(const QString& path)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(path).completeSuffix()));
}

CErrorHandler& CErrorHandler::GetInstance()
{
    static CErrorHandler instance;
    return instance;
}

QString ErrorText(const char* text)
{
    // The console program installs no translation, so it keeps the English.
    return *text ? QCoreApplication::translate("ER", text) : QString();
}

QString CErrorHandler::GetErrDescr(int code) const
{
    if (code > Rc::kFailed || code < Rc::kRarNoDecryption)
        return QString();
    return ErrorText(ER::ErrDescr[-code - 1]);
}

QString CErrorHandler::ReadFailureText(const QString& path) const
{
    QString text = GetErrDescr(Rc::kCannotReadFile);
    const QString reason = ReadFailureReason(path);
    if (!reason.isEmpty())
        text += QStringLiteral(" (") + reason + QLatin1Char(')');
    return text;
}

QString CErrorHandler::GetErrDescrLarge(int code) const
{
    Q_UNUSED(code);
    QString text;
    for (const char* line : ER::ErrVolMissingDescr) {
        text += ErrorText(line);
        text += QLatin1Char('\n');
    }
    return text;
}

CErrorHandler::ShowErrorImplFn CErrorHandler::SetShowErrorImplHook(ShowErrorImplFn hook)
{
    std::swap(hook, m_showErrorImpl);
    return hook;
}

CErrorHandler::StatisticsFn CErrorHandler::SetStatisticsHook(StatisticsFn hook)
{
    std::swap(hook, m_statistics);
    return hook;
}

namespace
{
// What follows a message that names a file: the path in double quotes and
// the reason.
QString Named(const QString& path, const QString& reason)
{
    QString text;
    if (!path.isEmpty())
        text += QStringLiteral(" \"") + PathInSentence(path) + QLatin1Char('"');
    if (!reason.isEmpty())
        text += QStringLiteral(": ") + reason;
    return text;
}
} // namespace

QString CErrorHandler::NamedMessage(int code, const QString& path, const QString& reason) const
{
    return GetErrDescr(code) + Named(path, reason);
}

int CErrorHandler::ShowError(int code, const QString& path, bool flag, const QString& reason,
                             const QString& details) const
{
    return Present(code, path, flag, reason, false, details);
}

int CErrorHandler::ShowOpenError(int code, const QString& path, const QString& reason) const
{
    return Present(code, path, false, reason, true, QString());
}

int CErrorHandler::Present(int code, const QString& path, bool flag, const QString& reason, bool opening,
                           const QString& details) const
{
    if (code >= 0 || code == Rc::kCancelled)
        return 0;
    if (ThrowsOn(code))
        Throwex(code);

    QString title, text;
    QString why = reason;
    if (code == Rc::kDamaged && opening) {
        // The user only opened the archive: nothing was being extracted.
        title = ErrorText(ER::MBERRTitleNotOpened);
        text = GetErrDescr(code);
    } else if (code == Rc::kDamaged) {
        title = ErrorText(ER::MBERRTitleDamaged);
        text = GetErrDescr(code);
    } else if (code == Rc::kCannotReadFile) {
        title = ErrorText(ER::MBERRTitle);
#ifdef ZQ_CONSOLE
        text = reason.isEmpty() ? ReadFailureText(path) : GetErrDescr(code);
#else
        // Named below as every file is, with the system's reason after it.
        text = GetErrDescr(code);
        if (reason.isEmpty() && !path.isEmpty())
            why = ReadFailureReason(path);
#endif
    } else if (code == Rc::kMissingParts) {
        title = GetErrDescr(code);
        text = GetErrDescrLarge(code);
    } else {
        title = ErrorText(ER::MBERRTitle);
        text = GetErrDescr(code);
    }
    // With the system's reason the file is named in the text as well, as
    // the console says it. The window's box names the file it concerns in
    // every case: the dialog shows nothing else of the path, and the box
    // may come long after the archive was chosen, or for one of several.
    // The console names an archive it works on in its own lines.
#ifdef ZQ_CONSOLE
    const bool named = !why.isEmpty() || (code == Rc::kDamaged && opening);
#else
    const bool named = true;
#endif
    if (named && !text.isEmpty()) {
        if (code == Rc::kMissingParts) {
#ifndef ZQ_CONSOLE
            if (!path.isEmpty())
                text += QLatin1Char('"') + PathInSentence(path) + QLatin1Char('"');
#endif
        } else {
            text += Named(path, why);
        }
    }
    if (!details.isEmpty() && !text.isEmpty())
        text += QStringLiteral("\n\n") + details;

    SendStatistics(code, path);

    if (title.isEmpty() || text.isEmpty())
        return 0;
    const bool htmlMode = code == Rc::kLooksLikeHtml;
    const int answer = ShowErrorImpl(title, text, flag, htmlMode, path);
#ifdef ZQ_CONSOLE
    return answer;
#else
    // Only the HTML mode has a second answer.
    return htmlMode ? answer : 0;
#endif
}

void CErrorHandler::SendStatistics(int code, const QString& path) const
{
#ifdef ZQ_CONSOLE
    // The console program sends no usage requests.
    Q_UNUSED(code);
    Q_UNUSED(path);
#else
    const QString endpointPath = ErrorStatisticsPath(code, path);
    if (m_statistics) {
        m_statistics(endpointPath);
        return;
    }
    const QString url = MakerEndpointUrl(endpointPath);
    if (!url.isEmpty())  // no endpoint configured: nothing to contact
        CHttpSenderManager::instance()->sendRequest(url);
#endif
}

#ifndef ZQ_CONSOLE
QWidget* CErrorHandler::DialogParent()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget* w : widgets) {
        if (!w->testAttribute(Qt::WA_WState_Hidden))
            return w;
    }
    return nullptr;
}
#endif

int CErrorHandler::ShowErrorImpl(const QString& title, const QString& text, bool flag, bool htmlMode,
                                 const QString& path) const
{
    if (m_showErrorImpl)
        return m_showErrorImpl(title, text, flag, htmlMode, path);

#ifdef ZQ_CONSOLE
    // The text alone (never the title), then a line end.
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
    if (!flag)
        return 0;
    for (;;) {
        std::fputs("Repair(R), Cancel(C): ", stdout);
        std::fflush(stdout);
        char line[256];
        if (!std::fgets(line, sizeof line, stdin))
            return 0;  // end of input: nothing more can be asked
        const QString answer = QString::fromLocal8Bit(line).trimmed().toUpper();
        if (answer == QLatin1String("R"))
            return 1;
        if (answer == QLatin1String("C"))
            return 0;
    }
#else
    // Plain message box until the error dialog installs itself as the hook.
    Q_UNUSED(flag);
    Q_UNUSED(htmlMode);
    Q_UNUSED(path);
    // The text names files and entries: shown as it is, never as markup.
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, DialogParent());
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return 0;
#endif
}
