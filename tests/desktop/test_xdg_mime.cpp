// Default applications through the desktop's tools: which "xdg-mime" runs
// each kind makes (a fake tool first on PATH logs its arguments), how a query
// is read, the association file reader, and the installed description of the
// program's own archive type.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QProcess>
#include <QMap>
#include <QMimeDatabase>
#include <QSharedPointer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "backends/sevenzip/Codecs.h"
#include "backends/sevenzip/Init7Z.h"
#include "desktop/MimeAppsList.h"
#include "desktop/XdgMime.h"
#include "support/FakeDesktopTools.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"

namespace
{
// Checks the chain from a file kind such as "gz" to the desktop's default application. The cases
// on this fixture call CXdgMime and compare the command lines logged by the fake tools, whose
// answers they set beforehand; the log is cleared between steps so that each comparison covers one
// step. Further cases feed small texts to CMimeAppsList. The last group installs the desktop
// component into a temporary prefix and compares the installed entry with the MIME database and
// the registered archive formats.
class FakeTools : public ::testing::Test
{
protected:
    QStringList Log() const { return m_tools.Log(); }
    void ClearLog() { m_tools.ClearLog(); }

    FakeDesktopTools m_tools;
};

TEST_F(FakeTools, AssociatingRunsOneDefaultPerMimeTypeInTableOrder)
{
    CXdgMime mime;
    mime.setAssociationWithApp("gz", true);
    // Comparing the whole list fixes the number of calls and their order as well as their
    // arguments. The order matters because a query asks about one type of the kind, so moving a
    // type to the front of the table changes what is asked.
    EXPECT_EQ(Log(), (QStringList{"xdg-mime [default] [zq.desktop] [application/gzip]",
                                  "xdg-mime [default] [zq.desktop] [application/x-gtar]",
                                  "xdg-mime [default] [zq.desktop] [application/x-gzip]",
                                  "xdg-mime [default] [zq.desktop] [application/x-compressed-tar]"}));
    ClearLog();
    mime.setAssociationWithApp("deb", true);
    EXPECT_EQ(Log(), (QStringList{"xdg-mime [default] [zq.desktop] [application/vnd.debian.binary-package]",
                                  "xdg-mime [default] [zq.desktop] [application/x-deb]"}));
    ClearLog();
    // Kinds are matched exactly, and kinds without MIME types run nothing.
    for (const char* kind : {"ZIP", "zipx", "iso", "cab", "jar", ""}) {
        // Setting and querying both happen before the log is checked, so the empty log after the
        // loop shows that neither ran a tool for these kinds.
        mime.setAssociationWithApp(kind, true);
        EXPECT_FALSE(mime.getAssociationWithApp(kind)) << kind;
    }
    EXPECT_TRUE(Log().isEmpty()) << Log().join('\n').toStdString();
}

TEST_F(FakeTools, GivingBackUsesTheKdeToolOnlyForExactlyTrue)
{
    CXdgMime mime;
    qputenv("KDE_FULL_SESSION", "true");
    mime.setAssociationWithApp("zip", false);
    const QStringList kde = Log();
    ASSERT_EQ(kde.size(), 4);
    for (const QString& line : kde)
        EXPECT_TRUE(line.startsWith("xdg-mime [default] [ark.desktop] [")) << line.toStdString();
    // The first and last of the four calls are pinned to show that the whole zip list is given
    // back, in table order.
    EXPECT_TRUE(kde[0].endsWith("[application/zip]"));
    EXPECT_TRUE(kde[3].endsWith("[application/x-zoo]"));

    for (const char* value : {"TRUE", "1"}) {
        ClearLog();
        qputenv("KDE_FULL_SESSION", value);
        mime.setAssociationWithApp("zip", false);
        const QStringList other = Log();
        ASSERT_EQ(other.size(), 4) << value;
        // The system's association file (or the fallback) decides; one entry
        // serves every MIME type of the kind.
        const QString entry = other[0].section(QLatin1Char(']'), 1, 1);
        // Splitting a log line at "]" leaves the entry in part 1: "xdg-mime [default]
        // [ark.desktop] [application/zip]" gives " [ark.desktop", with the leading blank and
        // without the closing bracket. Both comparisons in this loop use that form.
        EXPECT_NE(entry, QStringLiteral(" [ark.desktop")) << value;
        for (const QString& line : other)
            EXPECT_EQ(line.section(QLatin1Char(']'), 1, 1), entry);
    }
}

TEST_F(FakeTools, QueryIsTrueOnlyForTheOwnEntryWithOneLineFeedAndExitZero)
{
    // The answer must equal "zq.desktop" plus one line feed, byte for byte. A missing line feed, a
    // blank before it or other letter case makes the result false, and so does a right answer with
    // exit code 1.
    struct Case
    {
        QByteArray output;
        QByteArray exitCode;
        bool expected;
    } cases[] = {
        {"zq.desktop\n", "0", true},
        {"zq.desktop", "0", false},
        {"zq.desktop \n", "0", false},
        {"ZQ.desktop\n", "0", false},
        {"zq.desktop\n", "1", false},
        {"", "0", false},
        {"file-roller.desktop\n", "0", false},
    };
    CXdgMime mime;
    for (const Case& c : cases) {
        m_tools.SetQueryOutput(c.output);
        m_tools.SetQueryExit(c.exitCode.toInt());
        ClearLog();
        EXPECT_EQ(mime.getAssociationWithApp("rar"), c.expected) << c.output.toStdString() << " exit " << c.exitCode.toStdString();
        // One query is made for the kind, for application/vnd.rar, whatever the answer is.
        // Setting, in contrast, runs the tool once for each type.
        EXPECT_EQ(Log(), QStringList{"xdg-mime [query] [default] [application/vnd.rar]"});
    }
}

TEST_F(FakeTools, AssociationReadsBackAfterSetting)
{
    CXdgMime mime;
    // Shows that the true below comes from the setting in between: the fake tool keeps the default
    // it was given and returns it to the next query.
    EXPECT_FALSE(mime.getAssociationWithApp("zq"));
    mime.setAssociationWithApp("zq", true);
    EXPECT_TRUE(mime.getAssociationWithApp("zq"));
}

// The desktop looks a file's program up under the name its MIME database
// gives the file's type (a .gz is "application/gzip" on Debian 12, no longer
// "application/x-gzip"): each kind is associated under that name, and a kind
// reads as associated only when that name is.
TEST_F(FakeTools, KindsAreAssociatedUnderTheNamesTheDesktopUses)
{
    const QMimeDatabase db;
    // Looks up a type that a filled database must know. Without the database the names below could
    // not be resolved, and the comparisons would say nothing about the table.
    if (!db.mimeTypeForName(QStringLiteral("application/gzip")).isValid())
        GTEST_SKIP() << "no shared MIME database (scripts/setup installs shared-mime-info)";
    // bz2 and gz appear twice because the database gives a compressed tar a type of its own: a.gz
    // is application/gzip, while a.tar.gz is application/x-compressed-tar. Both names must belong
    // to the kind.
    const struct
    {
        const char* kind;
        const char* file;
    } samples[] = {{"zip", "a.zip"}, {"rar", "a.rar"}, {"7z", "a.7z"},   {"tar", "a.tar"},
                   {"bz2", "a.bz2"}, {"bz2", "a.tar.bz2"}, {"gz", "a.gz"}, {"gz", "a.tar.gz"},
                   {"arj", "a.arj"}, {"lzh", "a.lzh"}, {"deb", "a.deb"}};
    CXdgMime mime;
    for (const auto& sample : samples) {
        SCOPED_TRACE(sample.file);
        // MatchExtension goes by the name alone, so none of these files has to exist.
        const QString type = db.mimeTypeForFile(QString::fromLatin1(sample.file), QMimeDatabase::MatchExtension).name();
        EXPECT_TRUE(mime.mimeTypes(sample.kind).contains(type)) << type.toStdString();
    }
    // Every older name of the table comes with the database's own name.
    QStringList table;
    for (const char* kind : {"zq", "zip", "rar", "7z", "tar", "bz2", "gz", "arj", "lzh", "deb"})
        table << mime.mimeTypes(kind);
    for (const QString& type : table) {
        // mimeTypeForName follows aliases: asked for application/x-gzip it returns the type named
        // application/gzip, and that name must then be in the table too. Names the database does
        // not know are passed over.
        const QMimeType known = db.mimeTypeForName(type);
        if (known.isValid()) {
            EXPECT_TRUE(table.contains(known.name())) << type.toStdString() << " is " << known.name().toStdString();
        }
    }

    // Associated under the older name alone (as before), a .gz does not reach
    // the program, and the kind does not read as associated.
    m_tools.SetDefault(QStringLiteral("application/x-gzip"), QStringLiteral("zq.desktop"));
    EXPECT_FALSE(mime.getAssociationWithApp("gz"));
    mime.setAssociationWithApp("gz", true);
    EXPECT_TRUE(mime.getAssociationWithApp("gz"));
    EXPECT_TRUE(Log().contains("xdg-mime [default] [zq.desktop] [application/gzip]"));
}

TEST_F(FakeTools, NautilusCountsWhenItRunsWithExitZero)
{
    EXPECT_TRUE(CXdgMime::isNautilusInstalled());
    EXPECT_EQ(Log(), QStringList{"nautilus [--version]"});
    // With the tool gone the start itself fails, which must count as not installed just as a bad
    // exit code does.
    m_tools.RemoveNautilus();
    EXPECT_FALSE(CXdgMime::isNautilusInstalled());
}

TEST(MimeAppsList, ParserTable)
{
    // The entry is looked up after a failed load as well, and must then be empty even where the
    // text holds a good line, as in "line without equals sign". In "blanks stay in key" the file
    // loads, but the key is stored with its trailing blank, so looking up application/zip finds
    // nothing.
    struct Case
    {
        const char* name;
        QByteArray text;
        bool loads;
        QString zip; // the default entry for application/zip
    } cases[] = {
        {"plain", "[Default Applications]\napplication/zip=a.desktop\n", true, "a.desktop"},
        {"comment lines", "# system defaults\n[Default Applications]\n# zip\napplication/zip=a.desktop\n", true,
         "a.desktop"},
        {"two entries stay whole", "[Default Applications]\napplication/zip=a.desktop;b.desktop\n", true,
         "a.desktop;b.desktop"},
        {"text after the bracket", "[Default Applications] x\napplication/zip=a.desktop\n", true, "a.desktop"},
        {"blanks stay in key", "[Default Applications]\napplication/zip = a.desktop\n", true, ""},
        {"later key wins, sections merge",
         "[Default Applications]\napplication/zip=a.desktop\n[Other]\nx=y\n[Default Applications]\n"
         "application/zip=b.desktop\n",
         true, "b.desktop"},
        {"second equals sign", "[Default Applications]\napplication/zip=a=b\n", false, ""},
        {"line without equals sign", "[Default Applications]\nnonsense\napplication/zip=a.desktop\n", false, ""},
        {"empty header", "[]\napplication/zip=a.desktop\n", false, ""},
        {"header without bracket", "[Default Applications\napplication/zip=a.desktop\n", false, ""},
        {"key before any header", "application/zip=a.desktop\n[Default Applications]\n", false, ""},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("defaults.list"));
        TestFiles::Write(path, c.text);
        // A new object for each text, so no entry of the case before can answer the lookup.
        CMimeAppsList list(path);
        EXPECT_EQ(list.load(), c.loads) << c.name;
        EXPECT_EQ(list.getDefaultDesktopFile(QStringLiteral("application/zip")), c.zip) << c.name;
    }
    CMimeAppsList missing(dir.filePath(QStringLiteral("absent.list")));
    // A file that does not exist is a failed load, not an empty list, and the lookup after it
    // still works and gives an empty string.
    EXPECT_FALSE(missing.load());
    EXPECT_TRUE(missing.getDefaultDesktopFile(QStringLiteral("application/zip")).isEmpty());
}

TEST(MimeAppsList, AddMimeToDictNeedsExactlyTwoParts)
{
    auto dict = QSharedPointer<CMimeAppsList::Dictionary>::create();
    // The line is split at each "=": "a=b" and "a=" give two parts and are taken, "a=b=c" gives
    // three and "ab" one, and both are refused.
    EXPECT_TRUE(CMimeAppsList::addMimeToDict(QStringLiteral("a=b"), dict));
    EXPECT_TRUE(CMimeAppsList::addMimeToDict(QStringLiteral("a="), dict));
    EXPECT_EQ(dict->value(QStringLiteral("a")), QString(""));
    EXPECT_FALSE(CMimeAppsList::addMimeToDict(QStringLiteral("a=b=c"), dict));
    EXPECT_FALSE(CMimeAppsList::addMimeToDict(QStringLiteral("ab"), dict));
    // One key is left: "a=" replaced the value of "a=b", and the refused lines added nothing. The
    // size also proves that the key is there, since value() for a missing key returns a null
    // string, which compares equal to an empty one.
    EXPECT_EQ(dict->size(), 1);
}

// The keys of a desktop entry's main group.
QMap<QString, QString> DesktopEntryKeys(const QString& path)
{
    // Keys are collected from the main group alone, because other groups of a desktop entry may
    // repeat keys such as Name or Icon and would overwrite them here.
    QMap<QString, QString> keys;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
    bool inMain = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Each header sets the flag anew, so the main group ends at the next header.
            inMain = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        // Cuts at the first "=", so a value may hold more of them. A line that starts with "=" has
        // no key and is dropped, as is a line without one, where indexOf gives -1.
        const int eq = line.indexOf(QLatin1Char('='));
        if (inMain && eq > 0)
            keys.insert(line.left(eq), line.mid(eq + 1));
    }
    return keys;
}

// Installs just the desktop component of the build tree under the given prefix, so the tests see
// the files as a user would get them and leave the system's directories alone. The build tree must
// be configured already. Callers assert on the result before they read any installed file.
bool InstallDesktopComponent(const QString& prefix)
{
    QProcess install;
    install.start(QStringLiteral("cmake"), {QStringLiteral("--install"), QStringLiteral(ZQ_BUILD_DIR),
                                            QStringLiteral("--component"), QStringLiteral("desktop"),
                                            QStringLiteral("--prefix"), prefix});
    EXPECT_TRUE(install.waitForFinished(CeilingMs(60000)));
    EXPECT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
    // An exit code means something only after a normal exit, so a crashed cmake is ruled out
    // first.
    return install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0;
}

// The install step puts the program's type where the desktop finds it.
TEST(DesktopInstall, InstalledTypeDescriptionNamesZqFiles)
{
    // For a GNOME desktop, which the test sets below, xdg-mime passes the question on to gio, so
    // both tools have to be there.
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("gio")).isEmpty())
        GTEST_SKIP() << "xdg-mime or gio is not installed (scripts/setup installs them)";
    QTemporaryDir prefix;
    ASSERT_TRUE(InstallDesktopComponent(prefix.path()));
    EXPECT_TRUE(QFileInfo::exists(prefix.filePath(QStringLiteral("share/applications/zq.desktop"))));

    const QString archive = prefix.filePath(QStringLiteral("x.zq"));
    // Random content carries no signature to recognise, so the type has to come from the installed
    // rule for the file name.
    TestFiles::Write(archive, TestFiles::RandomBytes(64, 7));
    QProcess query;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Makes the lookup read the type description just installed under the prefix instead of the
    // one in the user's own data directory.
    env.insert(QStringLiteral("XDG_DATA_HOME"), prefix.filePath(QStringLiteral("share")));
    // The desktop's own type lookup (the generic one only sniffs content).
    env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    query.setProcessEnvironment(env);
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), archive});
    ASSERT_TRUE(query.waitForFinished(CeilingMs(30000)));
    // The tool ends its answer with a line feed, which trimmed() removes before the comparison.
    EXPECT_EQ(query.readAllStandardOutput().trimmed(), QByteArray("application/x-zq"));
}
// The desktop entry names an icon that is installed with it and offers the
// program only for the types it reads.
TEST(DesktopInstall, EntryNamesItsInstalledIconAndOnlyTheTypesTheProgramReads)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(InstallDesktopComponent(prefix.path()));
    const QMap<QString, QString> entry =
        DesktopEntryKeys(prefix.filePath(QStringLiteral("share/applications/zq.desktop")));
    const QString iconName = entry.value(QStringLiteral("Icon"));
    ASSERT_FALSE(iconName.isEmpty());
    // The entry gives a bare icon name; the directory and the .svg ending come from the layout of
    // the hicolor theme. Renaming either the entry's value or the installed file alone breaks this
    // path.
    const QString icon = prefix.filePath(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(iconName));
    ASSERT_TRUE(QFileInfo::exists(icon)) << icon.toStdString();
    // Drawing the icon goes further than finding the file: an SVG that cannot be read would give a
    // null pixmap.
    EXPECT_FALSE(QIcon(icon).pixmap(48, 48).isNull());

    // Every type the program may be offered for, with the reader that opens
    // it: the program's own Zq and RAR readers, or a registered 7-Zip format.
    const QMap<QString, QString> readBy{
        {"application/x-zq", "zq"},
        {"application/zip", "zip"},
        {"application/x-zip", "zip"},
        {"application/x-zip-compressed", "zip"},
        {"application/vnd.rar", "rar"},
        {"application/x-rar", "rar"},
        {"application/x-rar-compressed", "rar"},
        {"application/x-7z-compressed", "7z"},
        {"application/x-7z-compressed-tar", "7z"},
        {"application/x-tar", "tar"},
        {"application/x-gtar", "tar"},
        {"application/x-bzip", "bzip2"},
        {"application/x-bzip2", "bzip2"},
        {"application/x-bzip-compressed-tar", "bzip2"},
        {"application/x-bzip2-compressed-tar", "bzip2"},
        {"application/gzip", "gzip"},
        {"application/x-gzip", "gzip"},
        {"application/x-compressed-tar", "gzip"},
        {"application/arj", "Arj"},
        {"application/x-arj", "Arj"},
        {"application/x-ar", "Ar"},
        {"application/x-archive", "Ar"},
        {"application/vnd.debian.binary-package", "Ar"},
        {"application/x-deb", "Ar"},
        {"application/x-cd-image", "Iso"},
        {"application/lzh", "Lzh"},
        {"application/x-lzh", "Lzh"},
        {"application/x-lha", "Lzh"},
        {"application/x-lzh-archive", "Lzh"},
    };
    // Sets up the 7-Zip side before its list of formats is read; 0 means success, and without it
    // the check at the end would have nothing sound to compare with.
    ASSERT_EQ(Init7Z(), 0);
    const QStringList registered = z7::CCodecs::RegisteredArcs();
    // The list in a desktop entry usually ends with a semicolon. Empty parts are skipped because
    // an empty type would fail the readBy check below.
    const QStringList types = entry.value(QStringLiteral("MimeType")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    EXPECT_TRUE(types.contains(QStringLiteral("application/x-zq")));
    // Each file the program reads is offered under the name the desktop's
    // MIME database gives its type (where there is such a database).
    const QMimeDatabase db;
    if (db.mimeTypeForName(QStringLiteral("application/gzip")).isValid()) {
        // Goes from files to types: a file the program reads must not be missing from the entry.
        // The loop at the end goes the other way, from offered types to readers.
        for (const char* file : {"a.zip", "a.rar", "a.7z", "a.tar", "a.bz2", "a.tar.bz2", "a.gz", "a.tar.gz", "a.arj",
                                 "a.lzh", "a.deb", "a.iso"}) {
            const QString type =
                db.mimeTypeForFile(QString::fromLatin1(file), QMimeDatabase::MatchExtension).name();
            EXPECT_TRUE(types.contains(type)) << file << ": " << type.toStdString();
        }
        for (const QString& type : types) {
            // Resolves aliases: an entry that lists application/x-gzip must list application/gzip
            // as well, because the desktop looks programs up under the database's own name.
            const QMimeType known = db.mimeTypeForName(type);
            if (known.isValid()) {
                EXPECT_TRUE(types.contains(known.name())) << type.toStdString() << " is " << known.name().toStdString();
            }
        }
    }
    for (const QString& type : types) {
        SCOPED_TRACE(type.toStdString());
        // A type newly added to the desktop entry stops the test here until readBy names the
        // reader for it.
        ASSERT_TRUE(readBy.contains(type)) << "a type the program does not read";
        const QString format = readBy.value(type);
        // The program's own two readers are not looked up among the 7-Zip formats. Other names
        // must match a registered one exactly, letter case included: application/x-deb leads to
        // "Ar", so "Ar" must be in the list.
        if (format != QLatin1String("zq") && format != QLatin1String("rar")) {
            EXPECT_TRUE(registered.contains(format)) << format.toStdString();
        }
    }
}
} // namespace
