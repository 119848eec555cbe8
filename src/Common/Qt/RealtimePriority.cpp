#include "Common/Qt/RealtimePriority.h"

#include <pthread.h>
#include <sched.h>

bool SetCurrentThreadRealtime(int policy, int priority)
{
    sched_param parameter = {};
    parameter.sched_priority = priority;
    return pthread_setschedparam(pthread_self(), policy, &parameter) == 0;
}
