/*
 * Names the objects and parameters to be linked and queues them through the base class. Most
 * classes hand a table of rows to QueueRows; the scene manager fills sParameterLinkingCommand
 * objects by hand, as it mixes sync values, directions and unequal source and destination
 * parameters. One command serves many parameters: its paths and mSync stay while the parameter
 * changes, so the order in which they are set matters.
 */
#include "QVTEditor/RemoteConnection/ParameterLink/SceneRemoteParameterLinks.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/LibraryFileManagerProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/RoleManagerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/SceneSafeManagerProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/UserProfileManagerProtocol.h"
#include "QVTEditor/RemoteConnection/RemoteLinkCommand.h"

namespace SceneRemoteParameterLinksDetail
{
const char *const RACK_SCENE_MANAGER = RackObjectNames::SCENE_MANAGER;
const char *const SURFACE_SCENE_MANAGER = SurfaceObjectNames::SCENE_MANAGER;
} // namespace SceneRemoteParameterLinksDetail

using namespace SceneRemoteParameterLinksDetail;

// Paths and mSync are used as the caller left them, so both have to be set before the first call.
void cSceneManagerRemoteParameterLink::AddCommandToList(sParameterLinkingCommand &command, unsigned short parameter)
{
    QueueParameter(command, parameter);
}

void cSceneManagerRemoteParameterLink::CreateStaticAssignments()
{
    sParameterLinkingCommand command;
    command.mSync = 1;
    CreateSourceAndDestForLinkParam(RACK_SCENE_MANAGER, command, true);
    namespace S = SceneManagerProtocol;
    for (UWORD parameter : {S::P_PREVIEW_MODE, S::P_DEVICE_UPDATE_SCOPE, S::P_COPY_FILTER_STARTED,
                            S::P_COPY_FILTER_PROGRESS, S::P_COPY_FILTER_COMPLETE})
        AddCommandToList(command, parameter);
    // Roles occupy consecutive parameters: role 2 is P_LAST_RECALLED_ROLE_0 + 2. The sum is an
    // int, hence the cast back to UWORD.
    for (UWORD role = 0; role < S::NUMBER_OF_ROLES; ++role)
        AddCommandToList(command, UWORD(S::P_LAST_RECALLED_ROLE_0 + role));
    AddCommandToList(command, S::P_POWER_UP_SCENE);
    // The pass-on range, its last parameter included, is queued with mSync 0. The same command
    // serves the surface links below, so mSync has to return to 1 afterwards.
    command.mSync = 0;
    for (UWORD parameter = S::P_PASS_ON_FIRST; parameter <= S::P_PASS_ON_LAST; ++parameter)
        AddCommandToList(command, parameter);
    command.mSync = 1;

    if (HasSurface())
    {
        // Puts the surface's paths in place of the rack's. The device update scope, the power-up
        // scene and the pass-on range are linked on the rack only.
        CreateSourceAndDestForLinkParam(SURFACE_SCENE_MANAGER, command, false);
        for (UWORD parameter :
             {S::P_PREVIEW_MODE, S::P_COPY_FILTER_STARTED, S::P_COPY_FILTER_PROGRESS, S::P_COPY_FILTER_COMPLETE})
            AddCommandToList(command, parameter);
        for (UWORD role = 0; role < S::NUMBER_OF_ROLES; ++role)
            AddCommandToList(command, UWORD(S::P_LAST_RECALLED_ROLE_0 + role));
    }
    else
    {
        // Without a surface the editor's own surface scene manager listens
        // to the rack's, whatever the direction of the connection.
        sParameterLinkingCommand listener;
        CopyRemoteLinkPath(listener.mSourcePath, mRackPrefix + RACK_SCENE_MANAGER, true);
        CopyRemoteLinkPath(listener.mDestinationPath, SURFACE_SCENE_MANAGER, false);
        for (UWORD n = 0; n < S::NUMBER_OF_ROLES; ++n)
        {
            // Source and destination parameters differ, so AddCommandToList, which sets both
            // alike, does not fit. For n = 1 the rack's P_RECALL_ROLE_0 + 1 feeds
            // M_SURFACE_RECALL_ROLE_0 + 1.
            listener.mSourceParam = UWORD(S::P_RECALL_ROLE_0 + n);
            listener.mDestParam = UWORD(S::M_SURFACE_RECALL_ROLE_0 + n);
            AddLinkCommandToList(listener, false);
        }
    }

    // Queued with or without a surface, and one way: the editor's own surface scene manager, named
    // without a prefix, reports to the rack. Writing the paths directly keeps this direction
    // whatever mLocalIsMaster says.
    sParameterLinkingCommand toRack;
    CopyRemoteLinkPath(toRack.mSourcePath, SURFACE_SCENE_MANAGER, true);
    CopyRemoteLinkPath(toRack.mDestinationPath, mRackPrefix + RACK_SCENE_MANAGER, false);
    toRack.mSourceParam = S::P_EDITOR_RECALLED_SCENE;
    toRack.mDestParam = S::P_EDITOR_RECALLED_SCENE;
    AddLinkCommandToList(toRack, false);
}

void cSceneSafeManagerRemoteParameterLink::CreateStaticAssignments()
{
    // Range includes both ends, so 0x1001 to 0x1007 covers seven parameters on the rack, against
    // the single 0x1148 on the surface.
    QueueRows({{SIDE_RACK, IOObjectNames::RACK_SCENE_SAFE_MANAGER, Range(0x1001, 0x1007)},
               {SIDE_SURFACE, IOObjectNames::SURFACE_SCENE_SAFE_MANAGER, Same({0x1148})}});
}

void cLastShowRecalledManagerRemoteParameterLink::CreateShowManagerAssignments()
{
    // The object has two rows because its parameters need different settings: 0 and true for
    // 0x1000, 255 and false for 0x1001.
    QueueRows({{SIDE_RACK, RackObjectNames::LAST_SHOW_RECALLED_MANAGER, Same({0x1000}), 0, true},
               {SIDE_RACK, RackObjectNames::LAST_SHOW_RECALLED_MANAGER, Same({0x1001}), 255, false}});
}

void cLibraryManagerRemoteParameterLink::CreateStaticAssignments()
{
    namespace L = LibraryFileManagerProtocol;
    QueueRows({{SIDE_SURFACE, L::OBJECT_NAME, Range(L::P_USER_CLEARED, L::P_USER_RENAME), 0, true},
               {SIDE_SURFACE, L::OBJECT_NAME, Same({L::P_USER_SYNC}), 1, false}});
}

void cRoleManagerRemoteParameterLink::CreateStaticAssignments()
{
    // The range's end is inclusive, hence the minus one: with four roles it would run from the
    // first parameter to the first plus 3.
    QueueRows(
        {{SIDE_RACK, RoleManagerProtocol::RACK_OBJECT_NAME,
          Range(RoleManagerProtocol::RACK_FIRST_PROFILE_PARAMETER,
                UWORD(RoleManagerProtocol::RACK_FIRST_PROFILE_PARAMETER + SceneManagerProtocol::NUMBER_OF_ROLES - 1)),
          255},
         {SIDE_RACK, SceneSafeManagerProtocol::ROLE_OBJECT_NAME_FORMAT, Range(0x1001, 0x1007), 255, true,
          DIRECTION_MASTER, 5}});
}

void cSurfaceRoleManagerRemoteParameterLink::CreateStaticAssignments()
{
    QueueRows(
        {{SIDE_SURFACE, RoleManagerProtocol::SURFACE_OBJECT_NAME, Same({RoleManagerProtocol::SURFACE_PARAM_ROLE}), 255},
         {SIDE_SURFACE, SurfaceObjectNames::ROLE_SCENE_SAFE_MANAGER, Same({0x1148}), 255, true, DIRECTION_MASTER, 5}});
}

void cUserProfileRemoteParameterLink::CreateStaticAssignments()
{
    // Has to be cleared before QueueRows, so that the rows are queued with the unit as master.
    mLocalIsMaster = false;
    namespace U = UserProfileManagerProtocol;
    QueueRows({{SIDE_RACK, U::OBJECT_NAME,
                Range(U::FIRST_PROFILE_PARAMETER, UWORD(U::FIRST_PROFILE_PARAMETER + U::NUMBER_OF_USERS - 1))}});
}
