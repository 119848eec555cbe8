// The surface's DCA and MCA spill options page: how a spill lays its strips
// over the banks, whether it is active, and which DCAs act as MCAs. Every
// control is bound to a parameter of the surface's "Bank Switcher Manager"
// or "MCA Activation Manager"; the page keeps only which of its two panels
// shows: the spill controls or the DCA selection grid.
#pragma once

#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/PlainForm.h"

#include <array>

class cChannelStripAssignContainerWidget;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cPermissionBlockingWidget;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;

class cSpillsSetupForm : public cPlainForm
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 770;
    static constexpr int HEIGHT = 502;
    static constexpr int NUMBER_OF_BANK_SWITCHES = 3;

    // GUI thread, all of it.
    cSpillsSetupForm(const cControlData &controlData, QWidget *parent);

    bool IsDCASelectionActive() const { return mDCASelectionActive; }
    cStyledPanel *SpillPanel() const { return mSpillPanel; }
    cStyledPanel *SelectionPanel() const { return mSelectionPanel; }
    cStyledPanel *MCAPanel() const { return mMCAPanel; }
    cSwitchWidget *BankSwitch(int index) const;
    cSwitchWidget *ChooseDCAButton() const { return mChooseDCA; }
    cListSelectionWidget *LayoutList() const { return mLayoutList; }
    cChannelStripAssignContainerWidget *DCAGrid() const { return mDCAGrid; }
    int GetNumberOfBanks() const { return mNumberOfBanks; }

public slots:
    void UpdateBankSwitchVisibility();
    void ChooseDCA();
    void PermissionChanged(bool Granted, eUserPermissions Permission);

private:
    void CreateUI();
    void CreateAssignments();

    cStyledPanel *mSpillPanel = nullptr;
    cStyledPanel *mMCAPanel = nullptr;
    cStyledPanel *mSelectionPanel = nullptr;
    cListSelectionWidget *mOrderList = nullptr;
    cListSelectionWidget *mLayoutList = nullptr;
    cListboxControlDriverWrapper *mOrderDriver = nullptr;
    cListboxControlDriverWrapper *mLayoutDriver = nullptr;
    cSwitchControlDriverWrapper *mFreezeDriver = nullptr;
    cSwitchControlDriverWrapper *mRightToLeftDriver = nullptr;
    cSwitchControlDriverWrapper *mActiveDriver = nullptr;
    cSwitchControlDriverWrapper *mPlaceDCADriver = nullptr;
    std::array<cSwitchWidget *, NUMBER_OF_BANK_SWITCHES> mBanks{};
    std::array<cSwitchControlDriverWrapper *, NUMBER_OF_BANK_SWITCHES> mBankDrivers{};
    cSwitchControlDriverWrapper *mForcedOnMixDriver = nullptr;
    cSwitchControlDriverWrapper *mAllowMCADriver = nullptr;
    cSwitchWidget *mChooseDCA = nullptr;
    cChannelStripAssignContainerWidget *mDCAGrid = nullptr;
    int mNumberOfBanks = 0;
    bool mDCASelectionActive = true;
};
