// The utility setup's "Library Manager" page: the desk's and the USB
// drive's processing libraries side by side. For now an empty page under
// its name and help tag.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

class cLibraryManagerForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cLibraryManagerForm(const cControlData &controlData, QWidget *parent);
};
