/*
 * Collects the channels of the requested strip types and lays them out as linked tiles in a grid.
 * UpdateChannelList() fills mChannels and UpdateLayout() then replaces the whole panel from that
 * list, so a change of types or of the mixer configuration has to run them in that order, as
 * MixerConfigurationChanged() does. Spacing changes need just the second step. Two virtual hooks,
 * SetLayoutAreaParent() and AddChannelStripWidget(), let a derived class put the content elsewhere
 * or make other tiles without touching the rebuild itself.
 */
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignContainerWidget.h"

#include "QVTQtGUIComponents/ChannelStrips/StripTileFonts.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ChannelStripAssignContainerWidgetDetail
{
const QColor DCA_ON(251, 176, 64);

int Scaled(double value)
{
    return int(value * cScreenScaling::GetScalingFactor() + 0.5);
}
} // namespace ChannelStripAssignContainerWidgetDetail

// Null names become empty strings, and longer ones are cut to 63 and 127 characters. A derived
// class that overrides the layout hooks passes layOutNow as false and calls UpdateLayout() from
// its own constructor: during this one, virtual calls still end in this class.
cChannelStripAssignContainerWidget::cChannelStripAssignContainerWidget(
    QRect geometry, const char *switchNamePrefix, const char *linkObjectName, UWORD parameterOffset,
    const cControlData &controlData, QWidget *parent, QList<eChannelStripType> types, UBYTE stripsPerRow,
    int stripWidth, int stripHeight, bool layOutNow, bool followMixerConfiguration)
    : QWidget(parent), cControlData(controlData),
      mSwitchNamePrefix(std::string(switchNamePrefix != nullptr ? switchNamePrefix : "").substr(0, 63)),
      mLinkObjectName(std::string(linkObjectName != nullptr ? linkObjectName : "").substr(0, 127)),
      mParameterOffset(parameterOffset), mStripTypes(types), mStripsPerRow(stripsPerRow)
{
    using namespace ChannelStripAssignContainerWidgetDetail;
    setGeometry(geometry);
    mStripWidth = Scaled(stripWidth);
    mStripHeight = Scaled(stripHeight);
    mHorizontalSpacing = UBYTE(Scaled(5));
    mVerticalSpacing = UBYTE(Scaled(5));
    mLayout = new QVBoxLayout(this);
    mLayout->setContentsMargins(0, 0, 0, 0);
    // Done even when layOutNow is false, so that a later UpdateLayout() finds its channels.
    UpdateChannelList();
    if (followMixerConfiguration)
        if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
            connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                    &cChannelStripAssignContainerWidget::MixerConfigurationChanged);
    if (layOutNow)
        UpdateLayout();
}

cChannelStripAssignContainerWidget::~cChannelStripAssignContainerWidget() = default;

void cChannelStripAssignContainerWidget::SetChannelStripTypes(QList<eChannelStripType> types)
{
    if (types == mStripTypes)
        return;
    mStripTypes = types;
    // The list depends on the types, so it is collected again before the tiles are rebuilt.
    MixerConfigurationChanged();
}

// The value is in pixels and is not scaled here. While automatic horizontal spacing is on it is
// stored but not applied; it takes effect once that is switched off.
void cChannelStripAssignContainerWidget::SetHorizontalSpacing(UBYTE spacing)
{
    if (spacing == mHorizontalSpacing)
        return;
    mHorizontalSpacing = spacing;
    UpdateLayout();
}

void cChannelStripAssignContainerWidget::SetVerticalSpacing(UBYTE spacing)
{
    if (spacing == mVerticalSpacing)
        return;
    mVerticalSpacing = spacing;
    UpdateLayout();
}

// An automatic direction keeps the grid layout's default spacing and gets no stretch, so the grid
// spreads over the spare room instead of packing to the left or top.
void cChannelStripAssignContainerWidget::UseAutomaticSpacing(bool horizontal, bool vertical)
{
    if (horizontal == mAutomaticHorizontalSpacing && vertical == mAutomaticVerticalSpacing)
        return;
    mAutomaticHorizontalSpacing = horizontal;
    mAutomaticVerticalSpacing = vertical;
    UpdateLayout();
}

void cChannelStripAssignContainerWidget::MixerConfigurationChanged()
{
    UpdateChannelList();
    UpdateLayout();
}

void cChannelStripAssignContainerWidget::ExternalCloseRequest(QPoint Point)
{
    Q_UNUSED(Point)
}

// Replaces the list but leaves the existing tiles alone until UpdateLayout() runs. Without a
// holder or manager the list ends up empty, and the next layout shows an empty panel.
void cChannelStripAssignContainerWidget::UpdateChannelList()
{
    mChannels.clear();
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cChannelManager *manager = holder != nullptr ? holder->GetChannelManager() : nullptr;
    if (manager == nullptr)
        return;
    // DCAs come from a list of their own and displace all other types: MAIN_CHANNEL together with
    // DCA_CHANNEL yields the DCAs alone.
    if (mStripTypes.contains(DCA_CHANNEL))
    {
        mChannels = manager->GetDCAChannels();
        return;
    }
    const QList<cChannel *> mixes = manager->GetVisibleMixOutputChannels();
    // With the types in the outer loop, tiles are grouped in the order the types were requested,
    // and within a type keep the manager's order. A type listed twice would add its channels
    // twice.
    for (eChannelStripType type : qAsConst(mStripTypes))
        for (cChannel *channel : mixes)
            if (channel->GetStripType() == type)
                mChannels.append(channel);
}

void cChannelStripAssignContainerWidget::UpdateLayout()
{
    // The old tiles must go before new ones are made, since the new switch drivers ask for the
    // same names again. The delete is immediate, so pointers obtained earlier from GetPanel() or
    // GetGrid() dangle afterwards; on the first call mPanel is null and nothing happens.
    delete mPanel;
    mGrid = nullptr;
    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mLayout->addWidget(mPanel);

    // Has no parent until SetLayoutAreaParent() at the end hands it over, which is also what ties
    // its lifetime to the panel.
    auto *content = new QWidget;
    const int margin = int(mMargin * cScreenScaling::GetScalingFactor());
    content->setContentsMargins(margin, margin, margin, margin);
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(row);
    mGrid = new QGridLayout;
    mGrid->setContentsMargins(0, 0, 0, 0);
    if (!mAutomaticHorizontalSpacing)
        mGrid->setHorizontalSpacing(mHorizontalSpacing);
    if (!mAutomaticVerticalSpacing)
        mGrid->setVerticalSpacing(mVerticalSpacing);
    row->addLayout(mGrid);

    // At least one per row, as zero would divide by zero below. With 4 per row, index 5 lands in
    // row 1, column 1.
    const int perRow = std::max(1, int(mStripsPerRow));
    for (int i = 0; i < mChannels.size(); ++i)
        AddChannelStripWidget(mChannels[i], mGrid, i / perRow, i % perRow, QSize(mStripWidth, mStripHeight));

    // The stretches take up the spare width and height, which keeps fixed spacing fixed.
    if (!mAutomaticHorizontalSpacing)
        row->addStretch();
    if (!mAutomaticVerticalSpacing)
        outer->addStretch();
    SetLayoutAreaParent(mPanel, content);
}

// Gives the content the container's size at the moment of the call. Changing a widget's parent
// hides it, hence the show() at the end.
void cChannelStripAssignContainerWidget::SetLayoutAreaParent(cStyledPanel *panel, QWidget *content)
{
    content->setParent(panel);
    content->setGeometry(0, 0, width(), height());
    content->show();
}

void cChannelStripAssignContainerWidget::AddChannelStripWidget(cChannel *channel, QGridLayout *grid, int row,
                                                               int column, QSize size)
{
    // The tile was made without a parent; adding it to the grid makes it a child of the content
    // widget, so it is deleted along with the panel.
    grid->addWidget(CreateChannelStripWidget(channel, size), row, column, Qt::AlignCenter);
}

QByteArray cChannelStripAssignContainerWidget::SwitchName(const cChannel *channel) const
{
    // Type and number keep the names apart within one grid, the prefix between grids. That matters
    // because a driver whose name is already taken is left unlinked and its tile disabled.
    return QStringLiteral("%1 %2 %3")
        .arg(QString::fromStdString(mSwitchNamePrefix),
             cProjectUIUtility::GetChannelTypeShortName(channel->GetStripType(), true))
        .arg(channel->GetChannelStripKey().mChannelStripNumber)
        .toUtf8();
}

UBYTE cChannelStripAssignContainerWidget::MixNumberOf(const cChannel *channel)
{
    // DCAs are not among the mixes the tile's own lookup counts, so their strip number is used
    // directly: DCA number 3 with a parameter offset of 10 is linked to parameter 13.
    if (channel != nullptr && channel->IsDCA())
        return UBYTE(channel->GetChannelStripKey().mChannelStripNumber);
    return cChannelStripAssignWidget::MixNumberOf(channel);
}

// The order counts: linking does nothing while the tile has no driver, so the driver is created
// first. The lamp colour is set before the link, because it is read when a state arrives and a
// change made later would not recolour a lit lamp.
cChannelStripAssignWidget *cChannelStripAssignContainerWidget::CreateChannelStripWidget(cChannel *channel,
                                                                                       QSize size)
{
    using namespace ChannelStripAssignContainerWidgetDetail;
    auto *tile = new cChannelStripAssignWidget(size, channel, *this, nullptr, true, cStripTileFonts::TypeFont(),
                                               cStripTileFonts::NameFont(), false);
    if (channel->IsMain())
        RelayMainsQuestion(tile);
    const QByteArray name = SwitchName(channel);
    tile->CreateSwitchDriver(name.constData());
    if (channel->IsDCA())
        tile->mOnColour = DCA_ON;
    tile->LinkToMixParameter(mLinkObjectName, mParameterOffset, MixNumberOf(channel));
    return tile;
}
