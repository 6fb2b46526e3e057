/*
 * Decides whether an update question is due again, from an answer, its version and two times
 * stored under one key prefix. CanCheck wants enough time since LastTime and an answer that does
 * not hold the question back. Times are decimal text in milliseconds, taken from the given clock
 * or else the system's. Callers that need userChoose and chooseVersion whatever CanCheck returns
 * call LoadAnswerAndVersion first.
 */
#include "web/UpdateTimeStamp.h"

#include "foundation/ZqArcSettings.h"

#include <QDateTime>

CUpdateTimeStamp::CUpdateTimeStamp(const QString& prefix, CZqArcSettings* store, Clock clock)
    : m_settings(store ? *store : CZqArcSettings::instance()),
      m_prefix(prefix),
      m_clock(std::move(clock))
{
}

CUpdateTimeStamp::~CUpdateTimeStamp() = default;

QString CUpdateTimeStamp::Key(const char* name) const
{
    return QStringLiteral("%1/%2").arg(m_prefix, QLatin1String(name));
}

qint64 CUpdateTimeStamp::Now() const
{
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

qint64 CUpdateTimeStamp::ReadMs(const char* name, bool* ok) const
{
    const QVariant value = m_settings.GetUserValue(Key(name));
    if (!value.isValid()) {
        *ok = false;
        return 0;
    }
    // Going through text reads a number stored as a string or as an integer alike.
    return value.toString().toLongLong(ok, 10);
}

bool CUpdateTimeStamp::ReadUserChoose(uint* value) const
{
    const QVariant stored = m_settings.GetUserValue(Key("UserChoose"));
    bool ok = false;
    *value = stored.isValid() ? stored.toString().toUInt(&ok, 10) : 0;
    if (!ok)
        *value = 0;
    // True means a readable number is stored, 0 included; a missing or unreadable one gives 0 and
    // false.
    return ok;
}

void CUpdateTimeStamp::LoadAnswerAndVersion()
{
    uint value = 0;
    ReadUserChoose(&value);
    userChoose = EUpdateUserChoose(value);
    // With the answer 0, chooseVersion keeps the value it had.
    if (value != 0)
        SUpdateInfo::Str2Ver(chooseVersion, m_settings.GetUserValue(Key("ChooseVersion")).toString());
}

void CUpdateTimeStamp::SaveTimeStamp()
{
    m_settings.SetUserValue(Key("LastTime"), QString::number(Now()));
    m_settings.Sync();
}

void CUpdateTimeStamp::SaveUserChooseDate()
{
    m_settings.SetUserValue(Key("ChooseDate"), QString::number(Now()));
    m_settings.Sync();
}

void CUpdateTimeStamp::SaveUserChoose(const Version& version, EUpdateUserChoose choice)
{
    m_settings.SetUserValue(Key("UserChoose"), int(choice));
    m_settings.SetUserValue(Key("ChooseVersion"), SUpdateInfo::Ver2Str(version));
    userChoose = choice;
    chooseVersion = version;
    m_settings.Sync();
}

void CUpdateTimeStamp::SaveClear()
{
    m_settings.SetUserValue(Key("UserChoose"), 0);
    m_settings.SetUserValue(Key("ChooseVersion"), QStringLiteral("0.0.0"));
    // A time of 0 lies so far back that, by the system clock, a wait of a day counts as over.
    m_settings.SetUserValue(Key("LastTime"), QStringLiteral("0"));
    m_settings.SetUserValue(Key("ChooseDate"), QStringLiteral("0"));
    m_settings.Sync();
}

bool CUpdateTimeStamp::IsTimePassed(qint64 ms)
{
    bool ok = false;
    const qint64 last = ReadMs("LastTime", &ok);
    if (!ok)
        return true;
    // The wait must be exceeded: with ms 1000 and last 5000, 6000 is too early and 6001 is due.
    return Now() - last > ms;
}

bool CUpdateTimeStamp::CanCheckByAnswer(const Version& current, qint64 ms)
{
    uint value = 0;
    if (!ReadUserChoose(&value))
        return true;
    userChoose = EUpdateUserChoose(value);
    if (value != 0)
        SUpdateInfo::Str2Ver(chooseVersion, m_settings.GetUserValue(Key("ChooseVersion")).toString());
    // An answer counts only while its version is newer than the current one. With current 1.5.0
    // and chosen 1.5.2, ChooseDate decides; once 1.5.2 runs, the comparison gives 0 and the stored
    // answer is cleared below.
    if (SUpdateInfo::CompareVersions(current, chooseVersion) < 0) {
        bool ok = false;
        qint64 offered = ReadMs("ChooseDate", &ok);
        if (!ok)
            offered = 0;
        return Now() - offered > ms;
    }
    // Only the stored answer is cleared; userChoose and chooseVersion keep the values just read.
    m_settings.SetUserValue(Key("UserChoose"), 0);
    m_settings.Sync();
    return true;
}

bool CUpdateTimeStamp::CanCheck(const Version& current, qint64 timeMs, qint64 answerMs)
{
    // The order matters: CanCheckByAnswer can write to the store, so it runs only once the time
    // has passed. Before that it does not run, and the members are not refreshed.
    return IsTimePassed(timeMs) && CanCheckByAnswer(current, answerMs);
}
