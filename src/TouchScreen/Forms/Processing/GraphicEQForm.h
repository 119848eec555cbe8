// The graphic EQ ("NEQ") page of the processing screen, for mix channels.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

class cGraphicEQForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cGraphicEQForm(const cControlData &controlData, QWidget *parent);
};
