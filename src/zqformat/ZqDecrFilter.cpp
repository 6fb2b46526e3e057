#include "zqformat/ZqDecrFilter.h"

#include <cstring>

#include "foundation/ResultCodes.h"
#include "foundation/Throwex.h"
#include "zqformat/ZqEnvelope.h"
#include "zqformat/ZqInt.h"
#include "zqformat/ZqVolR.h"

namespace {

IBaseStorageRPtr OpenVolume(const QString& password, const QString& path, const CZqCryptoManPtr& crypto)
{
    // Without a password the volume reader would take the sealed headers for
    // plain ones.
    if (!crypto || password.isEmpty())
        Throwex(Rc::kFailed);
    return IBaseStorageRPtr(new CZqVolR(path, password, crypto));
}

} // namespace

CZqDecrFilter::CZqDecrFilter(const QString& password, const QString& path, const CZqCryptoManPtr& crypto)
    : CZqDecrFilter(OpenVolume(password, path, crypto), crypto)
{
}

CZqDecrFilter::CZqDecrFilter(const IBaseStorageRPtr& volume, const CZqCryptoManPtr& crypto)
    : m_crypto(crypto), m_volume(volume)
{
    if (!m_volume || !m_crypto)
        Throwex(Rc::kFailed);
    m_salt = m_volume->m_salt;
}

CZqDecrFilter::~CZqDecrFilter() = default;

qint64 CZqDecrFilter::read(char* dst, qint64 len)
{
    if (!dst || len <= 0)
        return 0;
    if (m_reload || m_pos >= m_plain.size()) {
        const int r = LoadEnvelope(dst, len);
        if (r != 0)
            return r;
    }
    if (len > m_plain.size() - m_pos)
        return -1;
    std::memcpy(dst, m_plain.constData() + m_pos, size_t(len));
    m_pos += len;
    return len;
}

// 0: an envelope's verified plaintext is loaded. 1: the NULL that ends the
// volume's envelopes was delivered into dst. -1: failure, nothing loaded.
int CZqDecrFilter::LoadEnvelope(char* dst, qint64 len)
{
    m_reload = true;
    m_plain.clear();
    m_pos = 0;

    CZqInt marker;
    const qint64 n = marker.DeSerialize(*m_volume);
    if (n <= 0)
        return -1;
    // Taken after the marker: reading it may have moved on to the next volume.
    const qint64 offset = m_volume->pos() - n;
    if (marker.IsNull()) {
        if (len != 1)
            return -1;
        *dst = char(NULLVAL);
        return 1;
    }
    if (marker.value() != 0)
        return -1;

    // The sealed block, as a chunk sequence ended by a single 0x00. Every
    // length is checked against what the volume can still hold before it
    // drives an allocation: an envelope never crosses into the next volume.
    QByteArray sealed;
    for (;;) {
        CZqInt chunk;
        const qint64 c = chunk.DeSerialize(*m_volume);
        if (c <= 0 || chunk.IsNull() || chunk.value() < 0)
            return -1;
        const qint64 v = chunk.value();
        if (v == 0) {
            if (c != 1)
                return -1;
            break;
        }
        if (v > MaxEnvelope - sealed.size() || v >= m_volume->capacity())
            return -1;
        const int old = sealed.size();
        sealed.resize(old + int(v));
        if (m_volume->read(sealed.data() + old, v) != v)
            return -1;
    }

    QByteArray key;
    if (m_crypto->GenerateBlockKey(key, m_volume->m_volKey, offset) != 0)
        return -1;
    QByteArray plain;
    const int r = m_crypto->Decrypt(plain, sealed.constData(), sealed.size(), key, true);
    CZqCryptoMan::Wipe(key);
    if (r < 0 || plain.isEmpty())
        return -1;
    m_plain.swap(plain);
    m_reload = false;
    return 0;
}

qint64 CZqDecrFilter::capacity() const
{
    return m_volume->capacity();
}

int CZqDecrFilter::close(char* data, int len)
{
    return m_volume->close(data, len);
}

int CZqDecrFilter::ioerror() const
{
    return m_volume->ioerror();
}

bool CZqDecrFilter::seek(quint64 pos)
{
    m_reload = true;
    return m_volume->seek(pos);
}

qint64 CZqDecrFilter::pos() const
{
    return m_volume->pos();
}

bool CZqDecrFilter::data_seek(quint64 off)
{
    m_reload = true;
    return m_volume->data_seek(off);
}

qint64 CZqDecrFilter::data_pos() const
{
    return m_volume->data_pos();
}

int CZqDecrFilter::Switch2Volume(int index)
{
    m_reload = true;
    return m_volume->Switch2Volume(index);
}

bool CZqDecrFilter::CheckVer() const
{
    return m_volume->CheckVer();
}

int CZqDecrFilter::GetCurVolNum() const
{
    return m_volume->GetCurVolNum();
}

const CZqBasicPointer* CZqDecrFilter::GetHeaderPtr() const
{
    return m_volume->GetHeaderPtr();
}

bool CZqDecrFilter::IsMultiVolume() const
{
    return m_volume->IsMultiVolume();
}

qint64 CZqDecrFilter::GetVolSize() const
{
    return m_volume->GetVolSize();
}

int CZqDecrFilter::GetItemsCnt() const
{
    return m_volume->GetItemsCnt();
}
