// The running program's device browser fed by the rack, with nobody writing
// into the touch screen's device models: a peer switches the rack's Shure
// system on, the ACN stack finds a fake receiver on loopback and gives it a
// slot of the rack's external device library, and the browser lists its
// channel with the names the receiver reports; a channel name the receiver
// changes afterwards reaches the row. The peer then gives the channel input
// 1's socket at the rack's manager: the preamp page shows the channel's
// panel, whose popup follows the gain the receiver reports.
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramPreampPage.h"
#include "ProgramRFDevicesPage.h"
#include "ProgramShureReceiver.h"

#include "QVTCommon/AudioSource.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "RirizOdu/Core/Shure/Acn/AcnStack.h"
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceProperties.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramWirelessBrowserFeedTest
{
namespace P = ExternalDeviceProtocol;
namespace S = ShureDeviceProperties;
constexpr char LISTENER[] = "Program Wireless Browser Feed Listener";
// The node name the rack gives the fake receiver, from its CID.
constexpr char NODE[] = "D6000001";
using ProgramPreampPage::SHURE_PANEL;
using ProgramPreampPage::SHURE_POPUP;
using ProgramRFDevicesPage::PAGE;

QByteArray Inside(const char *name)
{
    return QByteArray(PAGE) + ">" + name;
}

std::vector<uint8_t> Octets(const std::string &text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

// What the screens post to the rack's manager to feed `source` from
// `channel` of the device `node`.
std::vector<UBYTE> Assignment(const char *node, UBYTE channel, const sAudioSource &source)
{
    std::vector<UBYTE> payload(P::ASSIGN_LENGTH, 0);
    for (int n = 0; node[n] != '\0' && n < P::NODE_NAME_LENGTH; ++n)
        payload[size_t(n)] = UBYTE(node[n]);
    payload[P::ASSIGN_CHANNEL_OFFSET] = channel;
    payload[P::ASSIGN_KIND_OFFSET] = UBYTE(source.mSourceType);
    payload[P::ASSIGN_NUMBER_OFFSET] = UBYTE(source.mSourceNumber >> 8);
    payload[P::ASSIGN_NUMBER_OFFSET + 1] = UBYTE(source.mSourceNumber);
    return payload;
}

// The browser's first row holds every one of `texts`.
bool FirstRowHolds(cProgramProbe &probe, const std::vector<const char *> &texts)
{
    const QByteArray row = probe.Ask({"call", Inside("ExternalDevicesList"), "ItemTexts", "0"}).value(0);
    for (const char *text : texts)
        if (!row.contains(text))
            return false;
    return true;
}
} // namespace ProgramWirelessBrowserFeedTest

TEST_F(KalixVantorProgram, AReceiverTheShureStackFindsIsListedByTheBrowserAndFollowsItsNameSocketAndGain)
{
    using namespace ProgramWirelessBrowserFeedTest;
    // A ULXD receiver: one channel, named by the receiver itself.
    sFakeReceiverSetup setup = ProgramShureReceiver::Receiver("127.0.0.6", 0xD6);
    ASSERT_TRUE(textToCid("CCCED3F8-E139-11DF-9A61-0015C5F3F612", setup.mDcid.data()));
    setup.mProperties[S::DEVICE_NAME] = Octets("Stage Rx");
    setup.mProperties[S::ChannelProperty(S::CHANNEL_NAME)] = Octets("Vocal");
    setup.mProperties[S::ChannelProperty(S::CHANNEL_GAIN)] = {0xF6}; // -10 dB
    cFakeShureReceiver fake(setup);
    ASSERT_TRUE(fake.Started());

    const quint16 probePort = FreeTcpPort();
    cRunningProgram program(Online::WithProbe(ProgramShureReceiver::AskingOnly(KalixVantor(), fake), probePort));
    ASSERT_TRUE(InterfaceBuilt(program));
    const int from = program.Output().size();
    {
        cProgramProbe probe(probePort, {&program});
        ASSERT_TRUE(ProgramRFDevicesPage::OpenPage(mPort, probe, LISTENER));
        cListeningPeer peer(mPort, LISTENER);
        // The rack's switch reaches the page as its own flag.
        UWORD manager = INVALID_HANDLE;
        ASSERT_TRUE(ProgramRFDevicesPage::SwitchOnAtTheRack(peer, probe, P::MANAGER_NAME, P::M_SET_SYSTEM_ACTIVE,
                                                            manager));

        EXPECT_TRUE(cPeerUnit::WaitUntil(
            [&] { return FirstRowHolds(probe, {NODE, "Stage Rx", "Rx1:Vocal", "Online"}); }))
            << probe.LastAnswer().constData() << "\n"
            << program.Output().mid(from).constData();

        fake.SendEvent(S::ChannelProperty(S::CHANNEL_NAME), Octets("Lead"));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return FirstRowHolds(probe, {NODE, "Rx1:Lead"}); }))
            << probe.LastAnswer().constData();

        // The peer gives the channel input 1's socket at the rack's manager;
        // the row and the preamp page show the rack's assignment.
        peer.Finder().Send(manager, peer.Listener(), P::M_ASSIGN_AUDIO_SOURCE,
                           Assignment(NODE, 0, {SOURCE_STAGEBOX_INPUT, 0, 0}));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return FirstRowHolds(probe, {NODE, "VodAzuv Socket: 1"}); }))
            << probe.LastAnswer().constData();
        ASSERT_TRUE(ProgramPreampPage::OpenInputPreamp(peer.Finder(), peer.Listener(), probe));
        ASSERT_TRUE(ProgramPreampPage::OpenShurePopup(probe, -10));
        EXPECT_EQ(probe.Get(ProgramPreampPage::In(SHURE_POPUP, "ChannelName"), "Text"), "Rx1:Lead");

        // A gain the receiver reports reaches the popup.
        fake.SendEvent(S::ChannelProperty(S::CHANNEL_GAIN), {0xFA});
        EXPECT_TRUE(probe.WaitFor(ProgramPreampPage::In(SHURE_POPUP, "ChannelGain"), "Text", "-6 dB"))
            << probe.LastAnswer().constData();
        ASSERT_TRUE(probe.Click(ProgramPreampPage::In(SHURE_POPUP, "ButtonClose")));

        // Off at the rack, the channel loses its socket and the panel goes.
        peer.Finder().Send(manager, peer.Listener(), P::M_SET_SYSTEM_ACTIVE, {0});
        EXPECT_TRUE(probe.WaitFor(SHURE_PANEL, "visible", "false")) << probe.LastAnswer().constData();
    }
    EXPECT_TRUE(program.Stop());
    EXPECT_TRUE(NoErrorsBeyond(program.Output(), from));
}
} // namespace ProgramFixture
