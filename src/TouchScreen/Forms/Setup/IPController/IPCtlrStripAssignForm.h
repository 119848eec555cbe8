// The IP controllers' quick setup page: channels onto the selected
// controller's strips. Until its controls are built it is a plain
// page of the setup screens' page area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cIPCtlrStripAssignForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it. `vodazuv` picks the mix rack's controllers,
    // else the surface's.
    cIPCtlrStripAssignForm(bool vodazuv, const cControlData &controlData, QWidget *parent);
    bool IsForVodAzuv() const { return mVodAzuv; }

private:
    bool mVodAzuv;
};
