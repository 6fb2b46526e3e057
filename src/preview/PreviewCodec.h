#pragma once
// The text encoding of a file shown in the preview, chosen once from its
// first bytes:
//   1. a byte-order mark, or an HTML meta charset that names a known codec;
//   2. UTF-8 when the bytes are valid UTF-8 (a sequence cut off at their end
//      counts as valid: the next fragment completes it);
//   3. what uchardet guesses, when Qt has a codec of that name;
//   4. ISO-8859-1, which decodes any byte.
//
// Contract: any thread; never blocks; never returns null (Qt's codecs live
// until the process ends, so the pointer needs no release).
#include <QByteArray>

class QTextCodec;

QTextCodec* ChoosePreviewCodec(const QByteArray& firstBytes);
