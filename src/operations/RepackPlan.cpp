#include "operations/RepackPlan.h"

#include <cerrno>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include "backends/zip/ArcZIP.h"
#include "backends/zq/ArcZq.h"
#include "engine/Arc.h"
#include "engine/Unarc.h"
#include "foundation/ArchiveNameQuestions.h"
#include "foundation/FailureNote.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "operations/ProgressEmiter.h"

namespace {

constexpr int kFormatZq = 0;
constexpr int kFormatZip = 1;

void GiveWriterPassword(IArc& writer, const QString& password)
{
    if (!writer.m_Emiter)
        writer.SetEmiter(QSharedPointer<IBaseProgressEmiter>::create());
    writer.m_Emiter->m_password = password;
}

// The smallest fully or partly encrypted file; -1 when there is none.
int SmallestEncryptedItem(const IUnarc& reader)
{
    int best = -1;
    qint64 bestSize = 0;
    for (int id = 0; id < reader.m_ItemList.size(); ++id) {
        const CTreeItemPtr& node = reader.m_ItemList.at(id);
        if (!node || !node->m_Item || node->m_Item->IsDir())
            continue;
        if (!(node->m_Item->m_Attr & (ITEM_ATTR_ENCRYPTED | ITEM_ATTR_PARTLY_ENCRYPTED)))
            continue;
        if (best < 0 || node->m_Item->m_Size < bestSize) {
            best = id;
            bestSize = node->m_Item->m_Size;
        }
    }
    return best;
}

int ExtractProbe(IUnarc& reader, const QString& folder, int id)
{
    try {
        return reader.ExtractItem(folder, id);
    } catch (long long) {
        // Readers that extract selections only as a whole.
    }
    try {
        return reader.ExtractItemsImpl(folder, {id});
    } catch (long long code) {
        return int(code);
    } catch (...) {
        return -2;
    }
}

int CheckByExtraction(IUnarc& reader, const QString& password, QString* innerName)
{
    const int id = SmallestEncryptedItem(reader);
    if (id < 0)
        return 1; // nothing encrypted: every password opens it
    if (innerName)
        *innerName = reader.m_ItemList.at(id)->m_Item->GetInarcFullPath();
    const QString folder = GenerateTempPathString();
    if (folder.isEmpty())
        return 1; // cannot check here; the operation itself will report it
    const QString oldPassword = reader.m_Emiter->m_password;
    const bool oldProbe = reader.m_Probe;
    reader.m_Emiter->m_password = password;
    reader.m_Probe = true;
    const int rc = ExtractProbe(reader, folder, id);
    reader.m_Probe = oldProbe;
    reader.m_Emiter->m_password = oldPassword;
    QDir(folder).removeRecursively();
    // -6 is a wrong password. With questions off, a reader that wants
    // another password cannot get one and ends with -9: wrong as well.
    // Anything else (a full disk, say) says nothing against the password.
    return rc == Rc::kWrongPassword || rc == Rc::kCancelled ? 0 : 1;
}

// The system's error number a new file in `folder` would get; 0 when it
// can be made.
int WriteErrorIn(const RepackQuestions& questions, const QString& folder)
{
    if (questions.writeErrorIn)
        return questions.writeErrorIn(folder);
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0 ? 0 : errno;
}

// The index into PackExt of a writer's own format; -1 for none.
int FormatIndexOf(const IArc& writer)
{
    const QString extension = writer.GetDefExt();
    for (int i = 0; i < PackExtCount; ++i)
        if (extension.compare(QLatin1String(PackExt[i]), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Where a new archive goes when nothing can be written beside the old one
// (a read-only folder): the user is told why and, agreeing, chooses the
// place, starting from the home folder with `fileName`. Empty cancels.
QString ChooseElsewhere(const RepackQuestions& questions, const QString& archive, const QString& folder, int error,
                        const QString& fileName, int formatIndex)
{
    if (!questions.askSaveElsewhere || !questions.chooseNewPath
        || !questions.askSaveElsewhere(archive, QDir::cleanPath(folder), FailureNote::SystemReason(error)))
        return QString();
    QString proposal = QDir::home().filePath(fileName);
    for (;;) {
        const QString chosen = questions.chooseNewPath(proposal, formatIndex);
        if (chosen.isEmpty())
            return QString();
        // A place that refuses the new archive as well is named now, with
        // the reason, rather than by a failure halfway through the work.
        const QString chosenFolder = QDir::cleanPath(QFileInfo(chosen).absolutePath());
        const int chosenError = WriteErrorIn(questions, chosenFolder);
        if (chosenError == 0)
            return chosen;
        if (!questions.askChosenPlaceRefused
            || !questions.askChosenPlaceRefused(chosen, chosenFolder, FailureNote::SystemReason(chosenError)))
            return QString();
        proposal = chosen;
    }
}

// A new archive's path settled like every new archive's; false cancels.
bool SettleNewPath(const RepackQuestions& questions, QString& path, int formatIndex)
{
    return questions.validateNewPath ? questions.validateNewPath(path, formatIndex)
                                     : ValidateArchivePath(path, formatIndex);
}

} // namespace

bool CanChangeInPlace(const QString& archivePath)
{
    return WriteErrorIn(RepackQuestions(), GetPath(archivePath)) == 0;
}

int CheckArchivePassword(const QSharedPointer<IUnarc>& reader, const QString& password, QString* innerName)
{
    if (!reader)
        return 0;
    QString inner;
    try {
        if (reader->VerifyPassword(password, &inner)) {
            if (innerName)
                *innerName = inner;
            return 1;
        }
        // A check that found no item it can test proves nothing.
        if (!inner.isEmpty()) {
            if (innerName)
                *innerName = inner;
            return 0;
        }
    } catch (long long) {
        // The reader has no check of its own.
    }
    return CheckByExtraction(*reader, password, innerName);
}

QString AskAndVerifyArchivePassword(const QSharedPointer<IUnarc>& reader, const RepackQuestions& questions)
{
    QString innerName;
    const QString opened = reader->m_Emiter ? reader->m_Emiter->m_password : QString();
    if (!opened.isEmpty() && CheckArchivePassword(reader, opened, &innerName) == 1)
        return opened;
    if (!questions.askPassword)
        return QString();
    const QString archiveName = GetName(reader->m_ArcPath);
    bool retry = false;
    for (;;) {
        const QString typed = questions.askPassword(archiveName, retry, innerName);
        if (typed.isEmpty())
            return QString();
        if (CheckArchivePassword(reader, typed, &innerName) == 1)
            return typed;
        retry = true;
    }
}

RepackPlan PlanRepack(const QSharedPointer<IUnarc>& reader, const RepackQuestions& questions)
{
    RepackPlan plan;
    if (!reader)
        return plan;
    QString name, folder;
    SplitPath(name, folder, reader->m_ArcPath);
    AddSlashIfNeed(folder);

    QSharedPointer<IArc> writer = reader->GetArc();
    const int writeError = WriteErrorIn(questions, folder);
    if (writer && writeError != 0) {
        // Changed in place, the archive could only fail: it is written anew,
        // in its own format, where the user chooses. As with a conversion,
        // the entries are read with the password the archive needs.
        const int formatIndex = FormatIndexOf(*writer);
        QString path;
        if (formatIndex >= 0)
            path = ChooseElsewhere(questions, reader->m_ArcPath, folder, writeError, name, formatIndex);
        if (path.isEmpty() || !SettleNewPath(questions, path, formatIndex))
            return RepackPlan();
        plan.outputPath = path;
        plan.newArchive = true;
    } else if (writer) {
        // The archive keeps its own name, letter case and extension.
        plan.outputPath = reader->m_ArcPath;
        const int style = reader->GetEncryptionStyle();
        if (writer->DirectManipulationSupport() && style != 0) {
            RepackProtectionAnswer answer;
            if (!questions.askProtection || !questions.askProtection(style == 1, answer))
                return RepackPlan();
            switch (answer.mode) {
            case RepackProtectionAnswer::KeepOldPassword: {
                const QString password = AskAndVerifyArchivePassword(reader, questions);
                if (password.isEmpty())
                    return RepackPlan();
                plan.password = password;
                break;
            }
            case RepackProtectionAnswer::ReencryptAll:
            case RepackProtectionAnswer::ProtectNewFiles:
                if (answer.password.isEmpty())
                    return RepackPlan();
                if (answer.typedHidden && (!questions.confirmPassword || !questions.confirmPassword(answer.password)))
                    return RepackPlan();
                plan.password = answer.password;
                plan.rewriteAll = answer.mode == RepackProtectionAnswer::ReencryptAll;
                break;
            default:
                break;
            }
        }
    } else {
        const int choice = questions.askConvert ? questions.askConvert(GetExtension(name)) : 0;
        int formatIndex = -1;
        if (choice == 1) {
            writer.reset(new CArcZIP);
            formatIndex = kFormatZip;
        } else if (choice == 2) {
            writer.reset(new CArcZq);
            formatIndex = kFormatZq;
        } else {
            return RepackPlan();
        }
        const QString fileName = GetBaseName(name) + QLatin1Char('.') + writer->GetDefExt();
        QString path = folder + fileName;
        if (writeError != 0) {
            // Beside a read-only archive the new one could only fail.
            path = ChooseElsewhere(questions, reader->m_ArcPath, folder, writeError, fileName, formatIndex);
            if (path.isEmpty())
                return RepackPlan();
        }
        if (!SettleNewPath(questions, path, formatIndex))
            return RepackPlan();
        plan.outputPath = path;
        plan.newArchive = true;
    }
    writer->m_RewriteAll = plan.rewriteAll;
    if (!plan.password.isEmpty())
        GiveWriterPassword(*writer, plan.password);
    plan.writer = writer;
    return plan;
}
