// The insert page's shell: construction, channel binding, the display
// modes with their FX and dynamics sub-forms, Apply, Cancel and Unassign,
// the in switch and the operating level. The choice side is in
// InsertFormSelection.cpp.
#include "TouchScreen/Forms/Processing/InsertForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsRack.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"
#include "QVTQtGUIComponents/ListSelectionPopup.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/SocketStatusWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Metering/FXForm.h"
#include "TouchScreen/Forms/Metering/FXInsertControlForm.h"
#include "TouchScreen/Forms/Metering/FXLibraryForm.h"
#include "TouchScreen/Forms/Metering/FXPEQObject.h"
#include "TouchScreen/Forms/Processing/DynamicsInsertForm.h"
#include "TouchScreen/Forms/Processing/InsertFormUi.h"

#include <QCoreApplication>

#include <cmath>
#include <string>

namespace InsertFormDetail
{
// Looks the text up in the context shared with other pages, while Own uses this page's context.
// The comment is part of the lookup, so changing it can lose the translation.
QString Common(const char *text, const char *comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

QString Own(const char *text) { return QCoreApplication::translate("cInsertForm", text); }

// Rounds to the nearest pixel, with halves going up: 55 at a factor of 1.5 is 82.5 and gives 83.
int ScaledRounded(int length) { return int(std::lround(length * cScreenScaling::GetScalingFactor())); }

// The dialog's help viewer closes when the page changes what it shows (a
// dialog without one is not asked).
std::string Named(const char *format, const char *letter)
{
    // Holds 63 characters and the terminator; a longer result is cut, not overrun. "Insert %s In
    // Switch" with A gives "Insert A In Switch".
    char name[64];
    std::snprintf(name, sizeof(name), format, letter);
    return name;
}
} // namespace InsertFormDetail

// Any point other than INSERT_B gets the letter A, which then goes into the labels and control
// names.
cInsertForm::cInsertForm(const cControlData &data, QWidget *parent, cChannel::eInsertPoint point)
    : cFormBase(data, parent), mPoint(point), mLetter(point == cChannel::INSERT_B ? "B" : "A")
{
    ui = new Ui::cInsertForm(data);
    mPoints = cUIManagerHolder::Instance()->GetAudioSendReceivePointManager();
    // Keeps the dirty test off while the page is being built. ChangeChannel lifts this once a
    // channel is bound and its patch has been read.
    mSuspended = true;
    mUpdatingFromPatch = false;
    setObjectName(QStringLiteral("cInsertForm - %1 - %2")
                      .arg(QLatin1String(mLetter), parent != nullptr ? parent->objectName() : QStringLiteral("NULL")));
    // Has to run before SetChannelAndInitState, which connects the widgets and links the drivers.
    CreateUI();
    SetChannelAndInitState();
    SetActiveHelpTag();
}

cInsertForm::~cInsertForm()
{
    // The drivers go before the widgets they drive.
    delete mSendLeftRepresenter;
    delete mSendRightRepresenter;
    delete mReturnRepresenter;
    delete mSendLeftTargetDriver;
    delete mSendRightTargetDriver;
    delete mReturnSourceDriver;
    delete mLevelDriver;
    delete mInSwitchDriver;
    delete ui;
    ui = nullptr;
    mSendLeftSockets.clear();
    mSendRightSockets.clear();
    mReturnSockets.clear();
}

void cInsertForm::CreateUI()
{
    using namespace InsertFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    ui->setupUi(this);
    // The four list widgets are added to the panels by hand. They are placed in unscaled units, so
    // they must exist before the scaling pass below.
    mOperatingLevelModeSelect = new cListSelectionWidget(*this, ui->mControlPanel);
    mOperatingLevelModeSelect->setObjectName(QStringLiteral("mOperatingLevelModeSelect"));
    mOperatingLevelModeSelect->setGeometry(435, 40, 160, 40);
    mSendLeftTargetSelect = new cListSelectionWidget(*this, ui->mSendPanel);
    mSendLeftTargetSelect->setObjectName(QStringLiteral("mSendLeftTargetSelect"));
    mSendLeftTargetSelect->setGeometry(15, 90, 200, 40);
    mSendRightTargetSelect = new cListSelectionWidget(*this, ui->mSendPanel);
    mSendRightTargetSelect->setObjectName(QStringLiteral("mSendRightTargetSelect"));
    mSendRightTargetSelect->setGeometry(370, 90, 200, 40);
    mReturnSourceSelect = new cListSelectionWidget(*this, ui->mReturnPanel);
    mReturnSourceSelect->setObjectName(QStringLiteral("mReturnSourceSelect"));
    mReturnSourceSelect->setGeometry(15, 90, 200, 40);

    setFixedSize(cQVTScreenScaling::GetScaledGeometry(0, 0, WIDTH, HEIGHT).size());
    // Scales everything placed so far in one pass. Sizes and positions set after this line must be
    // scaled already, hence the ScaledRounded and GetScaledGeometry calls further down.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);

    for (cStyledPanel *panel : {ui->mControlPanel, ui->mSendPanel, ui->mReturnPanel})
        panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    SetSwitchStyleAndFonts(ui->mApplyButton, MOMENTARY_GREEN);
    ui->mApplyButton->SetLabelText(Common("Apply", "Button label"));
    // Starts disabled. ApplyPressed reads this enabled state to decide whether there is something
    // to patch, so it is more than a visual hint.
    ui->mApplyButton->setEnabled(false);
    connect(ui->mApplyButton, &cSwitchWidget::Released, this, &cInsertForm::ApplyPressed);
    SetSwitchStyleAndFonts(ui->mCancelButton, MOMENTARY_RED);
    ui->mCancelButton->SetLabelText(Common("Cancel", "Button label"));
    ui->mCancelButton->setEnabled(false);
    connect(ui->mCancelButton, &cSwitchWidget::Released, this, &cInsertForm::CancelPressed);
    ui->mCancelCross->setFixedSize(ScaledRounded(20), ScaledRounded(20));
    ui->mCancelCross->SetIcon(QStringLiteral("CROSS"), cImageWidget::STRETCHED);

    const sFontStyle &label = fonts->mLabelStyle;
    const sFontStyle &description = fonts->mSmallWhiteTextStyle;
    const sFontStyle &warning = fonts->mSmallYellowTextStyle;
    const auto setLabel = [&](cTextDisplay *display, const QString &text, Qt::Alignment alignment,
                              const sFontStyle &style) {
        display->SetFontStyle(style);
        display->SetAlignment(alignment);
        display->SetText(text);
    };
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    setLabel(ui->mCurrentSendLeftLabel, Own("Current Left:"), right, label);
    setLabel(ui->mCurrentSendRightLabel, Own("Current Right:"), right, label);
    setLabel(ui->mCurrentReturnLabel, Own("Current:"), right, label);
    setLabel(ui->mInsertLabel, QStringLiteral("Insert %1").arg(QLatin1String(mLetter)), Qt::AlignLeft, label);
    setLabel(ui->mInsertBypassedLabel, QString(), Qt::AlignLeft, label);
    setLabel(ui->mOperatingLevelLabel, Own("Operating Level"), Qt::AlignCenter, label);
    setLabel(ui->mSendLabel, Own("Send"), Qt::AlignLeft, label);
    setLabel(ui->mReturnLabel, Own("Return"), Qt::AlignLeft, label);
    setLabel(ui->mSendLeftSameAsRightLabel, Own("Same as Left"), Qt::AlignLeft, label);
    for (cTextDisplay *display : {ui->mSendLeftSocketLabel, ui->mSendRightSocketLabel, ui->mReturnSocketLabel})
        setLabel(display, QString(), Qt::AlignLeft, label);
    for (cTextDisplay *display : {ui->mCurrentSendLeftDescription, ui->mCurrentSendRightDescription,
                                  ui->mCurrentReturnDescription, ui->mSendLeftDescription, ui->mSendRightDescription,
                                  ui->mSendLeftSecondDescription, ui->mReturnDescription, ui->mReturnSecondDescription})
        setLabel(display, QString(), Qt::AlignLeft | Qt::AlignVCenter, description);
    for (cTextDisplay *display : {ui->mSendKiv6ResetWarning, ui->mReturnKiv6ResetWarning})
        setLabel(display, QString(), Qt::AlignLeft | Qt::AlignVCenter, warning);
    ui->mSendLeftSecondDescription->hide();
    ui->mSendKiv6ResetWarning->hide();
    ui->mReturnKiv6ResetWarning->hide();

    ui->mInSwitch->setFixedSize(ScaledRounded(55), ScaledRounded(30));
    SetSwitchStyleAndFonts(ui->mInSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    // The switch carries the bypass parameter, so state 0 means the insert is in and any other
    // state means it is bypassed. The inverted display and the Out, In label order go with that.
    ui->mInSwitch->SetInverted(true);
    ui->mInSwitch->SetLabelText(Common("Out", "Processing control"), Common("In", "Processing control"));
    mInSwitchDriver = new cSwitchControlDriverWrapper(
        ui->mInSwitch, ApplyPrefix(GetTouchScreenType(), Named("Insert %s In Switch", mLetter).c_str()).mName);
    // The driver has a QObject parent but is also deleted in the destructor. A QObject leaves its
    // parent's list when it is deleted, so it is not freed a second time.
    mInSwitchDriver->setParent(this);
    connect(ui->mInSwitch, &cSwitchWidget::StateChangedSignal, this, &cInsertForm::InsertInStateChanged);

    // Built once and displayed again for each request; ActionPopupResult recognises the answer by
    // comparing with this pointer.
    mUnassignPopup = new cPopupMessage(this, Own("Unassign?"), Own("Unassign insert.\nContinue?"), BUTTONS_YES_NO,
                                       MESSAGE_ICON_QUESTION, true, true, nullptr, false);
    SetSwitchStyleAndFonts(ui->mUnassignSwitch, MOMENTARY_DEFAULT);
    ui->mUnassignSwitch->SetLabelText(Own("Unassign"));
    connect(ui->mUnassignSwitch, &cSwitchWidget::Released, this, &cInsertForm::UnassignPressed);

    mOperatingLevelModeSelect->Init(this, this, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                                    fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    SetListHelpTag(mOperatingLevelModeSelect, "OperatingLevelModeSelect");
    // The order fixes the indices: Digital is 0, Analogue is 1 and -10 dBV is 2. The list starts
    // on Digital until the linked driver brings the real value.
    for (const char *level : {"Digital", "Analogue", "-10 dBV"})
        mOperatingLevelModeSelect->AddItem(QString::fromLatin1(level), false);
    mOperatingLevelModeSelect->UpdateList();
    mOperatingLevelModeSelect->SetCurrentIndex(0);
    mLevelDriver = new cListboxControlDriverWrapper(
        mOperatingLevelModeSelect->GetUserControl(),
        ApplyPrefix(GetTouchScreenType(), Named("Insert %s Level Mode", mLetter).c_str()).mName,
        GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);
    mLevelDriver->setParent(this);

    CreateSelectionLists();

    mPermissionBlocker = new cPermissionBlockingWidget(this, eUserPermissions(PERMISSION_AREA), true);

    mFXLibraryForm = new cFXLibraryForm(Named("Insert %s", mLetter).c_str(), 130, 162, *this, this);
    mFXLibraryForm->setGeometry(cQVTScreenScaling::GetScaledGeometry(10, 388, 130, 162));
    AddChildForm(mFXLibraryForm);
    mFXLibraryForm->show();
    // Records that the library starts out visible and registered as a child form. The flag has to
    // match the real state, because HideFXControls and ShowFXControls act on the library only when
    // it changes.
    mFXLibraryShown = true;
    // The library form was created after the blocker and would lie on top of it, so the blocker is
    // raised again.
    mPermissionBlocker->raise();

    FollowTopology();
}

void cInsertForm::FollowTopology()
{
    // The proxies may come after the page (the screens are built before the
    // units answer): the first channel then connects them.
    cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    // ChangeChannel calls this each time, so proxies that are already followed are left alone;
    // otherwise every channel change would add another connection.
    if (proxies == nullptr || proxies == mFollowedProxies)
        return;
    mFollowedProxies = proxies;
    connect(proxies, &cSocketProxyManager::TopologyChanged, this, &cInsertForm::TopologyChanged);
    // Runs the handler once by hand, since a change signalled before the connection was made would
    // not be repeated.
    TopologyChanged(proxies->GetZorvaneConnection());
}

void cInsertForm::SetChannelAndInitState()
{
    using namespace ChannelSelectorProtocol;
    connect(mSendLeftTargetSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cInsertForm::SendLeftTargetSelectChanged);
    connect(mSendRightTargetSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cInsertForm::SendRightTargetSelectChanged);
    connect(mReturnSourceSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cInsertForm::ReturnSourceSelectChanged);
    connect(mSendLeftRepresenter, &cUserControlDataRepresenter::TextChanged, this,
            &cInsertForm::SendLeftSocketViewChanged);
    connect(mSendRightRepresenter, &cUserControlDataRepresenter::TextChanged, this,
            &cInsertForm::SendRightSocketViewChanged);
    connect(mReturnRepresenter, &cUserControlDataRepresenter::TextChanged, this,
            &cInsertForm::ReturnSocketViewChanged);
    connect(mSendLeftTargetSelect, &cListSelectionWidget::DisplayStateChangedSignal, this,
            &cInsertForm::SendLeftTargetDisplayStateChanged);
    connect(mReturnSourceSelect, &cListSelectionWidget::DisplayStateChangedSignal, this,
            &cInsertForm::ReturnSourceDisplayStateChanged);

    const std::string selector = cSurfaceDiscovery::NamePrefix() + LITE_OBJECT_NAME;
    // The same page class serves both inserts; the point decides which pair of bypass and level
    // parameters the drivers are linked to.
    const bool b = mPoint == cChannel::INSERT_B;
    mInSwitchDriver->Link(selector.c_str(), b ? PARAM_INSERT_B_BYPASS : PARAM_INSERT_A_BYPASS, 0, 1);
    mLevelDriver->Link(selector.c_str(), b ? PARAM_INSERT_B_LEVEL : PARAM_INSERT_A_LEVEL, 0);

    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cInsertForm::ChangeChannel);
    // The signal brings only later changes, so the present selection is taken over here. If no
    // channel is selected, ChangeChannel returns early and the page stays suspended.
    ChangeChannel(holder->GetSelectedChannel());
}

cAudioSendPoint *cInsertForm::InsertSend() const
{
    return mChannel != nullptr ? mChannel->GetInsertSendPoint(mPoint) : nullptr;
}

// Walks the return path backwards, from the channel's return point to the send point that feeds
// it. Null without a channel, a return point or a source.
cAudioSendPoint *cInsertForm::ReturnSource() const
{
    const cAudioReceivePoint *back = mChannel != nullptr ? mChannel->GetInsertReturnPoint(mPoint) : nullptr;
    return back != nullptr ? back->GetSendPoint() : nullptr;
}

bool cInsertForm::IsStereo() const { return mChannel != nullptr && mChannel->IsStereo(); }

// The unit is judged by what feeds the return alone; the sends are not looked at here.
// CheckIfAssigned checks them separately before the unit's controls may stay on show.
cFXUnit *cInsertForm::PatchedFXUnit() const
{
    cAudioSendPoint *source = ReturnSource();
    if (source == nullptr || source->GetParentType() != AUDIO_POINT_PARENT_FX_UNIT)
        return nullptr;
    return dynamic_cast<cFXUnit *>(source->GetParent());
}

cDynamicsUnitClient *cInsertForm::PatchedDynamicsUnit() const
{
    // Same walk as for an FX unit. The return has one source with one parent type, so at most one
    // of the two lookups finds a unit.
    cAudioSendPoint *source = ReturnSource();
    if (source == nullptr || source->GetParentType() != AUDIO_POINT_PARENT_DYNAMICS_UNIT)
        return nullptr;
    return dynamic_cast<cDynamicsUnitClient *>(source->GetParent());
}

cFXUnit *cInsertForm::GetCurrentFXUnit() const { return PatchedFXUnit(); }

cDynamicsUnitClient *cInsertForm::GetCurrentDynamicsUnit() const { return PatchedDynamicsUnit(); }

// Null for an index out of range, and also for a unit whose panel has not been needed yet, since
// ShowFXControls creates the panels on demand.
cFormBase *cInsertForm::GetFXControlUnit(int unit) const
{
    return unit >= 0 && unit < int(mFXControlUnits.size()) ? mFXControlUnits[size_t(unit)] : nullptr;
}

// Returns true only to the caller that really suspended the test, and that value must be handed to
// Resume. When ReadPatchBack holds the test and calls CancelPressed, the inner call gets false,
// its Resume does nothing, and the test runs once at the outer Resume.
bool cInsertForm::SuspendTestForDirtyStatus()
{
    if (mSuspended)
        return false;
    mSuspended = true;
    return true;
}

void cInsertForm::PerformTestForDirtyStatus(bool resume)
{
    if (!resume)
        return;
    mSuspended = false;
    TestForDirtyStatus();
}

void cInsertForm::Resume(bool suspendedHere) { PerformTestForDirtyStatus(suspendedHere); }

void cInsertForm::DisconnectValueWidgets()
{
    for (cValueWidget *value : {ui->mSendLeftSocketValue, ui->mSendRightSocketValue, ui->mReturnSocketValue})
        value->PublicRequestDisconnection();
}

// Rebinds the page to another channel. Null or a channel without inserts is ignored and the page
// stays on the one it had.
void cInsertForm::ChangeChannel(cChannel *channel)
{
    if (channel == nullptr || !channel->HasInserts())
        return;
    if (mPoints == nullptr)
        mPoints = cUIManagerHolder::Instance()->GetAudioSendReceivePointManager();
    FollowTopology();
    // Kept from before the switch, because the members are overwritten below and the case split
    // needs both the old and the new units.
    cFXUnit *oldFX = mPatchedFXUnit;
    cDynamicsUnitClient *oldDynamics = mPatchedDynamicsUnit;
    if (mChannel != nullptr)
    {
        // Undone while mChannel still names the old channel, so that patch changes there no longer
        // reach this page.
        disconnect(mChannel, &cChannel::InsertSendPointUpdated, this, &cInsertForm::SendPointUpdated);
        disconnect(mChannel, &cChannel::InsertReturnReceivePointUpdated, this, &cInsertForm::ReceivePointUpdated);
        if (cChannel *partner = mChannel->GetPairedChannel())
            disconnect(partner, &cChannel::InsertSendPointUpdated, this, &cInsertForm::SendPointUpdated);
    }
    mSuspended = true;
    mChannel = channel;
    // Insert B is served only for input channels. For another kind the page remembers the channel
    // but makes no connections and stays suspended until a suitable channel arrives.
    if (channel->GetChannelKind() != cChannel::INPUT_KIND && mPoint == cChannel::INSERT_B)
        return;

    // Both lookups go through mChannel, so they must follow its assignment.
    mPatchedFXUnit = PatchedFXUnit();
    mPatchedDynamicsUnit = PatchedDynamicsUnit();
    bool dynamicsDone = false;
    // Chooses which controls to swap. Going from dynamics to FX, the dynamics controls are taken
    // down with a null unit and then the FX unit is shown. Going from FX unit 2 to FX unit 5 takes
    // the else branch with unit 5. Going from nothing to dynamics is left to the test after this
    // block.
    if (oldFX == nullptr)
    {
        if (oldDynamics != nullptr)
        {
            DynamicsUnitChanged(mPatchedDynamicsUnit);
            if (isVisible() && GetExternalControllerManager() != nullptr)
                GetExternalControllerManager()->DisconnectCurrentWidget();
        }
        if (mPatchedFXUnit != nullptr)
        {
            FXUnitChanged(mPatchedFXUnit);
            dynamicsDone = true;
        }
    }
    else
        FXUnitChanged(mPatchedFXUnit);
    if (!dynamicsDone && mPatchedDynamicsUnit != nullptr && oldDynamics == nullptr)
        DynamicsUnitChanged(mPatchedDynamicsUnit);

    connect(channel, &cChannel::InsertSendPointUpdated, this, &cInsertForm::SendPointUpdated);
    connect(channel, &cChannel::InsertReturnReceivePointUpdated, this, &cInsertForm::ReceivePointUpdated);
    cChannel *partner = channel->GetPairedChannel();
    if (channel->IsStereo() && partner != nullptr)
    {
        // In stereo the partner's send carries the right leg, so it is remembered for
        // CheckIfAssigned and its updates are followed as well.
        mPairedInsertSend = partner->GetInsertSendPoint(mPoint);
        connect(partner, &cChannel::InsertSendPointUpdated, this, &cInsertForm::SendPointUpdated);
    }
    else
        mPairedInsertSend = mPoints != nullptr ? mPoints->GetUnassignedSendPoint() : nullptr;

    // Needs the channel and the paired send set above. It passes the units to FXUnitChanged and
    // DynamicsUnitChanged once more; for units already shown, that only refreshes the existing
    // forms for the new channel.
    CancelPressed();
    CheckIfAssigned();
    // The test was held off through all the steps above and now runs once on the finished state.
    mSuspended = false;
    TestForDirtyStatus();
}

void cInsertForm::SendPointUpdated(cChannel *channel)
{
    // The bound channel's insert send, or its stereo partner's.
    const bool partner = channel != nullptr && mChannel != nullptr && channel == mChannel->GetPairedChannel();
    // A partner's update is passed on as the bound channel's, because ReadPatchBack drops every
    // channel other than mChannel.
    ReadPatchBack(partner ? mChannel : channel);
}

void cInsertForm::ReceivePointUpdated(cChannel *channel) { ReadPatchBack(channel); }

void cInsertForm::ReadPatchBack(cChannel *channel)
{
    if (channel == nullptr || channel != mChannel)
        return;
    if (mPoint == cChannel::INSERT_B && mChannel->GetChannelKind() != cChannel::INPUT_KIND)
        return;
    // Holds the test over both steps, so it sees the choices and the display mode only after both
    // have been brought into line with the patch.
    const bool here = SuspendTestForDirtyStatus();
    CancelPressed();
    // Must follow CancelPressed, which can bring up a unit's controls from the return alone. This
    // call also checks the sends and goes back to the routing panels if the loop is incomplete.
    CheckIfAssigned();
    Resume(here);
}

// Works out two things from the patch: whether anything is assigned, which enables unassigning,
// and whether the loop is complete, which allows a unit's own controls to replace the routing
// panels.
void cInsertForm::CheckIfAssigned()
{
    bool anySend = false;
    bool allSends = false;
    bool returnAssigned = false;
    if (mChannel != nullptr)
    {
        const auto sends = [](const cAudioSendPoint *send) {
            // Only the first receive point is examined, and a target type of 0 counts as not
            // assigned.
            const cAudioReceivePoint *first = send != nullptr ? send->GetFirstReceivePoint() : nullptr;
            return first != nullptr && first->GetTargetType() != 0;
        };
        const bool left = sends(InsertSend());
        // A mono channel copies the left result, so that a missing right leg does not make the
        // loop look incomplete.
        const bool right = IsStereo() ? sends(mPairedInsertSend) : left;
        anySend = left || right;
        allSends = left && right;
        const cAudioSendPoint *source = ReturnSource();
        // A muted source counts as no return, the same as having none.
        returnAssigned = mChannel->HasInserts(mPoint) && source != nullptr && !IsMuted(source);
    }
    // A stereo insert with only its left send patched and no return gives true here but false for
    // allSends. The in switch and Unassign are then available while the routing panels stay
    // visible.
    const bool anything = anySend || returnAssigned;
    ui->mInsertBypassedLabel->setVisible(anything);
    ui->mInSwitch->setVisible(anything);
    ui->mUnassignSwitch->setEnabled(anything);
    SwitchMode(allSends && returnAssigned, anything);
}

// Picks one of three views: dynamics controls, FX controls or the routing panels. A complete loop
// through anything other than these two kinds of unit also ends in the routing view.
void cInsertForm::SwitchMode(bool showUnit, bool assigned)
{
    const cAudioSendPoint *source = ReturnSource();
    const int parent = source != nullptr ? source->GetParentType() : AUDIO_POINT_PARENT_NONE;
    const auto hideRouting = [this] {
        ui->mOperatingLevelLabel->hide();
        mOperatingLevelModeSelect->hide();
        ui->mSendPanel->hide();
        ui->mReturnPanel->hide();
    };
    if (showUnit && parent == AUDIO_POINT_PARENT_DYNAMICS_UNIT)
    {
        hideRouting();
        HideFXControls();
        ShowDynamicsControls();
    }
    else if (showUnit && parent == AUDIO_POINT_PARENT_FX_UNIT)
    {
        hideRouting();
        // Has to go before the FX controls are shown, as it also brings back the control panel
        // that the dynamics view hides.
        HideDynamicsControls();
        ShowFXControls();
    }
    else
    {
        // The level choice is offered only while something is patched; the send and return panels
        // are shown regardless, so that a first assignment can be made.
        ui->mOperatingLevelLabel->setVisible(assigned);
        mOperatingLevelModeSelect->setVisible(assigned);
        ui->mSendPanel->show();
        ui->mReturnPanel->show();
        HideFXControls();
        HideDynamicsControls();
    }
}

// ------------------------------------------------------------- FX units

void cInsertForm::FXUnitChanged(cFXUnit *unit)
{
    if (unit != mShownFXUnit)
    {
        // Must run while mShownFXUnit is still the old unit, because it uses that number to find
        // the panel to hide.
        HideFXControls();
        mShownFXUnit = unit;
        HideUserInterfaceHelp();
        // The two other forms may not exist yet on the first unit; ShowFXControls then creates
        // them and gives them the unit itself.
        if (unit != nullptr)
        {
            mFXLibraryForm->SetFXUnit(unit->GetNumber());
            if (mFXInsertControlForm != nullptr)
                mFXInsertControlForm->SetFXUnit(unit, mChannel);
            if (mFXPEQObject != nullptr)
                mFXPEQObject->SetFXUnit(unit->GetNumber());
            // Every program change: one of the same model resets the panel.
            connect(unit, &cFXUnit::IFXDSPProgTypeChanged, this, &cInsertForm::FXUnitTypeChanged,
                    Qt::UniqueConnection);
        }
        SetActiveHelpTag();
        ShowFXControls();
    }
    else if (unit != nullptr && mFXInsertControlForm != nullptr)
        mFXInsertControlForm->Reset(unit, mChannel);
}

// Creates what is missing and reuses what is there. FX panels are kept one per unit number, while
// the control form, the PEQ object and the library are shared by all units.
void cInsertForm::ShowFXControls()
{
    if (mShownFXUnit == nullptr)
        return;
    const std::string letterName = InsertFormDetail::Named("Insert %s", mLetter);
    // A reference to the slot, so the assignment below also stores the new panel for later visits.
    cFormBase *&panel = mFXControlUnits[mShownFXUnit->GetNumber()];
    if (panel == nullptr)
    {
        char name[64];
        std::snprintf(name, sizeof(name), "Insert %s FX %d", mLetter, int(mShownFXUnit->GetNumber()));
        panel = cFXForm::CreateFXControlUnit(name, this, mShownFXUnit);
        // Takes the place of the send panel, which SwitchMode hides in this view.
        panel->move(0, ui->mSendPanel->y());
        AddChildForm(panel);
    }
    if (mFXInsertControlForm == nullptr)
    {
        mFXInsertControlForm = new cFXInsertControlForm(this, true);
        mFXInsertControlForm->setGeometry(cQVTScreenScaling::GetScaledGeometry(145, 388, 640, 162));
        mFXInsertControlForm->CreateComponents(letterName.c_str());
        mFXInsertControlForm->SetFXUnit(mShownFXUnit, mChannel);
        AddChildForm(mFXInsertControlForm);
    }
    // Comes after the control form is created, because its PEQ signal is connected here, once for
    // the life of the page.
    if (mFXPEQObject == nullptr)
    {
        mFXPEQObject = new cFXPEQObject(this, letterName.c_str());
        mFXPEQObject->SetFXUnit(mShownFXUnit->GetNumber());
        connect(mFXInsertControlForm, &cFXInsertControlForm::FXUnitPEQPressed, this,
                &cInsertForm::PEQButtonPressedRequested);
    }
    if (!mFXLibraryShown)
    {
        AddChildForm(mFXLibraryForm);
        if (IsShown() && !mFXLibraryForm->IsShown())
            mFXLibraryForm->AboutToShowForm();
        mFXLibraryForm->show();
        mFXLibraryShown = true;
    }
    // Hiding took them off the child forms: a second showing puts them back.
    if (!ChildForms().contains(mFXInsertControlForm))
        AddChildForm(mFXInsertControlForm);
    if (!ChildForms().contains(panel))
        AddChildForm(panel);
    mFXInsertControlForm->show();
    panel->show();
    // The permission overlay stays over the whole page.
    mPermissionBlocker->raise();
}

// Takes the FX controls down without deleting them or forgetting mShownFXUnit, so ShowFXControls
// can bring the same unit back. It can be called when nothing is shown.
void cInsertForm::HideFXControls()
{
    if (mFXLibraryShown)
    {
        // While the page itself is hidden, the library has no popup to close and needs no hide
        // notice from here.
        if (IsShown())
        {
            mFXLibraryForm->SetPopupState(false);
            if (mFXLibraryForm->IsShown())
                mFXLibraryForm->AboutToHideForm();
        }
        mFXLibraryForm->hide();
        RemoveChildForm(mFXLibraryForm);
        mFXLibraryShown = false;
    }
    if (mShownFXUnit != nullptr)
        if (cFormBase *panel = mFXControlUnits[mShownFXUnit->GetNumber()])
        {
            RemoveChildForm(panel);
            panel->hide();
        }
    if (mFXInsertControlForm != nullptr)
    {
        // The PEQ display sits in the page's local layer and not in the control form, so hiding
        // the form would leave it behind.
        if (mFXInsertControlForm->GetPEQSwitchState() != 0)
            ClosePEQPopup();
        RemoveChildForm(mFXInsertControlForm);
        mFXInsertControlForm->hide();
    }
}

void cInsertForm::FXUnitTypeChanged(cFXUnit *unit)
{
    // FXUnitChanged does not disconnect from earlier units, so this also arrives for units no
    // longer on show. The number is checked because it indexes the panel array.
    if (unit == nullptr || unit->GetNumber() >= mFXControlUnits.size())
        return;
    cFormBase *&panel = mFXControlUnits[unit->GetNumber()];
    // A program of the model the panel was built for keeps the panel.
    auto *controlUnit = qobject_cast<cFXControlUnitBase *>(panel);
    // The cast gives null for an empty slot or another kind of panel, and both then go on to the
    // replacement below.
    if (controlUnit != nullptr && controlUnit->GetFXUnitType() == unit->GetFXUnitType())
    {
        controlUnit->ResetControlUnit();
        return;
    }
    if (panel != nullptr)
    {
        panel->hide();
        RemoveChildForm(panel);
        delete panel;
        // The slot must not keep the deleted pointer: ShowFXControls takes a null slot as the cue
        // to build a panel of the new type.
        panel = nullptr;
    }
    // Only the unit on show gets its new panel now. If unit 3 is shown and unit 5 changes type,
    // slot 5 stays empty until unit 5 is next displayed.
    if (unit == mShownFXUnit)
    {
        char name[64];
        std::snprintf(name, sizeof(name), "Insert %s FX %d", mLetter, int(unit->GetNumber()));
        panel = cFXForm::CreateFXControlUnit(name, this, unit);
        panel->move(0, ui->mSendPanel->y());
        AddChildForm(panel);
        panel->show();
    }
}

void cInsertForm::PEQButtonPressedRequested()
{
    if (mFXInsertControlForm == nullptr || mFXPEQObject == nullptr)
        return;
    // The switch has already changed when this runs, so its new state says whether to open or
    // close.
    if (mFXInsertControlForm->GetPEQSwitchState() != 0)
    {
        mFXPEQObject->Show();
        AddToLocalLayer(mFXPEQObject, cQVTScreenScaling::GetScaledGeometry(45, 160, 700, 256), eUILayer(2), false);
    }
    else
        ClosePEQPopup();
}

void cInsertForm::ClosePEQPopup()
{
    if (mFXPEQObject != nullptr)
    {
        mFXPEQObject->Hide();
        RemoveFromLocalLayer(mFXPEQObject);
    }
    // Puts the switch back as well, so it does not stay lit when the display is closed by
    // something other than the switch.
    if (mFXInsertControlForm != nullptr)
        mFXInsertControlForm->SetPEQSwitchState(0);
}

// ------------------------------------------------------------- dynamics

void cInsertForm::DynamicsUnitChanged(cDynamicsUnitClient *unit)
{
    // Follows the same pattern as FXUnitChanged, but one form serves all dynamics units and is
    // given the unit, instead of a panel being kept for each.
    if (unit != mShownDynamicsUnit)
    {
        // Runs before the unit is replaced and brings the control panel back, so a null unit
        // leaves the page in its normal layout.
        HideDynamicsControls();
        mShownDynamicsUnit = unit;
        HideUserInterfaceHelp();
        if (mDynamicsInsertForm != nullptr)
            mDynamicsInsertForm->SetDynamicsUnit(unit, mChannel);
        SetActiveHelpTag();
        ShowDynamicsControls();
    }
    else if (unit != nullptr && mDynamicsInsertForm != nullptr)
        mDynamicsInsertForm->SetDynamicsUnit(unit, mChannel);
}

// The form covers the whole page, which is why the control panel is hidden at the end and the
// permission blocker is raised above it. Without a unit nothing changes.
void cInsertForm::ShowDynamicsControls()
{
    if (mShownDynamicsUnit == nullptr)
        return;
    if (mDynamicsInsertForm == nullptr)
    {
        mDynamicsInsertForm = new cDynamicsInsertForm(this);
        mDynamicsInsertForm->setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 0, WIDTH, HEIGHT));
        mDynamicsInsertForm->CreateComponents(mPoint, InsertFormDetail::Named("Insert %s", mLetter).c_str(),
                                              mShownDynamicsUnit, mChannel);
    }
    if (!ChildForms().contains(mDynamicsInsertForm))
        AddChildForm(mDynamicsInsertForm);
    // The library panel may appear only while the page is on show. If it is not, AboutToShowForm
    // allows it later.
    if (IsShown())
    {
        if (!mDynamicsInsertForm->IsShown())
            mDynamicsInsertForm->AboutToShowForm();
        mDynamicsInsertForm->SetDynamicsLibraryPanelCanShow();
    }
    else
        mDynamicsInsertForm->SetDynamicsLibraryPanelMustHide();
    mDynamicsInsertForm->show();
    mDynamicsInsertForm->raise();
    mPermissionBlocker->raise();
    mDynamicsFormShown = true;
    ui->mControlPanel->hide();
}

void cInsertForm::HideDynamicsControls()
{
    // The flag makes repeated calls harmless and makes sure the control panel is shown again only
    // if the dynamics view had hidden it.
    if (mDynamicsFormShown && mDynamicsInsertForm != nullptr)
    {
        mDynamicsInsertForm->SetDynamicsLibraryPanelMustHide();
        RemoveChildForm(mDynamicsInsertForm);
        mDynamicsInsertForm->hide();
        ui->mControlPanel->show();
    }
    mDynamicsFormShown = false;
}

// ------------------------------------------------------------- buttons

void cInsertForm::ApplyPressed()
{
    DisconnectValueWidgets();
    if (mChannel == nullptr || !mChannel->HasInserts(mPoint))
        return;
    // The button may be driven from outside while it shows disabled: patch
    // only a choice the dirty test allows now, never one with a missing point.
    const bool here = SuspendTestForDirtyStatus();
    // Suspending and resuming at once forces a fresh test, which brings the Apply button's state
    // up to date. If the test was already held elsewhere, nothing runs and the button's last state
    // decides.
    Resume(here);
    if (!ui->mApplyButton->isEnabled())
    {
        ERR_TRACE("Insert %s: nothing to apply", mLetter);
        return;
    }
    mChannel->SetInserts(CreateChannelInsertTargetAndSourcePoints(), mPoint);
    // State 0 switches the insert in, so a newly applied patch is heard at once and does not stay
    // bypassed.
    ui->mInSwitch->SetState(0);
}

// Sets the page back to the actual patch. It serves the Cancel button, and also channel changes
// and patch updates, so it must work without user action and without a channel.
void cInsertForm::CancelPressed()
{
    const bool here = SuspendTestForDirtyStatus();
    DisconnectValueWidgets();
    if (mChannel != nullptr)
    {
        UpdateToSendPoint();
        UpdateToReceivePoint();
    }
    // Looked up again because the patch may have changed since the last call; without a channel
    // both become null and their controls are taken down.
    mPatchedFXUnit = mChannel != nullptr ? PatchedFXUnit() : nullptr;
    mPatchedDynamicsUnit = mChannel != nullptr ? PatchedDynamicsUnit() : nullptr;
    // Both are called each time, so a unit that has left the patch gets a null here and its
    // controls are hidden.
    FXUnitChanged(mPatchedFXUnit);
    DynamicsUnitChanged(mPatchedDynamicsUnit);
    Resume(here);
}

void cInsertForm::UnassignPressed() { mUnassignPopup->Display(UI_LAYER_POPUP); }

void cInsertForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    // Acts only on Yes from this page's own popup. The channel is tested again because it may have
    // changed while the question was open.
    if (source != mUnassignPopup || result != BUTTON_YES.mResult || mChannel == nullptr || mPoints == nullptr ||
        !mChannel->HasInserts(mPoint))
        return;
    // Unassigning is done by patching the unassigned points into all four places, the right-hand
    // ones included even for a mono channel.
    sChannelInsertTargetAndSourcePoints points;
    points.mSendTargetLeft = mPoints->GetUnassignedReceivePoint();
    points.mSendTargetRight = mPoints->GetUnassignedReceivePoint();
    points.mReturnSourceLeft = mPoints->GetUnassignedSendPoint();
    points.mReturnSourceRight = mPoints->GetUnassignedSendPoint();
    mChannel->SetInserts(points, mPoint);
    // The counterpart of ApplyPressed: state 1 bypasses the insert that has just been emptied.
    ui->mInSwitch->SetState(1);
}

void cInsertForm::InsertInStateChanged(UBYTE state)
{
    // Sets only the text, which is empty while the insert is in. Whether the label is visible is
    // decided by CheckIfAssigned.
    ui->mInsertBypassedLabel->SetText(state != 0 ? InsertFormDetail::Own("Insert Bypassed") : QString());
}

void cInsertForm::SetActiveHelpTag()
{
    // Dynamics is tested first because its form covers the page; with neither kind of unit, the
    // help is about socket assignment.
    if (mShownDynamicsUnit != nullptr)
        SetHelpTag(QStringLiteral("InsertDynamics"));
    else if (mShownFXUnit != nullptr)
        SetHelpTag(QStringLiteral("InsertFX"));
    else
        SetHelpTag(QStringLiteral("InsertSocketAssign"));
}

void cInsertForm::SetListHelpTag(cListSelectionWidget *list, const char *tag)
{
    // A list without a popup has nowhere to keep a help name and is left alone.
    if (list->GetPopup() != nullptr)
        list->GetPopup()->SetHelpName(QString::fromLatin1(tag));
}

void cInsertForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    // The library and dynamics forms are told only if their view is active and a unit is really
    // patched. The IsShown tests keep a form from being told twice.
    if (mFXLibraryShown && mPatchedFXUnit != nullptr && !mFXLibraryForm->IsShown())
        mFXLibraryForm->AboutToShowForm();
    if (mDynamicsFormShown && mPatchedDynamicsUnit != nullptr && mDynamicsInsertForm != nullptr)
    {
        // Makes up for ShowDynamicsControls, which holds the library panel back while the page is
        // not on show.
        mDynamicsInsertForm->SetDynamicsLibraryPanelCanShow();
        if (!mDynamicsInsertForm->IsShown())
            mDynamicsInsertForm->AboutToShowForm();
    }
}

void cInsertForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    // Unlike on showing, the patched unit does not matter here: a form that is on show must be
    // told even if its unit has just left the patch.
    if (mFXLibraryShown && mFXLibraryForm->IsShown())
        mFXLibraryForm->AboutToHideForm();
    if (mDynamicsFormShown && mDynamicsInsertForm != nullptr)
    {
        mDynamicsInsertForm->SetDynamicsLibraryPanelMustHide();
        if (mDynamicsInsertForm->IsShown())
            mDynamicsInsertForm->AboutToHideForm();
    }
}

cFXUnit *cInsertForm::FXUnitAt(int n) const
{
    cFXRack *rack = cUIManagerHolder::Instance()->GetFXRack();
    // Null without a rack or for a number outside 0 to NUMBER_OF_FX_UNITS - 1. The range is tested
    // before the cast, as -1 would otherwise turn into 255.
    return rack != nullptr && n >= 0 && n < cFXRack::NUMBER_OF_FX_UNITS ? rack->GetFXUnit(UBYTE(n)) : nullptr;
}

cDynamicsUnitClient *cInsertForm::DynamicsUnitAt(int n) const
{
    cDynamicsRack *rack = cUIManagerHolder::Instance()->GetDynamicsRack();
    // Null as long as there is no dynamics rack, so callers must be ready for no unit.
    return rack != nullptr ? rack->GetUnit(n) : nullptr;
}
