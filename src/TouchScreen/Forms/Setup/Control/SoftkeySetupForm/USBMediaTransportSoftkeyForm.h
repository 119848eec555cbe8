// The sub-form of a USB play / record soft key: the transport control the
// key performs (stop, play / pause or record). Such keys only work on a
// surface; the form says so. GUI thread.
#pragma once

#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ListSoftkeyForm.h"

class cUSBMediaTransportSoftkeyForm : public cModeListSoftkeyForm
{
    Q_OBJECT
public:
    // The list offers the first three transport controls.
    static constexpr int NUMBER_OF_LISTED_CONTROLS = 3;
    static constexpr int NUMBER_OF_TRANSPORT_CONTROLS = 7;

    // The list pops up over `parentForm`; the driver is named `name` with
    // the screen's prefix and the suffix.
    cUSBMediaTransportSoftkeyForm(cFormBase *parentForm, const char *name, const cControlData &controlData,
                                  QWidget *parent);

    // A transport control's name; another value is traced and gives "".
    static QString GetModeName(int control);

    cTextDisplay *GetInfoDisplay() const { return mInfoDisplay; }

private:
    cTextDisplay *mInfoDisplay = nullptr;
};
