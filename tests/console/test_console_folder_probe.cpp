// The console's look at the disk under the files an extraction reports: a
// run of paths answered from folder listings must say what a status call
// says for every kind of entry, for folders too large to list, for odd
// last components and for paths not announced, and forget what it saw
// between runs.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "console/FolderOnDiskProbe.h"
#include "foundation/FileNameBytes.h"

namespace
{
void MakeFile(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(path);
}

void MakeLink(const QString& target, const QString& path)
{
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0)
        << qPrintable(path);
}

// A folder holding one entry of each kind; `filler` plain files more.
struct CKinds
{
    QString raw;                 // a name that is not UTF-8
    QStringList folders;         // what a status call sees as a folder
    QStringList others;          // what it does not
};

CKinds MakeKinds(const QString& dir, int filler)
{
    CKinds k;
    k.raw = FileNameBytes::Decode(QByteArray("raw-\xff\xfe"));
    EXPECT_TRUE(QDir().mkpath(dir + "/sub"));
    EXPECT_TRUE(QDir().mkpath(dir + "/" + k.raw));
    MakeFile(dir + "/plain.txt");
    MakeLink("sub", dir + "/link-to-folder");
    MakeLink("link-to-folder", dir + "/link-to-link");
    MakeLink("plain.txt", dir + "/link-to-file");
    MakeLink("nowhere", dir + "/dangling");
    EXPECT_EQ(::mkfifo(QFile::encodeName(dir + "/fifo").constData(), 0600), 0);
    for (int i = 0; i < filler; ++i)
        MakeFile(dir + QStringLiteral("/f%1").arg(i));
    k.folders = QStringList{"sub", k.raw, "link-to-folder", "link-to-link"};
    k.others = QStringList{"plain.txt", "link-to-file", "dangling", "fifo", "absent", "absent-" + k.raw};
    for (int i = 0; i < filler; ++i)
        k.others << QStringLiteral("f%1").arg(i);
    return k;
}

// Announces every name of the kinds (and the folders' paths given), asks
// about each and checks the answer against a status call and the kind.
void CheckRun(CFolderOnDiskProbe& probe, const QString& dir, const CKinds& k)
{
    QStringList paths;
    for (const QString& n : k.folders + k.others)
        paths << dir + "/" + n;
    for (const QString& p : paths)
        probe.Expect(p);
    for (const QString& n : k.folders + k.others) {
        const QString p = dir + "/" + n;
        const bool folder = k.folders.contains(n);
        EXPECT_EQ(CFolderOnDiskProbe::StatIsFolder(p), folder) << qPrintable(p);
        EXPECT_EQ(probe.IsFolder(p), folder) << qPrintable(p);
    }
    probe.EndRun();
}
} // namespace

TEST(ConsoleFolderProbe, ListedFoldersAnswerAsAStatusCallForEveryKindOfEntry)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // Enough names of one folder that it is listed, with room in the bound.
    const QString dir = tmp.path() + "/many";
    const CKinds k = MakeKinds(dir, 2 * CFolderOnDiskProbe::kListedFrom);
    CFolderOnDiskProbe probe;
    CheckRun(probe, dir, k);
    // Fewer names than it takes to list: status calls.
    const QString few = tmp.path() + "/few";
    CKinds one = MakeKinds(few, 0);
    one.others = QStringList{"plain.txt"};
    one.folders = QStringList{"link-to-folder"};
    CheckRun(probe, few, one);
}

TEST(ConsoleFolderProbe, AFolderBeyondTheBoundIsStillAnsweredRight)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString dir = tmp.path() + "/large";
    // The names asked are few against what the folder holds: reading its
    // listing would cost more than it saves.
    const int asked = CFolderOnDiskProbe::kListedFrom + 2;
    CKinds all = MakeKinds(dir, asked * CFolderOnDiskProbe::kEntriesPerName + 50);
    CKinds k = all;
    k.others = all.others.mid(0, asked - k.folders.size());
    CFolderOnDiskProbe probe;
    // Twice: the second run knows the folder is large.
    CheckRun(probe, dir, k);
    CheckRun(probe, dir, k);
    // With enough names asked the same folder is listed.
    CheckRun(probe, dir, all);
}

TEST(ConsoleFolderProbe, OddPathsAndPathsNotAnnouncedTakeAStatusCall)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString dir = tmp.path() + "/odd";
    const CKinds k = MakeKinds(dir, CFolderOnDiskProbe::kListedFrom);
    CFolderOnDiskProbe probe;
    for (const QString& n : k.others)
        probe.Expect(dir + "/" + n);
    struct Case
    {
        QString path;
        bool folder;
    };
    const Case cases[] = {
        {dir + "/sub/.", true},   {dir + "/sub/..", true},      {dir + "/sub/", true},
        {dir + "/plain.txt/", false}, {"/", true},              {"relative-name", false},
        {dir + "/sub", true},     {dir + "/link-to-folder", true}, {dir + "/plain.txt", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(probe.IsFolder(c.path), c.folder) << qPrintable(c.path);
    probe.EndRun();
}

TEST(ConsoleFolderProbe, EachRunLooksAtTheDiskAgain)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString dir = tmp.path() + "/again";
    const CKinds k = MakeKinds(dir, CFolderOnDiskProbe::kListedFrom);
    const QString name = dir + "/f0";
    CFolderOnDiskProbe probe;
    for (const QString& n : k.others)
        probe.Expect(dir + "/" + n);
    EXPECT_FALSE(probe.IsFolder(name));
    probe.EndRun();
    // The file becomes a folder, then a link to one.
    ASSERT_TRUE(QFile::remove(name));
    ASSERT_TRUE(QDir().mkpath(name));
    for (const QString& n : k.others)
        probe.Expect(dir + "/" + n);
    EXPECT_TRUE(probe.IsFolder(name));
    probe.EndRun();
    ASSERT_TRUE(QDir(name).removeRecursively());
    MakeLink("sub", name);
    for (const QString& n : k.others)
        probe.Expect(dir + "/" + n);
    EXPECT_TRUE(probe.IsFolder(name));
    EXPECT_FALSE(probe.IsFolder(dir + "/f1"));
    probe.EndRun();
}
