/*
 * Ties a driver to the switch object it creates, and queues control links with that object's value
 * parameter as destination or source.
 */
#include "JTNet/Core/SwitchBaseDriver.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/SwitchObject.h"
#include "JTNet/Core/Trace.h"

cSwitchBaseDriver::cSwitchBaseDriver(const char *name, bool tick)
{
    // Without a name no object is made here, and both link calls then only trace an error.
    if (name)
        mAudioObject = new cSwitchObject(name, this, tick);
}

cSwitchBaseDriver::~cSwitchBaseDriver()
{
    // The switch object keeps a raw pointer to this driver, so it must not outlive it.
    DestroyAudioObject();
}

cSwitchObject *cSwitchBaseDriver::GetSwitchObject() const
{
    // Unchecked cast: it relies on the constructor's choice of cSwitchObject.
    return static_cast<cSwitchObject *>(mAudioObject);
}

void cSwitchBaseDriver::Link(const char *name, UWORD parameter, bool remove, bool sync, bool bidirectional)
{
    if (!mAudioObject)
    {
        ERR_TRACE("Audio object not created!");
        return;
    }
    QueueControlLink(name, parameter, mAudioObject->GetName(), cSwitchObject::M_SWITCH_VALUE, remove, sync,
                     bidirectional);
}

void cSwitchBaseDriver::ReverseLink(const char *name, UWORD parameter, bool remove, bool sync, bool bidirectional)
{
    if (!mAudioObject)
    {
        ERR_TRACE("Audio object not created!");
        return;
    }
    QueueControlLink(mAudioObject->GetName(), cSwitchObject::M_SWITCH_VALUE, name, parameter, remove, sync,
                     bidirectional);
}
