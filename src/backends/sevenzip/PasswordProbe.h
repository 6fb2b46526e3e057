#pragma once
// z7::CPasswordProbe: tells whether a password opens items of an archive
// open in the plug-in, by testing them (decoding and checking their data
// without writing it). An item that fails with a password may be damaged or
// the password wrong; that the same password opens other items tells which.
//
// Contract: used on the extracting thread between two extractions of the
// link (never inside one). The cancel check given is called with the
// plug-in's progress and may throw (a cancel), which Extract carries out.
#include "backends/sevenzip/ArchiveLink.h"
#include "backends/sevenzip/ExtractCallback.h"

#include <QString>
#include <QVector>

#include <functional>

namespace z7 {

class CPasswordProbe final : public IExtractHost
{
public:
    // Items tried at most: a wrong password fails each of them quickly, and
    // enough of them that a few damaged ones do not hide the others.
    static constexpr int kMaxItems = 8;

    CPasswordProbe(const QString& password, std::function<void()> checkCancel);

    // The few smallest encrypted files of the link's last archive other
    // than `except`, in ascending order: the items worth trying.
    static QVector<std::uint32_t> Candidates(const CArchiveLink& link, std::uint32_t except);
    // True when the password opens at least one of the items (ascending).
    bool Opens(CArchiveLink& link, const QVector<std::uint32_t>& items);

    HRESULT SetTotal(std::uint64_t total) override;
    HRESULT SetCompleted(const std::uint64_t* completed) override;
    HRESULT GetStream(std::uint32_t index, CPtr<ISequentialOutStream>& stream, std::int32_t askMode) override;
    HRESULT PrepareOperation(std::int32_t askMode) override;
    HRESULT SetOperationResult(std::int32_t opResult) override;
    HRESULT CryptoGetTextPassword(QString& password) override;

private:
    QString m_password;
    std::function<void()> m_checkCancel;
    bool m_testing = false;
    bool m_opened = false;
};

} // namespace z7
