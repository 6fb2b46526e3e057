/*
 * Stores an entry's modification time through libzip as a five-byte extra field, and reads it
 * back, turning to the time libzip reports when that field is absent or unusable.
 */
#include "backends/zip/ZipTimes.h"

#include <limits>

#include "backends/zip/ZipLayout.h"
#include "foundation/ByteFields.h"

namespace {

constexpr zip_uint16_t kExtendedTimestamp = ZipExtra::kTimestampId;
constexpr zip_uint8_t kHasModificationTime = 0x01;

} // namespace

bool ZipSetExtendedTime(zip_t* zip, zip_uint64_t index, qint64 seconds)
{
    const zip_flags_t both = ZIP_FL_LOCAL | ZIP_FL_CENTRAL;
    // An entry carries one such field: one it had before goes.
    if (zip_file_extra_field_delete_by_id(zip, index, kExtendedTimestamp, ZIP_EXTRA_FIELD_ALL, both) != 0)
        return false;
    // Tested only after the old field is deleted, so that a time such as 2147483648 leaves no
    // stale timestamp to outrank the DOS fields.
    if (seconds < std::numeric_limits<qint32>::min() || seconds > std::numeric_limits<qint32>::max())
        return true;
    const quint32 value = quint32(qint32(seconds));
    const zip_uint8_t field[5] = {kHasModificationTime, zip_uint8_t(value), zip_uint8_t(value >> 8),
                                  zip_uint8_t(value >> 16), zip_uint8_t(value >> 24)};
    return zip_file_extra_field_set(zip, index, kExtendedTimestamp, ZIP_EXTRA_FIELD_NEW, field, sizeof field, both)
           == 0;
}

bool ZipEntryTime(zip_t* zip, zip_uint64_t index, qint64& seconds)
{
    zip_uint16_t length = 0;
    const zip_uint8_t* field =
        zip_file_extra_field_get_by_id(zip, index, kExtendedTimestamp, 0, &length, ZIP_FL_CENTRAL);
    // The length is tested before the flags byte is read; a longer field passes, as only its first
    // five bytes matter here.
    if (field && length >= 5 && (field[0] & kHasModificationTime)) {
        const quint32 value = ByteFields::Le32(reinterpret_cast<const char*>(field + 1));
        // The cast restores the sign: -1 is stored as FF FF FF FF, read as 4294967295 and becomes
        // -1 again.
        seconds = qint32(value);
        return true;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_MTIME))
        return false;
    seconds = qint64(st.mtime);
    return true;
}
