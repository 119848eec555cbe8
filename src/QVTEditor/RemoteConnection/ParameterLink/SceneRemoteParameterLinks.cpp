#include "QVTEditor/RemoteConnection/ParameterLink/SceneRemoteParameterLinks.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/LibraryFileManagerProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/RoleManagerProtocol.h"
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

void cSceneManagerRemoteParameterLink::AddCommandToList(sParameterLinkingCommand &command, unsigned short parameter)
{
    QueueParameter(command, parameter);
}

void cSceneManagerRemoteParameterLink::CreateStaticAssignments()
{
    sParameterLinkingCommand command;
    command.mSync = 1;
    CreateSourceAndDestForLinkParam(RACK_SCENE_MANAGER, command, true);
    for (UWORD parameter : {0x1017, 0x1015, 0x1019, 0x101A, 0x101B, 0x100D, 0x100E, 0x100F, 0x1010, 0x1011, 0x1005})
        AddCommandToList(command, parameter);
    command.mSync = 0;
    for (UWORD parameter : {0x1022, 0x1023, 0x1024, 0x1025, 0x1026})
        AddCommandToList(command, parameter);
    command.mSync = 1;

    if (HasSurface())
    {
        CreateSourceAndDestForLinkParam(SURFACE_SCENE_MANAGER, command, false);
        for (UWORD parameter : {0x1017, 0x1019, 0x101A, 0x101B, 0x100D, 0x100E, 0x100F, 0x1010, 0x1011})
            AddCommandToList(command, parameter);
    }
    else
    {
        // Without a surface the editor's own surface scene manager listens
        // to the rack's, whatever the direction of the connection.
        sParameterLinkingCommand listener;
        CopyRemoteLinkPath(listener.mSourcePath, mRackPrefix + RACK_SCENE_MANAGER, true);
        CopyRemoteLinkPath(listener.mDestinationPath, SURFACE_SCENE_MANAGER, false);
        for (UWORD n = 0; n < 5; ++n)
        {
            listener.mSourceParam = UWORD(0x1000 + n);
            listener.mDestParam = UWORD(0x101C + n);
            AddLinkCommandToList(listener, false);
        }
    }

    sParameterLinkingCommand toRack;
    CopyRemoteLinkPath(toRack.mSourcePath, SURFACE_SCENE_MANAGER, true);
    CopyRemoteLinkPath(toRack.mDestinationPath, mRackPrefix + RACK_SCENE_MANAGER, false);
    toRack.mSourceParam = 0x1021;
    toRack.mDestParam = 0x1021;
    AddLinkCommandToList(toRack, false);
}

void cSceneSafeManagerRemoteParameterLink::CreateStaticAssignments()
{
    QueueRows({{SIDE_RACK, IOObjectNames::RACK_SCENE_SAFE_MANAGER, Range(0x1001, 0x1007)},
               {SIDE_SURFACE, IOObjectNames::SURFACE_SCENE_SAFE_MANAGER, Same({0x1148})}});
}

void cLastShowRecalledManagerRemoteParameterLink::CreateShowManagerAssignments()
{
    QueueRows({{SIDE_RACK, RackObjectNames::LAST_SHOW_RECALLED_MANAGER, Same({0x1000}), 0, true},
               {SIDE_RACK, RackObjectNames::LAST_SHOW_RECALLED_MANAGER, Same({0x1001}), 255, false}});
}

void cLibraryManagerRemoteParameterLink::CreateStaticAssignments()
{
    QueueRows({{SIDE_SURFACE, LibraryFileManagerProtocol::OBJECT_NAME, Range(0x1000, 0x1003), 0, true},
               {SIDE_SURFACE, LibraryFileManagerProtocol::OBJECT_NAME, Same({0x1004}), 1, false}});
}

void cRoleManagerRemoteParameterLink::CreateStaticAssignments()
{
    QueueRows({{SIDE_RACK, RoleManagerProtocol::RACK_OBJECT_NAME, Range(0x1000, 0x1004), 255},
               {SIDE_RACK, SceneSafeManagerProtocol::ROLE_OBJECT_NAME_FORMAT, Range(0x1001, 0x1007), 255, true,
                DIRECTION_MASTER, 5}});
}

void cSurfaceRoleManagerRemoteParameterLink::CreateStaticAssignments()
{
    QueueRows(
        {{SIDE_SURFACE, RoleManagerProtocol::SURFACE_OBJECT_NAME, Same({0x1000}), 255},
         {SIDE_SURFACE, SurfaceObjectNames::ROLE_SCENE_SAFE_MANAGER, Same({0x1148}), 255, true, DIRECTION_MASTER, 5}});
}

void cUserProfileRemoteParameterLink::CreateStaticAssignments()
{
    mLocalIsMaster = false;
    QueueRows({{SIDE_RACK, UserProfileManagerProtocol::OBJECT_NAME, Range(0x1000, 0x1009)}});
}
