#pragma once
// CLocationStack: the back and forward history of a main window. The window
// records each location it has finished showing (pushLocation); a back or
// forward move does not navigate by itself but announces its target
// (movedToLocation), and the window navigates there. Entries that no longer
// exist on disk are dropped when a move passes them; a location inside an
// archive (a path that runs on past the archive file) exists while that
// archive file does.
//
// Contract: GUI thread only; nothing blocks or throws. While a move is
// pending, pushes (without force) of any location other than its target
// are not recorded; cancelMove() ends the wait when that navigation fails or
// is dropped.
#include <QObject>
#include <QString>
#include <QStringList>

class CLocationStack : public QObject
{
    Q_OBJECT
public:
    explicit CLocationStack(QObject* parent = nullptr);

    // Records a location the window has finished showing.
    void pushLocation(const QString& location, bool force);
    // Forgets a pending move target (its navigation failed or was dropped).
    void cancelMove();

    const QStringList& Entries() const { return stack; }
    // Position of the current entry; Entries().size() while empty.
    int CurrentIndex() const { return stackCurrent; }
    const QString& PendingTarget() const { return m_MovedTo; }

signals:
    void movedToLocation(QString fsLocation);

public slots:
    void moveToPrevLocation();
    void moveToNextLocation();

private:
    // Moves by `step` (-1 back, +1 forward) to the nearest existing entry.
    void Move(int step);

    QStringList stack;
    int stackCurrent = 0;
    QString m_MovedTo;
};
