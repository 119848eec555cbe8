/*
 * Holds the dirty flags shared by all traversals of a node type, and the thread check and trace
 * that need no template.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/SafeCellConverters.h"

#include "JTNet/Core/Trace.h"

#include <QThread>

bool GSDirtyCheck::mDirty = false;
bool RFDirtyCheck::mDirty = false;
bool RoFDirtyCheck::mDirty = false;

bool SafeCellConverters::OnManagerThread(const cUISceneSafeManager &manager, const char *traversal)
{
    // Compares with the thread the manager lives in, so no thread id has to be stored.
    if (QThread::currentThread() == manager.thread())
        return true;
    ERR_TRACE("%s refused off the GUI thread", traversal);
    return false;
}

void SafeCellConverters::TraceOutOfRange(const char *traversal, const char *what, int number, int limit)
{
    ERR_TRACE("%s: %s %d is not below %d under the mixer configuration; pairs past the record skipped", traversal,
              what, number, limit);
}
