/*
 * Does nothing, so callers get no flush from it.
 */
#include "QVTCommon/ApplicationBase/SyncFS.h"

void SyncFS()
{
}
