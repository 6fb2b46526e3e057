#pragma once
// Helpers of the tests of the workers that change archives (delete and
// repack): Zq archives made by our own writer (optionally encrypted or in
// volumes), readers opened as the open manager opens them, and what an
// archive holds, read back by extracting it.
//
// Contract: main thread of a test (the archive is written and extracted on
// worker threads while the main thread answers their questions). Failures
// are test failures; the helpers return what they made.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include "engine/Unarc.h"

namespace RebuildKit
{
// Writes a Zq archive of `sources` at `target`; `volumeSize` > 0 writes
// volumes (target.part0001.zq, ...), a password encrypts it. The archiving
// worker's result (0 on success).
qint64 MakeZq(const QString& target, const QStringList& sources, qint64 volumeSize = 0,
              const QString& password = QString());

// A reader of the given kind ("zq" or "zip") opened and listed on `path`
// with `password` given in advance; null when it does not open.
IUnarcPtr Open(const QString& kind, const QString& path, const QString& password = QString());

// What the archive holds: every file by its in-archive path with its
// content, and folders as "<dir>". {"<unreadable>": code} when it does
// not open or extract with that password.
QMap<QString, QByteArray> Contents(const QString& kind, const QString& path, const QString& password = QString());

// Writes a Zq archive of three files at `target`, r1.bin, r2.bin and
// r3.bin (3000 bytes each that do not shrink) from `sourceFolder`, and flips
// one byte of their data (which fills the archive up to its catalogue at the
// end): the archive opens and lists them, and reading their data reports
// damage. False when it could not be made or does not open.
bool MakeDamagedZq(const QString& target, const QString& sourceFolder);

// Removes the program's own temporary folders that this process made (the
// rebuilds' scratch copies, which the program leaves for its exit).
void RemoveOwnScratchFolders();

// The names in a folder (files, links and folders, hidden ones too), sorted.
QStringList Names(const QString& folder);
} // namespace RebuildKit
