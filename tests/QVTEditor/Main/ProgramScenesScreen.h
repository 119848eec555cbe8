// The running program's scenes screen, reached as a user reaches it: the
// surface's Scenes key shows the screen on its current tab (the scene
// manager's until another is chosen), and a tab's button, clicked through
// the probe in the window, shows that tab's page. Call from a case's
// thread while a cPeerUnit lives. Header-only.
#pragma once

#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/TouchScreenShellProtocol.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramScenesScreen
{
inline constexpr char KEY_LISTENER[] = "Program Scenes Screen Key Listener";
inline const std::string UNIT = "127.0.0.1/";

// Presses the surface's Scenes key and waits until the touch screen says
// the scenes screen is the one shown (its state to a new listener).
inline ::testing::AssertionResult PressScenesKey(cNameFinder &finder)
{
    namespace S = TouchScreenShellProtocol;
    const std::string keys = UNIT + S::TFT_SWITCH_ROTARY_MANAGER_NAME;
    if (!finder.Appears(keys))
        return ::testing::AssertionFailure() << "the touch screen's key manager never came";
    const UWORD handle = finder.Find(keys);
    std::unique_ptr<cListener> listener;
    bool shown = false;
    for (int press = 0; press < 10 && !shown; ++press)
    {
        finder.Send(handle, finder, UWORD(S::P_TFT_SWITCH_FIRST + TFT_SWITCH_SCENES), {1});
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(KEY_LISTENER, 1);
            RequestParameterLink(keys, S::P_TFT_STATE, KEY_LISTENER, PARAMETER_BASE, true, false);
        }
        shown = cPeerUnit::WaitUntil(
            [&] {
                for (const sReceived &record : listener->ReceivedWithMethod(PARAMETER_BASE))
                    if (record.mPayload == std::vector<UBYTE>{UBYTE(TFT_SWITCH_SCENES)})
                        return true;
                return false;
            },
            5000);
        cSyscallPollLocker lock;
        listener.reset();
    }
    if (!shown)
        return ::testing::AssertionFailure() << "the scenes screen was never shown";
    return ::testing::AssertionSuccess();
}

// Shows the page of a tab of the scenes screen: the Scenes key first when
// the screen is not on show, then the tab's button ("<label>Tab Styled")
// unless `page` (the page's object name) is already visible.
inline ::testing::AssertionResult ShowScenesPage(cNameFinder &finder, cProgramProbe &probe, const QByteArray &button,
                                                 const QByteArray &page)
{
    // Right after start-up the touch screen may still put another screen in
    // front, before or between a press and a click: the key is pressed
    // again while the button stays hidden, and the button clicked again
    // while the page does not show.
    constexpr int PRESS_AGAIN_EVERY = 100;
    constexpr int CLICK_AGAIN_EVERY = 50;
    int hidden = 0;
    int shown = 0;
    ::testing::AssertionResult last = ::testing::AssertionFailure() << "the scenes screen never showed " << button.constData();
    const bool done = cPeerUnit::WaitUntil([&] {
        if (probe.Get(page, "visible") == "true")
            return true;
        if (probe.Get(button, "visible") != "true")
        {
            shown = 0;
            if (hidden++ % PRESS_AGAIN_EVERY == 0)
                last = PressScenesKey(finder);
            return false;
        }
        if (shown++ % CLICK_AGAIN_EVERY == 0)
            last = probe.Click(button);
        return false;
    });
    if (done)
        return ::testing::AssertionSuccess();
    return last << "; " << page.constData() << " never showed";
}

inline ::testing::AssertionResult ShowSceneManagerPage(cNameFinder &finder, cProgramProbe &probe)
{
    return ShowScenesPage(finder, probe, "Scene ManagerTab Styled", "ScenesForm");
}
} // namespace ProgramScenesScreen
} // namespace ProgramFixture
