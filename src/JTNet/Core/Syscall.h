// The small set of free functions through which the program creates the
// core, sends messages and guards its work on net objects.
#pragma once

#include "JTNet/Core/ConnectionTerminatedBehaviourDelegate.h"
#include "JTNet/Core/JTNetTypes.h"

#include <string>

class cJTNetMessage;
class cSystemBuilder;
class cNetworkConnectionTable;

// Creates the registry router (and, when asked, the core's own builder
// "JTNet System Builder"); returns the network connection table, if any.
cNetworkConnectionTable *InitialiseSyscall(eConnectionTerminatedBehaviour behaviour, bool createSystemBuilder);
cNetworkConnectionTable *NetworkInitialise();
// Unregisters and deletes the builder (as sNetObjectDeleter does), then
// deletes the router. Every other net object must be gone.
void UninitialiseSyscall();
// Takes ownership of the builder. Keeps the first builder (with an error
// trace) when one is already set; the refused one stays the caller's.
void SetSystemBuilder(cSystemBuilder *builder);

// Any thread. Connection 0 goes through the router's buffer and wakes the
// dispatch thread; anything else straight to the network table (TCP or UDP),
// or is dropped when there is none.
void SyscallSendMessage(const cJTNetMessage &message);
void SyscallSendDatagramMessage(const cJTNetMessage &message);

// Wakes the dispatch thread without losing the wake-up if it is just about
// to sleep.
void SyscallWakeDispatchThread();

// The dispatch lock: held while any handler runs, and by other threads while
// they create, delete or call net objects. Recursive.
void SyscallMessagesPollLock();
void SyscallMessagesPollUnLock();

class cSyscallPollLocker
{
public:
    cSyscallPollLocker() { SyscallMessagesPollLock(); }
    ~cSyscallPollLocker() { SyscallMessagesPollUnLock(); }
    cSyscallPollLocker(const cSyscallPollLocker &) = delete;
    cSyscallPollLocker &operator=(const cSyscallPollLocker &) = delete;
};

bool SyscallGetStartTicks();
void SyscallSetStartTicks(bool start);

extern "C" ULONG SyscallGetNumberOfMessagesInBuffer();

void Wait(int milliseconds);
void Wait_u(int microseconds);
