// The running program's strip assignment page, as a second unit on loopback
// meets it through the program's own surface: the page is made with the
// surface screen and follows the surface's option to sync its selected
// layer. With the option on, a bank whose spill ends goes back to the
// layer the page shows for it; with it off, the bank keeps its layer.
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramPeerMessages.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramStripAssignmentTest
{
using namespace ProgramPeerMessages;
namespace B = BankSwitcherProtocol;
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr const char *PAGE_PATH = "Surface/StripAssign";
constexpr const char *LISTENER = "Program Strip Assignment Test Listener";
constexpr UWORD LEFT_LAYER = PARAMETER_BASE;
constexpr UWORD MEMBERSHIP = PARAMETER_BASE + 1;
constexpr UWORD LEFT_SPILT = PARAMETER_BASE + 2;
constexpr UBYTE DCA = 0;
constexpr UBYTE MEMBERS[] = {80, 100};
constexpr UBYTE SURFACE_LAYER = 2; // C, where the page shows A

std::string LeftBank()
{
    return cSurfaceHardwareDiscoveryBase().GetBankSwitcherName(BANK_LEFT);
}

bool LastIs(cListener &listener, UWORD method, const std::vector<UBYTE> &value)
{
    const std::vector<sReceived> heard = listener.ReceivedWithMethod(method);
    return !heard.empty() && heard.back().mPayload == value;
}

// The surface's own bank switcher turned to a layer, not through its key.
::testing::AssertionResult TurnLeftBank(cNameFinder &finder, cListener &listener, UBYTE layer)
{
    if (::testing::AssertionResult sent = SendTo(finder, LeftBank(), B::BANK_PARAM_LAYER, {layer}, listener); !sent)
        return sent;
    if (cPeerUnit::WaitUntil([&] { return LastIs(listener, LEFT_LAYER, {layer}); }, WaitLimits::ConditionMs()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the left bank never took layer " << int(layer);
}

::testing::AssertionResult PressDCAMixKey(cNameFinder &finder, cListener &listener)
{
    return SendTo(finder, B::OBJECT_NAME, B::PARAM_SELECTED_MIX, {UBYTE(DCA_CHANNEL), DCA, 0}, listener);
}

// The DCA spilled onto the left bank by its mix key in spill mode, and the
// spill ended by the key again; spill mode goes off after. Ending by the key
// clears the spill source: a spill ended by spill mode going off keeps its
// source, so the next time spill mode came on the DCA would spill at once
// and the key would end that spill before the bank's spilt state was seen.
::testing::AssertionResult SpillAndEnd(cNameFinder &finder, cListener &listener)
{
    if (::testing::AssertionResult sent = SendTo(finder, B::OBJECT_NAME, B::PARAM_SPILL_ACTIVE, {1}, listener); !sent)
        return sent;
    if (::testing::AssertionResult pressed = PressDCAMixKey(finder, listener); !pressed)
        return pressed;
    if (!cPeerUnit::WaitUntil([&] { return LastIs(listener, LEFT_SPILT, {1}); }, WaitLimits::ConditionMs()))
        return ::testing::AssertionFailure() << "the DCA never spilled onto the left bank";
    if (::testing::AssertionResult pressed = PressDCAMixKey(finder, listener); !pressed)
        return pressed;
    if (!cPeerUnit::WaitUntil([&] { return LastIs(listener, LEFT_SPILT, {0}); }, WaitLimits::ConditionMs()))
        return ::testing::AssertionFailure() << "the left bank's spill never ended";
    return SendTo(finder, B::OBJECT_NAME, B::PARAM_SPILL_ACTIVE, {0}, listener);
}

// The page has taken the option set on the surface once its switch shows
// it: the page links to the banks' spills, or unlinks, in the same step.
::testing::AssertionResult PageHasTheOption(cProgramProbe &probe, bool on)
{
    return probe.WaitFor("StripAssignmentsForm>SyncLayersSwitch", "State", on ? "1" : "0");
}

// With the option on, the bank turned away from the page's layer A, then a
// spill and its end: the bank goes back to A.
::testing::AssertionResult SpillToThePagesLayer(cNameFinder &finder, cListener &listener)
{
    if (::testing::AssertionResult turned = TurnLeftBank(finder, listener, SURFACE_LAYER); !turned)
        return turned;
    if (::testing::AssertionResult spilt = SpillAndEnd(finder, listener); !spilt)
        return spilt;
    if (cPeerUnit::WaitUntil([&] { return LastIs(listener, LEFT_LAYER, {0}); }, WaitLimits::ConditionMs()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the left bank never went back to the page's layer A";
}
} // namespace ProgramStripAssignmentTest

TEST_F(KalixVantorProgram, TheStripAssignmentPageReturnsABankLeavingASpillToItsLayerWhileSyncIsOn)
{
    using namespace ProgramStripAssignmentTest;
    cProbedProgram booted(KalixVantor());
    cRunningProgram &program = booted.Program();
    cProgramProbe &probe = booted.Probe();
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> state;
        ASSERT_TRUE(SurfaceReportsConnected(state)) << "the surface never came up";
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 3);
            RequestParameterLink(OnProgram(LeftBank()), B::BANK_PARAM_LAYER, LISTENER, LEFT_LAYER, true, false);
            RequestParameterLink(OnProgram(InputMixerProtocol::OBJECT_NAME),
                                 InputMixerProtocol::InDCAGroup(MEMBERS[1], DCA), LISTENER, MEMBERSHIP, true, false);
            RequestParameterLink(OnProgram(LeftBank()), B::BANK_PARAM_SPILT, LISTENER, LEFT_SPILT, true, false);
        }
        for (UBYTE member : MEMBERS)
            ASSERT_TRUE(SendTo(finder, InputMixerProtocol::OBJECT_NAME, InputMixerProtocol::InDCAGroup(member, DCA),
                               {1}, finder));
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return LastIs(*listener, MEMBERSHIP, {1}); }))
            << "the rack never took the DCA membership";

        // The option off on the surface: the bank keeps the layer it had.
        ASSERT_TRUE(SendTo(finder, PreferencesManagerProtocol::OBJECT_NAME,
                           PREF_SYNC_STRIP_ASSIGNS_LAYERS_WITH_SURFACE, {0}, *listener));
        ASSERT_TRUE(PageHasTheOption(probe, false));
        ASSERT_TRUE(TurnLeftBank(finder, *listener, SURFACE_LAYER));
        ASSERT_TRUE(SpillAndEnd(finder, *listener));
        EXPECT_FALSE(cPeerUnit::WaitUntil([&] { return LastIs(*listener, LEFT_LAYER, {0}); }, 2000))
            << "the bank went to layer A with the option off";

        // On (the surface's default): the page sends the layer it shows for
        // the bank, A, when the spill ends.
        ASSERT_TRUE(SendTo(finder, PreferencesManagerProtocol::OBJECT_NAME,
                           PREF_SYNC_STRIP_ASSIGNS_LAYERS_WITH_SURFACE, {1}, *listener));
        ASSERT_TRUE(PageHasTheOption(probe, true));
        EXPECT_TRUE(SpillToThePagesLayer(finder, *listener));

        // A bookmark to the page shows it; the page was made with the
        // surface screen and stays as it is.
        const std::string softKeys = cUISoftControlManager::OBJECT_NAME;
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(OnProgram(softKeys)) != INVALID_HANDLE; }));
        ASSERT_TRUE(SendTo(finder, softKeys, cUISoftControlManager::P_GO_TO_BOOKMARK, GoToBookmark(PAGE_PATH), finder));
        EXPECT_TRUE(SpillToThePagesLayer(finder, *listener)) << "the shown page no longer drives the bank";
        {
            cSyscallPollLocker lock;
            listener.reset();
            state.reset();
        }
    }
    EXPECT_TRUE(program.Stop());
    const QByteArray output = program.Output();
    for (const char *text : {"Null BankSwitcherManager", "Unhandled case", "not wired: AssignFromBlockSource",
                             "No surface banks", "is no layer of the page"})
        EXPECT_FALSE(output.contains(text)) << text;
}
} // namespace ProgramFixture
