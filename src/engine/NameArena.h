#pragma once
// CNameArena: many short texts (the names of a long listing) kept side by
// side in a few large blocks instead of in a block of their own each, and
// given back as texts of their own by position. A name of 14 characters
// takes 36 bytes here against the 64 of its own text.
//
// Contract: no locks; built and read by one thread. Nothing throws apart
// from running out of memory.
#include <QString>
#include <QStringView>
#include <QVector>

class CNameArena
{
public:
    // Keeps `text` (a null text stays null) at position size().
    void Add(QStringView text);
    // Room for the places of `count` texts in all.
    void reserve(int count) { m_At.reserve(count); }
    int size() const { return m_At.size(); }
    // The text kept at `position`, 0 <= position < size().
    QString At(int position) const;
    // The same text in place, valid while nothing is added or cleared.
    QStringView View(int position) const;
    void clear();

private:
    // Characters a block is made for; a longer text has a block of its own.
    static constexpr int kBlock = 32768;

    QVector<QString> m_Blocks;
    // Per text: its block in the high half, where it starts in the low one,
    // and kNull for a null text. It ends where the next text of its block
    // starts, or with its block.
    QVector<quint64> m_At;
};
