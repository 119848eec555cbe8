// The mix rack's audio sync page: sample rate and clock source. Until its controls are built it is a plain
// page of the setup screens' page area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cAudioSyncForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cAudioSyncForm(const cControlData &controlData, QWidget *parent);
};
