#pragma once
// Result codes travel as 64-bit signed integers. Long operations abort by
// throwing one with Throwex; every catcher catches `long long` and takes the
// value as the result code of the interrupted operation.
#include <QtGlobal>

typedef qint64 verylong;

// Throws `code` as a `long long`. Never returns. Any thread may call it; the
// exception never crosses threads.
[[noreturn]] void Throwex(verylong code);
