/*
 * Adds and finds folder paths by walking a tree of names held in one vector, with a hash table
 * leading from a parent's index and a name to the child's index. Start picks the node to begin at,
 * ForEachName cuts out the names and Child steps down. Insert makes missing nodes and remembers
 * where it ended; a lookup uses that shortcut without changing it.
 */
#include "engine/FolderSet.h"

#include <QHash>

namespace {

// Calls take(name) for each name of `path` from `start` on; stops and
// returns false when take does.
template <class Take>
bool ForEachName(const QString& path, int start, Take take)
{
    const QChar* const text = path.constData();
    const int size = path.size();
    while (start < size) {
        int end = start;
        while (end < size && text[end] != QLatin1Char('/'))
            ++end;
        if (end > start && !take(QStringView(text + start, end - start)))
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

quint64 CFolderSet::Key(int parent, QStringView name)
{
    return (quint64(uint(parent)) << 32) | qHash(name);
}

int CFolderSet::Child(int parent, QStringView name) const
{
    for (auto it = m_children.constFind(Key(parent, name)); it != m_children.constEnd() && it.key() == Key(parent, name);
         ++it) {
        // Different names under one parent can share a hash and so a key; the stored name decides.
        if (QStringView(m_nodes[size_t(it.value())].name) == name)
            return it.value();
    }
    return -1;
}

int CFolderSet::Top(const QString& path)
{
    return path.startsWith(QLatin1Char('/')) ? 1 : 0;
}

int CFolderSet::Start(const QString& path, int& from) const
{
    // Below the path added last, the walk goes on from its node: the
    // folders of a chain are added one below the other.
    const int last = m_lastPath.size();
    // After "/a/b", the path "/a/b/c" goes on from index 4, while "/a/bc" fails the slash test and
    // starts at the top.
    if (m_lastNode >= 0 && last > 0 && path.size() >= last
        && (path.size() == last || path.at(last) == QLatin1Char('/'))
        && QStringView(path).left(last) == QStringView(m_lastPath)) {
        from = last;
        return m_lastNode;
    }
    from = 0;
    return Top(path);
}

void CFolderSet::insert(const QString& path)
{
    if (m_nodes.empty()) {
        m_nodes.push_back({-1, false, QString()});
        m_nodes.push_back({-1, false, QStringLiteral("/")});
    }
    int from = 0;
    int at = Start(path, from);
    ForEachName(path, from, [this, &at](QStringView name) {
        int next = Child(at, name);
        if (next < 0) {
            next = int(m_nodes.size());
            m_nodes.push_back({at, false, name.toString()});
            m_children.insert(Key(at, name), next);
        }
        at = next;
        return true;
    });
    // Nodes passed on the way stay non-members: adding only "/a/b" does not add "/a". A repeated
    // path is not counted twice.
    if (!m_nodes[size_t(at)].member) {
        m_nodes[size_t(at)].member = true;
        ++m_count;
    }
    m_lastPath = path;
    m_lastNode = at;
}

bool CFolderSet::contains(const QString& path) const
{
    // Before the first insert there are no nodes, and the index from Start would lie outside the
    // vector.
    if (m_count == 0)
        return false;
    int from = 0;
    int at = Start(path, from);
    if (!ForEachName(path, from, [this, &at](QStringView name) {
            at = Child(at, name);
            return at >= 0;
        }))
        return false;
    return m_nodes[size_t(at)].member;
}

void CFolderSet::clear()
{
    m_nodes.clear();
    m_children.clear();
    m_count = 0;
    // The shortcut must go with the nodes, as its index is into the emptied vector.
    m_lastPath = QString();
    m_lastNode = -1;
}
