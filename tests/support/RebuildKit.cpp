/*
 * Builds Zq archives through the program's own worker and reads archives back through its own
 * readers, so a test can compare what went in with what comes out. Contents gets its reader from
 * Open and turns a failure into a marker entry in the map. MakeDamagedZq writes with MakeZq,
 * spoils one byte and uses Open again to check that the listing survived.
 */
#include "RebuildKit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "FakeUnarc.h"
#include "WorkerRunner.h"
#include "ZipTestKit.h"
#include "backends/zip/UnarcZIP.h"
#include "foundation/FileSystemTools.h"
#include "backends/zq/ArcZq.h"
#include "backends/zq/UnarcZq.h"
#include "operations/ArchiveWorker.h"
#include "operations/ProgressEmiter.h"

namespace RebuildKit
{
qint64 MakeZq(const QString& target, const QStringList& sources, qint64 volumeSize, const QString& password)
{
    QSharedPointer<IArc> writer(new CArcZq);
    if (volumeSize > 0)
        writer->SetVolumeSize(volumeSize);
    writer->m_Emiter->m_password = password;
    CArchiveWorker worker(writer, target, sources);
    return RunWorkerThread(worker);
}

IUnarcPtr Open(const QString& kind, const QString& path, const QString& password)
{
    // Every kind other than "zip" gets the Zq reader. The cast gives both branches one pointer
    // type.
    IUnarcPtr reader(kind == QLatin1String("zip") ? static_cast<IUnarc*>(new CUnarcZIP) : new CUnarcZq);
    reader->m_Emiter->m_password = password;
    // GenerateAFS runs only once OpenArc has returned 0; a non-zero result from either drops the
    // reader.
    if (reader->OpenArc(path) != 0 || reader->GenerateAFS() != 0)
        return IUnarcPtr();
    return reader;
}

QMap<QString, QByteArray> Contents(const QString& kind, const QString& path, const QString& password)
{
    QMap<QString, QByteArray> failed;
    IUnarcPtr reader = Open(kind, path, password);
    if (!reader) {
        failed.insert(QStringLiteral("<unreadable>"), "open");
        return failed;
    }
    QTemporaryDir out;
    const int rc = RunOnWorker(reader->m_Emiter, [&] { return reader->ExtractAll(out.path()); });
    reader->CloseArc();
    if (rc != 0) {
        failed.insert(QStringLiteral("<unreadable>"), QByteArray::number(rc));
        return failed;
    }
    // The tree is read into the map before `out` goes out of scope and deletes the extracted
    // files.
    return ZipTestKit::Tree(out.path());
}

bool MakeDamagedZq(const QString& target, const QString& sourceFolder)
{
    QStringList sources;
    for (int n = 1; n <= 3; ++n) {
        sources << sourceFolder + QStringLiteral("/r%1.bin").arg(n);
        if (!ZipTestKit::WriteFile(sources.last(), ZipTestKit::Noise(3000, quint32(n))))
            return false;
    }
    if (MakeZq(target, sources) != 0)
        return false;
    QByteArray archive = ZipTestKit::ReadFile(target);
    // Short of half the file: in the data, well before the catalogue.
    const int at = archive.size() * 45 / 100;
    // XOR with a non-zero value changes the byte whatever it held. An archive of 9200 bytes is hit
    // at offset 4140.
    archive[at] = char(archive.at(at) ^ 0x5A);
    if (!ZipTestKit::WriteFile(target, archive))
        return false;
    const IUnarcPtr reader = Open(QStringLiteral("zq"), target);
    const bool listed = reader && reader->m_ItemList.size() == 3;
    if (reader)
        reader->CloseArc();
    return listed;
}

void RemoveOwnScratchFolders()
{
    const QDir temp(QDir::tempPath());
    for (const QString& name : temp.entryList({QStringLiteral("Zq-{*}")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString path = temp.filePath(name);
        // The name pattern alone is not enough to delete a folder: IsInsideZqTempFolder must
        // accept it too.
        if (IsInsideZqTempFolder(path))
            QDir(path).removeRecursively();
    }
}

QStringList Names(const QString& folder)
{
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}
} // namespace RebuildKit
