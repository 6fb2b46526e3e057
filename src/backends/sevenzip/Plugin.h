#pragma once
// z7::CPlugin: the 7-Zip archive plug-in, loaded once per process with
// dlopen(RTLD_NOW | RTLD_LOCAL) and never unloaded (objects of the plug-in
// may live until exit).
//
// Contract: Instance() may be called from any thread; the first call loads
// the plug-in and later calls return the same object. IsLoaded() tells
// whether every entry point the host needs was found; when it is false the
// function pointers are null and ErrorText() says why. The codec entries
// (GetNumberOfMethods, GetMethodProperty, CreateEncoder) are optional: null
// when the plug-in lacks them, which only turns its encoders off. Nothing
// here throws.
#include "backends/sevenzip/Abi.h"

#include <QString>

#include <memory>

namespace z7 {

class CPlugin
{
public:
    static const CPlugin& Instance();
    // Another plug-in object loaded from path (tests point it at a folder
    // without the plug-in). Never unloaded, like the process's own.
    static std::unique_ptr<CPlugin> LoadFrom(const char* path);
    // Sets the C library's character type the plug-in converts names and
    // passwords by. Changes the process's locale: call it on the main thread
    // before other threads run (start-up does); loading the plug-in calls it
    // too, where it changes nothing once done.
    static void PrepareLocale();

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
    Func_GetNumberOfMethods GetNumberOfMethods = nullptr;
    Func_GetMethodProperty GetMethodProperty = nullptr;
    Func_CreateEncoder CreateEncoder = nullptr;

private:
    explicit CPlugin(const char* path);
    CPlugin(const CPlugin&) = delete;
    CPlugin& operator=(const CPlugin&) = delete;

    bool m_loaded = false;
    QString m_path;
    QString m_error;
};

} // namespace z7
