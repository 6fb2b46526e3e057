/*
 * Runs the screens program as a child process and judges it by its exit code, its output and the
 * PNG files it leaves. One test first asks for the list of names, compares it with the names
 * expected here, then has the pictures written to a temporary folder and checks the file of each
 * listed name for size and variety of colour. The other test passes a name that does not exist and
 * expects the program to refuse it. Both go through one helper that turns a timeout or a crash
 * into a status of its own.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include "support/TestTimeouts.h"

namespace {

// Returns what the program printed and puts its exit code in `status`. A status of -1 stands for a
// program that did not start, crashed or ran out of time, which keeps those cases apart from the
// codes 0 and 1 the tests expect.
QString RunScreens(const QStringList& args, int* status)
{
    QProcess process;
    // Error output goes straight to the test's own, so messages show up in the log without mixing
    // into the names read from standard output.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(ZQ_SCREENS_EXE), args);
    if (!process.waitForFinished(CeilingMs(180000))) {
        process.kill();
        // Waits for the killed process to end, so that the QProcess is not destroyed while its
        // child still runs.
        process.waitForFinished();
        *status = -1;
        return QString();
    }
    *status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// More than a handful of colours: a frame, a picture or text was drawn.
int DistinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    // Every second pixel of every second row is enough: a 440 by 400 picture costs 44,000 lookups
    // instead of 176,000.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

TEST(Screens, EveryRegisteredScreenRendersToAPicture)
{
    int status = 0;
    // The line break after the last name would otherwise yield an empty name, and the loop below
    // would look for a file called ".png".
    const QStringList names = RunScreens({"--list"}, &status).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(status, 0);
    // One name a line: every area adds its own screens here.
    static const char* const kExpected[] = {
        "message-box-retry-abort",
        "message-box-ignore-all",
        "error-dialog",
        "error-dialog-html",
        "toolbar-big",
        "toolbar-small-pressed",
        "main-window-shell",
        "main-form",
        "main-form-small-bar",
        "main-folder",
        "main-folder-narrow",
        "main-archive-damaged-narrow",
        "main-archive",
        "main-small-bar",
        "file-icons",
        "side-bar-numbers",
        "recent-archives-menu",
        "replace-file",
        "replace-folder",
        "delete-one",
        "delete-many",
        "delete-readonly-replace",
        "delete-archive-item",
        "delete-archive-folder",
        "move-readonly",
        "item-exists",
        "item-exists-rename",
        "image-view-fit",
        "pdf-view",
        "preview-card-archive",
        "preview-card-folder",
        "preview-smallest-text",
        "preview-smallest-card",
        "preview-card-narrowest",
        "preview-text",
        "preview-html",
        "preview-image",
        "preview-pdf",
        "preview-pdf-password",
        "help",
        "help-password-topic",
        "welcome-language",
        "welcome-info",
        "settings-languages",
        "settings-open-action",
        "settings-misc",
        "settings-expert",
        "update-available",
        "update-unavailable",
        "update-ready",
        "update-downloaded",
        "password",
        "password-wrong",
        "create-folder",
        "create-folder-warning",
        "existing-archive",
        "password-verify-mismatch",
        "new-archive",
        "new-archive-password",
        "archive-chosen-place-refused",
        "new-archive-options",
        "repack-format",
        "repack-protected",
        "encryption-warning",
        "edited-file-save",
        "open-action-commandline",
        "open-action-commandline-large-text",
        "open-action-items",
        "open-action-item",
        "open-action-archives",
        "open-action-archive-zip",
        "progress-extract",
        "progress-archive",
        "progress-paused",
        "progress-finished",
        "progress-finished-errors",
        "progress-finished-errors-de",
        "progress-finished-errors-ar",
        "progress-extraction-error",
        "progress-unreadable-source",
        "error-dialog-stopped",
        "progress-retry-question",
        "about",
        "properties-file",
        "properties-archive-item",
        "properties-folder",
        "test-ok",
        "test-broken",
        "test-password",
        "file-list-folder",
        "file-list-protected",
        "address-bar-menu",
        "address-bar-edit",
        "codepage-menu",
        "context-menu-folder",
        "context-menu-archive",
        "drop-menu",
        "placed-new-archive",
        "placed-extract-choice",
        "placed-existing-archive",
        "placed-unreadable-file",
        "placed-delete",
        "placed-error-box",
        "placed-password",
        "placed-test-result",
        "placed-about",
        "placed-update-answer",
        "main-window-de",
        "main-window-ar",
        "main-window-ja",
        "main-window-th",
        "question-de",
        "question-ar",
        "question-ja",
        "question-th",
        "settings-languages-de",
        "settings-languages-ar",
        "settings-languages-ja",
        "settings-languages-th",
    };
    // The comparison goes one way: an expected name must be listed, while a listed name that is
    // absent above passes here and still has its picture checked below. EXPECT lets one run report
    // all the missing names.
    for (const char* name : kExpected)
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;

    QTemporaryDir out;
    RunScreens({out.path()}, &status);
    ASSERT_EQ(status, 0);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QImage image(QDir(out.path()).filePath(name + ".png"));
        // A missing or unreadable file gives a null image; the test stops there, as the size and
        // colour checks would mean nothing.
        ASSERT_FALSE(image.isNull());
        EXPECT_GE(image.width(), 100);
        EXPECT_GE(image.height(), 40);
        // Dropping the alpha channel first keeps pixels that differ only in transparency from
        // counting as separate colours. At least 17 must be found, so a blank or two-coloured
        // picture fails.
        EXPECT_GT(DistinctColours(image.convertToFormat(QImage::Format_RGB32)), 16);
    }
}

TEST(Screens, UnknownNameIsReported)
{
    QTemporaryDir out;
    int status = 0;
    RunScreens({out.path(), "no-such-screen"}, &status);
    // Exactly 1 is required, not just any failure, because a crash or timeout arrives as -1 and
    // must not pass for a reported name.
    EXPECT_EQ(status, 1);
}

} // namespace
