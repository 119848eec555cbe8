// Helpers the parts of the touch-screen dialog share.
#pragma once

namespace UserInterfaceDialogShared
{
// Deletes what the pointer holds and forgets it, so that a later look at
// the member sees it gone.
template <class T> void DeleteAndClear(T *&pointer)
{
    delete pointer;
    pointer = nullptr;
}

// Whether the program was started with "--AutoUpdateTest".
bool AutoUpdateTestRequested();
} // namespace UserInterfaceDialogShared
