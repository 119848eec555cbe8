// The compressor page of the processing screen, for input and mix channels.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

class cCompressorForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cCompressorForm(const cControlData &controlData, QWidget *parent);
};
