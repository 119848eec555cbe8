// The running program's west column, as a second unit on loopback meets it:
// its drivers are there once the touch screen is up, a gain set on the
// surface's channel selector lite reaches the column's gain controls, a trim
// turned on the column reaches the selector, and the preamp-on-surface flag
// of the rack's option manager follows the selected input and leaves with
// it.
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/ChannelStripMeterProtocol.h"
#include "QVTCommon/Protocol/PreAmpOptionProtocol.h"
#include "QVTCommon/Protocol/WestProcessingProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramWestColumnTest
{
namespace S = ChannelSelectorProtocol;
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *LISTENER = "Program West Column Listener";
// Printed once the touch screen's interface is built.
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
// What the column's controls take and pass on.
constexpr UWORD CONTROL_VALUE = PARAMETER_BASE;
// How long a value that must not come is given once the program has caught
// up with what would bring it.
constexpr int QUIET_MS = 1500;

std::string OnProgram(const std::string &name)
{
    return PEER + name;
}

namespace W = WestProcessingProtocol;
const char *const DRIVERS[] = {W::GAIN_ROTARY,     W::GAIN_TEXTFIELD, W::PAD_EXPONENT_SWITCHER, W::ON_SURFACE_DRIVER,
                               W::GAIN_SEL_SWITCH, W::TRIM_SEL_SWITCH, W::HPF_SEL_SWITCH,       W::LPF_SEL_SWITCH,
                               W::TRIM_ROTARY,     W::TRIM_TEXTFIELD, W::MODEL_TYPE,            W::HPF_GRAPH,
                               W::HPF_TEXTFIELD,   W::LPF_GRAPH,      W::LPF_TEXTFIELD,         W::VIRTUAL_SOUND_CHECK_MODE};

// The last value the listener heard on its parameter `slot`.
std::vector<UBYTE> Last(cListener &listener, UWORD slot)
{
    const std::vector<sReceived> heard = listener.ReceivedWithMethod(UWORD(PARAMETER_BASE + slot));
    return heard.empty() ? std::vector<UBYTE>() : heard.back().mPayload;
}

// A synced link from the program's object to the listener's `slot`: the
// object answers at once with what it holds, and passes on what it takes
// from then on. Waits until the link is made.
::testing::AssertionResult Ask(cNameFinder &finder, cListener &listener, const std::string &object, UWORD parameter,
                               UWORD slot)
{
    return LinkedFromProgram(finder, OnProgram(object), parameter, listener, UWORD(PARAMETER_BASE + slot), true);
}
} // namespace ProgramWestColumnTest

TEST_F(KalixVantorProgram, APeerFindsTheWestColumnAndTheColumnFollowsTheSelectedChannel)
{
    using namespace ProgramWestColumnTest;
    cProbedProgram booted(KalixVantor());
    cRunningProgram &program = booted.Program();
    cProgramProbe &probe = booted.Probe();
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        // The column comes up with the touch screen after the boot.
        std::vector<std::string> names(std::begin(DRIVERS), std::end(DRIVERS));
        // The meters publish a driver per side.
        for (const char *meter : {W::TRIM_METER, W::MODEL_METER})
            for (const char *side : {ChannelStripMeterProtocol::STEREO_LEFT_SUFFIX,
                                     ChannelStripMeterProtocol::STEREO_RIGHT_SUFFIX})
                names.push_back(std::string(meter) + side);
        for (const std::string &name : names)
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(OnProgram(name)) != INVALID_HANDLE; }))
                << name;
        const UWORD lite = finder.Find(OnProgram(S::LITE_OBJECT_NAME));
        const UWORD select = finder.Find(OnProgram(cUIChannelSelectListener::OBJECT_NAME));
        const UWORD options = finder.Find(OnProgram(PreAmpOptionProtocol::OBJECT_NAME));
        ASSERT_NE(lite, INVALID_HANDLE);
        ASSERT_NE(select, INVALID_HANDLE);
        ASSERT_NE(options, INVALID_HANDLE);
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 8);
        }

        // The column's gain and trim controls and the selector listen to
        // each other once the column has linked to it: the selector among
        // a control's listeners shows both ways linked, as that way round
        // is linked second.
        for (const char *control : {W::GAIN_ROTARY, W::GAIN_TEXTFIELD, W::TRIM_TEXTFIELD})
            EXPECT_TRUE(probe.WaitForListeners(control, CONTROL_VALUE, 1))
                << control << " never linked to the channel selector";

        // +30 dB set on the selector reaches both gain controls.
        EXPECT_TRUE(Ask(finder, *listener, W::GAIN_ROTARY, CONTROL_VALUE, 0));
        EXPECT_TRUE(Ask(finder, *listener, W::GAIN_TEXTFIELD, CONTROL_VALUE, 1));
        finder.Send(lite, *listener, S::PARAM_PREAMP_GAIN, {0x9E, 0x00});
        const std::vector<UBYTE> gain{0x9E, 0x00};
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Last(*listener, 0) == gain && Last(*listener, 1) == gain; }))
            << "the column's gain never took the selector's";

        // A trim of +8 dB turned on the column reaches the selector.
        EXPECT_TRUE(Ask(finder, *listener, S::LITE_OBJECT_NAME, S::PARAM_PREAMP_TRIM, 2));
        const UWORD trim = finder.Find(OnProgram(W::TRIM_TEXTFIELD));
        finder.Send(trim, *listener, CONTROL_VALUE, {0x88, 0x00});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Last(*listener, 2) == std::vector<UBYTE>{0x88, 0x00}; }))
            << "the selector never heard the column's trim";

        // Input 5 selected: the on-surface driver follows the rack's flag
        // of input 5, once it listens to it, one more listener than the
        // flag had before.
        const UWORD flag = UWORD(PreAmpOptionProtocol::P_FIRST_INPUT + 4);
        const int flagListeners = probe.Listeners(PreAmpOptionProtocol::OBJECT_NAME, flag);
        ASSERT_GE(flagListeners, 0) << probe.LastAnswer().constData();
        EXPECT_TRUE(Ask(finder, *listener, W::ON_SURFACE_DRIVER, CONTROL_VALUE, 3));
        finder.Send(select, *listener, cUIChannelSelectListener::PARAM_SELECTED_CHANNEL, {UBYTE(INPUT_CHANNEL), 4});
        EXPECT_TRUE(probe.WaitForListeners(PreAmpOptionProtocol::OBJECT_NAME, flag, flagListeners + 1))
            << "the on-surface driver never linked to input 5's flag";
        finder.Send(options, *listener, PreAmpOptionProtocol::M_SET_ALL, {1});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Last(*listener, 3) == std::vector<UBYTE>{1}; }))
            << "the on-surface flag of input 5 never reached the column";
        finder.Send(options, *listener, PreAmpOptionProtocol::M_CLEAR_ALL, {1});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Last(*listener, 3) == std::vector<UBYTE>{0}; }));

        // A mix selected: the link is gone, the rack's flag no longer moves
        // the driver. The column takes a selection on the interface's own
        // thread, which answers nothing a peer can ask for: once the
        // program has dispatched the selection, that thread (idle since the
        // interface was built) is given a period of its own. The driver is
        // read only once the program has dealt with the flag, after a quiet
        // period in which the flag must not arrive.
        finder.Send(select, *listener, cUIChannelSelectListener::PARAM_SELECTED_CHANNEL,
                    {UBYTE(MONO_AUX_CHANNEL), 0});
        EXPECT_TRUE(CaughtUp());
        program.ReadFor(QUIET_MS);
        finder.Send(options, *listener, PreAmpOptionProtocol::M_SET_ALL, {1});
        EXPECT_TRUE(CaughtUp());
        program.ReadFor(QUIET_MS);
        listener->Clear();
        EXPECT_TRUE(Ask(finder, *listener, W::ON_SURFACE_DRIVER, CONTROL_VALUE, 4));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return !Last(*listener, 4).empty(); }));
        EXPECT_EQ(Last(*listener, 4), std::vector<UBYTE>{0});
        finder.Send(options, *listener, PreAmpOptionProtocol::M_CLEAR_ALL, {1});
        {
            cSyscallPollLocker lock;
            listener.reset();
        }
    }
    EXPECT_TRUE(program.Stop());
}
} // namespace ProgramFixture
