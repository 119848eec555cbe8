// How long a test waits for what it expects, in one place.
//
// A limit is how long a case waits before it calls a condition that never
// came a failure; a passing case waits only as long as the condition takes,
// so the limits sit far above the slowest machine's time (a sanitizer build
// on two loaded cores). KV_TEST_TIME_SCALE (a number of at least 1) raises
// them all for a machine slower still, without an edit:
//
//     KV_TEST_TIME_SCALE=3 ctest -j 2
//
// Only waits for a condition take these. A period in which something must
// not happen, or a resend's pause inside a loop that has its own limit, is
// not a limit and keeps its own figure.
// Header-only.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>

namespace WaitLimits
{
// The factor every limit is multiplied by: KV_TEST_TIME_SCALE, 1 when it is
// unset, unreadable or below 1.
inline double Scale()
{
    static const double scale = [] {
        bool ok = false;
        const double asked = qgetenv("KV_TEST_TIME_SCALE").toDouble(&ok);
        // Far beyond any machine; it keeps the milliseconds inside an int.
        constexpr double LARGEST = 100.0;
        return ok ? std::min(std::max(asked, 1.0), LARGEST) : 1.0;
    }();
    return scale;
}

// `ms` times the scale.
inline int Scaled(int ms)
{
    return int(ms * Scale());
}

// The program started by a test, until it reports up: it makes every unit,
// screen and link of the offline system under the sanitizers, which two
// loaded cores take well over a minute for.
inline int BootMs()
{
    return Scaled(5 * 60 * 1000);
}

// The same boot with full allocation stacks, each allocation several times
// slower (only the case that reads the leak report asks for them).
inline int FullStacksBootMs()
{
    return Scaled(20 * 60 * 1000);
}

// Anything awaited once what a case started runs: an output line, an
// object, a reply, a file, a state of its own units or of the booted
// program. A first look at a new screen builds it, which takes a loaded
// sanitizer build tens of seconds.
inline int ConditionMs()
{
    return Scaled(2 * 60 * 1000);
}

// A condition that comes only after a flood of messages has been dealt
// with, or after a peer's whole list of links.
inline int FloodMs()
{
    return Scaled(5 * 60 * 1000);
}

// Getting a whole unit's links made: the sanitizer build takes a minute on
// a quiet machine, a loaded one several.
inline int LinkPassMs()
{
    return Scaled(15 * 60 * 1000);
}

// A started program's end: teardown frees every object and link the boot
// made, and writes what it keeps.
inline int EndMs()
{
    return Scaled(5 * 60 * 1000);
}
} // namespace WaitLimits
