// Fuzz target: the whole unpack driver over a one-volume archive: recognise
// and open it (plain, or sealed with the password "pw"), read the catalog,
// list the items and read every item's content (at most kMaxItem bytes of
// each). A plain input is run as it is and, when that changes it, once more
// with every block checksum made to match (FuzzKit::FixZqChecksums).
// Oracles: a read never gives more than asked; an item of a sealed archive
// that reads to its end without an error holds the content of the seed
// archives (FuzzKit::Pattern) and exactly its listed size (its envelopes
// cannot be forged, so anything else is a wrong result).
#include <cstddef>
#include <cstdint>

#include "engine/ItemDescr.h"
#include "fuzzkit/FuzzKit.h"
#include "fuzzkit/ZqChecksumFix.h"
#include "zqformat/ZqUnpack.h"

namespace {

constexpr qint64 kMaxItem = qint64(4) << 20;
constexpr int kMaxItems = 64;

void Unpack(const QString& path, const QByteArray& data)
{
    if (!FuzzKit::WriteFile(path, data))
        FuzzKit::Fail("cannot write the input");
    CZqUnpack unpack;
    if (unpack.OpenArchive(path, QStringLiteral("pw")) != 0)
        return;
    CTreeItemList items;
    QList<int> ids;
    if (unpack.GenerateItemList(items, ids) != 0)
        return;
    (void)unpack.GetAllItemsSize();
    (void)unpack.IsRootOneFolder();
    const bool sealed = unpack.IsEncrypted();
    QByteArray buf(64 * 1024, '\0');
    for (int i = 0; i < unpack.GetItemCount() && i < kMaxItems; ++i)
    {
        const CTreeItemPtr node = unpack.GetItemNode(i);
        if (!node || node->m_Item->IsDir())
            continue;
        if (unpack.GotoItem(i) != 0)
            continue;
        qint64 total = 0;
        bool pattern = true;
        qint64 n = 0;
        while (total < kMaxItem && (n = unpack.ReadItem(buf.data(), buf.size())) > 0)
        {
            if (n > buf.size())
                FuzzKit::Fail("a read longer than asked");
            pattern = pattern && FuzzKit::IsPattern(buf.constData(), n, total);
            total += n;
        }
        if (sealed && n == 0 && (!pattern || total != node->m_Item->m_Size))
            FuzzKit::Fail("a sealed item read to its end with content that was never written");
    }
    unpack.CloseArchive();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t len)
{
    FuzzKit::Init();
    QByteArray data(reinterpret_cast<const char*>(bytes), int(len));
    const QString path = FuzzKit::Scratch() + "/unpack.zq";
    Unpack(path, data);
    if (FuzzKit::FixZqChecksums(data))
        Unpack(path, data);
    return 0;
}
