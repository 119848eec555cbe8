// The running program's device browser fed by the rack, with nobody writing
// into the touch screen's device models: a peer switches the rack's Shure
// system on, the ACN stack finds a fake receiver on loopback and gives it a
// slot of the rack's external device library, and the browser lists its
// channel with the names the receiver reports; a channel name the receiver
// changes afterwards reaches the row.
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramRFDevicesPage.h"
#include "ProgramShureReceiver.h"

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
using ProgramRFDevicesPage::PAGE;

QByteArray Inside(const char *name)
{
    return QByteArray(PAGE) + ">" + name;
}

std::vector<uint8_t> Octets(const std::string &text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

// The browser's first row holds every one of `texts`.
bool FirstRowHolds(cProgramProbe &probe, const std::vector<const char *> &texts)
{
    const QByteArray row = probe.Ask({"call", Inside("ExternalDevicesList"), "ItemDescription", "0"}).value(0);
    for (const char *text : texts)
        if (!row.contains(text))
            return false;
    return true;
}
} // namespace ProgramWirelessBrowserFeedTest

TEST_F(KalixVantorProgram, AReceiverTheShureStackFindsIsListedByTheBrowserAndFollowsItsChannelName)
{
    using namespace ProgramWirelessBrowserFeedTest;
    // A ULXD receiver: one channel, named by the receiver itself.
    sFakeReceiverSetup setup = ProgramShureReceiver::Receiver("127.0.0.6", 0xD6);
    ASSERT_TRUE(textToCid("CCCED3F8-E139-11DF-9A61-0015C5F3F612", setup.mDcid.data()));
    setup.mProperties[S::DEVICE_NAME] = Octets("Stage Rx");
    setup.mProperties[S::ChannelProperty(S::CHANNEL_NAME)] = Octets("Vocal");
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
            [&] { return FirstRowHolds(probe, {"D6000001", "Stage Rx", "Rx1:Vocal", "Online"}); }))
            << probe.LastAnswer().constData() << "\n"
            << program.Output().mid(from).constData();

        fake.SendEvent(S::ChannelProperty(S::CHANNEL_NAME), Octets("Lead"));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return FirstRowHolds(probe, {"D6000001", "Rx1:Lead"}); }))
            << probe.LastAnswer().constData();

        peer.Finder().Send(manager, peer.Listener(), P::M_SET_SYSTEM_ACTIVE, {0});
        EXPECT_TRUE(probe.WaitFor(Inside("ExternalDeviceBrowserPanel"), "visible", "false"))
            << probe.LastAnswer().constData();
    }
    EXPECT_TRUE(program.Stop());
    EXPECT_TRUE(NoErrorsBeyond(program.Output(), from));
}
} // namespace ProgramFixture
