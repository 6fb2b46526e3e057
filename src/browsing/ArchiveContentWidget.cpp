/*
 * Shows one folder listing as a table of six columns and turns keys, mouse and drags into
 * selection changes and signals. SetItemDescrList copies the listing and fills a row per record;
 * cells carry the record's listing position, so sorting moves the rows while the positions stay
 * valid, and ListingPos and ItemAt lead from a row back to its record. The view's own selection is
 * off: the handlers select through setRowSelect, and m_extended tells a plain key move to leave a
 * built-up selection alone. A rename runs from tableEditItem through the delegate's editor to
 * itemEdited, with m_editedItem marking it as pending. A refill destroys the cells, so stored cell
 * pointers and row numbers are reset there first.
 */
#include "browsing/ArchiveContentWidget.h"

#include <QApplication>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "browsing/ArchiveContentWidgetDragEventCallback.h"
#include "browsing/ZqFileIconProvider.h"
#include "foundation/Tools.h"

namespace
{
bool IsDotsName(const QString& name)
{
    return name == QLatin1String(".") || name == QLatin1String("..");
}

// The folder test keeps a plain file of such a name from counting, and a null record gives false.
bool IsDotsItem(const CItemDescrPtr& item)
{
    return item && item->IsDir() && IsDotsName(item->m_Path.m_Name);
}

// Protection rank: fully protected first, then partly, then not protected.
int ProtectionRank(quint32 attr)
{
    // The partly flag counts only together with the encrypted flag: without the latter the rank is
    // 2 whatever else is set.
    if (!(attr & ITEM_ATTR_ENCRYPTED))
        return 2;
    return (attr & ITEM_ATTR_PARTLY_ENCRYPTED) ? 1 : 0;
}

// Null for a cell that is in no table or in a table of another class; the comparison then falls
// back to the cell texts.
CArchiveContentWidget* ListOf(const QTableWidgetItem* item)
{
    return item ? qobject_cast<CArchiveContentWidget*>(item->tableWidget()) : nullptr;
}
} // namespace

// ---------------------------------------------------------------------------

CArchiveContentWidgetItem::CArchiveContentWidgetItem(const QString& text, int type)
    : QTableWidgetItem(text, type)
{
}

// Compares the records behind two cells rather than their texts, so sizes and dates sort by value.
// For a descending sort Qt calls this with the operands swapped, so whatever must stay on top in
// both orders has to give its answer according to the current order.
bool CArchiveContentWidgetItem::operator<(const QTableWidgetItem& other) const
{
    const CArchiveContentWidget* list = ListOf(this);
    bool okThis = false, okOther = false;
    const int posThis = data(Qt::UserRole).toInt(&okThis);
    const int posOther = other.data(Qt::UserRole).toInt(&okOther);
    const CItemDescrPtr a = (list && okThis) ? list->ItemAt(posThis) : CItemDescrPtr();
    const CItemDescrPtr b = (list && okOther) ? list->ItemAt(posOther) : CItemDescrPtr();
    // A cell without a valid listing position, or with a null record behind it, is compared by its
    // text.
    if (!a || !b)
        return QTableWidgetItem::operator<(other);

    // Read from the header, so the indicator must already show the new order when the sort runs;
    // sortByColumn sets it first.
    const bool ascending = list->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
    const bool dotsFirst = IsDotsItem(list->ItemAt(0));
    // Listing position 0, not row 0, marks the dots entry. It is the smaller one when ascending
    // and the greater one when descending, which puts it at the top both times.
    if (dotsFirst && posThis == 0)
        return ascending;
    if (dotsFirst && posOther == 0)
        return !ascending;
    // Folders stay ahead of files in both orders. Ascending, a folder is less than a file (true ==
    // true); descending, a file is less than a folder (false == false), and the greater one comes
    // first.
    if (a->IsDir() != b->IsDir())
        return a->IsDir() == ascending;

    // m_kind is the column number FillRow gave the cell. Column 3, the type description, has no
    // case of its own and sorts by its text.
    switch (m_kind)
    {
    case 0:
        return a->m_Path.m_Name.compare(b->m_Path.m_Name, Qt::CaseInsensitive) < 0;
    case 1:
        return a->m_Size < b->m_Size;
    case 4:
        return a->m_PackedSize < b->m_PackedSize;
    case 2:
        return a->m_Modified < b->m_Modified;
    case 5:
        // Ranks 0, 1, 2 put protected items first when ascending, then the partly protected, then
        // the rest.
        return ProtectionRank(a->m_Attr) < ProtectionRank(b->m_Attr);
    default:
        return QTableWidgetItem::operator<(other);
    }
}

// ---------------------------------------------------------------------------

CArchiveContentItemDelegate::CArchiveContentItemDelegate(QObject* parent)
    : QItemDelegate(parent)
{
    auto* view = qobject_cast<QTableView*>(parent);
    const QWidget* widget = qobject_cast<QWidget*>(parent);
    QStyleOptionViewItem option;
    // The style returns the grid colour as an int that holds an RGB value. Without a parent widget
    // the application's style answers instead.
    const int hint = (widget ? widget->style() : QApplication::style())
                         ->styleHint(QStyle::SH_Table_GridLineColor, &option, widget);
    // Width 0 makes a cosmetic pen: the line stays one pixel wide under any painter scaling.
    m_pen = QPen(QColor(static_cast<QRgb>(hint)), 0, view ? view->gridStyle() : Qt::SolidLine, Qt::SquareCap,
                 Qt::BevelJoin);
}

void CArchiveContentItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    // drawDisplay is called from inside the base paint and gets no index, so this flag tells it
    // that the text is a name. It is dropped right afterwards and holds for this one cell.
    m_paintingName = index.column() == 0;
    QItemDelegate::paint(painter, option, index);
    m_paintingName = false;
    // Saved and restored because the same painter goes on to the next cells, which must not
    // inherit this pen.
    painter->save();
    painter->setPen(m_pen);
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->restore();
}

void CArchiveContentItemDelegate::drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                              const QString& text) const
{
    // Other columns, and names in a left-to-right list, take the stock drawing unchanged.
    if (!m_paintingName || option.direction != Qt::RightToLeft) {
        QItemDelegate::drawDisplay(painter, option, rect, text);
        return;
    }
    // Laid out in the paragraph's direction, a name of Latin letters that
    // starts with a digit or a sign ("2026.zq", "(1) a.txt") would be cut
    // into runs and reordered ("zq.2026"). The name's own first strong
    // letter gives its direction (left to right when it has none); the
    // text stays where the layout puts it (the alignment made absolute).
    QStyleOptionViewItem isolated = option;
    // Resolved with the list's direction before that direction is replaced below: a left alignment
    // in a right-to-left list becomes an absolute right one, which the automatic direction can no
    // longer mirror.
    isolated.displayAlignment = QStyle::visualAlignment(option.direction, option.displayAlignment);
    isolated.direction = Qt::LayoutDirectionAuto;
    QItemDelegate::drawDisplay(painter, isolated, rect, text);
}

// Makes the stock editor and registers it with the list, which keeps the latest editor alive
// through its event filter until the next one replaces it here.
QWidget* CArchiveContentItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                   const QModelIndex& index) const
{
    // The delegate's own parent is the list; the parameter of the same name is the widget the
    // editor is placed in.
    auto* list = qobject_cast<CArchiveContentWidget*>(this->parent());
    QWidget* editor = QItemDelegate::createEditor(parent, option, index);
    if (!list || !editor)
        return editor;
    // The new editor takes over m_editor before the old one is told to go. The list's filter holds
    // back the deletion of whatever m_editor names, so in the other order the old editor could be
    // kept.
    QObject* previous = list->m_editor;
    list->m_editor = editor;
    if (previous)
        previous->deleteLater();
    editor->installEventFilter(list);
    // The name is edited in its own direction, as it is drawn.
    if (auto* line = qobject_cast<QLineEdit*>(editor); line && index.column() == 0 && line->isRightToLeft())
        line->setLayoutDirection(index.data().toString().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    // m_editedItem is set only while a rename started by tableEditItem is pending. The first
    // selection change in the line edit then lets the list narrow the selection to the name
    // without its extension.
    if (list->m_editedItem)
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            QObject::connect(line, &QLineEdit::selectionChanged, list,
                             &CArchiveContentWidget::onItemEditorConfigured);
    return editor;
}

// ---------------------------------------------------------------------------

CArchiveContentWidget::CArchiveContentWidget(QWidget* parent)
    : QTableWidget(parent)
    , m_fip(CZqFileIconProvider::GetFIP())
{
    setItemDelegate(new CArchiveContentItemDelegate(this));
    // The mouse and key handlers below do the selecting; the view's own rules would otherwise
    // change the selection alongside them.
    setSelectionMode(QAbstractItemView::NoSelection);
    // No key or click opens an editor by itself; a rename has to be started by a call such as
    // tableEditItem.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAcceptDrops(true);
    setMouseTracking(false);
    // Return and Backspace emit this same signal, so opening by key and by mouse ends in one slot.
    connect(this, &QTableWidget::cellDoubleClicked, this, &CArchiveContentWidget::onCellDoubleClicked);
    // itemChanged also fires for changes of colour or text made by the program; the slot lets
    // through only the cell being renamed.
    connect(this, &QTableWidget::itemChanged, this, &CArchiveContentWidget::onEditingItemFinished);
    connect(this, &QTableWidget::currentItemChanged, this, &CArchiveContentWidget::onCurrentItemChanged);
}

CArchiveContentWidget::~CArchiveContentWidget()
{
    if (m_editor)
    {
        // The filter goes first, because while it is installed it swallows the deferred deletion
        // requested on the next line.
        m_editor->removeEventFilter(this);
        m_editor->deleteLater();
    }
}

// Takes a position in the listing, not a table row; the two differ as soon as the rows are sorted.
// Out of range gives null, so callers may pass the -1 of ListingPos.
CItemDescrPtr CArchiveContentWidget::ItemAt(int pos) const
{
    if (pos < 0 || pos >= m_listing.size())
        return CItemDescrPtr();
    return m_listing.at(pos);
}

// Reads the position stored in the row's name cell. If sorting has put listing entry 7 at the top,
// row 0 gives 7; a missing row, cell or number gives -1.
int CArchiveContentWidget::ListingPos(int row) const
{
    const QTableWidgetItem* cell = (row >= 0 && row < rowCount()) ? item(row, 0) : nullptr;
    bool ok = false;
    const int pos = cell ? cell->data(Qt::UserRole).toInt(&ok) : -1;
    return ok ? pos : -1;
}

void CArchiveContentWidget::FitDateColumn()
{
    // The first width of the Modified column holds a whole date and time of
    // the user's format in the list's font: a wider format or font would
    // otherwise cut every date short, however wide the window. Widths the
    // user sets later are kept as they are.
    const QString widest =
        QLocale().toString(QDateTime(QDate(2026, 12, 28), QTime(23, 59, 59)), QLocale::ShortFormat);
    const int padding = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 12;
    const int needed = fontMetrics().horizontalAdvance(widest) + padding;
    // Both width sets are widened, never narrowed: with 130 needed, a width of 90 becomes 130 and
    // one of 150 stays.
    for (int* widths : {m_arcWidths, m_folderWidths})
        widths[2] = qMax(widths[2], needed);
}

// Shows the packed size only for archives and the protection column only for protected ones. It
// also points m_curWidths at the width set of that kind, so the next refill stores the user's
// widths where they belong.
void CArchiveContentWidget::editColumns(bool isArc, bool isProtected, bool& resort)
{
    resort = false;
    if (isArc)
    {
        showColumn(4);
        if (isProtected)
        {
            // A hidden column measures 0, so a stored 0 means there is no usable width yet;
            // columns 4 and 5 then both start at 100.
            if (m_arcWidths[5] == 0)
                m_arcWidths[4] = m_arcWidths[5] = 100;
            showColumn(5);
        }
        else
        {
            // Asked before the column is hidden, since afterwards the answer would always be
            // false. It tells the caller that the protection column has just vanished and the list
            // should return to name order.
            resort = !isColumnHidden(5);
            hideColumn(5);
        }
        m_curWidths = m_arcWidths;
    }
    else
    {
        hideColumn(4);
        hideColumn(5);
        m_curWidths = m_folderWidths;
    }
}

// Builds the six cells of one row from listing entry pos. Sorting must be off meanwhile, or
// placing a cell in the sort column could move the row before it is complete.
void CArchiveContentWidget::FillRow(int row, int pos)
{
    const CItemDescrPtr item = ItemAt(pos);
    // A null record leaves the row without cells, which is why other methods test a cell before
    // using it.
    if (!item)
        return;
    const bool dots = item->IsDots() || IsDotsName(item->m_Path.m_Name);
    // Asked before CurDescr and CurIcon below, which hand out the provider's current answer; a
    // query for another item in between would mix up the rows.
    m_fip->GetInfo(item, false, m_isProtected);

    QString texts[6];
    texts[0] = item->m_Path.m_Name;
    // A file shows its size unless that is unknown. A folder's cell stays empty until its size has
    // been computed.
    if (!item->IsDir() && !(item->m_Attr & ITEM_ATTR_SIZE_UNKNOWN))
        texts[1] = GenerateSizeText(item->m_Size, true, unsigned(-1), 1024);
    else if (item->m_Attr & ITEM_ATTR_SIZE_COMPUTED)
        texts[1] = GenerateSizeText(item->m_Size, false, unsigned(-1), 1024);
    if (item->m_Modified.isValid())
        texts[2] = QLocale().toString(item->m_Modified, QLocale::ShortFormat);
    texts[3] = m_fip->CurDescr();
    // Folders have no packed size text, and a file with packed size 0 shows dashes instead of a
    // zero.
    if (!item->IsDir())
        texts[4] = item->m_PackedSize == 0 ? QStringLiteral("--")
                                           : GenerateSizeText(item->m_PackedSize, true, unsigned(-1), 1024);
    bool red = false;
    // The dots entry gets neither a protection text nor the red colour, as it is no item of the
    // archive.
    if (m_isProtected && !dots)
    {
        if (!(item->m_Attr & ITEM_ATTR_ENCRYPTED))
            texts[5] = tr("Not-Protected");
        else if (item->m_Attr & ITEM_ATTR_PARTLY_ENCRYPTED)
            texts[5] = tr("Unknown");
        else
            texts[5] = tr("Protected");
        // Anything short of full encryption turns red, the partly protected items included.
        red = !IsFullyEncrypted(item->m_Attr);
    }

    for (int column = 0; column < 6; ++column)
    {
        auto* cell = new CArchiveContentWidgetItem(texts[column]);
        cell->m_kind = column;
        // Every cell carries the position, because the comparison reads it from whichever column
        // is being sorted.
        cell->setData(Qt::UserRole, pos);
        // Cells start out editable in Qt. The flag is taken from all of them and given back to the
        // name alone.
        cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        if (column == 0)
        {
            cell->setIcon(m_fip->CurIcon());
            cell->setFlags(cell->flags() | Qt::ItemIsEditable);
        }
        if (column == 1 || column == 2)
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (item->m_Attr & ITEM_ATTR_HIDDEN)
        {
            // A cell without a colour of its own has no brush to read, so black is the base that
            // gets faded.
            QColor color = cell->foreground().style() == Qt::NoBrush ? QColor(Qt::black) : cell->foreground().color();
            color.setAlphaF(0.45);
            cell->setForeground(color);
        }
        // Comes after the fading and replaces it: a hidden item that is not fully protected is
        // shown in full red.
        if (red)
            cell->setForeground(QColor(240, 0, 0, 255));
        setItem(row, column, cell);
    }
}

// Replaces the whole list and chooses the rows to select. The order matters: old widths, focus and
// selection are read first, cells are filled with sorting off, and rows are picked only after the
// sort has given them their final places.
void CArchiveContentWidget::SetItemDescrList(const QList<QSharedPointer<CItemDescr> >* listing, bool isArc,
                                             bool isProtected, const QStringList& select)
{
    // Taken before hide(), which makes the widget lose its focus, and before the old selection is
    // cleared.
    const bool hadFocus = hasFocus();
    const QList<QTableWidgetSelectionRange> oldRanges = selectedRanges();
    horizontalHeader()->setSortIndicator(m_sortColumn, Qt::SortOrder(m_sortOrder));

    // Later calls store the widths on screen into the set of the kind shown until now. This has to
    // precede editColumns, which may switch m_curWidths to the other set.
    if (m_firstUpdate) {
        m_firstUpdate = false;
        FitDateColumn();
    } else
        for (int column = 0; column < 6 && column < columnCount(); ++column)
            m_curWidths[column] = columnWidth(column);

    // The cells that pointers refer to are about to be replaced.
    m_editedItem = nullptr;
    m_pressedItem = nullptr;
    m_shiftAnchor = nullptr;
    m_pendingSelectRow = m_pendingDeselectRow = -1;
    m_hoverRow = -1;

    clearSelection();
    const bool wasHidden = isHidden();
    hide();
    // With sorting on, Qt may move a row as soon as its cell in the sort column is set, and the
    // remaining cells would land in other rows.
    setSortingEnabled(false);
    // The list itself is copied but its records are shared, so they live on when the caller drops
    // its list. A null listing shows as an empty one.
    m_listing = listing ? *listing : QList<QSharedPointer<CItemDescr> >();
    // Until this is set, keyPressEvent does nothing beyond the plain widget's handling.
    m_hasListing = true;
    m_isArc = isArc;
    m_isProtected = isProtected;
    if (columnCount() < 6)
        setColumnCount(6);
    // Going through zero rows destroys all the old cells, so none of them survives into the new
    // listing.
    setRowCount(0);
    setRowCount(m_listing.size());

    bool resort = false;
    editColumns(isArc, isProtected, resort);
    for (int row = 0; row < m_listing.size(); ++row)
        FillRow(row, row);

    for (int column = 0; column < 6; ++column)
        setColumnWidth(column, m_curWidths[column]);
    // A stored column that this table does not have falls back to names in ascending order.
    if (m_sortColumn < 0 || m_sortColumn >= columnCount())
    {
        m_sortColumn = 0;
        m_sortOrder = Qt::AscendingOrder;
    }
    setSortingEnabled(true);
    sortByColumn(m_sortColumn, Qt::SortOrder(m_sortOrder));
    if (!wasHidden)
        show();
    // The protection column was on show and is gone now, so the list returns to name order
    // whatever column was in use.
    if (resort)
        sortByColumn(0, Qt::AscendingOrder);

    const int rows = rowCount();
    // Without names to select, the top row after sorting becomes both selected and current.
    if (select.isEmpty())
    {
        if (rows > 0)
            SelectOnly(0), SetCurrentRow(0);
    }
    else
    {
        // Each name takes the first row with that text not taken yet, so a name given twice can
        // match two rows that look the same.
        QList<int> matched;
        for (const QString& name : select)
            for (int row = 0; row < rows; ++row)
            {
                const QTableWidgetItem* cell = item(row, 0);
                if (cell && cell->text() == name && !matched.contains(row))
                {
                    matched << row;
                    break;
                }
            }
        if (!matched.isEmpty())
        {
            for (int row : matched)
                setRowSelect(row, 1, true);
            // Several selected rows count as a built-up selection, which a plain arrow key leaves
            // in place.
            m_extended = matched.size() >= 2;
            // The topmost match becomes current, whatever the order of the names.
            SetCurrentRow(*std::min_element(matched.begin(), matched.end()));
        }
        else if (oldRanges.size() == 1 && rows > 0)
        {
            // None of the names is there, for instance after a deletion: the single block selected
            // before is used again, cut to the new length. Rows 8 to 9 in a list that now has 5
            // rows both become row 4.
            const int top = qMin(oldRanges.first().topRow(), rows - 1);
            const int bottom = qMin(oldRanges.first().bottomRow(), rows - 1);
            SetCurrentRow(top);
            setRowSelect(top, bottom - top + 1, true);
        }
        else if (rows > 0)
        {
            SelectOnly(0);
            SetCurrentRow(0);
        }
    }
    const QList<QTableWidgetItem*> chosen = selectedItems();
    if (!chosen.isEmpty())
        scrollToItem(chosen.first(), QAbstractItemView::PositionAtCenter);
    // Hiding the list took the focus away; it comes back only if the list had it.
    if (hadFocus)
        setFocus();
    if (select.isEmpty())
        m_extended = false;
}

void CArchiveContentWidget::tableEditItem(QTableWidgetItem* item)
{
    if (!item)
        return;
    // Set before the editor is made, because createEditor looks at it to decide whether to watch
    // the line edit's selection.
    m_editedItem = item;
    editItem(item);
}

// Runs on the first selection change of a rename editor and selects the name without its
// extension.
void CArchiveContentWidget::onItemEditorConfigured()
{
    auto* line = qobject_cast<QLineEdit*>(sender());
    if (!line)
        return;
    // Disconnected before the selection is set below, which emits the same signal and would call
    // this slot again.
    disconnect(line, &QLineEdit::selectionChanged, this, &CArchiveContentWidget::onItemEditorConfigured);
    const CItemDescrPtr record = m_editedItem ? ItemAt(m_editedItem->data(Qt::UserRole).toInt()) : CItemDescrPtr();
    if (!record)
        return;
    // A bundle is a folder that carries an extension like a file, so it is treated as one here.
    const bool fileLike = !record->IsDir() || (record->m_Attr & ITEM_ATTR_BUNDLE);
    const QString text = line->text();
    const int dot = text.lastIndexOf(QLatin1Char('.'));
    // For "a.tar.gz" the last dot is at 5 and "a.tar" gets selected. A name like ".profile" has
    // its dot at 0 and keeps the selection it had, as does a plain folder.
    if (fileLike && dot > 0)
        line->setSelection(0, dot);
}

void CArchiveContentWidget::onEditingItemFinished(QTableWidgetItem* item)
{
    if (!m_editedItem || item != m_editedItem)
        return;
    // Cleared before the signal, so that a receiver changing the cell again does not trigger a
    // second itemEdited.
    m_editedItem = nullptr;
    emit itemEdited(item);
}

bool CArchiveContentWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editor && event->type() == QEvent::DeferredDelete)
    {
        // A closed editor lives on until the next one is made, so that a
        // cancelled rename leaves nothing pending.
        m_editedItem = nullptr;
        // Reporting the event as handled keeps the editor from being destroyed now; createEditor
        // or the destructor releases it later.
        return true;
    }
    return QTableWidget::eventFilter(watched, event);
}

// Sends the listing position rather than the row, so the receiver can use it on the unsorted
// listing.
void CArchiveContentWidget::onCellDoubleClicked(int rowIndex, int)
{
    const int pos = ListingPos(rowIndex);
    if (pos >= 0 && ItemAt(pos))
        emit itemDescrSelected(pos);
}

void CArchiveContentWidget::onCurrentItemChanged(QTableWidgetItem* current, QTableWidgetItem*)
{
    // The current cell becomes null when the rows are removed during a refill; nobody is told of
    // that.
    if (!current)
        return;
    emit currentItemChanged(current);
    // The focus frame spans the whole row, so both the old and the new row need repainting, not
    // just the two cells.
    viewport()->update();
}

void CArchiveContentWidget::setCurrentMouseHoverRow(int row)
{
    if (row == m_hoverRow)
        return;
    // The brush was saved from the name cell and is put back on every column. A refill resets
    // m_hoverRow, so an old brush does not reach new rows.
    if (m_hoverRow >= 0 && m_hoverRow < rowCount())
        for (int column = 0; column < columnCount(); ++column)
            if (QTableWidgetItem* cell = item(m_hoverRow, column))
                cell->setBackground(m_savedHoverBrush);
    m_hoverRow = (row >= 0 && row < rowCount()) ? row : -1;
    if (m_hoverRow < 0)
        return;
    if (QTableWidgetItem* first = item(m_hoverRow, 0))
        m_savedHoverBrush = first->background();
    for (int column = 0; column < columnCount(); ++column)
        if (QTableWidgetItem* cell = item(m_hoverRow, column))
            cell->setBackground(QBrush(Qt::gray));
}

void CArchiveContentWidget::setSorting(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= horizontalHeader()->count())
        return;
    m_sortColumn = column;
    m_sortOrder = order;
    m_sortingEnabled = true;
    restoreSorting();
}

// Sorts by a column as a header click would: ascending the first time, and descending when it is
// already the ascending sort column. A third call makes it ascending again.
void CArchiveContentWidget::sortColumnByIndex(int column)
{
    if (column < 0 || column >= horizontalHeader()->count())
        return;
    const QHeaderView* header = horizontalHeader();
    // Worked out before sorting is enabled below; with sorting off the result is ascending,
    // whatever the indicator shows.
    const bool toDescending = isSortingEnabled() && header->sortIndicatorSection() == column &&
                              header->sortIndicatorOrder() == Qt::AscendingOrder;
    if (!isSortingEnabled())
        setSortingEnabled(true);
    sortByColumn(column, toDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void CArchiveContentWidget::storeSorting()
{
    m_sortingEnabled = isSortingEnabled();
    m_sortColumn = horizontalHeader()->sortIndicatorSection();
    m_sortOrder = horizontalHeader()->sortIndicatorOrder();
}

void CArchiveContentWidget::restoreSorting()
{
    // The indicator is set first, because enabling sorting makes Qt sort at once by whatever the
    // header shows.
    horizontalHeader()->setSortIndicator(m_sortColumn, Qt::SortOrder(m_sortOrder));
    setSortingEnabled(m_sortingEnabled);
    if (m_sortingEnabled)
        sortByColumn(m_sortColumn, Qt::SortOrder(m_sortOrder));
}

void CArchiveContentWidget::freezSorting()
{
    // Stored only while sorting is on: a second freeze would otherwise record "off", and
    // restoreSorting could not turn it on again.
    if (isSortingEnabled())
        storeSorting();
    setSortingEnabled(false);
}

// Selects or deselects whole rows and leaves the others alone. Both ends are cut to the table: row
// -2 with count 5 in a list of 10 touches rows 0 to 2.
void CArchiveContentWidget::setRowSelect(int row, int count, bool select)
{
    if (count <= 0 || columnCount() <= 0)
        return;
    const int top = qMax(0, row);
    const int bottom = qMin(rowCount() - 1, row + count - 1);
    if (top > bottom)
        return;
    setRangeSelected(QTableWidgetSelectionRange(top, 0, bottom, columnCount() - 1), select);
}

// The name cell speaks for the row, since setRowSelect covers all columns at once.
bool CArchiveContentWidget::isRowSelected(int row) const
{
    const QTableWidgetItem* cell = (row >= 0 && row < rowCount()) ? item(row, 0) : nullptr;
    return cell && cell->isSelected();
}

QList<int> CArchiveContentWidget::selectedRows() const
{
    QList<int> rows;
    for (int row = 0; row < rowCount(); ++row)
        if (isRowSelected(row))
            rows << row;
    return rows;
}

// Joins the rectangles of the visible cells in viewport coordinates. A row outside the table or
// with a missing cell gives an empty rectangle, and paintEvent then draws no frame.
QRect CArchiveContentWidget::rowRect(int row) const
{
    QRect rect;
    if (row < 0 || row >= rowCount())
        return rect;
    for (int column = 0; column < columnCount(); ++column)
    {
        if (isColumnHidden(column))
            continue;
        const QTableWidgetItem* cell = item(row, column);
        if (!cell)
            return QRect();
        rect = rect.united(visualItemRect(cell));
    }
    return rect;
}

void CArchiveContentWidget::paintEvent(QPaintEvent* event)
{
    // The cells are painted first, so that the focus frame of the current row lies on top of them.
    QTableWidget::paintEvent(event);
    const QRect rect = rowRect(currentRow());
    if (rect.isEmpty())
        return;
    QPainter painter(viewport());
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect.adjusted(0, 0, -1, -1);
    option.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

// Looks at the row now on top, by its text, unlike the comparison, which looks at listing position
// 0.
bool CArchiveContentWidget::LeadingDots() const
{
    const QTableWidgetItem* cell = rowCount() > 0 ? item(0, 0) : nullptr;
    return cell && IsDotsName(cell->text());
}

void CArchiveContentWidget::SelectOnly(int row)
{
    clearSelection();
    setRowSelect(row, 1, true);
}

int CArchiveContentWidget::RowOfItem(QTableWidgetItem* cell) const
{
    return cell ? row(cell) : -1;
}

void CArchiveContentWidget::SetCurrentRow(int row)
{
    // NoUpdate moves the current cell without touching the selection, which the callers set
    // themselves.
    if (row >= 0 && row < rowCount())
        setCurrentCell(row, 0, QItemSelectionModel::NoUpdate);
}

// Adjusts the selection after the current row has moved from `from` to `to`. Shift stretches or
// shrinks a block around the anchor, Ctrl flips the rows passed, and a plain move selects the new
// row alone unless a selection has been built up.
void CArchiveContentWidget::SelectMove(int from, int to, bool shift, bool ctrl)
{
    if (to < 0)
        return;
    if (shift)
    {
        // Without a known anchor the move starts one at the row it leaves.
        int anchor = RowOfItem(m_shiftAnchor);
        if (anchor < 0)
            anchor = from;
        // The move jumps over the anchor. With the anchor at 5, going from 7 to 3 drops rows 5 to
        // 7 and then selects 3 to 5; the order matters, as both blocks contain the anchor.
        const bool crosses = (from < anchor && to > anchor) || (from > anchor && to < anchor);
        if (crosses)
        {
            setRowSelect(qMin(anchor, from), qAbs(anchor - from) + 1, false);
            setRowSelect(qMin(anchor, to), qAbs(anchor - to) + 1, true);
        }
        else if (qAbs(to - anchor) > qAbs(from - anchor))
        {
            // Away from the anchor: `from` is the nearer end.
            const int step = to > from ? 1 : -1;
            // With the anchor at 5, going from 6 to 8 adds rows 7 and 8; row 6 is part of the
            // block already.
            for (int row = from + step; row != to + step; row += step)
                setRowSelect(row, 1, true);
        }
        else if (to != from)
        {
            // Back towards the anchor the rows left behind are dropped: with the anchor at 5,
            // going from 8 to 6 deselects 8 and 7 and keeps 6.
            const int step = to > from ? 1 : -1;
            for (int row = from; row != to; row += step)
                setRowSelect(row, 1, false);
        }
        setRowSelect(anchor, 1, true);
        m_extended = true;
    }
    else if (ctrl)
    {
        // Both ends are flipped, the row being left included: from 2 to 4 changes rows 2, 3 and 4.
        for (int row = qMin(from, to); row <= qMax(from, to); ++row)
            setRowSelect(row, 1, !isRowSelected(row));
        m_extended = true;
    }
    else if (!m_extended)
    {
        SelectOnly(to);
    }
}

void CArchiveContentWidget::keyPressEvent(QKeyEvent* event)
{
    // Calls the plain widget's handler, not the table's, so the view's own key navigation stays
    // out of the way.
    QWidget::keyPressEvent(event);
    if (!m_hasListing)
        return;
    const Qt::KeyboardModifiers mods = QApplication::keyboardModifiers() | event->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const int key = event->key();
    const int current = currentRow();
    const int rows = rowCount();
    // The plain handler marks the event as ignored. It is taken back here, and given up again at
    // the end for keys without a use.
    event->accept();

    switch (key)
    {
    case Qt::Key_Shift:
        // The anchor is the row that is current when Shift goes down; keyReleaseEvent forgets it
        // again.
        m_shiftAnchor = currentItem();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // While a name is being edited, Return must not open the item.
        if (state() == QAbstractItemView::EditingState)
            break;
        if (ctrl)
            emit ctrlAndCharPressed(key);
        else if (current >= 0)
            emit cellDoubleClicked(current, 0);
        return;
    case Qt::Key_Backspace:
        m_extended = false;
        if (current >= 0)
            SelectOnly(current);
        // The dots row leads to the parent, so opening row 0 goes one level up; without it only
        // the selection shrinks to the current row.
        if (LeadingDots())
            emit cellDoubleClicked(0, 0);
        return;
    case Qt::Key_Space:
        if (!ctrl && current >= 0)
        {
            // The first Space selects the current row; once a selection is being built, further
            // presses switch the row on and off.
            setRowSelect(current, 1, m_extended ? !isRowSelected(current) : true);
            m_extended = true;
        }
        emit sizeRequested(ctrl);
        return;
    case Qt::Key_Left:
        if (alt)
        {
            emit backPressed();
            return;
        }
        break;
    case Qt::Key_Right:
        if (alt)
        {
            emit frontPressed();
            return;
        }
        break;
    case Qt::Key_H:
    case Qt::Key_E:
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
    case Qt::Key_6:
    case Qt::Key_7:
    case Qt::Key_8:
    case Qt::Key_9:
        // Without Ctrl these keys are ordinary characters and go on to the search by typing below.
        if (ctrl)
        {
            emit ctrlAndCharPressed(key);
            return;
        }
        break;
    case Qt::Key_N:
    case Qt::Key_D:
        if (ctrl && !alt)
        {
            emit ctrlAndCharPressed(key);
            return;
        }
        break;
    case Qt::Key_F3:
    case Qt::Key_F6:
    case Qt::Key_F5:
    case Qt::Key_F4:
        if (ctrl)
        {
            sortColumnByIndex(key == Qt::Key_F3 ? 0 : key == Qt::Key_F6 ? 1 : key == Qt::Key_F5 ? 2 : 3);
            return;
        }
        break;
    case Qt::Key_A:
        if (!ctrl)
            break;
        Q_FALLTHROUGH();
    case Qt::Key_Plus:
        setRowSelect(0, rows, true);
        // The dots entry is left out, so an operation on everything does not take in the parent
        // folder.
        if (LeadingDots())
            setRowSelect(0, 1, false);
        m_extended = true;
        return;
    case Qt::Key_Minus:
    case Qt::Key_Escape:
        if (current >= 0)
            SelectOnly(current);
        m_extended = false;
        return;
    case Qt::Key_Asterisk:
    {
        for (int row = 0; row < rows; ++row)
            setRowSelect(row, 1, !isRowSelected(row));
        if (LeadingDots())
            setRowSelect(0, 1, false);
        int count = selectedRows().size();
        // Inverting a full selection leaves nothing, so the current row is selected to keep the
        // list from having none.
        if (count == 0 && current >= 0)
        {
            setRowSelect(current, 1, true);
            count = 1;
        }
        // One selected row that is also the current one is an ordinary selection; anything else is
        // kept when the cursor moves.
        m_extended = count > 1 || !isRowSelected(current);
        return;
    }
    case Qt::Key_Insert:
        if (shift || ctrl)
            break;
        if (current >= 0)
        {
            setRowSelect(current, 1, m_extended ? !isRowSelected(current) : true);
            // Moves on to the next row, so repeated presses mark a run; at the last row it stays
            // there.
            SetCurrentRow(qMin(current + 1, rows - 1));
        }
        m_extended = true;
        return;
    case Qt::Key_Tab:
        emit tabKeyPressed();
        return;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    {
        if (rows == 0)
            return;
        // With no current row the move counts from the first one.
        const int from = qMax(current, 0);
        int to = from;
        if (key == Qt::Key_Home)
            to = 0;
        else if (key == Qt::Key_End)
            to = rows - 1;
        else if (key == Qt::Key_Up)
            to = qMax(0, from - 1);
        else if (key == Qt::Key_Down)
            to = qMin(rows - 1, from + 1);
        else
        {
            const QRect rect = visualItemRect(item(from, 0));
            const int height = viewport()->height();
            if (key == Qt::Key_PageUp)
            {
                // Looks up the row one viewport height above the current one; -1 means there is
                // none that far up, so the top row is taken. Page Down mirrors this with the last
                // row.
                const int row = rowAt(rect.bottom() - height);
                to = row < 0 ? 0 : row;
            }
            else
            {
                const int row = rowAt(rect.top() + height);
                to = row < 0 ? rows - 1 : row;
            }
        }
        SetCurrentRow(to);
        scrollToItem(item(to, 0));
        SelectMove(from, to, shift, ctrl);
        return;
    }
    default:
        break;
    }

    const QString text = event->text();
    // Shift is not excluded, so capital letters search too.
    if (!text.isEmpty() && text.at(0).isPrint() && !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
    {
        const int from = current;
        keyboardSearch(text);
        const int to = currentRow();
        // Shift is passed as false: typing a capital must not stretch the selection from the
        // anchor.
        if (to >= 0 && from >= 0)
            SelectMove(from, to, false, ctrl);
        return;
    }
    event->ignore();
}

void CArchiveContentWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Shift)
        m_shiftAnchor = nullptr;
    QTableWidget::keyReleaseEvent(event);
}

void CArchiveContentWidget::mousePressEvent(QMouseEvent* event)
{
    const Qt::KeyboardModifiers mods = QApplication::keyboardModifiers() | event->modifiers();
    // Read before the base handler, which moves the current cell to the one pressed.
    const int before = currentRow();
    m_pendingSelectRow = -1;
    QTableWidget::mousePressEvent(event);
    QTableWidgetItem* cell = currentItem();
    const int now = currentRow();
    if (cell && now >= 0)
    {
        m_pressedItem = cell;
        if ((mods & Qt::ShiftModifier) && before >= 0)
        {
            const int step = before > now ? 1 : -1;
            // With row 2 current and 5 pressed, an unselected row 5 adds rows 5, 4 and 3. If 5 was
            // selected already, rows 2, 3 and 4 are dropped instead and 5 stays.
            if (!isRowSelected(now))
            {
                for (int row = now; row != before; row += step)
                    setRowSelect(row, 1, true);
            }
            else
            {
                for (int row = before; row != now; row -= step)
                    setRowSelect(row, 1, false);
            }
            if (selectedRows().isEmpty())
                setRowSelect(now, 1, true);
            m_extended = true;
        }
        else if (mods & Qt::ControlModifier)
        {
            // Deselecting waits for the release, so that a drag begun on this row still carries
            // it.
            if (isRowSelected(now))
                m_pendingDeselectRow = now;
            else
                setRowSelect(now, 1, true);
            if (selectedRows().isEmpty())
                setRowSelect(now, 1, true);
            m_extended = true;
        }
        else if (!isRowSelected(now))
        {
            SelectOnly(now);
            m_extended = false;
        }
        else
        {
            // The row is one of the selected ones: reducing the selection to it waits for the
            // release, since the press may start a drag of them all.
            m_pendingSelectRow = now;
        }
    }
    if (event->button() == Qt::LeftButton)
    {
        m_dragArmed = m_dragStarted = false;
        const QModelIndex index = indexAt(event->pos());
        if (index.isValid())
        {
            if (isRowSelected(index.row()))
                m_dragArmed = true;
            else if (index.column() == 0)
            {
                const QRect rect = visualRect(index);
                const int offset = event->pos().x() - rect.left() - 5;
                const QTableWidgetItem* nameCell = item(index.row(), 0);
                const int textWidth = nameCell ? QFontMetrics(nameCell->font()).horizontalAdvance(nameCell->text()) : 0;
                // On an unselected row only the icon and name start a drag. With a row height of
                // 20 and a text of 60 pixels, that reaches 85 pixels from the cell's left edge.
                m_dragArmed = offset <= rowHeight(index.row()) + textWidth;
            }
        }
    }
    m_pressPos = event->pos();
}

void CArchiveContentWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
    {
        QTableWidget::mouseMoveEvent(event);
        return;
    }
    if (m_dragArmed)
    {
        // A shaky click must not start a drag: a move by (1,1) adds up to 2 and is ignored, (2,1)
        // adds up to 3 and starts it.
        if (!m_dragStarted && (event->pos() - m_pressPos).manhattanLength() > 2)
        {
            m_dragStarted = true;
            // Forgotten, so that the release does not change the selection that has just been
            // dragged.
            m_pendingSelectRow = m_pendingDeselectRow = -1;
            emit contentSelectionDrag();
        }
        return;
    }
    const Qt::KeyboardModifiers mods = QApplication::keyboardModifiers() | event->modifiers();
    const int previous = currentRow();
    const int target = rowAt(event->pos().y());
    if (target >= 0 && target != previous)
        SetCurrentRow(target);
    const int now = currentRow();
    const int pressed = RowOfItem(m_pressedItem);
    if (now == previous || pressed < 0)
    {
        if (previous >= 0)
            SetCurrentRow(previous);
        m_extended = false;
        return;
    }
    // True when the pointer returns towards the pressed row: pressed at 5, going from 8 to 7
    // shrinks the distance from 3 to 2.
    const bool back = qAbs(now - pressed) < qAbs(previous - pressed);
    if (mods & Qt::ShiftModifier)
    {
        if (back)
            setRowSelect(previous, 1, false);
        setRowSelect(qMin(pressed, now), qAbs(now - pressed) + 1, true);
    }
    else if (mods & Qt::ControlModifier)
    {
        // Moving away flips the row reached, and moving back flips the row left, which undoes the
        // earlier change.
        if (!back && now != pressed)
            setRowSelect(now, 1, !isRowSelected(now));
        else if (back)
            setRowSelect(previous, 1, !isRowSelected(previous));
    }
    else
    {
        // Sweeping has replaced the click, so the release must not reduce the selection to the
        // pressed row.
        m_pendingSelectRow = -1;
        clearSelection();
        setRowSelect(qMin(pressed, now), qAbs(now - pressed) + 1, true);
    }
    m_extended = true;
}

void CArchiveContentWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QTableWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && m_pendingSelectRow >= 0)
    {
        // With rows 2 to 4 selected, a click on 3 without moving leaves only row 3.
        if (m_extended)
        {
            SelectOnly(m_pendingSelectRow);
            m_extended = false;
        }
        m_pendingSelectRow = -1;
    }
    if (m_pendingDeselectRow >= 0)
    {
        setRowSelect(m_pendingDeselectRow, 1, false);
        m_pendingDeselectRow = -1;
    }
    m_pressedItem = nullptr;
    m_dragArmed = m_dragStarted = false;
    emit currentItemChanged(currentItem());
}

void CArchiveContentWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A drag in progress swallows the double click, so the item is not opened; a release or the
    // next left press clears the flag.
    if (m_dragStarted)
        return;
    QTableWidget::mouseDoubleClickEvent(event);
}

void CArchiveContentWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Drags go to the callback instead of the table's own handling. Without one the event is
    // ignored and may pass to a parent widget.
    if (m_dragCallback)
        m_dragCallback->acwCallbackDragEnterEvent(event);
    else
        event->ignore();
}

void CArchiveContentWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (m_dragCallback)
        m_dragCallback->acwCallbackDragMoveEvent(event);
    else
        event->ignore();
}

void CArchiveContentWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    if (m_dragCallback)
        m_dragCallback->acwCallbackDragLeaveEvent(event);
    else
        event->ignore();
}

void CArchiveContentWidget::dropEvent(QDropEvent* event)
{
    // The base class is not called, so a drop does not put cells into the table by itself.
    if (m_dragCallback)
        m_dragCallback->acwCallbackDropEvent(event);
    else
        event->ignore();
}
