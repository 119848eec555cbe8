// The RTA screen's views (line, bar, sonogram and the difference sonogram),
// the RMS decay that follows the attack, and linking the two analysers'
// controls ("Dual View").
#include "TouchScreen/Forms/Metering/RTAForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/RTAButtonRotary.h"
#include "QVTQtGUIComponents/RTAWidget.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Processing/AnalyserTabParts.h"

// Only asks the manager for the mode. The switches and panels are set in
// RTAVisualisationModeUpdated, when the change is announced; the bar and sonogram requests work
// the same way.
void cRTAForm::PostLine()
{
    if (mManager != nullptr)
        mManager->PostRTAVisualisationMode(mRTANumber, RTA_VISUALISATION_MODE_0);
}

void cRTAForm::PostBar()
{
    if (mManager != nullptr)
        mManager->PostRTAVisualisationMode(mRTANumber, RTA_VISUALISATION_MODE_1);
}

void cRTAForm::PostSono()
{
    if (mManager != nullptr)
        mManager->PostRTAVisualisationMode(mRTANumber, RTA_VISUALISATION_MODE_SONOGRAM);
}

// Makes the three switches exclusive. Line and bar share one panel, and the averaging control
// shows only with the line; the sonogram has its own panel.
void cRTAForm::RTAVisualisationModeUpdated(UBYTE RTANumber, eRTAVisualisationMode Mode)
{
    if (RTANumber != mRTANumber)
        return;
    switch (Mode)
    {
    case RTA_VISUALISATION_MODE_0:
    case RTA_VISUALISATION_MODE_1:
        mLine->SetState(Mode == RTA_VISUALISATION_MODE_0 ? 1 : 0);
        mBar->SetState(Mode == RTA_VISUALISATION_MODE_1 ? 1 : 0);
        mSono->SetState(0);
        mSonogramPanel->hide();
        mViewPanel->show();
        mAvg->setVisible(Mode == RTA_VISUALISATION_MODE_0);
        UpdateDualLinkVisuals();
        break;
    case RTA_VISUALISATION_MODE_SONOGRAM:
        mLine->SetState(0);
        mBar->SetState(0);
        mSono->SetState(1);
        mViewPanel->hide();
        mSonogramPanel->show();
        // The subtract switch is brought in line with the manager each time the sonogram view is
        // entered.
        SetSonogramSwitchFromManager();
        UpdateDualLinkVisuals();
        break;
    default:
        // An unknown mode leaves switches and panels as they were, but the steps after the switch
        // still run.
        ERR_TRACE("RTA Unhandled Mode: %d", int(Mode));
        break;
    }
    TabDisconnectTFTRotarys();
    update();
    UpdateDynamicHelpTags();
}

void cRTAForm::PostSonogramMode()
{
    if (mManager != nullptr)
        mManager->PostRTASonogramMode(mRTANumber, mSubtract->GetIsOn() ? RTA_SONOGRAM_MODE_1 : RTA_SONOGRAM_MODE_0);
}

// Without a manager, or with an unknown mode, the switch keeps its state.
void cRTAForm::SetSonogramSwitchFromManager()
{
    if (mManager == nullptr)
        return;
    const eRTASonogramMode mode = mManager->GetRTASonogramMode(mRTANumber);
    if (mode == RTA_SONOGRAM_MODE_0 || mode == RTA_SONOGRAM_MODE_1)
        mSubtract->SetState(mode == RTA_SONOGRAM_MODE_1 ? 1 : 0);
    else
        ERR_TRACE("RTA Unhandled Sono Mode: %d", int(mode));
}

void cRTAForm::RTASonogramModeUpdated(UBYTE RTANumber, eRTASonogramMode Mode)
{
    if (RTANumber != mRTANumber)
        return;
    if (Mode == RTA_SONOGRAM_MODE_0 || Mode == RTA_SONOGRAM_MODE_1)
        mSubtract->SetState(Mode == RTA_SONOGRAM_MODE_1 ? 1 : 0);
    else
        ERR_TRACE("RTA Unhandled Sono Mode: %d", int(Mode));
    UpdateDualLinkVisuals();
    update();
}

void cRTAForm::SonoScalePositionButtonStateChanged(UBYTE State)
{
    mRTAWidget->SetSonogramScaleDragEnabled(State == 1);
}

// The decay is not set by the user here: it is computed from the position of the attack rotary and
// sent whenever the attack changes.
void cRTAForm::RMSAttackChanged()
{
    mDecayDriver->SetNetworkValue(AnalyserTabParts::RMSDecayFor(mAvg->GetRotary()->GetPosition()));
}

// ------------------------------------------------------------ dual view

void cRTAForm::RTALinkedPressed()
{
    if (mManager == nullptr)
        return;
    const bool on = mDualView->GetIsOn();
    const bool linked = mManager->GetRTAControlsLinked();
    // The switch already agrees with the manager, so there is nothing to ask or post.
    if (on == linked)
        return;
    // Only linking can raise the question; unlinking is posted straight away.
    if (!linked)
    {
        for (UBYTE rta = 0; rta < cUIRTAControlManager::NUMBER_OF_RTAS; ++rta)
        {
            // Neither locked to a channel nor following the selection means external, the same
            // rule as in RTADataChanged.
            const bool external = !mManager->GetRTASourceData(rta).mChannelLocked && !mManager->GetRTAFollowEnable(rta);
            if (!external)
                continue;
            // Replaces a question that still exists, so there is one popup at a time and
            // PopupResult can recognise it by its pointer.
            if (mDualLinkPopup != nullptr)
            {
                mDualLinkPopup->Close();
                delete mDualLinkPopup.data();
            }
            mDualLinkPopup = new cPopupMessage(this, tr("Link RTA Controls?"),
                                               tr("RTA %1 is using\nexternal control.\nContinue?").arg(int(rta) + 1),
                                               BUTTONS_YES_NO, MESSAGE_ICON_WARNING, true, true, this, false);
            mDualLinkPopup->setObjectName(QStringLiteral("DualLinkExternalWarningMessage"));
            mDualLinkPopup->Display(UI_LAYER_POPUP);
            // Nothing is posted yet; PopupResult does that on a positive answer. The first
            // external analyser ends the search, so if both are external only RTA 1 is named.
            return;
        }
    }
    mManager->PostRTAControlsLinked(mRTANumber, on);
}

void cRTAForm::PopupResult(cPopupMessage *Source, eMessageResult Result)
{
    // An answer from a popup that has since been replaced is ignored.
    if (Source == nullptr || Source != mDualLinkPopup.data() || mManager == nullptr)
        return;
    if (Result == MESSAGE_RESULT_POSITIVE)
        mManager->PostRTAControlsLinked(mRTANumber, true);
    else if (Result == MESSAGE_RESULT_NEGATIVE)
        mDualView->SetState(mManager->GetRTAControlsLinked() ? 1 : 0);
}

// Has no check on the analyser number, because the link concerns both.
void cRTAForm::RTAControlsLinkedUpdated(bool RTAControlsLinked, UBYTE RTAControlsMaster)
{
    mDualView->SetState(RTAControlsLinked ? 1 : 0);
    mMasterText->SetText(AnalyserTabParts::MasterText(RTAControlsLinked, RTAControlsMaster, tr("RTA %1 Master")));
    SetSonogramSwitchFromManager();
    UpdateDualLinkVisuals();
    update();
}

// Chooses between the controls of one analyser and those for both. It reads the modes from the
// manager, so the manager must already hold a new mode when it announces it. Linked in line view,
// for example, the combined controls appear and the Dual View switch stays, so the link can be
// undone; in the difference sonogram that switch and the master text are hidden.
void cRTAForm::UpdateDualLinkVisuals()
{
    const bool linked = mManager != nullptr && mManager->GetRTAControlsLinked();
    // Both conditions are needed: the subtract mode on its own says nothing while the line or bar
    // view is showing.
    const bool difference = mManager != nullptr &&
                            mManager->GetRTAVisualisationMode(mRTANumber) == RTA_VISUALISATION_MODE_SONOGRAM &&
                            mManager->GetRTASonogramMode(mRTANumber) == RTA_SONOGRAM_MODE_1;
    const bool all = linked || difference;
    mFreeze->setVisible(!all);
    mClear->setVisible(!all);
    mFreezeAll->setVisible(all);
    mClearAll->setVisible(all);
    mOwnSourceText->setVisible(!all);
    mRTA1SourceText->setVisible(all);
    mRTA2SourceText->setVisible(all);
    mDualView->setVisible(!difference);
    mMasterText->setVisible(!difference);
}
