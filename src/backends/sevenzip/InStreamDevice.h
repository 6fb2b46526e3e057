#pragma once
// z7::CInStreamDevice: a read-only, random-access QIODevice over a stream
// that the plug-in reads an archive from, so that our own format code (the
// ZIP central-directory tools) can read the same bytes: the archive file
// itself, or the archive inside a split set.
//
// The stream's position belongs to the plug-in: the device remembers it when
// opened and puts it back when closed (and when destroyed).
//
// Contract: used on the thread that owns the archive link, never while a
// plug-in call on that link runs. A failed read or seek of the stream is a
// failed read or seek of the device (-1 or false); an exception of the file
// layer underneath is kept in the link's exception slot, for the caller to
// rethrow (CExceptionSlot::RethrowIfAny) once the device is closed.
#include "backends/sevenzip/Com.h"

#include <QIODevice>

namespace z7 {

class CInStreamDevice final : public QIODevice
{
public:
    // `stream` may be null: the device then fails to open.
    explicit CInStreamDevice(IInStream* stream);
    ~CInStreamDevice() override;

    // Opens for reading (unbuffered); false when the stream's position or
    // size cannot be read.
    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_size; }
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    CPtr<IInStream> m_stream;
    std::uint64_t m_savedPos = 0;
    qint64 m_size = 0;
    qint64 m_pos = 0;
};

} // namespace z7
