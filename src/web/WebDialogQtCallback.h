#pragma once
// CWebDialogQtCallback: a web dialog as its page object sees it. The page
// object calls these on the GUI thread while the dialog lives; it never
// deletes the dialog, so the interface has no virtual destructor.
class CWebDialogQtCallback
{
public:
    virtual void OnLoadFinished(bool ok) = 0;
    // The page's script context was reset and the page object added again.
    virtual void OnJavaScriptWindowObjectCleared() = 0;
    virtual void OnMainBtnClick() = 0;
    virtual void OnClose() = 0;
    // A page changed the interface language.
    virtual void OnLocaleChangedImpl() {}

protected:
    ~CWebDialogQtCallback() = default;
};
