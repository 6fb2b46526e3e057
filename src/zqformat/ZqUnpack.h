#pragma once
// CZqUnpack: reads one Zq archive. It recognises a Zq volume and opens it
// through the volume reader (plain) or the decrypting filter (encrypted),
// checks the format version, reads the catalog once (keeping of each item
// only its tree node, data pointer and kind), hands its items to the Zq
// reader as engine items, and delivers one item's content at a time: it
// positions the block reader on the item's body record and then reads the
// content chunk by chunk up to its end byte.
//
// Contract: one thread at a time (the one that opens, lists or extracts); no
// locks; blocks on file I/O and decompression. Every failure is a result
// code, returned (codes thrown by the storage are caught): -1 damaged or
// unreadable data, -6 wrong password, -10 unsupported version, -11 a file
// that cannot be opened, -13 a missing volume, -14 encrypted and no password,
// -15 not a Zq archive. Archive bytes are untrusted: a damaged item ends with
// -1, never with a silent empty or endless file.
#include <QHash>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <functional>

#include "engine/QTree.h"
#include "zqformat/BaseStorage.h"
#include "zqformat/ZqInt.h"
#include "zqformat/ZqVirtView.h"

class CZqBlockRdr;
class CZqCryptoMan;

class CZqUnpack
{
public:
    CZqUnpack();
    ~CZqUnpack();

    // Opens the archive of which path is any volume. 0, -1 (empty path or
    // an unexpected failure), -11, -15, -14, -13, -6, -10, or another code
    // met while volume 1 is read.
    int OpenArchive(const QString& path, const QString& password);
    // Recognises the volume at path and creates the storage for it; throws
    // its result codes. `encrypted` tells which storage was made.
    IBaseStorageRPtr StorageFab(const QString& path, const QString& password, bool& encrypted) const;

    // Reads the catalog unless it was read already: 0 or a negative code.
    int ReadHeaders();
    // One tree node per catalog item in catalog order (their indexes set to
    // their positions, no children) and the indexes 0, 1, 2, ... 0 or the
    // failure of ReadHeaders.
    int GenerateItemList(CTreeItemList& items, QList<int>& ids);
    // The same without the indexes, which are the nodes' positions.
    int GenerateItemList(CTreeItemList& items);
    // Reads the catalog for a listing only: hands each item's record to
    // `take` in catalog order, as soon as it is read, and keeps nothing of
    // the items but the count of those without a folder
    // (GetUnlinkedItems); the next call that needs the items reads the
    // catalog again. 0 or the failure of ReadHeaders, after which the items
    // handed on are no listing.
    typedef std::function<void(const CItemDescr& item)> ItemTaker;
    int ListItems(const ItemTaker& take);
    // Sum of the sizes of all items, or the failure of ReadHeaders.
    qint64 GetAllItemsSize();
    // Exactly one top-level item, and it is a folder.
    bool IsRootOneFolder() const;

    // Makes item index current and positions at its content: 0 or -1 (the
    // block reader's volume error, e.g. -13, when its volume is missing).
    int GotoItem(int index);
    // While reading ahead: starts decoding where the item's content lies,
    // without waiting (see CZqBlockRdr::Prepare). False for an item without
    // content, which prepares nothing.
    bool PrepareItem(int index);
    // Reads the current item's content: the bytes read (length unless the
    // content ends), 0 at its end, or a negative code.
    qint64 ReadItem(char* buffer, qint64 length);

    // Reading ahead while extracting most items in catalog order: threads >
    // 0 decodes the chains ahead of the one being read on that many threads
    // (the bytes read are the same); 0 stops and joins them and frees what
    // they held. Cheap to call when nothing changes.
    // maxChain > 0: chains of more payload bytes are read block by block
    // (tests; the default bound is far above what the writer makes).
    void SetReadAhead(int threads, qint64 maxChain = 0);
    bool ReadsAhead() const;
    // Chains the data reader has begun to read, each time again (see
    // CZqBlockRdr::ChainsEntered); 0 before the archive is open.
    qint64 ChainsEntered() const;

    // Releases block reader and storage, clears catalog and path. 0.
    int CloseArchive();

    bool IsOpen() const { return !m_storage.isNull(); }
    bool IsEncrypted() const { return m_encrypted; }
    const IBaseStorageRPtr& GetStorage() const { return m_storage; }
    int GetCurrentItem() const { return m_curItem; }
    // Items of the catalog read, in catalog order (0 before ReadHeaders).
    int GetItemCount() const { return m_items.size(); }
    // Items of the catalog read whose parent id names no folder listed
    // before them (themselves, a later item, a file or nothing): a writer
    // never makes one, so the catalog is damaged. They are listed at the top.
    int GetUnlinkedItems() const { return m_unlinked; }
    // The item whose data item `index` names again (the first in catalog
    // order of those that share it, or, found by GotoItem, the item read
    // just before whose data it begins inside), -1 when none. No writer
    // lets two items share their data, and each such item would be that
    // data again at no cost in the archive: GotoItem refuses them.
    int SharedDataOf(int index) const { return m_sharedData.value(index, -1); }
    // The tree node of catalog item `index`; null out of range.
    CTreeItemPtr GetItemNode(int index) const;
    // Where item `index`'s content lies in the data; null for folders and
    // out of range.
    CZqBasicPointer GetItemPointer(int index) const;

private:
    CZqUnpack(const CZqUnpack&) = delete;
    CZqUnpack& operator=(const CZqUnpack&) = delete;

    // Drops the items, chains and tree nodes of the listing, with their room.
    void ForgetListing();
    // Fills m_sharedData: files in data order, those at one place side by
    // side.
    void FindSharedData();
    // Whether item `index`'s data is another item's (SharedDataOf then names
    // that one): the catalog puts it where another's is (FindSharedData), or,
    // `at` where its body record begins (null before the seek), it begins
    // inside the content of the item read just before, which the catalog
    // cannot tell (a content's length is read with its body record).
    bool DataIsAnothers(int index, const CZqBasicPointer* at);

    // Seeks the block reader to an item's pointer. A chain whose pointer
    // names the end of a volume's data area begins in the next volume; the
    // reader keeps such a chain under the place where it really begins, so
    // the pointer is translated to it once it is known and every item of the
    // chain is served from the blocks already read.
    bool SeekItem(const CZqBasicPointer& p);

    // What the reader keeps of each catalog item besides its tree node (in
    // m_nodes, at the same position): where its body record is, whether it
    // is a folder and whether it has no parent. The catalog's own records go
    // as soon as each item is read, so a large catalog never holds them all
    // at once. Many items lie in one chain: an entry names its chain (the
    // volume and position of its first block) by its place in m_chains and
    // keeps only its own offset; a folder names none.
    struct CItemEntry
    {
        qint64 offset = 0;
        int chain = -1;
        bool dir = false;
        bool top = true;
    };
    // The data pointer of an entry: null for a folder.
    CZqBasicPointer PointerOf(const CItemEntry& entry) const;
    // Where a file's body record lies, as an entry keeps it.
    void SetPointer(CItemEntry& entry, const CZqBasicPointer& p);

    IBaseStorageRPtr m_storage;
    QSharedPointer<CZqBlockRdr> m_reader;
    QString m_path;
    CZqVirtView m_catalog;
    QVector<CItemEntry> m_items;
    // The chains the entries name: volume and position of the first block.
    QVector<QPair<qint64, qint64> > m_chains;
    // The tree nodes of the items; the list handed out by GenerateItemList
    // shares it.
    CTreeItemList m_nodes;
    int m_curItem = -1;
    int m_unlinked = 0;
    QHash<int, int> m_sharedData;
    // The last item read to its end byte, and where its body record began
    // and its content ended in the decoded bytes of its chain.
    int m_readItem = -1;
    CZqBasicPointer m_curStart; // of the current item
    CZqBasicPointer m_readStart;
    CZqBasicPointer m_readEnd;
    // Bytes left in the current chunk of the current item's content; NULL
    // once its end byte was read (nothing left).
    CZqInt m_contentLen;
    // The current item's content cannot be read any further.
    bool m_failed = false;
    // GotoItem positioned on the current item and nothing was read since:
    // a second GotoItem of it has nothing to do.
    bool m_atContent = false;
    bool m_encrypted = false;
    QSharedPointer<CZqCryptoMan> m_crypto;
    // Set while ListItems reads the catalog.
    ItemTaker m_listItem;
    // Where each chain named by an item pointer (volume, position) begins.
    QHash<QPair<qint64, qint64>, QPair<qint64, qint64> > m_chainStarts;
};
