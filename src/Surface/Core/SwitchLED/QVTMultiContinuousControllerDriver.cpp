#include "Surface/Core/SwitchLED/QVTMultiContinuousControllerDriver.h"

#include <cstdio>

cQVTMultiContinuousControllerDriver::cQVTMultiContinuousControllerDriver(const char *name, UBYTE children,
                                                                         const char *linkedName,
                                                                         cRotaryDeltaSource *rotaries, UBYTE rotaryId)
    : cMultiContinuousControllerDriverBase(name, children, linkedName), mRotaryId(rotaryId), mRotaries(rotaries)
{
    for (UBYTE i = 0; i < children; ++i)
    {
        char childName[OBJECT_PATH_SIZE];
        std::snprintf(childName, sizeof childName, "%.*s - Child %02d", OBJECT_PATH_SIZE - 16, name ? name : "",
                      i + 1);
        mChildren[i] = std::make_unique<cMultiCCDriverChild>(this, i, childName);
        SetEnabled(i, true);
    }
}

cQVTMultiContinuousControllerDriver::~cQVTMultiContinuousControllerDriver() = default;

SBYTE cQVTMultiContinuousControllerDriver::GetRotaryDelta()
{
    return mRotaries ? mRotaries->GetRotaryDelta(mRotaryId) : 0;
}

void cQVTMultiContinuousControllerDriver::SetNumberOfLEDBarLEDs(UBYTE child, UBYTE count)
{
    if (child >= GetNumberOfChildren())
        return;
    mChildren[child]->SetNumberOfLEDBarLEDs(count);
}
