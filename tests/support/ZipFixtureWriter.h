#pragma once
// CZipFixtureWriter: writes small ZIP archives for tests, byte by byte, with
// names taken as raw bytes (so legacy code pages, "../x" or "/x" can be
// written exactly) and general-purpose bit 11 clear unless asked for. Data
// is stored (method 0) with its CRC-32. An entry may be followed by a data
// descriptor (with or without its signature), and carry an extra field. Archives that libzip would
// refuse to write, such as two entries of the same name, are possible.
//
// Contract: pure byte work plus writing the file; any thread; never throws.
#include <QByteArray>
#include <QList>
#include <QString>

struct CZipFixtureEntry
{
    QByteArray name;          // raw name bytes as stored
    QByteArray data;          // stored as it is
    quint32 external = 0;     // external attributes (0x10: DOS folder bit)
    quint16 madeBy = 0x0014;  // version made by: high byte 0 (DOS), 3 (Unix)
    bool utf8Flag = false;    // general-purpose bit 11
    bool descriptor = false;  // sizes and CRC in a data descriptor after the data
    bool descriptorSignature = true;
    // The descriptor's sizes in 8 bytes each, as a local header that holds a
    // Zip64 block (added to the local header alone) announces.
    bool wideDescriptor = false;
    QByteArray extra;         // the extra field, the same in both headers
    quint16 flags = 0;        // further general-purpose bits (1: encrypted)
    quint32 dosTime = 0;      // DOS date (high) and time (low); 0: 2020-01-01 12:00
};

class CZipFixtureWriter
{
public:
    static QByteArray Build(const QList<CZipFixtureEntry>& entries);
    // True when the whole file was written.
    static bool Write(const QString& path, const QList<CZipFixtureEntry>& entries);
    // A file entry (and a DOS folder entry when the name ends in "/").
    static CZipFixtureEntry Entry(const QByteArray& name, const QByteArray& data = QByteArray());
    // An Info-ZIP Unicode Path extra field (id 0x7075) that gives `name`
    // to the entry stored as `storedName` (its CRC-32 is that name's).
    static QByteArray UnicodePathField(const QByteArray& storedName, const QString& name, int version = 1);
};
