#pragma once
// Making symbolic links for tests. Any thread; a link that cannot be made
// is a fatal failure of the running test.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <unistd.h>

// A symbolic link at `at` whose text is `text`.
inline void MakeLink(const QString& text, const QString& at)
{
    ASSERT_EQ(0, ::symlink(QFile::encodeName(text).constData(), QFile::encodeName(at).constData()));
}
