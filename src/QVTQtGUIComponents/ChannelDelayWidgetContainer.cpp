/*
 * Builds one delay tile for each channel of the requested types, lays the tiles out in a scrolling
 * grid and follows the user's channel selection. CreateUI fills mChannels and mTiles in step, so a
 * channel's index in the first finds its tile in the second. ConfigurationChanged throws both away
 * with the old scroll area and builds them afresh, while units and temperature stay in members so
 * that new tiles start with the current values. Selection and permission changes both end in
 * ChangeChannel, which scrolls to the tile and, if the form is shown and the user may edit, links
 * its value box to the external control.
 */
#include "QVTQtGUIComponents/ChannelDelayWidgetContainer.h"

#include "Constants/UserPermissionTexts.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ChannelDelayWidget.h"
#include "QVTQtGUIComponents/FlickableScrollArea.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace ChannelDelayWidgetContainerDetail
{
constexpr int INPUT_DELAY_PERMISSION = 14;
constexpr int MIX_DELAY_PERMISSION = 21;
// What a container of any other first type asks for. The permission table
// holds no such entry, so the check fails and the tiles stay blocked.
constexpr int UNLISTED_DELAY_PERMISSION = 54;
// The screen's height less the strip a selected tile keeps clear of the
// bottom edge, unscaled.
constexpr int VISIBLE_HEIGHT = 600;
constexpr int BOTTOM_CLEARANCE = 55;

// Rounds to the nearest pixel for lengths that are not negative: at a factor of 1.5 a length of 5
// gives 7.5, then 8.0 after the half is added, so 8.
int Scaled(double length) { return int(length * cScreenScaling::GetScalingFactor() + 0.5); }
} // namespace ChannelDelayWidgetContainerDetail

// A column count of 0 is raised to 1 because CreateUI divides by it to place the tiles.
cChannelDelayWidgetContainer::cChannelDelayWidgetContainer(const QRect &rect, const QList<eChannelStripType> &types,
                                                           const QSize &tileSize, UBYTE columns,
                                                           const cControlData &controlData, cFormBase *form)
    : QWidget(form), cControlData(controlData), mTypes(types), mTileSize(tileSize),
      mColumns(columns == 0 ? UBYTE(1) : columns), mForm(form),
      mHorizontalSpacing(ChannelDelayWidgetContainerDetail::Scaled(8)),
      mVerticalSpacing(ChannelDelayWidgetContainerDetail::Scaled(5))
{
    setObjectName(QStringLiteral("ChannelDelayWidgetContainer"));
    // Has to come before ConfigurationChanged, which sizes the scroll area and chooses the grid's
    // spacing from width() and height().
    setGeometry(rect);
    ConfigurationChanged();
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cChannelDelayWidgetContainer::ChangeChannel);
        // The signal tells only of later changes, so the channel already selected is applied once
        // by hand, after the tiles exist.
        ChangeChannel(holder->GetSelectedChannel());
        if (cUIUserProfileManager *profiles = holder->GetUserProfileManager())
            connect(profiles, &cUIUserProfileManager::PermissionChanged, this,
                    [this](bool, eUserPermissions) { PermissionChanged(); });
    }
}

cChannelDelayWidgetContainer::~cChannelDelayWidgetContainer() = default;

float cChannelDelayWidgetContainer::SpeedOfSound(float degreesCelsius)
{
    return cChannelDelayWidget::SpeedOfSound(degreesCelsius);
}

// Rebuilds everything, and also does the first build from the constructor, when there is no old
// scroll area to remove.
void cChannelDelayWidgetContainer::ConfigurationChanged()
{
    ++mConfigurationCount;
    // Both lists are emptied before the content widget is deleted, as that deletes the tiles they
    // point to.
    mTiles.clear();
    mChannels.clear();
    if (mScrollArea != nullptr)
    {
        // The old tiles go first: their controls' names are the new ones'.
        delete mContent;
        mContent = nullptr;
        mBlocking = nullptr;
        // deleteLater keeps the old scroll area alive until the event loop runs again, so it is
        // hidden now and does not show along with its replacement.
        mScrollArea->hide();
        mScrollArea->deleteLater();
    }
    mScrollArea = new cFlickableScrollArea(this);
    mScrollArea->setObjectName(QStringLiteral("DelayScrollArea"));
    mScrollArea->setGeometry(0, 0, width(), height());
    mScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mScrollArea->mVerticalFlickEnabled = true;
    mScrollArea->mVerticalThreshold = ChannelDelayWidgetContainerDetail::Scaled(60);
    CreateUI();
}

void cChannelDelayWidgetContainer::CreateUI()
{
    // Made without a parent; setWidget at the end of this method hands it to the scroll area,
    // which owns it from then on.
    mContent = new QWidget;
    mContent->setObjectName(QStringLiteral("DelayGridContent"));
    auto *outer = new QVBoxLayout(mContent);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    row->addLayout(grid);
    outer->addLayout(row);

    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        if (cChannelManager *channels = holder->GetChannelManager())
            for (eChannelStripType type : mTypes)
                mChannels.append(channels->GetChannels(type));

    // Tiles fill the grid row by row: with 4 columns, tile 5 lands in row 1, column 1. The order
    // is that of mTypes, then the channel manager's order within a type.
    for (int k = 0; k < mChannels.size(); ++k)
    {
        auto *tile = new cChannelDelayWidget(mUnits, mTemperature, mTileSize, *this, mChannels.at(k), mContent);
        tile->setObjectName(QStringLiteral("ChannelDelayWidget%1").arg(k));
        grid->addWidget(tile, k / mColumns, k % mColumns);
        grid->setRowMinimumHeight(k / mColumns, mTileSize.height());
        // While a value box is being dragged the grid must not scroll under the same finger.
        connect(tile->GetValueWidget(), &cUserControl::DraggingChanged, mScrollArea,
                &cFlickableScrollArea::SetSurpressScrolling);
        connect(tile, &cChannelDelayWidget::DelayValueChanged, this, &cChannelDelayWidgetContainer::DelayValueChanged);
        mTiles.append(tile);
    }

    // Rounds up so that a part-filled row counts: 10 tiles in 4 columns give (10 + 3) / 4 = 3
    // rows.
    const int rows = (mTiles.size() + mColumns - 1) / mColumns;
    if (rows > 0)
        grid->setRowMinimumHeight(rows - 1, 0);
    grid->setVerticalSpacing(mVerticalSpacing);
    // Three rows of 100 with gaps of 5 need 310, so a container 300 high takes the second branch.
    // There, a width of 800 less 20 for the scroll bar and four tiles of 180 leaves 60, a gap of
    // 15. A grid that exactly fills the height also takes that branch.
    if (rows * mTileSize.height() + (rows - 1) * mVerticalSpacing < height())
        grid->setHorizontalSpacing(mHorizontalSpacing);
    else
        // A scroll bar takes room at the side.
        // held in one byte: a grid wider than the container would wrap to a
        // wide gap, so it is clamped instead.
        grid->setHorizontalSpacing(std::max(
            0, std::min(255, (width() - ChannelDelayWidgetContainerDetail::Scaled(20) - mTileSize.width() * mColumns) /
                                 int(mColumns))));
    // The two expanding spacers take up the spare room to the right and below, which keeps the
    // grid in the top left corner.
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    mBlocking = new cPermissionBlockingWidget(mContent, mForm, GetUserPermission(), true);
    connect(mBlocking, &cBlockingWidget::PermissionBlocked, this, &cChannelDelayWidgetContainer::PermissionBlocked);
    mScrollArea->setWidget(mContent);
    // A child created after its parent became visible stays hidden until shown, as happens on a
    // rebuild.
    mScrollArea->show();
}

cChannelDelayWidget *cChannelDelayWidgetContainer::GetTile(const cChannel *channel) const
{
    // The cast only lets the pointer be compared with the list's entries. An unknown channel gives
    // index -1 and so a null tile.
    const int index = mChannels.indexOf(const_cast<cChannel *>(channel));
    return index >= 0 && index < mTiles.size() ? mTiles.at(index) : nullptr;
}

bool cChannelDelayWidgetContainer::SelectedChannelIsValid(cChannel *channel) const
{
    return channel != nullptr && mChannels.contains(channel);
}

void cChannelDelayWidgetContainer::ChangeChannel(cChannel *Channel)
{
    // A null channel or one outside this grid changes nothing: mChannel and the linked value box
    // stay as they were.
    if (!SelectedChannelIsValid(Channel))
        return;
    mChannel = Channel;
    cChannelDelayWidget *tile = GetTile(Channel);
    if (tile == nullptr)
        return;
    ScrollTo(tile);
    // Scrolling happens regardless, but the link needs a shown form, a showing container and the
    // permission.
    if (mForm != nullptr && mForm->IsShown() && mShowing && UserHasPermission())
        ConnectUnitField(tile);
}

void cChannelDelayWidgetContainer::ScrollTo(cChannelDelayWidget *tile)
{
    using namespace ChannelDelayWidgetContainerDetail;
    QScrollBar *bar = mScrollArea->verticalScrollBar();
    const int position = bar->value();
    const int top = tile->y();
    const int bottom = tile->y() + tile->height();
    // At scale 1 the usable window is 600 - 55 = 545 high. With the bar at 0, a tile 100 high at y
    // 400 ends at 500 and nothing moves; at y 500 it ends at 600, so the bar is set to 500, or to
    // its maximum if that is less.
    if (top >= position && bottom <= position + Scaled(VISIBLE_HEIGHT) - Scaled(BOTTOM_CLEARANCE))
        return;
    bar->setValue(top);
}

void cChannelDelayWidgetContainer::ConnectUnitField(cChannelDelayWidget *tile)
{
    // With this flag set the value box asks for its connection itself. Otherwise each tile is
    // unlinked first, this one included, so that one value box at most is linked afterwards.
    if (GetControlFlags().testFlag(CONTROL_FLAG_EXTERNAL_CONNECT))
    {
        tile->GetValueWidget()->PublicRequestConnection();
        return;
    }
    for (cChannelDelayWidget *other : qAsConst(mTiles))
        other->GetValueWidget()->DisconnectedFromExternalControl();
    tile->GetValueWidget()->ConnectedToExternalControl();
}

void cChannelDelayWidgetContainer::PermissionChanged()
{
    // Unlinks all the tiles first, since ChangeChannel only adds a link. It restores one if the
    // new permissions allow it and the selected channel is in the grid.
    for (cChannelDelayWidget *tile : qAsConst(mTiles))
        tile->GetValueWidget()->DisconnectedFromExternalControl();
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    ChangeChannel(holder != nullptr ? holder->GetSelectedChannel() : nullptr);
}

void cChannelDelayWidgetContainer::PermissionBlocked()
{
    if (mScrollArea != nullptr)
        mScrollArea->StopScroll();
}

void cChannelDelayWidgetContainer::CurrentlyShowing(bool showing)
{
    // Only records the state; ChangeChannel reads it the next time it runs.
    mShowing = showing;
}

void cChannelDelayWidgetContainer::DelayUnitsChanged(UBYTE units)
{
    // The value indexes the delay-unit table, so anything past its last row is refused and the
    // current units stay.
    if (units > DELAY_UNITS_SAMPLES)
    {
        ERR_TRACE("Unknown delay units %d", int(units));
        return;
    }
    mUnits = units;
    for (cChannelDelayWidget *tile : qAsConst(mTiles))
        tile->DelayUnitsChanged(units);
}

void cChannelDelayWidgetContainer::SetTemperature(float degreesCelsius)
{
    mTemperature = degreesCelsius;
    for (cChannelDelayWidget *tile : qAsConst(mTiles))
        tile->SetTemperature(degreesCelsius);
}

bool cChannelDelayWidgetContainer::IsEverythingZero() const
{
    for (const cChannelDelayWidget *tile : mTiles)
        if (!tile->IsZeroDelay())
            return false;
    // A container without tiles also counts as zero.
    return true;
}

eUserPermissions cChannelDelayWidgetContainer::GetUserPermission() const
{
    using namespace ChannelDelayWidgetContainerDetail;
    // The first type decides for the whole container: a list of inputs followed by auxes asks for
    // the input permission. An empty list falls through to the default case.
    const eChannelStripType first = mTypes.isEmpty() ? NO_CHANNEL_STRIP : mTypes.first();
    switch (first)
    {
    case INPUT_CHANNEL:
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL: return eUserPermissions(INPUT_DELAY_PERMISSION);
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL: return eUserPermissions(MIX_DELAY_PERMISSION);
    default:
        // This runs again on selection changes, so the flag limits the trace to one per container.
        if (!mUnlistedPermissionTraced)
        {
            mUnlistedPermissionTraced = true;
            ERR_TRACE("Delay tiles of channel type %d have no permission of their own", int(first));
        }
        return eUserPermissions(UNLISTED_DELAY_PERMISSION);
    }
}

bool cChannelDelayWidgetContainer::UserHasPermission() const
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cUIUserProfileManager *profiles = holder != nullptr ? holder->GetUserProfileManager() : nullptr;
    // Without a profile manager there is nothing to restrict the user, and editing is allowed.
    return profiles == nullptr || profiles->GetCurrentUserPermission(GetUserPermission());
}
