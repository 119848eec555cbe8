// A base that holds the dispatch lock from before the next base (a net
// object) registers until the owner's constructor lets it go: an object
// made on another thread than the dispatch thread is then registered, and
// its first links queued, with no message between. The owner calls
// ReleaseRegistrationLock once, early in its constructor; the destructor
// lets go of a lock still held.
#pragma once

#include "JTNet/Core/Syscall.h"

class cRegistrationLock
{
protected:
    cRegistrationLock() { SyscallMessagesPollLock(); }
    ~cRegistrationLock() { ReleaseRegistrationLock(); }
    cRegistrationLock(const cRegistrationLock &) = delete;
    cRegistrationLock &operator=(const cRegistrationLock &) = delete;

    void ReleaseRegistrationLock()
    {
        if (!mHeld)
            return;
        mHeld = false;
        SyscallMessagesPollUnLock();
    }

private:
    bool mHeld = true;
};
