// The patch bay's side of a reconfiguration: the stereo alignment rule, the
// repair of input pairs and stereo mains that break it, and the re-mapping
// of talkback and re-patching after a new mixer configuration.
#include "RirizOdu/Core/ChannelMapper.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/ChannelMapperSeams.h"
#include "RirizOdu/Core/ZKIdentification.h"

#include <cstring>

namespace ChannelMapperReconfigurationDetail
{
// Overwrites the record in place, so anything still needed from its old type or number has to be
// read before the call.
void Mute(sAudioSource &record)
{
    record = NO_AUDIO_SOURCE;
}
} // namespace ChannelMapperReconfigurationDetail

// Returns true when the records at left and left + 1 cannot serve as one stereo pair. It reads
// left + 1 unchecked, so left must not be the last record of the table.
bool cChannelMapper::AreStereoAlignmentRulesBroken(const sAudioSource *table, int left)
{
    const sAudioSource &l = table[left];
    const sAudioSource &r = table[left + 1];
    // From here on both types are equal, which is why the switch looks at the left record alone.
    if (l.mSourceType != r.mSourceType)
        return true;
    switch (l.mSourceType)
    {
    // A mono mix has no left and right of its own, so both sides must carry the same mix: 3 and 3
    // passes, 2 and 3 is broken.
    case SOURCE_MONO_GROUP:
    case SOURCE_MONO_AUX:
    case SOURCE_MONO_MATRIX:
        return l.mSourceNumber != r.mSourceNumber;
    // The right number plays no part here: two muted records pass as long as the left number is
    // even.
    case SOURCE_MUTED_CHANNEL:
        return l.mSourceNumber % 2 != 0;
    // Monitor source 9 may feed both sides at once. All other numbers need the even and odd
    // neighbours, so 8 and 9 passes while 9 and 10 is broken.
    case SOURCE_MONITOR:
        return !((l.mSourceNumber == 9 && r.mSourceNumber == 9) ||
                 (l.mSourceNumber % 2 == 0 && r.mSourceNumber == l.mSourceNumber + 1));
    case SOURCE_SIGNAL_GENERATOR:
        return false;
    default:
        // Sources come in pairs starting at an even number: 4 and 5 passes, while 5 and 6, or 4
        // and 4, is broken.
        return !(l.mSourceNumber % 2 == 0 && r.mSourceNumber == l.mSourceNumber + 1);
    }
}

// Frees the dynamics units that the two returns at index and index + 1 come from, and reports
// whether a unit input was muted. It finds the units through the return records, so it has to run
// before the caller mutes those.
bool cChannelMapper::RemoveInsertAndRevertToNonDynamics(sAudioSource *table, eAudioSourceType sendType, int index)
{
    bool removed = false;
    for (int i = index; i <= index + 1; ++i)
    {
        if (table[i].mSourceType != SOURCE_DYNAMICS_UNIT)
            continue;
        // The unit number is in the low byte; the bits above it are ignored, so 0x0103 means unit
        // 3.
        const int unit = table[i].mSourceNumber & 0xFF;
        if (unit >= NUMBER_OF_DYNAMICS_UNITS)
            continue;
        sAudioSource &input = mDynamicsInputSources[unit];
        // The unit is released only while this very channel's send feeds it. An input that has
        // since been given another source stays patched.
        if (input.mSourceType == sendType && input.mSourceNumber == i)
        {
            ChannelMapperReconfigurationDetail::Mute(input);
            removed = true;
        }
    }
    return removed;
}

// Takes a broken pair off its FX units in two steps: the inputs fed by the pair's own sends are
// muted, then a unit whose other return is used elsewhere in the table is given to that channel.
// Like the dynamics version it reads the pair's returns, so it must run before they are muted. The
// result says whether a rack input record changed.
bool cChannelMapper::RemoveInsertAndRevertToNonDualFX(sAudioSource *table, int records, eAudioSourceType sendType,
                                                      int left)
{
    bool changed = false;
    auto freeUnit = [&](int side) {
        const sAudioSource &record = table[side];
        if (record.mSourceType != SOURCE_FX_RETURN)
            return;
        // Returns 2n and 2n + 1 belong to unit n, and so do the rack inputs of the same numbers:
        // return 7 is unit 3 with inputs 6 and 7.
        const int unit = record.mSourceNumber / 2;
        for (int input = 2 * unit; input <= 2 * unit + 1 && input < 2 * NUMBER_OF_FX_UNITS; ++input)
        {
            sAudioSource &fxInput = mFXRackInputSources[input];
            // Compares with one side at a time. If the left channel holds return 6 and its send
            // feeds input 6, that input is muted, while input 7 is muted here only if the left
            // send feeds it too.
            if (fxInput.mSourceType == sendType && fxInput.mSourceNumber == side)
            {
                ChannelMapperReconfigurationDetail::Mute(fxInput);
                changed = true;
            }
        }
    };
    // The unit's other return may serve another channel of the same table:
    // it takes the unit. The table is 128 input channels or the 6 mains, and
    // the records past a table belong to other tables.
    auto handOver = [&](int side) {
        const sAudioSource &record = table[side];
        if (record.mSourceType != SOURCE_FX_RETURN)
            return;
        const int n = record.mSourceNumber;
        // The other return of the same unit: 7 gives 6, and 6 gives 7.
        const int partner = n % 2 ? n - 1 : n + 1;
        const int unit = n / 2;
        for (int i = 0; i < records; ++i)
        {
            // The pair itself is passed over because the caller is about to mute both of its
            // returns. Without another holder of the partner return, the unit's inputs stay as the
            // first step left them.
            if (i == left || i == left + 1 || table[i].mSourceType != SOURCE_FX_RETURN ||
                table[i].mSourceNumber != partner)
                continue;
            for (int input = 2 * unit; input <= 2 * unit + 1 && input < 2 * NUMBER_OF_FX_UNITS; ++input)
            {
                // Both inputs of the unit get the one send of channel i, so the new holder feeds
                // left and right alike. The reserved field of each input is carried over from the
                // record being replaced.
                const sAudioSource send = {sendType, UWORD(i), mFXRackInputSources[input].mReserved};
                // The comparison has to come before the overwrite; afterwards every input would
                // look unchanged.
                if (!mFXRackInputSources[input].IsSameSource(send))
                    changed = true;
                mFXRackInputSources[input] = send;
            }
            // The new holder always ends on the unit's first return: a channel that had return 7
            // now has return 6.
            table[i].mSourceNumber = UWORD(2 * unit);
        }
    };
    freeUnit(left);
    freeUnit(left + 1);
    handOver(left);
    handOver(left + 1);
    return changed;
}

void cChannelMapper::ValidateInputsForStereoRules(int left, sStereoRepair &repair)
{
    using ChannelMapperReconfigurationDetail::Mute;
    // Only the tables, active sources and repair flags are changed here. Patching and informing
    // wait for TakeActionAfterInputStereoValidation, so many pairs can be repaired with a single
    // round of both.
    const int right = left + 1;
    // Remembered before the loop, because the loop itself copies the left channel's active source
    // to the right and the difference would then be lost.
    const bool activeDiffered = mActiveInputChannelSources[left] != mActiveInputChannelSources[right];
    repair.mActiveDiffer |= activeDiffered;
    for (int t = 0; t < 4; ++t)
    {
        sAudioSource *table = InputTable(t);
        // Active sources count from 1 and tables from 0: active source 2 means table 1 is the one
        // in use.
        const bool leftUsesTable = mActiveInputChannelSources[left] == t + 1;
        if (AreStereoAlignmentRulesBroken(table, left))
        {
            // A broken pair is muted in each of the four tables, whether or not the left channel
            // is listening to it; only the selector calls and the active source depend on that.
            repair.mSourceBroken[t] = true;
            if (leftUsesTable)
            {
                if (mChannelSelectorManager)
                {
                    mChannelSelectorManager->LinkInputMicPre(UBYTE(left), true);
                    mChannelSelectorManager->LinkInputMicPre(UBYTE(right), true);
                }
                // The left channel decides for the pair, so a right channel on source 3 moves to
                // source 1 when the left one is there.
                mActiveInputChannelSources[right] = mActiveInputChannelSources[left];
            }
            Mute(table[left]);
            Mute(table[right]);
        }
        else if (leftUsesTable && activeDiffered)
        {
            // The pair itself is sound and only the right channel's choice of table differs. The
            // call with true is made while the right channel still has its old active source, and
            // the one with false once it has the left channel's, so the assignment must stay
            // between them.
            if (mChannelSelectorManager)
                mChannelSelectorManager->LinkInputMicPre(UBYTE(right), true);
            mActiveInputChannelSources[right] = mActiveInputChannelSources[left];
            if (mChannelSelectorManager)
                mChannelSelectorManager->LinkInputMicPre(UBYTE(right), false);
        }
    }
    if (AreStereoAlignmentRulesBroken(mVirtualInputSources, left))
    {
        repair.mVirtualBroken = true;
        Mute(mVirtualInputSources[left]);
        Mute(mVirtualInputSources[right]);
    }
    // The two arrays run in step: entry k is the return table and the send type of the same insert
    // point.
    sAudioSource *returns[2] = {mInsertReturn1Sources, mInsertReturn2Sources};
    const eAudioSourceType sends[2] = {SOURCE_INPUT_INSERT_SEND_1, SOURCE_INPUT_INSERT_SEND_2};
    for (int k = 0; k < 2; ++k)
    {
        sAudioSource *table = returns[k];
        if (!AreStereoAlignmentRulesBroken(table, left))
            continue;
        repair.mInsertBroken[k] = true;
        // One FX return in the pair is enough to need the rack repair. This and the dynamics
        // repair below must precede the two Mute calls, which erase the unit numbers both of them
        // look up.
        if (table[left].mSourceType == SOURCE_FX_RETURN || table[right].mSourceType == SOURCE_FX_RETURN)
            repair.mDualFXRemoved |= RemoveInsertAndRevertToNonDualFX(table, NUMBER_OF_INPUT_CHANNELS, sends[k], left);
        // Needs no type test in front of it, since records that are not dynamics returns are
        // skipped inside.
        repair.mDynamicsRemoved |= RemoveInsertAndRevertToNonDynamics(table, sends[k], left);
        Mute(table[left]);
        Mute(table[right]);
        // The insert assignments of both channels are cleared along with the records, including a
        // side whose own return was acceptable.
        if (mInsertTargets)
            for (int side = left; side <= right; ++side)
            {
                if (k == 0)
                    mInsertTargets->AssignInputInsert1(UBYTE(side), false, false);
                else
                    mInsertTargets->AssignInputInsert2(UBYTE(side), false, false);
            }
    }
}

void cChannelMapper::TakeActionAfterInputStereoValidation(const sStereoRepair &repair)
{
    // A fault in any of the four tables leads to one re-patch of all inputs, while the loop below
    // informs only of the tables that were repaired.
    const bool anySource =
        repair.mSourceBroken[0] || repair.mSourceBroken[1] || repair.mSourceBroken[2] || repair.mSourceBroken[3];
    if (repair.mActiveDiffer || anySource || repair.mVirtualBroken)
        ConfigureInputPatchBay();
    // The parameter numbers of the four source tables are consecutive: t = 2 reports the third
    // table as P_INPUT_SOURCE_A + 2.
    for (int t = 0; t < 4; ++t)
        if (repair.mSourceBroken[t])
            InformObjectsOfChannelPatch(UWORD(ChannelMapperProtocol::P_INPUT_SOURCE_A + t), NUMBER_OF_INPUT_CHANNELS,
                                        InputTable(t));
    if (repair.mVirtualBroken)
        InformObjectsOfVirtualSoundCheckPatch();
    if (repair.mActiveDiffer)
        InformActiveInputSources();
    if (repair.mInsertBroken[0])
    {
        ConfigureInputInsertReturn1PatchBay();
        InformObjectsOfChannelPatch(ChannelMapperProtocol::P_INPUT_INSERT_RETURN_1_PATCH, NUMBER_OF_INPUT_CHANNELS,
                                    mInsertReturn1Sources);
    }
    if (repair.mInsertBroken[1])
    {
        ConfigureInputInsertReturn2PatchBay();
        InformObjectsOfChannelPatch(ChannelMapperProtocol::P_INPUT_INSERT_RETURN_2_PATCH, NUMBER_OF_INPUT_CHANNELS,
                                    mInsertReturn2Sources);
    }
    // Insert repairs can also have changed rack and dynamics inputs, which have patches and
    // parameters of their own.
    InformRackAndDynamicsRepairs(repair);
}

void cChannelMapper::InformRackAndDynamicsRepairs(const sStereoRepair &repair)
{
    // Each unit has two input records, hence twice the number of units. Either part is skipped
    // when no repair touched it.
    if (repair.mDualFXRemoved)
    {
        ConfigureRackInputPatchBay();
        InformObjectsOfChannelPatch(ChannelMapperProtocol::P_RACK_PATCH, 2 * NUMBER_OF_FX_UNITS,
                                    mFXRackInputSources);
    }
    if (repair.mDynamicsRemoved)
    {
        ConfigureDynamicsInputs();
        InformObjectsOfChannelPatch(ChannelMapperProtocol::P_DYNAMICS_UNIT_PATCH, NUMBER_OF_DYNAMICS_UNITS,
                                    mDynamicsInputSources);
    }
}

void cChannelMapper::NewInputStereoConfiguration()
{
    if (!gZKIdentification)
        return;
    const sInputConfigurationSettings &now = gZKIdentification->GetInputConfiguration();
    // One record gathers the faults of all pairs, so the action after the loop patches and informs
    // once however many pairs changed.
    sStereoRepair repair;
    // Only pairs that become stereo are repaired; a pair that becomes mono
    // keeps both records as they are.
    for (int k = 0; k < sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS; ++k)
        if (!IsInputPairStereo(k) && now.mStereo[k] != 0)
            ValidateInputsForStereoRules(2 * k, repair);
    // Also runs when no pair became stereo; with no flag raised it then changes nothing.
    TakeActionAfterInputStereoValidation(repair);
    // Stored last, after the loop has compared the old state with the new. Pairs that became mono
    // are recorded here too, without any repair.
    memcpy(mIPStereoConfiguration.mStereo, now.mStereo, sizeof mIPStereoConfiguration.mStereo);
}

void cChannelMapper::ValidateMainsForStereoRules(int left, UBYTE bus, sStereoRepair &repair)
{
    using ChannelMapperReconfigurationDetail::Mute;
    // left is an index into the mains tables and bus the mix number of the same main; the records
    // use the first, and the selector and insert calls use the second.
    if (AreStereoAlignmentRulesBroken(mMainExternalInputs, left))
    {
        repair.mExternalBroken = true;
        if (mChannelSelectorManager)
        {
            mChannelSelectorManager->LinkExternalInput(bus, true);
            mChannelSelectorManager->LinkExternalInput(UBYTE(bus + 1), true);
        }
        Mute(mMainExternalInputs[left]);
        Mute(mMainExternalInputs[left + 1]);
    }
    if (AreStereoAlignmentRulesBroken(mMainInsertReturns, left))
    {
        repair.mMainInsertBroken = true;
        // As for the inputs, units are released while the returns still name them, and only then
        // are both returns muted. NUMBER_OF_MAINS keeps the search for another holder inside the
        // mains table.
        if (mMainInsertReturns[left].mSourceType == SOURCE_FX_RETURN ||
            mMainInsertReturns[left + 1].mSourceType == SOURCE_FX_RETURN)
            repair.mDualFXRemoved |=
                RemoveInsertAndRevertToNonDualFX(mMainInsertReturns, NUMBER_OF_MAINS, SOURCE_MAIN_INSERT_SEND, left);
        repair.mDynamicsRemoved |= RemoveInsertAndRevertToNonDynamics(mMainInsertReturns, SOURCE_MAIN_INSERT_SEND, left);
        Mute(mMainInsertReturns[left]);
        Mute(mMainInsertReturns[left + 1]);
        if (mInsertTargets)
        {
            mInsertTargets->AssignMixInsert(bus, false, false);
            mInsertTargets->AssignMixInsert(UBYTE(bus + 1), false, false);
        }
    }
}

void cChannelMapper::ValidateStereoMains(const sMixerConfigurationSettings &configuration, sStereoRepair &repair)
{
    // Mains 0 and 1 form one pair and 4 and 5 the other; mains 2 and 3 are not checked. A pair
    // missing from the configuration is skipped, so no bus number is asked for it.
    for (int left : {0, 4})
        if (configuration.DoesMixChannelExist(MAIN_CHANNEL, UBYTE(left)))
            ValidateMainsForStereoRules(left, configuration.GetBusNumberForMix(MAIN_CHANNEL, UBYTE(left)), repair);
}

void cChannelMapper::TakeActionAfterMainsStereoValidation(const sStereoRepair &repair)
{
    // Informs only. NewMixerConfiguration has already run the Configure calls for these tables by
    // the time it gets here, unlike the input version, which patches as well.
    if (repair.mExternalBroken)
        InformObjectsOfChannelPatch(ChannelMapperProtocol::P_MAIN_EXTERNAL_INPUTS,
                                    NUMBER_OF_MAINS, mMainExternalInputs);
    if (repair.mMainInsertBroken)
        InformObjectsOfChannelPatch(ChannelMapperProtocol::P_MAIN_INSERT_RETURNS,
                                    NUMBER_OF_MAINS, mMainInsertReturns);
    if (repair.mDualFXRemoved)
        InformObjectsOfChannelPatch(ChannelMapperProtocol::P_RACK_PATCH, 2 * NUMBER_OF_FX_UNITS,
                                    mFXRackInputSources);
    if (repair.mDynamicsRemoved)
        InformObjectsOfChannelPatch(ChannelMapperProtocol::P_DYNAMICS_UNIT_PATCH, NUMBER_OF_DYNAMICS_UNITS,
                                    mDynamicsInputSources);
}

void cChannelMapper::TalkbackAssignRemap(const sMixerConfigurationSettings &now)
{
    // Each assignment follows its strip (type and number) to wherever the
    // new configuration puts it; a strip that is gone loses it.
    sChannelStripKey keys[NUMBER_OF_TALKBACK_GROUPS][NUMBER_OF_MONO_MIXES];
    // The keys have to be taken before the memset, which wipes the mix numbers they are made from.
    ConvertTalkbackAssignsToStripKeys(keys);
    memset(mTalkbackGroupMixAssigns, 0, size_t(NUMBER_OF_TALKBACK_GROUPS) * NUMBER_OF_MONO_MIXES);
    for (int g = 0; g < NUMBER_OF_TALKBACK_GROUPS; ++g)
        for (int m = 0; m < NUMBER_OF_MONO_MIXES; ++m)
        {
            const sChannelStripKey &key = keys[g][m];
            // An unassigned entry and a strip the new configuration lacks both end here, leaving
            // the cleared 0 in place.
            if (key.mChannelStripType == NO_CHANNEL_STRIP || !now.DoesMixChannelExist(key))
                continue;
            const UBYTE mix = now.GetNumberOfMixChannel(key);
            if (mix >= NUMBER_OF_MONO_MIXES)
                continue;
            // The assignments lie in one flat array, one row of mixes per group, so group 2 starts
            // at twice NUMBER_OF_MONO_MIXES.
            UBYTE *assigns = mTalkbackGroupMixAssigns + g * NUMBER_OF_MONO_MIXES;
            assigns[mix] = 1;
            // A stereo strip covers two mixes: if it now sits at mix 10, mixes 10 and 11 are both
            // assigned. The last test keeps the write from running into the next group's row.
            if (now.IsMixChannelStereo(mix) && mix % 2 == 0 && mix + 1 < NUMBER_OF_MONO_MIXES)
                assigns[mix + 1] = 1;
        }
    mTalkbackChanged = true;
}

void cChannelMapper::NewMixerConfiguration()
{
    if (!gZKIdentification)
        return;
    // Held by value, so every step below works with the same configuration.
    const sMixerConfigurationSettings now = gZKIdentification->GetMixerConfiguration();

    sStereoRepair repair;
    // Mains are repaired only on the change from mono to stereo. The test needs the old
    // configuration, so it must come before mMixerConfiguration is replaced.
    if (!mMixerConfiguration.mMainLRStereo && now.mMainLRStereo)
        ValidateStereoMains(now, repair);

    // Talkback is moved before the external inputs are started below, because they ask which buses
    // talkback holds under the new mix numbers.
    TalkbackAssignRemap(now);
    mMixerConfiguration = now;

    ConfigureInputPatchBay();
    ConfigureStageBoxOutputPatchBay();
    ConfigureIOModule1OutputPatchBay();
    ConfigureIOModule2OutputPatchBay();
    ConfigureIOModule3OutputPatchBay();
    ConfigureZorvaneOutputPatchBay();
    ConfigureStrond1OutputPatchBay();
    ConfigureStrond2OutputPatchBay();
    ConfigureVJOutputPatchBay();
    ConfigureMixExternalInputPatchBay();
    ConfigureMixInsertReturnPatchBay();
    ConfigureDynamicsInputs();
    ConfigureMonitorProcessorInputs();
    ConfigureRTAInputs(0, mRTASourceLeft, mRTASourceRight);
    ConfigureRTAInputs(4, mRTASourceLeft, mRTASourceRight);

    // The signal generator is assigned by mix number: those numbers now
    // name other mixes.
    for (int m = 0; m < NUMBER_OF_MONO_MIXES; ++m)
        if (mSignalGeneratorMixAssigns[m])
        {
            // Only assignments that were set are cleared and reported, so untouched mixes cause no
            // message.
            mSignalGeneratorMixAssigns[m] = 0;
            InformByte(UWORD(ChannelMapperProtocol::P_FIRST_SIGNAL_GENERATOR_ASSIGN + m), 0);
        }
    // Every bus talkback does not hold takes its new mix's own source.
    for (int m = 0; m < NUMBER_OF_MONO_MIXES; ++m)
        if (!(mTalk && GetTalkbackAssignedAnyActiveGroup(UBYTE(m))))
            StartExternalInputChange(UBYTE(m));
    // Sent for every mix, changed or not, since a mix number may now stand for another strip.
    for (int m = 0; m < NUMBER_OF_MONO_MIXES; ++m)
        InformByte(UWORD(ChannelMapperProtocol::P_FIRST_TALKBACK_MIX_ASSIGN + m),
                   GetTalkbackAssignedAnyActiveGroup(UBYTE(m)) ? 1 : 0);
    InformTalkbackGroupAssigns();

    ConfigureRackInputPatchBay();
    // Comes after the rack, dynamics and mix insert patches are configured, so the repaired
    // records are in use before they are announced.
    TakeActionAfterMainsStereoValidation(repair);
    CheckForLongReturnsSendsAndInsertedFX();
    SetInsertAssignments();
}
