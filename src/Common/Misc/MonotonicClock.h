// Milliseconds of a clock that never steps back or jumps with the wall
// clock (an NTP set), for waits that must last a given time. Objects that
// wait keep a tMonotonicMsClock, MonotonicMs by default; tests give their
// own and advance it instead of sleeping.
#pragma once

#include <QtGlobal>
#include <functional>

using tMonotonicMsClock = std::function<qint64()>;

// Any thread: milliseconds since the first call in this process.
qint64 MonotonicMs();
