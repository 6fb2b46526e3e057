#pragma once
// CArcZq: the archive writer (IArc) of the Zq format. An archiving operation
// gives it the archive path, the items, the compression method, the volume
// size and (through the emitter) the password; WriteItems2Arc then writes a
// new Zq archive through the pack driver CZqPack: the method chooses the
// compression level, the smart method orders the items by type, files that
// would not shrink (of an already-compressed type in the smart method, or
// whose content does not shrink in any compressing method) come last and
// are stored, sources are read in
// pieces, progress is reported, pause and cancel are honoured, and full
// volumes are closed and the next ones started, asking before an existing
// file is replaced.
//
// The archive is written under a temporary name beside the target and takes
// the target's names (x.zq, or x.part0001.zq, x.part0002.zq, ...) only once
// it is complete, so a failure or cancel leaves any existing archive as it
// was and no partial volume set behind.
//
// Contract: as IArc (engine/Arc.h). One worker thread writes; its questions
// block that thread until the main thread answers. WriteItems2Arc returns 0
// or a result code: -27 no items; -11 a source that is gone or cannot be
// opened or read; -1 a source that changed while it was read (its size or
// time no longer those of the listing, or its change time or identity no
// longer those it had when its reading began), a short write, a catalog that does
// not fit (the file and the system's reason are noted, FailureNote.h); -5 the archive file cannot be created or cannot take
// its name; -9 cancel, or an existing volume name the user would not have
// replaced; -18 an existing part-1 name the user would not have replaced.
// The cancel check throws -9 (long long) through it.
#include <QByteArray>
#include <QScopedPointer>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "engine/Arc.h"
#include "engine/MyGagProgress.h"
#include "zqformat/ZqPack.h"

// Extensions of already-compressed files that the smart method stores:
// without the dot, compared case-sensitively, in code-unit order.
extern const char* const EXCLUDED_EXT[];
extern const int EXCLUDED_EXT_COUNT;

class CArcZq : public IArc
{
public:
    // Size of the piece read from a source at once.
    static const int ReadBufferSize = 8 << 20;

    CArcZq();
    ~CArcZq() override;

    int CreateArcImpl(const QString& path) override;
    int CloseArc() override;
    int WriteItems2Arc() override;
    bool IsOpen() const override;
    QString GetDefExt() const override;
    void SetVolumeSize(qint64 size) override;
    void SetMethod(EnCompressMethod method) override;
    QStringList GetResultList() const override;
    void SetEmiter(const QSharedPointer<IBaseProgressEmiter>& emiter) override;
    bool IsMultiVolume() const override;

    // Whether ext (without the dot) is in EXCLUDED_EXT.
    static bool IsExcludedExt(QStringView ext);
    // Orders extensions: empty first, then those not in EXCLUDED_EXT, then
    // those in it; within a class by code units. Negative, 0 or positive.
    static int CompareExt(QStringView a, QStringView b);
    // Puts items in the smart order: folders (by full path) before files (by
    // extension, then full path); items that compare equal keep their order.
    static void SortSmart(CTreeItemList& items);
    // Level of a method: store -1, smart and classic 5, maximum 6, ultra 9,
    // anything else -1.
    static EnCompressLevel LevelForMethod(int method);

    // Content through the pack driver, starting new volumes as they fill:
    // the bytes written (fewer when a volume switch failed).
    qint64 WriteItem(const char* data, qint64 length);
    // Writes out the pending block, starting new volumes as needed. 0, or
    // the failure (the pack driver is then closed).
    int Flush();
    // Closes the full volume and starts the next one, asking about existing
    // files. 0, -18, -9 or another code.
    int Switch2NewVolume();
    // Writes one item (folder entry, or file with its content). 0 or a code.
    int WriteItems2ArcHlp(const CTreeItemPtr& item, QByteArray& buffer);

    EnCompressMethod GetMethod() const { return m_Method; }
    qint64 GetVolumeSize() const { return m_VolumeSize; }
    CZqPack& Pack() { return *m_Pack; }
    // Where the volumes are written until the archive is complete.
    const QString& GetWritingPath() const { return m_WritePath; }

private:
    int WriteArchive();
    // Final name of volume index (0-based) of a multi-volume archive; -1:
    // the single-volume name.
    QString FinalVolName(int index) const;
    // Temporary name of volume index; -1: the single-volume name.
    QString TempVolName(int index) const;
    // Asks whether the existing file at path may be replaced by a volume.
    bool AskReplaceVolume(const QString& path, qint64 incomingSize);
    // Gives the finished volumes their names. 0 or -5.
    int Commit();
    // Closes the pack driver and removes every volume written under the
    // temporary name.
    void Discard();

    QScopedPointer<CZqPack> m_Pack;
    EnCompressMethod m_Method = CM_SMART;
    CMyGagProgress m_Gag;
    QStringList m_ResultList;
    qint64 m_VolumeSize = 0;
    // Target folder, base name and part-number width; the temporary base.
    QString m_Dir;
    QString m_Base;
    int m_Width = CZqPack::PartWidth;
    QString m_TempBase;
    QString m_WritePath;
    // Result of the latest failed volume switch inside a write.
    int m_SwitchResult = 0;
    // Temporary volumes exist that are not committed.
    bool m_Pending = false;
};
