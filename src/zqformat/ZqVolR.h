#pragma once
// CZqVolR, the read storage of the Zq format: given the path of any volume
// of an archive it opens the first volume, reads and checks its header and
// tail, finds the catalog pointer and the item count, and then serves the
// bytes of the data areas to the block reader, moving from volume to volume
// by their names alone (their "n:" fields and ids are not compared).
//
// Files are opened only through the file factory (retrying files). With a
// password the headers and tails are sealed (ZqVolCryptLayout.h); the reader
// then keeps the salt, the archive key and the current volume's key in the
// key fields of IBaseStorageR for the decrypting filter.
//
// Contract: one thread (the one that lists or extracts); no locks; blocks on
// file I/O. The constructor throws -13 when the first volume is missing (or,
// encrypted, when the file taken for it is a later volume), -6 for a wrong
// password, -3 for a sealed header that fails its check while the same keys
// open the volume's sealed tail (the password is right, the header
// damaged), -1 for an unreadable or malformed first volume. read continues
// in the next volume by itself and returns -13 when that one is missing.
// Only 4096 bytes at either end of a volume are ever looked at for its
// header and tail.
#include <QByteArray>
#include <QList>
#include <QSharedPointer>
#include <QString>

#include "zqformat/BaseStorage.h"
#include "zqformat/ZqVolCryptLayout.h"

class CRetryFile;
class CZqCryptoMan;

class CZqVolR : public IBaseStorageR
{
public:
    CZqVolR(const QString& path, const QString& password, const QSharedPointer<CZqCryptoMan>& crypto);
    ~CZqVolR() override;

    qint64 read(char* dst, qint64 len) override;
    qint64 capacity() const override { return m_capacity; }
    int close(char* data, int len) override;
    int ioerror() const override;
    bool seek(quint64 pos) override;
    qint64 pos() const override;
    bool data_seek(quint64 off) override;
    qint64 data_pos() const override;
    // 0; -13 when the volume's file does not exist; -1 when it cannot be
    // opened or its header or tail cannot be read. For the current volume
    // itself: rewinds (1 when that seek fails).
    int Switch2Volume(int index) override;
    bool CheckVer() const override;
    int GetCurVolNum() const override { return m_curIndex; }
    const CZqBasicPointer* GetHeaderPtr() const override { return &m_catPtr; }
    bool IsMultiVolume() const override { return m_multi; }
    qint64 GetVolSize() const override { return m_volSize; }
    int GetItemsCnt() const override { return m_itemCount; }

    // File name of volume `index`: the given path itself for index 0 of a
    // name without part suffix that exists (a single volume may have any
    // name), else the part name with the given name's number width.
    QString GenVolName(int index) const;
    // Parses the catalog pointer of the current tail; true when found.
    bool ParseCatPointer();

    const QString& GetCurrentPath() const { return m_curPath; }

private:
    int FindHeaderPtr();
    int ReadHeader();
    int ReadTail();
    int ReadPlainHeader();
    int ReadPlainTail();
    int ReadEncrHeader();
    int ReadEncrTail();
    int FlOpen();
    // The first `max` bytes of the current file (header) or its last ones
    // (tail). False on a failed seek.
    bool ReadStart(QByteArray& out);
    bool ReadEnd(QByteArray& out);
    bool Encrypted() const { return !m_password.isEmpty(); }
    QByteArray& Slot(QList<QByteArray>& list, int index);
    qint64 DataCapacity() const;

    QList<QByteArray> m_headers;
    QList<QByteArray> m_tails;
    int m_itemCount = -1;
    int m_width = 0;
    QString m_given;
    QString m_dir;
    QString m_base;
    QString m_curPath;
    bool m_multi = false;
    QSharedPointer<CRetryFile> m_file;
    qint64 m_volSize = 0;
    qint64 m_capacity = 0;
    int m_curIndex = 0;
    CZqBasicPointer m_catPtr;
    QString m_password;
    QSharedPointer<CZqCryptoMan> m_crypto;
    CZqEncrVolKeys m_keys;
};
