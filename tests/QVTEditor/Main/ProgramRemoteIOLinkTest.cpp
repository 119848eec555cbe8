// The running program's remote I/O links as a second unit on loopback
// meets them: the link objects of rack and surface, their status managers
// and the option-card slots' socket types are there by name; the link
// object keeps its stereo links across a restart and refuses a status of
// another version; the offline boxes of the settings are published to a
// listener linked with sync, and published again when the identification
// of the rack or the surface is asked to load the box's slot, which the
// rack's status manager then passes on; and a socket type set on the rack
// reaches the surface's mirror.
#include "ProgramFixture.h"
#include "ProgramOfflineBox.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/PortBSocketTypeProtocol.h"
#include "QVTCommon/Protocol/StrondLinkProtocol.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramRemoteIOLinkTest
{
using namespace ProgramPeerMessages;
namespace Link = StrondLinkProtocol;
constexpr const char *LISTENER = "Program Remote IO Link Test Listener";
constexpr const char *BOX_LISTENER = "Program Remote IO Link Test Box Listener";
constexpr const char *SURFACE_BOX_LISTENER = "Program Remote IO Link Test Surface Box Listener";
constexpr const char *SOCKET_LISTENER = "Program Remote IO Link Test Socket Listener";

using ProgramOfflineBox::WriteOfflineBox;

// The last box status a probe took on `method`, or empty.
std::vector<UBYTE> LastStatus(cProbe &probe, UWORD method)
{
    const std::vector<sReceived> records = probe.ReceivedWithMethod(method);
    return records.empty() ? std::vector<UBYTE>() : records.back().mPayload;
}

// The replies a listener took, by method.
std::vector<sReceived> Replies(cListener &listener, UWORD method) { return listener.ReceivedWithMethod(method); }
} // namespace ProgramRemoteIOLinkTest

TEST_F(SharedKalixVantorProgram, TheRemoteIOLinksStatusManagersAndSocketTypesAreThereByName)
{
    using namespace ProgramRemoteIOLinkTest;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> state;
        ASSERT_TRUE(SurfaceReportsConnected(state));
        for (const std::string &name :
             {std::string(Link::RACK_LINK_NAME), std::string(Link::SURFACE_LINK_NAME),
              std::string("Stagebox Port B Plus Strond Option Card, 3"), std::string(Link::SURFACE_CARD_NAMES[1]),
              std::string("Stagebox PortB Strond Status Manager, 1"), std::string(Link::SURFACE_RACK_STATUS_NAME),
              std::string(Link::RACK_STATUS_NAME), std::string(Link::SURFACE_STATUS_NAME),
              PortBSocketTypeProtocol::ObjectName(PortBSocketTypeProtocol::RACK_NAME_FORMAT, 3),
              PortBSocketTypeProtocol::ObjectName(PortBSocketTypeProtocol::SURFACE_NAME_FORMAT, 5),
              PortBSocketTypeProtocol::ObjectName(PortBSocketTypeProtocol::CLIENT_NAME_FORMAT, 1)})
            EXPECT_TRUE(finder.Appears(OnProgram(name))) << name;
        cSyscallPollLocker lock;
        state.reset();
    }
}

TEST_F(KalixVantorProgram, TheRackLinkKeepsItsStereoLinksAndRefusesAnotherVersion)
{
    using namespace ProgramRemoteIOLinkTest;
    {
        cRunningProgram program(KalixVantor());
        ASSERT_TRUE(program.Running());
        {
            cPeerUnit peer(mPort);
            cNameFinder &finder = peer.Finder();
            std::unique_ptr<cListener> listener;
            {
                cSyscallPollLocker lock;
                listener = std::make_unique<cListener>(LISTENER);
            }
            // Fresh: the version and 20 unlinked pairs.
            ASSERT_TRUE(SendTo(finder, Link::RACK_LINK_NAME, M_ALL_GET_CURRENT_STORE, {}, *listener));
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !Replies(*listener, M_REPLY_OK).empty(); }));
            std::vector<UBYTE> fresh(Link::STATUS_LENGTH, 0);
            fresh[0] = Link::STATUS_VERSION;
            EXPECT_EQ(Replies(*listener, M_REPLY_OK).back().mPayload, fresh);

            // Tracking on and nothing changed since: no store to send.
            ASSERT_TRUE(SendTo(finder, Link::RACK_LINK_NAME, M_CURRENT_STORE_TRACKING_CHANGES, {1}, *listener));
            ASSERT_TRUE(SendTo(finder, Link::RACK_LINK_NAME, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, *listener));
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !Replies(*listener, M_REPLY_FAIL).empty(); }));
            EXPECT_TRUE(Replies(*listener, M_REPLY_FAIL).back().mPayload.empty());

            // Pair 3 linked; then a status of version 2 that would unlink it.
            ASSERT_TRUE(SendTo(finder, Link::RACK_LINK_NAME, UWORD(Link::P_FIRST_PAIR + 3), {1}, *listener));
            std::vector<UBYTE> otherVersion(Link::STATUS_LENGTH, 0);
            otherVersion[0] = 2;
            ASSERT_TRUE(SendTo(finder, Link::RACK_LINK_NAME, M_ALL_SET_CURRENT_STORE, otherVersion, *listener));
            EXPECT_TRUE(program.WaitForOutput("Mismatched version numbers", WaitLimits::ConditionMs()));
            listener->Clear();
            ASSERT_TRUE(SendTo(finder, Link::RACK_LINK_NAME, M_ALL_GET_CURRENT_STORE, {}, *listener));
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !Replies(*listener, M_REPLY_OK).empty(); }));
            std::vector<UBYTE> linked = fresh;
            linked[1 + 3] = 1;
            EXPECT_EQ(Replies(*listener, M_REPLY_OK).back().mPayload, linked);
            cSyscallPollLocker lock;
            listener.reset();
        }
        EXPECT_TRUE(program.Stop());
    }
    // The stereo link is kept in the rack's store.
    cRunningProgram again(KalixVantor());
    ASSERT_TRUE(again.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER);
        }
        ASSERT_TRUE(SendTo(finder, Link::RACK_LINK_NAME, M_ALL_GET_CURRENT_STORE, {}, *listener));
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !Replies(*listener, M_REPLY_OK).empty(); }));
        const std::vector<UBYTE> status = Replies(*listener, M_REPLY_OK).back().mPayload;
        ASSERT_EQ(status.size(), size_t(Link::STATUS_LENGTH));
        EXPECT_EQ(status[1 + 3], 1);
        EXPECT_EQ(status[1 + 4], 0);
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(again.Stop());
    EXPECT_FALSE(again.Output().contains("ERROR")) << again.Output().constData();
}

TEST_F(KalixVantorProgram, AnOfflineBoxIsPublishedFromTheSettingsAndAgainWhenItsSlotIsLoaded)
{
    using namespace ProgramRemoteIOLinkTest;
    namespace B = Link::BoxStatus;
    // Box 0 not connected, with a digital input card in its first slot.
    WriteOfflineBox(mHome.path(), 0, {false, {3}});
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cProbe> boxes;
        std::unique_ptr<cListener> sender;
        {
            cSyscallPollLocker lock;
            boxes = std::make_unique<cProbe>(BOX_LISTENER, Link::NUMBER_OF_BOX_SLOTS + 1);
            sender = std::make_unique<cListener>(LISTENER);
            for (UWORD slot = 0; slot < Link::NUMBER_OF_BOX_SLOTS; ++slot)
                RequestParameterLink(OnProgram(Link::RACK_LINK_NAME), UWORD(Link::P_FIRST_BOX_STATUS + slot),
                                     BOX_LISTENER, UWORD(PARAMETER_BASE + slot), true, false);
            RequestParameterLink(OnProgram(Link::RACK_LINK_NAME), Link::P_LOCAL_STATUS, BOX_LISTENER,
                                 UWORD(PARAMETER_BASE + Link::NUMBER_OF_BOX_SLOTS), true, false);
        }
        // No link hardware: every link flag is down.
        ASSERT_TRUE(cPeerUnit::WaitUntil(
            [&] { return !LastStatus(*boxes, UWORD(PARAMETER_BASE + Link::NUMBER_OF_BOX_SLOTS)).empty(); }));
        EXPECT_EQ(LastStatus(*boxes, UWORD(PARAMETER_BASE + Link::NUMBER_OF_BOX_SLOTS)),
                  std::vector<UBYTE>(Link::LOCAL_STATUS_LENGTH, 0));
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            for (UWORD slot = 0; slot < Link::NUMBER_OF_BOX_SLOTS; ++slot)
                if (LastStatus(*boxes, UWORD(PARAMETER_BASE + slot)).empty())
                    return false;
            return true;
        }));
        const std::vector<UBYTE> absent = LastStatus(*boxes, PARAMETER_BASE);
        ASSERT_EQ(absent.size(), size_t(Link::BOX_STATUS_LENGTH));
        EXPECT_EQ(absent[B::PRESENT], 0);
        EXPECT_EQ(absent[B::BOARD_ID], 0xFF);
        EXPECT_EQ(absent[B::POSITION], 0xFF);
        EXPECT_EQ(absent[B::PRODUCT_TYPE], 10);
        EXPECT_EQ(absent[B::FIRST_CARD], 3);
        // Slots without an offline box are empty, cards and all.
        for (UWORD slot : {1, 4, 9})
        {
            const std::vector<UBYTE> empty = LastStatus(*boxes, UWORD(PARAMETER_BASE + slot));
            ASSERT_EQ(empty.size(), size_t(Link::BOX_STATUS_LENGTH)) << slot;
            EXPECT_EQ(empty[B::SLOT], slot);
            EXPECT_EQ(empty[B::PRESENT], 0) << slot;
            EXPECT_EQ(empty[B::FIRST_CARD], 0) << slot;
            EXPECT_EQ(empty[B::PRODUCT_TYPE], 10) << slot;
        }

        // The offline set-up connects box 0 with cards 1, 2, 0, 0 and asks
        // the rack's identification to load slot 0.
        WriteOfflineBox(mHome.path(), 0, {true, {1, 2}});
        boxes->Clear();
        ASSERT_TRUE(SendTo(finder, IdentificationProtocol::RACK_IDENTIFICATION_NAME,
                           IdentificationProtocol::M_RACK_LOAD_VIRTUAL_DEVICE, {0}, *sender));
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !LastStatus(*boxes, PARAMETER_BASE).empty(); }));
        const std::vector<UBYTE> present = LastStatus(*boxes, PARAMETER_BASE);
        ASSERT_EQ(present.size(), size_t(Link::BOX_STATUS_LENGTH));
        EXPECT_EQ(present[B::PRESENT], 1);
        EXPECT_EQ(present[B::BOARD_ID], 0);
        EXPECT_EQ(present[B::LOCKED], 1);
        EXPECT_EQ(present[B::PSU1_GOOD], 1);
        EXPECT_EQ(present[B::PSU2_GOOD], 0);
        EXPECT_EQ(present[B::LINK_A], 1);
        EXPECT_EQ(std::vector<UBYTE>(present.begin() + B::FIRST_CARD, present.begin() + B::FIRST_CARD + 4),
                  (std::vector<UBYTE>{1, 2, 0, 0}));
        EXPECT_EQ(present[B::PRODUCT_TYPE], 0);
        // Only the loaded slot went out again.
        EXPECT_EQ(boxes->Received().size(), 1u);
        // The rack's status manager took it and told the application.
        EXPECT_TRUE(
            program.WaitForOutput("Remote I/O box at VodAzuv: present, product type 0", WaitLimits::ConditionMs()));

        // A slot beyond the table is refused.
        ASSERT_TRUE(SendTo(finder, IdentificationProtocol::RACK_IDENTIFICATION_NAME,
                           IdentificationProtocol::M_RACK_LOAD_VIRTUAL_DEVICE, {10}, *sender));
        EXPECT_TRUE(program.WaitForOutput("Offline box slot 10 out of range", WaitLimits::ConditionMs()));
        cSyscallPollLocker lock;
        boxes.reset();
        sender.reset();
    }
    EXPECT_TRUE(program.Stop());
}

TEST_F(KalixVantorProgram, TheSurfacesOfflineBoxIsItsSlotZeroAndItsSlotFourStaysEmpty)
{
    using namespace ProgramRemoteIOLinkTest;
    namespace B = Link::BoxStatus;
    WriteOfflineBox(mHome.path(), 2, {false, {}});
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cProbe> boxes;
        std::unique_ptr<cListener> sender;
        {
            cSyscallPollLocker lock;
            boxes = std::make_unique<cProbe>(SURFACE_BOX_LISTENER, 5);
            sender = std::make_unique<cListener>(LISTENER);
            for (UWORD slot : {0, 4})
                RequestParameterLink(OnProgram(Link::SURFACE_LINK_NAME), UWORD(Link::P_FIRST_BOX_STATUS + slot),
                                     SURFACE_BOX_LISTENER, UWORD(PARAMETER_BASE + slot), true, false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            return !LastStatus(*boxes, PARAMETER_BASE).empty() && !LastStatus(*boxes, PARAMETER_BASE + 4).empty();
        }));
        EXPECT_EQ(LastStatus(*boxes, PARAMETER_BASE)[B::PRESENT], 0);

        WriteOfflineBox(mHome.path(), 2, {true, {7, 0, 3}});
        // The rack's second box is not the surface's: slot 4 stays empty.
        WriteOfflineBox(mHome.path(), 1, {true, {1}});
        boxes->Clear();
        ASSERT_TRUE(SendTo(finder, IdentificationProtocol::SURFACE_IDENTIFICATION_NAME,
                           IdentificationProtocol::P_SURFACE_LOAD_VIRTUAL_DEVICE, {0}, *sender));
        ASSERT_TRUE(SendTo(finder, IdentificationProtocol::SURFACE_IDENTIFICATION_NAME,
                           IdentificationProtocol::P_SURFACE_LOAD_VIRTUAL_DEVICE, {4}, *sender));
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            return !LastStatus(*boxes, PARAMETER_BASE).empty() && !LastStatus(*boxes, PARAMETER_BASE + 4).empty();
        }));
        const std::vector<UBYTE> present = LastStatus(*boxes, PARAMETER_BASE);
        EXPECT_EQ(present[B::PRESENT], 1);
        EXPECT_EQ(std::vector<UBYTE>(present.begin() + B::FIRST_CARD, present.begin() + B::FIRST_CARD + 4),
                  (std::vector<UBYTE>{7, 0, 3, 0}));
        EXPECT_EQ(LastStatus(*boxes, PARAMETER_BASE + 4)[B::PRESENT], 0);
        cSyscallPollLocker lock;
        boxes.reset();
        sender.reset();
    }
    EXPECT_TRUE(program.Stop());
}

// The rack's socket is given no type again at the end, as it was: the case
// leaves the program as it found it.
TEST_F(SharedKalixVantorRack, ASocketTypeSetOnTheRackReachesTheSurfacesMirrorAndTheUserInterface)
{
    using namespace ProgramRemoteIOLinkTest;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> state;
        ASSERT_TRUE(SurfaceReportsConnected(state));
        const std::string rack = PortBSocketTypeProtocol::ObjectName(PortBSocketTypeProtocol::RACK_NAME_FORMAT, 1);
        const std::string surface =
            PortBSocketTypeProtocol::ObjectName(PortBSocketTypeProtocol::SURFACE_NAME_FORMAT, 1);
        const std::string client = PortBSocketTypeProtocol::ObjectName(PortBSocketTypeProtocol::CLIENT_NAME_FORMAT, 1);
        std::unique_ptr<cProbe> types;
        std::unique_ptr<cListener> sender;
        {
            cSyscallPollLocker lock;
            types = std::make_unique<cProbe>(SOCKET_LISTENER, 8);
            sender = std::make_unique<cListener>(LISTENER);
            RequestParameterLink(OnProgram(surface), UWORD(PortBSocketTypeProtocol::P_FIRST_CHANNEL + 5),
                                 SOCKET_LISTENER, PARAMETER_BASE, true, false);
            RequestParameterLink(OnProgram(client), UWORD(PortBSocketTypeProtocol::P_FIRST_CHANNEL + 5),
                                 SOCKET_LISTENER, UWORD(PARAMETER_BASE + 1), true, false);
        }
        // The sync values first: none.
        for (UWORD parameter : {PARAMETER_BASE, UWORD(PARAMETER_BASE + 1)})
        {
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !LastStatus(*types, parameter).empty(); }));
            EXPECT_EQ(LastStatus(*types, parameter), std::vector<UBYTE>{PortBSocketTypeProtocol::TYPE_NONE});
        }
        types->Clear();
        // The rack's slot 1 takes a preamp on channel 5: the surface's mirror
        // and then the user interface's client of slot 1 hear it.
        ASSERT_TRUE(SendTo(finder, rack, UWORD(PortBSocketTypeProtocol::P_FIRST_CHANNEL + 5),
                           {PortBSocketTypeProtocol::TYPE_ANALOGUE}, *sender));
        for (UWORD parameter : {PARAMETER_BASE, UWORD(PARAMETER_BASE + 1)})
        {
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !LastStatus(*types, parameter).empty(); })) << parameter;
            EXPECT_EQ(LastStatus(*types, parameter), std::vector<UBYTE>{PortBSocketTypeProtocol::TYPE_ANALOGUE});
        }
        // No type on channel 5 again: both hear it.
        types->Clear();
        ASSERT_TRUE(SendTo(finder, rack, UWORD(PortBSocketTypeProtocol::P_FIRST_CHANNEL + 5),
                           {PortBSocketTypeProtocol::TYPE_NONE}, *sender));
        for (UWORD parameter : {PARAMETER_BASE, UWORD(PARAMETER_BASE + 1)})
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
                return LastStatus(*types, parameter) == std::vector<UBYTE>{PortBSocketTypeProtocol::TYPE_NONE};
            })) << "the socket's type was not put back: " << parameter;
        cSyscallPollLocker lock;
        types.reset();
        sender.reset();
        state.reset();
    }
}
} // namespace ProgramFixture
