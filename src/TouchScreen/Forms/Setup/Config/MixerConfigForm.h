// The mix rack's mixer configuration page: how many mono and stereo
// groups, FX sends, auxes and matrices, how many PAFL buses, the main mix
// mode and whether the left and right mains are one strip or two. It edits
// a copy of the rack's configuration, reached through the rack's discovery
// object, shows how many mixes and FX sends remain, refuses what does not
// fit, and applies an accepted configuration as a short task: store the
// current settings, send the configuration, wait for it to come back,
// recall the settings onto the new buses, and name the main strips when
// their layout changed. Each wait of the task is bounded.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QTimer>

#include <array>

class cImageWidget;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPopupMessage;
class cRadioButtonContainer;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

class cMixerConfigForm : public cFormBase
{
    Q_OBJECT
    friend class cConfigPageConditions;

public:
    enum eField
    {
        FIELD_GROUP_MONO = 0,
        FIELD_GROUP_STEREO,
        FIELD_FX_MONO,
        FIELD_FX_STEREO,
        FIELD_AUX_MONO,
        FIELD_AUX_STEREO,
        FIELD_MATRIX_MONO,
        FIELD_MATRIX_STEREO,
        FIELD_PAFL,
        NUMBER_OF_FIELDS
    };
    enum eTaskState
    {
        TASK_IDLE = 0,
        TASK_STORING,
        TASK_STORED,
        TASK_SENT,
        TASK_ARRIVED,
        TASK_RECALLING,
        TASK_RECALLED
    };
    // How long the task waits for each answer before it gives up.
    static constexpr int TASK_WAIT_MS = 60000;

    // GUI thread, all of it. Loads the rack's configuration when there is a
    // rack.
    cMixerConfigForm(const cControlData &controlData, QWidget *parent);
    ~cMixerConfigForm() override;

    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    // Item of the mode list for a mode, and mode of the selected item.
    void SetMainsSelectSelectedItem(eMainMixMode mode);
    eMainMixMode GetMainsSelectSelectedItem() const;
    // The configuration the controls show now.
    const sMixerConfigurationSettings &GetEditedConfiguration() const { return mEdited; }
    int GetTaskState() const { return mTaskState; }
    void SetTaskWaitForTest(int milliseconds) { mTaskTimer.setInterval(milliseconds); }

    cUserControlDriverWrapper *GetFieldDriver(eField field) const { return mDrivers[size_t(field)]; }
    cValueWidget *GetField(eField field) const { return mFields[size_t(field)]; }
    cListSelectionWidget *GetMainsSelect() const { return mMainsSelect; }
    cSwitchWidget *GetGangedButton() const { return mGanged; }
    cSwitchWidget *GetIndividualButton() const { return mIndividual; }
    cSwitchWidget *GetApplyButton() const { return mApplyButton; }
    cSwitchWidget *GetResetButton() const { return mResetButton; }
    cTextDisplay *GetMixesRemainingField() const { return mMixesRemainingField; }
    cTextDisplay *GetFXRemainingField() const { return mFXRemainingField; }
    cImageWidget *GetMixesRemainingImage() const { return mMixesRemainingImage; }
    cImageWidget *GetFXRemainingImage() const { return mFXRemainingImage; }
    cTextDisplay *GetMainChannelStripsLabel() const { return mMainChannelStripsLabel; }
    cPopupMessage *GetConfirmationPopup() const { return mConfirmation; }
    cPopupMessage *GetProgressPopup() const { return mProgress; }

private slots:
    void FieldChanged();
    void ApplyButtonClicked();
    void CancelButtonClicked();
    void CurrentSettingsStored();
    void SceneCurrentSettingsRecalled();
    void MixerConfigurationChanged();
    void SystemBusyNotification(bool busy);
    void SceneAutoUpdateStatusChangedSlot(bool on);
    void ScenePreviewModeStatusChangedSlot(bool on);
    void TaskWaitExpired();

private:
    void CreateUI();
    void InitialiseComponents();
    void ValidateConfiguration();
    void UpdateApply();
    static void SetNumberOfRemainingMixes(cTextDisplay *field, short count, QWidget *icon);
    void DoMixerConfigTask();
    void ResetMainMixNamesIfNecessary();
    bool SystemBusy() const;
    void Wait(eTaskState state);

    cStyledPanel *mSetConfigPanel = nullptr;
    cStyledPanel *mDisplayConfigPanel = nullptr;
    std::array<cValueWidget *, NUMBER_OF_FIELDS> mFields{};
    std::array<cUserControlDriverWrapper *, NUMBER_OF_FIELDS> mDrivers{};
    cListSelectionWidget *mMainsSelect = nullptr;
    cListboxControlDriverWrapper *mMainsDriver = nullptr;
    cTextDisplay *mMainChannelStripsLabel = nullptr;
    cSwitchWidget *mGanged = nullptr;
    cSwitchWidget *mIndividual = nullptr;
    cRadioButtonContainer *mRadio = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mResetButton = nullptr;
    cTextDisplay *mMixesRemainingField = nullptr;
    cTextDisplay *mFXRemainingField = nullptr;
    cImageWidget *mMixesRemainingImage = nullptr;
    cImageWidget *mFXRemainingImage = nullptr;
    cPopupMessage *mConfirmation = nullptr;
    cPopupMessage *mProgress = nullptr;
    cPermissionBlockingWidget *mBlocker = nullptr;
    sMixerConfigurationSettings mEdited;
    sMixerConfigurationSettings mPrevious;
    int mTaskState = TASK_IDLE;
    bool mPendingApply = false;
    bool mSceneAutoUpdate = false;
    bool mScenePreview = false;
    bool mApplyAllowed = false;
    bool mCancelAllowed = false;
    QTimer mTaskTimer;
};
