#include "backends/sevenzip/Plugin.h"

#include <clocale>
#include <cstring>
#include <dlfcn.h>
#include <langinfo.h>

namespace z7 {

namespace {
// Debian's p7zip-full installs the archive plug-in here.
const char kPluginPath[] = "/usr/lib/p7zip/7z.so";

template <class F>
bool Resolve(void* handle, const char* name, F& out, QString& error)
{
    out = reinterpret_cast<F>(dlsym(handle, name));
    if (!out && error.isEmpty())
        error = QStringLiteral("the archive plug-in has no entry point %1").arg(QLatin1String(name));
    return out != nullptr;
}
// The plug-in turns passwords (a ZIP's are bytes) and names into bytes by the
// C library's character type. Without a locale in the environment that is
// plain ASCII, where every other character becomes a Latin-1 byte or '?',
// while the program itself takes its arguments and file names as UTF-8 there:
// a ZIP password "Secret\u00e4" would then be wrong under "C" and right
// under "C.UTF-8". Only the character type changes, and only when it names
// no character set of its own.
void UseUtf8WhereTheLocaleNamesNoCharset()
{
    if (std::strcmp(nl_langinfo(CODESET), "ANSI_X3.4-1968") == 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
}
} // namespace

void CPlugin::PrepareLocale()
{
    UseUtf8WhereTheLocaleNamesNoCharset();
}

std::unique_ptr<CPlugin> CPlugin::LoadFrom(const char* path)
{
    return std::unique_ptr<CPlugin>(new CPlugin(path));
}

const CPlugin& CPlugin::Instance()
{
    static const CPlugin plugin(kPluginPath);
    return plugin;
}

CPlugin::CPlugin(const char* path)
    : m_path(QString::fromLocal8Bit(path))
{
    PrepareLocale();
    // Never closed: handler objects and their threads may outlive any owner
    // of ours, and unloading code that still runs would crash at exit.
    void* handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        m_error = QStringLiteral("cannot load %1: %2").arg(m_path, QString::fromLocal8Bit(why ? why : "unknown error"));
        return;
    }
    bool ok = true;
    ok &= Resolve(handle, "GetNumberOfFormats", GetNumberOfFormats, m_error);
    ok &= Resolve(handle, "GetHandlerProperty2", GetHandlerProperty2, m_error);
    ok &= Resolve(handle, "CreateObject", CreateObject, m_error);
    ok &= Resolve(handle, "SysAllocString", SysAllocString, m_error);
    ok &= Resolve(handle, "SysFreeString", SysFreeString, m_error);
    ok &= Resolve(handle, "VariantClear", VariantClear, m_error);
    ok &= Resolve(handle, "SysStringByteLen", SysStringByteLen, m_error);
    if (!ok) {
        GetNumberOfFormats = nullptr;
        GetHandlerProperty2 = nullptr;
        CreateObject = nullptr;
        SysAllocString = nullptr;
        SysFreeString = nullptr;
        VariantClear = nullptr;
        SysStringByteLen = nullptr;
        return;
    }
    m_loaded = true;
    // The codec entries only serve creation, which has a fallback.
    GetNumberOfMethods = reinterpret_cast<Func_GetNumberOfMethods>(dlsym(handle, "GetNumberOfMethods"));
    GetMethodProperty = reinterpret_cast<Func_GetMethodProperty>(dlsym(handle, "GetMethodProperty"));
    CreateEncoder = reinterpret_cast<Func_CreateEncoder>(dlsym(handle, "CreateEncoder"));
}

} // namespace z7
