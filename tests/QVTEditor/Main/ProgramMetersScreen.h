// The meters screen is made when it first shows: a case that looks at its
// objects shows it with the touch screen's Meters key, then goes back to the
// screen it found. Header-only.
#pragma once

#include "ProgramIOScreenControls.h"

#include "JTNet/Core/Syscall.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>

namespace ProgramFixture
{
namespace ProgramMetersScreen
{
inline ::testing::AssertionResult VisitMetersScreen(cNameFinder &finder)
{
    std::unique_ptr<cListener> listener;
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>("Program Meters Screen Visitor", 2);
    }
    // A key pressed on its own screen leaves it: the meters screen already
    // shown is left alone, and a screen no key shows is not gone back to.
    const int found = ProgramIOScreenControls::ShownState();
    ::testing::AssertionResult shown = ::testing::AssertionSuccess();
    if (found != TFT_SWITCH_METERS)
        shown = ProgramIOScreenControls::GoBackTo(finder, *listener, TFT_SWITCH_METERS);
    if (shown && found >= 0 && found < TFT_SWITCH_NONE && found != TFT_SWITCH_METERS)
        shown = ProgramIOScreenControls::GoBackTo(finder, *listener, found);
    cSyscallPollLocker lock;
    listener.reset();
    return shown;
}
} // namespace ProgramMetersScreen
} // namespace ProgramFixture
