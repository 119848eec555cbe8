// Opening the running program's RF devices page by its bookmark, as a
// second unit on loopback presses the soft key that goes there, and
// waiting until the probe in the window sees it. Header-only.
#pragma once

#include "ProgramResend.h"
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramPeerMessages.h"

#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"

#include <gtest/gtest.h>

#include <string>

namespace ProgramFixture
{
namespace ProgramRFDevicesPage
{
constexpr char PAGE_PATH[] = "VodAzuv/Config/RFDevices";
constexpr char PAGE[] = "VodazuvSetupForm>ExternalDeviceBrowserForm";
constexpr const char *PEER_UNIT = "127.0.0.1/";

inline ::testing::AssertionResult OpenPage(quint16 programPort, cProgramProbe &probe, const char *listenerName)
{
    cListeningPeer peer(programPort, listenerName, 2);
    cNameFinder &finder = peer.Finder();
    const std::string softKeysName = PEER_UNIT + std::string(cUISoftControlManager::OBJECT_NAME);
    if (!finder.Appears(softKeysName))
        return ::testing::AssertionFailure() << "no soft key manager";
    const UWORD softKeys = finder.Find(softKeysName);
    if (ResendUntilHeard(
            [&] {
                finder.Send(softKeys, peer.Listener(), cUISoftControlManager::P_GO_TO_BOOKMARK,
                            ProgramPeerMessages::GoToBookmark(PAGE_PATH));
                return true;
            },
            [&](int ms) { return probe.WaitFor(PAGE, "visible", "true", ms); }, 2000))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the RF devices page never showed: " << probe.LastAnswer().constData();
}
} // namespace ProgramRFDevicesPage
} // namespace ProgramFixture
