// The RAR reader: listing into item records, extraction of everything or a
// selection on a worker thread (byte-exact, across parts), the first-part
// rule, missing parts, the single top folder setting, encrypted archives
// (refused without output), item names that lead out of the destination,
// and the replace questions around the first file.
#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <zlib.h>

#include "backends/rar/UnarcRAR.h"
#include "engine/ExtractTarget.h"
#include "engine/UnarcMan.h"
#include "foundation/ResultCodes.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeUnarc.h"
#include "support/RarFixtureWriter.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/QuestionHelpers.h"
#include "support/RarFixtureEntries.h"

namespace
{
QByteArray EntryBytes(int size, int seed)
{
    QByteArray b;
    b.reserve(size);
    for (int i = 0; i < size; ++i)
        b.append(char((i * 13 + seed * 29 + i / 5) & 0xFF));
    return b;
}

using RarFixtureEntries::File;
using RarFixtureEntries::Folder;
using RarFixtureEntries::Link;

using TestFiles::Read;

using TestFiles::Tree;

using QuestionHelpers::Answer;

// One top folder with files at two depths; big.bin spans parts.
QList<CRarFixtureEntry> TopTree()
{
    return {Folder("top"),
            File("top/a.txt", "alpha\n"),
            Folder("top/sub"),
            File("top/sub/big.bin", EntryBytes(7000, 1)),
            File("top/sub/mid.bin", EntryBytes(1500, 2)),
            File("top/empty.txt", QByteArray()),
            File(QString::fromUtf8("top/\xc3\xa9t\xc3\xa9.txt"), EntryBytes(800, 3))};
}

class UnarcRarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ScriptedQuestions::Reset();
        ResetFakeSkipAnswers();
        CZqArcSettings::instance().SetUserValue(Const::SkipRootFolder, false);
        ASSERT_TRUE(m_Tmp.isValid());
        m_Dir = m_Tmp.path();
        m_Dest = m_Dir + "/out";
    }

    QStringList Make(const QList<CRarFixtureEntry>& entries, int version, qint64 partSize = 0,
                     const QString& name = "arc.rar", int digits = 1, bool encryptedHeaders = false)
    {
        CRarFixtureOptions o;
        o.version = version;
        o.partDataSize = partSize;
        o.partDigits = digits;
        o.encryptedHeaders = encryptedHeaders;
        const QStringList parts = CRarFixtureWriter::Write(m_Dir + "/" + name, entries, o);
        EXPECT_FALSE(parts.isEmpty());
        return parts;
    }

    // A listed reader, or null with the failing code in `rc`.
    QSharedPointer<CUnarcRAR> Open(const QString& path, int* rc = nullptr)
    {
        QSharedPointer<CUnarcRAR> reader(new CUnarcRAR);
        reader->m_Emiter->m_protectionAlertAnswer = true; // no partly-encrypted alert
        int result = reader->OpenArc(path);
        if (result == 0)
            result = reader->GenerateAFS();
        if (rc)
            *rc = result;
        return result == 0 ? reader : QSharedPointer<CUnarcRAR>();
    }

    int ExtractAll(const QSharedPointer<CUnarcRAR>& reader)
    {
        return RunOnWorker(reader->m_Emiter, [&]() { return reader->ExtractAll(m_Dest); });
    }

    int ExtractItems(const QSharedPointer<CUnarcRAR>& reader, const QList<int>& ids)
    {
        return RunOnWorker(reader->m_Emiter, [&]() { return reader->ExtractItems(m_Dest, ids); });
    }

    void ExpectExtracted(const QList<CRarFixtureEntry>& entries, const QString& stripTop = QString())
    {
        for (const CRarFixtureEntry& e : entries)
        {
            QString rel = e.name;
            if (!stripTop.isEmpty())
            {
                if (rel == stripTop)
                    continue;
                rel = rel.mid(stripTop.size() + 1);
            }
            const QFileInfo info(m_Dest + "/" + rel);
            EXPECT_TRUE(info.exists()) << rel.toStdString();
            EXPECT_EQ(info.isDir(), e.directory) << rel.toStdString();
            if (!e.directory)
            {
                EXPECT_EQ(Read(info.filePath()), e.data) << rel.toStdString();
                EXPECT_EQ(info.lastModified(), CRarFixtureWriter::DefaultTime()) << rel.toStdString();
            }
        }
    }

    QTemporaryDir m_Tmp;
    QString m_Dir;
    QString m_Dest;
};

struct PartSetLayout
{
    const char* name;
    int version;
    qint64 partSize;
    int digits;
};

class UnarcRarLayouts : public UnarcRarTest, public ::testing::WithParamInterface<PartSetLayout>
{
};
} // namespace

TEST_P(UnarcRarLayouts, ListsOneItemPerEntry)
{
    const auto entries = TopTree();
    const QStringList parts = Make(entries, GetParam().version, GetParam().partSize, "arc.rar", GetParam().digits);
    // A set opens through any of its parts.
    const QString opened = parts.size() > 1 ? parts[1] : parts[0];
    int rc = 0;
    const auto reader = Open(opened, &rc);
    ASSERT_TRUE(reader) << rc;
    ASSERT_EQ(reader->m_ItemList.size(), entries.size());
    for (int i = 0; i < entries.size(); ++i)
    {
        const CRarFixtureEntry& e = entries[i];
        const CItemDescr& item = *reader->m_ItemList[i]->m_Item;
        SCOPED_TRACE(e.name.toStdString());
        EXPECT_EQ(item.m_Index, i);
        EXPECT_EQ(item.m_Path.FullPath(), e.name);
        EXPECT_EQ(item.IsDir(), e.directory);
        EXPECT_TRUE(item.m_Attr & ITEM_ATTR_ARCHIVED);
        EXPECT_FALSE(item.m_Attr & ITEM_ATTR_ENCRYPTED);
        EXPECT_EQ(item.m_Size, e.directory ? 0 : e.data.size());
        EXPECT_EQ(item.m_PackedSize, e.directory ? 0 : e.data.size());
        const QByteArray data = e.directory ? QByteArray() : e.data;
        EXPECT_EQ(item.m_Crc, quint32(crc32(0L, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size()))));
        EXPECT_EQ(item.m_Modified, CRarFixtureWriter::DefaultTime());
        EXPECT_EQ(reader->IdList()[i].position, i);
        EXPECT_EQ(reader->IdList()[i].unused1, -1);
    }
    EXPECT_EQ(reader->GetEncryptionStyle(), 0);
    EXPECT_TRUE(reader->IsRootOneFolder());
    EXPECT_EQ(reader->GetAllItemsSize(), 7000 + 1500 + 800 + 6);
}

TEST_P(UnarcRarLayouts, ExtractsEverythingByteExact)
{
    const auto entries = TopTree();
    const QStringList parts = Make(entries, GetParam().version, GetParam().partSize, "arc.rar", GetParam().digits);
    const auto reader = Open(parts.last());
    ASSERT_TRUE(reader);
    EXPECT_EQ(ExtractAll(reader), 0);
    ExpectExtracted(entries);
    EXPECT_EQ(Tree(m_Dest).size(), entries.size()); // no temporary names left
    // The handle stands at the first entry again: a second run gives the same.
    QDir(m_Dest).removeRecursively();
    EXPECT_EQ(ExtractAll(reader), 0);
    ExpectExtracted(entries);
}

TEST_P(UnarcRarLayouts, ExtractsASelectionRelativeToItsFolder)
{
    const auto entries = TopTree();
    const QStringList parts = Make(entries, GetParam().version, GetParam().partSize, "arc.rar", GetParam().digits);
    const auto reader = Open(parts.first());
    ASSERT_TRUE(reader);
    // "top/sub" with what lies below it, and "top/a.txt": both in "top".
    const int sub = reader->GetListID("top/sub");
    const int a = reader->GetListID("top/a.txt");
    ASSERT_GE(sub, 0);
    ASSERT_GE(a, 0);
    EXPECT_EQ(ExtractItems(reader, {sub, a}), 0);
    EXPECT_EQ(Tree(m_Dest), (QStringList{"a.txt", "sub", "sub/big.bin", "sub/mid.bin"}));
    EXPECT_EQ(Read(m_Dest + "/sub/big.bin"), entries[3].data);
    EXPECT_EQ(Read(m_Dest + "/sub/mid.bin"), entries[4].data);
    EXPECT_EQ(Read(m_Dest + "/a.txt"), entries[1].data);

    // Only the last entry.
    QDir(m_Dest).removeRecursively();
    const int last = reader->GetListID(entries.last().name);
    EXPECT_EQ(ExtractItems(reader, {last}), 0);
    EXPECT_EQ(Tree(m_Dest), QStringList{QFileInfo(entries.last().name).fileName()});
}

TEST_P(UnarcRarLayouts, SkipRootFolderPutsTheTopFoldersContentInTheDestination)
{
    CZqArcSettings::instance().SetUserValue(Const::SkipRootFolder, true);
    const auto entries = TopTree();
    const QStringList parts = Make(entries, GetParam().version, GetParam().partSize, "arc.rar", GetParam().digits);
    const auto reader = Open(parts.first());
    ASSERT_TRUE(reader);
    EXPECT_EQ(ExtractAll(reader), 0);
    ExpectExtracted(entries, "top");
    EXPECT_FALSE(QFileInfo::exists(m_Dest + "/top"));

    // Without a listing the reader walks the archive to decide; a file beside
    // the top folder keeps everything where it is.
    QDir(m_Dest).removeRecursively();
    auto more = entries;
    more.append(File("beside.txt", "b"));
    const QStringList other = Make(more, GetParam().version, GetParam().partSize, "other.rar", GetParam().digits);
    QSharedPointer<CUnarcRAR> unlisted(new CUnarcRAR);
    ASSERT_EQ(unlisted->OpenArc(other.first()), 0);
    EXPECT_FALSE(unlisted->IsRootOneFolder());
    EXPECT_EQ(ExtractAll(unlisted), 0);
    ExpectExtracted(more);
}

INSTANTIATE_TEST_SUITE_P(All, UnarcRarLayouts,
                         ::testing::Values(PartSetLayout{"Rar4", 4, 0, 1}, PartSetLayout{"Rar5", 5, 0, 1},
                                           PartSetLayout{"Rar4ThreeParts", 4, 4000, 1},
                                           PartSetLayout{"Rar5ThreeParts", 5, 4000, 2},
                                           PartSetLayout{"Rar4SmallParts", 4, 1500, 2},
                                           PartSetLayout{"Rar5SmallParts", 5, 1500, 1}),
                         [](const ::testing::TestParamInfo<PartSetLayout>& i) { return std::string(i.param.name); });

// ------------------------------------------------------------------------

class UnarcRarVersions : public UnarcRarTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(UnarcRarVersions, FirstPartRuleAndMissingParts)
{
    const auto entries = TopTree();
    const QStringList parts = Make(entries, GetParam(), 4000, "set.rar", 2);
    ASSERT_EQ(parts.size(), 3);
    EXPECT_TRUE(parts[1].endsWith("set.part02.rar"));

    // The middle part missing: the entries before it are listed and
    // written, the archive is damaged with the part's name, and the entry
    // that runs on into it is named as lost.
    ASSERT_TRUE(QFile::rename(parts[1], parts[1] + ".away"));
    QSharedPointer<CUnarcRAR> reader(new CUnarcRAR);
    ASSERT_EQ(reader->OpenArc(parts[2]), 0);
    EXPECT_EQ(reader->GenerateAFS(), 0);
    QStringList listed;
    for (const CTreeItemPtr& node : reader->m_ItemList)
        listed << node->m_Item->m_Path.FullPath();
    EXPECT_EQ(listed, (QStringList{"top", "top/a.txt", "top/sub"}));
    EXPECT_TRUE(reader->FoundDamage());
    EXPECT_TRUE(reader->DamageReason().contains("set.part02.rar")) << qPrintable(reader->DamageReason());
    ASSERT_EQ(reader->DamagedEntries().size(), 1);
    EXPECT_EQ(reader->DamagedEntries().first().GetFullPath(), "top/sub/big.bin");
    ASSERT_EQ(reader->OpenArc(parts[0]), 0);
    PushFakeSkipAnswer(CFMD_SKIP);
    EXPECT_EQ(ExtractAll(reader), 0);
    EXPECT_TRUE(reader->FoundDamage());
    EXPECT_EQ(Read(m_Dest + "/top/a.txt"), entries[1].data);
    EXPECT_FALSE(QFileInfo::exists(m_Dest + "/top/sub/big.bin"));
    const QList<CAskFileInfo> asked = FakeSkipQuestionItems();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].name, "big.bin");
    EXPECT_TRUE(asked[0].reason.contains("set.part02.rar")) << qPrintable(asked[0].reason);
    ASSERT_TRUE(QFile::rename(parts[1] + ".away", parts[1]));

    // The first part missing: opening through another part gives -13.
    ASSERT_TRUE(QFile::rename(parts[0], parts[0] + ".away"));
    int rc = 0;
    EXPECT_FALSE(Open(parts[1], &rc));
    EXPECT_EQ(rc, -13);
}

// Each part of a set begins with its own archive header: damage that runs
// to a part's end costs the rest of that part, and the parts after it are
// read on. An entry that lost a piece is named with the reason; one whose
// pieces are whole is written, also across a part that lost its end block.
TEST_P(UnarcRarVersions, DamageToAPartsEndCostsOnlyThatPartsRest)
{
    const auto entries = TopTree(); // parts: a.txt, big.bin | big.bin, mid.bin | mid.bin, empty.txt, été.txt
    const QString ete = QString::fromUtf8("\xc3\xa9t\xc3\xa9.txt");
    struct Case
    {
        const char* what;
        int part;
        std::function<void(QByteArray&)> damage;
        QString reason; // empty: not damaged
        QStringList written; // of the files in top/ and top/sub/
        QStringList named;
    };
    const QList<Case> cases = {
        {"first part cut in the data of its last entry", 0, [](QByteArray& b) { b.truncate(b.size() - 1500); },
         CDamageReport::UnexpectedEndOfDataText(), {"a.txt", "empty.txt", ete, "sub/mid.bin"}, {"big.bin"}},
        {"middle part cut at its end block", 1, [this](QByteArray& b) { b.truncate(b.size() - (GetParam() == 4 ? 7 : 8)); },
         // Version 4 keeps the end block optional: such a part is whole.
         GetParam() == 4 ? QString() : CDamageReport::UnexpectedEndOfDataText(),
         {"a.txt", "empty.txt", ete, "sub/big.bin", "sub/mid.bin"},
         {}},
        {"middle part whose archive header is damaged", 1, [](QByteArray& b) { b[10] = char(b[10] ^ 0x55); },
         CDamageReport::DamagedHeadersText(), {"a.txt", "empty.txt", ete}, {"big.bin", "mid.bin"}},
        // Between the whole first piece of an entry that runs on into the
        // next part and the end block: no piece of it can lie there.
        {"first part with bytes put in before its end block", 0,
         [this](QByteArray& b) { b.insert(b.size() - (GetParam() == 4 ? 7 : 8), QByteArray(5, '\x5a')); },
         CDamageReport::DamagedHeadersText(), {"a.txt", "empty.txt", ete, "sub/big.bin", "sub/mid.bin"}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const QStringList parts = Make(entries, GetParam(), 4000, QString("set%1.rar").arg(&c - &cases.first()), 2);
        ASSERT_EQ(parts.size(), 3);
        QByteArray bytes = Read(parts[c.part]);
        c.damage(bytes);
        {
            QFile f(parts[c.part]);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        }
        QSharedPointer<CUnarcRAR> reader = Open(parts[0]);
        ASSERT_TRUE(reader);
        EXPECT_EQ(reader->FoundDamage(), !c.reason.isEmpty());
        EXPECT_TRUE(reader->DamageReason().contains(c.reason)) << qPrintable(reader->DamageReason());
        m_Dest = m_Dir + QString("/out%1").arg(&c - &cases.first());
        ResetFakeSkipAnswers();
        for (int i = 0; i < c.named.size(); ++i)
            PushFakeSkipAnswer(CFMD_SKIP);
        EXPECT_EQ(ExtractAll(reader), 0);
        QStringList named;
        for (const CAskFileInfo& asked : FakeSkipQuestionItems())
            named << asked.name;
        EXPECT_EQ(named, c.named);
        QStringList written;
        for (const CRarFixtureEntry& e : entries)
        {
            const QString rel = e.name.mid(4);
            if (!e.directory && QFileInfo::exists(m_Dest + "/top/" + rel))
            {
                written << rel;
                EXPECT_EQ(Read(m_Dest + "/top/" + rel), e.data) << qPrintable(rel);
            }
        }
        written.sort();
        QStringList expected = c.written;
        expected.sort();
        EXPECT_EQ(written, expected);
    }
}

// An encrypted entry among plain ones (here one that spans two parts) is
// listed as encrypted; an extraction, of everything or of a folder holding
// it, leaves it out as a failed item that names it, and writes every plain
// entry around it. It used to write nothing at all.
TEST_P(UnarcRarVersions, EncryptedEntriesAreNamedAndThePlainOnesWritten)
{
    auto entries = TopTree();
    entries[3].encrypted = true; // top/sub/big.bin
    const QStringList parts = Make(entries, GetParam(), 4000);
    const auto reader = Open(parts.first());
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->GetEncryptionStyle(), 2);
    EXPECT_TRUE(reader->m_ItemList[3]->m_Item->m_Attr & ITEM_ATTR_ENCRYPTED);
    EXPECT_FALSE(reader->m_ItemList[1]->m_Item->m_Attr & ITEM_ATTR_ENCRYPTED);
    auto plain = entries;
    plain.removeAt(3);

    struct
    {
        const char* what;
        std::function<int()> run;
        QList<CRarFixtureEntry> written;
    } runs[] = {
        {"all", [&] { return ExtractAll(reader); }, plain},
        {"folder", [&] { return ExtractItems(reader, {reader->GetListID("top/sub")}); },
         {Folder("sub"), File("sub/mid.bin", entries[4].data)}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.what);
        QDir(m_Dest).removeRecursively();
        reader->m_Emiter->ForgetSkippedFailure();
        PushFakeSkipAnswer(CFMD_SKIP);
        EXPECT_EQ(run.run(), 0);
        ExpectExtracted(run.written);
        EXPECT_FALSE(QFileInfo::exists(m_Dest + "/top/sub/big.bin"));
        EXPECT_FALSE(QFileInfo::exists(m_Dest + "/sub/big.bin"));
        EXPECT_EQ(reader->m_Emiter->SkippedFailures(), 1);
        EXPECT_EQ(reader->m_Emiter->SkippedFailure(), Rc::kRarNoDecryption);
        ASSERT_EQ(reader->m_Emiter->SkippedItems().size(), 1);
        EXPECT_TRUE(reader->m_Emiter->SkippedItems().first().endsWith("big.bin"));
    }
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty()); // no password is asked

    // Declining to go on after it ends the extraction there, a cancel.
    QDir(m_Dest).removeRecursively();
    PushFakeSkipAnswer(CFMD_CANCEL);
    EXPECT_EQ(ExtractAll(reader), Rc::kCancelled);
    EXPECT_FALSE(QFileInfo::exists(m_Dest + "/top/sub/mid.bin"));

    // Encrypted headers: the archive does not open.
    const QStringList hidden = Make(TopTree(), GetParam(), 0, "hidden.rar", 1, true);
    int rc = 0;
    EXPECT_FALSE(Open(hidden.first(), &rc));
    EXPECT_EQ(rc, Rc::kRarNoDecryption);
}

TEST_P(UnarcRarVersions, ItemsLeadingOutOfTheDestinationAreRefused)
{
    const QList<CRarFixtureEntry> entries = {File("../escape.txt", "x"), File("ok/../../up.txt", "y"),
                                             File("/abs.txt", "z"), File("fine.txt", "fine")};
    const QStringList parts = Make(entries, GetParam());
    QSharedPointer<CUnarcRAR> reader(new CUnarcRAR);
    ASSERT_EQ(reader->OpenArc(parts.first()), 0);
    PushFakeSkipAnswer(CFMD_SKIP_ALL);
    EXPECT_EQ(ExtractAll(reader), 0);
    EXPECT_FALSE(QFileInfo::exists(m_Dir + "/escape.txt"));
    EXPECT_FALSE(QFileInfo::exists(m_Dir + "/up.txt"));
    EXPECT_FALSE(QFileInfo::exists(QDir(m_Dir).absoluteFilePath("../up.txt")));
    EXPECT_EQ(Tree(m_Dir), (QStringList{"arc.rar", "out", "out/abs.txt", "out/fine.txt"}));
    EXPECT_EQ(Read(m_Dest + "/fine.txt"), QByteArray("fine"));
    EXPECT_EQ(FakeSkipQuestionsAsked(), 1);
}

TEST_P(UnarcRarVersions, ExistingTargetSurvivesAFailedFirstFile)
{
    const QList<CRarFixtureEntry> entries = {File("a.bin", EntryBytes(400, 1)), File("b.txt", "bee")};
    CRarFixtureOptions o;
    o.version = GetParam();
    QByteArray bytes = CRarFixtureWriter::Build(entries, o).first();
    const int at = bytes.indexOf(EntryBytes(400, 1));
    bytes[at + 100] = char(bytes[at + 100] ^ 0x20); // damaged data of a.bin
    const QString path = m_Dir + "/damaged.rar";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    ASSERT_TRUE(QDir().mkpath(m_Dest));
    {
        QFile f(m_Dest + "/a.bin");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old contents");
    }
    const auto reader = Open(path);
    ASSERT_TRUE(reader);
    ScriptedQuestions::PushOverwrite(Answer(CFMD_REPLACE));
    PushFakeSkipAnswer(CFMD_SKIP);
    EXPECT_EQ(ExtractAll(reader), 0);
    EXPECT_EQ(Read(m_Dest + "/a.bin"), QByteArray("old contents"));
    EXPECT_EQ(Read(m_Dest + "/b.txt"), QByteArray("bee"));
    EXPECT_EQ(Tree(m_Dest), (QStringList{"a.bin", "b.txt"}));

    // A skip answered with cancel ends the extraction; the target stays.
    ScriptedQuestions::PushOverwrite(Answer(CFMD_REPLACE));
    EXPECT_EQ(ExtractAll(reader), -9);
    EXPECT_EQ(Read(m_Dest + "/a.bin"), QByteArray("old contents"));
}

TEST_P(UnarcRarVersions, OtherFilesAndDamage)
{
    const QString text = m_Dir + "/text.rar";
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("plain text, no archive");
    }
    int rc = 0;
    EXPECT_FALSE(Open(text, &rc));
    EXPECT_EQ(rc, -1); // not this format: another reader may take it

    // A damaged main header is a damaged archive.
    QByteArray bytes = CRarFixtureWriter::Build({File("a", "a")}, CRarFixtureOptions{GetParam()}).first();
    bytes[GetParam() == 4 ? 9 : 14] = char(bytes[GetParam() == 4 ? 9 : 14] ^ 0x40);
    const QString bad = m_Dir + "/bad.rar";
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    EXPECT_FALSE(Open(bad, &rc));
    EXPECT_EQ(rc, -3);

    // Damage after the main header costs only what it hits: the archive
    // opens with the entries around it and says that it is damaged and why
    // (an extraction that took them all then ends as damaged), and the
    // entries are written; one whose header is whole and whose data is cut
    // is named.
    const QList<CRarFixtureEntry> three = {File("a", "alpha"), File("b", EntryBytes(500, 4)), File("c", "gamma")};
    const QByteArray sound = CRarFixtureWriter::Build(three, CRarFixtureOptions{GetParam()}).first();
    const int headerB = sound.indexOf("alpha") + 5;
    QByteArray flipped = sound;
    flipped[headerB + 2] = char(flipped[headerB + 2] ^ 0xFF);
    struct Case
    {
        const char* what;
        QByteArray bytes;
        const char* reason;
        QStringList written;
        QStringList named;
    };
    const QList<Case> cases = {{"damaged header", flipped, "damaged headers", {"a", "c"}, {}},
                               {"cut", sound.left(headerB + 100), "unexpected end of data", {"a"}, {"b"}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const QString path = m_Dir + "/" + c.what + ".rar";
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        QSharedPointer<CUnarcRAR> reader = Open(path, &rc);
        ASSERT_TRUE(reader) << rc;
        EXPECT_TRUE(reader->FoundDamage());
        EXPECT_EQ(reader->DamageReason(), QString(c.reason));
        m_Dest = m_Dir + "/out-" + c.what;
        ResetFakeSkipAnswers();
        for (int i = 0; i < c.named.size(); ++i)
            PushFakeSkipAnswer(CFMD_SKIP);
        EXPECT_EQ(ExtractAll(reader), 0);
        EXPECT_TRUE(reader->FoundDamage());
        QStringList named;
        for (const CAskFileInfo& asked : FakeSkipQuestionItems())
        {
            named << asked.name;
            EXPECT_EQ(asked.reason, QString(c.reason));
        }
        EXPECT_EQ(named, c.named);
        EXPECT_EQ(QDir(m_Dest).entryList(QDir::Files), c.written);
        for (const CRarFixtureEntry& e : three)
        {
            if (c.written.contains(e.name))
            {
                EXPECT_EQ(Read(m_Dest + "/" + e.name), e.data);
            }
        }
    }

    // A sound archive is not damaged.
    const QString whole = m_Dir + "/whole.rar";
    {
        QFile f(whole);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sound);
    }
    QSharedPointer<CUnarcRAR> reader = Open(whole, &rc);
    ASSERT_TRUE(reader) << rc;
    EXPECT_FALSE(reader->FoundDamage());
    EXPECT_TRUE(reader->DamageReason().isEmpty());
}

// Unix entries whose mode says symbolic link come out as links with their
// text (RAR 4 keeps it as the entry's data); an entry behind such a link is
// refused and nothing lands outside; a link that holds a later file's name
// is replaced, not written through.
TEST_P(UnarcRarVersions, SymbolicLinkEntriesAreLinksAndNeverWrittenThrough)
{
    const QString outside = m_Dir + "/outside";
    ASSERT_TRUE(QDir().mkpath(outside));
    auto unixEntry = [&](CRarFixtureEntry e, quint32 mode) {
        e.hostOs = GetParam() == 4 ? 3 : 1;
        e.attributes = mode;
        return e;
    };
    const QList<CRarFixtureEntry> entries = {
        unixEntry(File("a.txt", "alpha"), 0100644),       unixEntry(File("sl", "a.txt"), 0120777),
        unixEntry(File("link", outside.toUtf8()), 0120777), unixEntry(File("link/pwned", "evil"), 0100644),
        unixEntry(File("up", "../x"), 0120777),           unixEntry(File("up/y", "evil"), 0100644),
        unixEntry(File("over", "new"), 0100644)};
    const QStringList parts = Make(entries, GetParam());
    ASSERT_TRUE(QDir().mkpath(m_Dest));
    TestFiles::Write(m_Dest + "/kept.txt", "kept");
    ASSERT_TRUE(QFile::link("kept.txt", m_Dest + "/over"));

    const auto reader = Open(parts.first());
    ASSERT_TRUE(reader);
    ScriptedQuestions::PushOverwrite(Answer(CFMD_REPLACE_ALL));
    PushFakeSkipAnswer(CFMD_SKIP_ALL);
    EXPECT_EQ(ExtractAll(reader), 0);
    EXPECT_EQ(FakeSkipQuestionsAsked(), 1);
    EXPECT_EQ(TestFiles::LinkText(m_Dest + "/sl"), QByteArray("a.txt"));
    EXPECT_EQ(Read(m_Dest + "/sl"), QByteArray("alpha"));
    EXPECT_EQ(TestFiles::LinkText(m_Dest + "/link"), outside.toUtf8());
    EXPECT_EQ(TestFiles::LinkText(m_Dest + "/up"), QByteArray("../x"));
    EXPECT_FALSE(QFileInfo(m_Dest + "/over").isSymLink());
    EXPECT_EQ(Read(m_Dest + "/over"), QByteArray("new"));
    EXPECT_EQ(Read(m_Dest + "/kept.txt"), QByteArray("kept"));
    EXPECT_TRUE(Tree(outside).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(m_Dir + "/x"));
    EXPECT_EQ(Tree(m_Dest), (QStringList{"a.txt", "kept.txt", "link", "over", "sl", "up"}));
}

// Two entries of one name, one after the other, are duplicates and no
// damage: the first is extracted, the second named and left out, and the
// entries around them are extracted.
TEST_P(UnarcRarVersions, ConsecutiveEntriesOfOneNameAreDuplicates)
{
    const QList<CRarFixtureEntry> entries = {File("a.txt", "alpha"), File("dup.txt", "one"),
                                             File("dup.txt", "second copy"), File("z.txt", "last")};
    const QStringList parts = Make(entries, GetParam());
    const auto reader = Open(parts.first());
    ASSERT_TRUE(reader);
    PushFakeSkipAnswer(CFMD_SKIP);
    EXPECT_EQ(ExtractAll(reader), 0);
    EXPECT_EQ(Read(m_Dest + "/a.txt"), QByteArray("alpha"));
    EXPECT_EQ(Read(m_Dest + "/dup.txt"), QByteArray("one"));
    EXPECT_EQ(Read(m_Dest + "/z.txt"), QByteArray("last"));
    const QList<CAskFileInfo> asked = FakeSkipQuestionItems();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].failure, Rc::kCannotCreateFile);
    EXPECT_EQ(asked[0].GetFullPath(), m_Dest + "/dup.txt");
    EXPECT_FALSE(asked[0].reason.isEmpty());

    // A first copy the user keeps out leaves the second out all the same.
    TestFiles::Write(m_Dest + "/dup.txt", "old");
    ResetFakeSkipAnswers();
    PushFakeSkipAnswer(CFMD_SKIP);
    ScriptedQuestions::PushOverwrite(Answer(CFMD_SKIP_ALL));
    EXPECT_EQ(ExtractAll(reader), 0);
    EXPECT_EQ(Read(m_Dest + "/dup.txt"), QByteArray("old"));
    EXPECT_EQ(FakeSkipQuestionItems().size(), 1);

    // The listing shows one item of the name, and it extracts the first.
    QDir(m_Dest).removeRecursively();
    EXPECT_EQ(ExtractItems(reader, {reader->GetListID("dup.txt")}), 0);
    EXPECT_EQ(Read(m_Dest + "/dup.txt"), QByteArray("one"));
}

// Entries made on Unix come out with their stored permissions (less
// setuid); a folder closed to writing still receives its content; an entry
// of another host leaves the umask's rule.
TEST_P(UnarcRarVersions, UnixEntriesGetTheirStoredPermissions)
{
    auto unixEntry = [&](CRarFixtureEntry e, quint32 mode) {
        e.hostOs = GetParam() == 4 ? 3 : 1;
        e.attributes = mode;
        return e;
    };
    const QList<CRarFixtureEntry> entries = {
        unixEntry(Folder("ro"), 040500), unixEntry(File("ro/in.txt", "in"), 0100600),
        unixEntry(File("shared.txt", "s"), 0100640), unixEntry(File("suid", "x"), 0104755),
        unixEntry(File("fifo", QByteArray()), 010644), File("windows.txt", "w")};
    const QStringList parts = Make(entries, GetParam());
    const auto reader = Open(parts.first());
    ASSERT_TRUE(reader);
    PushFakeSkipAnswer(CFMD_SKIP);
    EXPECT_EQ(ExtractAll(reader), 0);
    // A FIFO is named and left out.
    EXPECT_FALSE(QFileInfo::exists(m_Dest + "/fifo"));
    const QList<CAskFileInfo> asked = FakeSkipQuestionItems();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].GetFullPath(), m_Dest + "/fifo");
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const struct
    {
        const char* path;
        int mode;
    } expected[] = {{"ro", 0500}, {"ro/in.txt", 0600}, {"shared.txt", 0640}, {"suid", 0755},
                    {"windows.txt", int(0666 & ~mask)}};
    for (const auto& e : expected) {
        struct stat st;
        ASSERT_EQ(0, ::lstat(QFile::encodeName(m_Dest + "/" + e.path).constData(), &st)) << e.path;
        EXPECT_EQ(int(st.st_mode & 07777), e.mode) << e.path;
    }
    EXPECT_EQ(Read(m_Dest + "/ro/in.txt"), QByteArray("in"));
    ::chmod(QFile::encodeName(m_Dest + "/ro").constData(), 0700);
}

INSTANTIATE_TEST_SUITE_P(Versions, UnarcRarVersions, ::testing::Values(4, 5),
                         [](const ::testing::TestParamInfo<int>& i) { return "Rar" + std::to_string(i.param); });

// RAR 5 keeps links in a redirection record: a symbolic link comes out as
// a link with the record's text, a hard link as a link to the file that
// this extraction wrote for the entry it names; a hard link whose file was
// not extracted (left out of the selection, or never in the archive) is
// reported and nothing is made for it.
TEST_F(UnarcRarTest, Rar5RedirectionRecordsAreLinks)
{
    CRarFixtureEntry a = File("d/a.txt", "alpha");
    a.hostOs = 1;
    const QStringList parts = Make({a, Link("d/sl", RAR_REDIR_UNIX_SYMLINK, "/nowhere/at/all"),
                                    Link("d/hard", RAR_REDIR_HARD_LINK, "d/a.txt"),
                                    Link("d/orphan", RAR_REDIR_HARD_LINK, "d/missing.txt")},
                                   5);
    const auto reader = Open(parts.first());
    ASSERT_TRUE(reader);
    PushFakeSkipAnswer(CFMD_SKIP);
    EXPECT_EQ(ExtractAll(reader), 0);
    EXPECT_EQ(FakeSkipQuestionsAsked(), 1);
    EXPECT_EQ(TestFiles::LinkText(m_Dest + "/d/sl"), QByteArray("/nowhere/at/all"));
    EXPECT_TRUE(TestFiles::SameFile(m_Dest + "/d/a.txt", m_Dest + "/d/hard"));
    EXPECT_EQ(Read(m_Dest + "/d/hard"), QByteArray("alpha"));
    EXPECT_EQ(Tree(m_Dest), (QStringList{"d", "d/a.txt", "d/hard", "d/sl"}));

    // The hard link alone: the file it names is not extracted.
    QDir(m_Dest).removeRecursively();
    ResetFakeSkipAnswers();
    PushFakeSkipAnswer(CFMD_SKIP);
    EXPECT_EQ(ExtractItems(reader, {reader->GetListID("d/hard")}), 0);
    EXPECT_EQ(FakeSkipQuestionsAsked(), 1);
    EXPECT_EQ(Tree(m_Dest), QStringList());
}

// A link may come before any file of its folder, or of the whole
// extraction (the destination not made yet): its folder is made for it, as
// for a file.
TEST_F(UnarcRarTest, ALinkIsMadeWhereItsFolderIsNotThereYet)
{
    CRarFixtureEntry a = File("d/a.txt", "alpha");
    a.hostOs = 1;
    const QStringList parts = Make({Link("first", RAR_REDIR_UNIX_SYMLINK, "d/a.txt"), a,
                                    Link("e/sl", RAR_REDIR_UNIX_SYMLINK, "../d/a.txt"),
                                    Link("f/g/hard", RAR_REDIR_HARD_LINK, "d/a.txt")},
                                   5);
    const auto reader = Open(parts.first());
    ASSERT_TRUE(reader);
    ASSERT_FALSE(QFileInfo::exists(m_Dest));
    EXPECT_EQ(ExtractAll(reader), 0);
    EXPECT_EQ(FakeSkipQuestionsAsked(), 0);
    EXPECT_EQ(TestFiles::LinkText(m_Dest + "/first"), QByteArray("d/a.txt"));
    EXPECT_EQ(TestFiles::LinkText(m_Dest + "/e/sl"), QByteArray("../d/a.txt"));
    EXPECT_TRUE(TestFiles::SameFile(m_Dest + "/d/a.txt", m_Dest + "/f/g/hard"));
    EXPECT_EQ(Tree(m_Dest), (QStringList{"d", "d/a.txt", "e", "e/sl", "f", "f/g", "f/g/hard", "first"}));
}

// A version 5 name longer than the decompression library takes: that entry
// is named, and the entries after it, which the library would lose with it,
// are written, whether it comes first or between others.
TEST_F(UnarcRarTest, AnEntryWhoseNameTheLibraryRefusesCostsNoOtherEntry)
{
    const QString deep = QString("d/").repeated(1050) + "f";
    const QString wide = QString("w").repeated(200) + "/" + QString("y").repeated(1900);
    const QList<QList<CRarFixtureEntry>> layouts = {
        {File(deep, "deep"), File("plain.txt", "plain")},
        {File("a.txt", "alpha"), File(deep, "deep"), File("plain.txt", "plain"), File(wide, "wide"),
         File("z.txt", "zed")},
    };
    for (const QList<CRarFixtureEntry>& entries : layouts)
    {
        SCOPED_TRACE(entries.size());
        ASSERT_TRUE(QDir(m_Dest).removeRecursively());
        ResetFakeSkipAnswers();
        const QStringList parts = Make(entries, 5, 0, QString("long%1.rar").arg(entries.size()));
        const auto reader = Open(parts.first());
        ASSERT_TRUE(reader);
        for (int i = 0; i < 2; ++i)
            PushFakeSkipAnswer(CFMD_SKIP);
        EXPECT_EQ(ExtractAll(reader), 0);
        QStringList named;
        for (const CAskFileInfo& asked : FakeSkipQuestionItems())
        {
            EXPECT_EQ(asked.failure, Rc::kCannotCreateFile);
            named << asked.name;
        }
        QStringList files;
        for (const CRarFixtureEntry& e : entries)
        {
            if (e.name.size() < 2048)
                EXPECT_EQ(Read(m_Dest + "/" + e.name), e.data) << qPrintable(e.name);
            else
                files << e.name.section('/', -1);
        }
        EXPECT_EQ(named, files);
    }
}

namespace
{
// An entry made on the system `host` (its number in the archive's version).
CRarFixtureEntry OnHost(CRarFixtureEntry e, int host)
{
    e.hostOs = host;
    return e;
}

CRarFixtureEntry Versioned(const QString& name, const QByteArray& data, int version)
{
    CRarFixtureEntry e = File(name, data);
    e.fileVersion = version;
    return e;
}

CRarFixtureEntry Timed(const QString& name, const QDateTime& time, CRarFixtureEntry::Time5 form)
{
    CRarFixtureEntry e = File(name, name.toUtf8());
    e.modified = time;
    e.time5 = form;
    return e;
}

// A link made on Windows: no POSIX mode, the record alone says link.
CRarFixtureEntry WindowsLink(const QString& name, int redirection, const QString& to)
{
    CRarFixtureEntry e = Link(name, redirection, to);
    e.hostOs = 0;
    e.attributes = 0x20;
    return e;
}
} // namespace

// Forms that other writers give sound archives: each entry is listed and
// written under the name, with the time and as the kind of entry that its
// headers give. Up to version 4 a backslash separates folders whatever
// system made the entry; version 5 keeps an older version of a file beside
// it (";" and its number), keeps times in a time record (Unix seconds or
// Windows ticks) and links as Windows symbolic links, junctions and copies.
TEST_F(UnarcRarTest, SoundFormsOfOtherWritersAreReadAsTheirHeadersSay)
{
    using Time5 = CRarFixtureEntry::Time5;
    const QDateTime stored(QDate(2018, 9, 26), QTime(12, 34, 56), Qt::LocalTime);
    const QDateTime older(QDate(1999, 12, 31), QTime(23, 59, 58), Qt::LocalTime);
    const QString kanji = QString::fromUtf8("\xe8\xa1\xa8\xe3\x81\xa0\xe3\x82\x88");
    const struct
    {
        const char* name;
        int version;
        QList<CRarFixtureEntry> entries;
        QStringList listed;                  // the items' paths, in archive order
        QStringList tree;                    // what the extraction leaves
        QList<QPair<QString, QByteArray>> data;  // file contents, or link texts where `links` says
        QStringList links;                   // paths that are symbolic links
        QList<QPair<QString, QDateTime>> times;  // listed and written times
    } rows[] = {
        {"rar4 folders of every host",
         4,
         {Folder("testdir"), OnHost(File("testdir\\test.txt", "unix"), 3), File("w/x.txt", "windows"),
          OnHost(File(kanji + "\\" + kanji + ".txt", "os2"), 1)},
         {"testdir", "testdir/test.txt", "w/x.txt", kanji + "/" + kanji + ".txt"},
         {"testdir", "testdir/test.txt", "w", "w/x.txt", kanji, kanji + "/" + kanji + ".txt"},
         {{"testdir/test.txt", "unix"}, {"w/x.txt", "windows"}, {kanji + "/" + kanji + ".txt", "os2"}},
         {},
         {}},
        {"rar5 file versions",
         5,
         {File("bin/2to3", "third"), Versioned("bin/2to3", "second", 2), Versioned("bin/2to3", "first", 1)},
         {"bin/2to3", "bin/2to3;2", "bin/2to3;1"},
         {"bin", "bin/2to3", "bin/2to3;1", "bin/2to3;2"},
         {{"bin/2to3", "third"}, {"bin/2to3;2", "second"}, {"bin/2to3;1", "first"}},
         {},
         {}},
        {"rar5 time records",
         5,
         {Timed("helloworld.txt", stored, Time5::UnixRecord), Timed("ticks.txt", older, Time5::WindowsRecord),
          Timed("field.txt", stored, Time5::Header)},
         {"helloworld.txt", "ticks.txt", "field.txt"},
         {"field.txt", "helloworld.txt", "ticks.txt"},
         {{"helloworld.txt", "helloworld.txt"}},
         {},
         {{"helloworld.txt", stored}, {"ticks.txt", older}, {"field.txt", stored}}},
        {"rar5 windows links",
         5,
         {OnHost(File("d/a.txt", "alpha"), 0), WindowsLink("sl", RAR_REDIR_WINDOWS_SYMLINK, "d\\a.txt"),
          WindowsLink("e/up", RAR_REDIR_WINDOWS_SYMLINK, "..\\d"), WindowsLink("j", RAR_REDIR_JUNCTION, "d"),
          WindowsLink("copy", RAR_REDIR_FILE_COPY, "d/a.txt")},
         {"d/a.txt", "sl", "e/up", "j", "copy"},
         {"copy", "d", "d/a.txt", "e", "e/up", "j", "sl"},
         {{"sl", "d/a.txt"}, {"e/up", "../d"}, {"j", "d"}, {"copy", "alpha"}},
         {"sl", "e/up", "j"},
         {}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(QDir(m_Dest).removeRecursively());
        ResetFakeSkipAnswers();
        const QStringList parts = Make(row.entries, row.version, 0, QString(row.name).replace(' ', '_') + ".rar");
        const auto reader = Open(parts.first());
        ASSERT_TRUE(reader);
        QStringList listed;
        for (const CTreeItemPtr& node : qAsConst(reader->m_ItemList))
        {
            if (!(node->m_Item->m_Attr & ITEM_ATTR_IMPLICIT_DIR))
                listed << node->m_Item->m_Path.FullPath();
        }
        EXPECT_EQ(listed, row.listed);
        EXPECT_EQ(ExtractAll(reader), 0);
        EXPECT_EQ(FakeSkipQuestionsAsked(), 0);
        EXPECT_EQ(Tree(m_Dest), row.tree);
        for (const auto& item : row.data)
        {
            const QString path = m_Dest + "/" + item.first;
            if (row.links.contains(item.first))
                EXPECT_EQ(TestFiles::LinkText(path), item.second) << qPrintable(item.first);
            else
                EXPECT_EQ(Read(path), item.second) << qPrintable(item.first);
            EXPECT_EQ(QFileInfo(path).isSymLink(), row.links.contains(item.first)) << qPrintable(item.first);
        }
        for (const auto& time : row.times)
        {
            EXPECT_EQ(reader->m_ItemList.at(row.listed.indexOf(time.first))->m_Item->m_Modified, time.second)
                << qPrintable(time.first);
            EXPECT_EQ(QFileInfo(m_Dest + "/" + time.first).lastModified(), time.second) << qPrintable(time.first);
        }
    }
    // A copy is a file of its own, never a second name of the first.
    EXPECT_FALSE(TestFiles::SameFile(m_Dest + "/d/a.txt", m_Dest + "/copy"));
}

TEST(UnarcRarNames, FirstPartPaths)
{
    const struct
    {
        const char* path;
        const char* first;
    } cases[] = {
        {"/d/name.part3.rar", "/d/name.part1.rar"},     {"/d/name.part03.rar", "/d/name.part01.rar"},
        {"/d/name.part1.rar", "/d/name.part1.rar"},     {"/d/Name.PART12.RAR", "/d/Name.PART01.RAR"},
        {"/d/name.partial.rar", "/d/name.partial.rar"}, {"/d/name.rar", "/d/name.rar"},
        {"/d.part2.rar/x.rar", "/d.part2.rar/x.rar"},   {"/d/name.part2.zip", "/d/name.part2.zip"},
        // A hidden file's name with nothing before its number is no part
        // name here, in a folder or not.
        {"/d/.part3.rar", "/d/.part3.rar"},             {".part3.rar", ".part3.rar"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CUnarcRAR::FirstPartPath(c.path), QString(c.first)) << c.path;
}

TEST(UnarcRarRegistration, TheOpenManagerTakesItAsAPrototype)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CRarFixtureOptions o;
    o.version = 5;
    o.partDataSize = 4000;
    const QStringList parts = CRarFixtureWriter::Write(dir.filePath("set.rar"), TopTree(), o);
    ASSERT_EQ(parts.size(), 3);

    CUnarcMan& manager = CUnarcMan::instance();
    const QList<IUnarcPtr> before = manager.GetPrototypes();
    ASSERT_TRUE(manager.SetPrototypes({IUnarcPtr(new CUnarcRAR)}));
    IUnarcPtr reader;
    EXPECT_EQ(manager.TryOpen(reader, parts[2], true, nullptr), 0);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->m_ItemList.size(), TopTree().size());
    EXPECT_TRUE(reader.dynamicCast<CUnarcRAR>());

    // Without its first part nothing can be read.
    ASSERT_TRUE(QFile::remove(parts[0]));
    reader.clear();
    EXPECT_EQ(manager.TryOpen(reader, parts[1], true, nullptr), -13);
    EXPECT_FALSE(reader);
    manager.SetPrototypes(before);
}

// Each item that fails reaches the skip question on its own, with why it
// failed: a refused name, a folder that a file stands in the way of, and
// damaged data; the items between them are extracted.
TEST_P(UnarcRarVersions, EachFailedItemIsAskedAboutWithItsReason)
{
    QList<CRarFixtureEntry> entries = {File("../escape.txt", "x"), File("one.txt", "one"),
                                       File("blocked/in.txt", "in"), File("damaged.bin", EntryBytes(400, 2)),
                                       File("two.txt", "two")};
    CRarFixtureOptions o;
    o.version = GetParam();
    QByteArray bytes = CRarFixtureWriter::Build(entries, o).first();
    const int at = bytes.indexOf(EntryBytes(400, 2));
    bytes[at + 100] = char(bytes[at + 100] ^ 0x20);
    const QString path = m_Dir + "/failing.rar";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    ASSERT_TRUE(QDir().mkpath(m_Dest));
    {
        QFile f(m_Dest + "/blocked");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const auto reader = Open(path);
    ASSERT_TRUE(reader);
    for (int i = 0; i < 3; ++i)
        PushFakeSkipAnswer(CFMD_SKIP);
    EXPECT_EQ(ExtractAll(reader), 0);
    EXPECT_EQ(Read(m_Dest + "/one.txt"), QByteArray("one"));
    EXPECT_EQ(Read(m_Dest + "/two.txt"), QByteArray("two"));
    EXPECT_FALSE(QFileInfo::exists(m_Dest + "/damaged.bin"));
    const QList<CAskFileInfo> asked = FakeSkipQuestionItems();
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[0].failure, -23);
    EXPECT_EQ(asked[0].name, "escape.txt");
    EXPECT_EQ(asked[0].reason, ExtractRefusal::LeadsOutside());
    EXPECT_TRUE(asked[1].failure == -22 || asked[1].failure == -23) << asked[1].failure;
    EXPECT_FALSE(asked[1].reason.isEmpty());
    EXPECT_EQ(asked[2].failure, -3);
    EXPECT_EQ(asked[2].name, "damaged.bin");
}
