// The owner a soft-rotary page object tells of a page that has arrived.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class iSoftRotaryControlPageNetObjectParent
{
public:
    virtual ~iSoftRotaryControlPageNetObjectParent() = default;
    // Dispatch thread: the page of the surface's parameter `parameter` has
    // arrived; read it with GetCurrentPage.
    virtual void PageUpdated(UWORD parameter) = 0;
};
