// The "Bank" page of the processing screen: the strips of the current bank
// side by side.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

class cMultiChannelOverviewForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cMultiChannelOverviewForm(const cControlData &controlData, QWidget *parent);
};
