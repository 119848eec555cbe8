// The running program's PAFL setup page, as a second unit on loopback meets
// it: the surface setup screen's PAFL tab makes the page, whose drivers are
// then there, linked without a trace of a missing object; the rack's and
// the surface's values reach its switches.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramIOScreenControls.h"
#include "ProgramOnlineSupport.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/SwitchObject.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/DelayProtocol.h"
#include "QVTCommon/Protocol/MainPAFLGainsProtocol.h"
#include "QVTCommon/Protocol/MonitorMixerProtocol.h"
#include "QVTCommon/Protocol/PAFLFormProtocol.h"
#include "QVTCommon/Protocol/TouchScreenTalkbackProtocol.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramPAFLPageTest
{
namespace P = PAFLFormProtocol;
// SendByte puts this prefix on by itself, so its callers pass the bare object name; Find, Appears,
// HeldValue and the ears are given the joined name.
constexpr const char *PEER = "127.0.0.1/";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr const char *LISTENER = "Program PAFL Page Test Listener";

std::string Named(const char *name)
{
    return std::string("Un ") + name;
}

// The column number goes into the format first and the prefix is added after, so the result must
// not go through Named again. The buffer holds 63 characters; a longer name would be cut and
// looked up under the wrong text.
std::string Gain(const char *format, int column)
{
    char name[64] = {};
    std::snprintf(name, sizeof name, format, column);
    return Named(name);
}

::testing::AssertionResult SendByte(cNameFinder &finder, const char *name, UWORD method, UBYTE value)
{
    const UWORD handle = finder.Find(PEER + std::string(name));
    // A name that is not there is reported by name, and nothing is sent to an invalid handle.
    if (handle == INVALID_HANDLE)
        return ::testing::AssertionFailure() << name << " not found";
    const UWORD connection = finder.GetConnectionId();
    cSyscallPollLocker lock;
    cJTNetMessage message(1);
    message.mConnectionId = connection;
    message.mDestination = handle;
    message.mSource = finder.GetHandle();
    message.mMethod = method;
    message.SetLength(1);
    message.GetDataBuffer()[0] = value;
    SyscallSendMessage(message);
    // Success means only that the message was handed over, not that the object took the value, so
    // callers check the effect with Follows or HeldValue.
    return ::testing::AssertionSuccess();
}

// Until the switch driver reports `value`.
::testing::AssertionResult Follows(const cParameterEar &ear, UBYTE value)
{
    // The whole payload must equal the one byte: for a wanted 1, {1} matches and {1, 0} does not,
    // though the failure text, which prints the first byte, would show 1 for both. A printed -1
    // means no byte was heard.
    std::vector<UBYTE> last;
    if (cPeerUnit::WaitUntil([&] { return ear.Heard([&](const std::vector<UBYTE> &v) { return v == std::vector<UBYTE>{value}; }, last); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "last heard " << (last.empty() ? -1 : int(last[0]));
}
} // namespace ProgramPAFLPageTest

TEST_F(SharedKalixVantorScreens, ThePAFLPagesDriversComeWithItsTabAndFindTheirObjects)
{
    using namespace ProgramPAFLPageTest;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        // The number driver's name stands for the whole page: once Open has succeeded with it, the
        // other names are looked up once each, without waiting.
        ASSERT_TRUE(ProgramPeerMessages::Open(finder, "Surface/Audio/PAFL", Named(P::NUMBER_NAME))) << Program().Output().constData();
        for (const char *name :
             {P::NUMBER_NAME, P::ADDITIVE_MODE_NAME, P::MIX_FOLLOWS_MIX_NAME, P::MIX_FOLLOWS_INPUT_NAME,
              P::SEL_FOLLOWS_NAME, P::OUTPUT_AFL_NAME, P::INPUT_AFL_NAME, P::TRIM_NAME, P::DELAY_NAME,
              TouchScreenTalkbackProtocol::PAFL_TARGET_OBJECT_NAME})
            EXPECT_NE(finder.Find(PEER + Named(name)), INVALID_HANDLE) << name;
        // The mains of the blank store feed PAFL 1 through two columns.
        EXPECT_NE(finder.Find(PEER + Gain(P::LEFT_GAIN_FORMAT, 1)), INVALID_HANDLE);
        EXPECT_NE(finder.Find(PEER + Gain(P::RIGHT_GAIN_FORMAT, 2)), INVALID_HANDLE);
        // Column 3 is looked for only after columns 1 and 2, so its absence is not that of a page
        // still to be made.
        EXPECT_EQ(finder.Find(PEER + Gain(P::LEFT_GAIN_FORMAT, 3)), INVALID_HANDLE);
    }
    for (const char *object : {DCALevelsAndMutesProtocol::OBJECT_NAME, MonitorMixerProtocol::OBJECT_NAME,
                               MainPAFLGainsProtocol::OBJECT_NAME, BankSwitcherProtocol::OBJECT_NAME, "Delay, Mix Channel"})
        EXPECT_TRUE(NeverPrinted({"Can't find", object}));
}

// On the suite's program: the surface's follow setting and the DCA's
// additive mode are each found off, switched on, and put back off, and the
// case goes back to the screen it found.
TEST_F(SharedKalixVantorScreens, ThePAFLPagesSwitchesFollowTheSurfacesFollowSettingAndTheBussAdditiveMode)
{
    using namespace ProgramPAFLPageTest;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    {
        cListeningPeer peer(mPort, LISTENER);
        cNameFinder &finder = peer.Finder();
        const std::string follow = PEER + std::string(BankSwitcherProtocol::OBJECT_NAME);
        const std::string additiveMode = PEER + std::string(DCALevelsAndMutesProtocol::OBJECT_NAME);
        ASSERT_TRUE(finder.Appears(follow));
        ASSERT_TRUE(finder.Appears(additiveMode));
        const std::vector<UBYTE> off{0};
        // These two checks take the place of saving the old values: the case ends by sending 0 to
        // both, which puts them back only if both were 0 at the start.
        ASSERT_EQ(HeldValue(follow, BankSwitcherProtocol::PARAM_LINK_PAFL_TO_SELECT), off);
        ASSERT_EQ(HeldValue(additiveMode, DCALevelsAndMutesProtocol::AddMode(0)), off);
        // Read before Open changes the screen, as BackTo needs it at the end; a value below 0 or
        // from TFT_SWITCH_NONE up stops the case while the screen is still untouched.
        const int found = ProgramIOScreenControls::FirstShownState(finder);
        ASSERT_TRUE(found >= 0 && found < TFT_SWITCH_NONE) << "state " << found;
        ASSERT_TRUE(ProgramPeerMessages::Open(finder, "Surface/Audio/PAFL", Named(P::SEL_FOLLOWS_NAME))) << Program().Output().constData();
        cParameterEar select(PEER + Named(P::SEL_FOLLOWS_NAME), cSwitchObject::M_SWITCH_VALUE);
        // Made after the page is open, because the drivers come with its tab. The second ear is
        // given a name of its own so that the two can be told apart.
        cParameterEar additive(PEER + Named(P::ADDITIVE_MODE_NAME), cSwitchObject::M_SWITCH_VALUE, "PAFL Ear 2");
        ASSERT_TRUE(SendByte(finder, BankSwitcherProtocol::OBJECT_NAME, BankSwitcherProtocol::PARAM_LINK_PAFL_TO_SELECT, 1));
        // An EXPECT, so a switch that does not follow is reported while the case runs on to put
        // the settings back.
        EXPECT_TRUE(Follows(select, 1));
        ASSERT_TRUE(SendByte(finder, DCALevelsAndMutesProtocol::OBJECT_NAME, DCALevelsAndMutesProtocol::AddMode(0), 1));
        EXPECT_TRUE(Follows(additive, 1));

        // Both back off, and the page's switches with them.
        select.Forget();
        additive.Forget();
        ASSERT_TRUE(SendByte(finder, BankSwitcherProtocol::OBJECT_NAME, BankSwitcherProtocol::PARAM_LINK_PAFL_TO_SELECT, 0));
        ASSERT_TRUE(SendByte(finder, DCALevelsAndMutesProtocol::OBJECT_NAME, DCALevelsAndMutesProtocol::AddMode(0), 0));
        // HeldValue asks the surface's own object, while Follows below listens to the page's
        // driver, so a setting that stayed on and a switch that lagged behind fail separately.
        EXPECT_TRUE(cPeerUnit::WaitUntil(
            [&] { return HeldValue(follow, BankSwitcherProtocol::PARAM_LINK_PAFL_TO_SELECT) == off; }));
        EXPECT_TRUE(cPeerUnit::WaitUntil(
            [&] { return HeldValue(additiveMode, DCALevelsAndMutesProtocol::AddMode(0)) == off; }));
        EXPECT_TRUE(Follows(select, 0));
        EXPECT_TRUE(Follows(additive, 0));
        EXPECT_TRUE(ProgramIOScreenControls::BackTo(finder, peer.Listener(), found));
    }
    EXPECT_TRUE(NeverPrinted("Can't find"));
}
} // namespace ProgramFixture
