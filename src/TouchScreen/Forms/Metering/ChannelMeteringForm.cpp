/*
 * Builds a scrolling page of metered channel strips for either the inputs or the mixes, and keeps
 * it in step with the configuration and the pick-off point. The constructor makes the panel, then
 * the sources slave, then the strips, because each strip is given the slave's pointer; teardown
 * runs the other way round. A configuration change throws the whole scroll area away and builds it
 * again from the visible channels. Scrolling or a changed scroll range runs ShowStripsInView,
 * which hides the strips outside the viewport. The strips and the slave are also reached from the
 * dispatch thread, so they are destroyed under cSyscallPollLocker.
 */
#include "TouchScreen/Forms/Metering/ChannelMeteringForm.h"

#include "Constants/MeterPoints.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/MeteringSourceSelectMenuProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "QVTQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "QVTQtGUIComponents/FlickableScrollArea.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QScrollBar>

#include <cmath>
#include <cstdio>

namespace ChannelMeteringFormDetail
{
// One more than the 24 strips of an input row, because the spacer after the twelfth strip takes a
// place in the layout too.
constexpr int INPUT_STRIPS_PER_ROW = 25;
constexpr int MIX_STRIPS_PER_ROW = 24;
constexpr int STRIPS_PER_SCREEN_ROW = 24;
constexpr int HALF_ROW = 12;
constexpr int LAYOUT_WIDTH = 747;
constexpr int MINIMUM_HEIGHT = 400;
constexpr int ROW_HEIGHT = 255;
constexpr int STRIP_WIDTH = 27;
constexpr int MAIN_METER_WIDTH = 11;
constexpr int HALF_ROW_GAP = 4;
constexpr int TYPE_GAP = 27;

double Scale()
{
    return cScreenScaling::GetScalingFactor();
}

// Cuts the fraction off: at a factor of 1.5 a length of 27 becomes 40, not 41.
int Scaled(int length)
{
    return int(length * Scale());
}

int LayoutHeight(int count)
{
    // Rounds up to whole rows. At a factor of 1, 24 places make one row of 255, which the minimum
    // lifts to 400; 25 places make two rows and 510. A count of 0 gives the minimum.
    const int rows = (count + STRIPS_PER_SCREEN_ROW - 1) / STRIPS_PER_SCREEN_ROW;
    return std::max(int(MINIMUM_HEIGHT * Scale()), int(Scale() * rows * ROW_HEIGHT));
}

// A strip with a default key and no channel behind it. The width is expected already scaled.
// Spacers never enter mStrips, so ShowStripsInView leaves them alone.
cChannelStripWidget *MakeSpacer(int width)
{
    auto *spacer = new cChannelStripWidget(sChannelStripKey{}, cChannelStripWidgetStyles::DefaultStyle());
    spacer->SetIsFixedWidthSpacer((unsigned short)width);
    return spacer;
}
} // namespace ChannelMeteringFormDetail

const sChannelStripWidgetStyle &cChannelMeteringForm::MeteredStripStyle()
{
    // A reference to the static pointer, so the assignment below keeps the style for all later
    // callers. A plain copy of the pointer would build a new style on every call.
    sChannelStripWidgetStyle *&style = cChannelStripWidgetStyles::mChannelStripWithMetersChannelStripWidgetStyle;
    if (style == nullptr)
    {
        // As narrow as the meters: type over number, the name along the
        // strip.
        style = new sChannelStripWidgetStyle(cChannelStripWidgetStyles::DefaultStyle());
        style->mDrawFrame = false;
        style->mFixedSize = false;
        style->mShowTypePrefix = true;
        style->mTwoLineLabel = true;
        style->mNameOrientation = 2;
    }
    return *style;
}

cChannelMeteringForm::cChannelMeteringForm(eChannelType type, const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent), mType(type)
{
    using namespace ChannelMeteringFormDetail;
    // The page's kind settles names, channels, slave location and the configuration signal it
    // listens to; the rest of the form is shared.
    const bool input = type == cMeteringSourceSelectMenu::INPUT_MENU;
    SetHelpName(input ? QStringLiteral("InputMeters") : QStringLiteral("MixMeters"));
    setObjectName(input ? QStringLiteral("InputMeteringForm") : QStringLiteral("MixMeteringForm"));
    setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 0, 790, 557));

    auto *box = new QHBoxLayout(this);
    box->setContentsMargins(Scaled(10), Scaled(10), Scaled(10), Scaled(10));
    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    box->addWidget(mPanel);
    mPanelLayout = new QHBoxLayout(mPanel);
    mPanelLayout->setContentsMargins(Scaled(3), Scaled(27), Scaled(3), Scaled(3));

    // Small enough for the whole caption in its 170 pixels.
    const sFontStyle &font = cTouchScreenFontManager::Instance()->mSmallLabelStyle;
    auto *label = new cTextDisplay(QCoreApplication::translate("cUICommonTr", "Current Meter Source Point:"), font,
                                   mPanel);
    label->setObjectName(QStringLiteral("SourcePointLabel"));
    label->setGeometry(cQVTScreenScaling::GetScaledGeometry(14, 5, 170, 16));
    label->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mSourcePointDisplay = new cTextDisplay(QString(), font, mPanel);
    mSourcePointDisplay->setObjectName(QStringLiteral("SourcePointDisplay"));
    mSourcePointDisplay->setGeometry(cQVTScreenScaling::GetScaledGeometry(190, 5, 250, 16));
    mSourcePointDisplay->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    const auto location =
        input ? cMeteringSourcesSlaveQObject::INPUT_STRIPS : cMeteringSourcesSlaveQObject::MIX_STRIPS;
    {
        char text[64];
        std::snprintf(text, sizeof(text), MeteringSourceSelectMenuProtocol::SLAVE_NAME_FORMAT,
                      input ? "Input" : "Mix");
        // The slave is a net object, so it is made with the dispatch thread held off, as it is
        // when it is destroyed.
        cSyscallPollLocker lock;
        mSlave = MakeNetObject<cMeteringSourcesSlaveQObject>(ApplyPrefix(GetTouchScreenType(), text).mName);
    }
    // Shows the type the slave holds now; later changes arrive through the signal connected next.
    mSourcePointDisplay->SetText(GetMeterSourceDescription(int(mSlave->GetMeterType(location))));
    connect(mSlave.get(), &cMeteringSourcesSlaveQObject::MeteringSourceTypeChanged, this,
            &cChannelMeteringForm::MeteringSourceTypeChanged);

    // Needs mPanelLayout and mSlave, so it cannot move further up.
    CreateStrips();
    // Without a holder the page is not told of configuration changes, and Channels() gives an
    // empty list, so it simply has no strips.
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        if (input)
            connect(holder, &cUIManagerHolder::InputConfigurationChanged, this, &cChannelMeteringForm::Rebuild);
        else
            connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cChannelMeteringForm::Rebuild);
    }
    CreateSetupMenuPopup();
}

cChannelMeteringForm::~cChannelMeteringForm()
{
    // The strips' meter drivers and the slave are net objects: out of the
    // router before the dispatch thread can reach them again.
    cSyscallPollLocker lock;
    // Takes the same lock again inside this one. The strips go before the slave because they were
    // given its plain pointer.
    Cleanup();
    mSlave.reset();
}

void cChannelMeteringForm::MeteringSourceTypeChanged(SLONG type, cMeteringSourcesSlaveQObject::eMeterLocation location)
{
    // Compares two different enums by number, so it holds as long as the strip locations of the
    // slave have the same values as the menu's channel types. Changes for the other page's
    // location are dropped here.
    if (int(location) != int(mType))
        return;
    mSourcePointDisplay->SetText(GetMeterSourceDescription(int(type)));
}

// The strips were built from channel pointers of the old configuration, so none is reused. The new
// scroll area starts at the top again.
void cChannelMeteringForm::Rebuild()
{
    Cleanup();
    CreateStrips();
}

void cChannelMeteringForm::Cleanup()
{
    // Meter messages arrive on the dispatch thread fifty times a second: the
    // strips' drivers go while it is held off.
    cSyscallPollLocker lock;
    // The scroll area owns the layout set as its widget and takes it along, so the remaining
    // members are merely cleared. Left as they were, mStrips and mOutOfView would hold pointers to
    // deleted strips.
    delete mScrollArea;
    mScrollArea = nullptr;
    mStripLayout = nullptr;
    mStrips.clear();
    mOutOfView.clear();
}

void cChannelMeteringForm::ShowStripsInView()
{
    using namespace ChannelMeteringFormDetail;
    // Both are null between Cleanup and CreateStrips.
    if (mScrollArea == nullptr || mStripLayout == nullptr)
        return;
    // Strip positions are read below; a pending layout pass would leave them at their old places,
    // so it is carried out now.
    if (QLayout *layout = mStripLayout->layout())
        layout->activate();
    // The rows of the layout in the view (rows scroll vertically only). A
    // scroll shows the rows it brings in before the view is repainted.
    const int top = -mStripLayout->pos().y();
    // Inclusive, like QRect::bottom. Scrolled down by 100 with a viewport 400 high, the view is
    // 100 to 499: a row at 255 to 509 counts as in view, one starting at 510 does not.
    const int bottom = top + mScrollArea->viewport()->height() - 1;
    for (cChannelStripWithMeters *strip : qAsConst(mStrips))
    {
        // Strips sit in rows: their place in the layout is what scrolls.
        const QRect place(strip->mapTo(mStripLayout, QPoint(0, 0)), strip->size());
        const bool inView = place.bottom() >= top && place.top() <= bottom;
        // isVisibleTo asks about the strip's own state, so this also works while the page itself
        // is not on screen. A strip hidden for another reason is not entered in mOutOfView and is
        // therefore not shown again below.
        if (!inView && strip->isVisibleTo(mStripLayout))
        {
            mOutOfView.insert(strip);
            strip->hide();
        }
        else if (inView && mOutOfView.remove(strip))
            strip->show();
    }
}

QList<cChannel *> cChannelMeteringForm::Channels() const
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cChannelManager *channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    if (channels == nullptr)
        return {};
    if (mType == cMeteringSourceSelectMenu::INPUT_MENU)
        return channels->GetVisibleInputChannels();
    QList<cChannel *> mixes = channels->GetVisibleMixOutputChannels();
    // The FX sends have their own page.
    mixes.erase(std::remove_if(mixes.begin(), mixes.end(),
                               [](const cChannel *channel) {
                                   // Drops mono and stereo sends alike; the remaining mixes keep
                                   // their order, which CreateStrips needs to find the borders
                                   // between types.
                                   return channel->GetStripType() == MONO_FX_SEND_CHANNEL ||
                                          channel->GetStripType() == STEREO_FX_SEND_CHANNEL;
                               }),
                mixes.end());
    return mixes;
}

void cChannelMeteringForm::CreateStrips()
{
    using namespace ChannelMeteringFormDetail;
    const bool input = mType == cMeteringSourceSelectMenu::INPUT_MENU;
    mScrollArea = new cFlickableScrollArea(this);
    mScrollArea->setObjectName(QStringLiteral("StripScrollArea"));
    mScrollArea->setAlignment(Qt::AlignVCenter);
    mScrollArea->mVerticalFlickEnabled = true;
    mScrollArea->mVerticalThreshold = 0;
    mScrollArea->setFrameShape(QFrame::NoFrame);
    mScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mStripLayout = new cStripLayoutManager(false, UBYTE(input ? INPUT_STRIPS_PER_ROW : MIX_STRIPS_PER_ROW), 0, true,
                                           false, false, false, mScrollArea);
    mStripLayout->setObjectName(QStringLiteral("StripLayout"));
    mScrollArea->setWidget(mStripLayout);
    mPanelLayout->addWidget(mScrollArea);

    const QList<cChannel *> channels = Channels();
    const int count = int(UBYTE(channels.size()));
    // The input height can be set before the loop, because the half-row spacers have their own
    // place in each row and do not add rows.
    if (input)
        mStripLayout->setFixedSize(Scaled(LAYOUT_WIDTH), LayoutHeight(count));

    // A copy, so that switching the prefix off for the inputs leaves the shared style of the mix
    // page as it was.
    sChannelStripWidgetStyle style = MeteredStripStyle();
    if (input)
        style.mShowTypePrefix = false;
    int placed = 0;
    for (int i = 0; i < count; ++i)
    {
        cChannel *channel = channels[i];
        // A gap goes in where the strip type changes, never before the first strip. It uses up a
        // place in the row and is counted in `placed`.
        if (!input && i > 0 && channel->GetStripType() != channels[i - 1]->GetStripType())
        {
            mStripLayout->AddStrip(MakeSpacer(Scaled(TYPE_GAP)));
            ++placed;
        }
        auto *strip = new cChannelStripWithMeters(channel, input ? QStringLiteral("Input") : QStringLiteral("Mix"),
                                                  *this, mSlave.get(), style, Scaled(MAIN_METER_WIDTH), nullptr);
        strip->SetDynamicName(QStringLiteral("ChannelStrip"), UBYTE(i));
        strip->setMinimumWidth(Scaled(STRIP_WIDTH));
        // A strip hidden for being out of view keeps its place in its row.
        QSizePolicy policy = strip->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        strip->setSizePolicy(policy);
        mStripLayout->AddStrip(strip);
        mStrips.append(strip);
        ++placed;
        // Adds the small gap in the middle of a row but not at its end: after strips 12, 36 and
        // 60, not after 24 or 48.
        if (input && i > 0 && (i + 1) % HALF_ROW == 0 && (i + 1) % STRIPS_PER_SCREEN_ROW != 0)
            mStripLayout->AddStrip(MakeSpacer(Scaled(HALF_ROW_GAP)));
    }
    // The mix height has to wait for the loop, as the type gaps count as places: 24 mixes with one
    // change of type fill 25 places and need two rows, where 24 would need one.
    if (!input && count > 0)
        mStripLayout->setFixedSize(Scaled(LAYOUT_WIDTH), LayoutHeight(placed));
    // A page of metered strips is repainted fifty times a second, and every
    // repaint walks the shown strips: those out of view stay hidden.
    QScrollBar *bar = mScrollArea->verticalScrollBar();
    // The range signal covers changes of size that do not move the bar. Both connections end with
    // the bar when Cleanup deletes the scroll area, so rebuilding does not pile them up.
    connect(bar, &QScrollBar::valueChanged, this, &cChannelMeteringForm::ShowStripsInView);
    connect(bar, &QScrollBar::rangeChanged, this, &cChannelMeteringForm::ShowStripsInView);
    ShowStripsInView();
}

// Called once from the constructor, after the strips. The menu does not belong to the scroll area,
// so Rebuild leaves it in place.
void cChannelMeteringForm::CreateSetupMenuPopup()
{
    const bool input = mType == cMeteringSourceSelectMenu::INPUT_MENU;
    const double s = cScreenScaling::GetScalingFactor();
    mSetupMenu = new cFormContextMenu(QSize(qRound(260 * s), qRound(200 * s)), this, tr("Metering Source Options"),
                                      Qt::Vertical, QColor(0, 0, 255, 190).darker(200), false);
    SetContextMenu(mSetupMenu);
    mSetupMenu->SetMenuPanelTitle(tr("Source Select"));
    mSetupMenu->SetHelpTag(QStringLiteral("MeteringSourceSetup"));
    QWidget *panel = mSetupMenu->GetMenuPanel();
    mSourceSelectMenu = new cMeteringSourceSelectMenu(mType, *this, panel);
    mSourceSelectMenu->setObjectName(input ? QStringLiteral("InputMeteringSourceSelectMenu")
                                           : QStringLiteral("MixMeteringSourceSelectMenu"));
    AddChildForm(mSourceSelectMenu);
    mSourceSelectMenu->move(0, 0);
    mSourceSelectMenu->show();
}
