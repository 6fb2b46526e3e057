#pragma once
// Command lines of the external programs the window starts: the editor and
// the viewer (a "%file" placeholder) and the terminal (a "%dir"
// placeholder). The setting is split into words first (ParseCommandString)
// and only then is the placeholder replaced inside each word, by an
// absolute path: a file name can neither add arguments nor pass for an
// option, whatever blanks, quotes or shell characters it holds. Programs are
// started detached, without a shell.
//
// Contract: main thread; nothing blocks and nothing throws. The starter is
// injectable so that tests can record what would be started.
#include <functional>

#include <QString>
#include <QStringList>

using DetachedStarter =
    std::function<bool(const QString& program, const QStringList& arguments, const QString& folder)>;

// The words of `command` with every `placeholder` (letter case respected)
// replaced by the absolute form of `path` inside each word. Empty when the
// command has no words.
QStringList ExpandCommandTemplate(const QString& command, const QString& placeholder, const QString& path);

// Starts the first word with the others as its arguments in `folder`. False
// when there is no word or the start failed (the window then says so).
// A null starter means QProcess::startDetached.
bool StartCommandWords(const QStringList& words, const QString& folder, const DetachedStarter& starter = {});

// The editor or viewer setting with "%file" filled in and started in
// `folder`; the terminal setting with "%dir" filled in and started in that
// folder.
bool StartFileCommand(const QString& command, const QString& file, const QString& folder,
                      const DetachedStarter& starter = {});
bool StartTerminalCommand(const QString& command, const QString& folder, const DetachedStarter& starter = {});
