// Display texts of the user permissions and permission groups: English
// source texts, translated when looked up.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class QString;

// Values are stored in profiles (one flag each, in value order), so they
// never change. 49 has no texts.
enum eUserPermissions : int
{
    NUMBER_OF_USER_PERMISSIONS = 54
};

enum eUserPermissionGroups : int
{
    NUMBER_OF_USER_PERMISSION_GROUPS = 11
};

extern const QString USER_PERMISSION_GROUP_NAMES[NUMBER_OF_USER_PERMISSION_GROUPS];
extern const QString USER_PERMISSION_NAMES[NUMBER_OF_USER_PERMISSIONS];
extern const QString USER_PERMISSION_DESCRIPTIONS[NUMBER_OF_USER_PERMISSIONS];

// Permissions of each group, in the order the permissions screen lists them;
// 11, 29, 38 and 49 belong to no group.
constexpr int MAX_PERMISSIONS_IN_GROUP = 10;
struct sUserPermissionGroupMembers
{
    int mCount;
    UBYTE mPermissions[MAX_PERMISSIONS_IN_GROUP];
};
extern const sUserPermissionGroupMembers USER_PERMISSION_GROUP_MEMBERS[NUMBER_OF_USER_PERMISSION_GROUPS];

extern const char *const USER_PERMISSION_GROUPS_CONTEXT;       // "User Permission Groups"
extern const char *const USER_PERMISSION_NAMES_CONTEXT;        // "User Permission Names"
extern const char *const USER_PERMISSION_DESCRIPTIONS_CONTEXT; // "User Permission Descriptions"
