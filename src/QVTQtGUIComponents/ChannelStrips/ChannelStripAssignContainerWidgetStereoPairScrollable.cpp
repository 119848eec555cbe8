/*
 * Puts the grid built by the base class into a scroll area and merges stereo pairs into one tile.
 * The base class still drives the rebuild and calls the two overrides here:
 * AddChannelStripWidget() for each listed channel, then SetLayoutAreaParent() with the finished
 * content. The scroll area belongs to the panel, so it is made anew on each rebuild.
 */
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignContainerWidgetStereoPairScrollable.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignWidgetStereoPair.h"
#include "QVTQtGUIComponents/FlickableScrollArea.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QGridLayout>

namespace ChannelStripAssignContainerWidgetStereoPairScrollableDetail
{
// The assign switches need no permission of their own: whatever the form
// guards with a permission it covers itself, so the grid's area lets every
// tap through to its switches.
class cAssignScrollArea : public cFlickableScrollAreaPermissionBlocking
{
public:
    using cFlickableScrollAreaPermissionBlocking::cFlickableScrollAreaPermissionBlocking;

protected:
    // Calling the grandparent's version by name skips the check that the permission-blocking class
    // adds in between.
    bool CheckClickPassThroughPermission(bool release, QWidget *target) override
    {
        return cFlickableScrollArea::CheckClickPassThroughPermission(release, target);
    }
};
} // namespace ChannelStripAssignContainerWidgetStereoPairScrollableDetail

// The base is told not to lay out, since its constructor could not reach the overrides below, and
// to follow mixer configuration changes. It gets a null parent, so whoever creates this widget has
// to place it; the form is merely kept for the scroll area.
cChannelStripAssignContainerWidgetStereoPairScrollable::cChannelStripAssignContainerWidgetStereoPairScrollable(
    QRect geometry, const char *switchNamePrefix, const char *linkObjectName, UWORD parameterOffset,
    const cControlData &controlData, cFormBase *form, QList<eChannelStripType> types, UBYTE stripsPerRow,
    int stripWidth, int stripHeight)
    : cChannelStripAssignContainerWidget(geometry, switchNamePrefix, linkObjectName, parameterOffset, controlData,
                                         nullptr, types, stripsPerRow, stripWidth, stripHeight, false, true),
      mForm(form)
{
    // The scroll area brings its own margin, so the content gets none. This has to precede
    // UpdateLayout(), which reads mMargin.
    mMargin = 0;
    UpdateLayout();
}

cChannelStripAssignContainerWidgetStereoPairScrollable::~cChannelStripAssignContainerWidgetStereoPairScrollable() =
    default;

// Unlike the base version, the content does not take the container's size but goes into an area
// inset on all sides. With the margin of 6 at a factor of 1.5, a container 600 wide gets an area
// 582 wide, starting at 9.
void cChannelStripAssignContainerWidgetStereoPairScrollable::SetLayoutAreaParent(cStyledPanel *panel,
                                                                                  QWidget *content)
{
    // The old area went with the old panel.
    const int margin = int(mScrollMargin * cScreenScaling::GetScalingFactor());
    // Replaces the pointer behind GetScrollArea(), so callers must fetch it again after a rebuild.
    mScrollArea = new ChannelStripAssignContainerWidgetStereoPairScrollableDetail::cAssignScrollArea(
        panel, mForm, eUserPermissions(0), false);
    mScrollArea->setGeometry(margin, margin, width() - 2 * margin, height() - 2 * margin);
    mScrollArea->mVerticalFlickEnabled = true;
    mScrollArea->mHorizontalFlickEnabled = true;
    mScrollArea->mVerticalThreshold = 0;
    mScrollArea->mHorizontalThreshold = 0;
    mScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The area takes ownership of the content, which therefore still dies with the panel.
    mScrollArea->setWidget(content);
    // A child added to a panel that is already visible stays hidden until it is shown itself.
    mScrollArea->show();
}

// The caller counts list positions, not tiles. The right channel of a pair adds nothing, and its
// cell stays empty: with 4 per row and a pair at positions 2 and 3, the tile sits in column 2 and
// column 3 is left free in that row. A pair whose left channel is not in the list gets no tile.
void cChannelStripAssignContainerWidgetStereoPairScrollable::AddChannelStripWidget(cChannel *channel,
                                                                                   QGridLayout *grid, int row,
                                                                                   int column, QSize size)
{
    if (!channel->IsStereo())
    {
        cChannelStripAssignContainerWidget::AddChannelStripWidget(channel, grid, row, column, size);
        return;
    }
    // A pair is shown once, from its left channel.
    if (!channel->IsLeftHandSide())
        return;
    auto *tile = new cChannelStripAssignWidgetStereoPair(size, channel, *this, Qt::Horizontal, nullptr, true, false);
    if (channel->IsMain())
        RelayMainsQuestion(tile);
    // One name and the bare offset are passed for both halves, not a mix number as for a single
    // tile. The name's buffer is a temporary that lives until this call returns.
    tile->CreateAndLinkChannelSwitchDrivers(SwitchName(channel).constData(), mLinkObjectName.c_str(),
                                            mParameterOffset);
    grid->addWidget(tile, row, column, Qt::AlignCenter);
}
