/*
 * Reads the system clock in whole milliseconds. Setting the system time can make it jump, even
 * backwards.
 */
#include "SennheiserMediaControlClock.h"

#include <chrono>

long long SennheiserMediaControlSystemClockMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
