// Archives written by earlier versions of the Zq writer still read: a plain
// one whose catalog room ends in unused zeros before the data, and an
// encrypted one. Both hold the same tree: a folder with a text file, a file
// of random bytes and a small text file, the files dated 2020-01-02 03:04:05 UTC.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QMap>

#include "zqformat/ZqUnpack.h"

namespace {

const QString kData = QStringLiteral(ZQ_TEST_DATA_DIR "/zqformat/");

QByteArray ReadItem(CZqUnpack& unpack, int index)
{
    if (unpack.GotoItem(index) != 0)
        return "<goto failed>";
    QByteArray all;
    char buf[100];
    for (;;) {
        const qint64 n = unpack.ReadItem(buf, sizeof buf);
        if (n < 0)
            return "<read failed>";
        if (n == 0)
            return all;
        all.append(buf, int(n));
    }
}

} // namespace

TEST(ZqOldArchives, ReadBackWholly)
{
    struct Case
    {
        const char* file;
        const char* password;
    } cases[] = {{"old-plain.zq", ""}, {"old-pw.zq", "fixture"}};
    // Read as before, and with the chains decoded ahead on other threads.
    for (int threads : {0, 3})
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << " read-ahead threads " << threads);
        CZqUnpack unpack;
        ASSERT_EQ(0, unpack.OpenArchive(kData + c.file, QString::fromLatin1(c.password)));
        CTreeItemList items;
        QList<int> ids;
        ASSERT_EQ(0, unpack.GenerateItemList(items, ids));
        unpack.SetReadAhead(threads);
        QMap<QString, QByteArray> got;
        for (int i = 0; i < items.size(); ++i) {
            const CItemDescr& d = *items.at(i)->m_Item;
            got.insert(d.m_Path.FullPath(), d.IsDir() ? QByteArray("<dir>") : ReadItem(unpack, i));
            if (!d.IsDir()) {
                EXPECT_EQ(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC).toMSecsSinceEpoch(),
                          d.m_Modified.toMSecsSinceEpoch())
                    << d.m_Path.FullPath().toStdString();
            }
        }
        ASSERT_EQ(QStringList({"src", "src/data.bin", "src/docs", "src/docs/readme.txt", "src/hello.txt"}),
                  got.keys());
        EXPECT_EQ("<dir>", got.value("src"));
        EXPECT_EQ("<dir>", got.value("src/docs"));
        EXPECT_EQ("Zq fixture, plain text line one.\n", got.value("src/docs/readme.txt"));
        EXPECT_EQ("hello hello hello hello\n", got.value("src/hello.txt"));
        const QByteArray data = got.value("src/data.bin");
        EXPECT_EQ(700, data.size());
        EXPECT_EQ("cc3a50c78e04bab351ebbe50defed8723d770565",
                  QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex());
    }
}
