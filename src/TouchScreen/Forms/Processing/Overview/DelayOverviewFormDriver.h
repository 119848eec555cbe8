// The net object of an overview page's delay panel: it follows the rack's
// delay settings, the air temperature (the speed of sound that distances
// are shown with) and the display units of the channel's kind, and hands
// each to its panel on the GUI thread. Messages arrive on the dispatch
// thread.
#pragma once

#include "JTNet/Core/NetObject.h"

class cDelayOverviewForm;

class cDelayOverviewFormDriver : public cNetObject
{
public:
    // Under the dispatch lock; the panel outlives its driver.
    cDelayOverviewFormDriver(const char *name, cDelayOverviewForm *panel);

    void EntrypointMessage(cJTNetMessage &message) override;

    // The temperature word's degrees Celsius (0x8000 + 256 x degrees).
    static float DegreesOf(UWORD word);

private:
    cDelayOverviewForm *mPanel;
};
