#pragma once
// A text record: NULLVAL for the empty text, else a CZqInt holding the length
// of the UTF-8 form followed by those bytes (no terminator). A file name whose
// bytes are not UTF-8 is held as those bytes (FileNameBytes), so that it reads
// back as the same name. Every item record holds one, so it has the record
// operations of ISerializable without a table pointer.
#include <QString>

#include "zqformat/Serializable.h"

class CZqText
{
public:
    // The longest UTF-8 form a reader accepts. Texts are item names; a longer
    // announced length only comes from a damaged archive and is refused
    // before anything is allocated for it.
    static const int MaxBytes = 1 << 20;

    CZqText() = default;
    explicit CZqText(const QString& text) : m_text(text) {}

    const QString& text() const { return m_text; }
    void SetText(const QString& text) { m_text = text; }

    qint64 Serialize(char* buf, qint64 size) const;
    qint64 DeSerialize(const char* buf, qint64 size);
    // The bytes written, or the first non-positive result (a short write of
    // the text bytes is -1).
    qint64 Serialize(IZqBaseW& out) const;
    // The bytes consumed; -1 for a bad length, a negative or oversized length,
    // or text bytes that cannot be read in full.
    qint64 DeSerialize(IZqBaseR& in);
    // Reads past a text as DeSerialize reads it, with the same checks and
    // result, keeping nothing.
    static qint64 Pass(IZqBaseR& in);
    qint64 GetSerSize() const;

private:
    QString m_text;
};
