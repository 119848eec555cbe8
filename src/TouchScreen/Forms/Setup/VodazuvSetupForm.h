// The mix rack setup screen.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"

class cPAFLForm;

class cVodazuvSetupForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cVodazuvSetupForm(const cControlData &controlData, QWidget *parent);

    // The page asked for last; -1 before any.
    void SetScreenState(eScreenState state);
    int GetScreenState() const { return mScreenState; }
    // The PAFL page, a hidden child until the pages are switched here.
    cPAFLForm *GetPAFLForm() const { return mPAFLForm; }

private:
    int mScreenState = -1;
    cPAFLForm *mPAFLForm = nullptr;
};
