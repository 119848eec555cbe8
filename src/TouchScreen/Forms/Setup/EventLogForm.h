// The event log page of the utility setup screen. Until its list is built
// it is a plain form; it outlives the setup screens it is shown in, which
// borrow it.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cEventLogForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread.
    cEventLogForm(const cControlData &controlData, QWidget *parent);
};
