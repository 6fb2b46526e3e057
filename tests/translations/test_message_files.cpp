// The message files of the interface languages held against the program's
// source texts, and the check itself on small files made here: a complete
// file passes, and each kind of fault (a text missing or unfinished, a
// placeholder, accelerator, tag, line break, blank or shortcut lost, plural
// forms that do not fit) is reported.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamWriter>

#include <functional>

#include "translations/MessageFileCheck.h"

namespace
{
// The interface languages besides English.
const QStringList kLanguages = {
    "ar", "bg", "cs", "da", "de", "el", "es", "et", "fa", "fr", "he", "hu", "id", "it", "ja", "ka", "ko", "mk",
    "ms", "nb_NO", "nl", "no", "pl", "pt_BR", "pt_PT", "ro", "ru", "sk", "sr", "sv", "th", "tr", "uk", "vi", "zh",
    "zh_TW"};

bool WriteTs(const QString& path, const QList<TsMessage>& messages, bool withTranslations)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter xml(&file);
    xml.writeStartDocument();
    xml.writeStartElement("TS");
    xml.writeAttribute("version", "2.1");
    QString context;
    for (const TsMessage& m : messages) {
        if (m.context != context) {
            if (!context.isEmpty())
                xml.writeEndElement();
            context = m.context;
            xml.writeStartElement("context");
            xml.writeTextElement("name", context);
        }
        xml.writeStartElement("message");
        if (m.numerus)
            xml.writeAttribute("numerus", "yes");
        xml.writeTextElement("source", m.source);
        if (!m.comment.isEmpty())
            xml.writeTextElement("comment", m.comment);
        xml.writeStartElement("translation");
        if (!withTranslations || !m.finished)
            xml.writeAttribute("type", "unfinished");
        if (withTranslations) {
            if (m.numerus) {
                for (const QString& form : m.forms)
                    xml.writeTextElement("numerusform", form);
            } else {
                xml.writeCharacters(m.forms.value(0));
            }
        }
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return true;
}

TsMessage Msg(const char* context, const char* source, QStringList forms, const char* comment = "",
              bool numerus = false)
{
    TsMessage m;
    m.context = context;
    m.source = source;
    m.comment = comment;
    m.numerus = numerus;
    m.finished = true;
    m.forms = forms;
    return m;
}

// A German file that keeps everything of its sources.
QList<TsMessage> CompleteGerman()
{
    return {
        Msg("ZqARC", "&Open \"%1\"", {"\"%1\" &öffnen"}, "IDS_DRAG_DROP_OPEN"),
        Msg("ZqARC", "Extract to ", {"Entpacken nach "}),
        Msg("ZqARC", "Selected file is read-only. \nDelete it?", {"Die Datei ist schreibgeschützt. \nLöschen?"}),
        Msg("CAboutDlg", "<a href=\"%1\">%2</a>", {"<a href=\"%1\">%2</a>"}),
        Msg("ZqARCClass", "EULA && Privacy Policy", {"Lizenz && Datenschutz"}),
        Msg("ZqARCClass", "Ctrl+E", {"Ctrl+E"}),
        Msg("COpenActionDlg", "%n file(s) selected", {"%n Datei ausgewählt", "%n Dateien ausgewählt"}, "", true),
        Msg("COpenActionDlg", "%n folder(s) selected", {"%n Ordner ausgewählt", "%n Ordner ausgewählt"}, "", true),
    };
}

QStringList Check(const QList<TsMessage>& language)
{
    // Through the files, as the real check reads them.
    QTemporaryDir dir;
    const QString sources = dir.filePath("zq.ts");
    const QString german = dir.filePath("zq_de.ts");
    if (!WriteTs(sources, CompleteGerman(), false) || !WriteTs(german, language, true))
        return {"fixture not written"};
    QString error;
    const QList<TsMessage> sourceTexts = ReadTsFile(sources, &error);
    const QList<TsMessage> read = ReadTsFile(german, &error);
    if (!error.isEmpty())
        return {error};
    return CheckMessageFile(sourceTexts, read);
}
} // namespace

TEST(MessageFileCheck, CompleteFilePasses)
{
    const QStringList problems = Check(CompleteGerman());
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

TEST(MessageFileCheck, ReportsEachFault)
{
    const struct
    {
        const char* name;
        std::function<void(QList<TsMessage>&)> spoil;
        const char* report;
    } cases[] = {
        {"unfinished", [](QList<TsMessage>& l) { l[1].finished = false; }, "\"Extract to \": unfinished"},
        {"missing", [](QList<TsMessage>& l) { l.removeAt(2); }, "read-only. \nDelete it?\": missing"},
        {"comment differs", [](QList<TsMessage>& l) { l[0].comment = "IDS_OTHER"; }, "(IDS_DRAG_DROP_OPEN): missing"},
        {"placeholder lost", [](QList<TsMessage>& l) { l[0].forms = QStringList{"Datei &öffnen"}; }, "placeholders"},
        {"placeholder swapped", [](QList<TsMessage>& l) { l[3].forms = QStringList{"<a href=\"%1\">%1</a>"}; },
         "placeholders"},
        {"accelerator lost", [](QList<TsMessage>& l) { l[0].forms = QStringList{"\"%1\" öffnen"}; }, "accelerator"},
        {"literal ampersand made a mark", [](QList<TsMessage>& l) { l[4].forms = QStringList{"Lizenz &Daten"}; },
         "accelerator"},
        {"tag lost", [](QList<TsMessage>& l) { l[3].forms = QStringList{"%2 (%1)"}; }, "HTML tags differ"},
        {"line break lost", [](QList<TsMessage>& l) { l[2].forms = QStringList{"Schreibgeschützt. Löschen?"}; },
         "line break"},
        {"trailing blank lost", [](QList<TsMessage>& l) { l[1].forms = QStringList{"Entpacken nach"}; }, "blanks"},
        {"shortcut translated", [](QList<TsMessage>& l) { l[5].forms = QStringList{"Strg+E"}; }, "shortcut"},
        {"empty", [](QList<TsMessage>& l) { l[1].forms = QStringList{""}; }, "empty translation"},
        {"%n lost in a form", [](QList<TsMessage>& l) { l[6].forms[0] = "Eine Datei ausgewählt"; }, "form 1: %n lost"},
        {"plural forms differ",
         [](QList<TsMessage>& l) { l[7].forms = QStringList{"%n Ordner ausgewählt"}; }, "plural forms"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<TsMessage> language = CompleteGerman();
        c.spoil(language);
        const QStringList problems = Check(language);
        ASSERT_EQ(1, problems.size()) << problems.join('\n').toStdString();
        EXPECT_TRUE(problems[0].contains(QString::fromUtf8(c.report))) << problems[0].toStdString();
    }
}

// Every language's file against the texts of today's sources, and the
// compiled file of each language in the program's resources.
TEST(TranslationsMessageFiles, EveryLanguageTranslatesEverySourceText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString templateFile = dir.filePath("zq.ts");
    QProcess lupdate;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LUPDATE", ZQ_LUPDATE);
    lupdate.setProcessEnvironment(env);
    lupdate.start("bash", {ZQ_SOURCE_DIR "/scripts/update-translations", "--template", templateFile});
    ASSERT_TRUE(lupdate.waitForFinished(300000));
    ASSERT_EQ(0, lupdate.exitCode()) << lupdate.readAllStandardError().toStdString();
    QString error;
    const QList<TsMessage> sourceTexts = ReadTsFile(templateFile, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_GT(sourceTexts.size(), 100);

    const QStringList files = QDir(ZQ_SOURCE_DIR "/resources/translations").entryList({"zq_*.ts"}, QDir::Files);
    QStringList present;
    for (const QString& f : files)
        present << f.mid(3, f.size() - 6);
    EXPECT_EQ(kLanguages, present);

    for (const QString& lang : kLanguages) {
        SCOPED_TRACE(lang.toStdString());
        const QList<TsMessage> messages =
            ReadTsFile(ZQ_SOURCE_DIR "/resources/translations/zq_" + lang + ".ts", &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        const QStringList problems = CheckMessageFile(sourceTexts, messages);
        EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problem(s), the first:\n"
                                        << problems.mid(0, 15).join('\n').toStdString();

        QTranslator compiled;
        ASSERT_TRUE(compiled.load(":/ZqARC/tr/bin/zq_" + lang + ".qm"));
        int untranslated = 0;
        for (const TsMessage& m : sourceTexts) {
            const QByteArray context = m.context.toUtf8(), source = m.source.toUtf8(), comment = m.comment.toUtf8();
            if (compiled.translate(context, source, comment.isEmpty() ? nullptr : comment.constData(),
                                   m.numerus ? 1 : -1)
                    .isEmpty())
                ++untranslated;
        }
        EXPECT_EQ(0, untranslated) << "texts the compiled file does not translate";
    }
}

// The finder of texts not handed to the translator, on a small piece of code.
TEST(MessageFileCheck, FindsTextsOutsideTheTranslator)
{
    const QString code = QStringLiteral(
        "#include \"some header file.h\"\n"
        "// \"A comment quoting words\"\n"
        "/* \"Another comment\n with words\" */\n"
        "void F() {\n"
        "    label->setText(tr(\"Wrapped in tr\"));\n"
        "    box.setTitle(QCoreApplication::translate(\"Ctx\",\n"
        "        \"Wrapped over lines\"));\n"
        "    const char* t = QT_TRANSLATE_NOOP(\"Ctx\", \"Marked for later\");\n"
        "    qWarning(\"Logged for the developer\"); qDebug() << \"Streamed to the log\";\n"
        "    char quote = '\"'; QString key = QStringLiteral(\"some_key.value\");\n"
        "    label->setText(QStringLiteral(\"Shown as it is\"));\n"
        "    Show(QString::fromLatin1(\"Can't do that\"), tr(\"Fine\"));\n"
        "    Note(QStringLiteral(\"it names \\\"%1\\\"\").arg(n)); static_assert(true, \"never shown to anyone\");\n"
        "}\n");
    const QList<UnwrappedText> found = FindUnwrappedTexts(code);
    QStringList shown;
    for (const UnwrappedText& t : found)
        shown << QStringLiteral("%1: %2").arg(t.line).arg(t.text);
    EXPECT_EQ((QStringList{"12: Shown as it is", "13: Can't do that", "14: it names \"%1\""}), shown)
        << shown.join('\n').toStdString();
}

// Every text of the graphical program's own code that reads as words is
// handed to the translator (and so, by the test above, translated in every
// language), or is one of the texts below: kept English on purpose, or
// never shown to the user.
TEST(TranslationsMessageFiles, EveryProgramTextGoesThroughTheTranslator)
{
    const QSet<QString> keptAsTheyAre = {
        // The message box's own buttons stay English in every language.
        "Ignore all",
        // The update-ready note and its title are English in every language.
        "Update is ready to be installed and will be applied at the next launch of Zq. ",
        "If you want to apply update immediately please re-start Zq manually.",
        // Names the desktop and the libraries know things by, never shown.
        "Default Applications", "UTF-8 file names", "dd-MMM-yyyy hh:mm:ss",
        // A network reply's error text the preview never shows.
        "Only local content is shown in a preview",
        // MuPDF's exception text inside the preview process.
        "not a PDF document",
        // Why the archive plug-in did not load: kept for the developer, the
        // user sees only that the archive cannot be opened.
        "the archive plug-in has no entry point %1", "cannot load %1: %2", "unknown error",
        // The open-action dialog's counts in English, used only while the
        // language is English (the other languages translate plural forms).
        "1 folder selected", "1 file selected", "1 item selected", "1 archive selected", "%1 folders selected",
        "%1 files selected", "%1 items selected", "%1 archives selected",
        // Forms of ZqManager's command line in its usage text: typed as they
        // stand in every language.
        "ZqManager PATH", "ZqManager x [-enc=CODEPAGE] [-pass=PASSWORD] [-f] ARCHIVE|@LIST DESTINATION [-SHOW]",
        "ZqManager a [-tzq|-tzip] [-pass=PASSWORD] [-f] ARCHIVE SOURCE...|@LIST",
    };
    const QStringList folders = {"app",        "backends",   "browsing", "desktop", "dialogs", "engine",
                                 "foundation", "operations", "preview",  "web",     "zqformat"};
    QStringList problems;
    for (const QString& folder : folders) {
        QDirIterator files(ZQ_SOURCE_DIR "/src/" + folder, {"*.cpp", "*.h"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            for (const UnwrappedText& t : FindUnwrappedTexts(QString::fromUtf8(file.readAll())))
                if (!keptAsTheyAre.contains(t.text))
                    problems << QStringLiteral("src/%1:%2: \"%3\"")
                                    .arg(QDir(ZQ_SOURCE_DIR "/src").relativeFilePath(file.fileName()))
                                    .arg(t.line)
                                    .arg(t.text);
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// Labels that one window shows one above the other say different things in
// every language: the extraction's unpacked size (the whole content) and
// extracted size (what was written), the archiving's original and
// compressed sizes.
TEST(TranslationsMessageFiles, LabelsShownTogetherStayApart)
{
    const QList<QPair<QString, QString>> together = {{"Unpacked size:", "Extracted size:"},
                                                     {"Original size:", "Compressed size:"}};
    for (const QString& lang : kLanguages) {
        SCOPED_TRACE(lang.toStdString());
        QString error;
        const QList<TsMessage> messages =
            ReadTsFile(ZQ_SOURCE_DIR "/resources/translations/zq_" + lang + ".ts", &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        const auto translation = [&messages](const QString& source) {
            for (const TsMessage& m : messages)
                if (m.context == "QObject" && m.source == source && !m.forms.isEmpty())
                    return m.forms.first();
            return QString();
        };
        for (const auto& pair : together) {
            const QString first = translation(pair.first), second = translation(pair.second);
            ASSERT_FALSE(first.isEmpty()) << pair.first.toStdString();
            EXPECT_NE(first, second) << pair.first.toStdString() << " and " << pair.second.toStdString() << ": "
                                     << first.toStdString();
        }
    }
}
