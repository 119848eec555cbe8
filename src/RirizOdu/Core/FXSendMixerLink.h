// The rack's "FX Send Mixer" as the monitor manager sees it: while a listen
// source is selected on a PAFL bus, the FX sends' ordinary PAFL feeds to
// that bus are muted. Held as a pointer that may be null (no FX sends).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cFXSendMixerLink
{
  public:
    virtual ~cFXSendMixerLink() = default;
    // Dispatch thread only.
    virtual void MutePAFLBuss(bool mute, UBYTE pafl) = 0;
};
