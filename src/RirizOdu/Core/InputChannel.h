// One of the rack's 128 input channels: creates, owns and destroys the
// channel's processing chain, one driver per unit, each unit under its
// protocol name (channel number from 01). The gang links, intermediates,
// copy/paste/reset and scenes find the units by these names.
//
// Units are created in the chain's order (which fixes their regions of the
// rack's non-volatile store): preamp model, stereo image, digital
// attenuator, high-pass filter, low-pass filter, gate side-chain filter,
// gate, parametric EQ, compressor, direct output, insert 1, insert 2, the
// gate's and the compressor's side-chain sources, processing ordering
// select, delay.
//
// The right-hand channel of a stereo pair has its units fall silent, so
// that only the left side's units talk to their listeners, and its gate
// follows the left one. Destruction never calls the channel mapper, which
// may already be gone.
//
// Message-dispatch thread (or under the dispatch lock).
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "RirizOdu/Core/ChannelUnits.h"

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
class cHighPassFilter;
class cHighPassFilterDriver;
class cParametricEQDriver;
class cParametricEQUnit;
class cSideChainPEQDriver;
class cInsertDriver;
class cPreampModelDriver;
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
    // The unit created at `position` (0 to 15) of the chain.
    static eUnit UnitInCreationOrder(int position);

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

    // The attenuator, filters, gate side-chain filter, gate, EQ,
    // compressor and delay inform their listeners (true) or fall silent.
    void SetAudioObjectsAllowInformOtherObjects(bool allow);
    // Gives this channel's gate the partner's gate, once; a second partner
    // is traced and refused by the gate.
    void SetPairedInputChannel(cInputChannel *partner);
    cInputChannel *GetPairedInputChannel() const { return mPartner; }
    // Nothing when unchanged; else the gate is told, and copies the left
    // gate's settings to the right when the pair becomes stereo and
    // `copySettings` is set.
    void SetStereoMode(bool stereo, bool copySettings);
    bool IsStereo() const { return mStereo; }
    bool IsLeft() const { return (mIndex & 1) == 0; }
    bool IsStereoLeft() const { return mStereo && IsLeft(); }

    void PushAllUnitSettings();
    // A side-chain source may be a mix that moved: both selects find
    // their own key again and route their source anew.
    void NewMixerConfiguration() { UpdateSidecChainSources(false); }
    // The stereo image follows the channel's new pair.
    void NewInputStereoConfiguration();
    void UpdateSidecChainSources(bool changed);
    // Every unit back to its defaults, in the chain's reset order: EQ,
    // attenuator, filters, side-chain filter, gate (not the right-hand gate
    // of a stereo pair), compressor, inserts, delay, ordering select.
    void Reset();
    // Hands each unit its scene-safe flag from the channel's own flags.
    void RecallFilterChanged(const sInputSceneSafeRecallFilter &filter);
    // The patch bay's word on the inserts' returns.
    void AssignInsert1(bool assigned, bool internalReturn);
    void AssignInsert2(bool assigned, bool internalReturn);
    cParametricEQUnit *GetParametricEQUnit() const;
    cHighPassFilter *GetHPFUnit() const;
    // The gate's (false) or compressor's (true) side-chain source select.
    cSideChainSelectDriver *GetSideChainSelect(bool compressor) const { return mSideChainSelects[compressor]; }
    cStereoImageDriver *GetStereoImage() const { return mStereoImage; }
    cDirectOutputDriver *GetDirectOutputDriver() const { return mDirectOutput; }

private:
    UBYTE mIndex;
    cInputChannel *mPartner = nullptr;
    bool mStereo = false;
    // Every unit, with the driver that owns it; the typed pointers below
    // are the drivers the channel calls itself.
    cChannelUnits mUnits;
    cDigitalAttenuatorDriver *mAttenuator = nullptr;
    cDelayDriver *mDelay = nullptr;
    cCompressorDriver *mCompressor = nullptr;
    cGateDriver *mGate = nullptr;
    cInsertDriver *mInserts[2] = {};
    cProcessingOrderingSelectDriver *mProcessingOrder = nullptr;
    // The gate's [0] and the compressor's [1] side-chain source.
    cSideChainSelectDriver *mSideChainSelects[2] = {};
    cPreampModelDriver *mPreampModel = nullptr;
    cStereoImageDriver *mStereoImage = nullptr;
    cDirectOutputDriver *mDirectOutput = nullptr;
    cHighPassFilterDriver *mHighPassFilter = nullptr;
    cParametricEQDriver *mLowPassFilter = nullptr;
    cSideChainPEQDriver *mGateSideChainFilter = nullptr;
    cParametricEQDriver *mParametricEQ = nullptr;
};
