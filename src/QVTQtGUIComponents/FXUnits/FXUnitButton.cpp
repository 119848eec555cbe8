/*
 * Builds one rack button from a number, two names, two meters and a label-and-logo picture, and
 * keeps them in step with its unit. The constructor reads the unit's present values once, then
 * connects its signals, so later changes arrive through the slots. Names go straight to their
 * displays, routing changes run ShowHideMeters again, and a change of program reloads the logos
 * only if the unit type differs. The drawn picture depends on mOn alone, which a press does not
 * touch: the press goes to the host, and SetOn lights the button.
 */
#include "QVTQtGUIComponents/FXUnits/FXUnitButton.h"

#include "Constants/FXTypes.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/FXRackScreenProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBackPanelBase.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"
#include "QVTQtGUIComponents/FXUnits/FXUnitParent.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstdio>

namespace FXUnitButtonDetail
{
constexpr int WIDTH = 92;
constexpr int HEIGHT = 78;
// The FX return's left and right meters after its EQ.
constexpr int FX_RETURN_LEFT_METER = 31;
constexpr int FX_RETURN_RIGHT_METER = 32;
constexpr short METER_MINIMUM = -12288;
constexpr short METER_MAXIMUM = 0;
constexpr short METER_SCALE_OFFSET = 4608;
constexpr SWORD METER_ATTACK = 32767;
constexpr SWORD METER_DECAY = -384;
constexpr int NUMBER_FONT = 8;
// White, 8 pixels (the 6-point widget font), read over the dark FX screen: a
// name such as "Bus Unavailable" fits its 90 x 12 box whole.
constexpr int NAME_FONT = 18;

bool OneOf(int value, std::initializer_list<int> values)
{
    // A plain scan; an empty list gives false.
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

// A unit fed as a system FX: from inputs, direct outputs or the mixes.
bool IsSystemFXSource(eAudioSourceType type)
{
    // The back panel's own classification is used, so button and back panel agree on what counts
    // as a system FX.
    return cFXControlUnitBackPanelBase::PatchingTypeOf(type) == cFXControlUnitBackPanelBase::PATCHING_SYSTEM_FX;
}

// The channel inputs: input channel sources, the FX return input and the
// mixes' external inputs.
bool IsChannelInput(int type)
{
    // The range includes both ends: 12 matches through the list, 27 and 32 through the range,
    // while 33 matches neither.
    return OneOf(type, {8, 12, 38, 39, 40}) || (type >= 23 && type <= 32);
}
} // namespace FXUnitButtonDetail

// Without a unit the number falls back to 0, so the button reads "1" and a press still reports
// unit 0 to the host.
cFXUnitButton::cFXUnitButton(cFXUnitParent *host, cFXUnit *unit, const cControlData &controlData, QWidget *parent)
    : QWidget(parent), cControlData(controlData), mHost(host), mUnit(unit),
      mNumber(unit != nullptr ? unit->GetNumber() : 0)
{
    using namespace FXUnitButtonDetail;
    namespace P = FXRackScreenProtocol;
    const double f = cScreenScaling::GetScalingFactor();
    // The product is truncated to whole pixels: at a factor of 1.25 the button is 115 x 97, from
    // 115 and 97.5.
    setFixedSize(int(WIDTH * f), int(HEIGHT * f));
    if (cFXImages *images = cFXControlUnitBase::Artwork())
    {
        // Both label pictures are kept unscaled, as paintEvent applies the scaling. With no
        // artwork they stay null and are not drawn.
        mLabelNumberOff = QPixmap::fromImage(images->GetFXUnitLabelNumberOff());
        mLabelNumberOn = QPixmap::fromImage(images->GetFXUnitLabelNumberOn());
    }
    // Must be known before SetButtonPixmaps runs below, which picks the logos by it. Without a
    // unit it stays 0.
    if (mUnit != nullptr)
        mUnitType = mUnit->GetFXUnitType();

    const cProjectFontManager *fonts = cProjectFontManager::Instance();
    // Units count from 0 and the display from 1: unit 0 shows "1", unit 15 shows "16".
    mNumberDisplay = new cTextDisplay(QStringLiteral("%1").arg(mNumber + 1), fonts->Style(NUMBER_FONT), this);
    mNumberDisplay->SetAlignment(Qt::AlignCenter);
    mNumberDisplay->setGeometry(cQVTScreenScaling::GetScaledGeometry(1, 0, 24, 45));
    mReceivePointName = new cTextDisplay(mUnit != nullptr ? mUnit->GetFirstSourceName() : QString(),
                                         fonts->Style(NAME_FONT), this);
    mReceivePointName->SetAlignment(Qt::AlignCenter);
    mReceivePointName->setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 49, 90, 12));
    mProgramName = new cTextDisplay(mUnit != nullptr ? mUnit->GetProgramName() : QString(), fonts->Style(NAME_FONT), this);
    mProgramName->SetAlignment(Qt::AlignCenter);
    mProgramName->setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 62, 90, 12));
    // Each meter is 6 design pixels wide, so the left covers 81 to 86 and the right 86 to 91,
    // ending at the button's 92. They share one column, where the right meter, created later, lies
    // on top. Both must exist before ShowHideMeters can run, because it uses them unchecked.
    mLeftMeter = MakeMeter(81, P::UNIT_BUTTON_METER_LEFT, FX_RETURN_LEFT_METER, mLeftMeterDriver);
    mRightMeter = MakeMeter(86, P::UNIT_BUTTON_METER_RIGHT, FX_RETURN_RIGHT_METER, mRightMeterDriver);

    if (mUnit != nullptr)
    {
        // Connected only after the displays and meters exist, since the slots use them without a
        // null check.
        connect(mUnit, &cFXUnit::FirstReceivePointNameChanged, this, &cFXUnitButton::SetFXReceivePointName);
        connect(mUnit, &cFXUnit::ProgramNameChanged, this, &cFXUnitButton::SetFXProgramName);
        // The signal is overloaded, so the variant carrying the unit is named; ShowHideMeters
        // takes no argument and reads the routing afresh from the unit.
        connect(mUnit, qOverload<cFXUnit *>(&cFXUnit::ReceivePointUpdated), this, &cFXUnitButton::ShowHideMeters);
        connect(mUnit, qOverload<cFXUnit *>(&cFXUnit::SendPointUpdated), this, &cFXUnitButton::ShowHideMeters);
        connect(mUnit, &cFXUnit::ExpandedIOTypeChanged, this, &cFXUnitButton::ShowHideMeters);
        connect(mUnit, &cFXUnit::FXIsDualMonoInsert, this, &cFXUnitButton::ShowHideMeters);
        connect(mUnit, &cFXUnit::FXReturnIsShort, this, &cFXUnitButton::ShowHideMeters);
        connect(mUnit, &cFXUnit::PrimaryReceivePointForFirstAudioSendPointUpdated, this,
                &cFXUnitButton::ShowHideMeters);
        connect(mUnit, &cFXUnit::IFXDSPProgTypeChanged, this, &cFXUnitButton::IFXDSPProgTypeChanged);
    }
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this, &cFXUnitButton::ShowHideMeters);
    SetButtonPixmaps();
    ShowHideMeters();
}

cFXUnitButton::~cFXUnitButton() = default;

// Returns the meter and hands its driver back through `driver`, which is left untouched, and so
// null, when there is no unit.
cMeterWidget *cFXUnitButton::MakeMeter(int x, const char *nameFormat, int meterType, cMeterWidgetDriverWrapper *&driver)
{
    using namespace FXUnitButtonDetail;
    auto *meter = new cMeterWidget(this);
    meter->Init(METER_MINIMUM, METER_MAXIMUM, cMeterWidget::DEFAULT_METER, nullptr, METER_SCALE_OFFSET);
    meter->DisableOverlay(true);
    meter->setGeometry(cQVTScreenScaling::GetScaledGeometry(x, 0, 6, 45));
    // Without a unit there is no return to meter, and no number to name
    // the drivers by.
    if (mUnit == nullptr)
        return meter;
    char name[OBJECT_PATH_SIZE];
    // The driver's name counts units from 1, while the metering point below takes the number from
    // 0: unit 4 is named with 5 but metered as 4.
    std::snprintf(name, sizeof name, nameFormat, mNumber + 1);
    const sNetObjectName full = ApplyPrefix(GetTouchScreenType(), name);
    driver = new cMeterWidgetDriverWrapper(meter, full.mName, METER_ATTACK, METER_DECAY, false, 0);
    driver->Link(MeteringProtocol::METERING_REPEATER_NAME,
                 cMeteringUtility::GetParamPoint(SLONG(meterType), UBYTE(mNumber)), 0);
    return meter;
}

void cFXUnitButton::SetOn(bool on)
{
    // Setting the same state again costs no repaint.
    if (mOn == on)
        return;
    mOn = on;
    update();
}

QString cFXUnitButton::GetLogoText() const
{
    // Asks the unit itself rather than the remembered mUnitType, which follows only when
    // IFXDSPProgTypeChanged runs.
    return mUnit != nullptr ? ::GetFXUnitType(mUnit->GetFXUnitType()).mName : QString();
}

void cFXUnitButton::SetFXReceivePointName(const QString &name)
{
    mReceivePointName->SetText(name);
}

void cFXUnitButton::SetFXProgramName(const QString &name)
{
    mProgramName->SetText(name);
}

void cFXUnitButton::SetButtonPixmaps()
{
    // Without artwork the logos loaded earlier stay, and the load is not counted.
    cFXImages *images = cFXControlUnitBase::Artwork();
    if (images == nullptr)
        return;
    mLogoOff = QPixmap::fromImage(images->GetFXUnitButtonLogoOff(mUnitType));
    mLogoOn = QPixmap::fromImage(images->GetFXUnitButtonLogoOn(mUnitType));
    ++mLogoLoads;
}

// Works out visibility from the current routing each time, so it may run on any signal, in any
// order and repeatedly. Hidden meters keep their drivers and links.
void cFXUnitButton::ShowHideMeters()
{
    using namespace FXUnitButtonDetail;
    if (mUnit == nullptr)
    {
        mLeftMeter->hide();
        mRightMeter->hide();
        return;
    }
    const sAudioSource source = mUnit->GetAudioSourceForFirstAudioReceivePoint();
    const sAudioTarget target = mUnit->GetAudioTargetForPrimaryReceivePointForFirstAudioSendPoint();
    // Both conditions are needed to hide the pair: a system FX returning to a channel input still
    // shows its meters, as does a unit that is not fed as a system FX, whatever its target.
    if (IsSystemFXSource(source.mSourceType) && !IsChannelInput(int(target.mTargetType)))
    {
        mLeftMeter->hide();
        mRightMeter->hide();
        return;
    }
    mLeftMeter->show();
    // The left meter alone stands for a mono return; any one of these three conditions brings in
    // the right.
    mRightMeter->setVisible(mUnit->IsFXReturnShort() || cFXUnit::TreatTargetAsStereo(target) ||
                            mUnit->IsDualMonoInsert());
}

// The argument is ignored: the signal comes from mUnit, which is read directly.
void cFXUnitButton::IFXDSPProgTypeChanged(cFXUnit *)
{
    if (mUnit == nullptr)
        return;
    const int type = mUnit->GetFXUnitType();
    // A new program of the same type keeps its logo, which saves loading the pictures again.
    if (type == mUnitType)
        return;
    mUnitType = type;
    SetButtonPixmaps();
    // SetButtonPixmaps only swaps the pixmaps, so the repaint has to be requested here.
    update();
}

void cFXUnitButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The flag asks the host to have the surface's rotary let go of its widget before the
    // selection moves to another unit.
    if (mHost != nullptr)
        mHost->FXUnitSelected(static_cast<unsigned char>(mNumber), true);
}

void cFXUnitButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPixmap &label = mOn ? mLabelNumberOn : mLabelNumberOff;
    const QPixmap &logo = mOn ? mLogoOn : mLogoOff;
    const float factor = cScreenScaling::GetScalingFactor();
    // The logo starts where the scaled label ends, or at the left edge if there is no label.
    int x = 0;
    if (!label.isNull())
    {
        // Truncated like the button's own size: a label 25 wide at a factor of 1.5 is drawn 37
        // wide, and the logo begins at 37.
        const QSize size(int(float(label.width()) * factor), int(float(label.height()) * factor));
        painter.drawPixmap(QRect(QPoint(0, 0), size), label);
        x = size.width();
    }
    if (!logo.isNull())
        painter.drawPixmap(QRect(x, 0, int(float(logo.width()) * factor), int(float(logo.height()) * factor)), logo);
}
