// The floating strip of a drag on the AMM input assignment form: the
// generic floating strip with the AMM look. GUI thread, all of it.
#pragma once

#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDraggable.h"

class cAMMChannelStripWidget;

class cAMMChannelStripDraggable : public cChannelStripDraggable
{
    Q_OBJECT
public:
    cAMMChannelStripDraggable(const sChannelStripKey &key, const sChannelStripWidgetStyle &style,
                              QWidget *parent = nullptr);

    cAMMChannelStripWidget *GetAMMStripWidget() const { return mAMMStrip; }

private:
    cAMMChannelStripWidget *mAMMStrip;
};
