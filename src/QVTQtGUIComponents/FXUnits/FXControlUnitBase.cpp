/*
 * Builds the common front panel of an FX unit: its background, the controls tied to the parameters
 * of the unit's program, tap timing, listen switches, library scroller and meters. Both
 * constructors go through Construct, which sizes the panel and fixes the unit name; the control,
 * library and meter names are built from that name, so it must exist before anything is bound.
 * Binding a parameter links a control to the unit's network object and records it, and a later
 * refresh walks those records to apply the definitions of the unit's current program again. Tap
 * presses become intervals that are posted through the same kind of driver wrapper.
 */
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/FX/FXTapUtility.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/FXListenSwitchProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FXCCFormat.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/FXListenSwitchWidgetDriver.h"
#include "QVTQtGUIComponents/FXUnits/FXTapNoteWidget.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

#include <QPainter>

#include <cstdio>
#include <string>

namespace FXControlUnitBaseDetail
{
// The library wrapper's range: it only gives a surface control something
// to turn.
constexpr UWORD LIBRARY_RANGE = 256;
// Any format past the FX formats is the default one.
constexpr eIFXDSPParamFormat DEFAULT_FORMAT = eIFXDSPParamFormat(31);
// The meter driver's first ballistics, before the model's own.
constexpr SWORD INITIAL_ATTACK = 32767;
constexpr SWORD INITIAL_DECAY = -384;
// The longest interval a tap can give: a 16-bit count.
constexpr qint64 LONGEST_INTERVAL = 65535;

// The first press arms; a later one gives the time since the last press
// (more than 0), and every press is the next reference.
bool Interval(cFXControlUnitBase::sTapButton &tap, qint64 time, qint64 &interval)
{
    // The old state has to be read before this press replaces it. The interval is written even
    // when the result is false, so callers must go by the return value. Presses at 1000, 1500 and
    // 1500 give false, then 500, then false again because the gap is 0.
    const bool armed = tap.mArmed;
    interval = time - tap.mLastPress;
    tap.mLastPress = time;
    tap.mArmed = true;
    return armed && interval > 0;
}

// Pulls an interval just beyond the longest time down to it, and posts it
// when it lies within the bounds.
bool PostWithin(qint64 interval, cUserControlDriverWrapper *wrapper, UWORD lower, UWORD upper, double tolerance)
{
    // With an upper bound of 1000 and a tolerance of 1.1, an interval of 1080 is pulled down to
    // 1000, while 1200 is beyond 1100 and stays as it is, to be refused below. A tolerance of 1 or
    // less pulls nothing down.
    if (interval > upper && double(upper) * tolerance >= double(interval))
        interval = upper;
    // A tap that is too short is refused, not raised to the lower bound.
    if (interval < lower || interval > upper || wrapper == nullptr)
        return false;
    // The cast loses nothing, as the interval now lies between two 16-bit bounds.
    wrapper->PostContinuousControllerValue(UWORD(interval));
    return true;
}
} // namespace FXControlUnitBaseDetail

// The type is read from the unit once, here; without a unit it is 0.
cFXControlUnitBase::cFXControlUnitBase(const char *name, cFormBase *parentForm, cFXUnit *unit)
    : cFormBase(parentForm), mUnit(unit), mType(unit != nullptr ? unit->GetFXUnitType() : 0)
{
    Construct(name, eFXUnitType(mType));
}

// Here the caller's type decides the model name and logo, whatever type the unit itself reports.
cFXControlUnitBase::cFXControlUnitBase(const char *name, cFormBase *parentForm, cFXUnit *unit, eFXUnitType type)
    : cFormBase(parentForm), mUnit(unit), mType(type)
{
    Construct(name, type);
}

cFXControlUnitBase::~cFXControlUnitBase()
{
    // Gives up the listen drivers while the switches they were made with still exist; those are
    // child widgets, which go later, in the QWidget destructor.
    for (tNetObjectPtr<cFXListenSwitchWidgetDriver> &driver : mListenDrivers)
        driver.reset();
}

// The order matters: the size comes first because the plate takes its geometry from the panel, and
// the unit name comes before the object name that contains it.
void cFXControlUnitBase::Construct(const char *name, eFXUnitType type)
{
    mPrefix = QString::fromLatin1(name != nullptr ? name : "");
    Resize();
    const QByteArray model = cFXGUIIdentity::GetSFXUnitType(type).mName.toLocal8Bit();
    // A null name leaves just a space and the model. Text too long for the buffer is cut, and
    // names built from it later carry the same cut text.
    std::snprintf(mUnitName, sizeof mUnitName, "%s %s", name != nullptr ? name : "", model.constData());
    setObjectName(QStringLiteral("FXControlUnitBase:%1:%2").arg(QString::fromLocal8Bit(mUnitName)).arg(GetUnitNumber()));
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    // Qt no longer clears the widget before painting, so something has to cover the whole area:
    // the plate at first, then the artwork that paintEvent stretches over it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    ShowPlate();
}

// Until a model has artwork of its own its panel is the model's logo and
// name on a plate.
void cFXControlUnitBase::ShowPlate()
{
    // The logo and the name are children of the plate, so hiding the plate for artwork hides them
    // as well.
    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->setGeometry(rect());
    mLogo = new cImageWidget(mPanel);
    mLogo->setObjectName(QStringLiteral("FX Unit Logo"));
    // Only the scaled position is used; the logo's size comes from its image.
    mLogo->move(cQVTScreenScaling::GetScaledGeometry(20, 50, 1, 1).topLeft());
    cFXImages *images = Artwork();
    if (images != nullptr)
        mLogo->SetImage(images->GetFXUnitLogo(mType), cImageWidget::FIXED_TO_IMAGE);
    mName = new cTextDisplay(::GetFXUnitType(mType).mName, cProjectFontManager::Instance()->TitleStyle(), mPanel);
    mName->setObjectName(QStringLiteral("FX Unit Type Name"));
    mName->setGeometry(cQVTScreenScaling::GetScaledGeometry(160, 50, 300, 30));
}

// Gives null when there is no manager holder, so callers must check; the plate then goes without a
// logo image.
cFXImages *cFXControlUnitBase::Artwork()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetHeld<cFXImages>(cUIManagerHolder::HELD_FX_IMAGES) : nullptr;
}

// Counts from 1 where the unit counts from 0, so a unit whose own number is 2 gives 3. The result
// 0 means there is no unit. Code that needs the number from 0 takes the 1 off again.
int cFXControlUnitBase::GetUnitNumber() const { return mUnit != nullptr ? int(mUnit->GetNumber()) + 1 : 0; }

// A reset keeps the wrappers and their links; only the definitions are applied again.
void cFXControlUnitBase::ResetControlUnit()
{
    ++mResets;
    RefreshControls();
}

void cFXControlUnitBase::RefreshControls()
{
    cSyscallPollLocker lock;
    for (const sBinding &binding : mBindings)
        if (binding.mControl != nullptr)
            ApplyDefinition(binding.mControl, binding.mIndex, binding.mHonourFixed);
}

// Goes from the unit's present program and the index to the parameter, and from there to its type
// record. The program is asked for on each call because it may have changed since the control was
// bound. With honourFixed false the control's suspended state is left as it was, not cleared.
void cFXControlUnitBase::ApplyDefinition(cUserControl *control, UWORD index, bool honourFixed)
{
    if (mUnit == nullptr)
        return;
    const eIFXDSPProgType program = mUnit->GetIFXDSPProgType();
    const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(program, index);
    const sIFXParameterType record = cFXProgramDefine::GetParameterType(parameter);
    // A switch on a parameter of any other format keeps its own even map:
    // its states stand for the values 0, 1, 2 … as they are.
    const bool stepped = eIFXDSPParamFormat(record.mFormat) == IFX_FORMAT_LINEAR_OFFSET;
    // The casts pick out the two kinds of control that hold a state map. Any other control, or a
    // parameter in another format, passes through here unchanged.
    if (auto *userSwitch = qobject_cast<cUserControlSwitch *>(control); userSwitch != nullptr && stepped)
        userSwitch->SetStateMapForLinearOffsetParam(record);
    else if (auto *note = qobject_cast<cFXTapNoteWidget *>(control); note != nullptr && stepped)
        note->SetStateMapForLinearOffsetParam(record);
    // A fixed parameter is never a surface control's.
    if (honourFixed)
        control->SetExternalControlSuspended(parameter.mControlMode == cFXProgramDefine::CONTROL_FIXED);
}

// A null image gives a null pixmap: the plate is then not hidden and paintEvent draws nothing.
// QPixmap ties this to the GUI thread.
void cFXControlUnitBase::CreateBackgroundPixmap(const QImage &image)
{
    mBackground = QPixmap::fromImage(image);
    // The model's artwork replaces the plate.
    if (!mBackground.isNull() && mPanel != nullptr)
        mPanel->hide();
    update();
}

void cFXControlUnitBase::AboutToShowForm() { cFormBase::AboutToShowForm(); }

// The size is fixed, so a layout cannot stretch the panel. The plate follows a new size through
// resizeEvent.
void cFXControlUnitBase::Resize() { setFixedSize(cFXGUIIdentity::GetFXSize()); }

void cFXControlUnitBase::paintEvent(QPaintEvent *)
{
    if (mBackground.isNull())
        return;
    QPainter painter(this);
    // The artwork is stretched to the panel's size whatever its own proportions.
    painter.drawPixmap(QRect(0, 0, width(), height()), mBackground);
}

void cFXControlUnitBase::resizeEvent(QResizeEvent *event)
{
    cFormBase::resizeEvent(event);
    // The panel is first sized before its plate is made, hence the check.
    if (mPanel != nullptr)
        mPanel->setGeometry(rect());
}

cSwitchWidget *cFXControlUnitBase::MakeListenSwitch(const QRect &design, cSwitchImages *images, int point)
{
    auto *widget = new cSwitchWidget(this);
    if (images != nullptr)
        widget->SetSwitchImages(images);
    widget->setGeometry(Design(design.x(), design.y(), design.width(), design.height()));
    // The two lists grow together, so one index finds both a switch and its driver. Without a unit
    // the driver's entry stays empty but still holds its place, and the switch is returned without
    // a driver.
    mListenSwitches.push_back(widget);
    mListenDrivers.emplace_back();
    if (GetFXUnit() == nullptr)
        return widget;
    char name[OBJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, FXListenSwitchProtocol::NAME_FORMAT, GetUnitName(), GetUnitNumber(), point);
    const sNetObjectName full = ApplyPrefix(GetTouchScreenType(), name);
    cSyscallPollLocker lock;
    // The unit was checked above, so its number is at least 1 and taking 1 off cannot wrap round
    // in the UBYTE.
    mListenDrivers.back() = MakeNetObject<cFXListenSwitchWidgetDriver>(full.mName, widget, eMonitorSourcePoint(point),
                                                                       UBYTE(GetUnitNumber() - 1));
    return widget;
}

// Null means either an index out of range or a switch that was made without a unit.
cFXListenSwitchWidgetDriver *cFXControlUnitBase::GetListenDriver(int which) const
{
    return which >= 0 && size_t(which) < mListenDrivers.size() ? mListenDrivers[size_t(which)].get() : nullptr;
}

QRect cFXControlUnitBase::Design(int x, int y, int width, int height)
{
    return cFXGUIIdentity::GetResizedRect(x, y, width, height);
}

// Scales each corner inset as a rectangle at its real place in the design instead of scaling the
// bare width and height, so it is rounded the way a rectangle there would be.
QMargins cFXControlUnitBase::CornerInsets(const QRect &design, const QSize &topLeft, const QSize &bottomRight)
{
    const QRect first = Design(design.x(), design.y(), topLeft.width(), topLeft.height());
    // QRect::right() is the last column inside the rectangle, hence the 1 added. For a design at x
    // 100, 50 wide, it is 149; an inset 8 wide then starts at 142 and ends on column 149.
    const QRect second = Design(design.right() + 1 - bottomRight.width(), design.bottom() + 1 - bottomRight.height(),
                                bottomRight.width(), bottomRight.height());
    // A side without an inset stays at 0 whatever the scaling.
    const auto side = [](int designed, int scaled) { return designed == 0 ? 0 : scaled; };
    return QMargins(side(topLeft.width(), first.width()), side(topLeft.height(), first.height()),
                    side(bottomRight.width(), second.width()), side(bottomRight.height(), second.height()));
}

void cFXControlUnitBase::PlaceSwitch(cUserControlSwitch *control, const QRect &design, const QSize &topLeft,
                                     const QSize &bottomRight)
{
    if (control == nullptr)
        return;
    control->setGeometry(Design(design.x(), design.y(), design.width(), design.height()));
    const QMargins insets = CornerInsets(design, topLeft, bottomRight);
    // SetOffsets is given top, right, bottom, left, whereas QMargins is built as left, top, right,
    // bottom. Mixing up the two orders would still compile.
    control->SetOffsets(insets.top(), insets.right(), insets.bottom(), insets.left());
}

// The protocol's name builder takes the unit from 0, hence the 1 taken off. The returned array
// holds its own copy of the text, so it outlives the temporary name.
QByteArray cFXControlUnitBase::ControlName(const char *what, int number) const
{
    const std::string name = FXControlUnitProtocol::ControlName(mUnitName, GetUnitNumber() - 1, what, number);
    return QByteArray(ApplyPrefix(GetTouchScreenType(), name.c_str()).mName);
}

cUserControlDriverWrapper *cFXControlUnitBase::BindControl(cUserControl *control, UWORD index, int number,
                                                           cUserControl::eContinuousControllerType type, int format,
                                                           bool honourFixed, bool prefixed)
{
    // Both branches build the same name; only the touch screen's prefix differs.
    const QByteArray name =
        prefixed ? ControlName(FXControlUnitProtocol::PARAM_CONTROL, number)
                 : QByteArray(FXControlUnitProtocol::ControlName(mUnitName, GetUnitNumber() - 1,
                                                                 FXControlUnitProtocol::PARAM_CONTROL, number)
                                  .c_str());
    return BindNamedControl(control, index, name, type, format, honourFixed);
}

// Needs both a control and a unit, otherwise it binds nothing and returns null, which callers have
// to allow for.
cUserControlDriverWrapper *cFXControlUnitBase::BindNamedControl(cUserControl *control, UWORD index,
                                                                const QByteArray &name,
                                                                cUserControl::eContinuousControllerType type,
                                                                int format, bool honourFixed)
{
    if (control == nullptr || mUnit == nullptr)
        return nullptr;
    const eIFXDSPProgType program = mUnit->GetIFXDSPProgType();
    const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(program, index);
    const sIFXParameterType record = cFXProgramDefine::GetParameterType(parameter);
    // PARAMETER_FORMAT stands for the parameter's own format. Another value changes only how the
    // wrapper interprets the number: the range still comes from the record, and ApplyDefinition
    // still judges by the record's format.
    const eIFXDSPParamFormat shown = format == PARAMETER_FORMAT ? eIFXDSPParamFormat(record.mFormat)
                                                                : eIFXDSPParamFormat(format);
    auto *wrapper = new cUserControlDriverWrapper(sFXCCFormat::GetJTCCFormat(shown), control, name.constData(),
                                                  record.mMin, record.mMax, false, GetExternalControllerManager(),
                                                  type);
    // The unit's own manager, or the relay it keeps for a rack elsewhere.
    const std::string target = mUnit->GetFXCCNameToLinkTo(index);
    // Range and value are two parameters of the same target object, and the unit names both for
    // this index.
    wrapper->LinkRange(target.c_str(), mUnit->GetFXCCRangeParamToLinkTo(index), 0);
    wrapper->Link(target.c_str(), mUnit->GetFXCCValueParamToLinkTo(index), 0, true);
    // A value widget takes its text from the wrapper's interpreter and so follows the format
    // chosen above. Other controls have nothing to connect.
    if (auto *value = qobject_cast<cValueWidgetBase *>(control))
        value->ConnectToValueInterpreter(wrapper->GetValueInterpreter());
    ApplyDefinition(control, index, honourFixed);
    // The definition has just been applied once; this record lets RefreshControls repeat it with
    // the same index and flag.
    mBindings.push_back({control, index, honourFixed});
    return wrapper;
}

// Works without a unit, since it links to the shared tap tempo and not to a program parameter. For
// the same reason the control is not recorded for RefreshControls: its range comes from the tap
// utility and no program definition applies to it.
cUserControlDriverWrapper *cFXControlUnitBase::BindGlobalTap(cUserControl *control, int number, int format)
{
    if (control == nullptr)
        return nullptr;
    const QByteArray name = ControlName(FXControlUnitProtocol::ALT_CONTROL, number);
    auto *wrapper = new cUserControlDriverWrapper(sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(format)), control,
                                                  name.constData(), cFXTapUtility::GetGlobalMsMin(),
                                                  cFXTapUtility::GetGlobalMsMax(), false,
                                                  GetExternalControllerManager(), cUserControl::DELTA);
    // The target takes its prefix from discovery, unlike the control's own name, which has the
    // touch screen's.
    const std::string target = cDiscovery::NamePrefix() + FXManagerProtocol::TAP_TEMPO_NAME;
    wrapper->Link(target.c_str(), FXManagerProtocol::P_TAP_GLOBAL_MS, 0, true);
    return wrapper;
}

// The tap functions work from press times, so the button must report them. Control by mouse
// movement is off so that a press that slides does not also turn the value.
void cFXControlUnitBase::SetUpTapButton(cValueWidgetBase *button)
{
    if (button == nullptr)
        return;
    button->SetDontToggleConnection(true);
    button->SetReportMousePressTimes(true);
    button->SetMouseMoveControlEnabled(false);
}

// Posts the gap between two presses unchanged, in the unit of the given times, and returns true
// only when something was posted. A refused press is still the next reference: presses at 0, 70000
// and 70500 arm, then refuse 70000 as too long, then offer 500 to the bounds.
bool cFXControlUnitBase::TapPressed(sTapButton &tap, qint64 time, cUserControlDriverWrapper *wrapper, UWORD lower,
                                    UWORD upper, double tolerance)
{
    using namespace FXControlUnitBaseDetail;
    qint64 interval = 0;
    // In 64 bits: a button armed long ago must not wrap round to a short
    // delay.
    if (!Interval(tap, time, interval) || interval > LONGEST_INTERVAL)
        return false;
    return PostWithin(interval, wrapper, lower, upper, tolerance);
}

// Differs from TapPressed in what it posts: a time word, not a plain count. The bounds and the
// tolerance therefore apply to the encoded word, and callers must give lower and upper in that
// form.
bool cFXControlUnitBase::TimeWordTapPressed(sTapButton &tap, qint64 time, cUserControlDriverWrapper *wrapper,
                                            UWORD lower, UWORD upper, double tolerance)
{
    using namespace FXControlUnitBaseDetail;
    qint64 elapsed = 0;
    if (!Interval(tap, time, elapsed))
        return false;
    // Press times are in milliseconds and the conversion takes seconds, so a gap of 500 goes in as
    // 0.5.
    return PostWithin(qint64(TimeToUWORD(double(elapsed) / 1000.0)), wrapper, lower, upper, tolerance);
}

// After a disconnection the next press only arms, so the pause is not taken for an interval. The
// old press time may stay, because Interval gives false for a button that is not armed. Connecting
// changes nothing.
void cFXControlUnitBase::TapConnectionChanged(sTapButton &tap, bool connected)
{
    if (!connected)
        tap.mArmed = false;
}

// The name is read once at the start because the signal reports only later changes; without that
// the display would begin empty. Qt ends the connection when either the unit or the display is
// destroyed.
cTextDisplay *cFXControlUnitBase::CreateSourceNameDisplay(const sFontStyle &style)
{
    const QString source = mUnit != nullptr ? mUnit->GetFirstSourceName() : QString();
    auto *display = new cTextDisplay(source, style, this);
    display->setObjectName(QStringLiteral("FXSourceName"));
    display->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    if (mUnit != nullptr)
        connect(mUnit, &cFXUnit::FirstReceivePointNameChanged, display, &cTextDisplay::TextChanged);
    return display;
}

cFXLibraryScroller *cFXControlUnitBase::CreateLibraryScroller(const sFontStyle &style, bool prefixed)
{
    using namespace FXControlUnitBaseDetail;
    // The scroller's type follows from the unit's current program, not from the type this panel
    // was built with. Without a unit the empty rack's program stands in.
    const eIFXDSPProgType program = mUnit != nullptr ? mUnit->GetIFXDSPProgType() : IFX_EMPTY_RACK;
    const eFXUnitType type = eFXUnitType(cFXGUIIdentity::GetSFXUnitType(program).mType);
    auto *scroller = new cFXLibraryScroller(GetControlFlags(), this, mUnit, type, style);
    char name[2 * UNIT_NAME_SIZE];
    std::snprintf(name, sizeof name, FXControlUnitProtocol::LIBRARY_DRIVER_FORMAT, mUnitName, GetUnitNumber());
    const QByteArray driverName = prefixed ? QByteArray(ApplyPrefix(GetTouchScreenType(), name).mName) : QByteArray(name);
    // No link to a network object is made here, unlike for the parameter controls.
    mLibraryWrapper = new cUserControlDriverWrapper(sFXCCFormat::GetJTCCFormat(DEFAULT_FORMAT), scroller,
                                                    driverName.constData(), 0, LIBRARY_RANGE, false,
                                                    GetExternalControllerManager(), cUserControl::DELTA);
    return scroller;
}

// Only builds the prefixed driver name; CreateNamedMeter does the rest and can be used directly
// for a name of another form.
cMeterWidget *cFXControlUnitBase::CreateMeter(const char *what, SLONG meterType, int steps, const short *thresholds,
                                              const sMeterWidgetImages *images, SWORD attack, SWORD decay,
                                              short minimum)
{
    char name[2 * UNIT_NAME_SIZE];
    std::snprintf(name, sizeof name, FXControlUnitProtocol::METER_FORMAT, mUnitName, GetUnitNumber(), what);
    return CreateNamedMeter(QByteArray(ApplyPrefix(GetTouchScreenType(), name).mName), meterType, steps, thresholds,
                            images, attack, decay, minimum);
}

cMeterWidget *cFXControlUnitBase::CreateNamedMeter(const QByteArray &driverName, SLONG meterType, int steps,
                                                   const short *thresholds, const sMeterWidgetImages *images,
                                                   SWORD attack, SWORD decay, short minimum)
{
    using namespace FXControlUnitBaseDetail;
    auto *meter = new cMeterWidget(this);
    // With steps at 0 or below the meter is not stepped and the thresholds are not used, so they
    // may be null. The count is narrowed to a UBYTE, so it must not exceed 255.
    if (steps > 0)
    {
        meter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        meter->SetStepped(UBYTE(steps), thresholds, cBasicMeterWidget::VERTICAL);
    }
    meter->Init(minimum, 0, cMeterWidget::DEFAULT_METER_BALLISTICS, images, 4608);
    auto *driver = new cMeterWidgetDriverWrapper(meter, driverName.constData(), INITIAL_ATTACK, INITIAL_DECAY, false, 0);
    // Replaces the starting ballistics before the driver is linked to its metering point.
    driver->SetAttackAndDecayStep(attack, decay);
    const UBYTE unit = mUnit != nullptr ? mUnit->GetNumber() : 0;
    // A meter without a point stays unlinked.
    const UWORD point = cMeteringUtility::GetParamPoint(meterType, unit);
    if (point != 0)
        driver->Link(RTAControlProtocol::METERING_REPEATER_NAME, point, 0);
    return meter;
}

// The format must take a string and then an int, for the unit name and the number from 1. The
// touch screen's prefix is not added, and a result too long for the buffer is cut.
QByteArray cFXControlUnitBase::UnitFormat(const char *format) const
{
    char name[2 * UNIT_NAME_SIZE];
    std::snprintf(name, sizeof name, format, mUnitName, GetUnitNumber());
    return QByteArray(name);
}
