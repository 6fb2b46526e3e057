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

QString Tr(const char* text)
{
    return QCoreApplication::translate("CUnarcMan", text);
}
} // namespace

QString CRetryQuestion::Title()
{
    return Tr("Can't read or write file");
}

QString CRetryQuestion::Message(const QString& path, int operation)
{
    QString sentence;
    if (operation == kOpen)
        sentence = Tr("Something went wrong and the next file cannot be opened");
    else if (operation == kSeek || operation == kRead)
        sentence = Tr("Something went wrong and the next file cannot be read");
    else
        sentence = Tr("Something went wrong and the next file cannot be written");
    QString name = GetName(path);
    CutFileName(name, kNameLength);
    return sentence + QStringLiteral(":\r\n") + name;
}

QString CRetryQuestion::ButtonText(Button button)
{
    return button == Retry ? Tr("Retry") : Tr("Abort");
}
