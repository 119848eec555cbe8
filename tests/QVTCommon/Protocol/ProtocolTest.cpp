// The one place where the wire contract is spelled out by hand: a peer on
// another unit finds these objects by these names and numbers, so a change
// in a protocol header must fail here, not only on the wire.
#include "QVTCommon/Protocol/EventLogProtocol.h"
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
