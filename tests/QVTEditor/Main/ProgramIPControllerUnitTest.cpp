// An NR5 unit working the offline program: a stand-in on a loopback address with
// the NR5's objects, assigned to the rack's first NR5 slot with the
// program's controllers allowed to connect. Once identified, every one of
// the unit's objects is linked; a key set to Mute of input 1 mutes the
// input when the unit's key is pressed and lights the unit's LED. The
// program then stops cleanly and starts again without an error.
#include "ProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/GPIOUnitProtocol.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/IPControllerScreenProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/NRUnitObjectsProtocol.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "Support/CoreHarness.h"
#include "Support/IPControllerUnitStandIn.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramIPControllerUnitTest
{
namespace IPH = IPControllerHolderProtocol;
namespace Unit = NRUnitObjectsProtocol;
namespace GPIO = GPIOUnitProtocol;
using tBytes = std::vector<UBYTE>;
constexpr const char *LISTENER = "Program Test NR5 Listener";
// The listener's parameters: the rack's slot NR5 01 status, input 1's mute.
constexpr UWORD HEARS_STATUS = PARAMETER_BASE;
constexpr UWORD HEARS_MUTE = PARAMETER_BASE + 1;

std::string OnProgram(const std::string &name) { return "127.0.0.1/" + name; }

std::string Numbered(const char *format, int number)
{
    char name[64] = {};
    std::snprintf(name, sizeof name, format, number);
    return name;
}

std::vector<tBytes> Heard(cListener &listener, UWORD parameter)
{
    std::vector<tBytes> heard;
    for (const sReceived &r : listener.ReceivedWithMethod(parameter))
        heard.push_back(r.mPayload);
    return heard;
}

// The unit objects the manager listens to, and those it tells.
std::vector<std::string> ObjectsListenedTo()
{
    std::vector<std::string> names;
    for (int n = 1; n <= 19; ++n)
        names.push_back(Numbered(GPIO::UNIT_SOFT_SWITCH, n));
    for (int n = 1; n <= 6; ++n)
        names.push_back(Numbered(Unit::MULTI_CC_SWITCH, n));
    for (int n = 1; n <= 12; ++n)
        names.push_back(Numbered(Unit::CONTINUOUS_CTLR, n));
    names.push_back(Unit::BRIGHTNESS_SWITCH);
    return names;
}

std::vector<std::string> ObjectsTold()
{
    std::vector<std::string> names;
    for (int n = 1; n <= 19; ++n)
        names.push_back(Numbered(GPIO::UNIT_SOFT_LED, n));
    for (int n = 1; n <= 6; ++n)
        names.push_back(Numbered(Unit::LATCHING_SWITCH_CONTROL, n));
    names.push_back(Unit::BRIGHTNESS_OBJECT);
    return names;
}
} // namespace ProgramIPControllerUnitTest

TEST_F(KalixVantorProgram, AnNR5UnitIsLinkedAndItsKeyMutesAnInput)
{
    using namespace ProgramIPControllerUnitTest;
    cIPControllerUnitStandIn unit;
    ASSERT_TRUE(unit.IsListening()) << "the stand-in's unit port stayed taken";
    unit.AddNR5Objects();
    const std::string address = cIPControllerUnitStandIn::Address();
    {
        cRunningProgram program(KalixVantor());
        ASSERT_TRUE(program.Running());
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(OnProgram(IPH::RACK_HOLDER_NAME)));
        const UWORD holder = finder.Find(OnProgram(IPH::RACK_HOLDER_NAME));
        const std::string managerName = Numbered(IPH::RACK_NR5_MANAGER, 1);
        const UWORD manager = finder.Find(OnProgram(managerName));
        ASSERT_NE(holder, INVALID_HANDLE);
        ASSERT_NE(manager, INVALID_HANDLE);
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 2);
            ASSERT_TRUE(RequestParameterLink(OnProgram(IPH::RACK_HOLDER_NAME), IPH::HOLDER_P_NR5_STATUS, LISTENER,
                                             HEARS_STATUS, true, false));
            ASSERT_TRUE(RequestParameterLink(OnProgram(InputMixerProtocol::OBJECT_NAME),
                                             InputMixerProtocol::MainMute(0), LISTENER, HEARS_MUTE, true, false));
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !Heard(*listener, HEARS_MUTE).empty(); }));
        EXPECT_EQ(Heard(*listener, HEARS_MUTE).back(), tBytes{0});

        tBytes set = {0, 0};
        set.insert(set.end(), address.begin(), address.end());
        set.push_back(0);
        finder.Send(holder, *listener, IPH::M_SET_TARGET_HOST, set);
        finder.Send(holder, *listener, IPH::HOLDER_P_INHIBIT_CONNECTIONS, {0});

        // Identified, then every object linked.
        for (const std::string &name : ObjectsListenedTo())
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return unit.ListenersOf(name, Unit::P_STATE) >= 1; })) << name;
        for (const std::string &name : ObjectsTold())
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return !unit.PayloadsTo(name, Unit::P_STATE).empty(); })) << name;
        for (int n = 1; n <= 12; ++n)
        {
            const std::string name = Numbered(Unit::CONTINUOUS_CTLR, n);
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return !unit.PayloadsTo(name, Unit::P_RANGE).empty(); })) << name;
            EXPECT_EQ(unit.ListenersOf(name, Unit::P_VALUE), 1) << name;
        }
        for (int n = 1; n <= 6; ++n)
        {
            const std::string name = Numbered(IPControllerScreenProtocol::SCREEN_OBJECT_NAME_FORMAT, n);
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
                return !unit.PayloadsTo(name, IPControllerScreenProtocol::P_CHANNEL_COLOUR).empty();
            })) << name;
        }
        // Brightness goes out as three words of level x 256.
        EXPECT_EQ(unit.PayloadsTo(Unit::BRIGHTNESS_OBJECT, Unit::P_STATE).back(), (tBytes{4, 0, 4, 0, 4, 0}));

        // Key 0 and its LED on Mute of input 1.
        const cChannelBasedSoftSetting mute(SOFT_FUNCTION_MUTE, sChannelStripKey{INPUT_CHANNEL, 0}, RGB_LED_RED);
        finder.Send(manager, *listener, IPH::NR5_P_SWITCH_SETTINGS, mute.GetBytes());
        finder.Send(manager, *listener, IPH::NR5_P_LED_SETTINGS, mute.GetBytes());
        const std::string key = Numbered(GPIO::UNIT_SOFT_SWITCH, 1);
        const std::string led = Numbered(GPIO::UNIT_SOFT_LED, 1);
        // The rebuilt key listens to the mute again once its links are made.
        program.ReadFor(1000);
        unit.Inform(key, GPIO::UNIT_P_STATE, {1});
        unit.Inform(key, GPIO::UNIT_P_STATE, {0});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(*listener, HEARS_MUTE).back() == tBytes{1}; }))
            << "the unit's key did not mute input 1";
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            const std::vector<tBytes> shown = unit.PayloadsTo(led, GPIO::UNIT_P_STATE);
            return !shown.empty() && shown.back() == tBytes{UBYTE(RGB_LED_RED)};
        })) << "the unit's LED did not light";
        {
            cSyscallPollLocker lock;
            listener.reset();
        }
        EXPECT_TRUE(program.Stop());
    }

    cRunningProgram again(KalixVantor());
    ASSERT_TRUE(again.Running());
    {
        cPeerUnit peer(mPort);
        ASSERT_TRUE(peer.Finder().Appears(OnProgram(IPH::RACK_HOLDER_NAME)));
        again.ReadFor(3000);
    }
    EXPECT_TRUE(again.Stop());
    EXPECT_FALSE(again.Output().contains("ERROR")) << again.Output().constData();
}
} // namespace ProgramFixture
