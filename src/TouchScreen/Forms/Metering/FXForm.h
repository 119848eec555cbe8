// The FX rack screen of the FX area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cFXForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cFXForm(const cControlData &controlData, QWidget *parent);
};
