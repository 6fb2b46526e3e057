/*
 * Swaps the form's texts to the current language between a save and a restore of the file list's
 * sort state.
 */
#include "app/ZqARCForm.h"

#include <QHeaderView>

void RetranslateZqARCForm(Ui_ZqARCClass& form, QMainWindow* window)
{
    CArchiveContentWidget* list = form.ContextTable;
    QHeaderView* header = list->horizontalHeader();
    const bool sorting = list->isSortingEnabled();
    const int column = header->sortIndicatorSection();
    const Qt::SortOrder order = header->sortIndicatorOrder();
    list->setSortingEnabled(false);
    form.retranslateUi(window);
    // Done while sorting is still off, so this moves only the indicator; rows sort at most once,
    // when the next line turns sorting back on.
    header->setSortIndicator(column, order);
    list->setSortingEnabled(sorting);
}
