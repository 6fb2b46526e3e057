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
    return m.context + QChar(0) + m.source + QChar(0) + m.comment;
}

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
    static const QRegularExpression mark(QStringLiteral("&[^&\\s]"));
    return All(mark, text).size();
}

bool EdgeBlank(const QString& text, bool front)
{
    return !text.isEmpty() && (front ? text.front() : text.back()).isSpace();
}
} // namespace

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
        if (name == QLatin1String("name") && !current) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            out.append(TsMessage());
            current = &out.last();
            current->context = context;
            current->numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (current && name == QLatin1String("source")) {
            current->source = xml.readElementText();
        } else if (current && name == QLatin1String("comment")) {
            current->comment = xml.readElementText();
        } else if (current && name == QLatin1String("translation")) {
            current->finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            if (current->numerus) {
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("numerusform"))
                        current->forms << xml.readElementText();
                    else
                        xml.skipCurrentElement();
                }
            } else {
                current->forms << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (current) {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError()) {
        *error = QStringLiteral("%1: line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        out.clear();
    }
    return out;
}

QStringList TranslationProblems(const QString& source, const QString& translation, bool pluralForm)
{
    QStringList out;
    if (translation.trimmed().isEmpty() && !source.trimmed().isEmpty())
        return {QStringLiteral("empty translation")};
    static const QRegularExpression placeholder(QStringLiteral("%L?([1-9])"));
    if (Sorted(All(placeholder, source, 1)) != Sorted(All(placeholder, translation, 1)))
        out << QStringLiteral("placeholders %1 become %2")
                   .arg(All(placeholder, source).join(QLatin1Char(' ')),
                        All(placeholder, translation).join(QLatin1Char(' ')));
    const bool sourceN = source.contains(QLatin1String("%n"));
    if (sourceN && !translation.contains(QLatin1String("%n")))
        out << QStringLiteral("%n lost");
    if (!pluralForm && !sourceN && translation.contains(QLatin1String("%n")))
        out << QStringLiteral("%n added");
    if (Accelerators(source) != Accelerators(translation))
        out << QStringLiteral("%1 accelerator(s) become %2").arg(Accelerators(source)).arg(Accelerators(translation));
    static const QRegularExpression tag(QStringLiteral("</?[A-Za-z][^<>]*>"));
    if (Sorted(All(tag, source)) != Sorted(All(tag, translation)))
        out << QStringLiteral("HTML tags differ");
    if (source.count(QLatin1Char('\n')) != translation.count(QLatin1Char('\n')))
        out << QStringLiteral("%1 line break(s) become %2")
                   .arg(source.count(QLatin1Char('\n')))
                   .arg(translation.count(QLatin1Char('\n')));
    if (EdgeBlank(source, true) != EdgeBlank(translation, true)
        || EdgeBlank(source, false) != EdgeBlank(translation, false))
        out << QStringLiteral("leading or trailing blanks differ");
    // Shortcuts are read back as key sequences in their portable (English)
    // form: a translated key name would leave the command without one.
    static const QRegularExpression shortcut(
        QStringLiteral("^((Ctrl|Alt|Shift|Meta)\\+)*(F[0-9]{1,2}|Del|Return|Esc|[A-Z0-9])$"));
    if (shortcut.match(source).hasMatch() && translation != source)
        out << QStringLiteral("shortcut changed");
    return out;
}

QStringList CheckMessageFile(const QList<TsMessage>& sourceTexts, const QList<TsMessage>& language)
{
    QStringList out;
    QHash<QString, const TsMessage*> byKey;
    int pluralForms = -1;
    for (const TsMessage& m : language) {
        byKey.insert(Key(m), &m);
        if (m.numerus && m.finished && pluralForms < 0)
            pluralForms = m.forms.size();
    }
    for (const TsMessage& s : sourceTexts) {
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
