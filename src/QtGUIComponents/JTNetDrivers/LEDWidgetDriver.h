// Shows an LED net object's state on an LED widget. Create and delete it
// under the dispatch lock; WriteLed runs on the dispatch thread.
#pragma once

#include "JTNet/Core/LEDBaseDriver.h"

class cLEDWidgetBase;

class cLEDWidgetDriver : public cLEDBaseDriver
{
public:
    // The widget is named Name and must outlive the driver.
    cLEDWidgetDriver(cLEDWidgetBase *widget, const char *name);

    void WriteLed(UBYTE state) override;
    // The source drives the LED object's state (0x1000), synced.
    void Link(const char *sourceName, UWORD sourceParameter, UBYTE remove);

private:
    cLEDWidgetBase *mWidget;
};
