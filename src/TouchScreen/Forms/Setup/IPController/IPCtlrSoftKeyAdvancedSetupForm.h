// The IP controller advanced page's key editor: the function of one key,
// GPI or GPO of the selected controller on one layer. A popup panel the
// customise form loads with a layer and key and shows centred over itself;
// the user picks a function from the side's list, fills in its parameter
// sub-forms and applies the result to the side's IP controller UI manager.
// Cancel and Close throw away what was not applied, asking first when it
// matters. GUI thread, all of it.
#pragma once

#include "Constants/SoftKeyNames.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySettingPanels.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrEditorPopup.h"

#include <QList>

class cLEDOnOffForm;
class cLayerSelectSubForm;
class cSoloInPlaceForm;
struct sChannelTypes;

// The panels it shares with the soft-key page are its own, by those names.
class cIPCtlrSoftKeyAdvancedSetupForm : public cIPCtlrEditorPopup, private sSoftkeySettingPanels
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
    bool IsShown() const { return mShown; }
    bool IsStoredValid() const { return mStoredValid; }
    eSoftFunction GetSelectedFunction() const;
    cListSelectionWidget *CurrentList() const;
    cListSelectionWidget *GetGPIFunctionList() const { return mGPIFunctionList; }
    cListSelectionWidget *GetGPOFunctionList() const { return mGPOFunctionList; }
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
    void CancelSwitchPressed();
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
    const sSoftkeySettingPanels &Panels() const { return *this; }
    void ShowFunctionFrames(eSoftFunction function);
    // The stored setting of the key; the caller owns it, null without one.
    cSoftSetting *StoredSettingCopy() const;
    bool IsGPI() const;
    bool IsGPO() const;
    eIPControllerManagerType Type() const;
    void Apply() override;
    void RevertToStored() override { LoadStoredSetting(); }
    // A stored setting that no longer fits is let go without asking.
    bool AsksBeforeClosing() const override { return mStoredValid; }
    void SelectFunction(eSoftFunction function);
    static void OfferTypes(cChannelSelectForm *form, const sChannelTypes &types, const QString &caption);

    cLabeledComponent *mGPIFunctionComponent = nullptr;
    cLabeledComponent *mGPOFunctionComponent = nullptr;
    cListSelectionWidget *mGPIFunctionList = nullptr;
    cListSelectionWidget *mGPOFunctionList = nullptr;
    cListboxControlDriverWrapper *mGPIFunctionDriver = nullptr;
    cListboxControlDriverWrapper *mGPOFunctionDriver = nullptr;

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

    // Beside the shared panels.
    cLEDOnOffForm *mLEDOnOff = nullptr;
    cLayerSelectSubForm *mLayerSelect = nullptr;
    cSoloInPlaceForm *mSoloInPlace = nullptr;
};
