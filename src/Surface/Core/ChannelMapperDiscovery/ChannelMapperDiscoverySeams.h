// What the surface's patch-bay mirror asks of the rest of the surface: the
// remote I/O boxes and option-card sockets it judges sources by, and the
// strips and small channel selector whose preamp controls follow a patch.
// The surface hands in what it has; every pointer may be null, which
// answers false or does nothing.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/AudioSource.h"

// Remote I/O and option-card facts of a socket.
class cChannelMapperDiscoverySockets
{
public:
    virtual ~cChannelMapperDiscoverySockets() = default;
    // The rack's (true) or the surface's remote I/O box behind the source's
    // socket carries an analogue (or digital) input card. The rack's two
    // links are told apart by the source's kind; on the surface's side the
    // source's number is that of its own link (12-43).
    virtual bool IsAnalogueInputCard(bool rack, const sAudioSource &source) const = 0;
    virtual bool IsDigitalInputCard(bool rack, const sAudioSource &source) const = 0;
    // Input socket type (1 digital, 2 and 3 analogue with a mic preamp) of
    // socket 0-127 of an I/O port: 0-2 the rack's ports 1-3, 3 and 4 the
    // surface's slots 4 and 5.
    virtual UBYTE InputSocketType(int port, int socket) const = 0;
};

// The surface strips, through the bank switcher manager.
class cChannelMapperDiscoveryStrips
{
public:
    virtual ~cChannelMapperDiscoveryStrips() = default;
    virtual void NewIPChannelPatch() = 0;
    virtual void NewLocalOutputPatch() = 0;
    virtual void NewZorvaneOutputPatch() = 0;
    virtual void NewStrond1OutputPatch() = 0;
    virtual void NewStrond2OutputPatch() = 0;
    virtual void NewVJOutputPatch() = 0;
    virtual void ChangeSurfaceHeadphoneSource() = 0;
    // The mix strip's external-input preamp controls.
    virtual void LinkExternalInput(UBYTE mix, bool remove) = 0;
    // The input strip control of `input`, if any, re-creates its preamp
    // links and refreshes its gain display.
    virtual void LinkInputPreAmp(UBYTE input, bool remove, int farEnd) = 0;
    // The input's strip control, if any, follows virtual sound check.
    virtual void VirtualSoundCheckActiveChanged(UBYTE input) = 0;
};

// The surface's small channel selector.
class cChannelMapperDiscoveryLite
{
public:
    virtual ~cChannelMapperDiscoveryLite() = default;
    virtual void LinkInputPreAmp(UBYTE input, int farEnd, bool remove) = 0;
    virtual void LinkMixPreAmp(UBYTE mix, int farEnd, bool remove) = 0;
    virtual void UpdateInputPreAmp() = 0;
    virtual void UpdateInputPreAmp(UBYTE input) = 0;
    virtual void LinkSurfacePreAmps(int farEnd, bool remove) = 0;
};
