#pragma once
// A scripted archive reader for tests of the reader base, the open manager
// and whatever drives readers (workers, walkers). A CFakeArchive describes
// the archive (entries, password, results to return, hooks) and records what
// the readers did; a prototype and all its clones share one CFakeArchive.
//
// The reader follows the protocol every concrete reader follows: item paths
// go through MakeExtractTarget, folders are reported with CheckCreatedPath,
// existing targets are asked about with AskOverwrite, each file is reported
// with EmitFileProcessingSig before it is written, the cancel token is
// polled between chunks, failed items go to AskSkip.
//
// RunOnWorker runs a function on a worker thread (registered with the thread
// checker) while the main thread answers the emitter's questions from
// ScriptedQuestions and from the skip answers pushed here.
#include <functional>

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include "engine/Unarc.h"

struct CFakeEntry
{
    QString path;          // in-archive path as the archive names it
    bool dir = false;
    QByteArray data;
    qint64 size = -1;      // the size the listing reports; -1: data.size()
    bool encrypted = false;
    QDateTime modified;    // null: 2020-01-01 00:00 UTC
    int failResult = 0;    // non-zero: extracting this entry fails with it (nothing written)
    qint64 abortAfter = -1; // >= 0: the user cancels after that many bytes of it were written
};

struct CFakeArchive
{
    QString tag;                   // names the reader kind in tests
    int openResult = 0;            // OpenArcImpl's result once the password is right
    QString password;              // non-empty: -6 until the emitter holds it
    bool directoryEncrypted = false; // the password is checked while listing, not while opening
    int listResult = 0;            // GenerateAfsIdxList's result once the password is right
    int encryptionStyle = 0;
    QList<CFakeEntry> entries;
    qint64 freeSpace = -2;         // what the destination reports; -2: ask the file system
    int chunk = 4096;              // bytes written between two cancel checks
    std::function<void()> onOpen;  // runs at the start of OpenArcImpl (may sleep or throw)
    std::function<void()> onList;  // runs at the start of GenerateAfsIdxList (may throw)
    QMap<int, int> itemResults;    // ExtractItem returns these for the ids given
    bool naive = false;            // joins destination and item path without the target rule

    // What happened (guarded by mutex: probes run on another thread).
    QMutex mutex;
    QStringList openedPaths;
    int clones = 0;
    int closes = 0;
    int lists = 0;
    QList<int> extractedIds;
};

class CFakeUnarc : public IUnarc
{
public:
    explicit CFakeUnarc(const QSharedPointer<CFakeArchive>& archive);
    ~CFakeUnarc() override;

    IUnarcPtr createSame() const override;
    int GetEncryptionStyle() const override;
    int ExtractAllImpl(const QString& destination) override;
    int OpenArcImpl(const QString& path) override;
    int CloseArcImpl() override;
    int ExtractItem(const QString& destination, int id) override;
    int GenerateAfsIdxList() override;
    // Reads every entry's data: an entry with a failResult fails with it.
    int TestAllImpl() override;
    qint64 GetDestinationFreeSpace(const QString& folder) const override;

    QSharedPointer<CFakeArchive> m_Archive;

private:
    bool PasswordRight() const;
    int ExtractNode(const QString& destination, const CTreeItemPtr& node);
    // Creates the folders from the destination down to `folder`, reporting
    // each one that is new.
    bool MakeFolders(const QString& destination, const QString& folder);
};

IUnarcPtr MakeFakeReader(const QSharedPointer<CFakeArchive>& archive);

// Skip answers for the emitter's skip question (the progress dialog's
// message box in the program); an empty queue answers cancel (12).
void PushFakeSkipAnswer(int answer);
int FakeSkipQuestionsAsked();
// The items the skip questions were asked about, in order.
QList<CAskFileInfo> FakeSkipQuestionItems();
void ResetFakeSkipAnswers();

// Runs `work` on a registered worker thread while the main thread answers
// the questions of `emiter` (overwrite and read-only from ScriptedQuestions,
// skip from the queue above, password from ScriptedQuestions). A thrown
// long long becomes the result; any other exception gives -2.
int RunOnWorker(const QSharedPointer<IBaseProgressEmiter>& emiter, const std::function<int()>& work);
