// The IP controller advanced page's fader and rotary editor: the function of
// one continuous controller of the selected controller on one layer, with
// the channels it works on and the range, taper, source selector or scene
// range the function needs. A popup panel the customise form loads with a
// layer and controller and shows centred over itself; the user edits a copy
// of the stored setting and Apply writes it to the side's IP controller UI
// manager (with the source selector's partner rotary). Cancel and Close
// throw away what was not applied, asking first when it matters.
// GUI thread, all of it.
#pragma once

#include "QVTCommon/IPCtlrContinuousControllerSetting.h"
#include "QVTQtGUIComponents/HelpLinkedObject.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrEditorPopup.h"

#include <QList>

#include <memory>

class cChannelSelectForm;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cValueWidget;

class cIPCtlrContinuousControllerAdvancedSetupForm : public cIPCtlrEditorPopup, public cHelpLinkedObject
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 518;
    static constexpr int HEIGHT = 500;
    // The range a level's controller covers: -59 dB to +10 dB.
    static constexpr UWORD RANGE_MINIMUM = 0x4500;
    static constexpr UWORD RANGE_MAXIMUM = 0x8a00;
    // A gain controller's range: 5 dB to 60 dB.
    static constexpr UWORD GAIN_MINIMUM = 0x8500;
    static constexpr UWORD GAIN_MAXIMUM = 0xbc00;
    static constexpr UWORD PAN_MAXIMUM = 74;
    static constexpr UWORD LAST_SCENE = 499;
    static constexpr UWORD SCENES_IN_RANGE = 20;

    // `rack` picks the mix rack's controllers, else the surface's. The
    // manager is the UI manager holder's of that side unless one is given.
    cIPCtlrContinuousControllerAdvancedSetupForm(cFormBase *parentForm, bool rack, cIPCtlrUIManager *manager = nullptr);
    ~cIPCtlrContinuousControllerAdvancedSetupForm() override;

    // Loads a controller: its title, its function list and its stored
    // setting. `pairedIndex` is the source selector's partner, -1 for none.
    void ContinuousControllerWidgetPressed(UBYTE layer, UWORD ccIndex, int pairedIndex);
    // Shows the form centred on the parent form's local layer 2, blocking.
    void Display();

    // The title of a controller of that model; the layer part stays for an
    // unknown model (traced).
    static QString ControllerTitle(eIPControllerManagerType type, UBYTE layer, UWORD ccIndex);
    // The functions a controller of that model offers, in order; empty for
    // an unknown model.
    static QList<int> FunctionsOf(eIPControllerManagerType type, UWORD ccIndex);
    // The setting the controls describe now.
    cIPCtlrContinuousControllerSetting BuildNewSettingFromUI() const;
    // The partner's setting for a source selector function; false for any
    // other function.
    bool BuildNewPairedSetting(cIPCtlrContinuousControllerSetting &paired) const;
    static cIPCtlrContinuousControllerSetting UnusedSetting();

    // What tests and the running program look at.
    int GetPairedIndex() const { return mPairedIndex; }
    bool IsDisplayed() const { return mShown; }
    bool IsRestorable() const { return mStoredValid; }
    int GetSelectedFunction() const;
    const QList<int> &GetFunctions() const { return mFunctions; }
    cSwitchWidget *GetAudioTaperSwitch() const { return mAudioTaper; }
    cSwitchWidget *GetMinimumOffSwitch() const { return mMinimumOff; }
    cValueWidget *GetRangeMinimumBox() const { return mRangeMinimumBox; }
    cValueWidget *GetRangeMaximumBox() const { return mRangeMaximumBox; }
    cChannelSelectForm *GetChannelForm() const { return mChannel; }
    cChannelSelectForm *GetSendForm() const { return mSend; }
    cChannelSelectForm *GetReceiveForm() const { return mReceive; }
    cUserControlDataRepresenter *GetZoneDriver() const { return mZoneDriver; }
    cUserControlDataRepresenter *GetSceneStartDriver() const { return mSceneStartDriver; }
    cUserControlDataRepresenter *GetSceneEndDriver() const { return mSceneEndDriver; }
    cTextDisplay *GetStartSceneName() const { return mStartSceneName; }
    cTextDisplay *GetEndSceneName() const { return mEndSceneName; }
    UWORD GetRangeMinimum() const { return mRangeMinimum; }
    UWORD GetRangeMaximum() const { return mRangeMaximum; }
    // As a touch on that box would: sets it and couples the other.
    void SetRangeMinimum(UWORD value);
    void SetRangeMaximum(UWORD value);

signals:
    void SettingChanged(UBYTE LayerIndex, UWORD CCIndex);

public slots:
    void SelectedUnitChangedSlot();
    void ChannelSelectionValidityChanged();
    void FormControlsChanged();
    void UpdateIsDirtyState();
    void FunctionComboSelectionChanged(int Index);
    void CancelSwitchPressed();
    void SceneRangeUpdated();
    void CCUseAudioTaperPressed(UBYTE State);
    void CCUseAudioLevelTypePressed(UBYTE State);
    void CCRangeUpdated();
    void HideHelp();
    void ShowHelp();

private:
    void CreateControls();
    void CreateFrames();
    cSquishableWidget *AddFrame(const char *name, int height);
    cValueWidget *AddValueBox(QWidget *frame, const char *name, const QString &label, int x);
    void CreateSceneFrame();
    void CreateZoneFrame();
    void CreateRangeFrame();
    void CreatePopups();
    void MakeConnections();
    void ConnectFormControls(bool connect);
    void LayOutFrames();
    void SetUIFromSetting(const cIPCtlrContinuousControllerSetting &setting);
    void SetRange(UWORD minimum, UWORD maximum, bool audioTaper, bool minimumOff);
    void SelectFunction(int function);
    void ShowStoredSetting();
    void ApplyHelpTag();
    // A copy of the stored setting; null without one.
    std::unique_ptr<cIPCtlrContinuousControllerSetting> StoredSetting() const;
    void Apply() override;
    void RevertToStored() override { ShowStoredSetting(); }
    void Close() override;
    // An invalid selection is never stored, whatever the answer.
    void ApplyAnswered() override;
    void CoupleRange(bool minimumTouched);
    void CoupleScenes(bool startTouched);

    int mPairedIndex = -1;
    eIPControllerManagerType mType = IPCTLR_MANAGER_TYPE_0;
    QList<int> mFunctions;

    QList<cSquishableWidget *> mShownFrames;
    cSquishableWidget *mSceneRangeFrame = nullptr;
    cSquishableWidget *mZoneSelectFrame = nullptr;
    cSquishableWidget *mChannelFrame = nullptr;
    cSquishableWidget *mSendFrame = nullptr;
    cSquishableWidget *mReceiveFrame = nullptr;
    cSquishableWidget *mCCRangeFrame = nullptr;
    cChannelSelectForm *mChannel = nullptr;
    cChannelSelectForm *mSend = nullptr;
    cChannelSelectForm *mReceive = nullptr;
    QList<cChannelSelectForm *> mActiveSelectors;

    cValueWidget *mZoneBox = nullptr;
    cValueWidget *mSceneStartBox = nullptr;
    cValueWidget *mSceneEndBox = nullptr;
    cValueWidget *mRangeMinimumBox = nullptr;
    cValueWidget *mRangeMaximumBox = nullptr;
    cUserControlDataRepresenter *mZoneDriver = nullptr;
    cUserControlDataRepresenter *mSceneStartDriver = nullptr;
    cUserControlDataRepresenter *mSceneEndDriver = nullptr;
    cUserControlDriverWrapper *mRangeMinimumDriver = nullptr;
    cUserControlDriverWrapper *mRangeMaximumDriver = nullptr;
    cTextDisplay *mStartSceneName = nullptr;
    cTextDisplay *mEndSceneName = nullptr;
    cSwitchWidget *mAudioTaper = nullptr;
    cSwitchWidget *mMinimumOff = nullptr;
    // What the range boxes show: set with each value the form sets in
    // them, then followed from the boxes' own objects.
    UWORD mRangeMinimum = RANGE_MINIMUM;
    UWORD mRangeMaximum = RANGE_MAXIMUM;

    const cIPCtlrContinuousControllerSetting mUnused;
    bool mRangeHelp = false;
};
