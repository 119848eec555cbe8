// What a processing touch screen shows in its main area while no channel is selected.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cNoSelectionSplash : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cNoSelectionSplash(const cControlData &controlData, QWidget *parent);
};
