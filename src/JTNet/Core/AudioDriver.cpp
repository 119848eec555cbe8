#include "JTNet/Core/AudioDriver.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Trace.h"

cAudioDriver::~cAudioDriver()
{
    // By now the derived driver is gone; deleting its object here would let
    // a last tick call into a half-destroyed driver, so it is left alone.
    if (mAudioObject)
        ERR_TRACE("ERROR - The audio object should have been destroyed by now");
}

void cAudioDriver::DestroyAudioObject()
{
    sNetObjectDeleter()(mAudioObject);
    mAudioObject = nullptr;
}

void cAudioDriver::WakeAudioObject() const
{
    if (mAudioObject)
        mAudioObject->WakeTicks();
}
