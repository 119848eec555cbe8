// An Orvalis MADI card in the rack's second slot and the remote I/O behind
// the option-card slots, as a second unit on loopback meets them: the
// card's status object answers its default configuration, every slot has
// its remote I/O link, and the touch screen's seven remote I/O mirrors are
// there with their eleventh parameter, the PX Link card's redundancy. With
// a Zorvane card in the first slot, the mix rack setup's first I/O port tab
// shows the card's page, whose gain-sharing switch reaches the card. An
// offline box loaded on the rack's first remote I/O link makes the sockets
// its cards serve present on the I/O screen, and disconnecting it removes
// them again. A peer's control that asks the card for a sync link above 7
// hears back the link in force.
#include "ProgramFixture.h"
#include "ProgramIOScreenControls.h"
#include "ProgramOfflineBox.h"
#include "ProgramOnlineSupport.h"
#include "ProgramOptionCardSetup.h"
#include "ProgramPeerMessages.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/SwitchObject.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/Protocol/StrondLinkProtocol.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramRemoteIOCardsTest
{
namespace Cards = OptionCardProtocol;
namespace Link = StrondLinkProtocol;
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *LISTENER = "Program Remote IO Cards Test Listener";
constexpr const char *CONTROL = "Program Remote IO Cards Test Sync Link Control";
using ProgramOptionCardSetup::Port;
using ProgramOptionCardSetup::WriteRackCards;

std::string OnProgram(const std::string &name) { return std::string(PEER) + name; }

// The Zorvane card's gain sharing as its stored status gives it.
int GainSharing(cNameFinder &finder, cListener &listener)
{
    const std::vector<UBYTE> status = ProgramOptionCardSetup::ZorvaneCardStatus(finder, listener);
    return status.size() == size_t(Cards::ZORVANE_CARD_STATUS_LENGTH) ? status[1] : -1;
}

// The I/O screen's header of a socket of the rack's first remote I/O link.
QByteArray RemoteIOHeader(const char *direction, int socket)
{
    return QByteArray("socketHeader VodAzuv PX 1/2 ") + direction + " " + QByteArray::number(socket);
}

// The rack's identification loads offline box 0 from the settings, as the
// offline set-up asks it to once the box changed there.
::testing::AssertionResult LoadOfflineBox(cNameFinder &finder, cListener &listener)
{
    const UWORD identification = finder.Find(OnProgram(IdentificationProtocol::RACK_IDENTIFICATION_NAME));
    if (identification == INVALID_HANDLE)
        return ::testing::AssertionFailure() << "no rack identification";
    finder.Send(identification, listener, IdentificationProtocol::M_RACK_LOAD_VIRTUAL_DEVICE, {0});
    return ::testing::AssertionSuccess();
}
} // namespace ProgramRemoteIOCardsTest

TEST_F(KalixVantorProgram, TheMADIMk2CardTheSlotLinksAndTheTouchScreensRemoteIOMirrorsAreThere)
{
    using namespace ProgramRemoteIOCardsTest;
    WriteRackCards(mHome.path(), {"0", "1A"});
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::string madi = Port(Cards::MADI_MK2_STATUS_NAME, 2);
        const std::vector<std::string> mirrors = {Link::TOUCH_SCREEN_RACK_STATUS_NAME,
                                                  Port(Link::TOUCH_SCREEN_RACK_PORT_STATUS_FORMAT, 3),
                                                  Link::TOUCH_SCREEN_SURFACE_STATUS_NAME,
                                                  Port(Link::TOUCH_SCREEN_SURFACE_PORT_STATUS_FORMAT, 2)};
        std::vector<std::string> names = {madi, Port(Link::RACK_CARD_NAME_FORMAT, 1),
                                          Port(Link::RACK_CARD_NAME_FORMAT, 3),
                                          Port(Link::SURFACE_CARD_NAME_FORMAT, 2)};
        names.insert(names.end(), mirrors.begin(), mirrors.end());
        for (const std::string &name : names)
            EXPECT_TRUE(finder.Appears(OnProgram(name))) << name;

        // The status a scene stores: version 1, sync link 0, all pairs
        // redundant, inputs from links 0 and 2, outputs 0 0 2 2 0 0 2 2 and
        // no receive settings.
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 1);
        }
        const UWORD status = finder.Find(OnProgram(madi));
        ASSERT_NE(status, INVALID_HANDLE);
        finder.AskForCurrentStore(status, *listener);
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(M_REPLY_OK).empty(); }));
        std::vector<UBYTE> expected{1, 0, 1, 1, 1, 1, 0, 0, 2, 2, 0, 0, 2, 2, 0, 0, 2, 2};
        expected.resize(Cards::MADI_MK2_STATUS_LENGTH, 0);
        EXPECT_EQ(listener->ReceivedWithMethod(M_REPLY_OK).back().mPayload, expected);

        // Each mirror's eleventh parameter links; a twelfth is refused.
        {
            cSyscallPollLocker lock;
            for (const std::string &name : mirrors)
                for (UWORD parameter : {Link::P_TOUCH_SCREEN_REDUNDANCY, UWORD(Link::P_TOUCH_SCREEN_REDUNDANCY + 1)})
                    RequestOptionalParameterLink(OnProgram(name), parameter, LISTENER, PARAMETER_BASE, 0, false);
        }
        for (const std::string &name : mirrors)
        {
            EXPECT_TRUE(program.WaitForOutput(ParameterOutOfRangeTrace(name, Link::TOUCH_SCREEN_STATUS_MANAGER_PARAMETERS),
                                              WaitLimits::ConditionMs()))
                << name;
            EXPECT_FALSE(program.Output().contains(
                ParameterOutOfRangeTrace(name, Link::TOUCH_SCREEN_STATUS_MANAGER_PARAMETERS - 1)))
                << name << " has fewer parameters";
        }
        // Nothing the program did so far asked the card for a link it refuses.
        EXPECT_FALSE(program.Output().contains("Invalid MADI Sync Source Link Number")) << program.Output().constData();

        // A control of a second unit linked both ways to the card's sync
        // link, as a remote page's selector is, that asks for a link the card
        // refuses hears back the link the card runs instead of keeping the
        // one it asked for.
        std::unique_ptr<cProbe> control;
        {
            cSyscallPollLocker lock;
            control = std::make_unique<cProbe>(CONTROL, 1);
            RequestParameterLink(OnProgram(madi), Cards::MADI_MK2_STATUS_P_SYNC_SOURCE, CONTROL, PARAMETER_BASE, true,
                                 true);
        }
        const auto told = [&control] { return control->ReceivedWithMethod(PARAMETER_BASE); };
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return told().size() == 1; })) << "the link's first value";
        if (told().size() == 1)
        {
            EXPECT_EQ(told()[0].mPayload, std::vector<UBYTE>{0});
            control->ChangeByte(PARAMETER_BASE, 9);
            EXPECT_TRUE(program.WaitForOutput("Invalid MADI Sync Source Link Number", WaitLimits::ConditionMs()));
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return told().size() == 2; })) << program.Output().constData();
            if (told().size() == 2)
                EXPECT_EQ(told()[1].mPayload, std::vector<UBYTE>{0}) << "the link in force";
        }
        cSyscallPollLocker lock;
        control.reset();
        listener.reset();
    }
    EXPECT_TRUE(program.Stop());
}

TEST_F(KalixVantorProgram, TheFirstIOPortTabShowsTheZorvanePageWhoseSwitchTurnsGainSharingOn)
{
    using namespace ProgramRemoteIOCardsTest;
    WriteRackCards(mHome.path(), {"11"});
    cProbedProgram booted(KalixVantor());
    ASSERT_TRUE(booted.InterfaceBuilt());
    cRunningProgram &program = booted.Program();
    cProgramProbe &probe = booted.Probe();
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        // The unified screen's page names its switch with the screen's prefix.
        const std::string gainSharing = "Un " + Port(Cards::ZORVANE_GAIN_SHARING_SWITCH_NAME, 1);
        EXPECT_EQ(finder.Find(OnProgram(gainSharing)), INVALID_HANDLE) << "no page before its tab shows";
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 1);
        }
        ASSERT_TRUE(ProgramPeerMessages::PressBookmark(
            finder, *listener, ProgramPeerMessages::GoToBookmark("VodAzuv/Audio/IOPort/IO Port 1"),
            ProgramPeerMessages::Comes(finder, OnProgram(gainSharing)), gainSharing))
            << program.Output().constData();
        char lastSafe[128];
        std::snprintf(lastSafe, sizeof lastSafe, Cards::ZORVANE_SCENE_SAFE_SWITCH_NAME, 1, 127);
        EXPECT_NE(finder.Find(OnProgram(std::string("Un ") + lastSafe)), INVALID_HANDLE);
        EXPECT_EQ(GainSharing(finder, *listener), 0) << "off in a fresh home";

        // The page links its switch both ways with the card's gain sharing
        // once it is made; the card listening to the switch is what takes a
        // press to the card. The switch is pressed on once from then on.
        const UWORD gainSwitch = finder.Find(OnProgram(gainSharing));
        ASSERT_NE(gainSwitch, INVALID_HANDLE);
        ASSERT_TRUE(probe.WaitForListeners(QByteArray::fromStdString(gainSharing), cSwitchObject::M_SWITCH_VALUE, 1))
            << "the card never linked to the page's gain sharing switch";
        finder.Send(gainSwitch, *listener, cSwitchObject::M_SWITCH_VALUE, {1});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return GainSharing(finder, *listener) == 1; }))
            << "the card never took gain sharing";
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(program.Stop());
    EXPECT_FALSE(program.Output().contains("Unexpected port number")) << program.Output().constData();
}

TEST_F(KalixVantorProgram, AnOfflineBoxMakesTheSocketsItsCardsServePresentAndDisconnectingItRemovesThem)
{
    using namespace ProgramRemoteIOCardsTest;
    using ProgramOfflineBox::WriteOfflineBox;
    const quint16 probePort = FreeTcpPort();
    cRunningProgram program(Online::WithProbe(KalixVantor(), probePort));
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput("UID Complete in:"));
    cProgramProbe probe(probePort, {&program});
    {
        cListeningPeer peer(mPort, LISTENER, 1);
        cNameFinder &finder = peer.Finder();
        cListener &listener = peer.Listener();
        ASSERT_TRUE(ProgramIOScreenControls::ShowInputs(finder, listener, probe));
        // Input 1 is served by the box's first card (an analogue input
        // card), input 9 by its second (an output card).
        const QByteArray first = RemoteIOHeader("Input", 1);
        const QByteArray ninth = RemoteIOHeader("Input", 9);
        // The link's tab is closed: none of its header cells is made until
        // the user opens it.
        EXPECT_EQ(probe.Count(first).first, 0) << "a closed tab holds no header cells";
        ASSERT_TRUE(probe.Click("inputsLoader>subTab1"));
        EXPECT_TRUE(probe.WaitFor("inputsLoader>subTab1", "active", "true"));
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return probe.Count(first).first > 0; }))
            << probe.LastAnswer().constData();
        EXPECT_EQ(probe.Get(first, "backend.Exists"), "false") << "no box yet";

        WriteOfflineBox(mHome.path(), 0, {true, {1, 2}});
        ASSERT_TRUE(LoadOfflineBox(finder, listener));
        EXPECT_TRUE(probe.WaitFor(first, "backend.Exists", "true", WaitLimits::ConditionMs()));
        EXPECT_EQ(probe.Get(first, "backend.SlotType"), "StrondInputSlot");
        EXPECT_EQ(probe.Get(first, "backend.SocketType"), "SOCKET_XLR");
        EXPECT_EQ(probe.Get(first, "backend.OtherTypeFitted"), "false");
        EXPECT_EQ(probe.Get(first, "exists"), "true") << "the header shows it";
        // An output card does not serve inputs: its inputs are fitted with
        // another type.
        EXPECT_TRUE(probe.WaitFor(ninth, "backend.OtherTypeFitted", "true", WaitLimits::ConditionMs()));
        EXPECT_EQ(probe.Get(ninth, "backend.Exists"), "false");

        // Disconnected, the box takes its sockets with it.
        WriteOfflineBox(mHome.path(), 0, {false, {1, 2}});
        ASSERT_TRUE(LoadOfflineBox(finder, listener));
        EXPECT_TRUE(probe.WaitFor(first, "backend.Exists", "false", WaitLimits::ConditionMs()));
        EXPECT_EQ(probe.Get(first, "exists"), "false");
        EXPECT_TRUE(probe.WaitFor(ninth, "backend.OtherTypeFitted", "false", WaitLimits::ConditionMs()));
    }
    EXPECT_TRUE(program.Stop());
}
} // namespace ProgramFixture
