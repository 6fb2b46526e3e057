#pragma once
// CCompactPaths: the many paths of one extraction (those it reported, those
// it wrote) kept by their part below the destination, side by side in a
// CNameArena, instead of a whole text each: a file of an archive of small
// files would otherwise keep the destination's path once more, in a text of
// its own, for as long as the extraction runs. A path that does not start
// with the base folder and "/" is kept whole; either way At() gives back
// the very text appended.
//
// CCompactPathSet is a set of such paths, for the files an extraction wrote:
// the question whether a path is in it costs no copy of the path. Given the
// extraction's list of reported paths (ShareWith), a path it inserts while
// that list ends with it (each file is reported before it is written) is
// kept as its place in the list, not copied.
//
// Contract: no locks; one thread at a time. The base is set while nothing
// is kept. Nothing throws apart from running out of memory.
#include <QString>
#include <QStringView>
#include <QVector>

#include <vector>

#include "engine/NameArena.h"

class CCompactPaths
{
public:
    // `base`: a folder as the paths to come name it (a "/" at its end or
    // not); an empty one keeps every path whole. Only while empty().
    void SetBase(const QString& base);
    bool HasBase() const { return !m_prefix.isEmpty(); }
    // The base with one "/" at its end; empty: none. SetBase takes it back
    // as it is.
    const QString& Prefix() const { return m_prefix; }

    // Keeps `path` at position size().
    void Append(const QString& path);
    int size() const { return m_texts.size(); }
    bool isEmpty() const { return m_texts.size() == 0; }
    // The path kept at `position` (0 <= position < size()), as appended.
    QString At(int position) const;
    // Empties it; the base stays.
    void clear();

    // How a path is kept: its part below the base, or the whole of it.
    struct SKept
    {
        QStringView text;
        bool whole;
    };
    // How `path` would be kept; valid while `path` is.
    SKept KeptFormOf(const QString& path) const;
    // How position `position` keeps its path; valid while nothing is added
    // or cleared.
    SKept KeptAt(int position) const { return { m_texts.View(position), IsWhole(position) }; }

private:
    bool IsWhole(int position) const;

    QString m_prefix; // the base with one "/" at its end; empty: no base
    CNameArena m_texts;
    // The positions of the paths kept whole, ascending (few: a path of the
    // extraction is below its destination).
    QVector<int> m_whole;
};

class CCompactPathSet
{
public:
    // As CCompactPaths::SetBase: only while nothing was ever inserted. A set
    // that shares a list keeps the list's base.
    void SetBase(const QString& base);
    bool HasBase() const { return m_paths.HasBase(); }
    bool everInserted() const { return !m_entries.isEmpty(); }
    // Looks for the paths it keeps in `list` first, and takes its base.
    // Only while nothing was ever inserted. `list` must outlive the set and
    // may only grow while the set lives (never be cleared).
    void ShareWith(const CCompactPaths* list);

    void insert(const QString& path);
    bool contains(const QString& path) const;
    void remove(const QString& path);

    // Calls `each` with every path in the set, in the order first inserted.
    template <typename Each> void ForEach(Each each) const
    {
        for (int i = 0; i < m_entries.size(); ++i) {
            if (!m_removed[size_t(i)]) {
                const int at = m_entries.at(i);
                each(at >= 0 ? m_paths.At(at) : m_list->At(~at));
            }
        }
    }

private:
    // The slot of m_slots that holds `kept`, or the empty one where it
    // would go.
    int SlotOf(const CCompactPaths::SKept& kept) const;
    static uint HashOf(const CCompactPaths::SKept& kept);
    void Grow();
    CCompactPaths::SKept KeptAt(int entry) const;
    // The position in the shared list of the path kept as `kept`, where it
    // is the list's last; -1 otherwise.
    int Listed(const CCompactPaths::SKept& kept) const;

    // The paths the shared list does not hold; with the list's base where
    // it shares one.
    CCompactPaths m_paths;
    const CCompactPaths* m_list = nullptr;
    // Each path, in the order first inserted: its position in m_paths, or
    // the complement (~) of its position in *m_list.
    QVector<int> m_entries;
    // Entries by hash, open addressing; -1: an empty slot. A path removed
    // keeps its entry (flagged in m_removed) and is taken again when
    // inserted again.
    QVector<int> m_slots;
    std::vector<bool> m_removed;
};
