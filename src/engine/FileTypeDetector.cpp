/*
 * Turns a file name into one of five broad types by its extension, and decides by counting whether
 * about four fifths of a set of names share a type. A Query passes each name through
 * determineFilename and determineExtension to the shared map, then raises that type's count. The
 * caller offers names until accumulate returns false, then asks result.
 */
#include "engine/FileTypeDetector.h"

namespace {

// The empty string is a real entry, as its pointer is not null; the null pointer after it ends the
// table.
const wchar_t* const gUnknownExtensions[] = {L"", nullptr};
const wchar_t* const gDocumentsExtensions[] = {
    L"doc", L"docx", L"msg", L"odt", L"pages", L"rtf", L"txt", L"wpd", L"wps", L"xls", L"xlsx",
    L"csv", L"key", L"pps", L"ppt", L"pptx", L"vcf", L"xml", L"pdf", L"htm", L"html", nullptr};
const wchar_t* const gPicturesExtensions[] = {
    L"jpg", L"jpeg", L"raw", L"png", L"tiff", L"tga", L"bmp", L"dds", L"gif", L"psd", L"yuv", nullptr};
const wchar_t* const gMusicExtensions[] = {
    L"m3u", L"mp3", L"wma", L"aif", L"mid", L"iff", L"m4a", L"mpa", L"ra", L"wav", nullptr};
const wchar_t* const gVideoExtensions[] = {
    L"avi", L"mkv", L"wmv", L"flv", L"3g2", L"3gp", L"asf", L"asx", L"mov", L"mp4", L"mpg", L"rm",
    L"swf", L"vob", nullptr};

} // namespace

// The position of a table here is the type its extensions get, so the order must follow FILE_TYPE.
const wchar_t* const* const FileTypeDetector::gExtensions[kTypeCount] = {
    gUnknownExtensions, gDocumentsExtensions, gPicturesExtensions, gMusicExtensions, gVideoExtensions};

FileTypeDetector::ExtensionFileTypeHolder::ExtensionFileTypeHolder()
{
    // In type order: an extension listed twice would keep the later type.
    for (int type = 0; type < kTypeCount; ++type) {
        for (const wchar_t* const* ext = gExtensions[type]; *ext; ++ext)
            m_Types[*ext] = type;
    }
}

const FileTypeDetector::ExtensionFileTypeHolder& FileTypeDetector::ExtensionFileTypeHolder::instance()
{
    static const ExtensionFileTypeHolder holder;
    return holder;
}

int FileTypeDetector::ExtensionFileTypeHolder::typeOf(const std::wstring& lowerExtension) const
{
    const auto it = m_Types.find(lowerExtension);
    return it == m_Types.end() ? FT_UNKNOWN : it->second;
}

int FileTypeDetector::determineExtension(const wchar_t* begin, const wchar_t* end)
{
    std::wstring lower(begin, end);
    for (wchar_t& c : lower) {
        if (c >= L'A' && c <= L'Z')
            c = wchar_t(c - L'A' + L'a');
    }
    return ExtensionFileTypeHolder::instance().typeOf(lower);
}

// Searches backwards and stops at a slash, so "a.b/readme" is unknown, while ".txt" counts as a
// document.
int FileTypeDetector::determineFilename(const std::wstring& name)
{
    for (std::size_t i = name.size(); i > 0; --i) {
        const wchar_t c = name[i - 1];
        if (c == L'.')
            return determineExtension(name.data() + i, name.data() + name.size());
        if (c == L'/' || c == L'\\')
            break;
    }
    return FT_UNKNOWN;
}

FileTypeDetector::Query::Query(unsigned int total)
{
    reset(total);
}

void FileTypeDetector::Query::reset(unsigned int total)
{
    for (unsigned int& count : m_Counts)
        count = 0;
    m_Seen = 0;
    m_Leader = kNoLeader;
    m_Total = total;
    // Rounds four fifths to the nearest whole count: 10 names need 8, 3 names need 2 (2.4 + 0.5,
    // cut to 2).
    m_Threshold = int(0.8 * total + 0.5);
}

bool FileTypeDetector::Query::accumulate(const std::wstring& name)
{
    const int type = determineFilename(name);
    ++m_Seen;
    ++m_Counts[type];
    if (m_Leader == kNoLeader || m_Counts[type] > m_Counts[m_Leader])
        m_Leader = type;
    const long long leaderCount = m_Counts[m_Leader];
    // More names than announced leave nothing to come.
    const long long remaining = m_Seen >= m_Total ? 0 : static_cast<long long>(m_Total) - static_cast<long long>(m_Seen);
    // Open while the leader is short of the threshold but could still reach it. With 10 names of
    // which 8 are needed, four names of four different types end it: 1 + 6 is below 8.
    return leaderCount < m_Threshold && leaderCount + remaining >= m_Threshold;
}

int FileTypeDetector::Query::result() const
{
    if (m_Leader == kNoLeader || static_cast<long long>(m_Counts[m_Leader]) < m_Threshold)
        return FT_UNKNOWN;
    return m_Leader;
}
