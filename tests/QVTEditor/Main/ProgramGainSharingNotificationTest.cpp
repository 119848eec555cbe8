// A Zorvane card in the rack's first I/O port and the program's gain-sharing
// warnings, as a peer on loopback meets them: the UI's manager is there by
// name, a peer standing in for the remote mixer's prompt raises port 1's
// warning, the touch screen shows it, the user's "Allow" clears it at the
// manager and at the rack's card object alike, and "Disable" also switches
// gain sharing off at the card.
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramOptionCardSetup.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/GainSharingNotificationProtocol.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramGainSharingNotificationTest
{
namespace G = GainSharingNotificationProtocol;
namespace Cards = OptionCardProtocol;
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *INTERFACE_BUILT = "UID Complete in:";
constexpr const char *WRITER = "Program Gain Sharing Test Writer";
constexpr const char *MANAGER_EAR = "Program Gain Sharing Manager Ear";
constexpr const char *CARD_EAR = "Program Gain Sharing Card Ear";
constexpr const char *SHARING_EAR = "Program Gain Sharing Setting Ear";
constexpr const char *WARNING = "Gain Share Notification Popup 1";

bool Hears(const cParameterEar &ear, const std::vector<UBYTE> &value)
{
    std::vector<UBYTE> last;
    return cPeerUnit::WaitUntil([&] { return ear.Heard([&](const std::vector<UBYTE> &v) { return v == value; }, last); });
}
} // namespace ProgramGainSharingNotificationTest

TEST_F(KalixVantorProgram, ARemoteMixersGainSharingPromptIsShownAndTheAnswersReachTheCard)
{
    using namespace ProgramGainSharingNotificationTest;
    ProgramOptionCardSetup::WriteRackCards(mHome.path(), {"11"});
    const quint16 probePort = FreeTcpPort();
    cRunningProgram program(Online::WithProbe(KalixVantor(), probePort));
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    {
        cProgramProbe probe(probePort, {&program});
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::string manager = std::string(PEER) + G::OBJECT_NAME;
        const std::string card = PEER + ProgramOptionCardSetup::Port(Cards::ZORVANE_CARD_NAME, 1);
        ASSERT_TRUE(finder.Appears(manager));
        ASSERT_TRUE(finder.Appears(card));
        const UWORD handle = finder.Find(manager);
        ASSERT_NE(handle, INVALID_HANDLE);
        EXPECT_NE(probe.Get(WARNING, "visible"), QByteArray("true")) << "nothing is due at start";

        const cParameterEar managerEar(manager, G::P_WARNING, MANAGER_EAR);
        const cParameterEar cardEar(card, Cards::ZORVANE_CARD_P_FAR_END_SHARING, CARD_EAR);
        ASSERT_TRUE(Hears(cardEar, {0})) << "the card's prompt starts down";
        std::unique_ptr<cListener> writer;
        {
            cSyscallPollLocker lock;
            writer = std::make_unique<cListener>(WRITER);
        }
        // As the card's link delivers the remote mixer's prompt.
        finder.Send(handle, *writer, G::P_WARNING, {1});
        EXPECT_TRUE(Hears(managerEar, {1}));
        EXPECT_TRUE(Hears(cardEar, {1})) << "passed on to the card";
        ASSERT_TRUE(probe.WaitFor(WARNING, "visible", "true", WaitLimits::ConditionMs()))
            << "the warning never showed: " << probe.LastAnswer().constData();
        EXPECT_EQ(probe.Get(std::string(WARNING).append(">Title").c_str(), "Text"),
                  "Gain Sharing Enabled By Remote Mixer");

        EXPECT_TRUE(probe.Click(std::string(WARNING).append(">Allow Button").c_str()));
        EXPECT_TRUE(Hears(managerEar, {0})) << "Allow clears the warning";
        EXPECT_TRUE(Hears(cardEar, {0})) << "and the card's prompt";
        EXPECT_TRUE(probe.WaitFor(WARNING, "visible", "false", WaitLimits::ConditionMs()));
        EXPECT_TRUE(probe.WaitFor("Gain Share Please Wait Popup", "visible", "true", WaitLimits::ConditionMs()));

        // With gain sharing on at the card, "Disable" switches it off there.
        cParameterEar sharingEar(card, Cards::ZORVANE_CARD_P_GAIN_SHARING, SHARING_EAR);
        const UWORD cardHandle = finder.Find(card);
        ASSERT_NE(cardHandle, INVALID_HANDLE);
        finder.Send(cardHandle, *writer, Cards::ZORVANE_CARD_P_GAIN_SHARING, {1});
        ASSERT_TRUE(Hears(sharingEar, {1}));
        sharingEar.Forget();
        EXPECT_TRUE(probe.WaitFor("Gain Share Please Wait Popup", "visible", "false", WaitLimits::ConditionMs()));
        finder.Send(handle, *writer, G::P_WARNING, {1});
        ASSERT_TRUE(probe.WaitFor(WARNING, "visible", "true", WaitLimits::ConditionMs()))
            << "the second warning never showed: " << probe.LastAnswer().constData();
        EXPECT_TRUE(probe.Click(std::string(WARNING).append(">Disable Button").c_str()));
        EXPECT_TRUE(Hears(sharingEar, {0})) << "gain sharing stayed on at the card";
        cSyscallPollLocker lock;
        writer.reset();
    }
    EXPECT_TRUE(program.Stop());
}
} // namespace ProgramFixture
