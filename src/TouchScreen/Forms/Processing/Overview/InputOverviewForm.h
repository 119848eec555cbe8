// The "Overview" page of the processing screen for input channels: the channel's processing at a glance, each part leading to its own page.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

class cProcessingForm;

class cInputOverviewForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it. The processing form takes the page's tab
    // requests.
    cInputOverviewForm(const cControlData &controlData, cProcessingForm *processingForm, QWidget *parent);

    cProcessingForm *GetProcessingForm() const { return mProcessingForm; }

private:
    cProcessingForm *mProcessingForm;
};
