#pragma once
// A scripted archive writer for tests of whatever drives writers (the
// archiving, delete and repack workers, the console commands). It keeps the
// base's collection of sources (the archive itself and links refused,
// missing sources reported) and writes a simple archive: for each collected
// item its in-archive path on a line, then a file's bytes. Like the Zq
// writer it creates the file only when writing, polls the cancel token
// between chunks, and with a volume size splits the output into volumes
// (the first file renamed to its part-1 name when the second begins, every
// volume listed in GetResultList). A CFakeArcScript says what to fail and
// records what happened.
#include <QFile>
#include <QList>
#include <QMutex>
#include <QSharedPointer>
#include <QScopedPointer>
#include <QString>
#include <QStringList>

#include "engine/Arc.h"

struct CFakeArcScript
{
    int createResult = 0;   // CreateArcImpl's result
    int closeResult = 0;    // CloseArc's result
    int writeResult = 0;    // WriteItems2Arc's result once everything is written
    qint64 failAfter = -1;  // >= 0: writing stops with failResult after that many bytes
    int failResult = -12;
    qint64 abortAfter = -1; // >= 0: the user cancels after that many bytes
    qint64 volumeSize = 0;  // > 0: volumes of at most that many bytes
    int chunk = 65536;      // bytes written between two cancel checks

    // What happened (written on the worker thread, read after it ended).
    QMutex mutex;
    QStringList createdPaths;        // CreateArcImpl's arguments
    bool folderExistedAtCreate = false;
    QStringList writtenItems;        // in-archive paths, in write order
    QStringList archivePathsAtWrite; // the writer's archive path when writing began
    int closes = 0;
    bool registeredWhileWriting = false; // the thread was in the thread checker
    bool askBeforeReplaceAtWrite = true;
};

class CFakeArc : public IArc
{
public:
    explicit CFakeArc(const QSharedPointer<CFakeArcScript>& script);
    ~CFakeArc() override;

    int CreateArcImpl(const QString& path) override;
    int CloseArc() override;
    int WriteItems2Arc() override;
    bool IsOpen() const override;
    QString GetDefExt() const override;
    void SetVolumeSize(qint64 size) override;
    QStringList GetResultList() const override;
    bool IsMultiVolume() const override;

    QSharedPointer<CFakeArcScript> m_Script;

private:
    // Writes bytes across volumes; false with `result` set on failure.
    bool Put(const char* data, qint64 length, int& result);
    bool NextVolume();

    QScopedPointer<QFile> m_Out;
    qint64 m_InVolume = 0;  // bytes in the current volume
    qint64 m_Total = 0;     // bytes written so far
    QStringList m_Volumes;
    bool m_Open = false;
};
