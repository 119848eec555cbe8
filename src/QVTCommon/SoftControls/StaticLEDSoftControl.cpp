/*
 * Lights the LED once, in the constructor, if the base class has left a colour other than off.
 */
#include "QVTCommon/SoftControls/StaticLEDSoftControl.h"

cStaticLEDSoftControl::cStaticLEDSoftControl(const char *name, const cSoftSetting &setting, UWORD index,
                                             bool ledRole, cSoftLEDCallback *callback)
    : cSoftControl(name, setting, index, ledRole, callback)
{
    if (mLEDColour != RGB_LED_OFF)
        SetLEDState(true);
}
