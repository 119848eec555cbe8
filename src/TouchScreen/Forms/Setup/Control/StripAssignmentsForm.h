// The surface's strip assignment page: which channel each strip of each
// layer shows. Until its controls are built it is a plain
// page of the setup screens' page area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cStripAssignmentsForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cStripAssignmentsForm(const cControlData &controlData, QWidget *parent);
};
