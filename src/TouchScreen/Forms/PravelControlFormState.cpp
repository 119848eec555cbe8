// The pages, the external-controller highlight and the unit's state on the
// multiband dynamics control form.
#include "TouchScreen/Forms/PravelControlForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/DynamicsFormProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsDynEQWidget.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompWidget.h"
#include "QVTQtGUIComponents/DynamicsImages.h"
#include "QVTQtGUIComponents/FXUnits/FXMouseRedirectingValueWidget.h"
#include "QVTQtGUIComponents/FXUnits/TransparentMouseWidget.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/HelpBubbleHost.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/DynamicsSideChainSelectPopup.h"

#include <QCoreApplication>

namespace PravelControlFormStateDetail
{
// Returns null when the holder is gone or holds no images, so a caller has to test the result. The
// callers here then leave the picture that is already shown.
cDynamicsImages *Images()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetHeld<cDynamicsImages>(cUIManagerHolder::HELD_DYNAMICS_IMAGES) : nullptr;
}

// The dialog's help bubble closes when the page changes what it shows.
void HideHelpBubble(const cFormBase *form)
{
    // The cast gives null both for a missing dialog and for one that hosts no help bubble, so a
    // form in another kind of dialog passes through here untouched.
    if (auto *help = dynamic_cast<cHelpBubbleHost *>(form->GetUserInterfaceDialog()))
        help->HideHelp();
}

} // namespace PravelControlFormStateDetail

// ------------------------------------------------------------- pages

void cPravelControlForm::ReleaseExternalControl()
{
    // Every control is asked to let go, without first finding which one the external controller
    // drives. A control that can be connected and is added to a page needs a line here too, or it
    // would stay driven after its page is hidden.
    mMasterTrim->PublicRequestDisconnection();
    for (cValueWidget *crossover : mMBCCrossover)
        crossover->PublicRequestDisconnection();
    for (sMBCBand &band : mMBC)
    {
        band.mGain->PublicRequestDisconnection();
        band.mThreshold->PublicRequestDisconnection();
        band.mRatio->PublicRequestDisconnection();
        band.mAttack->PublicRequestDisconnection();
        band.mRelease->PublicRequestDisconnection();
    }
    mMBCLinkControl->PublicRequestDisconnection();
    mMBCRelControl->PublicRequestDisconnection();
    for (sDynEQBand &band : mDynEQ)
    {
        band.mCutBoost->PublicRequestDisconnection();
        band.mThreshold->PublicRequestDisconnection();
        band.mFrequency->PublicRequestDisconnection();
        band.mWidth->PublicRequestDisconnection();
    }
}

// Swaps between the lit and the plain side chain button. The press areas light it while they are
// held, and page changes, hiding the form and a new external source put it back to plain.
void cPravelControlForm::SetSideChainImage(bool active)
{
    if (cDynamicsImages *images = PravelControlFormStateDetail::Images())
        mSideChainImage->SetImage(active ? images->GetPravelSideChainActive() : images->GetPravelSideChain(),
                                  cImageWidget::STRETCHED);
}

// Clears what the last page left behind, then shows only what the new page uses. Each case can
// therefore rely on hidden panels, released controls and graphs with nothing selected.
void cPravelControlForm::LayoutGraphsByMode(UBYTE Page)
{
    PravelControlFormStateDetail::HideHelpBubble(this);
    SetSideChainImage(false);
    // mPage still names the old page while the controls are released; it changes only after the
    // new layout is done.
    ReleaseExternalControl();
    mOverviewSidePanel->hide();
    mMBCBandSwitchPanel->hide();
    mDynEQBandSwitchPanel->hide();
    mMBCLowerPanel->hide();
    mDynEQLowerPanel->hide();
    mMBCGraph->DeSelectGainBand();
    mMBCGraph->DeSelectFreq();
    mDynEQGraph->SelectBand(nullptr);
    const double s = cScreenScaling::GetScalingFactor();
    const QPoint lowerKey(int(13 * s), int(97 * s));
    switch (Page)
    {
    case PAGE_OVERVIEW:
        mMBCGraph->setGeometry(Scaled(116, 10, 665, 260));
        mDynEQGraph->setGeometry(Scaled(116, 290, 665, 260));
        // The press areas show only on the overview, where the graphs have no drag points. On the
        // other two pages they must be hidden so that the mouse reaches the graph itself.
        mMBCGraphPressArea->show();
        mDynEQGraphPressArea->show();
        mBypassSwitch->show();
        mInsertBypassedLabel->show();
        // One side chain button serves all three pages by moving between panels. Qt hides a widget
        // when its parent is set, so the show() is needed each time, and the position counts from
        // the new panel's corner.
        mSideChainSwitch->setParent(mOverviewSidePanel);
        mSideChainSwitch->move(int(13 * s), int(227 * s));
        mSideChainSwitch->show();
        mOverviewSidePanel->show();
        mMBCGraph->SetDrawDragPoints(false);
        mDynEQGraph->SetDrawDragPoints(false);
        mMBCSlopeSwitch->hide();
        mMBCGraph->show();
        mDynEQGraph->show();
        SetHelpTag(QStringLiteral("Kiv6-OverviewMode"));
        break;
    case PAGE_MBC:
        mMBCGraph->setGeometry(Scaled(116, 10, 665, 320));
        mMBCGraphPressArea->hide();
        mDynEQGraphPressArea->hide();
        mBypassSwitch->hide();
        mInsertBypassedLabel->hide();
        mSideChainSwitch->setParent(mMBCLowerPanel);
        mSideChainSwitch->move(lowerKey);
        mSideChainSwitch->show();
        mMBCBandSwitchPanel->show();
        mMBCLowerPanel->show();
        mMBCGraph->SetDrawDragPoints(true);
        mDynEQGraph->SetDrawDragPoints(false);
        mMBCSlopeSwitch->show();
        mMBCGraph->show();
        mDynEQGraph->hide();
        SetHelpTag(QStringLiteral("Kiv6-MBCMode"));
        break;
    case PAGE_DYN_EQ:
        mDynEQGraph->setGeometry(Scaled(116, 10, 665, 320));
        mMBCGraphPressArea->hide();
        mDynEQGraphPressArea->hide();
        mBypassSwitch->hide();
        mInsertBypassedLabel->hide();
        mSideChainSwitch->setParent(mDynEQLowerPanel);
        mSideChainSwitch->move(lowerKey);
        mSideChainSwitch->show();
        // The controls were released above, so the inactive picture is the right one to start
        // with, for whichever drag mode is set.
        if (cDynamicsImages *images = PravelControlFormStateDetail::Images())
            mDynEQDragModeImage->SetImage(mDynEQHoverTextMode == 1 ? images->GetDynEQGainTFTInactive()
                                                                   : images->GetDynEQFreqTFTInactive(),
                                          cImageWidget::STRETCHED);
        mDynEQBandSwitchPanel->show();
        mDynEQLowerPanel->show();
        mMBCGraph->SetDrawDragPoints(false);
        mDynEQGraph->SetDrawDragPoints(true);
        mMBCGraph->hide();
        mDynEQGraph->show();
        SetHelpTag(QStringLiteral("Kiv6-DynEQMode"));
        break;
    default:
        ERR_TRACE("Unhandled GraphMode: %d", int(Page));
        return;
    }
    // Reached only for a known page. An unknown one is traced and returns earlier, so mPage never
    // holds a value that the highlight code cannot handle.
    mPage = Page;
}

// Selects the page's button instead of laying out the page directly, so the row of buttons agrees
// with what is shown.
void cPravelControlForm::MBCGraphMouseRedirectionPressed() { mModeButtons->SetSelectedButtonIndex(PAGE_MBC); }

void cPravelControlForm::DynEqGraphMouseRedirectionPressed() { mModeButtons->SetSelectedButtonIndex(PAGE_DYN_EQ); }

// ------------------------------------------------------------- highlight

void cPravelControlForm::ShowTFTConnectedGraphVisuals(QObject *driven)
{
    // The code says what to highlight: 0 nothing, 1 to 4 a compressor band's gain, 5 all bands, 6
    // to 8 a crossover, 9 to 12 a dynamic EQ band. The second crossover, k = 1, gives 7. On the
    // overview it stays 0 whatever is driven.
    qint32 mode = 0;
    if (driven != nullptr && mPage != PAGE_OVERVIEW)
    {
        if (mPage == PAGE_MBC)
        {
            for (int b = 0; b < BANDS; ++b)
                if (driven == mMBC[size_t(b)].mGain)
                    mode = 1 + b;
            for (int k = 0; k < 3; ++k)
                if (driven == mMBCCrossover[size_t(k)])
                    mode = 6 + k;
            // The link and relative controls stand for all bands only while a joint mode is on and
            // gain is the value being edited. With threshold as the active value, for example, the
            // code stays 0.
            if ((driven == mMBCLinkControl || driven == mMBCRelControl) && mMBCControlMode != MBC_CONTROL_NORMAL &&
                mMBCActiveControl == MBC_ACTIVE_GAIN)
                mode = 5;
        }
        else if (mPage == PAGE_DYN_EQ)
        {
            bool frequency = false;
            bool cutBoost = false;
            for (int b = 0; b < BANDS; ++b)
            {
                if (driven == mDynEQ[size_t(b)].mFrequency)
                    frequency = true;
                if (driven == mDynEQ[size_t(b)].mCutBoost)
                    cutBoost = true;
                // Frequency and cut/boost give the same code, because the graph highlights the
                // band as a whole. The two flags keep them apart for the drag mode picture below.
                if (driven == mDynEQ[size_t(b)].mFrequency || driven == mDynEQ[size_t(b)].mCutBoost)
                    mode = 9 + b;
            }
            if (cDynamicsImages *images = PravelControlFormStateDetail::Images())
            {
                // The picture lights only when the driven control is of the kind that dragging
                // changes. With the drag mode at gain and the third band's frequency driven, the
                // code is 11 but the picture stays inactive.
                const bool gain = mDynEQHoverTextMode == 1;
                const QImage image = gain ? (cutBoost ? images->GetDynEQGainTFTActive() : images->GetDynEQGainTFTInactive())
                                          : (frequency ? images->GetDynEQFreqTFTActive()
                                                       : images->GetDynEQFreqTFTInactive());
                mDynEQDragModeImage->SetImage(image, cImageWidget::STRETCHED);
            }
        }
        else
            ERR_TRACE("Unhandled GraphMode: %d", int(mPage));
    }
    // The graphs are updated only when the code changes. The picture above is set on every call,
    // since going from frequency to cut/boost in one band keeps the code but changes the picture.
    if (mode != mTFTGraphMode)
    {
        mTFTGraphMode = mode;
        UpdateToCurrentDynamicsTFTGraphMode();
    }
}

// Passes the stored code to both graphs and clears the one it does not concern, so a highlight
// never shows on both. Code 0 takes the first branch and clears everything there.
void cPravelControlForm::UpdateToCurrentDynamicsTFTGraphMode()
{
    const qint32 mode = mTFTGraphMode;
    if (mode >= 0 && mode <= 8)
    {
        if (mode >= 1 && mode <= 4)
            mMBCGraph->SelectTFTBand(mode - 1);
        else if (mode == 5)
            mMBCGraph->SelectAllTFTBands();
        else
            mMBCGraph->DeSelectTFTBand();
        // Exactly one flag is true for codes 6 to 8 and none for the rest, so this call also puts
        // out an earlier crossover highlight. Code 7 gives false, true, false.
        mMBCGraph->SetFreqsTFTActive(mode == 6, mode == 7, mode == 8);
        mDynEQGraph->DeSelectTFTBand();
    }
    else if (mode >= 9 && mode <= 12)
    {
        mMBCGraph->DeSelectTFTBand();
        mMBCGraph->SetFreqsTFTActive(false, false, false);
        mDynEQGraph->SelectTFTBand(mode - 9);
    }
    else
    {
        mMBCGraph->DeSelectTFTBand();
        mMBCGraph->SetFreqsTFTActive(false, false, false);
        mDynEQGraph->DeSelectTFTBand();
        ERR_TRACE("Unhandeled TFTGraphMode: %d", int(mode));
    }
}

// Applies the drag mode, 1 for gain and 0 for frequency, to the graph and its picture, then moves
// the external controller to the matching control of one band. A band that is already highlighted
// comes before the one last selected on the graph.
void cPravelControlForm::UpdateToCurrentDynamicsDynEQHoverTextMode(bool useSelectedBand)
{
    cDynamicsImages *images = PravelControlFormStateDetail::Images();
    if (mDynEQHoverTextMode == 1 || mDynEQHoverTextMode == 0)
    {
        const bool gain = mDynEQHoverTextMode == 1;
        mDynEQGraph->SetDragModeIsGain(gain);
        if (images != nullptr)
            mDynEQDragModeImage->SetImage(gain ? images->GetDynEQGainTFTInactive() : images->GetDynEQFreqTFTInactive(),
                                          cImageWidget::STRETCHED);
    }
    else
    {
        ERR_TRACE("Unhandeled HoverTextMode: %d", int(mDynEQHoverTextMode));
        return;
    }
    int band = 0;
    // Codes 9 to 12 carry the band. With code 11 and the mode just switched to frequency, band is
    // 2 and the external controller is requested for that band's frequency.
    if (mTFTGraphMode >= 9 && mTFTGraphMode <= 12)
        band = mTFTGraphMode - 9;
    else
    {
        // Without the flag only the graph and picture follow the mode, and no control is connected
        // on the strength of an old selection.
        if (!useSelectedBand)
            return;
        band = mDynEQGraph->GetLastSelectedBand();
        // The graph's answer is used as an index into mDynEQ, so anything outside 0 to 3 ends
        // here.
        if (band > 3 || band < 0)
            return;
    }
    cUserControl *control = mDynEQHoverTextMode == 1 ? static_cast<cUserControl *>(mDynEQ[size_t(band)].mCutBoost)
                                                     : static_cast<cUserControl *>(mDynEQ[size_t(band)].mFrequency);
    if (!control->IsControlConnected())
        control->PublicRequestConnection();
}

void cPravelControlForm::DynEQDragModePressed()
{
    // Any value other than 1 becomes 1, so the mode is always 0 or 1 after a press.
    mDynEQHoverTextMode = mDynEQHoverTextMode == 1 ? 0 : 1;
    UpdateToCurrentDynamicsDynEQHoverTextMode(true);
}

// The highlight follows the external controller only while the form is shown. If the form is
// hidden or there is no manager, any old highlight is cleared instead.
void cPravelControlForm::TFTConnectionEstablished()
{
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    if (IsShown() && manager != nullptr)
    {
        ShowTFTConnectedGraphVisuals(manager->GetCurrentWidget());
        return;
    }
    TFTConnectionRemoved();
}

void cPravelControlForm::TFTConnectionRemoved()
{
    // Code 0 means the graphs are already clear, so repeated removals do not touch them.
    if (mTFTGraphMode != 0)
    {
        mTFTGraphMode = 0;
        UpdateToCurrentDynamicsTFTGraphMode();
    }
}

void cPravelControlForm::LinkMultiBCompSignalsAndInit()
{
    // The field is given another mode first, so that SetMultiBCompControlMode finds a change when
    // it is asked for normal. ConnectMultiBCompValues comes last; besides connecting, it runs each
    // handler once, which brings the graph up to date.
    mMBCControlMode = MBC_CONTROL_LINKED;
    SetMultiBCompControlMode(MBC_CONTROL_NORMAL);
    ConnectMultiBCompJointEditing();
    ConnectMultiBCompValues();
}

void cPravelControlForm::MultiBCompLinkPressed()
{
    // A second press returns to normal, while a press in relative mode goes straight to linked.
    // Both buttons share one mode field, so the two joint modes can never be on together.
    SetMultiBCompControlMode(mMBCControlMode == MBC_CONTROL_LINKED ? MBC_CONTROL_NORMAL : MBC_CONTROL_LINKED);
}

void cPravelControlForm::MultiBCompRelativePressed()
{
    SetMultiBCompControlMode(mMBCControlMode == MBC_CONTROL_RELATIVE ? MBC_CONTROL_NORMAL : MBC_CONTROL_RELATIVE);
}

// The state control holds the unit's value; the visible switch and the graph are both set from it,
// so they cannot disagree.
void cPravelControlForm::MultiBCompSlopeStateChanged()
{
    mMBCSlopeSwitch->SetState(mMBCSlopeState->GetCurrentState());
    mMBCGraph->SetMBCSlopeMode(ePravelMBCompSlopeMode(mMBCSlopeState->GetCurrentState()));
}

// Types 2 to 5 lock attack and release, and 0 and 1 free them again. A higher value changes only
// the type switch and leaves both controls as they were.
void cPravelControlForm::MultiBCompTypeStateChanged()
{
    const UBYTE type = mMBCTypeState->GetCurrentState();
    mMBCTypeSwitch->SetState(type);
    // The automatic ballistics set their own times: attack and release let
    // go of the external controller and take no input; peak and RMS use them.
    if (type >= 2 && type <= 5)
    {
        // The joint control may be editing attack or release for all bands. It has to drop them as
        // well, since disabling the bands' own boxes does not stop it.
        if (mMBCActiveControl == MBC_ACTIVE_ATTACK || mMBCActiveControl == MBC_ACTIVE_RELEASE)
            SetMultiBCompActiveControl(MBC_ACTIVE_NONE);
        for (sMBCBand &band : mMBC)
            for (cFXMouseRedirectingValueWidget *control : {band.mAttack, band.mRelease})
            {
                control->PublicRequestDisconnection();
                control->setEnabled(false);
            }
    }
    else if (type <= 1)
        for (sMBCBand &band : mMBC)
            for (cFXMouseRedirectingValueWidget *control : {band.mAttack, band.mRelease})
                control->setEnabled(true);
}


// ------------------------------------------------------------- unit state

void cPravelControlForm::SetDynamicsUnitStereo(bool stereo)
{
    namespace P = DynamicsFormProtocol;
    // A stereo pair starts on an even unit number, counted from 0, while the label counts from 1.
    // Unit 4 in stereo reads "Kiv6: 5/6"; unit 5 stays mono and reads "Kiv6: 6" even when stereo
    // is asked for.
    mUnitStereo = (mUnitNumber % 2) == 0 && stereo;
    mUnitNameLabel->SetText(mUnitStereo ? QStringLiteral("Kiv6: %1/%2").arg(mUnitNumber + 1).arg(mUnitNumber + 2)
                                        : QStringLiteral("Kiv6: %1").arg(mUnitNumber + 1));
    if (mUnitStereo)
    {
        // The two backs sit edge to edge, 8 + 10 = 18 on the input side. They must be placed
        // before the loop below, which takes each meter's size from its back.
        mInMeterBack[0]->setGeometry(Scaled(8, 125, 10, 77));
        mInMeterBack[1]->setGeometry(Scaled(18, 125, 10, 77));
        mOutMeterBack[0]->setGeometry(Scaled(88, 125, 10, 77));
        mOutMeterBack[1]->setGeometry(Scaled(98, 125, 10, 77));
        for (size_t side = 0; side < 2; ++side)
        {
            // The edges where the two meters meet get a margin of 1 instead of 2, so the gap
            // between them is as wide as the outer border.
            const QMargins inset = side == 0 ? QMargins(2, 2, 1, 2) : QMargins(1, 2, 2, 2);
            mInMeter[side]->setGeometry(mInMeterBack[side]->rect().marginsRemoved(inset));
            mOutMeter[side]->setGeometry(mOutMeterBack[side]->rect().marginsRemoved(inset));
        }
        // The second channel's meter drivers are made the first time the unit becomes stereo and
        // then kept. Both are made together, so testing the input one is enough. They read the
        // next unit, the other half of the pair.
        if (mInMeterWrapper[1] == nullptr)
        {
            mInMeterWrapper[1] = MakeMeter(mInMeter[1], P::Named(P::RIGHT_IN_METER_FORMAT, mName.c_str()),
                                           P::METER_INPUT, mUnitNumber + 1);
            mOutMeterWrapper[1] = MakeMeter(mOutMeter[1], P::Named(P::RIGHT_OUT_METER_FORMAT, mName.c_str()),
                                            P::METER_OUTPUT, mUnitNumber + 1);
        }
    }
    else
    {
        mInMeterBack[0]->setGeometry(Scaled(13, 125, 11, 77));
        mOutMeterBack[0]->setGeometry(Scaled(92, 125, 11, 77));
        mInMeter[0]->setGeometry(mInMeterBack[0]->rect().adjusted(2, 2, -2, -2));
        mOutMeter[0]->setGeometry(mOutMeterBack[0]->rect().adjusted(2, 2, -2, -2));
    }
    // Going back to mono only hides the second backs, with the meters in them; their drivers stay
    // for the next change to stereo.
    mInMeterBack[1]->setVisible(mUnitStereo);
    mOutMeterBack[1]->setVisible(mUnitStereo);
    for (int b = 0; b < BANDS; ++b)
    {
        mMBC[size_t(b)].mListen->SetDynamicsUnit(mUnitNumber, mUnitStereo);
        mDynEQ[size_t(b)].mListen->SetDynamicsUnit(mUnitNumber, mUnitStereo);
    }
}

void cPravelControlForm::SetDynamicsUnitBypassed()
{
    const bool bypassed = mBypassSwitch->GetCurrentState() != 0;
    mMBCGraph->SetBypass(bypassed);
    mDynEQGraph->SetBypass(bypassed);
    for (int b = 0; b < BANDS; ++b)
    {
        // Each band's shade depends on the bypass as well as on its own switch, so every band has
        // to be worked out again when the bypass changes.
        MultiBCompBlockBand(b);
        BlockDynEQ4Band(b);
    }
}

void cPravelControlForm::DynamicsTypeChanged()
{
    cDynamicsImages *images = PravelControlFormStateDetail::Images();
    // Without a client the page is laid out as the four-band compressor.
    const eDynamicsType type = mClient != nullptr ? mClient->GetDynamicsType() : DYNAMICS_TYPE_MBC_4_BAND;
    // The frequency codes the crossover controls hold, as the graph takes
    // them everywhere else.
    const auto crossover = [this](int k) { return PointValue(PRAVEL_POINT_MBC_FREQ_1 + k); };
    // The type is checked before anything is changed, so an unknown one leaves the whole layout as
    // it was.
    if (type != DYNAMICS_TYPE_MBC_3_BAND && type != DYNAMICS_TYPE_MBC_4_BAND)
    {
        ERR_TRACE("Unhandled eDynamicsType: %d", int(type));
        return;
    }
    const bool three = type == DYNAMICS_TYPE_MBC_3_BAND;
    mMBCGraph->SetNumberOfActiveBands(three, crossover(0), crossover(1), crossover(2));
    if (images != nullptr)
    {
        mModeSwitches[PAGE_MBC]->SetSwitchImages(three ? images->GetPravelMBC3ModeSwitch()
                                                       : images->GetPravelMBC4ModeSwitch());
        // With three bands, index 1 stands for the joined middle band. Its switch therefore gets
        // another picture and, below, a lower position.
        mMBC[1].mBandIn->SetSwitchImages(three ? images->GetPravelMFSwitch() : images->GetPravelLMSwitch());
        mMBCLowerPanel->SetImage(three ? images->GetPravelMBC3LowerPanel() : images->GetPravelMBC4LowerPanel(),
                                 cImageWidget::STRETCHED);
    }
    mMBC[1].mBandIn->setGeometry(Scaled(0, three ? 56 : 39, 98, 34));
    mMBCLowerPanel->setGeometry(Scaled(0, 348, 790, 212));
    // Three bands use indexes 0, 1 and 3; index 2 is the one left out, so the top band keeps its
    // number. The columns are then 203 apart, against 166 with four bands.
    if (three)
    {
        mMBC[0].mColumn->setGeometry(Scaled(165, 0, 158, 200));
        mMBC[1].mColumn->setGeometry(Scaled(368, 0, 158, 200));
        mMBC[3].mColumn->setGeometry(Scaled(571, 0, 158, 200));
        sMBCBand &band = mMBC[2];
        band.mBandIn->hide();
        band.mColumn->hide();
        // A hidden control must not stay under the external controller, where the user could
        // change it unseen. The middle crossover, which parts bands 1 and 2, is released for the
        // same reason.
        band.mGain->PublicRequestDisconnection();
        band.mRatio->PublicRequestDisconnection();
        band.mThreshold->PublicRequestDisconnection();
        band.mAttack->PublicRequestDisconnection();
        band.mRelease->PublicRequestDisconnection();
        mMBCCrossover[1]->PublicRequestDisconnection();
    }
    else
    {
        for (int b = 0; b < BANDS; ++b)
            mMBC[size_t(b)].mColumn->setGeometry(Scaled(120 + 166 * b, 0, 158, 200));
        mMBC[2].mBandIn->show();
        mMBC[2].mColumn->show();
    }
}

void cPravelControlForm::SetInsertIn()
{
    // No client counts as insert not in, so the label then reads "Insert Bypassed".
    const bool in = mClient != nullptr && mClient->IsInsertIn();
    mInsertBypassedLabel->SetText(in ? QString() : QCoreApplication::translate("cPravelControlForm", "Insert Bypassed"));
}

// ------------------------------------------------------------- side chain

void cPravelControlForm::CreateSideChain(cDynamicsImages *images)
{
    const cFontManager *fonts = cFontManager::Instance();
    // Built on the overview panel; LayoutGraphsByMode moves it to the panel of the page shown.
    mSideChainSwitch = new cColouredWidget(mOverviewSidePanel, QColor(0, 0, 0, 0));
    mSideChainSwitch->setObjectName(QStringLiteral("Side Chain Switch"));
    mSideChainSwitch->SetMouseReportingEnabled(true);
    const double s = cScreenScaling::GetScalingFactor();
    mSideChainSwitch->setFixedSize(int(90 * s), int(50 * s));
    mSideChainImage = new cImageWidget(mSideChainSwitch);
    mSideChainImage->setObjectName(QStringLiteral("Side Chain Image"));
    mSideChainImage->setGeometry(Scaled(0, 0, 90, 50));
    // The picture covers the whole button, so it has to let the mouse through for the button to
    // report presses. In Qt this also holds for its children, which includes the source label.
    mSideChainImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (images != nullptr)
        mSideChainImage->SetImage(images->GetPravelSideChain(), cImageWidget::STRETCHED);
    mSideChainSourceLabel = new cTextDisplay(QCoreApplication::translate("cPravelControlForm", "Self Keyed"),
                                             fonts->GetDefaultLabelStyle(), mSideChainImage);
    mSideChainSourceLabel->setObjectName(QStringLiteral("Side Chain Source Label"));
    mSideChainSourceLabel->setGeometry(Scaled(3, 33, 84, 14));
    mSideChainSourceLabel->SetAlignment(Qt::AlignCenter);

    mSideChainSelectPopup = new cDynamicsSideChainSelectPopup(mName.c_str(), this, *this);
    mSideChainSelectPopup->setParent(this);
    mSideChainSelectPopup->hide();
    mSideChainSelectPopup->SetDynamicsUnit(mClient);
    mSideChainSelectPopup->setObjectName(QStringLiteral("Compressor Sidechain Select Popup"));
    // Connected before NotifySourceText is called, so that the label receives the first source
    // text too.
    connect(mSideChainSelectPopup, &cDynamicsSideChainSelectPopup::SelectedSourceText, mSideChainSourceLabel,
            &cTextDisplay::SetText);
    mSideChainSelectPopup->NotifySourceText();
    cQVTScreenScaling::ScaleWidgetUIChildren(mSideChainSelectPopup);
    connect(mSideChainSwitch, &cColouredWidget::Released, mSideChainSelectPopup, &cDynamicsSideChainSelectPopup::Display);

    for (sMBCBand &band : mMBC)
    {
        // Either switch of any band leads to the same slot, which sends the settings of all bands
        // at once.
        connect(band.mSideChain, &cSwitchWidget::Pressed, this, &cPravelControlForm::UpdateSideChainBands);
        connect(band.mWide, &cSwitchWidget::Pressed, this, &cPravelControlForm::UpdateSideChainBands);
        // The press area lies over the switch while no external source is chosen. Holding it
        // lights the side chain button, which shows the user where a source is picked.
        connect(band.mSideChainPressArea, &cColouredWidget::Pressed, this, [this] { SetSideChainImage(true); });
        connect(band.mSideChainPressArea, &cColouredWidget::Released, this, [this] { SetSideChainImage(false); });
    }
    for (sDynEQBand &band : mDynEQ)
    {
        connect(band.mSideChain, &cSwitchWidget::Pressed, this, &cPravelControlForm::UpdateSideChainBands);
        connect(band.mWide, &cSwitchWidget::Pressed, this, &cPravelControlForm::UpdateSideChainBands);
        connect(band.mSideChainPressArea, &cColouredWidget::Pressed, this, [this] { SetSideChainImage(true); });
        connect(band.mSideChainPressArea, &cColouredWidget::Released, this, [this] { SetSideChainImage(false); });
    }
    if (mClient != nullptr)
        connect(mClient, &cDynamicsUnitClient::NetworkSelectedSource, this,
                &cPravelControlForm::SetTargetSideChainSettings);
    // Runs once by hand, because the signal only reports later changes and the switches need a
    // state now, with or without a client.
    SetTargetSideChainSettings();
}

void cPravelControlForm::SetTargetSideChainSettings()
{
    const cDynamicsUnitClient::sSideChain sideChain =
        mClient != nullptr ? mClient->GetSideChain() : cDynamicsUnitClient::sSideChain{};
    // Only an external source makes the choice between self and external meaningful; with a
    // self-keyed one or no client, the switches are disabled and show self.
    const bool valid = mClient != nullptr && !cDynamicsSideChainSelectPopup::IsSelfKeyedSource(sideChain.mSource);
    for (int b = 0; b < BANDS; ++b)
    {
        cSwitchWidget *selfExt[] = {mMBC[size_t(b)].mSideChain, mDynEQ[size_t(b)].mSideChain};
        cColouredWidget *areas[] = {mMBC[size_t(b)].mSideChainPressArea, mDynEQ[size_t(b)].mSideChainPressArea};
        cSwitchWidget *wide[] = {mMBC[size_t(b)].mWide, mDynEQ[size_t(b)].mWide};
        for (size_t group = 0; group < 2; ++group)
        {
            // The flags lie in four runs of BANDS: compressor self keyed, dynamic EQ self keyed,
            // compressor wide, dynamic EQ wide. For the dynamic EQ's third band, flag is 1 * 4 + 2
            // = 6 and its wide flag is 8 + 6 = 14.
            const size_t flag = group * BANDS + size_t(b);
            selfExt[group]->setEnabled(valid);
            selfExt[group]->SetState(valid && !sideChain.mFlags[flag] ? 1 : 0);
            areas[group]->setVisible(!valid);
            // Flag and switch run opposite ways: a set flag shows as state 0. UpdateSideChainBands
            // turns them back the same way, so both must change together.
            wide[group]->SetState(sideChain.mFlags[2 * BANDS + flag] ? 0 : 1);
        }
    }
    // The press areas are hidden by now, so the button they may have lit is put back to plain
    // here.
    if (valid)
        SetSideChainImage(false);
}

void cPravelControlForm::UpdateSideChainBands()
{
    if (mClient == nullptr)
        return;
    bool mbcSelf[BANDS], dynEQSelf[BANDS], mbcWide[BANDS], dynEQWide[BANDS];
    for (int b = 0; b < BANDS; ++b)
    {
        mbcSelf[b] = mMBC[size_t(b)].mSideChain->GetState() == 0;
        dynEQSelf[b] = mDynEQ[size_t(b)].mSideChain->GetState() == 0;
        mbcWide[b] = mMBC[size_t(b)].mWide->GetState() == 0;
        dynEQWide[b] = mDynEQ[size_t(b)].mWide->GetState() == 0;
    }
    // Sends the client's present source back unchanged along with the flags, so a band switch
    // never alters which source is picked.
    mClient->SetSideChainChannel(mbcSelf, dynEQSelf, mbcWide, dynEQWide, mClient->GetSideChain().mSource);
}

namespace PravelControlFormStateDetail
{
// The band's switch when the band is one of the four, else none.
template <typename tBands, typename tSwitch>
cSwitchWidget *BandSwitch(const tBands &bands, int band, tSwitch member)
{
    // The member pointer lets one function serve both kinds of band and both switches. A band
    // outside the array gives null, which the two helpers below accept.
    return band >= 0 && band < int(bands.size()) ? bands[size_t(band)].*member : nullptr;
}

// A missing switch counts as off, so a band out of range reads as self keyed and as wide.
bool ShowsOff(const cSwitchWidget *control) { return control == nullptr || control->GetState() == 0; }

void ShowOff(cSwitchWidget *control, bool off)
{
    if (control != nullptr)
        control->SetState(off ? 0 : 1);
}
} // namespace PravelControlFormStateDetail

// Off, state 0, means self keyed, the same reading that UpdateSideChainBands sends to the client.
// For the wide switches state 0 means wide.
bool cPravelControlForm::IsSelectedMBCBandSelfKeyed(ePravelMBCBandSubType band) const
{
    using namespace PravelControlFormStateDetail;
    return ShowsOff(BandSwitch(mMBC, int(band), &sMBCBand::mSideChain));
}

bool cPravelControlForm::IsSelectedDynEQBandSelfKeyed(ePravelDynEQBandSubType band) const
{
    using namespace PravelControlFormStateDetail;
    return ShowsOff(BandSwitch(mDynEQ, int(band), &sDynEQBand::mSideChain));
}

bool cPravelControlForm::IsSelectedMBCBandWide(ePravelMBCBandSubType band) const
{
    using namespace PravelControlFormStateDetail;
    return ShowsOff(BandSwitch(mMBC, int(band), &sMBCBand::mWide));
}

bool cPravelControlForm::IsSelectedDynEQBandWide(ePravelDynEQBandSubType band) const
{
    using namespace PravelControlFormStateDetail;
    return ShowsOff(BandSwitch(mDynEQ, int(band), &sDynEQBand::mWide));
}

// Sets only the switch shown, and does nothing for a band out of range. The client gets the choice
// through UpdateSideChainBands, which reads the switches.
void cPravelControlForm::SetSelectedMBCBandSelfKeyed(ePravelMBCBandSubType band, bool selfKeyed)
{
    using namespace PravelControlFormStateDetail;
    ShowOff(BandSwitch(mMBC, int(band), &sMBCBand::mSideChain), selfKeyed);
}

void cPravelControlForm::SetSelectedDynEQBandSelfKeyed(ePravelDynEQBandSubType band, bool selfKeyed)
{
    using namespace PravelControlFormStateDetail;
    ShowOff(BandSwitch(mDynEQ, int(band), &sDynEQBand::mSideChain), selfKeyed);
}

void cPravelControlForm::SetSelectedMBCBandWide(ePravelMBCBandSubType band, bool wide)
{
    using namespace PravelControlFormStateDetail;
    ShowOff(BandSwitch(mMBC, int(band), &sMBCBand::mWide), wide);
}

void cPravelControlForm::SetSelectedDynEQBandWide(ePravelDynEQBandSubType band, bool wide)
{
    using namespace PravelControlFormStateDetail;
    ShowOff(BandSwitch(mDynEQ, int(band), &sDynEQBand::mWide), wide);
}

// ------------------------------------------------------------- popups

void cPravelControlForm::UnassignPressed() { mUnassignPopup->Display(UI_LAYER_POPUP); }

void cPravelControlForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    // Answers from any other popup are ignored, so they can never unassign the unit.
    if (source != mUnassignPopup)
        return;
    // Closes on either answer; only a positive one, with a client present, goes on to unassign and
    // then reset the unit.
    mUnassignPopup->Close();
    if (result == MESSAGE_RESULT_POSITIVE && mClient != nullptr)
    {
        mClient->FullyUnassign();
        mClient->ResetUnit();
    }
}

void cPravelControlForm::ClosePopups()
{
    // The null tests allow a call before the popups have been created.
    if (mUnassignPopup != nullptr && mUnassignPopup->IsDisplaying())
        mUnassignPopup->Close();
    if (mSideChainSelectPopup != nullptr && mSideChainSelectPopup->IsDisplaying())
        mSideChainSelectPopup->Close();
}

void cPravelControlForm::SetDynamicsLibraryPanelMustHide()
{
    // Only the first call does the work; later ones return here until mLibraryPanelCanShow is set
    // again.
    if (!mLibraryPanelCanShow)
        return;
    mLibraryPanelCanShow = false;
    ClosePopups();
    SetSideChainImage(false);
}

void cPravelControlForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    // Popups and the lit button are cleared on hiding, so neither is left over when the form is
    // next shown.
    ClosePopups();
    SetSideChainImage(false);
}
