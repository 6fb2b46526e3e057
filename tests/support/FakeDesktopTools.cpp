/*
 * Puts one shell script into a temporary folder under three program names and places that folder
 * first on PATH. The script and the methods here talk only through files in that folder: the
 * setters write what the next run reads, and Log and Opened read what past runs appended. Each run
 * reads the files afresh, so a setting can change between two runs.
 */
#include "support/FakeDesktopTools.h"

#include <QFile>

#include "support/TestFiles.h"

namespace
{
// The TOOL delimiter is needed because the script itself contains a closing bracket followed by a
// quote, which would end a plain raw string. In a query, query_raw wins over defaults; among the
// lines of defaults the last match wins, so a MIME type set twice yields its second entry.
const char kFakeTool[] = R"TOOL(#!/bin/sh
d="$(dirname "$0")"
# One write per call: tools started side by side append to the same log.
line="$(basename "$0")"; for a in "$@"; do line="$line [$a]"; done
printf '%s\n' "$line" >> "$d/log"
if [ "$1" = query ] && [ "$2" = default ]; then
  if [ -f "$d/query_raw" ]; then cat "$d/query_raw"
  elif [ -f "$d/defaults" ]; then awk -F= -v m="$3" '$1 == m { v = $2 } END { if (v != "") print v }' "$d/defaults"
  fi
  exit "$(cat "$d/query_exit" 2>/dev/null || echo 0)"
fi
if [ "$1" = default ]; then echo "$3=$2" >> "$d/defaults"; fi
if [ "$(basename "$0")" = xdg-open ]; then
  if [ -f "$d/open_message" ]; then cat "$d/open_message" >&2; fi
  exit "$(cat "$d/open_exit" 2>/dev/null || echo 0)"
fi
exit 0
)TOOL";
}

FakeDesktopTools::FakeDesktopTools()
{
    for (const char* name : {"xdg-mime", "xdg-open", "nautilus"}) {
        const QString path = m_dir.filePath(QLatin1String(name));
        TestFiles::Write(path, kFakeTool);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    m_oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(m_dir.path()) + ":" + m_oldPath);
    // An unset variable and an empty one both read as empty bytes, so the flag keeps them apart
    // for the destructor.
    m_hadKde = qEnvironmentVariableIsSet("KDE_FULL_SESSION");
    m_oldKde = qgetenv("KDE_FULL_SESSION");
    qunsetenv("KDE_FULL_SESSION");
}

FakeDesktopTools::~FakeDesktopTools()
{
    qputenv("PATH", m_oldPath);
    if (m_hadKde)
        qputenv("KDE_FULL_SESSION", m_oldKde);
    else
        qunsetenv("KDE_FULL_SESSION");
}

QStringList FakeDesktopTools::Log() const
{
    QFile file(m_dir.filePath(QStringLiteral("log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void FakeDesktopTools::ClearLog()
{
    QFile::remove(m_dir.filePath(QStringLiteral("log")));
}

void FakeDesktopTools::SetDefault(const QString& mime, const QString& entry)
{
    QFile file(m_dir.filePath(QStringLiteral("defaults")));
    if (file.open(QIODevice::Append))
        file.write((mime + QLatin1Char('=') + entry + QLatin1Char('\n')).toUtf8());
}

void FakeDesktopTools::SetQueryOutput(const QByteArray& bytes)
{
    TestFiles::Write(m_dir.filePath(QStringLiteral("query_raw")), bytes);
}

void FakeDesktopTools::SetQueryExit(int code)
{
    TestFiles::Write(m_dir.filePath(QStringLiteral("query_exit")), QByteArray::number(code));
}

void FakeDesktopTools::RemoveNautilus()
{
    QFile::remove(m_dir.filePath(QStringLiteral("nautilus")));
    // Deleting the fake is not enough, as a real program of that name in a later PATH folder would
    // then be found.
    qputenv("PATH", QFile::encodeName(m_dir.path()));
}

void FakeDesktopTools::SetOpenFailure(int code, const QByteArray& message)
{
    TestFiles::Write(m_dir.filePath(QStringLiteral("open_exit")), QByteArray::number(code));
    TestFiles::Write(m_dir.filePath(QStringLiteral("open_message")), message);
}

QStringList FakeDesktopTools::Opened() const
{
    QStringList paths;
    const QString prefix = QStringLiteral("xdg-open [");
    for (const QString& line : Log()) {
        // Takes what lies between the prefix and the last bracket: "xdg-open [/a b]" has 15
        // characters and a 10-character prefix, leaving the 4 of "/a b". A run with two arguments
        // would come back as one string with "] [" inside.
        if (line.startsWith(prefix) && line.endsWith(QLatin1Char(']')))
            paths << line.mid(prefix.size(), line.size() - prefix.size() - 1);
    }
    return paths;
}
