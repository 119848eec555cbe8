// The surface setup screen.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"

class cDiagnosticForm;

class cSurfaceSetupForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cSurfaceSetupForm(const cControlData &controlData, QWidget *parent);

    // The page asked for last; -1 before any.
    void SetScreenState(eScreenState state);
    int GetScreenState() const { return mScreenState; }
    // Hands the touch screen's rotary to the brightness control.
    void ConnectTFTBrightnessControl();
    int GetBrightnessConnectCount() const { return mBrightnessConnectCount; }

    // The diagnostics page is made the first time the screen shows.
    void AboutToShowForm() override;
    cDiagnosticForm *GetDiagnosticForm() const { return mDiagnosticForm; }

private:
    cDiagnosticForm *mDiagnosticForm = nullptr;
    int mScreenState = -1;
    int mBrightnessConnectCount = 0;
};
