#pragma once
// The texts of a Zq volume file: the 256-byte header at its start and the
// 64-byte tail at its end, with the catalog pointer and the format version.
//
// A plain header is "zq:as" (first volume) or "zq:vs", then " v:0.4",
// " a:" + Base64 of the archive id, " n:" + 1-based volume number and, in the
// first volume only, " t:" + item count; spaces up to byte 254 and the
// terminator 0xFC. A plain tail is 0x01 0xFC, "c:1/256/0" and spaces, and the
// end marker "zq:ae" (last volume) or "zq:ve" in its last 5 bytes.
//
// Pure text work on bytes read from untrusted files: every parser stays
// inside its buffer and bounds the numbers it reads. Any thread; no I/O.
#include <QByteArray>

#include "zqformat/ZqBasicPointer.h"

namespace ZqVol {

inline constexpr const char* ZqSig = "zq";
inline constexpr const char* ZqArcStart = "as";
inline constexpr const char* ZqVolStart = "vs";
inline constexpr const char* ZqArcEnd = "ae";
inline constexpr const char* ZqVolEnd = "ve";
inline constexpr const char* ZqVerName = "v";
inline constexpr const char* ZqCurrSchemaVer = "0.4";
inline constexpr const char* ZqArcIdName = "a";
inline constexpr const char* ZqVolNumName = "n";
inline constexpr const char* ZqFileCntName = "t";
inline constexpr const char* ZqEcryptionFlag = "e";
inline constexpr const char* ZqCurrEncrVer = "1";
inline constexpr const char* ZqEcrHeader = "x";
inline constexpr const char* ZqCatPtrName = "c";
inline constexpr const char* CatalogPointerStr = "1/256/0";

const int HeaderSize = 256;
const int TailSize = 64;
// Ends the header text; the second byte of every tail.
const unsigned char Terminator = 0xFC;
// The first byte of every tail: the NULL value that ends a volume's blocks.
const unsigned char TailStart = 0x01;
// How much of a volume file's start and end the reader looks at.
const int ScanWindow = 4096;
// A file this short or shorter cannot hold a header.
const int MinHeaderRead = 23;

} // namespace ZqVol

class CZqVolLayout
{
public:
    // The plain header of a volume (first: "zq:as" with the item count),
    // filled to size - 1 bytes with spaces and terminated by 0xFC. Empty when
    // the text does not fit.
    static QByteArray PlainHeader(bool first, const QByteArray& archiveId, int volumeNumber, int itemCount,
                                  int size);
    // The plain tail (last: "zq:ae", else "zq:ve") of size bytes. Empty when
    // the text does not fit.
    static QByteArray PlainTail(bool last, int size);

    // The text begins with the magic "zq".
    static bool CheckHeader(const char* text, qint64 len);
    // The magic "zq" stands 5 bytes before the end of the text.
    static bool CheckTail(const char* text, qint64 len);

    // Position of the first ':' preceded by key before any 0xFC; -1 if none.
    static qint64 FindKey(const char* text, qint64 len, char key);
    // The decimal number after "t:" (stopping at 0xFC). 0 with count set when
    // it is above 0 (and fits an int), else -1.
    static int FindItemsCnt(const char* text, qint64 len, int& count);

    // The catalog pointer "c:V/P/O" of a tail text: the volume number, the
    // file offset and the decoded offset (digits, then a non-digit before the
    // end; no digits reads as 0). False when the key or either "/" is
    // missing, or nothing follows the second "/".
    static bool ParseCatPointer(const QByteArray& tail, CZqBasicPointer& out);

    // The format version after the first "v:" is supported: major 0 and, when
    // a "." follows, a minor of 4 or less ("0.4" and "0.4.1" pass, "0.10",
    // "0.5" and "1.0" do not).
    static bool CheckVer(const QByteArray& header);
};
