// The AMM screen: a top panel with the mode logo, the Assign switch (the
// full-screen input assignment form) and the Setup switch; an overview
// panel with eight bank tiles of eight AMM channels and, per AMM in use,
// its bypass and best mic switches; and below, the eight channel control
// strips of the selected bank or, with Setup on, the AMM setup page. It
// keeps no AMM state: everything binds by name to the UI AMM manager.
// GUI thread, all of it.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

#include <array>

class cAMMChannelControls;
class cAMMInputAssignForm;
class cAMMOverviewWidget;
class cAMMSetupForm;
class cColouredWidget;
class cImageWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cUIAutoMicMixerManager;

class cAMMForm : public cPlainForm
{
    Q_OBJECT
public:
    static constexpr int BANKS = 8;
    static constexpr int CONTROLS = 8;
    static constexpr int GROUPS = 4;
    static constexpr int BACKGROUNDS = 6;

    cAMMForm(const cControlData &controlData, QWidget *parent);
    ~cAMMForm() override;

    void AboutToShowForm() override;
    void AboutToHideForm() override;

    cSwitchWidget *GetInputAssignSwitch() const { return mInputAssignSwitch; }
    cSwitchWidget *GetSetupSwitch() const { return mSetupSwitch; }
    cSwitchWidget *GetNOMModeSwitch() const { return mNOMModeSwitch; }
    // Null until the Assign switch is first released.
    cAMMInputAssignForm *GetInputAssignForm() const { return mInputAssignForm; }
    bool IsInputAssignShown() const { return mInputAssignShown; }
    // Null until Setup is first switched on.
    cAMMSetupForm *GetSetupForm() const { return mSetupForm; }
    cAMMOverviewWidget *GetBank(int i) const { return i >= 0 && i < BANKS ? mBanks[size_t(i)] : nullptr; }
    cAMMChannelControls *GetChannelControls(int i) const
    {
        return i >= 0 && i < CONTROLS ? mControls[size_t(i)] : nullptr;
    }
    QWidget *GetGroup(int a) const { return a >= 0 && a < GROUPS ? mGroups[size_t(a)] : nullptr; }
    cSwitchWidget *GetBypassSwitch(int a) const { return a >= 0 && a < GROUPS ? mBypass[size_t(a)] : nullptr; }
    cSwitchWidget *GetBestMicSwitch(int a) const { return a >= 0 && a < GROUPS ? mBestMic[size_t(a)] : nullptr; }
    // NOM with 1, 2 and 4 AMMs, then D-Classic with 1, 2 and 4.
    cImageWidget *GetOverviewBackground(int i) const
    {
        return i >= 0 && i < BACKGROUNDS ? mBackgrounds[size_t(i)] : nullptr;
    }
    cImageWidget *GetNOMLogo() const { return mNOMLogo; }
    cImageWidget *GetDClassicLogo() const { return mDClassicLogo; }
    cImageWidget *GetChannelPanel() const { return mChannelPanel; }
    UBYTE GetSelectedBank() const { return mSelectedBank; }

    // The x of bank `bank` (0-7) with `amms` AMMs and of AMM group `group`,
    // unscaled; -1 for a number of AMMs other than 1, 2 or 4.
    static int BankX(int amms, int bank);
    static int GroupX(int amms, int group);

public slots:
    void AMMInputsChanged();
    void NumberOfAMMsChanged(UBYTE number);
    void NOMModeChanged(UBYTE mode);
    void SetupState();
    void InputAssignPressed();
    void InputAssignClosing();
    void OverViewWidgetPressed(UBYTE bank);

private:
    void CreateUI();
    void CreateTopPanel();
    void CreateOverviewPanel();
    void CreateBottomPanel();
    void CreateChannelControls();
    void ConnectSignalSlots();
    void CreateAssignments();
    void ReconfigureOverviewPanel();
    void SetSelectedOverviewIndex(UBYTE bank);
    void RelinkChannelControls();

    cUIAutoMicMixerManager *mManager;
    cColouredWidget *mBackground = nullptr;
    cImageWidget *mTopPanel = nullptr;
    cImageWidget *mNOMLogo = nullptr;
    cImageWidget *mDClassicLogo = nullptr;
    cSwitchWidget *mSetupSwitch = nullptr;
    cSwitchWidget *mInputAssignSwitch = nullptr;
    cAMMInputAssignForm *mInputAssignForm = nullptr;
    bool mInputAssignShown = false;
    cColouredWidget *mOverviewPanel = nullptr;
    std::array<cImageWidget *, BACKGROUNDS> mBackgrounds{};
    std::array<cAMMOverviewWidget *, BANKS> mBanks{};
    std::array<QWidget *, GROUPS> mGroups{};
    std::array<cSwitchWidget *, GROUPS> mBypass{};
    std::array<cSwitchWidget *, GROUPS> mBestMic{};
    cImageWidget *mBottomPanel = nullptr;
    cImageWidget *mChannelPanel = nullptr;
    std::array<cAMMChannelControls *, CONTROLS> mControls{};
    cAMMSetupForm *mSetupForm = nullptr;
    cSwitchWidget *mNOMModeSwitch = nullptr;
    UBYTE mSelectedBank = 0;
};
