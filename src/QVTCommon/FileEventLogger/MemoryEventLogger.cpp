#include "QVTCommon/FileEventLogger/MemoryEventLogger.h"

void cMemoryEventLogger::InitOnThread()
{
    cBaseEventLogger::InitOnThread();
    // Nothing to read back: start-up is complete at once.
    CompleteStartUp();
}
