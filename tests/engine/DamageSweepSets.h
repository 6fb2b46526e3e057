#pragma once
// The damage sweep's cases for archives in several parts: each part
// missing (the one opened among them), and a part missing together with
// damage in another part (a flipped header byte, a flipped data byte, the
// other part cut in its middle). A part cut alone is a position of every
// part already (Positions).
//
// Contract: test code, any thread; pure byte work, never fails.
#include "engine/DamageSweepKit.h"

namespace DamageSweep
{
// Nothing for a fixture of one part. The position's kind is "missing first
// part" or "missing part + <damage kind>" (a cut: "missing part + cut inside
// part"); its places are the missing part (a cut of it) and the damage, each
// with the entries it reaches: those of the missing part and of every part
// after it, whose bytes a reader can no longer place.
QList<CraftedCase> SetCases(const Fixture& f);
} // namespace DamageSweep
