// The running program's 64 dynamics unit clients, as a second unit on
// loopback meets them: each is published under its own name once the rack
// has answered, and mirrors what a peer changes on the rack's unit it is
// linked to. A case that changes a unit gives it its whole status back.
#include "ProgramDynamicsPage.h"
#include "ProgramHeldValue.h"
#include "ProgramOnlineSupport.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/DynamicsUnitProtocol.h"
#include "QVTCommon/Protocol/InsertProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramDynamicsUnitsTest
{
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *TYPE_LISTENER = "Program Test Dynamics Type Listener";
constexpr const char *SIDE_CHAIN_LISTENER = "Program Test Dynamics Side Chain Listener";
constexpr const char *NOTICE_LISTENER = "Program Test Dynamics Notice Listener";
constexpr const char *BYPASS_LISTENER = "Program Test Dynamics Insert Bypass Listener";

using ProgramDynamicsPage::PatchTable;

std::string OnProgram(const std::string &name)
{
    return PEER + name;
}

bool Heard(cListener &listener, const std::vector<UBYTE> &payload)
{
    return cPeerUnit::WaitUntil([&] {
        for (const sReceived &record : listener.ReceivedWithMethod(PARAMETER_BASE))
            if (record.mPayload == payload)
                return true;
        return false;
    });
}
} // namespace ProgramDynamicsUnitsTest

TEST_F(SharedKalixVantorProgram, APeerFindsAllSixtyFourDynamicsUnitClients)
{
    using namespace ProgramDynamicsUnitsTest;
    namespace P = DynamicsUnitProtocol;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        for (int unit : {0, 1, 4, 31, 62, 63})
        {
            EXPECT_TRUE(finder.Appears(OnProgram(P::ClientName(unit))));
            EXPECT_NE(finder.Find(OnProgram(P::UnitName("", unit))), INVALID_HANDLE) << unit;
        }
        // Locally the controls link to the unit itself: no relay is made.
        EXPECT_EQ(finder.Find(OnProgram(P::RelayName(4, 13))), INVALID_HANDLE);
        EXPECT_EQ(finder.Find(OnProgram(P::ClientName(64))), INVALID_HANDLE);
    }
}

TEST_F(SharedKalixVantorProcessing, AClientMirrorsTheTypeAndSideChainAPeerSetsOnItsUnit)
{
    using namespace ProgramDynamicsUnitsTest;
    namespace P = DynamicsUnitProtocol;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::string client = OnProgram(P::ClientName(4));
        ASSERT_TRUE(finder.Appears(client));
        // Unit 5's whole status as the case finds it, to be put back.
        const std::string unitName = OnProgram(P::UnitName("", 4));
        const std::vector<UBYTE> found = HeldValue(unitName, P::P_STATUS);
        ASSERT_FALSE(found.empty()) << "unit 5 told no status";
        std::unique_ptr<cListener> type;
        std::unique_ptr<cListener> sideChain;
        std::unique_ptr<cListener> notice;
        {
            cSyscallPollLocker lock;
            type = std::make_unique<cListener>(TYPE_LISTENER, 1);
            sideChain = std::make_unique<cListener>(SIDE_CHAIN_LISTENER, 1);
            notice = std::make_unique<cListener>(NOTICE_LISTENER, 1);
        }
        // The links land before the change is made.
        ASSERT_TRUE(LinkedFromProgram(finder, client, P::P_CLIENT_NEW_STATE_NOTICE, *notice, PARAMETER_BASE, false));
        ASSERT_TRUE(LinkedFromProgram(finder, client, P::P_CLIENT_TYPE, *type, PARAMETER_BASE, false));
        ASSERT_TRUE(LinkedFromProgram(finder, client, P::P_CLIENT_SIDE_CHAIN, *sideChain, PARAMETER_BASE, false));
        const UWORD unit = finder.Find(OnProgram(P::UnitName("", 4)));
        ASSERT_NE(unit, INVALID_HANDLE);
        finder.Send(unit, *type, P::P_TYPE, {1});
        EXPECT_TRUE(Heard(*type, {1})) << "the client never passed the unit's new type on";
        const std::vector<UBYTE> side = {0, 1, 0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 3};
        finder.Send(unit, *sideChain, P::P_SIDE_CHAIN_SOURCE, side);
        EXPECT_TRUE(Heard(*sideChain, side)) << "the client never passed the unit's side chain on";
        // A short side chain sent to the client itself is dropped, not read past.
        const UWORD handle = finder.Find(client);
        const int droppedBefore = Printed("side chain of 3 bytes dropped");
        finder.Send(handle, *sideChain, P::P_CLIENT_SIDE_CHAIN, {1, 2, 3});
        EXPECT_TRUE(PrintedAgain("side chain of 3 bytes dropped", droppedBefore));
        // The unit's reset announces its new state; the client passes it on.
        finder.Send(finder.Find(unitName), *notice, P::P_LOAD_DEFAULTS, {});
        EXPECT_TRUE(Heard(*notice, {})) << "the client never passed the unit's new-state notice on";

        // The status the case found, and the unit holds it again.
        finder.Send(finder.Find(unitName), *type, P::P_STATUS, found);
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return HeldValue(unitName, P::P_STATUS) == found; }))
            << "unit 5 was not put back";
        cSyscallPollLocker lock;
        type.reset();
        sideChain.reset();
        notice.reset();
    }
}

TEST_F(SharedKalixVantorProcessing, AClientInsertedInAnInputHearsThatInsertsBypass)
{
    using namespace ProgramDynamicsUnitsTest;
    namespace P = DynamicsUnitProtocol;
    namespace M = ChannelMapperProtocol;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::string client = OnProgram(P::ClientName(4));
        ASSERT_TRUE(finder.Appears(client));
        std::unique_ptr<cListener> bypass;
        {
            cSyscallPollLocker lock;
            bypass = std::make_unique<cListener>(BYPASS_LISTENER, 1);
        }
        ASSERT_TRUE(LinkedFromProgram(finder, client, P::P_CLIENT_INSERT_BYPASS, *bypass, PARAMETER_BASE, false));
        // Input 1's insert A send into unit 5, and the unit back into input 1's
        // insert A return, as the rack's channel mapper keeps them.
        char name[OBJECT_PATH_SIZE];
        std::snprintf(name, sizeof name, InsertProtocol::INPUT_1_INTERMEDIATE_NAME, 1);
        // The two patch tables and the insert's bypass as the case finds
        // them, to be put back.
        const std::string mapperName = OnProgram(M::OBJECT_NAME);
        const auto held = [&] {
            return std::vector<std::vector<UBYTE>>{HeldValue(mapperName, M::P_DYNAMICS_UNIT_PATCH),
                                                   HeldValue(mapperName, M::P_INPUT_INSERT_RETURN_1_PATCH),
                                                   HeldValue(OnProgram(name), InsertProtocol::P_BYPASS)};
        };
        const std::vector<std::vector<UBYTE>> found = held();
        for (const std::vector<UBYTE> &value : found)
            ASSERT_FALSE(value.empty()) << "a patch table or the insert's bypass told nothing";
        const UWORD mapper = finder.Find(mapperName);
        ASSERT_NE(mapper, INVALID_HANDLE);
        // The client links to the intermediate once the patch has reached
        // the user interface, one more listener to the insert's bypass;
        // the bypass is set once from then on.
        cProgramProbe probe = Probe();
        const int bypassListeners = probe.Listeners(name, InsertProtocol::P_BYPASS);
        ASSERT_GE(bypassListeners, 0) << probe.LastAnswer().constData();
        finder.Send(mapper, *bypass, M::P_DYNAMICS_UNIT_PATCH,
                    PatchTable(P::NUMBER_OF_UNITS, 4, SOURCE_INPUT_INSERT_SEND_1, 0));
        finder.Send(mapper, *bypass, M::P_INPUT_INSERT_RETURN_1_PATCH, PatchTable(128, 0, SOURCE_DYNAMICS_UNIT, 4));
        const UWORD intermediate = finder.Find(OnProgram(name));
        ASSERT_NE(intermediate, INVALID_HANDLE);
        EXPECT_TRUE(probe.WaitForListeners(name, InsertProtocol::P_BYPASS, bypassListeners + 1))
            << "the client never linked to input 1's insert A intermediate";
        finder.Send(intermediate, *bypass, InsertProtocol::P_BYPASS, {1});
        const bool heard = cPeerUnit::WaitUntil([&] {
            for (const sReceived &record : bypass->ReceivedWithMethod(PARAMETER_BASE))
                if (record.mPayload == std::vector<UBYTE>{1})
                    return true;
            return false;
        });
        EXPECT_TRUE(heard) << "the client never passed on input 1's insert A bypass";

        // The bypass and the patch tables as the case found them.
        finder.Send(finder.Find(OnProgram(name)), *bypass, InsertProtocol::P_BYPASS, found[2]);
        finder.Send(finder.Find(mapperName), *bypass, M::P_DYNAMICS_UNIT_PATCH, found[0]);
        finder.Send(finder.Find(mapperName), *bypass, M::P_INPUT_INSERT_RETURN_1_PATCH, found[1]);
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return held() == found; })) << "the insert was not put back";
        cSyscallPollLocker lock;
        bypass.reset();
    }
}

} // namespace ProgramFixture
