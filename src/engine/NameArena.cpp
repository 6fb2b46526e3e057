#include "engine/NameArena.h"

namespace {

const quint64 kNull = quint64(1) << 63;

int BlockOf(quint64 at)
{
    return int((at & ~kNull) >> 32);
}

int StartOf(quint64 at)
{
    return int(at & 0xFFFFFFFFu);
}

} // namespace

void CNameArena::Add(QStringView text)
{
    const int size = int(text.size());
    if (m_Blocks.isEmpty() || m_Blocks.constLast().size() + size > kBlock) {
        // A text is never split: it starts the next block, made for it
        // alone when it is longer than a block.
        QString block;
        block.reserve(qMax(size, kBlock));
        m_Blocks.append(block);
    }
    QString& block = m_Blocks.last();
    m_At.append((quint64(m_Blocks.size() - 1) << 32) | quint64(block.size()) | (text.isNull() ? kNull : 0));
    block.append(text.data(), size);
}

QString CNameArena::At(int position) const
{
    if (m_At.at(position) & kNull)
        return QString();
    // A copy of its own: a part of a block (even a whole one) must not keep
    // the block's room alive.
    return View(position).toString();
}

QStringView CNameArena::View(int position) const
{
    const quint64 at = m_At.at(position);
    if (at & kNull)
        return QStringView();
    const int block = BlockOf(at);
    int end = m_Blocks.at(block).size();
    if (position + 1 < m_At.size() && BlockOf(m_At.at(position + 1)) == block)
        end = StartOf(m_At.at(position + 1));
    return QStringView(m_Blocks.at(block).constData() + StartOf(at), end - StartOf(at));
}

void CNameArena::clear()
{
    m_Blocks.clear();
    m_At.clear();
}
