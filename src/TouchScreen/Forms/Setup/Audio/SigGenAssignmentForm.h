// The signal generator page: its signal and the mixes it feeds. Until its controls are built it is a plain
// page of the setup screens' page area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cSigGenAssignmentForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cSigGenAssignmentForm(const cControlData &controlData, QWidget *parent);
};
