// The back panel of an FX unit: how the unit is patched into the mixer, not
// at all ("Unassigned"), as a channel's insert ("Insert"), or fed from a
// mix, FX bus or direct output with its outputs returning ("Mix->Return").
// It reads the unit's patching from its receive and send points and never
// sends anything itself. A subclass dresses it for the effect the unit
// runs: its two backgrounds and its name and label styles. GUI thread.
#pragma once

#include "QVTCommon/AudioSource.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/NameColourChangeListeners.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QImage>

#include <string>

class cColouredWidget;
class cFXUnit;
class cImageWidget;
class cListSelectionWidget;
class cUINameColourManager;
class cUserControlDataRepresenter;
class cValueWidget;
class cScrollArea;
class cListboxControlDriverWrapper;
class cAudioSendReceivePointManager;
class cPermissionBlockingWidget;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
struct sFontStyle;
struct sRepresentedData;

class cFXControlUnitBackPanelBase : public cFormBase, public cNameChangeListener
{
    Q_OBJECT
public:
    // The patching type list's items, in order.
    enum ePatchingType
    {
        PATCHING_UNASSIGNED = 0,
        PATCHING_INSERT = 1,
        PATCHING_SYSTEM_FX = 2,
        NUMBER_OF_PATCHING_TYPES = 3,
        PATCHING_UNHANDLED = -1
    };
    // The Apply and Cancel buttons' object names, with the unit from 1,
    // behind the touch screen's prefix.
    static constexpr char APPLY_BUTTON_NAME[] = "FX Unit %d Back Panel Apply";
    static constexpr char CANCEL_BUTTON_NAME[] = "FX Unit %d Back Panel Cancel";
    static constexpr int WIDTH = 790;
    static constexpr int HEIGHT = 272;

    cFXControlUnitBackPanelBase(cFormBase *parentForm, cFXUnit *unit);
    ~cFXControlUnitBackPanelBase() override;

    // Dresses the panel for the unit's current effect; also on every change
    // of the unit's effect type.
    virtual void SetFxUnitBackPaneStyle() = 0;

    cFXUnit *GetFXUnit() const { return mUnit; }
    // The patching a source kind feeding input 1 stands for.
    static ePatchingType PatchingTypeOf(eAudioSourceType kind);
    ePatchingType GetPatchingType() const;
    // The sources feeding inputs 1 and 2; false, traced, when the unit
    // lacks either receive point (nothing is then read or changed).
    bool GetCurrentSources(sAudioSource &first, sAudioSource &second) const;

    cListSelectionWidget *GetPatchingTypeList() const { return mPatchingTypeList; }
    cListSelectionWidget *GetSystemFXChannelTypeList() const { return mSystemFXChannelTypeList; }
    cListSelectionWidget *GetInsertFXChannelTypeList() const { return mInsertFXChannelTypeList; }
    cTextDisplay *GetReceivePointName() const { return mReceivePointName; }
    cTextDisplay *GetPatchFromLabel() const { return mPatchFromLabel; }
    cTextDisplay *GetInsertNumberLabel() const { return mInsertNumberLabel; }
    cTextDisplay *GetInsertLeftDescription() const { return mInsertLeftDescription; }
    cTextDisplay *GetInsertRightDescription() const { return mInsertRightDescription; }
    cTextDisplay *GetSystemFXNumberLabel() const { return mSystemFXNumberLabel; }
    cTextDisplay *GetSystemFXDescription() const { return mSystemFXDescription; }
    cPermissionBlockingWidget *GetPermissionBlock() const { return mPermission; }
    cSwitchWidget *GetUnassignButton() const { return mUnassignButton; }
    cPopupMessage *GetUnassignPopup() const { return mUnassignPopup; }
    cSwitchWidget *GetApplyButton() const { return mApplyButton; }
    cSwitchWidget *GetCancelButton() const { return mCancelButton; }
    cImageWidget *GetApplyCross() const { return mApplyCross; }
    cImageWidget *GetCancelCross() const { return mCancelCross; }
    cTextDisplay *GetConfigurationNotice() const { return mConfigurationNotice; }
    cSwitchWidget *GetDualMonoSwitch() const { return mDualMonoSwitch; }
    cSwitchWidget *GetViewOutputsSwitch() const { return mViewOutputsSwitch; }
    cColouredWidget *GetOutputsPanel() const { return mOutputsPanel; }
    cScrollArea *GetOutputsArea() const { return mOutputsArea; }
    cTextDisplay *GetOutputsTitle() const { return mOutputsTitle; }
    cTextDisplay *GetOutputLabel(int output) const { return output == 0 ? mOutputLabels[0] : mOutputLabels[1]; }
    cTextDisplay *GetOutputTargets(int output) const { return output == 0 ? mOutputTargets[0] : mOutputTargets[1]; }
    cValueWidget *GetSystemFXChannelNumber() const { return mSystemFXChannelNumber; }
    cValueWidget *GetInsertFXChannelNumber() const { return mInsertFXChannelNumber; }
    cValueWidget *GetDualMonoLeftNumber() const { return mDualMonoLeftNumber; }
    cValueWidget *GetDualMonoRightNumber() const { return mDualMonoRightNumber; }
    cUserControlDataRepresenter *GetSystemFXChannelNumberDriver() const { return mSystemFXNumberDriver; }
    cUserControlDataRepresenter *GetInsertFXChannelNumberDriver() const { return mInsertFXNumberDriver; }
    cUserControlDataRepresenter *GetDualMonoLeftNumberDriver() const { return mDualMonoLeftDriver; }
    cUserControlDataRepresenter *GetDualMonoRightNumberDriver() const { return mDualMonoRightDriver; }
    // The strips whose names the descriptions show: the system-FX source's
    // and the insert's left and right.
    sChannelStripKey GetSystemKey() const { return mSystemKey; }
    sChannelStripKey GetLeftKey() const { return mLeftKey; }
    sChannelStripKey GetRightKey() const { return mRightKey; }

    // What the controls propose. The first flag takes the dual-mono
    // numbers, the second their left one.
    sAudioSource GetSelectedInsertFXAudioSource(bool dualMono, bool left) const;
    sAudioSource GetSelectedSystemFXAudioSource() const;

    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;
    // Any thread: the descriptions follow on the GUI thread.
    void NameChanged(sChannelStripKey key, QString name) override;
    const QImage &GetSystemFXBackground() const { return mSystemFXBackground; }
    const QImage &GetInsertBackground() const { return mInsertBackground; }

public slots:
    void LayoutControls();
    void EFXUnitTypeChanged();
    void SyncState();
    void PatchingTypeChanged(int index);
    void SystemFXChannelTypeChanged(int index);
    void SystemFXChannelNumberChanged(UWORD);
    void InsertFXChannelTypeChanged(int index);
    void InsertFXChannelNumberChanged(UWORD);
    void DualMonoStateChangedSignal(UBYTE state);
    void InsertFXDualMonoLeftChannelNumberChanged(UWORD);
    void InsertFXDualMonoRightChannelNumberChanged(UWORD);
    void ApplyPressed();
    void CancelPressed();
    void ViewOutputsStateChangedSignal(UBYTE state);
    void UnassignOutputsPressed();
    void MixerConfigurationChanged(bool);
    void InputConfigurationChanged();
    void Resize();

protected:
    void paintEvent(QPaintEvent *event) override;

    void CreateControls();
    void HideInsertFXControls();
    void ShowInsertFXControls();
    void HideSystemFXControls();
    void ShowSystemFXControls();
    void UpdateInsertFXControls(const sAudioSource &first);
    void UpdateSystemFXControls(const sAudioSource &source);
    void CheckDirtyStatus();
    void CheckDirtyUnassigned();
    void CheckDirtyInsert();
    void CheckDirtySystemFX();
    // Units with more inputs and outputs check theirs here.
    virtual void CheckDirtyExpandedIO() {}
    void UpdateChannelStripKeys(sChannelStripKey systemKey, sChannelStripKey leftKey, sChannelStripKey rightKey);
    bool SetInsertFXInputLeftDescription();
    bool SetInsertFXInputRightDescription();
    bool SetSystemFXInputDescription(const sAudioSource &source);
    void PopulateSystemFXChannelTypeList();
    void ApplyNewInsertFXSendAndReturn();
    void ApplyNewSystemFX();

    QImage mSystemFXBackground;
    QImage mInsertBackground;

private:
    cListSelectionWidget *MakeList(const char *driverFormat, cListboxControlDriverWrapper *&driver);
    cValueWidget *MakeNumber(const char *driverFormat, const sRepresentedData *data,
                             cUserControlDataRepresenter *&driver);
    cSwitchWidget *MakeSwitch(const QString &style, const QString &off, const QString &on);
    std::string DriverName(const char *format) const;
    // Runs a change under the updating flag; the outermost change then runs
    // the dirty check and repaints.
    template <class tChange> void Updating(tChange change);
    // Whether the current patching of both inputs disagrees with itself
    // (a stereo source split over two kinds or legs).
    static bool IsInconsistent(const sAudioSource &first, const sAudioSource &second);
    void ShowDirty(bool applyCross, bool applyEnabled, bool cancelEnabled, bool inconsistent);
    // Whether a peer's press may act as a touch: only on an enabled button.
    void TakeNameChange(sChannelStripKey key);
    // The strip's name, or "Unavailable" when the configuration lacks it;
    // whether it has it.
    bool SetStripDescription(cTextDisplay *display, const sChannelStripKey &key);
    void StopListening();

    // Every output of the unit to nothing, in one call; traced and left
    // alone when the unit lacks either send point.
    void UnassignOutputs();

    cFXUnit *mUnit;
    cAudioSendReceivePointManager *mPoints = nullptr;
    cUINameColourManager *mNames = nullptr;
    bool mUpdating = false;
    sChannelStripKey mSystemKey = UNUSED_CHANNEL_KEY;
    sChannelStripKey mLeftKey = UNUSED_CHANNEL_KEY;
    sChannelStripKey mRightKey = UNUSED_CHANNEL_KEY;
    cListSelectionWidget *mPatchingTypeList = nullptr;
    cListSelectionWidget *mSystemFXChannelTypeList = nullptr;
    cListSelectionWidget *mInsertFXChannelTypeList = nullptr;
    cListboxControlDriverWrapper *mPatchingTypeDriver = nullptr;
    cListboxControlDriverWrapper *mSystemFXChannelTypeDriver = nullptr;
    cListboxControlDriverWrapper *mInsertFXChannelTypeDriver = nullptr;
    cTextDisplay *mReceivePointName = nullptr;
    cTextDisplay *mPatchFromLabel = nullptr;
    cTextDisplay *mSystemFXNumberLabel = nullptr;
    cTextDisplay *mSystemFXDescription = nullptr;
    cTextDisplay *mInsertNumberLabel = nullptr;
    cTextDisplay *mInsertLeftDescription = nullptr;
    cTextDisplay *mInsertRightDescription = nullptr;
    cSwitchWidget *mUnassignButton = nullptr;
    cPopupMessage *mUnassignPopup = nullptr;
    cPermissionBlockingWidget *mPermission = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mCancelButton = nullptr;
    cImageWidget *mApplyCross = nullptr;
    cImageWidget *mCancelCross = nullptr;
    cTextDisplay *mConfigurationNotice = nullptr;
    cValueWidget *mSystemFXChannelNumber = nullptr;
    cValueWidget *mInsertFXChannelNumber = nullptr;
    cValueWidget *mDualMonoLeftNumber = nullptr;
    cValueWidget *mDualMonoRightNumber = nullptr;
    cUserControlDataRepresenter *mSystemFXNumberDriver = nullptr;
    cUserControlDataRepresenter *mInsertFXNumberDriver = nullptr;
    cUserControlDataRepresenter *mDualMonoLeftDriver = nullptr;
    cUserControlDataRepresenter *mDualMonoRightDriver = nullptr;
    cSwitchWidget *mDualMonoSwitch = nullptr;
    cSwitchWidget *mViewOutputsSwitch = nullptr;
    cColouredWidget *mOutputsPanel = nullptr;
    cStyledPanel *mOutputsStyledPanel = nullptr;
    cScrollArea *mOutputsArea = nullptr;
    QWidget *mOutputsContent = nullptr;
    cTextDisplay *mOutputsTitle = nullptr;
    cTextDisplay *mOutputLabels[2] = {nullptr, nullptr};
    cTextDisplay *mOutputTargets[2] = {nullptr, nullptr};
};
