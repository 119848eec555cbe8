// What the strips of the surface reach beyond themselves: the rack's name
// prefix for the rack objects they link to, the user's permissions, the
// surface's notifications, and the surface's mirror of the rack's patch
// bay with the remote I/O and option-card facts of its sockets. The
// surface channels own one and hand it to every strip; each member may be
// empty or null, which reads as every permission held, no notification
// shown and no patch known.
//
// Dispatch thread.
#pragma once

#include <functional>
#include <string>

class cChannelMapperDiscovery;
class cChannelMapperDiscoverySockets;

struct sStripServices
{
    std::string mRackPrefix;
    std::function<bool(int)> mPermission;
    std::function<void()> mPermissionBlocked;
    std::function<void(int)> mNotification;
    const cChannelMapperDiscovery *mPatchBay = nullptr;
    const cChannelMapperDiscoverySockets *mSockets = nullptr;
};
