/*
 * Keeps one edited file and compares its time stamp and size on disk with the last accepted state.
 * Arm takes the first stamp; Decide may then return Ask and set m_asking, which blocks further
 * questions until Answered(false), Postponed or RepackFinished ends it.
 */
#include "app/EditedFileRecord.h"

#include <QFileInfo>

CEditedFileRecord::Stamp CEditedFileRecord::Read(const QString& path)
{
    const QFileInfo info(path);
    Stamp stamp;
    // A missing file leaves the default stamp with size -1, which equals no existing file's stamp.
    if (info.exists()) {
        stamp.modified = info.lastModified();
        stamp.size = info.size();
    }
    return stamp;
}

void CEditedFileRecord::Arm(const QString& archivePath, const QString& inArcFolder, const QString& filePath,
                            bool nested)
{
    m_archivePath = archivePath;
    m_inArcFolder = inArcFolder;
    m_filePath = filePath;
    m_nested = nested;
    m_answered = Read(filePath);
    m_asking = false;
    m_failed = false;
}

void CEditedFileRecord::Clear()
{
    *this = CEditedFileRecord();
}

bool CEditedFileRecord::Changed() const
{
    // After a failed repack the file counts as changed even with an equal stamp, so the next
    // Decide asks again.
    return m_failed || !(Read(m_filePath) == m_answered);
}

CEditedFileRecord::Decision CEditedFileRecord::Decide(const QString& shownArchive, bool acceptsAdditions, bool nested)
{
    if (!IsArmed() || m_asking)
        return Decision::Nothing;
    if (!QFileInfo::exists(m_filePath) || m_nested || nested || !acceptsAdditions || shownArchive != m_archivePath) {
        // A failed save keeps the file on disk; only the offer goes.
        Clear();
        return Decision::Nothing;
    }
    if (!Changed())
        return Decision::Nothing;
    m_asking = true;
    return Decision::Ask;
}

void CEditedFileRecord::Answered(bool save)
{
    if (!IsArmed())
        return;
    if (save)
        return; // m_asking stays set until the repack ends
    m_asking = false;
    // A No also gives up a failed save; otherwise Changed would stay true whatever the stamp says.
    m_failed = false;
    m_answered = Read(m_filePath);
}

void CEditedFileRecord::RepackFinished(bool succeeded)
{
    if (!IsArmed())
        return;
    if (succeeded) {
        Clear();
        return;
    }
    m_asking = false;
    m_failed = true;
}

bool CEditedFileRecord::NeedsAnswerAtClose() const
{
    return IsArmed() && !m_asking && !m_nested && QFileInfo::exists(m_filePath) && Changed();
}
