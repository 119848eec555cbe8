// The IP controller device manager pages in the offline program, as a
// second unit on loopback and the window probe meet them: a bookmark opens
// the mix rack's page, whose list drivers and request objects then appear
// under the unified screen's prefix; an address typed on its keypad and
// applied reaches the rack's holder, which then answers for the slot with
// it; the surface's page has its own set.
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramPeerMessages.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/IPCtlrDeviceManagerProtocol.h"
#include "QVTCommon/Protocol/IPCtlrUINetworkProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramIPCtlrDeviceManagerTest
{
using namespace ProgramPeerMessages;
namespace IPH = IPControllerHolderProtocol;
namespace D = IPCtlrDeviceManagerProtocol;
namespace N = IPCtlrUINetworkProtocol;
constexpr char LISTENER[] = "Program IPCtlr Device Manager Test Listener";
// Typed on the keypad: every part three digits, so each moves on by itself.
constexpr char TYPED[] = "127.100.100.105";
} // namespace ProgramIPCtlrDeviceManagerTest

TEST_F(KalixVantorProgram, TheDeviceManagerPagesMakeTheirObjectsAndATypedAddressReachesTheRacksHolder)
{
    using namespace ProgramIPCtlrDeviceManagerTest;
    cProbedProgram booted(KalixVantor());
    ASSERT_TRUE(booted.InterfaceBuilt());
    cRunningProgram &program = booted.Program();
    cProgramProbe &probe = booted.Probe();
    {
        cListeningPeer peer(mPort, LISTENER);
        cNameFinder &finder = peer.Finder();
        cListener &listener = peer.Listener();
        EXPECT_EQ(finder.Find(OnProgram(Named(D::RACK_AVAILABLE_NR2S_NAME))), INVALID_HANDLE) << "made before the page";
        ASSERT_TRUE(Open(finder, "VodAzuv/Controllers/DeviceManager", Named(D::RACK_AVAILABLE_NR2S_NAME)))
            << program.Output().constData();
        for (const char *name : {D::RACK_AVAILABLE_NR5S_NAME, D::RACK_AVAILABLE_NR9S_NAME, D::RACK_AVAILABLE_NRG9S_NAME,
                                 D::RACK_NR2_UNITS_NAME, D::RACK_NRG9_UNITS_NAME, N::RACK_NETWORK_MANAGER_NAME,
                                 N::RACK_UNIT_NAME_OBJECT_NAME})
            EXPECT_TRUE(finder.Appears(OnProgram(Named(name)))) << name;
        ASSERT_TRUE(probe.WaitFor("IPCtlrSelectForm", "visible", "true"));

        // "Add Device", the address on the keypad, then Apply.
        ASSERT_TRUE(probe.Click("IPCtlrSelectForm>AssignUnitSwitch"))
            << probe.Count("IPCtlrSelectForm").first << " pages, " << probe.Count("AssignUnitSwitch").first
            << " switches, " << probe.Count("mMainFrame").first << " frames";
        ASSERT_TRUE(probe.WaitFor("NR2AvailableUnitsForm", "visible", "true"));
        ASSERT_TRUE(probe.Click("NR2AvailableUnitsForm>TargetNameEdit"));
        ASSERT_TRUE(probe.WaitFor("NR2AvailableUnitsFormKeypad", "visible", "true"));
        for (const char *digit = TYPED; *digit != 0; ++digit)
            if (*digit != '.')
                ASSERT_TRUE(probe.Click(QByteArray("NR2AvailableUnitsFormKeypad>Btn") + *digit));
        ASSERT_TRUE(probe.Click("NR2AvailableUnitsFormKeypad>OK Button 0"));
        ASSERT_TRUE(probe.WaitFor("NR2AvailableUnitsForm>TargetNameEdit", "LabelText", TYPED));
        ASSERT_TRUE(probe.Click("NR2AvailableUnitsForm>ApplySwitch"));
        ASSERT_TRUE(probe.WaitFor("NR2AvailableUnitsForm", "visible", "false"));

        // The holder keeps it for the slot.
        const UWORD holder = finder.Find(OnProgram(IPH::RACK_HOLDER_NAME));
        ASSERT_NE(holder, INVALID_HANDLE);
        const std::vector<UBYTE> wanted(TYPED, TYPED + sizeof TYPED);
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            listener.Clear();
            finder.Send(holder, listener, IPH::M_GET_TARGET_HOST, {2, 0});
            return cPeerUnit::WaitUntil(
                [&] {
                    for (const sReceived &reply : listener.ReceivedWithMethod(M_REPLY_OK))
                        if (reply.mPayload == wanted)
                            return true;
                    return false;
                },
                1000);
        })) << "the holder never answered with the typed address";

        // The surface's page has its own.
        ASSERT_TRUE(Open(finder, "Surface/Controllers/DeviceManager", Named(D::SURFACE_AVAILABLE_NR2S_NAME)))
            << program.Output().constData();
        for (const char *name : {N::SURFACE_NETWORK_MANAGER_NAME, N::SURFACE_UNIT_NAME_OBJECT_NAME,
                                 D::SURFACE_NR5_UNITS_NAME})
            EXPECT_TRUE(finder.Appears(OnProgram(Named(name)))) << name;
    }
    ASSERT_TRUE(program.Stop());
    for (const QByteArray &line : program.Output().split('\n'))
        if (line.contains("ERROR") &&
            (line.contains("Unhandled") || line.contains("Unahndled") || line.contains("SeekObject") ||
             line.contains("AssignUnitToSlot") || line.contains("Invalid Selected")))
            ADD_FAILURE() << line.constData();
}
} // namespace ProgramFixture
