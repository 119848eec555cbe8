// What hosts a row of FX unit buttons: a press on a button selects its unit
// there. GUI thread.
#pragma once

class cFXUnitParent
{
public:
    cFXUnitParent() = default;
    cFXUnitParent(const cFXUnitParent &) = delete;
    cFXUnitParent &operator=(const cFXUnitParent &) = delete;
    virtual ~cFXUnitParent() = default;
    // The unit (0 to 15); with `detachExternalController` the surface's
    // rotary lets go of the widget it drives first.
    virtual void FXUnitSelected(unsigned char unit, bool detachExternalController) = 0;
};
