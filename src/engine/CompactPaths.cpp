/*
 * Keeps many paths that share one base folder by storing only their parts below it, and builds a
 * hash set on top of that storage. The list and the set pass every path through KeptFormOf, so
 * equal paths under one base have equal kept forms and can be compared without being rebuilt. In
 * the set, m_slots leads to an entry number, and the entry leads to a text in the set's own list
 * or in the shared one.
 */
#include "engine/CompactPaths.h"

#include <QHash>

#include <algorithm>

void CCompactPaths::SetBase(const QString& base)
{
    Q_ASSERT(isEmpty());
    m_prefix = base;
    if (!m_prefix.isEmpty() && !m_prefix.endsWith(QLatin1Char('/')))
        m_prefix.append(QLatin1Char('/'));
}

// With base "/out" the prefix is "/out/": "/out/a/b" is kept as "a/b", while "/outer/x" and
// "/out/" itself are kept whole.
CCompactPaths::SKept CCompactPaths::KeptFormOf(const QString& path) const
{
    // Only a part that names something below the base is kept alone: the
    // base itself is kept whole.
    if (!m_prefix.isEmpty() && path.size() > m_prefix.size() && path.startsWith(m_prefix))
        return { QStringView(path).mid(m_prefix.size()), false };
    return { QStringView(path), true };
}

void CCompactPaths::Append(const QString& path)
{
    const SKept kept = KeptFormOf(path);
    // Noted before the text is added, when size() is still the position it will get. Positions
    // only grow, so m_whole stays sorted for the binary search in IsWhole.
    if (kept.whole)
        m_whole.append(m_texts.size());
    m_texts.Add(kept.text);
}

bool CCompactPaths::IsWhole(int position) const
{
    return !m_whole.isEmpty() && std::binary_search(m_whole.cbegin(), m_whole.cend(), position);
}

QString CCompactPaths::At(int position) const
{
    if (IsWhole(position))
        return m_texts.At(position);
    const QStringView part = m_texts.View(position);
    QString path;
    path.reserve(m_prefix.size() + part.size());
    path.append(m_prefix);
    path.append(part.data(), part.size());
    return path;
}

void CCompactPaths::clear()
{
    m_texts.clear();
    m_whole.clear();
}

void CCompactPathSet::SetBase(const QString& base)
{
    Q_ASSERT(!everInserted());
    if (!m_list)
        m_paths.SetBase(base);
}

void CCompactPathSet::ShareWith(const CCompactPaths* list)
{
    Q_ASSERT(!everInserted());
    m_list = list;
    if (m_list)
        m_paths.SetBase(m_list->Prefix());
}

CCompactPaths::SKept CCompactPathSet::KeptAt(int entry) const
{
    const int at = m_entries.at(entry);
    // The complement makes every list position negative, 0 included: ~0 is -1.
    return at >= 0 ? m_paths.KeptAt(at) : m_list->KeptAt(~at);
}

int CCompactPathSet::Listed(const CCompactPaths::SKept& kept) const
{
    // Both keep their paths below one base, so that a path is kept as the
    // same text in either, and hashes alike.
    if (!m_list || m_list->isEmpty() || m_list->Prefix() != m_paths.Prefix())
        return -1;
    const int last = m_list->size() - 1;
    const CCompactPaths::SKept held = m_list->KeptAt(last);
    return held.whole == kept.whole && held.text == kept.text ? last : -1;
}

uint CCompactPathSet::HashOf(const CCompactPaths::SKept& kept)
{
    // The flag takes part because a whole "a" and a part "a" are different paths.
    return qHash(kept.text) ^ (kept.whole ? 0x9e3779b9u : 0u);
}

int CCompactPathSet::SlotOf(const CCompactPaths::SKept& kept) const
{
    // The mask works because Grow keeps the slot count a power of two; the empty slots it leaves
    // end the loop for a path not found.
    const int mask = m_slots.size() - 1;
    int slot = int(HashOf(kept) & uint(mask));
    for (;;) {
        const int entry = m_slots.at(slot);
        if (entry < 0)
            return slot;
        const CCompactPaths::SKept held = KeptAt(entry);
        if (held.whole == kept.whole && held.text == kept.text)
            return slot;
        slot = (slot + 1) & mask;
    }
}

void CCompactPathSet::Grow()
{
    // At most half the slots are taken, so that a search ends soon.
    const int size = m_entries.size();
    // With 64 slots, an insert that finds 32 entries needs 2 * 33 = 66, so the table doubles to
    // 128.
    if (!m_slots.isEmpty() && 2 * (size + 1) <= m_slots.size())
        return;
    int count = qMax(64, m_slots.size());
    while (2 * (size + 1) > count)
        count *= 2;
    m_slots.fill(-1, count);
    const int mask = count - 1;
    // Entries are distinct, so each needs only the next empty slot. Removed ones are placed again
    // too, as their entries remain.
    for (int entry = 0; entry < size; ++entry) {
        int slot = int(HashOf(KeptAt(entry)) & uint(mask));
        while (m_slots.at(slot) >= 0)
            slot = (slot + 1) & mask;
        m_slots[slot] = entry;
    }
}

void CCompactPathSet::insert(const QString& path)
{
    // Must come before SlotOf: growing moves the slots, and an empty table cannot be searched.
    Grow();
    const CCompactPaths::SKept kept = m_paths.KeptFormOf(path);
    const int slot = SlotOf(kept);
    const int entry = m_slots.at(slot);
    // A path removed earlier takes back its old entry, and with it its old place in the order of
    // ForEach.
    if (entry >= 0) {
        m_removed[size_t(entry)] = false;
        return;
    }
    // The number of the entry appended just below; m_entries and m_removed grow together so that
    // one index serves both.
    m_slots[slot] = m_entries.size();
    const int listed = Listed(kept);
    if (listed >= 0) {
        m_entries.append(~listed);
    } else {
        m_entries.append(m_paths.size());
        m_paths.Append(path);
    }
    m_removed.push_back(false);
}

bool CCompactPathSet::contains(const QString& path) const
{
    if (m_slots.isEmpty())
        return false;
    const int entry = m_slots.at(SlotOf(m_paths.KeptFormOf(path)));
    return entry >= 0 && !m_removed[size_t(entry)];
}

void CCompactPathSet::remove(const QString& path)
{
    if (m_slots.isEmpty())
        return;
    const int entry = m_slots.at(SlotOf(m_paths.KeptFormOf(path)));
    // The slot stays taken: emptying it would end the search early for entries that were placed
    // beyond it.
    if (entry >= 0)
        m_removed[size_t(entry)] = true;
}
