// A networked receiver beside input 1's preamp in the running program, the
// whole way from the rack: a fake EM receiver answers on 127.0.0.2; a second
// unit on loopback enables the receiver system, adds the fake, which takes
// the last slot, and assigns it through the rack's manager to the socket
// that feeds input 1; the fake reports its name and frequency. The preamp page, opened by its bookmark, binds its
// receiver panel to the slot's mirror; a press on the panel opens the
// detailed popup with what the receiver reported. The popup's "Up" reaches
// the rack's slot as one byte, +1, the receiver hears one step, and the
// popup shows the gain the rack reports back. "Unassign", confirmed, frees
// the socket and closes the popup.
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramPreampPage.h"
#include "ProgramSennheiserRack.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "RirizOdu/Core/SennheiserMediaControlDeviceThread/SennheiserMediaControlDeviceThread.h"
#include "RirizOdu/Core/SennheiserMediaControlManager/FreeUdpPort.h"
#include "Sennheiser/MediaControlProtocol/FakeMediaControlDevice.h"
#include "Support/RunningProgram.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <algorithm>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramSennheiserPreampTestDetail
{
using namespace ProgramPreampPage;
using namespace ProgramSennheiserRack;
namespace P = SennheiserMediaControlProtocol;

constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr char LISTENER[] = "Program Test Receiver Preamp Listener";
// The program's widgets; a touch widget's object name loses its leading
// "m", the panel's own (set by its host) keeps it.
constexpr char PANEL[] = "mSennheiserMediaControlDevicePreampPanel";
constexpr char POPUP[] = "SennheiserMediaControlDevicePreampPopupForm";
constexpr char QUESTION[] = "SennheiserUnassignQuestion";
// A receiver added by a peer takes the last slot.
constexpr int SLOT = P::NUMBER_OF_DEVICES;
// What the listener's parameters follow, past the first (SyncedValue's).
constexpr UWORD HEARD_GAIN_STEP = PARAMETER_BASE + 1;
constexpr UWORD HEARD_SOURCE = PARAMETER_BASE + 2;
// The fake's own gain before any step.
constexpr int FAKE_GAIN_DB = -24;

// The manager's source assignment: the init id in its field, then the
// source on the wire.
std::vector<UBYTE> Assignment(const std::string &initId, const sAudioSource &source)
{
    std::vector<UBYTE> payload(P::SET_SOURCE_LENGTH, 0);
    std::copy(initId.begin(), initId.end(), payload.begin());
    payload[P::SET_SOURCE_KIND_OFFSET] = UBYTE(source.mSourceType);
    payload[P::SET_SOURCE_NUMBER_OFFSET] = UBYTE(source.mSourceNumber >> 8);
    payload[P::SET_SOURCE_NUMBER_OFFSET + 1] = UBYTE(source.mSourceNumber);
    return payload;
}

std::vector<UBYTE> OnTheWire(const sAudioSource &source)
{
    return {UBYTE(source.mSourceType), UBYTE(source.mSourceNumber >> 8), UBYTE(source.mSourceNumber)};
}

// How often the fake has been asked for one gain step up; the stack may
// put several messages in one datagram.
std::size_t StepsUp(const FakeMediaControlSupport::cFakeMediaControlDevice &fake)
{
    std::size_t steps = 0;
    for (const std::string &datagram : fake.Received())
        for (std::size_t at = datagram.find("AfOut #1\r"); at != std::string::npos;
             at = datagram.find("AfOut #1\r", at + 1))
            ++steps;
    return steps;
}

void Follow(const std::string &object, UWORD parameter, UWORD into, bool sync)
{
    cSyscallPollLocker lock;
    RequestParameterLink(OnRack(object), parameter, LISTENER, into, sync, false);
}
} // namespace ProgramSennheiserPreampTestDetail

TEST_F(KalixVantorProgram, AReceiverAssignedToInputOnesSocketShowsItsPanelAndPopupAndUpReachesTheRackDevice)
{
    using namespace ProgramSennheiserPreampTestDetail;
    const quint16 probePort = FreeTcpPort();
    sProgramToRun toRun = Online::WithProbe(KalixVantor(), probePort);
    toRun.mEnvironment.insert(cSennheiserMediaControlDeviceWorker::PORT_SETTING,
                              QString::number(SennheiserMediaControlPorts::FreeUdpPort()));
    FakeMediaControlSupport::cFakeMediaControlDevice fake(SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER, "127.0.0.2");
    cRunningProgram program(toRun);
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    cProgramProbe probe(probePort, {&program});
    cListeningPeer peer(mPort, LISTENER);
    cNameFinder &finder = peer.Finder();
    cListener &listener = peer.Listener();
    ASSERT_TRUE(finder.Appears(OnRack(P::MANAGER_NAME)));
    const UWORD manager = finder.Find(OnRack(P::MANAGER_NAME));
    ASSERT_NE(manager, INVALID_HANDLE);

    // The peer enables the system, adds the fake and assigns it to the
    // socket that feeds input 1, the rack's first input.
    ASSERT_TRUE(SyncedValue(peer, LISTENER, P::MANAGER_NAME, P::M_SYSTEM_ENABLED, {0}));
    finder.Send(manager, listener, P::M_SET_SYSTEM_ENABLED, {1});
    ASSERT_TRUE(HeardLast(listener, PARAMETER_BASE, {1})) << "the system stayed off";
    finder.Send(manager, listener, P::M_ADD_DEVICE, NulText(fake.InitString()));
    ASSERT_TRUE(SyncedValue(peer, LISTENER, DeviceName(SLOT), P::D_CONNECTED, {1}))
        << "the fake never came online in the last slot";
    ASSERT_TRUE(SyncedValue(peer, LISTENER, DeviceName(SLOT), P::D_GAIN, {UBYTE(SBYTE(FAKE_GAIN_DB))}));
    // The receiver reports its name and frequency as they change at the
    // receiver itself; the subscription asks for no query of them, and
    // the receiver answers a later supervision query with the same.
    ASSERT_TRUE(fake.ChangeAtTheReceiver("Vox 1", "606125 1 4"));
    ASSERT_TRUE(SyncedValue(peer, LISTENER, DeviceName(SLOT), P::D_DEVICE_NAME, NulText("Vox 1")));
    ASSERT_TRUE(SyncedValue(peer, LISTENER, DeviceName(SLOT), P::D_FREQUENCY, Long(606125)));
    const sAudioSource socket{SOURCE_STAGEBOX_INPUT, 0, 0};
    Follow(DeviceName(SLOT), P::D_AUDIO_SOURCE, HEARD_SOURCE, true);
    finder.Send(manager, listener, P::M_SET_AUDIO_SOURCE, Assignment(fake.InitString(), socket));
    ASSERT_TRUE(HeardLast(listener, HEARD_SOURCE, OnTheWire(socket))) << "the rack's slot kept its source";
    // The peer takes what reaches the rack's slot of the mirror's gain steps.
    ASSERT_TRUE(LinkedFromProgram(finder, OnRack(DeviceName(SLOT)), P::D_GAIN_STEP, listener, HEARD_GAIN_STEP, false));

    // The page binds its panel to the slot's mirror.
    ASSERT_TRUE(OpenInputPreamp(finder, listener, probe));
    ASSERT_TRUE(probe.WaitFor(PANEL, "visible", "true", WaitLimits::ConditionMs()))
        << "no receiver panel beside the preamp: " << probe.LastAnswer().constData();
    ASSERT_TRUE(probe.WaitFor(In(PANEL, "ChannelName"), "Text", "Rx1:Vox 1", WaitLimits::ConditionMs()))
        << probe.LastAnswer().constData();
    for (const char *shown : {"ChannelName", "MuteSwitch", "RFMeter", "AudioMeter", "Clip"})
        EXPECT_EQ(Found(probe, In(PANEL, shown)), std::make_pair(QByteArray("1"), QByteArray("1"))) << shown;
    EXPECT_EQ(probe.Get(In(PANEL, "RFLabel"), "Text"), "RF");
    EXPECT_EQ(probe.Get(In(PANEL, "PeakLabel"), "Text"), "Pk!");

    // A press on the panel opens the popup with what the receiver reported.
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

    // One press of "Up" reaches the rack's slot as one step up, +1.
    const auto heard = [&] { return listener.ReceivedWithMethod(HEARD_GAIN_STEP); };
    ASSERT_TRUE(probe.Click(In(POPUP, "ButtonGainUp")));
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !heard().empty(); })) << "no gain step reached the rack's slot";
    EXPECT_EQ(heard().front().mPayload, std::vector<UBYTE>{0x01});
    EXPECT_EQ(heard().size(), 1u);
    // The receiver hears the step, and the popup shows the gain the rack
    // reports back, not the press.
    EXPECT_TRUE(fake.WaitUntil([&] { return StepsUp(fake) >= 1; })) << "the receiver heard no step";
    EXPECT_EQ(StepsUp(fake), 1u);
    const QByteArray raised = QByteArray::number(FAKE_GAIN_DB + 1) + " dB";
    EXPECT_TRUE(probe.WaitFor(In(POPUP, "ChannelGain"), "Text", raised, WaitLimits::ConditionMs()))
        << probe.LastAnswer().constData();

    // "Unassign", then "Yes", frees the socket and closes the popup.
    ASSERT_TRUE(probe.Click(In(POPUP, "ButtonUnassign")));
    ASSERT_TRUE(probe.WaitFor(QUESTION, "visible", "true", WaitLimits::ConditionMs()))
        << probe.LastAnswer().constData();
    ASSERT_TRUE(probe.Click(In(QUESTION, "Yes Button")));
    EXPECT_TRUE(probe.WaitFor(POPUP, "visible", "false", WaitLimits::ConditionMs()));
    EXPECT_TRUE(HeardLast(listener, HEARD_SOURCE, OnTheWire({SOURCE_MUTED_CHANNEL, 0, 0})))
        << "the rack's slot kept the socket";
    EXPECT_TRUE(probe.WaitFor(PANEL, "visible", "false", WaitLimits::ConditionMs()))
        << "the panel stayed beside the preamp: " << probe.LastAnswer().constData();

    EXPECT_TRUE(program.Stop());
    EXPECT_FALSE(program.Output().contains("ERROR")) << program.Output().constData();
}
} // namespace ProgramFixture
