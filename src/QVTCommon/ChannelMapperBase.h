// What the rack's patch bay and its surface-side mirror share: where the
// patch tables are, copies of the mixer and input stereo configurations, and
// the queries both ends answer from them (mix bus of a mix source, external
// input of a mix, the source that feeds an input channel, virtual sound
// check, insert returns).
//
// The derived class points the tables at its own storage. Every query is
// const, takes no lock and runs on the caller's thread (the dispatch thread
// in the program); a table that is not set answers like a muted source.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/RouterStructures.h"

// Which of its four sources feeds an input channel; 0 and 1 both pick A.
enum eActiveInputSource : SLONG
{
    ACTIVE_INPUT_SOURCE_NONE = 0,
    ACTIVE_INPUT_SOURCE_A = 1,
    ACTIVE_INPUT_SOURCE_B = 2,
    ACTIVE_INPUT_SOURCE_C = 3,
    ACTIVE_INPUT_SOURCE_D = 4
};

class cChannelMapperBase : public cNetObject
{
public:
    static constexpr int NUMBER_OF_INPUT_CHANNELS = 128;
    static constexpr int NUMBER_OF_MONO_MIXES = 64;
    static constexpr int NUMBER_OF_STEREO_MIXES = 32;
    static constexpr int NUMBER_OF_MAINS = 6;
    static constexpr int NUMBER_OF_LOCAL_OUTPUTS = 32;
    static constexpr int NUMBER_OF_FX_RACK_INPUTS = 32;
    static constexpr int NUMBER_OF_EXTERNAL_TALK_TO_PAFL = 16;
    static constexpr int NUMBER_OF_IO_MODULES = 3;
    static constexpr int NUMBER_OF_IO_MODULE_OUTPUTS = 128;
    static constexpr int NUMBER_OF_ZORVANE_OUTPUTS = 512;
    static constexpr int NUMBER_OF_STROND_OUTPUTS = 32;
    static constexpr int NUMBER_OF_VJ_OUTPUTS = 40;
    static constexpr int NUMBER_OF_DYNAMICS_UNITS = 64;
    static constexpr int NUMBER_OF_IMX6_INPUTS = 4;
    static constexpr UBYTE VIRTUAL_SOUND_CHECK_OFF = 0;
    static constexpr UBYTE VIRTUAL_SOUND_CHECK_RECORD = 1;
    static constexpr UBYTE VIRTUAL_SOUND_CHECK_PLAYBACK = 2;

    cChannelMapperBase(const char *name, UWORD numberOfParameters, bool tick);
    ~cChannelMapperBase() override;

    bool ValidateMixTypeAndNumber(const sAudioSource &source) const;
    // The mix bus of a mix source, in the mixer configuration's bus order.
    UBYTE GetNumberOfMixChannel(const sAudioSource &source) const;
    // The external-input source of mix bus `mix` (muted when it has none).
    sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE mix) const;
    // The source that feeds input channel `channel`: its A, B, C or D entry.
    // Out of range answers a shared muted record, hence const.
    const sAudioSource &GetActiveInputChannelSource(UBYTE channel) const;
    bool IsInputChannelSourceActive(UBYTE channel, eActiveInputSource which) const;
    bool VirtualInputActive(UBYTE channel) const;
    bool VirtualOutputActive(UBYTE output) const;
    const sAudioSource &VirtualOutputSource(UBYTE output) const;
    static eAudioSourceType TranslateChannelStripTypeToAudioSourceType(eChannelStripType type);
    sAudioSource GetChannelInsertASource(const sChannelStripKey &key) const;
    sAudioSource GetChannelInsertBSource(const sChannelStripKey &key) const;

    const sMixerConfigurationSettings &GetMixerConfiguration() const { return mMixerConfiguration; }
    const sIPStereoConfigurationData &GetInputStereoConfiguration() const { return mIPStereoConfiguration; }
    // True when input channels 2 pair and 2 pair + 1 are one stereo input.
    bool IsInputPairStereo(int pair) const
    {
        return pair >= 0 && pair < sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS &&
               mIPStereoConfiguration.mStereo[pair] != 0;
    }

    // The 3-byte wire form of a source record. Reading does not check the
    // length: the caller sized the message first. Inline: a status recall
    // reads thousands of records.
    static sAudioSource ReadAudioSource(const cJTNetMessage &message, int offset)
    {
        const UBYTE *record = message.GetDataBuffer() + offset;
        sAudioSource source = NO_AUDIO_SOURCE;
        source.mSourceType = eAudioSourceType(record[0]);
        source.mSourceNumber = UWORD((record[1] << 8) | record[2]);
        return source;
    }
    static void WriteAudioSource(cJTNetMessage &message, int offset, const sAudioSource &source);

protected:
    SLONG *mActiveInputChannelSources = nullptr; // eActiveInputSource, 32 bits each
    sAudioSource *mInputChannelSourceA = nullptr;
    sAudioSource *mInputChannelSourceB = nullptr;
    sAudioSource *mInputChannelSourceC = nullptr;
    sAudioSource *mInputChannelSourceD = nullptr;
    sAudioSource *mVirtualInputSources = nullptr;
    sAudioSource *mInsertReturn1Sources = nullptr;
    sAudioSource *mInsertReturn2Sources = nullptr;
    sAudioSource *mMonoGroupExternalInputs = nullptr;
    sAudioSource *mStereoGroupExternalInputs = nullptr;
    sAudioSource *mMonoAuxExternalInputs = nullptr;
    sAudioSource *mStereoAuxExternalInputs = nullptr;
    sAudioSource *mMainExternalInputs = nullptr;
    sAudioSource *mMonoMatrixExternalInputs = nullptr;
    sAudioSource *mStereoMatrixExternalInputs = nullptr;
    sAudioSource *mMonoGroupInsertReturns = nullptr;
    sAudioSource *mStereoGroupInsertReturns = nullptr;
    sAudioSource *mMonoAuxInsertReturns = nullptr;
    sAudioSource *mStereoAuxInsertReturns = nullptr;
    sAudioSource *mMainInsertReturns = nullptr;
    sAudioSource *mMonoMatrixInsertReturns = nullptr;
    sAudioSource *mStereoMatrixInsertReturns = nullptr;
    sAudioSource *mStageBoxOutputSources = nullptr;
    sAudioSource *mTalkbackSource = nullptr;
    sAudioSource *mFXRackInputSources = nullptr;
    sAudioSource *mExternalTalkToPAFLSources = nullptr;
    sAudioSource *mIOModuleOutputSources[NUMBER_OF_IO_MODULES] = {};
    sAudioSource *mZorvaneOutputSources = nullptr;
    sAudioSource *mStrond1OutputSources = nullptr;
    sAudioSource *mStrond2OutputSources = nullptr;
    sAudioSource *mVJOutputSources = nullptr;
    sAudioSource *mVirtualOutputSources = nullptr;
    UBYTE *mVirtualSoundCheckPort = nullptr;
    UBYTE *mVirtualInputEnabled = nullptr;
    UBYTE *mVirtualOutputEnabled = nullptr;
    UBYTE *mVirtualSoundCheckRangeStart = nullptr;
    UBYTE *mVirtualSoundCheckRangeEnd = nullptr;
    SLONG *mVirtualSoundCheckMode = nullptr;
    sAudioSource *mDynamicsInputSources = nullptr;
    sAudioSource *miMX6InputSources = nullptr;

    sMixerConfigurationSettings mMixerConfiguration;
    sIPStereoConfigurationData mIPStereoConfiguration;

private:
    UBYTE VirtualSoundCheckMode() const { return mVirtualSoundCheckMode ? UBYTE(*mVirtualSoundCheckMode) : 0; }
};
