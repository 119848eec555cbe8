// The screen of one of the rack's two real-time analysers (RTA numbers 0
// and 1). The metering screen shows one per RTA tab; the RTA areas of the
// settings and external screens show the external variant, which names
// itself with " External".
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/PlainForm.h"

class cRTAWidget;

class cRTAForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it. Named "RTAForm:<number>", with " External"
    // for the external variant.
    cRTAForm(const cControlData &controlData, UBYTE rtaNumber, bool external, QWidget *parent);

    UBYTE GetRTANumber() const { return mRTANumber; }
    bool IsExternal() const { return mExternal; }
    // The analyser display, owned by the form.
    cRTAWidget *GetRTAWidget() const { return mRTAWidget; }

private:
    UBYTE mRTANumber;
    bool mExternal;
    cRTAWidget *mRTAWidget = nullptr;
};
