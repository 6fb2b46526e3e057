#pragma once
// The temporary files that the writers put beside a target while they write
// (TempFileBeside.h, the Zq writer's volumes) carry the id of the process
// that writes them, so that a run killed without a chance to clean up (kill
// -9, a crash, a power cut) leaves files that a later run can recognise as
// its own and remove.
//
// Names: ".zq-" TAG ".tmp", and "." BASE "_zq-" TAG ".zq" or
// "." BASE "_zq-" TAG ".partNNNN.zq" for the Zq writer, where TAG is
// NewTempTag(): the process id in decimal, "-", 12 hex digits from the
// system's random source (nobody can predict a name to plant a link there).
//
// RemoveStaleTempFiles(folder) removes, in that folder only (nothing below
// it), every entry that
//  - has one of those names exactly (any other name is never touched),
//  - is a regular file (never a link, which is not followed, nor a folder),
//  - belongs to the user the program runs as,
//  - names a process id that is not this process and no longer exists, and
//  - has no lock on it (the writers of ".zq-" files hold one while they
//    write, which also covers a writer whose id another pid namespace hides).
// A process id reused since leaves the file alone: the safe side.
//
// Every writer of such a file holds the lock of HoldTempFileLock from the
// moment the file is created until it is renamed to its final name or
// removed; the clean-up takes the same lock to tell a file in use.
//
// Contract: any thread; blocking file-system calls; never throws.
// RemoveStaleTempFiles returns the number of files removed.
#include <QString>

QString NewTempTag();
int RemoveStaleTempFiles(const QString& folder);

// The file a Zq writer's temporary volume stands for ("." BASE "_zq-" TAG
// ".zq" gives BASE ".zq" in the same folder, a part number kept), as the
// user knows it: questions and failure notes name that file. Any other path
// comes back as it is.
QString TempVolumeTarget(const QString& path);

// Marks the temporary file open at `descriptor` as in use, for as long as
// that open file (the descriptor or a duplicate of it) stays open: the
// clean-up above then never removes it, whoever can see the writing process.
// False when the lock could not be taken (another holds it).
bool HoldTempFileLock(int descriptor);

// The lock of HoldTempFileLock kept on a duplicate of `descriptor`, so that
// it outlives the file's own descriptor: for a temporary file that is closed
// and reopened while it is written (a finished volume of a set). Released
// when the object goes.
class CTempFileLock
{
public:
    explicit CTempFileLock(int descriptor);
    ~CTempFileLock();
    bool Held() const { return m_descriptor >= 0; }

private:
    CTempFileLock(const CTempFileLock&) = delete;
    CTempFileLock& operator=(const CTempFileLock&) = delete;
    int m_descriptor = -1;
};
