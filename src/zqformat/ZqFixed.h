#pragma once
// A fixed-width byte field of n bytes, stored as they are (the block
// checksum). Zero-filled after construction. It has no stream write form.
#include <QByteArray>

#include "zqformat/Serializable.h"

class CZqFixed : public ISerializable
{
public:
    using ISerializable::DeSerialize;
    using ISerializable::Serialize;

    explicit CZqFixed(int n) : m_len(n > 0 ? n : 0), m_data(m_len, '\0') {}

    int length() const { return m_len; }
    const QByteArray& data() const { return m_data; }
    QByteArray& data() { return m_data; }

    // Copy the n bytes; -1 when the buffer is too small.
    qint64 Serialize(char* buf, qint64 size) const override;
    qint64 DeSerialize(const char* buf, qint64 size) override;
    // One read of n bytes; that call's result unchanged (the caller compares
    // it with n).
    qint64 DeSerialize(IZqBaseR& in) override;
    qint64 GetSerSize() const override { return m_len; }

private:
    int m_len;
    QByteArray m_data;
};
