/*
 * Builds and owns the processing units of one input channel and hands channel-wide operations on
 * to them. The constructor walks CREATION_ORDER, gives each driver its processor, addresses and
 * storage as needed, puts it into mUnits and keeps a typed pointer to it. Later calls go either
 * through GetUnit, which treats the units alike as audio objects, or through the typed pointers
 * when an operation belongs to one kind of unit. Two channels form a stereo pair through
 * SetPairedInputChannel and SetStereoMode, which act on the gate here. The destructor releases the
 * units in an order of its own.
 */
#include "RirizOdu/Core/InputChannel.h"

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
#include "RirizOdu/Core/DirectOutput.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/Gate.h"
#include "RirizOdu/Core/GateDriver.h"
#include "RirizOdu/Core/InsertDriver.h"
#include "RirizOdu/Core/InsertNetObject.h"
#include "RirizOdu/Core/PreampModel.h"
#include "QVTCommon/Protocol/PreampModelProtocol.h"
#include "RirizOdu/Core/ProcessingOrderingSelect.h"
#include "RirizOdu/Core/SideChainSelect.h"
#include "RirizOdu/Core/StereoImage.h"
#include "RirizOdu/Core/HighPassFilter/HighPassFilter.h"
#include "RirizOdu/Core/HighPassFilter/HighPassFilterDriver.h"
#include "QVTCommon/Protocol/HighPassFilterProtocol.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQDriver.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQUnit.h"
#include "RirizOdu/Core/ParametricEQ/SideChainPEQDriver.h"
#include "RirizOdu/Core/ParametricEQ/SideChainPEQNetObject.h"

namespace InputChannelDetail
{
// The channel's own scene-safe flags, after its 486 mixing flags.
constexpr int SAFE_DIGITAL_ATTENUATOR = 0;
constexpr int SAFE_STEREO_IMAGE = 1;
constexpr int SAFE_PREAMP_MODEL = 2;
constexpr int SAFE_FILTERS = 3;
constexpr int SAFE_INSERTS = 4;
constexpr int SAFE_PARAMETRIC_EQ = 5;
constexpr int SAFE_GATE = 6;
constexpr int SAFE_COMPRESSOR = 7;
constexpr int SAFE_DELAY = 8;
constexpr int SAFE_DIRECT_OUTPUT = 9;

// Words of the channel's 128 in the input processor.
constexpr UWORD HIGHPASS_FILTER_OFFSET = 20;
// The high-pass filter's two five-word sections fill words 20 to 29, so this is the next free
// word.
constexpr UWORD LOWPASS_FILTER_OFFSET = 30;
// Leaves five words, 30 to 34, for the single low-pass band.
constexpr UWORD GATE_SIDE_CHAIN_FILTER_OFFSET = 35;
constexpr UWORD PARAMETRIC_EQ_OFFSET = 96;

// The units in the order the channel creates them.
const cInputChannel::eUnit CREATION_ORDER[cInputChannel::NUMBER_OF_UNITS] = {
    cInputChannel::UNIT_PREAMP_MODEL,
    cInputChannel::UNIT_STEREO_IMAGE,
    cInputChannel::UNIT_DIGITAL_ATTENUATOR,
    cInputChannel::UNIT_HIGHPASS_FILTER,
    cInputChannel::UNIT_LOWPASS_FILTER,
    cInputChannel::UNIT_GATE_SIDE_CHAIN_FILTER,
    cInputChannel::UNIT_GATE,
    cInputChannel::UNIT_PARAMETRIC_EQ,
    cInputChannel::UNIT_COMPRESSOR,
    cInputChannel::UNIT_DIRECT_OUTPUT,
    cInputChannel::UNIT_INSERT_1,
    cInputChannel::UNIT_INSERT_2,
    cInputChannel::UNIT_GATE_SIDE_CHAIN_SOURCE,
    cInputChannel::UNIT_COMPRESSOR_SIDE_CHAIN_SOURCE,
    cInputChannel::UNIT_PROCESSING_ORDERING_SELECT,
    cInputChannel::UNIT_DELAY,
};
// The order the channel destroys its units in.
const cInputChannel::eUnit DESTRUCTION_ORDER[cInputChannel::NUMBER_OF_UNITS] = {
    cInputChannel::UNIT_PREAMP_MODEL,
    cInputChannel::UNIT_STEREO_IMAGE,
    cInputChannel::UNIT_HIGHPASS_FILTER,
    cInputChannel::UNIT_LOWPASS_FILTER,
    cInputChannel::UNIT_GATE_SIDE_CHAIN_FILTER,
    cInputChannel::UNIT_GATE,
    cInputChannel::UNIT_PARAMETRIC_EQ,
    cInputChannel::UNIT_COMPRESSOR,
    cInputChannel::UNIT_DIGITAL_ATTENUATOR,
    cInputChannel::UNIT_DIRECT_OUTPUT,
    cInputChannel::UNIT_GATE_SIDE_CHAIN_SOURCE,
    cInputChannel::UNIT_COMPRESSOR_SIDE_CHAIN_SOURCE,
    cInputChannel::UNIT_PROCESSING_ORDERING_SELECT,
    cInputChannel::UNIT_INSERT_1,
    cInputChannel::UNIT_INSERT_2,
    cInputChannel::UNIT_DELAY,
};
// The units whose informing follows the pair's left side.
const cInputChannel::eUnit INFORMING_UNITS[] = {
    cInputChannel::UNIT_DIGITAL_ATTENUATOR, cInputChannel::UNIT_HIGHPASS_FILTER,
    cInputChannel::UNIT_LOWPASS_FILTER,     cInputChannel::UNIT_GATE_SIDE_CHAIN_FILTER,
    cInputChannel::UNIT_GATE,               cInputChannel::UNIT_PARAMETRIC_EQ,
    cInputChannel::UNIT_COMPRESSOR,         cInputChannel::UNIT_DELAY,
};

// Counts of the units' parameters as their peers address them: the
// attenuator's four stereo-linked parameters, the delay's three, the
// direct output's seven, the compressor's 53, the filters' own layouts.
const sChannelUnitKind INPUT_UNIT_KINDS[cInputChannel::NUMBER_OF_UNITS] = {
    {DigitalAttenuatorProtocol::INPUT_NAME, DigitalAttenuatorProtocol::NUMBER_OF_PARAMETERS},
    {PreampModelProtocol::UNIT_NAME, PreampModelProtocol::NUMBER_OF_PARAMETERS},
    {StereoImageProtocol::UNIT_NAME, 0},
    {HighPassFilterProtocol::UNIT_NAME, HighPassFilterProtocol::NUMBER_OF_PARAMETERS},
    {ParametricEQProtocol::INPUT_LPF_NAME, ParametricEQProtocol::UnitParameterCount(1)},
    {ParametricEQProtocol::GATE_SIDE_CHAIN_NAME, ParametricEQProtocol::SideChainParameterCount(2)},
    {GateProtocol::UNIT_NAME, GateProtocol::NUMBER_OF_PARAMETERS},
    {SideChainSelectProtocol::GATE_NAME, 0},
    {ParametricEQProtocol::INPUT_PEQ_NAME, ParametricEQProtocol::UnitParameterCount(4)},
    {CompressorProtocol::INPUT_NAME, CompressorProtocol::NUMBER_OF_PARAMETERS},
    {SideChainSelectProtocol::INPUT_COMPRESSOR_NAME, 0},
    {InsertProtocol::INPUT_1_NAME, InsertProtocol::NUMBER_OF_PARAMETERS},
    {InsertProtocol::INPUT_2_NAME, InsertProtocol::NUMBER_OF_PARAMETERS},
    {DelayProtocol::INPUT_NAME, DelayProtocol::NUMBER_OF_PARAMETERS},
    {DirectOutputProtocol::UNIT_NAME, DirectOutputProtocol::NUMBER_OF_PARAMETERS},
    {ProcessingOrderingProtocol::SELECT_NAME, 1},
};
} // namespace InputChannelDetail

// The format takes the channel number, as the constructor shows. A unit without an entry gives an
// empty string, not null, so the result can go straight into a name.
const char *cInputChannel::UnitNameFormat(eUnit unit)
{
    const sChannelUnitKind *kind = cChannelUnits::KindOf(InputChannelDetail::INPUT_UNIT_KINDS, unit);
    return kind ? kind->mFormat : "";
}

UWORD cInputChannel::UnitParameterCount(eUnit unit)
{
    const sChannelUnitKind *kind = cChannelUnits::KindOf(InputChannelDetail::INPUT_UNIT_KINDS, unit);
    return kind ? kind->mParameters : 0;
}

// Positions run from 0 to NUMBER_OF_UNITS - 1. Any other, such as -1, returns NUMBER_OF_UNITS
// itself, which stands for no unit, so a caller can stop on it.
cInputChannel::eUnit cInputChannel::UnitInCreationOrder(int position)
{
    return position >= 0 && position < NUMBER_OF_UNITS ? InputChannelDetail::CREATION_ORDER[position]
                                                       : NUMBER_OF_UNITS;
}

// Each pass handles one unit, and the branches exclude one another, so CREATION_ORDER alone
// decides the sequence and the order of the branches does not. A unit added to that list also
// needs a branch here, or nothing is created for it. inputProcessor may be null: the units are
// created all the same, with null flag and parameter lists.
cInputChannel::cInputChannel(UBYTE index, cNonVolatileStorageManager &storage, cFPGAInputProc *inputProcessor,
                             cFPGADelayUnit *delayUnit, cChannelMapper *channelMapper)
    : mIndex(index), mUnits(NUMBER_OF_UNITS)
{
    // Without a processor the filter addresses built on this value point nowhere, which the
    // high-pass driver tolerates because it writes nothing when its processor is null.
    const UWORD block = inputProcessor ? inputProcessor->GetChannelBaseAddress(index) : cFPGAAudioProc::INVALID_ADDRESS;
    const sInputFlagAddressList *flagList = inputProcessor ? inputProcessor->GetInputFlagAddressList() : nullptr;
    for (const eUnit unit : InputChannelDetail::CREATION_ORDER)
    {
        // Names count channels from 1, so index 0 yields number 1.
        const sAudioObjectName name(UnitNameFormat(unit), int(index) + 1);
        if (unit == UNIT_HIGHPASS_FILTER)
        {
            // mUnits owns the driver; mHighPassFilter only borrows it, as do the other typed
            // pointers, and is valid until the destructor releases the unit.
            mHighPassFilter = mUnits.Own(
                unit, std::make_unique<cHighPassFilterDriver>(name.c_str(), inputProcessor,
                                                              ULONG(block + InputChannelDetail::HIGHPASS_FILTER_OFFSET),
                                                              flagList, UWORD(index), storage));
            continue;
        }
        if (unit == UNIT_LOWPASS_FILTER)
        {
            // One band, with the flag list passed in, unlike the four-band equaliser below, which
            // gets null there.
            mLowPassFilter = mUnits.Own(
                unit, std::make_unique<cParametricEQDriver>(
                          name.c_str(), ChannelEQSettings(1, false, true, nullptr),
                          ChannelEQTarget(inputProcessor, ULONG(block + InputChannelDetail::LOWPASS_FILTER_OFFSET),
                                          flagList, index),
                          storage));
            continue;
        }
        if (unit == UNIT_GATE_SIDE_CHAIN_FILTER)
        {
            sSideChainPEQSettings settings;
            settings.mBands = 2;
            settings.mForceDefaults = false;
            // Own is given a way to reach this driver's object, GetNetObject, so the unit can be
            // looked up by GetUnit like the rest.
            mGateSideChainFilter =
                mUnits.Own(unit,
                           std::make_unique<cSideChainPEQDriver>(
                               name.c_str(), settings, ULONG(block + InputChannelDetail::GATE_SIDE_CHAIN_FILTER_OFFSET),
                               inputProcessor, storage),
                           [](const cSideChainPEQDriver &driver) { return driver.GetNetObject(); });
            continue;
        }
        if (unit == UNIT_PARAMETRIC_EQ)
        {
            mParametricEQ = mUnits.Own(
                unit, std::make_unique<cParametricEQDriver>(
                          name.c_str(), ChannelEQSettings(4, false, false, ParametricEQProtocol::INPUT_ATTRIBUTES_NAME),
                          ChannelEQTarget(inputProcessor, ULONG(block + InputChannelDetail::PARAMETRIC_EQ_OFFSET),
                                          nullptr, index),
                          storage));
            continue;
        }
        if (unit == UNIT_DIGITAL_ATTENUATOR)
        {
            // The input trim, block + 3 of the channel, in the 3.24 format.
            const UWORD address = block == cFPGAAudioProc::INVALID_ADDRESS ? block : UWORD(block + 3);
            // An invalid block was passed on without the + 3, because adding to it would give a
            // number no longer recognisable as INVALID_ADDRESS.
            mAttenuator =
                mUnits.Own(unit, std::make_unique<cDigitalAttenuatorDriver>(name.c_str(), nullptr, 0, storage,
                                                                            inputProcessor, address, false, false));
            continue;
        }
        if (unit == UNIT_DELAY)
        {
            mDelay =
                mUnits.Own(unit, std::make_unique<cInputDelayDriver>(name.c_str(), index, storage, delayUnit, false));
            continue;
        }
        if (unit == UNIT_GATE)
        {
            mGate = mUnits.Own(unit, std::make_unique<cGateDriver>(
                                         index, name.c_str(), storage, inputProcessor,
                                         inputProcessor ? inputProcessor->GetGateParameterList(index) : nullptr));
            continue;
        }
        if (unit == UNIT_INSERT_1 || unit == UNIT_INSERT_2)
        {
            // Send, return and direct path in the channel's 128 words.
            const bool first = unit == UNIT_INSERT_1;
            const UWORD base = UWORD(128 * index);
            // For index 2 the base is 256: insert 1 gets 372, 317 and 318, insert 2 gets 375, 373
            // and 374. These addresses come from the index alone and so do not depend on a
            // processor being there.
            mInserts[first ? 0 : 1] =
                mUnits.Own(unit, std::make_unique<cInsertDriver>(
                                     name.c_str(), storage, inputProcessor, UWORD(base + (first ? 116 : 119)),
                                     UWORD(base + (first ? 61 : 117)), UWORD(base + (first ? 62 : 118)), false));
            continue;
        }
        if (unit == UNIT_DIRECT_OUTPUT)
        {
            // The trim coefficient, word 120 of the channel's 128.
            mDirectOutput =
                mUnits.Own(unit, std::make_unique<cDirectOutputDriver>(name.c_str(), index, storage, inputProcessor,
                                                                       UWORD(128 * index + 120)));
            continue;
        }
        if (unit == UNIT_PROCESSING_ORDERING_SELECT)
        {
            mProcessingOrder = mUnits.Own(unit, std::make_unique<cProcessingOrderingSelectDriver>(
                                                    name.c_str(), storage, inputProcessor, flagList, index));
            continue;
        }
        if (unit == UNIT_PREAMP_MODEL)
        {
            mPreampModel = mUnits.Own(
                unit, std::make_unique<cPreampModelDriver>(
                          name.c_str(), inputProcessor,
                          inputProcessor ? inputProcessor->GetPreAmpModelParameterList(index) : nullptr, storage));
            continue;
        }
        // Both gain addresses come from the processor and are INVALID_ADDRESS without one. The
        // second argument is true on even indexes, so of channels 4 and 5 it is true for 4.
        if (unit == UNIT_STEREO_IMAGE)
        {
            // The own-signal gain at word 0 of the channel, the partner's at 1.
            mStereoImage = mUnits.Own(
                unit, std::make_unique<cStereoImageDriver>(
                          name.c_str(), index % 2 == 0, storage, index, inputProcessor,
                          inputProcessor ? inputProcessor->GetStereoImageInputCoeffAddress(index)
                                         : cFPGAAudioProc::INVALID_ADDRESS,
                          inputProcessor ? inputProcessor->GetStereoImageStereoContributionCoeffAddress(index)
                                         : cFPGAAudioProc::INVALID_ADDRESS));
            continue;
        }
        if (unit == UNIT_GATE_SIDE_CHAIN_SOURCE || unit == UNIT_COMPRESSOR_SIDE_CHAIN_SOURCE)
        {
            // Flag bits: the gate's stereo and self-key 5 and 6, the
            // compressor's 3 and 4.
            const bool compressor = unit == UNIT_COMPRESSOR_SIDE_CHAIN_SOURCE;
            const sInputFlagAddressList *flags = inputProcessor ? inputProcessor->GetInputFlagAddressList() : nullptr;
            // The stereo entry is followed by the self-key entry, so one index serves both: the
            // compressor reads 3 and 4. Without a flag list both become 0.
            const int stereoEntry = compressor ? 3 : 5;
            // Slot 0 holds the gate's select and slot 1 the compressor's, the order
            // UpdateSidecChainSources relies on.
            mSideChainSelects[compressor ? 1 : 0] =
                mUnits.Own(unit, std::make_unique<cSideChainSelectDriver>(
                                     name.c_str(), channelMapper, AUDIO_CHANNEL_INPUT, index, compressor, storage,
                                     inputProcessor, flags ? flags->mEntries[stereoEntry] : 0u,
                                     flags ? flags->mEntries[stereoEntry + 1] : 0u, false));
            continue;
        }
        // The last branch needs no continue. Its biquad address again comes from the index: 319
        // for index 2.
        if (unit == UNIT_COMPRESSOR)
        {
            // Side-chain biquads from word 63 of the channel's 128.
            mCompressor = mUnits.Own(unit, std::make_unique<cCompressorDriver>(
                                               name.c_str(), storage, inputProcessor,
                                               inputProcessor ? inputProcessor->GetCompParameterList(index) : nullptr,
                                               UWORD(128 * index + 63), UWORD(index), false));
        }
    }
    // What the units queued goes out now.
    if (inputProcessor != nullptr)
        inputProcessor->USBStart();
}

// DESTRUCTION_ORDER is neither the creation order nor its reverse: the preamp model goes first and
// the delay last, as when created, while the inserts move behind the processing order. The list
// has to name every unit the channel creates for this order to cover them all.
cInputChannel::~cInputChannel()
{
    // None of the units reaches the mapper on its way out.
    for (const eUnit unit : InputChannelDetail::DESTRUCTION_ORDER)
        mUnits.Release(unit);
}

// Callers in this class treat a null result as a missing unit and skip it.
cAudioObject *cInputChannel::GetUnit(eUnit unit) const
{
    return mUnits.Get(unit);
}

void cInputChannel::NewInputStereoConfiguration()
{
    if (mStereoImage)
        mStereoImage->NewInputStereoConfiguration();
}

void cInputChannel::UpdateSidecChainSources(bool reset)
{
    // A pair whose stereo state changed keys both processors by the channel
    // itself again; any other pair keeps its sources and only checks them.
    cSideChainSelectDriver *gate = mSideChainSelects[0];
    cSideChainSelectDriver *compressor = mSideChainSelects[1];
    if (reset)
    {
        if (gate)
            gate->Reset();
        if (compressor)
            compressor->Reset();
        return;
    }
    if (compressor)
        compressor->IdentifyAndRefresh();
    if (gate)
        gate->IdentifyAndRefresh();
}

cParametricEQUnit *cInputChannel::GetParametricEQUnit() const
{
    return mParametricEQ ? mParametricEQ->GetUnit() : nullptr;
}

// Null when the driver is missing, so callers such as Reset need only one test before using the
// filter.
cHighPassFilter *cInputChannel::GetHPFUnit() const
{
    return mHighPassFilter ? mHighPassFilter->GetUnit() : nullptr;
}

// Spreads one record of flags over the units. Related units share a flag: the high-pass and
// low-pass filters take the filters flag, and the gate's flag also covers its side-chain filter
// and source. Units that are missing are skipped.
void cInputChannel::RecallFilterChanged(const sInputSceneSafeRecallFilter &filter)
{
    using namespace InputChannelDetail;
    // The processing flags follow the record's 486 mixing flags.
    auto safe = [&](int flag) {
        // For the filters this tests flag 486 + 3 = 489.
        return SceneSafeFlagBytes::IsSet(filter, sInputSceneSafeRecallFilterBase::NUMBER_OF_FLAGS + flag);
    };
    // Reaches the unit's object through mUnits. The attenuator, gate, compressor and delay are set
    // through their drivers instead.
    auto set = [&](eUnit unit, int flag) {
        if (cAudioObject *object = GetUnit(unit))
            object->SetRecallFilter(safe(flag));
    };
    if (mAttenuator)
        mAttenuator->SetRecallFilter(safe(SAFE_DIGITAL_ATTENUATOR));
    set(UNIT_STEREO_IMAGE, SAFE_STEREO_IMAGE);
    set(UNIT_PREAMP_MODEL, SAFE_PREAMP_MODEL);
    set(UNIT_HIGHPASS_FILTER, SAFE_FILTERS);
    set(UNIT_LOWPASS_FILTER, SAFE_FILTERS);
    set(UNIT_INSERT_1, SAFE_INSERTS);
    set(UNIT_INSERT_2, SAFE_INSERTS);
    set(UNIT_PARAMETRIC_EQ, SAFE_PARAMETRIC_EQ);
    set(UNIT_GATE_SIDE_CHAIN_FILTER, SAFE_GATE);
    if (mGate)
        mGate->SetRecallFilter(safe(SAFE_GATE));
    set(UNIT_GATE_SIDE_CHAIN_SOURCE, SAFE_GATE);
    if (mCompressor)
        mCompressor->SetRecallFilter(safe(SAFE_COMPRESSOR));
    set(UNIT_COMPRESSOR_SIDE_CHAIN_SOURCE, SAFE_COMPRESSOR);
    if (mDelay)
        mDelay->SetRecallFilter(safe(SAFE_DELAY));
    set(UNIT_DIRECT_OUTPUT, SAFE_DIRECT_OUTPUT);
}

// Puts the channel's units back to their defaults, one by one; a missing unit is skipped without
// stopping the rest. The two side-chain selects are left out: UpdateSidecChainSources resets
// those, and only when asked to.
void cInputChannel::Reset()
{
    if (mPreampModel)
        mPreampModel->Reset();
    // The equaliser and the low-pass filter are reset on the unit itself, with LoadDefaults, so
    // both the driver and its unit must exist.
    if (cParametricEQUnit *eq = GetParametricEQUnit())
        eq->LoadDefaults();
    if (mAttenuator)
        mAttenuator->Reset();
    if (mStereoImage)
        mStereoImage->Reset();
    if (cHighPassFilter *filter = GetHPFUnit())
        filter->Reset();
    if (mLowPassFilter && mLowPassFilter->GetUnit())
        mLowPassFilter->GetUnit()->LoadDefaults();
    if (mGateSideChainFilter && mGateSideChainFilter->GetNetObject())
        mGateSideChainFilter->GetNetObject()->Reset();
    // The right-hand gate of a stereo pair follows the left one.
    if (mGate)
        mGate->Reset();
    if (mCompressor)
        mCompressor->Reset();
    if (mDirectOutput)
        mDirectOutput->Reset();
    for (cInsertDriver *insert : mInserts)
        if (insert)
            insert->Reset();
    if (mDelay)
        mDelay->Reset();
    if (mProcessingOrder)
        mProcessingOrder->Reset();
}

// Both flags go unchanged to the driver in slot 0, which the constructor filled for UNIT_INSERT_1;
// without it the call does nothing.
void cInputChannel::AssignInsert1(bool assigned, bool internalReturn)
{
    if (mInserts[0])
        mInserts[0]->AssignInsert(assigned, internalReturn);
}

void cInputChannel::AssignInsert2(bool assigned, bool internalReturn)
{
    if (mInserts[1])
        mInserts[1]->AssignInsert(assigned, internalReturn);
}

const char *cInputChannel::GetUnitName(eUnit unit) const
{
    return mUnits.GetName(unit);
}

// Acts on the eight units of INFORMING_UNITS. The others, such as the preamp model, stereo image,
// inserts and side-chain selects, keep their switch as it is.
void cInputChannel::SetAudioObjectsAllowInformOtherObjects(bool allow)
{
    for (const eUnit unit : InputChannelDetail::INFORMING_UNITS)
        if (cAudioObject *object = GetUnit(unit))
            object->SetInformSwitch(allow);
}

// Sets up one direction only, from this channel to the partner, so a pair takes a call on each
// side. The gate link is made only if both gates exist at that time, so the call has to come after
// both channels are constructed. The partner is borrowed, not owned.
void cInputChannel::SetPairedInputChannel(cInputChannel *partner)
{
    mPartner = partner;
    if (partner && mGate && partner->mGate && mGate->GetUnit())
        mGate->GetUnit()->SetPairedUnit(partner->mGate->GetUnit());
}

// Only a change of mode has an effect: in a channel already stereo, a second call with
// copySettings true copies nothing. mStereo is updated even without a gate, and copySettings is
// passed on to the gate, which is the one unit told here.
void cInputChannel::SetStereoMode(bool stereo, bool copySettings)
{
    if (stereo == mStereo)
        return;
    mStereo = stereo;
    if (mGate && mGate->GetUnit())
        mGate->GetUnit()->SetStereoMode(stereo, copySettings);
}

// Pushes the gate only, the unit that pairing and stereo mode act on; the others are not touched.
void cInputChannel::PushAllUnitSettings()
{
    if (mGate && mGate->GetUnit())
        mGate->GetUnit()->PushAllUnitSettings();
}
