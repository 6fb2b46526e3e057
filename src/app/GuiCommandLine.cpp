/*
 * Turns the argument list into an SGuiCommand and works out what a destination text means.
 * ParseGuiCommand reads the letter, lets the option parsers consume arguments until one refuses,
 * then takes archive, destination or sources by position, with GuiFileList expanding list files.
 * The result stays -1 on each early return and becomes 0 only at the end. OpenActionDestination
 * builds texts of the forms that ClassifyDestination tells apart, so both have to derive the base
 * name the same way.
 */
#include "app/GuiCommandLine.h"

#include <QDir>
#include <QFileInfo>

#include "foundation/PathStringTools.h"

namespace
{
// Only text is lowered, so word must already be in lower case.
bool EqualsNoCase(const QByteArray& text, const char* word)
{
    return text.toLower() == QByteArray(word);
}

// "-key=value": true with the lower-case key and the value.
bool SplitKeyValue(const QByteArray& text, QByteArray& key, QByteArray& value)
{
    // Only the first equals sign splits: -pass=a=b gives the key -pass and the value a=b, its
    // letter case kept.
    const int eq = text.indexOf('=');
    if (eq < 0)
        return false;
    key = text.left(eq).toLower();
    value = text.mid(eq + 1);
    return true;
}
} // namespace

bool ParseGuiUnarcOption(const char* arg, QByteArray& codec, QString& password, bool& silent)
{
    const QByteArray text(arg);
    if (!text.startsWith('-'))
        return false;
    QByteArray key, value;
    if (SplitKeyValue(text, key, value)) {
        if (key == "-enc")
            codec = value;
        else if (key == "-pass")
            password = QString::fromUtf8(value);
    } else if (EqualsNoCase(text, "-f")) {
        silent = true;
    }
    // An unknown option still returns true, so the caller's loop steps over it instead of taking
    // it for the archive.
    return true;
}

bool ParseGuiArcOption(const char* arg, int& type, QString& password, bool& silent)
{
    const QByteArray text(arg);
    if (!text.startsWith('-'))
        return false;
    QByteArray key, value;
    if (EqualsNoCase(text, "-tzq"))
        type = 0;
    else if (EqualsNoCase(text, "-tzip"))
        type = 1;
    else if (EqualsNoCase(text, "-f"))
        silent = true;
    else if (SplitKeyValue(text, key, value) && key == "-pass")
        password = QString::fromUtf8(value);
    return true;
}

QStringList GuiFileList(int end, const char* const* argv, int start, const SListFileCancel& cancel, bool* cancelled)
{
    QStringList list;
    if (argv[start][0] == '@') {
        // Read to its end, not by its size: a pipe has none.
        const SListFileRead read = ReadListFile(QByteArray(argv[start] + 1), cancel);
        if (read.outcome == SListFileRead::Cancelled && cancelled)
            *cancelled = true;
        if (read.outcome != SListFileRead::Read)
            return list;
        return ListFileLines(read.content);
    }
    for (int k = start; k < end; ++k)
        list.append(QString::fromUtf8(argv[k]));
    return list;
}

SGuiCommand ParseGuiCommand(int argc, const char* const* argv, const SListFileCancel& cancel)
{
    SGuiCommand c;
    if (argc <= 3 || QByteArray(argv[1]).size() != 1)
        return c;
    if (argc == 5 && QString::fromUtf8(argv[4]).toUpper() == QLatin1String("-SHOW"))
        c.show = true;
    const char letter = char(QChar::toLower(uint(uchar(argv[1][0]))));
    if (letter != 'x' && letter != 'a')
        return c;
    c.operation = letter;

    int i = 2;
    if (letter == 'x') {
        while (i < argc && ParseGuiUnarcOption(argv[i], c.codec, c.password, c.silent))
            ++i;
        // Both the archive at i and the destination after it must be there.
        if (i + 1 >= argc)
            return c;
        // The end i + 1 limits the list to the single archive argument; the archiving branch
        // passes argc and so takes the rest.
        c.archives = GuiFileList(i + 1, argv, i, cancel, &c.listCancelled);
        if (c.archives.isEmpty())
            return c;
        c.destination = QString::fromUtf8(argv[i + 1]);
    } else {
        while (i < argc && ParseGuiArcOption(argv[i], c.type, c.password, c.silent))
            ++i;
        if (i + 1 >= argc)
            return c;
        c.sources = GuiFileList(argc, argv, i + 1, cancel, &c.listCancelled);
        if (c.sources.isEmpty())
            return c;
        c.archiveArgument = QByteArray(argv[i]);
    }
    c.result = 0;
    return c;
}

SDstRule ClassifyDestination(const QString& destination, const QString& firstArchive)
{
    const QString base = RemoveExtension(firstArchive);
    SDstRule r;
    if (destination.startsWith(QLatin1Char('*'))) {
        const QString rest = destination.mid(1);
        r.rule = rest == base ? EDstRule::AskNewFolder : EDstRule::ChooseExisting;
        r.path = rest;
    } else if (destination == base) {
        r.rule = EDstRule::NamedFolders;
        r.path = QFileInfo(base).absolutePath();
    } else {
        r.path = destination;
    }
    return r;
}

QString OpenActionDestination(int choice, const QString& archive)
{
    const int slash = archive.lastIndexOf(QLatin1Char('/'));
    // The folder keeps its trailing slash, so /d/a.zip gives /d/ and a bare a.zip gives the
    // current directory with a slash.
    const QString folder = slash < 0 ? QDir::currentPath() + QLatin1Char('/') : archive.left(slash + 1);
    switch (choice) {
    case 1:
        return RemoveExtension(archive);
    case 2:
        return QLatin1Char('*') + RemoveExtension(archive);
    case 3:
        return folder;
    case 5:
        return QLatin1Char('*') + folder;
    default:
        return QString();
    }
}
