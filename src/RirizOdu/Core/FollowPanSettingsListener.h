// Implemented by every mixer that pans sends: told to re-pan its follow-pan
// sends when the follow-pan list changes.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cFollowPanSettingsListener
{
  public:
    virtual ~cFollowPanSettingsListener() = default;
    // Dispatch thread only.
    virtual void SyncFollowPans(UWORD fadeTime) = 0;
};
