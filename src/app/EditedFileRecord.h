#pragma once
// CEditedFileRecord: the file the user opened out of an archive for editing
// and whether to offer saving it back. The window arms it when the file has
// been extracted, asks Decide at every focus-in and shows the save question
// when told to:
// - unchanged (same time stamp and size as at extraction) -> nothing;
// - changed -> one question; No -> not asked again until it changes again;
// - Yes -> nothing is asked while the repack runs; the record stays until
//   the repack succeeds; a failed repack keeps it (FailedPath names the
//   edited file for the window's message) and the next focus asks again;
// - an archive inside another archive, a view of another archive, an
//   archive that takes no additions, or a vanished file -> the record is
//   dropped, never asked;
// - at close, a changed file not answered yet must be asked first.
//
// Contract: main thread; plain data, no file system access besides the
// file's own stamp; never throws.
#include <QDateTime>
#include <QString>

class CEditedFileRecord
{
public:
    enum class Decision
    {
        Nothing,
        Ask // show the save question, then report Answered
    };

    // Records the file with its current stamp and size.
    void Arm(const QString& archivePath, const QString& inArcFolder, const QString& filePath, bool nested);
    void Clear();
    bool IsArmed() const { return !m_filePath.isEmpty(); }

    // At focus-in, with the archive the window shows (empty in a folder
    // view), whether that archive accepts additions and whether it lies
    // inside another archive.
    Decision Decide(const QString& shownArchive, bool acceptsAdditions, bool nested);
    // The save question's answer. No keeps the present state of the file as
    // answered; Yes waits for RepackFinished. When the repack questions are
    // cancelled after Yes, report Answered(false).
    void Answered(bool save);
    void RepackFinished(bool succeeded);
    // The question was put off (the window stays open after a dismissed
    // question at close): the file counts as not answered yet.
    void Postponed() { m_asking = false; }
    // At close: whether the save question must be asked first.
    bool NeedsAnswerAtClose() const;

    QString ArchivePath() const { return m_archivePath; }
    QString InArcFolder() const { return m_inArcFolder; }
    QString FilePath() const { return m_filePath; }
    // The edited file after a failed repack (the file is kept there); empty
    // otherwise.
    QString FailedPath() const { return m_failed ? m_filePath : QString(); }

private:
    struct Stamp
    {
        QDateTime modified;
        qint64 size = -1;
        bool operator==(const Stamp& other) const { return modified == other.modified && size == other.size; }
    };
    static Stamp Read(const QString& path);
    bool Changed() const;

    QString m_archivePath;
    QString m_inArcFolder;
    QString m_filePath;
    bool m_nested = false;
    Stamp m_answered;      // the state last extracted or answered No to
    bool m_asking = false; // the question or the repack is under way
    bool m_failed = false;
};
