/*
 * Tests a password by running an extraction in test mode with this object as its host. Candidates
 * picks the items, Opens starts the run, and the callbacks supply the password and watch the
 * results. GetStream notes in m_testing whether the current item is being tested;
 * SetOperationResult sets m_opened at the first good one and ends the run.
 */
#include "backends/sevenzip/PasswordProbe.h"

#include <QPair>

#include <algorithm>

namespace z7 {

CPasswordProbe::CPasswordProbe(const QString& password, std::function<void()> checkCancel)
    : m_password(password)
    , m_checkCancel(std::move(checkCancel))
{
}

QVector<std::uint32_t> CPasswordProbe::Candidates(const CArchiveLink& link, std::uint32_t except)
{
    std::uint32_t count = 0;
    if (link.GetNumberOfItems(count) != S_OK)
        return {};
    QVector<QPair<std::uint64_t, std::uint32_t>> sized; // size, index
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i == except)
            continue;
        CPropVariant encrypted, isDir, size;
        link.GetProperty(i, kpidEncrypted, encrypted);
        link.GetProperty(i, kpidIsDir, isDir);
        std::uint64_t bytes = 0;
        // An empty item proves nothing: there is no data to check.
        if (!encrypted.IsTrue() || isDir.IsTrue() || link.GetProperty(i, kpidSize, size) != S_OK
            || !size.ToUInt64(bytes) || bytes == 0)
            continue;
        sized.append(qMakePair(bytes, i));
    }
    // Pairs sort by size, then index: (10, 7), (10, 2), (5, 9) give items 9, 2, 7 before the cut
    // to kMaxItems.
    std::sort(sized.begin(), sized.end());
    QVector<std::uint32_t> items;
    for (int k = 0; k < sized.size() && k < kMaxItems; ++k)
        items.append(sized.at(k).second);
    // Back to ascending indexes, as Opens needs them: 2, 7, 9.
    std::sort(items.begin(), items.end());
    return items;
}

bool CPasswordProbe::Opens(CArchiveLink& link, const QVector<std::uint32_t>& items)
{
    m_opened = false;
    if (m_password.isEmpty() || items.isEmpty())
        return false;
    // The result of Extract is not looked at, since a success also stops the run with E_ABORT;
    // m_opened alone tells.
    link.Extract(items, this, true);
    return m_opened;
}

HRESULT CPasswordProbe::SetTotal(std::uint64_t)
{
    return S_OK;
}

HRESULT CPasswordProbe::SetCompleted(const std::uint64_t*)
{
    if (m_checkCancel)
        m_checkCancel();
    return S_OK;
}

HRESULT CPasswordProbe::GetStream(std::uint32_t, CPtr<ISequentialOutStream>&, std::int32_t askMode)
{
    // Tested items are decoded and checked with no stream to write to.
    m_testing = askMode == kExtractModeTest;
    return S_OK;
}

HRESULT CPasswordProbe::PrepareOperation(std::int32_t)
{
    return S_OK;
}

HRESULT CPasswordProbe::SetOperationResult(std::int32_t opResult)
{
    // An item asked for in another mode, such as one skipped, proves nothing even when its result
    // is OK.
    if (m_testing && opResult == kOpResOK) {
        m_opened = true;
        // One item is proof enough.
        return E_ABORT;
    }
    m_testing = false;
    return S_OK;
}

HRESULT CPasswordProbe::CryptoGetTextPassword(QString& password)
{
    password = m_password;
    return password.isEmpty() ? E_ABORT : S_OK;
}

} // namespace z7
