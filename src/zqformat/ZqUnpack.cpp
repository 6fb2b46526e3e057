#include "zqformat/ZqUnpack.h"

#include <algorithm>
#include <utility>

#include <QByteArray>
#include <QFileInfo>

#include "foundation/FileFactory.h"
#include "foundation/ResultCodes.h"
#include "foundation/Throwex.h"
#include "zqformat/ZqBlockRdr.h"
#include "zqformat/ZqCryptoMan.h"
#include "zqformat/ZqDecrFilter.h"
#include "zqformat/ZqItemDescr.h"
#include "zqformat/ZqVolR.h"

namespace {

const int kSniffSize = 4096;
const int kMinVolumeStart = 22;
const char kHeaderEnd = char(0xFC);
// The most entries reserved ahead from the volume header's item count,
// which comes from the archive and is not trusted beyond this.
const int kReserveItems = 1 << 20;

} // namespace

CZqUnpack::CZqUnpack()
{
    m_contentLen.SetNull();
}

CZqUnpack::~CZqUnpack()
{
    m_crypto.reset();
    m_catalog.clear();
    m_reader.reset();
    m_storage.reset();
}

IBaseStorageRPtr CZqUnpack::StorageFab(const QString& path, const QString& password, bool& encrypted) const
{
    encrypted = false;
    // A path that names no readable file is reported as such before the
    // retrying file could turn it into a retry question.
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        Throwex(Rc::kCannotReadFile);
    QSharedPointer<CRetryFile> file = CFileFactory::GetInstance().GetNewFile(path);
    if (!file->open(QIODevice::ReadOnly))
        Throwex(Rc::kCannotReadFile);
    const QByteArray start = file->read(kSniffSize);
    file->close();

    IBaseStorageRPtr storage;
    if (start.size() > kMinVolumeStart) {
        if (!start.startsWith("zq:as") && !start.startsWith("zq:vs"))
            Throwex(Rc::kNotZqVolume);
        // An encrypted header carries both "e:" (iterations) and "x:"
        // (the sealed fields) before its terminator.
        bool sealed = false;
        bool iterations = false;
        bool terminated = false;
        for (int i = 0; i < start.size(); ++i) {
            const char c = start.at(i);
            if (c == kHeaderEnd) {
                terminated = true;
                break;
            }
            if (c == ':' && i > 0) {
                if (start.at(i - 1) == 'x')
                    sealed = true;
                else if (start.at(i - 1) == 'e')
                    iterations = true;
            }
            if (sealed && iterations)
                break;
        }
        if (terminated || (sealed && iterations)) {
            if (sealed && iterations && password.isEmpty())
                Throwex(Rc::kPasswordRequired);
            try {
                if (sealed && iterations) {
                    encrypted = true;
                    storage.reset(new CZqDecrFilter(password, path, m_crypto));
                } else {
                    storage.reset(new CZqVolR(path, QString(), QSharedPointer<CZqCryptoMan>()));
                }
            } catch (long long code) {
                // The file starts as a Zq archive does: a volume whose end
                // cannot be read (cut short, or with bytes after its end)
                // is a damaged archive, not something else.
                if (code == Rc::kFailed)
                    Throwex(Rc::kDamaged);
                throw;
            }
        }
    }
    if (!storage)
        Throwex(Rc::kNotZqVolume);
    return storage;
}

int CZqUnpack::OpenArchive(const QString& path, const QString& password)
{
    CloseArchive();
    if (path.isEmpty())
        return -1;
    m_path = path;
    if (!password.isEmpty())
        m_crypto.reset(new CZqCryptoMan);
    try {
        bool encrypted = false;
        m_storage = StorageFab(path, password, encrypted);
        m_encrypted = encrypted;
        m_reader.reset(new CZqBlockRdr(m_storage));
    } catch (long long code) {
        CloseArchive();
        return code < 0 ? int(code) : Rc::kFailed;
    } catch (...) {
        CloseArchive();
        return -1;
    }
    if (!m_storage->CheckVer()) {
        CloseArchive();
        return Rc::kVersionUnsupported;
    }
    return 0;
}

int CZqUnpack::ReadHeaders()
{
    if (!m_storage || !m_reader)
        return -1;
    if (!m_items.isEmpty())
        return 0;
    m_atContent = false;
    const CZqBasicPointer* ptr = m_storage->GetHeaderPtr();
    if (!ptr || ptr->volume == 0)
        return -1;

    QSharedPointer<CZqBlockRdr> reader = m_reader;
    auto seek = [reader](const CZqBasicPointer& p) -> int {
        if (reader->seek(p))
            return 0;
        const int status = reader->GetVolStatus();
        return status < 0 ? status : Rc::kFailed;
    };
    const int moved = seek(*ptr);
    if (moved != 0)
        return moved;

    const int limit = m_storage->GetItemsCnt();
    m_catalog.clear();
    m_unlinked = 0;
    m_catalog.SetRecordLimit(limit);
    // A listing only keeps nothing of a file but what it hands on.
    m_catalog.SetFileNodesKept(!m_listItem);
    if (limit > 0 && !m_listItem)
        m_items.reserve(qMin(limit, kReserveItems));
    // Only what listing and extraction need is kept of each item; the
    // catalog's records go as soon as they are read, and the catalog
    // collects the items' nodes.
    m_catalog.SetHeaderSink([this](const IDescrable& hdr, bool top) {
        CItemEntry entry;
        entry.dir = hdr.IsDir();
        entry.top = top;
        if (top && hdr.m_descr && !hdr.m_descr->m_parentId.IsNull())
            ++m_unlinked;
        if (m_listItem) {
            m_listItem(*hdr.m_node->m_Item);
            return;
        }
        if (!entry.dir)
            SetPointer(entry, hdr.m_ptr.ToBasic());
        m_items.append(entry);
    });
    qint64 r;
    try {
        r = m_catalog.DeSerializeHeaders(*m_reader, seek);
    } catch (long long code) {
        r = code < 0 ? code : Rc::kFailed;
    } catch (...) {
        r = -1;
    }
    CTreeItemList nodes = m_catalog.TakeNodes();
    if (!m_listItem)
        m_nodes.swap(nodes);
    m_catalog.clear();
    if (r <= 0) {
        // A catalog read only in part is no listing: the next call must not
        // take it for a complete one.
        ForgetListing();
        const int status = m_reader->GetVolStatus();
        if (r == 0 || (r == -1 && status < 0))
            return status < 0 ? status : Rc::kFailed;
        return int(r);
    }
    m_items.squeeze();
    m_chains.squeeze();
    // The catalog's block and its decoder (with its dictionary) are of no
    // use to the items, each of which seeks to its own chain: a fresh reader
    // lets them go while the archive stays listed, before anything more is
    // built beside the items.
    if (!m_reader->ReadsAhead())
        m_reader.reset(new CZqBlockRdr(m_storage));
    FindSharedData();
    return 0;
}

int CZqUnpack::ListItems(const ItemTaker& take)
{
    ForgetListing();
    m_listItem = take;
    const int r = ReadHeaders();
    m_listItem = ItemTaker();
    return r;
}

int CZqUnpack::GenerateItemList(CTreeItemList& items, QList<int>& ids)
{
    const int r = GenerateItemList(items);
    if (r != 0)
        return r;
    ids.clear();
    ids.reserve(items.size());
    for (int i = 0; i < items.size(); ++i)
        ids.append(i);
    return 0;
}

int CZqUnpack::GenerateItemList(CTreeItemList& items)
{
    const int r = ReadHeaders();
    if (r != 0)
        return r;
    for (int i = 0; i < m_nodes.size(); ++i) {
        const CTreeItemPtr& node = m_nodes.at(i);
        node->m_Children.clear();
        node->m_Item->m_Index = i;
    }
    // The same nodes: the list is shared, not copied.
    items = m_nodes;
    return 0;
}

qint64 CZqUnpack::GetAllItemsSize()
{
    const int r = ReadHeaders();
    if (r != 0)
        return r;
    qint64 sum = 0;
    for (const CTreeItemPtr& node : qAsConst(m_nodes))
        sum += qMax<qint64>(0, node->m_Item->m_Size);
    return sum;
}

bool CZqUnpack::IsRootOneFolder() const
{
    const CItemEntry* top = nullptr;
    for (const CItemEntry& entry : m_items) {
        if (!entry.top)
            continue;
        if (top)
            return false;
        top = &entry;
    }
    return top && top->dir;
}

CZqBasicPointer CZqUnpack::PointerOf(const CItemEntry& entry) const
{
    if (entry.chain < 0)
        return CZqBasicPointer();
    const QPair<qint64, qint64>& chain = m_chains.at(entry.chain);
    return CZqBasicPointer(chain.first, chain.second, entry.offset);
}

void CZqUnpack::SetPointer(CItemEntry& entry, const CZqBasicPointer& p)
{
    // The items of a chain follow one another in the catalog: the chain
    // before is the one to look at.
    const QPair<qint64, qint64> chain(p.volume, p.position);
    if (m_chains.isEmpty() || m_chains.constLast() != chain)
        m_chains.append(chain);
    entry.chain = m_chains.size() - 1;
    entry.offset = p.offset;
}

CZqBasicPointer CZqUnpack::GetItemPointer(int index) const
{
    if (index < 0 || index >= m_items.size() || m_items.at(index).dir)
        return CZqBasicPointer();
    return PointerOf(m_items.at(index));
}

CTreeItemPtr CZqUnpack::GetItemNode(int index) const
{
    if (index < 0 || index >= m_items.size())
        return CTreeItemPtr();
    return m_nodes.at(index);
}

void CZqUnpack::SetReadAhead(int threads, qint64 maxChain)
{
    m_atContent = false;
    if (!m_reader || (threads > 0) == m_reader->ReadsAhead())
        return;
    m_reader->SetReadAhead(threads, maxChain);
}

qint64 CZqUnpack::ChainsEntered() const
{
    return m_reader ? m_reader->ChainsEntered() : 0;
}

bool CZqUnpack::ReadsAhead() const
{
    return m_reader && m_reader->ReadsAhead();
}

int CZqUnpack::GotoItem(int index)
{
    // Positioned there already (extraction asks twice per item): seeking
    // back would cost read-ahead its place.
    if (m_atContent && index == m_curItem && !m_failed)
        return 0;
    m_atContent = false;
    m_contentLen.SetNull();
    m_failed = false;
    if (index < 0 || index >= m_items.size())
        return -1;
    m_curItem = index;
    const CItemEntry& entry = m_items.at(index);
    if (entry.dir)
        return 0;
    if (!m_reader || DataIsAnothers(index, nullptr))
        return -1;
    const CZqBasicPointer ptr = PointerOf(entry);

    m_failed = true;
    auto failure = [this]() {
        const int status = m_reader->GetVolStatus();
        return status < 0 ? status : Rc::kFailed;
    };
    try {
        if (!SeekItem(ptr))
            return failure();
        const CZqBasicPointer at = m_reader->Tell();
        if (DataIsAnothers(index, &at))
            return -1;
        CZqInt tag;
        if (tag.DeSerialize(*m_reader) <= 0 || tag.IsNull() || tag.value() < ZQ_TAG_FILE_HDR
            || tag.value() > ZQ_TAG_DIR_BODY)
            return failure();
        // The listing keeps the catalog's descriptor; the body's is only
        // read past.
        if (CZqItemDescr::Pass(*m_reader) <= 0)
            return failure();
        CZqInt length;
        if (length.DeSerialize(*m_reader) <= 0)
            return failure();
        // A NULL or negative length is damage, not an empty file.
        if (length.IsNull() || length.value() < 0)
            return -1;
        m_contentLen = length;
        m_curStart = at;
    } catch (long long code) {
        return code < 0 ? int(code) : Rc::kFailed;
    } catch (...) {
        return -1;
    }
    m_failed = false;
    m_atContent = true;
    return 0;
}

bool CZqUnpack::PrepareItem(int index)
{
    const CZqBasicPointer ptr = GetItemPointer(index);
    if (ptr.IsNull())
        return false;
    if (m_reader && m_reader->ReadsAhead()) {
        m_atContent = false;
        m_reader->Prepare(ptr);
    }
    return true;
}

bool CZqUnpack::SeekItem(const CZqBasicPointer& p)
{
    const QPair<qint64, qint64> named(p.volume, p.position);
    auto it = m_chainStarts.constFind(named);
    if (it == m_chainStarts.constEnd() && m_reader->InChain(p.volume, p.position)) {
        // The chain being read (entered by reading on from an earlier item)
        // is the one named: a seek back to its start would throw away what
        // was read and decoded ahead.
        it = m_chainStarts.insert(named, named);
    }
    if (it == m_chainStarts.constEnd()) {
        if (!m_reader->seek(CZqBasicPointer(p.volume, p.position, 0)))
            return false;
        const CZqBasicPointer& at = m_reader->GetBlockPos();
        it = m_chainStarts.insert(named, qMakePair(at.volume, at.position));
    }
    return m_reader->seek(CZqBasicPointer(it.value().first, it.value().second, p.offset));
}

qint64 CZqUnpack::ReadItem(char* buffer, qint64 length)
{
    m_atContent = false;
    if (!buffer || length <= 0)
        return 0;
    if (m_failed)
        return -1;
    if (m_contentLen.IsNull())
        return 0;
    if (!m_reader)
        return -1;

    m_failed = true;
    auto failure = [this](qint64 code) -> qint64 {
        if (code < -1)
            return code;
        const int status = m_reader->GetVolStatus();
        return status < 0 ? status : Rc::kFailed;
    };
    qint64 total = 0;
    try {
        for (;;) {
            if (m_contentLen.value() == 0) {
                CZqInt next;
                const qint64 r = next.DeSerialize(*m_reader);
                if (r <= 0 || next.IsNull() || next.value() < 0)
                    return failure(r);
                if (next.value() == 0) {
                    // The end byte: exactly one 0x00.
                    if (r != 1)
                        return -1;
                    m_contentLen.SetNull();
                    m_failed = false;
                    m_readItem = m_curItem;
                    m_readStart = m_curStart;
                    m_readEnd = m_reader->Tell();
                    return total;
                }
                m_contentLen.SetValue(next.value());
            }
            // Past the stream's end only filler bytes follow: a length that
            // leads there is damage, not content.
            if (m_reader->AtEnd())
                return failure(-1);
            const qint64 n = qMin(m_contentLen.value(), length - total);
            const qint64 got = m_reader->read(buffer + total, n);
            if (got != n)
                return failure(got < 0 ? got : Rc::kFailed);
            m_contentLen.SetValue(m_contentLen.value() - n);
            total += n;
            if (total == length) {
                m_failed = false;
                return total;
            }
        }
    } catch (long long code) {
        return code < 0 ? code : Rc::kFailed;
    } catch (...) {
        return -1;
    }
}

void CZqUnpack::FindSharedData()
{
    m_sharedData.clear();
    const auto place = [this](int i) { return std::make_pair(m_items.at(i).chain, m_items.at(i).offset); };
    // Files whose data lie one after another in item order share none: a
    // large listing needs no sorted copy of its items to tell.
    int previous = -1;
    int fileCount = 0;
    bool ascending = true;
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).dir)
            continue;
        if (previous >= 0 && !(place(previous) < place(i)))
            ascending = false;
        previous = i;
        ++fileCount;
    }
    if (ascending)
        return;
    QVector<int> files;
    files.reserve(fileCount);
    for (int i = 0; i < m_items.size(); ++i)
        if (!m_items.at(i).dir)
            files.append(i);
    std::sort(files.begin(), files.end(),
              [&place](int a, int b) { return std::make_pair(place(a), a) < std::make_pair(place(b), b); });
    int first = -1;
    for (int k = 0; k < files.size(); ++k) {
        if (k > 0 && place(files.at(k)) == place(files.at(k - 1)))
            m_sharedData.insert(files.at(k), first);
        else
            first = files.at(k);
    }
}

bool CZqUnpack::DataIsAnothers(int index, const CZqBasicPointer* at)
{
    if (m_sharedData.contains(index))
        return true;
    // Items are read in data order: one that begins inside the data of the
    // item read just before it would be part of that data again.
    if (!at || m_readItem < 0 || m_readItem == index || at->volume != m_readEnd.volume
        || at->position != m_readEnd.position || at->offset < m_readStart.offset || at->offset >= m_readEnd.offset)
        return false;
    m_sharedData.insert(index, m_readItem);
    return true;
}

void CZqUnpack::ForgetListing()
{
    m_unlinked = 0;
    m_sharedData.clear();
    m_readItem = -1;
    m_items.clear();
    m_items.squeeze();
    m_chains.clear();
    m_chains.squeeze();
    m_nodes.clear();
    m_nodes.squeeze();
}

int CZqUnpack::CloseArchive()
{
    m_atContent = false;
    m_reader.reset();
    m_storage.reset();
    m_catalog.clear();
    ForgetListing();
    m_path.clear();
    m_curItem = -1;
    m_contentLen.SetNull();
    m_failed = false;
    m_encrypted = false;
    m_crypto.reset();
    m_chainStarts.clear();
    return 0;
}
