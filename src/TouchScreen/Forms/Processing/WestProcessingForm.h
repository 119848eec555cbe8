// The west column of processing and unified screens: the preamp controls of
// the selected channel. Until its controls are built it is a plain form of
// the column's size.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cWestProcessingForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cWestProcessingForm(const cControlData &controlData, QWidget *parent);
    // Builds the controls.
    void Init() { mInitialised = true; }
    bool IsInitialised() const { return mInitialised; }

private:
    bool mInitialised = false;
};
