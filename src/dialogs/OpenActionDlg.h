#pragma once
// Asks what to do with an archive: view it in Zq (command-line form only) or
// extract it into the archive's folder, a folder named after it, a new or an
// existing folder; can store the answer as the preferred open action. The
// dialog only chooses and remembers; it extracts nothing.
//
// Contract: main thread only. Build on the stack with one of the four
// constructors, run exec() (blocks), then read Action(): 0 view, 1 folder
// named after the archive (several archives: one each), 2 new folder, 3 the
// archive's folder, 5 existing folder; -1 after Cancel, Escape, closing the
// window or the "Set default action..." link. Accepting the always row
// returns 5 and stores 5 as "PreferredExtractOpenAction"; in the
// command-line form a ticked remember box stores the action as
// "PreferredOpenAction". The command-line form sends one usage request.
#include <QDialog>
#include <QIcon>
#include <QString>
#include <QStringList>

#include "ui_OpenActionDlg.h"

class QListWidgetItem;

class COpenActionDlg : public QDialog
{
    Q_OBJECT

public:
    enum Action
    {
        Cancelled = -1,
        View = 0,
        ExtractToNamedFolder = 1,
        ExtractToNewFolder = 2,
        ExtractHere = 3,
        ExtractToExistingFolder = 5,
        AlwaysExtractToExistingFolder = 7
    };

    // Command line: one archive file.
    COpenActionDlg(const QString& archivePath, QWidget* parent);
    // One item inside an open archive; header is the item's name.
    COpenActionDlg(const QString& header, const QString& archivePath, bool offerAlways, QWidget* parent);
    // Several items inside an open archive.
    COpenActionDlg(int folders, int files, const QString& archivePath, bool offerAlways, QWidget* parent);
    // Whole archives: one target path per archive (folder, "/", base name).
    // The targets carry no extension: `firstArchive`, the first archive's
    // own path, gives the picture of its type for a single archive.
    COpenActionDlg(const QStringList& targets, bool offerAlways, QWidget* parent,
                   const QString& firstArchive = QString());

    int Action() const { return m_action; }

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The texts of the several-items and archives headers for `count`.
    static QString ItemsSelectedText(int folders, int files);
    static QString ArchivesSelectedText(int count);

    Ui_COpenActionDlg ui;

private slots:
    void onLblSetDefaultActionLinkClicked();
    void acceptAndRemember();
    void flushOpenAction();
    void onListWidgetRowChanged(int row);
    void onListWidgetItemClicked(QListWidgetItem* item);

private:
    void InitCommon(const QString& name, const QString& folderName, const QString& header, const QIcon& icon,
                    bool several, bool offerAlways);
    void FillList(const QString& name, const QString& folderName, bool several, bool offerAlways);
    // The one-item, several-items and archives forms: no view, no remember.
    void ExtractOnly();
    void SetExtractButton(int row);
    // Lays the dialog out again and fixes its size there.
    void FixSize();

    int m_action = Cancelled;
    bool m_nameIsFolder = false; // the name given is the target folder's, not an archive's
    QString m_namedFolder;       // the folder named after the archive, when its folder is known
    bool m_answered = false; // accepted or rejected: focus changes no longer choose
    QString m_alwaysText;
};
