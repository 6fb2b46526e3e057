/*
 * Seals each block into an AES-GCM envelope on its way to the wrapped volume writer.
 * NewBlockFeedback writes the marker and length and derives the block key from the marker's
 * offset, write encrypts the block's bytes as they come, and CloseBlockFeedback adds the tag and
 * the end byte; close can instead take the last bytes itself. The envelope's state is the open and
 * broken flags, the count of plaintext still owed and the key kept in the volume object. Seeking,
 * or creating, closing or switching a volume, abandons an open envelope.
 */
#include "zqformat/ZqEncrFilter.h"

#include "foundation/ResultCodes.h"
#include "foundation/Throwex.h"
#include "zqformat/ZqEnvelope.h"
#include "zqformat/ZqInt.h"
#include "zqformat/ZqVolW.h"

namespace {

IBaseStorageWPtr MakeVolume(const QString& password, const QString& path, const CZqCryptoManPtr& crypto,
                            int itemCount, qint64 volumeSize, int partWidth, int headerSize, int tailSize,
                            const QString& shownPath)
{
    // Checked before the volume writer is constructed, so a missing crypto manager never gets as
    // far as the volume.
    if (!crypto)
        Throwex(Rc::kFailed);
    return IBaseStorageWPtr(new CZqVolW(path, itemCount, volumeSize, partWidth, headerSize, tailSize, true, password,
                                        crypto, shownPath));
}

} // namespace

CZqEncrFilter::CZqEncrFilter(const QString& password, const QString& path, const CZqCryptoManPtr& crypto,
                             int itemCount, qint64 volumeSize, int partWidth, int headerSize, int tailSize,
                             const QString& shownPath)
    : CZqEncrFilter(MakeVolume(password, path, crypto, itemCount, volumeSize, partWidth, headerSize, tailSize,
                               shownPath),
                    crypto)
{
}

CZqEncrFilter::CZqEncrFilter(const IBaseStorageWPtr& volume, const CZqCryptoManPtr& crypto)
    : m_volume(volume), m_crypto(crypto)
{
    if (!m_volume || !m_crypto)
        Throwex(Rc::kFailed);
    // Taken once from the volume, after the null check above, so that users of the filter see the
    // same salt and iteration count.
    m_salt = m_volume->m_salt;
    m_iterations = m_volume->m_iterations;
}

CZqEncrFilter::~CZqEncrFilter()
{
    DropEnvelope();
}

// Returns the filter to the state without an envelope; harmless when none is open. m_refused is
// left as it is, and callers that start afresh clear it themselves.
void CZqEncrFilter::DropEnvelope()
{
    if (m_open) {
        // The running message is abandoned, never resumed: its key is bound to
        // an offset that no later block will have.
        QByteArray scratch;
        m_crypto->EncryptEnd(scratch, m_volume->m_blockKey, true);
    }
    m_open = false;
    m_broken = false;
    m_plainLeft = 0;
    // The key is wiped in the volume object, where it lives, and replaced by a filler of the same
    // length.
    CZqCryptoMan::Wipe(m_volume->m_blockKey);
    m_volume->m_blockKey = QByteArray(CZqCryptoMan::KeySize, '\0');
}

// blockSize counts the tag: 1000 announces 984 bytes of plaintext. Returns the bytes written ahead
// of the ciphertext, 0 when the volume is full, or -1.
int CZqEncrFilter::NewBlockFeedback(int blockSize)
{
    DropEnvelope();
    m_refused = false;
    if (blockSize < ZqEnvelope::TagSize)
        return -1;
    const qint64 plain = blockSize - ZqEnvelope::TagSize;

    char head[1 + CZqInt::MaxSerSize + 1];
    head[0] = char(0x00); // marker: the CZqInt 0
    // The length covers ciphertext and tag together, so the reader gets both as one chunk.
    const qint64 n = CZqInt(blockSize).SerializeAlign(head + 1, sizeof(head) - 1,
                                                      ZqEnvelope::LengthPad(plain, m_volume->capacity()));
    if (n <= 0)
        return -1;
    const qint64 want = 1 + n;
    const qint64 wrote = m_volume->write(head, want);
    // A full volume is no failure: nothing was written, and the block can be announced again in
    // the next volume.
    if (wrote == 0 && m_volume->GetErrorCode() == Rc::kVolumeFull) {
        m_refused = true;
        return 0;
    }
    if (wrote != want)
        return -1;

    // The key is bound to the offset of the marker byte, which the reader works out the same way.
    // If 4 bytes were written and the position is now 1004, the offset is 1000.
    const qint64 offset = m_volume->pos() - wrote;
    QByteArray key;
    if (m_crypto->GenerateBlockKey(key, m_volume->m_volKey, offset) != 0)
        return -1;
    m_volume->m_blockKey.swap(key);
    CZqCryptoMan::Wipe(key);
    m_open = true;
    m_plainLeft = plain;
    return int(wrote);
}

qint64 CZqEncrFilter::write(const char* data, qint64 len)
{
    if (!m_open) {
        // After a refused announcement the block writer may still try its
        // fields: report the full volume again instead of sealing anything.
        return (m_refused && len > 0) ? 0 : -1;
    }
    // A call refused here leaves the envelope as it was. The limit also keeps the cast to int
    // below exact, since m_plainLeft started from an int.
    if (!data || len <= 0 || m_broken || len > m_plainLeft)
        return -1;
    m_sealed.clear();
    m_broken = true; // until the ciphertext is on disk in full
    // Encrypting advances the running message, so the same bytes cannot be sealed again after a
    // short write. That is why m_broken then stays set and both later writes and the closing of
    // the block fail.
    m_crypto->Encrypt(m_sealed, data, int(len), m_volume->m_blockKey, false);
    m_plainLeft -= len;
    const qint64 wrote = m_volume->write(m_sealed.constData(), m_sealed.size());
    if (wrote == len)
        m_broken = false;
    return wrote;
}

int CZqEncrFilter::CloseBlockFeedback(const char* data, int len)
{
    Q_UNUSED(data);
    Q_UNUSED(len);
    if (!m_open)
        return -1;
    // The length is already on disk, so the block must have delivered exactly the plaintext it
    // announced, neither less nor with a gap.
    if (m_broken || m_plainLeft != 0) {
        DropEnvelope();
        return -1;
    }
    m_sealed.clear();
    const int r = m_crypto->EncryptEnd(m_sealed, m_volume->m_blockKey, true);
    // Cleared first, because the message has just ended: DropEnvelope then only wipes the key and
    // does not try to end it again.
    m_open = false;
    DropEnvelope();
    if (r != ZqEnvelope::TagSize)
        return -1;
    m_sealed.append(char(0x00)); // end of the envelope's chunk sequence
    // Tag and end byte go out in one write, 17 bytes when it succeeds.
    return int(m_volume->write(m_sealed.constData(), m_sealed.size()));
}

int CZqEncrFilter::close(const char* data, int len)
{
    if (data && len > 0) {
        if (!m_open || m_broken || len > m_plainLeft) {
            // Refused data abandons the envelope but does not close the volume; a later call
            // without data still can.
            DropEnvelope();
            return -1;
        }
        m_sealed.clear();
        // As the final part, this also appends the tag, and the volume receives ciphertext and tag
        // together when it closes.
        m_crypto->Encrypt(m_sealed, data, len, m_volume->m_blockKey, true);
        DropEnvelope();
        return m_volume->close(m_sealed.constData(), m_sealed.size());
    }
    // Read before DropEnvelope clears it. The volume is closed in either case, but an envelope cut
    // short makes the result -1.
    const bool unfinished = m_open;
    DropEnvelope();
    const int r = m_volume->close(nullptr, 0);
    return unfinished ? -1 : r;
}

qint64 CZqEncrFilter::capacity() const
{
    // This is the volume's raw room; marker, length, tag and end byte are not deducted.
    return m_volume->capacity();
}

const QString& CZqEncrFilter::GetCurrentFullPath() const
{
    return m_volume->GetCurrentFullPath();
}

int CZqEncrFilter::CreateVolume(const QString& name, int index)
{
    // An envelope cannot continue in another volume, as its key depends on the volume key and the
    // offset.
    DropEnvelope();
    m_refused = false;
    return m_volume->CreateVolume(name, index);
}

int CZqEncrFilter::CloseVolume()
{
    // m_refused survives this call, so a write before the next volume is created still reports a
    // full volume with 0.
    DropEnvelope();
    return m_volume->CloseVolume();
}

int CZqEncrFilter::GetErrorCode() const
{
    return m_volume->GetErrorCode();
}

qint64 CZqEncrFilter::GetTheorCapacity(int index) const
{
    return m_volume->GetTheorCapacity(index);
}

bool CZqEncrFilter::seek(quint64 pos)
{
    // Moving the position would separate the running message from the offset its key was made for.
    DropEnvelope();
    return m_volume->seek(pos);
}

qint64 CZqEncrFilter::pos() const
{
    // Counts bytes as stored, envelope overhead included.
    return m_volume->pos();
}

bool CZqEncrFilter::data_seek(quint64 off)
{
    DropEnvelope();
    return m_volume->data_seek(off);
}

qint64 CZqEncrFilter::data_pos() const
{
    return m_volume->data_pos();
}

qint64 CZqEncrFilter::size() const
{
    return m_volume->size();
}

int CZqEncrFilter::Switch2Volume(int index)
{
    DropEnvelope();
    m_refused = false;
    return m_volume->Switch2Volume(index);
}

void CZqEncrFilter::SetCurVolCap(qint64 cap)
{
    // Changing the capacity leaves an open envelope running, unlike the calls that move the
    // position or change the volume.
    m_volume->SetCurVolCap(cap);
}

void CZqEncrFilter::SetCurVolCapDelta(qint64 delta)
{
    m_volume->SetCurVolCapDelta(delta);
}

int CZqEncrFilter::GetCurVolNum() const
{
    return m_volume->GetCurVolNum();
}

qint64 CZqEncrFilter::CalcHeaderSize(int index) const
{
    return m_volume->CalcHeaderSize(index);
}

qint64 CZqEncrFilter::CalcTailSize() const
{
    return m_volume->CalcTailSize();
}

QString CZqEncrFilter::GenFirstVolName(bool partName) const
{
    return m_volume->GenFirstVolName(partName);
}

QString CZqEncrFilter::GenVolName(int index) const
{
    return m_volume->GenVolName(index);
}

void CZqEncrFilter::SetFPM(int mode)
{
    m_volume->SetFPM(mode);
}

int CZqEncrFilter::GetVolCount() const
{
    return m_volume->GetVolCount();
}
