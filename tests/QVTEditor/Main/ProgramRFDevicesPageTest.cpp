// The running program's RF devices page, opened by its bookmark as a second
// unit on loopback and a probe in the window meet it: offline no wireless
// system is active, so the enable page shows its two maker tiles with Apply
// and Cancel disabled and no browser over it; a ticked tile and Yes on the
// confirmation reach the rack's external device manager as its system
// switch. The device browser's list and socket drivers are there by name,
// and a peer that switches the Shure system on lists its device's channel.
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramPeerMessages.h"
#include "ProgramRFDevicesPage.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramRFDevicesPageTest
{
using namespace ProgramPeerMessages;
constexpr char LISTENER[] = "Program RF Devices Page Listener";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
using ProgramRFDevicesPage::PAGE;
using ProgramRFDevicesPage::PAGE_PATH;
using ProgramRFDevicesPage::PEER_UNIT;
// The window's object map drops the members' "m": "mApplyButton" reads
// "ApplyButton".
constexpr char APPLY[] = "ApplyButton";
constexpr char CANCEL[] = "CancelButton";

QByteArray Inside(const char *name)
{
    return QByteArray(PAGE) + ">" + name;
}

// Shown and enabled, as the probe finds the object.
std::pair<QByteArray, QByteArray> Found(cProgramProbe &probe, const QByteArray &object)
{
    const QList<QByteArray> answer = probe.Ask({"find", object});
    return {answer.value(0), answer.value(1)};
}

::testing::AssertionResult OpenPage(quint16 programPort, cProgramProbe &probe)
{
    return ProgramRFDevicesPage::OpenPage(programPort, probe, LISTENER);
}
} // namespace ProgramRFDevicesPageTest

TEST_F(SharedKalixVantorEffects, TheRFDevicesPageShowsTheMakerTilesAndYesReachesTheRacksDeviceManager)
{
    using namespace ProgramRFDevicesPageTest;
    namespace DevP = ExternalDeviceProtocol;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    cProgramProbe probe = Probe();
    ASSERT_TRUE(OpenPage(mPort, probe));
    EXPECT_EQ(Found(probe, Inside("RFDeviceEnablePanel")).first, "1") << probe.LastAnswer().constData();
    EXPECT_EQ(Found(probe, Inside("ExternalDeviceBrowserPanel")).first, "0") << "no system is active offline";
    for (const char *tile : {"ShureTile", "SennheiserTile"})
        EXPECT_EQ(Found(probe, Inside(tile)).first, "1") << tile;
    for (const char *button : {APPLY, CANCEL})
        EXPECT_EQ(Found(probe, Inside(button)), std::make_pair(QByteArray("1"), QByteArray("0"))) << button;
    EXPECT_EQ(probe.Get(Inside("RFDeviceEnableTitle"), "Text"), "Enable RF Devices") << probe.LastAnswer().constData();
    const QList<QByteArray> fits = probe.Ask({"fits", PAGE, PAGE_PATH});
    ASSERT_FALSE(fits.isEmpty()) << probe.LastAnswer().constData();
    EXPECT_EQ(fits[0], "0") << probe.LastAnswer().constData();

    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    const std::string rackManager = PEER_UNIT + std::string(DevP::MANAGER_NAME);
    ASSERT_TRUE(finder.Appears(rackManager));
    const cParameterEar ear(rackManager, DevP::M_SET_SYSTEM_ACTIVE);

    ASSERT_TRUE(probe.Click(Inside("ShureTile")));
    EXPECT_EQ(Found(probe, Inside(APPLY)).second, "1") << "a tick to apply";
    ASSERT_TRUE(probe.Click(Inside(APPLY)));
    ASSERT_TRUE(probe.WaitFor("EnableDeviceDetectionPopup", "visible", "true"));
    ASSERT_TRUE(probe.Click("EnableDeviceDetectionPopup>Yes Button"));
    std::vector<UBYTE> last;
    EXPECT_TRUE(cPeerUnit::WaitUntil(
        [&] { return ear.Heard([](const std::vector<UBYTE> &v) { return v == std::vector<UBYTE>{1}; }, last); }))
        << "last heard " << (last.empty() ? -1 : int(last[0]));
    EXPECT_TRUE(probe.WaitFor(Inside(APPLY), "enabled", "false"));

    // The other cases of this boot meet the rack as it booted: its system
    // goes off again, and the page leaves the browser.
    std::unique_ptr<cListener> writer;
    {
        cSyscallPollLocker lock;
        writer = std::make_unique<cListener>(LISTENER, 2);
    }
    finder.Send(finder.Find(rackManager), *writer, DevP::M_SET_SYSTEM_ACTIVE, {0});
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Found(probe, Inside("ExternalDeviceBrowserPanel")).first == "0"; }))
        << probe.LastAnswer().constData();
    {
        cSyscallPollLocker lock;
        writer.reset();
    }
    EXPECT_TRUE(NeverPrinted("ERROR"));
}
} // namespace ProgramFixture

namespace ProgramFixture
{
TEST_F(SharedKalixVantorEffects, TheRFDevicesPageMakesTheDeviceBrowsersListAndSocketDrivers)
{
    using namespace ProgramRFDevicesPageTest;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    cProgramProbe probe = Probe();
    ASSERT_TRUE(OpenPage(mPort, probe));
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    for (const char *name : {"Un Device Browser External Devices List",
                             "Un Device Browser External Devices Browse Source Select",
                             "Un Device Browser External Devices Browse Socket Driver"})
        EXPECT_TRUE(finder.Appears(PEER_UNIT + std::string(name))) << name;
    EXPECT_EQ(Found(probe, Inside("ExternalDeviceBrowserPanel")).first, "0") << "neither system is on offline";
    EXPECT_TRUE(NeverPrinted("ERROR"));
}
} // namespace ProgramFixture

namespace ProgramFixture
{
// The peer plays the rack's external device manager and its first device:
// the Shure system on, a node name, a channel's name and validity; the
// device browser lists the channel. The system goes off again at the end,
// as the program's own rack leaves it.
TEST_F(SharedKalixVantorEffects, AShureSystemAPeerSwitchesOnListsItsDevicesChannelInTheBrowser)
{
    using namespace ProgramRFDevicesPageTest;
    namespace DevP = ExternalDeviceProtocol;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    cProgramProbe probe = Probe();
    ASSERT_TRUE(OpenPage(mPort, probe));
    cListeningPeer peer(mPort, LISTENER, 2);
    cNameFinder &finder = peer.Finder();
    const UWORD manager = finder.Find(PEER_UNIT + std::string(cUIExternalDeviceManager::OBJECT_NAME));
    char deviceName[64];
    std::snprintf(deviceName, sizeof deviceName, DevP::UI_DEVICE_NAME_FORMAT, 1);
    const UWORD device = finder.Find(PEER_UNIT + std::string(deviceName));
    ASSERT_NE(manager, INVALID_HANDLE);
    ASSERT_NE(device, INVALID_HANDLE);
    const auto text = [](const char *value) {
        std::vector<UBYTE> bytes(value, value + std::strlen(value) + 1);
        return bytes;
    };
    finder.Send(device, peer.Listener(), cUIExternalDevice::P_CHANNEL_NAME, text("Vocal"));
    finder.Send(device, peer.Listener(), cUIExternalDevice::P_VALID, {1});
    finder.Send(device, peer.Listener(), cUIExternalDevice::P_NODE_NAME, text("PEERNODE"));
    finder.Send(manager, peer.Listener(), DevP::M_SYSTEM_ACTIVE, {1});

    const QByteArray list = Inside("ExternalDevicesList");
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
        const QByteArray row = probe.Ask({"call", list, "ItemTexts", "0"}).value(0);
        return row.contains("PEERNODE") && row.contains("Rx1:Vocal") && row.contains("Offline");
    })) << probe.LastAnswer().constData();

    // Off again, the system's rows go.
    finder.Send(manager, peer.Listener(), DevP::M_SYSTEM_ACTIVE, {0});
    finder.Send(device, peer.Listener(), cUIExternalDevice::P_VALID, {0});
    EXPECT_TRUE(cPeerUnit::WaitUntil(
        [&] { return probe.Ask({"call", list, "ItemTexts", "0"}).value(0).isEmpty(); }))
        << probe.LastAnswer().constData();
    EXPECT_TRUE(NeverPrinted("ERROR"));
}
} // namespace ProgramFixture
