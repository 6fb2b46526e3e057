#include "app/NamedMutex.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <initializer_list>
#include <vector>

#include <fcntl.h>
#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/RuntimeFolder.h"

namespace
{
// The semaphores of one set.
enum : unsigned short
{
    kLockSem = 0,   // 1 while a handle holds the lock
    kHolderSem = 1, // live handles, each counted with SEM_UNDO
    kGateSem = 2,   // 1 while a handle joins or leaves the holders
    kSemCount = 3
};

// The fourth argument of semctl, which the caller defines.
union semun_arg
{
    int val;
    semid_ds* buf;
    unsigned short* array;
};

sembuf Op(unsigned short sem, short op, short flags)
{
    sembuf b;
    b.sem_num = sem;
    b.sem_op = op;
    b.sem_flg = flags;
    return b;
}

// One atomic semop, repeated when a signal interrupts it. 0 or -1 (errno).
int SemOp(int id, std::initializer_list<sembuf> ops)
{
    std::vector<sembuf> list(ops);
    for (;;) {
        if (::semop(id, list.data(), list.size()) == 0)
            return 0;
        if (errno != EINTR)
            return -1;
    }
}

// Creates the key file when missing, as a plain 0600 file of this user; a
// link or anything else planted under its name is refused, never followed.
bool MakeKeyFile(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
    if (ok && (st.st_mode & 07777) != 0600)
        ok = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return ok;
}

enum class ESetTrust
{
    Own,     // made by this user, still theirs, closed to everyone else
    Foreign, // anything else: refused
    Gone     // removed meanwhile
};

// Whether the set `id` can be trusted to exclude only this user's processes.
// Another local user can see the keys in use and make a set under one of
// them before the program does; waiting on such a set would hand them the
// program's start.
ESetTrust SetTrust(int id)
{
    semid_ds ds{};
    semun_arg arg;
    arg.buf = &ds;
    if (::semctl(id, 0, IPC_STAT, arg) != 0)
        return errno == EIDRM || errno == EINVAL ? ESetTrust::Gone : ESetTrust::Foreign;
    const uid_t me = ::geteuid();
    const bool own = ds.sem_perm.cuid == me && ds.sem_perm.uid == me && (ds.sem_perm.mode & 077) == 0 &&
                     ds.sem_nsems == kSemCount;
    return own ? ESetTrust::Own : ESetTrust::Foreign;
}

class CNamedMutexImplSysV : public CNamedMutexImpl
{
public:
    explicit CNamedMutexImplSysV(const QString& name);
    ~CNamedMutexImplSysV() override;

    int Lock() override;
    int Unlock() override;
    bool IsFirst() const override { return m_first; }
    bool IsUsable() const override { return m_id >= 0; }

private:
    bool Join(key_t key);
    void Leave();

    bool m_first = false;
    bool m_locked = false;
    int m_id = -1;
};

CNamedMutexImplSysV::CNamedMutexImplSysV(const QString& name)
{
    const QString keyFile = KeyFilePath(name);
    if (keyFile.isEmpty())
        return;
    const QByteArray path = QFile::encodeName(keyFile);
    if (!MakeKeyFile(path))
        return;
    const key_t key = ::ftok(path.constData(), 'S');
    if (key != -1)
        Join(key);
}

CNamedMutexImplSysV::~CNamedMutexImplSysV()
{
    if (m_locked)
        Unlock();
    Leave();
}

// Opens the set of the key, creating it when there is none, and counts this
// handle as a holder. The gate makes joining and leaving take turns, so the
// last holder's removal of the set never hits a handle that just joined; a
// set removed meanwhile is opened or created afresh.
bool CNamedMutexImplSysV::Join(key_t key)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        int id = ::semget(key, kSemCount, IPC_CREAT | IPC_EXCL | 0600);
        if (id < 0) {
            if (errno != EEXIST)
                return false;
            id = ::semget(key, kSemCount, 0600);
            if (id < 0) {
                if (errno == ENOENT)
                    continue;
                return false;
            }
            // Checked before the first wait on it: a set that someone else
            // made or can reach is refused, never waited on.
            const ESetTrust trust = SetTrust(id);
            if (trust == ESetTrust::Gone)
                continue;
            if (trust == ESetTrust::Foreign)
                return false;
        }
        if (SemOp(id, {Op(kGateSem, 0, 0), Op(kGateSem, 1, SEM_UNDO)}) != 0) {
            if (errno == EIDRM || errno == EINVAL)
                continue;
            return false;
        }
        // A set left by holders that were all killed counts 0: the next
        // handle is first again.
        const int holders = ::semctl(id, kHolderSem, GETVAL);
        const bool joined = holders >= 0 && SemOp(id, {Op(kHolderSem, 1, SEM_UNDO)}) == 0;
        SemOp(id, {Op(kGateSem, -1, SEM_UNDO)});
        if (!joined)
            return false;
        m_id = id;
        m_first = holders == 0;
        return true;
    }
    return false;
}

void CNamedMutexImplSysV::Leave()
{
    if (m_id < 0)
        return;
    const int id = m_id;
    m_id = -1;
    if (SemOp(id, {Op(kGateSem, 0, 0), Op(kGateSem, 1, SEM_UNDO)}) != 0)
        return; // removed already
    SemOp(id, {Op(kHolderSem, -1, SEM_UNDO)});
    if (::semctl(id, kHolderSem, GETVAL) == 0) {
        ::semctl(id, 0, IPC_RMID); // the gate goes with the set
        return;
    }
    SemOp(id, {Op(kGateSem, -1, SEM_UNDO)});
}

int CNamedMutexImplSysV::Lock()
{
    // A second Lock of the same handle would wait for itself forever.
    if (m_id < 0 || m_locked)
        return -1;
    if (SemOp(m_id, {Op(kLockSem, 0, 0), Op(kLockSem, 1, SEM_UNDO)}) != 0)
        return -1;
    m_locked = true;
    return 0;
}

int CNamedMutexImplSysV::Unlock()
{
    // Only a lock this handle took: never another holder's.
    if (m_id < 0 || !m_locked)
        return -1;
    m_locked = false;
    return SemOp(m_id, {Op(kLockSem, -1, SEM_UNDO)});
}
} // namespace

std::unique_ptr<CNamedMutexImpl> CNamedMutexImpl::Create(const QString& name)
{
    return std::make_unique<CNamedMutexImplSysV>(name);
}

QString CNamedMutexImpl::KeyFilePath(const QString& name)
{
    const QString folder = PrivateRuntimeFolder();
    if (folder.isEmpty())
        return QString();
    QString letters = name;
    letters.remove(QRegularExpression(QStringLiteral("[^A-Za-z]")));
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex();
    return folder + QStringLiteral("/system_sem_") + letters + QString::fromLatin1(digest);
}

CNamedMutex::CNamedMutex(const QString& name)
    : m_impl(CNamedMutexImpl::Create(name)), m_name(name)
{
}

CNamedMutex::~CNamedMutex() = default;

int CNamedMutex::Lock()
{
    return m_impl->Lock();
}

int CNamedMutex::Unlock()
{
    return m_impl->Unlock();
}

bool CNamedMutex::IsFirst() const
{
    return m_impl->IsFirst();
}

bool CNamedMutex::IsUsable() const
{
    return m_impl->IsUsable();
}
