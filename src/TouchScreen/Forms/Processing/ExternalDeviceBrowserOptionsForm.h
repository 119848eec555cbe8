// The wireless device browser's set-up menu page: the order of the device
// list, four latching switches of which exactly one is on. It shows the
// order it is told and reports every change of the selected switch. GUI
// thread.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceBrowserPanel.h"

#include <array>

class cRadioButtonContainer;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

class cExternalDeviceBrowserOptionsForm : public cFormBase
{
    Q_OBJECT
public:
    cExternalDeviceBrowserOptionsForm(const cControlData &controlData, cStyledPanel *parent);

    static constexpr int NUMBER_OF_ORDERS = cExternalDeviceBrowserPanel::ORDER_ASSIGNED + 1;

    cSwitchWidget *GetOrderButton(int order) const { return mButtons.at(size_t(order)); }
    cRadioButtonContainer *GetRadioButtons() const { return mRadioButtons; }
    // The order of the switch that is on.
    cExternalDeviceBrowserPanel::eDeviceListOrder GetDeviceListOrder() const;

signals:
    void DeviceListSortOrderChanged(cExternalDeviceBrowserPanel::eDeviceListOrder SortOrder);

public slots:
    // Orders 0 to 3 select their switch; a change is reported as a user's
    // pick would be. Larger values are ignored.
    void ChangeDeviceListOrder(cExternalDeviceBrowserPanel::eDeviceListOrder SortOrder);
    void RadioButtonChanged(UBYTE Index);

private:
    cTextDisplay *mLabel = nullptr;
    std::array<cSwitchWidget *, NUMBER_OF_ORDERS> mButtons{};
    cRadioButtonContainer *mRadioButtons = nullptr; // child
};
