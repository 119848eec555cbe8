// What a menu handler asks of the dialog it belongs to: the dialog's
// control data (the handler keeps a copy) and showing a form holder at one
// of the dialog's form positions.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"

class cFormHolder;

class cMenuHandlerParent : public cControlData
{
public:
    using cControlData::cControlData;
    // GUI thread.
    virtual void ShowForm(cFormHolder *holder, eFormPosition position) = 0;
};
