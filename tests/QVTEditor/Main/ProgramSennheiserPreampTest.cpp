// A networked receiver beside input 1's preamp in the running program: a
// second unit on loopback writes the values of a connected, valid EM
// receiver "Vox 1" fed to input 1's socket straight into the program's
// first receiver mirror; the preamp page, opened by its bookmark, binds its
// receiver panel, a press on it opens the detailed popup with the device's
// texts, and the popup's "Up" reaches a peer linked to the mirror's gain
// step as one byte, +1.
#include "ProgramResend.h"
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramPeerMessages.h"
#include "ProgramPreampPage.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace ProgramFixture
{
// Its own boot with the probe: the case gives the program's first receiver
// mirror a device.
class SharedKalixVantorSennheiser : public SharedKalixVantorProgram
{
protected:
    static void SetUpTestSuite() { StartProgram(nullptr, nullptr, true); }
};

namespace ProgramSennheiserPreampTestDetail
{
using namespace ProgramPeerMessages;
using namespace ProgramPreampPage;
namespace P = SennheiserMediaControlProtocol;

constexpr char INTERFACE_BUILT[] = "UID Complete in:";
// The program's widgets; a touch widget's object name loses its leading
// "m", the panel's own (set by its host) keeps it.
constexpr char PANEL[] = "mSennheiserMediaControlDevicePreampPanel";
constexpr char POPUP[] = "SennheiserMediaControlDevicePreampPopupForm";
// The EM receiver type.
constexpr UWORD RECEIVER_TYPE = 1;

std::string DeviceMirror()
{
    char name[64];
    std::snprintf(name, sizeof name, P::UI_DEVICE_NAME_FORMAT, 1);
    return name;
}

// What the rack's device tells its mirror of a connected, type-valid EM
// receiver "Vox 1" at 127.0.0.2, on 606.125 MHz at -24 dB, fed to input
// 1's socket (the rack's first input). The source goes last: the page
// looks for the receiver as the source arrives.
::testing::AssertionResult GiveTheReceiver(cNameFinder &finder, const cNetObject &from)
{
    const std::string mirror = DeviceMirror();
    const sAudioSource socket{SOURCE_STAGEBOX_INPUT, 0, 0};
    const std::vector<sValue> values = {{P::D_INIT_ID, Text("EM,127.0.0.2,53212")},
                  {P::D_DEVICE_TYPE, {UBYTE(RECEIVER_TYPE >> 8), UBYTE(RECEIVER_TYPE)}},
                  {P::D_DEVICE_TYPE_VALID, {1}},
                  {P::D_DEVICE_NAME, Text("Vox 1")},
                  {P::D_FREQUENCY, Long(606125)},
                  {P::D_GAIN, {UBYTE(SBYTE(-24))}},
                  {P::D_BATTERY, {80}},
                  {P::D_RF_LEVEL, {100}},
                  {P::D_CONNECTED, {1}},
                  {P::D_AUDIO_SOURCE,
                   {UBYTE(socket.mSourceType), UBYTE(socket.mSourceNumber >> 8), UBYTE(socket.mSourceNumber)}}};
    return SendValues(finder, mirror, values, from);
}

} // namespace ProgramSennheiserPreampTestDetail

TEST_F(SharedKalixVantorSennheiser, AReceiverOnInputOnesSocketShowsItsPanelAndPopupAndUpReachesTheRackDevice)
{
    using namespace ProgramSennheiserPreampTestDetail;
    constexpr char STAND_IN[] = "Program Test Sennheiser Media Control Device 001";
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    cProgramProbe probe = Probe();
    cListeningPeer peer(mPort, STAND_IN, P::DEVICE_PARAMETERS);
    cNameFinder &finder = peer.Finder();
    cListener &rack = peer.Listener();
    // The peer takes the rack device's end of the mirror's gain step.
    {
        cSyscallPollLocker lock;
        RequestParameterLink(OnProgram(DeviceMirror()), P::D_GAIN_STEP, STAND_IN, P::D_GAIN_STEP, false, false);
    }
    ASSERT_TRUE(GiveTheReceiver(finder, rack));
    ASSERT_TRUE(OpenInputPreamp(finder, rack, probe));

    // The page binds its panel to the receiver.
    ASSERT_TRUE(probe.WaitFor(PANEL, "visible", "true", WaitLimits::ConditionMs()))
        << "no receiver panel beside the preamp: " << probe.LastAnswer().constData();
    ASSERT_TRUE(probe.WaitFor(In(PANEL, "ChannelName"), "Text", "Rx1:Vox 1", WaitLimits::ConditionMs()))
        << probe.LastAnswer().constData();
    for (const char *shown : {"ChannelName", "MuteSwitch", "RFMeter", "AudioMeter", "Clip"})
        EXPECT_EQ(Found(probe, In(PANEL, shown)), std::make_pair(QByteArray("1"), QByteArray("1"))) << shown;
    EXPECT_EQ(probe.Get(In(PANEL, "RFLabel"), "Text"), "RF");
    EXPECT_EQ(probe.Get(In(PANEL, "PeakLabel"), "Text"), "Pk!");

    // A press on the panel opens the popup with the device's texts.
    ASSERT_TRUE(probe.Click(In(PANEL, "PressArea")));
    ASSERT_TRUE(probe.WaitFor(POPUP, "visible", "true", WaitLimits::ConditionMs()))
        << "the press opened no popup: " << probe.LastAnswer().constData();
    ASSERT_TRUE(probe.WaitFor(In(POPUP, "ChannelGain"), "Text", "-24 dB", WaitLimits::ConditionMs()))
        << probe.LastAnswer().constData();
    EXPECT_EQ(probe.Get(In(POPUP, "TitleLabel"), "Text"), "External Device Channel");
    EXPECT_EQ(probe.Get(In(POPUP, "NodeName"), "Text"), "127.0.0.2");
    EXPECT_EQ(probe.Get(In(POPUP, "DeviceName"), "Text"), "Vox 1");
    EXPECT_EQ(probe.Get(In(POPUP, "Connected"), "Text"), "Online");
    EXPECT_EQ(probe.Get(In(POPUP, "ChannelName"), "Text"), "Rx1:Vox 1");
    EXPECT_EQ(probe.Get(In(POPUP, "Assigned"), "Text"), "VodAzuv Socket: 1");
    EXPECT_EQ(probe.Get(In(POPUP, "ChannelFreq"), "Text"), "606.125 MHz");
    for (const char *button : {"ButtonGainUp", "ButtonGainDown", "ButtonMute", "ButtonUnassign"})
        EXPECT_EQ(Found(probe, In(POPUP, button)), std::make_pair(QByteArray("1"), QByteArray("1"))) << button;
    EXPECT_EQ(Found(probe, In(POPUP, "ButtonLocate")).first, "0");
    // Neither the panel nor the popup draws a text or a widget where it does
    // not fit.
    for (const char *shown : {PANEL, POPUP})
    {
        const QList<QByteArray> fits = probe.Ask({"fits", shown, PAGE_PATH});
        ASSERT_FALSE(fits.isEmpty()) << probe.LastAnswer().constData();
        EXPECT_EQ(fits[0], "0") << shown << ": " << probe.LastAnswer().constData();
    }

    // "Up" is one step up, +1; the press is repeated until the link is made.
    const auto heard = [&] { return rack.ReceivedWithMethod(P::D_GAIN_STEP); };
    const bool up = ResendUntilHeard([&] { return probe.Click(In(POPUP, "ButtonGainUp")); },
                                     [&](int ms) { return cPeerUnit::WaitUntil([&] { return !heard().empty(); }, ms); },
                                     3000);
    ASSERT_TRUE(up) << "no gain step reached the peer";
    for (const sReceived &step : heard())
        EXPECT_EQ(step.mPayload, std::vector<UBYTE>{0x01});
    // The display follows the mirror, not the press.
    EXPECT_EQ(probe.Get(In(POPUP, "ChannelGain"), "Text"), "-24 dB");

    ASSERT_TRUE(probe.Click(In(POPUP, "ButtonClose")));
    EXPECT_TRUE(probe.WaitFor(POPUP, "visible", "false", WaitLimits::ConditionMs()));
    EXPECT_TRUE(NeverPrinted("ERROR"));
}
} // namespace ProgramFixture
