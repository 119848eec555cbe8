// The screen scaling factor set for a scope and put back at its end, so a
// case at another factor leaves the next case at the one it expects.
#pragma once

#include "QtGUIComponents/Widgets/ScreenScaling.h"

class ScalingGuard
{
public:
    explicit ScalingGuard(double factor) : mOld(cScreenScaling::GetScalingFactor())
    {
        cScreenScaling::SetScalingFactor(factor);
    }
    ~ScalingGuard() { cScreenScaling::SetScalingFactor(mOld); }
    ScalingGuard(const ScalingGuard &) = delete;
    ScalingGuard &operator=(const ScalingGuard &) = delete;

private:
    double mOld;
};
