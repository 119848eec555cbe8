// The user interface's view of which channel strip is selected; selecting
// one here selects it on every screen. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

class cUIChannelSelectListener
{
public:
    virtual ~cUIChannelSelectListener() = default;
    virtual void SelectChannel(const sChannelStripKey &key) { mSelected = key; }
    const sChannelStripKey &GetSelectedChannel() const { return mSelected; }

protected:
    sChannelStripKey mSelected{INPUT_CHANNEL, 0};
};
