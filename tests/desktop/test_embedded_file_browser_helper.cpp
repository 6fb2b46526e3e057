// The folder shown in the desktop's file browser reaches the desktop as a
// file URL of its absolute path, whatever characters its name holds (the
// offscreen platform opens nothing; a URL handler records the address).
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "desktop/EmbeddedFileBrowserHelper.h"

class BrowserUrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

TEST(EmbeddedFileBrowserHelper, TheFolderBecomesAFileUrlOfItsAbsolutePath)
{
    BrowserUrlRecorder recorder;
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    const QStringList folders{"/tmp/plain", "/tmp/a #b?c%41 d", "relative/sub #1"};
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        recorder.urls.clear();
        EXPECT_EQ(0, EmbeddedFileBrowserHelper::BrowseSelectedFiles({"ignored"}, folder));
        ASSERT_EQ(1, recorder.urls.size());
        const QUrl url = recorder.urls.front();
        EXPECT_TRUE(url.isLocalFile());
        EXPECT_EQ(QDir::cleanPath(QDir::current().absoluteFilePath(folder)), url.toLocalFile());
        EXPECT_TRUE(url.fragment().isEmpty());
        EXPECT_TRUE(url.query().isEmpty());
    }
    recorder.urls.clear();
    EXPECT_EQ(-1, EmbeddedFileBrowserHelper::BrowseSelectedFiles({}, QString()));
    EXPECT_TRUE(recorder.urls.isEmpty());
    QDesktopServices::unsetUrlHandler("file");
}

#include "test_embedded_file_browser_helper.moc"
