/*
 * Runs one reverb panel whose twenty-four parameter boxes are created once and afterwards only
 * relabelled, reformatted, enabled, shown or hidden. The constructor makes the widgets, places
 * them, binds a driver to each parameter box and ends with a reset, each step using pointers the
 * earlier ones stored. ResetControlUnit carries the program's definitions into boxes, labels and
 * drivers, while the two switch slots change only the expert mode and the page. The slots, and a
 * reset with a unit present, finish in SetExpertControls, which works out from those two fields
 * which expert boxes are on screen.
 */
#include "QVTQtGUIComponents/FXUnits/QRV1FXControlUnit.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXCCFormat.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QByteArray>

#include <algorithm>

namespace QRV1FXControlUnitDetail
{
using Q = cQRV1FXControlUnit;
// Style numbers for the font manager's GetStyle. The expert switch takes one style for off and
// another for on; the page switch takes the same style for both.
constexpr int SOURCE_FONT = 17;
constexpr int LIBRARY_FONT = 19;
constexpr int PROGRAM_FONT = 20;
constexpr int VALUE_FONT = 21;
constexpr int UNITS_FONT = 22;
constexpr int LABEL_FONT = 23;
constexpr int PAGE_SWITCH_FONT = 24;
constexpr int PAGE_NAME_FONT = 25;
constexpr int EXPERT_OFF_FONT = 26;
constexpr int EXPERT_ON_FONT = 27;
// The main boxes: the lower row on the dark artwork, the upper on the
// main one; each label a little wider, beneath its box.
struct sMainPlace
{
    int mX, mY, mLabelX, mLabelY;
    bool mDark;
};
// The index is the parameter number, so reordering rows moves parameters on the panel. Each label
// starts 3 left of its box and 61 below its top: 33, 177 gives 30, 238.
constexpr sMainPlace MAIN_PLACES[Q::NUMBER_OF_MAIN_CONTROLS] = {
    {33, 177, 30, 238, true},  {186, 177, 183, 238, true}, {331, 16, 328, 77, false},
    {446, 16, 443, 77, false}, {561, 16, 558, 77, false},  {676, 16, 673, 77, false}};
constexpr int BOX_WIDTH = 92;
constexpr int BOX_HEIGHT = 62;
// The box width plus 3 on either side, 92 + 6, which keeps the label centred under its box.
constexpr int LABEL_WIDTH = 98;
constexpr int LABEL_HEIGHT = 17;
// Page slot k: box at x 331 + 115 k, y 178; label at x 328 + 115 k, y 239.
constexpr int SLOT_X = 331;
constexpr int SLOT_LABEL_X = 328;
// Slots 0 to 3 start at x 331, 446, 561 and 676, the same columns as the four upper main boxes.
constexpr int SLOT_STEP = 115;
constexpr int SLOT_Y = 178;
constexpr int SLOT_LABEL_Y = 239;

// The program's name as the definitions spell it, cut to its first 19
// characters.
QString ProgramName(eIFXDSPProgType program)
{
    const sIFXProgramType record = cFXProgramDefine::GetFXProgramType(ULONG(program));
    // The search stops at the first NUL or at the character limit, so a name that fills the field
    // without a terminator is not read past it. "Hall" gives length 4 and the text "Hall :"; an
    // empty name gives just " :".
    const int length = int(std::find(record.mName, record.mName + cFXGUIIdentity::PROGRAM_NAME_CHARACTERS, '\0') -
                           record.mName);
    return QString::fromLocal8Bit(record.mName, length) + QStringLiteral(" :");
}
} // namespace QRV1FXControlUnitDetail

// Indexed by mCurrentPage, so the order here is the order in which the Page button steps.
const QString cQRV1FXControlUnit::STANDARD_PAGE_NAMES[NUMBER_OF_PAGES] = {
    QStringLiteral("Reflections"), QStringLiteral("Echoes"), QStringLiteral("Decay Texture"),
    QStringLiteral("Decay Spectrum"), QStringLiteral("Reflection/Decay Level")};
const QString cQRV1FXControlUnit::EMT_FIRST_PAGE_NAME = QStringLiteral("Decay Delay");

cQRV1FXControlUnit::cQRV1FXControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(name, parentForm, unit, eFXUnitType(FX_UNIT_TYPE))
{
    using namespace QRV1FXControlUnitDetail;
    SetHelpTag(QStringLiteral("FXQRV1"));
    mExpertMode = false;
    mCurrentPage = 0;
    if (cFXImages *images = Artwork())
        CreateBackgroundPixmap(images->GetQRV1FXUnitBackground());
    // The order of these calls matters: the layout dereferences every widget unchecked, the
    // binding hands the finished boxes to their drivers, and the reset then sets formats through
    // the wrappers the binding stored.
    CreateComponents();
    LayoutComponents();
    CreateControls();
    ResetControlUnit();
}

cQRV1FXControlUnit::~cQRV1FXControlUnit() = default;

// Parameters 0 to 5 index the main boxes directly and 6 to 23 the expert boxes after subtracting
// 6, so parameter 9 is expert box 3. From 24 on the result is null.
cValueWidget *cQRV1FXControlUnit::GetControl(UBYTE parameter) const
{
    if (parameter < NUMBER_OF_MAIN_CONTROLS)
        return mMainControls[parameter];
    return parameter < NUMBER_OF_PARAMS ? mExpertControls[size_t(parameter - FIRST_EXPERT_PARAM)] : nullptr;
}

// Splits the numbers as GetControl does. An entry is null until CreateControls has stored it.
cUserControlDriverWrapper *cQRV1FXControlUnit::GetWrapper(UBYTE parameter) const
{
    if (parameter < NUMBER_OF_MAIN_CONTROLS)
        return mMainWrappers[parameter];
    return parameter < NUMBER_OF_PARAMS ? mExpertWrappers[size_t(parameter - FIRST_EXPERT_PARAM)] : nullptr;
}

cTextDisplay *cQRV1FXControlUnit::GetLabel(UBYTE parameter) const
{
    if (parameter < NUMBER_OF_MAIN_CONTROLS)
        return mMainLabels[parameter];
    return parameter < NUMBER_OF_PARAMS ? mExpertLabels[size_t(parameter - FIRST_EXPERT_PARAM)] : nullptr;
}

// Takes a position on the page, 0 to 3, not a parameter number.
cValueWidget *cQRV1FXControlUnit::GetPlaceholder(UBYTE slot) const
{
    return slot < MAX_WIDGETS_PER_PAGE ? mPlaceholders[slot] : nullptr;
}

cValueWidget *cQRV1FXControlUnit::MakeBox(const sValueWidgetImages *images)
{
    using namespace QRV1FXControlUnitDetail;
    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();
    auto *box = new cValueWidget(fonts->GetStyle(VALUE_FONT), fonts->GetStyle(UNITS_FONT), images,
                                 int(GetControlFlags()), this);
    // The size comes from LayoutComponents alone; a fixed policy tells any Qt layout not to
    // stretch or shrink the box.
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return box;
}

cTextDisplay *cQRV1FXControlUnit::MakeLabel()
{
    using namespace QRV1FXControlUnitDetail;
    return new cTextDisplay(QString(), cFXGUIFontManager::Instance()->GetStyle(LABEL_FONT), this);
}

void cQRV1FXControlUnit::CreateComponents()
{
    using namespace QRV1FXControlUnitDetail;
    // Artwork may be missing. Each picture lookup below then yields null or an empty image, and
    // the widgets are still made, so the rest of the class can use its pointers without checks.
    cFXImages *images = Artwork();
    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();
    const sValueWidgetImages *main = images != nullptr ? images->GetQRV1MainTFTControlImages() : nullptr;
    const sValueWidgetImages *dark = images != nullptr ? images->GetQRV1DarkTFTControlImages() : nullptr;

    // Made first, so that the library scroller lies over it where the two
    // meet.
    mProgramName = new cTextDisplay(QString(), fonts->GetStyle(PROGRAM_FONT), this);
    mProgramName->setObjectName(QStringLiteral("QRV1ProgramName"));
    mProgramName->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mSourceName = CreateSourceNameDisplay(fonts->GetStyle(SOURCE_FONT));
    mLibraryScroller = CreateLibraryScroller(fonts->GetStyle(LIBRARY_FONT));

    for (int m = 0; m < NUMBER_OF_MAIN_CONTROLS; ++m)
    {
        mMainControls[size_t(m)] = MakeBox(MAIN_PLACES[m].mDark ? dark : main);
        mMainControls[size_t(m)]->ConnectTextDisplayToExternalControlState();
        mMainLabels[size_t(m)] = MakeLabel();
    }
    for (int k = 0; k < MAX_WIDGETS_PER_PAGE; ++k)
    {
        cValueWidget *placeholder = MakeBox(dark);
        placeholder->setObjectName(QStringLiteral("DisabledWidget%1").arg(k));
        // Placeholders are never bound to a parameter and nothing in this class enables them
        // again; only their visibility changes.
        placeholder->setEnabled(false);
        mPlaceholders[size_t(k)] = placeholder;
    }
    // All eighteen boxes exist from the start, so turning a page is a matter of visibility and
    // needs no new widgets or drivers. Made after the placeholders, they also lie above them in
    // the shared slots.
    for (int i = 0; i < NUMBER_OF_EXPERT_CONTROLS; ++i)
    {
        mExpertControls[size_t(i)] = MakeBox(dark);
        mExpertControls[size_t(i)]->ConnectTextDisplayToExternalControlState();
        mExpertLabels[size_t(i)] = MakeLabel();
    }

    mExpertSwitch = new cSwitchWidget(this);
    mExpertSwitch->setObjectName(QStringLiteral("QRV1ExpertSwitch"));
    if (cSwitchImages *expert = images != nullptr ? images->GetQRV1ExpertSwitch() : nullptr)
        mExpertSwitch->SetSwitchImages(expert);
    mExpertSwitch->SetFonts(fonts->GetStyle(EXPERT_OFF_FONT), fonts->GetStyle(EXPERT_ON_FONT));
    mExpertSwitch->SetLabelText(QStringLiteral("Expert"), QStringLiteral("Expert"));

    mPageName = new cTextDisplay(QString(), fonts->GetStyle(PAGE_NAME_FONT), this);
    mPageName->setObjectName(QStringLiteral("QRV1PageName"));
    mPageName->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mPageNameSpacer = new cImageWidget(this);
    // Stretched over its rectangle: the fixed mode would size it to the
    // picture.
    mPageNameSpacer->SetImage(images != nullptr ? images->GetQRV1PageNameSpacer() : QImage(),
                              cImageWidget::STRETCHED);

    mPageSwitch = new cSwitchWidget(this);
    mPageSwitch->setObjectName(QStringLiteral("QRV1PageSwitch"));
    if (cSwitchImages *page = images != nullptr ? images->GetQRV1PageSwitch() : nullptr)
        mPageSwitch->SetSwitchImages(page);
    // The switch does not hold the page. Each press is counted in mCurrentPage, which is why the
    // page slot listens to Pressed and the expert slot to StateChangedSignal.
    mPageSwitch->SetMomentary(true);
    mPageSwitch->SetFonts(fonts->GetStyle(PAGE_SWITCH_FONT), fonts->GetStyle(PAGE_SWITCH_FONT));
    mPageSwitch->SetLabelText(QStringLiteral("Page"), QStringLiteral("Page"));

    // Connected last, because both slots touch the page name, the spacer, the placeholders and the
    // expert boxes, which must all exist by then.
    connect(mExpertSwitch, &cSwitchWidget::StateChangedSignal, this, &cQRV1FXControlUnit::ExpertStateChanged);
    connect(mPageSwitch, &cSwitchWidget::Pressed, this, &cQRV1FXControlUnit::PagePressed);
}

// Only sets geometry, so it can be run again whenever the widgets exist, without affecting mode,
// page or bindings.
void cQRV1FXControlUnit::LayoutComponents()
{
    using namespace QRV1FXControlUnitDetail;
    mSourceName->setGeometry(Design(10, 79, 290, 21));
    // This rectangle lies almost wholly within the library scroller's, x 21 to 160 against 22 to
    // 289, so the creation order of the two decides what is seen.
    mProgramName->setGeometry(Design(21, 109, 140, 51));
    mLibraryScroller->setGeometry(Design(22, 109, 268, 50));
    for (int m = 0; m < NUMBER_OF_MAIN_CONTROLS; ++m)
    {
        const sMainPlace &place = MAIN_PLACES[m];
        mMainControls[size_t(m)]->setGeometry(Design(place.mX, place.mY, BOX_WIDTH, BOX_HEIGHT));
        mMainLabels[size_t(m)]->setGeometry(Design(place.mLabelX, place.mLabelY, LABEL_WIDTH, LABEL_HEIGHT));
    }
    for (int k = 0; k < MAX_WIDGETS_PER_PAGE; ++k)
        mPlaceholders[size_t(k)]->setGeometry(Design(SLOT_X + SLOT_STEP * k, SLOT_Y, BOX_WIDTH, BOX_HEIGHT));
    for (int i = 0; i < NUMBER_OF_EXPERT_CONTROLS; ++i)
    {
        // Boxes four apart share a place. Expert box 6 falls in slot 2, at x 331 + 230 = 561 with
        // its label at 558; SetExpertControls keeps two pages from showing at once.
        const int slot = i % MAX_WIDGETS_PER_PAGE;
        mExpertControls[size_t(i)]->setGeometry(Design(SLOT_X + SLOT_STEP * slot, SLOT_Y, BOX_WIDTH, BOX_HEIGHT));
        mExpertLabels[size_t(i)]->setGeometry(
            Design(SLOT_LABEL_X + SLOT_STEP * slot, SLOT_LABEL_Y, LABEL_WIDTH, LABEL_HEIGHT));
    }
    mExpertSwitch->setGeometry(Design(334, 116, 86, 45));
    mPageName->setGeometry(Design(425, 116, 220, 45));
    mPageNameSpacer->setGeometry(Design(646, 131, 33, 15));
    mPageSwitch->setGeometry(Design(679, 116, 86, 45));
}

void cQRV1FXControlUnit::CreateControls()
{
    // Suspension is the reset's, which follows at once and after every
    // change of program.
    for (UBYTE n = 0; n < NUMBER_OF_PARAMS; ++n)
    {
        // The wrapper is kept because the reset reaches the value interpreter through it whenever
        // the program changes the format.
        cUserControlDriverWrapper *wrapper =
            BindControl(GetControl(n), n, int(n) + 1, cUserControl::LINEAR, PARAMETER_FORMAT, false);
        if (n < NUMBER_OF_MAIN_CONTROLS)
            mMainWrappers[n] = wrapper;
        else
            mExpertWrappers[size_t(n - FIRST_EXPERT_PARAM)] = wrapper;
    }
}

void cQRV1FXControlUnit::ResetControlUnit()
{
    using namespace QRV1FXControlUnitDetail;
    cFXControlUnitBase::ResetControlUnit();
    // Without a unit there is no program to read, so boxes, labels and page name stay as they are.
    if (GetFXUnit() == nullptr)
        return;
    const eIFXDSPProgType program = GetFXUnit()->GetIFXDSPProgType();
    mProgramName->SetText(ProgramName(program));
    {
        // The drivers read formats and suspension on the dispatch thread.
        cSyscallPollLocker lock;
        // One lock spans the whole loop, so the drivers do not meet a mixture of the old program's
        // formats and the new one's.
        for (UBYTE n = 0; n < NUMBER_OF_PARAMS; ++n)
        {
            const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(ULONG(program), n);
            const sIFXParameterType record = cFXProgramDefine::GetParameterType(parameter);
            cValueWidget *control = GetControl(n);
            cTextDisplay *label = GetLabel(n);
            // A box with no wrapper or no interpreter keeps its format but still gets its label,
            // suspension and enabled state below.
            if (cUserControlDriverWrapper *wrapper = GetWrapper(n))
                if (cJTCCValueInterpreterQObject *interpreter = wrapper->GetValueInterpreter())
                    interpreter->SetFormat(sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(record.mFormat)));
            control->SetExternalControlSuspended(parameter.mControlMode == cFXProgramDefine::CONTROL_FIXED);
            label->SetText(cFXGUIIdentity::GetParameterNameAsQString(parameter));
            // An undefined parameter leaves its box in place but greyed. Main labels keep the
            // visibility set here; expert labels get theirs again from SetExpertControls.
            const bool defined = parameter.mType != IFX_PARAM_NULL;
            control->setEnabled(defined);
            label->setVisible(defined);
        }
    }
    // Needed even though the page has not moved, since the first page's name depends on the
    // program.
    SetPageName();
    SetExpertControls();
}

void cQRV1FXControlUnit::SetPageName()
{
    const bool emt = GetFXUnit() != nullptr && GetFXUnit()->GetIFXDSPProgType() == IFX_EMT_REVERB;
    // Only page 0 differs by program: EMT shows "Decay Delay" there and "Echoes" on page 1 like
    // the others. With no unit the standard names apply.
    mPageName->SetText(mCurrentPage == 0 && emt ? EMT_FIRST_PAGE_NAME : STANDARD_PAGE_NAMES[mCurrentPage]);
}

// Rebuilds the expert area from the mode and page alone: everything is hidden first, then one page
// is shown. It needs no record of the previous page and may be called repeatedly.
void cQRV1FXControlUnit::SetExpertControls()
{
    mPageName->setVisible(mExpertMode);
    mPageNameSpacer->setVisible(mExpertMode);
    // Greyed, not hidden, while expert mode is off.
    mPageSwitch->setEnabled(mExpertMode);
    // Placeholders follow the mode, not the page, so on the last page, which has two boxes, the
    // other two slots stay empty.
    for (cValueWidget *placeholder : mPlaceholders)
        placeholder->setVisible(!mExpertMode);
    // All eighteen are asked to disconnect, including those shown again below, so a reset in
    // expert mode also releases the visible page.
    for (int i = 0; i < NUMBER_OF_EXPERT_CONTROLS; ++i)
    {
        // A box leaving the screen leaves its surface control too.
        mExpertControls[size_t(i)]->PublicRequestDisconnection();
        mExpertControls[size_t(i)]->hide();
        mExpertLabels[size_t(i)]->hide();
    }
    if (!mExpertMode)
        return;
    const int first = MAX_WIDGETS_PER_PAGE * mCurrentPage;
    // The last page is cut short: page 1 covers boxes 4 to 7, but page 4 starts at 16 and would
    // end at 20, so it stops at 18 and shows boxes 16 and 17.
    const int last = std::min(first + MAX_WIDGETS_PER_PAGE, int(NUMBER_OF_EXPERT_CONTROLS));
    for (int i = first; i < last; ++i)
    {
        mExpertControls[size_t(i)]->show();
        mExpertLabels[size_t(i)]->show();
    }
}

// Any state but zero turns expert mode on. The page is left alone, so switching off and on again
// returns to the same one.
void cQRV1FXControlUnit::ExpertStateChanged(UBYTE state)
{
    mExpertMode = state != 0;
    SetExpertControls();
}

void cQRV1FXControlUnit::PagePressed()
{
    // The sum is computed as int and wraps from page 4 to page 0, so the index stays within the
    // name table.
    mCurrentPage = UBYTE((mCurrentPage + 1) % NUMBER_OF_PAGES);
    SetPageName();
    SetExpertControls();
}
