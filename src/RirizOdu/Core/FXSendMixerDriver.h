// The DSP-facing half of the "FX Send Mixer": creates and owns the mixer
// and writes the send input and PAFL feed coefficients of each FX send into
// the Y memory of its FX DSP (send s on DSP s / 2). A send whose short
// (direct) path is out of use gets a fixed input level and no PAFL feed. A
// missing DSP manager or DSP takes no writes; the mixer's state is kept.
//
// Construct and destroy under the dispatch lock; dispatch thread otherwise.
#pragma once

#include "JTNet/Core/AudioDriver.h"
#include "JTNet/Core/JTNetTypes.h"

class cDCALevelsAndMutesLink;
class cDSPManager;
class cFXSendMixer;
class cNonVolatileStorageManager;
class cStageBoxSceneSafesOrRecallFilter;
struct sMixerConfigurationSettings;

class cFXSendMixerDriver : public cAudioDriver
{
  public:
    static constexpr int NUMBER_OF_SENDS = 16;
    static constexpr ULONG SEND_ADDRESS = 0x600;       // + 2 x (send mod 2), and the next word
    static constexpr ULONG PAFL_ADDRESS_BUS_0 = 0x606; // + 2 x (send mod 2), and that | 1
    static constexpr ULONG PAFL_ADDRESS_BUS_1 = 0x616;
    // The send level stands 36 dB below the send gain, the PAFL feed 24 dB
    // below the listen level.
    static constexpr GAIN SEND_OFFSET = -9246;
    static constexpr GAIN PAFL_OFFSET = -6164;
    // Below these the words are 0.
    static constexpr GAIN SEND_FLOOR = -23521;
    static constexpr GAIN PAFL_FLOOR = -26603;

    // The DSP manager may be null (no writes). The configuration, the
    // filters and the DCA object outlive the driver.
    cFXSendMixerDriver(cDSPManager *dspManager, cNonVolatileStorageManager &storage,
                       const sMixerConfigurationSettings &configuration, cDCALevelsAndMutesLink *dcaLevelsAndMutes,
                       const cStageBoxSceneSafesOrRecallFilter &safesFilter,
                       const cStageBoxSceneSafesOrRecallFilter &updateFilter);
    ~cFXSendMixerDriver() override;

    // The send input words for a total gain, by the send's mute and short
    // path.
    void WriteSendLevel(UBYTE send, GAIN totalGain, bool muted);
    // The same for an unmuted send.
    void SetFXSendGain(UBYTE send, GAIN gain) { WriteSendLevel(send, gain, false); }
    // The feed of the send to PAFL bus 0 or 1; any other bus is traced.
    void SetFXSendPAFL(UBYTE send, UBYTE pafl, GAIN gain);
    // Takes a send's short path into or out of use (the audio core and the
    // patch bay); sends 16 and above are traced.
    void TurnOnShortSend(UBYTE send, bool on);
    bool IsShortSendOn(UBYTE send) const { return send < NUMBER_OF_SENDS && mShortSend[send]; }
    // After the rack's configuration record changed: every send resets.
    void NewMixerConfiguration();
    void SetSuppressEditorLocalDependencies(bool on);

    cFXSendMixer *GetFXSendMixer() const { return mFXSendMixer; }
    // The coefficient word the DSP takes for a gain.
    static ULONG GetCoefficient(int gain);

  private:
    void Write(UBYTE send, ULONG address, ULONG value);

    cDSPManager *mDSPManager;
    bool mShortSend[NUMBER_OF_SENDS];
    cFXSendMixer *mFXSendMixer = nullptr;
};
