// Text previews decode a whole file with one encoding, chosen from its first
// fragment, and one decoder that carries a character cut at a fragment's
// end over to the next: the joined fragments are the file's text.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

#include <vector>

#include "preview/PreviewCodec.h"
#include "preview/Previewer.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"

namespace
{
// Streams `path` through a Previewer on this thread and joins what it hands
// out; also checks that only the first fragment is flagged first.
QString StreamedText(const QString& path)
{
    Previewer previewer;
    std::vector<PreviewInfo> results;
    QObject::connect(&previewer, &Previewer::updatePreview, [&](const PreviewInfo& info) { results.push_back(info); });
    PreviewInfo request;
    request.type = PREVIEW_CONTENT_TEXT;
    request.targetPath = path;
    previewer.onRequest(request);
    const bool ended =
        QTest::qWaitFor([&] { return !results.empty() && !previewer.isStreaming(); }, CeilingMs(10000));
    EXPECT_TRUE(ended);
    QString text;
    for (size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].firstFragment, i == 0) << i;
        text += results[i].textFragment;
    }
    return text;
}

// ASCII filler of exactly `n` bytes.
QString Filler(int n)
{
    QString text;
    for (int i = 0; i < n; ++i)
        text += (i % 50 == 49) ? QChar('\n') : QChar('a' + i % 26);
    return text;
}

QByteArray Encoded(const char* codecName, const QString& text)
{
    QTextCodec* codec = QTextCodec::codecForName(codecName);
    EXPECT_NE(codec, nullptr) << codecName;
    return codec ? codec->fromUnicode(text) : QByteArray();
}

const int kFirst = Previewer::kFirstFragmentBytes;
const int kNext = Previewer::kFragmentBytes;

QString FrenchText(int minBytes)
{
    const QString sentence = QString::fromUtf8(
        "Le général a décidé que la fenêtre côté jardin resterait ouverte "
        "après le dîner; à l'été, où la chaleur était forte, ça allait. ");
    QString text;
    while (text.size() < minBytes)
        text += sentence;
    return text;
}
} // namespace

TEST(PreviewTextDecoding, JoinedFragmentsEqualTheFilesText)
{
    QTemporaryDir dir;
    struct Case
    {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    std::vector<Case> cases;

    // UTF-8 without a mark: "é" cut by the first fragment's end, "漢" cut by
    // the second's.
    {
        const QString text = Filler(kFirst - 1) + QString::fromUtf8("é") + Filler(kNext - 2) +
                             QString::fromUtf8("漢") + Filler(1000);
        QByteArray bytes = text.toUtf8();
        EXPECT_EQ(bytes.mid(kFirst - 1, 2), QString::fromUtf8("é").toUtf8());
        EXPECT_EQ(bytes.mid(kFirst + kNext - 1, 3), QString::fromUtf8("漢").toUtf8());
        cases.push_back({"utf8-cut", bytes, text});
    }
    // "漢" cut after its first byte by the first fragment's end.
    {
        const QString text = Filler(kFirst - 1) + QString::fromUtf8("漢字") + Filler(20);
        cases.push_back({"utf8-cut-cjk", text.toUtf8(), text});
    }
    // UTF-16LE with a byte-order mark; a surrogate pair across the first
    // fragment's end.
    {
        const QString text = Filler((kFirst - 2) / 2 - 1) + QString::fromUtf8("😀 ü") + Filler(5000);
        QByteArray bytes("\xff\xfe", 2);
        bytes += Encoded("UTF-16LE", text);
        cases.push_back({"utf16le-bom", bytes, text});
    }
    // UTF-8 with a byte-order mark: the mark is not part of the text.
    {
        const QString text = QString::fromUtf8("Grüße ") + Filler(200);
        cases.push_back({"utf8-bom", QByteArray("\xef\xbb\xbf") + text.toUtf8(), text});
    }
    // Latin-1 (no mark, not UTF-8), over several fragments.
    {
        const QString text = FrenchText(200000);
        cases.push_back({"latin1", Encoded("ISO-8859-1", text), text});
    }
    // An HTML page that names its code page.
    {
        const QString text = QString::fromUtf8("<html><head><meta charset=\"windows-1251\"><title>Привет</title>"
                                               "</head><body>") +
                             QString::fromUtf8("Съешь же ещё этих мягких французских булок. ").repeated(300) +
                             "</body></html>";
        cases.push_back({"html-meta-1251", Encoded("windows-1251", text), text});
    }
    // A plain ASCII file.
    {
        const QString text = Filler(30000);
        cases.push_back({"ascii", text.toLatin1(), text});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + ".txt");
        TestFiles::Write(path, c.bytes);
        const QString streamed = StreamedText(path);
        EXPECT_EQ(streamed.size(), c.text.size());
        EXPECT_TRUE(streamed == c.text);
    }
}

TEST(PreviewTextDecoding, CodecChoiceFromTheFirstBytes)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        QByteArray codec;
    };
    const std::vector<Case> cases = {
        {"utf8 text", QString::fromUtf8("naïve café").toUtf8(), "UTF-8"},
        {"utf8 cut at the end", QString::fromUtf8("abc漢").toUtf8().left(4), "UTF-8"},
        {"utf16be mark", QByteArray("\xfe\xff\x00\x41", 4), "UTF-16BE"},
        {"meta charset", "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=koi8-r\">\xf0\xd2",
         "KOI8-R"},
        // An invalid sequence in the middle is not a cut at the end.
        {"broken utf8", QByteArray("abc\xc3(def"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTextCodec* codec = ChoosePreviewCodec(c.bytes);
        ASSERT_NE(codec, nullptr);
        if (!c.codec.isEmpty())
            EXPECT_EQ(codec->name(), c.codec);
        else
            EXPECT_NE(codec->name(), "UTF-8");
    }
}
