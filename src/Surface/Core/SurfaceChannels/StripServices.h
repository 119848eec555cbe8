// What the strips of the surface reach beyond themselves: the rack's name
// prefix for the rack objects they link to, the user's permissions, the
// surface's notifications, and the surface's mirror of the rack's patch
// bay with the remote I/O and option-card facts of its sockets. The
// surface channels own one and hand it to every strip; each member may be
// empty or null, which reads as every permission held, no notification
// shown and no patch known. The bank switcher manager fills the DCA
// membership hook for its spills; a strip that finds it empty traces so
// once per surface.
//
// Dispatch thread.
#pragma once

#include <functional>
#include <string>

class cChannelMapperDiscovery;
class cChannelStripControl;
class cChannelMapperDiscoverySockets;

struct sStripServices
{
    std::string mRackPrefix;
    std::function<bool(int)> mPermission;
    std::function<void()> mPermissionBlocked;
    std::function<void(int)> mNotification;
    // DCA `dca` gained or lost a member: a spill of it is rebuilt.
    std::function<void(unsigned char dca)> mDCAMembershipChanged;
    mutable bool mDCAMembershipUnwiredTraced = false;
    // A strip's graphic EQ can no longer go on the faders: a flip of it ends.
    std::function<void(const cChannelStripControl *strip)> mGEQWithdrawn;
    const cChannelMapperDiscovery *mPatchBay = nullptr;
    const cChannelMapperDiscoverySockets *mSockets = nullptr;
};
