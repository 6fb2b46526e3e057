#pragma once
// FileTypeDetector: sorts file names into broad types by extension, and its
// Query decides whether a set of names is mostly (four fifths) of one type,
// to suggest a matching special folder as an extraction destination.
//
// Contract: the extension map is built once per process on first use
// (thread-safe); a Query is a plain value used by one thread. Nothing throws.
#include <map>
#include <string>

class FileTypeDetector
{
public:
    enum FILE_TYPE
    {
        FT_UNKNOWN = 0,
        FT_DOCUMENTS = 1,
        FT_PICTURES = 2,
        FT_MUSIC = 3,
        FT_VIDEO = 4
    };
    static constexpr int kTypeCount = 5;

    // Extension tables by type; each ends with a null entry.
    static const wchar_t* const* const gExtensions[kTypeCount];

    // The map from lower-case extension to type.
    class ExtensionFileTypeHolder
    {
    public:
        static const ExtensionFileTypeHolder& instance();
        int typeOf(const std::wstring& lowerExtension) const;

    private:
        ExtensionFileTypeHolder();
        std::map<std::wstring, int> m_Types;
    };

    // Type of the extension [begin, end) (ASCII letters compared small).
    static int determineExtension(const wchar_t* begin, const wchar_t* end);
    // Type of the extension of the last component of a name or path.
    static int determineFilename(const std::wstring& name);

    class Query
    {
    public:
        // `total`: the number of names that will be offered.
        explicit Query(unsigned int total);
        void reset(unsigned int total);
        // Counts one name; true while the decision is still open.
        bool accumulate(const std::wstring& name);
        // The decided type, 0 while undecided.
        int result() const;

    private:
        static constexpr int kNoLeader = 5;

        unsigned int m_Total = 0;
        int m_Threshold = 0;
        unsigned int m_Seen = 0;
        unsigned int m_Counts[kTypeCount] = {};
        int m_Leader = kNoLeader;
    };
};
