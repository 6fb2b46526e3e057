// The archive library that reads RAR archives, loaded by the first console
// command that calls it.
//
// Linked as a shared library, it and the five libraries it names (XML,
// ACL, LZ4, bzip2, Nettle) are loaded and bound at the start of every run,
// for work only a RAR archive asks for. The program defines the library's
// entry points it uses here instead; the first call loads the library
// (dlopen) and each entry point forwards to the library's own function,
// found once. The linker then leaves the library out of the program's list
// of needed ones (-Wl,--as-needed).
//
// Contract: as COnDemandLibrary's (OnDemandLibrary.h).
#include <archive.h>
#include <archive_entry.h>

#include <cstdarg>
#include <cstdio>

#include "console/OnDemandLibrary.h"

static_assert(ARCHIVE_VERSION_NUMBER / 1000000 == 3, "the library's soname below belongs to its version 3");

namespace {
COnDemandLibrary g_archive("libarchive.so.13");
} // namespace

#define ZQ_ARCHIVE_ENTRY(ret, name, params, args) ZQ_ON_DEMAND_ENTRY(g_archive, ret, name, params, args)

ZQ_ARCHIVE_ENTRY(const char*, archive_entry_symlink, (struct archive_entry * a0), (a0))
ZQ_ARCHIVE_ENTRY(const char*, archive_error_string, (struct archive * a0), (a0))
ZQ_ARCHIVE_ENTRY(int, archive_read_append_callback_data, (struct archive * a0, void* a1), (a0, a1))
ZQ_ARCHIVE_ENTRY(la_ssize_t, archive_read_data, (struct archive * a0, void* a1, size_t a2), (a0, a1, a2))
ZQ_ARCHIVE_ENTRY(int, archive_read_free, (struct archive * a0), (a0))
ZQ_ARCHIVE_ENTRY(la_int64_t, archive_read_header_position, (struct archive * a0), (a0))
ZQ_ARCHIVE_ENTRY(struct archive*, archive_read_new, (void), ())
ZQ_ARCHIVE_ENTRY(int, archive_read_next_header, (struct archive * a0, struct archive_entry** a1), (a0, a1))
ZQ_ARCHIVE_ENTRY(int, archive_read_open1, (struct archive * a0), (a0))
ZQ_ARCHIVE_ENTRY(int, archive_read_set_callback_data, (struct archive * a0, void* a1), (a0, a1))
ZQ_ARCHIVE_ENTRY(int, archive_read_set_close_callback, (struct archive * a0, archive_close_callback* a1), (a0, a1))
ZQ_ARCHIVE_ENTRY(int, archive_read_set_open_callback, (struct archive * a0, archive_open_callback* a1), (a0, a1))
ZQ_ARCHIVE_ENTRY(int, archive_read_set_read_callback, (struct archive * a0, archive_read_callback* a1), (a0, a1))
ZQ_ARCHIVE_ENTRY(int, archive_read_set_skip_callback, (struct archive * a0, archive_skip_callback* a1), (a0, a1))
ZQ_ARCHIVE_ENTRY(int, archive_read_support_format_rar, (struct archive * a0), (a0))
ZQ_ARCHIVE_ENTRY(int, archive_read_support_format_rar5, (struct archive * a0), (a0))

// A list of arguments cannot be handed on: the text is made here and given
// to the library whole.
extern "C" void archive_set_error(struct archive* a, int error, const char* format, ...)
{
    static const auto real = g_archive.Entry<void (*)(struct archive*, int, const char*, ...)>("archive_set_error");
    if (!format) {
        real(a, error, nullptr);
        return;
    }
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    real(a, error, "%s", text);
}
