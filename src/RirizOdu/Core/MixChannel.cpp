/*
 * Builds a mix's seven processing units in enum order, each in a driver that mUnits owns, and then
 * passes calls on to them. The channel keeps typed pointers to the same drivers for calls the
 * common unit interface does not serve, and these stay valid only as long as mUnits holds the
 * drivers. Settings go to the storage handed to each driver, and most hardware addresses are
 * offsets into a block of 256 words per mix. The drivers are created first and the USB transfer is
 * started once, after the last of them.
 */
#include "RirizOdu/Core/InsertDriver.h"
#include "RirizOdu/Core/InsertNetObject.h"
#include "RirizOdu/Core/MixChannel.h"

#include "QVTCommon/RirizOdu/SceneSafeRecallFilters.h"

#include "RirizOdu/Core/AudioObjectName.h"
#include "RirizOdu/Core/ChannelEQSettings.h"
#include "RirizOdu/Core/ChannelUnits.h"
#include "RirizOdu/Core/Compressor.h"
#include "RirizOdu/Core/CompressorDriver.h"
#include "RirizOdu/Core/Delay.h"
#include "RirizOdu/Core/DelayDriver.h"
#include "RirizOdu/Core/DigitalAttenuator.h"
#include "RirizOdu/Core/DigitalAttenuatorDriver.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "QVTCommon/NameColourManager.h"
#include "RirizOdu/Core/GraphicEQ/GraphicEQDriver.h"
#include "QVTCommon/Protocol/GraphicEQProtocol.h"
#include "RirizOdu/Core/GraphicEQ/GraphicEQUnit.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQDriver.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "RirizOdu/Core/SideChainSelect.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQUnit.h"

#include <cstring>

namespace MixChannelDetail
{
// The units' flags in a mix's scene-safe record.
constexpr int SAFE_DIGITAL_ATTENUATOR = 0;
// Positions in the scene-safe record, not unit numbers: the insert is unit 5 but flag 1. Whoever
// fills the record has to use the same positions.
constexpr int SAFE_INSERT = 1;
constexpr int SAFE_PARAMETRIC_EQ = 2;
constexpr int SAFE_COMPRESSOR = 3;
constexpr int SAFE_GRAPHIC_EQ = 4;
constexpr int SAFE_DELAY = 426;
constexpr int SAFE_NAME_COLOUR = 427;
// Offset of the parametric EQ in the mix's 256 words. Words 0 to 2 before it go to the trim, the
// insert return and the insert's direct path. Mix 2 has its EQ at 2 x 256 + 3 = 515.
constexpr UWORD PARAMETRIC_EQ_OFFSET = 3;

// The order the channel destroys its units in.
const cMixChannel::eUnit MIX_DESTRUCTION_ORDER[cMixChannel::NUMBER_OF_UNITS] = {
    cMixChannel::UNIT_PARAMETRIC_EQ, cMixChannel::UNIT_GRAPHIC_EQ, cMixChannel::UNIT_COMPRESSOR,
    cMixChannel::UNIT_COMPRESSOR_SIDE_CHAIN_SOURCE, cMixChannel::UNIT_INSERT, cMixChannel::UNIT_DIGITAL_ATTENUATOR,
    cMixChannel::UNIT_DELAY};

// Looked up by unit, so the rows must stay in eUnit order. The 4 of the parametric EQ row is also
// passed to ChannelEQSettings in the constructor, and the two have to agree. The side-chain source
// has no parameters.
const sChannelUnitKind MIX_UNIT_KINDS[cMixChannel::NUMBER_OF_UNITS] = {
    {DigitalAttenuatorProtocol::MIX_NAME, DigitalAttenuatorProtocol::NUMBER_OF_PARAMETERS},
    {ParametricEQProtocol::MIX_PEQ_NAME, ParametricEQProtocol::UnitParameterCount(4)},
    {GraphicEQProtocol::UNIT_NAME, GraphicEQProtocol::UNIT_PARAMETERS},
    {CompressorProtocol::MIX_NAME, CompressorProtocol::NUMBER_OF_PARAMETERS},
    {SideChainSelectProtocol::MIX_COMPRESSOR_NAME, 0},
    {InsertProtocol::MIX_NAME, InsertProtocol::NUMBER_OF_PARAMETERS},
    {DelayProtocol::MIX_NAME, DelayProtocol::NUMBER_OF_PARAMETERS},
};

// Cuts a long text to size - 1 characters and always ends it, which strncpy alone does not do when
// the text fills the buffer. A null text becomes an empty one. The type name keeps 15 characters
// and the side text 7.
void CopyMixText(char *target, size_t size, const char *text)
{
    strncpy(target, text ? text : "", size - 1);
    target[size - 1] = '\0';
}
} // namespace MixChannelDetail

// The null test turns a unit with no row in the table into an empty format, so callers get a valid
// string; UnitParameterCount gives 0 in the same case.
const char *cMixChannel::UnitNameFormat(eUnit unit)
{
    const sChannelUnitKind *kind = cChannelUnits::KindOf(MixChannelDetail::MIX_UNIT_KINDS, unit);
    return kind ? kind->mFormat : "";
}

UWORD cMixChannel::UnitParameterCount(eUnit unit)
{
    const sChannelUnitKind *kind = cChannelUnits::KindOf(MixChannelDetail::MIX_UNIT_KINDS, unit);
    return kind ? kind->mParameters : 0;
}

// The one reset decision is made here and handed to every driver: with firstResetMix at 40, mixes
// 40 to 63 start from defaults and 0 to 39 do not; 0 resets them all.
cMixChannel::cMixChannel(UBYTE mixNumber, cNetObject *nameColourManager, cNonVolatileStorageManager &storage,
                         UBYTE numberInType, const char *typeName, cFPGAMixProc *mixProcessor,
                         cFPGADelayUnit *delayUnit, cChannelMapper *channelMapper, UBYTE firstResetMix,
                         const char *sideText)
    : mMixNumber(mixNumber), mNumberInType(numberInType), mNameColourManager(nameColourManager),
      mReset(mixNumber >= firstResetMix), mUnits(NUMBER_OF_UNITS)
{
    // Both texts are copied before the loop because the unit names are built from the copies,
    // already cut to length. The number is shown from 01, so numberInType 4 gives 05.
    MixChannelDetail::CopyMixText(mTypeName, sizeof(mTypeName), typeName);
    MixChannelDetail::CopyMixText(mSideText, sizeof(mSideText), sideText);
    for (int u = 0; u < NUMBER_OF_UNITS; ++u)
    {
        const eUnit unit = eUnit(u);
        const sAudioObjectName name(UnitNameFormat(unit), mTypeName, int(numberInType) + 1, mSideText);
        if (unit == UNIT_DIGITAL_ATTENUATOR)
        {
            // The mix's external-input trim, block + 0, in the 3.24 format.
            const UWORD address =
                mixProcessor ? mixProcessor->GetChannelBaseAddress(mixNumber) : cFPGAAudioProc::INVALID_ADDRESS;
            mAttenuator =
                mUnits.Own(unit, std::make_unique<cDigitalAttenuatorDriver>(name.c_str(), nullptr, 0, storage,
                                                                            mixProcessor, address, mReset, false));
            continue;
        }
        if (unit == UNIT_PARAMETRIC_EQ)
        {
            // The address is formed as a ULONG from the mix number; the mix number is also passed
            // on its own as the last part of the target.
            mParametricEQ = mUnits.Own(
                unit,
                std::make_unique<cParametricEQDriver>(
                    name.c_str(), ChannelEQSettings(4, mReset, false, ParametricEQProtocol::MIX_ATTRIBUTES_NAME),
                    ChannelEQTarget(mixProcessor, ULONG(256u * mixNumber + MixChannelDetail::PARAMETRIC_EQ_OFFSET),
                                    nullptr, mixNumber),
                    storage));
            continue;
        }
        if (unit == UNIT_GRAPHIC_EQ)
        {
            mGraphicEQ =
                mUnits.Own(unit, std::make_unique<cGraphicEQDriver>(
                                     name.c_str(), mixProcessor, cGraphicEQDriver::CoefficientBaseForChannel(mixNumber),
                                     cGraphicEQDriver::BypassPathForChannel(mixNumber),
                                     cGraphicEQDriver::EQPathForChannel(mixNumber), storage, mReset));
            continue;
        }
        if (unit == UNIT_DELAY)
        {
            mDelay = mUnits.Own(unit,
                                std::make_unique<cMixDelayDriver>(name.c_str(), mixNumber, storage, delayUnit, mReset));
            continue;
        }
        if (unit == UNIT_INSERT)
        {
            // Send, return and direct path in the mix's 256 words.
            const UWORD base = UWORD(256 * mixNumber);
            // For mix 2 the base is 512, which puts the send at 710, the return at 513 and the
            // direct path at 514.
            mInsert =
                mUnits.Own(unit, std::make_unique<cInsertDriver>(name.c_str(), storage, mixProcessor, UWORD(base + 198),
                                                                 UWORD(base + 1), UWORD(base + 2), mReset));
            continue;
        }
        if (unit == UNIT_COMPRESSOR_SIDE_CHAIN_SOURCE)
        {
            // Flag bits 0 and 1: the compressor's stereo and self-key.
            const sInputFlagAddressList *flags = mixProcessor ? mixProcessor->GetMixFlagAddressList() : nullptr;
            // The list is tested as well as the processor; without it the flag addresses fall back
            // to 0 and 1.
            mSideChainSelect = mUnits.Own(unit, std::make_unique<cSideChainSelectDriver>(
                                                    name.c_str(), channelMapper, AUDIO_CHANNEL_MIX, mixNumber, true,
                                                    storage, mixProcessor, flags ? flags->mEntries[0] : 0u,
                                                    flags ? flags->mEntries[1] : 1u, mReset));
            continue;
        }
        if (unit == UNIT_COMPRESSOR)
        {
            // Side-chain biquads from word 165 of the mix's 256.
            mCompressor = mUnits.Own(unit, std::make_unique<cCompressorDriver>(
                                               name.c_str(), storage, mixProcessor,
                                               mixProcessor ? mixProcessor->GetCompParameterBase(mixNumber) : nullptr,
                                               UWORD(256 * mixNumber + 165), UWORD(mixNumber), mReset));
        }
    }
    // What the units queued goes out now.
    if (mixProcessor != nullptr)
        mixProcessor->USBStart();
}

cMixChannel::~cMixChannel()
{
    // Releases by the fixed list rather than by enum order, so a unit added to the enum also needs
    // its place in that list. The typed pointers are not cleared, so nothing may call through them
    // once this loop has begun.
    for (const eUnit unit : MixChannelDetail::MIX_DESTRUCTION_ORDER)
        mUnits.Release(unit);
}

cAudioObject *cMixChannel::GetUnit(eUnit unit) const
{
    return mUnits.Get(unit);
}

cParametricEQUnit *cMixChannel::GetParametricEQUnit() const
{
    return mParametricEQ ? mParametricEQ->GetUnit() : nullptr;
}

void cMixChannel::NewInputStereoConfiguration()
{
    if (mSideChainSelect)
        mSideChainSelect->IdentifyAndRefresh();
}

void cMixChannel::MuteExternalInput(SWORD gain)
{
    if (mAttenuator)
        mAttenuator->Mute(gain);
}

void cMixChannel::TemporarilySetToZerodBExternalInput()
{
    if (mAttenuator)
        mAttenuator->TemporarilySetToZerodB();
}

void cMixChannel::UnMuteExternalInput()
{
    if (mAttenuator)
        mAttenuator->UnMute();
}

// Units without a typed call here get their flag through GetUnit, and a missing one is passed
// over. The compressor and its side-chain source share one flag, so a scene treats the two alike.
void cMixChannel::RecallFilterChanged(const sMixSceneSafeRecallFilter &filter)
{
    using namespace MixChannelDetail;
    auto set = [&](eUnit unit, int flag) {
        if (cAudioObject *object = GetUnit(unit))
            object->SetRecallFilter(filter.IsSet(flag));
    };
    if (mAttenuator)
        mAttenuator->SetRecallFilter(filter.IsSet(SAFE_DIGITAL_ATTENUATOR));
    set(UNIT_INSERT, SAFE_INSERT);
    set(UNIT_PARAMETRIC_EQ, SAFE_PARAMETRIC_EQ);
    if (mCompressor)
        mCompressor->SetRecallFilter(filter.IsSet(SAFE_COMPRESSOR));
    set(UNIT_COMPRESSOR_SIDE_CHAIN_SOURCE, SAFE_COMPRESSOR);
    set(UNIT_GRAPHIC_EQ, SAFE_GRAPHIC_EQ);
    if (mDelay)
        mDelay->SetRecallFilter(filter.IsSet(SAFE_DELAY));
    // The cast gives null for a channel without a manager and for an object of another class, and
    // the flag is then dropped. The manager belongs to the type, so it is indexed by the number
    // within the type, not by the mix number.
    if (auto *names = dynamic_cast<cNameColourManager *>(mNameColourManager))
        names->SetChannelRecallFilter(mNumberInType, filter.IsSet(SAFE_NAME_COLOUR));
}

// Works on the existing units and creates nothing. The two EQs are reset through their units with
// LoadDefaults, the others through their drivers. mReset is left alone, so WasReset still tells
// how the channel was created.
void cMixChannel::Reset()
{
    if (mAttenuator)
        mAttenuator->Reset();
    if (cParametricEQUnit *eq = GetParametricEQUnit())
        eq->LoadDefaults();
    if (mGraphicEQ && mGraphicEQ->GetUnit())
        mGraphicEQ->GetUnit()->LoadDefaults(true);
    if (mCompressor)
        mCompressor->Reset();
    // The side-chain source keys the compressor by its own mix again.
    if (mSideChainSelect)
        mSideChainSelect->Reset();
    if (mInsert)
        mInsert->Reset();
    if (mDelay)
        mDelay->Reset();
}

void cMixChannel::AssignInsert(bool assigned, bool internalReturn)
{
    if (mInsert)
        mInsert->AssignInsert(assigned, internalReturn);
}

const char *cMixChannel::GetUnitName(eUnit unit) const
{
    return mUnits.GetName(unit);
}
