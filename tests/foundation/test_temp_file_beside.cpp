// New temporary files beside a target: names nobody can predict, created
// exclusively, so that a link or file planted at a name is never opened,
// truncated or followed, and a taken name is never returned.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include "foundation/FileFactory.h"
#include "foundation/TempFileBeside.h"
#include "support/TestFiles.h"

namespace {

bool Put(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

} // namespace

// The name source stands for an attacker who predicted the names: each
// taken name is passed over, what it names stays as it was, and the file
// comes under the first free name, new and empty.
TEST(TempFileBeside, PlantedLinksAndTakenNamesAreNeverUsed)
{
    // With the retry question, and opened once as an extraction does (a
    // taken name is then told by the open's own error).
    for (const bool once : {false, true}) {
        SCOPED_TRACE(once ? "opened once" : "with the retry question");
        QTemporaryDir dir;
        const QString shared = dir.path() + "/shared";
        const QString outside = dir.path() + "/outside";
        ASSERT_TRUE(QDir().mkpath(shared));
        ASSERT_TRUE(QDir().mkpath(outside));
        ASSERT_TRUE(Put(outside + "/secret.txt", "secret"));
        ASSERT_TRUE(QFile::link(outside + "/secret.txt", shared + "/link"));
        ASSERT_TRUE(QFile::link(outside + "/created-through-link", shared + "/dangling"));
        ASSERT_TRUE(QFile::link(outside, shared + "/folder-link"));
        ASSERT_TRUE(Put(shared + "/file", "mine"));
        ASSERT_TRUE(QDir().mkpath(shared + "/folder"));

        QStringList names = {"link", "dangling", "folder-link", "file", "folder", "free", "unused"};
        int asked = 0;
        int systemError = -1;
        QSharedPointer<CRetryFile> file = CreateTempFileBeside(
            shared + "/target.txt", QIODevice::WriteOnly,
            [&]() {
                ++asked;
                return names.takeFirst();
            },
            once ? &systemError : nullptr);
        ASSERT_TRUE(file);
        EXPECT_EQ(6, asked);
        if (once) {
            EXPECT_EQ(0, systemError);
        }
        EXPECT_EQ(shared + "/free", file->fileName());
        EXPECT_TRUE(file->isOpen());
        EXPECT_EQ(5, file->write("new!!"));
        file->close();

        EXPECT_EQ(QByteArray("new!!"), TestFiles::Read(shared + "/free"));
        EXPECT_EQ(QByteArray("secret"), TestFiles::Read(outside + "/secret.txt"));
        EXPECT_FALSE(QFileInfo::exists(outside + "/created-through-link"));
        EXPECT_EQ(QStringList({"secret.txt"}), QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot));
        for (const char* link : {"link", "dangling", "folder-link"})
            EXPECT_TRUE(QFileInfo(shared + "/" + link).isSymLink()) << link;
        EXPECT_EQ(QByteArray("mine"), TestFiles::Read(shared + "/file"));
        EXPECT_TRUE(QFileInfo(shared + "/folder").isDir());
        EXPECT_FALSE(QFileInfo::exists(shared + "/target.txt"));
    }
}

// The exclusive open itself, for a link planted after the name was found
// free: it is refused as a taken name, without a retry question (on the
// main thread a question would end in -1 thrown) and without following it.
TEST(TempFileBeside, ANewOnlyOpenRefusesALinkWithoutAQuestion)
{
    QTemporaryDir dir;
    ASSERT_TRUE(Put(dir.path() + "/victim", "keep"));
    ASSERT_TRUE(QFile::link(dir.path() + "/victim", dir.path() + "/to-victim"));
    ASSERT_TRUE(QFile::link(dir.path() + "/new-victim", dir.path() + "/to-nothing"));
    for (const char* name : {"to-victim", "to-nothing"}) {
        SCOPED_TRACE(name);
        QSharedPointer<CRetryFile> file = CFileFactory::GetInstance().GetNewFile(dir.path() + "/" + name);
        bool opened = true;
        EXPECT_NO_THROW(opened = file->open(QIODevice::WriteOnly | QIODevice::NewOnly));
        EXPECT_FALSE(opened);
    }
    EXPECT_EQ(QByteArray("keep"), TestFiles::Read(dir.path() + "/victim"));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/new-victim"));
}

// Names of their own: hidden, short whatever the target's name, different
// each time, in the target's folder (made when missing); a source that only
// names taken names ends in a failure, not in a loop.
TEST(TempFileBeside, FreshShortNamesBesideTheTarget)
{
    QTemporaryDir dir;
    const QString longName = QString(250, QLatin1Char('n')) + ".txt";
    QSet<QString> seen;
    for (int i = 0; i < 20; ++i) {
        QSharedPointer<CRetryFile> file = CreateTempFileBeside(dir.path() + "/" + longName);
        ASSERT_TRUE(file);
        const QFileInfo info(file->fileName());
        EXPECT_EQ(dir.path(), info.absolutePath());
        EXPECT_TRUE(info.fileName().startsWith(".zq-")) << info.fileName().toStdString();
        EXPECT_TRUE(info.fileName().endsWith(".tmp"));
        EXPECT_LT(info.fileName().size(), 32);
        EXPECT_TRUE(info.isFile());
        EXPECT_EQ(0, info.size());
        EXPECT_FALSE(seen.contains(info.fileName()));
        seen.insert(info.fileName());
    }

    QSharedPointer<CRetryFile> deep = CreateTempFileBeside(dir.path() + "/a/b/c.txt");
    ASSERT_TRUE(deep);
    EXPECT_EQ(dir.path() + "/a/b", QFileInfo(deep->fileName()).absolutePath());

    ASSERT_TRUE(Put(dir.path() + "/taken", "x"));
    int asked = 0;
    EXPECT_FALSE(CreateTempFileBeside(dir.path() + "/t.txt", QIODevice::WriteOnly, [&]() {
        ++asked;
        return QStringLiteral("taken");
    }));
    EXPECT_GT(asked, 1);
    EXPECT_EQ(QByteArray("x"), TestFiles::Read(dir.path() + "/taken"));
}
