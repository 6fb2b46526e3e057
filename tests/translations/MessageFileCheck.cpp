/*
 * Parses .ts message files, compares a language's messages with the source texts, and scans C++
 * code for literals that are not handed to the translator. Lists as ReadTsFile returns them go
 * into CheckMessageFile, which pairs messages by Key, runs TranslationProblems on each form and
 * puts the message's place before every finding. An empty result means that nothing was found.
 * FindUnwrappedTexts works apart from this on raw code, with WrapsItsTexts, IsLog and ReadsAsWords
 * deciding what it reports. Only constant patterns and lists outlive a call.
 */
#include "MessageFileCheck.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace
{
QString Key(const TsMessage& m)
{
    // The zero characters keep the parts apart: context "ab" with source "c" and context "a" with
    // source "bc" would otherwise give the same key.
    return m.context + QChar(0) + m.source + QChar(0) + m.comment;
}

// Lets two lists be compared without regard to order while repeats still count: %1 %2 equals %2
// %1, but not %1 %1.
QStringList Sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

QStringList All(const QRegularExpression& re, const QString& text, int group = 0)
{
    QStringList out;
    auto it = re.globalMatch(text);
    while (it.hasNext())
        out << it.next().captured(group);
    return out;
}

int Accelerators(QString text)
{
    // "&&" is a literal ampersand; "&x" marks the key.
    text.remove(QStringLiteral("&&"));
    // With the pairs gone, "Save && &Close" counts one mark; "A & B" counts none, since a blank
    // follows the ampersand.
    static const QRegularExpression mark(QStringLiteral("&[^&\\s]"));
    return All(mark, text).size();
}

bool EdgeBlank(const QString& text, bool front)
{
    // The empty test comes first because front() and back() need at least one character; an empty
    // text counts as having no edge blank.
    return !text.isEmpty() && (front ? text.front() : text.back()).isSpace();
}
} // namespace

// `error` is written only on failure, so one string can serve several calls and be tested after
// the last. It must point to a string.
QList<TsMessage> ReadTsFile(const QString& path, QString* error)
{
    QList<TsMessage> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return out;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage* current = nullptr;
    // Token by token: a reader asked for more after the document's end
    // reports a premature end.
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (xml.isEndElement() && xml.name() == QLatin1String("message"))
            current = nullptr;
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        // A name sets the context only outside a message, and holds for the messages after it
        // until the next such name.
        if (name == QLatin1String("name") && !current) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            out.append(TsMessage());
            // Points into `out`. An append may move the elements, so the pointer is set anew right
            // after each one.
            current = &out.last();
            current->context = context;
            current->numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (current && name == QLatin1String("source")) {
            current->source = xml.readElementText();
        } else if (current && name == QLatin1String("comment")) {
            current->comment = xml.readElementText();
        } else if (current && name == QLatin1String("translation")) {
            // Any non-empty type attribute, whatever it says, makes the message count as
            // unfinished.
            current->finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            if (current->numerus) {
                // Ends at the translation's own end tag. Other children are skipped whole, or
                // their end tags would end the loop early.
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("numerusform"))
                        current->forms << xml.readElementText();
                    else
                        xml.skipCurrentElement();
                }
            } else {
                // Text inside child elements is joined in instead of raising an error. An empty
                // translation still yields one empty form, so the form checks run on it.
                current->forms << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (current) {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError()) {
        *error = QStringLiteral("%1: line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        // Messages read before the error are dropped, so a caller never works on half a file.
        out.clear();
    }
    return out;
}

QStringList TranslationProblems(const QString& source, const QString& translation, bool pluralForm)
{
    QStringList out;
    // Returns alone, as an empty text could fail several checks below for the same reason. A
    // source of blanks only goes on to those checks.
    if (translation.trimmed().isEmpty() && !source.trimmed().isEmpty())
        return {QStringLiteral("empty translation")};
    static const QRegularExpression placeholder(QStringLiteral("%L?([1-9])"));
    // Only the digit is compared, so %L1 and %1 are the same placeholder; the order may change,
    // the number of uses may not. The report fills both lists in one arg call, which keeps the %1
    // inside them from being replaced.
    if (Sorted(All(placeholder, source, 1)) != Sorted(All(placeholder, translation, 1)))
        out << QStringLiteral("placeholders %1 become %2")
                   .arg(All(placeholder, source).join(QLatin1Char(' ')),
                        All(placeholder, translation).join(QLatin1Char(' ')));
    const bool sourceN = source.contains(QLatin1String("%n"));
    if (sourceN && !translation.contains(QLatin1String("%n")))
        out << QStringLiteral("%n lost");
    // A plural form may bring in %n where its source has none; a plain text may not.
    if (!pluralForm && !sourceN && translation.contains(QLatin1String("%n")))
        out << QStringLiteral("%n added");
    if (Accelerators(source) != Accelerators(translation))
        out << QStringLiteral("%1 accelerator(s) become %2").arg(Accelerators(source)).arg(Accelerators(translation));
    static const QRegularExpression tag(QStringLiteral("</?[A-Za-z][^<>]*>"));
    // Tags are compared with their attributes, so a changed href counts as a difference, while a
    // changed order does not.
    if (Sorted(All(tag, source)) != Sorted(All(tag, translation)))
        out << QStringLiteral("HTML tags differ");
    if (source.count(QLatin1Char('\n')) != translation.count(QLatin1Char('\n')))
        out << QStringLiteral("%1 line break(s) become %2")
                   .arg(source.count(QLatin1Char('\n')))
                   .arg(translation.count(QLatin1Char('\n')));
    // Only whether a blank stands at each end matters, not how many: one trailing blank and two
    // are equal here.
    if (EdgeBlank(source, true) != EdgeBlank(translation, true)
        || EdgeBlank(source, false) != EdgeBlank(translation, false))
        out << QStringLiteral("leading or trailing blanks differ");
    // Shortcuts are read back as key sequences in their portable (English)
    // form: a translated key name would leave the command without one.
    static const QRegularExpression shortcut(
        QStringLiteral("^((Ctrl|Alt|Shift|Meta)\\+)*(F[0-9]{1,2}|Del|Return|Esc|[A-Z0-9])$"));
    // The pattern also takes a single capital letter or digit, so a source "A" must stay "A" just
    // as "Ctrl+Shift+F5" must stay as it is.
    if (shortcut.match(source).hasMatch() && translation != source)
        out << QStringLiteral("shortcut changed");
    return out;
}

QStringList CheckMessageFile(const QList<TsMessage>& sourceTexts, const QList<TsMessage>& language)
{
    QStringList out;
    // The pointers lead into `language`, which must stay unchanged while they are used. Of two
    // messages with the same key, the later one wins.
    QHash<QString, const TsMessage*> byKey;
    int pluralForms = -1;
    for (const TsMessage& m : language) {
        byKey.insert(Key(m), &m);
        // The first finished plural message sets the number of forms that the others are held to.
        if (m.numerus && m.finished && pluralForms < 0)
            pluralForms = m.forms.size();
    }
    // Runs over the source texts, so a message that only the language has is not reported.
    for (const TsMessage& s : sourceTexts) {
        // One arg call fills all three places at once; a source such as Open "%1" therefore keeps
        // its own %1.
        const QString where = QStringLiteral("[%1] \"%2\"%3")
                                  .arg(s.context, s.source,
                                       s.comment.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(s.comment));
        const TsMessage* m = byKey.value(Key(s));
        if (!m) {
            out << where + QStringLiteral(": missing");
            continue;
        }
        if (!m->finished) {
            out << where + QStringLiteral(": unfinished");
            continue;
        }
        if (m->numerus != s.numerus) {
            out << where + QStringLiteral(": plural text differs from the source's");
            continue;
        }
        // The empty test catches a first plural message without forms, which would set the count
        // to 0 and then match itself.
        if (m->numerus && (m->forms.isEmpty() || m->forms.size() != pluralForms)) {
            out << where + QStringLiteral(": %1 plural forms, others have %2").arg(m->forms.size()).arg(pluralForms);
            continue;
        }
        for (int i = 0; i < m->forms.size(); ++i) {
            for (const QString& p : TranslationProblems(s.source, m->forms[i], m->numerus))
                out << where + (m->numerus ? QStringLiteral(": form %1: ").arg(i + 1) : QStringLiteral(": ")) + p;
        }
    }
    return out;
}

namespace
{
// The log streams and calls: their texts are for the developer.
bool IsLog(const QString& name)
{
    static const QStringList logs = {"qDebug", "qInfo", "qWarning", "qCritical", "qFatal"};
    return logs.contains(name);
}

// Calls whose string arguments are translated, or never shown.
bool WrapsItsTexts(const QString& call)
{
    static const QStringList calls = {"tr", "translate", "QT_TR_NOOP", "QT_TRANSLATE_NOOP", "QT_TRANSLATE_NOOP3",
                                      "QT_TR_N_NOOP", "QT_TRANSLATE_N_NOOP", "QT_TRANSLATE_N_NOOP3", "fprintf",
                                      "printf", "Q_ASSERT_X", "static_assert"};
    return calls.contains(call) || IsLog(call);
}

// Words for the user: two words of letters, not a path, a key, a format or
// an identifier.
bool ReadsAsWords(const QString& text)
{
    // "1 file selected" matches through "file selected"; a single word does not.
    static const QRegularExpression words(QStringLiteral("[A-Za-z]{2,}'?[a-z]*[ ,]+[A-Za-z]{2,}"));
    static const QRegularExpression notWords(QStringLiteral("^[a-z0-9_.-]+$|://|[/\\\\]|<[a-z]|^[A-Z_0-9]+$"));
    return words.match(text).hasMatch() && !notWords.match(text).hasMatch();
}
} // namespace

QList<UnwrappedText> FindUnwrappedTexts(const QString& code)
{
    QList<UnwrappedText> found;
    QStringList calls;   // open calls, innermost last ("" for other brackets)
    QString identifier;  // the identifier just read
    bool ended = false;  // a blank followed it
    bool logging = false; // the statement writes to a log stream
    int line = 1;
    bool lineStart = true;
    // Each branch that skips ahead leaves `i` on the last character it used, because the loop adds
    // one.
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('\n')) {
            ++line;
            lineStart = true;
            identifier.clear();
            continue;
        }
        if (lineStart && c == QLatin1Char('#')) {
            // A preprocessor line, with its continuations.
            while (i < code.size() && !(code.at(i) == QLatin1Char('\n') && code.at(i - 1) != QLatin1Char('\\')))
                ++i;
            // Steps back so that the next round sees the newline, counts it and starts a new line.
            --i;
            continue;
        }
        if (!c.isSpace())
            lineStart = false;
        if (code.midRef(i, 2) == QLatin1String("//")) {
            while (i + 1 < code.size() && code.at(i + 1) != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (code.midRef(i, 2) == QLatin1String("/*")) {
            const int end = code.indexOf(QLatin1String("*/"), i + 2);
            const int stop = end < 0 ? code.size() : end + 2;
            line += code.midRef(i, stop - i).count(QLatin1Char('\n'));
            i = stop - 1;
            continue;
        }
        if (c == QLatin1Char('\'')) {
            // A character literal ('"' among them); digit separators have a
            // digit before them.
            if (i > 0 && code.at(i - 1).isDigit())
                continue;
            int j = i + 1;
            while (j < code.size() && code.at(j) != QLatin1Char('\'')) {
                // Steps over the escaped character, so '\'' does not end at its middle quote.
                if (code.at(j) == QLatin1Char('\\'))
                    ++j;
                ++j;
            }
            i = j;
            identifier.clear();
            continue;
        }
        if (c == QLatin1Char('"')) {
            QString text;
            int j = i + 1;
            while (j < code.size() && code.at(j) != QLatin1Char('"')) {
                // An escaped quote is a quote of the text, not a path's
                // backslash.
                if (code.at(j) == QLatin1Char('\\') && j + 1 < code.size() && code.at(j + 1) != QLatin1Char('"'))
                    text += code.at(j);
                if (code.at(j) == QLatin1Char('\\') && j + 1 < code.size())
                    ++j;
                text += code.at(j++);
            }
            // Any open call counts, not just the innermost: a literal inside QString(...) inside
            // tr(...) is wrapped.
            bool wrapped = false;
            for (const QString& call : qAsConst(calls))
                wrapped = wrapped || WrapsItsTexts(call);
            if (!wrapped && !logging && ReadsAsWords(text))
                found.append(UnwrappedText{line, text});
            i = j;
            identifier.clear();
            continue;
        }
        if (c.isLetterOrNumber() || c == QLatin1Char('_')) {
            // A blank alone does not drop the identifier, so "tr (" still opens tr; in "return
            // tr(" the new word replaces the old one.
            if (ended)
                identifier.clear();
            ended = false;
            identifier += c;
            // Needed for streams: in qDebug() << "text" the call is already closed when the
            // literal comes.
            if (IsLog(identifier))
                logging = true;
            continue;
        }
        if (c.isSpace()) {
            ended = !identifier.isEmpty();
            continue;
        }
        ended = false;
        if (c == QLatin1Char('(')) {
            calls << identifier;
        } else if (c == QLatin1Char(')')) {
            // The list can be empty here: the semicolons in a for header clear it before its
            // closing bracket.
            if (!calls.isEmpty())
                calls.removeLast();
        } else if (c == QLatin1Char(';') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            // A statement ends: no call stays open across it.
            calls.clear();
            logging = false;
        }
        // Other characters end the identifier too, so QCoreApplication::translate( opens as
        // "translate".
        identifier.clear();
    }
    return found;
}
