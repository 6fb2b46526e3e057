#pragma once
// The data descriptor that follows an entry's data where its local header
// defers the CRC and sizes to it, as every ZIP path reads it. It takes four
// forms: with or without its signature (which writers may leave out), with
// sizes of 32 or 64 bits (the latter where the entry's local header holds a
// Zip64 block). Bytes that start with the signature are a descriptor with
// it. Nothing else marks a descriptor: it is known by where it lies, and
// by its own packed size, which leads back to the start of its data.
//
// Contract: constants and pure inline functions; any thread; nothing
// thrown. The pointers given must hold the bytes their size says.
#include <QtGlobal>

#include <cstring>

#include "backends/zip/ZipLayout.h"

namespace ZipDescriptor {
// A form is a set of these bits: with the signature; sizes of 64 bits.
const int kSigned = 1;
const int kWide = 2;
// A set of forms: bit (1 << form) for each.
const int kNarrowForms = (1 << 0) | (1 << kSigned);
const int kSignedForms = (1 << kSigned) | (1 << (kSigned | kWide));
const int kSignedNarrow = 1 << kSigned;
const int kAllForms = 0xF;
// The bytes of the largest form.
const int kLargest = 24;

inline int Size(int form)
{
    return ((form & kSigned) != 0 ? 4 : 0) + ((form & kWide) != 0 ? 20 : 12);
}

// What a descriptor says, each field as it stands in its form.
struct CFields
{
    int form = 0;
    quint32 crc = 0;
    quint64 packed = 0;
    quint64 unpacked = 0;
    int Size() const { return ZipDescriptor::Size(form); }
};

// Whether the bytes at `p` (`size` of them) start with the signature.
inline bool Signed(const char* p, qint64 size)
{
    return p && size >= 4 && std::memcmp(p, ZipLocal::kDescriptorSignature, sizeof(ZipLocal::kDescriptorSignature)) == 0;
}

// Whether a size field of `form` says `value`: all of it, or in a 32-bit
// field the low 32 bits, all a writer can put there.
inline bool Says(int form, quint64 field, quint64 value)
{
    return (form & kWide) != 0 ? field == value : field == quint64(quint32(value));
}

// Reads the bytes at `p` (`size` of them) as a descriptor of `form`: false
// where they are fewer than the form takes, or where they start with the
// signature and the form has none, or the other way round.
inline bool Read(const char* p, qint64 size, int form, CFields& out)
{
    if (!p || size < Size(form) || Signed(p, size) != ((form & kSigned) != 0))
        return false;
    const char* values = (form & kSigned) != 0 ? p + 4 : p;
    const bool wide = (form & kWide) != 0;
    out.form = form;
    out.crc = ZipLocal::Le32(values);
    out.packed = wide ? ZipLocal::Le64(values + 4) : ZipLocal::Le32(values + 4);
    out.unpacked = wide ? ZipLocal::Le64(values + 12) : ZipLocal::Le32(values + 8);
    return true;
}

// The forms in the order to try them for an entry: the width its local
// header announces first (`wide`: it holds a Zip64 block), then the other.
// Of the two of one width, the bytes themselves tell which one reads.
inline const int* Order(bool wide)
{
    static const int narrowFirst[] = {0, kSigned, kWide, kSigned | kWide};
    static const int wideFirst[] = {kWide, kSigned | kWide, 0, kSigned};
    return wide ? wideFirst : narrowFirst;
}

// The descriptor at `place` in the file (`p`, the `size` bytes read there)
// after the data that starts at `dataStart`: the first of `forms` (a set),
// in the order `wide` announces, that reads there and whose own packed
// size is the data from `dataStart` up to `place`. False where none is.
inline bool LeadingBack(const char* p, qint64 size, qint64 place, qint64 dataStart, bool wide, int forms,
                        CFields& out)
{
    if (place < dataStart)
        return false;
    const int* order = Order(wide);
    for (int i = 0; i < 4; ++i) {
        const int form = order[i];
        CFields read;
        if ((forms & (1 << form)) != 0 && Read(p, size, form, read)
            && Says(form, read.packed, quint64(place - dataStart))) {
            out = read;
            return true;
        }
    }
    return false;
}

// The descriptor that ends right at `end` (the next local header, say):
// `p` holds the `size` bytes right before `end`. As LeadingBack, each form
// read where it would start.
inline bool EndingAt(const char* p, qint64 size, qint64 end, qint64 dataStart, bool wide, int forms, CFields& out)
{
    const int* order = Order(wide);
    for (int i = 0; i < 4; ++i) {
        const int form = order[i];
        const int length = Size(form);
        if ((forms & (1 << form)) != 0 && length <= size
            && LeadingBack(p + size - length, length, end - length, dataStart, wide, 1 << form, out))
            return true;
    }
    return false;
}
} // namespace ZipDescriptor
