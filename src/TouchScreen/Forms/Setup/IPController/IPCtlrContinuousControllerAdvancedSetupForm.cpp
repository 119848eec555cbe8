/*
 * Builds the editor popup and runs its life. The constructor makes the panel, the function list
 * and one hidden frame per group of controls, then connects them; a press loads one controller's
 * title, functions and stored setting. The chosen function decides which frames are in the shown
 * list, and the layout step stacks those from a fixed first row. Layer, index and paired index are
 * kept from the load and used by later reads and writes of the setting, so a controller is to be
 * loaded before the popup is shown. Control changes end in the dirty state update, which refreshes
 * Apply and Cancel.
 */
#include "TouchScreen/Forms/Setup/IPController/IPCtlrContinuousControllerAdvancedSetupForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/IPCtlrAdvancedSetupProtocol.h"
#include "QVTCommon/TouchScreen/IPCtlrUIUtility.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/ChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrPopupParts.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSideManagers.h"

#include <QCoreApplication>

namespace IPCtlrContinuousControllerAdvancedSetupFormDetail
{
// Where the parts sit, before scaling.
constexpr int FRAME_LEFT = 20;
constexpr int FIRST_ROW = 110;
constexpr int FRAME_WIDTH = 478;
constexpr int BOX_WIDTH = 80;
constexpr int BOX_HEIGHT = 40;
constexpr int LABEL_HEIGHT = 22;
// Room for a box with its label above and a small gap: 40 + 22 + 4 = 66 before scaling.
constexpr int NUMBER_FRAME_HEIGHT = BOX_HEIGHT + LABEL_HEIGHT + 4;
// Adds 26 to the 66 above, giving 92, because the 24 high scene names start at 66 and end at 90.
constexpr int SCENE_FRAME_HEIGHT = NUMBER_FRAME_HEIGHT + 26;
constexpr int SWITCH_WIDTH = 110;
constexpr int FRAME_GAP = 8;
// A scene box turns through its range over this many pixels.
constexpr int SCENE_LINEAR_RANGE = 2000;

QRect Scaled(int x, int y, int width, int height)
{
    return cQVTScreenScaling::GetScaledGeometry(x, y, width, height);
}
} // namespace IPCtlrContinuousControllerAdvancedSetupFormDetail

cIPCtlrContinuousControllerSetting cIPCtlrContinuousControllerAdvancedSetupForm::UnusedSetting()
{
    const sChannelStripKey none = UNUSED_CHANNEL_KEY;
    // Both keys are unused, the range is the full 0 to 0xFFFF, and off at minimum, selector number
    // and taper are cleared. The result is kept as mUnused, which is both stored to clear a
    // partner and compared with stored settings, so a change here affects both uses.
    return cIPCtlrContinuousControllerSetting(IPCTLR_CC_UNUSED, none, none, 0, 0xFFFF, false, 0, false);
}

cIPCtlrContinuousControllerAdvancedSetupForm::cIPCtlrContinuousControllerAdvancedSetupForm(cFormBase *parentForm,
                                                                                           bool rack,
                                                                                           cIPCtlrUIManager *manager)
    : cIPCtlrEditorPopup(parentForm, rack, parentForm, manager), mUnused(UnusedSetting())
{
    setObjectName(QStringLiteral("cIPCtlrContinuousControllerAdvancedSetupForm"));
    SetHelpName(QStringLiteral("IPCtlrAdvancedSetupCC"));
    // Without a manager the type keeps its initial IPCTLR_MANAGER_TYPE_0.
    if (mManager != nullptr)
        mType = mManager->GetManagerType();
    // The order of these steps matters: the frames are children of the panel made in
    // CreateControls, and MakeConnections dereferences the range drivers and pickers that
    // CreateFrames makes.
    CreateControls();
    CreateFrames();
    CreatePopups();
    MakeConnections();
    // No functions are loaded yet, so row 0 is out of range and falls back to the unused function.
    // That clears the active pickers and gives the form a defined state before the first
    // controller is loaded.
    FunctionComboSelectionChanged(0);
}

// The drivers go with their controls.
cIPCtlrContinuousControllerAdvancedSetupForm::~cIPCtlrContinuousControllerAdvancedSetupForm() = default;

void cIPCtlrContinuousControllerAdvancedSetupForm::CreateControls()
{
    CreatePanel(WIDTH, HEIGHT);
    // The list starts empty; ContinuousControllerWidgetPressed fills it, since the choice depends
    // on the controller's model and index.
    mFunctionList = CreateFunctionList("mFunctionList", "mFunctionComponent", tr("Function"), QStringList(),
                                       IPCtlrAdvancedSetupProtocol::CCFunctionSelectName(mRack), mFunctionComponent,
                                       mFunctionDriver);
    CreateButtons({QRect(288, 458, 100, 30), QRect(400, 458, 100, 30), QRect(450, 3, 60, 30)});
}

cSquishableWidget *cIPCtlrContinuousControllerAdvancedSetupForm::AddFrame(const char *name, int height)
{
    using namespace IPCtlrContinuousControllerAdvancedSetupFormDetail;
    // Each frame starts hidden at the same first row, and LayOutFrames later moves the ones in
    // use. The order of the AddFrame calls is the stacking order on screen, so the send picker
    // stands above the receive picker and the range frame comes last. Reordering the Create calls
    // reorders the form.
    auto *frame = new cSquishableWidget(mMainPanel);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(Scaled(FRAME_LEFT, FIRST_ROW, FRAME_WIDTH, height));
    frame->hide();
    mFrames.append(frame);
    return frame;
}

cValueWidget *cIPCtlrContinuousControllerAdvancedSetupForm::AddValueBox(QWidget *frame, const char *name,
                                                                        const QString &label, int x)
{
    using namespace IPCtlrContinuousControllerAdvancedSetupFormDetail;
    auto *box = new cValueWidget(int(GetControlFlags()), frame);
    box->setObjectName(QString::fromLatin1(name));
    box->setFixedSize(Scaled(0, 0, BOX_WIDTH, BOX_HEIGHT).size());
    auto *component = new cLabeledComponent(frame);
    component->setObjectName(QString::fromLatin1(name) + QStringLiteral("Component"));
    component->Init(label, cTouchScreenFontManager::Instance()->mLabelStyle, box, 0, LABEL_ALIGNMENT_ABOVE);
    // The component is 80 + 30 = 110 wide, so the two range boxes, placed at 0 and 110, sit side
    // by side without overlapping.
    component->setGeometry(Scaled(x, 0, BOX_WIDTH + 30, NUMBER_FRAME_HEIGHT));
    return box;
}

void cIPCtlrContinuousControllerAdvancedSetupForm::CreateSceneFrame()
{
    using namespace IPCtlrContinuousControllerAdvancedSetupFormDetail;
    namespace P = IPCtlrAdvancedSetupProtocol;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mSceneRangeFrame = AddFrame("mSceneRangeFrame", SCENE_FRAME_HEIGHT);
    mSceneStartBox = AddValueBox(mSceneRangeFrame, "mSceneStartValue", tr("Scene Start"), 60);
    mSceneEndBox = AddValueBox(mSceneRangeFrame, "mSceneEndValue", tr("Scene End"), 260);
    const sRepresentedData *scenes = cProjectUIUtility::GetSceneNumberRepresentedData();
    for (cValueWidget *box : {mSceneStartBox, mSceneEndBox})
        box->SetLinearRange(SCENE_LINEAR_RANGE);
    mSceneStartDriver = new cUserControlDataRepresenter(
        mSceneStartBox, ApplyPrefix(GetTouchScreenType(), P::CCDriverName(mRack, P::SCENE_START_NUMBER_DRIVER).c_str()),
        scenes, GetExternalControllerManager(), cUserControl::DELTA, false, nullptr);
    mSceneEndDriver = new cUserControlDataRepresenter(
        mSceneEndBox, ApplyPrefix(GetTouchScreenType(), P::CCDriverName(mRack, P::SCENE_END_NUMBER_DRIVER).c_str()),
        scenes, GetExternalControllerManager(), cUserControl::DELTA, false, nullptr);
    mSceneStartDriver->SetSelectedDataNoEmit(0);
    mSceneEndDriver->SetSelectedDataNoEmit(0);
    mStartSceneName = new cTextDisplay(QString(), fonts->mLabelStyle, mSceneRangeFrame);
    mStartSceneName->setObjectName(QStringLiteral("mStartSceneName"));
    // Centred under its box: a 230 wide name at 0 has its middle at 115, as has the 110 wide
    // component at 60. The end name matches in the same way, 200 + 115 = 260 + 55 = 315. Moving a
    // box means moving its name too.
    mStartSceneName->setGeometry(Scaled(0, NUMBER_FRAME_HEIGHT, 230, 24));
    mStartSceneName->SetAlignment(Qt::AlignCenter);
    mEndSceneName = new cTextDisplay(QString(), fonts->mLabelStyle, mSceneRangeFrame);
    mEndSceneName->setObjectName(QStringLiteral("mEndSceneName"));
    mEndSceneName->setGeometry(Scaled(200, NUMBER_FRAME_HEIGHT, 230, 24));
    mEndSceneName->SetAlignment(Qt::AlignCenter);
}

void cIPCtlrContinuousControllerAdvancedSetupForm::CreateZoneFrame()
{
    namespace P = IPCtlrAdvancedSetupProtocol;
    using IPCtlrContinuousControllerAdvancedSetupFormDetail::NUMBER_FRAME_HEIGHT;
    mZoneSelectFrame = AddFrame("mZoneSelectFrame", NUMBER_FRAME_HEIGHT);
    mZoneBox = AddValueBox(mZoneSelectFrame, "mZoneValue", tr("Source Selector"), 0);
    mZoneDriver = new cUserControlDataRepresenter(
        mZoneBox, ApplyPrefix(GetTouchScreenType(), P::CCDriverName(mRack, P::SOURCE_SELECTOR_NUMBER_DRIVER).c_str()),
        cProjectUIUtility::GetZoneNumberRepresentedData(), GetExternalControllerManager(), cUserControl::DELTA, false,
        nullptr);
    mZoneDriver->SetSelectedDataNoEmit(0);
}

void cIPCtlrContinuousControllerAdvancedSetupForm::CreateRangeFrame()
{
    using namespace IPCtlrContinuousControllerAdvancedSetupFormDetail;
    namespace P = IPCtlrAdvancedSetupProtocol;
    mCCRangeFrame = AddFrame("mCCRangeFrame", NUMBER_FRAME_HEIGHT);
    mRangeMinimumBox = AddValueBox(mCCRangeFrame, "mCCRangeMinimumValue", tr("Range Min"), 0);
    mRangeMaximumBox = AddValueBox(mCCRangeFrame, "mCCRangeMaximumValue", tr("Range Max"), 110);
    // Both drivers cover the same full range, so neither stops the minimum from passing the
    // maximum. CoupleRange keeps the two in order.
    mRangeMinimumDriver = new cUserControlDriverWrapper(
        &CC_FORMAT_GAIN_DB_1DP, mRangeMinimumBox,
        ApplyPrefix(GetTouchScreenType(), P::CCDriverName(mRack, P::CC_RANGE_MINIMUM_DRIVER).c_str()), RANGE_MINIMUM,
        RANGE_MAXIMUM, true, GetExternalControllerManager());
    mRangeMaximumDriver = new cUserControlDriverWrapper(
        &CC_FORMAT_GAIN_DB_1DP, mRangeMaximumBox,
        ApplyPrefix(GetTouchScreenType(), P::CCDriverName(mRack, P::CC_RANGE_MAXIMUM_DRIVER).c_str()), RANGE_MINIMUM,
        RANGE_MAXIMUM, true, GetExternalControllerManager());
    using IPCtlrPopupParts::MakeButton;
    // Starts the switches 26 pixels down, past the label height and gap, to line them up with the
    // boxes rather than the labels. The second switch ends at 350 + 110 = 460, inside the 478 wide
    // frame.
    const int top = LABEL_HEIGHT + 4;
    mAudioTaper = MakeButton(mCCRangeFrame, "mCCUseAudioTaper", "LATCHING_GREY_GREEN", tr("Audio Taper"),
                             Scaled(230, top, SWITCH_WIDTH, BOX_HEIGHT));
    mMinimumOff = MakeButton(mCCRangeFrame, "mCCUseAudioLevel", "LATCHING_GREY_GREEN", tr("Min = -Inf"),
                             Scaled(230 + SWITCH_WIDTH + 10, top, SWITCH_WIDTH, BOX_HEIGHT));
}

void cIPCtlrContinuousControllerAdvancedSetupForm::CreateFrames()
{
    namespace P = IPCtlrAdvancedSetupProtocol;
    using IPCtlrContinuousControllerAdvancedSetupFormDetail::Scaled;
    CreateSceneFrame();
    CreateZoneFrame();
    // Makes a picker and the frame that carries it. The frame is added with height 0 and then
    // takes the picker's own size, which LayOutFrames needs for stacking. The frame member is
    // passed by reference so that it is set here too.
    const auto selector = [this](const char *frameName, const char *suffix, cSquishableWidget *&frame) {
        auto *form = new cChannelSelectForm(
            mParentForm, QString::fromStdString(P::SubFormName(mRack, suffix)), this);
        frame = AddFrame(frameName, 0);
        frame->resize(form->size());
        // Changing a widget's parent hides it in Qt, so the show() below is needed even though the
        // frame itself stays hidden until it is laid out.
        form->setParent(frame);
        form->move(0, 0);
        form->show();
        return form;
    };
    mChannel = selector("mChannelSelectFrame", P::CC_CHANNEL_SUFFIX, mChannelFrame);
    mSend = selector("mSendChannelSelectFrame", P::CC_SEND_SUFFIX, mSendFrame);
    mReceive = selector("mReceiveChannelSelectFrame", P::CC_RECEIVE_SUFFIX, mReceiveFrame);
    CreateRangeFrame();
    // A child made later stacks above its earlier siblings, so the blocker is raised after the
    // last frame has been added.
    mApplyBlocker->raise();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::CreatePopups()
{
    cIPCtlrEditorPopup::CreatePopups(QString(), objectName() + QStringLiteral("InvalidUnsavedChangesPopup"));
}

void cIPCtlrContinuousControllerAdvancedSetupForm::MakeConnections()
{
    using F = cIPCtlrContinuousControllerAdvancedSetupForm;
    connect(mFunctionList, &cListSelectionWidget::CurrentIndexChanged, this, &F::FunctionComboSelectionChanged);
    connect(mCancelSwitch, &cSwitchWidget::Released, this, &F::CancelSwitchPressed);
    for (cChannelSelectForm *form : {mChannel, mSend, mReceive})
        connect(form, &cChannelSelectForm::SelectionValidityChanged, this, &F::ChannelSelectionValidityChanged);
    // The source selector stands alone and goes straight to the dirty check. The scene boxes go
    // through SceneRangeUpdated instead, because a change in one may have to move the other.
    connect(mZoneDriver, &cUserControlDataRepresenter::SelectedDataChanged, this, &F::UpdateIsDirtyState);
    connect(mSceneStartDriver, &cUserControlDataRepresenter::SelectedDataChanged, this, &F::SceneRangeUpdated);
    connect(mSceneEndDriver, &cUserControlDataRepresenter::SelectedDataChanged, this, &F::SceneRangeUpdated);
    connect(mAudioTaper, &cSwitchWidget::StateChangedSignal, this, &F::CCUseAudioTaperPressed);
    connect(mMinimumOff, &cSwitchWidget::StateChangedSignal, this, &F::CCUseAudioLevelTypePressed);
    // CCRangeUpdated tells the two boxes apart by comparing sender() with these interpreter
    // objects. Connecting another object of the driver instead would send the change to its
    // fallback branch, and the range members would no longer follow the boxes.
    connect(mRangeMinimumDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &F::CCRangeUpdated);
    connect(mRangeMaximumDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &F::CCRangeUpdated);
    if (mManager != nullptr)
        connect(mManager, &cIPCtlrUIManager::SelectedUnitChanged, this, &F::SelectedUnitChangedSlot);
    connect(mParentForm, &cFormBase::AboutToShowFormSignal, this, &F::ShowHelp);
    connect(mParentForm, &cFormBase::AboutToHideFormSignal, this, &F::HideHelp);
    ConnectFormControls(true);
}

void cIPCtlrContinuousControllerAdvancedSetupForm::ConnectFormControls(bool connectThem)
{
    // A plain on/off flag, not a counter: calls do not nest, and one call with true ends the quiet
    // phase however many calls with false came before. While it is off, just the pickers'
    // FormControlsChanged is silenced; their validity signal still arrives.
    if (connectThem == mFormControlsConnected)
        return;
    mFormControlsConnected = connectThem;
    for (cChannelSelectForm *form : {mChannel, mSend, mReceive})
    {
        if (connectThem)
            connect(form, &cChannelSelectForm::FormControlsChanged, this,
                    &cIPCtlrContinuousControllerAdvancedSetupForm::FormControlsChanged, Qt::UniqueConnection);
        else
            disconnect(form, &cChannelSelectForm::FormControlsChanged, this,
                       &cIPCtlrContinuousControllerAdvancedSetupForm::FormControlsChanged);
    }
}

void cIPCtlrContinuousControllerAdvancedSetupForm::LayOutFrames()
{
    using namespace IPCtlrContinuousControllerAdvancedSetupFormDetail;
    // The shown frames one under the other, in the layout's order.
    int top = Scaled(0, FIRST_ROW, 0, 0).y();
    // Gap and left edge are scaled like the frames' own sizes, since the positions below are
    // summed in scaled pixels.
    const int gap = Scaled(0, FRAME_GAP, 0, 0).y();
    const int left = Scaled(FRAME_LEFT, 0, 0, 0).x();
    for (cSquishableWidget *frame : mFrames)
    {
        // Hidden frames take no space. At a scale of 1, a source selector level puts the zone
        // frame at 110 and the range frame at 110 + 66 + 8 = 184.
        const bool shown = mShownFrames.contains(frame);
        frame->setVisible(shown);
        if (!shown)
            continue;
        frame->move(left, top);
        top += frame->height() + gap;
    }
}

void cIPCtlrContinuousControllerAdvancedSetupForm::SelectedUnitChangedSlot()
{
    // Records the type and nothing more. Title, function list and controls keep showing the
    // controller loaded before, until the next ContinuousControllerWidgetPressed.
    if (mManager != nullptr)
        mType = mManager->GetManagerType();
}

QString cIPCtlrContinuousControllerAdvancedSetupForm::ControllerTitle(eIPControllerManagerType type, UBYTE layer,
                                                                       UWORD ccIndex)
{
    // Layer and index count from 0 and are shown from 1, so layer 0 gives "Layer 1 - ".
    const QString layerText = tr("Layer ") + QString::number(layer + 1) + QStringLiteral(" - ");
    const int i = int(ccIndex);
    switch (type)
    {
    case IPCTLR_MANAGER_TYPE_0:
        // Indexes 0 to 5 are Rotary 1 to 6, and index 6 starts the shifted ones again at 6 - 5 =
        // 1. FunctionsOf splits at the same index, so the two must change together.
        if (i < 6)
            return layerText + tr("Rotary ") + QString::number(i + 1);
        return layerText + tr("Rotary ") + tr("(Shift) ") + QString::number(i - 5);
    case IPCTLR_MANAGER_TYPE_1: return layerText + tr("Fader ") + QString::number(i + 1);
    case IPCTLR_MANAGER_TYPE_2:
        // This type has one plain rotary at index 0, and index 1 is already "(Shift) 1". Its
        // titles leave the layer part out.
        if (i == 0)
            return tr("Rotary ") + QString::number(1);
        return tr("Rotary ") + tr("(Shift) ") + QString::number(i);
    default: ERR_TRACE("Invalid manager type"); return layerText;
    }
}

void cIPCtlrContinuousControllerAdvancedSetupForm::ContinuousControllerWidgetPressed(UBYTE layer, UWORD ccIndex,
                                                                                     int pairedIndex)
{
    // Later calls find the setting through these three values: StoredSetting reads at layer and
    // index, and Apply writes there and at the paired index.
    mLayer = layer;
    mIndex = ccIndex;
    mPairedIndex = pairedIndex;
    // The unit may have changed while the form was hidden.
    SelectedUnitChangedSlot();
    SetTitle(ControllerTitle(mType, layer, ccIndex));
    const QList<int> functions = FunctionsOf(mType, ccIndex);
    if (functions.isEmpty())
    {
        ERR_TRACE("Invalid Manager type");
        return;
    }
    // The rows of the visible list are indexes into mFunctions, so both are replaced together and
    // in the same order.
    mFunctions = functions;
    ConnectFormControls(false);
    {
        // Emptying and refilling the list would otherwise report row changes for a half-filled
        // list. The handler is called once by hand after this block instead.
        const QSignalBlocker blocker(mFunctionList);
        mFunctionList->RemoveAllItems();
        for (int function : mFunctions)
            mFunctionList->AddItem(cIPCtlrUIUtility::GetContinuousControllerFunctionName(eIPCtlrContinuousControllerFunction(function)), true);
        mFunctionList->SetCurrentIndex(0);
    }
    // Sets up row 0 as a known start, which stays in place when there is no stored setting to
    // show.
    FunctionComboSelectionChanged(0);
    ConnectFormControls(true);
    // Comes last because it picks the stored function by its row, and that needs the new list.
    ShowStoredSetting();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::Display()
{
    if (mParentForm == nullptr)
        return;
    ShowCentred();
    // Must be set before the next two calls: UpdateIsDirtyState returns at once while it is false,
    // and ApplyHelpTag would clear the tag. A load made while the form was hidden gets its first
    // comparison with the stored setting here.
    mShown = true;
    UpdateIsDirtyState();
    ApplyHelpTag();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::ApplyHelpTag()
{
    // The tag is set just while the popup is shown with a function that has the range frame.
    // Callers therefore rerun this after changing either flag.
    SetHelpTag(mShown && mRangeHelp ? QStringLiteral("IPCtlrAdvancedSetupCCRangeFrame") : QString());
}

void cIPCtlrContinuousControllerAdvancedSetupForm::ShowHelp()
{
    ApplyHelpTag();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::HideHelp()
{
    SetHelpTag(QString());
}

void cIPCtlrContinuousControllerAdvancedSetupForm::FormControlsChanged()
{
    UpdateIsDirtyState();
}

std::unique_ptr<cIPCtlrContinuousControllerSetting> cIPCtlrContinuousControllerAdvancedSetupForm::StoredSetting() const
{
    if (mManager == nullptr)
        return nullptr;
    // The manager hands over a raw pointer to a copy, and the unique_ptr takes ownership so that
    // callers need not delete it. The result is null if there is no manager or it returned null.
    return std::unique_ptr<cIPCtlrContinuousControllerSetting>(
        mManager->GetSoftContinuousControllerSettingCopy(mLayer, mIndex));
}

void cIPCtlrContinuousControllerAdvancedSetupForm::ChannelSelectionValidityChanged()
{
    // Counts the pickers the current function uses. With none, as for a scene range, the selection
    // is valid, so a leftover choice in a hidden picker cannot block Apply. mActiveSelectors must
    // be refilled before this runs.
    bool valid = true;
    for (cChannelSelectForm *form : mActiveSelectors)
        valid = valid && form->IsSelectionValid();
    mSelectionValid = valid;
    UpdateApplyCancel();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::ShowStoredSetting()
{
    // Without a stored setting the controls stay as they are.
    if (const std::unique_ptr<cIPCtlrContinuousControllerSetting> stored = StoredSetting())
        SetUIFromSetting(*stored);
}

void cIPCtlrContinuousControllerAdvancedSetupForm::Close()
{
    if (mParentForm != nullptr)
        mParentForm->HideUserInterfaceHelp();
    cIPCtlrEditorPopup::Close();
    // Clears the tag directly rather than through ApplyHelpTag, so the result does not depend on
    // mShown or mRangeHelp.
    SetHelpTag(QString());
}

void cIPCtlrContinuousControllerAdvancedSetupForm::CancelSwitchPressed()
{
    // Detaches the external controller from its current widget before the values go back, so that
    // it is not still attached to a box being reset. Cancel then reloads the stored setting and
    // does not itself close the popup.
    if (cExternalControllerManagerBase *external = GetExternalControllerManager())
        external->DisconnectCurrentWidget();
    ShowStoredSetting();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::ApplyAnswered()
{
    if (mSelectionValid)
        Apply();
    else
        ERR_TRACE("Not applied: the channel selection is not valid");
}
