// What a channel-name owner needs of a MIDI manager: a channel's new name
// sent out as MIDI. The rack's MIDI manager is one; the name and colour
// objects of rack and surface hold it through this, so they need not know
// which unit's MIDI they feed.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

class cChannelNameMIDISender
{
public:
    virtual ~cChannelNameMIDISender() = default;
    // `text` is NUL-terminated; only its first 8 bytes leave as MIDI.
    // Message-dispatch thread; does not block.
    virtual void SendChannelName(const sChannelStripKey &key, const char *text) = 0;
};
