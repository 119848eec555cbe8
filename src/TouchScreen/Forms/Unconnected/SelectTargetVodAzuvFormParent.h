// The frame of the page that chooses the mix rack the surface connects to:
// it sizes and scales the page, covers it for users without the
// configuration permission and receives its confirmation popup's answer.
// Connected, it sits on the surface setup screen; unconnected, in the
// failure page's sub-page.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

class cPermissionBlockingWidget;
class cSelectTargetVodAzuvForm;

class cSelectTargetVodAzuvFormParent : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cSelectTargetVodAzuvFormParent(bool connected, const cControlData &controlData, QWidget *parent);

    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    cSelectTargetVodAzuvForm *GetForm() const { return mForm; }
    cPermissionBlockingWidget *GetPermissionOverlay() const { return mOverlay; }

private:
    cSelectTargetVodAzuvForm *mForm;
    cPermissionBlockingWidget *mOverlay;
};
