// The pane's text view while a file streams in: the first fragment replaces
// what was shown, later ones are added at the end without moving the
// reader's cursor, selection or scroll position.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTest>

#include "preview/PreviewTextFill.h"

namespace
{
QString Lines(int count, const QString& word)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += word + QString::number(i) + '\n';
    return text;
}
} // namespace

TEST(PreviewTextFill, LaterFragmentsAppendWithoutMovingTheView)
{
    QTextEdit edit;
    edit.setReadOnly(true);
    edit.resize(300, 200);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));

    FillPreviewText(&edit, "old page", true);
    FillPreviewText(&edit, Lines(300, "first"), true);
    EXPECT_EQ(edit.toPlainText(), Lines(300, "first"));

    // The reader scrolls to the middle and selects a word there.
    QScrollBar* bar = edit.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum() / 2);
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(100);
    cursor.setPosition(106, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    bar->setValue(bar->maximum() / 2);
    const int scrolled = bar->value();
    QApplication::processEvents();

    FillPreviewText(&edit, Lines(300, "second"), false);
    QApplication::processEvents();
    EXPECT_EQ(edit.toPlainText(), Lines(300, "first") + Lines(300, "second"));
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_EQ(edit.textCursor().anchor(), 100);
    EXPECT_EQ(edit.textCursor().position(), 106);

    // The next file starts over at the top.
    FillPreviewText(&edit, "next file", true);
    QApplication::processEvents();
    EXPECT_EQ(edit.toPlainText(), "next file");
    EXPECT_EQ(bar->value(), 0);
}
