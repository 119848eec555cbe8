// The assignment grid with stereo pairs as split tiles (one switch per
// half), in an area that flicks both ways: the signal generator's
// assignment of every mix. Mono channels and DCAs get single tiles. The
// switches are every user's: the scroll area passes every tap through, and
// the form covers with its own overlays what needs a permission (the form
// is where the area's popups would go). GUI thread.
#pragma once

#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignContainerWidget.h"

class cFlickableScrollAreaPermissionBlocking;
class cFormBase;

class cChannelStripAssignContainerWidgetStereoPairScrollable : public cChannelStripAssignContainerWidget
{
    Q_OBJECT
public:
    cChannelStripAssignContainerWidgetStereoPairScrollable(QRect geometry, const char *switchNamePrefix,
                                                           const char *linkObjectName, UWORD parameterOffset,
                                                           const cControlData &controlData, cFormBase *form,
                                                           QList<eChannelStripType> types, UBYTE stripsPerRow,
                                                           int stripWidth, int stripHeight);
    ~cChannelStripAssignContainerWidgetStereoPairScrollable() override;

    cFlickableScrollAreaPermissionBlocking *GetScrollArea() const { return mScrollArea; }

protected:
    void SetLayoutAreaParent(cStyledPanel *panel, QWidget *content) override;
    void AddChannelStripWidget(cChannel *channel, QGridLayout *grid, int row, int column, QSize size) override;

private:
    cFormBase *mForm = nullptr;
    cFlickableScrollAreaPermissionBlocking *mScrollArea = nullptr;
    int mScrollMargin = 6;
};
