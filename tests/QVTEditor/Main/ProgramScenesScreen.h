// The running program's scenes screen, reached as a user reaches it: the
// surface's Scenes key shows the screen on its current tab (the scene
// manager's until another is chosen), and a tab's button, clicked through
// the probe in the window, shows that tab's page. Call from a case's
// thread while a cPeerUnit lives. Header-only.
#pragma once

#include "ProgramFixture.h"
#include "ProgramIOScreenControls.h"
#include "ProgramOnlineSupport.h"

#include "QVTCommon/Protocol/TouchScreenShellProtocol.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramScenesScreen
{
inline const std::string UNIT = "127.0.0.1/";

// Presses the surface's Scenes key and lets it go, once, unless the scenes
// screen is the one shown already (a second press would leave it), and
// waits until the touch screen says the scenes screen is the one shown.
inline ::testing::AssertionResult PressScenesKey(cNameFinder &finder)
{
    namespace S = TouchScreenShellProtocol;
    const std::string keys = UNIT + S::TFT_SWITCH_ROTARY_MANAGER_NAME;
    if (!finder.Appears(keys))
        return ::testing::AssertionFailure() << "the touch screen's key manager never came";
    int state = ProgramIOScreenControls::ShownState();
    if (state == TFT_SWITCH_SCENES)
        return ::testing::AssertionSuccess();
    const UWORD handle = finder.Find(keys);
    finder.Send(handle, finder, UWORD(S::P_TFT_SWITCH_FIRST + TFT_SWITCH_SCENES), {1});
    finder.Send(handle, finder, UWORD(S::P_TFT_SWITCH_FIRST + TFT_SWITCH_SCENES), {0});
    if (cPeerUnit::WaitUntil([&] { return (state = ProgramIOScreenControls::ShownState()) == TFT_SWITCH_SCENES; }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the scenes screen was never shown: state " << state;
}

// Shows the page of a tab of the scenes screen: the Scenes key first when
// the screen is not on show, then the tab's button ("<label>Tab Styled")
// unless `page` (the page's object name) is already visible.
inline ::testing::AssertionResult ShowScenesPage(cNameFinder &finder, cProgramProbe &probe, const QByteArray &button,
                                                 const QByteArray &page)
{
    if (probe.Get(page, "visible") == "true")
        return ::testing::AssertionSuccess();
    if (probe.Get(button, "visible") != "true")
    {
        if (::testing::AssertionResult pressed = PressScenesKey(finder); !pressed)
            return pressed;
        if (::testing::AssertionResult shown = probe.WaitFor(button, "visible", "true"); !shown)
            return shown << "; the scenes screen shows no " << button.constData();
    }
    if (::testing::AssertionResult clicked = probe.Click(button); !clicked)
        return clicked;
    if (::testing::AssertionResult shown = probe.WaitFor(page, "visible", "true"); !shown)
        return shown << "; " << page.constData() << " never showed";
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult ShowSceneManagerPage(cNameFinder &finder, cProgramProbe &probe)
{
    return ShowScenesPage(finder, probe, "Scene ManagerTab Styled", "ScenesForm");
}
} // namespace ProgramScenesScreen
} // namespace ProgramFixture
