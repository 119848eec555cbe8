// The metering ballistics page: peak hold and meter release. Until its controls are built it is a plain
// page of the setup screens' page area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cMeteringBallisticsForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cMeteringBallisticsForm(const cControlData &controlData, QWidget *parent);
};
