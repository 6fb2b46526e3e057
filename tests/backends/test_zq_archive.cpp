// Zq archives end to end: trees written by the Zq writer and read back by
// the Zq reader in every method, as one volume and as a volume set, with and
// without a password; the smart order; the volume-name questions; missing
// volumes, passwords, hostile item names and the root-folder setting.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cerrno>

#include "backends/zq/ArcZq.h"
#include "backends/AbortOnCoding.h"
#include "backends/ListingLines.h"
#include "backends/zq/UnarcZq.h"
#include "engine/ExtractTarget.h"
#include "foundation/FailureNote.h"
#include "foundation/ResultCodes.h"
#include "foundation/ZqArcSettings.h"
#include "zqformat/ZqItemDescr.h"
#include "zqformat/ZqItemRecords.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeUnarc.h"
#include "support/ScriptedQuestions.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/QuestionHelpers.h"

namespace {

const qint64 kMiB = 1 << 20;

void Write(const QString& path, const QByteArray& data, qint64 mtimeMs = 0, bool exec = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(data.size(), f.write(data));
    f.close();
    if (exec) {
        ASSERT_EQ(0, ::chmod(QFile::encodeName(path).constData(), 0755));
    }
    if (mtimeMs != 0) {
        ASSERT_TRUE(f.open(QIODevice::Append));
        ASSERT_TRUE(f.setFileTime(QDateTime::fromMSecsSinceEpoch(mtimeMs), QFileDevice::FileModificationTime));
    }
}

using TestFiles::Read;

// `n` bytes of words separated by spaces: text that compresses well.
QByteArray Words(int n, quint32 seed)
{
    static const char* words[] = {"zq", "volume", "archive", "catalog", "block", "the", "of", "data"};
    QRandomGenerator rng(seed);
    QByteArray b;
    while (b.size() < n) {
        b += words[rng.bounded(8)];
        b += ' ';
    }
    b.truncate(n);
    return b;
}

// What an extracted tree is compared by.
struct Entry
{
    bool dir = false;
    QByteArray hash;
    qint64 mtime = 0;
    bool exec = false;
    bool operator==(const Entry& o) const
    {
        return dir == o.dir && hash == o.hash && mtime == o.mtime && exec == o.exec;
    }
};

QMap<QString, Entry> Snapshot(const QString& root)
{
    QMap<QString, Entry> out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        Entry e;
        e.dir = info.isDir();
        if (!e.dir) {
            e.hash = QCryptographicHash::hash(Read(path), QCryptographicHash::Sha1).toHex();
            e.mtime = info.lastModified().toMSecsSinceEpoch();
            e.exec = (info.permissions() & QFile::ExeOwner) != 0;
        }
        out.insert(path.mid(root.size() + 1), e);
    }
    return out;
}

QStringList Names(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The shared source tree: empty files and folders, non-ASCII names,
// executables, a 3 MiB file, an already-compressed file and a folder named
// like one, a file of random bytes under a neutral name, and 3000 small
// hex-named files.
const QString& SourceTree()
{
    static QTemporaryDir holder;
    static const QString root = [] {
        const QString r = holder.path() + "/src";
        const qint64 t0 = 1500000000123LL;
        Write(r + "/empty.txt", QByteArray(), t0);
        QDir().mkpath(r + "/emptydir");
        QDir().mkpath(r + "/nested/a/b/c");
        Write(r + QString::fromUtf8("/Ünïcödé/файл.txt"), QByteArray("привет"), t0 + 1001);
        Write(r + QString::fromUtf8("/日本語 名前.md"), Words(5000, 1), t0 + 2002);
        Write(r + "/bin/run.sh", "#!/bin/sh\necho hi\n", t0 + 3003, true);
        Write(r + "/bin/tool", TestFiles::RandomBytes(20000, 2), t0 + 4004, true);
        Write(r + "/bin/data.bin", TestFiles::RandomBytes(777, 3), t0 + 5005);
        QByteArray big = Words(int(3 * kMiB / 2), 4);
        big += TestFiles::RandomBytes(int(3 * kMiB - big.size()), 5);
        Write(r + "/big.bin", big, t0 + 6006);
        Write(r + "/photo.jpg", TestFiles::RandomBytes(40000, 6), t0 + 7007);
        // Named like nothing compressed, stored for its content.
        Write(r + "/media/clip.raw", TestFiles::RandomBytes(300000, 8), t0 + 7507);
        Write(r + "/Photos.zip/inside.txt", Words(3000, 7), t0 + 8008);
        QRandomGenerator rng(9);
        for (int i = 0; i < 3000; ++i) {
            const QString name = QString::number(quint64(rng.generate64() >> 4), 16);
            Write(r + "/many/" + name, Words(int(rng.bounded(120)), quint32(i)), t0 + 10000 + i * 7);
        }
        return r;
    }();
    return root;
}

struct PackResult
{
    int result = 0;
    QStringList volumes;
    QString arcPath;
};

PackResult Pack(const QString& archive, const QString& source, EnCompressMethod method, qint64 volumeSize,
                const QString& password)
{
    CArcZq arc;
    arc.SetMethod(method);
    arc.SetVolumeSize(volumeSize);
    arc.m_Emiter->m_password = password;
    PackResult out;
    out.result = arc.CreateArcImpl(archive);
    if (out.result != 0)
        return out;
    out.result = arc.AddItem2Archive(source, QString());
    if (out.result != 0)
        return out;
    out.result = RunOnWorker(arc.m_Emiter, [&arc]() { return arc.WriteItems2Arc(); });
    out.volumes = arc.GetResultList();
    out.arcPath = arc.m_ArcPath;
    arc.CloseArc();
    return out;
}

// Opens, lists (when asked) and extracts everything on a worker thread.
int Unpack(CUnarcZq& reader, const QString& archive, const QString& dest, bool list)
{
    return RunOnWorker(reader.m_Emiter, [&]() {
        int r = reader.OpenArc(archive);
        if (r == 0 && list)
            r = reader.GenerateAFS();
        if (r == 0)
            r = reader.ExtractAll(dest);
        return r;
    });
}

// An item of a catalog as a damaged writer may name it: any name, a folder
// or a file with its content, under the item at `parent` (-1: the top; it
// may come later in the catalog, or be a file), with the id `id` (-1: its
// position); `dataOf` >= 0: its catalog record points at that item's data.
struct NamedItem
{
    QString name;
    bool dir;
    int parent;
    QByteArray data;
    int id = -1;
    int dataOf = -1;
    // With dataOf: the pointer goes this many bytes into that item's
    // content (past its body record) instead of to its body record; -1: not.
    int intoContent = -1;
};

// Writes the items into a new Zq archive through the pack driver, names as
// they are.
void PackNamedItems(const QString& archive, const QList<NamedItem>& items)
{
    CZqPack pack;
    pack.CreateArchive(archive);
    CTreeItemList nodes;
    for (int i = 0; i < items.size(); ++i) {
        CTreeItemPtr n(new CTreeItem);
        n->m_Item->m_Index = items.at(i).id >= 0 ? items.at(i).id : i;
        n->m_Item->m_Path.m_Name = items.at(i).name;
        n->m_Item->m_Attr = items.at(i).dir ? ITEM_ATTR_DIRECTORY : 0;
        n->m_Item->m_Size = items.at(i).dir ? 0 : items.at(i).data.size();
        nodes << n;
    }
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).parent >= 0)
            CTreeItem::Link(nodes.at(i), nodes.at(items.at(i).parent));
        ASSERT_EQ(0, pack.AddItem(nodes.at(i)));
    }
    ASSERT_EQ(0, pack.WriteHeader());
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).dir) {
            ASSERT_EQ(0, pack.CreateDir(i));
            continue;
        }
        const QByteArray& data = items.at(i).data;
        ASSERT_EQ(0, pack.CreateItem(i));
        ASSERT_EQ(data.size(), pack.WriteItem(data.constData(), data.size()));
        ASSERT_EQ(0, pack.CloseItem());
    }
    const QList<CZqVRDescPtr>& headers = pack.GetCatalog().GetHeaders();
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).dataOf < 0)
            continue;
        const IDescrable& owner = *headers.at(items.at(i).dataOf)->m_object;
        CZqBasicPointer p = owner.m_ptr.ToBasic();
        if (items.at(i).intoContent >= 0)
            p.offset += 1 + owner.m_descr->GetSerSize() + CZqInt(owner.m_descr->m_size.value()).GetSerSize()
                        + items.at(i).intoContent;
        headers.at(i)->m_object->m_ptr.Set(p);
    }
    ASSERT_EQ(0, pack.Flush());
    ASSERT_EQ(0, pack.WriteTail());
}

class ZqArchive : public testing::Test
{
protected:
    void SetUp() override
    {
        ScriptedQuestions::Reset();
        ResetFakeSkipAnswers();
        CZqArcSettings::instance().SetUserValue("SkipRootFolder", false);
    }
};

} // namespace

// --- The writer's tables and orders ------------------------------------------------

TEST(ZqWriterOrder, ExcludedExtensionsAreASortedTable)
{
    ASSERT_EQ(59, EXCLUDED_EXT_COUNT);
    for (int i = 1; i < EXCLUDED_EXT_COUNT; ++i)
        EXPECT_LT(QString::fromLatin1(EXCLUDED_EXT[i - 1]).compare(QLatin1String(EXCLUDED_EXT[i])), 0)
            << EXCLUDED_EXT[i];
    for (const char* ext : {"3g", "3g2", "jpg", "mkv3D", "zq", "a", "docx"})
        EXPECT_TRUE(CArcZq::IsExcludedExt(QString::fromLatin1(ext))) << ext;
    for (const char* ext : {"", "JPG", "mkv3d", "3", "txt", "zqx", "b"})
        EXPECT_FALSE(CArcZq::IsExcludedExt(QString::fromLatin1(ext))) << ext;

    EXPECT_EQ(0, CArcZq::CompareExt(u"", u""));
    EXPECT_LT(CArcZq::CompareExt(u"", u"txt"), 0);
    EXPECT_GT(CArcZq::CompareExt(u"txt", u""), 0);
    EXPECT_LT(CArcZq::CompareExt(u"txt", u"jpg"), 0); // not compressed first
    EXPECT_LT(CArcZq::CompareExt(u"bin", u"txt"), 0);
    EXPECT_LT(CArcZq::CompareExt(u"JPG", u"jpg"), 0); // "JPG" is not in the table
    EXPECT_LT(CArcZq::CompareExt(u"jpg", u"zip"), 0);

    EXPECT_EQ(CL_STORE, CArcZq::LevelForMethod(CM_STORE));
    EXPECT_EQ(CL_LZMA5, CArcZq::LevelForMethod(CM_SMART));
    EXPECT_EQ(CL_LZMA5, CArcZq::LevelForMethod(CM_CLASSIC));
    EXPECT_EQ(CL_LZMA6, CArcZq::LevelForMethod(CM_MAXIMUM));
    EXPECT_EQ(CL_LZMA9, CArcZq::LevelForMethod(CM_ULTRA));
    EXPECT_EQ(CL_STORE, CArcZq::LevelForMethod(17));
}

TEST(ZqWriterOrder, SmartOrderPutsFoldersFirstAndCompressedFilesLast)
{
    auto node = [](const QString& path, bool dir, qint64 size = 0) {
        CTreeItemPtr n(new CTreeItem);
        n->m_Item->m_Path.SetFullPath(path);
        n->m_Item->m_Attr = dir ? ITEM_ATTR_DIRECTORY : 0;
        n->m_Item->m_Size = size;
        return n;
    };
    // Files without an extension first, then the others by extension (an
    // extension in the table of compressed types last, "JPG" is not in it),
    // each by full path; a folder's dot is no extension of the files in it,
    // and two entries of one path keep their order.
    CTreeItemList items = {node("/s/b/x.txt", false),  node("/s/a/y.jpg", false),    node("/s/a/z.bin", false),
                           node("/s/a", true),         node("/s/b", true),           node("/s/a b", true),
                           node("/s/a/c", true),       node("/s/d.zip/n", false),    node("/s/d.zip", true),
                           node("/s/a/Y.JPG", false),  node("/s/a/w.txt", false, 1), node("/s/b/v.zip", false),
                           node("/s/a/w.txt", false, 2), node("/s/.hidden", false),  node("/s/a/u.", false)};
    CArcZq::SortSmart(items);
    QStringList order;
    for (const CTreeItemPtr& n : items)
        order << n->m_Item->m_Path.FullPath() + (n->m_Item->m_Size ? QString::number(n->m_Item->m_Size) : QString());
    EXPECT_EQ(QStringList({"/s/a", "/s/a b", "/s/a/c", "/s/b", "/s/d.zip", "/s/a/u.", "/s/d.zip/n", "/s/a/Y.JPG",
                           "/s/a/z.bin", "/s/.hidden", "/s/a/w.txt1", "/s/a/w.txt2", "/s/b/x.txt", "/s/a/y.jpg",
                           "/s/b/v.zip"}),
              order);
}

TEST_F(ZqArchive, AFolderNamedLikeACompressedFileDoesNotStopCompression)
{
    QTemporaryDir dir;
    const QString src = dir.path() + "/src";
    Write(src + "/Photos.zip/notes.txt", Words(int(2 * kMiB), 11));
    Write(src + "/Photos.zip/more.txt", Words(int(kMiB), 12));
    const PackResult p = Pack(dir.path() + "/x.zq", src, CM_SMART, 0, QString());
    ASSERT_EQ(0, p.result);
    EXPECT_LT(QFileInfo(dir.path() + "/x.zq").size(), kMiB / 2);

    // A real compressed file is stored, and the text files before it are not.
    Write(src + "/Photos.zip/p.jpg", TestFiles::RandomBytes(300000, 13));
    const PackResult q = Pack(dir.path() + "/y.zq", src, CM_SMART, 0, QString());
    ASSERT_EQ(0, q.result);
    const qint64 size = QFileInfo(dir.path() + "/y.zq").size();
    EXPECT_GT(size, 300000);
    EXPECT_LT(size, 300000 + kMiB / 2);
}

// Content that does not shrink is stored in every compressing method,
// whatever its name says: its bytes lie in the archive as they are, and the
// text around it is still compressed. The tree reads back identically.
TEST_F(ZqArchive, IncompressibleContentIsStoredInEveryMethod)
{
    QTemporaryDir dir;
    const QString src = dir.path() + "/src";
    const QByteArray noise = TestFiles::RandomBytes(400000, 21);
    Write(src + "/a-notes.txt", Words(int(kMiB), 22));
    Write(src + "/clip.dat", noise);
    Write(src + "/z-more.txt", Words(int(kMiB), 23));
    Write(src + "/sub/small-noise.bin", TestFiles::RandomBytes(3000, 24));
    for (EnCompressMethod method : {CM_SMART, CM_CLASSIC, CM_MAXIMUM, CM_ULTRA}) {
        SCOPED_TRACE(int(method));
        const QString archive = dir.path() + QString("/m%1.zq").arg(int(method));
        ASSERT_EQ(0, Pack(archive, src, method, 0, QString()).result);
        const QByteArray bytes = TestFiles::Read(archive);
        // Stored blocks hold up to 1 MiB each: the whole file lies in one.
        EXPECT_GE(bytes.indexOf(noise), 0);
        EXPECT_LT(bytes.size(), noise.size() + kMiB / 4);

        CUnarcZq reader;
        const QString dest = dir.path() + QString("/out%1").arg(int(method));
        ASSERT_EQ(0, Unpack(reader, archive, dest, method == CM_ULTRA));
        reader.CloseArc();
        EXPECT_TRUE(Snapshot(src) == Snapshot(dest + "/src"));
    }
}

// --- Round trips ---------------------------------------------------------------------

struct RoundTripCase
{
    EnCompressMethod method;
    bool volumes;
    bool password;
};

class ZqRoundTrip : public ZqArchive, public testing::WithParamInterface<RoundTripCase>
{
};

TEST_P(ZqRoundTrip, TreeComesBackIdentically)
{
    const RoundTripCase c = GetParam();
    const QString& src = SourceTree();
    const QString password = c.password ? QString::fromUtf8("Zq-пароль") : QString();
    QTemporaryDir dir;
    const QString arcDir = dir.path() + "/arc";
    QDir().mkpath(arcDir);

    const PackResult p = Pack(arcDir + "/x.zq", src, c.method, c.volumes ? kMiB : 0, password);
    ASSERT_EQ(0, p.result);
    QStringList expected;
    if (c.volumes) {
        ASSERT_GE(p.volumes.size(), 2);
        for (int i = 0; i < p.volumes.size(); ++i) {
            const QString name = QString("x.part%1.zq").arg(i + 1, 4, 10, QLatin1Char('0'));
            EXPECT_EQ(arcDir + "/" + name, p.volumes.at(i));
            expected << name;
            if (i + 1 < p.volumes.size()) {
                EXPECT_EQ(kMiB, QFileInfo(p.volumes.at(i)).size()) << name.toStdString();
            }
        }
        EXPECT_EQ(arcDir + "/x.part0001.zq", p.arcPath);
    } else {
        EXPECT_TRUE(p.volumes.isEmpty());
        EXPECT_EQ(arcDir + "/x.zq", p.arcPath);
        expected << "x.zq";
    }
    EXPECT_EQ(expected, Names(arcDir)); // no temporary files left

    // Listed and unlisted extraction, opened by the first or a later volume.
    const bool list = c.method % 2 == 0;
    const QString open = c.volumes ? arcDir + "/x.part0002.zq" : arcDir + "/x.zq";
    CUnarcZq reader;
    reader.m_Emiter->m_password = password;
    const QString dest = dir.path() + "/out";
    ASSERT_EQ(0, Unpack(reader, open, dest, list));
    EXPECT_EQ(c.volumes, reader.IsMultiVolume());
    if (list) {
        const CTreeItemPtr big = reader.GetItem(reader.GetListID("src/big.bin"));
        ASSERT_TRUE(big);
        EXPECT_EQ(c.password, (big->m_Item->m_Attr & ITEM_ATTR_ENCRYPTED) != 0);
    }
    reader.CloseArc();

    const QMap<QString, Entry> before = Snapshot(src);
    const QMap<QString, Entry> after = Snapshot(dest + "/src");
    EXPECT_EQ(before.size(), after.size());
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        ASSERT_TRUE(after.contains(it.key())) << it.key().toStdString();
        EXPECT_TRUE(it.value() == after.value(it.key())) << it.key().toStdString();
    }
    EXPECT_TRUE(after.value("bin/run.sh").exec);
    EXPECT_FALSE(after.value("bin/data.bin").exec);
}

std::vector<RoundTripCase> RoundTripCases()
{
    std::vector<RoundTripCase> cases;
    for (EnCompressMethod m : {CM_STORE, CM_SMART, CM_CLASSIC, CM_MAXIMUM, CM_ULTRA})
        for (bool v : {false, true})
            for (bool pw : {false, true})
                cases.push_back({m, v, pw});
    return cases;
}

std::string RoundTripName(const testing::TestParamInfo<RoundTripCase>& info)
{
    static const char* names[] = {"Store", "Smart", "Classic", "Maximum", "Ultra"};
    return std::string(names[info.param.method]) + (info.param.volumes ? "_1MiBVolumes" : "_OneVolume")
           + (info.param.password ? "_Password" : "_Plain");
}

INSTANTIATE_TEST_SUITE_P(MethodsVolumesPassword, ZqRoundTrip, testing::ValuesIn(RoundTripCases()), RoundTripName);

// --- Volumes and existing files --------------------------------------------------------

TEST_F(ZqArchive, ExistingLaterVolumeIsReplacedOnlyWhenTheUserAgrees)
{
    QTemporaryDir dir;
    const QString src = dir.path() + "/src";
    Write(src + "/big.bin", TestFiles::RandomBytes(int(3 * kMiB), 21));
    const QString arcDir = dir.path() + "/arc";

    struct Case
    {
        EnProcessingFileMode answer;
        int result;
    };
    for (const Case& c : {Case{CFMD_CANCEL, -9}, Case{CFMD_SKIP, -9}, Case{CFMD_REPLACE_ALL, 0}}) {
        SCOPED_TRACE(c.answer);
        QDir(arcDir).removeRecursively();
        Write(arcDir + "/x.part0002.zq", "keep me");
        Write(arcDir + "/x.zq", "old archive");
        ScriptedQuestions::Reset();
        CBidFileInfo answer;
        answer.overwrite = c.answer;
        ScriptedQuestions::PushOverwrite(answer);

        const PackResult p = Pack(arcDir + "/x.zq", src, CM_STORE, kMiB, QString());
        EXPECT_EQ(c.result, p.result);
        const QList<CAskedQuestion> asked = ScriptedQuestions::Asked();
        ASSERT_EQ(1, asked.size());
        EXPECT_EQ("AskOverwriteFile", asked.first().function);
        EXPECT_EQ(arcDir + "/x.part0002.zq", asked.first().subject);
        EXPECT_EQ(int(OWM_REPLACE_ALL), asked.first().mode);
        if (c.result != 0) {
            // Nothing of the new set is left, and nothing old was touched.
            EXPECT_EQ(QStringList({"x.part0002.zq", "x.zq"}), Names(arcDir));
            EXPECT_EQ("keep me", Read(arcDir + "/x.part0002.zq"));
            EXPECT_EQ("old archive", Read(arcDir + "/x.zq"));
        } else {
            EXPECT_EQ(QStringList({"x.part0001.zq", "x.part0002.zq", "x.part0003.zq", "x.part0004.zq"}),
                      Names(arcDir));
            CUnarcZq reader;
            ASSERT_EQ(0, Unpack(reader, arcDir + "/x.part0001.zq", dir.path() + "/out", true));
            EXPECT_EQ(Read(src + "/big.bin"), Read(dir.path() + "/out/src/big.bin"));
            QDir(dir.path() + "/out").removeRecursively();
        }
    }

    // An existing part-1 name is asked about too; declining gives -18.
    QDir(arcDir).removeRecursively();
    Write(arcDir + "/x.part0001.zq", "keep me");
    ScriptedQuestions::Reset();
    CBidFileInfo no;
    no.overwrite = CFMD_SKIP;
    ScriptedQuestions::PushOverwrite(no);
    EXPECT_EQ(-18, Pack(arcDir + "/x.zq", src, CM_STORE, kMiB, QString()).result);
    EXPECT_EQ(QStringList({"x.part0001.zq"}), Names(arcDir));
    EXPECT_EQ("keep me", Read(arcDir + "/x.part0001.zq"));
}

TEST_F(ZqArchive, AFailedWriteLeavesTheOldArchiveAndNoNewFiles)
{
    QTemporaryDir dir;
    const QString src = dir.path() + "/src";
    Write(src + "/a.txt", Words(1000, 1));
    Write(src + "/b.txt", Words(1000, 2));
    Write(dir.path() + "/x.zq", "old archive");

    struct Case
    {
        const char* what;
        int result;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"vanished", -11, [&] { QFile::remove(src + "/b.txt"); }},
        {"grew", -1, [&] { Write(src + "/b.txt", Words(2000, 3)); }},
        {"shrank", -1, [&] { Write(src + "/b.txt", Words(10, 3)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(src + "/b.txt", Words(1000, 2));
        CArcZq arc;
        ASSERT_EQ(0, arc.CreateArcImpl(dir.path() + "/x.zq"));
        ASSERT_EQ(0, arc.AddItem2Archive(src, QString()));
        c.change();
        EXPECT_EQ(c.result, RunOnWorker(arc.m_Emiter, [&arc]() { return arc.WriteItems2Arc(); }));
        arc.CloseArc();
        EXPECT_EQ("old archive", Read(dir.path() + "/x.zq"));
        EXPECT_EQ(QStringList({"src", "x.zq"}), Names(dir.path()));
    }

    // A cancel in the middle: the same.
    Write(src + "/b.txt", Words(1000, 2));
    CArcZq arc;
    ASSERT_EQ(0, arc.CreateArcImpl(dir.path() + "/x.zq"));
    ASSERT_EQ(0, arc.AddItem2Archive(src, QString()));
    arc.m_Emiter->Abort();
    EXPECT_EQ(-9, RunOnWorker(arc.m_Emiter, [&arc]() { return arc.WriteItems2Arc(); }));
    arc.CloseArc();
    EXPECT_EQ(QStringList({"src", "x.zq"}), Names(dir.path()));

    // A cancel that reaches the compressor while it codes the last block.
    {
        QTemporaryDir textDir;
        Write(textDir.path() + "/text.txt", Words(int(3 * kMiB), 5));
        CArcZq coder;
        coder.SetEmiter(QSharedPointer<IBaseProgressEmiter>(new CAbortOnCoding));
        ASSERT_EQ(0, coder.CreateArcImpl(dir.path() + "/x.zq"));
        ASSERT_EQ(0, coder.AddItem2Archive(textDir.path() + "/text.txt", QString()));
        EXPECT_EQ(-9, RunOnWorker(coder.m_Emiter, [&coder]() { return coder.WriteItems2Arc(); }));
        EXPECT_EQ(CBreaker::BREAKER_RUN, coder.m_Emiter->GetState());
        coder.CloseArc();
        EXPECT_EQ(QStringList({"src", "x.zq"}), Names(dir.path()));
        EXPECT_EQ("old archive", Read(dir.path() + "/x.zq"));
    }

    // A complete archive replaces the old one; as a volume set it replaces
    // the old single file too.
    EXPECT_EQ(0, Pack(dir.path() + "/x.zq", src, CM_SMART, 0, QString()).result);
    EXPECT_TRUE(Read(dir.path() + "/x.zq").startsWith("zq:as"));
    Write(src + "/c.bin", TestFiles::RandomBytes(int(kMiB + 1000), 4));
    EXPECT_EQ(0, Pack(dir.path() + "/x.zq", src, CM_STORE, kMiB, QString()).result);
    EXPECT_EQ(QStringList({"src", "x.part0001.zq", "x.part0002.zq"}), Names(dir.path()));
}

TEST_F(ZqArchive, AMissingMiddleVolumeFailsTheItemsInIt)
{
    QTemporaryDir dir;
    const QString src = dir.path() + "/src";
    Write(src + "/a.txt", Words(5000, 1));
    Write(src + "/big.bin", TestFiles::RandomBytes(int(3 * kMiB), 2));
    Write(src + "/z.txt", Words(5000, 3));
    const QString arcDir = dir.path() + "/arc";
    ASSERT_EQ(0, Pack(arcDir + "/x.zq", src, CM_STORE, kMiB, QString()).result);
    ASSERT_TRUE(QFile::remove(arcDir + "/x.part0003.zq"));

    CUnarcZq reader;
    const QString out = dir.path() + "/out";
    ASSERT_EQ(0, RunOnWorker(reader.m_Emiter, [&]() {
                  const int r = reader.OpenArc(arcDir + "/x.part0001.zq");
                  return r != 0 ? r : reader.GenerateAFS();
              }));
    const int big = reader.GetListID("src/big.bin");
    ASSERT_GE(big, 0);
    EXPECT_EQ(-13, RunOnWorker(reader.m_Emiter, [&]() { return reader.ExtractItem(out, big); }));

    // Extracting everything: the skip question follows, and the items
    // before the gap are extracted when the user skips. (An item right
    // after the gap may need it too: its pointer can name the end of the
    // missing volume, from which the reader passes on to the next.)
    PushFakeSkipAnswer(CFMD_SKIP_ALL);
    EXPECT_EQ(0, RunOnWorker(reader.m_Emiter, [&]() { return reader.ExtractAll(out); }));
    EXPECT_EQ(1, FakeSkipQuestionsAsked());
    EXPECT_EQ(Read(src + "/a.txt"), Read(out + "/src/a.txt"));
    // Declining the skip question ends the extraction.
    EXPECT_EQ(-9, RunOnWorker(reader.m_Emiter, [&]() { return reader.ExtractAll(dir.path() + "/out2"); }));
    reader.CloseArc();
}

// A full disk (a file-size limit here) fails the files it stops, each
// with the skip question, whether the extraction created the file (in a
// folder that was there) or the writer thread did (in a folder the
// extraction made); every file below the limit is written whole, and the
// size counted is what was written.
TEST_F(ZqArchive, AFullDiskFailsTheFilesItStopsAndCountsWhatWasWritten)
{
    QTemporaryDir dir;
    const QString src = dir.path() + "/src";
    Write(src + "/big-top.txt", Words(3000, 1));
    Write(src + "/small-top.txt", "top");
    Write(src + "/deep/big-deep.txt", Words(3000, 2));
    Write(src + "/deep/small-deep.txt", "deep");
    const QString archive = dir.path() + "/x.zq";
    ASSERT_EQ(0, Pack(archive, src, CM_SMART, 0, QString()).result);

    CUnarcZq reader;
    const QString out = dir.path() + "/out";
    ASSERT_TRUE(QDir().mkpath(out + "/src"));
    PushFakeSkipAnswer(CFMD_SKIP);
    PushFakeSkipAnswer(CFMD_SKIP);
    int result = 0;
    {
        CFileSizeLimit disk(1000);
        ASSERT_TRUE(disk.IsSet());
        result = Unpack(reader, archive, out, true);
    }
    EXPECT_EQ(0, result);
    EXPECT_EQ(2, FakeSkipQuestionsAsked());
    EXPECT_EQ("top", Read(out + "/src/small-top.txt"));
    EXPECT_EQ("deep", Read(out + "/src/deep/small-deep.txt"));
    EXPECT_FALSE(QFileInfo::exists(out + "/src/big-top.txt"));
    EXPECT_FALSE(QFileInfo::exists(out + "/src/deep/big-deep.txt"));
    EXPECT_EQ(qint64(7), reader.m_ExtractedSize);
    reader.CloseArc();
}

TEST_F(ZqArchive, AWrongPasswordIsAskedAgain)
{
    QTemporaryDir dir;
    const QString src = dir.path() + "/src";
    Write(src + "/secret.txt", Words(3000, 1));
    ASSERT_EQ(0, Pack(dir.path() + "/x.zq", src, CM_SMART, 0, "right").result);
    EXPECT_NE(-1, Read(dir.path() + "/x.zq").indexOf(" x:"));
    EXPECT_EQ(-1, Read(dir.path() + "/x.zq").indexOf("secret"));

    CUnarcZq direct;
    direct.m_Emiter->m_password = "wrong";
    EXPECT_EQ(-6, direct.OpenArcImpl(dir.path() + "/x.zq"));
    direct.m_Emiter->m_password.clear();
    EXPECT_EQ(-6, direct.OpenArcImpl(dir.path() + "/x.zq"));

    ScriptedQuestions::PushPassword("wrong");
    ScriptedQuestions::PushPassword("right");
    CUnarcZq reader;
    ASSERT_EQ(0, Unpack(reader, dir.path() + "/x.zq", dir.path() + "/out", true));
    const QList<CAskedQuestion> asked = ScriptedQuestions::Asked();
    ASSERT_EQ(2, asked.size());
    EXPECT_FALSE(asked.at(0).flag);
    EXPECT_TRUE(asked.at(1).flag); // worded for a wrong password
    EXPECT_EQ(2, reader.GetEncryptionStyle());
    EXPECT_EQ(Read(src + "/secret.txt"), Read(dir.path() + "/out/src/secret.txt"));

    // A plain archive opened while a password is at hand is not encrypted.
    ASSERT_EQ(0, Pack(dir.path() + "/plain.zq", src, CM_SMART, 0, QString()).result);
    CUnarcZq plain;
    plain.m_Emiter->m_password = "anything";
    ASSERT_EQ(0, plain.OpenArcImpl(dir.path() + "/plain.zq"));
    EXPECT_EQ(0, plain.GetEncryptionStyle());
}

// --- Hostile names and the root folder --------------------------------------------------

TEST_F(ZqArchive, ItemNamesNeverLeadOutOfTheDestination)
{
    QTemporaryDir dir;
    const QString outside = dir.path() + "/abs_x";
    // A catalog naming "../x", an absolute path, a folder ".." and a name
    // with slashes, written by the pack driver as a damaged writer would.
    const QString archive = dir.path() + "/evil.zq";
    ASSERT_NO_FATAL_FAILURE(PackNamedItems(archive, {{"../x", false, -1, "bad"},
                                                     {outside, false, -1, "bad"},
                                                     {"..", true, -1, ""},
                                                     {"y", false, 2, "bad"},
                                                     {"ok.txt", false, -1, "bad"},
                                                     {"d/../../z", false, -1, "bad"}}));

    for (bool list : {true, false}) {
        SCOPED_TRACE(list ? "listed" : "unlisted");
        const QString dest = dir.path() + "/sub/out";
        QDir().mkpath(dest);
        ResetFakeSkipAnswers();
        PushFakeSkipAnswer(CFMD_SKIP_ALL);
        CUnarcZq reader;
        EXPECT_EQ(0, Unpack(reader, archive, dest, list));
        reader.CloseArc();
        EXPECT_FALSE(QFileInfo::exists(dir.path() + "/x"));
        EXPECT_FALSE(QFileInfo::exists(dir.path() + "/sub/x"));
        EXPECT_FALSE(QFileInfo::exists(dir.path() + "/sub/y"));
        EXPECT_FALSE(QFileInfo::exists(dir.path() + "/z"));
        EXPECT_FALSE(QFileInfo::exists(dir.path() + "/sub/z"));
        EXPECT_FALSE(QFileInfo::exists(outside));
        EXPECT_EQ(QStringList({"evil.zq", "sub"}), Names(dir.path()));
        EXPECT_EQ(QStringList({"out"}), Names(dir.path() + "/sub"));
        EXPECT_EQ("bad", Read(dest + "/ok.txt"));
        // The absolute name lands below the destination.
        EXPECT_EQ("bad", Read(dest + outside));
        QDir(dir.path() + "/sub").removeRecursively();
    }
}

// Parent ids that lead nowhere a folder was listed before: to the item
// itself, to a folder later in the catalog, to a file. No writer makes
// them, so the archive is damaged: each such item is written at the top,
// every other item where it belongs, and the run ends as damaged.
TEST_F(ZqArchive, AParentIdThatLeadsToNoEarlierFolderIsDamage)
{
    const struct
    {
        const char* what;
        QList<NamedItem> items;
        QStringList written;
        bool damaged;
    } rows[] = {
        {"sound", {{"d", true, -1, ""}, {"a", false, 0, "A"}, {"b", false, -1, "B"}}, {"b", "d", "d/a"}, false},
        {"own id", {{"d", true, -1, ""}, {"a", false, 3, "A", 5}, {"b", false, 0, "B"}, {"s", true, -1, "", 5}},
         {"a", "d", "d/b", "s"}, true},
        {"later folder", {{"a", false, 2, "A"}, {"b", false, -1, "B"}, {"d", true, -1, ""}}, {"a", "b", "d"}, true},
        {"a file", {{"x", false, -1, "X"}, {"y", false, 0, "Y"}}, {"x", "y"}, true},
    };
    QTemporaryDir dir;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString archive = dir.path() + "/" + row.what + ".zq";
        ASSERT_NO_FATAL_FAILURE(PackNamedItems(archive, row.items));
        for (bool list : {true, false}) {
            SCOPED_TRACE(list ? "listed" : "unlisted");
            const QString out = dir.path() + "/out";
            QDir(out).removeRecursively();
            ResetFakeSkipAnswers();
            CUnarcZq reader;
            EXPECT_EQ(0, Unpack(reader, archive, out, list));
            EXPECT_EQ(row.damaged, reader.FoundDamage());
            EXPECT_EQ(row.damaged ? "damaged headers" : "", reader.DamageReason());
            reader.CloseArc();
            EXPECT_EQ(0, FakeSkipQuestionsAsked());
            QStringList written;
            QDirIterator it(out, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext())
                written << it.next().mid(out.size() + 1);
            written.sort();
            EXPECT_EQ(row.written, written);
            for (const NamedItem& item : row.items)
                if (!item.dir) {
                    EXPECT_TRUE(written.contains(item.name) || written.contains("d/" + item.name)) << qPrintable(item.name);
                }
        }
    }
}

// An owner that only lists (the console), for which the reader keeps no
// file's node and hands the items on flat, gets the same rows, damage and
// encryption as one that goes on to extract: plain and encrypted archives,
// names another item holds, and ids that lead to no earlier folder.
TEST_F(ZqArchive, AListingOnlyOpenListsAsAFullOne)
{
    QTemporaryDir dir;
    const QString src = dir.path() + "/src";
    Write(src + "/a.txt", Words(300, 1));
    Write(src + "/sub/b.txt", Words(3000, 2));
    Write(src + "/sub/deeper/c.txt", Words(30, 3));
    ASSERT_TRUE(QDir().mkpath(src + "/empty"));
    ASSERT_EQ(0, Pack(dir.path() + "/plain.zq", src, CM_SMART, 0, QString()).result);
    ASSERT_EQ(0, Pack(dir.path() + "/sealed.zq", src, CM_SMART, 0, "pw").result);
    const struct
    {
        const char* name;
        QList<NamedItem> items;
    } catalogs[] = {
        {"own-id", {{"d", true, -1, ""}, {"a", false, 3, "A", 5}, {"b", false, 0, "B"}, {"s", true, -1, "", 5}}},
        {"later-folder", {{"a", false, 2, "A"}, {"b", false, -1, "B"}, {"d", true, -1, ""}}},
        {"under-a-file", {{"x", false, -1, "X"}, {"y", false, 0, "Y"}}},
        {"taken-names",
         {{"d", true, -1, ""}, {"a", false, 0, "A"}, {"a", false, 0, "AA"}, {"d", false, -1, "D"},
          {"d", true, -1, ""}, {"e", false, 4, "E"}}},
    };
    QStringList archives{"plain.zq", "sealed.zq"};
    for (const auto& catalog : catalogs) {
        const QString name = QString::fromLatin1(catalog.name) + ".zq";
        ASSERT_NO_FATAL_FAILURE(PackNamedItems(dir.path() + "/" + name, catalog.items));
        archives << name;
    }
    for (const QString& archive : archives) {
        SCOPED_TRACE(qPrintable(archive));
        const QString password = archive == "sealed.zq" ? "pw" : "";
        CUnarcZq full;
        CUnarcZq listing;
        listing.m_ListingOnly = true;
        for (CUnarcZq* reader : {&full, &listing}) {
            reader->m_Emiter->m_password = password;
            ASSERT_EQ(0, RunOnWorker(reader->m_Emiter, [&]() {
                          const int r = reader->OpenArc(dir.path() + "/" + archive);
                          return r != 0 ? r : reader->GenerateAFS();
                      }));
        }
        EXPECT_TRUE(full.m_Flat.isEmpty());
        EXPECT_FALSE(listing.m_Flat.isEmpty());
        EXPECT_EQ(ListingLines(full), ListingLines(listing));
        full.CloseArc();
        listing.CloseArc();
    }
}

// A body record as the data stream holds it (tag, descriptor, size), of an
// item named `name` whose content is `content`, without that content and
// its end byte.
QByteArray BodyHead(const QString& name, qint64 contentSize)
{
    CZqItemDescr d;
    d.m_id.SetValue(1000);
    d.m_name.SetText(name);
    QByteArray head(1024, '\0');
    qint64 at = CZqInt(ZQ_TAG_FILE_BODY).Serialize(head.data(), head.size());
    at += d.Serialize(head.data() + at, head.size() - at);
    at += CZqInt(contentSize).Serialize(head.data() + at, head.size() - at);
    return head.left(int(at));
}

// Catalog records that point at the data of another item, at its body
// record or inside its content (where body records of their own lie, one
// inside the other): each would be that data again, so a small archive
// could stand for any amount of output. The item whose data it is comes
// out; the others are named as damaged with that item's name, in a test as
// in an extraction.
TEST_F(ZqArchive, ItemsSharingTheirDataAreDamage)
{
    const QByteArray big = Words(200000, 7);
    // Three body records inside big's content, each one's content running
    // on to the end of the next one's.
    QByteArray nested = big;
    QList<int> heads;
    for (int i = 2; i >= 0; --i) {
        const QByteArray head = BodyHead(QString("e%1").arg(i), nested.size());
        nested = head + nested + '\0';
        heads.prepend(head.size());
    }
    const struct
    {
        const char* what;
        QByteArray data; // big's
        QList<int> into; // where each record points into big's content; -1: at big's body record
    } rows[] = {
        {"at its body record", big, {-1, -1, -1}},
        {"inside its content", nested, {0, heads[0], heads[0] + heads[1]}},
    };
    const QStringList shared{"again0", "again1", "again2"};
    const QString reason = "its data overlaps that of \"d/big\"";
    QTemporaryDir dir;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString archive = dir.path() + "/" + row.what + ".zq";
        QList<NamedItem> items{{"d", true, -1, ""}, {"big", false, 0, row.data}, {"own", false, -1, "own data"}};
        for (int i = 0; i < 3; ++i) {
            NamedItem again{QString("again%1").arg(i), false, -1, "x"};
            again.dataOf = 1;
            again.intoContent = row.into.at(i);
            items << again;
        }
        ASSERT_NO_FATAL_FAILURE(PackNamedItems(archive, items));
        for (bool list : {true, false}) {
            SCOPED_TRACE(list ? "listed" : "unlisted");
            const QString out = dir.path() + "/out";
            QDir(out).removeRecursively();
            ResetFakeSkipAnswers();
            for (int i = 0; i < 3; ++i)
                PushFakeSkipAnswer(CFMD_SKIP);
            CUnarcZq reader;
            EXPECT_EQ(0, Unpack(reader, archive, out, list));
            reader.CloseArc();
            QStringList named;
            for (const CAskFileInfo& item : FakeSkipQuestionItems()) {
                named << item.entry;
                EXPECT_EQ(Rc::kDamaged, item.failure);
                EXPECT_EQ(reason, item.reason);
            }
            EXPECT_EQ(shared, named);
            EXPECT_EQ(QStringList({"d", "own"}), Names(out));
            EXPECT_EQ(row.data, Read(out + "/d/big"));
        }
        CUnarcZq reader;
        ASSERT_EQ(0, reader.OpenArc(archive));
        QList<IUnarc::CTestFailure> failures;
        EXPECT_EQ(Rc::kDamaged, RunOnWorker(reader.m_Emiter, [&]() { return reader.TestAll(&failures); }));
        QStringList tested;
        for (const IUnarc::CTestFailure& failure : failures) {
            tested << failure.entry;
            EXPECT_EQ(reason, failure.reason);
        }
        EXPECT_EQ(shared, tested);
    }
}

// A name holding a NUL is neither cut at it nor written: the item is named
// with its reason, and the item whose name the cut would have given is
// extracted as it is.
TEST_F(ZqArchive, ANameHoldingANulIsNamedAndLeftOut)
{
    QTemporaryDir dir;
    const QString archive = dir.path() + "/nul.zq";
    const QString nulName = QString("bad") + QChar(0) + "name.txt";
    ASSERT_NO_FATAL_FAILURE(
        PackNamedItems(archive, {{nulName, false, -1, "cut"}, {"bad", false, -1, "other"}, {"ok.txt", false, -1, "fine"}}));
    for (bool list : {true, false}) {
        SCOPED_TRACE(list ? "listed" : "unlisted");
        const QString out = dir.path() + "/out";
        QDir(out).removeRecursively();
        ResetFakeSkipAnswers();
        PushFakeSkipAnswer(CFMD_SKIP);
        CUnarcZq reader;
        EXPECT_EQ(0, Unpack(reader, archive, out, list));
        reader.CloseArc();
        const QList<CAskFileInfo> named = FakeSkipQuestionItems();
        ASSERT_EQ(1, named.size());
        EXPECT_EQ(nulName, named.first().name);
        EXPECT_EQ(Rc::kCannotCreateFile, named.first().failure);
        EXPECT_EQ(ExtractRefusal::NulInName(), named.first().reason);
        EXPECT_EQ(QStringList({"bad", "ok.txt"}), Names(out));
        EXPECT_EQ("other", Read(out + "/bad"));
    }
}

// A chain of folders deeper than any path the system can write, each named
// in a few bytes of the catalog: the listing keeps each name once (each
// folder kept its whole path: 1.8 GB for a 98 KB archive 30,000 deep), and
// the extraction names the first folder too deep to write, the entries below
// it going with it (each was named by its whole path), and writes the rest.
TEST_F(ZqArchive, AChainOfFoldersDeeperThanAPathKeepsEachNameOnce)
{
    const int depth = 3000;
    QList<NamedItem> items{{"plain.txt", false, -1, "plain"}};
    for (int i = 0; i < depth; ++i)
        items << NamedItem{"d", true, i == 0 ? -1 : items.size() - 1, {}};
    items << NamedItem{"f", false, items.size() - 1, "deep"};
    QTemporaryDir dir;
    const QString archive = dir.path() + "/chain.zq";
    ASSERT_NO_FATAL_FAILURE(PackNamedItems(archive, items));
    const QString out = dir.path() + "/out";
    ResetFakeSkipAnswers();
    PushFakeSkipAnswer(CFMD_SKIP_ALL);
    CUnarcZq reader;
    EXPECT_EQ(0, Unpack(reader, archive, out, true));
    qint64 kept = 0; // the text the listing keeps: names, and paths kept as text
    for (const CTreeItemPtr& node : reader.m_ItemList) {
        const CPathStruct& path = node->m_Item->m_Path;
        kept += path.m_Name.size() + (path.IsLinked() ? 0 : path.FullPath().size() + path.Dir().size());
    }
    EXPECT_LT(kept, 20 * depth);
    const QList<CAskFileInfo> named = FakeSkipQuestionItems();
    ASSERT_EQ(1, named.size());
    EXPECT_EQ(Rc::kCannotCreateFile, named.first().failure);
    EXPECT_EQ(FailureNote::SystemReason(ENAMETOOLONG), named.first().reason);
    EXPECT_EQ(1, reader.m_Emiter->SkippedItems().size());
    reader.CloseArc();
    EXPECT_EQ(QStringList({"d", "plain.txt"}), Names(out));
    EXPECT_EQ("plain", Read(out + "/plain.txt"));
}

TEST_F(ZqArchive, SkipRootFolderAndChosenFolders)
{
    QTemporaryDir dir;
    const QString src = dir.path() + "/docs";
    Write(src + "/a.txt", "a");
    Write(src + "/sub/b.txt", "b");
    ASSERT_EQ(0, Pack(dir.path() + "/one.zq", src, CM_SMART, 0, QString()).result);
    // Two top-level items.
    CArcZq arc;
    ASSERT_EQ(0, arc.CreateArcImpl(dir.path() + "/two.zq"));
    ASSERT_EQ(0, arc.AddItem2Archive(src, QString()));
    Write(dir.path() + "/top.txt", "t");
    ASSERT_EQ(0, arc.AddItem2Archive(dir.path() + "/top.txt", QString()));
    ASSERT_EQ(0, RunOnWorker(arc.m_Emiter, [&arc]() { return arc.WriteItems2Arc(); }));
    arc.CloseArc();

    struct Case
    {
        const char* archive;
        bool skip;
        bool list;
        QStringList expected;
    };
    const Case cases[] = {
        {"one.zq", true, true, {"a.txt", "sub", "sub/b.txt"}},
        {"one.zq", true, false, {"a.txt", "sub", "sub/b.txt"}},
        {"one.zq", false, true, {"docs", "docs/a.txt", "docs/sub", "docs/sub/b.txt"}},
        {"two.zq", true, true, {"docs", "docs/a.txt", "docs/sub", "docs/sub/b.txt", "top.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.archive << " skip " << c.skip << " list " << c.list);
        CZqArcSettings::instance().SetUserValue("SkipRootFolder", c.skip);
        const QString dest = dir.path() + "/out";
        CUnarcZq reader;
        ASSERT_EQ(0, Unpack(reader, dir.path() + "/" + c.archive, dest, c.list));
        reader.CloseArc();
        EXPECT_EQ(c.expected, Snapshot(dest).keys());
        QDir(dest).removeRecursively();
    }

    // A chosen folder is created under its own name with its contents.
    CUnarcZq reader;
    const QString dest = dir.path() + "/chosen";
    ASSERT_EQ(0, RunOnWorker(reader.m_Emiter, [&]() {
                  int r = reader.OpenArc(dir.path() + "/one.zq");
                  if (r == 0)
                      r = reader.GenerateAFS();
                  const int id = reader.GetListID("docs/sub");
                  return r != 0 ? r : id < 0 ? -100 : reader.ExtractItems(dest, {id});
              }));
    EXPECT_EQ(QStringList({"sub", "sub/b.txt"}), Snapshot(dest).keys());
}

// --- Existing files at the targets -------------------------------------------------------

namespace {

using QuestionHelpers::Answer;

struct Stamp
{
    QByteArray data;
    qint64 mtime = 0;
    int mode = 0;
};

Stamp StampOf(const QString& path)
{
    Stamp s;
    s.data = Read(path);
    s.mtime = QFileInfo(path).lastModified().toMSecsSinceEpoch();
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        s.mode = int(st.st_mode & 07777);
    return s;
}

// Names in the folder that are none of `known`: what an extraction left.
QStringList Others(const QString& folder, const QStringList& known)
{
    QStringList out;
    for (const QString& name : Names(folder))
        if (!known.contains(name))
            out << name;
    return out;
}

} // namespace

// A file the user keeps (skip) or keeps beside the new one (rename) is left
// exactly as it was: content, time and mode. Only the file written gets the
// item's time and execute bits.
TEST_F(ZqArchive, KeptFilesKeepTheirTimeAndMode)
{
    QTemporaryDir dir;
    const QString src = dir.path() + "/src";
    const qint64 itemTime = 1600000000000LL;
    const qint64 oldTime = 1300000000000LL;
    Write(src + "/run.sh", "#!/bin/sh\necho new\n", itemTime, true);
    Write(src + "/note.txt", "new note", itemTime + 2000);
    ASSERT_EQ(0, Pack(dir.path() + "/x.zq", src, CM_STORE, 0, QString()).result);

    struct Case
    {
        const char* name;
        QList<CBidFileInfo> answers;
        bool list;
        QStringList written; // new names the item content lands under
    } cases[] = {
        {"skip each, listed", {Answer(CFMD_SKIP), Answer(CFMD_SKIP)}, true, {}},
        {"skip all, unlisted", {Answer(CFMD_SKIP_ALL)}, false, {}},
        {"rename each", {Answer(CFMD_RENAME, "note 2.txt"), Answer(CFMD_RENAME, "run 2.sh")}, true,
         {"note 2.txt", "run 2.sh"}},
        {"rename all", {Answer(CFMD_RENAME_ALL)}, false, {"note 1.txt", "run 1.sh"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedQuestions::Reset();
        const QString out = dir.path() + "/out";
        QDir(out).removeRecursively();
        Write(out + "/src/run.sh", "old script", oldTime);
        Write(out + "/src/note.txt", "old note", oldTime);
        ASSERT_EQ(0, ::chmod(QFile::encodeName(out + "/src/run.sh").constData(), 0640));
        ASSERT_EQ(0, ::chmod(QFile::encodeName(out + "/src/note.txt").constData(), 0600));
        const Stamp oldRun = StampOf(out + "/src/run.sh");
        const Stamp oldNote = StampOf(out + "/src/note.txt");
        for (const CBidFileInfo& answer : c.answers)
            ScriptedQuestions::PushOverwrite(answer);

        CUnarcZq reader;
        EXPECT_EQ(0, Unpack(reader, dir.path() + "/x.zq", out, c.list));
        reader.CloseArc();

        for (const auto& kept : {qMakePair(QString("run.sh"), oldRun), qMakePair(QString("note.txt"), oldNote)}) {
            SCOPED_TRACE(kept.first.toStdString());
            const Stamp now = StampOf(out + "/src/" + kept.first);
            EXPECT_EQ(kept.second.data, now.data);
            EXPECT_EQ(kept.second.mtime, now.mtime);
            EXPECT_EQ(kept.second.mode, now.mode);
        }
        QStringList left = Others(out + "/src", {"run.sh", "note.txt"});
        left.sort();
        EXPECT_EQ(c.written, left);
        for (const QString& name : c.written) {
            const bool script = name.startsWith("run");
            const Stamp written = StampOf(out + "/src/" + name);
            EXPECT_EQ(Read(src + (script ? "/run.sh" : "/note.txt")), written.data);
            EXPECT_EQ(script ? itemTime : itemTime + 2000, written.mtime);
            EXPECT_EQ(script, (written.mode & 0111) == 0111);
        }
    }
}

// A link where a file goes, leading out of the destination, is never
// written through: a dangling one (nothing seems to hold the name) and one
// to a file outside. Both items are refused and skipped.
TEST_F(ZqArchive, ALinkWhereAFileGoesIsNeverWrittenThrough)
{
    QTemporaryDir dir;
    const QString src = dir.path() + "/src";
    Write(src + "/dangling.txt", Words(3000, 31));
    Write(src + "/to-file.txt", Words(3000, 32));
    Write(src + "/plain.txt", Words(3000, 33));
    const QString archive = dir.path() + "/x.zq";
    ASSERT_EQ(0, Pack(archive, src, CM_SMART, 0, QString()).result);

    const QString outside = dir.path() + "/outside";
    QDir().mkpath(outside);
    Write(outside + "/victim.txt", "keep");
    const QString out = dir.path() + "/out";
    QDir().mkpath(out + "/src");
    ASSERT_TRUE(QFile::link(outside + "/created-through-link.txt", out + "/src/dangling.txt"));
    ASSERT_TRUE(QFile::link(outside + "/victim.txt", out + "/src/to-file.txt"));
    ScriptedQuestions::Reset();
    ScriptedQuestions::PushOverwrite(Answer(CFMD_REPLACE_ALL));
    ResetFakeSkipAnswers();
    PushFakeSkipAnswer(CFMD_SKIP_ALL);

    CUnarcZq reader;
    EXPECT_EQ(0, Unpack(reader, archive, out, true));
    reader.CloseArc();
    EXPECT_EQ(QByteArray("keep"), Read(outside + "/victim.txt"));
    EXPECT_EQ(QStringList({"victim.txt"}), Names(outside));
    EXPECT_EQ(Read(src + "/plain.txt"), Read(out + "/src/plain.txt"));
}

// Folders of the archive whose names are held in the destination: a link
// to a folder outside is never entered, a file is left as it is; the items
// in them are skipped and every other folder is made and filled.
TEST_F(ZqArchive, AFolderNameHeldByALinkOrAFileIsNeitherEnteredNorReplaced)
{
    QTemporaryDir dir;
    const QString src = dir.path() + "/src";
    Write(src + "/linked/in-link.txt", Words(2000, 41));
    Write(src + "/filed/in-file.txt", Words(2000, 42));
    Write(src + "/new/deeper/kept.txt", Words(2000, 43));
    const QString archive = dir.path() + "/x.zq";
    ASSERT_EQ(0, Pack(archive, src, CM_SMART, 0, QString()).result);

    const QString outside = dir.path() + "/outside";
    QDir().mkpath(outside);
    const QString out = dir.path() + "/out";
    QDir().mkpath(out + "/src");
    ASSERT_TRUE(QFile::link(outside, out + "/src/linked"));
    Write(out + "/src/filed", "a file");
    ScriptedQuestions::Reset();
    ResetFakeSkipAnswers();
    PushFakeSkipAnswer(CFMD_SKIP_ALL);

    CUnarcZq reader;
    EXPECT_EQ(0, Unpack(reader, archive, out, true));
    reader.CloseArc();
    EXPECT_TRUE(Names(outside).isEmpty());
    EXPECT_TRUE(QFileInfo(out + "/src/linked").isSymLink());
    EXPECT_EQ(QByteArray("a file"), Read(out + "/src/filed"));
    EXPECT_EQ(Read(src + "/new/deeper/kept.txt"), Read(out + "/src/new/deeper/kept.txt"));
}

// A damaged item never costs the file it was to replace: its content goes
// to a temporary file beside the target, which the failure removes. The
// items before and after it are extracted as usual.
TEST_F(ZqArchive, ADamagedItemLeavesTheFileItWouldReplaceWhole)
{
    QTemporaryDir dir;
    const QString src = dir.path() + "/src";
    const QByteArray big = TestFiles::RandomBytes(int(3 * kMiB), 21);
    Write(src + "/a.txt", Words(4000, 22));
    Write(src + "/big.bin", big);
    Write(src + "/z.txt", Words(4000, 23));
    const QString archive = dir.path() + "/x.zq";
    ASSERT_EQ(0, Pack(archive, src, CM_STORE, 0, QString()).result);
    // One byte of the second MiB of big.bin: the first stored block reads
    // well and is written out before the damage shows.
    QByteArray bytes = Read(archive);
    const int at = bytes.indexOf(big.mid(int(kMiB) + 4096, 64));
    ASSERT_GT(at, 0);
    bytes[at] = char(bytes.at(at) ^ 0x5A);
    {
        QFile f(archive);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(bytes.size(), f.write(bytes));
    }

    struct Case
    {
        const char* name;
        bool existing; // an older big.bin is at the target
        int skipAnswer;
        int result;
    } cases[] = {
        {"replacing, skipped", true, CFMD_SKIP, 0},
        {"replacing, extraction cancelled", true, CFMD_CANCEL, -9},
        {"new file, skipped", false, CFMD_SKIP, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedQuestions::Reset();
        ResetFakeSkipAnswers();
        const QString out = dir.path() + "/out";
        QDir(out).removeRecursively();
        const QByteArray old = Words(200000, 24);
        if (c.existing)
            Write(out + "/src/big.bin", old, 1300000000000LL);
        ScriptedQuestions::PushOverwrite(Answer(CFMD_REPLACE_ALL));
        PushFakeSkipAnswer(c.skipAnswer);

        CUnarcZq reader;
        EXPECT_EQ(c.result, Unpack(reader, archive, out, true));
        if (c.result != 0)
            reader.ClearOnBreak();
        reader.CloseArc();
        EXPECT_EQ(1, FakeSkipQuestionsAsked());
        // Data that does not check is damage, named as such.
        EXPECT_EQ(Rc::kDamaged, FakeSkipQuestionItems().value(0).failure);

        QStringList expected = {"a.txt"};
        if (c.existing)
            expected << "big.bin";
        if (c.result == 0)
            expected << "z.txt";
        EXPECT_EQ(expected, Names(out + "/src"));
        if (c.existing) {
            EXPECT_EQ(old, Read(out + "/src/big.bin"));
        }
        EXPECT_EQ(Read(src + "/a.txt"), Read(out + "/src/a.txt"));
    }
}
