// The IP controllers' device manager page of one side (the mix rack's or
// the surface's): the slots of each controller model in one tab each, with
// what each slot is assigned to and how its controller is connected; "Add
// Device" assigns a found unit or a typed address to the selected slot,
// "Remove Device" frees it, and "Unit Name" and "Network" rename and
// re-address a connected controller. The slot picked here becomes the
// side's selected controller, which the other set-up pages follow. While
// the editor inhibits the side's controller connections a line says so.
// Its setup menu, "Device Manager Options", holds the surface's two
// preferences for letting go of the controllers while the surface is
// locked.
//
// GUI thread only; the managers' signals arrive queued.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/QT/UnitAddressResolver.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSideManagers.h"

#include <array>
#include <string>

class cFormContextMenu;
class cIPCtlrAvailableUnitsForm;
class cIPCtlrMainBackgroundForm;
class cIPCtlrManagerSlotListboxItem;
class cIPCtlrNetworkForm;
class cIPCtlrStatusManager;
class cIPCtlrUINetworkSettingsManager;
class cIPCtlrUnitNameForm;
class cIPCtlrUnitNameNetObject;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cQVTListboxWidget;
class cStyledPanel;
class cSwitchWidget;
class cTabGroup;
class cTabWidget;
class cTextDisplay;

class cIPCtlrSelectForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 775;
    static constexpr int HEIGHT = 513;
    static constexpr int NUMBER_OF_TYPES = 4;

    // `vodazuv` picks the mix rack's controllers, else the surface's; the
    // managers are the UI manager holder's.
    cIPCtlrSelectForm(bool vodazuv, const cControlData &controlData, QWidget *parent);
    // The same with the given managers.
    cIPCtlrSelectForm(bool vodazuv, const cControlData &controlData, QWidget *parent,
                      const sIPCtlrSideManagers &managers);
    ~cIPCtlrSelectForm() override;
    bool IsForVodAzuv() const { return mVodAzuv; }

    cIPCtlrUINetworkSettingsManager *GetNetworkSettingsManager() const { return mNetworkSettings.get(); }
    cIPCtlrUnitNameNetObject *GetUnitNameNetObject() const { return mUnitName.get(); }
    // By manager type 0 to 3; null for another.
    cQVTListboxWidget *GetList(int type) const;
    cIPCtlrAvailableUnitsForm *GetAvailableUnitsForm(int type) const;
    cIPCtlrManagerSlotListboxItem *GetItem(int type, int slot) const;
    cIPCtlrMainBackgroundForm *GetBackground() const { return mBackground; }
    cTabWidget *GetTabWidget() const { return mUnitsTabWidget; }
    cSwitchWidget *GetAssignSwitch() const { return mAssignUnitSwitch; }
    cSwitchWidget *GetRemoveSwitch() const { return mRemoveUnitSwitch; }
    cSwitchWidget *GetNameSwitch() const { return mNameSwitch; }
    cSwitchWidget *GetNetworkSwitch() const { return mNetworkSettingsSwitch; }
    cStyledPanel *GetUnitPanel() const { return mUnitSettingsPanel; }
    cTextDisplay *GetInhibitLabel() const { return mInhibitLabel; }
    cIPCtlrNetworkForm *GetNetworkForm() const { return mNetworkForm; }
    cIPCtlrUnitNameForm *GetUnitNameForm() const { return mUnitNameForm; }
    cFormContextMenu *GetOptionsMenu() const { return mOptionsMenu; }
    cSwitchWidget *GetDisconnectIPCtrlsSwitch() const { return mDisconnectIPCtrlsSwitch; }
    cSwitchWidget *GetDisconnectGPIOCtrlsSwitch() const { return mDisconnectGPIOCtrlsSwitch; }

signals:
    void UpdateNetworkSettingsForm(eIPControllerManagerType type, UBYTE slot);
    void UpdateUnitNameForm(eIPControllerManagerType type, UBYTE slot);

public slots:
    void DisconnectIPCtrlsOptionChanged(bool disconnect);
    void DisconnectGPIOCtrlsOptionChanged(bool disconnect);
    void IPCtlrStatusChanged(eIPControllerManagerType type, UWORD slot);
    void NR5ListboxSelectedItemChanged();
    void NR9ListboxSelectedItemChanged();
    void NR2ListboxSelectedItemChanged();
    void NRG9ListboxSelectedItemChanged();
    void SelectedUnitChangedSlot();
    void AssignUnitSwitchPressed();
    void RemoveUnitSwitchPressed();
    void NetworkSettingsSwitchPressed();
    void UnitNameSwitchPressed();
    void TabChanged(UBYTE tab);
    void PopulateUnitsList(const cUnitAddressResolver::sFoundUnit &unit);
    void ConnectionStateChanged();

private:
    void CreateUI();
    void CreateLists();
    // The setup menu with its two switches, tied both ways to the
    // preferences client when there is one.
    void CreateOptionsMenu();
    cSwitchWidget *MakeOptionSwitch(const char *name, const QString &text, int top);
    cSwitchWidget *MakeSwitch(QWidget *parent, const char *name, const QString &style, const QString &text, QRect rect);
    void UpdateAvailableUnits(int type);
    void UpdateSwitches();
    void UpdateUnitPanel();
    void ClearUnitPanel();
    void RefillItem(int type, int slot);
    void ListSelectionChanged(int type);
    // The UI manager's selection: type and slot, or -1 for the type without one.
    int SelectedType() const;
    int SelectedSlot() const;
    cIPCtlrManagerSlotListboxItem *SelectedItem() const;
    // The shared button of "Network" and "Unit Name": the popup opens for
    // the selected slot when its controller is connected.
    bool SelectedIsConnected() const;

    bool mVodAzuv;
    sIPCtlrSideManagers mSides;
    cIPCtlrStatusManager *mStatusManager;
    cIPCtlrUIManager *mUIManager;
    std::string mHolderName;
    tNetObjectPtr<cIPCtlrUINetworkSettingsManager> mNetworkSettings;
    tNetObjectPtr<cIPCtlrUnitNameNetObject> mUnitName;
    cIPCtlrMainBackgroundForm *mBackground = nullptr;
    QWidget *mBackgroundFrame = nullptr;
    QWidget *mMainFrame = nullptr;
    cTabWidget *mUnitsTabWidget = nullptr;
    cTabGroup *mTabGroup = nullptr;
    // By manager type.
    std::array<cQVTListboxWidget *, NUMBER_OF_TYPES> mLists{};
    std::array<cListboxControlDriverWrapper *, NUMBER_OF_TYPES> mListDrivers{};
    std::array<cIPCtlrAvailableUnitsForm *, NUMBER_OF_TYPES> mAvailableUnits{};
    cSwitchWidget *mAssignUnitSwitch = nullptr;
    cSwitchWidget *mRemoveUnitSwitch = nullptr;
    cStyledPanel *mUnitSettingsPanel = nullptr;
    cSwitchWidget *mNameSwitch = nullptr;
    cSwitchWidget *mNetworkSettingsSwitch = nullptr;
    cTextDisplay *mInhibitLabel = nullptr;
    cIPCtlrNetworkForm *mNetworkForm = nullptr;
    cIPCtlrUnitNameForm *mUnitNameForm = nullptr;
    cFormContextMenu *mOptionsMenu = nullptr;
    cSwitchWidget *mDisconnectIPCtrlsSwitch = nullptr;
    cSwitchWidget *mDisconnectGPIOCtrlsSwitch = nullptr;
};
