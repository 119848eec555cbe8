// A Shure receiver channel beside input 1's preamp in the running program:
// a second unit on loopback plays the rack's "External Device 001" and
// gives the first device a connected, valid second channel fed to input
// 1's socket; the preamp page, opened by its bookmark, shows the channel's
// panel, a press on it opens the detailed popup, and the popup's gain steps
// reach the peer as the device's set-gain command, one signed byte, with
// nothing sent for a step past the device's range.
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramPeerMessages.h"
#include "ProgramPreampPage.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/AudioSource.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "QVTCommon/Protocol/InputPreampFormProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace ProgramFixture
{
// Its own boot with the probe: the cases give the program's first device
// mirror a receiver and leave it there for the next.
class SharedKalixVantorReceivers : public SharedKalixVantorProgram
{
protected:
    static void SetUpTestSuite() { StartProgram(nullptr, nullptr, true); }
};

namespace ProgramExternalDevicePreampTestDetail
{
using namespace ProgramPeerMessages;
using namespace ProgramPreampPage;
namespace DevP = ExternalDeviceProtocol;
using D = cUIExternalDevice;

constexpr char INTERFACE_BUILT[] = "UID Complete in:";
// The device channel that feeds input 1's socket: the second of device 1.
constexpr UBYTE CHANNEL = 1;
// The receiver channel's panel and popup, by the names the page gives them.
constexpr const char *PANEL = SHURE_PANEL;
constexpr const char *POPUP = SHURE_POPUP;

std::string DeviceMirror()
{
    char name[48];
    std::snprintf(name, sizeof name, DevP::UI_DEVICE_NAME_FORMAT, 1);
    return name;
}

std::vector<UBYTE> Gain(int decibels)
{
    return {UBYTE(SBYTE(decibels))};
}

// What the rack's device tells its mirror of a connected ULXD receiver
// whose second channel "Vocal" is valid, on 518.200 MHz at `gain` dB, fed
// to input 1's socket (the rack's first input). The source goes last: the
// page looks for the channel as the source arrives.
::testing::AssertionResult GiveTheReceiver(cNameFinder &finder, const cNetObject &from, int gain)
{
    const std::string mirror = DeviceMirror();
    const sAudioSource socket{SOURCE_STAGEBOX_INPUT, 0, 0};
    const std::vector<sValue> values = {{D::P_CATEGORY, {UBYTE(DevP::CATEGORY_ULXD)}},
                  {D::P_NODE_NAME, Text("PEERNODE")},
                  {D::P_MODEL_NAME, Text("ULXD4Q")},
                  {D::P_DEVICE_NAME, Text("Stage Rx")},
                  {UWORD(D::P_CHANNEL_NAME + CHANNEL), Text("Vocal")},
                  {UWORD(D::P_VALID + CHANNEL), {1}},
                  {UWORD(D::P_FREQUENCY + CHANNEL), Long(518200)},
                  {UWORD(D::P_GAIN + CHANNEL), Gain(gain)},
                  {D::P_CONNECTED, {1}},
                  {UWORD(D::P_AUDIO_SOURCE + CHANNEL),
                   {UBYTE(socket.mSourceType), UBYTE(socket.mSourceNumber >> 8), UBYTE(socket.mSourceNumber)}}};
    return SendValues(finder, mirror, values, from);
}

} // namespace ProgramExternalDevicePreampTestDetail

TEST_F(SharedKalixVantorReceivers, AReceiverChannelOnInputOnesSocketShowsItsPanelAndPopupOnThePreampPage)
{
    using namespace ProgramExternalDevicePreampTestDetail;
    constexpr char STAND_IN[] = "Program Test External Device 001 Look";
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    cProgramProbe probe = Probe();
    cListeningPeer peer(mPort, STAND_IN, DevP::DEVICE_PARAMETERS);
    cNameFinder &finder = peer.Finder();
    ASSERT_TRUE(GiveTheReceiver(finder, peer.Listener(), -6));
    ASSERT_TRUE(OpenInputPreamp(finder, peer.Listener(), probe));

    ASSERT_TRUE(probe.WaitFor(In(PANEL, "ChannelName"), "Text", "Rx2:Vocal", WaitLimits::ConditionMs()));
    for (const char *shown : {"ChannelName", "RFMeter", "AudioMeter", "Clip", "MuteSwitch"})
        EXPECT_EQ(Found(probe, In(PANEL, shown)), std::make_pair(QByteArray("1"), QByteArray("1"))) << shown;
    EXPECT_EQ(probe.Get(In(PANEL, "PeakLabel"), "Text"), "Pk!");
    EXPECT_EQ(probe.Get(In(PANEL, "RFLabel"), "Text"), "RF");

    ASSERT_TRUE(OpenShurePopup(probe, -6));
    EXPECT_EQ(probe.Get(In(POPUP, "TitleLabel"), "Text"), "External Device Channel");
    EXPECT_EQ(probe.Get(In(POPUP, "Connected"), "Text"), "Online");
    EXPECT_EQ(probe.Get(In(POPUP, "NodeName"), "Text"), "PEERNODE");
    EXPECT_EQ(probe.Get(In(POPUP, "ChannelName"), "Text"), "Rx2:Vocal");
    EXPECT_EQ(probe.Get(In(POPUP, "ChannelFreq"), "Text"), "518.200 MHz");
    EXPECT_EQ(probe.Get(In(POPUP, "Assigned"), "Text"), "VodAzuv Socket: 1");
    for (const char *button : {"ButtonLocate", "ButtonGainUp", "ButtonGainDown", "ButtonMute", "ButtonUnassign"})
        EXPECT_EQ(Found(probe, In(POPUP, button)), std::make_pair(QByteArray("1"), QByteArray("1"))) << button;
    const QList<QByteArray> fits = probe.Ask({"fits", POPUP, PAGE_PATH});
    ASSERT_FALSE(fits.isEmpty()) << probe.LastAnswer().constData();
    EXPECT_EQ(fits[0], "0") << probe.LastAnswer().constData();

    // Closed again, as the case found the page.
    ASSERT_TRUE(probe.Click(In(POPUP, "ButtonClose")));
    EXPECT_TRUE(probe.WaitFor(POPUP, "visible", "false", WaitLimits::ConditionMs()));
    EXPECT_TRUE(NeverPrinted("ERROR"));
}

TEST_F(SharedKalixVantorReceivers, ThePopupsGainStepsReachTheRacksDeviceAsOneSignedByte)
{
    using namespace ProgramExternalDevicePreampTestDetail;
    constexpr char STAND_IN[] = "Program Test External Device 001 Gain";
    constexpr UWORD SET_GAIN = UWORD(DevP::D_SET_GAIN + CHANNEL);
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    cProgramProbe probe = Probe();
    cListeningPeer peer(mPort, STAND_IN, DevP::DEVICE_PARAMETERS);
    cNameFinder &finder = peer.Finder();
    cListener &rack = peer.Listener();
    // The peer takes the rack device's end of the mirror's command link.
    ASSERT_TRUE(
        LinkedFromProgram(finder, OnProgram(DeviceMirror()), UWORD(D::P_SET_GAIN + CHANNEL), rack, SET_GAIN, false));
    ASSERT_TRUE(GiveTheReceiver(finder, rack, -6));
    ASSERT_TRUE(OpenInputPreamp(finder, rack, probe));
    ASSERT_TRUE(OpenShurePopup(probe, -6));

    // -6 dB up is -5, in one press.
    const auto heard = [&] { return rack.ReceivedWithMethod(SET_GAIN); };
    ASSERT_TRUE(probe.Click(In(POPUP, "ButtonGainUp")));
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !heard().empty(); })) << "no gain step reached the peer";
    EXPECT_EQ(heard().front().mPayload, Gain(-5));
    EXPECT_EQ(heard().size(), 1u);

    // At the top of the receiver's range an up step sends nothing: the down
    // step that follows is the first the peer hears after it.
    ASSERT_TRUE(GiveTheReceiver(finder, rack, 42));
    ASSERT_TRUE(probe.WaitFor(In(POPUP, "ChannelGain"), "Text", "42 dB", WaitLimits::ConditionMs()));
    rack.Clear();
    ASSERT_TRUE(probe.Click(In(POPUP, "ButtonGainUp")));
    ASSERT_TRUE(probe.Click(In(POPUP, "ButtonGainDown")));
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !heard().empty(); }));
    EXPECT_EQ(heard().front().mPayload, Gain(41));
    EXPECT_EQ(heard().size(), 1u);

    ASSERT_TRUE(probe.Click(In(POPUP, "ButtonClose")));
    EXPECT_TRUE(probe.WaitFor(POPUP, "visible", "false", WaitLimits::ConditionMs()));
    EXPECT_TRUE(NeverPrinted("ERROR"));
}
} // namespace ProgramFixture
