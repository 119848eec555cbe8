/*
 * Turns taps into switch states and switch states into what the tile shows. A tap travels from the
 * highlight's Released signal through both Pressed() overloads to StateChanged, which sets the
 * hidden switch. The switch reports back to SwitchStateChanged(), and highlight and lamp change
 * there, not at the tap. A state that reaches the switch through its driver takes that same last
 * step, so both origins look alike.
 */
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/HighlightWidget.h"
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
constexpr int TOUCH_MARGIN = 20;

// Falls back to the default font, so that text can be measured for a style without one.
QFont FontOf(const sFontStyle &style)
{
    return style.mFont != nullptr ? style.mFont->mFont : QFont();
}
} // namespace ChannelStripAssignWidgetDetail

cChannelStripAssignWidget::cChannelStripAssignWidget(QSize size, cChannel *channel, const cControlData &controlData,
                                                     QWidget *parent, bool useChannelColour, sFontStyle typeFont,
                                                     sFontStyle nameFont, bool elideTexts)
    : cChannelStripAssignWidgetBase(size, channel, controlData, parent, useChannelColour), mTypeFont(typeFont),
      mNameFont(nameFont), mElideTexts(elideTexts)
{
    // Holds the state and is never shown. It must exist before CreateUI(), which connects to it.
    mSwitch = new cSwitchWidget(this);
    mSwitch->setObjectName(QStringLiteral("AssignSwitch"));
    mSwitch->hide();
    CreateUI();
}

cChannelStripAssignWidget::~cChannelStripAssignWidget() = default;

void cChannelStripAssignWidget::CreateUI()
{
    const double s = cScreenScaling::GetScalingFactor();
    mHighlight->SetMouseReportingEnabled(true);

    const int lampWidth = int(20 * s);
    mLED = NewLamp();
    mLED->setObjectName(QStringLiteral("AssignLED"));
    // At a factor of 1 the lamp covers heights 6 to 16, just above the text, which starts at 16.
    // On a tile 100 wide it sits at (100 - 20) / 2 = 40.
    mLED->setGeometry((width() - lampWidth) / 2, int(6 * s), lampWidth, int(10 * s));

    // The base constructor does not fill in the texts, as this class's override is not reachable
    // from there, so it happens here.
    UpdateChannelText();

    connect(mHighlight, &cHighlightWidget::Released, this, qOverload<QPoint>(&cChannelStripAssignWidget::Pressed));
    connect(this, &cChannelStripAssignWidget::StateChanged, mSwitch, &cSwitchWidget::SetState);
    connect(mSwitch, &cSwitchWidget::StateChangedSignal, this, &cChannelStripAssignWidget::SwitchStateChanged);
}

// Runs at construction and again when the base reports a new channel name. The displays are
// created on first need and reused later. Both are cleared first, so a tile without a channel
// shows no old text.
void cChannelStripAssignWidget::UpdateChannelText()
{
    using namespace ChannelStripAssignWidgetDetail;
    if (mTypeText != nullptr)
        mTypeText->SetText(QString());
    if (mNameText != nullptr)
        mNameText->SetText(QString());
    if (mChannel == nullptr)
        return;
    const double s = cScreenScaling::GetScalingFactor();
    const int margin = int(std::ceil(2 * s));
    const int textWidth = int(width() - 2 * margin);
    const int top = int(16 * s);
    const int lineHeight = int((height() - top - margin) / 2);

    QString type = TypeText(mChannel);
    // A text exactly as wide as the line counts as too long. The type loses what follows its
    // slash, whereas the name below ends in an ellipsis; without mElideTexts both go to the
    // display in full.
    if (mElideTexts && QFontMetrics(FontOf(mTypeFont)).horizontalAdvance(type) >= textWidth)
        type = ShortenedTypeText(type);
    if (mTypeText == nullptr)
        mTypeText = NewText("AssignTypeText", mTypeFont);
    mTypeText->setGeometry((width() - textWidth) / 2, top, textWidth, lineHeight);
    mTypeText->SetText(type);

    QString name = mChannel->GetName();
    const QFontMetrics nameMetrics(FontOf(mNameFont));
    if (mElideTexts && nameMetrics.horizontalAdvance(name) >= textWidth)
        name = nameMetrics.elidedText(name, Qt::ElideRight, textWidth);
    if (mNameText == nullptr)
    {
        mNameText = NewText("AssignNameText", mNameFont);
        mNameText->SetCornerRadius(int(3 * s));
    }
    mNameText->setGeometry((width() - textWidth) / 2, top + lineHeight, textWidth, lineHeight);
    mNameText->SetText(name);
}

QString cChannelStripAssignWidget::ShortenedTypeText(QString type)
{
    // "In 1/2" and the like keep their first part; a leading "/" is no
    // separator.
    type = type.trimmed();
    // The index is -1 without a slash and 0 for a leading one, and both leave the text whole. For
    // "In 1/2" it is 4, giving "In 1".
    const int slash = type.indexOf(QLatin1Char('/'));
    return slash > 0 ? type.left(slash) : type;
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

void cChannelStripAssignWidget::LinkToMixParameter(const std::string &objectName, UWORD offset, UBYTE number)
{
    LinkDriverToMixParameter(mDriverWrapper, objectName, offset, number, false);
}

bool cChannelStripAssignWidget::GetIsOn() const
{
    return mSwitch->GetIsOn();
}

// A release counts as a tap if it is within 20 pixels, not scaled, of the highlight's bounds; a
// finger that was dragged further away changes nothing.
void cChannelStripAssignWidget::Pressed(QPoint MousePos)
{
    using namespace ChannelStripAssignWidgetDetail;
    if (cUIUtility::IsNearBounds(mHighlight->geometry(), MousePos, TOUCH_MARGIN))
        Pressed();
}

void cChannelStripAssignWidget::Pressed()
{
    // The highlight follows the state the switch last reported, so it tells whether this tap is to
    // switch on or off. Switching a main mix off needs no question.
    const bool on = mHighlight->IsHighlighted();
    if (IsMainMix(mChannel) && mWarnForMains && !on)
    {
        // Set before the signal, because a directly connected owner may answer while the emit is
        // still running, and the answer is ignored unless it is pending.
        mMainsConfirmPending = true;
        emit MainsChannelSelectedSignal();
        return;
    }
    emit StateChanged(on ? 0 : 1);
}

void cChannelStripAssignWidget::SwitchStateChanged(UBYTE State)
{
    mHighlight->Highlight(State != 0);
    SetLamp(mLED, State != 0, mOnColour);
    emit SwitchStateChangedSignal(State);
}

// The container passes an answer to all its main-mix tiles, so the pending flag makes sure that
// just a tile that asked reacts. An answer of 0 leaves the switch off, and any answer ends the
// question, so a stray second one has no effect.
void cChannelStripAssignWidget::MainsChannelSelectedConfirmSlot(UBYTE State)
{
    if (State != 0 && mWarnForMains && mMainsConfirmPending)
        emit StateChanged(State);
    mMainsConfirmPending = false;
}
