// What sits at an AMM channel index: the input channel object (none for an
// empty index or one that holds no input) and the AMM that owns the index.
// GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"

class cChannel;

struct sAMMChannelAtIndex
{
    cChannel *mChannel = nullptr;
    eAMMNumber mAMM = AMM_NONE;
    sChannelStripKey mKey{};
};

sAMMChannelAtIndex LookUpAMMChannel(const cUIAutoMicMixerManager *manager, UBYTE index);
cUIAutoMicMixerManager *HeldAMMManager();
