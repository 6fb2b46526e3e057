#pragma once
// The update record: which update is wanted or downloaded, where it comes
// from, and the size and SHA-256 of its file as the signed offer named them.
// The process that checks and the process that downloads share it through
// the user-scope settings store, so a record holds the cross-process lock
// "ZqManagerUpdateInfoSerializeMutex" for its whole life.
//
// Contract:
// - Any one thread per record. The constructor blocks while another record
//   (in any process, or on another thread of this one) is alive; if the lock
//   cannot be had at all the record is used without exclusion.
// - load(): true when the stored record is valid; otherwise resets the
//   fields in memory (not in the store) and returns false.
// - save(): writes the seven keys and syncs; nothing is saved on destruction.
// - Str2Ver and CompareVersions never fail.
#include <QByteArray>
#include <QString>

#include <memory>

class CNamedMutex;
class CZqArcSettings;

struct Version
{
    qint32 major = 0;
    qint32 minor = 0;
    qint32 build = 0;
    qint32 revision = 0;
};

// The user's answer to an offer.
enum EUpdateUserChoose
{
    UUC_NONE = 0,
    UUC_DECLINED = 1,
    UUC_AGREED = 2
};

struct SUpdateInfo
{
    enum State
    {
        NoUpdate = 0,
        DownloadPending = 1,
        Downloaded = 2
    };

    static constexpr const char* kMutexName = "ZqManagerUpdateInfoSerializeMutex";

    // `store` defaults to the process-wide settings store.
    explicit SUpdateInfo(CZqArcSettings* store = nullptr);
    ~SUpdateInfo();
    SUpdateInfo(const SUpdateInfo&) = delete;
    SUpdateInfo& operator=(const SUpdateInfo&) = delete;

    bool load();
    void save() const;
    bool valid() const;
    void reset();

    // "%1.%2.%3.%4", the fields in signed decimal.
    static QString Ver2Str(const Version& v);
    // Reads the leading dot-separated decimal fields (at most four); the
    // rest of the text is ignored. Always returns 0.
    static int Str2Ver(Version& v, const QByteArray& text);
    static int Str2Ver(Version& v, const QString& text);
    // 1 when a is newer, -1 when older, 0 when major, minor and build are
    // equal; the revision never counts.
    static int CompareVersions(const Version& a, const Version& b);
    // A lower-case hex SHA-256: 64 characters 0-9a-f.
    static bool IsSha256Hex(const QString& text);

    Version version;
    QString url;
    QString filePath;  // the downloaded file; empty until downloaded
    qint64 size = 0;   // the file's size from the signed offer
    QString sha256;    // the file's SHA-256 (lower-case hex) from the signed offer
    QString name;      // the file's plain name from the signed offer
    int state = NoUpdate;

private:
    CZqArcSettings& m_store;
    std::unique_ptr<CNamedMutex> m_lock;
};
