// A Zorvane card in the rack's first slot and a Dante card in its second,
// as a second unit on loopback meets them: the link status objects, the
// cards' objects and the user interface's card models are there by name,
// the Dante card's version starts unknown, and gain sharing a peer turns on
// is kept over a restart while the slot's sockets stay without preamps.
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramOptionCardSetup.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/Protocol/PortBSocketTypeProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramZorvaneDanteCardsTest
{
namespace Cards = OptionCardProtocol;
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *LISTENER = "Program Zorvane Dante Test Listener";

using ProgramOptionCardSetup::Port;
using ProgramOptionCardSetup::WriteRackCards;
// The gain-sharing object's stored status, as a scene would take it.
using ProgramOptionCardSetup::ZorvaneCardStatus;

bool IsText(const std::vector<UBYTE> &payload, const char *text)
{
    return payload.size() == strlen(text) + 1 && memcmp(payload.data(), text, payload.size()) == 0;
}

// Whether a listener linked to the parameter, on the running peer, hears a
// value that passes `heard`.
bool Hears(const std::string &path, UWORD parameter, const std::function<bool(const std::vector<UBYTE> &)> &heard)
{
    std::vector<UBYTE> last;
    const cParameterEar ear(path, parameter);
    return cPeerUnit::WaitUntil([&] { return ear.Heard(heard, last); });
}
} // namespace ProgramZorvaneDanteCardsTest

TEST_F(KalixVantorProgram, ZorvaneAndDanteCardsArePublishedAndGainSharingIsKeptOverARestart)
{
    using namespace ProgramZorvaneDanteCardsTest;
    WriteRackCards(mHome.path(), {"11", "20"});
    {
        cRunningProgram program(KalixVantor());
        ASSERT_TRUE(program.Running());
        {
            cPeerUnit peer(mPort);
            cNameFinder &finder = peer.Finder();
            for (const std::string &name :
                 {std::string(RackObjectNames::ZORVANE_STATUS), Port(Cards::ZORVANE_STATUS_NAME, 1),
                  Port(Cards::ZORVANE_MAC_NAME, 1), Port(Cards::ZORVANE_CARD_NAME, 1), Port(Cards::DANTE_CARD_NAME, 2),
                  std::string("Zorvane Option Card, Port 1"), std::string("Dante Option Card, Port 2")})
                EXPECT_TRUE(finder.Appears(PEER + name)) << name;

            EXPECT_TRUE(Hears(PEER + Port(Cards::DANTE_CARD_NAME, 2), Cards::DANTE_CARD_P_FIRMWARE_VERSION,
                                      [](const std::vector<UBYTE> &v) { return IsText(v, "Version Unknown"); }));
            EXPECT_TRUE(Hears(PEER + Port(Cards::ZORVANE_STATUS_NAME, 1), Cards::ZORVANE_STATUS_P_TX_FORMAT,
                                      [](const std::vector<UBYTE> &v) { return v == std::vector<UBYTE>{1}; }));

            std::unique_ptr<cListener> listener;
            {
                cSyscallPollLocker lock;
                listener = std::make_unique<cListener>(LISTENER);
            }
            EXPECT_EQ(ZorvaneCardStatus(finder, *listener), (std::vector<UBYTE>{1, 0})) << "off in a fresh home";
            const UWORD card = finder.Find(PEER + Port(Cards::ZORVANE_CARD_NAME, 1));
            ASSERT_NE(card, INVALID_HANDLE);
            finder.Send(card, *listener, Cards::ZORVANE_CARD_P_GAIN_SHARING, {1});
            EXPECT_EQ(ZorvaneCardStatus(finder, *listener), (std::vector<UBYTE>{1, 1}));
            cSyscallPollLocker lock;
            listener.reset();
        }
        EXPECT_TRUE(program.Stop());
    }
    cRunningProgram again(KalixVantor());
    ASSERT_TRUE(again.Running());
    {
        cPeerUnit peer(mPort);
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER);
        }
        EXPECT_EQ(ZorvaneCardStatus(peer.Finder(), *listener), (std::vector<UBYTE>{1, 1}));
        EXPECT_TRUE(Hears(PEER + Port(PortBSocketTypeProtocol::RACK_NAME_FORMAT, 1), PARAMETER_BASE,
                                  [](const std::vector<UBYTE> &v) { return v == std::vector<UBYTE>{0}; }))
            << "no far end reports a preamp";
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(again.Stop());
    EXPECT_EQ(again.Output().count("Invalid SlotNumber"), 0) << again.Output().constData();
}
} // namespace ProgramFixture
