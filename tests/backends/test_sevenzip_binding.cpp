// The binding to the 7-Zip plug-in: format registry, open chain, listing and
// extraction through our own streams and callbacks. Fixtures are made at run
// time by the Debian tools that scripts/setup installs.
#include <gtest/gtest.h>

#include "backends/sevenzip/ArchiveLink.h"
#include "backends/sevenzip/Codecs.h"
#include "backends/sevenzip/InFileStream.h"
#include "backends/sevenzip/Init7Z.h"
#include "backends/sevenzip/OutMemStream.h"
#include "backends/SampleBytes.h"
#include "foundation/Throwex.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"
#include "support/ZipTestKit.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

using namespace z7;

namespace {

using SampleBytes::kMTime;
using SampleBytes::Pseudorandom;
const QString kUmlautName = QString::fromUtf8("gr\xC3\xBC\xC3\x9F" "e.txt");

bool RunTool(const QString& dir, const QString& program, const QStringList& args)
{
    const ZipTestKit::CToolResult r = ZipTestKit::RunTool(program, args, dir);
    if (r.exitCode != 0)
        ADD_FAILURE() << qPrintable(program + " " + args.join(' ')) << ": " << r.output.constData();
    return r.exitCode == 0;
}

QDateTime FromFileTime(const FILETIME& ft)
{
    const quint64 ticks = (quint64(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
    const qint64 ms = qint64(ticks / 10000) - Q_INT64_C(11644473600000);
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

struct CListed
{
    QString path;
    bool isDir = false;
    std::uint64_t size = 0;
    QDateTime mtime;
    std::uint64_t posixMode = 0;
};

QMap<QString, CListed> List(CArchiveLink& link)
{
    QMap<QString, CListed> items;
    std::uint32_t count = 0;
    EXPECT_EQ(S_OK, link.GetNumberOfItems(count));
    for (std::uint32_t i = 0; i < count; ++i) {
        CListed item;
        EXPECT_EQ(S_OK, link.GetItemPath(i, item.path));
        CPropVariant dir, size, mtime, posix;
        EXPECT_EQ(S_OK, link.GetProperty(i, kpidIsDir, dir));
        EXPECT_EQ(S_OK, link.GetProperty(i, kpidSize, size));
        EXPECT_EQ(S_OK, link.GetProperty(i, kpidMTime, mtime));
        EXPECT_EQ(S_OK, link.GetProperty(i, kpidPosixAttrib, posix));
        item.isDir = dir.IsTrue();
        size.ToUInt64(item.size);
        if (mtime.Type() == VT_FILETIME)
            item.mtime = FromFileTime(mtime.Value().filetime);
        posix.ToUInt64(item.posixMode);
        items.insert(item.path, item);
    }
    return items;
}

// Collects every extracted item in memory.
class CMemoryHost : public IExtractHost
{
public:
    QString password;
    int passwordQuestions = 0;
    bool throwOnProgress = false;
    QMap<std::uint32_t, QByteArray> data;
    QMap<std::uint32_t, std::int32_t> results;

    HRESULT SetTotal(std::uint64_t) override { return S_OK; }
    HRESULT SetCompleted(const std::uint64_t*) override
    {
        if (throwOnProgress)
            Throwex(-9);
        return S_OK;
    }
    HRESULT GetStream(std::uint32_t index, CPtr<ISequentialOutStream>& stream, std::int32_t askMode) override
    {
        m_index = index;
        m_current.Reset();
        if (askMode != kExtractModeExtract)
            return S_OK;
        m_current = new COutMemStream();
        stream = m_current.get();
        return S_OK;
    }
    HRESULT PrepareOperation(std::int32_t) override { return S_OK; }
    HRESULT SetOperationResult(std::int32_t result) override
    {
        results[m_index] = result;
        if (m_current)
            data[m_index] = m_current->Data();
        m_current.Reset();
        return S_OK;
    }
    HRESULT CryptoGetTextPassword(QString& text) override
    {
        ++passwordQuestions;
        text = password;
        return text.isEmpty() ? E_ABORT : S_OK;
    }

private:
    std::uint32_t m_index = 0;
    CPtr<COutMemStream> m_current;
};

class CPasswordUI : public IOpenCallbackUI
{
public:
    QString password;
    int questions = 0;
    bool throwOnQuestion = false;

    HRESULT Open_CheckBreak() override { return S_OK; }
    HRESULT Open_SetTotal(const std::uint64_t*, const std::uint64_t*) override { return S_OK; }
    HRESULT Open_SetCompleted(const std::uint64_t*, const std::uint64_t*) override { return S_OK; }
    HRESULT Open_CryptoGetTextPassword(QString& text) override
    {
        ++questions;
        if (throwOnQuestion)
            Throwex(-9);
        text = password;
        return text.isEmpty() ? E_ABORT : S_OK;
    }
};

QVector<std::uint32_t> AllIndices(CArchiveLink& link)
{
    std::uint32_t count = 0;
    link.GetNumberOfItems(count);
    QVector<std::uint32_t> all;
    for (std::uint32_t i = 0; i < count; ++i)
        all << i;
    return all;
}

class SevenZipBinding : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_EQ(0, Init7Z()); }

    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        ASSERT_EQ(0, m_codecs.Load());
        m_dir = m_tmp.path();
        Put("src/a.txt", "hello\n");
        Put("src/sub/b.bin", Pseudorandom(300000, 7));
        Put("src/run.sh", "#!/bin/sh\necho hi\n");
        Put("src/" + kUmlautName, "umlaut\n");
        QFile::setPermissions(m_dir + "/src/run.sh", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                          | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                          | QFile::ExeOther);
        ASSERT_TRUE(QDir().mkpath(m_dir + "/src/empty"));
        for (const char* f : {"src/a.txt", "src/sub/b.bin", "src/run.sh"}) {
            QFile file(m_dir + "/" + QLatin1String(f));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(kMTime, QFileDevice::FileModificationTime));
        }
    }

    void Put(const QString& rel, const QByteArray& bytes)
    {
        TestFiles::Write(m_dir + "/" + rel, bytes);
    }

    QByteArray Source(const QString& rel) const
    {
        QFile f(m_dir + "/" + rel);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_tmp;
    QString m_dir;
    CCodecs m_codecs;
};

} // namespace

TEST_F(SevenZipBinding, RegistryHoldsTheEnabledFormatsOnly)
{
    QStringList names;
    for (const CArcInfo& info : m_codecs.Formats())
        names << info.name;
    EXPECT_EQ(QStringList({"7z", "zip", "gzip", "bzip2", "tar", "Iso", "Udf", "Arj", "Ar", "Lzh", "Split"}), names);
    for (const char* refused : {"Rar", "Rar5", "PE", "Compound", "Cab", "ELF"})
        EXPECT_LT(m_codecs.FindFormat(QString::fromLatin1(refused)), 0) << refused;

    const CArcInfo& gz = m_codecs.Formats()[m_codecs.FindFormat("gzip")];
    const int tgz = gz.FindExtension("TGZ");
    ASSERT_GE(tgz, 0);
    EXPECT_EQ(".tar", gz.addExts[tgz]);
    EXPECT_TRUE(gz.MatchesSignature(QByteArray("\x1F\x8B\x08\x00", 4)));
    const CArcInfo& iso = m_codecs.Formats()[m_codecs.FindFormat("Iso")];
    EXPECT_EQ(32769u, iso.signatureOffset);

    CCodecs missing;
    EXPECT_EQ(-1, missing.Load({"7z", "NoSuchFormat"}));
    EXPECT_TRUE(missing.Formats().isEmpty());
}

// Each row packs the source tree (or one file of it) with a Debian tool, then
// the binding must open it as the expected format, list the expected items
// with folder flags, sizes and times, and extract every file byte for byte.
TEST_F(SevenZipBinding, ListsAndExtractsEveryEnabledFormat)
{
    struct CRow
    {
        const char* archive;
        const char* format;
        const char* tool;
        QStringList args;
        QString prefix;       // where the source files appear inside
        QStringList files;    // source-relative files expected inside
        QStringList folders;  // folders expected inside
        bool hasPosixMode;
        bool hasMTime;
        bool hasSize = true;  // bzip2 does not store the size
    };
    const QStringList all = {"a.txt", "sub/b.bin", "run.sh", kUmlautName};
    const QList<CRow> rows = {
        {"x.7z", "7z", "7z", {"a", "-bd", "x.7z", "src"}, "src/", all, {"src", "src/sub", "src/empty"}, false, true},
        {"x.zip", "zip", "zip", {"-qr", "x.zip", "src"}, "src/", all, {"src", "src/sub", "src/empty"}, true, true},
        {"x.tar", "tar", "tar", {"cf", "x.tar", "src"}, "src/", all, {"src", "src/sub", "src/empty"}, true, true},
        {"a.txt.gz", "gzip", "sh", {"-c", "gzip -c src/a.txt > a.txt.gz"}, "", {"a.txt"}, {}, false, true},
        {"b.bin.bz2", "bzip2", "sh", {"-c", "bzip2 -c src/sub/b.bin > b.bin.bz2"}, "", {"sub/b.bin"}, {}, false, false, false},
        {"x.iso", "Iso", "genisoimage", {"-quiet", "-R", "-J", "-o", "x.iso", "src"}, "", all, {"sub", "empty"}, false, true},
        {"x.udf", "Udf", "genisoimage", {"-quiet", "-udf", "-R", "-o", "x.udf", "src"}, "", all, {"sub", "empty"}, false, true},
        {"x.deb", "Ar", "sh", {"-c", "cd src && ar rc ../x.deb a.txt run.sh"}, "", {"a.txt", "run.sh"}, {}, false, true},
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.archive);
        ASSERT_TRUE(RunTool(m_dir, row.tool, row.args));
        CArchiveLink link;
        ASSERT_EQ(S_OK, link.Open2(m_codecs, m_dir + "/" + row.archive, nullptr));
        EXPECT_EQ(1, link.Count());
        EXPECT_EQ(QString::fromLatin1(row.format), link.GetFormatName());

        const QMap<QString, CListed> items = List(link);
        for (const QString& folder : row.folders) {
            ASSERT_TRUE(items.contains(folder)) << qPrintable(folder) << " in " << qPrintable(items.keys().join(','));
            EXPECT_TRUE(items[folder].isDir) << qPrintable(folder);
        }
        for (const QString& file : row.files) {
            const QString inside = row.prefix + (row.prefix.isEmpty() && row.files.size() == 1 ? QFileInfo(file).fileName() : file);
            ASSERT_TRUE(items.contains(inside)) << qPrintable(inside) << " in " << qPrintable(items.keys().join(','));
            const CListed& item = items[inside];
            EXPECT_FALSE(item.isDir) << qPrintable(inside);
            const QString sourcePath = QStringLiteral("src/") + file;
            if (row.hasSize) {
                EXPECT_EQ(std::uint64_t(Source(sourcePath).size()), item.size) << qPrintable(inside);
            }
            if (row.hasMTime && file != kUmlautName) {
                EXPECT_LE(qAbs(item.mtime.secsTo(kMTime)), 2) << qPrintable(inside) << " " << qPrintable(item.mtime.toString(Qt::ISODate));
            }
            if (row.hasPosixMode && file == "run.sh") {
                EXPECT_EQ(std::uint64_t(0100755), item.posixMode) << qPrintable(inside);
            }
        }
        EXPECT_EQ(row.files.size() + row.folders.size(), items.size());

        CMemoryHost host;
        ASSERT_EQ(S_OK, link.Extract(AllIndices(link), &host));
        for (std::uint32_t i : AllIndices(link)) {
            QString path;
            ASSERT_EQ(S_OK, link.GetItemPath(i, path));
            EXPECT_EQ(kOpResOK, host.results.value(i, -1)) << qPrintable(path);
            if (items[path].isDir)
                continue;
            const QString file = row.prefix.isEmpty() && row.files.size() == 1 ? row.files[0] : path.mid(row.prefix.size());
            EXPECT_TRUE(host.data.value(i) == Source("src/" + file)) << qPrintable(path);
        }
        EXPECT_EQ(0, host.passwordQuestions);
    }
}

// A compressed tar opens as the compressed stream: the tar inside is one item
// named after the archive, the way the user then opens it as a nested archive.
TEST_F(SevenZipBinding, CompressedTarListsTheTarInside)
{
    ASSERT_TRUE(RunTool(m_dir, "tar", {"czf", "x.tgz", "src"}));
    ASSERT_TRUE(RunTool(m_dir, "tar", {"cf", "plain.tar", "src"}));
    CArchiveLink link;
    ASSERT_EQ(S_OK, link.Open2(m_codecs, m_dir + "/x.tgz", nullptr));
    EXPECT_EQ("gzip", link.GetFormatName());
    const QMap<QString, CListed> items = List(link);
    ASSERT_EQ(QStringList({"x.tar"}), items.keys());
    CMemoryHost host;
    ASSERT_EQ(S_OK, link.Extract({0}, &host));
    EXPECT_TRUE(host.data.value(0) == Source("plain.tar"));
}

TEST_F(SevenZipBinding, DetectsByContentWhateverTheExtension)
{
    ASSERT_TRUE(RunTool(m_dir, "7z", {"a", "-bd", "x.7z", "src/a.txt"}));
    ASSERT_TRUE(RunTool(m_dir, "zip", {"-q", "x.zip", "src/a.txt"}));
    ASSERT_TRUE(QFile::rename(m_dir + "/x.7z", m_dir + "/seven.zip"));
    ASSERT_TRUE(QFile::rename(m_dir + "/x.zip", m_dir + "/zipped.dat"));
    for (const auto& expected : {qMakePair(QString("seven.zip"), QString("7z")), qMakePair(QString("zipped.dat"), QString("zip"))}) {
        CArchiveLink link;
        ASSERT_EQ(S_OK, link.Open2(m_codecs, m_dir + "/" + expected.first, nullptr)) << qPrintable(expected.first);
        EXPECT_EQ(expected.second, link.GetFormatName());
    }
}

void PutLE(QByteArray& data, int offset, quint64 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        data[offset + i] = char((value >> (8 * i)) & 0xFF);
}

// The smallest 32-bit Windows program header that the plug-in's PE handler
// lists: one 512-byte ".text" section.
QByteArray MinimalPe()
{
    QByteArray pe(1024, '\0');
    pe.replace(0, 2, "MZ");
    PutLE(pe, 0x3C, 0x40, 4);
    pe.replace(0x40, 4, QByteArray("PE\0\0", 4));
    PutLE(pe, 0x44, 0x14C, 2);   // i386
    PutLE(pe, 0x46, 1, 2);       // one section
    PutLE(pe, 0x54, 0xE0, 2);    // optional header size
    PutLE(pe, 0x56, 0x102, 2);   // executable, 32-bit
    const int o = 0x58;
    PutLE(pe, o, 0x10B, 2);
    PutLE(pe, o + 4, 0x200, 4);
    PutLE(pe, o + 16, 0x1000, 4);
    PutLE(pe, o + 20, 0x1000, 4);
    PutLE(pe, o + 24, 0x2000, 4);
    PutLE(pe, o + 28, 0x400000, 4);
    PutLE(pe, o + 32, 0x1000, 4);
    PutLE(pe, o + 36, 0x200, 4);
    PutLE(pe, o + 40, 4, 2);
    PutLE(pe, o + 48, 4, 2);
    PutLE(pe, o + 56, 0x2000, 4);
    PutLE(pe, o + 60, 0x200, 4);
    PutLE(pe, o + 68, 2, 2);
    PutLE(pe, o + 72, 0x100000, 4);
    PutLE(pe, o + 76, 0x1000, 4);
    PutLE(pe, o + 80, 0x100000, 4);
    PutLE(pe, o + 84, 0x1000, 4);
    PutLE(pe, o + 92, 16, 4);
    const int sec = o + 0xE0;
    pe.replace(sec, 5, ".text");
    PutLE(pe, sec + 8, 0x200, 4);
    PutLE(pe, sec + 12, 0x1000, 4);
    PutLE(pe, sec + 16, 0x200, 4);
    PutLE(pe, sec + 20, 0x200, 4);
    PutLE(pe, sec + 36, 0x60000020, 4);
    return pe;
}

// An empty compound document (header, one FAT sector, one directory sector
// with the root entry), as word processors' .doc files are built.
QByteArray MinimalCompound()
{
    QByteArray doc(1536, '\0');
    doc.replace(0, 8, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    PutLE(doc, 24, 0x3E, 2);
    PutLE(doc, 26, 3, 2);
    PutLE(doc, 28, 0xFFFE, 2);
    PutLE(doc, 30, 9, 2);
    PutLE(doc, 32, 6, 2);
    PutLE(doc, 44, 1, 4);            // FAT sectors
    PutLE(doc, 48, 1, 4);            // first directory sector
    PutLE(doc, 56, 4096, 4);
    PutLE(doc, 60, 0xFFFFFFFE, 4);
    PutLE(doc, 68, 0xFFFFFFFE, 4);
    for (int i = 0; i < 109; ++i)
        PutLE(doc, 76 + 4 * i, i == 0 ? 0 : 0xFFFFFFFF, 4);
    for (int i = 0; i < 128; ++i)
        PutLE(doc, 512 + 4 * i, i == 0 ? 0xFFFFFFFD : i == 1 ? 0xFFFFFFFE : 0xFFFFFFFF, 4);
    const int dir = 1024;
    const QString root = QStringLiteral("Root Entry");
    for (int i = 0; i < root.size(); ++i)
        PutLE(doc, dir + 2 * i, root[i].unicode(), 2);
    PutLE(doc, dir + 64, 2 * (root.size() + 1), 2);
    doc[dir + 66] = 5;
    doc[dir + 67] = 1;
    for (int entry = 0; entry < 4; ++entry)
        for (int link = 0; link < 3; ++link)
            PutLE(doc, dir + 128 * entry + 68 + 4 * link, 0xFFFFFFFF, 4);
    PutLE(doc, dir + 116, 0xFFFFFFFE, 4);
    return doc;
}

// A RAR 4 signature and main header followed by noise: enough for the
// plug-in's Rar handler to claim the file.
QByteArray RarStart()
{
    QByteArray rar("Rar!\x1A\x07\x00", 7);
    rar += QByteArray("\xCF\x90\x73\x00\x00\x0D\x00\x00\x00\x00\x00\x00\x00", 13);
    rar += Pseudorandom(1024, 3);
    return rar;
}

// Files that the plug-in's disabled handlers claim are not archives to us;
// neither is text, nor an empty file, nor a missing one.
TEST_F(SevenZipBinding, DoesNotClaimExeDocRarOrPlainFiles)
{
    const QList<QPair<QString, QByteArray>> foreign = {
        {"setup.exe", MinimalPe()}, {"letter.doc", MinimalCompound()}, {"music.rar", RarStart()},
    };
    CCodecs disabled;
    ASSERT_EQ(0, disabled.Load({"PE", "Compound", "Rar"}));
    for (const auto& file : foreign) {
        Put(file.first, file.second);
        CArchiveLink link;
        EXPECT_EQ(S_OK, link.Open2(disabled, m_dir + "/" + file.first, nullptr))
            << qPrintable(file.first) << " is no longer claimed by the disabled handlers: the test proves nothing";
    }
    for (const auto& file : foreign + QList<QPair<QString, QByteArray>>{{"notes.txt", "just some text\n"}, {"empty.zip", ""}}) {
        Put(file.first, file.second);
        CArchiveLink link;
        EXPECT_EQ(S_FALSE, link.Open2(m_codecs, m_dir + "/" + file.first, nullptr)) << qPrintable(file.first);
        EXPECT_FALSE(link.IsOpen());
    }
    // A missing file is a failed open of the retrying file: on the main
    // thread nobody is asked and the open ends with -1.
    CArchiveLink link;
    try {
        EXPECT_NE(S_OK, link.Open2(m_codecs, m_dir + "/no-such-file.7z", nullptr));
    } catch (long long code) {
        EXPECT_EQ(-1, code);
    }
    EXPECT_FALSE(link.IsOpen());
}

// The plug-in reports encrypted items with the answer of our password
// callback; a wrong password shows as the item's result: a data error for
// 7z, "wrong password" for ZIP. The archives are made anew with random salts
// each run, so a wrong key now and then gets through a format's short check:
// 7z's garbage may decode into data that only the CRC rejects, and one wrong
// password in 256 passes ZipCrypto's check byte. Either way the item fails.
TEST_F(SevenZipBinding, EncryptedItemsNeedTheRightPassword)
{
    struct CRow
    {
        const char* archive;
        const char* tool;
        QStringList args;
        QString password;
        QList<std::int32_t> wrongResults;
    };
    // Passwords reach the ZIP handler as UTF-8 (Info-ZIP writes the bytes it
    // is given); the 7-Zip tool takes ASCII only for ZIP.
    const QString utf8Password = QString::fromUtf8("Secret\xC3\xA4");
    const QList<CRow> rows = {
        {"e.7z", "7z", {"a", "-bd", "-p" + utf8Password, "e.7z", "src/a.txt", "src/sub/b.bin"}, utf8Password, {kOpResDataError, kOpResCRCError}},
        {"zc.zip", "zip", {"-q", "-P", utf8Password, "zc.zip", "src/a.txt", "src/sub/b.bin"}, utf8Password, {kOpResWrongPassword, kOpResCRCError, kOpResDataError}},
        {"za.zip", "7z", {"a", "-bd", "-mem=AES256", "-pSecret", "za.zip", "src/a.txt", "src/sub/b.bin"}, "Secret", {kOpResWrongPassword, kOpResCRCError, kOpResDataError}},
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.archive);
        ASSERT_TRUE(RunTool(m_dir, row.tool, row.args));
        CArchiveLink link;
        ASSERT_EQ(S_OK, link.Open2(m_codecs, m_dir + "/" + row.archive, nullptr));
        const QMap<QString, CListed> items = List(link);
        ASSERT_TRUE(items.contains("src/sub/b.bin"));
        CPropVariant encrypted;
        ASSERT_EQ(S_OK, link.GetProperty(0, kpidEncrypted, encrypted));
        EXPECT_TRUE(encrypted.IsTrue());

        CMemoryHost good;
        good.password = row.password;
        ASSERT_EQ(S_OK, link.Extract(AllIndices(link), &good));
        EXPECT_GE(good.passwordQuestions, 1);
        for (std::uint32_t i : AllIndices(link)) {
            QString path;
            link.GetItemPath(i, path);
            EXPECT_EQ(kOpResOK, good.results.value(i, -1)) << qPrintable(path);
            EXPECT_TRUE(good.data.value(i) == Source(path)) << qPrintable(path);
        }

        CMemoryHost wrong;
        wrong.password = "not it";
        ASSERT_EQ(S_OK, link.Extract(AllIndices(link), &wrong));
        QString firstPath;
        link.GetItemPath(0, firstPath);
        EXPECT_TRUE(row.wrongResults.contains(wrong.results.value(0, -1)))
            << qPrintable(firstPath) << ": " << wrong.results.value(0, -1);

        CMemoryHost none;
        EXPECT_NE(S_OK, link.Extract(AllIndices(link), &none));
        EXPECT_EQ(1, none.passwordQuestions);
    }
}

TEST_F(SevenZipBinding, EncryptedHeadersAskForThePasswordWhileOpening)
{
    ASSERT_TRUE(RunTool(m_dir, "7z", {"a", "-bd", "-pabc", "-mhe=on", "h.7z", "src"}));
    const QString path = m_dir + "/h.7z";
    {
        CArchiveLink link;
        EXPECT_NE(S_OK, link.Open2(m_codecs, path, nullptr));
    }
    {
        CPasswordUI ui;
        CArchiveLink link;
        EXPECT_NE(S_OK, link.Open2(m_codecs, path, &ui));
        EXPECT_GE(ui.questions, 1);
        EXPECT_FALSE(link.IsOpen());
    }
    {
        CPasswordUI ui;
        ui.password = "wrong";
        CArchiveLink link;
        EXPECT_NE(S_OK, link.Open2(m_codecs, path, &ui));
        EXPECT_FALSE(link.IsOpen());
    }
    {
        CPasswordUI ui;
        ui.password = "abc";
        CArchiveLink link;
        ASSERT_EQ(S_OK, link.Open2(m_codecs, path, &ui));
        EXPECT_EQ(1, ui.questions);
        EXPECT_TRUE(List(link).contains("src/sub/b.bin"));
    }
}

// A split set opens through its first part: the split format joins the
// volumes that the volume callback finds beside it and the 7z archive inside
// becomes the last link of the chain.
TEST_F(SevenZipBinding, SplitSetOpensThroughTheVolumeCallback)
{
    ASSERT_TRUE(QDir().mkpath(m_dir + "/set"));
    ASSERT_TRUE(RunTool(m_dir, "7z", {"a", "-bd", "-mx0", "-v100k", "set/v.7z", "src"}));
    ASSERT_TRUE(QFileInfo::exists(m_dir + "/set/v.7z.003"));
    {
        CArchiveLink link;
        ASSERT_EQ(S_OK, link.Open2(m_codecs, m_dir + "/set/v.7z.001", nullptr));
        ASSERT_EQ(2, link.Count());
        EXPECT_EQ("Split", link.GetFormatName(0));
        EXPECT_EQ("7z", link.GetFormatName());
        const QMap<QString, CListed> items = List(link);
        ASSERT_TRUE(items.contains("src/sub/b.bin"));
        CMemoryHost host;
        ASSERT_EQ(S_OK, link.Extract(AllIndices(link), &host));
        for (std::uint32_t i : AllIndices(link)) {
            QString path;
            link.GetItemPath(i, path);
            if (!items[path].isDir) {
                EXPECT_TRUE(host.data.value(i) == Source(path)) << qPrintable(path);
            }
        }
    }
    // Without its later parts, the 7z archive inside ends early: the parts
    // are missing.
    ASSERT_TRUE(QFile::rename(m_dir + "/set/v.7z.002", m_dir + "/set/elsewhere"));
    {
        CArchiveLink link;
        try {
            link.Open2(m_codecs, m_dir + "/set/v.7z.001", nullptr);
            ADD_FAILURE() << "no exception";
        } catch (long long code) {
            EXPECT_EQ(-13, code);
        }
        EXPECT_FALSE(link.IsOpen());
    }
}

TEST_F(SevenZipBinding, CutSevenZipIsDamaged)
{
    ASSERT_TRUE(RunTool(m_dir, "7z", {"a", "-bd", "-mx0", "x.7z", "src"}));
    QFile file(m_dir + "/x.7z");
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() / 2));
    file.close();
    CArchiveLink link;
    try {
        link.Open2(m_codecs, m_dir + "/x.7z", nullptr);
        ADD_FAILURE() << "no exception";
    } catch (long long code) {
        EXPECT_EQ(-3, code);
    }
}

// An exception that a callback throws never crosses the plug-in: it comes
// back to the host after the plug-in call has returned.
TEST_F(SevenZipBinding, ExceptionsFromCallbacksReachTheHost)
{
    ASSERT_TRUE(RunTool(m_dir, "7z", {"a", "-bd", "-pabc", "-mhe=on", "h.7z", "src"}));
    ASSERT_TRUE(RunTool(m_dir, "7z", {"a", "-bd", "x.7z", "src"}));
    {
        CPasswordUI ui;
        ui.throwOnQuestion = true;
        CArchiveLink link;
        try {
            link.Open2(m_codecs, m_dir + "/h.7z", &ui);
            ADD_FAILURE() << "no exception";
        } catch (long long code) {
            EXPECT_EQ(-9, code);
        }
        EXPECT_FALSE(link.IsOpen());
    }
    {
        CArchiveLink link;
        ASSERT_EQ(S_OK, link.Open2(m_codecs, m_dir + "/x.7z", nullptr));
        CMemoryHost host;
        host.throwOnProgress = true;
        try {
            link.Extract(AllIndices(link), &host);
            ADD_FAILURE() << "no exception";
        } catch (long long code) {
            EXPECT_EQ(-9, code);
        }
        // The link stays usable.
        CMemoryHost again;
        EXPECT_EQ(S_OK, link.Extract(AllIndices(link), &again));
    }
}

// Archive reads go through the retrying file: a failed read on the main
// thread is a declined retry (-1), kept for the host while the plug-in gets
// E_ABORT.
TEST_F(SevenZipBinding, FailedReadsReachTheHostAsResultCodes)
{
    auto slot = std::make_shared<CExceptionSlot>();
    CPtr<CInFileStream> stream(new CInFileStream(slot));
    ASSERT_TRUE(stream->Open(m_dir + "/src/a.txt"));
    char buffer[16];
    std::uint32_t got = 0;
    ASSERT_EQ(S_OK, stream->Read(buffer, sizeof(buffer), &got));
    EXPECT_EQ(6u, got);

    // A stream that has read nothing yet (the bytes read are served again
    // without the file).
    CPtr<CInFileStream> again(new CInFileStream(slot));
    ASSERT_TRUE(again->Open(m_dir + "/src/a.txt"));
    again->File()->SetFailureHook([](CRetryFile::Operation op) { return op == CRetryFile::OpRead; });
    EXPECT_EQ(E_ABORT, again->Read(buffer, sizeof(buffer), &got));
    EXPECT_EQ(0u, got);
    try {
        slot->RethrowIfAny();
        ADD_FAILURE() << "nothing kept";
    } catch (long long code) {
        EXPECT_EQ(-1, code);
    }
}

// The plug-in reads an archive's headers in small reads with seeks back and
// forth between them: those are served from a window of the file read at
// once. A walk over the file in small reads reads each window once, reads
// inside the window read nothing, a large read goes to the file directly,
// and every read gives the file's own bytes, short only at its end.
TEST_F(SevenZipBinding, SmallReadsAreServedFromAWindowOfTheFile)
{
    const QByteArray bytes = Pseudorandom(300000, 7);
    const int w = CInFileStream::WindowBytes;
    auto slot = std::make_shared<CExceptionSlot>();
    int reads = 0;
    const auto open = [&]() {
        CPtr<CInFileStream> stream(new CInFileStream(slot));
        EXPECT_TRUE(stream->Open(m_dir + "/src/sub/b.bin"));
        stream->File()->SetFailureHook([&reads](CRetryFile::Operation op) {
            reads += op == CRetryFile::OpRead;
            return false;
        });
        return stream;
    };
    const auto readAt = [](CInFileStream& stream, qint64 at, std::uint32_t size) {
        std::uint64_t position = 0;
        EXPECT_EQ(S_OK, stream.Seek(at, kSeekSet, &position));
        QByteArray out(int(size), '\0');
        std::uint32_t got = 0;
        EXPECT_EQ(S_OK, stream.Read(out.data(), size, &got));
        out.truncate(int(got));
        return out;
    };

    {
        SCOPED_TRACE("walk");
        CPtr<CInFileStream> stream = open();
        QByteArray all;
        for (;;) {
            char piece[37];
            std::uint32_t got = 0;
            ASSERT_EQ(S_OK, stream->Read(piece, sizeof(piece), &got));
            if (got == 0)
                break;
            all.append(piece, int(got));
        }
        EXPECT_TRUE(all == bytes) << all.size();
        // Each window once, and the looks past the end (the short read
        // and the empty one).
        EXPECT_LE(reads, bytes.size() / w + 3);
    }

    struct Case
    {
        const char* name;
        qint64 at;
        std::uint32_t size;
        int reads; // -1: not counted
    } cases[] = {{"the first window", 0, 100, 1},
                 {"back inside it", 50, 30, 0},
                 {"at its last bytes", w - 10, 10, 0},
                 {"across its end: the next window", w - 10, 40, 1},
                 {"inside the next one", w + 100, 1000, 0},
                 {"back before it", 5, 5, 1},
                 {"larger than a window, from inside one", 1000, std::uint32_t(w), 1},
                 {"large, elsewhere: to the file directly", 200000, std::uint32_t(2 * w), 1},
                 {"over the end: short", 300000 - 20, 100, -1},
                 {"at the end: nothing", 300000, 10, -1},
                 {"back at the start", 0, 64, 1}};
    CPtr<CInFileStream> stream = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reads = 0;
        const QByteArray got = readAt(*stream.get(), c.at, c.size);
        EXPECT_TRUE(got == bytes.mid(int(c.at), int(c.size))) << got.size();
        if (c.reads >= 0) {
            EXPECT_EQ(c.reads, reads);
        }
    }
}
