// The driver half of a switch (a button, a widget toggle, a hardware key).
// Create and delete it under the dispatch lock: its net object calls the
// abstract operations on the dispatch thread.
#pragma once

#include "JTNet/Core/AudioDriver.h"
#include "JTNet/Core/JTNetTypes.h"

class cSwitchObject;

class cSwitchBaseDriver : public cAudioDriver
{
public:
    // With a name, creates the switch's net object, ticked when `tick` is set.
    cSwitchBaseDriver(const char *name, bool tick);
    ~cSwitchBaseDriver() override;

    // Link: from the named object's parameter to this switch's value;
    // ReverseLink: the other way. Need a net object.
    virtual void Link(const char *name, UWORD parameter, bool remove, bool sync, bool bidirectional);
    virtual void ReverseLink(const char *name, UWORD parameter, bool remove, bool sync, bool bidirectional);
    virtual UBYTE ReadSwitch() = 0;
    virtual void WriteSwitch(UBYTE value) = 0;
    virtual void WriteSwitchDelta(SWORD) {}

    cSwitchObject *GetSwitchObject() const;
};
