// The set-up of the east area's pages, opened from the east column's
// "Setup" overlay. For now it only answers the calls the east column makes;
// the page editor comes later, in place.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

class cEastSetupForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it. A child form of the east column.
    cEastSetupForm(const cControlData &controlData, cFormBase *parentForm);

    void Display();
    // Closes the form when it is open.
    void ForceCloseAndDestroy();
    bool IsOpen() const { return mOpen; }
    int GetDisplayCount() const { return mDisplayCount; }

private:
    bool mOpen = false;
    int mDisplayCount = 0;
};
