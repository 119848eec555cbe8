// Net-object base of the rack's processing units. Its inform switch lets a
// unit fall silent towards its listeners; every unit here keeps it on.
#pragma once

#include "JTNet/Core/NetObject.h"

class cAudioObject : public cNetObject
{
public:
    cAudioObject(const char *name, UWORD numberOfParameters, bool receiveTicks);
    ~cAudioObject() override;

    // Passes a change on to the listeners while the switch is on.
    virtual void InformOtherObjects(const cJTNetMessage &message);
    void SetInformSwitch(bool on) { mInformSwitch = on; }
    bool GetInformSwitch() const { return mInformSwitch; }

private:
    bool mInformSwitch = true;
};
