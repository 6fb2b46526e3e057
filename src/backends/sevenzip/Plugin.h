#pragma once
// z7::CPlugin: the 7-Zip archive plug-in, loaded once per process with
// dlopen(RTLD_NOW | RTLD_LOCAL) and never unloaded (objects of the plug-in
// may live until exit).
//
// Contract: Instance() may be called from any thread; the first call loads
// the plug-in and later calls return the same object. IsLoaded() tells
// whether every entry point the host needs was found; when it is false the
// function pointers are null and ErrorText() says why. Nothing here throws.
#include "backends/sevenzip/Abi.h"

#include <QString>

namespace z7 {

class CPlugin
{
public:
    static const CPlugin& Instance();

    bool IsLoaded() const { return m_loaded; }
    const QString& ErrorText() const { return m_error; }
    const QString& Path() const { return m_path; }

    Func_GetNumberOfFormats GetNumberOfFormats = nullptr;
    Func_GetHandlerProperty2 GetHandlerProperty2 = nullptr;
    Func_CreateObject CreateObject = nullptr;
    Func_SysAllocString SysAllocString = nullptr;
    Func_SysFreeString SysFreeString = nullptr;
    Func_VariantClear VariantClear = nullptr;
    Func_SysStringByteLen SysStringByteLen = nullptr;

private:
    explicit CPlugin(const char* path);
    CPlugin(const CPlugin&) = delete;
    CPlugin& operator=(const CPlugin&) = delete;

    bool m_loaded = false;
    QString m_path;
    QString m_error;
};

} // namespace z7
