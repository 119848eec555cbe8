// The scenes screen of the scenes area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"

class cScenesForm;

class cScenesTabForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cScenesTabForm(const cControlData &controlData, QWidget *parent);

    // The page asked for last; -1 before any.
    void SetScreenState(eScreenState state);
    int GetScreenState() const { return mScreenState; }

    // The scene manager page, shown below the title bar.
    cScenesForm *GetScenesForm() const { return mScenesForm; }

private:
    int mScreenState = -1;
    cScenesForm *mScenesForm = nullptr;
};
