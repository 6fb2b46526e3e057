#include "browsing/LocationStack.h"

#include <QFileInfo>

namespace
{
// A location exists while its path exists on disk or, for a location inside
// an archive (a path that runs on past a file), while that archive file does:
// the nearest existing ancestor must then be a file, not a folder.
bool LocationExists(const QString& location)
{
    QFileInfo info(location);
    if (info.exists())
        return true;
    QString path = location;
    for (;;) {
        const QString parent = QFileInfo(path).path();
        if (parent.isEmpty() || parent == path)
            return false;
        path = parent;
        const QFileInfo ancestor(path);
        if (ancestor.exists())
            return ancestor.isFile();
    }
}
} // namespace

CLocationStack::CLocationStack(QObject* parent)
    : QObject(parent)
{
}

void CLocationStack::pushLocation(const QString& location, bool force)
{
    if (stack.isEmpty()) {
        stack.append(location);
        stackCurrent = 0;
        return;
    }
    if (m_MovedTo.isEmpty() || force) {
        m_MovedTo.clear();
        if (location == stack.at(stackCurrent))
            return;
        while (stack.size() > stackCurrent + 1)
            stack.removeLast();
        stack.append(location);
        stackCurrent = stack.size() - 1;
        return;
    }
    if (location == m_MovedTo)
        m_MovedTo.clear();
}

void CLocationStack::cancelMove()
{
    m_MovedTo.clear();
}

void CLocationStack::moveToPrevLocation()
{
    Move(-1);
}

void CLocationStack::moveToNextLocation()
{
    Move(+1);
}

void CLocationStack::Move(int step)
{
    if (stack.isEmpty())
        return;
    int i = stackCurrent + step;
    while (i >= 0 && i < stack.size()) {
        if (LocationExists(stack.at(i))) {
            stackCurrent = i;
            m_MovedTo = stack.at(i);
            emit movedToLocation(m_MovedTo);
            return;
        }
        stack.removeAt(i);
        if (step < 0) {
            --stackCurrent; // the current entry moved down by one
            i = stackCurrent + step;
        }
    }
}
