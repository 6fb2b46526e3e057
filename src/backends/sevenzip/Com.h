#pragma once
// Host-side helpers for the plug-in's object model: a reference-holding
// pointer (CPtr), the reference-count base of our own objects (CUnknownImpl),
// an owning property value (CPropVariant), the exception slot through which
// our callbacks hand failures past the plug-in (CExceptionSlot), and string
// conversions.
//
// Contract: usable on any thread; the plug-in must be loaded (CPlugin) before
// a CPropVariant holds a value or a BSTR is made. Nothing here throws except
// CExceptionSlot::RethrowIfAny, which rethrows what a callback stored.
#include "backends/sevenzip/Abi.h"
#include "backends/sevenzip/Plugin.h"

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <atomic>
#include <exception>
#include <utility>

namespace z7 {

// Holds one reference to an object of the plug-in or of ours.
template <class T>
class CPtr
{
public:
    CPtr() = default;
    CPtr(T* p) : m_p(p) { AddRefIf(); }
    CPtr(const CPtr& other) : m_p(other.m_p) { AddRefIf(); }
    CPtr(CPtr&& other) noexcept : m_p(other.m_p) { other.m_p = nullptr; }
    ~CPtr() { Reset(); }

    CPtr& operator=(const CPtr& other)
    {
        CPtr copy(other);
        std::swap(m_p, copy.m_p);
        return *this;
    }
    CPtr& operator=(CPtr&& other) noexcept
    {
        std::swap(m_p, other.m_p);
        return *this;
    }

    Z7_FOREIGN_CALL void Reset()
    {
        if (m_p) {
            T* p = m_p;
            m_p = nullptr;
            p->Release();
        }
    }

    // Releases the current object and gives the address through which a
    // plug-in call hands over a new reference.
    T** Receive()
    {
        Reset();
        return &m_p;
    }
    void** ReceiveVoid() { return reinterpret_cast<void**>(Receive()); }

    // Asks the object for another of its interfaces; an empty pointer when it
    // has none.
    template <class U>
    Z7_FOREIGN_CALL CPtr<U> Query(const GUID& iid) const
    {
        CPtr<U> result;
        if (m_p && m_p->QueryInterface(iid, result.ReceiveVoid()) != S_OK)
            result.Reset();
        return result;
    }

    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    Z7_FOREIGN_CALL void AddRefIf()
    {
        if (m_p)
            m_p->AddRef();
    }

    T* m_p = nullptr;
};

// Reference counting of our own objects that we hand to the plug-in. The
// object starts with no reference and is deleted by its last Release. The
// derived class writes QueryInterface. The count is atomic: the plug-in may
// use a stream from one of its decoder threads.
template <class... Interfaces>
class CUnknownImpl : public Interfaces...
{
public:
    std::uint32_t AddRef() override { return ++m_refs; }
    std::uint32_t Release() override
    {
        const std::uint32_t left = --m_refs;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    CUnknownImpl() = default;
    virtual ~CUnknownImpl() = default;
    CUnknownImpl(const CUnknownImpl&) = delete;
    CUnknownImpl& operator=(const CUnknownImpl&) = delete;

    // Hands out `iface` (already cast to the asked interface) with a new reference.
    HRESULT Give(IUnknown* iface, void** out)
    {
        *out = iface;
        AddRef();
        return S_OK;
    }

private:
    std::atomic<std::uint32_t> m_refs{0};
};

// An owning property value; cleared with the plug-in's VariantClear.
class CPropVariant
{
public:
    CPropVariant() { m_value.vt = VT_EMPTY; m_value.uhVal = 0; }
    ~CPropVariant() { Clear(); }
    CPropVariant(const CPropVariant&) = delete;
    CPropVariant& operator=(const CPropVariant&) = delete;

    void Clear()
    {
        // Most values are numbers, which own nothing the plug-in must free.
        if (m_value.vt == VT_EMPTY)
            return;
        if (IsPlainValue(m_value.vt)) {
            m_value.vt = VT_EMPTY;
            m_value.uhVal = 0;
            return;
        }
        ClearValue();
    }
    PROPVARIANT* Receive()
    {
        Clear();
        return &m_value;
    }
    const PROPVARIANT& Value() const { return m_value; }
    VARTYPE Type() const { return m_value.vt; }
    bool IsEmpty() const { return m_value.vt == VT_EMPTY; }

    // Integer types and booleans; false for other types and for no value.
    bool ToUInt64(std::uint64_t& out) const;
    // VT_BOOL; false for no value or another type.
    bool IsTrue() const { return m_value.vt == VT_BOOL && m_value.boolVal != 0; }
    // VT_BSTR as text; empty for other types.
    QString ToQString() const;
    // VT_BSTR as a file name or path of an item. The plug-in gives each byte
    // of a stored name that is no UTF-8 (tar and other names kept as bytes)
    // as U+EF80..U+EFFF (U+EF00 plus the byte); those become the program's
    // own form of such bytes, U+DC80..U+DCFF (foundation/FileNameBytes.h),
    // so that the file gets the name's bytes. Empty for other types.
    QString ToFileName() const;
    // VT_BSTR as the raw bytes the plug-in put in it (class ids, signatures).
    QByteArray ToBytes() const;

private:
    static bool IsPlainValue(VARTYPE type)
    {
        switch (type) {
        case VT_BOOL:
        case VT_I1:
        case VT_I2:
        case VT_I4:
        case VT_I8:
        case VT_INT:
        case VT_UI1:
        case VT_UI2:
        case VT_UI4:
        case VT_UI8:
        case VT_UINT:
        case VT_FILETIME:
            return true;
        default:
            return false;
        }
    }
    // Frees what a value of another type holds, through the plug-in.
    void ClearValue();

    PROPVARIANT m_value;
};

// Keeps the first exception that one of our callbacks caught while the
// plug-in was on the stack, so that the host can rethrow it once the plug-in
// call has returned. Shared by the objects of one archive link.
class CExceptionSlot
{
public:
    void Store(std::exception_ptr e);
    bool HasException() const;
    // Rethrows and forgets the stored exception; nothing when there is none.
    void RethrowIfAny()
    {
        if (m_stored.load(std::memory_order_acquire))
            RethrowStored();
    }
    void Clear();

private:
    void RethrowStored();

    mutable QMutex m_mutex;
    std::exception_ptr m_exception;
    // Set with the exception: the plug-in's every call is followed by a look
    // here, and almost always there is nothing, which needs no lock.
    std::atomic<bool> m_stored{false};
};

// Runs a callback body; an exception is stored in `slot` and becomes E_ABORT.
template <class F>
HRESULT Guarded(CExceptionSlot& slot, F&& body) noexcept
{
    try {
        return body();
    } catch (...) {
        slot.Store(std::current_exception());
        return E_ABORT;
    }
}

// A new BSTR made by the plug-in (it frees what it is given); null for an
// empty text.
BSTR AllocBstr(const QString& text);
QString FromWide(const wchar_t* text);
// A file name as the plug-in gives it, with its bytes that are no UTF-8 in
// the program's own form (see CPropVariant::ToFileName).
QString HostFileName(QString name);
// Hands a password asked of the host to the plug-in: a failed ask returns
// hostResult as is; else *password becomes a new BSTR of text, and an empty
// text or a failed allocation is E_OUTOFMEMORY.
HRESULT PasswordToBstr(HRESULT hostResult, const QString& text, BSTR* password);

} // namespace z7
