// The sub-form of a virtual sound check soft key: the mode the key selects
// on the mix rack (inactive, record send or virtual sound check). GUI
// thread.
#pragma once

#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ListSoftkeyForm.h"

class cVirtualSoundCheckSoftkeyForm : public cModeListSoftkeyForm
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_MODES = 3;

    // The list pops up over `parentForm`; the driver is named `name` with
    // the screen's prefix and the suffix.
    cVirtualSoundCheckSoftkeyForm(cFormBase *parentForm, const char *name, const cControlData &controlData,
                                  QWidget *parent);

    // A mode's name; another value is traced and gives "".
    static QString GetModeName(int mode);
};
