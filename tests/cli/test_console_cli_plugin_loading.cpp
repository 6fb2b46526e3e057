// The archive plug-in is loaded by the first archive that one of its formats
// may hold (or by the writer that codes with it), not at every start: a Zq
// archive is listed and extracted without it, and a tar is still read
// through it. The
// dynamic loader's own report (LD_DEBUG) shows what a run loaded.
#include "cli/CliKit.h"

#include <QProcess>

using namespace cli;

namespace
{
// Runs zq as Zq() does, with the loader reporting every library it opens
// on the error output.
Result ZqReportingLibraries(const QString& dir, const QStringList& args)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    QProcessEnvironment env = ZqEnvironment();
    env.insert("LD_DEBUG", "files");
    p.setProcessEnvironment(env);
    p.start(kZq, args);
    return Collect(p, QByteArray());
}

bool LoadedPlugin(const Result& r)
{
    return r.err.contains("7z.so");
}
} // namespace

TEST_F(ConsoleCli, ArchivePluginIsLoadedOnlyForItsFormats)
{
    ASSERT_TRUE(Tool(m_dir, "tar", {"cf", "t.tar", "src"}));
    ASSERT_EQ(Zq(m_dir, {"a", "demo", "src"}).status, 0);
    struct Case
    {
        QStringList args;
        bool loads;
    };
    const Case cases[] = {
        {{"l", "demo.zq"}, false},
        {{"x", "demo.zq", "out"}, false},
        {{"l", "t.tar"}, true},
    };
    for (const Case& c : cases) {
        const Result r = ZqReportingLibraries(m_dir, c.args);
        EXPECT_EQ(r.status, 0) << qPrintable(c.args.join(' ') + "\n" + r.out);
        EXPECT_EQ(LoadedPlugin(r), c.loads) << qPrintable(c.args.join(' '));
    }
    EXPECT_TRUE(Zq(m_dir, {"l", "t.tar"}).out.contains("src/a.txt"));
}
