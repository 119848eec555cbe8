// What the surface knows of the sockets its strips and patch-bay mirror
// judge: the remote I/O boxes on its own link and on the rack's links (the
// surface's and the rack's remote I/O status managers) and the input
// socket types of the five option-card slots (1 to 3 the rack's, 4 and 5
// its own). Each piece is fetched when asked, so a piece the surface has
// not made (or has lost) answers "no card" / type 0.
//
// Dispatch thread.
#pragma once

#include "QVTCommon/StrondStatusManagerParent.h"
#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscoverySeams.h"

#include <functional>

class cPortBSocketType;
class cStrondStatusManager;

class cSurfaceSocketFacts : public cChannelMapperDiscoverySockets
{
public:
    static constexpr int NUMBER_OF_PORTS = 5;
    // `status(rack)`: the rack's (true) or the surface's own link's status
    // manager; `socketTypes(port)`: the socket-type object of port 0-4.
    cSurfaceSocketFacts(std::function<const cStrondStatusManager *(bool rack)> status,
                        std::function<const cPortBSocketType *(int port)> socketTypes)
        : mStatus(std::move(status)), mSocketTypes(std::move(socketTypes))
    {
    }

    bool IsAnalogueInputCard(bool rack, const sAudioSource &source) const override;
    bool IsDigitalInputCard(bool rack, const sAudioSource &source) const override;
    UBYTE InputSocketType(int port, int socket) const override;

private:
    // The source as its status manager reads it; false when it has no box
    // on that side.
    bool Locate(bool rack, const sAudioSource &source, const cStrondStatusManager *&status,
                sAudioSource &located) const;

    std::function<const cStrondStatusManager *(bool)> mStatus;
    std::function<const cPortBSocketType *(int)> mSocketTypes;
};

// Passes the surface's remote I/O status managers' news on to two calls
// (either may be empty).
class cSurfaceStrondStatusParent : public cStrondStatusManagerParent
{
public:
    cSurfaceStrondStatusParent(std::function<void(int)> changing,
                               std::function<void(int, const sStrondTrimReset &)> changed)
        : mChanging(std::move(changing)), mChanged(std::move(changed))
    {
    }
    void StrondDeviceStatusChanging(int location, const cStrondStatusManager::sStrondDeviceStatus &) override
    {
        if (mChanging)
            mChanging(location);
    }
    void StrondDeviceStatusChanged(int location, const cStrondStatusManager::sStrondDeviceStatus &status) override
    {
        if (mChanged)
            mChanged(location, cStrondStatusManager::GetTrimReset(location, status));
    }

private:
    std::function<void(int)> mChanging;
    std::function<void(int, const sStrondTrimReset &)> mChanged;
};
