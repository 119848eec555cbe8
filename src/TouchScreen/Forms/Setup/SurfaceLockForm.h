// What the touch screen shows, full screen, while the surface is locked.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cSurfaceLockForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cSurfaceLockForm(const cControlData &controlData, QWidget *parent);
};
