#pragma once
// The entry names of a ZIP archive file, in central directory order, for
// tests that check what a writer produced. Any thread; reads the file.
#include <QString>
#include <QStringList>

// {"<unreadable>"} when the file cannot be opened or its directory loaded,
// so a comparison with the expected names fails visibly.
QStringList ZipEntryNames(const QString& archive);
