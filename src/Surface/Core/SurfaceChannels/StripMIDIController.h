// A MIDI strip, "Surface Strip, MIDI %02d": a surface strip that controls no
// mixer channel. This program's strip shows on the banks like any other;
// the MIDI its controls send and the patterns it matches are not carried
// yet, but its scene status is: the messages and local key flags of a fresh
// strip until a scene or show gives it others, which it keeps and gives
// back, so that scene stores and recalls hold its part whole.
//
// Dispatch thread; create and delete under the dispatch lock.
#pragma once

#include "QVTCommon/SceneManager/SceneStatusStandIn.h"
#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"

#include <vector>

class cStripMIDIController : public cChannelStripControl
{
public:
    // `strip` 0-31; the name is the protocol's with strip + 1.
    cStripMIDIController(const char *name, UBYTE strip);
    ~cStripMIDIController() override;

    void EntrypointMessage(cJTNetMessage &message) override;

    // The status of a fresh strip `strip`.
    static std::vector<UBYTE> DefaultStatus(UBYTE strip);
    const std::vector<UBYTE> &GetStatus() const { return mStatus.GetStatus(); }

private:
    cSceneStatusStandIn mStatus;
};
