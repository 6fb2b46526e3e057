#pragma once
// The catalog of a Zq archive: one header record per item in item order,
// then the end record (tag 0 and the pointer 0, 0, 0). Built in memory by
// AddItem while an archive is written, parsed from the block stream when one
// is read, after which every header's tree node holds the engine item.
// Used on the one thread that runs its pack or unpack driver; no locks.
// Catalog bytes are untrusted: malformed input ends reading with -1 (or the
// record's own code), never a crash, a hang or an unbounded allocation.
#include <QHash>
#include <QList>
#include <QString>
#include <QVector>
#include <functional>
#include <set>
#include <tuple>

#include "engine/QTree.h"
#include "zqformat/ZqVirtRecord.h"

class CZqBlockRdr;

class CZqVirtView
{
public:
    // Moves the stream to a continuation of the catalog: 0 on success, else a
    // negative result code.
    typedef std::function<int(const CZqBasicPointer&)> Seeker;

    // The longest in-archive path (in characters) the reader builds; a
    // deeper nesting only comes from a damaged catalog.
    static const int MaxPathChars = 1 << 16;

    CZqVirtView();

    // Adds one item's header record (the node's item gives id,
    // parent id, name, size, time and mode). Returns 0.
    int AddItem(const CTreeItemPtr& node);

    // Reads the catalog from the block reader, positioned at it by the
    // caller. A positive number (the sum of the lengths of the tags read) on
    // success; 0 or a negative code on failure (a continuation whose volume
    // cannot be reached gives the volume switch's code, e.g. -13).
    qint64 DeSerializeHeaders(CZqBlockRdr& rdr);
    // The same over any stream, continuations followed through `seek`.
    qint64 DeSerializeHeaders(IZqBaseR& in, const Seeker& seek);

    // Reads a pointer after a tag 0 and follows it: 0 at the end of the
    // catalog, 1 when the stream was moved to a continuation, a negative code
    // on failure (-1 for a pointer that cannot be read or that was followed
    // before, else the seeker's code).
    int ProcessHeaderPointer(IZqBaseR& in, const Seeker& seek);

    // A new header or body object for the tag (1 file header, 2 file body,
    // 3 folder header, 4 folder body); null for any other tag.
    static IDescrablePtr FabBuilder(qint64 tag);

    // Links every header read to the header of its folder and fills its
    // item. Only a folder listed earlier can be a parent, so links never
    // form a cycle; an item whose parent is not found earlier (or names a
    // file) is a top-level item. 0, or -1 when an item's path would exceed MaxPathChars. Reading
    // does this itself, header by header; headers whose descriptor was
    // released are already filled and are left as they are.
    int ProcessParents();

    // With `release` set, reading lets each header's descriptor go as soon
    // as the header's item is filled: the header keeps its data pointer,
    // tree node and parent link, and m_descr becomes null. For a reader that
    // only lists and extracts; headers read so cannot be written again.
    // Off by default.
    void SetReleaseDescriptors(bool release) { m_releaseDescriptors = release; }

    // Receives each item header as soon as it is read and filled, in
    // catalog order, instead of the header list keeping it (GetHeaders stays
    // empty). `top` is true when no parent was found (also where the item
    // names one that is not an earlier folder). The header is the
    // view's own: the next header of its kind is read into the same record
    // (SetReleaseDescriptors does not apply), so the sink takes what it
    // needs before it returns; the header's tree node is new for each item
    // and is the item's. Links run through the tree nodes only. The nodes
    // of the headers handed out are collected in the same order
    // (TakeNodes). A read that fails (a negative or zero result) may have
    // handed out headers before: they are no listing and are to be dropped.
    // Cleared by clear().
    typedef std::function<void(const IDescrable& hdr, bool top)> HeaderSink;
    void SetHeaderSink(const HeaderSink& sink) { m_sink = sink; }
    // The nodes of the headers handed to the sink by the last read, in
    // catalog order; the view keeps none afterwards.
    CTreeItemList TakeNodes();
    // With `keep` false, the sink's reader keeps no file's node: a reader
    // that only lists takes each file's item in the sink, and only folders
    // are parents. TakeNodes then holds a null node for each file. On by
    // default; cleared by clear().
    void SetFileNodesKept(bool keep) { m_keepFileNodes = keep; }

    void clear();

    const QString& GetBaseFolder() const { return m_baseFolder; }
    void SetBaseFolder(const QString& folder) { m_baseFolder = folder; }
    const QList<CZqVRDescPtr>& GetHeaders() const { return m_headers; }
    // The body record of each header (its tag and descriptor), made on each
    // call: the writers write bodies field by field, so the view keeps none.
    QList<CZqVRDescPtr> GetBodies() const;
    const CZqVirtRecord<CZqVirtPointer>& GetEndRecord() const { return m_end; }
    qint64 GetTotalSize() const { return m_totalSize; }
    // The plain data stream the added files make: every file's body record
    // (tag, descriptor, size), content and end byte.
    qint64 GetDataStreamSize() const { return m_dataStreamSize; }
    int GetRecordLimit() const { return m_recordLimit; }
    // The most item records reading takes; 0 or less: no limit.
    void SetRecordLimit(int limit) { m_recordLimit = limit; }

private:
    // The header an id names (null when no header is kept) and its node.
    struct CParentRef
    {
        CZqVRDescPtr rec;
        CTreeItemPtr node;
    };
    // Earlier headers by id; a later header with the same id replaces an
    // earlier one. The headers themselves are only kept when the catalog
    // keeps its header list (keepRecords); otherwise an id holds just its
    // node, one pointer per item of a large catalog.
    // With `byPosition` (the nodes of the headers inserted so far, in
    // order, each appended after its Insert) and as long as every id
    // equals its header's position, as writers number them, the ids are
    // looked up in that list and nothing is stored here; the first other
    // id copies what is needed into the index and it goes on as usual.
    struct CParentIndex
    {
        CParentIndex(bool keep, const CTreeItemList* nodes)
            : keepRecords(keep), byPosition(keep ? nullptr : nodes)
        {
        }
        bool keepRecords;
        const CTreeItemList* byPosition;
        int positional = 0; // ids 0 .. positional-1 are found in byPosition
        QVector<CTreeItemPtr> denseNodes;
        QVector<CZqVRDescPtr> denseRecords;
        QHash<qint64, CParentRef> sparse;
        // The folder last found as a parent and its path.
        CTreeItemPtr lastParent;
        QString lastParentPath;
        CParentRef Find(qint64 id) const;
        void Insert(qint64 id, const CParentRef& ref);
    };

    void ResetEndRecord();
    // Links one header to its parent among `earlier`, fills its item and
    // records it in `earlier`; *top (when given) is cleared when a parent
    // was found. False when its path would exceed MaxPathChars (the header
    // is then left unlinked).
    // `rec` is the header's record in the header list, null with a sink.
    bool LinkHeader(IDescrable& hdr, const CZqVRDescPtr& rec, CParentIndex& earlier, bool* top);
    // After a read failed inside a record: no header stays linked or filled.
    void UnlinkAll();

    QString m_baseFolder;
    QList<CZqVRDescPtr> m_headers;
    CZqVirtRecord<CZqVirtPointer> m_end;
    qint64 m_totalSize = 0;
    qint64 m_dataStreamSize = 0;
    int m_recordLimit = -1;
    bool m_releaseDescriptors = false;
    HeaderSink m_sink;
    bool m_keepFileNodes = true;
    CTreeItemList m_sunkNodes;
    // Continuations followed by the current read, to stop a catalog whose
    // pointers lead in a circle.
    std::set<std::tuple<qint64, qint64, qint64> > m_followed;
};
