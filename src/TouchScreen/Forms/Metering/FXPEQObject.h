// The FX return PEQ panel of an FX unit used in an insert, shown over the
// insert page while the insert controls' PEQ switch is on. GUI thread.
#pragma once

#include "TouchScreen/Forms/Metering/FXPanelForm.h"

class cFXPEQObject : public cFXPanelForm
{
    Q_OBJECT
public:
    // Named "<name> FX PEQ"; starts hidden.
    cFXPEQObject(cFormBase *parentForm, const char *name);

    void SetFXUnit(UBYTE unit) { mUnit = unit; }
    int GetFXUnit() const { return mUnit; }
    void Show() { show(); }
    void Hide() { hide(); }

private:
    int mUnit = -1;
};
