#pragma once
// The information panel of the delete and move confirmations: a 64-pixel
// picture and three rows of label and value about one item on disk (name,
// modification time, size) or about several (files, folders, total size).
// A folder's or a list's size is not known at once: its value reads
// "Computing..." until the dialog's size computation reports the total.
//
// Items inside an archive are shown from their listing records (name, date,
// size, the icon the file list gives them); the disk is never asked.
//
// Contract: main thread only; the functions only set label texts and
// pictures (and stat the paths), never block otherwise and never fail.
#include <QString>
#include <QStringList>

#include "engine/QTree.h"

class QLabel;

struct ItemInfoLabels
{
    QLabel* icon;
    QLabel* first;
    QLabel* firstValue;
    QLabel* second;
    QLabel* secondValue;
    QLabel* third;
    QLabel* thirdValue;
};

// The panel's labels of a form that names them as both confirmations do.
template <class Form>
ItemInfoLabels ItemInfoLabelsOf(Form& ui)
{
    return {ui.labelIcon,  ui.labelFirst,      ui.labelFirstValue, ui.labelSecond,
            ui.labelSecondValue, ui.labelThird, ui.labelThirdValue};
}

namespace ItemInfoPanel
{
// The picture of the item at `path` (the desktop's icon for it), or the
// picture of a list of items for an empty path or when there is no icon.
void ShowIcon(QLabel* label, const QString& path);
// The rows for one item. True when it is a folder (a link to one counts):
// its size is then to be computed and reads "Computing..." meanwhile.
bool ShowOne(const ItemInfoLabels& labels, const QString& path);
// The rows for several items: counts of files and folders, and a total size
// that reads "Computing..." until it is computed.
void ShowMany(const ItemInfoLabels& labels, const QStringList& paths);
// The paths to measure for the items: a link to a folder is measured as
// the folder it leads to (the size computation never enters links).
QStringList MeasuredPaths(const QStringList& paths);
// The same for items inside an archive, from their listing records.
void ShowListedIcon(QLabel* label, const CItemDescrPtr& item);
bool ShowOneListed(const ItemInfoLabels& labels, const CItemDescr& item);
void ShowManyListed(const ItemInfoLabels& labels, const CTreeItemList& nodes);
// A computed total as the size value shows it.
QString SizeText(qint64 size);
} // namespace ItemInfoPanel
