// The rack's "Monitor Mixer" as "DCA Levels and Mutes" sees it: the PFL
// trims of a PAFL bus follow whether PFLs are heard on it, and a listen on
// PAFL bus 0 chooses the wedge and IEM channels. The DCA object holds it as
// a pointer that may be null (no monitor mixer: nothing to trim).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cMonitorMixerLink
{
  public:
    virtual ~cMonitorMixerLink() = default;
    // Dispatch thread only; none blocks.
    virtual void SetPFLTrim(UBYTE pafl) = 0;
    virtual void ControlMonitorChannels(bool wedge, bool iem) = 0;
};
