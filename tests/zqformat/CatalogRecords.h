#pragma once
// Serialized catalog records the catalog tests build their streams from.
#include <QByteArray>

#include "MemStreams.h"

// The folder "docs" at the top.
inline const QByteArray kDocs = Hex("06 000000 00 01 08646f6373 01");
// The file "a.txt" in it.
inline const QByteArray kATxt = Hex("02 028040 00 02 00 0a612e747874 01 0a");
// The end of the catalog.
inline const QByteArray kEnd = Hex("00 000000");
