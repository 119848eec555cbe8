// The surface's audio sync page. Until its controls are built it is a plain
// page of the setup screens' page area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cSurfaceAudioSyncForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cSurfaceAudioSyncForm(const cControlData &controlData, QWidget *parent);
};
