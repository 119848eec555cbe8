// The wireless device browser's set-up menu page: the sort order of the
// device list, one latching button per order. It shows the order it is
// told and reports the user's pick. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceBrowserPanel.h"

#include <array>

class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

class cExternalDeviceBrowserOptionsForm : public cFormBase
{
    Q_OBJECT
public:
    cExternalDeviceBrowserOptionsForm(const cControlData &controlData, cStyledPanel *parent);

    // Selects the button of orders 0 to 3; other values are ignored.
    void ChangeDeviceListOrder(cExternalDeviceBrowserPanel::eDeviceListOrder order);
    cExternalDeviceBrowserPanel::eDeviceListOrder GetDeviceListOrder() const { return mOrder; }
    cSwitchWidget *GetOrderButton(int order) const { return mButtons.at(size_t(order)); }

signals:
    void DeviceListSortOrderChanged(cExternalDeviceBrowserPanel::eDeviceListOrder order);

private:
    void ShowOrder();
    void OrderPressed(int order);

    cTextDisplay *mLabel = nullptr;
    std::array<cSwitchWidget *, 4> mButtons{};
    cExternalDeviceBrowserPanel::eDeviceListOrder mOrder = cExternalDeviceBrowserPanel::ORDER_NODE;
};
