#pragma once
// The preview pane's view of one picture or one page of a PDF document.
//
// A picture larger than the view is shown scaled down to fit it; a click on
// it toggles natural size (announced by bigImageModeSig / smallImageModeSig).
// For a PDF the view keeps the document's path and password, draws the asked
// page at 90 dpi through a fresh QPdfRender, turns pages with the mouse wheel
// and writes "<file name>   [page N of M]" into the caption label it is given.
//
// Contract: GUI thread only; loading and turning pages render synchronously
// in the calling slot. loadImage leaves the view as it was for a file that
// does not decode or whose size exceeds the preview bound; loadPDF returns 0
// or the renderer's code (1 password needed, 2 wrong password, 3 cannot be
// opened or has no pages, 4 page cannot be drawn, 5 incomplete) and then keeps
// the previous content. A page that cannot be drawn on setPage keeps the
// previous picture while the caption names the new page.
#include <QPixmap>
#include <QScrollArea>
#include <QString>

class CClickableLabel;
class QLabel;

class CScrollImage : public QScrollArea
{
    Q_OBJECT

public:
    explicit CScrollImage(QWidget* parent = nullptr);

    // Puts a centred picture label into `widget` and shows `widget` in the
    // scroll area (hides QScrollArea's).
    void setWidget(QWidget* widget);
    void loadImage(const QString& path);
    int loadPDF(const QString& path, QLabel* captionLabel, const QString& password);
    // Forgets the PDF (path, password, caption text, page count); the picture
    // and the caption label stay. Hides QWidget's close().
    void close();
    // Pages of the loaded PDF, else 1 when a picture is held, else 0.
    int pagesCount() const;
    bool isPdfLoaded() const;

public slots:
    void setPage(int page);

signals:
    void bigImageModeSig();
    void smallImageModeSig();
    void pageChanged(int page);

protected slots:
    void onImageClick();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Mode { Fitted, NaturalSize };

    void clear();
    int drawPdfPage(const QString& path, const QString& password, int page, int& count);
    void incrementPage(int delta);
    void updatePdfPageLabel();
    void updateCursorAndCurrentMode();
    void layoutPicture();
    bool holdsPicture() const;

    CClickableLabel* pictureLabel = nullptr;
    QPixmap picture;
    int pictureWidth = -1;
    int pictureHeight = -1;
    bool fitMode = true;
    Mode announcedMode = Mode::NaturalSize;
    QString pdfPath;
    QString pdfPassword;
    int currentPage = -1;
    int pageCount = 0;
    QLabel* captionLabel = nullptr;
    QString captionText;
};
