/*
 * Supplies the interface without an implementation behind it, so callers of Create must handle
 * null.
 */
#ifndef ZQ_CONSOLE
#include "operations/TaskbarProgress.h"

IBaseTaskbarProgress::~IBaseTaskbarProgress() = default;

QSharedPointer<IBaseTaskbarProgress> IBaseTaskbarProgress::Create(QWidget& window)
{
    Q_UNUSED(window);
    return QSharedPointer<IBaseTaskbarProgress>();
}
#endif
