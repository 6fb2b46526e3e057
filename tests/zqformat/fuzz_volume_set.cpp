// Fuzz target: the unpack driver over a Zq volume set: the input is cut at
// every FuzzKit::kPartMark into volumes "a.part0001.zq", "a.part0002.zq", ...
// (at most FuzzKit::kMaxParts). The set is opened through its first volume
// and through its last one (plain, or sealed with the password "pw"), its
// catalog read, its items listed and every item's content read (at most
// kMaxItem bytes of each), in catalog order and then backwards, so that the
// volume reader switches between the files in both directions.
// Each volume goes through as it is and, when that changes it, once more
// with every block checksum made to match (FuzzKit::FixZqChecksums).
// Any input must end in a result code: no crash, no hang, no leak. Oracle: a
// read never gives more than asked.
#include <cstddef>
#include <cstdint>

#include "engine/ItemDescr.h"
#include "foundation/PathStringTools.h"
#include "fuzzkit/FuzzKit.h"
#include "fuzzkit/ZqChecksumFix.h"
#include "zqformat/ZqUnpack.h"

namespace {

constexpr qint64 kMaxItem = qint64(1) << 20;
constexpr int kMaxItems = 32;

QString VolumeName(const QString& dir, int index)
{
    return GenZqVolPath(dir, QStringLiteral("a"), 4, index + 1);
}

void ReadItem(CZqUnpack& unpack, int i, QByteArray& buf)
{
    const CTreeItemPtr node = unpack.GetItemNode(i);
    if (!node || node->m_Item->IsDir() || unpack.GotoItem(i) != 0)
        return;
    qint64 total = 0;
    qint64 n = 0;
    while (total < kMaxItem && (n = unpack.ReadItem(buf.data(), buf.size())) > 0)
    {
        if (n > buf.size())
            FuzzKit::Fail("a read longer than asked");
        total += n;
    }
}

void Unpack(const QString& path)
{
    CZqUnpack unpack;
    if (unpack.OpenArchive(path, QStringLiteral("pw")) != 0)
        return;
    CTreeItemList items;
    QList<int> ids;
    if (unpack.GenerateItemList(items, ids) != 0)
        return;
    (void)unpack.GetAllItemsSize();
    (void)unpack.IsRootOneFolder();
    QByteArray buf(16 * 1024, '\0');
    const int count = qMin(unpack.GetItemCount(), kMaxItems);
    for (int i = 0; i < count; ++i)
        ReadItem(unpack, i, buf);
    for (int i = count - 1; i >= 0; --i)
        ReadItem(unpack, i, buf);
    unpack.CloseArchive();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t len)
{
    FuzzKit::Init();
    const QString dir = FuzzKit::FreshDir("zqset");
    QList<QByteArray> parts = FuzzKit::SplitParts(reinterpret_cast<const char*>(bytes), len);
    const QStringList paths = FuzzKit::WriteParts(dir, parts, "a.zq", VolumeName);
    Unpack(paths.first());
    if (paths.size() > 1)
        Unpack(paths.last());
    bool changed = false;
    for (QByteArray& part : parts)
        changed = FuzzKit::FixZqChecksums(part) || changed;
    if (changed)
    {
        FuzzKit::WriteParts(dir, parts, "a.zq", VolumeName);
        Unpack(paths.first());
    }
    return 0;
}
