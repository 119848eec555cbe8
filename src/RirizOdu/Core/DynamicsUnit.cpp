/*
 * Keeps one dynamics unit's type, side-chain key and parameter points in storage regions, holds
 * them to their ranges and crossover rules, and carries them to the audio processor and to
 * listening objects. Messages enter through EntrypointMessage; a changed point sets its bit in
 * mChangedPoints, and PushAllUnitSettings, run by each ActionTick and straight after a type
 * change, sends the marked points on. In a stereo pair the left unit leads: it copies its type,
 * points and side-chain source to the right one, which ignores status, defaults, store recalls and
 * point values sent to it. The unit's own informs and link answers share mMessage, so one must be
 * sent before the next is packed.
 */
#include "RirizOdu/Core/DynamicsUnit.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "RirizOdu/Core/ChannelMapper.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/RackConfiguration.h"
#include "RirizOdu/Core/StorageRegion.h"
#include "RirizOdu/Core/StoredValueCheck.h"
#include "RirizOdu/Core/ZKIdentification.h"

#include <algorithm>
#include <cmath>

namespace DynamicsUnitDetail
{
using tDefines = cDynamicsProgramDefines;
} // namespace DynamicsUnitDetail

using namespace DynamicsUnitDetail;

// The order and sizes of the storage allocations fix the layout of the store, so changing either
// makes settings saved earlier land in the wrong fields. Even unit numbers are the left of their
// pair: 0 is left and 1 is right, 2 is left and 3 is right.
cDynamicsUnit::cDynamicsUnit(int unitNumber, const char *name, cFPGADynProc *processor, cChannelMapper *mapper,
                             cNonVolatileStorageManager &storage)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, true), mUnitNumber(unitNumber), mProcessor(processor),
      mMapper(mapper), mIsLeft(unitNumber % 2 == 0)
{
    if (mProcessor)
        mAddresses = mProcessor->GetPravelParameterList(unitNumber);
    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    mVersion = AllocateStorageRegion<UBYTE>(storage);
    mType = AllocateStorageRegion<SLONG>(storage);
    for (UBYTE *&flags : mFlags)
        flags = AllocateStorageRegion<UBYTE>(storage, NUMBER_OF_BANDS);
    mSideChainStripType = AllocateStorageRegion<SLONG>(storage);
    mSideChainNumber = AllocateStorageRegion<UBYTE>(storage);
    mPoints = AllocateStorageRegion<UWORD>(storage, NUMBER_OF_POINTS);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    // The two sentinels enclose the unit's regions. When both match, the stored settings are kept
    // and all of them are marked as changed, so the first push sends the complete set.
    if (storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName()))
    {
        SetAllChanged();
        mTypeChanged = true;
        RefreshSideChainSource();
    }
    else
    {
        *mType = DYNAMICS_TYPE_MBC_4_BAND;
        // Needs *mType set first, since the defaults are looked up by type. The sentinels are
        // written after it, so a start cut short in between leaves the store unmarked and the next
        // start loads the defaults again.
        LoadDefaultsByCurrentType();
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    mBiquadWritePending = false;
    mBiquadCount = 0;
    mTempBypass = false;
    mTempBypassCount = 0;
    mTempBandBypass = false;
    mTempBandBypassCount = 0;
    mAllCompressorBandsOut = false;
    // Comes after the defaults, which raise this flag: settings loaded while constructing do not
    // count as a status change.
    mStatusChanged = false;
    mSkipNextBandBypass = true;
}

cDynamicsUnit::~cDynamicsUnit() = default;

// A point outside the table reads as 0, so callers need no check of their own but cannot tell it
// from a stored 0.
UWORD cDynamicsUnit::GetPoint(int point) const
{
    return point >= 0 && point < NUMBER_OF_POINTS ? mPoints[point] : 0;
}

bool cDynamicsUnit::GetFlag(int set, int band) const
{
    return set >= 0 && set < NUMBER_OF_FLAG_SETS && band >= 0 && band < NUMBER_OF_BANDS && mFlags[set][band] != 0;
}

bool cDynamicsUnit::IsPointChanged(int point) const
{
    return point >= 0 && point < NUMBER_OF_POINTS && mChangedPoints.test(size_t(point));
}

// One step is 16 codes, counted from 32753: 32769 gives 1 and 32737 gives -1. The division drops
// the remainder towards zero, so 32738 still gives 0.
int cDynamicsUnit::StepFromCode(UWORD code) { return (int(code) - 32753) / 16; }

// Off is a window of 31 codes, 32753 to 32783 inclusive; codes on either side of it count as on,
// so 32752 and 32784 are both on.
bool cDynamicsUnit::IsSwitchOn(UWORD code) { return code < 32753 || code > 32783; }

// Logarithmic scale with 4608 codes to the octave, starting at 4 Hz: code 4608 is 8 Hz and code
// 36864, eight octaves up, is 1024 Hz.
double cDynamicsUnit::FrequencyFromCode(UWORD code) { return 4.0 * std::pow(2.0, code / 4608.0); }

// Inverse of FrequencyFromCode, dropping the fraction: 1024 Hz gives 4608 * 8 = 36864. A frequency
// between two codes takes the lower one.
UWORD cDynamicsUnit::CodeFromFrequency(double hertz)
{
    const double code = std::trunc(4608.0 * std::log2(hertz / 4.0));
    // The limits are applied before the cast because converting an out-of-range double to an
    // integer is undefined. Zero hertz gives minus infinity and a negative frequency NaN; both end
    // as code 0.
    return UWORD(std::isnan(code) || code < 0.0 ? 0.0 : code > 65535.0 ? 65535.0 : code);
}

// Logarithmic scale of eleven decades over the code range, about 5958 codes to the decade: code 1
// is 1e-6, and code 5959 is close to 1e-5.
double cDynamicsUnit::TimeFromCode(UWORD code)
{
    return 1e-6 * std::pow(10.0, (double(code) - 1.0) * 11.0 / 65536.0);
}

// Defaults, range and stereo copies ------------------------------------

void cDynamicsUnit::LoadDefaults()
{
    *mType = DYNAMICS_TYPE_MBC_4_BAND;
    LoadDefaultsByCurrentType();
}

// Expects *mType to hold the wanted type already. Overwrites flags, key and points, marks
// everything for the driver, then tells the listeners the complete new state.
void cDynamicsUnit::LoadDefaultsByCurrentType()
{
    mStatusChanged = true;
    *mVersion = CURRENT_DYNAMICS_VERSION;
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        // With both self-key flags set on every band, RefreshSideChainSource finds no use for an
        // external key and leaves the channel mapper's selection alone.
        mFlags[FLAGS_MBC_SELF_KEY][band] = 1;
        mFlags[FLAGS_DYN_EQ_SELF_KEY][band] = 1;
        mFlags[FLAGS_MBC_WIDE_KEY][band] = 0;
        mFlags[FLAGS_DYN_EQ_WIDE_KEY][band] = 0;
    }
    *mSideChainStripType = NO_CHANNEL_STRIP;
    *mSideChainNumber = 0;
    // All defaults first, so that the crossover rules compare defaults and
    // never what a damaged store held.
    for (int point = 0; point < NUMBER_OF_POINTS; ++point)
        mPoints[point] = tDefines::GetDefaultValueForParamPoint(*mType, point);
    for (int point = 0; point < NUMBER_OF_POINTS; ++point)
        ForceParameterIntoRange(point);
    mTypeChanged = true;
    SetAllChanged();
    RefreshSideChainSource();
    UpdateFrontEnd();
}

// Stores and marks the code without limiting it or telling anyone; callers follow it with
// ForceParameterIntoRange. An unchanged code sets no mark, so repeating a value causes no new
// write to the driver.
void cDynamicsUnit::SetPoint(int point, UWORD code)
{
    if (point < 0 || point >= NUMBER_OF_POINTS || mPoints[point] == code)
        return;
    mPoints[point] = code;
    mChangedPoints.set(size_t(point));
}

// Returns true when the caller must announce the point again. That includes a crossover whose
// rules moved a neighbour but left its own value as it was. The point itself is not announced
// here, though pushed neighbours are.
bool cDynamicsUnit::ForceParameterIntoRange(int point)
{
    if (point < 0 || point >= NUMBER_OF_POINTS)
    {
        ERR_TRACE("Unhandled Param: %d, for: %s", point, GetName());
        return false;
    }
    const sPravelParamTypeRecord &range = tDefines::GetParameterTypeForParamPoint(point);
    bool changed = false;
    // The clamp comes first, so the switch test and the crossover rules below work on a code
    // within the point's range.
    const UWORD clamped =
        UWORD(tDefines::RangeLimitValue(mPoints[point], range.mMinimum, range.mMaximum));
    if (clamped != mPoints[point])
    {
        mPoints[point] = clamped;
        mChangedPoints.set(size_t(point));
        changed = true;
    }
    // Three-band operation has no use for the band at index 2, so its in switch is held off
    // whatever was asked for.
    if (point == PRAVEL_POINT_MBC_BAND_IN + 2 && *mType == DYNAMICS_TYPE_MBC_3_BAND && IsSwitchOn(mPoints[point]))
    {
        mPoints[point] = tDefines::CODE_OFF;
        mChangedPoints.set(size_t(point));
        changed = true;
    }
    if (point >= PRAVEL_POINT_MBC_FREQ_1 && point <= PRAVEL_POINT_MBC_FREQ_3 &&
        ApplyCrossoverRules(point, FrequencyFromCode(mPoints[point])))
        changed = true;
    return changed;
}

// Writes, marks and announces a crossover moved by another one. It does not go through
// ForceParameterIntoRange, so a push does not set off the rules again; ApplyCrossoverRules works
// out the whole chain itself.
void cDynamicsUnit::SetNeighbourFrequency(int point, double hertz)
{
    const UWORD code = CodeFromFrequency(hertz);
    if (mPoints[point] == code)
        return;
    mPoints[point] = code;
    mChangedPoints.set(size_t(point));
    InformOtherObjectsOfNewParameterSetting(point);
}

// The crossovers keep at least the barrier ratios between them: moving one
// pushes its neighbours, and a neighbour at its limit pushes back.
bool cDynamicsUnit::ApplyCrossoverRules(int point, double h)
{
    // The two barriers are ratios: multiplying by the high one gives the nearest place allowed for
    // the crossover above, by the low one for the crossover below.
    const double low = MBC_LOWER_FREQ_BARRIER;
    const double high = MBC_HIGHER_FREQ_BARRIER;
    const double minimum = MBC_MINIMUM_FREQUENCY;
    const double maximum = MBC_MAXIMUM_FREQUENCY;
    const double f17 = FrequencyFromCode(mPoints[PRAVEL_POINT_MBC_FREQ_1]);
    const double f18 = FrequencyFromCode(mPoints[PRAVEL_POINT_MBC_FREQ_2]);
    const double f19 = FrequencyFromCode(mPoints[PRAVEL_POINT_MBC_FREQ_3]);
    const SLONG type = *mType;
    double own = h;
    bool applied = false;

    // The lowest crossover can push both others. Were the barriers 2 and 0.5, setting it to 1000
    // Hz with the others at 1500 and 3000 would move them to 2000 and 4000. Were the maximum 3000
    // Hz, the top one would stop at 3000, the middle at 1500, and the moved one would fall back to
    // 750.
    if (point == PRAVEL_POINT_MBC_FREQ_1 && type == DYNAMICS_TYPE_MBC_4_BAND && high * h > f18)
    {
        double d = std::min(maximum, high * h);
        if (f19 < high * d)
        {
            const double D = std::min(maximum, high * d);
            // The top crossover may have stopped at the maximum, so the middle one is pulled back
            // to keep its distance below it.
            d = std::min(low * D, d);
            SetNeighbourFrequency(PRAVEL_POINT_MBC_FREQ_3, D);
        }
        SetNeighbourFrequency(PRAVEL_POINT_MBC_FREQ_2, d);
        own = std::min(low * d, h);
        applied = true;
    }
    else if (point == PRAVEL_POINT_MBC_FREQ_1 && type == DYNAMICS_TYPE_MBC_3_BAND && high * h > f19)
    {
        const double v = std::min(maximum, high * h);
        SetNeighbourFrequency(PRAVEL_POINT_MBC_FREQ_3, v);
        own = std::min(low * v, h);
        applied = true;
    }
    else if (point == PRAVEL_POINT_MBC_FREQ_2 && type == DYNAMICS_TYPE_MBC_4_BAND)
    {
        // The lower neighbour is looked at first, and one neighbour at most is moved in a call. In
        // three-band mode this crossover has no rule, and the first and third are compared
        // directly.
        if (f17 > low * h)
        {
            const double l = std::max(minimum, low * h);
            SetNeighbourFrequency(PRAVEL_POINT_MBC_FREQ_1, l);
            own = std::max(high * l, h);
            applied = true;
        }
        else if (high * h > f19)
        {
            const double v = std::min(maximum, high * h);
            SetNeighbourFrequency(PRAVEL_POINT_MBC_FREQ_3, v);
            own = std::min(low * v, h);
            applied = true;
        }
    }
    else if (point == PRAVEL_POINT_MBC_FREQ_3 && type == DYNAMICS_TYPE_MBC_3_BAND && f17 > low * h)
    {
        const double l = std::max(minimum, low * h);
        SetNeighbourFrequency(PRAVEL_POINT_MBC_FREQ_1, l);
        own = std::max(high * l, h);
        applied = true;
    }
    else if (point == PRAVEL_POINT_MBC_FREQ_3 && type == DYNAMICS_TYPE_MBC_4_BAND && f18 > low * h)
    {
        // Mirror image of the push upwards from the lowest crossover: the middle one moves down,
        // takes the lowest with it if needed, and the minimum frequency pushes back up the chain.
        double d = std::max(minimum, low * h);
        if (f17 > low * d)
        {
            const double F = std::max(minimum, low * d);
            d = std::max(high * F, d);
            SetNeighbourFrequency(PRAVEL_POINT_MBC_FREQ_1, F);
        }
        SetNeighbourFrequency(PRAVEL_POINT_MBC_FREQ_2, d);
        own = std::max(high * d, h);
        applied = true;
    }
    if (!applied)
        return false;
    // Written even when the own frequency did not move, so that the point is marked and sent
    // together with its neighbours.
    mPoints[point] = CodeFromFrequency(own);
    mChangedPoints.set(size_t(point));
    return true;
}

// A partner can be set once; a second call is traced and the first partner kept.
void cDynamicsUnit::SetPairedUnit(cDynamicsUnit *partner)
{
    if (mPairedUnit)
    {
        ERR_TRACE("Paired Unit already set! %s", GetName());
        return;
    }
    mPairedUnit = partner;
}

// Called for both units of a pair, each taking its side from mIsLeft. Returns at once when the
// mode is the same, so repeated checks of the patch do not resend everything.
void cDynamicsUnit::SetStereoMode(bool on)
{
    if (on == mStereo)
        return;
    mStereo = on;
    if (on)
    {
        mIsRightOfPair = !mIsLeft;
        mIsLeftOfPair = mIsLeft;
        WriteWord(140, SLONG(0x10000000));
        // The left unit marks its type and all points, so its next push overwrites the right
        // unit's settings. Leaving stereo copies nothing back: the right unit goes on with the
        // values it was given.
        if (mIsLeftOfPair)
        {
            mTypeChanged = true;
            SetAllChanged();
        }
    }
    else
    {
        mIsRightOfPair = false;
        mIsLeftOfPair = false;
        WriteWord(140, 0);
    }
}

// Stores the new type before any point is forced, because ForceParameterIntoRange and the
// crossover rules read *mType. An unknown type is traced.
void cDynamicsUnit::SetKiv6Type(SLONG type)
{
    if (type == *mType)
        return;
    MarkChanged();
    mTypeChanged = true;
    *mType = type;
    auto force = [this](int point) {
        if (ForceParameterIntoRange(point))
            InformOtherObjectsOfNewParameterSetting(point);
    };
    // The user's crossovers and slope stay through a type change: they are
    // only held to the new type's rules.
    if (type == DYNAMICS_TYPE_MBC_3_BAND)
        force(PRAVEL_POINT_MBC_BAND_IN + 2);
    else if (type == DYNAMICS_TYPE_MBC_4_BAND)
    {
        // Each call applies the four-band rules to the point as it stands by then, including
        // pushes from the calls before. The middle crossover comes last because three-band
        // operation does not hold it clear of the other two.
        for (int point : {int(PRAVEL_POINT_MBC_FREQ_1), int(PRAVEL_POINT_MBC_FREQ_3), int(PRAVEL_POINT_MBC_FREQ_2)})
            force(point);
        // Band 2 comes back as a copy of band 1.
        for (int first : {int(PRAVEL_POINT_MBC_GAIN), int(PRAVEL_POINT_MBC_THRESHOLD), int(PRAVEL_POINT_MBC_RATIO),
                          int(PRAVEL_POINT_MBC_BAND_IN)})
            if (mPoints[first + 2] != mPoints[first + 1])
            {
                mPoints[first + 2] = mPoints[first + 1];
                mChangedPoints.set(size_t(first + 2));
                InformOtherObjectsOfNewParameterSetting(first + 2);
            }
    }
    else
        ERR_TRACE("Unhandled DynamicsType: %d", int(type));
    // These two points matter differently in the two types, so they are sent even if their codes
    // stayed the same. The push follows at once instead of waiting for the next tick.
    mChangedPoints.set(PRAVEL_POINT_MBC_BAND_IN + 2);
    mChangedPoints.set(PRAVEL_POINT_MBC_FREQ_2);
    PushAllUnitSettings();
}

// Limits the number for input channels alone. Other strip types pass with any number;
// RefreshSideChainSource sorts out the mixes and falls back to the unit's own signal when there is
// none.
bool cDynamicsUnit::IsStorableSideChainKey(SLONG stripType, UBYTE number)
{
    return stripType != INPUT_CHANNEL || number < cChannelMapperBase::NUMBER_OF_INPUT_CHANNELS;
}

// The payload holds the flags set by set, band by band, then one byte of strip type and one of
// channel number. Length and key are checked before anything is stored, so a refused message
// leaves the old source whole. Returns whether the source was taken.
bool cDynamicsUnit::SetSideChainSource(const cJTNetMessage &message)
{
    if (message.GetLength() < SIDE_CHAIN_SOURCE_LENGTH)
    {
        ERR_TRACE("%s - side-chain source too short (%d bytes)", GetName(), int(message.GetLength()));
        return false;
    }
    // An input past the rack's is refused with one trace and the source kept.
    const int keyAt = NUMBER_OF_FLAG_SETS * NUMBER_OF_BANDS;
    const UBYTE keyNumber = message.GetDataBufferUBYTE(keyAt + 1);
    if (!StoredValueCheck::Accept(IsStorableSideChainKey(message.GetDataBufferUBYTE(keyAt), keyNumber), GetName(),
                                  "side-chain input", keyNumber))
        return false;
    MarkChanged();
    mStatusChanged = true;
    int offset = 0;
    for (int set = 0; set < NUMBER_OF_FLAG_SETS; ++set)
        for (int band = 0; band < NUMBER_OF_BANDS; ++band)
            mFlags[set][band] = message.GetDataBufferUBYTE(offset++) ? 1 : 0;
    *mSideChainStripType = message.GetDataBufferUBYTE(offset++);
    *mSideChainNumber = message.GetDataBufferUBYTE(offset);
    RefreshSideChainSource();
    return true;
}

// Stores and announces the type without raising this unit's mTypeChanged; the points that go with
// it arrive from the left unit in the same push.
void cDynamicsUnit::SetRHSTypeFromLHS(SLONG type)
{
    if (*mType == type)
        return;
    *mType = type;
    InformType();
}

// Marks the point even when the code is the same, so the right unit's driver value is written
// again alongside the left's. Listeners hear it just when it differs.
void cDynamicsUnit::SetRHSValueFromLHS(int point, UWORD code)
{
    if (point < 0 || point >= NUMBER_OF_POINTS)
        return;
    const bool differs = mPoints[point] != code;
    mPoints[point] = code;
    mChangedPoints.set(size_t(point));
    if (differs)
        InformOtherObjectsOfNewParameterSetting(point);
}

// Refreshing here does not loop back: the receiving unit is not the left of a pair, so
// RefreshSideChainSource copies nothing further.
void cDynamicsUnit::SetRHSSideChainSourceFromLHS(const UBYTE flags[NUMBER_OF_FLAG_SETS][NUMBER_OF_BANDS],
                                                 SLONG stripType, UBYTE number)
{
    for (int set = 0; set < NUMBER_OF_FLAG_SETS; ++set)
        for (int band = 0; band < NUMBER_OF_BANDS; ++band)
            mFlags[set][band] = flags[set][band] ? 1 : 0;
    *mSideChainStripType = stripType;
    *mSideChainNumber = number;
    mStatusChanged = true;
    RefreshSideChainSource();
    InformSideChainSource();
}

// Runs in two passes when there is a partner: the right unit first receives every marked value,
// and then both are flushed point by point, right before left. No flush therefore runs while the
// pair holds a mixture of old and new points.
void cDynamicsUnit::PushAllUnitSettings()
{
    if (!mTypeChanged && mChangedPoints.none())
        return;
    cDynamicsUnit *partner = mIsLeftOfPair ? mPairedUnit : nullptr;
    if (mTypeChanged)
    {
        if (partner && *partner->mType != *mType)
            partner->SetRHSTypeFromLHS(*mType);
        mTypeChanged = false;
    }
    if (partner)
        for (int point = 0; point < NUMBER_OF_POINTS; ++point)
            if (mChangedPoints.test(size_t(point)))
                partner->SetRHSValueFromLHS(point, mPoints[point]);
    for (int point = 0; point < NUMBER_OF_POINTS; ++point)
    {
        // The mark is tested again at the point's own turn, so a flush that changes the marks of
        // later points is respected.
        if (!mChangedPoints.test(size_t(point)))
            continue;
        if (partner && partner->mChangedPoints.test(size_t(point)))
            partner->FlushParamToDriver(point);
        FlushParamToDriver(point);
    }
}

// Turns flags and key into per-band key switches and a channel selection. The mixer configuration
// is read afresh on each call, so a changed configuration takes effect here at the next refresh
// and not before.
void cDynamicsUnit::RefreshSideChainSource()
{
    if (mIsLeftOfPair && mPairedUnit)
    {
        UBYTE flags[NUMBER_OF_FLAG_SETS][NUMBER_OF_BANDS];
        for (int set = 0; set < NUMBER_OF_FLAG_SETS; ++set)
            for (int band = 0; band < NUMBER_OF_BANDS; ++band)
                flags[set][band] = mFlags[set][band];
        mPairedUnit->SetRHSSideChainSourceFromLHS(flags, *mSideChainStripType, *mSideChainNumber);
    }

    bool ownSignal = true;
    // A single band with either self-key flag cleared is enough to need the external key; the
    // others keep their own signal through the per-band words below.
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        if (!mFlags[FLAGS_MBC_SELF_KEY][band] || !mFlags[FLAGS_DYN_EQ_SELF_KEY][band])
            ownSignal = false;
    bool stereo = false;
    int channelKind = cChannelMapper::SIDE_CHAIN_INPUT_CHANNEL;
    int channel = 0;
    if (!ownSignal)
    {
        const SLONG stripType = *mSideChainStripType;
        const sMixerConfigurationSettings configuration = RackMixerConfiguration();
        if (stripType == NO_CHANNEL_STRIP)
            ownSignal = true;
        else if (stripType == INPUT_CHANNEL)
        {
            channel = *mSideChainNumber;
            stereo = IsRackInputStereo(channel);
            // A stereo key is named by its even channel: a source of 5 on a stereo input selects
            // 4, the same as a source of 4.
            if (stereo)
                channel &= ~1;
        }
        else if (IsRackMixStripType(stripType))
        {
            const UBYTE mix =
                configuration.GetNumberOfMixChannel(eChannelStripType(stripType), *mSideChainNumber);
            // The stored key may name a mix that the present configuration lacks. The unit then
            // keys from its own signal but keeps the stored choice, so a later refresh can find
            // the mix again.
            if (mix == sMixerConfigurationSettings::NO_MIX)
                ownSignal = true;
            else
            {
                channel = mix;
                stereo = configuration.IsMixChannelStereo(mix);
                channelKind = cChannelMapper::SIDE_CHAIN_MIX;
            }
        }
        else
        {
            // A plain note: the kept key is refreshed again at every boot.
            TRACE("Unhandled eChannelStripType: %d", int(stripType));
            ownSignal = true;
        }
    }
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        const bool compressorKey = ownSignal || mFlags[FLAGS_MBC_SELF_KEY][band];
        WriteWord(130 + band, compressorKey ? SLONG(0x10000000) : 0);
    }
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        const bool eqKey = ownSignal || mFlags[FLAGS_DYN_EQ_SELF_KEY][band];
        WriteWord(134 + band, eqKey ? SLONG(0x10000000) : 0);
    }
    RefreshSideChainFilters();
    // With every band on its own signal the mapper is not called, and its previous selection stays
    // in place unused by this unit.
    if (!ownSignal && mMapper)
        mMapper->SetDynamicsSideChainSelect(UBYTE(mUnitNumber), stereo, channelKind, UBYTE(channel));
}

// Any type other than three-band gets the four-band filters.
void cDynamicsUnit::RefreshSideChainFilters()
{
    if (*mType == DYNAMICS_TYPE_MBC_3_BAND)
        RefreshMBC3SideChainFilters();
    else
        RefreshMBC4SideChainFilters();
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        RefreshDynEQSideChainFilter(band);
}

// Timers -----------------------------------------------------------------

void cDynamicsUnit::ActionTick()
{
    if (mBiquadWritePending)
    {
        if (mBiquadCount < NUMBER_OF_FRAMES_FOR_BIQUAD_DELAY)
            ++mBiquadCount;
        else
        {
            mBiquadWritePending = false;
            WriteBiquadCoeffs();
        }
    }
    if (mTempBypass)
    {
        if (mTempBypassCount < NUMBER_OF_FRAMES_FOR_TEMP_BYPASS)
            ++mTempBypassCount;
        else
        {
            mTempBypass = false;
            SendBypassCoeffs();
        }
    }
    if (mTempBandBypass)
    {
        if (mTempBandBypassCount < NUMBER_OF_FRAMES_FOR_TEMP_BYPASS)
            ++mTempBandBypassCount;
        else
        {
            mTempBandBypass = false;
            // A coefficient write still pending starts its delay again here, so it does not fall
            // together with the bands' return.
            mBiquadCount = 0;
            MultiBCompSetGainAndBandIn();
        }
    }
    PushAllUnitSettings();
}

// Switching on also schedules a new write of the biquad coefficients and restarts both delays;
// ActionTick later lifts the bypass. Switching off leaves a pending write to run its course.
void cDynamicsUnit::SetTempBypass(bool on)
{
    if (on)
    {
        mBiquadWritePending = true;
        mBiquadCount = 0;
    }
    mTempBypass = on;
    mTempBypassCount = 0;
    SendBypassCoeffs();
}

// Covers the bands at index 0 and 1. Zeros go straight to offsets 0x34, 0x35, 0x38 and 0x39
// without touching the stored points, so MultiBCompSetGainAndBandIn can restore the bands from
// them.
void cDynamicsUnit::SetTempMBCompBand1And2Bypass(bool on)
{
    mTempBandBypass = on;
    if (!on)
    {
        MultiBCompSetGainAndBandIn();
        return;
    }
    mBiquadWritePending = true;
    mBiquadCount = 0;
    mTempBandBypassCount = 0;
    for (int band = 0; band < 2; ++band)
    {
        WriteOffset(0x34 + band, 0);
        WriteOffset(0x38 + band, 0);
    }
}

void cDynamicsUnit::SendBypassCoeffs()
{
    // The temporary bypass is combined with the user's own, so ending it does not lift a bypass
    // the user has set. Words 141 and 142 are opposites: one is 0x10000000 while the other is 0.
    const bool bypassed = mTempBypass || IsSwitchOn(mPoints[PRAVEL_POINT_BYPASS]);
    WriteWord(142, bypassed ? SLONG(0x10000000) : 0);
    WriteWord(141, bypassed ? 0 : SLONG(0x10000000));
}

// Informs ------------------------------------------------------------------

void cDynamicsUnit::PackagePoint(int point)
{
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(mPoints[point], 0);
}

void cDynamicsUnit::PackageRange(int point)
{
    const sPravelParamTypeRecord &range = tDefines::GetParameterTypeForParamPoint(point);
    mMessage.SetLength(5);
    mMessage.SetDataBufferUWORD(range.mMinimum, 0);
    mMessage.SetDataBufferUWORD(range.mMaximum, 2);
    mMessage.SetDataBufferUBYTE(0, 4);
}

// Same byte order as SetSideChainSource reads. The caller sets the message length first, as this
// is used both alone and inside a status.
void cDynamicsUnit::PutSideChainSource(int offset)
{
    for (int set = 0; set < NUMBER_OF_FLAG_SETS; ++set)
        for (int band = 0; band < NUMBER_OF_BANDS; ++band)
            mMessage.SetDataBufferUBYTE(mFlags[set][band] ? 1 : 0, offset++);
    mMessage.SetDataBufferUBYTE(UBYTE(*mSideChainStripType), offset++);
    mMessage.SetDataBufferUBYTE(*mSideChainNumber, offset);
}

void cDynamicsUnit::PackageSideChainSource()
{
    mMessage.SetLength(SIDE_CHAIN_SOURCE_LENGTH);
    PutSideChainSource(0);
}

// While a status is being handled the origin is its sender; otherwise both origin fields are
// invalid and no listener is passed by.
void cDynamicsUnit::InformPayload(UWORD method)
{
    mMessage.mConnectionId = mOriginConnection;
    mMessage.mSource = mOriginSource;
    mMessage.mDestination = INVALID_HANDLE;
    mMessage.mMethod = method;
    InformOtherObjects(mMessage);
    // The origin only names whom the inform passes by: what the unit sends
    // from this message later, a new link's answer and its first value,
    // comes from the unit, or the listener files the link under another
    // object and never tells the unit when it goes.
    mMessage.mSource = GetHandle();
}

// The range goes out before the value, so a listener knows the limits by the time the value
// arrives.
void cDynamicsUnit::InformOtherObjectsOfNewParameterSetting(int point)
{
    PackageRange(point);
    InformPayload(UWORD(P_POINT_RANGE + point));
    PackagePoint(point);
    InformPayload(UWORD(P_POINT_VALUE + point));
}

void cDynamicsUnit::InformType()
{
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(UBYTE(*mType), 0);
    InformPayload(P_TYPE);
}

void cDynamicsUnit::InformSideChainSource()
{
    PackageSideChainSource();
    InformPayload(P_SIDE_CHAIN_SOURCE);
}

void cDynamicsUnit::UpdateFrontEnd()
{
    InformType();
    InformSideChainSource();
    for (int point = 0; point < NUMBER_OF_POINTS; ++point)
        InformOtherObjectsOfNewParameterSetting(point);
}

// Messages and status ------------------------------------------------------

void cDynamicsUnit::PackageStatus()
{
    mMessage.SetLength(STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(*mVersion, 0);
    mMessage.SetDataBufferUBYTE(UBYTE(*mType), 1);
    PutSideChainSource(2);
    int offset = 2 + SIDE_CHAIN_SOURCE_LENGTH;
    for (int point = 0; point < NUMBER_OF_POINTS; ++point, offset += 2)
        mMessage.SetDataBufferUWORD(mPoints[point], offset);
}

// Version and length are checked before anything changes, so a refused status leaves the unit as
// it was. The points are marked here and reach the driver at the next push.
void cDynamicsUnit::SetStatus(const cJTNetMessage &message)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != CURRENT_DYNAMICS_VERSION)
    {
        ERR_TRACE("SetStatus unhandled version number: %d",
                  message.GetLength() < 1 ? -1 : int(message.GetDataBufferUBYTE(0)));
        return;
    }
    if (message.GetLength() < STATUS_LENGTH)
    {
        ERR_TRACE("%s - status too short (%d of %d bytes)", GetName(), int(message.GetLength()), STATUS_LENGTH);
        return;
    }
    // An input past the rack's is refused as a source set on its own is:
    // the unit keeps its side-chain source and takes the rest of the status.
    const int keyAt = 2 + NUMBER_OF_FLAG_SETS * NUMBER_OF_BANDS;
    const UBYTE keyNumber = message.GetDataBufferUBYTE(keyAt + 1);
    const bool keyUsable = StoredValueCheck::Accept(
        IsStorableSideChainKey(message.GetDataBufferUBYTE(keyAt), keyNumber), GetName(), "side-chain input", keyNumber);
    // Read before the points are overwritten, to notice below that the new status lifts the
    // bypass.
    const bool wasBypassed = IsSwitchOn(mPoints[PRAVEL_POINT_BYPASS]);
    WarnUIOfSetStatus();
    *mVersion = CURRENT_DYNAMICS_VERSION;
    const SLONG type = message.GetDataBufferUBYTE(1);
    if (type != *mType)
    {
        *mType = type;
        mTypeChanged = true;
    }
    bool sourceChanged = false;
    int offset = 2;
    if (keyUsable)
    {
        for (int set = 0; set < NUMBER_OF_FLAG_SETS; ++set)
            for (int band = 0; band < NUMBER_OF_BANDS; ++band)
            {
                const UBYTE flag = message.GetDataBufferUBYTE(offset++) ? 1 : 0;
                sourceChanged |= flag != mFlags[set][band];
                mFlags[set][band] = flag;
            }
        const SLONG stripType = message.GetDataBufferUBYTE(offset++);
        const UBYTE number = message.GetDataBufferUBYTE(offset++);
        sourceChanged |= stripType != *mSideChainStripType || number != *mSideChainNumber;
        *mSideChainStripType = stripType;
        *mSideChainNumber = number;
    }
    // Set anew because a refused key leaves the offset at the start of the source.
    offset = 2 + SIDE_CHAIN_SOURCE_LENGTH;
    for (int point = 0; point < NUMBER_OF_POINTS; ++point, offset += 2)
    {
        const UWORD code = message.GetDataBufferUWORD(offset);
        // After a type change even equal codes are marked, since the driver needs the full set for
        // the new type.
        if (mTypeChanged || code != mPoints[point])
        {
            mPoints[point] = code;
            mChangedPoints.set(size_t(point));
        }
    }
    // Runs after all points are loaded, so the crossover rules compare the new frequencies with
    // each other and not with leftovers.
    for (int point = 0; point < NUMBER_OF_POINTS; ++point)
        ForceParameterIntoRange(point);
    // Leaving bypass goes through a temporary one on both units of a pair, so the signal stays
    // bypassed until ActionTick ends it.
    if (wasBypassed && !IsSwitchOn(mPoints[PRAVEL_POINT_BYPASS]))
    {
        if (mIsLeftOfPair && mPairedUnit)
            mPairedUnit->SetTempBypass(true);
        SetTempBypass(true);
    }
    if (sourceChanged)
        RefreshSideChainSource();
    // The status as received, then every part of it.
    mMessage.SetLength(message.GetLength());
    // Copied this late because forcing the points may have sent informs through mMessage. The copy
    // carries the codes as received; UpdateFrontEnd then announces the limited ones.
    for (int i = 0; i < int(message.GetLength()); ++i)
        mMessage.SetDataBufferUBYTE(message.GetDataBufferUBYTE(i), i);
    // The listeners hear the source the unit kept, not a refused one.
    if (!keyUsable)
        PutSideChainSource(2);
    InformPayload(P_STATUS);
    UpdateFrontEnd();
    mStatusChanged = true;
    MarkChanged();
}

void cDynamicsUnit::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    // These checks stand before HandleStoreMethod, which would otherwise carry out the recall. The
    // right unit follows the left, and a recall filter on the right partner also holds back the
    // left, so the pair keeps matching settings.
    if ((method == M_ALL_SET_CURRENT_STORE || method == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED) && mIsRightOfPair)
        return;
    if (method == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED && mIsLeftOfPair && mPairedUnit &&
        mPairedUnit->GetRecallFilter())
        return;
    if (HandleStoreMethod(message))
        return;
    switch (method)
    {
    case P_STATUS:
        if (!mIsRightOfPair)
        {
            // Whoever sent the status knows it already.
            mOriginConnection = message.mConnectionId;
            mOriginSource = message.mSource;
            SetStatus(message);
            // Cleared again so that later informs, such as those from a type change, reach the
            // sender too.
            mOriginConnection = INVALID_CONNECTION_ID;
            mOriginSource = INVALID_HANDLE;
        }
        return;
    case P_TYPE:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s - empty type message", GetName());
            return;
        }
        SetKiv6Type(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        return;
    case P_SIDE_CHAIN_SOURCE:
        // Only a source the unit keeps is passed on.
        if (!mIsRightOfPair && !SetSideChainSource(message))
            return;
        InformOtherObjects(message);
        return;
    case P_LOAD_DEFAULTS:
        if (!mIsRightOfPair)
        {
            MarkChanged();
            WarnUIOfSetStatus();
            LoadDefaults();
        }
        return;
    case P_NOT_IMPLEMENTED:
    case P_NEW_STATE_NOTICE:
        RelayNotImplemented(message);
        return;
    default:
        break;
    }
    if (method >= P_POINT_VALUE && method < P_POINT_VALUE + NUMBER_OF_POINTS)
    {
        if (mIsRightOfPair)
            return;
        if (message.GetLength() < 2)
        {
            ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), method, int(message.GetLength()));
            return;
        }
        // The method number carries the point: P_POINT_VALUE + 7 is point 7. The new value goes to
        // the driver with the next tick's push.
        const int point = method - P_POINT_VALUE;
        SetPoint(point, message.GetDataBufferUWORD(0));
        MarkChanged();
        if (ForceParameterIntoRange(point))
        {
            // The sender hears the value it was held to.
            message.SetDataBufferUWORD(mPoints[point], 0);
            message.mConnectionId = INVALID_CONNECTION_ID;
        }
        InformOtherObjects(message);
        return;
    }
    // Ranges come from the program's fixed table and cannot be set; such a message is traced and
    // passed on without effect on the unit.
    if (method >= P_POINT_RANGE && method < P_POINT_RANGE + NUMBER_OF_POINTS)
    {
        RelayNotImplemented(message);
        return;
    }
    cAudioObject::EntrypointMessage(message);
}

void cDynamicsUnit::RelayNotImplemented(const cJTNetMessage &message)
{
    if (mIsRightOfPair)
        return;
    ERR_TRACE("Dynamics Unit %d control parameters setting - NYI", mUnitNumber);
    ERR_TRACE("Method: %d, Length: %d", int(message.mMethod - PARAMETER_BASE), int(message.GetLength()));
    InformOtherObjects(message);
}

// Answers a new link with the present value of what it linked to, packed afresh into mMessage. An
// unknown method is traced and gets no reply.
void cDynamicsUnit::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod == P_STATUS)
        PackageStatus();
    else if (sourceMethod == P_TYPE)
    {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(UBYTE(*mType), 0);
    }
    else if (sourceMethod == P_SIDE_CHAIN_SOURCE)
        PackageSideChainSource();
    else if (sourceMethod >= P_POINT_VALUE && sourceMethod < P_POINT_VALUE + NUMBER_OF_POINTS)
        PackagePoint(sourceMethod - P_POINT_VALUE);
    else if (sourceMethod >= P_POINT_RANGE && sourceMethod < P_POINT_RANGE + NUMBER_OF_POINTS)
        PackageRange(sourceMethod - P_POINT_RANGE);
    else
    {
        ERR_TRACE("Dyn Method %X undefined at this level", sourceMethod);
        return;
    }
    SendReply(connectionId, handle, destinationMethod);
}
