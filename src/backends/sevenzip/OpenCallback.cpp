#include "backends/sevenzip/OpenCallback.h"

#include "backends/sevenzip/InFileStream.h"
#include "foundation/PathStringTools.h"

#include <QDir>
#include <QFileInfo>

namespace z7 {

COpenCallback::COpenCallback(IOpenCallbackUI* ui, const QString& folder, std::shared_ptr<CExceptionSlot> slot)
    : m_ui(ui)
    , m_folder(folder)
    , m_slot(std::move(slot))
{
}

HRESULT COpenCallback::QueryInterface(const GUID& iid, void** out)
{
    if (iid == IID_IUnknown || iid == IID_IArchiveOpenCallback)
        return Give(static_cast<IArchiveOpenCallback*>(this), out);
    if (iid == IID_IArchiveOpenVolumeCallback)
        return Give(static_cast<IArchiveOpenVolumeCallback*>(this), out);
    if (iid == IID_ICryptoGetTextPassword)
        return Give(static_cast<ICryptoGetTextPassword*>(this), out);
    *out = nullptr;
    return E_NOINTERFACE;
}

HRESULT COpenCallback::SetTotal(const std::uint64_t* files, const std::uint64_t* bytes)
{
    return Guarded(*m_slot, [&]() { return m_ui ? m_ui->Open_SetTotal(files, bytes) : S_OK; });
}

HRESULT COpenCallback::SetCompleted(const std::uint64_t* files, const std::uint64_t* bytes)
{
    return Guarded(*m_slot, [&]() { return m_ui ? m_ui->Open_SetCompleted(files, bytes) : S_OK; });
}

HRESULT COpenCallback::GetProperty(PROPID propId, PROPVARIANT* value)
{
    return Guarded(*m_slot, [&]() -> HRESULT {
        value->vt = VT_EMPTY;
        if (propId == kpidName) {
            value->bstrVal = AllocBstr(m_name);
            if (value->bstrVal)
                value->vt = VT_BSTR;
        }
        return S_OK;
    });
}

HRESULT COpenCallback::GetStream(const wchar_t* name, IInStream** stream)
{
    *stream = nullptr;
    return Guarded(*m_slot, [&]() -> HRESULT {
        const QString volume = FromWide(name);
        // Sibling volumes only: a name that climbs out of the folder is no
        // volume of this set.
        if (volume.isEmpty() || volume.contains(QLatin1Char('/')) || volume == QLatin1String(".")
            || volume == QLatin1String(".."))
            return S_FALSE;
        const QString path = QDir(m_folder).filePath(volume);
        // A numbered part is given as it is, whatever its length: its bytes
        // belong to the stream the set joins to. The lengths are kept to
        // tell a part of another length than the set's (VolumesOddLength).
        const QString previous = NumberedPartNeighbour(volume, -1);
        if (!previous.isEmpty() && m_volumePieces.isEmpty() && QFileInfo(path).isFile()) {
            if (m_partLengths.isEmpty())
                m_partLengths.append({m_name, QFileInfo(QDir(m_folder).filePath(m_name)).size()});
            if (m_partLengths.last().first == previous)
                m_partLengths.append({volume, QFileInfo(path).size()});
        }
        CPtr<CInFileStream> file(new CInFileStream(m_slot));
        const auto pieces = m_volumePieces.constFind(volume);
        if (!QFileInfo(path).isFile() || !file->Open(path)) {
            // A part known to be missing may be stood in for, so that the
            // parts at hand are read where the set puts them.
            if (pieces == m_volumePieces.constEnd()) {
                m_volumesMissing << volume;
                return S_FALSE;
            }
            ++m_volumesGiven;
            CPtr<IInStream> standIn(new CSplicedInStream(nullptr, pieces.value()));
            *stream = standIn.get();
            standIn->AddRef();
            return S_OK;
        }
        ++m_volumesGiven;
        if (pieces != m_volumePieces.constEnd()) {
            CPtr<IInStream> spliced(new CSplicedInStream(file.get(), pieces.value()));
            *stream = spliced.get();
            spliced->AddRef();
            return S_OK;
        }
        *stream = file.get();
        file->AddRef();
        return S_OK;
    });
}

QVector<CPartSpan> COpenCallback::VolumesOddLength() const
{
    QVector<CPartSpan> odd;
    const int count = m_partLengths.size();
    if (count < 2)
        return odd;
    // The set's length: the one most of the parts before the last have; on
    // a tie, the longest of those (a shorter part lost bytes), and every
    // part before the last is suspect.
    QHash<qint64, int> parts;
    for (int i = 0; i + 1 < count; ++i)
        ++parts[m_partLengths.at(i).second];
    qint64 length = -1;
    int most = 0;
    bool tie = false;
    for (auto it = parts.constBegin(); it != parts.constEnd(); ++it) {
        if (it.value() > most) {
            length = it.key();
            most = it.value();
            tie = false;
        } else if (it.value() == most) {
            length = qMax(length, it.key());
            tie = true;
        }
    }
    const qint64 lastLength = m_partLengths.last().second;
    // Of two parts, a last one longer than the first may as well hold bytes
    // put in as the first may have lost some: both are.
    const bool twoUnlike = count == 2 && lastLength > length;
    qint64 at = 0;
    for (int i = 0; i < count; ++i) {
        const qint64 size = m_partLengths.at(i).second;
        const bool last = i + 1 == count;
        if (last ? size > length : (tie || twoUnlike || size != length))
            odd.append({m_partLengths.at(i).first, at, at + size});
        at += size;
    }
    return odd;
}

HRESULT COpenCallback::CryptoGetTextPassword(BSTR* password)
{
    *password = nullptr;
    return Guarded(*m_slot, [&]() -> HRESULT {
        if (!m_ui)
            return E_ABORT;
        QString text;
        const HRESULT hr = m_ui->Open_CryptoGetTextPassword(text);
        return PasswordToBstr(hr, text, password);
    });
}

} // namespace z7
