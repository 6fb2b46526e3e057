#pragma once
// The damage sweep's run: each family's fixtures made, damaged one way at a
// time, opened, listed, tested and extracted in this process, and held
// against the invariants (see test_console_damage_sweep.cpp). Families of
// formats that only the window reads run in the window's test program.
//
// Contract: test code on the main thread; Sweep reports through GoogleTest
// (a failure, or a skip naming the open classes met).
#include <gtest/gtest.h>

#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include "engine/DamageSweepKit.h"

namespace DamageSweep
{
struct CaseRun;
struct Violation;

// Whether `kind` of damage is one the format has no check for, so that
// `invariant` ("I1", "I2") may fail where the peer fails alike
// (the sweep's table of exceptions).
bool IsExcepted(const Fixture& f, const QString& kind, const QString& invariant);
// The entries a run may leave not whole and unnamed at `p` (one place),
// where the table's I3 rows for `table` except `kind` (the place's kind
// or the field it lies in: the format keeps no check of what the damage
// changed): those whose bytes it changed and, of bytes put in or taken
// out, those it moved in `f`, the fixture damaged; none where no row
// holds.
QList<int> UnnamedExcused(const Fixture& table, const Fixture& f, const Position& p, const QString& kind);

class DamageSweepFamily : public ::testing::TestWithParam<const char*>
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // The invariants over one run; `p` null for the undamaged fixture.
    QList<Violation> Check(const Fixture& f, const Position* p, const QList<QByteArray>& parts, const CaseRun& r);
    // Every damaged copy of every fixture of `family`.
    void Sweep(const QString& family);

    QTemporaryDir m_tmp;
    PeerOracle m_peers;
    QMap<QString, int> m_exceptions;
};
} // namespace DamageSweep
