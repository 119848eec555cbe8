// The I/O patching screen, shown full screen.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"

class cIOForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cIOForm(const cControlData &controlData, QWidget *parent);

    // The page asked for last (the patching matrix's mode); -1 before any.
    void SetScreenState(eScreenState state);
    int GetScreenState() const { return mScreenState; }
    // Lays the form out over the whole screen; once only.
    Q_INVOKABLE void InitFullScreen();
    bool IsFullScreenInitialised() const { return mFullScreenInitialised; }

private:
    int mScreenState = -1;
    bool mFullScreenInitialised = false;
};
