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
// the question whether a path is in it costs no copy of the path.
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
    // As CCompactPaths::SetBase: only while nothing was ever inserted.
    void SetBase(const QString& base) { m_paths.SetBase(base); }
    bool HasBase() const { return m_paths.HasBase(); }
    bool everInserted() const { return !m_paths.isEmpty(); }

    void insert(const QString& path);
    bool contains(const QString& path) const;
    void remove(const QString& path);

    // Calls `each` with every path in the set, in the order first inserted.
    template <typename Each> void ForEach(Each each) const
    {
        for (int i = 0; i < m_paths.size(); ++i) {
            if (!m_removed[size_t(i)])
                each(m_paths.At(i));
        }
    }

private:
    // The slot of m_slots that holds `kept`, or the empty one where it
    // would go.
    int SlotOf(const CCompactPaths::SKept& kept) const;
    static uint HashOf(const CCompactPaths::SKept& kept);
    void Grow();

    CCompactPaths m_paths;
    // Positions in m_paths by hash, open addressing; -1: an empty slot.
    // A path removed keeps its place (flagged in m_removed) and is taken
    // again when inserted again.
    QVector<int> m_slots;
    std::vector<bool> m_removed;
};
