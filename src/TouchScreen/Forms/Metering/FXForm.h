// The FX rack screen of the FX area.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/PlainForm.h"

class cFXUnit;

class cFXForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cFXForm(const cControlData &controlData, QWidget *parent);

    // The front panel of the unit's current type, named `name`, a child of
    // `parentForm` behind the FX patch-bay permission; the caller owns it.
    static cFormBase *CreateFXControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit);

    // Selects unit 0 to 15 (others are traced); nothing when it is the
    // selected one already. With `detachExternalController` the surface
    // rotary lets go of the widget it drives first.
    void FXUnitSelected(UBYTE unit, bool detachExternalController);
    // 0 at start.
    UBYTE GetSelectedFXUnit() const { return mSelectedUnit; }

private:
    UBYTE mSelectedUnit = 0;
};
