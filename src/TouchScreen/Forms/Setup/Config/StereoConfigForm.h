// The mix rack's input stereo page: for each of the 64 pairs of
// neighbouring inputs (1 / 2 ... 127 / 128) whether the pair is two mono
// inputs or one stereo input. It edits a copy of the rack's input
// configuration, reached through the rack's discovery object, and sends
// the whole table when the user confirms; a change made elsewhere reloads
// it, or asks first while edits are pending.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QList>

class cFlickableScrollAreaPermissionBlocking;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;

class cStereoConfigForm : public cFormBase
{
    Q_OBJECT
    friend class cConfigPageConditions;

public:
    static constexpr int NUMBER_OF_PAIRS = sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS;
    static constexpr int COLUMNS = 8;

    // GUI thread, all of it. Loads the rack's table when there is a rack.
    cStereoConfigForm(const cControlData &controlData, cFormBase *parent);
    ~cStereoConfigForm() override;

    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    // Screen position of the page's and of pair switch n's (0 to 63)
    // top-left corner; 0 for another n.
    Q_INVOKABLE int GetGlobalX() const;
    Q_INVOKABLE int GetGlobalY() const;
    Q_INVOKABLE int GetSwitchGlobalX(int n) const;
    Q_INVOKABLE int GetSwitchGlobalY(int n) const;

    cSwitchWidget *GetPairSwitch(int n) const { return mSwitches.value(n); }
    cSwitchWidget *GetApplyButton() const { return mApplyButton; }
    cSwitchWidget *GetResetButton() const { return mResetButton; }
    cPopupMessage *GetConfirmationPopup() const { return mConfirmation; }
    cPopupMessage *GetOutsideChangePopup() const { return mOutsideChange; }
    const sIPStereoConfigurationData &GetEditedTable() const { return mEdited; }
    bool HasPendingChanges() const { return mPendingChanges; }

private slots:
    void StateChanged(UBYTE state);
    void InputConfigurationChanged();
    void ApplyButtonClicked();
    void CancelButtonClicked();
    void SystemBusyNotification(bool busy);
    void SceneAutoUpdateStatusChangedSlot(bool on);
    void ScenePreviewModeStatusChangedSlot(bool on);

private:
    void CreateUI();
    void InitialiseComponents();
    void ConnectUISwitches();
    void UpdateButtons();
    void ActionConfigChange();
    bool DiffersFromRack() const;
    bool SystemBusy() const;
    bool ApplyAllowed() const;

    cStyledPanel *mPanel = nullptr;
    cFlickableScrollAreaPermissionBlocking *mChannelsScrollArea = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mResetButton = nullptr;
    cPopupMessage *mConfirmation = nullptr;
    cPopupMessage *mOutsideChange = nullptr;
    QList<cSwitchWidget *> mSwitches;
    sIPStereoConfigurationData mEdited;
    bool mPendingChanges = false;
    bool mDeferredApply = false;
    bool mSceneAutoUpdate = false;
    bool mScenePreview = false;
};
