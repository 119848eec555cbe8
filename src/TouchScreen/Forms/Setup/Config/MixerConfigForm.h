// The mix rack's mixer configuration page: bus counts, PAFL buses and main
// mode. Until its controls are built it is a plain
// page of the setup screens' page area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cMixerConfigForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cMixerConfigForm(const cControlData &controlData, QWidget *parent);
};
