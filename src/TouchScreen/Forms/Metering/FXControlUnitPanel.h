// The front panel of one FX unit: its program's logo and name on the FX
// screens' panel, behind the "Parameters" permission unless the rack is
// empty. The per-effect controls come with the effects' own panels. GUI
// thread.
#pragma once

#include "TouchScreen/Forms/Metering/FXPanelForm.h"

class cFXUnit;
class cImageWidget;
class cPermissionBlockingWidget;
class cTextDisplay;

class cFXControlUnitPanel : public cFXPanelForm
{
    Q_OBJECT
public:
    // Named `name`, 790 x 278 times the scaling, for the unit's type now.
    cFXControlUnitPanel(const char *name, cFormBase *parentForm, cFXUnit *unit);

    cFXUnit *GetFXUnit() const { return mUnit; }
    int GetFXUnitType() const { return mType; }
    // The unit's program changed within its type: the panel shows it again.
    void ResetControlUnit();
    int GetResetCount() const { return mResets; }
    // Null for an empty rack.
    cPermissionBlockingWidget *GetPermissionOverlay() const { return mPermission; }

private:
    cFXUnit *mUnit;
    int mType;
    int mResets = 0;
    cImageWidget *mLogo = nullptr;
    cTextDisplay *mName = nullptr;
    cPermissionBlockingWidget *mPermission = nullptr;
};
