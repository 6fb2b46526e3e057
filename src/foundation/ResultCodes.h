#pragma once
// The result codes every operation reports: 0 for success, or one of these.
// Long operations throw them as `long long` (see Throwex.h). Their messages
// are in ErrorHandler.h; the table here only names them, once for the whole
// program, so that no file keeps its own copy of a number.
namespace Rc {
constexpr int kOk = 0;
constexpr int kFailed = -1;               // "An error occurred during processing."
constexpr int kException = -2;            // "An exception occurred during processing."
constexpr int kDamaged = -3;              // "Archive is damaged or broken."
constexpr int kFileTooBig = -4;           // "File too big."
constexpr int kCannotCreateArchive = -5;  // "Can't create archive file."
constexpr int kWrongPassword = -6;        // "Wrong password."
constexpr int kAccessDenied = -7;         // "Can't create file - access denied."
constexpr int kNoFreeSpace = -8;          // "Not enough free space on target disk."
constexpr int kCancelled = -9;            // no message
constexpr int kVersionUnsupported = -10;  // the archive's version is newer than ours
constexpr int kCannotReadFile = -11;      // "Can't read file"
constexpr int kCannotWriteFile = -12;     // "Can't write file"
constexpr int kMissingParts = -13;        // "Missing archive parts."
constexpr int kPasswordRequired = -14;    // no message; thrown on by ShowError
constexpr int kNotZqVolume = -15;         // no message
constexpr int kArchiveIntoItself = -16;   // "Can't pack archive to itself."
constexpr int kLinksNotSupported = -17;   // "This version does not support archiving of links."
constexpr int kVolumeNameTaken = -18;     // no message
constexpr int kVolumeFull = -19;          // no message: the writer goes on in the next volume
constexpr int kEmptyFile = -20;           // "The file is empty. ..."
constexpr int kLooksLikeHtml = -21;       // "The file looks like an HTML document ..."
constexpr int kCannotCreateFolder = -22;  // "Can't create target directory."
constexpr int kCannotCreateFile = -23;    // "Can't create target file."
constexpr int kCannotMoveFile = -24;      // "Can't move target file."
constexpr int kBrokenAlias = -25;         // "Broken alias target."
constexpr int kCannotDeleteTarget = -26;  // "Can't delete target."
constexpr int kEmptyArchive = -27;        // "Can't create empty archive."
constexpr int kRarNoDecryption = -28;     // "Can't extract encrypted RAR archive: ..."
} // namespace Rc
