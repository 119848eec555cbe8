// The scenes screen of the scenes area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"

class cGlobalSceneSafesForm;
class cRoleFilterForm;
class cScenesForm;

class cScenesTabForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cScenesTabForm(const cControlData &controlData, QWidget *parent);

    // The page asked for last; -1 before any. A scenes state shows the scene
    // manager page; until the first the global safes page is shown.
    void SetScreenState(eScreenState state);
    int GetScreenState() const { return mScreenState; }

    // The scene manager page, shown below the title bar; null until the
    // first scenes state.
    cScenesForm *GetScenesForm() const { return mScenesForm; }
    cGlobalSceneSafesForm *GetGlobalSceneSafesForm() const { return mGlobalSceneSafesForm; }
    cRoleFilterForm *GetRoleFilterForm() const { return mRoleFilterForm; }

private:
    void ShowPage(cFormBase *page);

    int mScreenState = -1;
    cScenesForm *mScenesForm = nullptr;
    cGlobalSceneSafesForm *mGlobalSceneSafesForm = nullptr;
    cRoleFilterForm *mRoleFilterForm = nullptr;
};
