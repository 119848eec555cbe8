#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/HighlightWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QFontMetrics>

#include <cmath>

namespace ChannelStripAssignWidgetDetail
{
const QColor LAMP_OFF(50, 50, 50, 255);
const QColor TILE(70, 70, 70, 255);
const QColor MAIN_BORDER(255, 0, 0);
constexpr int CHANNEL_ALPHA = 102;
constexpr int TOUCH_MARGIN = 20;

double Scale()
{
    return cScreenScaling::GetScalingFactor();
}

QColor WithAlpha(QColor colour)
{
    colour.setAlpha(CHANNEL_ALPHA);
    return colour;
}

int TextWidth(const sFontStyle &style, const QString &text)
{
    const QFont font = style.mFont != nullptr ? style.mFont->mFont : QFont();
    return QFontMetrics(font).horizontalAdvance(text);
}

void ApplyStyle(cTextDisplay *display, const sFontStyle &style)
{
    if (style.mFont != nullptr)
        display->SetFontStyle(style);
}
} // namespace ChannelStripAssignWidgetDetail

cChannelStripAssignWidget::cChannelStripAssignWidget(QSize size, cChannel *channel, const cControlData &controlData,
                                                     QWidget *parent, bool useChannelColour, sFontStyle typeFont,
                                                     sFontStyle nameFont, bool elideTexts)
    : QWidget(parent), cControlData(controlData), mChannel(channel), mTypeFont(typeFont), mNameFont(nameFont),
      mElideTexts(elideTexts), mOverrideColour(cProjectUIUtility::GetQColour(eLCDBacklightColours(1))),
      mUseChannelColour(useChannelColour)
{
    setFixedSize(size);
    mSwitch = new cSwitchWidget(this);
    mSwitch->setObjectName(QStringLiteral("AssignSwitch"));
    mSwitch->hide();
    if (channel != nullptr)
    {
        connect(channel, &cChannel::ChannelNameChanged, this, &cChannelStripAssignWidget::ChannelNameChanged);
        connect(channel, &cChannel::ChannelColourChanged, this, &cChannelStripAssignWidget::ChannelColourChanged);
    }
    CreateUI();
}

cChannelStripAssignWidget::~cChannelStripAssignWidget() = default;

void cChannelStripAssignWidget::CreateUI()
{
    using namespace ChannelStripAssignWidgetDetail;
    const double s = Scale();
    const bool main = mChannel != nullptr && mChannel->IsMain();
    mChannelColour = mChannel != nullptr ? mChannel->GetColour() : TILE;
    mHighlight = new cHighlightWidget(this, QString(), QString(), TILE, true, false);
    mHighlight->setGeometry(0, 0, width(), height());
    mHighlight->SetHighlightColour(mUseChannelColour ? WithAlpha(mChannelColour) : TILE);
    mHighlight->SetBorderLineWidth(int(std::ceil(2 * s)));
    mHighlight->SetBorderColour(WithAlpha(mChannelColour));
    mHighlight->SetBorderHighlightColour(main ? MAIN_BORDER : mChannelColour);
    mHighlight->SetMouseReportingEnabled(true);

    const int lampWidth = int(20 * s);
    mLED = new cColouredWidget(mHighlight, LAMP_OFF);
    mLED->setObjectName(QStringLiteral("AssignLED"));
    mLED->setGeometry((width() - lampWidth) / 2, int(6 * s), lampWidth, int(10 * s));
    mLED->SetRoundedCornerFlags(7);
    mLED->SetCornerRadius(int(3 * s), int(3 * s));
    mLED->setAttribute(Qt::WA_TransparentForMouseEvents);

    UpdateChannelText();

    connect(mHighlight, &cHighlightWidget::Released, this, qOverload<QPoint>(&cChannelStripAssignWidget::Pressed));
    connect(this, &cChannelStripAssignWidget::StateChanged, mSwitch, &cSwitchWidget::SetState);
    connect(mSwitch, &cSwitchWidget::StateChangedSignal, this, &cChannelStripAssignWidget::SwitchStateChanged);
}

void cChannelStripAssignWidget::UpdateChannelText()
{
    using namespace ChannelStripAssignWidgetDetail;
    if (mTypeText != nullptr)
        mTypeText->SetText(QString());
    if (mNameText != nullptr)
        mNameText->SetText(QString());
    if (mChannel == nullptr)
        return;
    const double s = Scale();
    const int margin = int(std::ceil(2 * s));
    const int textWidth = int(width() - 2 * margin);
    const int top = int(16 * s);
    const int lineHeight = int((height() - top - margin) / 2);

    QString type = mChannel->IsMain()
                       ? cProjectUIUtility::GetMainChannelTypeDescription(
                             UBYTE(mChannel->GetChannelStripKey().mChannelStripNumber))
                       : cProjectUIUtility::GetChannelTypeShortName(mChannel->GetStripType(), true) +
                             QLatin1Char(' ') + mChannel->GetChannelNumberString();
    if (mElideTexts && TextWidth(mTypeFont, type) >= textWidth)
    {
        // "Main L/R" and the like keep their first part; a leading "/"
        // is no separator.
        type = type.trimmed();
        const int slash = type.indexOf(QLatin1Char('/'));
        if (slash > 0)
            type = type.left(slash);
    }
    if (mTypeText == nullptr)
    {
        mTypeText = new cTextDisplay(mHighlight);
        mTypeText->setObjectName(QStringLiteral("AssignTypeText"));
        mTypeText->SetAlignment(Qt::AlignCenter);
        mTypeText->setAttribute(Qt::WA_TransparentForMouseEvents);
        ApplyStyle(mTypeText, mTypeFont);
    }
    mTypeText->setGeometry((width() - textWidth) / 2, top, textWidth, lineHeight);
    mTypeText->SetText(type);

    QString name = mChannel->GetName();
    if (mElideTexts && TextWidth(mNameFont, name) >= textWidth)
    {
        const QFont font = mNameFont.mFont != nullptr ? mNameFont.mFont->mFont : QFont();
        name = QFontMetrics(font).elidedText(name, Qt::ElideRight, textWidth);
    }
    if (mNameText == nullptr)
    {
        mNameText = new cTextDisplay(mHighlight);
        mNameText->setObjectName(QStringLiteral("AssignNameText"));
        mNameText->SetAlignment(Qt::AlignCenter);
        mNameText->SetCornerRadius(int(3 * s));
        mNameText->setAttribute(Qt::WA_TransparentForMouseEvents);
        ApplyStyle(mNameText, mNameFont);
    }
    mNameText->setGeometry((width() - textWidth) / 2, top + lineHeight, textWidth, lineHeight);
    mNameText->SetText(name);
}

QString cChannelStripAssignWidget::GetTypeText() const
{
    return mTypeText != nullptr ? mTypeText->GetText() : QString();
}

QString cChannelStripAssignWidget::GetNameText() const
{
    return mNameText != nullptr ? mNameText->GetText() : QString();
}

void cChannelStripAssignWidget::CreateSwitchDriver(const char *name)
{
    if (mDriverWrapper != nullptr)
    {
        ERR_TRACE("SwitchWidgetDriver already exists!");
        return;
    }
    mDriverWrapper = new cSwitchControlDriverWrapper(mSwitch, ApplyPrefix(GetTouchScreenType(), name != nullptr ? name : ""));
}

UBYTE cChannelStripAssignWidget::MixNumberOf(const cChannel *channel)
{
    if (channel == nullptr || !(sMixerConfigurationSettings::IsCountedMixType(channel->GetStripType()) ||
                                channel->GetStripType() == MAIN_CHANNEL))
        return NO_MIX_NUMBER;
    return sRackConfiguration::Current().mMixerConfiguration.GetNumberOfMixChannel(channel->GetChannelStripKey());
}

bool cChannelStripAssignWidget::GetIsOn() const
{
    return mSwitch->GetIsOn();
}

void cChannelStripAssignWidget::Pressed(QPoint MousePos)
{
    using namespace ChannelStripAssignWidgetDetail;
    if (cUIUtility::IsNearBounds(mHighlight->geometry(), MousePos, TOUCH_MARGIN))
        Pressed();
}

void cChannelStripAssignWidget::Pressed()
{
    const bool on = mHighlight->IsHighlighted();
    if (mChannel != nullptr && mChannel->IsMain() && mWarnForMains && !on)
    {
        mMainsConfirmPending = true;
        emit MainsChannelSelectedSignal();
        return;
    }
    emit StateChanged(on ? 0 : 1);
}

void cChannelStripAssignWidget::SwitchStateChanged(UBYTE State)
{
    using namespace ChannelStripAssignWidgetDetail;
    mHighlight->Highlight(State != 0);
    mLED->SetColour(State != 0 ? mOnColour : LAMP_OFF);
    emit SwitchStateChangedSignal(State);
}

void cChannelStripAssignWidget::MainsChannelSelectedConfirmSlot(UBYTE State)
{
    if (State != 0 && mWarnForMains && mMainsConfirmPending)
        emit StateChanged(State);
    mMainsConfirmPending = false;
}

void cChannelStripAssignWidget::SetWidgetColour(QColor colour)
{
    using namespace ChannelStripAssignWidgetDetail;
    if (mUseChannelColour)
        mHighlight->SetHighlightColour(WithAlpha(colour));
    mHighlight->SetBorderColour(WithAlpha(colour));
    mHighlight->SetBorderHighlightColour(mChannel != nullptr && mChannel->IsMain() ? MAIN_BORDER : colour);
    mHighlight->update();
}

void cChannelStripAssignWidget::ChannelNameChanged(QString NewName, cChannel *Channel)
{
    Q_UNUSED(NewName)
    if (Channel != nullptr && Channel == mChannel)
        UpdateChannelText();
}

void cChannelStripAssignWidget::ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel *Channel)
{
    Q_UNUSED(LCDColour)
    if (Channel == nullptr || Channel != mChannel)
        return;
    if (!mShowOverrideColour)
        SetWidgetColour(Colour);
    mChannelColour = Colour;
}

void cChannelStripAssignWidget::ChannelColourOverrideChanged(bool ShowOverrideColour)
{
    mShowOverrideColour = ShowOverrideColour;
    SetWidgetColour(ShowOverrideColour ? mOverrideColour : mChannelColour);
}
