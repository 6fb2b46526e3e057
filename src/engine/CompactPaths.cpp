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

uint CCompactPathSet::HashOf(const CCompactPaths::SKept& kept)
{
    return qHash(kept.text) ^ (kept.whole ? 0x9e3779b9u : 0u);
}

int CCompactPathSet::SlotOf(const CCompactPaths::SKept& kept) const
{
    const int mask = m_slots.size() - 1;
    int slot = int(HashOf(kept) & uint(mask));
    for (;;) {
        const int position = m_slots.at(slot);
        if (position < 0)
            return slot;
        const CCompactPaths::SKept held = m_paths.KeptAt(position);
        if (held.whole == kept.whole && held.text == kept.text)
            return slot;
        slot = (slot + 1) & mask;
    }
}

void CCompactPathSet::Grow()
{
    // At most half the slots are taken, so that a search ends soon.
    const int size = m_paths.size();
    if (!m_slots.isEmpty() && 2 * (size + 1) <= m_slots.size())
        return;
    int count = qMax(64, m_slots.size());
    while (2 * (size + 1) > count)
        count *= 2;
    m_slots.fill(-1, count);
    const int mask = count - 1;
    for (int position = 0; position < size; ++position) {
        int slot = int(HashOf(m_paths.KeptAt(position)) & uint(mask));
        while (m_slots.at(slot) >= 0)
            slot = (slot + 1) & mask;
        m_slots[slot] = position;
    }
}

void CCompactPathSet::insert(const QString& path)
{
    Grow();
    const int slot = SlotOf(m_paths.KeptFormOf(path));
    const int position = m_slots.at(slot);
    if (position >= 0) {
        m_removed[size_t(position)] = false;
        return;
    }
    m_slots[slot] = m_paths.size();
    m_paths.Append(path);
    m_removed.push_back(false);
}

bool CCompactPathSet::contains(const QString& path) const
{
    if (m_slots.isEmpty())
        return false;
    const int position = m_slots.at(SlotOf(m_paths.KeptFormOf(path)));
    return position >= 0 && !m_removed[size_t(position)];
}

void CCompactPathSet::remove(const QString& path)
{
    if (m_slots.isEmpty())
        return;
    const int position = m_slots.at(SlotOf(m_paths.KeptFormOf(path)));
    if (position >= 0)
        m_removed[size_t(position)] = true;
}
