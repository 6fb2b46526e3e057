#pragma once
// Where the icon provider gets the desktop's icons and type texts.
//
// CFileTypeSource is the provider's one window on the desktop: whether a path
// is a folder on disk, and the icon and type text of a name. Tests put a
// counting or scripted source in its place.
// CDesktopFileTypeSource answers from the shared MIME database by file name
// (the named file is never read or created) and from the desktop icon theme:
// the type's own icon name, then its generic icon name, then our own file or
// folder picture. The type text is the database's comment in the interface
// language (the default locale's); where the database has none in that
// language, the suffix the type is told by followed by the word for a file
// ("TXT file", in the interface language). When the platform names no icon
// theme it points Qt at /usr/share/icons and the "Adwaita" theme once.
//
// Contract: GUI thread only (icons are painted); never throws. IsFolder
// looks at the path on disk; Describe reads only the MIME database.
#include <QIcon>
#include <QString>

struct CFileTypeAnswer
{
    QIcon m_icon;       // null: the source has no icon for the name
    QString m_descr;    // empty: the source has no type text for the name
};

class CFileTypeSource
{
public:
    virtual ~CFileTypeSource() = default;

    // Whether `path` names an existing folder (links followed).
    virtual bool IsFolder(const QString& path) = 0;
    // Icon and type text of a folder, or of a file known by its name only.
    virtual CFileTypeAnswer Describe(const QString& path, bool folder) = 0;
    // The end of a file name by which the type is told ("tar.gz" for
    // "a.tar.gz", "gz" for "notes.gz"); empty when the source knows none.
    virtual QString TypeSuffix(const QString&) { return QString(); }
};

class CDesktopFileTypeSource : public CFileTypeSource
{
public:
    CDesktopFileTypeSource();

    bool IsFolder(const QString& path) override;
    CFileTypeAnswer Describe(const QString& path, bool folder) override;
    QString TypeSuffix(const QString& path) override;

    // A themed icon by its freedesktop name, else the picture at `fallback`
    // (a resource path). Sets up the theme first when the platform names none.
    static QIcon ThemeIcon(const QString& name, const QString& fallback);
    // Names /usr/share/icons and "Adwaita" when no icon theme is set; once.
    static void EnsureIconTheme();
};
