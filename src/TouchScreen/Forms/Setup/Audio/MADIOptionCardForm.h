// The settings page of a MADI card (card type 3): the redundant link, which
// of the two MADI links feeds each block of eight inputs, the mode of the
// auxiliary BNC connector, and each link's receiver status on a tab. Every
// control follows the card's set-up object "MADI Set-up Option Card, %02d"
// (slot + 1) on the unit that holds the slot.
// GUI thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/Setup/Audio/Sync/AudioSyncParts.h"

#include <QList>
#include <QWidget>

#include <memory>

class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cMADIOptionCardStatusNetObject;
class cMADIOptionCardStatusWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cSwitchWidgetDriver;
class cTabGroup;
class cTabWidget;
class cTextDisplay;

class cMADIOptionCardForm : public QWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr int ROUTING_SWITCHES = 8;

    cMADIOptionCardForm(unsigned char slot, cFormBase *slotPage, QWidget *parent);
    ~cMADIOptionCardForm() override;

    cSwitchWidget *GetRedundantLinkSwitch() const { return mRedundantLinkSwitch; }
    cLabeledComponent *GetInputRoutingGroup() const { return mInputRoutingComponent; }
    const QList<cSwitchWidget *> &GetRoutingSwitches() const { return mRoutingSwitches; }
    cListSelectionWidget *GetAuxBNCModeList() const { return mAuxBNCModeCombo; }
    cTabWidget *GetStatusTabs() const { return mStatusTabs; }
    cTextDisplay *GetStatusLabel() const { return mStatusLabel; }
    cMADIOptionCardStatusWidget *GetStatusWidget(int link) const { return mStatusWidgets[link]; }
    cMADIOptionCardStatusNetObject *GetStatusObject() const { return mStatusObject.get(); }

private slots:
    void RedundantLinkSwitchStateChanged(UBYTE State);
    void InputRoutingButtonsChanged();
    void InputRoutingDummySwitchStateChanged(UBYTE State);
    void AuxBNCModeComboChanged(int Index);
    void AuxBNCModeChanged(UBYTE Mode);

private:
    void BuildRedundantLink();
    void BuildInputRouting();
    void BuildAuxBNCMode();
    void BuildStatus();

    const unsigned char mSlot;
    cFormBase *mSlotPage;
    std::string mCardName;
    cLabeledComponent *mRedundantLinkComponent = nullptr;
    cSwitchWidget *mRedundantLinkSwitch = nullptr;
    cLabeledComponent *mInputRoutingComponent = nullptr;
    QWidget *mInputRoutingContainer = nullptr;
    QList<cSwitchWidget *> mRoutingSwitches;
    cSwitchWidget *mRoutingDummySwitch = nullptr;
    cLabeledComponent *mAuxBNCModeComponent = nullptr;
    cListSelectionWidget *mAuxBNCModeCombo = nullptr;
    cTextDisplay *mStatusLabel = nullptr;
    cTabWidget *mStatusTabs = nullptr;
    cTabGroup *mStatusGroup = nullptr; // the tab widget's
    cMADIOptionCardStatusWidget *mStatusWidgets[2] = {nullptr, nullptr};
    cSwitchControlDriverWrapper *mRedundancyWrapper = nullptr;
    cSwitchControlDriverWrapper *mRoutingWrapper = nullptr;
    cListboxControlDriverWrapper *mAuxBNCModeWrapper = nullptr;
    AudioSyncParts::tLockedPtr<cSwitchWidgetDriver> mAuxBNCModeDriver;
    tNetObjectPtr<cMADIOptionCardStatusNetObject> mStatusObject;
};
