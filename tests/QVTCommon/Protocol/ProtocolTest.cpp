// The one place where the wire contract is spelled out by hand: a peer on
// another unit finds these objects by these names and numbers, so a change
// in a protocol header must fail here, not only on the wire.
#include "QVTCommon/Protocol/DynamicsUnitProtocol.h"
#include "QVTCommon/Protocol/EventLogProtocol.h"
#include "QVTCommon/Protocol/InsertProtocol.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/Protocol/RoleManagerProtocol.h"
#include "QVTCommon/Protocol/UserIdentificationProtocol.h"
#include "QVTCommon/Protocol/UserProfileManagerProtocol.h"

#include <gtest/gtest.h>

#include <string>

TEST(Protocol, ObjectNamesAreThoseThePeersLookUp)
{
    struct sRow
    {
        const char *name;
        std::string expected;
    };
    const sRow rows[] = {
        {EventLogProtocol::OBJECT_NAME, "Event Log Server"},
        {PreferencesManagerProtocol::OBJECT_NAME, "Preferences Manager"},
        {RoleManagerProtocol::RACK_OBJECT_NAME, "Role Manager"},
        {RoleManagerProtocol::SURFACE_OBJECT_NAME, "Surface Role Manager"},
        {UserIdentificationProtocol::SURFACE_OBJECT_NAME, "Surface User Identification"},
        {UserProfileManagerProtocol::OBJECT_NAME, "User Profile Manager"},
    };
    for (const sRow &row : rows)
        EXPECT_EQ(row.name, row.expected);
}

TEST(Protocol, ParameterNumbersAndCounts)
{
    EXPECT_EQ(UserProfileManagerProtocol::NUMBER_OF_USERS, 10);
    EXPECT_EQ(UserProfileManagerProtocol::FIRST_PROFILE_PARAMETER, 0x1000);
    EXPECT_EQ(UserIdentificationProtocol::NUMBER_OF_USERS, UserProfileManagerProtocol::NUMBER_OF_USERS);
    EXPECT_EQ(UserIdentificationProtocol::PARAM_CURRENT_USER, 0x1000);
    EXPECT_EQ(UserIdentificationProtocol::PARAM_PREVIOUS_USER, 0x1001);
    EXPECT_EQ(UserIdentificationProtocol::PARAM_FIRST_PROFILE, 0x1002);
    EXPECT_EQ(UserIdentificationProtocol::PARAM_SCENE_RECALL, 0x100C);
    EXPECT_EQ(UserIdentificationProtocol::PARAM_PERMISSION_BLOCKED, 0x100D);
    EXPECT_EQ(RoleManagerProtocol::RACK_FIRST_PROFILE_PARAMETER, 0x1000);
    EXPECT_EQ(RoleManagerProtocol::SURFACE_PARAM_ROLE, 0x1000);
    EXPECT_EQ(RoleManagerProtocol::SURFACE_PARAM_ROLE_PROFILE, 0x1001);
    EXPECT_EQ(PREF_SCENE_GO_ON_TOUCH, 0x100D);
    EXPECT_EQ(NUMBER_OF_PREFERENCE_PARAMETERS, 27);
}

TEST(Protocol, TheDynamicsUnitsAndTheirClientsAreSpelledOnce)
{
    namespace P = DynamicsUnitProtocol;
    EXPECT_EQ(P::UnitName("", 4), "Dynamics Unit 05");
    EXPECT_EQ(P::UnitName("Rack/", 63), "Rack/Dynamics Unit 64");
    EXPECT_EQ(P::ClientName(0), "Dynamics Unit Client 01");
    EXPECT_EQ(P::RelayName(4, 13), "Dyn 05 Continuous Control Intermediate 14");
    EXPECT_EQ(P::P_TYPE, 0x1001);
    EXPECT_EQ(P::P_SIDE_CHAIN_SOURCE, 0x1002);
    EXPECT_EQ(P::P_LOAD_DEFAULTS, 0x1004);
    EXPECT_EQ(P::P_NEW_STATE_NOTICE, 0x1005);
    EXPECT_EQ(P::P_POINT_VALUE, 4102);
    EXPECT_EQ(P::P_POINT_RANGE, 4162);
    EXPECT_EQ(P::NUMBER_OF_PARAMETERS, 126);
    EXPECT_EQ(P::CLIENT_NUMBER_OF_PARAMETERS, 6);
    EXPECT_EQ(P::P_CLIENT_INSERT_BYPASS, 0x1003);
    EXPECT_EQ(P::SIDE_CHAIN_LENGTH, 18);
    EXPECT_EQ(std::string(InsertProtocol::INPUT_1_INTERMEDIATE_NAME), "Insert 1, Input Channel %02d - Intermediate");
    EXPECT_EQ(std::string(InsertProtocol::INPUT_2_INTERMEDIATE_NAME), "Insert 2, Input Channel %02d - Intermediate");
    EXPECT_EQ(std::string(InsertProtocol::MIX_INTERMEDIATE_NAME), "Insert, Mix Channel %02d - Intermediate");
    EXPECT_EQ(InsertProtocol::P_BYPASS, 0x1001);
}
