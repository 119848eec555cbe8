/*
 * Keeps the on/off state of the tile in two hidden switches and draws lamps and highlight from
 * them. A tap travels from a transparent tap area through LeftPressed or RightPressed to Toggle,
 * which either sets the switch or asks about the main mix. Whatever moves a switch, its state
 * signal ends in HalfSwitched, which updates lamp and highlight. TakeChannel decides whether the
 * tile is split, and layout, linking and the right half's taps all depend on that. The drivers are
 * created after construction by a separate call, which also makes the first link.
 */
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignWidgetStereoPair.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/ChannelStrips/StripTileFonts.h"
#include "QVTQtGUIComponents/HighlightWidget.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>

namespace ChannelStripAssignWidgetStereoPairDetail
{
const QColor LAMP_ON(0, 255, 0);
constexpr int TOUCH_MARGIN = 30;

// A half reports releases in its own coordinates.
bool Near(const QWidget *area, QPoint point)
{
    return cUIUtility::IsNearBounds(area->rect(), point, TOUCH_MARGIN);
}
} // namespace ChannelStripAssignWidgetStereoPairDetail

cChannelStripAssignWidgetStereoPair::cChannelStripAssignWidgetStereoPair(QSize size, cChannel *channel,
                                                                         const cControlData &controlData,
                                                                         Qt::Orientation orientation,
                                                                         QWidget *parent, bool useChannelColour,
                                                                         bool treatStereoAsOne)
    : cChannelStripAssignWidgetBase(size, channel, controlData, parent, useChannelColour),
      mOrientation(orientation), mTreatStereoAsOne(treatStereoAsOne)
{
    // The switches exist before UpdateUI runs, because it reads their state for the lamps and the
    // highlight.
    mLeftSwitch = new cSwitchWidget(this);
    mLeftSwitch->setObjectName(QStringLiteral("LeftAssignSwitch"));
    mLeftSwitch->hide();
    mRightSwitch = new cSwitchWidget(this);
    mRightSwitch->setObjectName(QStringLiteral("RightAssignSwitch"));
    mRightSwitch->hide();

    // The tap areas are children of the full-size highlight, which sits at 0,0, so their geometry
    // is also in tile coordinates. Their colour has alpha 0, so the channel colour beneath stays
    // visible.
    mLeftHighlight = new cHighlightWidget(mHighlight, QString(), QString(), QColor(0, 0, 0, 0), false, false);
    mLeftHighlight->setObjectName(QStringLiteral("LeftAssignArea"));
    mRightHighlight = new cHighlightWidget(mHighlight, QString(), QString(), QColor(0, 0, 0, 0), false, false);
    mRightHighlight->setObjectName(QStringLiteral("RightAssignArea"));
    // The tap areas report releases near them.
    mLeftHighlight->SetMouseReportingEnabled(true);
    mRightHighlight->SetMouseReportingEnabled(true);
    mLeftLED = NewLamp();
    mRightLED = NewLamp();
    mTypeText = NewText("AssignTypeText", cStripTileFonts::TypeFont());
    mNameText = NewText("AssignNameText", cStripTileFonts::NameFont());

    // LeftPressed and RightPressed also exist without a point, so qOverload has to name the
    // version that checks the position.
    connect(mLeftHighlight, &cHighlightWidget::Released, this,
            qOverload<QPoint>(&cChannelStripAssignWidgetStereoPair::LeftPressed));
    connect(mRightHighlight, &cHighlightWidget::Released, this,
            qOverload<QPoint>(&cChannelStripAssignWidgetStereoPair::RightPressed));
    connect(mLeftSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cChannelStripAssignWidgetStereoPair::LeftSwitchStateChanged);
    connect(mRightSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cChannelStripAssignWidgetStereoPair::RightSwitchStateChanged);
    // The split must be known before UpdateUI lays out one area or two.
    TakeChannel(channel);
    UpdateUI();
}

cChannelStripAssignWidgetStereoPair::~cChannelStripAssignWidgetStereoPair() = default;

void cChannelStripAssignWidgetStereoPair::TakeChannel(cChannel *channel)
{
    FollowChannel(channel);
    mSplit = channel != nullptr && channel->IsStereo() && !mTreatStereoAsOne;
    // Stays null for an unsplit tile, so nothing may use it without checking mSplit first.
    mPairedChannel = mSplit ? channel->GetPairedChannel() : nullptr;
}

// Lays out the whole tile and redraws it from the present switch states. At scale 1, a split tile
// 80 wide gets halves at x 0 and 40 and lamps at x 10 and 50; unsplit, the single lamp sits at x
// 30.
void cChannelStripAssignWidgetStereoPair::UpdateUI()
{
    using namespace ChannelStripAssignWidgetStereoPairDetail;
    const double s = cScreenScaling::GetScalingFactor();
    const int w = width();
    const int h = height();
    mHighlight->setGeometry(0, 0, w, h);
    ApplyChannelColour();
    const int lampWidth = int(20 * s);
    const int lampHeight = int(10 * s);
    if (mSplit)
    {
        mLeftHighlight->setGeometry(0, 0, w / 2, h);
        mRightHighlight->setGeometry(w / 2, 0, w / 2, h);
        mLeftLED->setGeometry(w / 4 - int(10 * s), int(6 * s), lampWidth, lampHeight);
        mRightLED->setGeometry(3 * w / 4 - int(10 * s), int(6 * s), lampWidth, lampHeight);
    }
    else
    {
        mLeftHighlight->setGeometry(0, 0, w, h);
        // An empty rectangle, together with hiding and disabling below, keeps the right area from
        // taking taps meant for the left one, which now covers the full tile.
        mRightHighlight->setGeometry(QRect());
        mLeftLED->setGeometry((w - lampWidth) / 2, int(6 * s), lampWidth, lampHeight);
        mRightLED->setGeometry(QRect());
    }
    mRightHighlight->setVisible(mSplit);
    mRightHighlight->setEnabled(mSplit);
    mRightSwitch->setEnabled(mSplit);
    mRightLED->setVisible(mSplit);
    SetLamp(mLeftLED, mLeftSwitch->GetIsOn(), LAMP_ON);
    SetLamp(mRightLED, mRightSwitch->GetIsOn(), LAMP_ON);
    mHighlight->Highlight(mLeftSwitch->GetIsOn() || mRightSwitch->GetIsOn());
    UpdateChannelText();
}

void cChannelStripAssignWidgetStereoPair::UpdateChannelText()
{
    const double s = cScreenScaling::GetScalingFactor();
    mTypeText->SetText(QString());
    mNameText->SetText(QString());
    // Both texts are already cleared here, so a tile without a channel shows none of the previous
    // one's.
    if (mChannel == nullptr)
        return;
    const int w = std::min(width(), int(80 * s));
    const int h = std::min(height(), int(25 * s));
    // A vertical tile shows just the number, with St before it for a stereo channel; a horizontal
    // one has the longer type text.
    const QString type = mOrientation == Qt::Vertical ? (mChannel->IsStereo() ? QStringLiteral("St") : QString()) +
                                                            mChannel->GetChannelNumberString()
                                                      : TypeText(mChannel);
    mTypeText->setGeometry((width() - w) / 2, int(14 * s), w, h);
    mTypeText->SetText(type);
    // The height left under the type text. At scale 1, a tile 100 high gives 100 - 38 - 5 = 57: a
    // vertical name takes all 57, a horizontal one 20. A tile 40 high gives -3, which the max
    // below turns into 0.
    const int rest = height() - (int(14 * s) + h - 1) - int(5 * s);
    const bool vertical = mOrientation == Qt::Vertical;
    const int nameHeight = std::max(0, vertical ? rest : std::min(rest, int(20 * s)));
    // Vertical text needs only a narrow column. Horizontal text uses the full width less a border
    // rounded up on each side, for example 3 pixels at scale 1.25.
    const int nameWidth = vertical ? std::min(width(), int(20 * s)) : width() - 2 * int(std::ceil(2 * s));
    mNameText->SetCornerRadius(int(3 * s));
    mNameText->SetTextOrientation(mOrientation);
    mNameText->setGeometry((width() - nameWidth) / 2, height() - (int(6 * s) + nameHeight), nameWidth, nameHeight);
    mNameText->SetText(mChannel->GetName());
}

QString cChannelStripAssignWidgetStereoPair::GetTypeText() const
{
    return mTypeText->GetText();
}

QString cChannelStripAssignWidgetStereoPair::GetNameText() const
{
    return mNameText->GetText();
}

// Links or unlinks using the stored object name, offset, mix numbers and split, so removal works
// only while these still describe the old channel.
void cChannelStripAssignWidgetStereoPair::LinkSwitches(bool remove)
{
    LinkDriverToMixParameter(mLeftDriverWrapper, mLinkObjectName, mParameterOffset, mLeftMixNumber, remove);
    // Without a mix number the right number has wrapped to 0, and linking it would bind the right
    // switch to the parameter of mix 0. The left call above has already dealt with that case.
    if (mSplit && mLeftMixNumber != NO_MIX_NUMBER)
        LinkDriverToMixParameter(mRightDriverWrapper, mLinkObjectName, mParameterOffset, mRightMixNumber, remove);
}

void cChannelStripAssignWidgetStereoPair::CreateAndLinkChannelSwitchDrivers(const char *name,
                                                                            const char *linkObjectName,
                                                                            UWORD parameterOffset)
{
    const QByteArray base(name != nullptr ? name : "");
    // The names follow the constructor flag and not the present split. A tile that may split gets
    // both drivers even while it shows a mono channel, so a later stereo channel finds the right
    // one ready.
    const QByteArray left = mTreatStereoAsOne ? base : base + " L";
    const QByteArray right = base + " R";
    mLinkObjectName = linkObjectName != nullptr ? linkObjectName : "";
    if (mLeftDriverWrapper != nullptr)
    {
        ERR_TRACE("LeftSwitchWidgetDriver already exists!");
        return;
    }
    mLeftDriverWrapper =
        new cSwitchControlDriverWrapper(mLeftSwitch, ApplyPrefix(GetTouchScreenType(), left.constData()));
    if (mRightDriverWrapper != nullptr)
    {
        ERR_TRACE("RightSwitchWidgetDriver already exists!");
        return;
    }
    if (!mTreatStereoAsOne)
        mRightDriverWrapper =
            new cSwitchControlDriverWrapper(mRightSwitch, ApplyPrefix(GetTouchScreenType(), right.constData()));
    // Offset and mix numbers have to be in place before linking. With offset 100 and mix number 4,
    // the left switch is bound to 104 and, if split, the right one to 105.
    mParameterOffset = parameterOffset;
    TakeMixNumbers();
    LinkSwitches(false);
}

// The order matters: the old links are removed before TakeChannel and TakeMixNumbers overwrite the
// split and the numbers they were made with, and the new links are made last.
void cChannelStripAssignWidgetStereoPair::ChangeAssignedChannel(cChannel *channel)
{
    LinkSwitches(true);
    // An answer to a question about the old channel must not switch on the new one.
    mLeftConfirmPending = false;
    mRightConfirmPending = false;
    TakeChannel(channel);
    UpdateUI();
    TakeMixNumbers();
    LinkSwitches(false);
}

void cChannelStripAssignWidgetStereoPair::TakeMixNumbers()
{
    mLeftMixNumber = MixNumberOf(mChannel);
    // The right half uses the mix number after the left one's, so 4 gives 5. NO_MIX_NUMBER wraps
    // from 255 to 0, which LinkSwitches guards against.
    mRightMixNumber = UBYTE(mLeftMixNumber + 1);
}

bool cChannelStripAssignWidgetStereoPair::GetIsOn(UBYTE component) const
{
    switch (component)
    {
    case CHANNEL_TYPE_WHOLE:
    case CHANNEL_TYPE_LEFT:
        return mLeftSwitch->GetIsOn();
    case CHANNEL_TYPE_RIGHT:
        return mRightSwitch->GetIsOn();
    default:
        ERR_TRACE("Invalid Channel Type");
        return false;
    }
}

// Asks only while both halves are off. Switching off therefore never asks, nor does adding the
// second half once the first is on.
bool cChannelStripAssignWidgetStereoPair::AskForMains(const cChannel *channel) const
{
    return IsMainMix(channel) && mWarnForMains && !mLeftSwitch->GetIsOn() && !mRightSwitch->GetIsOn();
}

// Setting the switch leads on to HalfSwitched through its signal. StateChanged is emitted here and
// on confirmation, so it tells of user actions, while SwitchStateChanged also reports changes that
// come in through the link.
void cChannelStripAssignWidgetStereoPair::Toggle(cSwitchWidget *half, const cChannel *channel, bool &confirmPending,
                                                 eChannelType component)
{
    if (AskForMains(channel))
    {
        // Set before the signal, since a directly connected owner may answer while the emit is
        // still running.
        confirmPending = true;
        emit MainsChannelSelectedSignal();
        return;
    }
    const UBYTE state = half->GetIsOn() ? 0 : 1;
    half->SetState(state);
    emit StateChanged(state, component);
}

// Drops a release too far from the area, such as a finger that slid away before lifting. The
// overload without a point skips this test.
void cChannelStripAssignWidgetStereoPair::LeftPressed(QPoint MousePos)
{
    if (ChannelStripAssignWidgetStereoPairDetail::Near(mLeftHighlight, MousePos))
        LeftPressed();
}

void cChannelStripAssignWidgetStereoPair::LeftPressed()
{
    Toggle(mLeftSwitch, mChannel, mLeftConfirmPending, LeftComponent());
}

void cChannelStripAssignWidgetStereoPair::RightPressed(QPoint MousePos)
{
    if (ChannelStripAssignWidgetStereoPairDetail::Near(mRightHighlight, MousePos))
        RightPressed();
}

void cChannelStripAssignWidgetStereoPair::RightPressed()
{
    // An unsplit tile has neither a right half nor a paired channel to ask about.
    if (mSplit)
        Toggle(mRightSwitch, mPairedChannel, mRightConfirmPending, CHANNEL_TYPE_RIGHT);
}

// Switches on just the halves that were waiting; if both were tapped before the answer, both go
// on. An answer with no question open changes nothing.
void cChannelStripAssignWidgetStereoPair::MainsChannelSelectedConfirmSlot(UBYTE State)
{
    if (State != 0 && mWarnForMains && IsMainMix(mChannel))
    {
        if (mLeftConfirmPending)
        {
            mLeftSwitch->SetState(1);
            emit StateChanged(1, LeftComponent());
        }
        if (mRightConfirmPending)
        {
            mRightSwitch->SetState(1);
            emit StateChanged(1, CHANNEL_TYPE_RIGHT);
        }
    }
    // Cleared after a refusal too, so that a later answer cannot act on an old question.
    mLeftConfirmPending = false;
    mRightConfirmPending = false;
}

// With both halves on, switching the right one off darkens its lamp but leaves the highlight,
// because the left switch passed as other is still on.
void cChannelStripAssignWidgetStereoPair::HalfSwitched(UBYTE state, cColouredWidget *lamp,
                                                       const cSwitchWidget *other, eChannelType component)
{
    if (state != 0)
        mHighlight->Highlight(true);
    else if (!other->GetIsOn())
        mHighlight->Highlight(false);
    SetLamp(lamp, state != 0, ChannelStripAssignWidgetStereoPairDetail::LAMP_ON);
    emit SwitchStateChanged(state, component);
}

void cChannelStripAssignWidgetStereoPair::LeftSwitchStateChanged(UBYTE State)
{
    HalfSwitched(State, mLeftLED, mRightSwitch, LeftComponent());
}

void cChannelStripAssignWidgetStereoPair::RightSwitchStateChanged(UBYTE State)
{
    // The right switch reports the right half whatever the split, while the left one reports the
    // whole channel on an unsplit tile.
    HalfSwitched(State, mRightLED, mLeftSwitch, CHANNEL_TYPE_RIGHT);
}
