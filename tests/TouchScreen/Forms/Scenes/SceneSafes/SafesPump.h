// For the safes tests on a running core: the core idle and the GUI
// thread's queued work done, over and over until the condition holds or
// the limit passes; true when it came.
#pragma once

#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"

#include <QCoreApplication>

#include <functional>

inline bool PumpSafesUntil(const std::function<bool()> &condition, int limitMs = WaitLimits::ConditionMs())
{
    return WaitFor(
        [&] {
            cCoreRunner::Settle();
            QCoreApplication::processEvents();
            return condition();
        },
        limitMs);
}
