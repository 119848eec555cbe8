// Patch messages of every destination other than the input channels: local,
// option-card, Zorvane, remote I/O and VJ outputs, the dynamics and serial-I/O
// inputs, the input and mix insert returns, the mix external inputs, the
// talkback input, the FX rack and the external talk-to-PAFL inputs. Each
// message carries its whole table; only records that differ are stored.
#include "RirizOdu/Core/ChannelMapper.h"
#include "RirizOdu/Core/ChannelMapperSeams.h"

#include "JTNet/Core/Trace.h"

using namespace ChannelMapperProtocol;

namespace ChannelMapperOutputPatchDetail
{
constexpr int MIX_EXTERNAL_INPUT_BASE = 64;
constexpr int MIX_INSERT_RETURN_BASE = 192;
constexpr int INSERT_RETURN_1_BASE = 512;
constexpr int INSERT_RETURN_2_BASE = 896;

bool IsInternalReturn(const sAudioSource &source)
{
    return source.mSourceType == SOURCE_FX_RETURN || source.mSourceType == SOURCE_DYNAMICS_UNIT;
}

// Flags of an output-polarity row as the decoders take them.
struct sPolarities
{
    sPolarities(const UBYTE *flags, int count)
    {
        for (int k = 0; k < count && k < 32; ++k)
            mValues[k] = flags && flags[k] != 0;
    }
    bool mValues[32] = {};
};
} // namespace ChannelMapperOutputPatchDetail

using namespace ChannelMapperOutputPatchDetail;

int cChannelMapper::OutputPatchLength(UWORD parameter)
{
    auto records = [](int count) { return AUDIO_SOURCE_WIRE_SIZE * count; };
    static constexpr int MIX_COUNTS[7] = {NUMBER_OF_MONO_MIXES, NUMBER_OF_STEREO_MIXES, NUMBER_OF_MONO_MIXES,
                                          NUMBER_OF_STEREO_MIXES, NUMBER_OF_MAINS, NUMBER_OF_MONO_MIXES,
                                          NUMBER_OF_STEREO_MIXES};
    if (parameter >= P_MONO_GROUP_EXTERNAL_INPUTS && parameter <= P_STEREO_MATRIX_EXTERNAL_INPUTS)
        return records(MIX_COUNTS[parameter - P_MONO_GROUP_EXTERNAL_INPUTS]);
    if (parameter >= P_MONO_GROUP_INSERT_RETURNS && parameter <= P_STEREO_MATRIX_INSERT_RETURNS)
        return records(MIX_COUNTS[parameter - P_MONO_GROUP_INSERT_RETURNS]);
    if (parameter >= P_FIRST_IO_MODULE_OUTPUT_PATCH && parameter < P_FIRST_IO_MODULE_OUTPUT_PATCH + NUMBER_OF_IO_MODULES)
        return records(NUMBER_OF_IO_MODULE_OUTPUTS);
    switch (parameter)
    {
    case P_LOCAL_OUTPUT_PATCH:
        return records(NUMBER_OF_LOCAL_OUTPUTS);
    case P_INPUT_INSERT_RETURN_1_PATCH:
    case P_INPUT_INSERT_RETURN_2_PATCH:
        return records(NUMBER_OF_INPUT_CHANNELS);
    case P_ZORVANE_OUTPUT_PATCH:
        return records(NUMBER_OF_ZORVANE_OUTPUTS);
    case P_STROND_1_OUTPUT_PATCH:
    case P_STROND_2_OUTPUT_PATCH:
        return records(NUMBER_OF_STROND_OUTPUTS);
    case P_VJ_OUTPUT_PATCH:
        return records(NUMBER_OF_VJ_OUTPUTS);
    case P_RACK_PATCH:
        return records(NUMBER_OF_FX_RACK_INPUTS);
    case P_TALKBACK_PATCH:
        return records(1);
    case P_EXTERNAL_TALK_TO_PAFL_PATCH:
        return records(NUMBER_OF_EXTERNAL_TALK_TO_PAFL);
    case P_DYNAMICS_UNIT_PATCH:
        return records(NUMBER_OF_DYNAMICS_UNITS);
    case P_IMX6_PATCH:
        return records(NUMBER_OF_IMX6_INPUTS);
    default:
        return 0;
    }
}

bool cChannelMapper::HandleOutputPatch(cJTNetMessage &message)
{
    const UWORD parameter = message.mMethod;
    const int needed = OutputPatchLength(parameter);
    if (needed == 0)
        return false;
    if (IsShortParameter(message, needed))
        return true;
    int pos = 0;
    bool check = true;
    if (parameter >= P_MONO_GROUP_EXTERNAL_INPUTS && parameter <= P_STEREO_MATRIX_EXTERNAL_INPUTS)
        MixExternalInputPatch(message, pos, parameter - P_MONO_GROUP_EXTERNAL_INPUTS);
    else if (parameter >= P_MONO_GROUP_INSERT_RETURNS && parameter <= P_STEREO_MATRIX_INSERT_RETURNS)
        MixInsertReturnPatch(message, pos, parameter - P_MONO_GROUP_INSERT_RETURNS);
    else if (parameter >= P_FIRST_IO_MODULE_OUTPUT_PATCH &&
             parameter < P_FIRST_IO_MODULE_OUTPUT_PATCH + NUMBER_OF_IO_MODULES)
        IOModuleOutputPatch(message, pos, UBYTE(parameter - P_FIRST_IO_MODULE_OUTPUT_PATCH));
    else
    {
        switch (parameter)
        {
        case P_LOCAL_OUTPUT_PATCH:
            LocalOutputPatch(message, pos);
            break;
        case P_INPUT_INSERT_RETURN_1_PATCH:
            IPChannelInsertReturnPatch(message, pos, 1);
            break;
        case P_INPUT_INSERT_RETURN_2_PATCH:
            IPChannelInsertReturnPatch(message, pos, 2);
            break;
        case P_ZORVANE_OUTPUT_PATCH:
            ZorvaneOutputPatch(message, pos);
            break;
        case P_STROND_1_OUTPUT_PATCH:
            StrondOutputPatch(message, pos, 1);
            break;
        case P_STROND_2_OUTPUT_PATCH:
            StrondOutputPatch(message, pos, 2);
            break;
        case P_RACK_PATCH:
            RackPatch(message, pos);
            break;
        case P_VJ_OUTPUT_PATCH:
            VJOutputPatch(message, pos);
            check = false;
            break;
        case P_TALKBACK_PATCH:
            TalkbackPatch(message, pos);
            check = false;
            break;
        case P_EXTERNAL_TALK_TO_PAFL_PATCH:
            ExternalTalkToPAFLPatch(message, pos, 5);
            check = false;
            break;
        case P_DYNAMICS_UNIT_PATCH:
            DynamicsUnitPatch(message, pos);
            check = false;
            break;
        case P_IMX6_PATCH:
            iMX6Patch(message, pos);
            check = false;
            break;
        default:
            return false;
        }
    }
    if (check)
        CheckForLongReturnsSendsAndInsertedFX();
    InformSourceParameter(message);
    return true;
}

bool cChannelMapper::LocalOutputPatch(const cJTNetMessage &message, int &pos)
{
    const sPolarities polarities(mOutputPolarity[0], NUMBER_OF_LOCAL_OUTPUTS);
    return RouterOutputPatch(message, pos, mStageBoxOutputSources, &mDirty[DIRTY_LOCAL_OUTPUTS],
                             NUMBER_OF_LOCAL_OUTPUTS, PortIndex(PORT_STAGEBOX, 0), polarities.mValues);
}

bool cChannelMapper::StrondOutputPatch(const cJTNetMessage &message, int &pos, int link)
{
    const bool second = link == 2;
    const sPolarities polarities(mOutputPolarity[second ? 2 : 1], NUMBER_OF_STROND_OUTPUTS);
    return RouterOutputPatch(message, pos, second ? mStrond2OutputSources : mStrond1OutputSources,
                             &mDirty[second ? DIRTY_STROND_2_OUTPUTS : DIRTY_STROND_1_OUTPUTS],
                             NUMBER_OF_STROND_OUTPUTS, PortIndex(PORT_STROND, second ? 32 : 0), polarities.mValues);
}

bool cChannelMapper::VJOutputPatch(const cJTNetMessage &message, int &pos)
{
    return RouterOutputPatch(message, pos, mVJOutputSources, &mDirty[DIRTY_VJ_OUTPUTS], NUMBER_OF_VJ_OUTPUTS,
                             PortIndex(PORT_STROND, 148), nullptr);
}

bool cChannelMapper::DynamicsUnitPatch(const cJTNetMessage &message, int &pos)
{
    return RouterOutputPatch(message, pos, mDynamicsInputSources, &mDirty[DIRTY_DYNAMICS_UNIT_PATCH],
                             NUMBER_OF_DYNAMICS_UNITS, PortIndex(PORT_DYNAMICS_PROCESSOR, 0), nullptr);
}

bool cChannelMapper::iMX6Patch(const cJTNetMessage &message, int &pos)
{
    return RouterOutputPatch(message, pos, miMX6InputSources, &mDirty[DIRTY_IMX6_PATCH], NUMBER_OF_IMX6_INPUTS,
                             PortIndex(PORT_SERIAL_IO, 0), nullptr);
}

bool cChannelMapper::IOModuleOutputPatch(const cJTNetMessage &message, int &pos, UBYTE slot)
{
    if (slot >= NUMBER_OF_IO_MODULES)
        return false;
    return IOPortOutputPatch(message, pos, mIOModuleOutputSources[slot],
                             &mDirty[DIRTY_IO_MODULE_1_OUTPUTS + NUMBER_OF_IO_MODULE_OUTPUTS * slot],
                             GetChannelMapIndex(eChannelMapperPorts(PORT_IO_MODULE_1 + slot)), slot);
}

bool cChannelMapper::ZorvaneOutputPatch(const cJTNetMessage &message, int &pos)
{
    if (pos < 0 || pos + AUDIO_SOURCE_WIRE_SIZE * NUMBER_OF_ZORVANE_OUTPUTS > message.GetLength())
    {
        ERR_TRACE("Zorvane output patch at %d runs past a message of %d bytes", pos, message.GetLength());
        return false;
    }
    const UWORD first = PortIndex(PORT_ZORVANE, 0);
    bool changed = false;
    changed |= RouterOutputPatch(message, pos, mZorvaneOutputSources, &mDirty[DIRTY_ZORVANE_OUTPUTS], 14, first,
                                 nullptr);
    // Outputs 14 and 15 carry the surface's headphone PAFL.
    pos += 2 * AUDIO_SOURCE_WIRE_SIZE;
    changed |= RouterOutputPatch(message, pos, mZorvaneOutputSources + 16, &mDirty[DIRTY_ZORVANE_OUTPUTS + 16], 32,
                                 UWORD(first + 16), nullptr);
    // Two blocks of 128 that a virtual sound check may be recording to.
    for (int block = 0; block < 2; ++block)
    {
        const int base = block == 0 ? 48 : 176;
        const UBYTE port = block == 0 ? 3 : 4;
        for (int k = 0; k < 128; ++k, pos += AUDIO_SOURCE_WIRE_SIZE)
        {
            sAudioSource &stored = mZorvaneOutputSources[base + k];
            const sAudioSource record = ReadCheckedSource(message, pos, stored);
            if (stored.IsSameSource(record) || !CanUpdateEvenIfInsertSend(stored, record))
                continue;
            stored = record;
            SetDirty(DIRTY_ZORVANE_OUTPUTS + base + k);
            changed = true;
            const bool recording = *mVirtualSoundCheckPort == port && VirtualOutputActive(UBYTE(k));
            ConfigurePatchBay(recording ? VirtualOutputSource(UBYTE(k)) : record, UWORD(first + base + k), 0, false);
        }
    }
    changed |= RouterOutputPatch(message, pos, mZorvaneOutputSources + 304, &mDirty[DIRTY_ZORVANE_OUTPUTS + 304], 2,
                                 UWORD(first + 304), nullptr);
    // The outputs past the used ones are carried but never taken.
    pos += (NUMBER_OF_ZORVANE_OUTPUTS - ZORVANE_OUTPUTS_USED) * AUDIO_SOURCE_WIRE_SIZE;
    return changed;
}

bool cChannelMapper::IPChannelInsertReturnPatch(const cJTNetMessage &message, int &pos, int which)
{
    const bool second = which == 2;
    sAudioSource *table = second ? mInsertReturn2Sources : mInsertReturn1Sources;
    const bool changed =
        RouterOutputPatch(message, pos, table, &mDirty[second ? DIRTY_INPUT_INSERT_RETURN_2 : DIRTY_INPUT_INSERT_RETURN_1],
                          NUMBER_OF_INPUT_CHANNELS,
                          InputProcessorIndex(UWORD(second ? INSERT_RETURN_2_BASE : INSERT_RETURN_1_BASE)), nullptr);
    if (!changed)
        return false;
    // Every socket used as a return goes back to 0 dB, not only the changed one.
    for (int i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
    {
        const sAudioSource &source = table[i];
        const bool assigned = source.mSourceType != SOURCE_MUTED_CHANNEL;
        const bool internal = assigned && IsInternalReturn(source);
        if (mInsertTargets)
        {
            if (second)
                mInsertTargets->AssignInputInsert2(UBYTE(i), assigned, internal);
            else
                mInsertTargets->AssignInputInsert1(UBYTE(i), assigned, internal);
        }
        if (!assigned)
            continue;
        LinkMicPreToZerodB(source, false);
        LinkMicPreToZerodB(source, true);
    }
    return true;
}

cChannelMapper::sMixKind cChannelMapper::MixKind(int kind) const
{
    const sMixerConfigurationSettings &c = mMixerConfiguration;
    switch (kind)
    {
    case 0:
        return {MONO_GROUP_CHANNEL, mMonoGroupExternalInputs, mMonoGroupInsertReturns,
                DIRTY_MONO_GROUP_EXTERNAL_INPUTS, DIRTY_MONO_GROUP_INSERT_RETURNS, NUMBER_OF_MONO_MIXES,
                c.mNumberOfMonoGroups, false};
    case 1:
        return {STEREO_GROUP_CHANNEL, mStereoGroupExternalInputs, mStereoGroupInsertReturns,
                DIRTY_STEREO_GROUP_EXTERNAL_INPUTS, DIRTY_STEREO_GROUP_INSERT_RETURNS, NUMBER_OF_STEREO_MIXES,
                c.mNumberOfStereoGroups, true};
    case 2:
        return {MONO_AUX_CHANNEL, mMonoAuxExternalInputs, mMonoAuxInsertReturns, DIRTY_MONO_AUX_EXTERNAL_INPUTS,
                DIRTY_MONO_AUX_INSERT_RETURNS, NUMBER_OF_MONO_MIXES, c.mNumberOfMonoAuxes, false};
    case 3:
        return {STEREO_AUX_CHANNEL, mStereoAuxExternalInputs, mStereoAuxInsertReturns,
                DIRTY_STEREO_AUX_EXTERNAL_INPUTS, DIRTY_STEREO_AUX_INSERT_RETURNS, NUMBER_OF_STEREO_MIXES,
                c.mNumberOfStereoAuxes, true};
    case 4:
        return {MAIN_CHANNEL, mMainExternalInputs, mMainInsertReturns, DIRTY_MAIN_EXTERNAL_INPUTS,
                DIRTY_MAIN_INSERT_RETURNS, NUMBER_OF_MAINS, c.GetNumberOfMainMixChannels(), false};
    case 5:
        return {MONO_MATRIX_CHANNEL, mMonoMatrixExternalInputs, mMonoMatrixInsertReturns,
                DIRTY_MONO_MATRIX_EXTERNAL_INPUTS, DIRTY_MONO_MATRIX_INSERT_RETURNS, NUMBER_OF_MONO_MIXES,
                c.mNumberOfMonoMatrices, false};
    default:
        return {STEREO_MATRIX_CHANNEL, mStereoMatrixExternalInputs, mStereoMatrixInsertReturns,
                DIRTY_STEREO_MATRIX_EXTERNAL_INPUTS, DIRTY_STEREO_MATRIX_INSERT_RETURNS, NUMBER_OF_STEREO_MIXES,
                c.mNumberOfStereoMatrices, true};
    }
}

bool cChannelMapper::MixExternalInputPatch(const cJTNetMessage &message, int &pos, int kindIndex)
{
    const sMixKind kind = MixKind(kindIndex);
    if (!kind.mExternalInputs || pos < 0 || pos + AUDIO_SOURCE_WIRE_SIZE * kind.mTableSize > message.GetLength())
        return false;
    const UWORD base = PortIndex(PORT_MIX_PROCESSOR, MIX_EXTERNAL_INPUT_BASE);
    bool changed = false;
    for (int k = 0; k < kind.mTableSize; ++k, pos += AUDIO_SOURCE_WIRE_SIZE)
    {
        sAudioSource &stored = kind.mExternalInputs[k];
        const sAudioSource record = ReadCheckedSource(message, pos, stored);
        if (stored.IsSameSource(record))
            continue;
        changed = true;
        const UBYTE mix = k < kind.mConfigured ? mMixerConfiguration.GetNumberOfMixChannel(kind.mType, UBYTE(k))
                                               : sMixerConfigurationSettings::NO_MIX;
        if (mix >= NUMBER_OF_MONO_MIXES)
        {
            // Kept for a configuration that has this mix.
            stored = record;
            SetDirty(kind.mExternalInputFlags + k);
            continue;
        }
        const bool right = kind.mStereo && mix + 1 < NUMBER_OF_MONO_MIXES;
        if (mChannelSelectorManager)
        {
            mChannelSelectorManager->LinkExternalInput(mix, true);
            if (right)
                mChannelSelectorManager->LinkExternalInput(UBYTE(mix + 1), true);
        }
        SetDirty(kind.mExternalInputFlags + k);
        stored = record;
        if (mChannelSelectorManager)
        {
            mChannelSelectorManager->LinkExternalInput(mix, false);
            if (right)
                mChannelSelectorManager->LinkExternalInput(UBYTE(mix + 1), false);
        }
        // Talkback or the signal generator owns the external input for now.
        if ((mTalk && GetTalkbackAssignedAnyActiveGroup(mix)) || mSignalGeneratorMixAssigns[mix])
            continue;
        ConfigurePatchBay(record, UWORD(base + mix), 0, false);
        if (right)
            ConfigurePatchBay(record, UWORD(base + mix + 1), IsMonoMixSource(record) ? 0 : 1, false);
    }
    return changed;
}

bool cChannelMapper::MixInsertReturnPatch(const cJTNetMessage &message, int &pos, int kindIndex)
{
    const sMixKind kind = MixKind(kindIndex);
    if (!kind.mInsertReturns || pos < 0 || pos + AUDIO_SOURCE_WIRE_SIZE * kind.mTableSize > message.GetLength())
        return false;
    const UWORD base = PortIndex(PORT_MIX_PROCESSOR, MIX_INSERT_RETURN_BASE);
    bool changed = false;
    for (int k = 0; k < kind.mTableSize; ++k, pos += AUDIO_SOURCE_WIRE_SIZE)
    {
        sAudioSource &stored = kind.mInsertReturns[k];
        const sAudioSource record = ReadCheckedSource(message, pos, stored);
        if (stored.IsSameSource(record))
            continue;
        stored = record;
        SetDirty(kind.mInsertReturnFlags + k);
        changed = true;
        const UBYTE mix = k < kind.mConfigured ? mMixerConfiguration.GetNumberOfMixChannel(kind.mType, UBYTE(k))
                                               : sMixerConfigurationSettings::NO_MIX;
        if (mix >= NUMBER_OF_MONO_MIXES)
            continue;
        const bool right = kind.mStereo && mix + 1 < NUMBER_OF_MONO_MIXES;
        const bool assigned = record.mSourceType != SOURCE_MUTED_CHANNEL;
        const bool internal = assigned && IsInternalReturn(record);
        if (mInsertTargets)
        {
            mInsertTargets->AssignMixInsert(mix, assigned, internal);
            if (right)
                mInsertTargets->AssignMixInsert(UBYTE(mix + 1), assigned, internal);
        }
        if (assigned)
        {
            LinkMicPreToZerodB(record, false);
            LinkMicPreToZerodB(record, true);
            if (right)
            {
                const sAudioSource partner = {record.mSourceType, UWORD(record.mSourceNumber + 1), 0};
                LinkMicPreToZerodB(partner, false);
                LinkMicPreToZerodB(partner, true);
            }
        }
        ConfigurePatchBay(record, UWORD(base + mix), 0, false);
        if (right)
            ConfigurePatchBay(record, UWORD(base + mix + 1), 1, false);
    }
    return changed;
}

bool cChannelMapper::TalkbackPatch(const cJTNetMessage &message, int &pos)
{
    if (pos < 0 || pos + AUDIO_SOURCE_WIRE_SIZE > message.GetLength())
        return false;
    const sAudioSource record = ReadCheckedSource(message, pos, *mTalkbackSource);
    pos += AUDIO_SOURCE_WIRE_SIZE;
    const bool changed = !mTalkbackSource->IsSameSource(record);
    if (changed)
    {
        *mTalkbackSource = record;
        SetDirty(DIRTY_TALKBACK_SOURCE);
    }
    ConfigurePatchBay(*mTalkbackSource, PortIndex(PORT_MONITOR_PROCESSOR, 16), 0, false);
    return changed;
}

bool cChannelMapper::RackPatch(const cJTNetMessage &message, int &pos)
{
    if (pos < 0 || pos + AUDIO_SOURCE_WIRE_SIZE * NUMBER_OF_FX_RACK_INPUTS > message.GetLength())
        return false;
    bool changed = false;
    for (int k = 0; k < NUMBER_OF_FX_RACK_INPUTS; ++k, pos += AUDIO_SOURCE_WIRE_SIZE)
    {
        sAudioSource &stored = mFXRackInputSources[k];
        const sAudioSource record = ReadCheckedSource(message, pos, stored);
        if (stored.IsSameSource(record) || !CanUpdateEvenIfInsertSend(stored, record))
            continue;
        stored = record;
        SetDirty(DIRTY_RACK_PATCH + k);
        changed = true;
    }
    if (changed)
        ConfigureRackInputPatchBay();
    return changed;
}

sAudioSource cChannelMapper::LegacyExternalTalkToPAFLValidationLHS(const sAudioSource &source)
{
    sAudioSource left = source;
    switch (source.mSourceType)
    {
    case SOURCE_STEREO_GROUP:
    case SOURCE_STEREO_AUX:
    case SOURCE_STEREO_MATRIX:
    case SOURCE_FX_RETURN:
        if (left.mSourceNumber % 2)
            --left.mSourceNumber;
        break;
    case SOURCE_MAIN:
        if (left.mSourceNumber == 1 || left.mSourceNumber == 5)
            --left.mSourceNumber;
        break;
    case SOURCE_ZORVANE_INPUT:
        if (left.mSourceNumber == 301)
            left.mSourceNumber = 300;
        break;
    default:
        break;
    }
    return left;
}

sAudioSource cChannelMapper::LegacyExternalTalkToPAFLValidationRHS(const sAudioSource &left)
{
    sAudioSource right = left;
    switch (left.mSourceType)
    {
    case SOURCE_STEREO_GROUP:
    case SOURCE_STEREO_AUX:
    case SOURCE_STEREO_MATRIX:
    case SOURCE_FX_RETURN:
        ++right.mSourceNumber;
        break;
    case SOURCE_MAIN:
        if (right.mSourceNumber == 0 || right.mSourceNumber == 4)
            ++right.mSourceNumber;
        break;
    case SOURCE_ZORVANE_INPUT:
        if (right.mSourceNumber == 300)
            right.mSourceNumber = 301;
        break;
    default:
        break;
    }
    return right;
}

bool cChannelMapper::ExternalTalkToPAFLPatch(const cJTNetMessage &message, int &pos, UBYTE version)
{
    const bool current = version >= 4;
    const int bytes = current ? AUDIO_SOURCE_WIRE_SIZE * NUMBER_OF_EXTERNAL_TALK_TO_PAFL
                              : AUDIO_SOURCE_WIRE_SIZE * (NUMBER_OF_EXTERNAL_TALK_TO_PAFL / 2) + 6;
    if (pos < 0 || pos + bytes > message.GetLength())
    {
        ERR_TRACE("External talk-to-PAFL patch at %d runs past a message of %d bytes", pos, message.GetLength());
        return false;
    }
    bool changed = false;
    auto store = [&](int k, const sAudioSource &record) {
        if (mExternalTalkToPAFLSources[k].IsSameSource(record))
            return;
        mExternalTalkToPAFLSources[k] = record;
        SetDirty(DIRTY_EXTERNAL_TALK_TO_PAFL + k);
        changed = true;
    };
    if (current)
    {
        for (int k = 0; k < NUMBER_OF_EXTERNAL_TALK_TO_PAFL; ++k, pos += AUDIO_SOURCE_WIRE_SIZE)
            store(k, ReadCheckedSource(message, pos, mExternalTalkToPAFLSources[k]));
    }
    else
    {
        for (int j = 0; j < NUMBER_OF_EXTERNAL_TALK_TO_PAFL / 2; ++j, pos += AUDIO_SOURCE_WIRE_SIZE)
        {
            const sAudioSource left = LegacyExternalTalkToPAFLValidationLHS(
                ReadCheckedSource(message, pos, mExternalTalkToPAFLSources[2 * j]));
            store(2 * j, left);
            store(2 * j + 1, LegacyExternalTalkToPAFLValidationRHS(left));
        }
        pos += 6;
    }
    ConfigureExternalTalkToPAFLPatchBay();
    return changed;
}

void cChannelMapper::InformObjectsOfChannelPatch(UWORD parameter, int count, const sAudioSource *records)
{
    if (!records || count <= 0 || GetNumberOfInformListItems(parameter) == 0)
        return;
    cJTNetMessage payload{UWORD(AUDIO_SOURCE_WIRE_SIZE * count)};
    payload.SetLength(UWORD(AUDIO_SOURCE_WIRE_SIZE * count));
    for (int k = 0; k < count; ++k)
        WriteAudioSource(payload, AUDIO_SOURCE_WIRE_SIZE * k, records[k]);
    Publish(parameter, payload);
}

void cChannelMapper::FillInMessageData(const sAudioSource *records, int count, int &pos)
{
    for (int k = 0; k < count; ++k, pos += AUDIO_SOURCE_WIRE_SIZE)
        WriteAudioSource(mMessage, pos, records[k]);
}
