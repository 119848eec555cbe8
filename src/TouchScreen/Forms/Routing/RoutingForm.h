// The routing screen of the routing area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cRoutingForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cRoutingForm(const cControlData &controlData, QWidget *parent);

    // Opens the DCA options of the routing view.
    void ShowDCAOptions();
    int GetDCAOptionsCount() const { return mDCAOptionsCount; }

private:
    int mDCAOptionsCount = 0;
};
