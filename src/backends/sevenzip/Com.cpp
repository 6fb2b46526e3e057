/*
 * Converts the plug-in's property values and BSTRs to Qt types and back, and keeps a caught
 * exception until the host rethrows it. BSTRs are made, measured and freed through the functions
 * of the CPlugin singleton, so one allocator sees both ends of their life. In the exception slot
 * the mutex guards the pointer; the atomic flag changes under that same lock, which lets
 * RethrowIfAny look at it without locking.
 */
#include "backends/sevenzip/Com.h"

#include <QMutexLocker>

#include <cstring>
#include <string>

namespace z7 {

void CPropVariant::ClearValue()
{
    const CPlugin& plugin = CPlugin::Instance();
    // VariantClear belongs to the plug-in and can be called only while that is loaded; the value
    // becomes empty either way.
    if (plugin.IsLoaded())
        plugin.VariantClear(&m_value);
    m_value.vt = VT_EMPTY;
    m_value.uhVal = 0;
}

bool CPropVariant::ToUInt64(std::uint64_t& out) const
{
    switch (m_value.vt) {
    case VT_UI1: out = m_value.bVal; return true;
    case VT_UI2: out = m_value.uiVal; return true;
    case VT_UI4:
    case VT_UINT: out = m_value.ulVal; return true;
    case VT_UI8: out = m_value.uhVal; return true;
    // Signed types are widened with their sign: -1 in a VT_I4 comes out as 0xFFFFFFFFFFFFFFFF.
    case VT_I1: out = static_cast<std::uint64_t>(static_cast<std::int64_t>(m_value.cVal)); return true;
    case VT_I2: out = static_cast<std::uint64_t>(static_cast<std::int64_t>(m_value.iVal)); return true;
    case VT_I4:
    case VT_INT: out = static_cast<std::uint64_t>(static_cast<std::int64_t>(m_value.lVal)); return true;
    case VT_I8: out = static_cast<std::uint64_t>(m_value.hVal); return true;
    case VT_BOOL: out = m_value.boolVal != 0 ? 1 : 0; return true;
    default: return false;
    }
}

QString CPropVariant::ToQString() const
{
    if (m_value.vt != VT_BSTR || !m_value.bstrVal)
        return QString();
    return FromWide(m_value.bstrVal);
}

QString CPropVariant::ToFileName() const
{
    return HostFileName(ToQString());
}

QString HostFileName(QString name)
{
    const ushort kPluginRawFirst = 0xEF80;
    const ushort kPluginRawLast = 0xEFFF;
    const ushort kRawFirst = 0xDC80;
    for (QChar& c : name) {
        const ushort u = c.unicode();
        // One unit replaces one unit, so the length stays: U+EFE9 is 0x69 past the first and
        // becomes U+DCE9.
        if (u >= kPluginRawFirst && u <= kPluginRawLast)
            c = QChar(ushort(kRawFirst + (u - kPluginRawFirst)));
    }
    return name;
}

QByteArray CPropVariant::ToBytes() const
{
    if (m_value.vt != VT_BSTR || !m_value.bstrVal)
        return QByteArray();
    const CPlugin& plugin = CPlugin::Instance();
    // The length is in bytes and comes from the BSTR itself, so zero bytes inside the data are
    // kept.
    const std::uint32_t size = plugin.SysStringByteLen(m_value.bstrVal);
    return QByteArray(reinterpret_cast<const char*>(m_value.bstrVal), int(size));
}

void CExceptionSlot::Store(std::exception_ptr e)
{
    QMutexLocker lock(&m_mutex);
    // A later exception is dropped while one is still held.
    if (!m_exception)
        m_exception = e;
    m_stored.store(bool(m_exception), std::memory_order_release);
}

bool CExceptionSlot::HasException() const
{
    QMutexLocker lock(&m_mutex);
    return bool(m_exception);
}

void CExceptionSlot::RethrowStored()
{
    std::exception_ptr e;
    {
        QMutexLocker lock(&m_mutex);
        // Swapped out under the lock and thrown after it is released; the slot is then empty, so a
        // second call throws nothing.
        std::swap(e, m_exception);
        m_stored.store(false, std::memory_order_release);
    }
    if (e)
        std::rethrow_exception(e);
}

void CExceptionSlot::Clear()
{
    QMutexLocker lock(&m_mutex);
    m_exception = nullptr;
    m_stored.store(false, std::memory_order_release);
}

BSTR AllocBstr(const QString& text)
{
    if (text.isEmpty())
        return nullptr;
    const std::wstring wide = text.toStdWString();
    return CPlugin::Instance().SysAllocString(wide.c_str());
}

HRESULT PasswordToBstr(HRESULT hostResult, const QString& text, BSTR* password)
{
    if (hostResult != S_OK)
        return hostResult;
    // Checked first because AllocBstr gives null for an empty text too; past this point null means
    // a failed allocation.
    if (text.isEmpty())
        return E_OUTOFMEMORY;
    *password = AllocBstr(text);
    return *password ? S_OK : E_OUTOFMEMORY;
}

QString FromWide(const wchar_t* text)
{
    if (!text)
        return QString();
    // Stops at the first zero character, unlike ToBytes.
    return QString::fromWCharArray(text, int(std::wcslen(text)));
}

} // namespace z7
