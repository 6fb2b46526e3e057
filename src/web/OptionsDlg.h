#pragma once
// COptionsDlg: the settings dialog. It shows the compiled-in settings pages
// in the current language and places itself in their script context as
// "parentWebView"; each page call reads or stores one setting at once (there
// is no apply or cancel step). It also holds the association and
// default-open-action operations shared with the other web dialogs.
//
// Contract: GUI thread only; modal (the opener runs exec()). The pages load
// only compiled-in content and never reach remote or file addresses. The
// association operations block while the desktop's tools run (CXdgMime).
// Failures are not reported: the pages read
// the real state back after every change.
#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>

class QVBoxLayout;
class QWebView;

class COptionsDlg : public QDialog
{
    Q_OBJECT

public:
    // One flag per archive kind, in the order of kUnpackExt; true when the
    // program is the desktop's default application for the kind.
    using Associations = std::array<bool, 14>;
    static const std::array<const char*, 14> kUnpackExt;
    // Pages see flags 0..10 as bits of one number.
    static constexpr int kPageKinds = 11;

    // The section to open after the first load.
    enum EOptionDlgPage
    {
        PageNone = -1,
        PageOpenAction = 0,
        PageLanguage = 1,
        PageExpert = 2
    };

    COptionsDlg(QWidget& parent, EOptionDlgPage page);
    ~COptionsDlg() override;

    void executeJavaScript(const QString& function, const QStringList& arguments);
    QString lastScript() const { return m_lastScript; }
    QWebView* view() const { return wvSettings; }

    // The index of the open-action radio button for a PreferredOpenAction
    // value; 0 (ask) for values the pages do not know.
    static int ConvertDOAForJS(int preferredOpenAction);
    static void ReadExtensionsAssociations(Associations& assoc, bool& canApply);
    // Changes only the kinds whose flag differs, then drops the icon
    // provider's cached type icons. Returns true.
    static bool AssociateExtensions(const Associations& old, const Associations& wanted);
    static int AssociationBits(const Associations& assoc);
    // Flags 0..10 from bits 0..10; higher bits are ignored.
    static Associations AssociationsFromBits(int bits);

    Q_INVOKABLE void SetupAssociations();
    Q_INVOKABLE bool ApplyAssociations(int x);
    Q_INVOKABLE int GetCurrentDOA();
    Q_INVOKABLE void ApplyDOAOpen();
    Q_INVOKABLE void ApplyDOAExtract();
    Q_INVOKABLE void ApplyDOAAskFolder();
    Q_INVOKABLE void ApplyDOAAskUser();
    Q_INVOKABLE bool DoShowHiddenFiles();
    Q_INVOKABLE void SetShowHiddenFiles(bool value);
    Q_INVOKABLE bool DoShowSmallToolBar();
    Q_INVOKABLE void SetShowSmallToolBar(bool value);
    Q_INVOKABLE bool DoAlwaysExtractBigButton();
    Q_INVOKABLE void SetAlwaysExtractBigButton(bool value);
    Q_INVOKABLE bool DoSendStats();
    Q_INVOKABLE void SetSendStats(bool value);
    Q_INVOKABLE bool DoAutoUpdate();
    Q_INVOKABLE void SetAutoUpdate(bool value);
    Q_INVOKABLE bool DoOpenTargetDirectoryAfterExtract();
    Q_INVOKABLE void SetOpenTargetDirectoryAfterExtract(bool value);
    Q_INVOKABLE bool DoSkipRootFolder();
    Q_INVOKABLE void SetSkipRootFolder(bool value);
    Q_INVOKABLE bool IsContextMenuIntegrationChangingEnabled();
    Q_INVOKABLE bool IsContextMenuIntegrationEnabled();
    Q_INVOKABLE void SetContextMenuIntegrationEnabled(bool value);
    Q_INVOKABLE bool IsShowFilesExtractedToStandardFolderEnabled();
    Q_INVOKABLE void SetShowFilesExtractedToStandardFolderEnabled(bool value);
    Q_INVOKABLE bool IsSkipProtectionAlert();
    Q_INVOKABLE void SetSkipProtectionAlert(bool value);
    Q_INVOKABLE QString GetUrlContent(QString url);
    Q_INVOKABLE bool IsUrlOnline();
    Q_INVOKABLE void SetLocale(QString localeISO);
    Q_INVOKABLE void OpenURLWithDS(QString url);
    // The address the languages section's "Help translate" opens; empty
    // when there is none, and the page then shows the entry disabled.
    Q_INVOKABLE QString GetTranslationUrl();
    Q_INVOKABLE QString GetTerminalPath();
    Q_INVOKABLE void SetTerminalPath(QString terminalPath);
    Q_INVOKABLE QString GetExternalEditorPath();
    Q_INVOKABLE void SetExternalEditorPath(QString path);
    Q_INVOKABLE QString GetExternalViewerPath();
    Q_INVOKABLE void SetExternalViewerPath(QString path);
    Q_INVOKABLE bool ShowNativeAssocDlg();
    Q_INVOKABLE void onClose();
    Q_INVOKABLE void ApplyBashPath();

private slots:
    void OnLoadFinished(bool);
    void OnJavaScriptWindowObjectCleared();

private:
    void retranslate();

    QVBoxLayout* verticalLayout_4;
    QWebView* wvSettings;
    Associations associations{};
    QString localFilePath;
    QString localUrl;
    int startPage;
    QString m_lastScript;
    // Whether the file manager can run, asked once per dialog: the answer
    // starts a program, and two sections ask it every time they are shown.
    int m_fileManagerInstalled = -1;
};

// The resource path of the settings index page for the current language:
// the language's own, else the part of its name before "_", else English.
QString DetectLocalFile();
