#pragma once
// COnDemandLibrary: a shared library that the console loads on the first
// call of one of its functions rather than at start-up (see
// ZipLibraryOnDemand.cpp and ArchiveLibraryOnDemand.cpp, which define the
// library's entry points the program uses and forward each to the library).
//
// Contract: any thread; the library is loaded once (dlopen, never closed).
// A library that cannot be loaded, or lacks an entry point, ends the program
// with a line naming it and the loader's reason, and the exit status of a
// failed command (5): the program was built against it and cannot do that
// work without it, and the caller in the library's place has no way to
// fail. A command that knows it needs the library loads it first (Load), so
// that it can fail in order before it has begun.
#include <dlfcn.h>

#include <atomic>
#include <string>

// Says that `soname` cannot be used, and why, on standard output.
void ShowMissingLibrary(const char* soname, const char* why);
// The same, then ends zq at once as a failed command.
[[noreturn]] void EndForMissingLibrary(const char* soname, const char* why);

class COnDemandLibrary
{
public:
    explicit constexpr COnDemandLibrary(const char* soname) : m_soname(soname) {}

    // Whether the library was loaded by an earlier call.
    bool IsLoaded() const { return m_handle.load() != nullptr; }

    // Loads the library now: true when it is loaded; false after saying
    // that it cannot be (ShowMissingLibrary).
    bool Load()
    {
        const char* why = nullptr;
        if (TryHandle(why))
            return true;
        ShowMissingLibrary(m_soname, why);
        return false;
    }

    template <class Function>
    Function Entry(const char* name)
    {
        void* const entry = dlsym(Handle(), name);
        if (!entry)
            EndForMissingLibrary(m_soname, (std::string("it lacks ") + name).c_str());
        return reinterpret_cast<Function>(entry);
    }

private:
    void* Handle()
    {
        const char* why = nullptr;
        void* const handle = TryHandle(why);
        if (!handle)
            EndForMissingLibrary(m_soname, why);
        return handle;
    }

    void* TryHandle(const char*& why)
    {
        void* handle = m_handle.load();
        if (handle)
            return handle;
        // dlopen hands every caller the same handle, so a second thread
        // that loads at the same time does no harm.
        handle = dlopen(m_soname, RTLD_LAZY | RTLD_LOCAL);
        if (!handle) {
            why = dlerror();
            return nullptr;
        }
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

// The ZIP library, loaded now: for the commands that write ZIP.
bool LoadZipLibrary();
