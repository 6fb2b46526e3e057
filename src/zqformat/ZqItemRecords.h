#pragma once
// Item records of the Zq format. Every item has a header record in the
// catalog (which also points at the item's data) and every file a body record
// in the data stream right before its content. Header and body share one
// descriptor. After the record tag:
//   file header: data pointer, descriptor, size
//   folder header: data pointer (always 0, 0, 0 as written), descriptor
//   file body: descriptor, size (written and read field by field by the
//              drivers; its stream and memory forms throw -1)
//   folder body: never written
// Records are built and read on the one thread that packs or unpacks.
#include <QSharedPointer>
#include <QString>

#include "engine/QTree.h"
#include "zqformat/ZqItemDescr.h"
#include "zqformat/ZqVirtPointer.h"

// Record tags, written before each record.
enum EnZqRecordTag
{
    ZQ_TAG_POINTER = 0,   // catalog: end of the catalog, or where it continues
    ZQ_TAG_FILE_HDR = 1,  // catalog
    ZQ_TAG_FILE_BODY = 2, // data stream, before the file's content
    ZQ_TAG_DIR_HDR = 3,   // catalog
    ZQ_TAG_DIR_BODY = 4   // never written
};

class IDescrable : public ISerializable
{
public:
    using ISerializable::DeSerialize;
    using ISerializable::Serialize;

    // A new descriptor (its source folder set when srcFolder is not empty),
    // pointer 0, 0, 0 and a new tree node with an empty item.
    explicit IDescrable(const QString& srcFolder);
    // The record of an item about to be stored: its descriptor and the
    // item's own tree node, shared (nothing new is made for either).
    IDescrable(const CZqItemDescrPtr& descr, const CTreeItemPtr& node);

    virtual bool IsDir() const = 0;

    // Makes the record what a new one is, to read another item into: a new
    // tree node, pointer 0, 0, 0 and its descriptor renewed in place
    // (CZqItemDescr::Renew), which must be its own.
    void Renew();

    // Fills the tree node's item from the decoded descriptor and its
    // in-archive parent path: path, attributes, size, time, executable
    // bits, bundle flag. A folder's path is kept as a link below its
    // parent node's, where the node has one. Returns 0.
    int SetIDesc();

    CZqItemDescrPtr m_descr;
    CZqVirtPointer m_ptr;
    CTreeItemPtr m_node;
};

typedef QSharedPointer<IDescrable> IDescrablePtr;

class CZqFileHdr : public IDescrable
{
public:
    using IDescrable::DeSerialize;
    using IDescrable::Serialize;

    explicit CZqFileHdr(const QString& srcFolder = QString()) : IDescrable(srcFolder) {}
    CZqFileHdr(const CZqItemDescrPtr& descr, const CTreeItemPtr& node) : IDescrable(descr, node) {}
    bool IsDir() const override { return false; }

    // Pointer, descriptor, size: the first non-positive part result, else
    // the sum.
    qint64 Serialize(char* buf, qint64 size) const override;
    qint64 DeSerialize(const char* buf, qint64 size) override;
    qint64 Serialize(IZqBaseW& out) const override;
    qint64 DeSerialize(IZqBaseR& in) override;
    qint64 GetSerSize() const override;
};

class CZqDirHdr : public IDescrable
{
public:
    using IDescrable::DeSerialize;
    using IDescrable::Serialize;

    explicit CZqDirHdr(const QString& srcFolder = QString()) : IDescrable(srcFolder) {}
    CZqDirHdr(const CZqItemDescrPtr& descr, const CTreeItemPtr& node) : IDescrable(descr, node) {}
    bool IsDir() const override { return true; }

    // Pointer, descriptor: the first non-positive part result, else the sum.
    // A folder read with an empty name is named "InvalidName-{uuid}", a new
    // UUID each time, so that such folders never merge.
    qint64 Serialize(char* buf, qint64 size) const override;
    qint64 DeSerialize(const char* buf, qint64 size) override;
    qint64 Serialize(IZqBaseW& out) const override;
    qint64 DeSerialize(IZqBaseR& in) override;
    qint64 GetSerSize() const override;
};

class CZqFileBody : public IDescrable
{
public:
    using IDescrable::DeSerialize;
    using IDescrable::Serialize;

    explicit CZqFileBody(const QString& srcFolder = QString()) : IDescrable(srcFolder) {}
    bool IsDir() const override { return false; }

    // Shares the header's descriptor. Returns 0.
    int Init(const CZqFileHdr& hdr);

    // Never called: the drivers write and read a body field by field.
    qint64 Serialize(char* buf, qint64 size) const override;
    qint64 DeSerialize(const char* buf, qint64 size) override;
};

class CZqDirBody : public IDescrable
{
public:
    using IDescrable::DeSerialize;
    using IDescrable::Serialize;

    explicit CZqDirBody(const QString& srcFolder = QString()) : IDescrable(srcFolder) {}
    bool IsDir() const override { return true; }

    // Shares the header's descriptor. Returns 0.
    int Init(const CZqDirHdr& hdr);

    // Never called: folders have no body in the data stream.
    qint64 Serialize(char* buf, qint64 size) const override;
    qint64 DeSerialize(const char* buf, qint64 size) override;
};
