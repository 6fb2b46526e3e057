#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QRegularExpression>

#include "app/ZqResources.h"

namespace {

// Pictures are drawn at the size they are shown at: an icon made from one
// of these names is not scaled.
QSize ShownSize(const QString& path)
{
    if (path.contains("/small_btn_"))
        return {28, 28};
    if (path.contains("/btn_"))
        return {68, 68};
    if (path.endsWith("/zq_prog.ico"))
        return {36, 36};
    if (path.endsWith("/test_dlg/error.png"))
        return {64, 64};
    if (path.endsWith("/wrong_pass.png"))
        return {32, 32};
    // File-type pictures are drawn for the 32 x 32 base of the overlays,
    // which take a 12 x 12 corner.
    if (path.contains("/icons_png/") || path.endsWith("/file.png") || path.endsWith("/folder.png") ||
        path.endsWith("/drive.png") || path.endsWith("/computer.png"))
        return {32, 32};
    if (path.endsWith("/sl_arrow.png") || path.endsWith("/small_lock.png"))
        return {12, 12};
    if (path.endsWith("/list_of_files.png"))
        return {64, 64};
    // The main window's menu pictures, and its address strip: the frames
    // the strip's pieces fill and the back button.
    if (path.contains("/menu_icons/"))
        return {16, 16};
    if (path.endsWith("/adr_bar/left.png"))
        return {15, 46};
    if (path.endsWith("/adr_bar/middle.png"))
        return {4, 46};
    if (path.endsWith("/adr_bar/right.png"))
        return {20, 46};
    if (path.contains("/adr_bar/arrow_back"))
        return {32, 26};
    return {};
}

TEST(ZqResources, EveryPictureLoadsAtItsShownSize)
{
    InitZqResources();
    InitZqResources();  // a second call changes nothing
    int pictures = 0;
    QDirIterator it(":/ZqARC/Resources", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The web pages' tree holds pages, scripts and style sheets too; only
        // its pictures are pictures.
        if (path.startsWith(QLatin1String(":/ZqARC/Resources/content/")) && !path.endsWith(QLatin1String(".svg"))
            && !path.endsWith(QLatin1String(".png")))
            continue;
        SCOPED_TRACE(path.toStdString());
        ++pictures;
        const QPixmap pixmap(path);
        ASSERT_FALSE(pixmap.isNull());
        const QSize expected = ShownSize(path);
        if (expected.isValid()) {
            EXPECT_EQ(pixmap.size(), expected);
        }
    }
    EXPECT_GE(pictures, 30);
}

TEST(ZqResources, BandsFitTheFramesTheyFill)
{
    InitZqResources();
    const struct
    {
        const char* path;
        int height;
    } table[] = {
        {":/ZqARC/Resources/patt_top_65px.png", 67},     // the dialogs' header band
        {":/ZqARC/Resources/patt_top_45px.png", 45},     // the small tool bar
        {":/ZqARC/Resources/patt_footer.png", 50},       // the footer bands
        {":/ZqARC/Resources/patt_footer_50px.png", 50},
        {":/ZqARC/Resources/patt_footer_long.png", 50},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(QPixmap(row.path).height(), row.height);
    }
    EXPECT_FALSE(QIcon(":/ZqARC/Resources/zq_prog.ico").pixmap(36, 36).isNull());
}

// Every picture name the program's sources and forms ask for is compiled
// in: a missing one only shows as an empty picture at run time.
TEST(ZqResources, EveryNameTheSourcesUseExists)
{
    InitZqResources();
    const QString sources = QStringLiteral(ZQ_TEST_DATA_DIR "/../../src");
    const QRegularExpression name(QStringLiteral(":/ZqARC/Resources/[^\"'<>()\\s\\\\]+"));
    int names = 0;
    QDirIterator it(sources, {"*.cpp", "*.h", "*.ui"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        auto matches = name.globalMatch(text);
        while (matches.hasNext()) {
            QString used = matches.next().captured(0);
            // Patterns filled in at run time, and folders named as a prefix.
            if (used.contains('%') || used.endsWith('/'))
                continue;
            ++names;
            SCOPED_TRACE((QFileInfo(path).fileName() + ": " + used).toStdString());
            // An animation named "name.gif" plays the frames of "name/".
            if (used.endsWith(QLatin1String(".gif")) && !QFileInfo::exists(used))
                used.chop(4);
            EXPECT_TRUE(QFileInfo::exists(used));
        }
    }
    EXPECT_GE(names, 50);
}

} // namespace
