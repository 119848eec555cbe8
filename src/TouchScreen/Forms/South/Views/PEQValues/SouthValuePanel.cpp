/*
 * Turns a mode into a band and ties that band's widgets to the channel selector. Init names the
 * panel, builds the read-outs and calls CreateBandAssignments, which links them and, for the outer
 * bands, makes the type indicator's wrapper and a type driver. That driver's ValueChanged signal
 * comes back to UpdateEQType, which passes the type to the display. An inner band has no such
 * driver, so its read-outs stay as they were built.
 */
#include "TouchScreen/Forms/South/Views/PEQValues/SouthValuePanel.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/SouthGraphViewsProtocol.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Processing/EQTypeSwitchDriverWrapper.h"
#include "TouchScreen/Forms/South/Views/PEQValues/SouthValueDisplay.h"
#include "TouchScreen/Forms/South/Views/PEQValues/SouthValueForms.h"

namespace SouthValuePanelDetail
{
constexpr UBYTE LF_BAND = 0;
constexpr UBYTE HF_BAND = 3;
// The inner bands' indicator always shows a bell.
constexpr UBYTE BELL_STATE = 1;
// How often the band-type driver re-reports its value (in reads).
constexpr UBYTE READ_REPORT_PERIOD = 50;
constexpr int TITLE_HEIGHT = 32;
} // namespace SouthValuePanelDetail

// The lock is held until the delete has returned. Deleting through QObject runs the driver's own
// destructor, as QObject's is virtual.
void cSouthValuePanel::sLockedDelete::operator()(QObject *driver) const
{
    cSyscallPollLocker lock;
    delete driver;
}

cSouthValuePanel::cSouthValuePanel(const cControlData &controlData, QWidget *parent)
    : cStyledPanel(parent), mUi(std::make_unique<Ui::cSouthValuePanel>(controlData))
{
    mUi->setupUi(this);
    // This is done before Init has made the value widgets, which is why Init scales the children
    // again at its end.
    cQVTScreenScaling::ScaleWidget(this);
}

// The order is spelled out because members would otherwise go in reverse order of declaration, the
// type driver before the wrapper. The indicator is still alive here, since the Qt children are
// deleted later by the base class.
cSouthValuePanel::~cSouthValuePanel()
{
    mBandTypeSwitchWrapper.reset();
    mBandTypeDriver.reset();
    mUi.reset();
}

cSwitchWidget *cSouthValuePanel::GetBandTypeSwitch() const
{
    return mUi->mBandTypeSwitch;
}

cSouthValueDisplay *cSouthValuePanel::GetValueDisplay() const
{
    return mUi->mValueDisplay;
}

void cSouthValuePanel::Init(int viewIndex, cSinglePEQWidget::ePEQModes mode, const QString &title)
{
    using namespace SouthValuePanelDetail;
    // The panel name doubles as the mark that Init has run.
    if (!mPanelName.empty())
    {
        ERR_TRACE("%s is made already", mPanelName.c_str());
        return;
    }
    mMode = int(mode);
    if (mode >= cSinglePEQWidget::PEQ_BAND_1 && mode <= cSinglePEQWidget::PEQ_BAND_4)
    {
        // Relies on the four modes being consecutive: PEQ_BAND_3 gives band 2 and the style
        // "PEQ_BAND_3", since style names count from 1.
        mBand = mMode - int(cSinglePEQWidget::PEQ_BAND_1);
        mStyleName = QStringLiteral("PEQ_BAND_%1").arg(mBand + 1);
    }
    else
    {
        // Only the colours are left out for another mode; the panel is still linked below as band
        // 0, type drivers included.
        mBand = 0;
        mStyleName.clear();
    }
    mPanelName = SouthGraphViewsProtocol::PanelName(viewIndex, title.toLocal8Bit().constData());
    if (!mStyleName.isEmpty())
        SetStyle(mStyleName);
    // The scaled height is cut to a whole number and must fit an unsigned char: a factor of 1.5
    // gives 48, and a factor of 8 would give 256, one too many.
    SetTitle(title, static_cast<unsigned char>(TITLE_HEIGHT * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
             Qt::AlignHCenter);
    // Must come before CreateBandAssignments, because the display refuses a link while it has no
    // drivers.
    mUi->mValueDisplay->Init(SouthGraphViewsProtocol::DisplayName(mPanelName).c_str());
    const std::string source = cSurfaceDiscovery::NamePrefix() + ChannelSelectorProtocol::LITE_OBJECT_NAME;
    CreateBandAssignments(UBYTE(mBand), source.c_str());
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
}

void cSouthValuePanel::CreateBandAssignments(UBYTE band, const char *source)
{
    using namespace SouthValuePanelDetail;
    namespace C = ChannelSelectorProtocol;
    namespace P = SouthGraphViewsProtocol;
    cSwitchWidget *indicator = mUi->mBandTypeSwitch;
    mUi->mValueDisplay->Link(source, band);
    indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    // An inner band has no type to follow, so its indicator is set once and no driver is made.
    if (band != LF_BAND && band != HF_BAND)
    {
        indicator->SetStyle(QStringLiteral("LF_EQ_TYPE_SMALL_SWITCH"));
        indicator->SetState(BELL_STATE);
        return;
    }
    if (mBandTypeDriver != nullptr)
    {
        ERR_TRACE("%s has its band type drivers already", mPanelName.c_str());
        return;
    }
    const bool high = band == HF_BAND;
    // Bands count from 0 here and from 1 in the parameter names, so band 3 reads the type of band
    // 4.
    const UWORD typeParameter = high ? C::PARAM_PEQ_BAND_4_TYPE : C::PARAM_PEQ_BAND_1_TYPE;
    indicator->SetStyle(high ? QStringLiteral("HF_EQ_TYPE_SMALL_SWITCH") : QStringLiteral("LF_EQ_TYPE_SMALL_SWITCH"));
    mBandTypeSwitchWrapper = std::make_unique<cEQTypeSwitchDriverWrapper>(
        indicator, P::TextName(P::BAND_TYPE_SWITCH_NAME_FORMAT, mPanelName.c_str()).c_str(),
        high ? cEQTypeSwitchDriver::EQ_FREQUENCY_HIGH : cEQTypeSwitchDriver::EQ_FREQUENCY_LOW);
    mBandTypeSwitchWrapper->Link(source, typeParameter, 0, 1);
    const std::string driverName = P::TextName(P::BAND_TYPE_DRIVER_NAME_FORMAT, mPanelName.c_str());
    {
        // Construction takes the same lock as sLockedDelete, and the braces release it before the
        // signal is connected and the link made.
        cSyscallPollLocker lock;
        mBandTypeDriver.reset(new cQtSignalSlotSwitchDriver(driverName.c_str(), READ_REPORT_PERIOD, true));
    }
    // Connected before the link is made, so that the first type reported already reaches the
    // display.
    connect(mBandTypeDriver.get(), qOverload<int>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cSouthValuePanel::UpdateEQType);
    mBandTypeDriver->Link(source, typeParameter, false, true, true);
}

void cSouthValuePanel::UpdateEQType(int Type)
{
    // The number is kept as it came, even when it matches no known type.
    mLastType = Type;
    mUi->mValueDisplay->UpdateEQType(eParametricEQType(Type));
}
