// The talkback settings page: the talkback source and its options. Until its controls are built it is a plain
// page of the setup screens' page area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cTalkbackSourceSelectForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cTalkbackSourceSelectForm(const cControlData &controlData, QWidget *parent);
};
