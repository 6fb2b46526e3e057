#pragma once
// CNamedMutex: a mutex that the processes of ZqManager share by name, and
// the answer to "is this process the first holder of the name?".
//
// One System V semaphore set per name, keyed by a per-user key file in the
// private runtime folder (PrivateRuntimeFolder), readable and writable by
// the user only (the set too: 0600), so other users can neither block nor
// impersonate an instance. The keys in use are public, so another user can
// make a set under one first: a set that this user did not make, does not
// own or that others can reach is refused before anything waits on it (the
// handle is then unusable), so no start ever waits on another user's object. Every handle counts itself as a holder with
// SEM_UNDO, so a process that dies is no longer counted and its lock is
// released; the last holder to go removes the set.
//
// Contract: each handle is used on one thread (the GUI thread, or the main
// thread of a helper process). Nothing throws.
// - The constructor may block briefly while another process opens or closes
//   a handle of the same name.
// - IsFirst(): true when no other live handle of the name existed, in any
//   process, when this one was constructed. False when the semaphore could
//   not be had (then Lock and Unlock return -1 at once).
// - IsUsable(): whether the semaphore was had; false when there is no
//   private folder for the key file, the system refused a set, or the set
//   under the key belongs to or is open to someone else. The caller then
//   runs without exclusion or, where that is unsafe, says why it does not.
// - Lock(): blocks until this handle holds the lock; 0, or -1 when the
//   semaphore is unusable. Two handles of one name in one process exclude
//   each other too.
// - Unlock(): releases a lock this handle holds (0); -1 when it holds none.
// - The destructor releases a lock still held and stops counting as holder.
#include <QString>

#include <memory>

class CNamedMutexImpl
{
public:
    virtual ~CNamedMutexImpl() = default;
    virtual int Lock() = 0;
    virtual int Unlock() = 0;
    virtual bool IsFirst() const = 0;
    virtual bool IsUsable() const = 0;

    static std::unique_ptr<CNamedMutexImpl> Create(const QString& name);
    // The key file of a name: "system_sem_", the name's ASCII letters, then
    // the SHA-1 of its UTF-8 bytes in lower-case hex, in the private runtime
    // folder. Empty when there is no private folder.
    static QString KeyFilePath(const QString& name);
};

class CNamedMutex
{
public:
    explicit CNamedMutex(const QString& name);
    ~CNamedMutex();
    CNamedMutex(const CNamedMutex&) = delete;
    CNamedMutex& operator=(const CNamedMutex&) = delete;

    int Lock();
    int Unlock();
    bool IsFirst() const;
    bool IsUsable() const;
    QString Name() const { return m_name; }

private:
    std::unique_ptr<CNamedMutexImpl> m_impl;
    QString m_name;
};
