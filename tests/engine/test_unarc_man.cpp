// The open manager: what it rejects before any reader runs, the order of the
// readers and the codes that stop the probe, questions asked on the main
// thread while the probe thread waits, exceptions, and a second open started
// while one runs.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <stdexcept>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QThread>
#include <QTimer>

#include "engine/UnarcMan.h"
#include "foundation/ErrorHandler.h"
#include "foundation/FileFactory.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeUnarc.h"
#include "support/ScriptedQuestions.h"
#include "support/IsolatedSettingsAtStart.h"

namespace {

CFakeEntry FileEntry(const QString& path, bool encrypted = false)
{
    CFakeEntry e;
    e.path = path;
    e.data = "data";
    e.encrypted = encrypted;
    return e;
}

QByteArray Utf16(const QString& text, bool bigEndian)
{
    QByteArray out;
    if (!bigEndian)
        out.append("\xFF\xFE", 2);
    for (QChar c : text) {
        const ushort u = c.unicode();
        const char hi = char(u >> 8), lo = char(u & 0xFF);
        if (bigEndian) {
            out.append(hi);
            out.append(lo);
        } else {
            out.append(lo);
            out.append(hi);
        }
    }
    return out;
}

QString TagOf(const IUnarcPtr& reader)
{
    CFakeUnarc* fake = dynamic_cast<CFakeUnarc*>(reader.data());
    return fake ? fake->m_Archive->tag : QString();
}

class UnarcManTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        ASSERT_TRUE(m_Tmp.isValid());
        ScriptedQuestions::Reset();
        for (const char* tag : {"zq", "7z", "rar", "zip"}) {
            QSharedPointer<CFakeArchive> archive(new CFakeArchive);
            archive->tag = tag;
            archive->openResult = -1; // not this format
            archive->entries = {FileEntry("f.txt")};
            m_Kinds.append(archive);
        }
        QList<IUnarcPtr> prototypes;
        for (const auto& archive : m_Kinds)
            prototypes.append(MakeFakeReader(archive));
        ASSERT_TRUE(Man().SetPrototypes(prototypes));
        Write("file.zq", "ZQ-bytes");
    }

    void TearDown() override { Man().SetPrototypes({}); }

    static CUnarcMan& Man() { return CUnarcMan::instance(); }

    QString P(const QString& name) const { return m_Tmp.path() + "/" + name; }

    void Write(const QString& name, const QByteArray& data)
    {
        QFile f(P(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    QList<int> Tried() const
    {
        QList<int> clones;
        for (const auto& archive : m_Kinds)
            clones.append(archive->clones);
        return clones;
    }

    int Open(IUnarcPtr& reader, const QString& path, const QString& password = QString(), bool noAlert = false)
    {
        return Man().TryOpen(reader, path, nullptr, password, noAlert);
    }

    QTemporaryDir m_Tmp;
    QList<QSharedPointer<CFakeArchive>> m_Kinds;
};

} // namespace

TEST_F(UnarcManTest, RejectsWhatCannotBeAnArchive)
{
    const QString page = "<!DOCTYPE html>\n<html><head><title>Download</title></head><body>moved</body></html>\n";
    ASSERT_TRUE(QDir().mkpath(P("folder.zip")));
    Write("x.zip", "");
    Write("x.dat", "");
    Write("page.rar", page.toUtf8());
    Write("page16le.zip", Utf16(page, false));
    Write("page16be.zip", Utf16(page, true));
    Write("page.dat", page.toUtf8());
    Write("headscript.7z", "<HEAD><meta charset=utf-8></script>");
    Write("nul.zip", QByteArray("<html><body>") + QByteArray(1, '\0') + "</body></html>");

    const struct {
        const char* name;
        int result;
        bool readersTried;
    } cases[] = {
        {"missing.zip", -1, false},
        {"folder.zip", -1, false},
        {"x.zip", -20, false},
        {"x.dat", -1, true},          // not an archive name: the readers decide
        {"page.rar", -21, false},
        {"page16le.zip", -21, false},
        {"page16be.zip", -21, false},
        {"page.dat", -1, true},
        {"headscript.7z", -21, false}, // "script>" closes the pair
        {"nul.zip", -1, true},         // a control character rules the decoding out
    };
    for (const auto& c : cases) {
        for (const auto& archive : m_Kinds)
            archive->clones = 0;
        IUnarcPtr reader;
        EXPECT_EQ(Open(reader, P(c.name)), c.result) << c.name;
        EXPECT_TRUE(reader.isNull()) << c.name;
        EXPECT_EQ(Tried() == (QList<int>{1, 1, 1, 1}), c.readersTried) << c.name;
        EXPECT_EQ(Tried() == (QList<int>{0, 0, 0, 0}), !c.readersTried) << c.name;
    }
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());
}

TEST_F(UnarcManTest, TriesTheReadersInOrderUntilOneOpens)
{
    m_Kinds[1]->openResult = 0;
    IUnarcPtr reader;
    ASSERT_EQ(Man().TryOpen(reader, P("file.zq"), nullptr, QString(), false), 0);
    EXPECT_EQ(TagOf(reader), QString("7z"));
    EXPECT_EQ(Tried(), (QList<int>{1, 1, 0, 0}));
    EXPECT_EQ(reader->m_ArcPath, P("file.zq"));
    EXPECT_EQ(reader->GetListID("f.txt"), 0);
    // The reader speaks through its own emitter again, which lives on the
    // main thread.
    EXPECT_EQ(reader->m_Emiter->thread(), QCoreApplication::instance()->thread());
    EXPECT_FALSE(reader->m_Probe);

    m_Kinds[1]->openResult = -1;
    m_Kinds[3]->openResult = 0;
    ASSERT_EQ(Man().TryOpen(reader, P("file.zq"), true, "CP866"), 0);
    EXPECT_EQ(TagOf(reader), QString("zip"));
    EXPECT_EQ(reader->m_CodePage, QByteArray("CP866"));
}

TEST_F(UnarcManTest, StopCodesEndTheProbe)
{
    const struct {
        int openResult;
        int listResult;
        int result;
        QList<int> tried;
    } cases[] = {
        {0, -1, -3, {1, 0, 0, 0}}, // opened, but the directory cannot be read
        {0, -3, -3, {1, 0, 0, 0}},
        {-3, 0, -3, {1, 0, 0, 0}},
        {-8, 0, -8, {1, 0, 0, 0}},
        {-10, 0, -10, {1, 0, 0, 0}},
        {-13, 0, -13, {1, 0, 0, 0}},
        {-14, 0, -14, {1, 0, 0, 0}},
        {-11, 0, -1, {1, 1, 1, 1}}, // not a stop code: the last reader's result
    };
    for (const auto& c : cases) {
        for (const auto& archive : m_Kinds)
            archive->clones = 0;
        m_Kinds[0]->openResult = c.openResult;
        m_Kinds[0]->listResult = c.listResult;
        IUnarcPtr reader;
        EXPECT_EQ(Open(reader, P("file.zq")), c.result) << c.openResult << "/" << c.listResult;
        EXPECT_TRUE(reader.isNull());
        EXPECT_EQ(Tried(), c.tried) << c.openResult << "/" << c.listResult;
    }
}

TEST_F(UnarcManTest, PasswordIsAskedOnTheMainThread)
{
    m_Kinds[0]->openResult = 0;
    m_Kinds[0]->password = "right";

    // Wrong, then declined: -9 and no other reader is tried.
    ScriptedQuestions::PushPassword("wrong");
    ScriptedQuestions::PushPassword("");
    IUnarcPtr reader;
    EXPECT_EQ(Open(reader, P("file.zq")), -9);
    QList<CAskedQuestion> asked = ScriptedQuestions::Asked();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].function, QString("AskPassword"));
    EXPECT_EQ(asked[0].subject, QString("file.zq"));
    EXPECT_FALSE(asked[0].flag);
    EXPECT_TRUE(asked[1].flag); // the wrong-password wording
    EXPECT_EQ(Tried(), (QList<int>{1, 0, 0, 0}));

    // Wrong, then right: the reader keeps the password in its own emitter.
    ScriptedQuestions::Reset();
    ScriptedQuestions::PushPassword("wrong");
    ScriptedQuestions::PushPassword("right");
    ASSERT_EQ(Open(reader, P("file.zq")), 0);
    EXPECT_EQ(reader->m_Emiter->m_password, QString("right"));
    EXPECT_TRUE(reader->m_Emiter->m_passwordAsked);

    // Given as the argument: no question.
    ScriptedQuestions::Reset();
    ASSERT_EQ(Open(reader, P("file.zq"), "right"), 0);
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());

    // The silent probe asks nothing and reports the protection, and a
    // password of an earlier open does not linger.
    ASSERT_EQ(Man().TryOpen(reader, P("file.zq"), true, nullptr), -6);
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());
}

TEST_F(UnarcManTest, PartlyEncryptedAlertIsAskedUnlessSwitchedOff)
{
    m_Kinds[0]->openResult = 0;
    m_Kinds[0]->encryptionStyle = 2;
    m_Kinds[0]->entries = {FileEntry("secret.txt", true), FileEntry("plain.txt")};

    ScriptedQuestions::PushProtectionAlert(false);
    IUnarcPtr reader;
    EXPECT_EQ(Open(reader, P("file.zq")), -9);
    EXPECT_EQ(ScriptedQuestions::Asked().size(), 1);

    ScriptedQuestions::Reset();
    ScriptedQuestions::PushProtectionAlert(true);
    EXPECT_EQ(Open(reader, P("file.zq")), 0);
    EXPECT_EQ(ScriptedQuestions::Asked().size(), 1);

    ScriptedQuestions::Reset();
    EXPECT_EQ(Open(reader, P("file.zq"), QString(), true), 0);
    EXPECT_EQ(Man().TryOpen(reader, P("file.zq"), false, nullptr), 0);
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());
}

// Reading an opened archive again (the test of the archive a window shows):
// the alert answered at the open is not asked again, the current folder
// stays where the window is, and an alert refused on a re-read ends that
// read only: the archive stays open.
TEST_F(UnarcManTest, ReadingAnOpenedArchiveAgainKeepsItsAnswerPlaceAndFile)
{
    m_Kinds[0]->openResult = 0;
    m_Kinds[0]->encryptionStyle = 2;
    m_Kinds[0]->entries = {FileEntry("in/deep/secret.txt", true), FileEntry("plain.txt")};
    ScriptedQuestions::PushProtectionAlert(true);
    IUnarcPtr reader;
    ASSERT_EQ(Open(reader, P("file.zq")), 0);
    ASSERT_EQ(ScriptedQuestions::Asked().size(), 1);
    const CTreeItemPtr in = reader->m_AFS.m_Root->m_Children.value("in");
    ASSERT_TRUE(in);
    reader->m_AFS.m_Current = in->m_Children.value("deep");
    ASSERT_EQ(reader->m_AFS.GetCurrDir(), "in/deep");

    EXPECT_EQ(reader->GenerateAFS(), 0);
    EXPECT_EQ(ScriptedQuestions::Asked().size(), 1) << "one alert per open";
    EXPECT_EQ(reader->m_AFS.GetCurrDir(), "in/deep");
    EXPECT_EQ(reader->GetItem(reader->GetListID("in/deep/secret.txt"))->GetParent(), reader->m_AFS.m_Current)
        << "the current folder is a node of the new tree";

    // Asked again after all (the answer forgotten) and refused.
    reader->m_Emiter->m_protectionAlertAnswer = false;
    ScriptedQuestions::PushProtectionAlert(false);
    const int closes = m_Kinds[0]->closes;
    EXPECT_EQ(reader->GenerateAFS(), -9);
    EXPECT_EQ(ScriptedQuestions::Asked().size(), 2);
    EXPECT_EQ(m_Kinds[0]->closes, closes) << "the window's archive stays open";
    EXPECT_NE(reader->GetListID("plain.txt"), -1);
}

// A file that cannot be opened for reading at all (no read permission; for
// root, who reads everything, a socket file): the silent probe of the
// preview answers at once with "Can't read file" and the system's reason,
// asks no retry question (that belongs to the open the user asked for) and
// does not call it damaged.
TEST_F(UnarcManTest, AnUnreadableFileIsProbedAsUnreadableWithoutAQuestion)
{
    m_Kinds[0]->openResult = 0;
    QList<QPair<QString, QString>> files; // path, reason
    const QString socketPath = P("socket.zq");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(socketPath);
    ASSERT_LT(size_t(encoded.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    files.append({socketPath, QString::fromLocal8Bit(std::strerror(ENXIO))});
    if (::geteuid() != 0) {
        Write("locked.zq", "ZQ-bytes");
        QFile::setPermissions(P("locked.zq"), QFileDevice::WriteOwner);
        files.append({P("locked.zq"), QString::fromLocal8Bit(std::strerror(EACCES))});
    }
    for (const auto& file : files) {
        SCOPED_TRACE(file.first.toStdString());
        IUnarcPtr reader;
        EXPECT_EQ(Man().TryOpen(reader, file.first, true, nullptr), -11);
        EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());
        EXPECT_EQ(Tried(), QList<int>({0, 0, 0, 0})) << "no reader tried it";
        EXPECT_EQ(CErrorHandler::GetInstance().ReadFailureText(file.first),
                  QStringLiteral("Can't read file (%1)").arg(file.second));
    }
    ::close(fd);
}

// A pipe or a device, whatever its name, holds no archive: no reader reads
// from it (a pipe could keep the open waiting for a writer for ever), the
// open says it cannot be read, and the reason names its kind.
TEST_F(UnarcManTest, APipeOrADeviceIsNotReadAndItsKindIsTheReason)
{
    m_Kinds[0]->openResult = 0;
    ASSERT_EQ(::mkfifo(QFile::encodeName(P("pipe.zip")).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", P("zero.zq")));
    const QList<QPair<QString, QString>> files{{P("pipe.zip"), "a named pipe, not a regular file"},
                                               {P("zero.zq"), "a character device, not a regular file"}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.first.toStdString());
        IUnarcPtr reader;
        EXPECT_EQ(Man().TryOpen(reader, file.first, nullptr, QString(), false), -11);
        EXPECT_EQ(Man().TryOpen(reader, file.first, true, nullptr), -11);
        EXPECT_TRUE(reader.isNull());
        EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());
        EXPECT_EQ(Tried(), QList<int>({0, 0, 0, 0})) << "no reader tried it";
        EXPECT_EQ(CErrorHandler::GetInstance().ReadFailureText(file.first),
                  QStringLiteral("Can't read file (%1)").arg(file.second));
    }
}

TEST_F(UnarcManTest, RetryQuestionOfAFileOperationIsAnsweredOnTheMainThread)
{
    const QString missing = P("vanished.bin");
    m_Kinds[0]->onOpen = [missing]() {
        QSharedPointer<CRetryFile> file = CFileFactory::GetInstance().GetNewFile(missing);
        file->open(QIODevice::ReadOnly);
    };
    ScriptedQuestions::PushRetry(true);
    ScriptedQuestions::PushRetry(false);
    IUnarcPtr reader;
    EXPECT_EQ(Open(reader, P("file.zq")), -9); // a refused retry cancels the probe
    int retries = 0;
    for (const CAskedQuestion& q : ScriptedQuestions::Asked())
        if (q.function == "AskRetryFileOperation")
            ++retries;
    EXPECT_EQ(retries, 2);
    EXPECT_EQ(Tried(), (QList<int>{1, 0, 0, 0}));
}

TEST_F(UnarcManTest, ExceptionsOfAReaderEndTheProbe)
{
    const struct {
        const char* name;
        std::function<void()> thrower;
        int result;
    } cases[] = {
        {"cancel", []() { throw -9LL; }, -9},
        {"other result code", []() { throw -3LL; }, -3}, // the reason reaches the message
        {"missing parts", []() { throw -13LL; }, -13},
        {"positive number", []() { throw 4LL; }, -2},
        {"plain int", []() { throw -1; }, -2},
        {"std exception", []() { throw std::runtime_error("boom"); }, -2},
    };
    for (const auto& c : cases) {
        for (const auto& archive : m_Kinds)
            archive->clones = 0;
        m_Kinds[0]->onOpen = c.thrower;
        IUnarcPtr reader;
        EXPECT_EQ(Open(reader, P("file.zq")), c.result) << c.name;
        EXPECT_TRUE(reader.isNull()) << c.name;
        EXPECT_EQ(Tried(), (QList<int>{1, 0, 0, 0})) << c.name;
        EXPECT_FALSE(Man().IsBusy());
    }
}

TEST_F(UnarcManTest, SecondOpenDuringAnOpenIsRefusedAsBusy)
{
    m_Kinds[0]->openResult = 0;
    m_Kinds[0]->onOpen = []() { QThread::msleep(300); };
    bool busyInside = false;
    bool prototypesChanged = true;
    int innerResult = 1;
    IUnarcPtr inner;
    QTimer::singleShot(0, [&]() {
        busyInside = Man().IsBusy();
        innerResult = Man().TryOpen(inner, P("file.zq"), true, nullptr);
        prototypesChanged = Man().SetPrototypes({});
    });
    IUnarcPtr reader;
    EXPECT_FALSE(Man().IsBusy());
    EXPECT_EQ(Open(reader, P("file.zq")), 0);
    EXPECT_TRUE(busyInside);
    EXPECT_EQ(innerResult, UNARCMAN_BUSY);
    EXPECT_TRUE(inner.isNull());
    EXPECT_FALSE(prototypesChanged);
    EXPECT_FALSE(Man().IsBusy());
}

TEST_F(UnarcManTest, OpenOffTheMainThreadIsRefused)
{
    m_Kinds[0]->openResult = 0;
    int result = 1;
    QThread* thread = QThread::create([&]() {
        IUnarcPtr reader;
        result = Man().TryOpen(reader, P("file.zq"), true, nullptr);
    });
    thread->start();
    thread->wait();
    delete thread;
    EXPECT_EQ(result, -1);
    EXPECT_EQ(Tried(), (QList<int>{0, 0, 0, 0}));
}

TEST(UnarcManHtml, TagsAndControlCharacters)
{
    const struct {
        const char* text;
        bool html;
    } cases[] = {
        {"<html><body>", true},
        {"<HTML><FRAMESET><FRAME src=a>", true},
        {"<head></head><iframe>", true},
        {"html> body>", true},
        {"<html> only", false},
        {"<body> only", false},
        {"<html><body>\x08", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CUnarcMan::DetectHTML(QString::fromLatin1(c.text)), c.html) << c.text;
    EXPECT_FALSE(CUnarcMan::FindHTMLTag(QString(), "html"));
    EXPECT_TRUE(CUnarcMan::FindHTMLTag("x<ScRiPt", "script"));
}
