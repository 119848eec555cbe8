/*
 * Creates the lamp's cLEDObject, which calls back into this driver, and destroys it with the
 * driver.
 */
#include "JTNet/Core/LEDBaseDriver.h"

#include "JTNet/Core/LEDObject.h"

cLEDBaseDriver::cLEDBaseDriver(const char *name)
{
    mAudioObject = new cLEDObject(name, this);
}

cLEDBaseDriver::~cLEDBaseDriver()
{
    DestroyAudioObject();
}

cLEDObject *cLEDBaseDriver::GetLEDObject() const
{
    return static_cast<cLEDObject *>(mAudioObject);
}
