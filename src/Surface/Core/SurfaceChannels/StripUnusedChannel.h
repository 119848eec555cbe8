// The strip control of a position that shows no channel: a connected strip
// is blanked (no type text, fader at the bottom, no rotaries, icons off, no
// text) and its keys do nothing. Every bank shares the one unused strip.
//
// Dispatch thread; create and delete under the dispatch lock.
#pragma once

#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"

class cStripUnusedChannel : public cChannelStripControl
{
public:
    static const char *const OBJECT_NAME; // "Surface Strip, Unused Channel"

    cStripUnusedChannel();
    ~cStripUnusedChannel() override;

    void Connect(cChannelListener *listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE rackChannel) override;
    // Nothing to mute or listen to: the pressed key goes dark again.
    void SurfaceMute(bool, cChannelListener *from) override;
    void SurfacePAFL(bool, cChannelListener *from) override;

private:
    void Blank(cChannelListener *listener);
};
