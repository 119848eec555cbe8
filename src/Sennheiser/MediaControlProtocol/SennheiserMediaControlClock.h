// The clock that a media control device supervises its peer with:
// milliseconds of the system clock. A device takes its own copy, so that a
// caller can step time for one device without touching any other.
#pragma once

#include <functional>

using tSennheiserMediaControlClock = std::function<long long()>;

// Milliseconds since the Unix epoch.
long long SennheiserMediaControlSystemClockMs();
