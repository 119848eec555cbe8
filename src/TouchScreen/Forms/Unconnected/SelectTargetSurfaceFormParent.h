// The frame of the page that chooses the surface the touch screen connects
// to: it holds the page below its top and receives the confirmation
// popup's answer.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

class cSelectTargetSurfaceForm;

class cSelectTargetSurfaceFormParent : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cSelectTargetSurfaceFormParent(const cControlData &controlData, QWidget *parent);

    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    cSelectTargetSurfaceForm *GetForm() const { return mForm; }

private:
    cSelectTargetSurfaceForm *mForm;
};
