/*
 * Keeps one update record in the settings store and moves it between memory and its keys, with a
 * named mutex taken in the constructor and released in the destructor. load() reads the keys and
 * lets valid() decide whether the result may be used. A rejected record is blanked in memory only,
 * so a caller that wants it gone from the store calls save() after reset(), as FileStillMatches
 * does. The version helpers turn dotted text into four numbers and back, and other update code
 * uses them without a record.
 */
#include "web/UpdateInfo.h"

#include "app/NamedMutex.h"
#include "foundation/ZqArcSettings.h"

namespace
{
const QString kKeyVersion = QStringLiteral("UpdateInfo/Version");
const QString kKeyUrl = QStringLiteral("UpdateInfo/Url");
const QString kKeyFilePath = QStringLiteral("UpdateInfo/FilePath");
const QString kKeySize = QStringLiteral("UpdateInfo/Size");
const QString kKeySha256 = QStringLiteral("UpdateInfo/Sha256");
const QString kKeyName = QStringLiteral("UpdateInfo/Name");
const QString kKeyState = QStringLiteral("UpdateInfo/State");

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The leading decimal digits of [begin, end) as a number; 0 when none.
// Digits beyond the range of a 32-bit field wrap rather than overflow.
qint32 LeadingNumber(const QByteArray& text, int begin, int end)
{
    // Unsigned arithmetic wraps by definition, where signed overflow would be undefined:
    // "4294967297" gives 1.
    quint32 value = 0;
    for (int i = begin; i < end && IsDigit(text[i]); ++i)
        value = value * 10u + quint32(text[i] - '0');
    return qint32(value);
}

// An index past 2 lands on revision, so callers keep i within 0 to 3.
qint32& Field(Version& v, int i)
{
    switch (i) {
    case 0: return v.major;
    case 1: return v.minor;
    case 2: return v.build;
    default: return v.revision;
    }
}
} // namespace

// The store is held by reference, so one passed in must outlive the record.
SUpdateInfo::SUpdateInfo(CZqArcSettings* store)
    : m_store(store ? *store : CZqArcSettings::instance()),
      m_lock(std::make_unique<CNamedMutex>(QString::fromLatin1(kMutexName)))
{
    // A lock that cannot be had is reported by the mutex as -1; the record
    // is then used without exclusion.
    m_lock->Lock();
}

SUpdateInfo::~SUpdateInfo()
{
    m_lock->Unlock();
}

bool SUpdateInfo::load()
{
    Str2Ver(version, m_store.GetUserValue(kKeyVersion, QString()).toString());
    filePath = m_store.GetUserValue(kKeyFilePath, QString()).toString();
    url = m_store.GetUserValue(kKeyUrl, QString()).toString();
    bool ok = false;
    // Text that is no number clears ok; the size then becomes 0, which valid() rejects.
    size = m_store.GetUserValue(kKeySize, 0).toLongLong(&ok);
    if (!ok)
        size = 0;
    sha256 = m_store.GetUserValue(kKeySha256, QString()).toString();
    name = m_store.GetUserValue(kKeyName, QString()).toString();
    state = m_store.GetUserValue(kKeyState, 0).toInt(&ok);
    if (!ok)
        state = NoUpdate;
    if (valid())
        return true;
    reset();
    return false;
}

void SUpdateInfo::save() const
{
    m_store.SetUserValue(kKeyVersion, Ver2Str(version));
    m_store.SetUserValue(kKeyUrl, url);
    m_store.SetUserValue(kKeyFilePath, filePath);
    m_store.SetUserValue(kKeySize, size);
    m_store.SetUserValue(kKeySha256, sha256);
    m_store.SetUserValue(kKeyName, name);
    m_store.SetUserValue(kKeyState, state);
    m_store.Sync();
}

bool SUpdateInfo::valid() const
{
    // state is a plain int read from the store, so a value outside the enum, such as 7, is refused
    // here too.
    if (state != DownloadPending && state != Downloaded)
        return false;
    if (url.isEmpty())
        return false;
    if (!version.major && !version.minor && !version.build && !version.revision)
        return false;
    // Without the offer's size and hash no download can be verified, so a
    // record without them is worth nothing in either state.
    if (size <= 0 || !IsSha256Hex(sha256))
        return false;
    if (state == Downloaded && filePath.isEmpty())
        return false;
    return true;
}

void SUpdateInfo::reset()
{
    version = Version();
    url.clear();
    filePath.clear();
    size = 0;
    sha256.clear();
    name.clear();
    state = NoUpdate;
}

QString SUpdateInfo::Ver2Str(const Version& v)
{
    return QStringLiteral("%1.%2.%3.%4").arg(v.major).arg(v.minor).arg(v.build).arg(v.revision);
}

int SUpdateInfo::Str2Ver(Version& v, const QByteArray& text)
{
    v = Version();
    int field = 0;
    int start = 0;
    int pos = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '.') {
            Field(v, field) = LeadingNumber(text, start, pos);
            ++field;
            start = pos + 1;
            // A fourth dot ends the parse, so Field never gets the index 4: in "1.2.3.4.5" the 5
            // is not read.
            if (field == 4)
                return 0;
        } else if (!IsDigit(c)) {
            break;
        }
    }
    // The last field has no dot after it and is stored here. "1.5.12" leaves the loop with field 2
    // and start 4, so build becomes 12 and revision stays 0. "1.5b7" stops at the b with minor 5.
    if (field <= 3 && start < text.size() && IsDigit(text[start]))
        Field(v, field) = LeadingNumber(text, start, pos);
    return 0;
}

int SUpdateInfo::Str2Ver(Version& v, const QString& text)
{
    return Str2Ver(v, text.toLocal8Bit());
}

int SUpdateInfo::CompareVersions(const Version& a, const Version& b)
{
    if (a.major != b.major)
        return a.major > b.major ? 1 : -1;
    if (a.minor != b.minor)
        return a.minor > b.minor ? 1 : -1;
    if (a.build != b.build)
        return a.build > b.build ? 1 : -1;
    return 0;
}

bool SUpdateInfo::IsSha256Hex(const QString& text)
{
    if (text.size() != 64)
        return false;
    // Upper-case digits are refused because UpdateFileMatches compares this text with the
    // lower-case output of toHex().
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f')))
            return false;
    }
    return true;
}
