#pragma once
// CZoneScope: the zone local time is read in (TZ), set for the life of the
// object and put back as it was (set or not) when it goes.
//
// Contract: test code on the main thread while no other thread reads the
// environment; never throws.
#include <QByteArray>
#include <QtGlobal>

#include <ctime>

class CZoneScope
{
public:
    // An empty zone keeps the one in force.
    explicit CZoneScope(const QByteArray& zone)
        : m_had(qEnvironmentVariableIsSet("TZ"))
        , m_old(qgetenv("TZ"))
    {
        if (!zone.isEmpty())
            qputenv("TZ", zone);
        tzset();
    }
    ~CZoneScope()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    CZoneScope(const CZoneScope&) = delete;
    CZoneScope& operator=(const CZoneScope&) = delete;

private:
    bool m_had;
    QByteArray m_old;
};
