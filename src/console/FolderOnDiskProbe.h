#pragma once
// CFolderOnDiskProbe: tells whether what the disk holds under a path is a
// folder (a link to one included), as a status call that follows links
// would, for runs of paths that share their folders: the console asks this
// for every file an extraction reports, and a status call per file costs
// the main thread more than the rest of the file's line. The paths of a
// run are announced first (Expect); a folder that many of them share is
// listed once (readdir: each entry's type) instead, with a bound on the
// entries read for them, so that a huge folder costs no more than the
// status calls it saves. A link, an entry of unknown type, a name that is
// not a plain last component and a path not announced still take the
// status call. What an answer says holds for the moment the run was looked
// at; EndRun forgets it, as the disk changes between runs.
//
// Contract: one thread (the console's main thread); blocks on the file
// system only. Nothing throws; a folder that cannot be listed is answered
// by status calls.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

class CFolderOnDiskProbe
{
public:
    // Announces a path the run will ask about; a path announced twice is
    // looked at once.
    void Expect(const QString& path);
    // Whether the disk holds a folder (or a link to one) under path.
    bool IsFolder(const QString& path);
    // Forgets the run's answers and announced paths.
    void EndRun();

    // A folder is listed for a run that asks about at least this many of
    // its names...
    static constexpr int kListedFrom = 8;
    // ...and at most this many entries per name asked are read: a listing
    // entry costs a small share of a status call.
    static constexpr int kEntriesPerName = 16;

    // One status call (the test's reference too).
    static bool StatIsFolder(const QString& path);

private:
    enum EnAnswer : char
    {
        A_NO,
        A_YES,
        A_ASK // only a status call tells (a link, an unknown type)
    };
    // An announced path of one folder: its place and its name as the disk
    // spells it.
    struct CAsked
    {
        int index;
        QByteArray name;
    };
    // Looks at the announced paths: lists the folders that many share.
    void Settle();
    // Lists one folder for the names asked in it; false when it could not be
    // listed within the bound (those names then take status calls).
    bool ListFolder(const QString& folder, const QVector<CAsked>& asked);

    QVector<QString> m_expected;
    QHash<QString, EnAnswer> m_answers; // the announced paths looked at
    bool m_settled = false;
    // Folders found larger than a run's bound: the least entries they hold,
    // so that a run with few of their names does not try again.
    QHash<QString, qint64> m_large;
};
