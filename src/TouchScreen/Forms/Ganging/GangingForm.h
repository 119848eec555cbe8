// The ganging screen of the ganging area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cGangingForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cGangingForm(const cControlData &controlData, QWidget *parent);
};
