#pragma once
// Small helpers of the ZIP tests: running the Debian command-line tools
// (7z, zip, unzip) on test archives, and reading and writing files.
//
// Contract: test code on any thread; the tools run with a 120-second limit
// and never touch the network.
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "support/TestTimeouts.h"

namespace ZipTestKit
{
struct CToolResult
{
    int exitCode = -1;   // -1: the tool could not be run
    QByteArray output;   // standard output and error together
};

inline bool HaveTool(const QString& program)
{
    return QFileInfo(QStringLiteral("/usr/bin/") + program).isExecutable();
}

inline CToolResult RunTool(const QString& program, const QStringList& arguments, const QString& workDir = QString())
{
    CToolResult result;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    // Names and passwords on the command line are UTF-8.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("/usr/bin/") + program, arguments);
    if (!process.waitForStarted(CeilingMs(10000)))
        return result;
    process.closeWriteChannel();
    if (!process.waitForFinished(CeilingMs(120000)))
    {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.output = process.readAll();
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

inline bool WriteFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// Every file below `root` by its path relative to `root`, with its content;
// folders with the value "<dir>".
inline QMap<QString, QByteArray> Tree(const QString& root)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        tree.insert(relative, QFileInfo(path).isDir() ? QByteArray("<dir>") : ReadFile(path));
    }
    return tree;
}

// Text that compresses well, `size` bytes long.
inline QByteArray Text(int size, const QByteArray& seed = "line")
{
    QByteArray out;
    out.reserve(size);
    for (int i = 0; out.size() < size; ++i)
        out += seed + ' ' + QByteArray::number(i) + '\n';
    out.truncate(size);
    return out;
}

// Bytes that do not compress, `size` bytes long (a fixed pseudo-random run).
inline QByteArray Noise(int size, quint32 seed = 12345)
{
    QByteArray out(size, '\0');
    quint32 x = seed;
    for (int i = 0; i < size; ++i)
    {
        x = x * 1664525u + 1013904223u;
        out[i] = char(x >> 24);
    }
    return out;
}
} // namespace ZipTestKit
