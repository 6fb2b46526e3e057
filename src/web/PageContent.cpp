/*
 * Maps a language to its compiled-in page folder, reads page files relative to it, and builds
 * script calls and checked web addresses. PageLanguage gives the name PageFolder takes, and
 * ReadPageFile resolves a page's own relative names against such a folder.
 */
#include "web/PageContent.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>

#include "foundation/PathStringTools.h"
#include "foundation/ZqLocalizationManager.h"
#include "web/MakerEndpoint.h"

QString PageLanguage()
{
    const QString name = CZqLocalizationManager::instance().CurrentLocaleName();
    return name.isEmpty() ? QStringLiteral("en") : name;
}

QString PageFolder(const QString& language)
{
    return QStringLiteral(":/ZqARC/Resources/content/%1.%2/%3/%4")
        .arg(1).arg(5).arg(QStringLiteral("linux"), language);
}

QString ReadPageFile(const QString& folder, const QString& url)
{
    // A page names its neighbours by relative paths; anything that carries a
    // scheme or starts at the root is not one of them.
    if (url.isEmpty() || url.startsWith(QLatin1Char('/')) || url.contains(QLatin1Char(':')))
        return QString();
    QString base = folder;
    AddSlashIfNeed(base);
    // Cleaning must come before the root test: from ".../1.5/linux/de/", "../en/a.html" becomes
    // ".../1.5/linux/en/a.html" and passes, while enough "../" to climb out of the content folder
    // fails the prefix test.
    const QString path = QDir::cleanPath(base + url);
    if (!path.startsWith(QLatin1String(kPageContentRoot)))
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString JavaScriptCall(const QString& function, const QStringList& arguments)
{
    // The two-text arg() fills both places in one pass, so a "%1" inside an argument stays as it
    // is.
    return QStringLiteral("%1(%2);").arg(function, arguments.join(QStringLiteral(", ")));
}

bool OpenWebAddressInBrowser(const QString& url)
{
    const QUrl address(url, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    QDesktopServices::openUrl(address);
    return true;
}

QString TranslationPageUrl()
{
    return MakerEndpointUrl(QStringLiteral("/translation.jsp"));
}

const QString& BoolToQString(bool value)
{
    // Static, because callers get a reference that must outlive the call.
    static const QString texts[2] = {QStringLiteral("false"), QStringLiteral("true")};
    return texts[value ? 1 : 0];
}
