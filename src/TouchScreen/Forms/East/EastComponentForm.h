// The soft-rotary column east of the main area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cEastComponentForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cEastComponentForm(const cControlData &controlData, QWidget *parent);
};
