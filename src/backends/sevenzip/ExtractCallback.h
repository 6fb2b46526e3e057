#pragma once
// The extract side of the binding.
//
// z7::IExtractHost is the host's handling of one extraction: where each item
// goes, what its result means, progress and the password. z7::CExtractCallback
// is the object handed to the plug-in's Extract; it forwards every request to
// the host and keeps the plug-in safe from exceptions.
//
// Contract: the plug-in calls CExtractCallback on the thread that runs the
// extraction. The host's methods may throw (a cancel, a refused retry of the
// file layer): the exception is kept in the exception slot, the plug-in gets
// E_ABORT and the host rethrows it when Extract has returned
// (CArchiveLink::Extract does).
#include "backends/sevenzip/Com.h"

#include <QString>

#include <memory>

namespace z7 {

class IExtractHost
{
public:
    virtual ~IExtractHost() = default;
    virtual HRESULT SetTotal(std::uint64_t total) = 0;
    virtual HRESULT SetCompleted(const std::uint64_t* completed) = 0;
    // The stream that item `index` is written to; an empty stream with S_OK
    // leaves the item out (askMode is kExtractModeSkip for items the plug-in
    // only passes over).
    virtual HRESULT GetStream(std::uint32_t index, CPtr<ISequentialOutStream>& stream, std::int32_t askMode) = 0;
    virtual HRESULT PrepareOperation(std::int32_t askMode) = 0;
    // The outcome of the item of the last GetStream (kOpResOK, ...).
    virtual HRESULT SetOperationResult(std::int32_t opResult) = 0;
    // S_OK with the password (empty: none is known, and the encrypted items
    // are tried without one, each failing alone), or the failure to give the
    // plug-in.
    virtual HRESULT CryptoGetTextPassword(QString& password) = 0;
};

class CExtractCallback final : public CUnknownImpl<IArchiveExtractCallback, ICryptoGetTextPassword>
{
public:
    // `host` must outlive the plug-in's Extract call.
    CExtractCallback(IExtractHost* host, std::shared_ptr<CExceptionSlot> slot);

    HRESULT QueryInterface(const GUID& iid, void** out) override;
    HRESULT SetTotal(std::uint64_t total) override;
    HRESULT SetCompleted(const std::uint64_t* completed) override;
    HRESULT GetStream(std::uint32_t index, ISequentialOutStream** stream, std::int32_t askMode) override;
    HRESULT PrepareOperation(std::int32_t askMode) override;
    HRESULT SetOperationResult(std::int32_t opResult) override;
    HRESULT CryptoGetTextPassword(BSTR* password) override;

private:
    ~CExtractCallback() override = default;

    IExtractHost* m_host;
    std::shared_ptr<CExceptionSlot> m_slot;
};

} // namespace z7
