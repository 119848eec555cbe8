// One input of the AMM input assignment form's input frames. It can be
// dragged onto an AMM slot only while it is a mono input of the present
// configuration that no AMM holds; it follows the UI AMM manager's
// assignment and the input configuration. GUI thread, all of it.
#pragma once

#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"

class cUIAutoMicMixerManager;

class cAMMChannelStripDragSource : public cChannelStripDragSource
{
    Q_OBJECT
public:
    // The strip's width before scaling.
    static constexpr int STRIP_WIDTH = 34;

    // The manager may be null: the strip then never counts as assigned.
    cAMMChannelStripDragSource(cUIAutoMicMixerManager *manager, const sChannelStripKey &key,
                               QWidget *parent = nullptr);

    cDraggableWidget *CreateDraggableWidget(QPoint globalPoint) const override;
    void RecreateStripWidget(const sChannelStripKey &key) override;
    // Whether it may be dragged and how it looks, from the channel model and
    // the manager.
    void CheckDraggable();

public slots:
    void InputConfigurationChanged();
    void AMMInputsChanged();

private:
    cUIAutoMicMixerManager *mManager;
};
