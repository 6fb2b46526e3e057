#include "backends/ReaderPrototypes.h"

#include "backends/rar/UnarcRAR.h"
#include "backends/sevenzip/Unarc7Z.h"
#include "backends/zip/UnarcZIP.h"
#include "backends/zq/UnarcZq.h"

QList<IUnarcPtr> ReaderPrototypes()
{
    QList<IUnarcPtr> readers;
    readers.append(IUnarcPtr(new CUnarcZq));
    readers.append(IUnarcPtr(new CUnarcRAR));
    try {
        IUnarcPtr sevenZip(new CUnarc7Z);
        sevenZip->m_AlterArc = IUnarcPtr(new CUnarcZIP);
        readers.append(sevenZip);
    } catch (...) {
        // Without the plug-in the other readers still serve.
    }
    readers.append(IUnarcPtr(new CUnarcZIP));
    return readers;
}
