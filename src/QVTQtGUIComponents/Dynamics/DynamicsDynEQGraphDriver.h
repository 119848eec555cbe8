// How the dynamic-EQ graph reports what the user drags on it: a band's
// frequency code or cut/boost index, which band was picked in which drag
// mode, and the dynamic ratio a cut/boost index stands for. The control
// form implements it. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsProgramDefines.h"

class iDynamicsDynEQGraphDriver
{
public:
    virtual ~iDynamicsDynEQGraphDriver() = default;
    virtual void DynEQFrequencyDragged(ePravelDynEQBandSubType band, UWORD frequency) = 0;
    virtual void DynEQFrequencyDragpointActive(ePravelDynEQBandSubType band) = 0;
    virtual void DynEQCutBoostDragged(ePravelDynEQBandSubType band, UWORD index) = 0;
    virtual void DynEQCutBoostDragpointActive(ePravelDynEQBandSubType band) = 0;
    // Indices below 0 or above 108 give the ratio of 0 or 108.
    virtual double DynEQGetRatioForCutBoost(signed char index) = 0;
};
