#pragma once
// Binary interface of the 7-Zip archive plug-in (/usr/lib/p7zip/7z.so) as the
// host sees it: plain types, result values, property numbers, interface
// identifiers and the interfaces' virtual tables, in the plug-in's slot order.
//
// Everything lives in namespace z7 so that no name of ours equals a name that
// the plug-in defines; the plug-in is loaded with RTLD_LOCAL and reached only
// through the pointers that CPlugin resolves.
//
// Rules of the interface:
// - IUnknown has no virtual destructor: objects die through Release().
// - HRESULT is a 32-bit int; BSTR strings are wchar_t (32 bits a character)
//   allocated by the plug-in's SysAllocString and freed by its SysFreeString.
// - Nothing may throw through the plug-in: an exception that leaves one of our
//   methods while the plug-in is on the stack ends the process. Every method
//   of ours that the plug-in calls catches everything.
//
// Calls from our code into objects of the plug-in go through these
// declarations, which the undefined-behaviour sanitizer cannot match with the
// plug-in's own type information; such call sites carry Z7_FOREIGN_CALL.
#include <cstdint>
#include <cwchar>

#if defined(__GNUC__) || defined(__clang__)
#define Z7_FOREIGN_CALL __attribute__((no_sanitize("vptr")))
#else
#define Z7_FOREIGN_CALL
#endif

namespace z7 {

typedef std::int32_t HRESULT;
typedef std::uint32_t PROPID;
typedef std::uint16_t VARTYPE;
typedef std::int16_t VARIANT_BOOL;
typedef wchar_t* BSTR;

static_assert(sizeof(wchar_t) == 4, "the plug-in uses 32-bit wide characters");

struct GUID
{
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
};

inline bool operator==(const GUID& a, const GUID& b)
{
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
        return false;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i])
            return false;
    return true;
}

struct FILETIME
{
    std::uint32_t dwLowDateTime;
    std::uint32_t dwHighDateTime;
};

// A property value. Only the members that the host reads are named.
struct PROPVARIANT
{
    VARTYPE vt;
    std::uint16_t wReserved1;
    std::uint16_t wReserved2;
    std::uint16_t wReserved3;
    union {
        std::int8_t cVal;
        std::uint8_t bVal;
        std::int16_t iVal;
        std::uint16_t uiVal;
        std::int32_t lVal;
        std::uint32_t ulVal;
        std::int32_t intVal;
        std::uint32_t uintVal;
        std::int64_t hVal;
        std::uint64_t uhVal;
        VARIANT_BOOL boolVal;
        std::int32_t scode;
        FILETIME filetime;
        BSTR bstrVal;
    };
};
static_assert(sizeof(PROPVARIANT) == 16, "PROPVARIANT is 16 bytes on x86-64");

// Variant types.
enum : VARTYPE {
    VT_EMPTY = 0,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_BSTR = 8,
    VT_BOOL = 11,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_UI8 = 21,
    VT_INT = 22,
    VT_UINT = 23,
    VT_FILETIME = 64
};

const VARIANT_BOOL VARIANT_TRUE = -1;

// Results.
const HRESULT S_OK = 0;
const HRESULT S_FALSE = 1;
const HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
const HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
const HRESULT E_ABORT = static_cast<HRESULT>(0x80004004u);
const HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
const HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
const HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
const HRESULT STG_E_INVALIDFUNCTION = static_cast<HRESULT>(0x80030001u);
// Disk full, as the plug-in reports a short write of an output stream.
const HRESULT E_DISK_FULL = static_cast<HRESULT>(0x80070070u);

// Item and archive property numbers.
enum : PROPID {
    kpidNoProperty = 0,
    kpidMainSubfile = 1,
    kpidHandlerItemIndex = 2,
    kpidPath = 3,
    kpidName = 4,
    kpidExtension = 5,
    kpidIsDir = 6,
    kpidSize = 7,
    kpidPackSize = 8,
    kpidAttrib = 9,
    kpidCTime = 10,
    kpidATime = 11,
    kpidMTime = 12,
    kpidSolid = 13,
    kpidCommented = 14,
    kpidEncrypted = 15,
    kpidSplitBefore = 16,
    kpidSplitAfter = 17,
    kpidDictionarySize = 18,
    kpidCRC = 19,
    kpidType = 20,
    kpidIsAnti = 21,
    kpidMethod = 22,
    kpidHostOS = 23,
    kpidComment = 28,
    kpidPosition = 29,
    kpidOffset = 36,
    kpidPhySize = 44,
    // A text of words; a tar item whose extended (pax) header could not be
    // read carries the word kCharactsPaxError and is given under its plain
    // header's name instead of its own. The first word of a tar item's is
    // its header's type flag: the character, or its code in hex between
    // brackets ("[00]") where it is no printable one.
    kpidCharacts = 47,
    kpidPosixAttrib = 53,
    kpidSymLink = 54,
    kpidError = 55,
    kpidErrorFlags = 71,
    // The same bits where the handler went on past what it found.
    kpidWarningFlags = 72,
    kpidHardLink = 90
};

const char* const kCharactsPaxError = "PAX_error";

// Bits of the archive property kpidErrorFlags: what a handler found wrong
// while it opened an archive (0: nothing).
const std::uint32_t kErrorFlagsIsNotArc = 1u << 0;
const std::uint32_t kErrorFlagsHeadersError = 1u << 1;
// The archive's first bytes are missing: it starts before the file does.
const std::uint32_t kErrorFlagsUnavailableStart = 1u << 3;
// The archive ends before its own end records say it does (a cut file).
const std::uint32_t kErrorFlagsUnexpectedEnd = 1u << 5;
const std::uint32_t kErrorFlagsDataError = 1u << 9;
const std::uint32_t kErrorFlagsCrcError = 1u << 10;

// Handler (format) property numbers of GetHandlerProperty2.
enum : PROPID {
    kHandlerName = 0,
    kHandlerClassID = 1,
    kHandlerExtension = 2,
    kHandlerAddExtension = 3,
    kHandlerUpdate = 4,
    kHandlerKeepName = 5,
    kHandlerSignature = 6,
    kHandlerMultiSignature = 7,
    kHandlerSignatureOffset = 8,
    kHandlerAltStreams = 9,
    kHandlerNtSecure = 10,
    kHandlerFlags = 11
};

// Extraction modes and per-item operation results.
enum : std::int32_t {
    kExtractModeExtract = 0,
    kExtractModeTest = 1,
    kExtractModeSkip = 2
};
enum : std::int32_t {
    kOpResOK = 0,
    kOpResUnsupportedMethod = 1,
    kOpResDataError = 2,
    kOpResCRCError = 3,
    kOpResUnavailable = 4,
    kOpResUnexpectedEnd = 5,
    kOpResDataAfterEnd = 6,
    kOpResIsNotArc = 7,
    kOpResHeadersError = 8,
    kOpResWrongPassword = 9
};

// Seek origins of IInStream::Seek.
enum : std::uint32_t { kSeekSet = 0, kSeekCur = 1, kSeekEnd = 2 };

// Interface identifiers: {23170F69-40C1-278A-0000-00gg00ii0000} with the
// group gg and the interface number ii.
constexpr GUID MakeIid(std::uint8_t group, std::uint8_t number)
{
    return GUID{0x23170F69u, 0x40C1u, 0x278Au, {0x00, 0x00, 0x00, group, 0x00, number, 0x00, 0x00}};
}

constexpr GUID IID_IUnknown = {0x00000000u, 0x0000u, 0x0000u, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr GUID IID_IProgress = MakeIid(0x00, 0x05);
constexpr GUID IID_ISequentialInStream = MakeIid(0x03, 0x01);
constexpr GUID IID_ISequentialOutStream = MakeIid(0x03, 0x02);
constexpr GUID IID_IInStream = MakeIid(0x03, 0x03);
constexpr GUID IID_IStreamGetSize = MakeIid(0x03, 0x06);
constexpr GUID IID_ICryptoGetTextPassword = MakeIid(0x05, 0x10);
constexpr GUID IID_IArchiveOpenCallback = MakeIid(0x06, 0x10);
constexpr GUID IID_IArchiveExtractCallback = MakeIid(0x06, 0x20);
constexpr GUID IID_IArchiveOpenVolumeCallback = MakeIid(0x06, 0x30);
constexpr GUID IID_IInArchiveGetStream = MakeIid(0x06, 0x40);
constexpr GUID IID_IInArchive = MakeIid(0x06, 0x60);
constexpr GUID IID_IArchiveGetRawProps = MakeIid(0x06, 0x70);
constexpr GUID IID_ICompressProgressInfo = MakeIid(0x04, 0x04);
constexpr GUID IID_ICompressCoder = MakeIid(0x04, 0x05);
constexpr GUID IID_ICompressSetCoderProperties = MakeIid(0x04, 0x20);
constexpr GUID IID_ICompressWriteCoderProperties = MakeIid(0x04, 0x23);

// Codec (method) property numbers of GetMethodProperty.
enum : PROPID {
    kMethodID = 0,   // VT_UI8
    kMethodName = 1, // VT_BSTR
    kMethodEncoderIsAssigned = 8 // VT_BOOL
};

// The method id of LZMA.
const std::uint64_t kMethodIdLzma = 0x030101;

// Coder property numbers of ICompressSetCoderProperties.
enum : PROPID {
    kCoderDictionarySize = 1,   // VT_UI4
    kCoderPosStateBits = 5,     // VT_UI4
    kCoderLitContextBits = 6,   // VT_UI4
    kCoderLitPosBits = 7,       // VT_UI4
    kCoderNumFastBytes = 8,     // VT_UI4
    kCoderMatchFinder = 9,      // VT_BSTR: "BT4", "HC4", ...
    kCoderMatchFinderCycles = 10, // VT_UI4
    kCoderAlgorithm = 12,       // VT_UI4: 0 fast, 1 normal
    kCoderNumThreads = 13,      // VT_UI4
    kCoderEndMarker = 14        // VT_BOOL
};

// ---- interfaces, methods in virtual-table order ----

struct IUnknown
{
    virtual HRESULT QueryInterface(const GUID& iid, void** out) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;
};

struct ISequentialInStream : IUnknown
{
    // Reads at most size bytes; *processed (may be null) gets the count.
    // Fewer bytes than asked for only at the end of the stream.
    virtual HRESULT Read(void* data, std::uint32_t size, std::uint32_t* processed) = 0;
};

struct ISequentialOutStream : IUnknown
{
    virtual HRESULT Write(const void* data, std::uint32_t size, std::uint32_t* processed) = 0;
};

struct IInStream : ISequentialInStream
{
    virtual HRESULT Seek(std::int64_t offset, std::uint32_t origin, std::uint64_t* newPosition) = 0;
};

struct IStreamGetSize : IUnknown
{
    virtual HRESULT GetSize(std::uint64_t* size) = 0;
};

struct IProgress : IUnknown
{
    virtual HRESULT SetTotal(std::uint64_t total) = 0;
    virtual HRESULT SetCompleted(const std::uint64_t* completed) = 0;
};

struct ICryptoGetTextPassword : IUnknown
{
    virtual HRESULT CryptoGetTextPassword(BSTR* password) = 0;
};

struct IArchiveOpenCallback : IUnknown
{
    virtual HRESULT SetTotal(const std::uint64_t* files, const std::uint64_t* bytes) = 0;
    virtual HRESULT SetCompleted(const std::uint64_t* files, const std::uint64_t* bytes) = 0;
};

struct IArchiveOpenVolumeCallback : IUnknown
{
    // kpidName gives the name of the volume being opened.
    virtual HRESULT GetProperty(PROPID propId, PROPVARIANT* value) = 0;
    // S_FALSE with a null stream when the named volume does not exist.
    virtual HRESULT GetStream(const wchar_t* name, IInStream** stream) = 0;
};

struct IArchiveExtractCallback : IProgress
{
    // A null stream with S_OK leaves the item out.
    virtual HRESULT GetStream(std::uint32_t index, ISequentialOutStream** stream, std::int32_t askExtractMode) = 0;
    virtual HRESULT PrepareOperation(std::int32_t askExtractMode) = 0;
    virtual HRESULT SetOperationResult(std::int32_t opResult) = 0;
};

struct IInArchiveGetStream : IUnknown
{
    virtual HRESULT GetStream(std::uint32_t index, ISequentialInStream** stream) = 0;
};

struct IInArchive : IUnknown
{
    // S_FALSE: not an archive of this format.
    virtual HRESULT Open(IInStream* stream, const std::uint64_t* maxCheckStartPosition,
                         IArchiveOpenCallback* openCallback) = 0;
    virtual HRESULT Close() = 0;
    virtual HRESULT GetNumberOfItems(std::uint32_t* numItems) = 0;
    virtual HRESULT GetProperty(std::uint32_t index, PROPID propId, PROPVARIANT* value) = 0;
    virtual HRESULT Extract(const std::uint32_t* indices, std::uint32_t numItems, std::int32_t testMode,
                            IArchiveExtractCallback* extractCallback) = 0;
    virtual HRESULT GetArchiveProperty(PROPID propId, PROPVARIANT* value) = 0;
    virtual HRESULT GetNumberOfProperties(std::uint32_t* numProps) = 0;
    virtual HRESULT GetPropertyInfo(std::uint32_t index, BSTR* name, PROPID* propId, VARTYPE* varType) = 0;
    virtual HRESULT GetNumberOfArchiveProperties(std::uint32_t* numProps) = 0;
    virtual HRESULT GetArchivePropertyInfo(std::uint32_t index, BSTR* name, PROPID* propId, VARTYPE* varType) = 0;
};

// Item properties as the handler keeps them: a raw kpidName (the name within
// the item's parent) or kpidPath (the whole path) is a zero-terminated UTF-16
// text.
struct IArchiveGetRawProps : IUnknown
{
    virtual HRESULT GetParent(std::uint32_t index, std::uint32_t* parent, std::uint32_t* parentType) = 0;
    // *data stays owned by the handler, valid until its next call.
    virtual HRESULT GetRawProp(std::uint32_t index, PROPID propId, const void** data, std::uint32_t* dataSize,
                               std::uint32_t* propType) = 0;
    virtual HRESULT GetNumRawProps(std::uint32_t* numProps) = 0;
    virtual HRESULT GetRawPropInfo(std::uint32_t index, BSTR* name, PROPID* propId) = 0;
};

struct ICompressProgressInfo : IUnknown
{
    // Either pointer may be null. Anything but S_OK stops the coder, which
    // returns that result.
    virtual HRESULT SetRatioInfo(const std::uint64_t* inSize, const std::uint64_t* outSize) = 0;
};

struct ICompressCoder : IUnknown
{
    // Codes inStream to outStream; null sizes mean "until the input ends".
    virtual HRESULT Code(ISequentialInStream* inStream, ISequentialOutStream* outStream, const std::uint64_t* inSize,
                         const std::uint64_t* outSize, ICompressProgressInfo* progress) = 0;
};

struct ICompressSetCoderProperties : IUnknown
{
    virtual HRESULT SetCoderProperties(const PROPID* propIds, const PROPVARIANT* props, std::uint32_t numProps) = 0;
};

struct ICompressWriteCoderProperties : IUnknown
{
    virtual HRESULT WriteCoderProperties(ISequentialOutStream* outStream) = 0;
};

// ---- exported functions of the plug-in ----

typedef HRESULT (*Func_GetNumberOfFormats)(std::uint32_t* numFormats);
typedef HRESULT (*Func_GetHandlerProperty2)(std::uint32_t formatIndex, PROPID propId, PROPVARIANT* value);
typedef HRESULT (*Func_CreateObject)(const GUID* clsid, const GUID* iid, void** out);
typedef BSTR (*Func_SysAllocString)(const wchar_t* text);
typedef void (*Func_SysFreeString)(BSTR text);
typedef HRESULT (*Func_VariantClear)(PROPVARIANT* value);
typedef std::uint32_t (*Func_SysStringByteLen)(BSTR text);
typedef HRESULT (*Func_GetNumberOfMethods)(std::uint32_t* numMethods);
typedef HRESULT (*Func_GetMethodProperty)(std::uint32_t codecIndex, PROPID propId, PROPVARIANT* value);
typedef HRESULT (*Func_CreateEncoder)(std::uint32_t codecIndex, const GUID* iid, void** out);

} // namespace z7
