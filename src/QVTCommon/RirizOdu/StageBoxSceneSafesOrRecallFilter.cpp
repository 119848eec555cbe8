/*
 * Answers questions about the flags of a rack filter, merges and compares filters, and moves flags
 * when the mixer layout changes. Two configurations run through it: F, the filter's own, for which
 * the per-mix flags are laid out, and M, the one the caller asks about. Mixes are matched between
 * the two by channel strip key, because the same mix can have another number in each. Reset and Or
 * leave F alone; FitFilterToMixerConfig replaces it after re-laying the flags.
 */
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"

#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/RirizOdu/SceneSafeMixWalk.h"

#include <algorithm>
#include <memory>

namespace StageBoxSceneSafesOrRecallFilterDetail
{
bool IsStereoInput(const sInputConfigurationSettings &I, int input)
{
    // Both inputs of a pair share one entry: inputs 6 and 7 read mStereo[3]. The modulo wraps a
    // pair number past the end of the array back into it.
    return I.mStereo[(input / 2) % sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS] != 0;
}
// The inputs to visit for per-channel tests: the second of a stereo pair is
// skipped.
bool IsSecondOfStereoPair(const sInputConfigurationSettings &I, int input)
{
    return input % 2 == 1 && IsStereoInput(I, input);
}

// The old-to-new mix map of a configuration change; -1 for none.
void MapMixes(const sMixerConfigurationSettings &F, const sMixerConfigurationSettings &N, int (&map)[64])
{
    // Mixes the walk does not reach, or that N lacks, keep -1 and their flags are dropped by the
    // callers.
    std::fill(std::begin(map), std::end(map), -1);
    SceneSafeMixWalk::Walk(F, [&](UBYTE n, const sChannelStripKey &key) {
        if (key.mChannelStripType != NO_CHANNEL_STRIP && N.DoesMixChannelExist(key))
        {
            // The key names the same mix in both layouts. If it is bus 5 in F and bus 9 in N,
            // map[5] becomes 9. The range check matters because the callers use the result as an
            // array index.
            const int b = N.GetBusNumberForMix(key);
            map[n] = b >= 0 && b < 64 ? b : -1;
        }
        return true;
    });
}

// Copies the per-mix arrays of an input or FX return half from the old
// layout into a record whose arrays are clear.
void FitInputRecord(const sInputSceneSafeRecallFilterBase &old, sInputSceneSafeRecallFilterBase &fresh,
                    const sMixerConfigurationSettings &F, const int (&map)[64])
{
    for (int n = 0; n < 64; ++n)
    {
        const int b = map[n];
        if (b < 0)
            continue;
        // The type is looked up in F because n is an old mix number. It decides which arrays hold
        // flags for that mix: a matrix moving from 40 to 44 has its three matrix flags copied from
        // [40] to [44]. A type in none of the three branches carries nothing over.
        const eChannelStripType type = F.GetChannelStripTypeFromMixNumber(UBYTE(n));
        if (SceneSafeMixWalk::IsGroup(type))
            fresh.mGroupAssign[b] = old.mGroupAssign[n];
        else if (SceneSafeMixWalk::IsAuxOrFXSend(type))
        {
            fresh.mSendLevel[b] = old.mSendLevel[n];
            fresh.mSendOn[b] = old.mSendOn[n];
            fresh.mSendPan[b] = old.mSendPan[n];
        }
        else if (SceneSafeMixWalk::IsMatrix(type))
        {
            fresh.mMatrixSendLevel[b] = old.mMatrixSendLevel[n];
            fresh.mMatrixSendOn[b] = old.mMatrixSendOn[n];
            fresh.mMatrixSendPan[b] = old.mMatrixSendPan[n];
        }
    }
}
} // namespace StageBoxSceneSafesOrRecallFilterDetail

void cStageBoxSceneSafesOrRecallFilter::Reset()
{
    // The helper is handed the whole object, and the configuration lies between the flag arrays,
    // so it is saved first and put back afterwards.
    const sMixerConfigurationSettings kept = mMixerConfiguration;
    SceneSafeFlagBytes::Reset(*this);
    mMixerConfiguration = kept;
}

bool cStageBoxSceneSafesOrRecallFilter::AreAnyFiltersSet(const sMixerConfigurationSettings &M,
                                                         const sInputConfigurationSettings &I) const
{
    using namespace StageBoxSceneSafesOrRecallFilterDetail;
    // The tests below get both layouts: F to find a flag in the arrays, M to tell whether it
    // matters now.
    const sMixerConfigurationSettings &F = mMixerConfiguration;
    for (int k = 0; k < NUMBER_OF_INPUTS;)
    {
        const bool stereo = IsStereoInput(I, k);
        if (mInputs[k].AreAnyFiltersSet(F, M, stereo))
            return true;
        // A stereo pair is judged by its even input alone: with 4 and 5 linked, k goes from 4 to
        // 6. An odd input is reached only when its pair is mono.
        k += k % 2 == 0 && stereo ? 2 : 1;
    }
    bool found = false;
    SceneSafeMixWalk::Walk(F, [&](UBYTE, const sChannelStripKey &key) {
        if (key.mChannelStripType != NO_CHANNEL_STRIP && M.DoesMixChannelExist(key))
        {
            const int j = M.GetNumberOfMixChannel(key);
            found = j >= 0 && j < NUMBER_OF_MIXES && mMixes[j].AreAnyFiltersSet(key, F, M);
        }
        // found is assigned anew for each mix that exists in M, so the walk has to end at the
        // first hit or a later mix could overwrite it.
        return !found;
    });
    if (found)
        return true;
    for (const auto &unit : mFXUnits)
        if (unit.AreAnyFiltersSet())
            return true;
    // Only the sends M has are looked at, at most 16, so flags left in the records beyond them do
    // not count.
    const int sends = std::min(NUMBER_OF_FX_SENDS, M.mNumberOfMonoFXSends + M.mNumberOfStereoFXSends);
    for (int x = 0; x < sends; ++x)
        if (mFXSends[x].AreAnyFiltersSet())
            return true;
    // The qualified call picks the test of the base record. Both halves are tested here, while the
    // all-set tests below look at the left half only.
    for (const auto &half : mFXReturns)
        if (half.sInputSceneSafeRecallFilterBase::AreAnyFiltersSet(F, M))
            return true;
    for (const auto &dca : mDCAs)
        if (dca.AreAnyFiltersSet())
            return true;
    if (mOther.AreAnyFiltersSet())
        return true;
    for (const auto &socket : mSockets)
        if (socket.AreAnyFiltersSet())
            return true;
    if (mIPControllers.AreAnyFiltersSet() || mDynamics.AreAnyFiltersSet())
        return true;
    for (const auto &unit : mGPIO)
        if (unit.AreAnyFiltersSet())
            return true;
    return false;
}

bool cStageBoxSceneSafesOrRecallFilter::GetInputSceneSafeAreAllFiltersSet(UBYTE input,
                                                                          const sMixerConfigurationSettings &M,
                                                                          const sInputConfigurationSettings &I) const
{
    // The range is checked before the array is indexed; 128 and above give false.
    if (input >= NUMBER_OF_INPUTS)
        return false;
    return mInputs[input].AreAllFiltersSet(mMixerConfiguration, M,
                                           StageBoxSceneSafesOrRecallFilterDetail::IsStereoInput(I, input));
}

bool cStageBoxSceneSafesOrRecallFilter::GetFXReturnSceneSafeAreAllFiltersSet(UBYTE element,
                                                                             const sMixerConfigurationSettings &M) const
{
    return element < NUMBER_OF_FX_RETURN_INPUTS && mFXReturns[element].AreAllFiltersSet(mMixerConfiguration, M);
}

// A mix is fully safe only if its own record is set and so are the flags for it in the inputs, the
// FX returns and the other mix records. The first clear one ends the search.
bool cStageBoxSceneSafesOrRecallFilter::GetMixSceneSafeAreAllFiltersSet(UBYTE mix, const sMixerConfigurationSettings &M,
                                                                        const sInputConfigurationSettings &I) const
{
    using namespace StageBoxSceneSafesOrRecallFilterDetail;
    const sMixerConfigurationSettings &F = mMixerConfiguration;
    if (mix >= NUMBER_OF_MIXES)
        return false;
    const sChannelStripKey T = M.GetChannelStripKeyFromMixNumber(mix);
    // A mix that the filter's own layout lacks has no flags there, so the answer is false.
    if (!F.DoesMixChannelExist(T) || !mMixes[mix].AreAllFiltersSet(T, F, M))
        return false;
    for (int k = 0; k < NUMBER_OF_INPUTS; ++k)
        if (!IsSecondOfStereoPair(I, k) && !mInputs[k].AreAllMixFiltersSet(mix, F, M))
            return false;
    // Step 2 visits elements 0, 2, up to 30: the left halves stand for their returns.
    for (int e = 0; e < NUMBER_OF_FX_RETURN_INPUTS; e += 2)
        if (!mFXReturns[e].AreAllMixFiltersSet(mix, F, M))
            return false;
    for (int j = 0; j < NUMBER_OF_MIXES; ++j)
        if (!mMixes[j].AreAllMixFiltersSet(T, UBYTE(j), F, M))
            return false;
    return true;
}

bool cStageBoxSceneSafesOrRecallFilter::GetFXSendSceneSafeAreAllFiltersSet(UBYTE fx,
                                                                           const sMixerConfigurationSettings &M,
                                                                           const sInputConfigurationSettings &I) const
{
    using namespace StageBoxSceneSafesOrRecallFilterDetail;
    const sMixerConfigurationSettings &F = mMixerConfiguration;
    if (fx >= NUMBER_OF_FX_SENDS)
        return false;
    const sChannelStripKey T = M.GetChannelStripKeyFromFXNumber(fx);
    // The number may not resolve to an FX send in M, or F may lack that send; either gives false
    // before the other records are searched.
    if (!SceneSafeMixWalk::IsFXSend(T.mChannelStripType) || !F.DoesMixChannelExist(T) ||
        !mFXSends[fx].AreAllFiltersSet())
        return false;
    // The input, FX return and mix records keep their per-send flags by bus number, not by FX
    // number, so the number is converted first. It is a bus of M, as in the mix test above.
    const UBYTE b = M.GetBusNumberForMix(T);
    for (int k = 0; k < NUMBER_OF_INPUTS; ++k)
        if (!IsSecondOfStereoPair(I, k) && !mInputs[k].AreAllMixFiltersSet(b, F, M))
            return false;
    for (int e = 0; e < NUMBER_OF_FX_RETURN_INPUTS; e += 2)
        if (!mFXReturns[e].AreAllMixFiltersSet(b, F, M))
            return false;
    for (int j = 0; j < NUMBER_OF_MIXES; ++j)
        if (!mMixes[j].AreAllMixFiltersSet(T, UBYTE(j), F, M))
            return false;
    return true;
}

// Besides the DCA's own record, every strip that can belong to the DCA must have its membership
// flag for it set. Strips missing from either layout are passed over and do not make the answer
// false.
bool cStageBoxSceneSafesOrRecallFilter::GetDCASceneSafeAreAllFiltersSet(UBYTE dca, const sMixerConfigurationSettings &M,
                                                                        const sInputConfigurationSettings &I) const
{
    using namespace StageBoxSceneSafesOrRecallFilterDetail;
    const sMixerConfigurationSettings &F = mMixerConfiguration;
    if (dca >= NUMBER_OF_DCAS || !mDCAs[dca].AreAllFiltersSet())
        return false;
    for (int k = 0; k < NUMBER_OF_INPUTS; ++k)
        if (!IsSecondOfStereoPair(I, k) && !mInputs[k].DCAOrMuteGroup(dca))
            return false;
    for (int e = 0; e < NUMBER_OF_FX_RETURN_INPUTS; e += 2)
        if (!mFXReturns[e].DCAOrMuteGroup(dca))
            return false;
    for (int x = 0; x < NUMBER_OF_FX_SENDS; ++x)
    {
        const sChannelStripKey key = M.GetChannelStripKeyFromFXNumber(UBYTE(x));
        if (!SceneSafeMixWalk::IsFXSend(key.mChannelStripType) || !F.DoesMixChannelExist(key))
            continue;
        // The send records are laid out for F, so M's position x is turned into F's. With 2 mono
        // sends in F and 4 in M, the first stereo send is x = 4 but record 2.
        const int own = F.GetFXNumberFromChannelStripKey(key);
        if (own >= 0 && own < NUMBER_OF_FX_SENDS && !mFXSends[own].DCAOrMuteGroup(dca))
            return false;
    }
    for (int l = 0; l < NUMBER_OF_MIXES; ++l)
    {
        const sChannelStripKey key = M.GetChannelStripKeyFromMixNumber(UBYTE(l));
        // FX sends are mixes too, but their membership flags were already checked in mFXSends
        // above.
        if (key.mChannelStripType == NO_CHANNEL_STRIP || SceneSafeMixWalk::IsFXSend(key.mChannelStripType) ||
            !F.DoesMixChannelExist(key))
            continue;
        const int own = F.GetBusNumberForMix(key);
        if (own >= 0 && own < NUMBER_OF_MIXES && !mMixes[own].DCAOrMuteGroup(dca))
            return false;
    }
    return true;
}

void cStageBoxSceneSafesOrRecallFilter::Or(const cStageBoxSceneSafesOrRecallFilter &other)
{
    // The configuration holds values, not flags, and merging its bits would spoil it: counts 5 and
    // 3 would become 7. Flags are merged by position, so both filters need the same layout for the
    // per-mix flags to match.
    const sMixerConfigurationSettings kept = mMixerConfiguration;
    SceneSafeFlagBytes::Or(*this, other);
    mMixerConfiguration = kept;
}

bool cStageBoxSceneSafesOrRecallFilter::operator==(const cStageBoxSceneSafesOrRecallFilter &other) const
{
    // Equal flag bytes under different layouts mean different mixes, so the layouts must agree
    // first.
    if (mMixerConfiguration != other.mMixerConfiguration)
        return false;
    // The configuration was compared by value; the flags byte by byte.
    const UBYTE *a = SceneSafeFlagBytes::Of(*this);
    const UBYTE *b = SceneSafeFlagBytes::Of(other);
    // The two compared ranges are the inputs before the configuration and everything behind it.
    // This relies on mInputs being the first member, the configuration directly following it, and
    // no padding; a member added in front would break it.
    const size_t before = sizeof mInputs;
    const size_t after = before + sizeof mMixerConfiguration;
    return memcmp(a, b, before) == 0 && memcmp(a + after, b + after, sizeof *this - after) == 0;
}

void cStageBoxSceneSafesOrRecallFilter::FitFilterToMixerConfig(const sMixerConfigurationSettings &N)
{
    using namespace StageBoxSceneSafesOrRecallFilterDetail;
    // F is a reference to the member, not a copy, so mMixerConfiguration must keep its old value
    // until the last line of this method.
    const sMixerConfigurationSettings &F = mMixerConfiguration;
    if (!(F != N))
        return;
    int map[64];
    MapMixes(F, N, map);

    // The filter is large: work on a copy on the heap.
    auto old = std::make_unique<cStageBoxSceneSafesOrRecallFilter>(*this);
    for (int k = 0; k < NUMBER_OF_INPUTS; ++k)
    {
        // Only mapped positions are written by FitInputRecord, so the per-mix arrays must be clear
        // first. The input's other flags do not depend on the layout and stay in place.
        mInputs[k].ResetMixDependentSafes();
        FitInputRecord(old->mInputs[k], mInputs[k], F, map);
    }
    for (int e = 0; e < NUMBER_OF_FX_RETURN_INPUTS; ++e)
    {
        mFXReturns[e].ResetMixDependentSafes();
        FitInputRecord(old->mFXReturns[e], mFXReturns[e], F, map);
    }

    // Whole mix records change place, so all are cleared and then filled from the copy; a mix new
    // in N ends up with no flags.
    for (auto &record : mMixes)
        record.Reset();
    for (int b = 0; b < NUMBER_OF_MIXES; ++b)
    {
        const int c = map[b];
        if (c < 0)
            continue;
        sMixSceneSafeRecallFilter &fresh = mMixes[c];
        fresh = old->mMixes[b];
        // The copied record still has its per-mix arrays in the old order. They are cleared here
        // and refilled through the map, so both the record (b to c) and the entries inside it (j
        // to d) move.
        fresh.ResetMixDependentSafes();
        const bool group = SceneSafeMixWalk::IsGroup(F.GetChannelStripTypeFromMixNumber(UBYTE(b)));
        for (int j = 0; j < NUMBER_OF_MIXES; ++j)
        {
            const int d = map[j];
            if (d < 0)
                continue;
            const sMixSceneSafeRecallFilter &from = old->mMixes[b];
            // Only a group's send flags towards auxes and FX sends are carried over; for other
            // mixes they stay clear. The matrix flags below move for every mapped destination,
            // whatever its type.
            if (group && SceneSafeMixWalk::IsAuxOrFXSend(F.GetChannelStripTypeFromMixNumber(UBYTE(j))))
            {
                fresh.mSendOn[d] = from.mSendOn[j];
                fresh.mSendPan[d] = from.mSendPan[j];
                fresh.mSendLevel[d] = from.mSendLevel[j];
            }
            fresh.mMatrixSendOn[d] = from.mMatrixSendOn[j];
            fresh.mMatrixSendPan[d] = from.mMatrixSendPan[j];
            fresh.mMatrixSendLevel[d] = from.mMatrixSendLevel[j];
        }
    }

    for (auto &record : mFXSends)
        record.Reset();
    // Sends are stored mono first, then stereo, and are matched by their place within each kind.
    // Sends beyond the smaller count are dropped.
    const int mono = std::min(F.mNumberOfMonoFXSends, N.mNumberOfMonoFXSends);
    for (int x = 0; x < mono && x < NUMBER_OF_FX_SENDS; ++x)
        mFXSends[x] = old->mFXSends[x];
    const int stereo = std::min(F.mNumberOfStereoFXSends, N.mNumberOfStereoFXSends);
    for (int x = 0; x < stereo; ++x)
    {
        // The stereo block starts after the mono sends, so it shifts with their number. From 4
        // mono and 4 stereo to 6 mono and 2 stereo, record 4 goes to 6 and 5 to 7; the last two
        // stereo sends are lost, and the new mono sends 4 and 5 stay clear.
        const int from = F.mNumberOfMonoFXSends + x;
        const int to = N.mNumberOfMonoFXSends + x;
        if (from < NUMBER_OF_FX_SENDS && to < NUMBER_OF_FX_SENDS)
            mFXSends[to] = old->mFXSends[from];
    }
    // Last, because F has been reading the old layout through this member.
    mMixerConfiguration = N;
}
