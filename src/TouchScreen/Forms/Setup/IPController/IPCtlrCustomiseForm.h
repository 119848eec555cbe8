// The IP controllers' advanced page: the selected controller's own
// controls. Until its controls are built it is a plain
// page of the setup screens' page area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cIPCtlrCustomiseForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it. `vodazuv` picks the mix rack's controllers,
    // else the surface's.
    cIPCtlrCustomiseForm(bool vodazuv, const cControlData &controlData, QWidget *parent);
    bool IsForVodAzuv() const { return mVodAzuv; }

private:
    bool mVodAzuv;
};
