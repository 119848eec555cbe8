// The event log page of the utility setup screen. Until its list is built
// it is a plain form; it outlives the setup screens it is shown in, which
// borrow it. Showing it means the log has been read: the home screen stops
// listing the units' errors.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cEventLogForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread.
    cEventLogForm(const cControlData &controlData, QWidget *parent);

    void AboutToShowForm() override;
};
