#include "browsing/FileTypeSource.h"

#include <QFileInfo>
#include <QMimeDatabase>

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
    if (!folder && !type.isDefault())
        answer.m_descr = type.comment();
    return answer;
}
