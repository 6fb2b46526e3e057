/*
 * Passes the plug-in's extraction requests to the host, each inside Guarded, so an exception ends
 * up in the shared slot and the plug-in sees E_ABORT. Around that it does the reference counting
 * and BSTR work that the host's CPtr and QString interface leaves out.
 */
#include "backends/sevenzip/ExtractCallback.h"

#include "backends/sevenzip/Plugin.h"

namespace z7 {

CExtractCallback::CExtractCallback(IExtractHost* host, std::shared_ptr<CExceptionSlot> slot)
    : m_host(host)
    , m_slot(std::move(slot))
{
}

HRESULT CExtractCallback::QueryInterface(const GUID& iid, void** out)
{
    // IUnknown is reachable through both bases, so it is answered through this one, which gives
    // the same pointer on every ask.
    if (iid == IID_IUnknown || iid == IID_IProgress || iid == IID_IArchiveExtractCallback)
        return Give(static_cast<IArchiveExtractCallback*>(this), out);
    if (iid == IID_ICryptoGetTextPassword)
        return Give(static_cast<ICryptoGetTextPassword*>(this), out);
    *out = nullptr;
    return E_NOINTERFACE;
}

HRESULT CExtractCallback::SetTotal(std::uint64_t total)
{
    return Guarded(*m_slot, [&]() { return m_host->SetTotal(total); });
}

HRESULT CExtractCallback::SetCompleted(const std::uint64_t* completed)
{
    return Guarded(*m_slot, [&]() { return m_host->SetCompleted(completed); });
}

HRESULT CExtractCallback::GetStream(std::uint32_t index, ISequentialOutStream** stream, std::int32_t askMode)
{
    *stream = nullptr;
    return Guarded(*m_slot, [&]() -> HRESULT {
        CPtr<ISequentialOutStream> out;
        const HRESULT hr = m_host->GetStream(index, out, askMode);
        if (hr == S_OK && out) {
            // `out` drops its reference when the lambda ends; this one goes to the plug-in, which
            // must release it.
            out->AddRef();
            *stream = out.get();
        }
        return hr;
    });
}

HRESULT CExtractCallback::PrepareOperation(std::int32_t askMode)
{
    return Guarded(*m_slot, [&]() { return m_host->PrepareOperation(askMode); });
}

HRESULT CExtractCallback::SetOperationResult(std::int32_t opResult)
{
    return Guarded(*m_slot, [&]() { return m_host->SetOperationResult(opResult); });
}

HRESULT CExtractCallback::CryptoGetTextPassword(BSTR* password)
{
    *password = nullptr;
    return Guarded(*m_slot, [&]() -> HRESULT {
        QString text;
        const HRESULT hr = m_host->CryptoGetTextPassword(text);
        // PasswordToBstr would answer an empty text with E_OUTOFMEMORY, so a zero-length BSTR is
        // made here instead.
        if (hr == S_OK && text.isEmpty()) {
            *password = CPlugin::Instance().SysAllocString(L"");
            return *password ? S_OK : E_OUTOFMEMORY;
        }
        return PasswordToBstr(hr, text, password);
    });
}

} // namespace z7
