// The test half of IUnarc: the driver around the readers' own test, which
// reads every entry's data and writes none of it.
#include "engine/Unarc.h"

#include "foundation/ResultCodes.h"
#include "operations/ProgressEmiter.h"

namespace {

// The bytes a test reads: the files' sizes, whatever folder the window
// shows.
qint64 BytesToTest(const CTreeItemList& items)
{
    qint64 total = 0;
    for (const CTreeItemPtr& node : items) {
        const CItemDescr& item = *node->m_Item;
        if (!item.IsDir() && item.m_Size > 0)
            total += item.m_Size;
    }
    return total;
}

} // namespace

int IUnarc::TestAllImpl()
{
    return Rc::kFailed;
}

int IUnarc::TestAll(QList<CTestFailure>* failures)
{
    struct CTestScope
    {
        IUnarc& reader;
        explicit CTestScope(IUnarc& r)
            : reader(r)
        {
            reader.m_Testing = true;
            // No destination: the names a test reports are in-archive paths,
            // and nothing is there to remove after a failure.
            reader.ClearEItemsList();
        }
        ~CTestScope()
        {
            reader.m_Testing = false;
            reader.ClearEItemsList();
        }
    } scope(*this);

    ResetAnswers();
    m_ExtractTotal = m_ItemList.isEmpty() ? GetAllItemsSize() : BytesToTest(m_ItemList);
    m_ExtractedSize = 0;
    int rc = 0;
    try {
        for (;;) {
            m_TestFailures.clear();
            m_Emiter->Reset();
            m_Emiter->EmitSetOverallProgressSig(m_ExtractTotal);
            rc = TestAllImpl();
            // The archive's own password (a reader that needs it before any
            // entry) is asked again, as for an extraction.
            if (rc != Rc::kWrongPassword || !m_TestFailures.isEmpty())
                break;
            if (!AskPassword(m_Emiter->m_passwordAsked)) {
                rc = Rc::kCancelled;
                break;
            }
        }
    } catch (long long code) {
        rc = int(code);
    } catch (...) {
        rc = Rc::kFailed;
    }
    rc = Finished(rc);
    const bool passwordOpenedNone = ForgetPasswordIfItOpenedNone();

    const QList<CTestFailure> found = m_TestFailures;
    m_TestFailures.clear();
    if (failures)
        *failures = found;
    if (rc != 0)
        return rc;
    if (found.isEmpty())
        return 0;
    // Entries left out for their password alone, and a password that opened
    // none of them: the password is wrong, not the archive.
    bool passwordOnly = true;
    for (const CTestFailure& failure : found)
        passwordOnly = passwordOnly && failure.code == Rc::kWrongPassword;
    if (passwordOnly && passwordOpenedNone)
        return Rc::kWrongPassword;
    return Rc::kDamaged;
}
