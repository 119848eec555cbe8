// The meters and scenes screens are made when they first show: a case that
// looks at their objects shows the screen with the touch screen's key for
// it, then goes back to the screen it found. Header-only.
#pragma once

#include "ProgramIOScreenControls.h"

#include "JTNet/Core/Syscall.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>

namespace ProgramFixture
{
namespace ProgramScreenVisit
{
inline ::testing::AssertionResult VisitScreen(cNameFinder &finder, int state)
{
    std::unique_ptr<cListener> listener;
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>("Program Screen Visitor", 2);
    }
    // A key pressed on its own screen leaves it: the screen already shown
    // is left alone, and a screen no key shows is not gone back to.
    const int found = ProgramIOScreenControls::ShownState();
    ::testing::AssertionResult shown = ::testing::AssertionSuccess();
    if (found != state)
        shown = ProgramIOScreenControls::GoBackTo(finder, *listener, state);
    if (shown && found >= 0 && found < TFT_SWITCH_NONE && found != state)
        shown = ProgramIOScreenControls::GoBackTo(finder, *listener, found);
    cSyscallPollLocker lock;
    listener.reset();
    return shown;
}
inline ::testing::AssertionResult VisitMetersScreen(cNameFinder &finder)
{
    return VisitScreen(finder, TFT_SWITCH_METERS);
}
inline ::testing::AssertionResult VisitScenesScreen(cNameFinder &finder)
{
    return VisitScreen(finder, TFT_SWITCH_SCENES);
}
} // namespace ProgramScreenVisit
} // namespace ProgramFixture
