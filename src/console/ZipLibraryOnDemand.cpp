// The ZIP library, loaded by the first console command that calls it.
//
// Linked as a shared library, it and the cryptographic library it names are
// loaded and bound at the start of every run: about a third of what listing
// a one-file Zq archive costs, for a library that only ZIP work calls. The
// program defines the library's entry points it uses here instead; the first
// call loads the library (dlopen) and each entry point forwards to the
// library's own function, found once. The linker then leaves the library
// out of the program's list of needed ones (-Wl,--as-needed).
//
// Contract: as COnDemandLibrary's (OnDemandLibrary.h).
#include <zip.h>

#include <cstdarg>

#include "console/OnDemandLibrary.h"

static_assert(LIBZIP_VERSION_MAJOR == 1, "the library's soname below belongs to its major version 1");

namespace {
COnDemandLibrary g_zip("libzip.so.4");
} // namespace

bool LoadZipLibrary()
{
    return g_zip.Load();
}

#define ZQ_ZIP_ENTRY(ret, name, params, args) ZQ_ON_DEMAND_ENTRY(g_zip, ret, name, params, args)

ZQ_ZIP_ENTRY(int, zip_close, (zip_t * a0), (a0))
ZQ_ZIP_ENTRY(int, zip_compression_method_supported, (zip_int32_t a0, int a1), (a0, a1))
ZQ_ZIP_ENTRY(int, zip_delete, (zip_t * a0, zip_uint64_t a1), (a0, a1))
ZQ_ZIP_ENTRY(void, zip_discard, (zip_t * a0), (a0))
ZQ_ZIP_ENTRY(int, zip_encryption_method_supported, (zip_uint16_t a0, int a1), (a0, a1))
ZQ_ZIP_ENTRY(void, zip_error_clear, (zip_t * a0), (a0))
ZQ_ZIP_ENTRY(int, zip_error_code_zip, (const zip_error_t* a0), (a0))
ZQ_ZIP_ENTRY(void, zip_error_set, (zip_error_t * a0, int a1, int a2), (a0, a1, a2))
ZQ_ZIP_ENTRY(zip_int64_t, zip_error_to_data, (const zip_error_t* a0, void* a1, zip_uint64_t a2), (a0, a1, a2))
ZQ_ZIP_ENTRY(int, zip_fclose, (zip_file_t * a0), (a0))
ZQ_ZIP_ENTRY(zip_int64_t, zip_file_add, (zip_t * a0, const char* a1, zip_source_t* a2, zip_flags_t a3),
             (a0, a1, a2, a3))
ZQ_ZIP_ENTRY(int, zip_file_extra_field_delete_by_id,
             (zip_t * a0, zip_uint64_t a1, zip_uint16_t a2, zip_uint16_t a3, zip_flags_t a4), (a0, a1, a2, a3, a4))
ZQ_ZIP_ENTRY(const zip_uint8_t*, zip_file_extra_field_get_by_id,
             (zip_t * a0, zip_uint64_t a1, zip_uint16_t a2, zip_uint16_t a3, zip_uint16_t* a4, zip_flags_t a5),
             (a0, a1, a2, a3, a4, a5))
ZQ_ZIP_ENTRY(int, zip_file_extra_field_set,
             (zip_t * a0, zip_uint64_t a1, zip_uint16_t a2, zip_uint16_t a3, const zip_uint8_t* a4, zip_uint16_t a5,
              zip_flags_t a6),
             (a0, a1, a2, a3, a4, a5, a6))
ZQ_ZIP_ENTRY(zip_error_t*, zip_file_get_error, (zip_file_t * a0), (a0))
ZQ_ZIP_ENTRY(int, zip_file_get_external_attributes,
             (zip_t * a0, zip_uint64_t a1, zip_flags_t a2, zip_uint8_t* a3, zip_uint32_t* a4), (a0, a1, a2, a3, a4))
ZQ_ZIP_ENTRY(int, zip_file_set_encryption, (zip_t * a0, zip_uint64_t a1, zip_uint16_t a2, const char* a3),
             (a0, a1, a2, a3))
ZQ_ZIP_ENTRY(int, zip_file_set_external_attributes,
             (zip_t * a0, zip_uint64_t a1, zip_flags_t a2, zip_uint8_t a3, zip_uint32_t a4), (a0, a1, a2, a3, a4))
ZQ_ZIP_ENTRY(int, zip_file_set_mtime, (zip_t * a0, zip_uint64_t a1, time_t a2, zip_flags_t a3), (a0, a1, a2, a3))
ZQ_ZIP_ENTRY(zip_file_t*, zip_fopen_index, (zip_t * a0, zip_uint64_t a1, zip_flags_t a2), (a0, a1, a2))
ZQ_ZIP_ENTRY(zip_file_t*, zip_fopen_index_encrypted, (zip_t * a0, zip_uint64_t a1, zip_flags_t a2, const char* a3),
             (a0, a1, a2, a3))
ZQ_ZIP_ENTRY(zip_int64_t, zip_fread, (zip_file_t * a0, void* a1, zip_uint64_t a2), (a0, a1, a2))
ZQ_ZIP_ENTRY(zip_error_t*, zip_get_error, (zip_t * a0), (a0))
ZQ_ZIP_ENTRY(const char*, zip_get_name, (zip_t * a0, zip_uint64_t a1, zip_flags_t a2), (a0, a1, a2))
ZQ_ZIP_ENTRY(zip_int64_t, zip_get_num_entries, (zip_t * a0, zip_flags_t a1), (a0, a1))
ZQ_ZIP_ENTRY(zip_int64_t, zip_name_locate, (zip_t * a0, const char* a1, zip_flags_t a2), (a0, a1, a2))
ZQ_ZIP_ENTRY(zip_t*, zip_open_from_source, (zip_source_t * a0, int a1, zip_error_t* a2), (a0, a1, a2))
ZQ_ZIP_ENTRY(int, zip_set_file_compression, (zip_t * a0, zip_uint64_t a1, zip_int32_t a2, zip_uint32_t a3),
             (a0, a1, a2, a3))
ZQ_ZIP_ENTRY(zip_source_t*, zip_source_buffer, (zip_t * a0, const void* a1, zip_uint64_t a2, int a3),
             (a0, a1, a2, a3))
ZQ_ZIP_ENTRY(void, zip_source_free, (zip_source_t * a0), (a0))
ZQ_ZIP_ENTRY(zip_source_t*, zip_source_function, (zip_t * a0, zip_source_callback a1, void* a2), (a0, a1, a2))
ZQ_ZIP_ENTRY(zip_source_t*, zip_source_function_create, (zip_source_callback a0, void* a1, zip_error_t* a2),
             (a0, a1, a2))
ZQ_ZIP_ENTRY(zip_int64_t, zip_source_seek_compute_offset,
             (zip_uint64_t a0, zip_uint64_t a1, void* a2, zip_uint64_t a3, zip_error_t* a4), (a0, a1, a2, a3, a4))
ZQ_ZIP_ENTRY(int, zip_stat_index, (zip_t * a0, zip_uint64_t a1, zip_flags_t a2, zip_stat_t* a3), (a0, a1, a2, a3))
ZQ_ZIP_ENTRY(void, zip_stat_init, (zip_stat_t * a0), (a0))
ZQ_ZIP_ENTRY(int, zip_unchange, (zip_t * a0, zip_uint64_t a1), (a0, a1))

// The ZIP reader's prototype, made at start-up, holds an error record: its
// making and its end cost no loading. The record is the library's public
// structure, set as the library sets it; before the library is loaded it can
// hold nothing of the library's to free.
extern "C" void zip_error_init(zip_error_t* error)
{
    error->zip_err = ZIP_ER_OK;
    error->sys_err = 0;
    error->str = nullptr;
}

extern "C" void zip_error_fini(zip_error_t* error)
{
    if (!g_zip.IsLoaded() && !error->str)
        return;
    static const auto real = g_zip.Entry<void (*)(zip_error_t*)>("zip_error_fini");
    real(error);
}

// A list of arguments cannot be handed on: the bitmap of the commands given,
// up to the -1 that ends them, is made here as the library makes it.
extern "C" zip_int64_t zip_source_make_command_bitmap(zip_source_cmd_t first, ...)
{
    zip_int64_t bitmap = ZIP_SOURCE_MAKE_COMMAND_BITMASK(first);
    va_list more;
    va_start(more, first);
    for (;;) {
        const int command = va_arg(more, int);
        if (command < 0)
            break;
        bitmap |= ZIP_SOURCE_MAKE_COMMAND_BITMASK(command);
    }
    va_end(more);
    return bitmap;
}
