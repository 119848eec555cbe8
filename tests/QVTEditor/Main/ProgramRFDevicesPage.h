// Opening the running program's RF devices page by its bookmark, as a
// second unit on loopback presses the soft key that goes there, and
// waiting until the probe in the window sees it. Header-only.
#pragma once

#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramPeerMessages.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <string>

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
    return ProgramPeerMessages::ShowPage(peer.Finder(), peer.Listener(), probe, PAGE_PATH, PAGE);
}
// Switches a maker's wireless system on as a peer does, with 1 on the
// rack manager's `method`, and waits until the open page shows the device
// browser; `manager` is then the rack manager's handle.
inline ::testing::AssertionResult SwitchOnAtTheRack(cListeningPeer &peer, cProgramProbe &probe,
                                                    const char *managerName, UWORD method, UWORD &manager)
{
    cNameFinder &finder = peer.Finder();
    const std::string rackManager = PEER_UNIT + std::string(managerName);
    if (!finder.Appears(rackManager))
        return ::testing::AssertionFailure() << rackManager << " never appears";
    manager = finder.Find(rackManager);
    finder.Send(manager, peer.Listener(), method, {1});
    const QByteArray browser = QByteArray(PAGE) + ">ExternalDeviceBrowserPanel";
    if (::testing::AssertionResult shown = probe.WaitFor(browser, "visible", "true"); !shown)
        return shown << " " << probe.LastAnswer().constData();
    return ::testing::AssertionSuccess();
}
} // namespace ProgramRFDevicesPage
} // namespace ProgramFixture
