// A password belongs to an entry. An encrypted entry that the password does
// not open is asked about again (or, with -f, named as a wrong password)
// while every other entry is extracted; an entry that passed its password
// check and then fails is damaged. Nothing the run wrote is removed because
// another entry failed, and the archive as a whole has a wrong password only
// when the password opened none of its encrypted entries. One table over
// ZipCrypto and WinZip AES ZIP archives, 7z and the Zq format.
#include "cli/CliKit.h"

#include <QFile>
#include <QtEndian>

#include "support/TestFiles.h"
#include "support/ZipCryptoCheck.h"

using namespace cli;

namespace
{
const QString kWrong = "Wrong password.";
const QString kArchiveWrong = "Cannot extract files from the encrypted archive, wrong password.";
const QString kArchiveRequired = "Cannot extract files from the encrypted archive, password required.";

enum Format
{
    kZipCrypto,
    kZipAes,
    kSevenZip,
};

QByteArray Content(const QString& name)
{
    // Text that compresses, different for each file.
    return TestFiles::RandomBytes(2300, qHash(name)).toBase64();
}

struct Case
{
    QString label;
    QString archive;
    QStringList options;          // after "x"
    QByteArray typed;             // on the pipe, for the questions
    int status = 5;
    QStringList written;          // the sources that must come out whole
    QMap<QString, QString> named; // entry -> the failure it is named with
    QString archiveLine;          // the run's last line, or empty: none of the archive-wide lines
    int prompts = 0;              // password questions asked
};
} // namespace

class EntryPasswords : public ConsoleCli
{
protected:
    void SetUp() override
    {
        ConsoleCli::SetUp();
        for (const QString name : {"p1", "p2", "e1", "p3", "a1", "a2", "b1", "b2", "f1", "f2", "f3", "f4", "f5", "f6",
                                   "f7", "z1", "z2", "z3"})
            Write(Path("in/" + name), Content(name));
    }

    void Run(const QString& program, const QStringList& args)
    {
        ASSERT_TRUE(Tool(Path("in"), program, args)) << qPrintable(program + " " + args.join(' '));
    }

    // Adds `names` to `archive` (made in the test folder), encrypted with
    // `password` unless it is empty.
    void Add(Format format, const QString& archive, const QString& password, const QStringList& names)
    {
        const QString target = "../" + archive;
        if (format == kZipCrypto) {
            Run("zip", QStringList{"-q"} + (password.isEmpty() ? QStringList() : QStringList{"-P", password})
                           + QStringList{target} + names);
            return;
        }
        QStringList args = {"a", "-bd"};
        if (format == kZipAes)
            args << "-tzip";
        else
            args << "-ms=off";
        if (!password.isEmpty()) {
            args << "-p" + password;
            if (format == kZipAes)
                args << "-mem=AES256";
        }
        Run("7z", args + QStringList{target} + names);
    }

    // Where the data of an entry of a non-solid 7z archive starts: the
    // packed streams follow the 32-byte start header in item order.
    qint64 SevenZipData(const QString& archive, const QString& name, const QString& password)
    {
        const QString listing = Listing7z(archive, password);
        qint64 at = 32;
        QString path;
        for (const QString& line : listing.split('\n')) {
            const QString text = line.trimmed();
            if (text.startsWith("Path = "))
                path = text.mid(7);
            else if (text.startsWith("Packed Size = ") && path != archive) {
                if (path == name)
                    return at;
                at += text.mid(14).toLongLong();
            }
        }
        return -1;
    }

    QString Listing7z(const QString& archive, const QString& password)
    {
        QProcess p;
        p.setWorkingDirectory(m_dir);
        p.start("7z", {"l", "-slt", "-p" + password, archive});
        p.waitForFinished(-1);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // A copy of `archive` with one byte flipped inside the data of each of
    // `names`.
    void Damage(Format format, const QString& archive, const QStringList& names, const QString& to)
    {
        QByteArray bytes = TestFiles::Read(Path(archive));
        for (const QString& name : names) {
            const qint64 at = format == kSevenZip ? SevenZipData(archive, name, "secret") : ZipCryptoCheck::DataOffset(bytes, name);
            ASSERT_GT(at, 0) << qPrintable(name);
            ASSERT_LT(at + 100, bytes.size()) << qPrintable(name);
            bytes[int(at + 100)] = char(bytes.at(int(at + 100)) ^ 0x5A);
        }
        Write(Path(to), bytes);
    }

    struct BuildStep
    {
        QString password;
        QStringList names;
    };

    // Makes `archive` step by step. A ZipCrypto archive is made again while
    // one of the `wrong` passwords passes the check of one of its encrypted
    // entries (one time in 256 each): a wrong password must fail the check.
    void Make(Format format, const QString& archive, const QList<BuildStep>& steps, const QStringList& wrong)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            QFile::remove(Path(archive));
            for (const BuildStep& step : steps)
                Add(format, archive, step.password, step.names);
            if (format != kZipCrypto || ::testing::Test::HasFatalFailure())
                return;
            const QByteArray zip = TestFiles::Read(Path(archive));
            bool lucky = false;
            for (const BuildStep& step : steps)
                lucky = lucky || ZipCryptoCheck::AWrongPasswordPasses(zip, step.names, step.password, wrong);
            if (!lucky)
                return;
        }
        FAIL() << "every ZipCrypto archive let a wrong password through";
    }

    // A made-up wrong password that passes the check byte of exactly one of
    // the ZipCrypto entries `names` of `archive`.
    QString WrongPasswordPassingOneCheck(const QString& archive, const QStringList& names)
    {
        const QByteArray zip = TestFiles::Read(Path(archive));
        for (int i = 0; i < 100000; ++i) {
            const QString candidate = QString("w%1").arg(i);
            int passing = 0;
            for (const QString& name : names)
                passing += ZipCryptoCheck::Passes(zip, name, candidate.toUtf8()) ? 1 : 0;
            if (passing == 1)
                return candidate;
        }
        ADD_FAILURE() << "no made-up password passes a check byte";
        return QString();
    }

    QString Suffix(Format format) const { return format == kSevenZip ? ".7z" : ".zip"; }
    QString Tag(Format format) const
    {
        return format == kZipCrypto ? "crypto" : format == kZipAes ? "aes" : "7z";
    }

    // The archives of one format, and the rows that run them.
    QList<Case> Rows(Format format)
    {
        const QString tag = Tag(format);
        const QString mixed = "mixed-" + tag + Suffix(format);
        Make(format, mixed, {{"", {"p1", "p2"}}, {"secret", {"e1"}}, {"", {"p3"}}}, {"nope", ""});
        const QString mixedDamaged = "mixed-damaged-" + tag + Suffix(format);
        Damage(format, mixed, {"e1"}, mixedDamaged);
        const QString two = "two-" + tag + Suffix(format);
        Make(format, two, {{"pwa", {"a1", "a2"}}, {"pwb", {"b1", "b2"}}}, {"pwa"});
        const QString seven = "seven-" + tag + Suffix(format);
        Make(format, seven, {{"secret", {"f1", "f2", "f3", "f4", "f5", "f6", "f7"}}}, {});
        const QString several = "several-" + tag + Suffix(format);
        Damage(format, seven, {"f1", "f2", "f3", "f4"}, several);
        if (::testing::Test::HasFatalFailure())
            return {};

        const bool sevenZip = format == kSevenZip;
        const QStringList plain = {"p1", "p2", "p3"};
        QList<Case> rows;
        rows << Case{"mixed, wrong password", mixed, {"-f", "-pass=nope"}, {}, 5, plain, {{"e1", kWrong}},
                    kArchiveWrong, 0};
        rows << Case{"mixed, no password", mixed, {"-f"}, {}, 5, plain, {{"e1", kWrong}}, kArchiveRequired, 0};
        rows << Case{"mixed, wrong password then the right one asked for", mixed, {"-pass=nope"}, "secret\n", 0,
                    plain + QStringList{"e1"}, {}, {}, 1};
        // A 7z block has no password check of its own, and ZIP's let a wrong
        // password through now and then: data that fails with a password
        // that opened nothing else is a wrong password.
        rows << Case{"mixed, encrypted entry damaged", mixedDamaged, {"-f", "-pass=secret"}, {}, 5, plain,
                    {{"e1", kWrong}}, kArchiveWrong, 0};
        // The right password typed again for it ends the questions.
        rows << Case{"mixed, encrypted entry damaged, asked", mixedDamaged, {}, "secret\nsecret\n", 5, plain,
                    {{"e1", kWrong}}, {}, 2};
        if (!sevenZip)
            rows << Case{"two passwords, the second asked for", two, {"-pass=pwa"}, "pwb\n", 0,
                         {"a1", "a2", "b1", "b2"}, {}, {}, 1};
        // A 7z block has no password check: b1 and b2, which the password
        // that opened a1 and a2 does not decode, cannot be told from
        // damage, and are named so.
        rows << Case{"two passwords, -f", two, {"-f", "-pass=pwa"}, {}, 5, {"a1", "a2"},
                    {{"b1", sevenZip ? kDamaged : kWrong}, {"b2", sevenZip ? kDamaged : kWrong}}, {}, 0};
        // The right password typed again for b1 gives up on it; b2 then
        // has its own question.
        if (!sevenZip)
            rows << Case{"two passwords, the first typed again", two, {"-pass=pwa"}, "pwa\npwa\n", 5, {"a1", "a2"},
                         {{"b1", kWrong}, {"b2", kWrong}}, {}, 2};
        // ESC at the prompt cancels the run.
        rows << Case{"two passwords, the question declined", two, {"-pass=pwa"}, {}, sevenZip ? 5 : 4,
                     sevenZip ? QStringList{"a1", "a2"} : QStringList{},
                     sevenZip ? QMap<QString, QString>{{"b1", kDamaged}, {"b2", kDamaged}} : QMap<QString, QString>{},
                     {}, sevenZip ? 0 : 1};
        // An empty answer offers to skip: this entry (S) or every entry the
        // password does not open (SA); the plain entries come out either way.
        rows << Case{"mixed, every entry skipped in two answers", mixed, {}, "\nSA\n", 5, plain, {{"e1", kWrong}},
                     {}, 1};
        rows << Case{"mixed, a wrong password typed, then skip all", mixed, {}, "nope\n\nSA\n", 5, plain,
                     {{"e1", kWrong}}, {}, 2};
        rows << Case{"mixed, skip answered Cancel", mixed, {}, "\nC\n", 4, {}, {}, {}, 1};
        if (!sevenZip)
            rows << Case{"two passwords, the first skipped, the second typed", two, {"-pass=pwa"}, "\nS\npwb\n", 5,
                         {"a1", "a2", "b2"}, {{"b1", kWrong}}, {}, 2};
        rows << Case{"four entries damaged", several, {"-f", "-pass=secret"}, {}, 5, {"f5", "f6", "f7"},
                    {{"f1", kDamaged}, {"f2", kDamaged}, {"f3", kDamaged}, {"f4", kDamaged}}, {}, 0};
        if (format == kZipCrypto) {
            // ZipCrypto's one check byte lets a wrong password through one
            // time in 256: one that passes an entry's check and opens
            // nothing is still a wrong password for every entry.
            const QString lucky = WrongPasswordPassingOneCheck(seven, {"f1", "f2", "f3", "f4", "f5", "f6", "f7"});
            QMap<QString, QString> named;
            for (const QString name : {"f1", "f2", "f3", "f4", "f5", "f6", "f7"})
                named.insert(name, kWrong);
            rows << Case{"a wrong password that passes one check byte", seven, {"-f", "-pass=" + lucky}, {}, 5, {},
                         named, kArchiveWrong, 0};
        }
        return rows;
    }

    void Check(const Case& row, int n)
    {
        SCOPED_TRACE(qPrintable(row.label + ", " + row.archive));
        const QString out = Path(QString("out%1").arg(n));
        const Result r = Zq(m_dir, QStringList{"x"} + row.options + QStringList{row.archive, out}, row.typed);
        EXPECT_EQ(r.status, row.status) << qPrintable(r.out);
        QMap<QString, QByteArray> expected;
        for (const QString& name : row.written)
            expected.insert(name, Content(name));
        EXPECT_EQ(Tree(out), expected) << qPrintable(r.out);
        for (auto it = row.named.constBegin(); it != row.named.constEnd(); ++it)
            EXPECT_TRUE(r.out.contains("\n\"" + it.key() + "\": " + it.value())) << qPrintable(it.key() + "\n" + r.out);
        // Nothing else is named: the entries written are no failures.
        EXPECT_EQ(r.out.count("\": "), row.named.size()) << qPrintable(r.out);
        if (row.archiveLine.isEmpty())
            EXPECT_FALSE(r.out.contains("Cannot extract files from the encrypted archive")) << qPrintable(r.out);
        else
            EXPECT_TRUE(r.out.endsWith(row.archiveLine + " \"" + Path(row.archive) + "\"\n")) << qPrintable(r.out);
        EXPECT_EQ(r.out.count("type password") + r.out.count("try again"), row.prompts) << qPrintable(r.out);
        EXPECT_EQ(r.status == 0, r.out.contains("Complete!")) << qPrintable(r.out);
    }
};

TEST_F(EntryPasswords, EachEntryFailsAloneAndWhatWasWrittenStays)
{
    int n = 0;
    for (const Format format : {kZipCrypto, kZipAes, kSevenZip}) {
        const QList<Case> rows = Rows(format);
        ASSERT_FALSE(rows.isEmpty());
        for (const Case& row : rows)
            Check(row, ++n);
    }

    // A WinZip AES archive cut inside its fourth entry: the three before it
    // are whole and stay.
    const QByteArray aes = TestFiles::Read(Path("seven-aes.zip"));
    const int fourth = ZipCryptoCheck::DataOffset(aes, "f4");
    ASSERT_GT(fourth, 0);
    Write(Path("cut-aes.zip"), aes.left(fourth + 47));
    const Result r = Zq(m_dir, {"x", "-f", "-pass=secret", "cut-aes.zip", Path("cut")});
    EXPECT_EQ(r.status, 5) << qPrintable(r.out);
    // Damage (whose reason may add that a wrong password of f4's own is not
    // ruled out), never a wrong password.
    EXPECT_FALSE(r.out.contains(kWrong)) << qPrintable(r.out);
    EXPECT_FALSE(r.out.contains("Cannot extract files from the encrypted archive")) << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains("\n\"f4\": " + kDamaged)) << qPrintable(r.out);
    QMap<QString, QByteArray> first;
    for (const QString name : {"f1", "f2", "f3"})
        first.insert(name, Content(name));
    EXPECT_EQ(Tree(Path("cut")), first) << qPrintable(r.out);
}

// The Zq format keeps one password for the whole archive, checked against
// its sealed header: a wrong or missing password is the archive's; a block
// that fails after it is damage, and costs only the items in it.
TEST_F(EntryPasswords, ZqArchivesKeepOnePasswordAndDamageCostsOnlyItsBlock)
{
    Write(Path("in/big1"), Noise(1024 * 1024, 3));
    Write(Path("in/big2"), Noise(1024 * 1024, 4));
    ASSERT_EQ(Zq(Path("in"), {"a", "-f", "-pass=secret", "../enc.zq", "big1", "z1", "big2", "z2"}).status, 0);
    const QByteArray whole = TestFiles::Read(Path("enc.zq"));
    const int first = whole.indexOf(Noise(1024 * 1024, 3).left(64));
    ASSERT_LT(first, 0); // encrypted: the noise is not there as it is
    QByteArray both = whole;
    both[200000] = char(both.at(200000) ^ 0x5A);
    both[1400000] = char(both.at(1400000) ^ 0x5A);
    Write(Path("both.zq"), both);

    struct ZqRow
    {
        QString label;
        QString archive;
        QStringList options;
        QStringList written;
        QStringList damaged;
        QString archiveLine;
    } rows[] = {
        {"wrong password", "enc.zq", {"-f", "-pass=nope"}, {}, {}, kArchiveWrong},
        {"no password", "enc.zq", {"-f"}, {}, {}, kArchiveRequired},
        {"two blocks damaged", "both.zq", {"-f", "-pass=secret"}, {"z1", "z2"}, {"big1", "big2"}, {}},
    };
    int n = 0;
    for (const ZqRow& row : rows) {
        SCOPED_TRACE(qPrintable(row.label));
        const QString out = Path(QString("zout%1").arg(++n));
        const Result r = Zq(m_dir, QStringList{"x"} + row.options + QStringList{row.archive, out});
        EXPECT_EQ(r.status, 5) << qPrintable(r.out);
        QMap<QString, QByteArray> expected;
        for (const QString& name : row.written)
            expected.insert(name, Content(name));
        EXPECT_EQ(Tree(out), expected) << qPrintable(r.out);
        for (const QString& name : row.damaged)
            EXPECT_TRUE(r.out.contains("\n\"" + name + "\": " + kDamaged)) << qPrintable(r.out);
        if (!row.archiveLine.isEmpty())
            EXPECT_TRUE(r.out.endsWith(row.archiveLine + " \"" + Path(row.archive) + "\"\n")) << qPrintable(r.out);
        else
            EXPECT_FALSE(r.out.contains("password")) << qPrintable(r.out);
    }
}

// Without -f, the plain entries of a large mixed archive come out in two
// answers: an empty password, then "skip all".
TEST_F(EntryPasswords, LargeMixedArchiveNeedsTwoAnswers)
{
    QStringList plainBefore, encrypted, plainAfter;
    for (int i = 0; i < 600; ++i) {
        const QString name = QString("f%1").arg(i, 3, 10, QLatin1Char('0'));
        Write(Path("in/" + name), name.toUtf8());
        (i < 200 ? plainBefore : i < 500 ? encrypted : plainAfter) << name;
    }
    ASSERT_TRUE(Tool(Path("in"), "zip", QStringList{"-q", "../big.zip"} + plainBefore));
    ASSERT_TRUE(Tool(Path("in"), "zip", QStringList{"-q", "-P", "secret", "../big.zip"} + encrypted));
    ASSERT_TRUE(Tool(Path("in"), "zip", QStringList{"-q", "../big.zip"} + plainAfter));

    const Result r = Zq(m_dir, {"x", "big.zip", Path("out")}, "\nSA\n");
    EXPECT_EQ(r.status, 5) << qPrintable(r.out.right(2000));
    EXPECT_EQ(r.out.count("type password") + r.out.count("try again"), 1) << qPrintable(r.out.right(2000));
    EXPECT_EQ(r.out.count("Skip(S), Skip all(SA), Cancel(C): "), 1);
    EXPECT_EQ(r.out.count(": Wrong password."), encrypted.size());
    QMap<QString, QByteArray> expected;
    for (const QString& name : plainBefore + plainAfter)
        expected.insert(name, name.toUtf8());
    EXPECT_EQ(Tree(Path("out")), expected);
}
