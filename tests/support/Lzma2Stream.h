#pragma once
// A raw LZMA2 stream of `data` made by liblzma itself with `opt`, for tests
// that check our decoder against the reference encoder. Any thread; records
// a test failure (without stopping) when liblzma refuses.
#include <QByteArray>

#include <lzma.h>

QByteArray Lzma2Stream(const QByteArray& data, lzma_options_lzma& opt);
