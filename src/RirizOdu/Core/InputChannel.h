// One of the rack's 128 input channels: creates the channel's processing
// units under their protocol names (channel number from 01), knows its pair
// partner and stereo mode, and switches the right-hand units of a stereo
// pair silent so that only the left-hand units talk to their listeners.
//
// The digital attenuator (input trim), the compressor and the delay carry
// their settings and follow resets and scene-safe flags; the other units
// hold their places under their names so far, and the operations that act
// on them (settings pushes, reconfiguration, inserts, side-chain sources)
// are accepted and do nothing until they carry settings. Destruction never
// calls the channel mapper, which may already be gone.
//
// Message-dispatch thread (or under the dispatch lock).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <memory>

class cAudioObject;
class cChannelMapper;
class cCompressorDriver;
class cDelayDriver;
class cDigitalAttenuatorDriver;
class cDirectOutputDriver;
class cFPGADelayUnit;
class cFPGAInputProc;
class cGateDriver;
class cInsertDriver;
class cProcessingOrderingSelectDriver;
class cSideChainSelectDriver;
class cStereoImageDriver;
class cNonVolatileStorageManager;
struct sInputSceneSafeRecallFilter;

class cInputChannel
{
public:
    static constexpr int NUMBER_OF_INPUT_CHANNELS = 128;

    enum eUnit
    {
        UNIT_DIGITAL_ATTENUATOR = 0,
        UNIT_PREAMP_MODEL,
        UNIT_STEREO_IMAGE,
        UNIT_HIGHPASS_FILTER,
        UNIT_LOWPASS_FILTER,
        UNIT_GATE_SIDE_CHAIN_FILTER,
        UNIT_GATE,
        UNIT_GATE_SIDE_CHAIN_SOURCE,
        UNIT_PARAMETRIC_EQ,
        UNIT_COMPRESSOR,
        UNIT_COMPRESSOR_SIDE_CHAIN_SOURCE,
        UNIT_INSERT_1,
        UNIT_INSERT_2,
        UNIT_DELAY,
        UNIT_DIRECT_OUTPUT,
        UNIT_PROCESSING_ORDERING_SELECT,
        NUMBER_OF_UNITS
    };
    // Name format (one %02d, the channel number from 01) and parameter
    // count of each unit, in creation order.
    static const char *UnitNameFormat(eUnit unit);
    static UWORD UnitParameterCount(eUnit unit);

    // `index` 0 to 127. The processors, delay unit and mapper may be null
    // and are not owned.
    cInputChannel(UBYTE index, cNonVolatileStorageManager &storage, cFPGAInputProc *inputProcessor,
                  cFPGADelayUnit *delayUnit, cChannelMapper *channelMapper);
    ~cInputChannel();
    cInputChannel(const cInputChannel &) = delete;
    cInputChannel &operator=(const cInputChannel &) = delete;

    UBYTE GetIndex() const { return mIndex; }
    cAudioObject *GetUnit(eUnit unit) const;
    const char *GetUnitName(eUnit unit) const;

    // Every unit of the channel informs its listeners (true) or falls silent.
    void SetAudioObjectsAllowInformOtherObjects(bool allow);
    // Pairs the gates too, once.
    void SetPairedInputChannel(cInputChannel *partner);
    cInputChannel *GetPairedInputChannel() const { return mPartner; }
    void SetStereoMode(bool stereo, bool reconfiguring);
    bool IsStereo() const { return mStereo; }

    void PushAllUnitSettings();
    void NewMixerConfiguration() {}
    void NewInputStereoConfiguration() {}
    void UpdateSidecChainSources(bool) {}
    // The digital attenuator and the delay back to their defaults.
    void Reset();
    // Hands the units that carry settings their scene-safe flags.
    void RecallFilterChanged(const sInputSceneSafeRecallFilter &filter);
    // The patch bay's word on the inserts' returns.
    void AssignInsert1(bool assigned, bool internalReturn);
    void AssignInsert2(bool assigned, bool internalReturn);
    cAudioObject *GetParametricEQUnit() const { return GetUnit(UNIT_PARAMETRIC_EQ); }
    cAudioObject *GetHPFUnit() const { return GetUnit(UNIT_HIGHPASS_FILTER); }
    // The gate's (false) or compressor's (true) side-chain source select.
    cSideChainSelectDriver *GetSideChainSelect(bool compressor) const { return mSideChainSelects[compressor].get(); }
    cStereoImageDriver *GetStereoImage() const { return mStereoImage.get(); }
    cDirectOutputDriver *GetDirectOutputDriver() const { return mDirectOutput.get(); }

private:
    UBYTE mIndex;
    cInputChannel *mPartner = nullptr;
    bool mStereo = false;
    std::unique_ptr<cAudioObject> mUnits[NUMBER_OF_UNITS];
    // The units with settings belong to their drivers; their slots above
    // stay empty.
    std::unique_ptr<cDigitalAttenuatorDriver> mAttenuator;
    std::unique_ptr<cDelayDriver> mDelay;
    std::unique_ptr<cCompressorDriver> mCompressor;
    std::unique_ptr<cGateDriver> mGate;
    std::unique_ptr<cInsertDriver> mInserts[2];
    std::unique_ptr<cProcessingOrderingSelectDriver> mProcessingOrder;
    // The gate's [0] and the compressor's [1] side-chain source.
    std::unique_ptr<cSideChainSelectDriver> mSideChainSelects[2];
    std::unique_ptr<cStereoImageDriver> mStereoImage;
    std::unique_ptr<cDirectOutputDriver> mDirectOutput;
};
