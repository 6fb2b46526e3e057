#pragma once
// Reading the program's message files (.ts) and holding a language's file
// against the source texts: every text is there, finished, and its
// translation keeps the placeholders (%1..%9, %n), the & accelerator, the
// HTML tags, the line breaks, the edge blanks and the shortcuts.
//
// Contract: any thread; nothing throws. A file that cannot be read gives an
// error text and no messages.
#include <QList>
#include <QString>
#include <QStringList>

struct TsMessage
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    bool finished = false;
    // The translation: one text, or one per plural form.
    QStringList forms;
};

// The messages of a .ts file in file order; on failure `error` is set.
QList<TsMessage> ReadTsFile(const QString& path, QString* error);

// What `translation` loses of `source` (empty when nothing).
QStringList TranslationProblems(const QString& source, const QString& translation, bool pluralForm);

// Every problem of a language's messages against the source texts, one line
// each: a text missing from the file, unfinished, with the wrong number of
// plural forms, or losing something of its source.
QStringList CheckMessageFile(const QList<TsMessage>& sourceTexts, const QList<TsMessage>& language);

// A text literal of a source file that reads as words for the user but is
// not handed to the translator: outside every tr, translate and
// QT_TR(ANSLATE)_NOOP call, and outside the log calls. Comments and
// preprocessor lines are skipped.
struct UnwrappedText
{
    int line = 0;
    QString text;
};
QList<UnwrappedText> FindUnwrappedTexts(const QString& code);
