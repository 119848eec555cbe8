/*
 * Builds and runs a generic parameter view for an FX unit: numbered value boxes spread over
 * switchable pages, with meters and program texts beside them. The constructor makes the widgets,
 * LayoutComponents moves the boxes onto their pages and CreateControls gives each box a driver
 * linked to the unit's controller. Reset refreshes names, formats and locks for the unit's current
 * program and keeps the existing drivers and links. The slot index, counted from 0, ties together
 * the arrays of boxes, names, numbers and drivers.
 */
#include "QVTQtGUIComponents/FXUnits/FXParamPages.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/FX/FXTapUtility.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXCCFormat.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/JTNetDrivers/UserControlCCDrivers.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QPalette>

#include <cstdio>
#include <string>

namespace FXParamPagesDetail
{
// Project font styles, counted from 1.
constexpr int VALUE_FONT = 23;
constexpr int NAME_FONT = 20;
constexpr int TITLE_FONT = 22;
constexpr int NUMBER_FONT = 25;
constexpr int SWITCH_ON_FONT = 67;
constexpr SWORD METER_ATTACK = 32767;
constexpr SWORD METER_DECAY = -384;
// The LEDs follow the level at once both ways.
constexpr SWORD LED_DECAY = -32767;
constexpr SLONG LEFT_TAP_METER_TYPE = MeteringProtocol::METER_TYPE_FX_TAP_LEFT;
constexpr SLONG RIGHT_TAP_METER_TYPE = MeteringProtocol::METER_TYPE_FX_TAP_RIGHT;
constexpr SLONG FIRST_OUTPUT_METER_TYPE = MeteringProtocol::METER_TYPE_FIRST_FX_OUTPUT;
// The tap LED threshold is the same for every program; the gated reverb's
// is asked for.
constexpr ULONG TAP_LED_PROGRAM = 10;
// Six columns of 118 take 708 of a page's 755 pixels, and four rows of 56 take 224 of its 230.
constexpr int COLUMNS = 6;
constexpr int CELL_WIDTH = 118;
constexpr int CELL_HEIGHT = 56;
// Indexed by page, so the order must match that of the pages and their switches.
const char *const PAGE_LABELS[cFXParamPages::NUMBER_OF_PAGES] = {"Params 1 to 24", "Params 25 to 48"};

const sFontStyle &Font(int n) { return cProjectFontManager::Instance()->Style(n); }
} // namespace FXParamPagesDetail

// The panel is the QObject parent and is also kept by reference, so it must outlive this object.
// Without a unit the texts are those of the empty rack.
cFXParamPages::cFXParamPages(cFXControlUnitBase &panel, bool withTapLEDs) : QObject(&panel), mPanel(panel)
{
    using namespace FXParamPagesDetail;
    namespace P = FXControlUnitProtocol;
    const int flags = int(panel.GetControlFlags());
    cFXUnit *unit = panel.GetFXUnit();
    const eIFXDSPProgType program = unit != nullptr ? unit->GetIFXDSPProgType() : IFX_EMPTY_RACK;

    mProgramName = new cTextDisplay(ProgramName(), Font(TITLE_FONT), &panel);
    mProgramName->setObjectName(QStringLiteral("FXProgramName"));
    mTypeName = new cTextDisplay(cFXGUIIdentity::GetSFXUnitType(program).mName, Font(TITLE_FONT), &panel);
    mTypeName->setObjectName(QStringLiteral("FXTypeName"));
    mLibraryScroller = panel.CreateLibraryScroller(Font(NUMBER_FONT), false);

    for (int slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
    {
        // Moved onto their page by the layout.
        mValues[size_t(slot)] =
            new cValueWidget(Font(VALUE_FONT), Font(NAME_FONT), flags, cValueWidgetBase::eDisplayStyle(1), nullptr);
        mValues[size_t(slot)]->setObjectName(QStringLiteral("FXParam %1").arg(slot + 1));
        mNames[size_t(slot)] = new cTextDisplay(QString(), Font(NAME_FONT), &panel);
    }

    // Makes a meter with no steps, thresholds or images and with its overlay disabled; the tap
    // meters and the output meters share it.
    const auto plain = [this](const QByteArray &name, SLONG type) {
        cMeterWidget *meter =
            mPanel.CreateNamedMeter(name, type, 0, nullptr, nullptr, METER_ATTACK, METER_DECAY);
        meter->DisableOverlay(true);
        return meter;
    };
    // One buffer serves all the plain meters in turn. snprintf cuts a longer name short and always
    // terminates it.
    char name[2 * cFXControlUnitBase::UNIT_NAME_SIZE];
    std::snprintf(name, sizeof name, P::METER_FORMAT, panel.GetUnitName(), panel.GetUnitNumber(), P::LEFT_TAP_METER);
    mLeftTapMeter = plain(name, LEFT_TAP_METER_TYPE);
    std::snprintf(name, sizeof name, P::METER_FORMAT, panel.GetUnitName(), panel.GetUnitNumber(), P::RIGHT_TAP_METER);
    mRightTapMeter = plain(name, RIGHT_TAP_METER_TYPE);
    if (withTapLEDs)
    {
        // Static, so the address handed to both LED meters stays valid as long as the program
        // runs, and the threshold is asked for only once.
        static const short threshold = cFXTapUtility::GetTapDelayMeterOnThreshold(TAP_LED_PROGRAM);
        cFXImages *images = cFXControlUnitBase::Artwork();
        // Without artwork the LED meters are still made, with no images.
        const sMeterWidgetImages *leds = images != nullptr ? images->GetDigitalDelayMeterImages() : nullptr;
        mLeftTapLEDMeter = panel.CreateNamedMeter(panel.UnitFormat(P::LEFT_TAP_LED_METER_FORMAT), LEFT_TAP_METER_TYPE,
                                                  NUMBER_OF_TAP_LED_STEPS, &threshold, leds, METER_ATTACK, LED_DECAY);
        mRightTapLEDMeter = panel.CreateNamedMeter(panel.UnitFormat(P::RIGHT_TAP_LED_METER_FORMAT),
                                                   RIGHT_TAP_METER_TYPE, NUMBER_OF_TAP_LED_STEPS, &threshold, leds,
                                                   METER_ATTACK, LED_DECAY);
    }
    // Names count outputs from 1 and meter types from the first output type, so k = 2 gives output
    // 3 with type FIRST_OUTPUT_METER_TYPE + 2. The output types must therefore be consecutive.
    for (int k = 0; k < NUMBER_OF_OUTPUT_METERS; ++k)
    {
        std::snprintf(name, sizeof name, P::OUTPUT_METER_FORMAT, panel.GetUnitName(), panel.GetUnitNumber(), k + 1);
        mOutputMeters[size_t(k)] = plain(name, FIRST_OUTPUT_METER_TYPE + k);
    }

    mPageSelector = new cRadioButtonContainer(&panel);
    for (int page = 0; page < NUMBER_OF_PAGES; ++page)
    {
        auto *widget = new QWidget(&panel);
        widget->setObjectName(QStringLiteral("FXParamPage %1").arg(page));
        QPalette palette = widget->palette();
        // Both the palette and the style sheet make the page transparent, so the panel behind it
        // shows through.
        palette.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(0, 0, 0, 0)));
        widget->setPalette(palette);
        widget->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0, 0);"));
        // Hidden until SetPageVisible picks a page, since all pages share one rectangle.
        widget->hide();
        mPages[size_t(page)] = widget;
        auto *button = new cSwitchWidget(&panel);
        button->setObjectName(QStringLiteral("FXParamPageSwitch %1").arg(page));
        button->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"), true);
        // Buttons are added in page order, and SelectedPage relies on it to read a button's index
        // as the page number.
        mPageSelector->AddButton(button);
        mPageSwitches[size_t(page)] = button;
    }
    for (int page = 0; page < NUMBER_OF_PAGES; ++page)
    {
        mPageSwitches[size_t(page)]->SetFonts(Font(VALUE_FONT), Font(SWITCH_ON_FONT));
        const QString label = QLatin1String(PAGE_LABELS[page]);
        mPageSwitches[size_t(page)]->SetLabelText(label, label);
    }
}

// mDrivers and mValueDrivers point at the same objects through two base classes. Each driver is
// therefore deleted through one array only, and the other is just cleared. The poll lock is held
// throughout, as it is when the drivers are made.
cFXParamPages::~cFXParamPages()
{
    cSyscallPollLocker lock;
    for (cJTCCValueInterpreterQObject *&driver : mValueDrivers)
    {
        delete driver;
        driver = nullptr;
    }
    mDrivers.fill(nullptr);
}

QString cFXParamPages::ProgramName() const
{
    cFXUnit *unit = mPanel.GetFXUnit();
    const sIFXProgramType record =
        cFXProgramDefine::GetFXProgramType(unit != nullptr ? ULONG(unit->GetIFXDSPProgType()) : 0);
    // The length is bounded because a name that fills its whole field need not end in a zero byte.
    return QString::fromLocal8Bit(record.mName, int(qstrnlen(record.mName, cFXGUIIdentity::PROGRAM_NAME_CHARACTERS)));
}

void cFXParamPages::LayoutComponents()
{
    using namespace FXParamPagesDetail;
    // The pages lie exactly on top of one another, so only one may be visible at a time.
    for (QWidget *page : mPages)
        page->setGeometry(0, 0, 755, 230);
    mPageSwitches[0]->setGeometry(30, 235, 110, 31);
    mPageSwitches[1]->setGeometry(155, 235, 110, 31);
    mLibraryScroller->setGeometry(270, 222, 120, 20);
    mProgramName->setGeometry(270, 240, 120, 16);
    mTypeName->setGeometry(270, 256, 120, 16);
    // The last column's boxes end at 5 * 118 + 50 + 91 = 731, which leaves the strip from 740 free
    // for the meters.
    mLeftTapMeter->setGeometry(740, 2, 5, 30);
    mRightTapMeter->setGeometry(745, 2, 5, 30);
    // The LEDs keep their own size.
    if (mLeftTapLEDMeter != nullptr)
        mLeftTapLEDMeter->move(740, 32);
    if (mRightTapLEDMeter != nullptr)
        mRightTapLEDMeter->move(740, 62);
    // Each meter is 30 high in steps of 34, so the tops are at 2, 36, 70 and so on with gaps of 4.
    for (int k = 0; k < NUMBER_OF_OUTPUT_METERS; ++k)
        mOutputMeters[size_t(k)]->setGeometry(760, 2 + 34 * k, 5, 30);
    for (int slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
    {
        // With 24 slots to a page, slot 31 is cell 7 of page 1: column 1, row 1, so x = 118 and y
        // = 56. Its number text reads 32.
        QWidget *page = mPages[size_t(slot / SLOTS_PER_PAGE)];
        const int cell = slot % SLOTS_PER_PAGE;
        const int x = CELL_WIDTH * (cell % COLUMNS);
        const int y = CELL_HEIGHT * (cell / COLUMNS);
        // Numbers are made on the first layout only, so a repeated layout does not stack new ones
        // on the old.
        if (mNumbers[size_t(slot)] == nullptr)
        {
            mNumbers[size_t(slot)] = new cTextDisplay(QStringLiteral("%1)").arg(slot + 1), Font(NUMBER_FONT), page);
            mNumbers[size_t(slot)]->setGeometry(x + 30, y + 18, 20, 15);
        }
        // Changing a widget's parent hides it and resets its position, so the move and the show
        // must come afterwards.
        mValues[size_t(slot)]->setParent(page);
        mValues[size_t(slot)]->setFixedSize(91, 30);
        // The box is 91 wide and runs to x + 141, past its 118 cell, but ends before the next
        // cell's number at x + 148.
        mValues[size_t(slot)]->move(x + 50, y + 8);
        mValues[size_t(slot)]->show();
        mNames[size_t(slot)]->setParent(page);
        mNames[size_t(slot)]->setFixedSize(91, 18);
        mNames[size_t(slot)]->move(x + 50, y + 38);
        mNames[size_t(slot)]->show();
    }
}

// Does nothing without a unit. Each call makes a new set of drivers, so a change of program
// belongs to Reset and not to a second call here.
void cFXParamPages::CreateControls()
{
    cFXUnit *unit = mPanel.GetFXUnit();
    if (unit == nullptr)
        return;
    const eIFXDSPProgType program = unit->GetIFXDSPProgType();
    for (int slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
    {
        // Control names count parameters from 1, while the program tables and the unit's link
        // methods take the slot from 0.
        const std::string name = FXControlUnitProtocol::ControlName(mPanel.GetUnitName(), int(unit->GetNumber()),
                                                                    FXControlUnitProtocol::PARAM_CONTROL, slot + 1);
        const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(program, ULONG(slot));
        const sIFXParameterType record = cFXProgramDefine::GetParameterType(parameter);
        mNames[size_t(slot)]->TextChanged(cFXGUIIdentity::GetParameterNameAsQString(parameter));
        cValueWidget *value = mValues[size_t(slot)];
        const cJTCCFormat *format = sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(record.mFormat));
        {
            // The lock covers making the driver and tying it to its box, and is released before
            // the links are requested.
            cSyscallPollLocker lock;
            // The delay times and the like want fine steps: relative.
            if (cFXProgramDefine::IsPrecisionControl(parameter))
            {
                auto *driver = new cUserControlCCDeltaDriverQObject(format, value, name.c_str(), record.mMin, record.mMax,
                                                                    false, mPanel.GetExternalControllerManager());
                // Stored twice while the concrete type is known: mDrivers serves for linking and
                // posting, mValueDrivers for the format, the box and the deletion.
                mDrivers[size_t(slot)] = driver;
                mValueDrivers[size_t(slot)] = driver;
            }
            else
            {
                auto *driver = new cUserControlCCDriverQObject(format, value, name.c_str(), record.mMin, record.mMax,
                                                               false, mPanel.GetExternalControllerManager());
                mDrivers[size_t(slot)] = driver;
                mValueDrivers[size_t(slot)] = driver;
            }
            value->ConnectToValueInterpreter(mValueDrivers[size_t(slot)]);
        }
        // Range and value are two parameters of the same controller, so both links share one
        // target name.
        const std::string target = unit->GetFXCCNameToLinkTo(UWORD(slot));
        cContinuousControllerDriver *driver = mDrivers[size_t(slot)];
        driver->LinkRange(target.c_str(), unit->GetFXCCRangeParamToLinkTo(UWORD(slot)), false);
        driver->Link(target.c_str(), unit->GetFXCCValueParamToLinkTo(UWORD(slot)), false, true);
        if (parameter.mControlMode == cFXProgramDefine::CONTROL_FIXED)
        {
            // A fixed parameter is set once and its box is then closed to external control. The
            // mask keeps the low 16 bits, so -1 would be posted as 65535.
            driver->PostContinuousControllerValue(UWORD(parameter.mFixedValue & 0xFFFF));
            value->SetExternalControlSuspended(true);
        }
    }
}

void cFXParamPages::Reset()
{
    cFXUnit *unit = mPanel.GetFXUnit();
    if (unit == nullptr)
        return;
    mProgramName->TextChanged(ProgramName());
    const eIFXDSPProgType program = unit->GetIFXDSPProgType();
    for (int slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
    {
        const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(program, ULONG(slot));
        const sIFXParameterType record = cFXProgramDefine::GetParameterType(parameter);
        mNames[size_t(slot)]->TextChanged(cFXGUIIdentity::GetParameterNameAsQString(parameter));
        // Null as long as CreateControls has not made the drivers; the names and the locks are
        // still brought up to date.
        if (mValueDrivers[size_t(slot)] != nullptr)
            mValueDrivers[size_t(slot)]->SetFormat(sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(record.mFormat)));
        // Set in both directions, so a slot that was fixed in the previous program is opened again
        // if the new one leaves it free.
        mValues[size_t(slot)]->SetExternalControlSuspended(parameter.mControlMode == cFXProgramDefine::CONTROL_FIXED);
    }
}

// The other pages are hidden before the chosen one is shown, so two never overlap. A number of
// NUMBER_OF_PAGES or more hides them all.
void cFXParamPages::SetPageVisible(UBYTE page)
{
    for (int other = 0; other < NUMBER_OF_PAGES; ++other)
        if (other != int(page))
            mPages[size_t(other)]->hide();
    if (page < NUMBER_OF_PAGES)
        mPages[size_t(page)]->show();
}

UBYTE cFXParamPages::SelectedPage() const
{
    // With no button selected indexOf gives -1, which is returned as page 0.
    const int index = mPageSelector->GetButtons().indexOf(mPageSelector->GetSelectedButton());
    return UBYTE(index > 0 ? index : 0);
}
