// "Surface Screen State Echo": the touch screens' screen-state objects link
// their parameter 0x1000 with this object's both ways, so a screen request
// one screen sends reaches every other linked screen, and not the sender.
// No state. Dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"

class cScreenStateEcho : public cNetObject
{
public:
    cScreenStateEcho();
    ~cScreenStateEcho() override;
    void EntrypointMessage(cJTNetMessage &message) override;
};
