// The running program's two pages that choose one input's patch source, as
// a second unit on loopback meets them: the PAFL page's external input
// comes with the surface setup screen's PAFL tab, which makes its drivers;
// the mix rack screen's talkback settings page makes its
// drivers when a bookmark first shows it, and its latching switch follows
// the surface's talkback settings. Neither page traces a missing object.
#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/SwitchObject.h"
#include "QVTCommon/Protocol/ChannelStripMeterProtocol.h"
#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"
#include "QVTCommon/Protocol/MonitorMixerProtocol.h"
#include "QVTCommon/Protocol/PAFLFormProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/TalkbackSettingsProtocol.h"
#include "QVTCommon/Protocol/TalkbackSourceFormProtocol.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramSourceChoicePagesTest
{
using namespace ProgramPeerMessages;
namespace P = PAFLFormProtocol;
namespace T = TalkbackSourceFormProtocol;
constexpr char INTERFACE_BUILT[] = "UID Complete in:";

// Until the page's latching switch reports `value`.
::testing::AssertionResult Follows(const cParameterEar &ear, UBYTE value)
{
    std::vector<UBYTE> last;
    if (cPeerUnit::WaitUntil([&] { return ear.Heard([&](const std::vector<UBYTE> &v) { return v == std::vector<UBYTE>{value}; }, last); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "last heard " << (last.empty() ? -1 : int(last[0]));
}
} // namespace ProgramSourceChoicePagesTest

TEST_F(SharedKalixVantorScreens, TheSourceChoicePagesDriversAppearAndTheTalkbackLatchingSwitchFollowsTheSurface)
{
    using namespace ProgramSourceChoicePagesTest;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        // The PAFL page's external input comes with the page's tab.
        ASSERT_TRUE(Open(finder, "Surface/Audio/PAFL", Named(P::EXT_IP_TALK_SWITCH_NAME)))
            << Program().Output().constData();
        for (const char *name : {P::EXT_IP_TALK_SWITCH_NAME, P::EXT_IP_TRIM_NAME, P::EXT_IP_SOURCE_NAME,
                                 P::EXT_IP_SOCKET_NAME, P::EXT_IP_GAIN_NAME})
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(OnScreen(name)) != INVALID_HANDLE; })) << name;
        // The stereo-ready meter drives its two legs by suffixed names.
        for (const char *leg : {ChannelStripMeterProtocol::STEREO_LEFT_SUFFIX, ChannelStripMeterProtocol::STEREO_RIGHT_SUFFIX})
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder.Find(OnScreen(P::EXT_IP_METER_NAME + std::string(leg))) != INVALID_HANDLE; }))
                << leg;

        ASSERT_TRUE(Open(finder, "VodAzuv/Talkback/Settings", Named(T::SOURCE_NAME))) << Program().Output().constData();
        for (const char *name : {T::LATCHING_NAME, T::DIM_PAFL_NAME, T::TRIM_NAME, T::HPF_IN_NAME,
                                 T::HPF_FREQUENCY_NAME, T::HPF_GRAPH_NAME, T::METER_NAME})
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(OnScreen(name)) != INVALID_HANDLE; })) << name;

        // The surface's latching setting reaches the page's switch, and is
        // put back as the case found it.
        namespace TS = TalkbackSettingsProtocol;
        cParameterEar latching(OnScreen(T::LATCHING_NAME), cSwitchObject::M_SWITCH_VALUE, "Talkback Latching Ear");
        std::vector<UBYTE> found;
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return latching.Heard([](const std::vector<UBYTE> &v) { return v.size() == 1; }, found); }));
        const UBYTE before = found[0];
        latching.Forget();
        ASSERT_TRUE(SendTo(finder, TS::SURFACE_SETTINGS_NAME, TS::P_LATCHING, {UBYTE(before == 0 ? 1 : 0)}));
        EXPECT_TRUE(Follows(latching, before == 0 ? 1 : 0));
        latching.Forget();
        ASSERT_TRUE(SendTo(finder, TS::SURFACE_SETTINGS_NAME, TS::P_LATCHING, {before}));
        EXPECT_TRUE(Follows(latching, before));
    }
    // The external inputs' attenuators, by the part of their name before
    // the number.
    const std::string attenuators(DigitalAttenuatorProtocol::EXTERNAL_TALK_TO_PAFL_NAME);
    for (const std::string &object :
         {attenuators.substr(0, attenuators.find('%')), std::string(RTAControlProtocol::METERING_REPEATER_NAME),
          std::string(TalkbackSettingsProtocol::SURFACE_SETTINGS_NAME),
          std::string(TalkbackSettingsProtocol::RACK_ATTENUATOR_NAME),
          std::string(ParametricEQProtocol::TALKBACK_HPF_INTERMEDIATE_NAME), std::string(MonitorMixerProtocol::OBJECT_NAME)})
        EXPECT_TRUE(NeverPrinted(std::vector<QByteArray>{"Can't find", QByteArray::fromStdString(object)})) << object;
}
} // namespace ProgramFixture
