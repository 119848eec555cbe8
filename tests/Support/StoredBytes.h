// Where a unit's store holds a run of bytes, for cases that play an older
// build which left a value there that this one would not take. Header-only;
// call it under the dispatch lock while the store's owners exist.
#pragma once

#include "Common/Misc/NonVolatileStorageManager.h"

#include <algorithm>
#include <vector>

// The one place in the regions handed out so far that holds `bytes`;
// null when there is none, or more than one.
inline UBYTE *FindStoredBytesOnce(const cNonVolatileStorageManager &storage, const std::vector<UBYTE> &bytes)
{
    UBYTE *const start = storage.GetStartAddress();
    if (start == nullptr || bytes.empty())
        return nullptr;
    UBYTE *const end = start + storage.GetNextFreeOffset();
    UBYTE *const found = std::search(start, end, bytes.begin(), bytes.end());
    if (found == end || std::search(found + 1, end, bytes.begin(), bytes.end()) != end)
        return nullptr;
    return found;
}
