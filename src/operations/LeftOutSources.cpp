#include "operations/LeftOutSources.h"

#include <QList>

#include "engine/Arc.h"
#include "engine/AskFileInfo.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "operations/ProgressEmiter.h"

int AskAboutLeftOutSources(IArc& writer)
{
    QList<CAskFileInfo> leftOut;
    for (const QString& link : qAsConst(writer.m_SkippedLinks)) {
        CAskFileInfo skipped;
        skipped.FromFilePath(link);
        // A dangling link does not "exist": its name is still its own.
        SplitPath(skipped.name, skipped.directory, link);
        skipped.failure = Rc::kLinksNotSupported;
        leftOut.append(skipped);
    }
    for (const CSkippedSource& source : qAsConst(writer.m_SkippedSources)) {
        CAskFileInfo skipped;
        // Only the name: a pipe or device is not to be opened, nor asked
        // about more than the collection did.
        SplitPath(skipped.name, skipped.directory, source.path);
        skipped.failure = source.failure;
        skipped.reason = source.reason;
        leftOut.append(skipped);
    }
    return AskAboutLeftOut(*writer.m_Emiter, leftOut);
}

int AskAboutLeftOut(IBaseProgressEmiter& emiter, const QList<CAskFileInfo>& leftOut)
{
    for (const CAskFileInfo& skipped : leftOut) {
        if (emiter.m_skipAnswer == CFMD_SKIP_ALL) {
            emiter.NoteSkippedFailure(skipped);
            continue;
        }
        emiter.AskSkip(skipped, SKIP_MODE_ARCHIVING_ERROR);
        if (emiter.m_skipAnswer != CFMD_SKIP && emiter.m_skipAnswer != CFMD_SKIP_ALL)
            return Rc::kCancelled;
    }
    return 0;
}
