/*
 * Turns a command setting into words, fills in a path and hands program and arguments to the given
 * starter or to QProcess. The file and terminal commands share this route and differ in the
 * placeholder and the path put in.
 */
#include "app/ExternalCommand.h"

#include <QFileInfo>
#include <QProcess>

#include "foundation/Tools.h"

QStringList ExpandCommandTemplate(const QString& command, const QString& placeholder, const QString& path)
{
    QStringList words = ParseCommandString(command);
    if (path.isEmpty() || placeholder.isEmpty())
        return words;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // The words are already separate, so "edit %file" with /a b/c.txt gives two words, edit and /a
    // b/c.txt, and the blank splits nothing.
    for (QString& word : words)
        word.replace(placeholder, absolute, Qt::CaseSensitive);
    return words;
}

bool StartCommandWords(const QStringList& words, const QString& folder, const DetachedStarter& starter)
{
    if (words.isEmpty())
        return false;
    const QString program = words.first();
    const QStringList arguments = words.mid(1);
    if (starter)
        return starter(program, arguments, folder);
    return QProcess::startDetached(program, arguments, folder);
}

bool StartFileCommand(const QString& command, const QString& file, const QString& folder,
                      const DetachedStarter& starter)
{
    return StartCommandWords(ExpandCommandTemplate(command, QStringLiteral("%file"), file), folder, starter);
}

bool StartTerminalCommand(const QString& command, const QString& folder, const DetachedStarter& starter)
{
    return StartCommandWords(ExpandCommandTemplate(command, QStringLiteral("%dir"), folder), folder, starter);
}
