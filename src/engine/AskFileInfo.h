#pragma once
// The records of the per-file questions: what an engine or worker describes
// when it asks about one item (CAskFileInfo), the answers it gets back
// (CBidFileInfo, EnProcessingFileMode), the answers of the existing-archive
// and existing-destination questions (AskResult), the kinds of the delete
// question (EnDeleteDlgMode) and the allowed-answers mask of the replace
// question.
//
// Contract: plain value types without locks, copied freely across threads
// inside queued signals (registered as "CAskFileInfo" and "CBidFileInfo" by
// RegisterQuestionMetaTypes). Nothing here fails or throws.
#include <QDateTime>
#include <QMetaType>
#include <QString>

class CItemDescr;

// Answer codes of the file questions. 9 is not used.
enum EnProcessingFileMode
{
    CFMD_NOT_INIT = -1,
    CFMD_REPLACE = 0,
    CFMD_REPLACE_ALL = 1,
    CFMD_SKIP = 2,
    CFMD_SKIP_ALL = 3,
    CFMD_RENAME = 4,
    CFMD_RENAME_ALL = 5,
    CFMD_YES = 6,
    CFMD_YES_ALL = 7,
    CFMD_TRASH = 8,
    CFMD_MOVE = 10,
    CFMD_MOVE_ALL = 11,
    CFMD_CANCEL = 12,
    CFMD_RETRY = 13 // try the failed step again (the unreadable-source question)
};

// Answer of the existing-archive and existing-destination questions.
enum AskResult
{
    ASK_RESULT_REPLACE = 0, // go on with the existing name
    ASK_RESULT_RENAME = 1,  // use another name
    ASK_RESULT_CANCEL = 2
};

// Kinds of the delete question.
enum EnDeleteDlgMode
{
    DDM_DELETE = 0,            // trash offered where the desktop has one
    DDM_DELETE_PERMANENTLY = 1,
    DDM_UNABLE_TO_DELETE = 2,
    DDM_UNABLE_TO_TRASH = 3,
    DDM_READONLY_DELETE = 4,
    DDM_READONLY_REPLACE = 5
};

// Bits of the replace question's allowed-answers mask; -1 offers everything.
enum EnOverwriteMask
{
    OWM_REPLACE = 0x1,
    OWM_REPLACE_ALL = 0x2,
    OWM_SKIP = 0x4,
    OWM_SKIP_ALL = 0x8,
    OWM_RENAME = 0x10,
    OWM_RENAME_ALL = 0x20,
    OWM_FOLDER = 0x40, // the existing target is a folder
    OWM_ALL = -1
};

// Skip-question mode used by the archive readers after an item failed.
constexpr int SKIP_MODE_EXTRACTION_ERROR = 6;
// Skip-question mode of archiving: a source that cannot be stored (a link in
// a format without links); the question names it with its failure's message.
constexpr int SKIP_MODE_ARCHIVING_ERROR = 7;
// Skip-question mode of archiving: a file or folder to store that cannot be
// read now; asked as the archiving error, with Retry besides skip and cancel.
constexpr int SKIP_MODE_UNREADABLE_SOURCE = 8;

class CAskFileInfo
{
public:
    CAskFileInfo() = default;
    explicit CAskFileInfo(const CItemDescr& item);

    // Size, attributes, time, name and folder from an item record; never
    // sets exists.
    void FromItemDescr(const CItemDescr& item);
    // Describes a file on disk; a missing path leaves a cleared record.
    void FromFilePath(const QString& path);
    // Folder, "/" when needed, name; the bare name with an empty folder.
    QString GetFullPath() const;
    // How the item is named among those a run left out: its path in the
    // archive where it is an archive's entry, else its full path.
    QString LeftOutName() const;
    void clear();

    qint64 size = 0; // negative: not known (a bzip2 stream's)
    quint64 attributes = 0; // item attribute bits in the low 32 bits
    QDateTime modified;
    QString name;      // without folder
    QString directory; // the folder that holds the item
    // An archive's entry: its path in the archive. The question may name a
    // file on disk instead (the target that could not be written), while
    // the entry stays the item that was left out.
    QString entry;
    bool exists = false;
    // The skip question only: why the item failed. The result code (0 when
    // the reader did not say) and the system's reason for a failed file
    // operation (empty when there is none).
    int failure = 0;
    QString reason;
    // The skip question only: the item was written all the same (its data
    // checks out; the archive contradicts itself about it). It is named as
    // a failure of the run but is not among the items left out.
    bool written = false;
};

class CBidFileInfo
{
public:
    EnProcessingFileMode overwrite = CFMD_NOT_INIT;
    EnProcessingFileMode readOnly = CFMD_NOT_INIT;
    EnProcessingFileMode skip = CFMD_NOT_INIT;
    QString newName; // chosen with Rename, in the target's folder
};

Q_DECLARE_METATYPE(CAskFileInfo)
Q_DECLARE_METATYPE(CBidFileInfo)

// Registers the records (and "verylong") for queued connections. Safe to call
// more than once and from any thread.
void RegisterQuestionMetaTypes();
