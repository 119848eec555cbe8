// The quick set-up options of one side's IP controller being edited, shown
// in the quick set-up page's setup menu: the mix channel the controller's
// strips send to (applied or cancelled, and guarded against closing with
// unapplied changes), the default functions of the upper and lower strip
// keys, the rack side's PAFL number and the rotaries' shift function (these
// take effect at once). Everything edited is the side's UI manager's.
//
// GUI thread only; the manager's signals arrive queued.
#pragma once

#include "Constants/SoftKeyNames.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/FormContextMenuCloseInterface.h"

#include <QList>

class cChannelSelectForm;
class cIPCtlrUIManager;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cValueWidget;

class cIPCtlrQuickSetupOptionsForm : public cFormBase, public cFormContextMenuCloseInterface
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 563;
    static constexpr int HEIGHT = 474;

    // `vodazuv` picks the mix rack's controllers, else the surface's; the
    // manager is the UI manager holder's of that side unless one is given.
    cIPCtlrQuickSetupOptionsForm(bool vodazuv, const cControlData &controlData, QWidget *parent,
                                 cIPCtlrUIManager *manager = nullptr);

    bool CheckClose() override;
    // The mix channel is applied and valid.
    bool TabCanClose() override;
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    bool IsMixDirty() const;
    bool IsClosingApproved() const { return mClosingApproved; }
    cChannelSelectForm *GetMixSelect() const { return mMixSelect; }
    cSwitchWidget *GetMixApplySwitch() const { return mMixApplySwitch; }
    cSwitchWidget *GetMixCancelSwitch() const { return mMixCancelSwitch; }
    cSwitchWidget *GetCloseSwitch() const { return mCloseSwitch; }
    cListSelectionWidget *GetUpperSelect() const { return mUpperSelect; }
    cListSelectionWidget *GetLowerSelect() const { return mLowerSelect; }
    cListSelectionWidget *GetCCShiftSelect() const { return mCCShiftSelect; }
    // Null on the surface's side.
    cValueWidget *GetPAFLEdit() const { return mPAFLEdit; }
    cUserControlDriverWrapper *GetPAFLDriver() const { return mPAFLDriver; }
    cLabeledComponent *GetPAFLComponent() const { return mPAFLComponent; }
    cLabeledComponent *GetUpperComponent() const { return mUpperComponent; }
    cLabeledComponent *GetLowerComponent() const { return mLowerComponent; }
    cLabeledComponent *GetCCComponent() const { return mCCComponent; }
    cStyledPanel *GetMixPanel() const { return mMixPanel; }
    cPopupMessage *GetUnsavedPopup() const { return mUnsavedPopup; }
    cPopupMessage *GetInvalidUnsavedPopup() const { return mInvalidUnsavedPopup; }
    const QList<eSoftFunction> &GetFunctions() const { return mFunctions; }

signals:
    void RequestClose();

public slots:
    void SelectedUnitChanged();
    void UpdateMixPanelSwitches();
    void DefaultMixChangedSlot(sChannelStripKey MixKey);
    void SelectedMixChannelTypeChanged(eChannelStripType MixChannelType);
    void HasBeenClosed();
    void UpperKeyFunctionChanged();
    void LowerKeyFunctionChanged();
    void PAFLNumberChanged();
    void CCShiftFunctionChanged();
    void MixApplySwitchPressed();
    void MixCancelSwitchPressed();

private:
    void CreateUI();
    cListSelectionWidget *MakeSelect(const char *name, const char *driverName, cListboxControlDriverWrapper **driver);
    void InitialiseFromManager();
    void CheckForPAFLSelection();
    // Whether the picker has an entry for the manager's default mix.
    bool CanShowManagerMix() const;
    void ShowManagerMix();
    void StoreSelectedMix();
    int IndexOf(eSoftFunction function) const;

    bool mVodAzuv;
    cIPCtlrUIManager *mManager;
    QList<eSoftFunction> mFunctions;
    cStyledPanel *mMixPanel = nullptr;
    cStyledPanel *mSoftControlsPanel = nullptr;
    cChannelSelectForm *mMixSelect = nullptr;
    cSwitchWidget *mMixApplySwitch = nullptr;
    cSwitchWidget *mMixCancelSwitch = nullptr;
    cSwitchWidget *mCloseSwitch = nullptr;
    cListSelectionWidget *mUpperSelect = nullptr;
    cListSelectionWidget *mLowerSelect = nullptr;
    cListSelectionWidget *mCCShiftSelect = nullptr;
    cListboxControlDriverWrapper *mUpperDriver = nullptr;
    cListboxControlDriverWrapper *mLowerDriver = nullptr;
    cListboxControlDriverWrapper *mCCShiftDriver = nullptr;
    cLabeledComponent *mUpperComponent = nullptr;
    cLabeledComponent *mLowerComponent = nullptr;
    cLabeledComponent *mCCComponent = nullptr;
    cLabeledComponent *mPAFLComponent = nullptr;
    cValueWidget *mPAFLEdit = nullptr;
    cUserControlDriverWrapper *mPAFLDriver = nullptr;
    cPopupMessage *mUnsavedPopup = nullptr;
    cPopupMessage *mInvalidUnsavedPopup = nullptr;
    bool mClosingApproved = false;
    // While the widgets are filled the manager is not told.
    bool mFilling = false;
};
