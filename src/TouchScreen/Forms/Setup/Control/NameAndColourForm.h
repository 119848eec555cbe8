// The channel names and colours page. Until its controls are built it is a plain
// page of the setup screens' page area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cNameAndColourForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cNameAndColourForm(const cControlData &controlData, QWidget *parent);
};
