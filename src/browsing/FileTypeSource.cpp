#include "browsing/FileTypeSource.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include "foundation/PathStringTools.h"

namespace
{
const char* const ThemeSearchFolder = "/usr/share/icons";
const char* const DefaultThemeName = "Adwaita";
const char* const OwnFileIcon = ":/ZqARC/Resources/file.png";
const char* const OwnFolderIcon = ":/ZqARC/Resources/folder.png";
} // namespace

CDesktopFileTypeSource::CDesktopFileTypeSource()
{
    EnsureIconTheme();
}

void CDesktopFileTypeSource::EnsureIconTheme()
{
    static const bool done = [] {
        if (QIcon::themeName().isEmpty()) {
            QStringList paths = QIcon::themeSearchPaths();
            if (!paths.contains(QLatin1String(ThemeSearchFolder)))
                paths << QLatin1String(ThemeSearchFolder);
            QIcon::setThemeSearchPaths(paths);
            QIcon::setThemeName(QLatin1String(DefaultThemeName));
        }
        return true;
    }();
    Q_UNUSED(done);
}

QIcon CDesktopFileTypeSource::ThemeIcon(const QString& name, const QString& fallback)
{
    EnsureIconTheme();
    QIcon icon = QIcon::fromTheme(name);
    if (icon.isNull())
        icon = QIcon(fallback);
    return icon;
}

bool CDesktopFileTypeSource::IsFolder(const QString& path)
{
    return QFileInfo(path).isDir();
}

namespace
{
const QMimeDatabase& Database()
{
    static const QMimeDatabase db;
    return db;
}
} // namespace

namespace
{
// Whether the database words the comment of `type` in the language of the
// default locale (the interface's), as QMimeType::comment looks for it: by
// the locale's name and its interface languages, each also without its
// country. English is the database's default wording. The comments sit in
// the type's own file of the database; when that cannot be read, the
// comment is taken as it comes. Answers are kept per language and type.
bool CommentInUiLanguage(const QMimeType& type)
{
    const QLocale locale;
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return true;
    static QHash<QString, bool> known;
    const QString key = locale.name() + QLatin1Char('\n') + type.name();
    const auto it = known.constFind(key);
    if (it != known.constEnd())
        return it.value();

    QStringList wanted;
    for (QString tag : QStringList(locale.name()) + locale.uiLanguages()) {
        tag.replace(QLatin1Char('-'), QLatin1Char('_'));
        wanted << tag << tag.section(QLatin1Char('_'), 0, 0);
    }
    bool found = true;
    QFile file(QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                      QStringLiteral("mime/") + type.name() + QStringLiteral(".xml")));
    if (!file.fileName().isEmpty() && file.open(QIODevice::ReadOnly)) {
        found = false;
        QXmlStreamReader xml(&file);
        while (!found && !xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("comment"))
                continue;
            const QString language =
                xml.attributes().value(QStringLiteral("http://www.w3.org/XML/1998/namespace"), QStringLiteral("lang")).toString();
            found = !language.isEmpty() && wanted.contains(language);
        }
        // A file the reader could not make sense of tells nothing.
        if (xml.hasError())
            found = true;
    }
    known.insert(key, found);
    return found;
}
} // namespace

QString CDesktopFileTypeSource::TypeSuffix(const QString& path)
{
    return Database().suffixForFileName(GetName(path));
}

CFileTypeAnswer CDesktopFileTypeSource::Describe(const QString& path, bool folder)
{
    // A name is enough: the type comes from the extension, never from the
    // content, so items inside an archive need no file on disk.
    const QMimeDatabase& db = Database();
    const QMimeType type = folder ? db.mimeTypeForName(QStringLiteral("inode/directory"))
                                  : db.mimeTypeForFile(GetName(path), QMimeDatabase::MatchExtension);
    CFileTypeAnswer answer;
    answer.m_icon = QIcon::fromTheme(type.iconName());
    if (answer.m_icon.isNull())
        answer.m_icon = QIcon::fromTheme(type.genericIconName());
    if (answer.m_icon.isNull())
        answer.m_icon = QIcon(QLatin1String(folder ? OwnFolderIcon : OwnFileIcon));
    // The folder text is the provider's own; an unknown type has none.
    if (!folder && !type.isDefault()) {
        if (CommentInUiLanguage(type)) {
            answer.m_descr = type.comment();
        } else {
            // The database does not speak the interface language (it has
            // no Persian, for one): a text in that language built from the
            // suffix the type is told by ("TXT file"), or none (the
            // provider's "File") for a type told by a whole name.
            const QString suffix = db.suffixForFileName(GetName(path));
            if (!suffix.isEmpty())
                answer.m_descr = QCoreApplication::translate("CZqFileIconProvider", "%1 file").arg(suffix.toUpper());
        }
    }
    return answer;
}
