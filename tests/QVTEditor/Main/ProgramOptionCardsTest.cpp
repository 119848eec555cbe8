// The running program's option cards as a second unit on loopback meets
// them: the cards of the rack's set-up are there by name, the rack's
// discovery object publishes its slots' cards, neither discovery object
// takes a card table from a peer, and a card's setting a peer changes is
// kept over a restart in the same home.
#include "ProgramFixture.h"

#include "Constants/SettingsKeys.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/ApplicationBase/ProductVersion.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTEditor/Application/ApplicationSettings.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramOptionCardsTest
{
namespace Cards = OptionCardProtocol;
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *LISTENER = "Program Option Cards Test Listener";
constexpr const char *DISCOVERY_LISTENER = "Program Option Cards Test Discovery Listener";

std::string Port(const char *format, int port)
{
    char name[128];
    std::snprintf(name, sizeof name, format, port);
    return name;
}

// The rack's set-up in the program's settings file under a home.
void WriteRackCards(const QString &home, const QStringList &cards)
{
    const QString file = home + "/.config/" + PRODUCT_ORGANISATION_NAME + "/" +
                         ApplicationNameForVersion(QString::fromLatin1(PRODUCT_VERSION_TEXT)) + ".ini";
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(SETTINGS_MIX_RACK_OPTION_CARDS, cards);
    settings.sync();
}

// A message from `source` to a card or discovery object of the program.
::testing::AssertionResult SendToProgram(cNameFinder &finder, const std::string &name, UWORD method,
                                         const std::vector<UBYTE> &payload, const cNetObject &source)
{
    const UWORD handle = finder.Find(PEER + name);
    if (handle == INVALID_HANDLE)
        return ::testing::AssertionFailure() << name << " is not on the program";
    finder.Send(handle, source, method, payload);
    return ::testing::AssertionSuccess();
}

// The AES card's stored status, as a scene would take it.
std::vector<UBYTE> AESStatus(cNameFinder &finder, cListener &listener)
{
    listener.Clear();
    if (!SendToProgram(finder, Port(IOObjectNames::AES_OPTION_CARD, 2), M_ALL_GET_CURRENT_STORE, {}, listener))
        return {};
    if (!cPeerUnit::WaitUntil([&] { return !listener.ReceivedWithMethod(M_REPLY_OK).empty(); }))
        return {};
    return listener.ReceivedWithMethod(M_REPLY_OK).back().mPayload;
}
} // namespace ProgramOptionCardsTest

TEST_F(KalixVantorProgram, TheRacksCardsArePublishedFoundByNameAndKeptOverARestart)
{
    using namespace ProgramOptionCardsTest;
    WriteRackCards(mHome.path(), {"1B", "1C", "04"});
    {
        cRunningProgram program(KalixVantor());
        ASSERT_TRUE(program.Running());
        {
            cPeerUnit peer(mPort);
            cNameFinder &finder = peer.Finder();
            for (const std::string &name :
                 {Port(Cards::PX_LINK_CARD_NAME, 1), Port(IOObjectNames::AES_OPTION_CARD, 2),
                  Port(Cards::MADI_SETUP_NAME, 3), std::string(Cards::SURFACE_DISCOVERY_NAME)})
                EXPECT_TRUE(finder.Appears(PEER + name)) << name;

            std::unique_ptr<cProbe> discovery;
            std::unique_ptr<cListener> listener;
            {
                cSyscallPollLocker lock;
                discovery = std::make_unique<cProbe>(DISCOVERY_LISTENER, 1);
                listener = std::make_unique<cListener>(LISTENER);
                RequestParameterLink(PEER + std::string(Cards::RACK_DISCOVERY_NAME), Cards::P_CARD_IDS, DISCOVERY_LISTENER,
                                     PARAMETER_BASE, true, false);
            }
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !discovery->ReceivedWithMethod(PARAMETER_BASE).empty(); }));
            EXPECT_EQ(discovery->ReceivedWithMethod(PARAMETER_BASE).back().mPayload,
                      (std::vector<UBYTE>{3, 0, 0x1B, 1, 0x1C, 2, 0x04}));

            // Neither unit takes a card table from a peer.
            for (const char *name : {Cards::RACK_DISCOVERY_NAME, Cards::SURFACE_DISCOVERY_NAME})
            {
                const int from = program.Output().size();
                ASSERT_TRUE(SendToProgram(finder, name, Cards::P_CARD_IDS, {3, 0, 0x1B, 1, 0x1B, 2, 0x1B}, *listener));
                EXPECT_TRUE(program.WaitForOutput("Option Card ID cannot be set", WaitLimits::ConditionMs(), from))
                    << name;
            }

            // A fresh AES card, then a sample rate from the peer.
            EXPECT_EQ(AESStatus(finder, *listener), (std::vector<UBYTE>{1, 3, 0, 0, 0}));
            ASSERT_TRUE(SendToProgram(finder, Port(IOObjectNames::AES_OPTION_CARD, 2), Cards::AES_CARD_P_SAMPLE_RATE, {1},
                               *listener));
            EXPECT_EQ(AESStatus(finder, *listener), (std::vector<UBYTE>{1, 1, 0, 0, 0}));
            cSyscallPollLocker lock;
            discovery.reset();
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
        EXPECT_EQ(AESStatus(peer.Finder(), *listener), (std::vector<UBYTE>{1, 1, 0, 0, 0}));
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(again.Stop());
    EXPECT_EQ(again.Output().count("Invalid SlotNumber"), 0) << again.Output().constData();
}
} // namespace ProgramFixture
