// The AMM screen: the automatic mic mixers' channels, overviews and setup. Until its controls are built it is a plain
// page of the setup screens' page area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cAMMForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cAMMForm(const cControlData &controlData, QWidget *parent);
};
