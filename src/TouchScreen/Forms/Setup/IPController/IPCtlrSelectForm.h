// The IP controllers' device manager page: the controllers of one unit and
// the one selected. Until its controls are built it is a plain page of the
// setup screens' page area with the page's two request objects, which ask
// the unit's holder for the selected slot's network settings and unit name.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTQtGUIComponents/PlainForm.h"

class cIPCtlrUINetworkSettingsManager;
class cIPCtlrUnitNameNetObject;

class cIPCtlrSelectForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it. `vodazuv` picks the mix rack's controllers,
    // else the surface's.
    cIPCtlrSelectForm(bool vodazuv, const cControlData &controlData, QWidget *parent);
    ~cIPCtlrSelectForm() override;
    bool IsForVodAzuv() const { return mVodAzuv; }

    cIPCtlrUINetworkSettingsManager *GetNetworkSettingsManager() const { return mNetworkSettings.get(); }
    cIPCtlrUnitNameNetObject *GetUnitNameNetObject() const { return mUnitName.get(); }

private:
    bool mVodAzuv;
    tNetObjectPtr<cIPCtlrUINetworkSettingsManager> mNetworkSettings;
    tNetObjectPtr<cIPCtlrUnitNameNetObject> mUnitName;
};
