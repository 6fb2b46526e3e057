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
        // The parts of a numbered set but its last are all as long as the
        // first, and none is longer: a shorter one (the first, where a later
        // one is longer) lost bytes, and the parts after it no longer follow
        // the bytes before them. They are noted where a part follows them
        // (the last part may be shorter), and that part is not given where
        // the set is to end there.
        const QString previous = NumberedPartNeighbour(volume, -1);
        if (!previous.isEmpty() && m_volumePieces.isEmpty() && QFileInfo(path).isFile()) {
            const QFileInfo before(QDir(m_folder).filePath(previous));
            const QFileInfo first(QDir(m_folder).filePath(m_name));
            const QFileInfo self(path);
            QString shortPart;
            if (first.isFile() && self.isFile() && self.size() > first.size())
                shortPart = m_name;
            else if (before.isFile() && first.isFile() && before.size() < first.size())
                shortPart = previous;
            if (!shortPart.isEmpty()) {
                if (!m_volumesShort.contains(shortPart))
                    m_volumesShort << shortPart;
                if (m_endAtShortPart)
                    return S_FALSE;
            }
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
