#pragma once
// Texts of the preview pane's information card that do not depend on the
// window.
//
// Contract: any thread; plain values, nothing throws.
#include <QDateTime>
#include <QString>

// The card's modification time, "dd-MMM-yyyy hh:mm:ss" with English month
// names whatever the user's language ("05-Mar-2024 14:07:09"); empty for an
// invalid time.
QString PreviewCardDateText(const QDateTime& time);
