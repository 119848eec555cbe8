// Typed regions of the rack's non-volatile store. The rack's manager aligns
// every region on 8 bytes, which the units' fields rely on.
#pragma once

#include "Common/Misc/NonVolatileStorageManager.h"

template <typename T> T *AllocateStorageRegion(cNonVolatileStorageManager &storage, int count = 1)
{
    return static_cast<T *>(storage.AllocateBBSRAM(qint64(sizeof(T)) * count));
}
