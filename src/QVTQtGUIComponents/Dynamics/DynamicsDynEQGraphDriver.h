// How the dynamic-EQ graph reports what the user drags on it: a band's
// frequency or cut/boost word, whether its drag point is held, and the
// dynamic ratio a cut/boost index stands for. The control form implements
// it. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class iDynamicsDynEQGraphDriver
{
public:
    virtual ~iDynamicsDynEQGraphDriver() = default;
    virtual void DynEQFrequencyDragged(int band, UWORD frequency) = 0;
    virtual void DynEQFrequencyDragpointActive(int band, bool active) = 0;
    virtual void DynEQCutBoostDragged(int band, UWORD cutBoost) = 0;
    virtual void DynEQCutBoostDragpointActive(int band, bool active) = 0;
    virtual double DynEQGetRatioForCutBoost(int index) = 0;
};
