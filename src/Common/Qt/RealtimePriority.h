// Raises the calling thread to a real-time scheduling policy where the
// system allows it; callers carry on at their Qt priority when it does not.
#pragma once

// policy is a POSIX policy such as SCHED_RR. Any thread; affects only the
// calling thread. False when the system refused.
bool SetCurrentThreadRealtime(int policy, int priority);
