#include "engine/RetryQuestion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstring>

#include "foundation/FailureNote.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/Tools.h"

namespace
{
// File operations as the retrying file numbers them.
constexpr int kOpen = 0;
constexpr int kSeek = 1;
constexpr int kRead = 2;

QString Tr(const char* text, const char* context = CRetryQuestion::kOpenContext)
{
    return QCoreApplication::translate(context, text);
}

// The progress dialog asks the same question in its own context; these
// entries give the translators its copy of each text.
[[maybe_unused]] const char* const kProgressContextTexts[] = {
    QT_TRANSLATE_NOOP("CProgressDlgManager", "Can't read or write file"),
    QT_TRANSLATE_NOOP("CProgressDlgManager", "Something went wrong and the next file cannot be opened"),
    QT_TRANSLATE_NOOP("CProgressDlgManager", "Something went wrong and the next file cannot be read"),
    QT_TRANSLATE_NOOP("CProgressDlgManager", "Something went wrong and the next file cannot be written"),
};
} // namespace

QString CRetryQuestion::Title(const char* context)
{
    return Tr(QT_TRANSLATE_NOOP("CUnarcMan", "Can't read or write file"), context);
}

QString CRetryQuestion::Message(const QString& path, int operation, const char* context, int systemError)
{
    QString sentence;
    if (operation == kOpen)
        sentence = Tr(QT_TRANSLATE_NOOP("CUnarcMan", "Something went wrong and the next file cannot be opened"), context);
    else if (operation == kSeek || operation == kRead)
        sentence = Tr(QT_TRANSLATE_NOOP("CUnarcMan", "Something went wrong and the next file cannot be read"), context);
    else
        sentence = Tr(QT_TRANSLATE_NOOP("CUnarcMan", "Something went wrong and the next file cannot be written"), context);
    // The failure of a file being created comes with the system's reason;
    // the file is then named with its folder, where the cause lies.
    int error = systemError;
    QString name = error != 0 ? QDir::toNativeSeparators(path) : GetName(path);
    CutFileName(name, error != 0 ? 2 * kNameLength : kNameLength);
    QString text = sentence + QStringLiteral(":\r\n") + name;
    // A file that is there but cannot be opened for reading (no read
    // permission): the system's reason, since retrying will not change it.
    if (error == 0 && operation == kOpen && QFileInfo::exists(path))
        error = ReadOpenError(path);
    if (error != 0)
        text += QStringLiteral("\r\n(") + FailureNote::SystemText(error) + QLatin1Char(')');
    return text;
}

QString CRetryQuestion::ButtonText(Button button)
{
    return button == Retry ? QCoreApplication::translate("CUnarcMan", "Retry")
                           : QCoreApplication::translate("CUnarcMan", "Abort");
}
