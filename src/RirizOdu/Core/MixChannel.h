// One of the rack's 64 mix channels as the mixer configuration lays it out:
// its mix number, type name, number within the type and side, and its
// processing units under their protocol names ("... %s Channel %02d %s"
// with the type name, the number from 01 and the side text, which leaves a
// trailing blank on a mono mix).
//
// Seven units in creation order, each by its own driver: digital
// attenuator (external-input trim), parametric EQ, graphic EQ, compressor,
// compressor side-chain source (which channel keys the compressor),
// insert, delay. A mix at or above the first-reset-mix number starts every
// unit from defaults. Destruction never calls the channel mapper, which may
// already be gone.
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
class cFPGADelayUnit;
class cFPGAMixProc;
class cGraphicEQDriver;
class cNameColourManager;
class cParametricEQDriver;
class cParametricEQUnit;
class cInsertDriver;
class cNetObject;
class cNonVolatileStorageManager;
class cSideChainSelectDriver;
struct sMixSceneSafeRecallFilter;

class cMixChannel
{
public:
    static constexpr int NUMBER_OF_MIX_CHANNELS = 64;

    enum eUnit
    {
        UNIT_DIGITAL_ATTENUATOR = 0,
        UNIT_PARAMETRIC_EQ,
        UNIT_GRAPHIC_EQ,
        UNIT_COMPRESSOR,
        UNIT_COMPRESSOR_SIDE_CHAIN_SOURCE,
        UNIT_INSERT,
        UNIT_DELAY,
        NUMBER_OF_UNITS
    };
    // Name format (type name, number from 01, side text) and parameter count.
    static const char *UnitNameFormat(eUnit unit);
    static UWORD UnitParameterCount(eUnit unit);

    // `nameColourManager` is the type's name and colour manager, or null;
    // the processors, delay unit and mapper may be null; none is owned.
    cMixChannel(UBYTE mixNumber, cNetObject *nameColourManager, cNonVolatileStorageManager &storage, UBYTE numberInType,
                const char *typeName, cFPGAMixProc *mixProcessor, cFPGADelayUnit *delayUnit,
                cChannelMapper *channelMapper, UBYTE firstResetMix, const char *sideText);
    ~cMixChannel();
    cMixChannel(const cMixChannel &) = delete;
    cMixChannel &operator=(const cMixChannel &) = delete;

    UBYTE GetMixNumber() const { return mMixNumber; }
    UBYTE GetNumberInType() const { return mNumberInType; }
    const char *GetTypeName() const { return mTypeName; }
    const char *GetSideText() const { return mSideText; }
    cNetObject *GetNameColourManager() const { return mNameColourManager; }
    // True when the channel was created with its settings reset.
    bool WasReset() const { return mReset; }
    cAudioObject *GetUnit(eUnit unit) const;
    const char *GetUnitName(eUnit unit) const;

    // Hands each unit its scene-safe flag, and the name-and-colour manager
    // (when the channel has one) the flag of the channel's name and colour.
    void RecallFilterChanged(const sMixSceneSafeRecallFilter &filter);
    // The patch bay's word on the insert's return.
    void AssignInsert(bool assigned, bool internalReturn);
    // The external input through the digital attenuator: muted at `gain`,
    // held at 0 dB, or back to the attenuator's own setting.
    void MuteExternalInput(SWORD gain);
    void TemporarilySetToZerodBExternalInput();
    void UnMuteExternalInput();
    // A side-chain source may be an input pair that changed.
    void NewInputStereoConfiguration();
    // Every unit back to its defaults: attenuator, EQ, graphic EQ,
    // compressor, insert, delay.
    void Reset();
    cParametricEQUnit *GetParametricEQUnit() const;
    cSideChainSelectDriver *GetSideChainSelect() const { return mSideChainSelect; }

private:
    UBYTE mMixNumber;
    UBYTE mNumberInType;
    char mTypeName[16] = {};
    char mSideText[8] = {};
    cNetObject *mNameColourManager;
    bool mReset;
    // Every unit, with the driver that owns it; the typed pointers below
    // are the drivers the channel calls itself.
    cChannelUnits mUnits;
    cDigitalAttenuatorDriver *mAttenuator = nullptr;
    cDelayDriver *mDelay = nullptr;
    cCompressorDriver *mCompressor = nullptr;
    cInsertDriver *mInsert = nullptr;
    cSideChainSelectDriver *mSideChainSelect = nullptr;
    cParametricEQDriver *mParametricEQ = nullptr;
    cGraphicEQDriver *mGraphicEQ = nullptr;
};
