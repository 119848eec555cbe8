// The page on which the global scene safes are edited: what no scene recall
// changes, on the rack and on the surface. Its net object mirrors the
// units' global safes; Apply sends the tree to them.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafesPageForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeNetObject.h"

class cGlobalSceneSafesForm : public cSceneSafesPageForm
{
    Q_OBJECT
public:
    // GUI thread. Makes the net object and queues its links to the units.
    cGlobalSceneSafesForm(const cControlData &controlData, QWidget *parent);
    ~cGlobalSceneSafesForm() override;

    cUISceneSafeNetObject<GlobalSafes> *GetNetObject() const { return mNetObject.get(); }

private:
    void CreateUI();

    tNetObjectPtr<cUISceneSafeNetObject<GlobalSafes>> mNetObject;
};
