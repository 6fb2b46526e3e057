// The damage sweep (see test_console_damage_sweep.cpp) over the formats
// that only the window reads: a Debian package, ARJ and LZH archives (each
// with an empty file and a folder two levels down), numbered split sets
// of a 7z and a ZIP archive, and a ZIP set of .z01 parts.
#include <gtest/gtest.h>

#include "engine/DamageSweepFamily.h"
#include "support/IsolatedSettingsAtStart.h"

namespace
{
using DamageSweep::DamageSweepFamily;

TEST_P(DamageSweepFamily, EveryDamagedCopyKeepsTheInvariants)
{
    Sweep(QString::fromUtf8(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Deb, DamageSweepFamily, ::testing::Values("deb"));
INSTANTIATE_TEST_SUITE_P(Arj, DamageSweepFamily, ::testing::Values("arj"));
INSTANTIATE_TEST_SUITE_P(Lzh, DamageSweepFamily, ::testing::Values("lzh"));
INSTANTIATE_TEST_SUITE_P(Split, DamageSweepFamily, ::testing::Values("split"));
} // namespace
