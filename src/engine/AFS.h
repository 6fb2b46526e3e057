#pragma once
// CAFS: the browsable tree of an archive's items with a current folder. A
// reader fills its flat item list, then calls GenerateAFS and FinalizeAFS;
// the archive walker lists the current folder with GetDescrList.
//
// Contract: no locks. The tree is built by whichever thread lists the archive
// while nobody else uses the reader, and is then read and navigated by the
// thread of the reader's owner. Nothing here throws.
#include <QHash>
#include <QList>
#include <QString>

#include "engine/ItemDescr.h"
#include "engine/QTree.h"

class CAFS : public CQTree<CItemDescr>
{
public:
    CAFS();

    // Builds the tree from the reader's item list (position = item index),
    // appending the folders the archive does not list itself. Drops the
    // previous tree; the root is current on return. Always 0.
    int GenerateAFS(CTreeItemList& items);

    // The items of the list that the tree could not hold under `holder`'s
    // name, because `holder` took that name in the same folder first (a
    // second entry of a name, a file entry after a folder of its name), in
    // list order; empty for most nodes. They stay out of the tree, so that
    // browsing and lookups meet one item per name, but a listing of every
    // entry names them.
    CTreeItemList ShadowedBy(const CTreeItemPtr& holder) const;

    // Completes the encryption marks of folders from their contents. Sets
    // *hasUnencrypted (when given) to whether any item below the root is not
    // fully encrypted. Returns -1 when there is no root, else 0.
    int FinalizeAFS(bool* hasUnencrypted, bool emptyFoldersEncrypted);

    // Appends the listing of the current folder: "." (at the root) or ".."
    // first, then the children's own records in name order. Always 0.
    int GetDescrList(QList<CItemDescrPtr>& list) const;

    // Sum of the sizes of all nodes below `node`, not counting the node itself.
    qint64 GetChildrenSize(const CTreeItemPtr& node) const;

    // Full path of the current folder; empty at the root.
    QString GetCurrDir() const;

    void ResetCurrentItem();

    // A new root node: an empty record whose attributes are ITEM_ATTR_DIRECTORY.
    static CTreeItemPtr NewRoot();

    // An item listed as "a//b" or "c///d/e" is the item "a/b" or "c/d/e": the
    // tree, the listing and the extraction all see that path. NeedsTidying
    // tells from a path's folder whether TidySlashes changes it.
    static bool NeedsTidying(const QString& dir);
    static void TidySlashes(CPathStruct& path);

private:
    class CNodePlacement;

    struct CShadowed
    {
        CTreeItemPtr holder; // keeps the key's node alive, so its address names no other node
        CTreeItemList items;
    };
    QHash<const CTreeItem*, CShadowed> m_Shadowed;
};
