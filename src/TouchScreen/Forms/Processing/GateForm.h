// The gate and expander page of the processing screen, for input channels.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

class cGateForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cGateForm(const cControlData &controlData, QWidget *parent);
};
