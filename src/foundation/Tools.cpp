/*
 * Independent helpers that format sizes and durations, shorten and parse text, check passwords,
 * run programs and count usable cores. They do not build on one another, and the only state kept
 * between calls is one atomic flag, which has a getter and a setter here.
 */
#include "foundation/Tools.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QThread>

#include <atomic>
#include <limits>

#include <sched.h>

namespace {

// Atomic, so the getter and setter below can be called from different threads without a lock.
std::atomic<bool> g_needToSendOpenZqStat{false};

bool IsAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

} // namespace

QString GenerateSizeText(qint64 size, bool showZero, unsigned decimals, unsigned base)
{
    const QString units[] = {
        QCoreApplication::translate("QObject", "bytes", "IDS_BYTES"),
        QCoreApplication::translate("QObject", "KB", "IDS_KB"),
        QCoreApplication::translate("QObject", "MB", "IDS_MB"),
        QCoreApplication::translate("QObject", "GB", "IDS_GB"),
        QCoreApplication::translate("QObject", "TB", "IDS_TB"),
        QCoreApplication::translate("QObject", "PB", "IDS_PB"),
    };
    if (size == 0 && !showZero)
        return QString();

    // With base 1024, a size of 1536 goes one step to unit 1024 and index 1, giving 1.50 KB. A
    // base of 0 or 1 ends the loop before the division, a negative size stays in bytes, and index
    // 5 is the last entry of units.
    qint64 unit = 1;
    int index = 0;
    // size >= unit * base, written so that the product cannot overflow.
    while (index < 5 && base > 1 && size / qint64(base) >= unit) {
        unit *= qint64(base);
        ++index;
    }
    const double value = double(size) / double(unit);

    int digits = int(decimals);
    // unsigned(-1) asks for automatic precision, about three significant digits: 1.50, 19.1, 200.
    // Plain bytes get no decimals.
    if (decimals == unsigned(-1)) {
        if (unit == 1)
            digits = 0;
        else if (value < 10)
            digits = 2;
        else if (value < 100)
            digits = 1;
        else
            digits = 0;
    }
    // One whole byte is "1 byte", not "1 bytes".
    const QString unitName = index == 0 && digits == 0 && size == 1
                                 ? QCoreApplication::translate("QObject", "byte", "IDS_BYTE")
                                 : units[index];
    // The interface language's decimal sign ("19,1 MB" in German); no digit
    // grouping, so that a size reads the same in every language's form.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return QCoreApplication::translate("QObject", "%1 %2").arg(locale.toString(value, 'f', digits), unitName);
}

QString ConvertMSecsToString(const quint64& milliseconds)
{
    const quint64 s = milliseconds / 1000;
    // Seconds in a year of 360 days, a month of 30 days and a day. The divisions below round down,
    // so 45 days read as "> 1 month".
    const quint64 year = 31104000, month = 2592000, day = 86400;
    const QString over = QStringLiteral("> %1 %2");
    if (s >= year) {
        const quint64 n = s / year;
        return over.arg(n).arg(n == 1 ? QStringLiteral("year") : QStringLiteral("years"));
    }
    if (s >= month) {
        const quint64 n = s / month;
        return over.arg(n).arg(n == 1 ? QStringLiteral("month") : QStringLiteral("monthes"));
    }
    if (s >= day) {
        const quint64 n = s / day;
        return over.arg(n).arg(n == 1 ? QStringLiteral("day") : QStringLiteral("days"));
    }
    // Only spans under one day get here, so the hours stay within 23: 3661000 ms gives 01:01:01.
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

void CutFileName(QString& text, int n)
{
    if (text.size() <= n)
        return;
    // The two parts and the three dots fit into n: for n = 20 they are 9 + 3 + 8 characters. The
    // qMax keeps a small n from going negative, which left() and right() would take as the whole
    // text.
    const int head = qMax(0, n / 2 - 1);
    const int tail = qMax(0, n / 2 - 2);
    text = text.left(head) + QStringLiteral("...") + text.right(tail);
}

qint64 VolString2Size(const QString& text)
{
    int i = 0;
    const int len = text.size();
    while (i < len && text.at(i).isSpace())
        ++i;
    const int digitsStart = i;
    while (i < len && IsAsciiDigit(text.at(i)))
        ++i;
    const int digitCount = i - digitsStart;
    // The largest qint64 has 19 digits. Leading zeros count towards this limit too.
    if (digitCount > 19)
        return -1;
    // Text that does not start with a digit, the empty text included, gives 0 rather than -1.
    if (digitCount == 0)
        return 0;

    bool ok = false;
    const qint64 number = text.midRef(digitsStart, digitCount).toLongLong(&ok);
    if (!ok)
        return -1;  // too big for 64 bits

    while (i < len && text.at(i).isSpace())
        ++i;
    if (i == len)
        return number;
    // A unit takes two letters, so "10 K" is refused, while a bare "10" has already been returned
    // as bytes.
    if (len - i < 2)
        return -1;

    const QString unit = text.mid(i, 2).toUpper();
    qint64 factor = 0;
    if (unit == QLatin1String("KB"))
        factor = Q_INT64_C(1024);
    else if (unit == QLatin1String("MB"))
        factor = Q_INT64_C(1048576);
    else if (unit == QLatin1String("GB"))
        factor = Q_INT64_C(1073741824);
    else if (unit == QLatin1String("TB"))
        factor = Q_INT64_C(1099511627776);
    else
        return -1;
    i += 2;
    while (i < len && text.at(i).isSpace())
        ++i;
    if (i != len)
        return -1;
    // Dividing the limit avoids overflowing in the test itself: 8388607 TB still fits, 8388608 TB
    // gives -1.
    if (number > std::numeric_limits<qint64>::max() / factor)
        return -1;
    return number * factor;
}

QStringList ParseCommandString(const QString& command)
{
    QStringList args;
    QString current;
    bool inSingle = false, inDouble = false;
    // Empty pieces are dropped, so runs of spaces add nothing, and neither does an empty pair of
    // quotes.
    auto finish = [&] {
        if (!current.isEmpty())
            args.append(current);
        current.clear();
    };
    for (const QChar c : command) {
        if (inSingle) {
            if (c == QLatin1Char('\'')) {
                inSingle = false;
                finish();
            } else {
                current += c;
            }
        } else if (inDouble) {
            if (c == QLatin1Char('"')) {
                inDouble = false;
                finish();
            } else {
                current += c;
            }
        } else if (c == QLatin1Char('\'')) {
            // Opening a quote does not end the current piece, but closing one does: a"b c"d gives
            // "ab c" and "d". Inside one kind of quote the other kind is an ordinary character.
            inSingle = true;
        } else if (c == QLatin1Char('"')) {
            inDouble = true;
        } else if (c.isSpace()) {
            finish();
        } else {
            current += c;
        }
    }
    // Takes the last piece, which no space ended; an unclosed quote runs to the end of the text.
    finish();
    return args;
}

bool IsValidZipPass(const QString& password)
{
    // Accepts printable ASCII only, from space to tilde. An empty password passes, as there is no
    // character to refuse.
    for (const QChar c : password) {
        if (c.unicode() < 32 || c.unicode() > 126)
            return false;
    }
    return true;
}

void MSleep(unsigned long ms)
{
    QThread::msleep(ms);
}

bool RunProgram(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    // The timeout applies to starting and finishing separately, so a call can last about twice
    // timeoutMs, plus the second allowed after kill().
    if (!process.waitForStarted(timeoutMs))
        return false;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    // A crashed program can leave any exit code, so the exit status is checked first.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool needToSendOpenZqStat()
{
    return g_needToSendOpenZqStat.load();
}

void setNeedToSendOpenZqStat(bool need)
{
    g_needToSendOpenZqStat.store(need);
}

int UsableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    // Counts the cores the calling thread may run on, which can be fewer than the machine has. If
    // the call fails, for example because the kernel's mask is larger than cpu_set_t, Qt's count
    // is used, and never less than 1.
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0)
            return n;
    }
    return qMax(1, QThread::idealThreadCount());
}
