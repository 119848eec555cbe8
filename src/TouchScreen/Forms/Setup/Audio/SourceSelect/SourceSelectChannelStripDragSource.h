// A channel strip of the source selector page that can be dropped on a
// slot. It may not move while the model refuses its channel for the
// current selector (already an entry: tinted yellow) or while the
// selector's output is an aux and the strip is an aux or main (grey). The
// Off strip shows only "Off" and may be dropped any number of times. Its
// frame, cSourceSelectStripDragSourcesFrame, is a strip frame with nothing
// of its own. GUI thread, all of it.
#pragma once

#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QVTQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"

class cSourceSelectorManager;

class cSourceSelectChannelStripDragSource : public cChannelStripDragSource
{
    Q_OBJECT
public:
    static const QColor IN_USE_COLOUR;
    static const QColor NOT_ALLOWED_COLOUR;

    cSourceSelectChannelStripDragSource(cSourceSelectorManager *manager, UBYTE selector, sChannelStripKey key,
                                        int width, QWidget *parent);

    void SetCurrentSourceSelector(UBYTE selector);
    void CheckIfOurKeyIsValid();
    cDraggableWidget *CreateDraggableWidget(QPoint globalPoint) const override;
    void RecreateStripWidget(const sChannelStripKey &key) override;

    UBYTE GetSelector() const { return mSelector; }
    bool IsOff() const;

public slots:
    void SourcesChanged(UBYTE SourceSelectorNumber);

private:
    cSourceSelectorManager *mManager;
    UBYTE mSelector;
};

class cSourceSelectStripDragSourcesFrame : public cStripDragSourcesFrame
{
    Q_OBJECT
public:
    using cStripDragSourcesFrame::cStripDragSourcesFrame;
};
