// The FX rack screen of the FX area.
#pragma once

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
};
