// The IP controller advanced page's key editor: the function of one key,
// GPI or GPO of the selected controller on one layer. A popup panel the
// customise form loads with a layer and key and shows centred over itself;
// the user picks a function from the side's list, fills in its parameter
// sub-forms and applies the result to the side's IP controller UI manager.
// Cancel and Close throw away what was not applied, asking first when it
// matters. GUI thread, all of it.
#pragma once

#include "Constants/SoftKeyNames.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "Constants/PopupButtons.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySettingPanels.h"

#include <QList>
#include <QPoint>
#include <QRect>

class cChannelSelectWithMuteGroupsForm;
class cFormBase;
class cLEDOnOffForm;
class cLabeledComponent;
class cLayerSelectSubForm;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPopupMessage;
class cSoloInPlaceForm;
class cStyledPanel;
class cSwitchWidget;
struct sChannelTypes;

class cIPCtlrSoftKeyAdvancedSetupForm : public cSquishableWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 610;
    static constexpr int HEIGHT = 500;

    // `rack` picks the mix rack's controllers, else the surface's.
    // The manager is the UI manager holder's of that side unless one is given.
    cIPCtlrSoftKeyAdvancedSetupForm(cFormBase *parentForm, bool rack, QWidget *parent,
                                    cIPCtlrUIManager *manager = nullptr);
    ~cIPCtlrSoftKeyAdvancedSetupForm() override;

    void SwitchWidgetPressed(UBYTE layer, UWORD index);
    // Shows the form centred on the parent form's local layer 2, blocking.
    void Display();
    // The customise form hands over the answers of the two popups.
    void ActionPopupResult(cPopupMessage *source, eMessageResult result);
    bool OwnsPopup(const cPopupMessage *popup) const { return popup != nullptr && (popup == mUnsavedPopup || popup == mInvalidPopup); }
    // After the customise form showed it: the form counts as shown.
    void SetShown(bool shown);
    void UpdateIsDirtyState();

    // The function list of a side: keys, GPI inputs, GPO outputs.
    static const QList<eSoftFunction> &KeyFunctions(bool rack);
    static const QList<eSoftFunction> &GPIFunctions(bool rack);
    static const QList<eSoftFunction> &GPOFunctions(bool rack);
    // The title of a key of that model.
    static QString KeyTitle(eIPControllerManagerType type, UBYTE layer, UWORD index);

    // What tests and the running program look at.
    UBYTE GetLayer() const { return mLayer; }
    UWORD GetIndex() const { return mIndex; }
    bool IsShown() const { return mShown; }
    bool IsDirty() const { return mDirty; }
    bool IsSelectionValid() const { return mSelectionValid; }
    bool IsStoredValid() const { return mStoredValid; }
    eSoftFunction GetSelectedFunction() const;
    cListSelectionWidget *CurrentList() const;
    cListSelectionWidget *GetFunctionList() const { return mFunctionList; }
    cListSelectionWidget *GetGPIFunctionList() const { return mGPIFunctionList; }
    cListSelectionWidget *GetGPOFunctionList() const { return mGPOFunctionList; }
    cStyledPanel *GetMainPanel() const { return mMainPanel; }
    cSwitchWidget *GetApplySwitch() const { return mApplySwitch; }
    cSwitchWidget *GetCancelSwitch() const { return mCancelSwitch; }
    cSwitchWidget *GetCloseButton() const { return mCloseButton; }
    cPopupMessage *GetUnsavedPopup() const { return mUnsavedPopup; }
    cPopupMessage *GetInvalidPopup() const { return mInvalidPopup; }
    const QList<cSquishableWidget *> &GetFrames() const { return mFrames; }
    cSquishableWidget *GetInvertLEDFrame() const { return mInvertLEDFrame; }
    cChannelSelectForm *GetChannelForm() const { return mChannel; }
    cChannelSelectForm *GetABCDChannelForm() const { return mABCDChannel; }
    cInvertLEDForm *GetInvertLEDForm() const { return mInvertLED; }
    cPAFLChannelSelectForm *GetPAFLForm() const { return mPAFL; }
    cSceneControlForm *GetSceneControlForm() const { return mSceneControl; }
    cAMMSoftkeyForm *GetAMMForm() const { return mAMM; }
    cLEDOnOffForm *GetLEDOnOffForm() const { return mLEDOnOff; }
    cCustomMIDISoftkeyForm *GetCustomMIDIForm() const { return mCustomMIDI; }
    // A new setting from the controls; the caller owns it.
    cSoftSetting *BuildSettingFromControls() const;
    // Whether the stored setting still fits the mixer and input
    // configuration.
    static bool IsStoredSettingValid(const cSoftSetting &setting);

public slots:
    void FunctionComboSelectionChanged(int Index);
    void GPIFunctionComboSelectionChanged(int Index);
    void GPOFunctionComboSelectionChanged(int Index);
    void SelectionValidityChanged();
    void FormControlsChanged();
    void ReceiveChannelTypeChanged(eChannelStripType Type);
    void AssignReceiveChannelTypeChanged(eChannelStripType Type);
    void ChannelProcessingChannelTypeChanged(eChannelStripType Type);
    void ApplySwitchPressed();
    void CancelSwitchPressed();
    void CloseButtonPressed();
    void ExternalCloseRequest(QPoint Point);
    void ConfigChanged();

private:
    void CreateControls();
    cListSelectionWidget *CreateFunctionList(const char *name, const char *componentName, const QString &label,
                                             const QList<eSoftFunction> &functions, const char *driverName,
                                             cLabeledComponent *&component, cListboxControlDriverWrapper *&driver);
    void CreateSubForms();
    cSquishableWidget *AddFrame(const char *name, QWidget *form, int x, int y);
    void PlaceInvertLED(int y);
    void CreatePopups();
    // The receiving mix's and the assign destination's types.
    void OfferFixedTypes();
    void MakeConnections();
    void ConnectFormControls(bool connect);
    void ShowFunctionComponents();
    void ResetAllSubForms();
    void LoadStoredSetting();
    void LoadSetting(const cSoftSetting &setting);
    void FillSubForms(const cSoftSetting &setting);
    // The panels the soft-key page has too, for the shared conversions.
    sSoftkeySettingPanels Panels() const;
    void ShowFunctionFrames(eSoftFunction function);
    void UpdateApplyCancel();
    // The stored setting of the key; the caller owns it, null without one.
    cSoftSetting *StoredSettingCopy() const;
    bool IsGPI() const;
    bool IsGPO() const;
    eIPControllerManagerType Type() const;
    void Apply();
    void Close();
    void SelectFunction(eSoftFunction function);
    static void OfferTypes(cChannelSelectForm *form, const sChannelTypes &types, const QString &caption);

    cFormBase *mParentForm;
    bool mRack;
    cIPCtlrUIManager *mManager;
    UBYTE mLayer = 0;
    UWORD mIndex = 0;

    cStyledPanel *mMainPanel = nullptr;
    cLabeledComponent *mFunctionComponent = nullptr;
    cLabeledComponent *mGPIFunctionComponent = nullptr;
    cLabeledComponent *mGPOFunctionComponent = nullptr;
    cListSelectionWidget *mFunctionList = nullptr;
    cListSelectionWidget *mGPIFunctionList = nullptr;
    cListSelectionWidget *mGPOFunctionList = nullptr;
    cListboxControlDriverWrapper *mFunctionDriver = nullptr;
    cListboxControlDriverWrapper *mGPIFunctionDriver = nullptr;
    cListboxControlDriverWrapper *mGPOFunctionDriver = nullptr;
    cSwitchWidget *mApplySwitch = nullptr;
    cSwitchWidget *mCancelSwitch = nullptr;
    cSwitchWidget *mCloseButton = nullptr;
    cPermissionBlockingWidget *mApplyBlocker = nullptr;
    cPopupMessage *mUnsavedPopup = nullptr;
    cPopupMessage *mInvalidPopup = nullptr;

    QList<cSquishableWidget *> mFrames;
    QList<QObject *> mSubForms;
    QList<QWidget *> mValidated;
    cSquishableWidget *mChannelFrame = nullptr;
    cSquishableWidget *mChannelWithMutesFrame = nullptr;
    cSquishableWidget *mInvertLEDFrame = nullptr;
    cSquishableWidget *mLEDOnOffFrame = nullptr;
    cSquishableWidget *mPAFLFrame = nullptr;
    cSquishableWidget *mSendFrame = nullptr;
    cSquishableWidget *mReceiveFrame = nullptr;
    cSquishableWidget *mAssignSendFrame = nullptr;
    cSquishableWidget *mAssignReceiveFrame = nullptr;
    cSquishableWidget *mFXUnitFrame = nullptr;
    cSquishableWidget *mCustomMIDIFrame = nullptr;
    cSquishableWidget *mSceneControlFrame = nullptr;
    cSquishableWidget *mMuteGroupFrame = nullptr;
    cSquishableWidget *mLayerFrame = nullptr;
    cSquishableWidget *mAMMFrame = nullptr;
    cSquishableWidget *mSoloInPlaceFrame = nullptr;
    cSquishableWidget *mTalkbackFrame = nullptr;
    cSquishableWidget *mABCDChannelFrame = nullptr;
    cSquishableWidget *mABCDChannelSourceFrame = nullptr;
    cSquishableWidget *mABCDSetAllFrame = nullptr;
    cSquishableWidget *mABCDRangeFrame = nullptr;
    cSquishableWidget *mABCDRangeSourceFrame = nullptr;
    cSquishableWidget *mProcessingChannelFrame = nullptr;
    cSquishableWidget *mProcessingFrame = nullptr;
    cSquishableWidget *mVirtualSoundCheckFrame = nullptr;
    cSquishableWidget *mSelMixPAFLComboFrame = nullptr;
    cSquishableWidget *mMinMaxGainFrame = nullptr;

    cChannelSelectForm *mChannel = nullptr;
    cChannelSelectWithMuteGroupsForm *mChannelWithMutes = nullptr;
    cInvertLEDForm *mInvertLED = nullptr;
    cLEDOnOffForm *mLEDOnOff = nullptr;
    cPAFLChannelSelectForm *mPAFL = nullptr;
    cChannelSelectForm *mSend = nullptr;
    cChannelSelectForm *mReceive = nullptr;
    cChannelSelectForm *mAssignSend = nullptr;
    cChannelSelectForm *mAssignReceive = nullptr;
    cFXUnitSelectForm *mFXUnit = nullptr;
    cCustomMIDISoftkeyForm *mCustomMIDI = nullptr;
    cSceneControlForm *mSceneControl = nullptr;
    cMuteGroupSelectForm *mMuteGroup = nullptr;
    cLayerSelectSubForm *mLayerSelect = nullptr;
    cAMMSoftkeyForm *mAMM = nullptr;
    cSoloInPlaceForm *mSoloInPlace = nullptr;
    cTalkbackSoftkeyForm *mTalkback = nullptr;
    cChannelSelectForm *mABCDChannel = nullptr;
    cABCDChannelSoftkeyForm *mABCDChannelSource = nullptr;
    cABCDSetAllSoftkeyForm *mABCDSetAll = nullptr;
    cChannelSelectRangeForm *mABCDRange = nullptr;
    cABCDSetRangeSoftkeyForm *mABCDRangeSource = nullptr;
    cChannelSelectForm *mProcessingChannel = nullptr;
    cChannelProcessingSoftkeyForm *mProcessing = nullptr;
    cVirtualSoundCheckSoftkeyForm *mVirtualSoundCheck = nullptr;

    bool mDirty = false;
    bool mSelectionValid = true;
    bool mStoredValid = true;
    bool mShown = false;
    bool mFormControlsConnected = false;
    QRect mRect;
};
