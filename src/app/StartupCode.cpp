/*
 * Builds a short code from the arguments and two settings. StartupCode handles a first launch,
 * then a run without arguments, and otherwise joins an action or command letter, the result of
 * ExtensionLetter and "rrr". InitStartupParam stores the code for StartupParam, which returns an
 * empty string until then.
 */
#include "app/StartupCode.h"

#include "foundation/PathStringTools.h"
#include "foundation/ZqArcSettings.h"

namespace
{
QString g_startupParam;

// The letter of the archive type that `arg` names; "n" for none.
QString ExtensionLetter(const QString& arg)
{
    struct Entry
    {
        const char* ext;
        const char* letter;
    };
    // Zq's own letter is "q": no other entry uses it, and it is not "n".
    static const Entry kEntries[] = {{"zq", "q"},  {"zip", "z"}, {"rar", "r"}, {"7z", "7"}, {"zipx", "c"},
                                     {"gz", "j"},  {"bz2", ""},  {"tar", ""},  {"arj", ""}, {"deb", ""},
                                     {"lzh", ""},  {"iso", ""},  {"cab", ""},  {"jar", ""}};
    for (const Entry& e : kEntries) {
        const QString ext = QString::fromLatin1(e.ext);
        // Something must stand before the dot: "a.zip" has 5 characters, more than 3 + 1, and its
        // dot is at index 1, while ".zip" has only 4 and gives "n".
        if (arg.size() > ext.size() + 1 && arg.at(arg.size() - ext.size() - 1) == QLatin1Char('.')
            && arg.right(ext.size()).compare(ext, Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(e.letter);
    }
    return QStringLiteral("n");
}
} // namespace

QString StartupCode(const QStringList& argv, bool firstLoad, int preferredAction)
{
    if (firstLoad)
        return QStringLiteral("inrrr");
    if (argv.size() <= 1)
        return QStringLiteral("rnrrr");

    QString first;
    if (argv.size() == 2) {
        static const char* const kActions[] = {"o", "e", "x", "?", "", ""};
        // Keeps the index within the six entries; values outside add no letter, just like 4 and 5.
        if (preferredAction >= 0 && preferredAction <= 5)
            first = QString::fromLatin1(kActions[preferredAction]);
    } else if (argv.at(1).startsWith(QLatin1Char('a'), Qt::CaseInsensitive)) {
        first = QStringLiteral("c");
    } else {
        // At least three arguments are certain here, but the destination may be absent and is then
        // empty.
        const QString archive = argv.at(2);
        const QString destination = argv.size() > 3 ? argv.at(3) : QString();
        const QString base = RemoveExtension(archive);
        if (destination.startsWith(QLatin1Char('*')))
            first = destination.mid(1) == base ? QStringLiteral("n") : QStringLiteral("u");
        else
            first = destination == base ? QStringLiteral("f") : QStringLiteral("h");
    }
    // With action 0, "a.zip" gives "ozrrr", but "a.tar" has an empty letter and gives "orrr", so
    // the length varies.
    return first + ExtensionLetter(argv.at(1)) + QStringLiteral("rrr");
}

int InitStartupParam(int argc, const char* const* argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromUtf8(argv[i]);
    CZqArcSettings& settings = CZqArcSettings::instance();
    g_startupParam = StartupCode(args, settings.IsFirstLoad(), settings.GetPreferredOpenAction());
    return 0;
}

QString StartupParam()
{
    return g_startupParam;
}
