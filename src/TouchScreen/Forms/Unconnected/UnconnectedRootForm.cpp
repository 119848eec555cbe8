/*
 * Shows why a connection failed and offers what can be done about it. The sub-type picks a row of
 * a failure table; BuildTexts turns that row and the discovery objects into texts and two
 * reachable flags, which BuildButtons and CreateNetworkObjects read, so the constructor must call
 * it first. Button presses open sub-pages through OpenSubPage, which builds a page at its first
 * use and keeps it. Power down and restart are asked first, and the answer comes back to
 * ActionPopupResult. The network page borrows managers owned here, so the destructor deletes that
 * page before them.
 */
#include "TouchScreen/Forms/Unconnected/UnconnectedRootForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/NetworkConnectionCounter.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Setup/Config/NetworkFormParent.h"
#include "TouchScreen/Forms/Setup/SetupUtility/EventLogForm.h"
#include "TouchScreen/Forms/Setup/SetupUtility/FirmwareUpdateForm.h"
#include "TouchScreen/Forms/Unconnected/SelectTargetSurfaceFormParent.h"
#include "TouchScreen/Forms/Unconnected/SelectTargetVodAzuvFormParent.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedSubForm.h"

#include <QCoreApplication>

namespace UnconnectedRootFormDetail
{
constexpr int SCREEN_WIDTH = 1024;
constexpr int SCREEN_HEIGHT = 768;
// The range covers the failures on the mix rack's side: 5 to 8 as the touch screen sees them, 9 to
// 12 as the surface reports them.
constexpr int FIRST_HINTED_SUB_TYPE = 5;
constexpr int LAST_HINTED_SUB_TYPE = 12;
// Index of the table row whose surface column is a hardware failure. It must follow that row if
// the table is reordered, as must the hint range above.
constexpr int SURFACE_HARDWARE_FAILURE = 2;
// The two columns of a unit block: labels right-aligned, values beside.
constexpr int LABEL_LEFT = 212;
// Labels end at 212 + 240 = 452, which leaves a gap of 10 before the values at 462.
constexpr int LABEL_WIDTH = 240;
constexpr int VALUE_LEFT = 462;
constexpr int VALUE_WIDTH = 360;
constexpr int ROW_HEIGHT = 30;
// Three rows of 30 take the surface's block from 200 to 290, and the mix rack's block starts 50
// below that.
constexpr int SURFACE_TOP = 200;
constexpr int VODAZUV_TOP = 340;
constexpr int BUTTON_WIDTH = 160;
constexpr int BUTTON_HEIGHT = 40;

// What a unit's state column says for a failure.
enum eStateKind
{
    STATE_CONNECTED,        // "Connected"
    STATE_HARDWARE_FAILURE, // the text of the unit's hardware-failure code
    STATE_UNIT_TYPE,        // the invalid-type prefix and the type the unit reported
    STATE_UNREACHABLE,      // the text: the unit does not answer
    STATE_REPORTED          // the text: the surface answers with a report
};

// Whether the text may be null depends on the kind. A connected unit and a hardware failure take
// their words from elsewhere, and a unit type without a text falls back to the prefix its caller
// gives. The unreachable and reported kinds have no fallback and need a text.
struct sUnitColumn
{
    eStateKind mKind;
    const char *mText;
};

// One failure describes both units. In rows 9 to 12 the surface's column carries the report about
// the mix rack, while the mix rack's own column stays "Connected", since the touch screen itself
// reached it.
struct sFailure
{
    const char *mHeading;
    sUnitColumn mSurface;
    sUnitColumn mVodAzuv;
};

// Defined above the table because the table copies it, and initialisation within one file follows
// the order of definition.
const sUnitColumn CONNECTED{STATE_CONNECTED, nullptr};

// By sub-type. The help hint goes with 5 to 12.
const sFailure FAILURES[cUnconnectedRootForm::NUMBER_OF_SUB_TYPES] = {
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Unknown error"), CONNECTED, CONNECTED},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connection to Surface failed"),
     {STATE_UNREACHABLE, QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Touchscreen connection to Surface timed out.")},
     CONNECTED},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Surface hardware failure"), {STATE_HARDWARE_FAILURE, nullptr},
     CONNECTED},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Version mismatch with Surface"),
     {STATE_UNREACHABLE, QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Touchscreen Firmware mismatch with Surface.")},
     CONNECTED},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Invalid Surface type"),
     {STATE_UNIT_TYPE, QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Invalid Surface Unit Type: ")}, CONNECTED},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connection to VodAzuv failed"), CONNECTED,
     {STATE_UNREACHABLE, QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Touchscreen connection to VodAzuv timed out.")}},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "VodAzuv hardware failure"), CONNECTED,
     {STATE_HARDWARE_FAILURE, nullptr}},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Version mismatch with VodAzuv"), CONNECTED,
     {STATE_UNREACHABLE, QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Touchscreen Firmware mismatch with VodAzuv.")}},
    // The mix rack's invalid-type prefix is never translated.
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Invalid VodAzuv type"), CONNECTED,
     {STATE_UNIT_TYPE, nullptr}},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Surface's connection to VodAzuv failed"),
     {STATE_REPORTED, QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Surface reports connection to VodAzuv timed out.")},
     CONNECTED},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "VodAzuv hardware failure"),
     {STATE_REPORTED, QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Surface reports VodAzuv Hardware Failure.")},
     CONNECTED},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Version mismatch with VodAzuv"),
     {STATE_REPORTED, QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Surface reports Firmware mismatch with VodAzuv.")},
     CONNECTED},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Invalid VodAzuv type"),
     {STATE_REPORTED, QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Surface reports Invalid VodAzuv Unit Type.")},
     CONNECTED},
};

// The table's markers only make the texts known to the translation tools; the lookup happens here,
// at run time, in the language then in use. The context must match the one in the markers, or the
// source text is shown.
QString Translate(const char *text)
{
    return QCoreApplication::translate("cUnconnectedRootForm", text);
}

QString WithoutBuild(QString version)
{
    return version.remove(QStringLiteral("Build. "), Qt::CaseSensitive);
}

// The style is held by address because copying it while the program loads could read the string
// before it is built. BuildButtons follows the pointer when a form is made, long after that.
struct sButtonSpec
{
    const char *mCaption;
    const char *mName;
    const QString *mStyle; // the shared key, built in another file while the program loads
    QRect mRect;
};

// The rows must stand in the order of the button enumerators, since BuildButtons uses one index
// for the row and for mButtons. Rectangles are unscaled. Power Down spans 342 to 502 and Restart
// starts at 522, so the pair sits evenly about the middle at 512.
const sButtonSpec BUTTONS[cUnconnectedRootForm::NUMBER_OF_BUTTONS] = {
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Choose VodAzuv"), "ChooseVodAzuvButton", &MOMENTARY_DEFAULT,
     {30, VODAZUV_TOP + 25, BUTTON_WIDTH, BUTTON_HEIGHT}},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Network Settings"), "NetworkSettingsButton", &MOMENTARY_DEFAULT,
     {834, VODAZUV_TOP + 25, BUTTON_WIDTH, BUTTON_HEIGHT}},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Firmware"), "FirmwareButton", &MOMENTARY_DEFAULT,
     {834, SURFACE_TOP + 10, BUTTON_WIDTH, BUTTON_HEIGHT}},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Diagnostics"), "DiagnosticsButton", &MOMENTARY_DEFAULT,
     {(SCREEN_WIDTH - BUTTON_WIDTH) / 2, 520, BUTTON_WIDTH, BUTTON_HEIGHT}},
    {QT_TRANSLATE_NOOP("cUICommonTr", "Power Down"), "PowerDownButton", &MOMENTARY_RED,
     {SCREEN_WIDTH / 2 - 10 - BUTTON_WIDTH, 680, BUTTON_WIDTH, BUTTON_HEIGHT}},
    {QT_TRANSLATE_NOOP("cUICommonTr", "Restart"), "RestartButton", &MOMENTARY_GREEN,
     {SCREEN_WIDTH / 2 + 10, 680, BUTTON_WIDTH, BUTTON_HEIGHT}},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Choose Surface"), "ChooseSurfaceButton", &MOMENTARY_DEFAULT,
     {30, SURFACE_TOP + 10, BUTTON_WIDTH, BUTTON_HEIGHT}},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Change User"), "ChangeUserButton", &MOMENTARY_DEFAULT,
     {30, 680, BUTTON_WIDTH, BUTTON_HEIGHT}},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Help"), "HelpButton", &MOMENTARY_DEFAULT,
     {834, 680, BUTTON_WIDTH, BUTTON_HEIGHT}},
};

// What the state column of one unit shows, and whether the unit answers.
struct sState
{
    QString mText;
    // Decides more than the display: it lets the form make the unit's network objects and offer
    // the network settings.
    bool mReachable;
};

// A missing discovery object overrides the table. For sub-type 2 the surface's column shows the
// text of its boot status and counts as reachable, but with no surface object it says "Not
// Connected" and counts as unreachable. The prefix argument matters just for a unit-type column
// without a text of its own.
sState StateOf(const cDiscoveryObjectBase *discovery, const sUnitColumn &column, const char *unitTypePrefix)
{
    if (discovery == nullptr)
        return {Translate(QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Not Connected")), false};
    switch (column.mKind)
    {
    case STATE_CONNECTED: return {Translate(QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connected")), true};
    // A unit that reports a hardware failure has answered, so it counts as reachable and its
    // network settings stay available.
    case STATE_HARDWARE_FAILURE: return {cUIFirmwareVersions::GetErrorString(int(discovery->GetBootStatus())), true};
    case STATE_UNIT_TYPE:
    {
        // Sub-type 4 brings its own text, which is translated; sub-type 8 brings none and takes
        // the caller's prefix as it stands. The reported type follows either one directly, so the
        // prefix has to end in a space.
        const QString prefix = column.mText != nullptr ? Translate(column.mText) : QString::fromLatin1(unitTypePrefix);
        return {prefix + QString::fromStdString(discovery->GetUnitTypeText()), false};
    }
    case STATE_UNREACHABLE: return {Translate(column.mText), false};
    case STATE_REPORTED: return {Translate(column.mText), true};
    }
    // The enumerators all return above, so this is reached just for a value outside them.
    return {QString(), false};
}
} // namespace UnconnectedRootFormDetail

cUnconnectedRootForm::cUnconnectedRootForm(int subType, const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent), mSubType(subType), mQuestions(this)
{
    using namespace UnconnectedRootFormDetail;
    setObjectName(QStringLiteral("UnconnectedRootForm"));
    SetHelpName(QStringLiteral("UnconnectedRootForm"));
    // BuildTexts uses the sub-type as a table index without a check, so it has to be brought into
    // range first. A value of -1, for example, is traced and then shown as row 0, "Unknown error".
    if (mSubType < 0 || mSubType >= NUMBER_OF_SUB_TYPES)
    {
        ERR_TRACE("Unhandled connection failure sub-type: %d", mSubType);
        mSubType = 0;
    }
    const QRect screen = cQVTScreenScaling::GetScaledGeometry(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    resize(screen.size());
    // Made before the texts and buttons, so that these later siblings stack above it.
    auto *panel = new cStyledPanel(this);
    panel->setObjectName(QStringLiteral("UnconnectedRootPanel"));
    panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    panel->setGeometry(screen);
    BuildTexts();
    BuildButtons();
    CreateNetworkObjects();
    connect(mButtons[BUTTON_CHOOSE_SURFACE], &cSwitchWidget::Pressed, this,
            &cUnconnectedRootForm::ChooseSurfacePressed);
    connect(mButtons[BUTTON_CHOOSE_VODAZUV], &cSwitchWidget::Pressed, this,
            &cUnconnectedRootForm::ChooseVodAzuvPressed);
    connect(mButtons[BUTTON_NETWORK_SETTINGS], &cSwitchWidget::Pressed, this,
            &cUnconnectedRootForm::NetworkSettingsPressed);
    connect(mButtons[BUTTON_FIRMWARE], &cSwitchWidget::Pressed, this,
            &cUnconnectedRootForm::FirmwareVersionsPressed);
    connect(mButtons[BUTTON_CHANGE_USER], &cSwitchWidget::Pressed, this, &cUnconnectedRootForm::ChangeUserPressed);
    connect(mButtons[BUTTON_DIAGNOSTICS], &cSwitchWidget::Pressed, this, &cUnconnectedRootForm::EventLogsPressed);
    connect(mButtons[BUTTON_HELP], &cSwitchWidget::Pressed, this, &cUnconnectedRootForm::HelpPressed);
    connect(mButtons[BUTTON_POWER_DOWN], &cSwitchWidget::Pressed, this, &cUnconnectedRootForm::ShutDownPressed);
    connect(mButtons[BUTTON_RESTART], &cSwitchWidget::Pressed, this, &cUnconnectedRootForm::RestartPressed);
    // Sets the starting state directly; later calls come from the sub-pages when they are hidden.
    SetHelpTag();
}

// Child widgets are deleted by the base class after this body has run, which would be too late for
// the network page: its managers would be gone. It is therefore taken out of the map and deleted
// by hand. If the page was never opened, take returns null and the step is skipped.
cUnconnectedRootForm::~cUnconnectedRootForm()
{
    // Each leaves the router before it goes.
    mVodAzuvCounter.reset();
    mSurfaceCounter.reset();
    // The network page borrows the managers: it goes first.
    if (cUnconnectedSubForm *network = mSubPages.take(SUB_PAGE_NETWORK))
        delete network;
    delete mVodAzuvSettings;
    mVodAzuvSettings = nullptr;
    delete mSurfaceSettings;
    mSurfaceSettings = nullptr;
    mVersions.reset();
}

// Enters the display in mTexts, where GetText finds it, so names must be unique: a second text of
// the same name would take over the entry while the first stayed on screen. The rectangle is
// unscaled, and callers give just the horizontal alignment.
cTextDisplay *cUnconnectedRootForm::AddText(const QString &name, const QString &text, QRect rect,
                                            Qt::Alignment alignment)
{
    auto *display = new cTextDisplay(text, cTouchScreenFontManager::Instance()->mLargeWhiteTextStyle, this);
    display->setObjectName(name);
    display->SetAlignment(alignment | Qt::AlignVCenter);
    display->setGeometry(cQVTScreenScaling::GetScaledGeometry(rect));
    mTexts.insert(name, display);
    return display;
}

// Labels are not entered in mTexts, so GetText cannot find them. Their object name is the shown
// text, which means the two "State:" labels share a name, as do the two "Firmware:" labels.
cTextDisplay *cUnconnectedRootForm::AddLabel(const QString &text, int top)
{
    using namespace UnconnectedRootFormDetail;
    auto *label = new cTextDisplay(text, cTouchScreenFontManager::Instance()->mLabelStyle, this);
    label->setObjectName(text);
    label->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(cQVTScreenScaling::GetScaledGeometry(LABEL_LEFT, top, LABEL_WIDTH, ROW_HEIGHT));
    return label;
}

void cUnconnectedRootForm::BuildTexts()
{
    using namespace UnconnectedRootFormDetail;
    const sFailure &failure = FAILURES[mSubType];
    const QString heading = Translate(failure.mHeading);
    AddText(QStringLiteral("Heading"), heading, {0, 30, SCREEN_WIDTH, 40}, Qt::AlignHCenter);
    HISTORY_TRACE("%s", qPrintable(heading));

    // Taken before the discovery objects are fetched and held until the method returns, because
    // they are read as far down as the mix rack's target row. The other methods here that fetch
    // them take the same lock.
    cSyscallPollLocker lock;
    const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    // Both conditions count: sub-type 7 with a surface object shows the hint, sub-type 3 does not,
    // and neither does 7 without a surface.
    if (surface != nullptr && mSubType >= FIRST_HINTED_SUB_TYPE && mSubType <= LAST_HINTED_SUB_TYPE)
        AddText(QStringLiteral("HelpHint"), tr("Press Help for more information"), {0, 75, SCREEN_WIDTH, 30},
                Qt::AlignHCenter);

    mVersions = std::make_unique<cUIFirmwareVersions>();
    AddText(QStringLiteral("ProgramVersion"), WithoutBuild(mVersions->GetEditorVersion()),
            {SCREEN_WIDTH - 420, 5, 400, ROW_HEIGHT}, Qt::AlignRight);

    // The surface's prefix can be empty because the table row for an invalid surface type has its
    // own text. The mix rack's row has none, so the prefix passed for it is what the user reads.
    const sState surfaceState = StateOf(surface, failure.mSurface, "");
    const sState rackState = StateOf(rack, failure.mVodAzuv, "Invalid VodAzuv Unit Type: ");
    // With both objects present, sub-type 5 sets the surface's flag to true and the mix rack's to
    // false. The form then makes network objects for the surface alone, and the network page shows
    // just that unit.
    mSurfaceReachable = surfaceState.mReachable;
    mVodAzuvReachable = rackState.mReachable;

    // The surface's own target row is kept hidden.
    AddLabel(tr("Target Surface:"), SURFACE_TOP)->hide();
    // All slashes are dropped, so a prefix "Desk1/" reads "Desk1". Without a surface object the
    // text is empty.
    const QString surfaceHost =
        surface != nullptr ? QString::fromStdString(surface->GetNamePrefix()).remove(QLatin1Char('/')) : QString();
    AddText(QStringLiteral("TargetSurface"), surfaceHost, {VALUE_LEFT, SURFACE_TOP, VALUE_WIDTH, ROW_HEIGHT},
            Qt::AlignLeft)
        ->hide();
    AddLabel(tr("State:"), SURFACE_TOP + ROW_HEIGHT);
    AddText(QStringLiteral("SurfaceState"), surfaceState.mText,
            {VALUE_LEFT, SURFACE_TOP + ROW_HEIGHT, VALUE_WIDTH, ROW_HEIGHT}, Qt::AlignLeft);
    AddLabel(tr("Firmware:"), SURFACE_TOP + 2 * ROW_HEIGHT);
    AddText(QStringLiteral("SurfaceFirmware"), WithoutBuild(mVersions->GetSurfaceVersion()),
            {VALUE_LEFT, SURFACE_TOP + 2 * ROW_HEIGHT, VALUE_WIDTH, ROW_HEIGHT}, Qt::AlignLeft);

    // The name of the mix rack is asked of the surface, which holds the target, so it can be shown
    // even when the mix rack does not answer.
    const QString target =
        surface != nullptr ? QString::fromStdString(surface->GetStageBoxHostName()).remove(QLatin1Char('/')) : QString();
    AddLabel(tr("Target VodAzuv:"), VODAZUV_TOP);
    AddText(QStringLiteral("TargetVodAzuv"), target, {VALUE_LEFT, VODAZUV_TOP, VALUE_WIDTH, ROW_HEIGHT},
            Qt::AlignLeft);
    AddLabel(tr("State:"), VODAZUV_TOP + ROW_HEIGHT);
    AddText(QStringLiteral("VodAzuvState"), rackState.mText,
            {VALUE_LEFT, VODAZUV_TOP + ROW_HEIGHT, VALUE_WIDTH, ROW_HEIGHT}, Qt::AlignLeft);
    AddLabel(tr("Firmware:"), VODAZUV_TOP + 2 * ROW_HEIGHT);
    AddText(QStringLiteral("VodAzuvFirmware"), WithoutBuild(mVersions->GetStageBoxVersion()),
            {VALUE_LEFT, VODAZUV_TOP + 2 * ROW_HEIGHT, VALUE_WIDTH, ROW_HEIGHT}, Qt::AlignLeft);
}

void cUnconnectedRootForm::BuildButtons()
{
    using namespace UnconnectedRootFormDetail;
    for (int index = 0; index < NUMBER_OF_BUTTONS; ++index)
    {
        const sButtonSpec &spec = BUTTONS[index];
        auto *button = new cSwitchWidget(this);
        button->setObjectName(QString::fromLatin1(spec.mName));
        button->setGeometry(cQVTScreenScaling::GetScaledGeometry(spec.mRect));
        SetSwitchStyleAndFonts(button, *spec.mStyle);
        // Power Down and Restart are marked in the shared context in the table, so they must be
        // looked up there. In this form's context no translation would be found.
        const bool common = index == BUTTON_POWER_DOWN || index == BUTTON_RESTART;
        button->SetLabelText(
            QCoreApplication::translate(common ? "cUICommonTr" : "cUnconnectedRootForm", spec.mCaption, "Button label"));
        mButtons[index] = button;
    }
    // The answer is copied out of the inner block so that the lock is released before the buttons
    // are changed.
    bool surfaceAccepted = false;
    {
        cSyscallPollLocker lock;
        const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        surfaceAccepted = surface != nullptr && surface->IsVersionAccepted();
    }
    // The surface carries out the change of mix rack, so one with an accepted version must be
    // there. With sub-type 2 the button stays hidden even then.
    mButtons[BUTTON_CHOOSE_VODAZUV]->setVisible(surfaceAccepted && mSubType != SURFACE_HARDWARE_FAILURE);
    // One answering unit is enough, because NetworkSettingsPressed can build a page from the
    // objects of either.
    mButtons[BUTTON_NETWORK_SETTINGS]->setVisible(mSurfaceReachable || mVodAzuvReachable);
    // They are hidden and not left out, since other code uses them through mButtons: the
    // constructor connects them, and ActionPopupResult disables two of them.
    for (eButton never : {BUTTON_CHOOSE_SURFACE, BUTTON_CHANGE_USER, BUTTON_HELP})
        mButtons[never]->hide();
}

// Makes a counter for each unit that BuildTexts found reachable, and a settings manager where
// there is a counter. A unit that does not answer leaves both pointers null, which is what
// NetworkSettingsPressed tests.
void cUnconnectedRootForm::CreateNetworkObjects()
{
    // Declared outside the block because the managers are built from these pointers after the lock
    // has been released.
    cSurfaceDiscoveryObject *surface = nullptr;
    cStageBoxDiscoveryObject *rack = nullptr;
    {
        cSyscallPollLocker lock;
        surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        // The flag dates from an earlier hold of the lock and the object may have gone since, so
        // the pointer is tested again.
        if (mSurfaceReachable && surface != nullptr)
            mSurfaceCounter = MakeNetObject<cNetworkConnectionCounter>(
                *surface, ApplyPrefix(GetTouchScreenType(), cUIManagerHolder::SURFACE_COUNTER_NAME), nullptr);
    }
    if (mSurfaceCounter != nullptr)
        mSurfaceSettings = new cUINetworkSettingsManager(surface, false);
    {
        cSyscallPollLocker lock;
        if (mVodAzuvReachable && rack != nullptr)
            mVodAzuvCounter = MakeNetObject<cNetworkConnectionCounter>(
                *rack, ApplyPrefix(GetTouchScreenType(), cUIManagerHolder::RACK_COUNTER_NAME), nullptr);
    }
    if (mVodAzuvCounter != nullptr)
        mVodAzuvSettings = new cUINetworkSettingsManager(rack, false);
}

cTextDisplay *cUnconnectedRootForm::GetText(const QString &name) const
{
    // Gives null for a name that was never passed to AddText.
    return mTexts.value(name);
}

// The builder runs just when the page is not in the map yet; later presses show the kept page
// again, with whatever state it was left in. The title and help tag also count at the first press
// alone. As the template is defined in this source file, its callers have to be here too.
template <typename tBuilder>
void cUnconnectedRootForm::OpenSubPage(eSubPage page, const QString &title, const QString &helpTag, tBuilder build)
{
    cUnconnectedSubForm *sub = mSubPages.value(page);
    if (sub == nullptr)
    {
        cFormBase *wrapped = build();
        // Nothing has been stored yet, so the root page stays in front and the next press calls
        // the builder again.
        if (wrapped == nullptr)
            return;
        sub = new cUnconnectedSubForm(wrapped, title, this);
        sub->SetHelpName(helpTag);
        AddChildForm(sub);
        // Hidden before the connection is made, so this first hiding cannot reach SetHelpTag.
        sub->hide();
        connect(sub, &cUnconnectedSubForm::FormHidden, this, &cUnconnectedRootForm::SetHelpTag);
        mSubPages.insert(page, sub);
    }
    // The kept page may have been left in another view, so each opening puts it back to the event
    // log. On the first press the builder has just set mEventLog.
    if (page == SUB_PAGE_DIAGNOSTICS && mEventLog != nullptr)
        mEventLog->ChangeFormType(cEventLogForm::EVENT_FORM_EVENT_LOG);
    UpdateActiveChildAndInform(sub);
    sub->show();
    sub->raise();
    // The root's tag is emptied while a sub-page covers it, and SetHelpTag puts it back when the
    // sub-page is hidden. The class name is needed because this form's own SetHelpTag, which takes
    // no argument, hides the inherited one.
    cHelpLinkedObject::SetHelpTag(QString());
}

void cUnconnectedRootForm::ChooseSurfacePressed()
{
    OpenSubPage(SUB_PAGE_TARGET_SURFACE, tr("Select Target Surface"), QStringLiteral("UnconnectedSelectTargetSurfaceForm"),
                [this]() -> cFormBase * { return new cSelectTargetSurfaceFormParent(*this, nullptr); });
}

void cUnconnectedRootForm::ChooseVodAzuvPressed()
{
    // The false marks the frame as unconnected: it takes its unconnected help name and moves the
    // page down to make room at the top.
    OpenSubPage(SUB_PAGE_TARGET_VODAZUV, tr("Select Target VodAzuv"),
                QStringLiteral("UnconnectedSelectTargetVodAzuvForm"),
                [this]() -> cFormBase * { return new cSelectTargetVodAzuvFormParent(false, *this, this); });
}

void cUnconnectedRootForm::NetworkSettingsPressed()
{
    // The mix rack's objects decide: with them the two-unit page is built, whether or not the
    // surface has any. The lambda names its return type because a form pointer and nullptr would
    // not deduce to one type.
    OpenSubPage(SUB_PAGE_NETWORK, tr("Surface Network Settings"), QStringLiteral("UnconnectedNetworkForm"),
                [this]() -> cFormBase * {
                    // Without the surface's objects its half of the two-unit
                    // page shows the unavailable notice.
                    if (mVodAzuvCounter != nullptr && mVodAzuvSettings != nullptr)
                        return new cNetworkFormParent(mSurfaceCounter.get(), mSurfaceSettings, mVodAzuvCounter.get(),
                                                      mVodAzuvSettings, tr("VodAzuv Network Settings"), this, true,
                                                      true);
                    // Reached when the mix rack has no network objects, as with sub-type 5; the
                    // page then has the surface's half alone.
                    if (mSurfaceCounter != nullptr && mSurfaceSettings != nullptr)
                        return new cNetworkFormParent(mSurfaceCounter.get(), mSurfaceSettings, this, true, true);
                    ERR_TRACE("No valid network settings managers");
                    return nullptr;
                });
}

void cUnconnectedRootForm::FirmwareVersionsPressed()
{
    OpenSubPage(SUB_PAGE_FIRMWARE, tr("Firmware"), QStringLiteral("UnconnectedFirmwareUpdateForm"),
                [this]() -> cFormBase * { return new cFirmwareUpdateForm(*this, true, true, nullptr); });
}

void cUnconnectedRootForm::EventLogsPressed()
{
    // The builder also keeps the form in mEventLog, because the map holds just the sub-form around
    // it and OpenSubPage needs the event log itself to switch its view.
    OpenSubPage(SUB_PAGE_DIAGNOSTICS, tr("Diagnostics"), QStringLiteral("UnconnectedEventLogForm"),
                [this]() -> cFormBase * {
                    // Beside the touch-screen dialog's page, which may
                    // exist, under names of its own.
                    mEventLog = new cEventLogForm(*this, nullptr, cEventLogForm::UNCONNECTED_NAMES);
                    mEventLog->SetHelpName(QStringLiteral("UnconnectedEventLogs"));
                    return mEventLog;
                });
}

void cUnconnectedRootForm::ShutDownPressed()
{
    // This just asks; the request goes out from ActionPopupResult after a "Yes". Pressing again
    // while the question is up has no effect.
    mQuestions.Ask(cShutDownQuestions::QUESTION_POWER_DOWN);
}

void cUnconnectedRootForm::RestartPressed()
{
    mQuestions.Ask(cShutDownQuestions::QUESTION_RESTART);
}

void cUnconnectedRootForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    const cShutDownQuestions::eQuestion accepted = mQuestions.Answer(source, result);
    // Covers a refusal as well as a popup that is not one of the two questions; the page stays
    // fully usable.
    if (accepted == cShutDownQuestions::QUESTION_NONE)
        return;
    // After a "Yes" the desk is about to go down, so these buttons are disabled before the request
    // is sent and cannot start anything else. Diagnostics is not in the list and can still be
    // opened.
    for (eButton button : {BUTTON_POWER_DOWN, BUTTON_RESTART, BUTTON_CHOOSE_SURFACE, BUTTON_CHOOSE_VODAZUV,
                           BUTTON_NETWORK_SETTINGS, BUTTON_FIRMWARE, BUTTON_CHANGE_USER})
        mButtons[button]->setEnabled(false);
    cShutDownQuestions::RequestOfDialog(this, accepted == cShutDownQuestions::QUESTION_POWER_DOWN
                                                  ? &cUserInterfaceDialog::ShutDown
                                                  : &cUserInterfaceDialog::RestartSBC);
}

// Undoes what OpenSubPage did to the help state: the root's own tag is set again and no child is
// active any more.
void cUnconnectedRootForm::SetHelpTag()
{
    cHelpLinkedObject::SetHelpTag(QStringLiteral("UnconnectedRoot"));
    UpdateActiveChildAndInform(nullptr);
}
