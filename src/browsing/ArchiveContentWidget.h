#pragma once
// CArchiveContentWidget: the main window's file list, a six-column table of
// the current walker's listing (folders and archives alike). It keeps its own
// row selection, sorts with rules that keep the "." or ".." row and folders on
// top, paints a hover row and a focus frame round the current row, handles a
// file manager's keys and mouse and renames in place.
// CArchiveContentWidgetItem: a cell carrying the sort rules.
// CArchiveContentItemDelegate: paints the cells and makes the rename editor.
//
// Contract: GUI thread only; nothing blocks. SetItemDescrList keeps its own
// (implicitly shared) copy of the listing it is given, so a walker that
// regenerates its listing later cannot leave the list reading freed or
// shorter data; every row read is bounds-checked and a row without a record
// is skipped. A sort column outside the header is ignored. Keys arriving
// before the first listing are not handled.
#include <QBrush>
#include <QItemDelegate>
#include <QList>
#include <QPen>
#include <QSharedPointer>
#include <QStringList>
#include <QTableWidget>

#include "engine/ItemDescr.h"

class CZqFileIconProvider;
class CArchiveContentWidgetDragEventCallback;

class CArchiveContentWidgetItem : public QTableWidgetItem
{
public:
    explicit CArchiveContentWidgetItem(const QString& text, int type = Type);
    bool operator<(const QTableWidgetItem& other) const override;

    int m_kind = 0; // column kind: 0 name … 5 protection
};

class CArchiveContentItemDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit CArchiveContentItemDelegate(QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

protected:
    void drawFocus(QPainter*, const QStyleOptionViewItem&, const QRect&) const override {}
    // A name cell in a right-to-left layout is drawn in the direction of the
    // name's own first strong letter, as a unit (an isolated run): "2026.zq"
    // keeps its extension at its end. Only the drawing changes: the cell's
    // text stays the name.
    void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                     const QString& text) const override;

private:
    QPen m_pen;
    mutable bool m_paintingName = false; // paint() is drawing a cell of the Name column
};

class CArchiveContentWidget : public QTableWidget
{
    Q_OBJECT
    friend class CArchiveContentWidgetItem;
    friend class CArchiveContentItemDelegate;

public:
    explicit CArchiveContentWidget(QWidget* parent = nullptr);
    ~CArchiveContentWidget() override;

    // Shows a listing; `select` names the rows to select (empty: row 0).
    void SetItemDescrList(const QList<QSharedPointer<CItemDescr> >* listing, bool isArc, bool isProtected,
                          const QStringList& select);
    // The record of listing position `pos`, null when there is none.
    CItemDescrPtr ItemAt(int pos) const;
    // The listing position a row shows, -1 for none.
    int ListingPos(int row) const;

    void tableEditItem(QTableWidgetItem* item);
    void setCurrentMouseHoverRow(int row);
    int currentMouseHoverRow() const { return m_hoverRow; }

    void setSorting(int column, Qt::SortOrder order);
    void sortColumnByIndex(int column);
    void storeSorting();
    void restoreSorting();
    void freezSorting();

    void setRowSelect(int row, int count, bool select);
    bool isRowSelected(int row) const;
    void raiseSelectionMode() { m_extended = true; }
    void resetSelectionMode() { m_extended = false; }
    bool isExtendedSelection() const { return m_extended; }
    QRect rowRect(int row) const;
    QList<int> selectedRows() const;

    void setDragCallback(CArchiveContentWidgetDragEventCallback* callback) { m_dragCallback = callback; }

    // Column widths per view kind, for the life of the list.
    int m_arcWidths[6] = {270, 80, 120, 190, 80, 100};
    int m_folderWidths[6] = {270, 80, 120, 270, 0, 0};

signals:
    void itemDescrSelected(int pos);
    void itemEdited(QTableWidgetItem* item);
    void sizeRequested(bool forAllSelectedAndFocused);
    void backPressed();
    void frontPressed();
    void ctrlAndCharPressed(int key);
    void tabKeyPressed();
    void currentItemChanged(QTableWidgetItem* item);
    void contentSelectionDrag();

public slots:
    void onCellDoubleClicked(int rowIndex, int columnIndex);
    void onEditingItemFinished(QTableWidgetItem* item);
    void onCurrentItemChanged(QTableWidgetItem* current, QTableWidgetItem* previous);
    void onItemEditorConfigured();
    void editColumns(bool isArc, bool isProtected, bool& resort);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillRow(int row, int pos);
    bool LeadingDots() const;
    void SelectMove(int from, int to, bool shift, bool ctrl);
    void SelectOnly(int row);
    int RowOfItem(QTableWidgetItem* item) const;
    void SetCurrentRow(int row);

    QList<QSharedPointer<CItemDescr> > m_listing; // own shared copy of the shown listing
    bool m_hasListing = false;
    bool m_isArc = false;
    bool m_isProtected = false;
    CZqFileIconProvider* m_fip;
    QTableWidgetItem* m_editedItem = nullptr;
    QObject* m_editor = nullptr;
    int m_sortColumn = 0;
    int m_sortOrder = Qt::AscendingOrder;
    bool m_sortingEnabled = true;
    int* m_curWidths = m_folderWidths;
    // Widens the first width of the Modified column to a whole date and time.
    void FitDateColumn();
    bool m_firstUpdate = true;
    bool m_dragArmed = false;
    bool m_dragStarted = false;
    QPoint m_pressPos;
    CArchiveContentWidgetDragEventCallback* m_dragCallback = nullptr;
    int m_hoverRow = -1;
    QBrush m_savedHoverBrush;
    QTableWidgetItem* m_pressedItem = nullptr;
    int m_pendingSelectRow = -1;
    int m_pendingDeselectRow = -1;
    QTableWidgetItem* m_shiftAnchor = nullptr;
    bool m_extended = false;
};
