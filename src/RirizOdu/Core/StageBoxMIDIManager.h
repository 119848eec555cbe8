// What the processing units tell the rack's MIDI manager: a channel's
// high-pass and parametric EQ settings, as MIDI values, for it to send as
// NRPN messages. The MIDI manager derives from this; a unit without one
// sends no MIDI.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

class cStageBoxMIDIManager
{
public:
    virtual ~cStageBoxMIDIManager() = default;

    // Message-dispatch thread; none blocks.
    virtual void SendHPFFreq(eChannelStripType stripType, UBYTE channel, UBYTE value) = 0;
    virtual void SendHPFBypassed(eChannelStripType stripType, UBYTE channel, bool bypassed) = 0;
    // Parameter 0 type, 1 frequency, 2 width, 3 gain; value already 0..127.
    virtual void SendPEQParameters(eChannelStripType stripType, UBYTE channel, UBYTE band, UBYTE parameter,
                                   UBYTE value) = 0;
};

constexpr eChannelStripType CHANNEL_STRIP_INPUT = eChannelStripType(1);
