/*
 * Edits the soft setting of one key, GPI input or GPO output, chosen by a layer and an index. One
 * function list is in use at a time, and the chosen function decides which of the many hidden
 * frames appear, each made to hold a sub-form for some parameters. SwitchWidgetPressed stores the
 * key, resets the sub-forms and then loads the manager's stored setting. A change in a sub-form
 * builds a new setting from the controls and compares it with the stored copy to set the dirty
 * flag. Apply sends the built setting to the manager, and Cancel loads the stored one again.
 */
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSoftKeyAdvancedSetupForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/IPCtlrAdvancedSetupProtocol.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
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
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/ChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/CustomMIDISoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/FXUnitSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/PAFLChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SceneControlForm.h"
#include "TouchScreen/Forms/Setup/Control/SingleSwitchForms.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ABCDSetRangeSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ChannelProcessingSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ChannelSelectRangeForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/TalkbackSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/VirtualSoundCheckSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrPopupParts.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSideManagers.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrStripKeyFunctions.h"
#include "TouchScreen/Forms/Setup/IPController/LayerSelectSubForm.h"
#include "TouchScreen/Forms/SoftkeyChoiceForms.h"

#include <QCoreApplication>

#include <memory>

namespace IPCtlrSoftKeyAdvancedSetupFormDetail
{
// Where the parameter frames sit, before scaling.
constexpr int FRAME_LEFT = 20;
// The two rows let two frames be shown together, such as a channel choice at 110 above a second
// choice at 210. Frames on the same row cover the same place.
constexpr int FIRST_ROW = 110;
constexpr int SECOND_ROW = 210;
constexpr int INVERT_LED_LEFT = 251;
constexpr int INVERT_LED_TOP = 232;
constexpr int INVERT_LED_WIDTH = 108;
constexpr int INVERT_LED_HEIGHT = 40;
// On a GPIO unit, indexes 0 to 7 are inputs and 8 to 15 outputs. Outputs are addressed in the
// manager from 0, so index 10 becomes LED 2. KeyTitle writes the same limits as plain numbers, so
// both places must change together.
constexpr int GPIO_SWITCHES = 8;

std::string Name(bool rack, const char *suffix)
{
    return IPCtlrAdvancedSetupProtocol::SubFormName(rack, suffix);
}

QString QName(bool rack, const char *suffix)
{
    return QString::fromStdString(Name(rack, suffix));
}

QString ChannelTypeCaption()
{
    return cIPCtlrSoftKeyAdvancedSetupForm::tr("Channel Type");
}

} // namespace IPCtlrSoftKeyAdvancedSetupFormDetail

// The list box is filled from this list in order and its row is later used as an index into it, so
// both uses must see the same list for the same side; GPIFunctions and GPOFunctions work alike.
const QList<eSoftFunction> &cIPCtlrSoftKeyAdvancedSetupForm::KeyFunctions(bool rack)
{
    return IPCtlrStripKeyFunctions::KeysForSide(rack);
}

const QList<eSoftFunction> &cIPCtlrSoftKeyAdvancedSetupForm::GPIFunctions(bool rack)
{
    return IPCtlrStripKeyFunctions::GPIsForSide(rack);
}

const QList<eSoftFunction> &cIPCtlrSoftKeyAdvancedSetupForm::GPOFunctions(bool rack)
{
    return IPCtlrStripKeyFunctions::GPOsForSide(rack);
}

cIPCtlrSoftKeyAdvancedSetupForm::cIPCtlrSoftKeyAdvancedSetupForm(cFormBase *parentForm, bool rack, QWidget *parent,
                                                                 cIPCtlrUIManager *manager)
    : cIPCtlrEditorPopup(parentForm, rack, parent, manager)
{
    setObjectName(QStringLiteral("IPCtlrSoftKeyAdvancedSetupForm"));
    // The order matters: the sub-form frames are parented to mMainPanel and the apply blocker is
    // raised after them, so both must exist first, and MakeConnections needs every sub-form.
    CreateControls();
    CreateSubForms();
    CreatePopups();
    MakeConnections();
    ShowFunctionComponents();
    ResetAllSubForms();
    LoadStoredSetting();
}

// The list drivers go with their list boxes.
cIPCtlrSoftKeyAdvancedSetupForm::~cIPCtlrSoftKeyAdvancedSetupForm() = default;

cListSelectionWidget *cIPCtlrSoftKeyAdvancedSetupForm::CreateFunctionList(
    const char *name, const char *componentName, const QString &label, const QList<eSoftFunction> &functions,
    const char *driverName, cLabeledComponent *&component, cListboxControlDriverWrapper *&driver)
{
    // Items are added in the order of the functions, which keeps row n equal to functions[n]; the
    // base class then builds the list from the texts.
    QStringList items;
    for (eSoftFunction function : functions)
        items.append(cProjectUIUtility::GetSoftkeyFunctionName(function));
    return cIPCtlrEditorPopup::CreateFunctionList(name, componentName, label, items, driverName, component, driver);
}

void cIPCtlrSoftKeyAdvancedSetupForm::CreateControls()
{
    namespace P = IPCtlrAdvancedSetupProtocol;
    CreatePanel(WIDTH, HEIGHT);
    mFunctionList = CreateFunctionList("mFunctionList", "mFunctionComponent", tr("Function"), KeyFunctions(mRack),
                                       P::SwitchFunctionSelectName(mRack), mFunctionComponent, mFunctionDriver);
    mGPIFunctionList =
        CreateFunctionList("mGPIFunctionList", "mGPIFunctionComponent", tr("GPI Function"), GPIFunctions(mRack),
                           P::GPIFunctionSelectName(mRack), mGPIFunctionComponent, mGPIFunctionDriver);
    mGPOFunctionList =
        CreateFunctionList("mGPOFunctionList", "mGPOFunctionComponent", tr("GPO Function"), GPOFunctions(mRack),
                           P::GPOFunctionSelectName(mRack), mGPOFunctionComponent, mGPOFunctionDriver);
    CreateButtons({QRect(340, 455, 120, 32), QRect(474, 455, 120, 32), QRect(530, 3, 70, 26)});
}

cSquishableWidget *cIPCtlrSoftKeyAdvancedSetupForm::AddFrame(const char *name, QWidget *form, int x, int y)
{
    auto *frame = new cSquishableWidget(mMainPanel);
    frame->setObjectName(QString::fromLatin1(name));
    // Only the position is scaled here. The frame takes its size from the form as it stands, and a
    // null form gives an empty frame.
    const QRect place = cQVTScreenScaling::GetScaledGeometry(x, y, 0, 0);
    frame->setGeometry(place.x(), place.y(), form != nullptr ? form->width() : 0, form != nullptr ? form->height() : 0);
    if (form != nullptr)
    {
        form->setParent(frame);
        form->move(0, 0);
        // Qt hides a widget when its parent changes, so the form is shown again here; from then on
        // it appears and disappears with its frame.
        form->show();
        // Forms in mSubForms get their FormControlsChanged signal connected, so an empty frame is
        // added to mFrames only.
        mSubForms.append(form);
    }
    frame->hide();
    mFrames.append(frame);
    return frame;
}

void cIPCtlrSoftKeyAdvancedSetupForm::PlaceInvertLED(int y)
{
    using namespace IPCtlrSoftKeyAdvancedSetupFormDetail;
    // Replaces the size that AddFrame took from the form with a fixed area of 108 by 40 before
    // scaling, at a height that the caller chooses.
    mInvertLEDFrame->setGeometry(cQVTScreenScaling::GetScaledGeometry(INVERT_LED_LEFT, y, INVERT_LED_WIDTH,
                                                                      INVERT_LED_HEIGHT));
    // A form wider than its frame would be cut off by it, so the form is narrowed to fit. A
    // narrower form keeps its width.
    if (mInvertLED->width() > mInvertLEDFrame->width())
    {
        mInvertLED->setFixedWidth(mInvertLEDFrame->width());
        mInvertLED->resize(mInvertLEDFrame->width(), mInvertLED->height());
    }
}

void cIPCtlrSoftKeyAdvancedSetupForm::CreateSubForms()
{
    using namespace IPCtlrSoftKeyAdvancedSetupFormDetail;
    namespace P = IPCtlrAdvancedSetupProtocol;
    const int L = FRAME_LEFT;
    mChannel = new cChannelSelectForm(mParentForm, QName(mRack, P::CHANNEL_SUFFIX), this);
    mChannelFrame = AddFrame("mChannelSelectFrame", mChannel, L, FIRST_ROW);
    mChannelWithMutes =
        new cChannelSelectWithMuteGroupsForm(mParentForm, QName(mRack, P::CHANNEL_WITH_MUTE_GROUPS_SUFFIX), this);
    mChannelWithMutesFrame = AddFrame("mChannelSelectWithMutesFrame", mChannelWithMutes, L, FIRST_ROW);
    mInvertLED = new cInvertLEDForm(this);
    mInvertLEDFrame = AddFrame("mInvertLEDFrame", mInvertLED, INVERT_LED_LEFT, INVERT_LED_TOP);
    PlaceInvertLED(INVERT_LED_TOP);
    mLEDOnOff = new cLEDOnOffForm(this);
    mLEDOnOffFrame = AddFrame("mLEDOnOffFrame", mLEDOnOff, L, FIRST_ROW);
    mPAFL = new cPAFLChannelSelectForm(QName(mRack, P::PAFL_CHANNEL_SUFFIX), *this, this);
    mPAFLFrame = AddFrame("mPAFLChannelSelectFrame", mPAFL, L, SECOND_ROW);
    mSend = new cChannelSelectForm(mParentForm, QName(mRack, P::SEND_SUFFIX), this);
    mSendFrame = AddFrame("mSendChannelSelectFrame", mSend, L, SECOND_ROW);
    mReceive = new cChannelSelectForm(mParentForm, QName(mRack, P::RECEIVE_SUFFIX), this);
    mReceiveFrame = AddFrame("mReceiveChannelSelectFrame", mReceive, L, FIRST_ROW);
    mAssignSend = new cChannelSelectForm(mParentForm, QName(mRack, P::ASSIGN_SEND_SUFFIX), this);
    mAssignSendFrame = AddFrame("mAssignSendChannelSelectFrame", mAssignSend, L, SECOND_ROW);
    mAssignReceive = new cChannelSelectForm(mParentForm, QName(mRack, P::ASSIGN_RECEIVE_SUFFIX), this);
    mAssignReceiveFrame = AddFrame("mAssignReceiveChannelSelectFrame", mAssignReceive, L, FIRST_ROW);
    mFXUnit = new cFXUnitSelectForm(QName(mRack, P::FX_UNIT_SUFFIX), *this, this);
    mFXUnitFrame = AddFrame("mFXUnitSelectFrame", mFXUnit, L, FIRST_ROW);
    mCustomMIDI = new cCustomMIDISoftkeyForm(mParentForm, this);
    mCustomMIDIFrame = AddFrame("mCustomMIDIFrame", mCustomMIDI, L, FIRST_ROW);
    QList<eSceneControlFormControlMode> modes;
    for (int mode : IPCtlrStripKeyFunctions::SceneControlModesForSide(mRack))
        modes.append(eSceneControlFormControlMode(mode));
    mSceneControl = new cSceneControlForm(mParentForm, QName(mRack, P::SCENE_CONTROL_SUFFIX), modes, this, true);
    mSceneControlFrame = AddFrame("mSceneControlFrame", mSceneControl, L, FIRST_ROW);
    mMuteGroup = new cMuteGroupSelectForm(QName(mRack, P::MUTE_GROUP_SUFFIX), *this, this);
    mMuteGroupFrame = AddFrame("mMuteGroupSelectFrame", mMuteGroup, L, FIRST_ROW);
    mLayerSelect = new cLayerSelectSubForm(mParentForm, mRack, this, mManager);
    mLayerFrame = AddFrame("mLayerSelectFrame", mLayerSelect, L, FIRST_ROW);
    mAMM = new cAMMSoftkeyForm(mParentForm, QName(mRack, P::AMM_SUFFIX), *this, this);
    mAMMFrame = AddFrame("mAMMSoftkeyFrame", mAMM, L, FIRST_ROW);
    mSoloInPlace = new cSoloInPlaceForm(this);
    mSoloInPlaceFrame = AddFrame("mSoloInPlaceFrame", mSoloInPlace, L, FIRST_ROW);
    // Taken out again before MakeConnections runs, so that no FormControlsChanged connection is
    // tried on it. Its frame stays in mFrames.
    mSubForms.removeOne(mSoloInPlace); // it has no controls that change
    mTalkback = new cTalkbackSoftkeyForm(Name(mRack, P::TALKBACK_SUFFIX).c_str(), *this, this);
    mTalkbackFrame = AddFrame("mTalkbackSoftkeyFrame", mTalkback, L, FIRST_ROW);
    mABCDChannel = new cChannelSelectForm(mParentForm, QName(mRack, P::ABCD_CHANNEL_SUFFIX), this);
    mABCDChannelFrame = AddFrame("mABCDInputChannelSelectFrame", mABCDChannel, L, FIRST_ROW);
    // This form and the range form below are set to input channels here, and again after each
    // Reset in ResetAllSubForms.
    mABCDChannel->SetChannelType(INPUT_CHANNEL, ChannelTypeCaption(), true);
    mABCDChannelSource = new cABCDChannelSoftkeyForm(mParentForm, QName(mRack, P::ABCD_CHANNEL_SUFFIX), *this, this);
    mABCDChannelSourceFrame = AddFrame("mABCDInputChannelSourceSelectFrame", mABCDChannelSource, L, SECOND_ROW);
    mABCDSetAll = new cABCDSetAllSoftkeyForm(mParentForm, QName(mRack, P::ABCD_SET_ALL_SUFFIX), *this, this);
    mABCDSetAllFrame = AddFrame("mABCDSetAllSelectFrame", mABCDSetAll, L, FIRST_ROW);
    mABCDRange = new cChannelSelectRangeForm(mParentForm, Name(mRack, P::ABCD_RANGE_CHANNEL_SUFFIX).c_str(), this);
    mABCDRangeFrame = AddFrame("mABCDInputChannelRangeSelectFrame", mABCDRange, L, FIRST_ROW);
    mABCDRange->SetChannelType(INPUT_CHANNEL, ChannelTypeCaption(), true);
    mABCDRangeSource =
        new cABCDSetRangeSoftkeyForm(mParentForm, Name(mRack, P::ABCD_RANGE_SOURCE_SUFFIX).c_str(), *this, this);
    mABCDRangeSourceFrame = AddFrame("mABCDSetInputFrame", mABCDRangeSource, L, SECOND_ROW + 20);
    mProcessingChannel = new cChannelSelectForm(mParentForm, QName(mRack, P::PROCESSING_SUFFIX), this);
    mProcessingChannelFrame = AddFrame("mChannelProcessingChannelSelectFrame", mProcessingChannel, L, FIRST_ROW);
    mProcessing = new cChannelProcessingSoftkeyForm(mParentForm, Name(mRack, P::PROCESSING_SUFFIX).c_str(), *this, this);
    mProcessingFrame = AddFrame("mSubFunctionSelectFrame", mProcessing, L, SECOND_ROW);
    mVirtualSoundCheck =
        new cVirtualSoundCheckSoftkeyForm(mParentForm, Name(mRack, P::PROCESSING_SUFFIX).c_str(), *this, this);
    mVirtualSoundCheckFrame = AddFrame("mVirtualSoundCheckFrame", mVirtualSoundCheck, L, FIRST_ROW);
    // Kept in the layout, never filled.
    mSelMixPAFLComboFrame = AddFrame("mSelMixPAFLComboFrame", nullptr, 300, SECOND_ROW);
    mMinMaxGainFrame = AddFrame("mMinMaxGainFrame", nullptr, 300, FIRST_ROW);
    OfferFixedTypes();
    // Done after the last frame is made, because Qt stacks a new child above its older siblings.
    mApplyBlocker->raise();
}

void cIPCtlrSoftKeyAdvancedSetupForm::CreatePopups()
{
    cIPCtlrEditorPopup::CreatePopups(QStringLiteral("Close"), QStringLiteral("Invalid"));
}

void cIPCtlrSoftKeyAdvancedSetupForm::MakeConnections()
{
    connect(mFunctionList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cIPCtlrSoftKeyAdvancedSetupForm::FunctionComboSelectionChanged);
    connect(mGPIFunctionList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cIPCtlrSoftKeyAdvancedSetupForm::GPIFunctionComboSelectionChanged);
    connect(mGPOFunctionList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cIPCtlrSoftKeyAdvancedSetupForm::GPOFunctionComboSelectionChanged);
    connect(mCancelSwitch, &cSwitchWidget::Released, this, &cIPCtlrSoftKeyAdvancedSetupForm::CancelSwitchPressed);
    for (cChannelSelectForm *form : {mChannel, mChannelWithMutes, mSend, mReceive,
                                     mAssignSend, mAssignReceive, mABCDChannel, mProcessingChannel})
        connect(form, &cChannelSelectForm::SelectionValidityChanged, this,
                &cIPCtlrSoftKeyAdvancedSetupForm::SelectionValidityChanged);
    connect(mPAFL, &cPAFLChannelSelectForm::SelectionValidityChanged, this,
            &cIPCtlrSoftKeyAdvancedSetupForm::SelectionValidityChanged);
    connect(mABCDRange, &cChannelSelectRangeForm::SelectionValidityChanged, this,
            &cIPCtlrSoftKeyAdvancedSetupForm::SelectionValidityChanged);
    connect(mSoloInPlace, &cSoloInPlaceForm::SelectionValidityChanged, this,
            &cIPCtlrSoftKeyAdvancedSetupForm::SelectionValidityChanged);
    connect(mTalkback, &cTalkbackSoftkeyForm::SelectionValidityChanged, this,
            &cIPCtlrSoftKeyAdvancedSetupForm::SelectionValidityChanged);
    connect(mReceive, &cChannelSelectForm::SelectedTypeChanged, this,
            &cIPCtlrSoftKeyAdvancedSetupForm::ReceiveChannelTypeChanged);
    connect(mAssignReceive, &cChannelSelectForm::SelectedTypeChanged, this,
            &cIPCtlrSoftKeyAdvancedSetupForm::AssignReceiveChannelTypeChanged);
    connect(mProcessingChannel, &cChannelSelectForm::SelectedTypeChanged, this,
            &cIPCtlrSoftKeyAdvancedSetupForm::ChannelProcessingChannelTypeChanged);
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        // Queued, so the reset and reload run from the event loop after the holder has finished
        // sending the signal, not inside its call.
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cIPCtlrSoftKeyAdvancedSetupForm::ConfigChanged, Qt::QueuedConnection);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cIPCtlrSoftKeyAdvancedSetupForm::ConfigChanged, Qt::QueuedConnection);
    }
    ConnectFormControls(true);
}

void cIPCtlrSoftKeyAdvancedSetupForm::ConnectFormControls(bool connectThem)
{
    if (connectThem == mFormControlsConnected)
        return;
    mFormControlsConnected = connectThem;
    for (QObject *form : mSubForms)
    {
        // The loop sees the forms as plain QObjects, so the signal is looked up by name at run
        // time. Each form in mSubForms must have a FormControlsChanged() signal; a missing one
        // gives only a run-time warning, not a build error.
        if (connectThem)
            connect(form, SIGNAL(FormControlsChanged()), this, SLOT(FormControlsChanged()), Qt::UniqueConnection);
        else
            disconnect(form, SIGNAL(FormControlsChanged()), this, SLOT(FormControlsChanged()));
    }
}

eIPControllerManagerType cIPCtlrSoftKeyAdvancedSetupForm::Type() const
{
    // Without a manager the form acts as for type 0, so neither IsGPI nor IsGPO can be true.
    return mManager != nullptr ? mManager->GetManagerType() : IPCTLR_MANAGER_TYPE_0;
}

bool cIPCtlrSoftKeyAdvancedSetupForm::IsGPI() const
{
    return Type() == IPCTLR_MANAGER_TYPE_GPIO && mIndex < IPCtlrSoftKeyAdvancedSetupFormDetail::GPIO_SWITCHES;
}

bool cIPCtlrSoftKeyAdvancedSetupForm::IsGPO() const
{
    using IPCtlrSoftKeyAdvancedSetupFormDetail::GPIO_SWITCHES;
    return Type() == IPCTLR_MANAGER_TYPE_GPIO && mIndex >= GPIO_SWITCHES && mIndex < 2 * GPIO_SWITCHES;
}

cListSelectionWidget *cIPCtlrSoftKeyAdvancedSetupForm::CurrentList() const
{
    return IsGPI() ? mGPIFunctionList : IsGPO() ? mGPOFunctionList : mFunctionList;
}

eSoftFunction cIPCtlrSoftKeyAdvancedSetupForm::GetSelectedFunction() const
{
    // The list must be picked by the same tests as in CurrentList, or the row would be looked up
    // in the wrong function list. With no row selected, index -1 gives SOFT_FUNCTION_UNUSED.
    const QList<eSoftFunction> &list = IsGPI() ? GPIFunctions(mRack) : IsGPO() ? GPOFunctions(mRack)
                                                                               : KeyFunctions(mRack);
    const int row = CurrentList()->CurrentIndex();
    return row >= 0 && row < list.size() ? list[row] : SOFT_FUNCTION_UNUSED;
}

void cIPCtlrSoftKeyAdvancedSetupForm::ShowFunctionComponents()
{
    // One list at a time: a GPIO unit's inputs and outputs have their own.
    mFunctionComponent->setVisible(Type() != IPCTLR_MANAGER_TYPE_GPIO);
    mGPIFunctionComponent->setVisible(IsGPI());
    mGPOFunctionComponent->setVisible(IsGPO());
}

QString cIPCtlrSoftKeyAdvancedSetupForm::KeyTitle(eIPControllerManagerType type, UBYTE layer, UWORD index)
{
    const QString layerText = tr("Layer ") + QString::number(layer + 1) + QStringLiteral(" - ");
    const int i = int(index);
    switch (type)
    {
    case IPCTLR_MANAGER_TYPE_0:
    case IPCTLR_MANAGER_TYPE_1:
    {
        // Type 0 has 6 keys in each strip row and type 1 has 8, followed in both by 6 layer keys
        // and then the view key. For type 0, index 13 passes the limits 6 and 12 and is below 18,
        // so it is Layer Key 13 - 12 + 1 = 2; index 18 is the view key. For type 1, index 9 is
        // Lower Strip Key 2.
        const int rowKeys = type == IPCTLR_MANAGER_TYPE_0 ? 6 : 8;
        if (i < rowKeys)
            return layerText + tr("Upper Strip Key ") + QString::number(i + 1);
        if (i < 2 * rowKeys)
            return layerText + tr("Lower Strip Key ") + QString::number(i - rowKeys + 1);
        if (i < 2 * rowKeys + 6)
            return layerText + tr("Layer Key ") + QString::number(i - 2 * rowKeys + 1);
        return layerText + tr("View Key");
    }
    case IPCTLR_MANAGER_TYPE_GPIO:
        // GPIO titles leave out the layer. Index 8 is GPO Out 1 and index 15 is GPO Out 8.
        if (i >= 8 && i < 16)
            return tr("GPO Out ") + QString::number(i - 7);
        return tr("GPI In ") + QString::number(i + 1);
    case IPCTLR_MANAGER_TYPE_2: ERR_TRACE("NR2 Doesnt have switches"); return layerText + tr("Invalid");
    default: ERR_TRACE("Invalid manager type"); return QString();
    }
}

void cIPCtlrSoftKeyAdvancedSetupForm::SwitchWidgetPressed(UBYTE layer, UWORD index)
{
    // The key is stored first because the steps below read it: the visible list, the stored
    // setting and, through Type and mIndex, whether this is a GPI or GPO.
    mLayer = layer;
    mIndex = index;
    ShowFunctionComponents();
    SetTitle(KeyTitle(Type(), layer, index));
    // Reset before loading, so that values from the previous key do not stay in sub-forms that the
    // new setting does not fill in.
    ResetAllSubForms();
    LoadStoredSetting();
}

void cIPCtlrSoftKeyAdvancedSetupForm::ResetAllSubForms()
{
    // Disconnected while resetting; otherwise a sub-form's change signal could build and compare a
    // setting from half-reset controls. The type and validity signals stay connected.
    ConnectFormControls(false);
    for (cChannelSelectForm *form : {mChannel, mChannelWithMutes, mSend, mReceive,
                                     mAssignSend, mAssignReceive, mABCDChannel, mProcessingChannel})
        form->Reset();
    mABCDChannel->SetChannelType(INPUT_CHANNEL, IPCtlrSoftKeyAdvancedSetupFormDetail::ChannelTypeCaption(), true);
    mABCDRange->Reset();
    mABCDRange->SetChannelType(INPUT_CHANNEL, IPCtlrSoftKeyAdvancedSetupFormDetail::ChannelTypeCaption(), true);
    mInvertLED->Reset();
    mLEDOnOff->Reset();
    mPAFL->Reset();
    mFXUnit->Reset();
    mCustomMIDI->Reset();
    mMuteGroup->Reset();
    mAMM->Reset();
    mTalkback->Reset();
    mABCDChannelSource->Reset();
    mABCDSetAll->Reset();
    mABCDRangeSource->Reset();
    mProcessing->Reset();
    mVirtualSoundCheck->Reset();
    // The scene form is put back by setting its mode, its and-next flag and its patch one by one.
    // The patch is not changed: the current one is selected again.
    mSceneControl->SetMode(SCENE_CONTROL_SPECIFIC_SCENE_RECALL);
    mSceneControl->SetAndNext(false);
    mSceneControl->SetSelectedPatch(mSceneControl->GetSelectedPatch(), true);
    mLayerSelect->Reset();
    // Reconnected before the two calls below, which run directly so that they happen even when the
    // reset left the channel type unchanged and no type signal came.
    ConnectFormControls(true);
    // The source lists start from the first receive mix and destination.
    ReceiveChannelTypeChanged(mReceive->GetSelectedChannelStripKey().mChannelStripType);
    AssignReceiveChannelTypeChanged(mAssignReceive->GetSelectedChannelStripKey().mChannelStripType);
}

void cIPCtlrSoftKeyAdvancedSetupForm::Display()
{
    if (mParentForm == nullptr)
        return;
    ShowCentred();
    SetShown(true);
}

void cIPCtlrSoftKeyAdvancedSetupForm::SetShown(bool shown)
{
    // Set before UpdateIsDirtyState, which returns early while mShown is false. Hiding changes
    // only this flag; the dirty state and mRect stay as they were.
    mShown = shown;
    if (shown)
    {
        mRect = IPCtlrPopupParts::Centred(size());
        UpdateIsDirtyState();
    }
}

void cIPCtlrSoftKeyAdvancedSetupForm::FunctionComboSelectionChanged(int Index)
{
    const QList<eSoftFunction> &list = KeyFunctions(mRack);
    // Each of the three slots looks the row up in its own list, not in the current one, since the
    // same row can stand for different functions in different lists. A row of -1 gives
    // SOFT_FUNCTION_UNUSED.
    ShowFunctionFrames(Index >= 0 && Index < list.size() ? list[Index] : SOFT_FUNCTION_UNUSED);
}

void cIPCtlrSoftKeyAdvancedSetupForm::GPIFunctionComboSelectionChanged(int Index)
{
    const QList<eSoftFunction> &list = GPIFunctions(mRack);
    ShowFunctionFrames(Index >= 0 && Index < list.size() ? list[Index] : SOFT_FUNCTION_UNUSED);
}

void cIPCtlrSoftKeyAdvancedSetupForm::GPOFunctionComboSelectionChanged(int Index)
{
    const QList<eSoftFunction> &list = GPOFunctions(mRack);
    ShowFunctionFrames(Index >= 0 && Index < list.size() ? list[Index] : SOFT_FUNCTION_UNUSED);
}

void cIPCtlrSoftKeyAdvancedSetupForm::FormControlsChanged()
{
    UpdateIsDirtyState();
}

cSoftSetting *cIPCtlrSoftKeyAdvancedSetupForm::StoredSettingCopy() const
{
    if (mManager == nullptr)
        return nullptr;
    // The caller owns the copy and must delete it. Outputs read the LED setting, at mIndex - 8,
    // and everything else the switch setting; for a key, Apply gives the LED the same setting, so
    // reading the switch is enough.
    return IsGPO() ? mManager->GetSoftLEDSettingCopy(mLayer, UWORD(mIndex - IPCtlrSoftKeyAdvancedSetupFormDetail::GPIO_SWITCHES))
                   : mManager->GetSoftSwitchSettingCopy(mLayer, mIndex);
}

void cIPCtlrSoftKeyAdvancedSetupForm::UpdateIsDirtyState()
{
    // Only against the settings of the controller the page selected.
    if (!mShown || !IsLinkedToSelection())
        return;
    // Both objects are owned here and freed on return. The result of BuildSettingFromControls is
    // used without a null test, so it must return an object.
    const std::unique_ptr<cSoftSetting> built(BuildSettingFromControls());
    const std::unique_ptr<cSoftSetting> stored(StoredSettingCopy());
    // With nothing stored to compare with, the dirty and valid flags keep their last values.
    if (stored == nullptr)
        return;
    mDirty = *built != *stored;
    mStoredValid = IsStoredSettingValid(*stored);
    UpdateApplyCancel();
}

void cIPCtlrSoftKeyAdvancedSetupForm::SelectionValidityChanged()
{
    // An empty mValidated counts as valid. qobject_cast also matches derived classes, so the
    // channel form with mute groups takes the first branch. A form of another type is only logged
    // and leaves the result as it is, so a new kind of form needs its own branch.
    bool valid = true;
    for (QWidget *form : mValidated)
    {
        if (auto *channel = qobject_cast<cChannelSelectForm *>(form))
            valid = valid && channel->IsSelectionValid();
        else if (auto *pafl = qobject_cast<cPAFLChannelSelectForm *>(form))
            valid = valid && pafl->IsSelectionValid();
        else if (auto *range = qobject_cast<cChannelSelectRangeForm *>(form))
            valid = valid && range->IsSelectionValid();
        else
            ERR_TRACE("Handle potentially invalid forms here.");
    }
    mSelectionValid = valid;
    UpdateApplyCancel();
}

void cIPCtlrSoftKeyAdvancedSetupForm::Apply()
{
    using IPCtlrSoftKeyAdvancedSetupFormDetail::GPIO_SWITCHES;
    if (mManager != nullptr)
    {
        const std::unique_ptr<cSoftSetting> built(BuildSettingFromControls());
        // An output has only an LED setting written and an input only a switch setting. Any other
        // key gets the same setting for both, so that its LED goes with its function. The manager
        // gets a bare pointer, while built still deletes the object at the end of the block.
        if (IsGPO())
            mManager->SetSoftLEDSetting(mLayer, UWORD(mIndex - GPIO_SWITCHES), built.get());
        else if (IsGPI())
            mManager->SetSoftSwitchSetting(mLayer, mIndex, built.get());
        else
        {
            mManager->SetSoftSwitchSetting(mLayer, mIndex, built.get());
            mManager->SetSoftLEDSetting(mLayer, mIndex, built.get());
        }
    }
    mDirty = false;
    UpdateApplyCancel();
    Close();
}

void cIPCtlrSoftKeyAdvancedSetupForm::CancelSwitchPressed()
{
    // Drops the edits by loading the stored setting over the controls. This slot does not close
    // the form, and unlike ConfigChanged it does not reset the sub-forms first.
    LoadStoredSetting();
}

void cIPCtlrSoftKeyAdvancedSetupForm::ConfigChanged()
{
    // Edits not yet applied are lost here, as the controls go back to the stored setting after the
    // reset.
    ResetAllSubForms();
    LoadStoredSetting();
}

void cIPCtlrSoftKeyAdvancedSetupForm::LoadStoredSetting()
{
    // The copy lives only until this function returns, so LoadSetting must not keep a reference to
    // it. With no stored setting the controls stay as they are.
    const std::unique_ptr<cSoftSetting> stored(StoredSettingCopy());
    if (stored != nullptr)
        LoadSetting(*stored);
}
