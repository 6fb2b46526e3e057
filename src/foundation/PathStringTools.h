#pragma once
// Path, name and volume-name rules shared by every part of the program.
//
// Paths are QString values with "/" separators; trailing slashes are ignored
// by the splitting functions. A network path is one of at least three
// characters whose first two are each "/" or "\". Comparisons are
// case-sensitive unless a function says otherwise.
//
// Contract: every function is pure string work (GetFullPath,
// GetZqFirstVolumePath and GenerateUniqPath also look at the file system,
// ExpandHomeFolder at the environment),
// may run on any thread, never blocks and never throws.
#include <QString>
#include <QStringList>

// Archive extensions; the row of an extension is the archive type index.
inline constexpr const char* UnpackExt[] = {
    "zq", "zip", "rar", "7z", "zipx", "gz", "bz2", "tar", "arj", "deb", "lzh", "iso", "cab", "jar",
};
inline constexpr int UnpackExtCount = int(sizeof(UnpackExt) / sizeof(UnpackExt[0]));

// Other spellings of the same archive types (gz 5, bz2 6, arj 8, lzh 10).
inline constexpr const char* UnpackExtGZRelated[] = {"gzip", "tgz", "tpz", "taz"};
inline constexpr const char* UnpackExtBZRelated[] = {"bz", "bzip2", "tbz", "tbz2"};
inline constexpr const char* UnpackExtArjRelated[] = {"a", "ar"};
inline constexpr const char* UnpackExtLzhRelated[] = {"lha"};

// Extensions of the formats the program can create, by format index.
inline constexpr const char* PackExt[] = {"zq", "zip"};
inline constexpr int PackExtCount = int(sizeof(PackExt) / sizeof(PackExt[0]));

inline constexpr const char* ExtZq = "zq";
inline constexpr const char* ZqPartExt = "part";
// Name prefix of the program's temporary folders inside the system temporary folder.
inline constexpr const char* ZqTempDirPrefix = "Zq-";

// --- Path shape -----------------------------------------------------------
bool IsSambaPath(const QString& path);
bool IsFullPath(const QString& path);
QString GetFullPath(const QString& path);
// A typed path that starts with "~/" with the user's home folder in place of
// the "~" (read from the environment); any other text comes back as it is:
// "~" alone is a name, and "~user/" is not looked up.
QString ExpandHomeFolder(const QString& path);
bool IsLastSlash(const QString& path);
void AddSlashIfNeed(QString& path);
// "/" is a root; so are //server, //server/ and //server/share.
bool IsRoot(const QString& path);
void FixWinRoot(QString& path);
// True when path is folder itself or lies below it, judged by whole
// components: "/t/a.zip/x" is below "/t/a.zip", "/t/a.zipx" is not. A
// trailing slash of either is ignored; an empty folder contains nothing.
bool IsPathAtOrBelow(const QString& path, const QString& folder);

// --- Splitting ------------------------------------------------------------
QString GetPath(const QString& path);
QString GetName(const QString& path);
// -1 for an empty or all-slash path (both outputs empty), else 0.
int SplitPath(QString& name, QString& folder, const QString& path);

// --- Extensions and names -------------------------------------------------
QString GetExtension(const QString& text);
QString RemoveExtension(const QString& path);
// -1 for an empty name, else 0. With volumeRule a split or multi-part
// archive name gives its base and the table extension of its type.
int SplitName(QString& base, QString& ext, const QString& name, bool volumeRule);
// The file name without its extension; a volume suffix (.part2.zq, .7z.003,
// .r01) counts as one extension.
QString GetBaseName(const QString& name);
// The folder an archive of this name is extracted into by name: its base
// name, and for a compressed tar (.tar.gz, .tar.bz2, ...) without ".tar"
// too, so that the folder never takes the name of the tar beside it.
QString GetExtractFolderName(const QString& name);
// Makes the last component end in "." + PackExt[formatIndex].
void NormalizeExtension(QString& path, int formatIndex);
bool IsFileNameValid(const QString& name);
void ReplaceInvalidFileNameSymbols(QString& text);

// --- Archive names --------------------------------------------------------
int IsArchiveExtHlp(const QString& ext, const char* const* table, int count, int typeIndex);
// Type index of an extension (related spellings map to their type); -1 when
// unknown. Case-sensitive.
int GetArcExtIdx(const QString& ext);
// Recognises split and multi-part names: a.part0001.zq, a.part3.rar, a.r00,
// a.7z.001, a.zip.002. On false type is -1 and base is left unchanged.
bool CheckSplitName(QString& base, int& type, const QString& name);
bool IsArchiveName(const QString& path, QString* base = nullptr, int* type = nullptr, bool* split = nullptr);
// Where the number that ends a numbered part's name begins, less one: the
// dot of its last extension where that is all digits ("a.7z.001", and
// ".001", a part of a set with no name before its number); -1 where the
// name ends in no number. A dot before a folder separator is no such dot:
// a separator is no digit.
int NumberedPartDot(const QString& path);
// A numbered part of a split set of a format whose name is no split-set name
// of its own ("name.tar.001", "name.rar.002"): an archive name followed by a
// numeric extension. With `setName` the file name without that number
// ("name.tar"); with `type` the archive type index of that name.
bool IsNumberedPartName(const QString& path, QString* setName = nullptr, int* type = nullptr);
// The name of the part `step` places on from `path` in a set numbered by its
// last extension ("a.tar.003" is "a.tar.002" one on, with as many digits);
// empty where `path` ends in no number, or that part's number would be
// below 1 or need more digits.
QString NumberedPartNeighbour(const QString& path, int step);

// --- Zq volumes -----------------------------------------------------------
// Parses folder/base[.partN].zq; multi is set only for ".part" followed by
// decimal digits right before ".zq" (letter case ignored). Always 0.
int SplitPathZq(QString& base, QString& folder, int& digits, bool& multi, const QString& path);
QString GenZqVolPath(const QString& folder, const QString& name, int digits, int n);
QString GetZqFirstVolumePath(const QString& path);

// --- Generated names ------------------------------------------------------
// A path folder/prefix_<random>.suffix ("tmp" when suffix is empty) that
// names nothing yet (a dangling link counts as taken). The number comes from
// the system's random source; whoever creates a file under the name must
// still do it exclusively (a new file to write: CreateTempFileBeside).
QString GenerateUniqPath(const QString& folder, const QString& prefix, const QString& suffix);
// Default name (without folder and extension) of a new archive made from paths.
QString GenerateArchiveName(const QStringList& paths);
