/*
 * Creates and enables a set of named child controllers and supplies the base class with the
 * movement of one physical rotary. The rotary source is only borrowed and may be null, while the
 * children are owned through unique pointers.
 */
#include "Surface/Core/SwitchLED/QVTMultiContinuousControllerDriver.h"

#include "QVTCommon/Protocol/SurfaceObjectNames.h"

cQVTMultiContinuousControllerDriver::cQVTMultiContinuousControllerDriver(const char *name, UBYTE children,
                                                                         const char *linkedName,
                                                                         cRotaryDeltaSource *rotaries, UBYTE rotaryId)
    : cMultiContinuousControllerDriverBase(name, children, linkedName), mRotaryId(rotaryId), mRotaries(rotaries)
{
    for (UBYTE i = 0; i < children; ++i)
    {
        // Children are indexed from 0 but named from 1, so child 0 gets number 1. A null name
        // counts as empty.
        const std::string childName = SurfaceObjectNames::RotaryChild(name ? name : "", i + 1);
        mChildren[i] = std::make_unique<cMultiCCDriverChild>(this, i, childName.c_str());
        SetEnabled(i, true);
    }
}

cQVTMultiContinuousControllerDriver::~cQVTMultiContinuousControllerDriver()
{
    // Out of the router before the children go with the base.
    Unregister();
}

SBYTE cQVTMultiContinuousControllerDriver::GetRotaryDelta()
{
    // Without a source the rotary reads as not turned.
    return mRotaries ? mRotaries->GetRotaryDelta(mRotaryId) : 0;
}

void cQVTMultiContinuousControllerDriver::SetNumberOfLEDBarLEDs(UBYTE child, UBYTE count)
{
    // An index past the last child is ignored.
    if (child >= GetNumberOfChildren())
        return;
    mChildren[child]->SetNumberOfLEDBarLEDs(count);
}
