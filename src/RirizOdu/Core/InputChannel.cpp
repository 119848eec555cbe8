#include "RirizOdu/Core/InputChannel.h"

#include "QVTCommon/RirizOdu/SceneSafeRecallFilters.h"

#include "RirizOdu/Core/AudioCorePlaceholder.h"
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
#include "RirizOdu/Core/ProcessingOrderingSelect.h"
#include "RirizOdu/Core/SideChainSelect.h"
#include "RirizOdu/Core/StereoImage.h"
#include "RirizOdu/Core/HighPassFilter/HighPassFilterProtocol.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQProtocol.h"

namespace InputChannelDetail
{
// The compressor's flag among the channel's own scene-safe flags.
constexpr int SAFE_COMPRESSOR = 7;
constexpr int SAFE_GATE = 5;

struct sInputUnitKind
{
    const char *mFormat;
    UWORD mParameters;
    const std::vector<qint64> *mStoredFields;
};
// Counts of the units' parameters as their peers address them: the
// attenuator's four stereo-linked parameters, the delay's three, the
// direct output's seven, the compressor's 53, the filters' own layouts.
const sInputUnitKind INPUT_UNIT_KINDS[cInputChannel::NUMBER_OF_UNITS] = {
    {"Digital Attenuator Input Channel %02d", 4, nullptr},
    {"Preamp Model Input Channel %02d", 0, nullptr},
    {"Stereo Image Input Channel %02d", 0, nullptr},
    {"Highpass Filter Input Channel %02d", HighPassFilterProtocol::NUMBER_OF_PARAMETERS, nullptr},
    {"Lowpass Filter Input Channel %02d", ParametricEQProtocol::UnitParameterCount(1), nullptr},
    {"SCF Gate, Input Channel %02d", ParametricEQProtocol::SideChainParameterCount(2), nullptr},
    {"Gate, Input Channel %02d", cGate::NUMBER_OF_PARAMETERS, nullptr},
    {"Gate side chain source, Input Channel %02d", 0, nullptr},
    {"Parametric EQ, Input Channel %02d", ParametricEQProtocol::UnitParameterCount(4), nullptr},
    {"Compressor, Input Channel %02d", 53, &AudioCoreStoredFields::COMPRESSOR},
    {"Compressor side chain source, Input Channel %02d", 0, nullptr},
    {"Insert 1, Input Channel %02d", cInsertNetObject::NUMBER_OF_PARAMETERS, nullptr},
    {"Insert 2, Input Channel %02d", cInsertNetObject::NUMBER_OF_PARAMETERS, nullptr},
    {"Delay, Input Channel %02d", 3, nullptr},
    {"Direct Output, Input Channel %02d", 7, &AudioCoreStoredFields::DIRECT_OUTPUT},
    {"Processing Ordering Select, Input Channel %02d", 1, nullptr},
};
} // namespace InputChannelDetail

const char *cInputChannel::UnitNameFormat(eUnit unit)
{
    return unit >= 0 && unit < NUMBER_OF_UNITS ? InputChannelDetail::INPUT_UNIT_KINDS[unit].mFormat : "";
}

UWORD cInputChannel::UnitParameterCount(eUnit unit)
{
    return unit >= 0 && unit < NUMBER_OF_UNITS ? InputChannelDetail::INPUT_UNIT_KINDS[unit].mParameters : 0;
}

cInputChannel::cInputChannel(UBYTE index, cNonVolatileStorageManager &storage, cFPGAInputProc *inputProcessor,
                             cFPGADelayUnit *delayUnit, cChannelMapper *channelMapper)
    : mIndex(index)
{
    for (int u = 0; u < NUMBER_OF_UNITS; ++u)
    {
        const eUnit unit = eUnit(u);
        const sAudioObjectName name(UnitNameFormat(unit), int(index) + 1);
        if (unit == UNIT_DIGITAL_ATTENUATOR)
        {
            // The input trim, block + 3 of the channel, in the 3.24 format.
            const UWORD block = inputProcessor ? inputProcessor->GetChannelBaseAddress(index)
                                               : cFPGAAudioProc::INVALID_ADDRESS;
            const UWORD address = block == cFPGAAudioProc::INVALID_ADDRESS ? block : UWORD(block + 3);
            mAttenuator = std::make_unique<cDigitalAttenuatorDriver>(name.c_str(), nullptr, 0, storage,
                                                                     inputProcessor, address, false, false);
            continue;
        }
        if (unit == UNIT_DELAY)
        {
            mDelay = std::make_unique<cInputDelayDriver>(name.c_str(), index, storage, delayUnit, false);
            continue;
        }
        if (unit == UNIT_GATE)
        {
            mGate = std::make_unique<cGateDriver>(index, name.c_str(), storage, inputProcessor,
                                                  inputProcessor ? inputProcessor->GetGateParameterList(index)
                                                                 : nullptr);
            continue;
        }
        if (unit == UNIT_INSERT_1 || unit == UNIT_INSERT_2)
        {
            // Send, return and direct path in the channel's 128 words.
            const bool first = unit == UNIT_INSERT_1;
            const UWORD base = UWORD(128 * index);
            mInserts[first ? 0 : 1] = std::make_unique<cInsertDriver>(
                name.c_str(), storage, inputProcessor, UWORD(base + (first ? 116 : 119)),
                UWORD(base + (first ? 61 : 117)), UWORD(base + (first ? 62 : 118)), false);
            continue;
        }
        if (unit == UNIT_DIRECT_OUTPUT)
        {
            // The trim coefficient, word 120 of the channel's 128.
            mDirectOutput = std::make_unique<cDirectOutputDriver>(name.c_str(), index, storage, inputProcessor,
                                                                  UWORD(128 * index + 120));
            continue;
        }
        if (unit == UNIT_PROCESSING_ORDERING_SELECT)
        {
            mProcessingOrder = std::make_unique<cProcessingOrderingSelectDriver>(
                name.c_str(), storage, inputProcessor,
                inputProcessor ? inputProcessor->GetInputFlagAddressList() : nullptr, index);
            continue;
        }
        if (unit == UNIT_STEREO_IMAGE)
        {
            // The own-signal gain at word 0 of the channel, the partner's at 1.
            mStereoImage = std::make_unique<cStereoImageDriver>(
                name.c_str(), index % 2 == 0, storage, index, inputProcessor,
                inputProcessor ? inputProcessor->GetStereoImageInputCoeffAddress(index) : cFPGAAudioProc::INVALID_ADDRESS,
                inputProcessor ? inputProcessor->GetStereoImageStereoContributionCoeffAddress(index)
                               : cFPGAAudioProc::INVALID_ADDRESS);
            continue;
        }
        if (unit == UNIT_GATE_SIDE_CHAIN_SOURCE || unit == UNIT_COMPRESSOR_SIDE_CHAIN_SOURCE)
        {
            // Flag bits: the gate's stereo and self-key 5 and 6, the
            // compressor's 3 and 4.
            const bool compressor = unit == UNIT_COMPRESSOR_SIDE_CHAIN_SOURCE;
            const sInputFlagAddressList *flags = inputProcessor ? inputProcessor->GetInputFlagAddressList() : nullptr;
            const int stereoEntry = compressor ? 3 : 5;
            mSideChainSelects[compressor ? 1 : 0] = std::make_unique<cSideChainSelectDriver>(
                name.c_str(), channelMapper, AUDIO_CHANNEL_INPUT, index, compressor, storage, inputProcessor,
                flags ? flags->mEntries[stereoEntry] : 0u, flags ? flags->mEntries[stereoEntry + 1] : 0u, false);
            continue;
        }
        if (unit == UNIT_COMPRESSOR)
        {
            // Side-chain biquads from word 63 of the channel's 128.
            mCompressor = std::make_unique<cCompressorDriver>(
                name.c_str(), storage, inputProcessor,
                inputProcessor ? inputProcessor->GetCompParameterList(index) : nullptr, UWORD(128 * index + 63),
                UWORD(index), false);
            continue;
        }
        const std::vector<qint64> *fields = InputChannelDetail::INPUT_UNIT_KINDS[u].mStoredFields;
        mUnits[u] = fields ? MakeAudioCorePlaceholder(name.c_str(), UnitParameterCount(unit), &storage, *fields)
                           : MakeAudioCorePlaceholder(name.c_str(), UnitParameterCount(unit));
    }
}

cInputChannel::~cInputChannel()
{
    // Units go in reverse order of creation; none of them reaches the mapper.
    for (int u = NUMBER_OF_UNITS - 1; u >= 0; --u)
    {
        if (u == UNIT_DELAY)
            mDelay.reset();
        else if (u == UNIT_COMPRESSOR)
            mCompressor.reset();
        else if (u == UNIT_GATE)
            mGate.reset();
        else if (u == UNIT_PROCESSING_ORDERING_SELECT)
            mProcessingOrder.reset();
        else if (u == UNIT_GATE_SIDE_CHAIN_SOURCE || u == UNIT_COMPRESSOR_SIDE_CHAIN_SOURCE)
            mSideChainSelects[u == UNIT_COMPRESSOR_SIDE_CHAIN_SOURCE ? 1 : 0].reset();
        else if (u == UNIT_STEREO_IMAGE)
            mStereoImage.reset();
        else if (u == UNIT_DIRECT_OUTPUT)
            mDirectOutput.reset();
        else if (u == UNIT_INSERT_1 || u == UNIT_INSERT_2)
            mInserts[u == UNIT_INSERT_1 ? 0 : 1].reset();
        else if (u == UNIT_DIGITAL_ATTENUATOR)
            mAttenuator.reset();
        mUnits[u].reset();
    }
}

cAudioObject *cInputChannel::GetUnit(eUnit unit) const
{
    if (unit == UNIT_DIGITAL_ATTENUATOR)
        return mAttenuator ? mAttenuator->GetUnit() : nullptr;
    if (unit == UNIT_DELAY)
        return mDelay ? mDelay->GetUnit() : nullptr;
    if (unit == UNIT_COMPRESSOR)
        return mCompressor ? mCompressor->GetUnit() : nullptr;
    if (unit == UNIT_GATE)
        return mGate ? mGate->GetUnit() : nullptr;
    if (unit == UNIT_PROCESSING_ORDERING_SELECT)
        return mProcessingOrder ? mProcessingOrder->GetUnit() : nullptr;
    if (unit == UNIT_STEREO_IMAGE)
        return mStereoImage ? mStereoImage->GetUnit() : nullptr;
    if (unit == UNIT_GATE_SIDE_CHAIN_SOURCE || unit == UNIT_COMPRESSOR_SIDE_CHAIN_SOURCE)
    {
        const auto &select = mSideChainSelects[unit == UNIT_COMPRESSOR_SIDE_CHAIN_SOURCE ? 1 : 0];
        return select ? select->GetUnit() : nullptr;
    }
    if (unit == UNIT_DIRECT_OUTPUT)
        return mDirectOutput ? mDirectOutput->GetUnit() : nullptr;
    if (unit == UNIT_INSERT_1 || unit == UNIT_INSERT_2)
    {
        const std::unique_ptr<cInsertDriver> &insert = mInserts[unit == UNIT_INSERT_1 ? 0 : 1];
        return insert ? insert->GetUnit() : nullptr;
    }
    return unit >= 0 && unit < NUMBER_OF_UNITS ? mUnits[unit].get() : nullptr;
}

void cInputChannel::RecallFilterChanged(const sInputSceneSafeRecallFilter &filter)
{
    // The channel's own flags follow its 486 mixing flags: the attenuator
    // first, the delay ninth.
    if (mAttenuator)
        mAttenuator->SetRecallFilter(filter.mProcessing[0] != 0);
    if (mDelay)
        mDelay->SetRecallFilter(filter.mProcessing[8] != 0);
    if (mCompressor)
        mCompressor->SetRecallFilter(filter.mProcessing[InputChannelDetail::SAFE_COMPRESSOR] != 0);
    if (mGate)
        mGate->SetRecallFilter(filter.mProcessing[InputChannelDetail::SAFE_GATE] != 0);
}

void cInputChannel::Reset()
{
    if (mAttenuator)
        mAttenuator->Reset();
    if (mDelay)
        mDelay->Reset();
    if (mCompressor)
        mCompressor->Reset();
    if (mGate)
        mGate->Reset();
    for (const std::unique_ptr<cInsertDriver> &insert : mInserts)
        if (insert)
            insert->Reset();
    if (mProcessingOrder)
        mProcessingOrder->Reset();
}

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
    cAudioObject *object = GetUnit(unit);
    return object ? object->GetName() : "";
}

void cInputChannel::SetAudioObjectsAllowInformOtherObjects(bool allow)
{
    for (int u = 0; u < NUMBER_OF_UNITS; ++u)
        if (cAudioObject *unit = GetUnit(eUnit(u)))
            unit->SetInformSwitch(allow);
}

void cInputChannel::SetPairedInputChannel(cInputChannel *partner)
{
    mPartner = partner;
    if (partner && mGate && partner->mGate && mGate->GetUnit() && !mGate->GetUnit()->GetPairedUnit())
        mGate->GetUnit()->SetPairedUnit(partner->mGate->GetUnit());
}

void cInputChannel::SetStereoMode(bool stereo, bool reconfiguring)
{
    mStereo = stereo;
    if (mGate && mGate->GetUnit())
        mGate->GetUnit()->SetStereoMode(stereo, !reconfiguring);
}

void cInputChannel::PushAllUnitSettings()
{
    if (mGate && mGate->GetUnit())
        mGate->GetUnit()->PushAllUnitSettings();
}
