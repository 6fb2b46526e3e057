/*
 * Builds copies of a fixture in several parts with one part gone, alone or together with a flip or
 * a cut in a second part. The fixture's spans decide both where the damage goes and which entries
 * it reaches; the helpers gather those entry indexes without repeats. Three parts give at most 13
 * cases: the first part missing, then 2 missing parts by 2 others by 3 damages.
 */
#include "engine/DamageSweepSets.h"

namespace DamageSweep
{
namespace
{
void AddEntries(QList<int>& to, const QList<int>& entries)
{
    for (int e : entries)
        if (!to.contains(e))
            to << e;
}

// The entries with bytes in part `part` or a later one.
QList<int> FromPart(const Fixture& f, int part)
{
    QList<int> entries;
    for (const Span& s : f.spans)
        if (s.part >= part && s.entry >= 0 && !entries.contains(s.entry))
            entries << s.entry;
    return entries;
}

// Both ranges are half-open, so ranges that merely meet do not count: a span [100, 200) is reached
// by a flip at 199, asked as [199, 200), and not by one at 200.
QList<int> Reached(const Fixture& f, int part, qint64 from, qint64 to)
{
    QList<int> entries;
    for (const Span& s : f.spans)
        if (s.part == part && s.entry >= 0 && s.begin < to && s.end > from && !entries.contains(s.entry))
            entries << s.entry;
    return entries;
}

bool IsData(const Span& s)
{
    return s.kind == "data" || s.kind == "solid block" || s.kind == "deflate stream";
}
} // namespace

QList<CraftedCase> SetCases(const Fixture& f)
{
    QList<CraftedCase> cases;
    const int count = f.parts.size();
    if (count < 2)
        return cases;
    // The part opened missing: nothing to read, which is named.
    {
        CraftedCase c;
        c.parts = f.bytes;
        c.parts[0] = QByteArray();
        c.position = Position{0, 0, true, "missing first part", FromPart(f, 0)};
        cases << c;
    }
    for (int missing = 1; missing < count; ++missing) {
        const QList<int> lost = FromPart(f, missing);
        for (int other = 0; other < count; ++other) {
            // A part of one byte would be cut at 0, leaving nothing of it.
            if (other == missing || f.bytes.at(other).size() < 2)
                continue;
            // The first structure and the first data of the other part, and
            // a cut in its middle.
            const Span* header = nullptr;
            const Span* data = nullptr;
            for (const Span& s : f.spans) {
                if (s.part != other || s.end <= s.begin)
                    continue;
                if (!IsData(s) && !header)
                    header = &s;
                if (IsData(s) && !data)
                    data = &s;
            }
            struct Damage
            {
                QString kind;
                qint64 at;
                bool cut;
            };
            QList<Damage> damages;
            if (header)
                damages << Damage{header->kind, header->begin, false};
            // The middle of the data: a span from 100 to 301 is flipped at 200.
            if (data)
                damages << Damage{data->kind, (data->begin + data->end) / 2, false};
            damages << Damage{"cut inside part", f.bytes.at(other).size() / 2, true};
            for (const Damage& d : damages) {
                CraftedCase c;
                c.parts = f.bytes;
                // Null and not merely empty: a null part is not written, an empty one is written
                // as an empty file.
                c.parts[missing] = QByteArray();
                QByteArray& b = c.parts[other];
                // Worked out before the truncation below, since a cut reaches everything up to the
                // part's old end, b.size(); a flip reaches one byte.
                const QList<int> reached =
                    d.cut ? Reached(f, other, d.at, b.size()) : Reached(f, other, d.at, d.at + 1);
                if (d.cut)
                    b.truncate(int(d.at));
                else
                    b[int(d.at)] = char(b.at(int(d.at)) ^ 0xFF);
                c.position = Position{other, d.at, d.cut, "missing part + " + d.kind, {}};
                c.position.places << DamagePlace{"missing part", true, lost} << DamagePlace{d.kind, d.cut, reached};
                c.position.place = QString("%1:missing %2:%3%4").arg(missing).arg(other).arg(d.cut ? "cut" : "").arg(d.at);
                AddEntries(c.position.touched, lost);
                AddEntries(c.position.touched, reached);
                cases << c;
            }
        }
    }
    return cases;
}
} // namespace DamageSweep
