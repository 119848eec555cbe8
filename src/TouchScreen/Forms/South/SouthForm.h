// The configurable strip below the main area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cSouthForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cSouthForm(const cControlData &controlData, QWidget *parent);
};
