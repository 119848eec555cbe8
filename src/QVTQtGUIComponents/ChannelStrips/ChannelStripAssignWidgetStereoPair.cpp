#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignWidgetStereoPair.h"

#include "QVTQtGUIComponents/ChannelStrips/StripTileFonts.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/SwitchObject.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignWidget.h"
#include "QVTQtGUIComponents/HighlightWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <algorithm>
#include <cmath>

namespace ChannelStripAssignWidgetStereoPairDetail
{
const QColor LAMP_OFF(50, 50, 50, 255);
const QColor LAMP_ON(0, 255, 0);
const QColor TILE(70, 70, 70, 255);
const QColor MAIN_BORDER(255, 0, 0);
constexpr int CHANNEL_ALPHA = 102;
constexpr int TOUCH_MARGIN = 30;

double Scale()
{
    return cScreenScaling::GetScalingFactor();
}

bool Near(const QWidget *area, QPoint point)
{
    return QRect(QPoint(0, 0), area->size())
        .adjusted(-TOUCH_MARGIN, -TOUCH_MARGIN, TOUCH_MARGIN, TOUCH_MARGIN)
        .contains(point);
}
} // namespace ChannelStripAssignWidgetStereoPairDetail

cChannelStripAssignWidgetStereoPair::cChannelStripAssignWidgetStereoPair(QSize size, cChannel *channel,
                                                                         const cControlData &controlData,
                                                                         Qt::Orientation orientation,
                                                                         QWidget *parent, bool useChannelColour,
                                                                         bool treatStereoAsOne)
    : QWidget(parent), cControlData(controlData), mOrientation(orientation), mUseChannelColour(useChannelColour),
      mTreatStereoAsOne(treatStereoAsOne), mOverrideColour(cProjectUIUtility::GetQColour(eLCDBacklightColours(1)))
{
    using namespace ChannelStripAssignWidgetStereoPairDetail;
    setFixedSize(size);
    mLeftSwitch = new cSwitchWidget(this);
    mLeftSwitch->setObjectName(QStringLiteral("LeftAssignSwitch"));
    mLeftSwitch->hide();
    mRightSwitch = new cSwitchWidget(this);
    mRightSwitch->setObjectName(QStringLiteral("RightAssignSwitch"));
    mRightSwitch->hide();

    mHighlight = new cHighlightWidget(this, QString(), QString(), TILE, true, false);
    mHighlight->setGeometry(0, 0, size.width(), size.height());
    mLeftHighlight = new cHighlightWidget(mHighlight, QString(), QString(), QColor(0, 0, 0, 0), false, false);
    mLeftHighlight->setObjectName(QStringLiteral("LeftAssignArea"));
    mRightHighlight = new cHighlightWidget(mHighlight, QString(), QString(), QColor(0, 0, 0, 0), false, false);
    mRightHighlight->setObjectName(QStringLiteral("RightAssignArea"));
    // The tap areas report releases near them.
    mLeftHighlight->SetMouseReportingEnabled(true);
    mRightHighlight->SetMouseReportingEnabled(true);
    mLeftLED = new cColouredWidget(mHighlight, LAMP_OFF);
    mRightLED = new cColouredWidget(mHighlight, LAMP_OFF);
    for (cColouredWidget *lamp : {mLeftLED, mRightLED})
    {
        const int radius = int(3 * Scale());
        lamp->SetRoundedCornerFlags(7);
        lamp->SetCornerRadius(radius, radius);
        lamp->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    mTypeText = new cTextDisplay(QString(), cStripTileFonts::TypeFont(), mHighlight);
    mTypeText->setObjectName(QStringLiteral("AssignTypeText"));
    mTypeText->setAttribute(Qt::WA_TransparentForMouseEvents);
    mNameText = new cTextDisplay(QString(), cStripTileFonts::NameFont(), mHighlight);
    mNameText->setObjectName(QStringLiteral("AssignNameText"));
    mNameText->setAttribute(Qt::WA_TransparentForMouseEvents);

    connect(mLeftHighlight, &cHighlightWidget::Released, this,
            qOverload<QPoint>(&cChannelStripAssignWidgetStereoPair::LeftPressed));
    connect(mRightHighlight, &cHighlightWidget::Released, this,
            qOverload<QPoint>(&cChannelStripAssignWidgetStereoPair::RightPressed));
    connect(mLeftSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cChannelStripAssignWidgetStereoPair::LeftSwitchStateChanged);
    connect(mRightSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cChannelStripAssignWidgetStereoPair::RightSwitchStateChanged);
    TakeChannel(channel);
    UpdateUI();
}

cChannelStripAssignWidgetStereoPair::~cChannelStripAssignWidgetStereoPair() = default;

void cChannelStripAssignWidgetStereoPair::TakeChannel(cChannel *channel)
{
    disconnect(mNameConnection);
    disconnect(mColourConnection);
    mChannel = channel;
    mSplit = channel != nullptr && channel->IsStereo() && !mTreatStereoAsOne;
    mPairedChannel = mSplit ? channel->GetPairedChannel() : nullptr;
    if (channel == nullptr)
        return;
    mNameConnection = connect(channel, &cChannel::ChannelNameChanged, this,
                              &cChannelStripAssignWidgetStereoPair::ChannelNameChanged);
    mColourConnection = connect(channel, &cChannel::ChannelColourChanged, this,
                                &cChannelStripAssignWidgetStereoPair::ChannelColourChanged);
}

void cChannelStripAssignWidgetStereoPair::UpdateUI()
{
    using namespace ChannelStripAssignWidgetStereoPairDetail;
    const double s = Scale();
    const int w = width();
    const int h = height();
    mChannelColour = mChannel != nullptr ? mChannel->GetColour() : TILE;
    mHighlight->setGeometry(0, 0, w, h);
    mHighlight->SetBorderLineWidth(int(std::ceil(2 * s)));
    SetWidgetColour(mShowOverrideColour ? mOverrideColour : mChannelColour);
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
        mRightHighlight->setGeometry(QRect());
        mLeftLED->setGeometry((w - lampWidth) / 2, int(6 * s), lampWidth, lampHeight);
        mRightLED->setGeometry(QRect());
    }
    mRightHighlight->setVisible(mSplit);
    mRightHighlight->setEnabled(mSplit);
    mRightSwitch->setEnabled(mSplit);
    mRightLED->setVisible(mSplit);
    SetLamp(mLeftLED, mLeftSwitch->GetIsOn());
    SetLamp(mRightLED, mRightSwitch->GetIsOn());
    mHighlight->Highlight(mLeftSwitch->GetIsOn() || mRightSwitch->GetIsOn());
    UpdateChannelText();
}

void cChannelStripAssignWidgetStereoPair::UpdateChannelText()
{
    const double s = ChannelStripAssignWidgetStereoPairDetail::Scale();
    mTypeText->SetText(QString());
    mNameText->SetText(QString());
    if (mChannel == nullptr)
        return;
    const int w = std::min(width(), int(80 * s));
    const int h = std::min(height(), int(25 * s));
    QString type;
    if (mOrientation == Qt::Vertical)
        type = (mChannel->IsStereo() ? QStringLiteral("St") : QString()) + mChannel->GetChannelNumberString();
    else if (mChannel->IsMain())
        type = cProjectUIUtility::GetMainChannelTypeDescription(UBYTE(mChannel->GetChannelStripKey().mChannelStripNumber));
    else
        type = cProjectUIUtility::GetChannelTypeShortName(mChannel->GetStripType(), true) + QLatin1Char(' ') +
               mChannel->GetChannelNumberString();
    mTypeText->setGeometry((width() - w) / 2, int(14 * s), w, h);
    mTypeText->SetAlignment(Qt::AlignCenter);
    mTypeText->SetText(type);
    const int rest = height() - (int(14 * s) + h - 1) - int(5 * s);
    const bool vertical = mOrientation == Qt::Vertical;
    const int nameHeight = std::max(0, vertical ? rest : std::min(rest, int(20 * s)));
    const int nameWidth = vertical ? std::min(width(), int(20 * s)) : width() - 2 * int(std::ceil(2 * s));
    mNameText->SetCornerRadius(int(3 * s));
    mNameText->SetTextOrientation(mOrientation);
    mNameText->setGeometry((width() - nameWidth) / 2, height() - (int(6 * s) + nameHeight), nameWidth, nameHeight);
    mNameText->SetAlignment(Qt::AlignCenter);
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

void cChannelStripAssignWidgetStereoPair::SetLamp(cColouredWidget *lamp, bool on)
{
    using namespace ChannelStripAssignWidgetStereoPairDetail;
    lamp->SetColour(on ? LAMP_ON : LAMP_OFF);
}

UBYTE cChannelStripAssignWidgetStereoPair::MixNumberOf(const cChannel *channel) const
{
    return cChannelStripAssignWidget::MixNumberOf(channel);
}

void cChannelStripAssignWidgetStereoPair::LinkSwitches(UBYTE remove)
{
    // Offset + 255 is some other channel's parameter: a tile without a mix
    // number stays unlinked.
    if (mLeftDriverWrapper == nullptr || mLinkObjectName.empty() ||
        mLeftMixNumber == cChannelStripAssignWidget::NO_MIX_NUMBER)
        return;
    // Optional links: a unit without the object drops them.
    cSyscallPollLocker lock;
    RequestOptionalParameterLink(mLinkObjectName, UWORD(mParameterOffset + mLeftMixNumber),
                                 mLeftDriverWrapper->GetAudioObject()->GetName(), cSwitchObject::M_SWITCH_VALUE, 1,
                                 true, remove != 0);
    if (mRightDriverWrapper != nullptr && mSplit)
        RequestOptionalParameterLink(mLinkObjectName, UWORD(mParameterOffset + mRightMixNumber),
                                     mRightDriverWrapper->GetAudioObject()->GetName(), cSwitchObject::M_SWITCH_VALUE, 1,
                                     true, remove != 0);
}

void cChannelStripAssignWidgetStereoPair::CreateAndLinkChannelSwitchDrivers(const char *name,
                                                                            const char *linkObjectName,
                                                                            UWORD parameterOffset)
{
    const QByteArray base(name != nullptr ? name : "");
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
    mParameterOffset = parameterOffset;
    TakeMixNumbers();
    LinkSwitches(0);
}

void cChannelStripAssignWidgetStereoPair::ChangeAssignedChannel(cChannel *channel)
{
    // 255 removes a link.
    LinkSwitches(255);
    mLeftConfirmPending = false;
    mRightConfirmPending = false;
    TakeChannel(channel);
    UpdateUI();
    TakeMixNumbers();
    LinkSwitches(0);
}

void cChannelStripAssignWidgetStereoPair::TakeMixNumbers()
{
    mLeftMixNumber = MixNumberOf(mChannel);
    mRightMixNumber = UBYTE(mLeftMixNumber + 1);
    const bool known = mLeftMixNumber != cChannelStripAssignWidget::NO_MIX_NUMBER;
    if (!known && mLeftDriverWrapper != nullptr)
        NOTIF_TRACE("%s: channel has no mix number, left unlinked",
                  mLeftDriverWrapper->GetAudioObject()->GetName());
    setEnabled(known);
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

bool cChannelStripAssignWidgetStereoPair::AskForMains(const cChannel *channel) const
{
    return channel != nullptr && channel->IsMain() && mWarnForMains && !mLeftSwitch->GetIsOn() &&
           !mRightSwitch->GetIsOn();
}

void cChannelStripAssignWidgetStereoPair::LeftPressed(QPoint MousePos)
{
    if (ChannelStripAssignWidgetStereoPairDetail::Near(mLeftHighlight, MousePos))
        LeftPressed();
}

void cChannelStripAssignWidgetStereoPair::LeftPressed()
{
    if (AskForMains(mChannel))
    {
        mLeftConfirmPending = true;
        emit MainsChannelSelectedSignal();
        return;
    }
    const UBYTE state = mLeftSwitch->GetIsOn() ? 0 : 1;
    mLeftSwitch->SetState(state);
    emit StateChanged(state, LeftComponent());
}

void cChannelStripAssignWidgetStereoPair::RightPressed(QPoint MousePos)
{
    if (ChannelStripAssignWidgetStereoPairDetail::Near(mRightHighlight, MousePos))
        RightPressed();
}

void cChannelStripAssignWidgetStereoPair::RightPressed()
{
    if (!mSplit)
        return;
    if (AskForMains(mPairedChannel))
    {
        mRightConfirmPending = true;
        emit MainsChannelSelectedSignal();
        return;
    }
    const UBYTE state = mRightSwitch->GetIsOn() ? 0 : 1;
    mRightSwitch->SetState(state);
    emit StateChanged(state, CHANNEL_TYPE_RIGHT);
}

void cChannelStripAssignWidgetStereoPair::MainsChannelSelectedConfirmSlot(UBYTE State)
{
    if (State != 0 && mWarnForMains && mChannel != nullptr && mChannel->IsMain())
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
    mLeftConfirmPending = false;
    mRightConfirmPending = false;
}

void cChannelStripAssignWidgetStereoPair::ChannelNameChanged(QString NewName, cChannel *Channel)
{
    Q_UNUSED(NewName)
    if (Channel != nullptr && Channel == mChannel)
        UpdateChannelText();
}

void cChannelStripAssignWidgetStereoPair::ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour,
                                                               cChannel *Channel)
{
    Q_UNUSED(LCDColour)
    if (Channel == nullptr || Channel != mChannel)
        return;
    if (!mShowOverrideColour)
        SetWidgetColour(Colour);
    mChannelColour = Colour;
}

void cChannelStripAssignWidgetStereoPair::ChannelColourOverrideChanged(bool ShowOverrideColour)
{
    mShowOverrideColour = ShowOverrideColour;
    SetWidgetColour(ShowOverrideColour ? mOverrideColour : mChannelColour);
}

void cChannelStripAssignWidgetStereoPair::SetWidgetColour(QColor colour)
{
    using namespace ChannelStripAssignWidgetStereoPairDetail;
    QColor faded = colour;
    faded.setAlpha(CHANNEL_ALPHA);
    mHighlight->SetHighlightColour(mUseChannelColour ? faded : TILE);
    mHighlight->SetBorderColour(faded);
    mHighlight->SetBorderHighlightColour(mChannel != nullptr && mChannel->IsMain() ? MAIN_BORDER : colour);
    mHighlight->update();
}

void cChannelStripAssignWidgetStereoPair::LeftSwitchStateChanged(UBYTE State)
{
    if (State != 0)
        mHighlight->Highlight(true);
    else if (!mRightSwitch->GetIsOn())
        mHighlight->Highlight(false);
    SetLamp(mLeftLED, State != 0);
    emit SwitchStateChanged(State, LeftComponent());
}

void cChannelStripAssignWidgetStereoPair::RightSwitchStateChanged(UBYTE State)
{
    if (State != 0)
        mHighlight->Highlight(true);
    else if (!mLeftSwitch->GetIsOn())
        mHighlight->Highlight(false);
    SetLamp(mRightLED, State != 0);
    emit SwitchStateChanged(State, CHANNEL_TYPE_RIGHT);
}
