/*
 * Resolves an AMM channel index to its key, input channel and AMM, giving the strips and the
 * overviews one rule for what counts as empty.
 */
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelLookup.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

sAMMChannelAtIndex LookUpAMMChannel(const cUIAutoMicMixerManager *manager, UBYTE index)
{
    sAMMChannelAtIndex found;
    if (manager == nullptr)
        return found;
    found.mKey = manager->GetChannelStripKeyFromIndex(index);
    // The key is returned even when it names no input.
    if (found.mKey.mChannelStripType != INPUT_CHANNEL)
        return found;
    cChannelManager *channels = cUIManagerHolder::Instance()->GetChannelManager();
    found.mChannel = channels != nullptr ? channels->GetChannel(found.mKey) : nullptr;
    // An AMM is reported only together with a channel.
    found.mAMM = found.mChannel != nullptr ? manager->GetAMMNumberFromIndex(index) : AMM_NONE;
    return found;
}

cUIAutoMicMixerManager *HeldAMMManager()
{
    return cUIManagerHolder::Instance()->GetHeld<cUIAutoMicMixerManager>(
        cUIManagerHolder::HELD_UI_AUTO_MIC_MIXER_MANAGER);
}
