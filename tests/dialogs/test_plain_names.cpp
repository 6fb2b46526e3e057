// Names of entries and files in the dialogs are shown as they are: a name
// that looks like markup neither fakes another name, nor puts large text in
// a question, nor pulls in a picture. Every label of these dialogs either
// shows its text as plain text or holds the program's own markup.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <functional>
#include <memory>

#include "app/ZqResources.h"
#include "dialogs/AskRepackDlg.h"
#include "dialogs/DeleteFilesDlg.h"
#include "dialogs/DialogFit.h"
#include "dialogs/ErrorHandlerDlg.h"
#include "dialogs/FileReplaceDlg.h"
#include "dialogs/ItemExistsDlg.h"
#include "dialogs/MoveFilesDlg.h"
#include "dialogs/NewArchiveNameDlg.h"
#include "dialogs/OpenActionDlg.h"
#include "dialogs/PasswordDlg.h"
#include "dialogs/PlainTextLabels.h"
#include "dialogs/RepackDlg.h"
#include "dialogs/ZqMessageBox.h"
#include "foundation/Tools.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/TestFiles.h"

namespace plainnames
{
// An entry name as an archive may hold it, and a file name (no slash) of
// the same kind.
const QString kEntry = QStringLiteral("<b>big</b><img src=x>");
const QString kFile = QStringLiteral("<b>big<img src=x>.zq");

// What a label shows: its text as markup where it takes it for markup.
QString Shown(const QLabel& label)
{
    const QString text = label.text();
    const QString shown = IsShownAsRichText(text, label.textFormat())
                              ? QTextDocumentFragment::fromHtml(text).toPlainText()
                              : text;
    return QString(shown).remove(QChar(0x200B));
}

QString AllShown(const QWidget& dialog)
{
    QStringList shown;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        shown << Shown(*label);
    return shown.join(QLatin1Char('\n'));
}

class PlainNames : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        InitZqResources();
        setNeedToSendOpenZqStat(false);
        ASSERT_TRUE(m_dir.isValid());
        m_file = m_dir.filePath(kFile);
        TestFiles::Write(m_file, "content");
    }

    QTemporaryDir m_dir;
    QString m_file;
};

TEST_F(PlainNames, NamesThatLookLikeMarkupAreShownAsTheyAre)
{
    CAskFileInfo existing;
    existing.name = kFile;
    existing.directory = m_dir.path();
    existing.exists = true;
    existing.size = 7;
    const struct
    {
        const char* name;
        std::function<QDialog*()> make;
        QStringList names; // each must be shown as it is
    } rows[] = {
        {"password question", [&] { return new CPasswordDlg(nullptr, kFile, false, kEntry); }, {kFile, kEntry}},
        {"replace question", [&] { return new CFileReplaceDlg(existing, existing, nullptr, OWM_REPLACE | OWM_SKIP | OWM_RENAME); },
         {kFile}},
        {"extraction error", [&] {
             return new CErrorHandlerDlg("Cannot extract files from archive.", "\"" + kEntry + "\"\n\nPermission denied",
                                         nullptr, false, false);
         }, {kEntry}},
        {"stopped", [&] { return new CErrorHandlerDlg("Stopped " + kEntry, "\"" + m_file + "\"", nullptr, false, false); },
         {"Stopped " + kEntry, m_file}},
        {"skip question", [&] {
             return new CZqMessageBox(nullptr, "Extraction error " + kEntry, "Error extracting " + kEntry,
                                      QMessageBox::Ignore | QMessageBox::Abort, QMessageBox::Abort);
         }, {"Extraction error " + kEntry, "Error extracting " + kEntry}},
        {"item exists", [&] { return new CItemExistsDlg(m_file, 0, nullptr); }, {kFile}},
        {"repack question", [&] { return new CRepackDlg(nullptr, m_file, m_file); }, {kFile}},
        {"delete confirmation", [&] { return new CDeleteFilesDlg(m_file, DDM_DELETE_PERMANENTLY, nullptr); }, {kFile}},
        {"move confirmation", [&] { return new CMoveFilesDlg(m_file, nullptr); }, {kFile}},
        {"existing archive", [&] { return new CNewArchiveNameDlg(m_file, 0, nullptr); }, {kFile}},
        {"open action", [&] { return new COpenActionDlg(m_file, nullptr); }, {kFile}},
        {"format question", [&] { return new CAskRepackDlg(kEntry, nullptr); }, {kEntry}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<QDialog> dialog(row.make());
        const QString shown = AllShown(*dialog);
        for (const QString& name : row.names)
            EXPECT_TRUE(shown.contains(name)) << shown.toStdString();
        // No label is left to guess: each says how it shows its text.
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            EXPECT_NE(Qt::AutoText, label->textFormat()) << label->objectName().toStdString();
    }
}

TEST_F(PlainNames, OnlyLabelsLeftToGuessBecomePlainAndToolTipsShowMarkupAsText)
{
    QWidget form;
    auto* guessing = new QLabel(kEntry, &form);
    auto* link = new QLabel(&form);
    link->setTextFormat(Qt::RichText);
    link->setText("<a href=\"help\">Help</a>");
    ShowLabelsAsPlainText(&form);
    EXPECT_EQ(Qt::PlainText, guessing->textFormat());
    EXPECT_EQ(kEntry, Shown(*guessing));
    EXPECT_EQ(Qt::RichText, link->textFormat());
    EXPECT_EQ("Help", Shown(*link));

    const struct
    {
        QString text;
        bool unchanged;
    } tips[] = {
        {"Archive is damaged or broken. \"a.zip\"", true},
        {"a & b &amp; c", true},
        {"Archive is damaged or broken. \"" + kEntry + "\"", false},
        // Tool tips look for markup on the first line only.
        {"first line\n<img src=x>", true},
        {"<img src=x>  two  blanks\nsecond line", false},
    };
    for (const auto& tip : tips) {
        const QString shown = PlainToolTip(tip.text);
        EXPECT_EQ(tip.unchanged, shown == tip.text) << tip.text.toStdString();
        if (!tip.unchanged) {
            EXPECT_TRUE(Qt::mightBeRichText(shown));
            EXPECT_EQ(tip.text, QTextDocumentFragment::fromHtml(shown).toPlainText());
        }
    }
}

} // namespace plainnames
