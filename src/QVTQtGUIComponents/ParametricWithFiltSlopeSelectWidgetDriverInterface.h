// What the 12-band mix PEQ graph offers its driver beyond the plain PEQ
// graph's bands: the slopes of the outer bands' pass filters. The driver
// calls it on the dispatch thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cParametricWidgetDriverInterface;

class cParametricWithFiltSlopeSelectWidgetDriverInterface
{
public:
    virtual ~cParametricWithFiltSlopeSelectWidgetDriverInterface() = default;

    // The bands' values and the whole-EQ switches.
    virtual cParametricWidgetDriverInterface *GetBandInterface() = 0;
    // The last band's low-pass slope and the first band's high-pass slope.
    virtual void SetPEQLowPassFilterSlope(UBYTE slope) = 0;
    virtual void SetPEQHighPassFilterSlope(UBYTE slope) = 0;
};
