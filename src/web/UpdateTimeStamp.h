#pragma once
// CUpdateTimeStamp: when a guarded update action last happened and what the
// user last answered, under a group name of the user-scope settings store
// ("UpdateCheck" for automatic checks, "UpdateInstall" for the install
// prompt). Both use the same rules: an action may run again once more than
// the given interval has passed, and an answer about a version newer than
// the running one holds back for that interval after the offer was made.
//
// Contract: no lock is taken; the settings store serialises its own use, so
// any thread may call. Every writer syncs. Nothing fails: unreadable times
// count as long past, an unreadable answer as none. "Now" comes from the
// clock given at construction (milliseconds since 1970-01-01 UTC), the
// system clock by default.
#include "web/UpdateInfo.h"

#include <QString>

#include <functional>

class CZqArcSettings;

class CUpdateTimeStamp
{
public:
    using Clock = std::function<qint64()>;

    static constexpr qint64 kDayMs = 86400000;

    // `store` defaults to the process-wide settings store, `clock` to the
    // system clock.
    explicit CUpdateTimeStamp(const QString& prefix, CZqArcSettings* store = nullptr,
                              Clock clock = Clock());
    virtual ~CUpdateTimeStamp();

    void LoadAnswerAndVersion();
    void SaveTimeStamp();
    void SaveUserChooseDate();
    void SaveUserChoose(const Version& version, EUpdateUserChoose choice);
    void SaveClear();
    // True when more than `ms` has passed since LastTime (or it is unreadable).
    bool IsTimePassed(qint64 ms);
    // False only while an answer about a version newer than `current` was
    // given less than `ms` ago; clears an answer the running version reached.
    bool CanCheckByAnswer(const Version& current, qint64 ms);
    bool CanCheck(const Version& current, qint64 timeMs, qint64 answerMs);

    Version chooseVersion;
    EUpdateUserChoose userChoose = UUC_NONE;

private:
    QString Key(const char* name) const;
    qint64 Now() const;
    // The key's text as a 64-bit decimal number; `ok` false when missing or
    // not a number.
    qint64 ReadMs(const char* name, bool* ok) const;
    bool ReadUserChoose(uint* value) const;

    CZqArcSettings& m_settings;
    QString m_prefix;
    Clock m_clock;
};
