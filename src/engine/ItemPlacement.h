#pragma once
// PlaceItems / MarkFolderEncryption: where an archive's listed items stand in
// its tree of folders, and which folders count as encrypted. The archive's
// tree (CAFS, nodes) and the console's flat listing (CFlatListing, entry
// numbers) keep a tree in different forms but must place every item alike:
// both run these steps over a small adapter of their own.
//
// PlaceItems' `Tree` gives (`Node` is a cheap handle, compared with ==):
//   typedef Node;  static Node Null();  Node Root();
//   int Count();  Node Item(int i)     the listed items, in list order
//   void TidySlashes(node)             its path made tidy (CAFS::TidySlashes)
//   Dir(node), Name(node)              its folder and name, as
//                                      IsPathTooLongToWrite takes them
//   Key(node)                          its name, as Child takes it
//   QString FullPath(node)             of the root: empty
//   bool IsDir(node);  quint32 Attr(node);  bool HasParent(node)
//   Node Child(parent, name)           the child of that name, or Null()
//   bool LinkNew(node, parent)         unless parent holds its name already
//   Node AddImplicitFolder(parent, name)   a folder the archive does not
//                                      list, made and linked there
//   void KeepWhole(node, whole)        named by its whole path from now on
//   void Shadow(holder, node)          kept aside for holder's name
//   void PlacedIn(node, dir, folderPath)   node, of folder `dir`, is about
//                                      to be placed in the folder of that
//                                      path
// MarkFolderEncryption's `Tree` gives:
//   typedef Node;  static Node Null();  Node Root();  Node Parent(node)
//   typedef ChildWalk;  ChildWalk Children(node);  bool Next(walk, &child)
//   bool HasChildren(node);  quint32& Attr(node)
//
// Contract: no locks; run by the thread that builds the tree, nothing else
// using it. Nothing throws apart from running out of memory.
#include <QMultiHash>
#include <QString>
#include <QStringList>
#include <QStringRef>

#include <vector>

#include "engine/ExtractTarget.h"
#include "engine/ItemDescr.h"

// Folders found by their full paths, keyed by the paths' hashes only: a
// folder kept as links builds its path on each call, and a copy of it for
// each folder of a deep chain would cost the square of the depth.
template <class Tree>
class CPlacedFolders
{
public:
    typedef typename Tree::Node Node;

    explicit CPlacedFolders(const Tree& tree)
        : m_Tree(tree)
    {
    }
    void Insert(const Node& node)
    {
        const QString path = m_Tree.FullPath(node);
        m_ByHash.insert(qHash(QStringRef(&path)), node);
    }
    bool isEmpty() const { return m_ByHash.isEmpty(); }
    // The folder inserted last under `path`; Null() when none.
    Node Find(const QStringRef& path) const
    {
        const uint hash = qHash(path);
        for (auto it = m_ByHash.constFind(hash); it != m_ByHash.constEnd() && it.key() == hash; ++it) {
            if (m_Tree.FullPath(it.value()) == path)
                return it.value();
        }
        return Tree::Null();
    }

private:
    const Tree& m_Tree;
    QMultiHash<uint, Node> m_ByHash;
};

// Places the listed items of `tree`, none of which has a parent yet.
template <class Tree>
void PlaceItems(Tree& tree)
{
    typedef typename Tree::Node Node;
    const Node root = tree.Root();
    const int count = tree.Count();

    for (int i = 0; i < count; ++i)
        tree.TidySlashes(tree.Item(i));

    CPlacedFolders<Tree> folders(tree);
    for (int i = 0; i < count; ++i) {
        const Node& node = tree.Item(i);
        if (tree.IsDir(node))
            folders.Insert(node);
    }
    // Folders too long to write, placed so far: what lies below one is
    // placed below it by its own name.
    CPlacedFolders<Tree> tooLong(tree);

    // Every node gets at most one parent, and only a node without a parent
    // yet is linked: the tree can neither hold a node twice nor a cycle,
    // whatever names a damaged archive lists.
    Node cursor = root;
    // The cursor's full path, kept while the cursor stays: a folder kept as
    // links builds its path on each call.
    QString cursorPath = tree.FullPath(cursor);
    for (int i = 0; i < count; ++i) {
        // A copy: a folder made below may move the items.
        const Node node = tree.Item(i);
        const QString dir = tree.Dir(node);
        if (IsPathTooLongToWrite(dir, tree.Name(node))) {
            // No destination can take such a path: the item stays one entry
            // at the top, named by its whole path, and its folders are not
            // made (each would hold a copy of the path). An extraction names
            // it with the reason.
            if (!tree.HasParent(node) && node != root) {
                // Below a folder placed so already, it keeps its own name
                // there: a chain of listed folders past the limit then
                // holds the whole path once, not once per folder.
                const Node above = tooLong.Find(QStringRef(&dir));
                if (above == Tree::Null() || !tree.LinkNew(node, above)) {
                    // Its name is the whole path; its extension stays that
                    // of its last name.
                    const QString whole = tree.FullPath(node);
                    tree.KeepWhole(node, whole);
                    if (!tree.LinkNew(node, root))
                        tree.Shadow(tree.Child(root, whole), node);
                }
                if (tree.IsDir(node) && tree.HasParent(node))
                    tooLong.Insert(node);
            }
            continue;
        }

        if (dir != cursorPath) {
            cursor = root;
            if (!dir.isEmpty()) {
                QStringList pieces = dir.split(QLatin1Char('/'));
                if (dir.endsWith(QLatin1Char('/')))
                    pieces.removeLast();
                int end = -1; // where the current piece ends in `dir`
                for (const QString& piece : qAsConst(pieces)) {
                    end += 1 + piece.size();
                    const Node child = tree.Child(cursor, piece);
                    if (child != Tree::Null()) {
                        cursor = child;
                        continue;
                    }
                    if (!folders.isEmpty()) {
                        // A folder listed after its contents: its path is
                        // the start of `dir`, looked up in place.
                        const Node listed = folders.Find(QStringRef(&dir, 0, end));
                        if (listed != Tree::Null() && listed != cursor && !tree.HasParent(listed)
                            && tree.LinkNew(listed, cursor)) {
                            cursor = listed;
                            continue;
                        }
                    }
                    cursor = tree.AddImplicitFolder(cursor, piece);
                }
            }
            cursorPath = tree.FullPath(cursor);
        }

        tree.PlacedIn(node, dir, cursorPath);

        if (!tree.HasParent(node) && node != cursor && !tree.LinkNew(node, cursor)) {
            // The name is taken in this folder: the item is kept aside, so
            // that a listing still shows it and nothing goes unnamed; a
            // folder entry that meets a folder there is that folder.
            const Node holder = tree.Child(cursor, tree.Key(node));
            if (!(tree.IsDir(node) && tree.IsDir(holder)))
                tree.Shadow(holder, node);
        }

        const quint32 attr = tree.Attr(node);
        if ((attr & ITEM_ATTR_DIRECTORY) && (attr & ITEM_ATTR_ARCHIVED)) {
            const Node held = tree.Child(cursor, tree.Key(node));
            if (held != Tree::Null()) {
                cursor = held;
                cursorPath = tree.FullPath(cursor);
            }
        }
    }
}

// Marks every folder of `tree` from its contents, children before their
// folder, without recursion: an archive sets how deep its tree is. Sets
// *hasUnencrypted (when given) to whether any item below the root is not
// fully encrypted.
template <class Tree>
void MarkFolderEncryption(Tree& tree, bool* hasUnencrypted, bool emptyFoldersEncrypted)
{
    typedef typename Tree::Node Node;
    typedef typename Tree::ChildWalk ChildWalk;
    if (hasUnencrypted)
        *hasUnencrypted = false;
    struct CFrame
    {
        Node node;
        ChildWalk walk;
        bool anyChildNotFull;
    };
    std::vector<CFrame> pending;
    const Node root = tree.Root();
    pending.push_back({root, tree.Children(root), false});
    while (!pending.empty()) {
        CFrame& top = pending.back();
        Node child = Tree::Null();
        if (tree.Next(top.walk, child)) {
            pending.push_back({child, tree.Children(child), false});
            continue;
        }
        const Node node = top.node;
        const bool anyChildNotFull = top.anyChildNotFull;
        pending.pop_back();

        quint32& attr = tree.Attr(node);
        const bool hasChildren = tree.HasChildren(node);
        if ((attr & ITEM_ATTR_DIRECTORY) && !hasChildren) {
            if (emptyFoldersEncrypted)
                attr |= ITEM_ATTR_ENCRYPTED;
        } else if (hasChildren && IsFullyEncrypted(attr) && anyChildNotFull) {
            attr |= ITEM_ATTR_PARTLY_ENCRYPTED;
        }
        if (!pending.empty() && !IsFullyEncrypted(attr))
            pending.back().anyChildNotFull = true;

        const Node parent = tree.Parent(node);
        if (parent == Tree::Null())
            continue;
        quint32& parentAttr = tree.Attr(parent);
        if (IsFullyEncrypted(attr)) {
            parentAttr |= ITEM_ATTR_ENCRYPTED;
        } else if (attr & ITEM_ATTR_ENCRYPTED) {
            parentAttr |= ITEM_ATTR_PARTLY_ENCRYPTED;
            if (hasUnencrypted)
                *hasUnencrypted = true;
        } else {
            if (IsFullyEncrypted(parentAttr))
                parentAttr |= ITEM_ATTR_PARTLY_ENCRYPTED;
            if (hasUnencrypted)
                *hasUnencrypted = true;
        }
    }
}
