// The mix rack's input stereo page: which input pairs are stereo. Until its controls are built it is a plain
// page of the setup screens' page area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cStereoConfigForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cStereoConfigForm(const cControlData &controlData, QWidget *parent);
};
