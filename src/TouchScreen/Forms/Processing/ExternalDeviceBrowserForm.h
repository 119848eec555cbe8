// The RF devices page: the wireless receivers found on the network. Until its controls are built it is a plain
// page of the setup screens' page area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cExternalDeviceBrowserForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cExternalDeviceBrowserForm(const cControlData &controlData, QWidget *parent);
};
