// The mix mixer's setters: levels, switches, DCAs, main-bus panning, send
// pans and follow pan, and the cross-fade tick.
#include "RirizOdu/Core/MixMixer.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "RirizOdu/Core/ChannelGangingLink.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/DCALevelsAndMutesLink.h"
#include "RirizOdu/Core/FollowPanSettings.h"
#include "RirizOdu/Core/GainLaw.h"
#include "RirizOdu/Core/StageBoxMIDIManager.h"

namespace MixMixerSetters
{
using GainLaw::OFF;
using GainLaw::Sum;
// These values are matched against mMainMixMode cast to int. SetImageControlGains also handles 0
// and 2 as bare literals, so a new mode has to be added to its switch as well as here.
constexpr int MODE_LR = 1;
constexpr int MODE_LR_MONO = 3;
constexpr int MODE_LCR = 4;
constexpr int MODE_SURROUND = 5;
constexpr int MODE_LCR_PLUS = 6;
constexpr UBYTE LAST_POSITION = cPanLookup::NUMBER_OF_POSITIONS - 1;

// Pan words carry the position in the high byte and a fraction in the low byte, which lets a fade
// move in steps finer than one position. 0x4080 gives position 64, and the fraction 0x80 is
// dropped, not rounded.
UBYTE Position(UWORD word) { return UBYTE(word >> 8); }

// A sum of pan terms and the non-LFE level, off when any term is off or it
// falls below the lowest audible gain before or after the level.
GAIN SurroundSum(std::initializer_list<GAIN> terms, GAIN level)
{
    int sum = 0;
    for (GAIN term : terms)
    {
        // OFF is a marker, not a level, so it has to be caught before it is added. With terms -30,
        // -30 and -20 the sum is -80, and the level is applied to that.
        if (term == OFF)
            return OFF;
        sum += term;
    }
    if (sum < GainLaw::LOWEST_GAIN)
        return OFF;
    return Sum(sum, level);
}

// Whether a mix leads a stereo pair whose right side is in range.
bool LeadsPair(const cMixMixer::sMixAttributes *records, UBYTE mix)
{
    // Here mix + 1 is computed as int, so it cannot wrap at 255. The record is read before the
    // range test on the partner, so callers must already have checked that mix itself is below
    // NUMBER_OF_MIXES.
    return records[mix].IsLeftSide() && mix + 1 < cMixMixer::NUMBER_OF_MIXES;
}

// The mix and, when `pair`, its right side.
template <typename F> void ForSides(UBYTE mix, bool pair, F apply)
{
    // No range is checked here: `pair` must come from a test that also proves mix + 1 exists. The
    // counter is an int, which is why the callbacks cast back to UBYTE.
    for (int m = mix; m <= (pair ? mix + 1 : mix); ++m)
        apply(m);
}

// One setting into the mix and, when it leads a pair, its right side;
// whether it does.
template <typename T>
bool WriteSides(cMixMixer::sMixAttributes *records, UBYTE mix, T cMixMixer::sMixAttributes::*field, T value)
{
    // T is deduced from both the field and the value, so the two types must match exactly.
    // SetLCRMode casts its enum to SLONG for that reason.
    const bool pair = LeadsPair(records, mix);
    ForSides(mix, pair, [&](int m) { records[m].*field = value; });
    return pair;
}

// Every send of the mix (both sides of a pair) into a destination (both
// sides of a stereo one).
template <typename F> void ForSends(UBYTE mix, bool pair, UBYTE destination, bool stereoDestination, F set)
{
    // Up to four sends are visited. A pair led by mix 4 into a stereo destination 20 gives (4,20),
    // (4,21), (5,20), (5,21).
    for (int m = mix; m <= (pair ? mix + 1 : mix); ++m)
        for (int d = destination; d <= (stereoDestination ? destination + 1 : destination); ++d)
            set(m, d);
}

template <typename F> void ForAuxSends(cMixMixer::sMixAttributes *records, UBYTE mix, UBYTE destination, F set)
{
    // The destination widens only when it is the left side of a stereo aux or FX send. Passing the
    // right side reaches that one bus alone. The destination must be in range before this call,
    // since its record is read at once.
    const ULONG type = records[destination].mMixType;
    const bool stereoDestination = (type == MIX_TYPE_STEREO_AUX_LEFT || type == MIX_TYPE_STEREO_FX_SEND_LEFT) &&
                                   destination + 1 < cMixMixer::NUMBER_OF_MIXES;
    ForSends(mix, LeadsPair(records, mix), destination, stereoDestination, set);
}

// The caller supplies `pair` because matrix sources follow a different stereo rule from aux
// sources: see IsStereoMatrixSource, which also takes the mains into account.
template <typename F> void ForMatrixSends(cMixMixer::sMixAttributes *records, UBYTE mix, UBYTE matrix, bool pair, F set)
{
    const bool stereoMatrix =
        records[matrix].mMixType == MIX_TYPE_STEREO_MATRIX_LEFT && matrix + 1 < cMixMixer::NUMBER_OF_MIXES;
    ForSends(mix, pair, matrix, stereoMatrix, set);
}
} // namespace MixMixerSetters


// ---------------------------------------------------------------- levels and switches

void cMixMixer::SetMixGain(UBYTE mix, GAIN gain, UWORD frames)
{
    // A gain equal to the current one ends the call before any flag is set or any gain recomputed,
    // and the partner is not looked at either.
    if (mix >= NUMBER_OF_MIXES || mMixAttributes[mix].mMixGain.mGain == gain)
        return;
    sMixAttributes &r = mMixAttributes[mix];
    r.mMixGain.SetGain(gain, frames);
    SetChangeFlag(mix, FLAG_LEVEL);
    // The one-argument overload is a separate method that takes no new level, so it must run after
    // SetGain has stored one. Throughout this code it also runs before SetThisMixsGains.
    SetMixGain(mix);
    if (MixMixerSetters::LeadsPair(mMixAttributes, mix))
    {
        mMixAttributes[mix + 1].mMixGain.SetGain(gain, frames);
        SetChangeFlag(UBYTE(mix + 1), FLAG_LEVEL);
        SetMixGain(UBYTE(mix + 1));
    }
    SetThisMixsGains(mix);
    // Setters only ever raise this flag. ActionTick lowers it once a whole pass finds nothing left
    // to move, so a fade started without raising it might never advance.
    if (frames)
        mRampsActive = true;
}

void cMixMixer::SetMixMute(UBYTE mix, bool on)
{
    if (mix >= NUMBER_OF_MIXES)
        return;
    // The panel path records FLAG_MUTE here. MIDISetMixMute writes the same field with
    // NO_CHANGE_FLAG and informs of the new state directly instead.
    WriteSideSwitch(mix, &sMixAttributes::mMute, on, FLAG_MUTE);
    SetThisMixsGains(mix);
}

void cMixMixer::WriteSideSwitch(UBYTE mix, bool sMixAttributes::*field, bool on, int changeFlag)
{
    // SetMixGain runs for each side inside the loop, but SetThisMixsGains is left to the caller,
    // which must call it once afterwards.
    MixMixerSetters::ForSides(mix, MixMixerSetters::LeadsPair(mMixAttributes, mix), [&](int m) {
        mMixAttributes[m].*field = on;
        if (changeFlag != NO_CHANGE_FLAG)
            SetChangeFlag(UBYTE(m), changeFlag);
        SetMixGain(UBYTE(m));
    });
}

void cMixMixer::SetMainSwitch(UBYTE mix, bool on, bool mono)
{
    if (mix >= NUMBER_OF_MIXES)
        return;
    // The pair test is narrower than LeadsPair: the right side follows only for a stereo group.
    // Other stereo mixes have just the addressed side switched.
    const bool pair = mMixAttributes[mix].mMixType == MIX_TYPE_STEREO_GROUP_LEFT && mix + 1 < NUMBER_OF_MIXES;
    MixMixerSetters::ForSides(mix, pair, [&](int m) {
        (mono ? mMixAttributes[m].mMainMonoOn : mMixAttributes[m].mMainOn) = on;
        SetChangeFlag(UBYTE(m), FLAG_MAIN_ROUTING);
    });
    SetThisMixsGains(mix);
}

void cMixMixer::SetMainOnSwitch(UBYTE mix, bool on) { SetMainSwitch(mix, on, false); }

void cMixMixer::SetMainMonoOnSwitch(UBYTE mix, bool on) { SetMainSwitch(mix, on, true); }

void cMixMixer::SetAuxGain(UBYTE mix, UBYTE destination, GAIN gain, UWORD frames)
{
    if (mix >= NUMBER_OF_MIXES || destination >= NUMBER_OF_MIXES)
        return;
    // The flag is set on the source mix, at an offset equal to the destination number, so each
    // send has a level flag of its own. Sending to destination 20 sets FLAG_AUX_LEVEL + 20 on each
    // source side.
    MixMixerSetters::ForAuxSends(mMixAttributes, mix, destination, [&](int m, int d) {
        mMixAttributes[m].mAuxGain[d].SetGain(gain, frames);
        mChangeFlags[m].Set(FLAG_AUX_LEVEL + d);
    });
    SetThisMixsGains(mix);
    if (frames)
        mRampsActive = true;
}

bool cMixMixer::IsStereoMatrixSource(UBYTE mix) const
{
    // The mix is used as an index unchecked, so callers test the range first. A left main counts
    // as stereo only while mMainLRStereo is set; otherwise its matrix sends are handled as those
    // of a single mix.
    const ULONG type = mMixAttributes[mix].mMixType;
    return mix + 1 < NUMBER_OF_MIXES &&
           (type == MIX_TYPE_STEREO_GROUP_LEFT || type == MIX_TYPE_STEREO_AUX_LEFT ||
            ((type == MIX_TYPE_MAIN_LEFT || type == MIX_TYPE_MAIN_LEFT_SURROUND) && mMixerConfiguration.mMainLRStereo));
}

void cMixMixer::SetMatrixGain(UBYTE mix, UBYTE matrix, GAIN gain, UWORD frames)
{
    if (mix >= NUMBER_OF_MIXES || matrix >= NUMBER_OF_MIXES)
        return;
    // IsStereoMatrixSource is evaluated once, before the loop, and only after the range check
    // above has passed.
    MixMixerSetters::ForMatrixSends(mMixAttributes, mix, matrix, IsStereoMatrixSource(mix), [&](int m, int d) {
        mMixAttributes[m].mMatrixGain[d].SetGain(gain, frames);
        mChangeFlags[m].Set(FLAG_MATRIX_LEVEL + d);
    });
    SetThisMixsGains(mix);
    if (frames)
        mRampsActive = true;
}

void cMixMixer::WriteSendSwitch(UBYTE mix, UBYTE destination, bool on, bool pre)
{
    if (mix >= NUMBER_OF_MIXES || destination >= NUMBER_OF_MIXES)
        return;
    // `pre` picks which switch is written, and `on` is then the value for that switch, so
    // SetAuxPreSwitch passes its own value in the `on` slot.
    MixMixerSetters::ForAuxSends(mMixAttributes, mix, destination, [&](int m, int d) {
        (pre ? mMixAttributes[m].mAuxPre[d] : mMixAttributes[m].mAuxOn[d]) = on;
        // A pre/post change shares the level flag of that send, so whoever reads FLAG_AUX_LEVEL +
        // d cannot tell a level change from a pre change. Only the on switch has its own flag.
        mChangeFlags[m].Set((pre ? FLAG_AUX_LEVEL : FLAG_AUX_ON) + d);
    });
    SetThisMixsGains(mix);
}

void cMixMixer::SetAuxOnSwitch(UBYTE mix, UBYTE destination, bool on) { WriteSendSwitch(mix, destination, on, false); }

void cMixMixer::SetAuxPreSwitch(UBYTE mix, UBYTE destination, bool pre) { WriteSendSwitch(mix, destination, pre, true); }

void cMixMixer::SetMatrixOnSwitch(UBYTE mix, UBYTE matrix, bool on) { WriteMatrixSwitch(mix, matrix, on, false); }

void cMixMixer::SetMatrixPreSwitch(UBYTE mix, UBYTE matrix, bool pre) { WriteMatrixSwitch(mix, matrix, pre, true); }

void cMixMixer::WriteMatrixSwitch(UBYTE mix, UBYTE matrix, bool on, bool pre)
{
    if (mix >= NUMBER_OF_MIXES || matrix >= NUMBER_OF_MIXES)
        return;
    // Same scheme as WriteSendSwitch, with the matrix pair rule: a pre change is flagged as a
    // level change, an on change under FLAG_MATRIX_ON.
    MixMixerSetters::ForMatrixSends(mMixAttributes, mix, matrix, IsStereoMatrixSource(mix), [&](int m, int d) {
        (pre ? mMixAttributes[m].mMatrixPre[d] : mMixAttributes[m].mMatrixOn[d]) = on;
        mChangeFlags[m].Set((pre ? FLAG_MATRIX_LEVEL : FLAG_MATRIX_ON) + d);
    });
    SetThisMixsGains(mix);
}

void cMixMixer::SetDCAGroupAssign(UBYTE dca, UBYTE mix, bool on)
{
    if (dca >= NUMBER_OF_DCAS || mix >= NUMBER_OF_MIXES)
        return;
    // Membership is kept equal on both sides of a pair. The mix gain is recomputed before the mute
    // state is reported, because joining or leaving a DCA may change both.
    MixMixerSetters::ForSides(mix, MixMixerSetters::LeadsPair(mMixAttributes, mix), [&](int m) {
        mMixAttributes[m].mInDCAGroup[dca] = on;
        mChangeFlags[m].Set(FLAG_DCA + dca);
        SetMixGain(UBYTE(m));
        InformMutedByDCAOrSIP(UBYTE(m));
    });
    SetThisMixsGains(mix);
    // The link is optional, so it is tested for null. The LEDs are refreshed once, after every
    // side has its new membership, not once per side.
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetAllPAFLActiveLEDS();
}

void cMixMixer::SetOutputBalance(UBYTE mix, UBYTE position)
{
    // This method works on two neighbouring mixes and does not check that they form a stereo pair.
    // The caller must pass the left side, and the last mix is refused because it has no neighbour.
    if (mix + 1 >= NUMBER_OF_MIXES)
        return;
    mMixAttributes[mix].mOutputBalance = position;
    // The position is stored even when it is beyond the table, but the balance gains then keep
    // their previous values. The recalculation below runs in both cases.
    if (position <= MixMixerSetters::LAST_POSITION)
    {
        GAIN left = 0;
        GAIN right = 0;
        GainLaw::Balance(position, left, right);
        // Each side takes just one half of the result: the left mix keeps the left gain and the
        // right mix keeps the right gain.
        mMixAttributes[mix].mOutputBalanceGainL = left;
        mMixAttributes[mix + 1].mOutputBalanceGainR = right;
    }
    else
        ERR_TRACE("Value Out of Range = %d", int(position));
    for (int m = mix; m <= mix + 1; ++m)
    {
        SetMixGain(UBYTE(m));
        SetThisMixsGains(UBYTE(m));
    }
}

// ---------------------------------------------------------------- DCAs and MCA

void cMixMixer::SetDCAGroupGain(UBYTE dca, GAIN gain)
{
    if (dca >= NUMBER_OF_DCAS)
        return;
    mDCAGains[dca] = gain;
    // A gain change does not alter who is muted, so members are recomputed without the mute report
    // that SetDCAGroupMute asks for.
    UpdateDCAMembers(dca, false);
}

void cMixMixer::SetDCAGroupMute(UBYTE dca, bool mute)
{
    if (dca >= NUMBER_OF_DCAS)
        return;
    mDCAMutes[dca] = mute;
    UpdateDCAMembers(dca, true);
}

void cMixMixer::UpdateDCAMembers(UBYTE dca, bool muteChanged)
{
    // Membership is tested on every mix, right sides included, so both sides of a pair are
    // refreshed through their own flags. The new DCA gain or mute must be stored before this runs.
    for (int m = 0; m < NUMBER_OF_MIXES; ++m)
        if (mMixAttributes[m].mInDCAGroup[dca])
        {
            SetMixGain(UBYTE(m));
            SetThisMixsGains(UBYTE(m));
            if (muteChanged)
                InformMutedByDCAOrSIP(UBYTE(m));
        }
}

// Mixes numbered below mFirstMonoAux are taken to be the groups, so this answer depends on that
// numbering staying in place.
bool cMixMixer::AreAnyGroupsInDCAGroup(UBYTE dca) const { return IsAnyMixBelowInDCAGroup(dca, mFirstMonoAux); }

bool cMixMixer::AreAnyMixesInDCAGroup(UBYTE dca) const { return IsAnyMixBelowInDCAGroup(dca, NUMBER_OF_MIXES); }

bool cMixMixer::IsAnyMixBelowInDCAGroup(UBYTE dca, int end) const
{
    // Testing dca in the loop condition means an out-of-range DCA ends the loop before it is used
    // as an index, and the answer is false.
    for (int m = 0; m < end && dca < NUMBER_OF_DCAS; ++m)
        if (mMixAttributes[m].mInDCAGroup[dca])
            return true;
    return false;
}

void cMixMixer::SetMCASendDelta(UBYTE dca, const sChannelStripKey &destination, GAIN delta)
{
    // The strip must be known to the configuration before it is asked for a bus number on the
    // following line.
    if (dca >= NUMBER_OF_DCAS || !mMixerConfiguration.DoesMixChannelExist(destination))
        return;
    const UBYTE d = mMixerConfiguration.GetBusNumberForMix(destination);
    const eChannelStripType kind = destination.mChannelStripType;
    const bool aux = kind == MONO_AUX_CHANNEL || kind == STEREO_AUX_CHANNEL;
    const bool matrix = kind == MONO_MATRIX_CHANNEL || kind == STEREO_MATRIX_CHANNEL;
    // Past this point `matrix` alone tells the two kinds apart: false means aux. FX sends, mains
    // and groups are not accepted as destinations.
    if ((!aux && !matrix) || d >= NUMBER_OF_MIXES)
        return;
    for (int m = 0; m < NUMBER_OF_MIXES; ++m)
    {
        const sMixAttributes &r = mMixAttributes[m];
        // Right sides are skipped because the gain setters already write the partner. Otherwise a
        // stereo group would get the delta on both sides through its left mix, and then a second
        // time on the right.
        if (!r.mInDCAGroup[dca] || r.IsRightSide())
            continue;
        const ULONG type = r.mMixType;
        const bool group = type == MIX_TYPE_MONO_GROUP || type == MIX_TYPE_STEREO_GROUP_LEFT;
        const bool auxOrMain = type == MIX_TYPE_MONO_AUX || type == MIX_TYPE_STEREO_AUX_LEFT ||
                               (m >= mFirstMain && m < mFirstMain + NumberOfActiveMains());
        // Groups pass the delta to auxes and matrices alike, while auxes and active mains pass it
        // on only when the destination is a matrix.
        if (group || (matrix && auxOrMain))
            ApplyMCASendDelta(UBYTE(m), d, delta, matrix);
    }
}

void cMixMixer::ApplyMCASendDelta(UBYTE mix, UBYTE destination, GAIN delta, bool matrix)
{
    const sGainXFade &send =
        matrix ? mMixAttributes[mix].mMatrixGain[destination] : mMixAttributes[mix].mAuxGain[destination];
    // The delta is taken from the target, not the momentary gain. If a fade is at -20 on its way
    // to -100, the change starts from -100. The result is then set at once, with zero frames.
    const GAIN gain = GetMCAClampedGain(send.mTarget, delta);
    if (matrix)
        SetMatrixGain(mix, destination, gain, 0);
    else
        SetAuxGain(mix, destination, gain, 0);
    const UWORD base = matrix ? MixMixerProtocol::MATRIX_GAIN : MixMixerProtocol::SEND_GAIN;
    InformGain(MixerBlocksProtocol::PerChannelAndMix(base, mix, destination), gain, 0);
    if (mMIDIManager)
    {
        // Any pending level for this same send is discarded before the new one goes out, so an
        // older value cannot follow it and undo it.
        mMIDIManager->DiscardPending(cStageBoxMIDIManager::PENDING_SEND_LEVEL, StripKey(mix), destination);
        mMIDIManager->SendSendLevel(StripKey(mix), StripKey(destination), GainToUWORD(gain));
    }
}

// ---------------------------------------------------------------- main-bus panning

void cMixMixer::SetImageControlGains(sMixAttributes *records, UBYTE mix, bool stereoPair)
{
    if (mix >= NUMBER_OF_MIXES)
        return;
    sMixAttributes &r = records[mix];
    const bool pair = stereoPair && mix + 1 < NUMBER_OF_MIXES;
    // The mode is switched on as an int because some handled values have no named constant here.
    // Mode 0 returns with all the gains left as they were.
    const int mode = int(mMixerConfiguration.mMainMixMode);
    switch (mode)
    {
    case 0:
        return;
    case MixMixerSetters::MODE_LR:
    case 2:
    case MixMixerSetters::MODE_LR_MONO:
    {
        // The locals start from the current gains and are written back only if the law reports
        // success, so a rejected position leaves the last good gains in place.
        GAIN left = r.mMainLGain;
        GAIN right = r.mMainRGain;
        if (GainLaw::LeftRight(MixMixerSetters::Position(r.mImageControl1.mPan), pair, left, right))
        {
            r.mMainLGain = r.mPAFLPanGainL = left;
            r.mMainRGain = r.mPAFLPanGainR = right;
        }
        if (pair)
        {
            sMixAttributes &partner = records[mix + 1];
            // The partner shares the main gains of the left side, but its PAFL gains come from its
            // own pan word. Both sides' pan words must therefore be up to date before this method
            // is called.
            partner.mMainLGain = r.mMainLGain;
            partner.mMainRGain = r.mMainRGain;
            GainLaw::Balance(MixMixerSetters::Position(partner.mImageControl1.mPan), partner.mPAFLPanGainL, partner.mPAFLPanGainR);
        }
        return;
    }
    case MixMixerSetters::MODE_LCR:
        if (pair)
        {
            // In this mode a stereo pair never feeds the centre: each side is balanced by its own
            // pan between left and right, and its centre gain is forced off.
            for (int m = mix; m <= mix + 1; ++m)
            {
                sMixAttributes &side = records[m];
                GAIN left = side.mMainLGain;
                GAIN right = side.mMainRGain;
                if (GainLaw::Balance(MixMixerSetters::Position(side.mImageControl1.mPan), left, right))
                {
                    side.mMainLGain = side.mPAFLPanGainL = left;
                    side.mMainRGain = side.mPAFLPanGainR = right;
                }
                side.mMainCGain = MixMixerSetters::OFF;
            }
            return;
        }
        GainLaw::LeftCentreRight(r.mImageControl1.mPan, r.mMainLGain, r.mMainCGain, r.mMainRGain);
        GainLaw::Pan(MixMixerSetters::Position(r.mImageControl1.mPan), r.mPAFLPanGainL, r.mPAFLPanGainR);
        return;
    case MixMixerSetters::MODE_SURROUND:
        // `stereoPair` is not handed on: the surround and LCR-plus calculations work out the pair
        // themselves with LeadsPair.
        Calculate5P1Surround(records, mix);
        return;
    case MixMixerSetters::MODE_LCR_PLUS:
        CalculateLCRPlus(records, mix);
        return;
    default:
        ERR_TRACE("Unknown Main Mix Mode");
    }
}

void cMixMixer::CalculateLCRPlus(sMixAttributes *records, UBYTE mix)
{
    if (mix >= NUMBER_OF_MIXES)
        return;
    sMixAttributes &r = records[mix];
    const UBYTE p = MixMixerSetters::Position(r.mImageControl1.mPan);
    // Everything is worked out in locals that start at OFF, so a failed lookup leaves the records
    // untouched. `l` and `rr` hold the plain pan for PAFL, while left, centre and right feed the
    // main bus.
    GAIN left = MixMixerSetters::OFF, centre = MixMixerSetters::OFF, right = MixMixerSetters::OFF, l = MixMixerSetters::OFF, rr = MixMixerSetters::OFF;
    bool ok = true;
    if (r.mLCRMode == LCR_MODE_LCR)
    {
        ok = GainLaw::LeftCentreRight(r.mImageControl1.mPan, left, centre, right);
        l = left;
        rr = right;
    }
    else if (r.mLCRMode == LCR_MODE_LR_PLUS_DIVERGENCE)
    {
        GAIN share = MixMixerSetters::OFF;
        // The divergence is itself a pan: one output becomes the centre gain, the other is the
        // share added to both left and right. Moving it trades centre level against the sides
        // without changing the PAFL pan.
        ok = GainLaw::Pan(MixMixerSetters::Position(r.mDivergence), centre, share) && GainLaw::LeftRight(p, r.mStereo, l, rr);
        left = MixMixerSetters::Sum(l, share);
        right = MixMixerSetters::Sum(rr, share);
    }
    else
    {
        // Without LCR or divergence nothing assigns the centre gain, so it stays OFF and is
        // written as such below.
        ok = GainLaw::LeftRight(p, r.mStereo, l, rr);
        left = l;
        right = rr;
    }
    if (!ok)
        return;
    MixMixerSetters::ForSides(mix, MixMixerSetters::LeadsPair(records, mix), [&](int m) {
        records[m].mMainLGain = left;
        records[m].mMainRGain = right;
        records[m].mMainCGain = centre;
        records[m].mPAFLPanGainL = l;
        records[m].mPAFLPanGainR = rr;
    });
}

void cMixMixer::Calculate5P1Surround(sMixAttributes *records, UBYTE mix)
{
    if (mix >= NUMBER_OF_MIXES)
        return;
    sMixAttributes &r = records[mix];
    const UBYTE p = MixMixerSetters::Position(r.mImageControl1.mPan);
    GAIN left = MixMixerSetters::OFF, centre = MixMixerSetters::OFF, right = MixMixerSetters::OFF, share = MixMixerSetters::OFF, l = MixMixerSetters::OFF, rr = MixMixerSetters::OFF;
    // The plain left/right pan is needed in every LCR mode, because the surround and PAFL gains
    // are built from it even when the front uses the three-way law.
    bool ok = GainLaw::LeftRight(p, r.mStereo, l, rr);
    bool divergence = false;
    if (r.mLCRMode == LCR_MODE_LCR)
        ok = ok && GainLaw::LeftCentreRight(r.mImageControl1.mPan, left, centre, right);
    else if (r.mLCRMode == LCR_MODE_LR_PLUS_DIVERGENCE)
    {
        divergence = true;
        ok = ok && GainLaw::Pan(MixMixerSetters::Position(r.mDivergence), centre, share);
        left = l;
        right = rr;
    }
    else
    {
        left = l;
        right = rr;
    }
    GAIN front = MixMixerSetters::OFF, rear = MixMixerSetters::OFF;
    // The second image control splits the signal between front and rear in the same way as a
    // left/right pan.
    ok = ok && GainLaw::Pan(MixMixerSetters::Position(r.mImageControl2.mPan), front, rear);
    if (!ok)
        return;
    const GAIN n = r.mNonLFELevel;
    // The share may be included only with divergence. In the other modes it is still OFF, and one
    // OFF term would silence the whole sum. With left -30, share -30 and front -20, the sum before
    // the level is -80.
    const GAIN mainL = divergence ? MixMixerSetters::SurroundSum({left, share, front}, n) : MixMixerSetters::SurroundSum({left, front}, n);
    const GAIN mainR = divergence ? MixMixerSetters::SurroundSum({right, share, front}, n) : MixMixerSetters::SurroundSum({right, front}, n);
    const GAIN mainC = MixMixerSetters::SurroundSum({centre, front}, n);
    // The surrounds use the plain pan with the rear gain. Neither the centre nor the divergence
    // share reaches them.
    const GAIN mainLs = MixMixerSetters::SurroundSum({l, rear}, n);
    const GAIN mainRs = MixMixerSetters::SurroundSum({rr, rear}, n);
    MixMixerSetters::ForSides(mix, MixMixerSetters::LeadsPair(records, mix), [&](int m) {
        records[m].mMainLGain = mainL;
        records[m].mMainRGain = mainR;
        records[m].mMainCGain = mainC;
        records[m].mMainLsGain = mainLs;
        records[m].mMainRsGain = mainRs;
        records[m].mPAFLPanGainL = l;
        records[m].mPAFLPanGainR = rr;
    });
}

void cMixMixer::SetImageControl1(UBYTE mix, UWORD position, UWORD frames)
{
    if (mix >= NUMBER_OF_MIXES)
        return;
    sMixAttributes &r = mMixAttributes[mix];
    const bool pair = MixMixerSetters::LeadsPair(mMixAttributes, mix);
    // The incoming position is moved into the high byte with a zero fraction: 64 becomes 16384,
    // which Position turns back into 64. Later steps use the shifted word, while messages carry
    // the unshifted position.
    const UWORD target = UWORD(position << 8);
    MixMixerSetters::ForSides(mix, pair, [&](int m) { mMixAttributes[m].mImageControl1.mTarget = target; });
    SetChangeFlag(mix, FLAG_IMAGE, true);
    // Without a fade, pan and target are made equal on both sides before the gains are recomputed,
    // since some modes read the partner's own pan.
    if (frames == 0)
    {
        MixMixerSetters::ForSides(mix, pair, [&](int m) { mMixAttributes[m].mImageControl1.mPan = target; });
        SetImageControlGains(mMixAttributes, mix, pair);
    }
    else
    {
        // Only the left side gets a frame delta. RampMix steps that control and copies its pan to
        // the partner, so the partner needs just the target.
        r.mImageControl1.CalculateFrameDelta(frames);
        mRampsActive = true;
    }
    SetThisMixsGains(mix);
    UpdateFollowPan(mix, r.mImageControl1, frames);
    // Gang members follow immediate moves only. A timed fade changes this mix and its follow pans,
    // and leaves the gang where it is.
    if (frames != 0)
        return;
    ForEachGangMember(mix, GANG_PANS, [&](UBYTE member) {
        // Members are set through SetImageControlAtOnce, not this method. Calling this method
        // would walk the gang again from each member and never end.
        SetImageControlAtOnce(member, &sMixAttributes::mImageControl1, target, true);
        InformWord(MixMixerProtocol::ImageControl1(member), position);
        UpdateFollowPan(member, mMixAttributes[member].mImageControl1, 0);
    });
}

void cMixMixer::SetImageControl2(UBYTE mix, UWORD position, UWORD frames)
{
    if (mix >= NUMBER_OF_MIXES)
        return;
    sMixAttributes &r = mMixAttributes[mix];
    const bool pair = MixMixerSetters::LeadsPair(mMixAttributes, mix);
    const UWORD target = UWORD(position << 8);
    MixMixerSetters::ForSides(mix, pair, [&](int m) { mMixAttributes[m].mImageControl2.mTarget = target; });
    SetChangeFlag(mix, FLAG_IMAGE);
    // Unlike the first control, this one drives no follow pans. In a fade the image gains are left
    // to RampMix, which recomputes them at each step.
    if (frames != 0)
    {
        r.mImageControl2.CalculateFrameDelta(frames);
        mRampsActive = true;
        SetThisMixsGains(mix);
        return;
    }
    MixMixerSetters::ForSides(mix, pair, [&](int m) { mMixAttributes[m].mImageControl2.mPan = target; });
    SetImageControlGains(mMixAttributes, mix, pair);
    SetThisMixsGains(mix);
    ForEachGangMember(mix, GANG_PANS, [&](UBYTE member) {
        SetImageControlAtOnce(member, &sMixAttributes::mImageControl2, target, false);
        InformWord(MixMixerProtocol::ImageControl2(member), position);
    });
}

// The member pointer lets one routine serve both image controls. It does not visit the gang and
// sends no messages, which leaves both to the caller, and it expects a mix already in range.
void cMixMixer::SetImageControlAtOnce(UBYTE mix, sPanXFade sMixAttributes::*control, UWORD word, bool flagBothSides)
{
    const bool pair = MixMixerSetters::LeadsPair(mMixAttributes, mix);
    MixMixerSetters::ForSides(mix, pair, [&](int m) {
        (mMixAttributes[m].*control).mPan = (mMixAttributes[m].*control).mTarget = word;
    });
    SetChangeFlag(mix, FLAG_IMAGE, flagBothSides);
    SetImageControlGains(mMixAttributes, mix, pair);
    SetThisMixsGains(mix);
}

void cMixMixer::SetLCRMode(UBYTE mix, eLCRMode mode)
{
    if (mix >= NUMBER_OF_MIXES)
        return;
    const bool pair = MixMixerSetters::WriteSides(mMixAttributes, mix, &sMixAttributes::mLCRMode, SLONG(mode));
    SetChangeFlag(mix, FLAG_MAIN_ROUTING, true);
    SetImageControlGains(mMixAttributes, mix, pair);
    SetThisMixsGains(mix);
}

void cMixMixer::SetMainDivergence(UBYTE mix, UWORD position)
{
    if (mix >= NUMBER_OF_MIXES)
        return;
    // The write is split out into ApplyDivergence so that gang members can be given the same value
    // without starting another walk of the gang. Messages are sent for the members only, not for
    // the mix that was addressed.
    ApplyDivergence(mix, UWORD(position << 8));
    ForEachGangMember(mix, GANG_PANS, [&](UBYTE member) {
        ApplyDivergence(member, UWORD(position << 8));
        InformWord(MixMixerProtocol::Divergence(member), position);
    });
}

void cMixMixer::ApplyDivergence(UBYTE mix, UWORD word)
{
    const bool pair = MixMixerSetters::WriteSides(mMixAttributes, mix, &sMixAttributes::mDivergence, word);
    SetChangeFlag(mix, FLAG_IMAGE, true);
    SetImageControlGains(mMixAttributes, mix, pair);
    SetThisMixsGains(mix);
}

void cMixMixer::SetMainLFESend(UBYTE mix, GAIN gain)
{
    if (mix >= NUMBER_OF_MIXES)
        return;
    // The LFE send has no part in the pan laws here, so the image gains are not recomputed, only
    // the gains of the mix.
    MixMixerSetters::WriteSides(mMixAttributes, mix, &sMixAttributes::mLFESend, gain);
    SetChangeFlag(mix, FLAG_LEVEL, true);
    SetThisMixsGains(mix);
}

void cMixMixer::SetMainNonLFELevel(UBYTE mix, GAIN gain)
{
    if (mix >= NUMBER_OF_MIXES)
        return;
    MixMixerSetters::WriteSides(mMixAttributes, mix, &sMixAttributes::mNonLFELevel, gain);
    SetChangeFlag(mix, FLAG_LEVEL, true);
    // The level only means something to the 5.1 gains; in other modes the
    // mode's own law is kept.
    if (int(mMixerConfiguration.mMainMixMode) == MixMixerSetters::MODE_SURROUND)
        Calculate5P1Surround(mMixAttributes, mix);
    SetThisMixsGains(mix);
}

// ---------------------------------------------------------------- send pans and follow pan

void cMixMixer::SendPanGains(UBYTE mix, UBYTE destination, bool matrix)
{
    if (mix >= NUMBER_OF_MIXES || destination >= NUMBER_OF_MIXES)
        return;
    sMixAttributes &r = mMixAttributes[mix];
    // The source pair rule depends on the kind of send. A stereo source is balanced, keeping its
    // two sides apart, while a mono source is panned across the destination.
    const bool stereo = matrix ? IsStereoMatrixSource(mix) : MixMixerSetters::LeadsPair(mMixAttributes, mix);
    const UBYTE position = MixMixerSetters::Position(matrix ? r.mMatrixPan[destination].mPan : r.mAuxPan[destination].mPan);
    GAIN left = MixMixerSetters::OFF;
    GAIN right = MixMixerSetters::OFF;
    // When the law rejects the position, nothing is written and the previous pan gains stay in
    // force.
    if (!(stereo ? GainLaw::Balance(position, left, right) : GainLaw::Pan(position, left, right)))
        return;
    // The right gain belongs to the right bus of the destination pair; a
    // destination at the last mix has none.
    const bool hasRight = destination + 1 < NUMBER_OF_MIXES;
    // Both source sides get the same two gains, stored under different buses. For destination 20,
    // the left gain goes to index 20 and the right gain to index 21.
    for (int m = mix; m <= (stereo ? mix + 1 : mix); ++m)
    {
        (matrix ? mMixAttributes[m].mMatrixPanGainL : mMixAttributes[m].mAuxPanGainL)[destination] = left;
        if (hasRight)
            (matrix ? mMixAttributes[m].mMatrixPanGainR : mMixAttributes[m].mAuxPanGainR)[destination + 1] = right;
    }
    SetThisMixsGains(mix);
}

void cMixMixer::SetAuxPanGains(UBYTE mix, UBYTE destination) { SendPanGains(mix, destination, false); }

void cMixMixer::SetMatrixPanGains(UBYTE mix, UBYTE matrix) { SendPanGains(mix, matrix, true); }

void cMixMixer::SetAuxPan(UBYTE mix, UBYTE destination, UWORD value, UWORD frames)
{
    if (mix >= NUMBER_OF_MIXES || destination >= NUMBER_OF_MIXES)
        return;
    sPanXFade &pan = mMixAttributes[mix].mAuxPan[destination];
    // This value is already a full pan word, with the position in its high byte, so it is not
    // shifted as in SetImageControl1. The word is kept on the addressed mix alone, although
    // SetAuxPanGains writes gains for both sides.
    pan.mTarget = value;
    mChangeFlags[mix].Set(FLAG_AUX_PAN + destination);
    if (frames)
    {
        pan.CalculateFrameDelta(frames);
        mRampsActive = true;
        // In a fade the pan gains stay as they are until RampMix takes its first step. Only an
        // immediate move goes on to recompute them here.
        return;
    }
    pan.mPan = value;
    SetAuxPanGains(mix, destination);
}

void cMixMixer::SetMatrixPan(UBYTE mix, UBYTE matrix, UWORD value, UWORD frames)
{
    if (mix >= NUMBER_OF_MIXES || matrix >= NUMBER_OF_MIXES)
        return;
    const bool pair = IsStereoMatrixSource(mix);
    // The matrix pan word is held on both source sides, but only the addressed mix gets a frame
    // delta below.
    MixMixerSetters::ForSides(mix, pair, [&](int m) {
        mMixAttributes[m].mMatrixPan[matrix].mTarget = value;
        mChangeFlags[m].Set(FLAG_MATRIX_PAN + matrix);
    });
    if (frames)
    {
        mMixAttributes[mix].mMatrixPan[matrix].CalculateFrameDelta(frames);
        mRampsActive = true;
        return;
    }
    MixMixerSetters::ForSides(mix, pair, [&](int m) { mMixAttributes[m].mMatrixPan[matrix].mPan = value; });
    SetMatrixPanGains(mix, matrix);
}

bool cMixMixer::SuppressEditorLocalDependencies() const
{
    return mFollowPanSettings && mFollowPanSettings->GetSuppressEditorLocalDependencies();
}

bool cMixMixer::CanSourceMixNumberHaveFollowPan(UBYTE mix) const
{
    return mix < NUMBER_OF_MIXES && (mMixAttributes[mix].mMixType == MIX_TYPE_MONO_GROUP ||
                                     mMixAttributes[mix].mMixType == MIX_TYPE_STEREO_GROUP_LEFT ||
                                     mMixAttributes[mix].mMixType == MIX_TYPE_STEREO_GROUP_RIGHT);
}

void cMixMixer::UpdateFollowPan(UBYTE mix, const sPanXFade &pan, UWORD frames)
{
    // Only the left or mono side of a group drives follow pans. Skipping the right side keeps a
    // stereo group from sending every move twice.
    if (!mFollowPanSettings || SuppressEditorLocalDependencies() || !CanSourceMixNumberHaveFollowPan(mix) ||
        mMixAttributes[mix].IsRightSide())
        return;
    for (const sFollowPanSetting &setting : mFollowPanSettings->GetFollowPanSettings())
    {
        if (!setting.mFollow)
            continue;
        const eChannelStripType kind = setting.mChannelStripKey.mChannelStripType;
        // Only stereo destinations can follow, as a pan needs two buses. An entry of another kind
        // is traced and skipped, and the rest of the list still runs.
        if (kind != STEREO_AUX_CHANNEL && kind != STEREO_FX_SEND_CHANNEL && kind != STEREO_MATRIX_CHANNEL)
        {
            ERR_TRACE("Unexpected mix type");
            continue;
        }
        // An entry naming a strip the configuration lacks pans nothing.
        if (!mMixerConfiguration.DoesMixChannelExist(setting.mChannelStripKey))
            continue;
        const UBYTE d = mMixerConfiguration.GetNumberOfMixChannel(setting.mChannelStripKey);
        if (d >= NUMBER_OF_MIXES)
            continue;
        // With a fade the followers are given its end point and ramp there themselves; without one
        // they take the current pan. The int type lets the inversion go below zero, where it is
        // clamped to 0 instead of wrapping to a large word.
        int x = frames > 0 ? pan.mTarget : pan.mPan;
        if (setting.mInvert)
            x = cPanLookup::HARD_RIGHT_WORD - x;
        const UWORD position = UWORD(x < 0 ? 0 : x);
        if (kind == STEREO_MATRIX_CHANNEL)
        {
            // The pan is set before the message is built, because InformPan is given the stored
            // fade record and has to see the new values.
            SetMatrixPan(mix, d, position, frames);
            InformPan(MixMixerProtocol::MatrixPan(mix, d), mMixAttributes[mix].mMatrixPan[d], frames);
        }
        else
        {
            SetAuxPan(mix, d, position, frames);
            InformPan(MixMixerProtocol::SendPan(mix, d), mMixAttributes[mix].mAuxPan[d], frames);
        }
    }
}

void cMixMixer::SyncFollowPans(UWORD fadeTime)
{
    // Every mix is offered, and UpdateFollowPan itself turns away those that cannot lead. With a
    // nonzero fadeTime the followers head for each group's pan target.
    for (int m = 0; m < NUMBER_OF_MIXES; ++m)
        UpdateFollowPan(UBYTE(m), mMixAttributes[m].mImageControl1, fadeTime);
}

bool cMixMixer::IsMixNumberFollowPanOn(UBYTE mix, UBYTE destination) const
{
    if (!mFollowPanSettings || !CanSourceMixNumberHaveFollowPan(mix))
        return false;
    for (const sFollowPanSetting &setting : mFollowPanSettings->GetFollowPanSettings())
    {
        if (!mMixerConfiguration.DoesMixChannelExist(setting.mChannelStripKey))
            continue;
        // The first entry naming this destination settles the answer, whether on or off, so a
        // later duplicate is never consulted.
        if (mMixerConfiguration.GetNumberOfMixChannel(setting.mChannelStripKey) == destination)
            return setting.mFollow;
    }
    return false;
}

// ---------------------------------------------------------------- gangs

void cMixMixer::ForEachGangMember(UBYTE mix, int attribute, const std::function<void(UBYTE)> &apply)
{
    if (!mChannelGanging || !mChannelGanging->IsMixInGang(mix))
        return;
    const sChannelGang *gang = mChannelGanging->GetGang(mChannelGanging->GetMixGangNumber(mix));
    if (!gang)
        return;
    const sChannelGang::sAttributes &a = gang->mAttributes;
    // Any attribute other than fader, mute or pans is treated as routing, so a new gang attribute
    // needs its own branch here.
    const bool follows = attribute == GANG_FADER ? a.mFader
                         : attribute == GANG_MUTE ? a.mMute
                         : attribute == GANG_PANS ? a.mPans
                                                  : a.mRouting;
    if (!follows)
        return;
    for (UBYTE number : gang->mMembers)
    {
        if (number == sChannelGang::EMPTY_MEMBER)
            continue;
        // Gang members are stored as strip numbers of one strip type and are translated to mix
        // numbers here. Results out of range are dropped, and so is the mix that started the
        // change, since it has already been set.
        const UBYTE member =
            mMixerConfiguration.GetNumberOfMixChannel(gang->mChannelStripType, number);
        if (member < NUMBER_OF_MIXES && member != mix)
            apply(member);
    }
}

// ---------------------------------------------------------------- tick

bool cMixMixer::RampMix(UBYTE mix)
{
    sMixAttributes &r = mMixAttributes[mix];
    const bool pair = MixMixerSetters::LeadsPair(mMixAttributes, mix);
    // Must be called for a mono mix or a left side. A null partner stands for a mono mix, and each
    // copy below depends on that test.
    sMixAttributes *partner = pair ? &mMixAttributes[mix + 1] : nullptr;
    bool moved = false;
    if (r.mMixGain.IsRamping())
    {
        r.mMixGain.RampGain();
        // Only the current gain is copied, which keeps both sides in step whatever delta the
        // partner holds. Its target was already set when the fade began.
        if (partner)
            partner->mMixGain.mGain = r.mMixGain.mGain;
        moved = true;
    }
    for (int control = 0; control < 2; ++control)
    {
        sPanXFade &pan = control ? r.mImageControl2 : r.mImageControl1;
        if (!pan.IsRamping())
            continue;
        pan.RampPan();
        if (partner)
            (control ? partner->mImageControl2 : partner->mImageControl1).mPan = pan.mPan;
        // Runs after the partner's pan has been copied, because the stereo laws read both sides.
        // If both image controls are fading, the gains are worked out once for each.
        SetImageControlGains(mMixAttributes, mix, pair);
        InformWord(MixerBlocksProtocol::PerChannel(
                       control ? MixMixerProtocol::IMAGE_CONTROL_2 : MixMixerProtocol::IMAGE_CONTROL_1, mix),
                   MixMixerSetters::Position(pan.mPan));
        moved = true;
    }
    // Steps one send. Its level moves for any destination, but its pan only when `withPan` says
    // that the destination is the left of a stereo pair; the right bus gets its pan gain through
    // SendPanGains.
    const auto rampSend = [&](int d, bool matrix, bool withPan) {
        sGainXFade &level = matrix ? r.mMatrixGain[d] : r.mAuxGain[d];
        if (level.IsRamping())
        {
            level.RampGain();
            if (partner)
                (matrix ? partner->mMatrixGain[d] : partner->mAuxGain[d]).mGain = level.mGain;
            moved = true;
        }
        sPanXFade &pan = matrix ? r.mMatrixPan[d] : r.mAuxPan[d];
        if (withPan && pan.IsRamping())
        {
            pan.RampPan();
            SendPanGains(mix, UBYTE(d), matrix);
            InformWord(MixerBlocksProtocol::PerChannelAndMix(
                           matrix ? MixMixerProtocol::MATRIX_PAN : MixMixerProtocol::SEND_PAN, mix, d),
                       MixMixerSetters::Position(pan.mPan));
            moved = true;
        }
    };
    // Aux and FX send fades are stepped for groups only, so a send fade started on another type of
    // mix is not advanced here.
    if (r.mMixType == MIX_TYPE_MONO_GROUP || r.mMixType == MIX_TYPE_STEREO_GROUP_LEFT)
    {
        // The mono FX sends and auxes, then the stereo auxes, then the
        // stereo FX sends, so that the pans moved in one pass are told in
        // that order.
        const int ranges[][2] = {{mFirstMonoFXSend, mFirstStereoFXSend},
                                 {mFirstStereoAux, mFirstMain},
                                 {mFirstStereoFXSend, mFirstStereoAux}};
        for (const auto &range : ranges)
            for (int d = range[0]; d < range[1] && d < NUMBER_OF_MIXES; ++d)
            {
                const ULONG type = mMixAttributes[d].mMixType;
                rampSend(d, false, type == MIX_TYPE_STEREO_AUX_LEFT || type == MIX_TYPE_STEREO_FX_SEND_LEFT);
            }
    }
    // Matrices take up the numbers from mFirstMonoMatrix to the end, and any mix may fade into
    // them, so this loop stands outside the group test.
    for (int d = mFirstMonoMatrix; d < NUMBER_OF_MIXES; ++d)
        rampSend(d, true, mMixAttributes[d].mMixType == MIX_TYPE_STEREO_MATRIX_LEFT);
    // The gains are rebuilt once, after all the fades of this mix have taken their step, and not
    // at all if nothing moved.
    if (moved)
    {
        SetMixGain(mix);
        if (partner)
            SetMixGain(UBYTE(mix + 1));
        SetThisMixsGains(mix);
    }
    return moved;
}

void cMixMixer::ActionTick()
{
    if (!mRampsActive || SuppressEditorLocalDependencies())
        return;
    // Fades advance on one call in four: the divider counts 4, 3, 2, 1 and acts on reaching 0. It
    // stands still while no ramp is active or local dependencies are suppressed, so a held fade
    // resumes where it stopped.
    if (--mTickDivider != 0)
        return;
    mTickDivider = 4;
    bool moved = false;
    // RampMix stands on the left of the || so that it is called for every mix. The other way
    // round, the first mix that moved would keep all later ones from being stepped.
    for (int m = 0; m < NUMBER_OF_MIXES; ++m)
        if (!mMixAttributes[m].IsRightSide())
            moved = RampMix(UBYTE(m)) || moved;
    // A pass in which a fade takes its last step still counts as moved, so one more pass, finding
    // nothing to do, clears the flag.
    mRampsActive = moved;
}

// ---------------------------------------------------------------- MIDI

void cMixMixer::MIDISetMixGain(UBYTE mix, UWORD gainWord)
{
    if (mix >= NUMBER_OF_MIXES)
        return;
    // MIDI changes take effect at once, with zero frames. The word received is passed on as it
    // came instead of being converted back from the gain, which avoids any rounding between the
    // two forms.
    SetMixGain(mix, UWORDToGain(gainWord), 0);
    InformWord(MixMixerProtocol::MixGain(mix), gainWord);
}

void cMixMixer::MIDISetMixMute(UBYTE mix, bool on)
{
    if (mix >= NUMBER_OF_MIXES)
        return;
    // NO_CHANGE_FLAG leaves the change flags alone; the new state is announced by InformByte below
    // instead.
    WriteSideSwitch(mix, &sMixAttributes::mMute, on, NO_CHANGE_FLAG);
    SetThisMixsGains(mix);
    InformByte(MixMixerProtocol::MixMute(mix), on);
}

void cMixMixer::MIDISetMainOnSwitch(UBYTE mix, bool on)
{
    if (mix >= NUMBER_OF_MIXES)
        return;
    WriteSideSwitch(mix, &sMixAttributes::mMainOn, on, NO_CHANGE_FLAG);
    SetThisMixsGains(mix);
    InformByte(MixMixerProtocol::MainOn(mix), on);
}

void cMixMixer::MIDISetAuxGain(UBYTE mix, UBYTE destination, UWORD gainWord)
{
    if (mix >= NUMBER_OF_MIXES || destination >= NUMBER_OF_MIXES)
        return;
    SetAuxGain(mix, destination, UWORDToGain(gainWord), 0);
    // The message names only the addressed send, even where SetAuxGain has also written the
    // partner or the right side of the destination.
    InformWord(MixMixerProtocol::SendGain(mix, destination), gainWord);
}

void cMixMixer::MIDISetMatrixGain(UBYTE mix, UBYTE matrix, UWORD gainWord)
{
    if (mix >= NUMBER_OF_MIXES || matrix >= NUMBER_OF_MIXES)
        return;
    SetMatrixGain(mix, matrix, UWORDToGain(gainWord), 0);
    InformWord(MixMixerProtocol::MatrixGain(mix, matrix), gainWord);
}

void cMixMixer::MIDISetDCAGroupAssign(UBYTE dca, UBYTE mix, bool on)
{
    if (dca >= NUMBER_OF_DCAS || mix >= NUMBER_OF_MIXES)
        return;
    // The assignment goes through the ordinary setter, so unlike the MIDI mute it does set change
    // flags, and it also refreshes the LEDs.
    SetDCAGroupAssign(dca, mix, on);
    InformByte(MixMixerProtocol::InDCAGroup(mix, dca), on);
}

void cMixMixer::MIDIRequestMixMute(UBYTE mix)
{
    if (mMIDIManager && mix < NUMBER_OF_MIXES)
        mMIDIManager->SendMixMute(mix, mMixAttributes[mix].mMute);
}

void cMixMixer::MIDIRequestMixGain(UBYTE mix)
{
    // The target is reported, not the momentary gain, so a request made during a fade is answered
    // with the level it will end on.
    if (mMIDIManager && mix < NUMBER_OF_MIXES)
        mMIDIManager->SendMixMainGain(mix, GainToUWORD(mMixAttributes[mix].mMixGain.mTarget));
}

void cMixMixer::MIDIRequestMainOn(UBYTE mix)
{
    if (mMIDIManager && mix < NUMBER_OF_MIXES)
        mMIDIManager->SendMixMainOn(mix, mMixAttributes[mix].mMainOn);
}

void cMixMixer::MIDIRequestAuxGain(UBYTE mix, UBYTE destination) { MIDIRequestSendGain(mix, destination, false); }

void cMixMixer::MIDIRequestMatrixGain(UBYTE mix, UBYTE matrix) { MIDIRequestSendGain(mix, matrix, true); }

void cMixMixer::MIDIRequestSendGain(UBYTE mix, UBYTE destination, bool matrix)
{
    if (!mMIDIManager || mix >= NUMBER_OF_MIXES || destination >= NUMBER_OF_MIXES)
        return;
    const sGainXFade &send =
        matrix ? mMixAttributes[mix].mMatrixGain[destination] : mMixAttributes[mix].mAuxGain[destination];
    // The reply carries the latest target, so a pending level for this send is dropped first, in
    // the same order as in ApplyMCASendDelta.
    mMIDIManager->DiscardPending(cStageBoxMIDIManager::PENDING_SEND_LEVEL, StripKey(mix), destination);
    mMIDIManager->SendSendLevel(StripKey(mix), StripKey(destination), GainToUWORD(send.mTarget));
}
