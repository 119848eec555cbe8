// The surface's DCA and MCA spill options page. Until its controls are built it is a plain
// page of the setup screens' page area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cSpillsSetupForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cSpillsSetupForm(const cControlData &controlData, QWidget *parent);
};
