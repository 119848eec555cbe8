// A peer on loopback that links to one of the running program's dynamics
// unit clients with sync is told at once what the client mirrors: the
// unit's type, its side chain and the insert's bypass, as the unit itself
// answers for the first two. The case only looks.
#include "ProgramHeldValue.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/DynamicsUnitProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramDynamicsClientSyncTest
{
constexpr const char *PEER = "127.0.0.1/";
constexpr int UNIT = 4;
} // namespace ProgramDynamicsClientSyncTest

TEST_F(SharedKalixVantorProgram, ADynamicsClientLinkedWithSyncTellsItsTypeSideChainAndInsertBypass)
{
    using namespace ProgramDynamicsClientSyncTest;
    namespace P = DynamicsUnitProtocol;
    {
        cPeerUnit peer(mPort);
        const std::string client = PEER + P::ClientName(UNIT);
        const std::string unit = PEER + P::UnitName("", UNIT);
        ASSERT_TRUE(peer.Finder().Appears(client));
        ASSERT_NE(peer.Finder().Find(unit), INVALID_HANDLE);

        const std::vector<UBYTE> unitType = HeldValue(unit, P::P_TYPE);
        ASSERT_EQ(unitType.size(), 1u) << "the unit told no type";
        EXPECT_EQ(HeldValue(client, P::P_CLIENT_TYPE), unitType) << "the client told no type, or another";

        const std::vector<UBYTE> unitSideChain = HeldValue(unit, P::P_SIDE_CHAIN_SOURCE);
        ASSERT_EQ(unitSideChain.size(), size_t(P::SIDE_CHAIN_LENGTH)) << "the unit told no side chain";
        EXPECT_EQ(HeldValue(client, P::P_CLIENT_SIDE_CHAIN), unitSideChain)
            << "the client told no side chain, or another";

        const std::vector<UBYTE> bypass = HeldValue(client, P::P_CLIENT_INSERT_BYPASS);
        ASSERT_EQ(bypass.size(), 1u) << "the client told no insert bypass";
        EXPECT_LE(bypass[0], 1);
    }
}
} // namespace ProgramFixture
