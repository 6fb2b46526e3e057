#pragma once
// The readers the open manager of either program tries, in order: Zq, RAR,
// 7-Zip (with a ZIP reader as its alternative for *.zip), ZIP. The RAR
// reader takes only a file that starts as a RAR archive (a numbered set of
// pieces read as one file) and goes before the 7-Zip reader, whose split
// handler would otherwise take a RAR cut into numbered pieces as a file to
// join, not an archive to read. A reader that cannot be made (the 7-Zip
// plug-in missing) is left out.
//
// Contract: main thread, after Init7Z(); returns new reader objects on every
// call and never throws. The open manager keeps them until its prototypes are
// replaced: clear them (SetPrototypes({})) while the application still exists,
// since the 7-Zip reader holds objects of the plug-in.
#include <QList>
#include <QSharedPointer>

class IUnarc;

QList<QSharedPointer<IUnarc> > ReaderPrototypes();
