#pragma once
// A scripted walker for the tests of what sits over the walker manager (the
// address bar and its folder-and-archive tree): it takes exactly the paths
// listed in `takes` and turns down every other one, lists nothing, and hands
// out `reader` as its archive reader. Main thread only; never blocks.
#include <QSharedPointer>
#include <QStringList>

#include "browsing/BaseWalker.h"
#include "browsing/WalkerResult.h"
#include "engine/Unarc.h"

class TakingWalker : public CBaseWalker
{
public:
    explicit TakingWalker(bool arc) : m_Arc(arc) {}
    int StartSetCurrentItem(const QString& path, const QString&, bool) override
    {
        return takes.contains(path) ? Walk::kDone : Walk::kNotMine;
    }
    int StartSetCurrentItem(int) override { return Walk::kNotMine; }
    void GenerateDescrList() override {}
    void clear() override {}
    bool IsArc() const override { return m_Arc; }
    QSharedPointer<IUnarc> GetUnarc() const override { return reader; }

    QStringList takes;
    QSharedPointer<IUnarc> reader;

private:
    bool m_Arc;
};
