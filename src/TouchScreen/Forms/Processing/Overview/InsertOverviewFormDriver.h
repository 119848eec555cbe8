// The net object of an overview page's insert panel: the surface's channel
// selector lite tells it whether the selected channel's insert is assigned
// and bypassed, and it hands each to its panel on the GUI thread. Messages
// arrive on the dispatch thread; it only emits the panel's signals.
#pragma once

#include "JTNet/Core/NetObject.h"

class cInsertOverviewForm;

class cInsertOverviewFormDriver : public cNetObject
{
public:
    // Under the dispatch lock; the panel outlives its driver.
    cInsertOverviewFormDriver(const char *name, cInsertOverviewForm *panel);

    void EntrypointMessage(cJTNetMessage &message) override;

private:
    cInsertOverviewForm *mPanel;
};
