// The surface's dimmer page: screen and panel brightness. Until its controls are built it is a plain
// page of the setup screens' page area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cBrightnessSetupForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it. The parent form may be null; the page is then
    // placed by whoever adds it.
    cBrightnessSetupForm(const cControlData &controlData, cFormBase *parentForm);

    // Puts the screen brightness control at its top value and asks for its
    // connection to the touch screen's rotary.
    void ConnectTFTBrightnessControl();
    // How often the control was handed over.
    int GetConnectCount() const { return mConnectCount; }

private:
    int mConnectCount = 0;
};
