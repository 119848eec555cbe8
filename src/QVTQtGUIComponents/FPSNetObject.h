// The net object of the frames-per-second overlay: registered under the
// overlay's name with no parameters, it takes the router's action ticks and
// counts each for its overlay. It takes part in no links.
#pragma once

#include "JTNet/Core/NetObject.h"

class cFPSWidget;

class cFPSNetObject : public cNetObject
{
public:
    // Dispatch lock held.
    cFPSNetObject(const char *name, cFPSWidget *widget);

    // Dispatch thread.
    void ActionTick() override;

private:
    cFPSWidget *mWidget;
};
