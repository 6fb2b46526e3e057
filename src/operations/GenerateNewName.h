#pragma once
// GenerateNewNameForPath: a file name that is not taken yet in a folder.
//
// The name of `path` (its last component) is split at its last "." into base
// and extension (a name whose only dot leads keeps it in the base). When the
// base holds `suffix` followed by a number, counting goes on from that
// number ("report 3.txt" gives "report 4.txt"); a base ending in the suffix
// counts from 0. Candidates: the base (plus the suffix when suffixFirst),
// then base + suffix + " " + n for n = 1, 2, ... (no blank is added after a
// suffix that ends with one), each followed by "." and the extension. The
// first candidate that names nothing in `folder` is returned, without the
// folder. An empty name is returned as given.
//
// Contract: any thread; reads the file system only through existence tests;
// never fails.
#include <QString>

#include <functional>

QString GenerateNewNameForPath(const QString& path, const QString& folder, const QString& suffix, bool suffixFirst);
// The same, where a candidate for which `alsoTaken` holds counts as taken
// too (a name already handed out for something not yet on disk).
QString GenerateNewNameForPath(const QString& path, const QString& folder, const QString& suffix, bool suffixFirst,
                               const std::function<bool(const QString& name)>& alsoTaken);
