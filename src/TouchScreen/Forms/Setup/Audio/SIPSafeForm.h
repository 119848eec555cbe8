// The surface's solo-in-place safe page: the channels a SIP leaves alone. Until its controls are built it is a plain
// page of the setup screens' page area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cSIPSafeForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it. The parent form may be null; the page is then
    // placed by whoever adds it.
    cSIPSafeForm(const cControlData &controlData, cFormBase *parentForm);
};
