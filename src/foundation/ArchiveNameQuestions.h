#pragma once
// Questions the commands ask before they start an operation: choosing an
// archive to open, settling the path of a new archive when a file of that
// name exists, and settling the name of the folder into which an archive is
// extracted when it gets a folder of its own.
//
// Contract: main thread only. The functions block while the user answers
// (through the program's question functions, operations/QuestionFront.h)
// and never throw. A null parent means the active window.
#include <QSet>
#include <QString>

class QWidget;

// Makes a new archive's target path usable: while something of that name
// exists, asks to replace it, rename (the new name is tested again) or
// cancel; a read-only target that is to be replaced must be confirmed once
// more. False when the user cancels (path then holds the last name tried).
// The existing file is not deleted here: the writer replaces it.
bool ValidateArchivePath(QString& path, int formatIndex, QWidget* parent = nullptr);

// The name (not the path) of the folder inside `folder` into which the
// archive is extracted: the archive's base name (a volume of a split or
// multi-part set gives the set's base name), or a free name when a file (not
// a folder) of that name lies there. With askOnExisting, an existing item of
// that name is asked about: use it (a folder is kept, a file of that name is
// moved to the trash, never deleted), rename (a free name is proposed for
// editing) or cancel.
// Empty when the user cancels. A base name that is empty, "." or ".." (an
// archive named "..zip") gives "archive", so the extraction never lands in
// the folder itself or its parent; a name the user types is asked again until
// it is one folder name.
QString ResolveArchiveNameFolder(QWidget* parent, const QString& folder, const QString& archivePath, bool askOnExisting);
// The same, but the name is first offered for confirmation or editing.
QString ResolveArchiveNameNewFolder(QWidget* parent, const QString& folder, const QString& archivePath,
                                    bool askOnExisting);
QString ResolveArchiveNameFolderImpl(QWidget* parent, const QString& folder, const QString& archivePath,
                                     bool askOnExisting, bool askToCreate);

// `name` itself, or, when a file or link (not a folder) of that name lies in
// `folder`, the next free name there ("notes 1.txt"): a folder proposed for
// an extraction never takes the name of a file.
QString FreeFolderName(const QString& folder, const QString& name);

// The folder name an archive named `archiveName` extracts to by name: its
// extract folder name, "archive" when that is no usable folder name. Looks
// at no disk.
QString ExtractFolderNameOf(const QString& archiveName);

// The folder name proposed for extracting the archive named `archiveName`
// into `folder` by name: its extract folder name ("archive" when that is no
// usable folder name), or, when a file or link of that name lies in the
// folder (a single-file .gz beside the file it packs), the next free name
// ("notes 1.txt"). An existing folder of that name keeps the name.
QString ProposedExtractFolderName(const QString& folder, const QString& archiveName);

// Keeps apart the folders of archives extracted together (sample.zip and
// sample.7z): a name already given to an earlier archive of the same run
// becomes a free name ("sample 1") that nothing in `folder` takes and that
// was not given before. The name returned is added to `given`.
QString DistinctFolderName(const QString& name, const QString& folder, QSet<QString>& given);

// The file filter of the archive chooser: every archive extension, then all files.
QString OpenArcFileFilter();

#ifndef ZQ_CONSOLE
// Modal file chooser for an archive to open, starting in `folder`; the
// chosen path with "/" separators, or empty when cancelled.
QString GetOpenArcFileNameModal(QWidget* parent, const QString& folder);
#endif
