#pragma once
// COnDemandLibrary: a shared library that the console loads on the first
// call of one of its functions rather than at start-up (see
// ZipLibraryOnDemand.cpp and ArchiveLibraryOnDemand.cpp, which define the
// library's entry points the program uses and forward each to the library).
//
// Contract: any thread; the library is loaded once (dlopen, never closed).
// A library that cannot be loaded, or lacks an entry point, ends the program
// with a message naming it: the program was built against it and cannot do
// that work without it.
#include <dlfcn.h>

#include <QtGlobal>

#include <atomic>

class COnDemandLibrary
{
public:
    explicit constexpr COnDemandLibrary(const char* soname) : m_soname(soname) {}

    // Whether the library was loaded by an earlier call.
    bool IsLoaded() const { return m_handle.load() != nullptr; }

    template <class Function>
    Function Entry(const char* name)
    {
        void* const entry = dlsym(Handle(), name);
        if (!entry)
            qFatal("zq: %s lacks %s", m_soname, name);
        return reinterpret_cast<Function>(entry);
    }

private:
    void* Handle()
    {
        void* handle = m_handle.load();
        if (handle)
            return handle;
        // dlopen hands every caller the same handle, so a second thread
        // that loads at the same time does no harm.
        handle = dlopen(m_soname, RTLD_LAZY | RTLD_LOCAL);
        if (!handle)
            qFatal("zq: cannot load %s: %s", m_soname, dlerror());
        m_handle.store(handle);
        return handle;
    }

    const char* const m_soname;
    std::atomic<void*> m_handle{nullptr};
};

// Defines `name` with C linkage: it finds the library's own function once
// and hands the call on to it.
#define ZQ_ON_DEMAND_ENTRY(library, ret, name, params, args)                                                       \
    extern "C" ret name params                                                                                    \
    {                                                                                                             \
        static const auto real = (library).Entry<ret(*) params>(#name);                                           \
        return real args;                                                                                         \
    }
