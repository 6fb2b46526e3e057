#pragma once
// CFolderSet: a set of folder paths kept as a tree of their names, so that
// each name is kept once: the folders of a chain as deep as a path allows
// would otherwise cost a copy of the whole path each, the square of the
// chain's depth. A path is taken as its names between "/" characters (empty
// ones skipped), so "/a/b", "/a//b" and "/a/b/" are one folder, and "a/b" is
// another; "." and ".." are names like any other (callers give cleaned
// paths).
//
// Contract: no locks; one thread at a time. Adding and looking up cost the
// path's length. Nothing here throws.
#include <QMultiHash>
#include <QString>
#include <QStringView>

#include <vector>

class CFolderSet
{
public:
    void insert(const QString& path);
    bool contains(const QString& path) const;
    bool isEmpty() const { return m_count == 0; }
    void clear();

private:
    // The node below `parent` named `name`, or -1.
    int Child(int parent, QStringView name) const;
    static quint64 Key(int parent, QStringView name);
    // The node a path starts from: 1 for an absolute path, else 0.
    static int Top(const QString& path);
    // The node a walk of `path` starts from, and in `from` where in `path`.
    int Start(const QString& path, int& from) const;

    // Nodes 0 and 1 are the tops of relative and absolute paths; each other
    // node is a name below its parent node.
    struct CNode
    {
        int parent;
        bool member;
        QString name;
    };
    std::vector<CNode> m_nodes;
    QMultiHash<quint64, int> m_children; // Key(parent, name) -> node
    int m_count = 0;                      // members
    QString m_lastPath;                   // the path added last
    int m_lastNode = -1;                  // and its node
};
