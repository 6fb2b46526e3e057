// The open-action dialog in its four forms: the rows and the values they
// give, the header, title and count texts, what is stored as the preferred
// action, the always row, the usage request of the command-line form and
// every way to cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QHash>
#include <QListWidget>
#include <QLocale>
#include <QTest>

#include "app/ZqResources.h"
#include "dialogs/OpenActionDlg.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ModalDriver.h"
#include "web/HttpSenderManager.h"

#include "DialogsKit.h"

namespace
{
// Prepares the shared state that the dialog reads: the settings, the default locale and the
// request hook. Requests made by a dialog end up in sent instead of going out, and the preferred
// actions start from a known value. The tests build one of the four dialog forms, drive it through
// ModalDriver while exec() runs, and then check Action(), the texts and the stored settings.
class OpenActionDlg : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The lines below and the tests write settings, so nothing may run unless those are
        // isolated.
        ASSERT_TRUE(kSettingsIsolated);
        InitZqResources();
        // The expected texts are the English ones, and CountTexts changes the default locale, so
        // each test sets it anew.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The hook keeps a pointer to this fixture and must not outlive it; the one it replaces is
        // kept for TearDown to put back.
        m_previous = CHttpSenderManager::SetRequestHook([this](const QString& url) {
            EXPECT_TRUE(url.startsWith(kRequestEndpoint)) << url.toStdString();
            // Keeps only what follows the endpoint, so the tests compare short paths.
            sent << url.mid(kRequestEndpoint.size());
        });
        CZqArcSettings::instance().SetUserValue(Const::SendStats, true);
        CZqArcSettings::instance().SetUserValue(Const::MakerEndpointHost, QStringLiteral("127.0.0.1:9"));
        // The rows checked in these tests carry 1, 2, 3, 5 and 7, so a 4 read back later shows
        // that no row's value was stored.
        Settings().SetPreferredOpenAction(4);
        Settings().SetPreferredExtractOpenAction(4);
    }
    // The hook and the settings live longer than the fixture. Both are put back here, with sending
    // switched off and the host cleared, so that later tests start without them.
    void TearDown() override
    {
        CHttpSenderManager::SetRequestHook(m_previous);
        CZqArcSettings::instance().SetUserValue(Const::SendStats, false);
        CZqArcSettings::instance().SetUserValue(Const::MakerEndpointHost, QString());
    }
    static CZqArcSettings& Settings() { return CZqArcSettings::instance(); }

    // The row texts from top to bottom; the positions match those in Values().
    static QStringList Rows(const COpenActionDlg& d)
    {
        QStringList rows;
        for (int i = 0; i < d.ui.lstChoiseList->count(); ++i)
            rows << d.ui.lstChoiseList->item(i)->text();
        return rows;
    }
    // Each row keeps its action number in Qt::UserRole. The number, not the row position, says
    // what the row does: row 0 carries 3.
    static QList<int> Values(const COpenActionDlg& d)
    {
        QList<int> values;
        for (int i = 0; i < d.ui.lstChoiseList->count(); ++i)
            values << d.ui.lstChoiseList->item(i)->data(Qt::UserRole).toInt();
        return values;
    }

    // The shortened addresses in the order in which the dialogs requested them.
    QStringList sent;

private:
    CHttpSenderManager::RequestHook m_previous;
};

TEST_F(OpenActionDlg, CommandLineFormRowsTitleFocusAndUsageRequest)
{
    COpenActionDlg d("/home/u/data.zip", nullptr);
    // The first two rows are made from the path: for data.zip in the folder u, value 3 names the
    // folder itself, "u", and value 1 a folder named after the archive inside it, "u/data".
    EXPECT_EQ(Rows(d), (QStringList{"\"u\"", "\"u/data\"", "New folder...", "Existing folder..."}));
    EXPECT_EQ(Values(d), (QList<int>{3, 1, 2, 5}));
    EXPECT_EQ(S(d.windowTitle()), "data.zip");
    EXPECT_EQ(S(d.ui.lblTargetName->text()), "data.zip");
    EXPECT_EQ(S(d.ui.btnView->text()), "  View in Zq");
    EXPECT_EQ(S(d.ui.btnExtract->text()), "  Extract to \"u/data\"  ");
    EXPECT_TRUE(d.ui.lblSetDefaultActionLink->text().contains("href=\"oa_settings\""));
    // Already there before exec(): the constructor makes the request, and its last part is the
    // archive's suffix.
    EXPECT_EQ(S(sent.join('\n')), "/builtin/stats/show/doa/ok/zip");

    // View has the focus: OK at once views.
    ModalDriver::ClickOnNextModal("OK");
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_EQ(d.Action(), COpenActionDlg::View);
    // The remember box was not ticked, so the choice is not stored.
    EXPECT_EQ(Settings().GetPreferredOpenAction(), 4);
}

TEST_F(OpenActionDlg, TheUsageSuffixIsTheCompleteSuffixPercentEncoded)
{
    // The suffix starts at the first dot of the file name, so data.tar.gz gives tar.gz. In the
    // second row the space becomes %20 and # becomes %23, which makes "z q#1" into z%20q%231. A
    // name without a dot still sends the request, with nothing after the last slash.
    const struct
    {
        const char* path;
        const char* request;
    } table[] = {
        {"/d/data.tar.gz", "/builtin/stats/show/doa/ok/tar.gz"},
        {"/d/my archive.z q#1", "/builtin/stats/show/doa/ok/z%20q%231"},
        {"/d/noext", "/builtin/stats/show/doa/ok/"},
    };
    for (const auto& row : table) {
        sent.clear();
        COpenActionDlg d(row.path, nullptr);
        EXPECT_EQ(S(sent.join('\n')), row.request);
    }
    // The other forms send nothing.
    sent.clear();
    // One dialog for each remaining constructor: a single item, counts of folders and files, and a
    // list of archives.
    COpenActionDlg item("a.txt", "/d/data.zip", false, nullptr);
    COpenActionDlg items(1, 2, "/d/data.zip", false, nullptr);
    COpenActionDlg archives(QStringList{"/d/data"}, false, nullptr);
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(OpenActionDlg, ARememberedRowIsStoredOnlyWithTheTick)
{
    for (bool tick : {true, false}) {
        SCOPED_TRACE(tick);
        // The ticked pass stores 3, so the unticked one has to start from 4 again to show that it
        // stores nothing.
        Settings().SetPreferredOpenAction(4);
        COpenActionDlg d("/home/u/data.zip", nullptr);
        ModalDriver::OnNextModal([tick](QWidget* w) {
            auto* dlg = static_cast<COpenActionDlg*>(w);
            QListWidget* list = dlg->ui.lstChoiseList;
            // A list view takes mouse events on its viewport, and visualItemRect() gives
            // coordinates in that viewport. Row 0 is the one with value 3, ExtractHere.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualItemRect(list->item(0)).center());
            dlg->ui.cbRememberChoice->setChecked(tick);
            ModalDriver::ClickButton(w, "OK");
        });
        EXPECT_EQ(d.exec(), QDialog::Accepted);
        EXPECT_EQ(d.Action(), COpenActionDlg::ExtractHere);
        EXPECT_EQ(Settings().GetPreferredOpenAction(), tick ? 3 : 4);
    }
}

TEST_F(OpenActionDlg, TheAlwaysRowReturnsFiveAndStoresItAsTheExtractAction)
{
    // With the third argument true the list has a fifth row, value 7.
    COpenActionDlg d("a.txt", "/d/data.zip", true, nullptr);
    ASSERT_EQ(Values(d), (QList<int>{3, 1, 2, 5, 7}));
    EXPECT_EQ(S(Rows(d).last()), "Always extract to existing folder");
    ModalDriver::OnNextModal([](QWidget* w) {
        auto* dlg = static_cast<COpenActionDlg*>(w);
        // Row 4 is the one with value 7; the text of the extract button follows the current row.
        dlg->ui.lstChoiseList->setCurrentRow(4);
        EXPECT_EQ(S(dlg->ui.btnExtract->text()), "  Always extract to existing folder");
        ModalDriver::ClickButton(w, "OK");
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_EQ(d.Action(), COpenActionDlg::ExtractToExistingFolder);
    // The 7 does not leave the dialog: both the answer and the stored value are the plain
    // existing-folder action, 5. It is stored without the test ticking the remember box, and under
    // the extract action, so the open action stays at 4.
    EXPECT_EQ(Settings().GetPreferredExtractOpenAction(), 5);
    EXPECT_EQ(Settings().GetPreferredOpenAction(), 4);
}

TEST_F(OpenActionDlg, CancelEscapeAndCloseGiveMinusOneAndStoreNothing)
{
    const std::function<void(QWidget*)> declines[] = {
        [](QWidget* d) { ModalDriver::ClickButton(d, "Cancel"); },
        [](QWidget* d) { ModalDriver::PressKey(d, Qt::Key_Escape); },
        [](QWidget* d) { d->close(); },
    };
    for (const auto& decline : declines) {
        COpenActionDlg d("/home/u/data.zip", nullptr);
        ModalDriver::OnNextModal([&](QWidget* w) {
            auto* dlg = static_cast<COpenActionDlg*>(w);
            // A row with value 3 is chosen and the box ticked, so that OK would have stored 3.
            // Only then does the 4 read afterwards show that declining drops the choice.
            dlg->ui.lstChoiseList->setCurrentRow(0);
            dlg->ui.cbRememberChoice->setChecked(true);
            decline(w);
        });
        EXPECT_EQ(d.exec(), QDialog::Rejected);
        EXPECT_EQ(d.Action(), COpenActionDlg::Cancelled);
        EXPECT_EQ(Settings().GetPreferredOpenAction(), 4);
    }
}

TEST_F(OpenActionDlg, TheSettingsLinkHidesTheDialogOpensTheSettingsAndCancels)
{
    COpenActionDlg d("/home/u/data.zip", nullptr);
    bool hiddenWhileSettingsShown = false;
    QString settingsClass;
    ModalDriver::OnNextModal([&](QWidget* w) {
        auto* dlg = static_cast<COpenActionDlg*>(w);
        // A chosen row must not turn into the answer when the dialog ends through the link.
        dlg->ui.lstChoiseList->setCurrentRow(0);
        // Armed inside the first action and before the link is activated, since the settings open
        // as a second modal dialog on top of this one.
        ModalDriver::OnNextModal([&](QWidget* settings) {
            settingsClass = settings->metaObject()->className();
            // Has to be read while the settings are open; after exec() the dialog is hidden in any
            // case.
            hiddenWhileSettingsShown = !dlg->isVisible();
            settings->close();
        });
        // Emits the label's own signal with the href that the command-line form puts in its text,
        // in place of a click on the link.
        emit dlg->ui.lblSetDefaultActionLink->linkActivated("oa_settings");
    });
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    EXPECT_EQ(S(settingsClass), "COptionsDlg");
    EXPECT_TRUE(hiddenWhileSettingsShown);
    EXPECT_EQ(d.Action(), COpenActionDlg::Cancelled);
}

TEST_F(OpenActionDlg, TheExtractOnlyFormsStartWithOneAndHideViewAndRemember)
{
    // Declared before the dialogs so that it is destroyed after them: a Qt parent deletes its
    // children, and these live on the stack.
    QWidget parent;
    COpenActionDlg item("report.txt", "/d/data.zip", false, &parent);
    COpenActionDlg items(2, 3, "/d/data.zip", false, &parent);
    COpenActionDlg archives(QStringList{"/d/x", "/d/y"}, false, &parent);
    // The archive's name, or the program's for several archives.
    const QHash<COpenActionDlg*, QString> titles = {{&item, "data.zip"}, {&items, "data.zip"}, {&archives, "Zq"}};
    for (COpenActionDlg* d : {&item, &items, &archives}) {
        EXPECT_EQ(S(d->windowTitle()), S(titles.value(d)));
        // The answer is set before exec(), with no row chosen by the test.
        EXPECT_EQ(d->Action(), COpenActionDlg::ExtractToNamedFolder);
        ModalDriver::OnNextModal([](QWidget* w) {
            auto* dlg = static_cast<COpenActionDlg*>(w);
            // Checked while the dialog is open, because isVisible() is false for every child of a
            // dialog that is not shown.
            EXPECT_FALSE(dlg->ui.btnView->isVisible());
            EXPECT_FALSE(dlg->ui.cbRememberChoice->isVisible());
            ModalDriver::ClickButton(w, "OK");
        });
        EXPECT_EQ(d->exec(), QDialog::Accepted);
        EXPECT_EQ(d->Action(), COpenActionDlg::ExtractToNamedFolder);
    }
    EXPECT_EQ(S(item.ui.lblTargetName->text()), "report.txt");
    EXPECT_EQ(S(items.ui.lblTargetName->text()), "5 items selected");
    EXPECT_EQ(S(archives.ui.lblTargetName->text()), "2 archives selected");
    EXPECT_EQ(Rows(archives).at(1), QString("Separate Folders"));
}

TEST_F(OpenActionDlg, OneArchiveShowsThePictureOfItsOwnType)
{
    QWidget parent;
    // Turns the label's picture into an image, since pixmaps cannot be compared with each other.
    auto picture = [](const COpenActionDlg& d) { return d.ui.lblZqIcon->pixmap(Qt::ReturnByValue).toImage(); };
    // The item form names the archive itself and so shows its type.
    const COpenActionDlg zipItem("a.txt", "/d/data.zip", false, &parent);
    const COpenActionDlg zqItem("a.txt", "/d/data.zq", false, &parent);
    // If the two types shared one picture, the comparisons below would hold whichever type the
    // dialog took.
    ASSERT_NE(picture(zipItem), picture(zqItem)) << "ZIP and Zq archives have pictures of their own";

    // The path in the list has no extension, so the type can only come from the last argument.
    const COpenActionDlg zip(QStringList{"/d/data"}, false, &parent, "/d/data.zip");
    const COpenActionDlg zq(QStringList{"/d/data"}, false, &parent, "/d/data.zq");
    EXPECT_EQ(picture(zip), picture(zipItem));
    EXPECT_EQ(picture(zq), picture(zqItem));
}

TEST_F(OpenActionDlg, CountTexts)
{
    // Folders alone and files alone have their own noun, singular for 1. As soon as both are
    // present the text counts items with the sum, so 2 folders and 3 files give 5, and the
    // smallest mixed case, 1 and 1, is already plural.
    const struct
    {
        int folders;
        int files;
        const char* text;
    } table[] = {
        {2, 3, "5 items selected"},  {1, 0, "1 folder selected"}, {4, 0, "4 folders selected"},
        {0, 1, "1 file selected"},   {0, 7, "7 files selected"},  {1, 1, "2 items selected"},
    };
    for (const auto& row : table)
        EXPECT_EQ(S(COpenActionDlg::ItemsSelectedText(row.folders, row.files)), row.text);
    EXPECT_EQ(S(COpenActionDlg::ArchivesSelectedText(3)), "3 archives selected");

    // Other languages go through the translator with the count as plural;
    // without a translation of the text (none is shipped) they read the
    // English forms too, never "item(s)".
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
        QLocale::setDefault(locale);
        EXPECT_EQ(S(COpenActionDlg::ItemsSelectedText(2, 3)), "5 items selected");
        EXPECT_EQ(S(COpenActionDlg::ItemsSelectedText(1, 0)), "1 folder selected");
        EXPECT_EQ(S(COpenActionDlg::ArchivesSelectedText(3)), "3 archives selected");
    }
    // The default locale belongs to the whole process, so it is set back for tests outside this
    // fixture.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

TEST_F(OpenActionDlg, LongNamesAndTheRootFolder)
{
    const QString longName = QString(56, QLatin1Char('n')) + ".zip"; // 60
    const QString longFolder = QString(60, QLatin1Char('f'));
    COpenActionDlg d("/" + longFolder + "/" + longName, nullptr);
    // 24 characters, three dots and the last 23 make 50 out of 60, and the extension stays
    // readable. The label and the title are both shortened this way.
    const QString shortName = longName.left(24) + "..." + longName.right(23);
    EXPECT_EQ(d.ui.lblTargetName->text(), shortName);
    EXPECT_EQ(d.windowTitle(), shortName);
    const QString shortFolder = longFolder.left(24) + "..." + longFolder.right(23);
    EXPECT_EQ(Rows(d).at(0), "\"" + shortFolder + "\"");

    // An archive directly in the root has a parent folder without a name, so the first row shows
    // empty quotes and the second "/data".
    COpenActionDlg root("/data.zip", nullptr);
    EXPECT_EQ(Rows(root).mid(0, 2), (QStringList{"\"\"", "\"/data\""}));
}

// The footer holds the remember box and the OK and Cancel buttons side by
// side: at the program's text size and at a larger one, none of them covers
// another, the box shows its whole text and all three lie inside the footer.
TEST_F(OpenActionDlg, TheFooterShowsTheRememberBoxAndTheButtonsWhole)
{
    // The application font applies to every later window in the process; it is kept here and put
    // back at the end.
    const QFont original = QApplication::font();
    for (const qreal scale : {1.0, 1.6}) {
        SCOPED_TRACE(scale);
        QFont font = original;
        font.setPointSizeF(original.pointSizeF() * scale);
        // Set before the dialog is built, so the dialog is laid out for this size from the start.
        QApplication::setFont(font);
        COpenActionDlg d("/home/user/Downloads/holiday photos.zip", nullptr);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        // Gives a widget's rectangle in dialog coordinates. Each widget's own geometry is relative
        // to its parent, so rectangles from different parents could not be compared directly.
        const auto box = [&](QWidget* w) { return QRect(w->mapTo(&d, QPoint(0, 0)), w->size()); };
        const QRect remember = box(d.ui.cbRememberChoice);
        const QRect ok = box(d.ui.btnOK);
        const QRect cancel = box(d.ui.btnCancel);
        const QRect footer = box(d.ui.frame);
        EXPECT_FALSE(remember.intersects(ok));
        EXPECT_FALSE(remember.intersects(cancel));
        EXPECT_FALSE(ok.intersects(cancel));
        // A box narrower than its size hint would cut off its text.
        EXPECT_GE(remember.width(), d.ui.cbRememberChoice->sizeHint().width());
        for (const QRect& r : {remember, ok, cancel}) {
            EXPECT_TRUE(footer.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
            // Being inside the footer is not enough, as the footer itself could reach past the
            // edge of the dialog.
            EXPECT_TRUE(d.rect().contains(r));
        }
        EXPECT_GE(ok.height(), d.ui.btnOK->sizeHint().height());

        // Where the box is hidden, its width is not kept.
        COpenActionDlg items(2, 5, "/home/user/Downloads/holiday photos.zip", true, nullptr);
        EXPECT_LT(items.width(), d.width());
    }
    QApplication::setFont(original);
}
} // namespace
