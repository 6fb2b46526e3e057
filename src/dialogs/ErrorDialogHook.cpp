/*
 * Runs the error dialog to its end, then opens the HTML window only for answer 2, under the same
 * parent.
 */
#include "dialogs/ErrorDialogHook.h"

#include <QIcon>

#include "app/ZqResources.h"
#include "dialogs/ErrorHandlerDlg.h"
#include "dialogs/HtmlFileViewDlg.h"

int ShowErrorDialog(const QString& title, const QString& text, bool flag, bool htmlMode, const QString& path)
{
    QWidget* parent = CErrorHandler::DialogParent();
    int answer = 0;
    {
        CErrorHandlerDlg dialog(title, text, parent, flag, htmlMode);
        dialog.setWindowIcon(QIcon(QStringLiteral(":/ZqARC/Resources/zq_prog.ico")));
        dialog.exec();
        // Copied out because the dialog is destroyed at the end of this block, before the HTML
        // window opens.
        answer = dialog.answer();
    }
    if (answer == 2) {
        CHtmlFileViewDlg page(path, parent);
        if (page.load())
            page.exec();
    }
    return answer;
}

CErrorHandler::ShowErrorImplFn InstallErrorHandlerDlg()
{
    InitZqResources();
    return CErrorHandler::GetInstance().SetShowErrorImplHook(&ShowErrorDialog);
}
