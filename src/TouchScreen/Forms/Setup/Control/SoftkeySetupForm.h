// The surface's soft key setup page. Until its controls are built it is a plain
// page of the setup screens' page area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cSoftkeySetupForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cSoftkeySetupForm(const cControlData &controlData, QWidget *parent);
};
