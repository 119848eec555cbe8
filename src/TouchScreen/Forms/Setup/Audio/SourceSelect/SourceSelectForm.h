// The mix rack's source selector page. Until its controls are built it is a plain
// page of the setup screens' page area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cSourceSelectForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cSourceSelectForm(const cControlData &controlData, QWidget *parent);
};
