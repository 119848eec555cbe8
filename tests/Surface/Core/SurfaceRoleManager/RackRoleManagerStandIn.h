// Stands in for the rack's "Role Manager": five role profiles on parameters
// 0x1000 + role, sent to every synced listener, and every message it gets
// recorded.
#pragma once

#include "Support/CoreHarness.h"
#include "QVTCommon/Protocol/RoleManagerProtocol.h"
#include "QVTCommon/UserProfile/RoleProfile.h"

#include <array>

class cRackRoleManagerStandIn : public cProbe
{
public:
    cRackRoleManagerStandIn() : cProbe(RoleManagerProtocol::RACK_OBJECT_NAME, 5) {}
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        mProfiles[sourceMethod - 0x1000].Pack(mMessage);
        SendReply(connectionId, handle, destinationMethod);
    }
    void SetRange(UBYTE role, UWORD start, UWORD end, const char *name)
    {
        mProfiles[role].mAllowedScenesStart = start;
        mProfiles[role].mAllowedScenesEnd = end;
        mProfiles[role].SetRoleName(name);
    }
    std::array<sRoleProfile, 5> mProfiles;
};
