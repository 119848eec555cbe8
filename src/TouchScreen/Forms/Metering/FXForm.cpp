/*
 * Runs the FX page: a flickable row of unit buttons, the selected unit's front or back panel, a
 * bottom row with the library form, and a global tap tempo box. mSelectedUnit and
 * mShowingBackPanel decide which panel is visible; FXUnitSelected and SetShowingBackPanel change
 * them, hide the old panel and make the new one if it is still missing. Init must make the widgets
 * and drivers before it connects signals and reads the switches. A change of a unit's program type
 * goes through a rebuild queue, which later calls back to replace that unit's front panel.
 */
#include "TouchScreen/Forms/Metering/FXForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/FX/FXTapUtility.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/FXRackScreenProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FXCCFormat.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXUnits/FXUnitButton.h"
#include "QVTQtGUIComponents/FXUnits/FXUniversalBackPanel.h"
#include "QVTQtGUIComponents/FlickableScrollArea.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TitleToolbar.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"
#include "TouchScreen/Forms/Metering/FXInsertControlForm.h"
#include "TouchScreen/Forms/Metering/FXLibraryForm.h"
#include "TouchScreen/Forms/Metering/FXPanelRebuildQueue.h"
#include "TouchScreen/Forms/Metering/FXPEQObject.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTimer>

namespace FXFormDetail
{
constexpr int BUTTON_PITCH = 97;
constexpr int BUTTON_ROW_WIDTH = 1547;
constexpr int BUTTON_ROW_HEIGHT = 78;
constexpr int EXTRA_HEIGHT = 326;
constexpr int PANEL_TOP = 150; // truncated, not rounded
// A finger moving further than this along the unit row flicks it.
constexpr int FLICK_THRESHOLD = 2;
constexpr UWORD TAP_VALUE = FXManagerProtocol::P_TAP_GLOBAL_MS;

// The context is spelled out because a free function has no tr() of the form. It must stay
// "cFXForm", or lookups miss the form's translations and the source text appears.
QString Tr(const char *text, const char *comment = nullptr)
{
    return QCoreApplication::translate("cFXForm", text, comment);
}

QRect Scaled(int x, int y, int w, int h) { return cQVTScreenScaling::GetScaledGeometry(x, y, w, h); }
} // namespace FXFormDetail

cFXForm::cFXForm(const cControlData &controlData, QWidget *parent) : cFormBase(controlData, parent)
{
    SetHelpName(QStringLiteral("FX"));
    SetHelpTag(QStringLiteral("FXFrontPanel"));
    setObjectName(QLatin1String(FXControlUnitProtocol::FX_SCREEN_HOST));
    {
        // The block releases the lock before Init, which takes it again for its drivers. Without a
        // surface object the bus number is 0.
        cSyscallPollLocker lock;
        const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        mPAFLBus = surface != nullptr ? surface->GetPAFLNumber() : 0;
    }
    Init();
}

cFXForm::~cFXForm()
{
    // The lists go with the form; their links stay with the builder, which
    // drops them with the driver objects.
    cSyscallPollLocker lock;
    // The list holds references, so the loop deletes and clears the members themselves and not
    // copies of the pointers. The lock taken above is held throughout.
    for (cSwitchWidgetDriver *&driver :
         {std::ref(mDirectOutSourceDriver), std::ref(mDirectOutFollowFaderDriver),
          std::ref(mDirectOutFollowMuteDriver), std::ref(mPAFLDriver)})
    {
        delete driver;
        driver = nullptr;
    }
}

// Null when there is no rack, so callers test the result before they use it. The number is
// narrowed to UBYTE and must fit one.
cFXUnit *cFXForm::Unit(int n) const { return mRack != nullptr ? mRack->GetFXUnit(UBYTE(n)) : nullptr; }

// The order matters: the rack comes first because the unit buttons take their units from it, and
// the later steps use the panels and drivers made before them.
void cFXForm::Init()
{
    using namespace FXFormDetail;
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(20, 22, 28));
    setPalette(palette);
    mRack = cUIManagerHolder::Instance()->GetFXRack();
    InitTitle();
    InitButtonPanel();
    InitBottomPanels();
    // Set before the first panel is made, since CreateFXFrontPanel compares the unit's number with
    // the selection.
    mSelectedUnit = 0;
    mShowingBackPanel = false;
    // Unit 0 is shown by hand because FXUnitSelected returns at once for the unit already
    // selected. Without a unit 0 the page starts with no panel, and the selection stays 0.
    if (cFXUnit *first = Unit(0))
    {
        CreateFXFrontPanel(first);
        mButtons[0]->SetSelected(true);
        mStrips[0].mFrontPanel->show();
        UpdateActiveChildAndInform(mStrips[0].mFrontPanel);
    }
    // A unit's back panel is made when its side is first shown for it: it
    // reads the unit's patching as it is made.
    {
        namespace P = FXRackScreenProtocol;
        cSyscallPollLocker lock;
        const auto make = [this](const char *name) {
            // The screen type goes into the driver's name through ApplyPrefix, as it does for the
            // tap tempo driver.
            return new cSwitchWidgetDriver(ApplyPrefix(GetTouchScreenType(), name).mName, nullptr, nullptr);
        };
        mDirectOutSourceDriver = make(P::DIRECT_OUT_SOURCE_NAME);
        mDirectOutFollowFaderDriver = make(P::DIRECT_OUT_FOLLOW_FADER_NAME);
        mDirectOutFollowMuteDriver = make(P::DIRECT_OUT_FOLLOW_MUTE_NAME);
        mPAFLDriver = make(P::SURFACE_PAFL_DRIVER_NAME);
    }
    ConnectSignals();
    mLibraryForm->SetFXUnit(mSelectedUnit);
    // The switches may already be set when the page is made, so their state is read once and
    // passed through the slots that handle later presses. The connections are made first: a press
    // arriving in between is queued and handled after these reads.
    DirectOutSource(mDirectOutSourceDriver->ReadSwitch());
    DirectOutFollowFader(mDirectOutFollowFaderDriver->ReadSwitch());
    DirectOutFollowMute(mDirectOutFollowMuteDriver->ReadSwitch());
    MixChannelChanged(cUIManagerHolder::Instance()->GetCurrentMixChannel());
    CreateStaticAssignments();
    for (int n = 0; n < NUMBER_OF_FX_UNITS; ++n)
    {
        cFXUnit *unit = Unit(n);
        if (unit == nullptr)
            continue;
        ResetSendPointMeters(unit);
        ResetReceivePointMeters(unit);
        CreateDynamicSendAssignments(unit);
        CreateDynamicReturnAssignments(unit);
        CreateInsertInAssignments(unit);
    }
    ResetBottomPanels();
    connect(mLibraryForm, &cFXLibraryForm::LibraryPopupAreaResized, this, &cFXForm::UpdateFXPanel);
    Resize();
}

void cFXForm::InitTitle()
{
    using namespace FXFormDetail;
    cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mTitle = new cTitleToolbar(this);
    mTitle->setObjectName(QStringLiteral("FXFormTitle"));
    mTitle->SetTitle(Tr("FX", "Page title"));
    mTapTempo = new cValueWidget(int(GetControlFlags()), nullptr);
    mTapTempo->setObjectName(QStringLiteral("GlobalTapTempo"));
    mTapTempo->Init(fonts->mSmallLabelStyle, cValueWidgetBase::VALUE_BOX);
    mTapTempo->setFixedSize(Scaled(0, 0, TAP_BOX_WIDTH, TAP_BOX_HEIGHT).size());
    mTapTempo->SetDontToggleConnection(true);
    // The box reports its press times, taken as taps, and is not dragged.
    mTapTempo->SetReportMousePressTimes(true);
    mTapTempo->SetMouseMoveControlEnabled(false);
    mTapComponent = new cLabeledComponent(Tr("Global Tap Tempo"), fonts->mLabelStyle, mTapTempo, this);
    // Its place is truncated, not rounded, to whole pixels.
    const double factor = cScreenScaling::GetScalingFactor();
    mTapComponent->move(int(TAP_COMPONENT_X * factor), int(TAP_COMPONENT_Y * factor));
    // The wrapper gets the same minimum and maximum that GlobalTapPressed checks its intervals
    // against. It has to exist before the box can connect to its value interpreter below.
    mTapDriver = new cUserControlDriverWrapper(
        sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(27)), mTapTempo,
        ApplyPrefix(GetTouchScreenType(), FXRackScreenProtocol::GLOBAL_TAP_TEMPO_NAME).mName, cFXTapUtility::GetGlobalMsMin(),
        cFXTapUtility::GetGlobalMsMax(), false, GetExternalControllerManager(), cUserControl::eContinuousControllerType(0));
    mTapTempo->ConnectToValueInterpreter(mTapDriver->GetValueInterpreter());
    // While disarmed, the next press gives just a starting time and posts no tempo.
    mTapArmed = false;
    mLastTap = 0;
    char tap[OBJECT_PATH_SIZE];
    // The name is built in a fixed buffer; snprintf cuts a longer one off and still ends it with a
    // null.
    std::snprintf(tap, sizeof tap, "%s%s", cDiscovery::NamePrefix().c_str(), FXManagerProtocol::TAP_TEMPO_NAME);
    mTapDriver->Link(tap, TAP_VALUE, 0, true);

    const auto key = [this](const QString &text, const QRect &rect) {
        auto *button = new cSwitchWidget(this);
        SetSwitchStyleAndFonts(button, MOMENTARY_DEFAULT);
        button->SetLabelText(text);
        button->setGeometry(rect);
        return button;
    };
    mFrontButton = key(Tr("Front Panel"), Scaled(508, 4, 110, 30));
    mFrontButton->setObjectName(QStringLiteral("FrontPanelButton"));
    mBackButton = key(Tr("Back Panel"), Scaled(622, 4, 110, 30));
    mBackButton->setObjectName(QStringLiteral("BackPanelButton"));
    // The tap box passes on the time of the press itself, so late delivery of the signal does not
    // lengthen the interval. The two panel keys act on release.
    connect(mTapTempo, &cValueWidgetBase::MousePressTime, this, &cFXForm::GlobalTapPressed);
    connect(mFrontButton, &cSwitchWidget::Released, this, &cFXForm::FrontPanelButton);
    connect(mBackButton, &cSwitchWidget::Released, this, &cFXForm::BackPanelButton);
}

void cFXForm::InitButtonPanel()
{
    using namespace FXFormDetail;
    mButtonPanel = new cStyledPanel(this);
    mButtonPanel->SetStyle(QStringLiteral("TRANSPARENT"));
    // Made without a parent; setWidget below hands it to the scroll area, which owns it from then
    // on. Before scaling the row is 1547 wide in an area of 772, so about half of it shows at
    // once.
    mButtonContainer = new QWidget();
    mButtonContainer->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 0);"));
    mButtonContainer->setGeometry(Scaled(0, 0, BUTTON_ROW_WIDTH, BUTTON_ROW_HEIGHT));
    mButtonContainer->setFixedSize(mButtonContainer->size());
    for (int i = 0; i < NUMBER_OF_FX_UNITS; ++i)
    {
        auto *button = new cFXUnitButton(this, Unit(i), *this, mButtonContainer);
        // GetBookmarkCandidates builds the same name to refer to this button, so the two patterns
        // must change together.
        button->setObjectName(QStringLiteral("cFXForm::mFXButton:%1").arg(i));
        // The whole offset is scaled and then truncated, so the loss stays under one pixel however
        // far along the row. At a factor of 1.5 button 3 sits at 436; a pitch truncated first to
        // 145 would put it at 435.
        button->move(int(BUTTON_PITCH * i * cScreenScaling::GetScalingFactor()), 0);
        mButtons[size_t(i)] = button;
    }
    mButtonArea = new cFlickableScrollArea(mButtonPanel);
    mButtonArea->setObjectName(QStringLiteral("FXButtonArea"));
    mButtonArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mButtonArea->setFrameShape(QFrame::NoFrame);
    // The row is drawn sideways to the units past its edge.
    mButtonArea->mHorizontalFlickEnabled = true;
    mButtonArea->mHorizontalThreshold = int(FLICK_THRESHOLD * cScreenScaling::GetScalingFactor());
    mButtonArea->setWidget(mButtonContainer);
    mButtonArea->setGeometry(Scaled(9, 5, 772, 92));
    mButtonArea->viewport()->setFixedHeight(mButtonContainer->height());
}

void cFXForm::ConnectSignals()
{
    // Queued slots run from the form's event loop after the driver's emitting call has returned,
    // even if the press is reported on another thread.
    const auto queued = Qt::QueuedConnection;
    connect(mDirectOutSourceDriver, &cSwitchWidgetDriver::Pressed, this, &cFXForm::DirectOutSource, queued);
    connect(mDirectOutFollowFaderDriver, &cSwitchWidgetDriver::Pressed, this, &cFXForm::DirectOutFollowFader, queued);
    connect(mDirectOutFollowMuteDriver, &cSwitchWidgetDriver::Pressed, this, &cFXForm::DirectOutFollowMute, queued);
    connect(mPAFLDriver, &cSwitchWidgetDriver::Pressed, this, &cFXForm::SurfacePAFLChanged, queued);
    for (int n = 0; n < NUMBER_OF_FX_UNITS; ++n)
    {
        cFXUnit *unit = Unit(n);
        if (unit == nullptr)
            continue;
        connect(unit, qOverload<cFXUnit *>(&cFXUnit::ReceivePointUpdated), this, &cFXForm::ReceivePointUpdated);
        connect(unit, qOverload<cFXUnit *>(&cFXUnit::SendPointUpdated), this, &cFXForm::SendPointUpdated);
        connect(unit, &cFXUnit::ExpandedIOTypeChanged, this, &cFXForm::ExpandedIOTypeChanged);
        connect(unit, &cFXUnit::IFXDSPProgTypeChanged, this, &cFXForm::IFXDSPProgTypeChanged);
        // A change of this primary receive point is handled as a send point update, through the
        // same slot.
        connect(unit, &cFXUnit::PrimaryReceivePointForFirstAudioSendPointUpdated, this, &cFXForm::SendPointUpdated);
    }
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cFXForm::MixerConfigurationChanged);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this, &cFXForm::InputConfigurationChanged);
    connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cFXForm::MixChannelChanged);
}

// Makes the panel hidden and records it in the unit's strip; showing it is up to the caller. The
// strip's pointer is overwritten, so an earlier panel must be gone first, as ReplaceFrontPanel
// sees to. The unit's number is used as an index unchecked and must be below NUMBER_OF_FX_UNITS.
void cFXForm::CreateFXFrontPanel(cFXUnit *unit)
{
    if (unit == nullptr)
        return;
    sUnitStrip &strip = mStrips[unit->GetNumber()];
    strip.mFrontPanel = CreateFXControlUnit(FXControlUnitProtocol::FX_SCREEN_HOST, this, unit);
    strip.mFrontPanel->hide();
    strip.mFrontPanel->move(0, int(FXFormDetail::PANEL_TOP * cScreenScaling::GetScalingFactor()));
    AddChildForm(strip.mFrontPanel);
    // A panel made while the page is already on show did not exist when the page got its
    // AboutToShowForm, so it gets its own call here.
    if (unit->GetNumber() == mSelectedUnit && IsShown())
        strip.mFrontPanel->AboutToShowForm();
}

// Works like CreateFXFrontPanel, for the other side. It is called when the strip has no back panel
// yet, so the unit's patching is read at that moment and not when the page is built.
void cFXForm::CreateFXBackPanel(cFXUnit *unit)
{
    if (unit == nullptr)
        return;
    sUnitStrip &strip = mStrips[unit->GetNumber()];
    strip.mBackPanel = new cFXUniversalBackPanel(this, unit);
    strip.mBackPanel->hide();
    strip.mBackPanel->move(0, int(FXFormDetail::PANEL_TOP * cScreenScaling::GetScalingFactor()));
    AddChildForm(strip.mBackPanel);
    if (unit->GetNumber() == mSelectedUnit && IsShown())
        strip.mBackPanel->AboutToShowForm();
}

void cFXForm::ShowPanel(cFormBase *panel)
{
    // Null arrives here when the rack lacks the unit: the create methods then return without a
    // panel. The active child is left as it was.
    if (panel == nullptr)
        return;
    panel->show();
    UpdateActiveChildAndInform(panel);
}

// Moves the page to another unit and keeps the side on show, front or back. Everything tied to the
// old unit is hidden or closed while mSelectedUnit still names it; the new unit's panels follow
// after the change.
void cFXForm::FXUnitSelected(unsigned char unit, bool detachExternalController)
{
    if (unit >= NUMBER_OF_FX_UNITS)
    {
        ERR_TRACE("No FX unit %d to select", int(unit));
        return;
    }
    // Selecting the current unit again changes nothing: the external controller stays attached and
    // no bookmark change is signalled.
    if (unit == mSelectedUnit)
        return;
    // Done before the old panels are hidden, so the controller does not stay on a control that is
    // no longer visible.
    if (detachExternalController && GetExternalControllerManager() != nullptr)
        GetExternalControllerManager()->DisconnectCurrentWidget();
    sUnitStrip &old = mStrips[mSelectedUnit];
    if (mShowingBackPanel && old.mBackPanel != nullptr)
        old.mBackPanel->hide();
    else if (!mShowingBackPanel && old.mFrontPanel != nullptr)
        old.mFrontPanel->hide();
    mButtons[mSelectedUnit]->SetSelected(false);
    for (QWidget *panel : std::initializer_list<QWidget *>{old.mSendPanel, old.mUnitPanel, old.mReturnPanel,
                                                           old.mCurrentMixPanel, old.mInsertPanel})
        if (panel != nullptr)
            panel->hide();
    ClosePEQPopup(mSelectedUnit);
    // Must come before the create calls below, which compare the unit's number with the selection
    // to decide whether the new panel is told it is about to show.
    mSelectedUnit = unit;
    sUnitStrip &selected = mStrips[mSelectedUnit];
    if (mShowingBackPanel)
    {
        if (selected.mBackPanel == nullptr)
            CreateFXBackPanel(Unit(unit));
        ShowPanel(selected.mBackPanel);
    }
    else
    {
        if (selected.mFrontPanel == nullptr)
            CreateFXFrontPanel(Unit(unit));
        ShowPanel(selected.mFrontPanel);
    }
    mButtons[mSelectedUnit]->SetSelected(true);
    mLibraryForm->SetFXUnit(mSelectedUnit);
    ResetBottomPanels();
    cFXUnitButton *button = mButtons[mSelectedUnit];
    // Scrolls the row when the button is out of view, as after a bookmark: before scaling, the
    // button at index 8 starts at 776, past the area's width of 772.
    mButtonArea->ensureVisible(button->x(), button->y(), button->width(), button->height());
    SignalChangeForBookmark();
}

// Closes the PEQ and library popups even when the side stays the same, so pressing the key of the
// side on show still clears them.
void cFXForm::SetShowingBackPanel(bool back)
{
    ClosePEQPopup(mSelectedUnit);
    mLibraryForm->SetPopupState(false);
    if (back == mShowingBackPanel)
        return;
    mShowingBackPanel = back;
    cFXUnit *unit = Unit(mSelectedUnit);
    sUnitStrip &strip = mStrips[mSelectedUnit];
    // Whichever side is still missing is made here. The front one can be absent if the unit was
    // selected while back panels were showing.
    if (strip.mFrontPanel == nullptr)
        CreateFXFrontPanel(unit);
    if (strip.mBackPanel == nullptr)
        CreateFXBackPanel(unit);
    // The two panel classes differ, so the casts give both arms of each conditional the common
    // form type.
    cFormBase *hide = back ? strip.mFrontPanel : static_cast<cFormBase *>(strip.mBackPanel);
    cFormBase *show = back ? static_cast<cFormBase *>(strip.mBackPanel) : strip.mFrontPanel;
    if (hide != nullptr)
        hide->hide();
    ShowPanel(show);
}

void cFXForm::FrontPanelButton()
{
    // The front side has its own help tag; BackPanelButton clears it. The tag is set before any
    // open help is hidden.
    SetHelpTag(QStringLiteral("FXFrontPanel"));
    HideHelpOnFullScreens();
    SetShowingBackPanel(false);
}

void cFXForm::BackPanelButton()
{
    SetHelpTag(QString());
    HideHelpOnFullScreens();
    SetShowingBackPanel(true);
}

void cFXForm::HideHelpOnFullScreens() const
{
    const int screen = GetTouchScreenType();
    if (screen == TOUCHSCREEN_SETTINGS || screen == TOUCHSCREEN_UNIFIED)
        HideUserInterfaceHelp();
}

// The queue is made at the first type change, so a null queue means that nothing waits.
bool cFXForm::IsRebuildPending() const { return mRebuilds != nullptr && mRebuilds->IsPending(); }

// A unit without a front panel needs no rebuild: its panel is made later, when first wanted, and
// takes the type the unit has then. For the others the replacement is left to the queue, which
// calls ReplaceFrontPanel.
void cFXForm::IFXDSPProgTypeChanged(cFXUnit *unit)
{
    if (unit == nullptr || unit->GetNumber() >= NUMBER_OF_FX_UNITS || mStrips[unit->GetNumber()].mFrontPanel == nullptr)
        return;
    if (mRebuilds == nullptr)
        mRebuilds = new cFXPanelRebuildQueue([this](cFXUnit *queued) { ReplaceFrontPanel(queued); }, this);
    mRebuilds->Add(unit);
}

void cFXForm::ReplaceFrontPanel(cFXUnit *unit)
{
    sUnitStrip &strip = mStrips[unit->GetNumber()];
    // On false the strip is left as it is and no new panel is made.
    if (!cFXPanelRebuildQueue::DiscardIfTypeChanged(*this, strip.mFrontPanel, *unit))
        return;
    CreateFXFrontPanel(unit);
    // The selection or the side may have changed while the unit was queued, so both are checked
    // now. Otherwise the new panel stays hidden, as CreateFXFrontPanel left it, until its unit and
    // side are chosen.
    if (unit->GetNumber() == mSelectedUnit && !mShowingBackPanel)
        ShowPanel(strip.mFrontPanel);
}

// Turns the time between two presses into a tempo in milliseconds. The first press after arming is
// reset stores its time; each later one is measured against the press before it, so a run of taps
// keeps posting new values.
void cFXForm::GlobalTapPressed(long timeStamp)
{
    const long minimum = cFXTapUtility::GetGlobalMsMin();
    const long maximum = cFXTapUtility::GetGlobalMsMax();
    if (mTapArmed)
    {
        long interval = timeStamp - mLastTap;
        // Stored before the range checks, so a press whose interval is refused still starts the
        // next measurement. After a long pause, one press is dropped and the following one counts
        // again.
        mLastTap = timeStamp;
        // A slightly slow second press still means the slowest tempo.
        if (interval > maximum && interval * 10 <= maximum * 12)
            interval = maximum;
        if (interval >= minimum && interval <= maximum)
        {
            mTapDriver->PostContinuousControllerValue(UWORD(interval));
            return;
        }
    }
    else
        mLastTap = timeStamp;
    mTapArmed = true;
}

void cFXForm::AboutToShowForm()
{
    sUnitStrip &strip = mStrips[mSelectedUnit];
    // The selected unit may have no front panel yet. It is made before the base class call, so it
    // is already a child form when that runs.
    if (!mShowingBackPanel && strip.mFrontPanel == nullptr)
    {
        CreateFXFrontPanel(Unit(mSelectedUnit));
        ShowPanel(strip.mFrontPanel);
    }
    cFormBase::AboutToShowForm();
    mLibraryForm->AboutToShowForm();
    // Forgets a tap made before the page was last left; otherwise the first press now could be
    // paired with it and post a tempo nobody tapped.
    mTapArmed = false;
}

void cFXForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    mLibraryForm->AboutToHideForm();
    mTapArmed = false;
}

// Runs when the library reports that its popup area was resized, and repaints the panel on show.
// The panel can be null if the rack lacks the unit.
void cFXForm::UpdateFXPanel()
{
    const sUnitStrip &strip = mStrips[mSelectedUnit];
    QWidget *panel = mShowingBackPanel ? static_cast<QWidget *>(strip.mBackPanel) : strip.mFrontPanel;
    if (panel != nullptr)
        panel->update();
}

void cFXForm::Resize()
{
    using namespace FXFormDetail;
    const QSize fx = cFXGUIIdentity::GetFXSize();
    // With a factor of 1 and an FX size 278 high, the page is 326 + 278 = 604 high. A panel at
    // PANEL_TOP then ends at 150 + 278 = 428, where the bottom row begins.
    setFixedSize(fx.width(), int(EXTRA_HEIGHT * cScreenScaling::GetScalingFactor()) + fx.height());
    mTitle->setGeometry(Scaled(0, 0, 115, 36));
    mButtonPanel->setGeometry(0, Scaled(0, 46, 1, 1).y(), fx.width(),
                              int(102 * cScreenScaling::GetScalingFactor()));
    mLibraryForm->setGeometry(Scaled(10, 428, 130, 162));
    // The bottom panels are used without a null test, so they must exist in every strip, even one
    // whose unit the rack lacks. Send, unit, return and current mix stand side by side with gaps
    // of 5 before scaling. The insert panel starts at the send panel's corner and overlaps them,
    // and is moved but not sized here.
    for (sUnitStrip &strip : mStrips)
    {
        strip.mSendPanel->setGeometry(Scaled(145, 428, 218, 162));
        strip.mUnitPanel->setGeometry(Scaled(368, 428, 80, 162));
        strip.mReturnPanel->setGeometry(Scaled(453, 428, 218, 162));
        strip.mCurrentMixPanel->setGeometry(Scaled(676, 428, 103, 162));
        strip.mInsertPanel->move(Scaled(145, 428, 640, 162).topLeft());
    }
}

// Paths count from 1: unit 0 gives "1". GoToBookmark and GetBookmarkCandidates use the same
// numbering.
QString cFXForm::GetCurrentFormPath() const { return QStringLiteral("%1").arg(int(mSelectedUnit) + 1); }

void cFXForm::GoToBookmark(const QString &path)
{
    bool ok = false;
    const int n = path.toInt(&ok, 10);
    // "3" selects the unit at index 2. Text that is no number, "0" or a number past the last unit
    // is ignored without a trace, and the check keeps the cast to unsigned char in range.
    if (ok && n >= 1 && n <= NUMBER_OF_FX_UNITS)
        FXUnitSelected(static_cast<unsigned char>(n - 1), true);
}

BookmarkCandidateList cFXForm::GetBookmarkCandidates() const
{
    BookmarkCandidateList candidates;
    // Every unit is offered, including any the rack lacks, since the buttons are made for all of
    // them.
    for (int i = 0; i < NUMBER_OF_FX_UNITS; ++i)
    {
        sBookmarkCandidate candidate;
        candidate.mPath = QStringLiteral("%1").arg(i + 1);
        candidate.mObjectName = QStringLiteral("cFXForm::mFXButton:%1").arg(i);
        candidate.mKind = 2;
        candidate.mChannelSpecific = false;
        candidates.append(candidate);
    }
    // The buttons wholly on the screen, the row scrolled as it stands.
    return sBookmarkCandidate::PositionVisibleCandidates(candidates, QRect(mapToGlobal(QPoint(0, 0)), size()), this,
                                                         nullptr);
}
