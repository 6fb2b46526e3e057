// zq-bench-progress FOLDER [MIB]
//
// Records what the progress dialog would show while a Zq archive is created
// and extracted: the percentage of the work done (the bar's value) against
// the time elapsed, sampled every 250 ms, for an archive of MIB (40 by
// default) MiB of base64 text written into FOLDER. Prints a Markdown report
// and ends with one line per operation saying whether the percentage rose
// steadily and reached 100 % only at the end. Not installed, not a test:
// its timing depends on the machine.
//
// "Steadily": once 10 % of the run's time has passed, every sample is within
// 35 points of the share of the time elapsed, and the shown percentage is
// below 100 % until the last 15 % of the run.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>
#include <QVector>

#include <atomic>
#include <cstdio>

#include "backends/zq/ArcZq.h"
#include "backends/zq/UnarcZq.h"
#include "engine/Arc.h"
#include "operations/ArchiveWorker.h"
#include "operations/ExtractWorker.h"
#include "operations/ProgressEmiter.h"

namespace
{
struct CSample
{
    qint64 ms;
    int percent;
};

// The numbers the dialog keeps, fed directly from the worker thread.
struct CShown
{
    std::atomic<qint64> total{0};
    std::atomic<qint64> done{0};

    void Watch(IBaseProgressEmiter* e)
    {
        QObject::connect(
            e, &IBaseProgressEmiter::SetOverallProgressSig, e,
            [this](verylong t) {
                total = t;
                done = 0;
            },
            Qt::DirectConnection);
        QObject::connect(
            e, &IBaseProgressEmiter::SetCurrentProgressSig, e, [this](verylong d) { done = d; }, Qt::DirectConnection);
        QObject::connect(
            e, &IBaseProgressEmiter::SetCurrentProgressDeltaSig, e, [this](verylong d) { done += d; },
            Qt::DirectConnection);
    }
    int Percent() const
    {
        const qint64 t = total;
        return t > 0 ? int(qBound<qint64>(0, done * 100 / t, 100)) : 0;
    }
};

// Runs the worker on its thread and samples the shown percentage.
QVector<CSample> Record(CBaseWorker& worker, CShown& shown, qint64& elapsed)
{
    QVector<CSample> samples;
    QElapsedTimer clock;
    clock.start();
    worker.start();
    qint64 next = 0;
    while (!worker.wait(10)) {
        if (clock.elapsed() >= next) {
            samples.append({clock.elapsed(), shown.Percent()});
            next += 250;
        }
    }
    elapsed = clock.elapsed();
    samples.append({elapsed, shown.Percent()});
    return samples;
}

bool Steady(const QVector<CSample>& samples, qint64 elapsed, QString& why)
{
    for (const CSample& s : samples) {
        if (s.ms == elapsed)
            continue;
        const int timeShare = int(s.ms * 100 / qMax<qint64>(1, elapsed));
        if (s.percent >= 100 && timeShare < 85) {
            why = QStringLiteral("100 % at %1 ms of %2 ms").arg(s.ms).arg(elapsed);
            return false;
        }
        if (timeShare >= 10 && qAbs(s.percent - timeShare) > 35) {
            why = QStringLiteral("%1 % at %2 ms of %3 ms").arg(s.percent).arg(s.ms).arg(elapsed);
            return false;
        }
    }
    if (samples.isEmpty() || samples.last().percent != 100) {
        why = QStringLiteral("does not end at 100 %");
        return false;
    }
    return true;
}

bool Report(const char* title, const QVector<CSample>& samples, qint64 elapsed, qint64 result)
{
    std::printf("\n## %s\n\nresult %lld, %lld ms\n\n| elapsed ms | time %% | shown %% |\n|---:|---:|---:|\n", title,
                static_cast<long long>(result), static_cast<long long>(elapsed));
    for (const CSample& s : samples)
        std::printf("| %lld | %lld | %d |\n", static_cast<long long>(s.ms),
                    static_cast<long long>(s.ms * 100 / qMax<qint64>(1, elapsed)), s.percent);
    QString why;
    const bool steady = result == 0 && Steady(samples, elapsed, why);
    std::printf("\n%s: %s%s\n", title, steady ? "steady" : "NOT steady",
                why.isEmpty() ? "" : qPrintable(QStringLiteral(" (") + why + QLatin1Char(')')));
    return steady;
}

// Base64 text of random bytes: compresses to about three quarters.
bool WriteText(const QString& path, qint64 bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QRandomGenerator random(48);
    QByteArray raw(57 * 1024, Qt::Uninitialized);
    qint64 written = 0;
    while (written < bytes) {
        random.fillRange(reinterpret_cast<quint32*>(raw.data()), raw.size() / 4);
        QByteArray line = raw.toBase64();
        line.append('\n');
        written += f.write(line.left(int(qMin<qint64>(line.size(), bytes - written))));
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: zq-bench-progress FOLDER [MIB]\n");
        return 1;
    }
    const QDir folder(args.at(1));
    const qint64 mib = args.size() > 2 ? args.at(2).toLongLong() : 40;
    QDir().mkpath(folder.filePath("src"));
    const QString source = folder.filePath("src/text.b64");
    const QString archive = folder.filePath("text.zq");
    const QString out = folder.filePath("out");
    QFile::remove(archive);
    QDir(out).removeRecursively();
    if (!WriteText(source, mib * 1024 * 1024)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(source));
        return 1;
    }
    std::printf("# Shown progress of a Zq archive of %lld MiB of base64 text (%d cores)\n",
                static_cast<long long>(mib), QThread::idealThreadCount());

    QSharedPointer<IArc> writer(new CArcZq);
    writer->SetMethod(CM_SMART);
    CShown created;
    created.Watch(writer->m_Emiter.data());
    CArchiveWorker pack(writer, archive, {source});
    qint64 packMs = 0;
    const QVector<CSample> packed = Record(pack, created, packMs);
    const bool packSteady = Report("creation", packed, packMs, pack.m_result);

    // As the window and `ZqManager x` have it (opened and listed), and as
    // `zq x` has it (opened by the worker, never listed).
    bool unpackSteady = true;
    for (const bool listed : {true, false}) {
        IUnarcPtr reader(new CUnarcZq);
        reader->m_ArcPath = archive;
        if (listed && (reader->OpenArc(archive) != 0 || reader->GenerateAFS() != 0)) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(archive));
            return 1;
        }
        CShown extracted;
        extracted.Watch(reader->m_Emiter.data());
        CExtractWorker unpack(reader, out, nullptr);
        qint64 unpackMs = 0;
        const QVector<CSample> unpacked = Record(unpack, extracted, unpackMs);
        unpackSteady = Report(listed ? "extraction of a listed archive" : "extraction of an unlisted archive",
                              unpacked, unpackMs, unpack.m_result) && unpackSteady;
        QDir(out).removeRecursively();
    }

    QFile::remove(source);
    QFile::remove(archive);
    QDir(out).removeRecursively();
    return packSteady && unpackSteady ? 0 : 2;
}
