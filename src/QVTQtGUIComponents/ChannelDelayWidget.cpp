/*
 * Builds one delay tile: a channel label and name above a delay value, with an in/out switch
 * below. The constructor creates the widgets and their drivers, then links both drivers to the
 * channel's delay object, and last forwards changes of either control as DelayValueChanged. Units
 * and temperature act on the value interpreter behind the readout. A missing or unsuitable channel
 * is traced and leaves a tile that is drawn but not linked.
 */
#include "QVTQtGUIComponents/ChannelDelayWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/DelayProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/ProjectCCFormat.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <cstdio>

namespace ChannelDelayWidgetDetail
{
// Tiles, labels and control names count channels within their strip type.
int StripNumber(const cChannel *channel) { return int(channel->GetChannelStripKey().mChannelStripNumber); }

// The in/out switch works on the bypass parameter, which is why it is shown inverted.
constexpr UWORD P_DELAY = DelayProtocol::P_DELAY;
constexpr UWORD P_IN_OUT = DelayProtocol::P_BYPASS;

// The font styles below take the addresses of these colours, so they must live as long as the
// program uses a style.
const QColor WHITE(0xFF, 0xFF, 0xFF);
const QColor SILVER(0xD1, 0xD3, 0xD4);

sFontStyle ValueStyle() { return {&cFontManager::Instance()->mScaledFont12, &WHITE}; }
sFontStyle NameStyle() { return {&cFontManager::Instance()->mScaledFont10, &SILVER}; }

// Rounds to the nearest pixel: 55 at a factor of 1.25 is 68.75 and gives 69.
int Scaled(double length) { return int(length * cScreenScaling::GetScalingFactor() + 0.5); }

// An unknown unit is traced and shown in the first format of the table, so the index never runs
// past its end.
const cJTCCFormat *UnitFormat(UBYTE units)
{
    if (units >= NUMBER_OF_DELAY_UNITS)
    {
        ERR_TRACE("Unknown delay units %d", int(units));
        units = 0;
    }
    return DELAY_UNITS[units].mFormat;
}
} // namespace ChannelDelayWidgetDetail

// Linear approximation in metres per second: 20 degrees give 331.3 + 12.12 = 343.42.
float cChannelDelayWidget::SpeedOfSound(float degreesCelsius)
{
    return 331.3f + 0.606f * degreesCelsius;
}

cChannelDelayWidget::cChannelDelayWidget(UBYTE units, float degreesCelsius, const QSize &size,
                                         const cControlData &controlData, cChannel *channel, QWidget *parent)
    : QWidget(parent), cControlData(controlData), mChannel(channel)
{
    // The size comes first because CreateUI lays everything out from width() and height(); the
    // assignments come after it because they use the drivers it creates.
    setFixedSize(size);
    CreateUI(units, degreesCelsius);
    CreateAssignments(0);
    if (mChannel != nullptr)
        connect(mChannel, &cChannel::ChannelNameChanged, this,
                [this](const QString &name, cChannel *) { ChannelNameChanged(name); });
    // Value and switch share one signal, since IsZeroDelay depends on both.
    connect(mValueDriver, &cUserControlDriverWrapper::ValueChangedSignal, this, &cChannelDelayWidget::DelayValueChanged);
    connect(mInOut, &cSwitchWidget::StateChangedSignal, this, [this](UBYTE) { emit DelayValueChanged(); });
}

cChannelDelayWidget::~cChannelDelayWidget() = default;

// Strip numbers count from 0 and names from 1: input strip 0 is "Input Channel 1 Delay TextField".
// Mix outputs put the numeric strip type first and pad the number to two digits, which
// SwitchControlName does not. The name is empty for a null channel or any other kind.
QByteArray cChannelDelayWidget::ValueControlName(const cChannel *channel)
{
    char name[64] = {};
    if (channel != nullptr && channel->IsInput())
        std::snprintf(name, sizeof name, "Input Channel %d Delay TextField",
                      ChannelDelayWidgetDetail::StripNumber(channel) + 1);
    else if (channel != nullptr && channel->IsMixOutput())
        std::snprintf(name, sizeof name, "%d Channel %02d Delay TextField", int(channel->GetStripType()),
                      ChannelDelayWidgetDetail::StripNumber(channel) + 1);
    return QByteArray(name);
}

QByteArray cChannelDelayWidget::SwitchControlName(const cChannel *channel)
{
    char name[64] = {};
    if (channel != nullptr && channel->IsInput())
        std::snprintf(name, sizeof name, "Input Channel %d Delay Bypass Switch",
                      ChannelDelayWidgetDetail::StripNumber(channel) + 1);
    else if (channel != nullptr && channel->IsMixOutput())
        std::snprintf(name, sizeof name, "%d Channel %d Delay Bypass Switch", int(channel->GetStripType()),
                      ChannelDelayWidgetDetail::StripNumber(channel) + 1);
    return QByteArray(name);
}

// Main channels have a description of their own and return before any number is made. A stereo
// input shows both halves: strip 6 reads 7/8 after its type name. Other stereo channels show a
// single number.
QString cChannelDelayWidget::ChannelLabel() const
{
    if (mChannel == nullptr)
        return QString();
    if (mChannel->IsMain())
        return cProjectUIUtility::GetMainChannelTypeDescription(UBYTE(ChannelDelayWidgetDetail::StripNumber(mChannel)));
    const int number = ChannelDelayWidgetDetail::StripNumber(mChannel) + 1;
    QString numberText = QString::number(number);
    if (mChannel->IsInput() && mChannel->IsStereo())
        numberText = QCoreApplication::translate("cUIArgumentOrderTr", "%1/%2",
                                                 "Stereo channel separator - %1:Left channel number, "
                                                 "%2:Right channel number")
                         .arg(number)
                         .arg(number + 1);
    return tr("%1 %2", "%1:Channel type, %2:Channel number")
        .arg(cProjectUIUtility::GetChannelTypeShortName(mChannel->GetStripType(), true), numberText);
}

void cChannelDelayWidget::CreateUI(UBYTE units, float degreesCelsius)
{
    using namespace ChannelDelayWidgetDetail;
    const int w = width();
    const int h = height();

    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("DelayTilePanel"));
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->setGeometry(0, 0, w, h);

    const bool known = mChannel != nullptr && (mChannel->IsInput() || mChannel->IsMixOutput());
    // Only traced: the tile is still built, with empty control names, so the later code can rely
    // on the widgets and drivers existing.
    if (!known)
        ERR_TRACE("Channel is not of type Input or Mix Output!");
    mValue = new cValueWidget(0, this);
    mValue->setFixedSize(Scaled(70), Scaled(40));
    mValue->Init(ValueStyle(), cValueWidget::SLIDER);
    mValue->SetMousePressRedirect(false);
    mValue->SetMouseReleaseRedirect(false);
    const cJTCCFormat *format = UnitFormat(units);
    // Anything that is not an input, a null channel included, gets the mix limit.
    const UWORD maximum = mChannel != nullptr && mChannel->IsInput() ? DelayProtocol::MAXIMUM_INPUT_DELAY
                                                                     : DelayProtocol::MAXIMUM_MIX_DELAY;
    mValueDriver = new cUserControlDriverWrapper(format, mValue, ValueControlName(mChannel).constData(), 0, maximum,
                                                 false, GetExternalControllerManager());
    // For distance formats the interpreter's exponent carries the speed of sound needed to turn a
    // delay into a length.
    if (IsDelayDistanceFormat(format))
        mValueDriver->GetValueInterpreter()->SetExponent(SpeedOfSound(degreesCelsius));
    mValue->ConnectToValueInterpreter(mValueDriver->GetValueInterpreter());
    const QString stereo = mChannel != nullptr && mChannel->IsStereo() ? QStringLiteral("Stereo") : QString();
    // Counts from 1, leaving 0 to mean no channel.
    const int strip = mChannel != nullptr ? StripNumber(mChannel) + 1 : 0;
    mValue->SetDynamicName(QStringLiteral("%1DelayValueChannel").arg(stereo), UBYTE(strip));

    mName = new cTextDisplay(this);
    mName->SetFontStyle(NameStyle());
    mName->SetAlignment(Qt::AlignCenter);
    mName->setObjectName(QStringLiteral("DelayChannelName"));
    mTypeNumber = new cTextDisplay(ChannelLabel(), ValueStyle(), this);
    mTypeNumber->SetAlignment(Qt::AlignCenter);
    mTypeNumber->setObjectName(QStringLiteral("DelayChannelLabel"));
    auto *inner = new cLabeledComponent(mTypeNumber, mName, this);
    inner->setObjectName(QStringLiteral("DelayChannelTitle"));
    mLabel = new cLabeledComponent(this);
    mLabel->Init(inner, mValue, 2, LABEL_ALIGNMENT_ABOVE);
    mLabel->setObjectName(QStringLiteral("DelayTileLabel"));
    // In a tile of 200 by 100 the label is 180 wide at x 10 and spans y 5 to 85. The switch starts
    // at y 70 and so overlaps it; being created later, it lies on top and receives the touches
    // there.
    const int labelWidth = int(0.9 * w);
    mLabel->setGeometry((w - labelWidth) / 2, int(0.05 * h), labelWidth, int(0.8 * h));
    // Has to follow setGeometry, because the name is shortened to the label's width.
    ChannelNameChanged(mChannel != nullptr ? mChannel->GetName() : QString());

    mInOut = new cSwitchWidget(this);
    mInOut->SetMousePressRedirect(false);
    mInOut->SetMouseReleaseRedirect(false);
    // Latching on a release inside the switch: a touch that slides off it
    // leaves the delay as it was.
    mInOut->SetPressActivated(false);
    mInOut->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"));
    const cProjectFontManager *fonts = cProjectFontManager::Instance();
    mInOut->SetFonts(fonts->Style(27), fonts->Style(27), fonts->Style(48));
    mInOut->SetLabelText(tr("Out"), tr("In"));
    mInOut->SetInverted(true);
    mInOut->setFixedSize(Scaled(55), Scaled(30));
    mInOut->move((w - mInOut->width()) / 2, int(0.7 * h));
    mInOutDriver = new cSwitchControlDriverWrapper(mInOut, SwitchControlName(mChannel).constData());
    mInOut->SetDynamicName(QStringLiteral("%1BypassChannel").arg(stereo), UBYTE(strip));
}

// Links both controls to the delay object of the channel and passes `remove` on to the two drivers
// unchanged.
void cChannelDelayWidget::CreateAssignments(UBYTE remove)
{
    using namespace ChannelDelayWidgetDetail;
    if (mChannel == nullptr || !(mChannel->IsInput() || mChannel->IsMixOutput()))
    {
        ERR_TRACE("Cannot Create Assignment. Channel is not of type Input or Mix Output!");
        return;
    }
    // A stereo pair is linked through its left channel alone; the right one is refused.
    if (!mChannel->IsLeftHandSide())
    {
        ERR_TRACE("Input delay widget trying to link RHS of stereo channel.");
        return;
    }
    const std::string prefix = cDiscovery::NamePrefix();
    char name[128] = {};
    // Inputs are numbered by strip and mixes by mix number, both from 1 in the object name, while
    // the control names use the strip number for both.
    if (mChannel->IsInput())
        std::snprintf(name, sizeof name, DelayProtocol::INPUT_INTERMEDIATE_NAME,
                      ChannelDelayWidgetDetail::StripNumber(mChannel) + 1);
    else
        std::snprintf(name, sizeof name, DelayProtocol::MIX_INTERMEDIATE_NAME, int(mChannel->GetMixNumber()) + 1);
    const std::string object = prefix + name;
    // One object serves both controls; only the parameter differs.
    mValueDriver->Link(object.c_str(), P_DELAY, remove, true);
    mInOutDriver->Link(object.c_str(), P_IN_OUT, remove, 1);
}

void cChannelDelayWidget::SetTemperature(float degreesCelsius)
{
    mValueDriver->GetValueInterpreter()->SetExponent(SpeedOfSound(degreesCelsius));
}

void cChannelDelayWidget::DelayUnitsChanged(UBYTE units)
{
    mValueDriver->GetValueInterpreter()->SetFormat(ChannelDelayWidgetDetail::UnitFormat(units));
}

// Counts as zero when the delay is switched out, whatever its value, or when the interpreter's
// value is 0.
bool cChannelDelayWidget::IsZeroDelay() const
{
    // The switch is shown inverted: state 1 is the delay switched out.
    return mInOut->mCurrentState != 0 || mValueDriver->GetValueInterpreter()->GetCurrentValue() == 0;
}

QString cChannelDelayWidget::GetLabelText() const { return mTypeNumber->GetText(); }

QString cChannelDelayWidget::GetNameText() const { return mName->GetText(); }

// Measures with the font that mName is drawn in, so the cut fits. The shortened text is what gets
// stored, and GetNameText returns it rather than the full name.
void cChannelDelayWidget::ChannelNameChanged(QString Name)
{
    const QFontMetrics metrics(ChannelDelayWidgetDetail::NameStyle().mFont->mFont);
    mName->SetText(metrics.elidedText(Name, Qt::ElideRight, mLabel->width()));
}
