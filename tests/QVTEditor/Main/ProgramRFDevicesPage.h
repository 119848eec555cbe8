// Opening the running program's RF devices page by its bookmark, as a
// second unit on loopback presses the soft key that goes there, and
// waiting until the probe in the window sees it. Header-only.
#pragma once

#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramPeerMessages.h"

#include <gtest/gtest.h>

namespace ProgramFixture
{
namespace ProgramRFDevicesPage
{
constexpr char PAGE_PATH[] = "VodAzuv/Config/RFDevices";
constexpr char PAGE[] = "VodazuvSetupForm>ExternalDeviceBrowserForm";
constexpr const char *PEER_UNIT = ProgramPeerMessages::PEER;

inline ::testing::AssertionResult OpenPage(quint16 programPort, cProgramProbe &probe, const char *listenerName)
{
    cListeningPeer peer(programPort, listenerName, 2);
    return ProgramPeerMessages::ShowPage(peer.Finder(), peer.Listener(), probe, PAGE_PATH, PAGE, NO_CHANNEL_STRIP,
                                         ProgramPeerMessages::PressesWithinTheLimit());
}
} // namespace ProgramRFDevicesPage
} // namespace ProgramFixture
