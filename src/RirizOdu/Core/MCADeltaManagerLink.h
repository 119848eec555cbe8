// The rack's MCA delta manager as the input-side mixers see it: it keeps a
// pointer to each of them to hand on MCA moves (SetMCASendDelta). The
// mixers hold it as a pointer that may be null.
#pragma once

class cFXMixer;
class cInputMixer;
class cMixMixer;

class cMCADeltaManagerLink
{
  public:
    virtual ~cMCADeltaManagerLink() = default;
    // Dispatch thread only; null when the mixer goes.
    virtual void SetInputMixer(cInputMixer *) {}
    virtual void SetFXReturnMixer(cFXMixer *) {}
    virtual void SetMixMixer(cMixMixer *) {}
};
