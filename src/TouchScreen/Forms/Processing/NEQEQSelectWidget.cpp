/*
 * Holds two numbers, the EQ type and the pass filter's slope code, and turns them into the states
 * of three switches. Both can change from two directions: a press hands the new number to a driver
 * and updates the switches at once, while a driver's ValueChanged signal runs the display handlers
 * for a number that comes from outside. The shelf, pass and slope codes differ between the low and
 * the high side, so they are taken from helpers that ask for the side. Until Init has made the
 * drivers, presses change just the display.
 */
#include "TouchScreen/Forms/Processing/NEQEQSelectWidget.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/NEQ12BandProtocol.h"
#include "QVTQtGUIComponents/NEQImages.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <QBoxLayout>

namespace NEQEQSelectWidgetDetail
{
// The selector's drivers report every change of their value.
constexpr UBYTE READ_REPORT_PERIOD = 50;

// The result is a temporary at the call sites, so its constData() is valid only until the end of
// the full expression that calls this.
QByteArray Name(const char *format, const char *prefix)
{
    return QString::asprintf(format, prefix).toUtf8();
}
} // namespace NEQEQSelectWidgetDetail

cNEQEQSelectWidget::cNEQEQSelectWidget(QWidget *parent, cEQTypeSwitchDriver::eEQFrequency side,
                                       Qt::Orientation orientation)
    : QWidget(parent), mSide(side)
{
    mBell = new cSwitchWidget(this);
    mBell->setObjectName(QStringLiteral("mBellSelectSwitch"));
    mShelf = new cSwitchWidget(this);
    mShelf->setObjectName(QStringLiteral("mShelfSelectSwitch"));
    mPass = new cSwitchWidget(this);
    mPass->setObjectName(QStringLiteral("mPassSelectSwitch"));
    // Without the images the switches are still built, laid out and connected; the trace is the
    // only other effect.
    if (cNEQImages *images = cNEQImages::Held())
    {
        mBell->SetSwitchImages(IsHigh() ? images->GetHFBellSwitchImages() : images->GetLFBellSwitchImages());
        mShelf->SetSwitchImages(IsHigh() ? images->GetHFShelfSwitchImages() : images->GetLFShelfSwitchImages());
        mPass->SetSwitchImages(IsHigh() ? images->GetHFLPassSwitchImages() : images->GetLFHPassSwitchImages());
    }
    else
        ERR_TRACE("not wired: the NEQ images of the UI manager holder");
    mBell->SetMouseControlSuspended(true);
    mShelf->SetMouseControlSuspended(true);
    mPass->SetPressActivated(false);
    mPass->SetMouseControlSuspended(true);
    QBoxLayout *layout = orientation == Qt::Horizontal ? static_cast<QBoxLayout *>(new QHBoxLayout(this))
                                                       : static_cast<QBoxLayout *>(new QVBoxLayout(this));
    layout->setContentsMargins(0, 0, 0, 0);
    // Must follow the creation of the layout, since SetButtonSpacing does nothing while the widget
    // has none.
    SetButtonSpacing(int(DEFAULT_BUTTON_SPACING * cScreenScaling::GetScalingFactor()));
    layout->addWidget(mShelf);
    layout->addWidget(mBell);
    layout->addWidget(mPass);
    SetButtonSize(DEFAULT_BUTTON_WIDTH, DEFAULT_BUTTON_HEIGHT);
    connect(mBell, &cSwitchWidget::Pressed, this, &cNEQEQSelectWidget::BellButtonPressed);
    connect(mShelf, &cSwitchWidget::Pressed, this, &cNEQEQSelectWidget::ShelfButtonPressed);
    connect(mPass, &cSwitchWidget::Pressed, this, &cNEQEQSelectWidget::PassButtonPressed);
    // Gives the switches a defined start without a driver: type 0 lights the bell, and slope code
    // 0 puts the pass switch in state 0, unlit.
    HandleEQTypeChange(0);
}

cNEQEQSelectWidget::~cNEQEQSelectWidget()
{
    // The lock lasts to the end of this body, so both drivers are destroyed while it is held; the
    // child switches go later, in QWidget's destructor.
    cSyscallPollLocker lock;
    mEQTypeDriver.reset();
    mPassTypeDriver.reset();
}

void cNEQEQSelectWidget::Init(const char *prefix)
{
    using namespace NEQEQSelectWidgetDetail;
    namespace S = ChannelSelectorProtocol;
    if (mEQTypeDriver != nullptr)
    {
        ERR_TRACE("Trying to setup %s on a previously set up cNEQEQSelectWidget!", prefix);
        return;
    }
    const std::string selector = ProcessingLinks::SurfacePrefix() + S::LITE_OBJECT_NAME;
    {
        cSyscallPollLocker lock;
        mEQTypeDriver = std::make_unique<cQtSignalSlotSwitchDriver>(
            Name(NEQ12BandProtocol::EQ_TYPE_NAME, prefix).constData(), READ_REPORT_PERIOD, true);
        mPassTypeDriver = std::make_unique<cQtSignalSlotSwitchDriver>(
            Name(NEQ12BandProtocol::PASS_TYPE_NAME, prefix).constData(), READ_REPORT_PERIOD, true);
        mEQTypeDriver->Link(selector.c_str(), IsHigh() ? S::PARAM_GEQ12_BAND_12_TYPE : S::PARAM_GEQ12_BAND_1_TYPE,
                            false, true, true);
        mPassTypeDriver->Link(selector.c_str(), IsHigh() ? S::PARAM_GEQ_LPF_TYPE : S::PARAM_GEQ_HPF_TYPE, false, true,
                              true);
    }
    // From here a value from the driver takes the same path as the start value set in the
    // constructor.
    connect(mEQTypeDriver.get(), qOverload<int>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cNEQEQSelectWidget::HandleEQTypeChange);
    connect(mPassTypeDriver.get(), qOverload<int>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cNEQEQSelectWidget::HandleFilterPassTypeChange);
}

void cNEQEQSelectWidget::SetButtonSize(int width, int height)
{
    for (cSwitchWidget *button : {mShelf, mBell, mPass})
        button->setFixedSize(width, height);
}

void cNEQEQSelectWidget::SetButtonSpacing(int spacing)
{
    if (layout() != nullptr)
        layout()->setSpacing(spacing);
}

// The same code can mean different slopes on the two sides: code 2 is the second entry on the low
// side and gives 2, but the third on the high side and gives 4.
int cNEQEQSelectWidget::PassBase(int code) const
{
    const int codes[3] = {0, IsHigh() ? 1 : 2, IsHigh() ? 2 : 4};
    for (int i = 0; i < 3; ++i)
        if (codes[i] == code)
            return 2 * i;
    return -1;
}

// Steps through the side's codes and wraps: 0, 1, 2, 0 on the high side and 0, 2, 4, 0 on the low
// side. An unlisted code also restarts at 0.
int cNEQEQSelectWidget::NextPassType(int code) const
{
    const int base = PassBase(code);
    if (base < 0 || base == 4)
        return 0;
    const int codes[3] = {0, IsHigh() ? 1 : 2, IsHigh() ? 2 : 4};
    return codes[base / 2 + 1];
}

void cNEQEQSelectWidget::Send(cQtSignalSlotSwitchDriver *driver, int value)
{
    if (driver != nullptr)
        driver->SetValue(value);
}

void cNEQEQSelectWidget::BellButtonPressed()
{
    // The type is already selected, so nothing is sent and the switches stay as they are.
    if (mEQType == 0)
        return;
    Send(mEQTypeDriver.get(), 0);
    mEQType = 0;
    mBell->SetState(1);
    mShelf->SetState(0);
    UpdatePassButtonForEQTypeChange(false);
}

void cNEQEQSelectWidget::ShelfButtonPressed()
{
    if (mEQType == ShelfType())
        return;
    Send(mEQTypeDriver.get(), ShelfType());
    mEQType = ShelfType();
    mBell->SetState(0);
    mShelf->SetState(1);
    UpdatePassButtonForEQTypeChange(false);
}

void cNEQEQSelectWidget::PassButtonPressed()
{
    // The pass filter is already selected, so this press changes the slope and leaves the type
    // alone.
    if (mEQType == PassType())
    {
        const int next = NextPassType(mPassType);
        if (next != mPassType)
            Send(mPassTypeDriver.get(), next);
        // Uses the driver's handler to store and show the new slope at once, without waiting for a
        // report.
        HandleFilterPassTypeChange(next);
        return;
    }
    // Coming from bell or shelf, the press selects the pass type and keeps the stored slope.
    Send(mEQTypeDriver.get(), PassType());
    mEQType = PassType();
    mBell->SetState(0);
    mShelf->SetState(0);
    UpdatePassButtonForEQTypeChange(true);
}

void cNEQEQSelectWidget::HandleEQTypeChange(int EQType)
{
    // Stored before the check, so GetEQType returns an unlisted type too, while the switches keep
    // their last states.
    mEQType = EQType;
    if (EQType == 0 || EQType == ShelfType() || EQType == PassType())
    {
        mBell->SetState(EQType == 0 ? 1 : 0);
        mShelf->SetState(EQType == ShelfType() ? 1 : 0);
        UpdatePassButtonForEQTypeChange(EQType == PassType());
    }
    else
        ERR_TRACE("Unhandled LF Type: %d", EQType);
}

void cNEQEQSelectWidget::HandleFilterPassTypeChange(int FiltType)
{
    mPassType = FiltType;
    UpdatePassButtonForEQTypeChange(mEQType == PassType());
}

void cNEQEQSelectWidget::UpdatePassButtonForEQTypeChange(bool IsPass)
{
    // Each slope has a pair of states, unlit then lit: low side code 2 gives base 2, so state 2
    // when another type is selected and 3 when pass is. An unlisted code leaves the switch as it
    // was.
    const int base = PassBase(mPassType);
    if (base >= 0)
        mPass->SetState(UBYTE(base + (IsPass ? 1 : 0)));
}
