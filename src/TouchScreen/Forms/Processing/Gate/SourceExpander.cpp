#include "TouchScreen/Forms/Processing/Gate/SourceExpander.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/GateExpanderPanelsProtocol.h"
#include "QVTCommon/RirizOdu/GateExpanderLimits.h"
#include "QVTQtGUIComponents/GRMeterScaleWidget.h"
#include "QVTQtGUIComponents/LevelIndicator.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/Processing/Gate/GatePanelArtwork.h"
#include "TouchScreen/Forms/Processing/Gate/GatePanelParts.h"

#include <QPainter>

namespace SourceExpanderDetail
{
namespace P = GateExpanderPanelsProtocol;
namespace S = ChannelSelectorProtocol;
constexpr UWORD THRESHOLD_MAX = 35840; // +12 dB
constexpr UWORD DEPTH_MIN = 32768;     // 0 dB
constexpr UWORD DEPTH_MAX = 48128;     // 60 dB
constexpr UBYTE TIMINGS = 3;
constexpr short SIDE_CHAIN_MIN = -23040;
constexpr short SIDE_CHAIN_MAX = 512;
constexpr int LABEL_X = 216;
// The project font manager's switch label styles: one for off and on, one
// for a disabled switch.
constexpr int SWITCH_LABEL = 27;
constexpr int SWITCH_LABEL_DISABLED = 48;
const char BACKGROUND[] = ":/Gate/SOURCE_EXP_BG.svg";

std::string DriverName(cNetObject *object)
{
    return object != nullptr ? std::string(object->GetName()) : std::string();
}
} // namespace SourceExpanderDetail

cSourceExpander::cSourceExpander(QFlags<cControlData::ControlFlags> flags, cExternalControllerManagerBase *manager,
                                 const std::string &prefix, QWidget *parent)
    : QWidget(parent), mFlags(flags), mManager(manager), mPrefix(prefix)
{
    setObjectName(QStringLiteral("SourceExpander"));
    resize(cGatePanelArtwork::Scaled(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT).size());
    LoadImages();
    CreateControls();
    CreateStaticAssignments();
    CreateBackgroundPixmap();
}

cSourceExpander::~cSourceExpander()
{
    // The controls and their drivers go before the images they borrow.
    const QList<QWidget *> children = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    qDeleteAll(children);
}

std::string cSourceExpander::Name(const char *text) const
{
    return mPrefix + text;
}

void cSourceExpander::LoadImages()
{
    mDepthImages = cGatePanelArtwork::RotaryImages(":/Gate/Big_Rotary_BG.svg", ":/Gate/Big_Rotary_Pressed.svg",
                                                   ":/Gate/Big_Rotary_Pointer_Depth.svg", 78);
    mThresholdImages = cGatePanelArtwork::RotaryImages(":/Gate/Big_Rotary_BG.svg", ":/Gate/Big_Rotary_Pressed.svg",
                                                       ":/Gate/Big_Rotary_Pointer_Thresh.svg", 78);
    mLevelImages = cGatePanelArtwork::LevelMeterImages(":/Gate/Meter_Big_Level_Off.svg",
                                                       ":/Gate/Meter_Big_Level_On.svg", QSize(20, 248));
    mGainReductionImages = cGatePanelArtwork::GainReductionImages(QSize(20, 248));
    mSwitchImages = cGatePanelArtwork::TwoStateImages(":/Gate/Btn_Off.svg", ":/Gate/Btn_On.svg", QSize(82, 35));
}

cSwitchWidget *cSourceExpander::MakeTimingButton(const char *name, const QString &label, const QRect &rect)
{
    using namespace SourceExpanderDetail;
    auto *button = new cSwitchWidget(this);
    button->setObjectName(QString::fromLatin1(name));
    button->SetSwitchImages(mSwitchImages.get());
    const cProjectFontManager *fonts = cProjectFontManager::Instance();
    button->SetFonts(fonts->Style(SWITCH_LABEL), fonts->Style(SWITCH_LABEL), fonts->Style(SWITCH_LABEL_DISABLED));
    button->SetLabelText(label, label);
    button->setGeometry(rect);
    return button;
}

void cSourceExpander::CreateControls()
{
    using namespace SourceExpanderDetail;
    using A = cGatePanelArtwork;
    using B = cGatePanelParts;
    const int flags = int(mFlags);
    const sFontStyle value{&cFontManager::Instance()->mScaledFont12, &A::TEXT_COLOUR};
    const sFontStyle units{&cFontManager::Instance()->mScaledFont10, &A::TEXT_COLOUR};

    mSlowSwitch = MakeTimingButton("SlowSettingsSelectSwitch", QStringLiteral("SLOW"), A::Scaled(100, 29, 82, 35));
    mMediumSwitch =
        MakeTimingButton("MediumSettingsSelectSwitch", QStringLiteral("MEDIUM"), A::Scaled(207, 29, 82, 35));
    mFastSwitch = MakeTimingButton("FastSettingsSelectSwitch", QStringLiteral("FAST"), A::Scaled(317, 29, 82, 35));
    mTimingGroup = new cRadioButtonContainer(this);
    for (cSwitchWidget *button : {mSlowSwitch, mMediumSwitch, mFastSwitch})
        mTimingGroup->AddButton(button);
    mTimingSwitch = new cSwitchWidget(this);
    mTimingSwitch->setObjectName(QStringLiteral("TimingSelectionSwitch"));
    mTimingSwitch->SetNumberOfStates(TIMINGS);
    mTimingSwitch->hide();

    mThresholdRotary = B::MakeRotary(this, flags, "SourceExpanderThresholdRotary", mThresholdImages.get(),
                                     A::Scaled(49, 124, 78, 78));
    mThresholdValue = B::MakeValueBox(this, flags, value, units, A::Scaled(42, 210, 93, 39), true);
    mThresholdUnderlay = B::MakeUnderlay(this, A::Scaled(178, 88, 49, 267));
    mThresholdMarker = new cLevelIndicator(cLevelIndicator::POINTS_RIGHT, QColor(0, 255, 150), this);
    mThresholdMarker->AlignGeometryPreScaling(178, 112, 10, 197);
    mDepthRotary = B::MakeRotary(this, flags, "ExpanderDepthRotary", mDepthImages.get(), A::Scaled(357, 124, 78, 78));
    mDepthValue = B::MakeValueBox(this, flags, value, units, A::Scaled(350, 210, 93, 39), false);
    mDepthUnderlay = B::MakeUnderlay(this, A::Scaled(258, 88, 49, 267));
    mDepthMarker = new cLevelIndicator(cLevelIndicator::POINTS_LEFT, QColor(255, 0, 0), this);
    mDepthMarker->AlignGeometryPreScaling(296, 90, 10, 262);

    mSideChainMeter = B::MakeMeter(this, "SideChainOutputMeterSrcExp", A::Scaled(192, 97, 20, 248), SIDE_CHAIN_MIN,
                                   SIDE_CHAIN_MAX, cMeterWidget::DEFAULT_METER, mLevelImages.get());
    mGainReductionMeter = B::MakeMeter(this, "GainReductionMeterSrcExp", A::Scaled(272, 97, 20, 248),
                                       GR_METER_MIN_GAIN, 0, cMeterWidget::GR_METER, mGainReductionImages.get());
    mGainReductionScale = new cGRMeterScaleWidget(2.0f, this);
    mGainReductionScale->setGeometry(A::Scaled(272 - 10, 97, 20, 248));

    using tIndexSignal = void (cRadioButtonContainer::*)(UBYTE);
    connect(mTimingGroup, static_cast<tIndexSignal>(&cRadioButtonContainer::UserButtonSelection), this,
            &cSourceExpander::HandleRadioTimingButtonSelectionChanges);
    connect(mTimingSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cSourceExpander::HandleExpanderTimingSelectionChanges);
}

void cSourceExpander::CreateStaticAssignments()
{
    using namespace SourceExpanderDetail;
    using B = cGatePanelParts;
    B::LinkMeters(mSideChainMeter, Name(P::SOURCE_SIDE_CHAIN_METER), mGainReductionMeter, Name(P::SOURCE_GR_METER),
                  &mSideChainMeterDriver, &mGainReductionMeterDriver);

    mTimingDriver = new cSwitchControlDriverWrapper(mTimingSwitch, Name(P::TIMING_SWITCH).c_str());
    mTimingSwitch->setObjectName(QStringLiteral("TimingSelectionSwitch"));
    B::LinkBothWays(S::PARAM_GATE_TIMING_SELECTION, DriverName(mTimingDriver->GetAudioObject()));

    mThresholdDriver = new cUserControlDriverWrapper(
        &CC_FORMAT_GAIN_DB_1DP, mThresholdRotary, Name(P::SOURCE_THRESHOLD_EDIT).c_str(),
        cGateExpanderLimits::SOURCE_EXPANDER_UPPER_THRESHOLD_MIN, THRESHOLD_MAX, false, mManager);
    mThresholdRotary->setObjectName(QStringLiteral("SourceExpanderThresholdRotary"));
    mThresholdValue->ConnectToValueInterpreter(mThresholdDriver->GetValueInterpreter());
    B::LinkBothWays(S::PARAM_GATE_UPPER_THRESHOLD, DriverName(mThresholdDriver->GetAudioObject()));
    mThresholdMarkerDriver = B::MakeMarkerDriver(this, mThresholdMarker, Name(P::SOURCE_THRESHOLD_MARKER),
                                                 cGateExpanderLimits::SOURCE_EXPANDER_UPPER_THRESHOLD_MIN,
                                                 THRESHOLD_MAX, false, S::PARAM_GATE_UPPER_THRESHOLD);

    mDepthDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mDepthRotary,
                                                 Name(P::SOURCE_DEPTH).c_str(), DEPTH_MIN, DEPTH_MAX, false,
                                                 mManager);
    mDepthRotary->setObjectName(QStringLiteral("ExpanderDepthRotary"));
    mDepthValue->ConnectToValueInterpreter(mDepthDriver->GetValueInterpreter());
    B::LinkBothWays(S::PARAM_GATE_DEPTH, DriverName(mDepthDriver->GetAudioObject()));
    mDepthMarkerDriver = B::MakeMarkerDriver(this, mDepthMarker, Name(P::SOURCE_DEPTH_MARKER), DEPTH_MIN,
                                             DEPTH_MAX, true, S::PARAM_GATE_DEPTH);
}

void cSourceExpander::HandleRadioTimingButtonSelectionChanges(unsigned char index)
{
    if (index >= SourceExpanderDetail::TIMINGS)
    {
        ERR_TRACE("Timing Switch Selection out of range: %d", int(index));
        return;
    }
    mTimingSwitch->SetState(index);
}

void cSourceExpander::HandleExpanderTimingSelectionChanges(unsigned char state)
{
    if (state >= SourceExpanderDetail::TIMINGS)
    {
        ERR_TRACE("TimingSelection out of range: %d", int(state));
        return;
    }
    mTimingGroup->SetSelectedButtonIndex(state);
}

void cSourceExpander::DisconnectThreshold()
{
    // Asks for the connection: the threshold takes the surface's control.
    mThresholdRotary->PublicRequestConnection();
}

void cSourceExpander::CreateBackgroundPixmap()
{
    if (mSideChainMeter == nullptr)
        return;
    mBackground = cGatePanelArtwork::CreateBackgroundPixmap(
        QString::fromLatin1(SourceExpanderDetail::BACKGROUND), size(),
        SourceExpanderDetail::LABEL_X * cScreenScaling::GetScalingFactor(), mSideChainMeter->geometry());
    cGatePanelArtwork::CreateUnderlayImages(mBackground, {mThresholdUnderlay, mDepthUnderlay});
}

void cSourceExpander::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    CreateBackgroundPixmap();
}

void cSourceExpander::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, mBackground);
}
