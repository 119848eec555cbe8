/*
 * Decides whether the set flags of input and mix records matter under two mixer configurations,
 * and merges, compares and clears those records. The "any" tests walk F, whose mix numbers index
 * the per-mix arrays directly, and look each key up in M, so a flag for a mix that M lacks does
 * not count. The "all" tests go the other way: they run over M's mix numbers and translate each
 * key into F's index before reading a flag. Input tests extend the base tests; the mix record has
 * its own, because what counts there depends on the mix's own type.
 */
#include "QVTCommon/RirizOdu/SceneSafeRecallFilters.h"

#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/RirizOdu/SceneSafeMixWalk.h"

namespace SceneSafeRecallFiltersDetail
{
// Level, on and (for a stereo target) pan of one per-mix triple.
bool AnyOfTriple(const bool *level, const bool *on, const bool *pan, int n, bool stereo)
{
    // A pan flag set for a mono target is ignored, so it cannot make the test true by itself.
    return level[n] || on[n] || (stereo && pan[n]);
}
bool AllOfTriple(const bool *level, const bool *on, const bool *pan, int n, bool stereo)
{
    // With level and on set but pan clear, a mono target passes and a stereo one fails.
    return level[n] && on[n] && (!stereo || pan[n]);
}
} // namespace SceneSafeRecallFiltersDetail

// ---------------------------------------------------------------------------
// Input base

bool sInputSceneSafeRecallFilterBase::AreAnyFiltersSet(const sMixerConfigurationSettings &F,
                                                       const sMixerConfigurationSettings &M) const
{
    using SceneSafeRecallFiltersDetail::AnyOfTriple;
    // These flags belong to no single mix and need no lookup. mMainOn counts here even when M has
    // no main mix, unlike in AreAllFiltersSet.
    if (mLevel || mMute || mPan || mMainOn || mIEMWedge || mNameColour)
        return true;
    bool found = false;
    // n is F's mix number and therefore the array index, while M is asked by key because the same
    // mix may have another number there. A stereo group at 8 and 9 is read at index 8 only.
    // Returning !found ends the walk at the first hit.
    SceneSafeMixWalk::Walk(F, [&](UBYTE n, const sChannelStripKey &key) {
        if (SceneSafeMixWalk::IsGroup(key.mChannelStripType) && M.DoesMixChannelExist(key) && mGroupAssign[n])
            found = true;
        return !found;
    });
    if (found)
        return true;
    // Auxes and FX sends share the three send arrays, so one pass covers both.
    SceneSafeMixWalk::Walk(F, [&](UBYTE n, const sChannelStripKey &key) {
        if (SceneSafeMixWalk::IsAuxOrFXSend(key.mChannelStripType) && M.DoesMixChannelExist(key) &&
            AnyOfTriple(mSendLevel, mSendOn, mSendPan, n, SceneSafeMixWalk::IsStereoType(key.mChannelStripType)))
            found = true;
        return !found;
    });
    if (found)
        return true;
    SceneSafeMixWalk::Walk(F, [&](UBYTE n, const sChannelStripKey &key) {
        if (SceneSafeMixWalk::IsMatrix(key.mChannelStripType) && M.DoesMixChannelExist(key) &&
            AnyOfTriple(mMatrixSendLevel, mMatrixSendOn, mMatrixSendPan, n, SceneSafeMixWalk::IsStereoType(key.mChannelStripType)))
            found = true;
        return !found;
    });
    if (found)
        return true;
    return SceneSafeFlagBytes::AnyOf(mDCA) || SceneSafeFlagBytes::AnyOf(mMuteGroup);
}

bool sInputSceneSafeRecallFilterBase::AreAllFiltersSet(const sMixerConfigurationSettings &F,
                                                       const sMixerConfigurationSettings &M) const
{
    if (!(mLevel && mMute && mPan && mIEMWedge && mNameColour))
        return false;
    // A clear mMainOn is excused when M has no main mix.
    if (!mMainOn && M.mMainMixMode != MAIN_MIX_MODE_NONE)
        return false;
    for (int n = 0; n < NUMBER_OF_MIXES; ++n)
    {
        const sChannelStripKey key = M.GetChannelStripKeyFromMixNumber(UBYTE(n));
        const eChannelStripType type = key.mChannelStripType;
        if (!SceneSafeMixWalk::IsGroup(type) && !SceneSafeMixWalk::IsAuxOrFXSend(type) && !SceneSafeMixWalk::IsMatrix(type))
            continue;
        // AreAllMixFiltersSet answers true for a mix that F lacks, so existence is tested as well:
        // a mix that only M has makes the whole result false.
        if (!AreAllMixFiltersSet(UBYTE(n), F, M) || !F.DoesMixChannelExist(key))
            return false;
    }
    return SceneSafeFlagBytes::AllOf(mDCA) && SceneSafeFlagBytes::AllOf(mMuteGroup);
}

// Answers true where there is no route to select: F lacks the mix, its bus number is outside 0 to
// 63, or its type has no per-mix flags. A caller that must tell a missing mix from a selected one
// has to ask F itself.
bool sInputSceneSafeRecallFilterBase::AreAllMixFiltersSet(UBYTE mix, const sMixerConfigurationSettings &F,
                                                          const sMixerConfigurationSettings &M) const
{
    using SceneSafeRecallFiltersDetail::AllOfTriple;
    const sChannelStripKey key = M.GetChannelStripKeyFromMixNumber(mix);
    if (!F.DoesMixChannelExist(key))
        return true;
    // The arrays follow F's numbering, so `mix` must not index them. If an aux is mix 12 in M and
    // bus 4 in F, its flags are read at index 4.
    const int i = F.GetBusNumberForMix(key);
    if (i < 0 || i >= NUMBER_OF_MIXES)
        return true;
    const eChannelStripType type = key.mChannelStripType;
    const bool stereo = SceneSafeMixWalk::IsStereoType(type);
    if (SceneSafeMixWalk::IsGroup(type))
        return mGroupAssign[i];
    if (SceneSafeMixWalk::IsAuxOrFXSend(type))
        return AllOfTriple(mSendLevel, mSendOn, mSendPan, i, stereo);
    if (SceneSafeMixWalk::IsMatrix(type))
        return AllOfTriple(mMatrixSendLevel, mMatrixSendOn, mMatrixSendPan, i, stereo);
    return true;
}

void sInputSceneSafeRecallFilterBase::ResetMixDependentSafes()
{
    // The loop variable is a pointer, so sizeof on it would not give the array's size; the length
    // is spelled out as 64 flags. A new per-mix array must join this list or it will survive the
    // reset.
    for (bool *array : {mGroupAssign, mSendLevel, mSendOn, mSendPan, mMatrixSendLevel, mMatrixSendOn, mMatrixSendPan})
        memset(array, 0, sizeof(bool) * NUMBER_OF_MIXES);
}

void sInputSceneSafeRecallFilterBase::Or(const sInputSceneSafeRecallFilterBase &other)
{
    // The template works on the base type, so only these 486 flags are merged; the input record
    // has its own Or for all 497.
    SceneSafeFlagBytes::Or(*this, other);
}

bool sInputSceneSafeRecallFilterBase::operator==(const sInputSceneSafeRecallFilterBase &other) const
{
    // Every byte counts, including flags the configuration tests ignore, such as the pan of a mono
    // send.
    return SceneSafeFlagBytes::Equal(*this, other);
}

// Flags 0 to 2 are level, mute and pan and 3 to 66 the group assigns, so flag 70 is mSendLevel[3].
// A number outside 0 to 485 reads as false.
bool sInputSceneSafeRecallFilterBase::IsSet(int flag) const { return SceneSafeFlagBytes::IsSet(*this, flag); }

void sInputSceneSafeRecallFilterBase::Set(int flag, bool on) { SceneSafeFlagBytes::Set(*this, flag, on); }

// ---------------------------------------------------------------------------
// Input

bool sInputSceneSafeRecallFilter::AreAnyFiltersSet(const sMixerConfigurationSettings &F,
                                                   const sMixerConfigurationSettings &M, bool stereo) const
{
    // The base name is qualified because this struct's own overloads hide it. mStereoImage counts
    // only for a stereo channel.
    return sInputSceneSafeRecallFilterBase::AreAnyFiltersSet(F, M) || mTrim || mPreampModel || mFilters ||
           mInsertAttributes || mPEQ || mGate || mCompressor || mDelay || mDirectOut || mSourceSelect ||
           (stereo && mStereoImage);
}

bool sInputSceneSafeRecallFilter::AreAllFiltersSet(const sMixerConfigurationSettings &F,
                                                   const sMixerConfigurationSettings &M, bool stereo) const
{
    return sInputSceneSafeRecallFilterBase::AreAllFiltersSet(F, M) && mTrim && mPreampModel && mFilters &&
           mInsertAttributes && mPEQ && mGate && mCompressor && mDelay && mDirectOut && mSourceSelect &&
           (!stereo || mStereoImage);
}

// ---------------------------------------------------------------------------
// Mix

bool sMixSceneSafeRecallFilter::AreAnyFiltersSet(const sChannelStripKey &K, const sMixerConfigurationSettings &F,
                                                 const sMixerConfigurationSettings &M) const
{
    using SceneSafeRecallFiltersDetail::AnyOfTriple;
    const eChannelStripType own = K.mChannelStripType;
    // FX sends have a record type of their own, so flags in this one never count for them.
    if (own == MONO_FX_SEND_CHANNEL || own == STEREO_FX_SEND_CHANNEL)
        return false;
    if (mExtInTrim || mInsertAttributes || mPEQ || mCompressor || mNEQ || mLevel || mMute || mPan || mMainOn ||
        mIEMWedge || mDelay || mNameColour || mSourcePoint)
        return true;
    bool found = false;
    // Send flags count only when the mix itself is a group; for other types they are ignored.
    if (SceneSafeMixWalk::IsGroup(own))
    {
        SceneSafeMixWalk::Walk(F, [&](UBYTE n, const sChannelStripKey &key) {
            if (SceneSafeMixWalk::IsAuxOrFXSend(key.mChannelStripType) && M.DoesMixChannelExist(key) &&
                AnyOfTriple(mSendLevel, mSendOn, mSendPan, n, SceneSafeMixWalk::IsStereoType(key.mChannelStripType)))
                found = true;
            return !found;
        });
        if (found)
            return true;
    }
    SceneSafeMixWalk::Walk(F, [&](UBYTE n, const sChannelStripKey &key) {
        if (SceneSafeMixWalk::IsMatrix(key.mChannelStripType) && M.DoesMixChannelExist(key) &&
            AnyOfTriple(mMatrixSendLevel, mMatrixSendOn, mMatrixSendPan, n, SceneSafeMixWalk::IsStereoType(key.mChannelStripType)))
            found = true;
        return !found;
    });
    if (found)
        return true;
    return SceneSafeFlagBytes::AnyOf(mDCA) || SceneSafeFlagBytes::AnyOf(mMuteGroup);
}

bool sMixSceneSafeRecallFilter::AreAllFiltersSet(const sChannelStripKey &K, const sMixerConfigurationSettings &F,
                                                 const sMixerConfigurationSettings &M) const
{
    using SceneSafeRecallFiltersDetail::AllOfTriple;
    const eChannelStripType own = K.mChannelStripType;
    if (!(mExtInTrim && mInsertAttributes && mPEQ && mCompressor && mNEQ && mLevel && mMute))
        return false;
    // Pan and the main assignment are demanded of groups only, and the latter only while M has a
    // main mix.
    if (SceneSafeMixWalk::IsGroup(own) && (!mPan || (!mMainOn && M.mMainMixMode != MAIN_MIX_MODE_NONE)))
        return false;
    if (!(mIEMWedge && mDelay && mNameColour))
        return false;
    // Other mix types may leave mSourcePoint clear and still pass.
    if (SceneSafeMixWalk::IsAuxOrFXSend(own) && !mSourcePoint)
        return false;
    for (int n = 0; n < NUMBER_OF_MIXES; ++n)
    {
        const sChannelStripKey key = M.GetChannelStripKeyFromMixNumber(UBYTE(n));
        const eChannelStripType type = key.mChannelStripType;
        // A target's type cannot be both a send and a matrix, so at most one of these two is true.
        const bool sendTarget = SceneSafeMixWalk::IsGroup(own) && SceneSafeMixWalk::IsAuxOrFXSend(type);
        const bool matrixTarget = !SceneSafeMixWalk::IsMatrix(own) && SceneSafeMixWalk::IsMatrix(type);
        if (!sendTarget && !matrixTarget)
            continue;
        // A target that M has but F lacks has no flag that could be set, so the record cannot be
        // complete.
        if (!F.DoesMixChannelExist(key))
            return false;
        const int i = F.GetBusNumberForMix(key);
        if (i < 0 || i >= NUMBER_OF_MIXES)
            return false;
        const bool stereo = SceneSafeMixWalk::IsStereoType(type);
        if (sendTarget && !AllOfTriple(mSendLevel, mSendOn, mSendPan, i, stereo))
            return false;
        if (matrixTarget && !AllOfTriple(mMatrixSendLevel, mMatrixSendOn, mMatrixSendPan, i, stereo))
            return false;
    }
    return SceneSafeFlagBytes::AllOf(mDCA) && SceneSafeFlagBytes::AllOf(mMuteGroup);
}

bool sMixSceneSafeRecallFilter::AreAllMixFiltersSet(const sChannelStripKey &T, UBYTE sender,
                                                    const sMixerConfigurationSettings &F,
                                                    const sMixerConfigurationSettings &M) const
{
    using SceneSafeRecallFiltersDetail::AllOfTriple;
    const sChannelStripKey c = M.GetChannelStripKeyFromMixNumber(sender);
    const bool targetExists = F.DoesMixChannelExist(T);
    // -1 marks a target missing from F; the range checks below then treat it as no route.
    const int i = targetExists ? F.GetBusNumberForMix(T) : -1;
    const bool stereo = SceneSafeMixWalk::IsStereoType(T.mChannelStripType);
    if (SceneSafeMixWalk::IsAuxOrFXSend(T.mChannelStripType))
    {
        // Without a group as sender, known to F too, there is no route, and that counts as wholly
        // selected.
        if (!SceneSafeMixWalk::IsGroup(c.mChannelStripType) || !F.DoesMixChannelExist(c) || i < 0 || i >= NUMBER_OF_MIXES)
            return true;
        return AllOfTriple(mSendLevel, mSendOn, mSendPan, i, stereo);
    }
    if (SceneSafeMixWalk::IsMatrix(T.mChannelStripType))
    {
        // Any strip except another matrix may feed a matrix; an unused sender number has no route.
        if (SceneSafeMixWalk::IsMatrix(c.mChannelStripType) || c.mChannelStripType == NO_CHANNEL_STRIP || !F.DoesMixChannelExist(c) ||
            i < 0 || i >= NUMBER_OF_MIXES)
            return true;
        return AllOfTriple(mMatrixSendLevel, mMatrixSendOn, mMatrixSendPan, i, stereo);
    }
    return true;
}

void sMixSceneSafeRecallFilter::ResetMixDependentSafes()
{
    for (bool *array : {mSendLevel, mSendOn, mSendPan, mMatrixSendLevel, mMatrixSendOn, mMatrixSendPan})
        memset(array, 0, sizeof(bool) * NUMBER_OF_MIXES);
}
