// The surface preferences page of the setup screens' page area: the four
// custom rotaries of the surface strips, two switches bound to the
// surface's bank switcher manager (parameter values on the strip LCDs, no
// sends on faders), the layer link of each bank, and the current role
// with its allowed scenes. Its Edit button opens the roles panel, made on
// first use and kept, behind a cover for the users without the "Roles"
// permission. It keeps no preference of its own.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/PlainForm.h"

#include <array>

class cCustomRotarySelectWidget;
class cPermissionBlockingWidget;
class cRolesPanel;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;

class cSurfacePreferencesForm : public cPlainForm
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 788;
    static constexpr int HEIGHT = 510;
    static constexpr int NUMBER_OF_ROTARY_ROWS = 4;
    static constexpr int NUMBER_OF_BANK_SWITCHES = 3;

    // GUI thread, all of it.
    cSurfacePreferencesForm(const cControlData &controlData, QWidget *parent);

    cSwitchWidget *RolesButton() const { return mRolesEditButton; }
    // Null until the button was first pressed.
    cRolesPanel *RolesPanel() const { return mRolesPanel; }
    cPermissionBlockingWidget *RolesPanelCover() const { return mRolesPanelCover; }
    cPermissionBlockingWidget *PageCover() const { return mPageCover; }
    cPermissionBlockingWidget *EditButtonCover() const { return mEditButtonCover; }
    cCustomRotarySelectWidget *RotaryRow(int id) const;
    cSwitchWidget *ParameterOnLCDSwitch() const { return mParameterOnLCDSwitch; }
    cSwitchWidget *NoSendsOnFadersSwitch() const { return mNoSendsOnFadersSwitch; }
    // Bank 0 (left) to 2 (right); null outside.
    cSwitchWidget *BankSwitch(int bank) const;
    cStyledPanel *LayerLinkPanel() const { return mLayerLinkPanel; }
    cTextDisplay *CurrentRoleLabel() const { return mLabelCurrentRole; }
    // The role's number and name, then the start and the end scene's label,
    // number and name.
    std::array<cTextDisplay *, 8> RoleDetailTexts() const
    {
        return {mRoleNumber,    mRoleName,      mLabelStartScene, mStartSceneNumber,
                mStartSceneName, mLabelEndScene, mEndSceneNumber,  mEndSceneName};
    }

public slots:
    void LeftBankLinkSwitchStateChanged(UBYTE State);
    void MiddleBankLinkSwitchStateChanged(UBYTE State);
    void RightBankLinkSwitchStateChanged(UBYTE State);
    void LayerLinkChanged(UBYTE BankIndex, bool Linked);
    void CurrentRoleIDChanged(UBYTE RoleID);
    void RoleProfileChanged(UBYTE RoleID);
    void RolesEditButtonPressed();
    void SceneHeaderChanged(UWORD SceneNumber);

public:
    void UpdateRoleDetails();

private:
    void CreateUI();
    void CreateRotaryPanel();
    void CreateSettingsPanel();
    void CreateLayerLinkPanel();
    void CreateRolesPanel();
    void LinkPreferenceSwitches();
    void ConnectSignalSlots();
    void BankSwitchChanged(UBYTE bank, UBYTE state);

    cStyledPanel *mCustomRotaryPanel = nullptr;
    std::array<cCustomRotarySelectWidget *, NUMBER_OF_ROTARY_ROWS> mRotaryRows{};
    cStyledPanel *mSettingsPanel = nullptr;
    cSwitchWidget *mParameterOnLCDSwitch = nullptr;
    cSwitchWidget *mNoSendsOnFadersSwitch = nullptr;
    cSwitchControlDriverWrapper *mParameterOnLCDDriver = nullptr;
    cSwitchControlDriverWrapper *mNoSendsOnFadersDriver = nullptr;
    cStyledPanel *mLayerLinkPanel = nullptr;
    std::array<cSwitchWidget *, NUMBER_OF_BANK_SWITCHES> mBankSwitches{};
    cStyledPanel *mRolesOverviewContainer = nullptr;
    cTextDisplay *mLabelCurrentRole = nullptr;
    cTextDisplay *mRoleNumber = nullptr;
    cTextDisplay *mRoleName = nullptr;
    cTextDisplay *mLabelStartScene = nullptr;
    cTextDisplay *mStartSceneNumber = nullptr;
    cTextDisplay *mStartSceneName = nullptr;
    cTextDisplay *mLabelEndScene = nullptr;
    cTextDisplay *mEndSceneNumber = nullptr;
    cTextDisplay *mEndSceneName = nullptr;
    cSwitchWidget *mRolesEditButton = nullptr;
    cRolesPanel *mRolesPanel = nullptr;
    cPermissionBlockingWidget *mPageCover = nullptr;
    cPermissionBlockingWidget *mEditButtonCover = nullptr;
    cPermissionBlockingWidget *mRolesPanelCover = nullptr;
};
