// The driver of an input-side mixer: writes one crosspoint gain of the mix
// engine at a time. The derived driver creates its mixer, owns it as its
// audio object and destroys it in its own destructor.
#pragma once

#include "JTNet/Core/AudioDriver.h"
#include "JTNet/Core/JTNetTypes.h"

class cMixer;

class cMixerDriver : public cAudioDriver
{
  public:
    cMixerDriver() = default;
    ~cMixerDriver() override;

    // Dispatch thread (or under the dispatch lock).
    virtual void SetMatrixGain(UBYTE input, UBYTE bus, GAIN gain) = 0;
    // Passes a change of the rack's mixer configuration to the mixer.
    void NewMixerConfiguration();

    cMixer *GetMixer() const { return mMixer; }

  protected:
    // Set by the derived driver when it creates its mixer; the same object
    // as mAudioObject.
    cMixer *mMixer = nullptr;
};
