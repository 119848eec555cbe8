// The user interface's side of the IP controllers: the mix the selected
// controller works on, and the channel (with its optional send mix) on
// each strip of each controller layer. GUI thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <vector>

class cIPCtlrUIManager
{
public:
    struct sStripAssignment
    {
        sChannelStripKey mChannel{eChannelStripType(0), 0};
        sChannelStripKey mMix{eChannelStripType(0), 0};
    };

    cIPCtlrUIManager(int numberOfLayers, int stripsPerLayer);

    void SetMixChannelKey(const sChannelStripKey &mix) { mMixChannelKey = mix; }
    const sChannelStripKey &GetMixChannelKey() const { return mMixChannelKey; }

    void ChannelStripAssigned(UBYTE layer, UWORD strip, const sChannelStripKey &channel, const sChannelStripKey &mix);
    void ChannelStripsSwapped(UBYTE layer, UWORD strip, UWORD otherStrip);
    // An empty assignment for a strip out of range.
    sStripAssignment GetAssignment(UBYTE layer, UWORD strip) const;

private:
    bool CheckLayer(UBYTE layer) const;

    int mNumberOfLayers;
    int mStripsPerLayer;
    sChannelStripKey mMixChannelKey{eChannelStripType(0), 0};
    std::vector<std::vector<sStripAssignment>> mStrips;
};
