#include "RirizOdu/Core/AudioObject.h"

cAudioObject::cAudioObject(const char *name, UWORD numberOfParameters, bool receiveTicks)
    : cNetObject(name, numberOfParameters, receiveTicks)
{
}

cAudioObject::~cAudioObject() = default;

void cAudioObject::InformOtherObjects(const cJTNetMessage &message)
{
    if (mInformSwitch)
        cNetObject::InformOtherObjects(message);
}
