#ifndef ZQ_CONSOLE
#pragma once
// IBaseTaskbarProgress: the hook for a taskbar progress indicator. This
// platform has none: Create returns a null pointer and the progress dialog
// runs without one. Main thread only.
#include <QSharedPointer>

class QWidget;

class IBaseTaskbarProgress
{
public:
    virtual ~IBaseTaskbarProgress();
    static QSharedPointer<IBaseTaskbarProgress> Create(QWidget& window);
};
#endif
