#pragma once
// A scripted terminal for the console's unit tests: the bytes a user would
// type, and everything the program printed. The console is made not silent
// while it lives and both ends are restored when it goes.
#include <QByteArray>
#include <QString>

#include "console/ConsoleIO.h"
#include "console/TerminalPrompts.h"

class CConsoleTerminal
{
public:
    explicit CConsoleTerminal(const QByteArray& typed = QByteArray(), bool silent = false)
        : m_typed(typed)
    {
        setSilentConsole(silent);
        resetSilentPasswordRefusal();
        noteGivenPassword(false);
        ConsoleIO::SetTestEnds(
            [this](bool silentRead) {
                if (silentRead)
                    ++m_silentReads;
                return m_pos < m_typed.size() ? int(uchar(m_typed.at(m_pos++))) : -1;
            },
            [this](const QByteArray& bytes) { m_printed += bytes; });
    }
    ~CConsoleTerminal()
    {
        ConsoleIO::SetTestEnds({}, {});
        setSilentConsole(false);
        resetSilentPasswordRefusal();
        noteGivenPassword(false);
    }
    CConsoleTerminal(const CConsoleTerminal&) = delete;
    CConsoleTerminal& operator=(const CConsoleTerminal&) = delete;

    QString Printed() const { return QString::fromUtf8(m_printed); }
    // Bytes typed but not read by the program.
    int Unread() const { return m_typed.size() - m_pos; }
    // Bytes read through the echo-free password entry.
    int SilentReads() const { return m_silentReads; }

private:
    QByteArray m_typed;
    int m_pos = 0;
    int m_silentReads = 0;
    QByteArray m_printed;
};
