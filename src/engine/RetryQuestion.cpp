#include "engine/RetryQuestion.h"

#include <QCoreApplication>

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
} // namespace

QString CRetryQuestion::Title(const char* context)
{
    return Tr(QT_TRANSLATE_NOOP("CUnarcMan", "Can't read or write file"), context);
}

QString CRetryQuestion::Message(const QString& path, int operation, const char* context)
{
    QString sentence;
    if (operation == kOpen)
        sentence = Tr(QT_TRANSLATE_NOOP("CUnarcMan", "Something happened and next file can not be opened"), context);
    else if (operation == kSeek || operation == kRead)
        sentence = Tr(QT_TRANSLATE_NOOP("CUnarcMan", "Something happened and next file can not be read"), context);
    else
        sentence = Tr(QT_TRANSLATE_NOOP("CUnarcMan", "Something happened and next file can not be written"), context);
    QString name = GetName(path);
    CutFileName(name, kNameLength);
    return sentence + QStringLiteral(":\r\n") + name;
}

QString CRetryQuestion::ButtonText(Button button)
{
    return button == Retry ? Tr("Retry") : Tr("Abort");
}
