// The surface preferences page. Until its controls are built it is a plain
// page of the setup screens' page area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cSurfacePreferencesForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cSurfacePreferencesForm(const cControlData &controlData, QWidget *parent);
};
