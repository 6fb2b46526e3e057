#pragma once
// CRecentReportListener: told about each change of the recent-archives list
// of the settings store (the recent-archives menu implements it).
//
// Contract: called on the main thread, by the thread that changed the list,
// after the list has been written; must not throw.
#include <QString>

class CRecentReportListener
{
public:
    virtual ~CRecentReportListener() = default;
    virtual void OnRecentAdded(const QString& path) = 0;
    virtual void OnRecentRemoved(const QString& path) = 0;
};
