// The screens' value and QML types, registered once per test program before
// any screen loads a scene, as the program does at start. The shared engine
// keeps a scene that failed to load for the rest of the process, so one
// scene loaded without them would break every later test that loads it.
#pragma once

#include "TouchScreen/Core/TouchScreenMetaTypes.h"

inline void RegisterTouchScreenTypesOnce()
{
    static const bool registered = [] {
        RegisterTouchScreenMetaTypes();
        return true;
    }();
    (void)registered;
}
