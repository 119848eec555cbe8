/*
 * Turns each input's settings into one gain per input and bus, and passes changed gains to the
 * mixer driver. A setter writes the input's record, and the next one too when the input is the
 * left side of a stereo pair, then marks a change flag and in most cases recalculates.
 * Recalculation runs from CalculateTotalMainGain (fader, DCAs, solo in place) through
 * CalculateGain, which picks a rule by the bus type, to the cache mRawGains. The bus types must
 * therefore be laid out before gains are worked out. Setters given a fade time store a target and
 * raise mRampsActive, and ActionTick then steps the values.
 */
#include "RirizOdu/Core/Mixer.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/RirizOdu/SceneSafeRecallFilters.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "RirizOdu/Core/FollowPanSettings.h"
#include "RirizOdu/Core/GainLaw.h"
#include "RirizOdu/Core/MixerDriver.h"
#include "RirizOdu/Core/PanLookupTable.h"
#include "RirizOdu/Core/DCALevelsAndMutesLink.h"

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <new>

// The stored layout is the one every build must read back.
static_assert(offsetof(cMixer::sInputAttributes, mAuxGain) == 194, "input record layout");
static_assert(offsetof(cMixer::sInputAttributes, mMatrixPan) == 1986, "input record layout");
static_assert(offsetof(cMixer::sInputAttributes, mMainGain) == 2374, "input record layout");
static_assert(offsetof(cMixer::sInputAttributes, mLCRMode) == 2404, "input record layout");
static_assert(offsetof(cMixer::sInputAttributes, mInDCAGroup) == 2434, "input record layout");
static_assert(offsetof(cMixer::sInputAttributes, mTotalMainGain) == 2468, "input record layout");
// The constructor allocates RECORD_SIZE bytes per input but indexes the block as an array of this
// struct, so the two sizes have to agree or the last records would run past the block.
static_assert(sizeof(cMixer::sInputAttributes) == cMixer::RECORD_SIZE, "input record size");

namespace Mixer
{
constexpr GAIN OFF = cMixer::GAIN_OFF;
// A total below this counts as off, not as a very low gain: -20000 plus -15000 is -35000 and
// becomes OFF. At the other end a total is held at the highest value.
constexpr int LOWEST_GAIN = -32766;
constexpr int HIGHEST_GAIN = 32767;
// The high byte of a pan word is the position in the pan tables, here 0x25, which is 37. The low
// byte is a fraction of a position.
constexpr UWORD CENTRE = 0x2500;
constexpr UBYTE POSITIONS = cPanLookup::NUMBER_OF_POSITIONS;

// Change flag areas of an input.
constexpr int FLAG_MAIN_LEVEL = cMixer::FLAG_MAIN_LEVEL;
constexpr int FLAG_MUTE = cMixer::FLAG_MUTE;
constexpr int FLAG_IMAGE = cMixer::FLAG_IMAGE;
constexpr int FLAG_GROUP = cMixer::FLAG_GROUP;
constexpr int FLAG_AUX_LEVEL = cMixer::FLAG_AUX_LEVEL;
constexpr int FLAG_AUX_ON = cMixer::FLAG_AUX_ON;
constexpr int FLAG_AUX_PAN = cMixer::FLAG_AUX_PAN;
constexpr int FLAG_MATRIX_LEVEL = cMixer::FLAG_MATRIX_LEVEL;
constexpr int FLAG_MATRIX_ON = cMixer::FLAG_MATRIX_ON;
constexpr int FLAG_MATRIX_PAN = cMixer::FLAG_MATRIX_PAN;
constexpr int FLAG_MAIN_ROUTING = cMixer::FLAG_MAIN_ROUTING;
constexpr int FLAG_MONITORS = cMixer::FLAG_MONITORS;
constexpr int FLAG_DCA = cMixer::FLAG_DCA;

using GainLaw::Balance;
using GainLaw::LeftCentreRight;
using GainLaw::LeftRight;
using GainLaw::Pan;
using GainLaw::Sum;

// Both sides of a stereo input arrive on the same mono bus, so each side is corrected before they
// add. A mono input passes unchanged.
GAIN MonoSum(GAIN gain, bool stereo) { return stereo ? Sum(gain, cMixer::MONO_SUM_CORRECTION) : gain; }

// Drops the fraction of a position word: 0x2500 and 0x25FF both give 37. The result can lie past
// the end of the pan tables; the pan laws then return false and callers keep the old gains.
UBYTE Index(UWORD word) { return UBYTE(word >> 8); }

// Copies byte by byte, since the target is a plain byte pointer that promises no alignment for a
// word.
void WriteWord(UBYTE *at, UWORD value) { memcpy(at, &value, sizeof(value)); }

// The PAFL and stereo group feeds pan as the main left/right law does.
void WriteImageGains(cMixer::sInputAttributes &record, GAIN left, GAIN right)
{
    // CalculatePAFLGain reads the first pair and the stereo group rows of CalculateGain read the
    // second, so the two pairs have to be written together to stay equal.
    record.mPAFLPanGainL = record.mGroupPanGainL = left;
    record.mPAFLPanGainR = record.mGroupPanGainR = right;
}
} // namespace Mixer

// Gives the per-bus fields defaults for all buses, whatever type each has now, so a later layout
// finds usable values on a bus that changes type. Positions and their targets start equal, which
// leaves no pan ramp pending.
void cMixer::sInputAttributes::Reset()
{
    mStereo = false;
    mStereoLeft = false;
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        mGroupOn[bus] = false;
        mAuxOn[bus] = true;
        mAuxPre[bus] = false;
        mAuxGain[bus] = sGainXFade();
        mAuxPanGainL[bus] = DEFAULT_PAN_GAIN;
        mAuxPanGainR[bus] = DEFAULT_PAN_GAIN;
        mAuxPan[bus] = {Mixer::CENTRE, Mixer::CENTRE, 0};
        mMatrixOn[bus] = true;
        mMatrixPre[bus] = false;
        mMatrixGain[bus] = sGainXFade();
        mMatrixPanGainL[bus] = DEFAULT_PAN_GAIN;
        mMatrixPanGainR[bus] = DEFAULT_PAN_GAIN;
        mMatrixPan[bus] = {Mixer::CENTRE, Mixer::CENTRE, 0};
    }
    mMainOn = true;
    mMainMonoOn = true;
    mMute = false;
    mMainGain = sGainXFade();
    mMainLGain = DEFAULT_PAN_GAIN;
    mMainRGain = DEFAULT_PAN_GAIN;
    mMainCGain = Mixer::OFF;
    mMainLsGain = Mixer::OFF;
    mMainRsGain = Mixer::OFF;
    mImageControl1 = {Mixer::CENTRE, Mixer::CENTRE, 0};
    mImageControl2 = {0, 0, 0};
    mLCRMode = LCR_MODE_LCR;
    mDivergence = DEFAULT_DIVERGENCE;
    mLFESend = Mixer::OFF;
    mNonLFELevel = 0;
    for (bool &on : mPAFLOn)
        on = false;
    mWedgeOn = false;
    mIEMOn = false;
    mPAFLPanGainL = DEFAULT_PAN_GAIN;
    mPAFLPanGainR = DEFAULT_PAN_GAIN;
    mGroupPanGainL = DEFAULT_PAN_GAIN;
    mGroupPanGainR = DEFAULT_PAN_GAIN;
    for (bool &in : mInDCAGroup)
        in = false;
    mSIPSafe = false;
    // With the total off, the next CalculateTotalMainGain that yields a real gain sees a change
    // and informs its listeners.
    mTotalMainGain = Mixer::OFF;
}

// Adapts the plain defaults to the main mix mode. In LCR a centred input goes wholly to the centre
// bus, so left and right are off and centre is 0. Without a main mix, or with a mode value above
// the known ones, the main switch starts off.
void cMixer::sInputAttributes::Reset(eMainMixMode mode)
{
    Reset();
    if (mode == MAIN_MIX_MODE_LCR)
    {
        mMainLGain = Mixer::OFF;
        mMainRGain = Mixer::OFF;
        mMainCGain = 0;
    }
    else if (mode == MAIN_MIX_MODE_NONE || mode > MAIN_MIX_MODE_LCR_PLUS)
    {
        mMainOn = false;
    }
}

// Lays the records out in the storage manager's memory between two sentinel words and sets up the
// state that is not stored. The order of the allocations is the stored layout, so changing it
// would make existing contents unreadable.
cMixer::cMixer(const char *name, UWORD numberOfParameters, cNonVolatileStorageManager &storage, UBYTE numberOfInputs,
               cMixerDriver *driver, const sMixerConfigurationSettings &configuration,
               cDCALevelsAndMutesLink *dcaLevelsAndMutes, const cStageBoxSceneSafesOrRecallFilter &recallFilter,
               const cStageBoxSceneSafesOrRecallFilter &updateFilter, cFollowPanSettings *followPanSettings)
    : cNetObject(name, numberOfParameters, true), mRecallFilter(recallFilter), mUpdateFilter(updateFilter),
      mDCALevelsAndMutes(dcaLevelsAndMutes), mNumberOfInputs(numberOfInputs), mMixerConfiguration(configuration),
      mDriver(driver), mFollowPanSettings(followPanSettings)
{
    // The records hold 32-bit fields, so they start on 8 bytes. The rack's
    // store aligns every region itself; only a store that does not gets a pad
    // before them, so the rack's layout is sentinel, records, sentinel.
    mBeginSentinel = static_cast<UBYTE *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // A request for 0 bytes yields the address the next allocation will get. If that address is 2
    // past a multiple of 8, the pad is 8 - 2 = 6 bytes.
    const uintptr_t next = reinterpret_cast<uintptr_t>(storage.AllocateBBSRAM(0));
    if (next % 8 != 0)
        storage.AllocateBBSRAM(qint64(8 - next % 8));
    mInputAttributes =
        static_cast<sInputAttributes *>(storage.AllocateBBSRAM(qint64(numberOfInputs) * RECORD_SIZE));
    mEndSentinel = static_cast<UBYTE *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // When both sentinels match, the records are used just as they were stored. Otherwise each is
    // constructed in place and reset for the configured main mix mode.
    if (!storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, name))
    {
        for (int input = 0; input < numberOfInputs; ++input)
            new (&mInputAttributes[input]) sInputAttributes();
        for (int input = 0; input < numberOfInputs; ++input)
            mInputAttributes[input].Reset(configuration.mMainMixMode);
        // The sentinels are written after the records, so a reset cut short leaves them wrong and
        // the next start resets again.
        Mixer::WriteWord(mBeginSentinel, SENTINEL_BEGINNING);
        Mixer::WriteWord(mEndSentinel, SENTINEL_END);
    }

    for (int dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        mDCAGains[dca] = Mixer::OFF;
        mDCAMutes[dca] = false;
        for (bool &state : mDCAPAFLStates[dca])
            state = false;
    }
    for (auto &gains : mRawGains)
    {
        // A mixer without inputs still gets an array of one, so the pointer is never null. The
        // cached gains start off and nothing is sent to the driver here.
        gains.reset(new GAIN[numberOfInputs ? numberOfInputs : 1]);
        for (int input = 0; input < numberOfInputs; ++input)
            gains[input] = Mixer::OFF;
    }
    mFirstMainBus = 0;
    SetUpMixAttributes();
    for (int pafl = 0; pafl < NUMBER_OF_PAFLS; ++pafl)
    {
        mPAFLBusMuted[pafl] = false;
        mAFLMode[pafl] = false;
        mAFLTrim[pafl] = 0;
    }
    mChangeFlags.reset(new sInputSceneSafeRecallFilterBase[numberOfInputs ? numberOfInputs : 1]);

    // Registration comes last, so a callback from the settings finds the tables and caches above
    // already filled.
    if (mFollowPanSettings)
        mFollowPanSettings->RegisterListener(this);
}

// Takes the mixer off the listener list while its members still exist. The lock is held from
// before that step until the destructor's body ends.
cMixer::~cMixer()
{
    cSyscallPollLocker lock;
    if (mFollowPanSettings)
        mFollowPanSettings->UnregisterListener(this);
}

eMixType cMixer::GetMixType(UWORD bus) const { return bus < NUMBER_OF_BUSES ? mBusTypes[bus] : MIX_TYPE_NONE; }

bool cMixer::SuppressEditorLocalDependencies() const
{
    return mFollowPanSettings && mFollowPanSettings->GetSuppressEditorLocalDependencies();
}

UBYTE cMixer::SoloInPlaceState() const
{
    return mDCALevelsAndMutes ? mDCALevelsAndMutes->GetSoloInPlaceState() : SOLO_IN_PLACE_OFF;
}

// Without a DCA link the index 0 is a placeholder. It has no effect because SoloInPlaceState then
// returns SOLO_IN_PLACE_OFF, and the users of the index in this code test the state as well.
UBYTE cMixer::SoloInPlacePAFLIndex() const
{
    return mDCALevelsAndMutes ? mDCALevelsAndMutes->GetSoloInPlacePAFLIndex() : 0;
}

sInputSceneSafeRecallFilterBase &cMixer::GetChangeFlags(UBYTE input) { return mChangeFlags[input]; }

// Tells whether a setter must also write the next record. The last input never has a partner, even
// if it is marked as a left side. The index itself is not tested, so the callers check the range
// first.
bool cMixer::HasPartner(UBYTE input) const
{
    return mInputAttributes[input].IsLeftSide() && input + 1 < mNumberOfInputs;
}

// Marks the given input alone. A setter that also writes the partner's record leaves the partner's
// flags as they are, so a change to a pair is recorded under its left side.
void cMixer::SetChangeFlag(UBYTE input, int flag) { mChangeFlags[input].Set(flag); }

// ---------------------------------------------------------------- bus layout

void cMixer::SetUpMixAttributes()
{
    // The table is cleared first because a new configuration may use fewer buses than the old one,
    // and its leftover entries would still be mixed.
    for (eMixType &type : mBusTypes)
        type = MIX_TYPE_NONE;
    // The order of these calls fixes the bus numbers, as each returns the next unused one. With 4
    // mono groups and 2 stereo groups, the mono groups take buses 0 to 3, the stereo groups 4 to
    // 7, and the first mono aux is bus 8.
    UBYTE bus = 0;
    bus = SetupMonoGroupAttribs(bus);
    bus = SetupStereoGroupAttribs(bus);
    bus = SetupMonoAuxAttribs(bus);
    bus = SetupStereoAuxAttribs(bus);
    bus = SetupMainsAttribs(bus);
    bus = SetupPAFLAttribs(bus);
    bus = SetupMonoMatrixAttribs(bus);
    SetupStereoMatrixAttribs(bus);
}

namespace Mixer
{
// Writes `count` copies of the pattern from `bus` on, stopping at the end of
// the table, and returns the next bus.
UBYTE FillBusTypes(eMixType *types, UBYTE bus, int count, std::initializer_list<eMixType> pattern)
{
    for (int i = 0; i < count; ++i)
        for (eMixType type : pattern)
        {
            if (bus < cMixer::NUMBER_OF_BUSES)
                types[bus] = type;
            // Counting goes on past the end of the table so that later kinds do not land on used
            // buses, but it stops at 255. Wrapping round to 0 would overwrite the first entries.
            if (bus < 255)
                ++bus;
        }
    return bus;
}
} // namespace Mixer

UBYTE cMixer::SetupMonoGroupAttribs(UBYTE bus)
{
    return Mixer::FillBusTypes(mBusTypes, bus, mMixerConfiguration.mNumberOfMonoGroups, {MIX_TYPE_MONO_GROUP});
}

UBYTE cMixer::SetupStereoGroupAttribs(UBYTE bus)
{
    return Mixer::FillBusTypes(mBusTypes, bus, mMixerConfiguration.mNumberOfStereoGroups,
                               {MIX_TYPE_STEREO_GROUP_LEFT, MIX_TYPE_STEREO_GROUP_RIGHT});
}

// FX sends and auxes share one run of buses and one type, so 2 mono FX sends and 6 mono auxes give
// 8 buses that CalculateGain treats alike.
UBYTE cMixer::SetupMonoAuxAttribs(UBYTE bus)
{
    return Mixer::FillBusTypes(mBusTypes, bus,
                               mMixerConfiguration.mNumberOfMonoFXSends + mMixerConfiguration.mNumberOfMonoAuxes,
                               {MIX_TYPE_MONO_AUX});
}

UBYTE cMixer::SetupStereoAuxAttribs(UBYTE bus)
{
    return Mixer::FillBusTypes(mBusTypes, bus,
                               mMixerConfiguration.mNumberOfStereoFXSends + mMixerConfiguration.mNumberOfStereoAuxes,
                               {MIX_TYPE_STEREO_AUX_LEFT, MIX_TYPE_STEREO_AUX_RIGHT});
}

// The first main bus is noted before the mode is tested. An unknown mode is traced and takes no
// buses, so the PAFL buses then begin where the mains would have. The loop stops at
// MOST_MAIN_BUSES whatever channel count the configuration class reports.
UBYTE cMixer::SetupMainsAttribs(UBYTE bus)
{
    mFirstMainBus = bus;
    const int mode = int(mMixerConfiguration.mMainMixMode);
    if (mode < 0 || mode >= NUMBER_OF_MAIN_MIX_MODE_LAYOUTS)
    {
        ERR_TRACE("Unknown Main Mix Mode: %d", mode);
        return bus;
    }
    const int buses = sMixerConfigurationSettings::GetNumberOfMainMixChannels(eMainMixMode(mode));
    for (int n = 0; n < buses && n < MOST_MAIN_BUSES; ++n)
        bus = Mixer::FillBusTypes(mBusTypes, bus, 1, {MAIN_BUS_TYPES[mode][n]});
    return bus;
}

// CalculatePAFLGain works out the PAFL number from the start noted here, so the left and right
// buses must stay next to each other.
UBYTE cMixer::SetupPAFLAttribs(UBYTE bus)
{
    mFirstPAFLBus = bus;
    return Mixer::FillBusTypes(mBusTypes, bus, mMixerConfiguration.mNumberOfPAFLs,
                               {MIX_TYPE_PAFL_LEFT, MIX_TYPE_PAFL_RIGHT});
}

UBYTE cMixer::SetupMonoMatrixAttribs(UBYTE bus)
{
    return Mixer::FillBusTypes(mBusTypes, bus, mMixerConfiguration.mNumberOfMonoMatrices, {MIX_TYPE_MONO_MATRIX});
}

UBYTE cMixer::SetupStereoMatrixAttribs(UBYTE bus)
{
    return Mixer::FillBusTypes(mBusTypes, bus, mMixerConfiguration.mNumberOfStereoMatrices,
                               {MIX_TYPE_STEREO_MATRIX_LEFT, MIX_TYPE_STEREO_MATRIX_RIGHT});
}

// Starts the inputs afresh for a changed configuration. The crosspoints are switched off before
// the bus types change, so no gain of the old layout stays on a bus with a new meaning. Reset
// clears the stereo marks, and the new bus table is in place before ConfigureInputStereoStatus
// runs.
void cMixer::NewMixerConfiguration()
{
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        sInputAttributes &record = mInputAttributes[input];
        const bool safe = record.mSIPSafe;
        record.Reset(mMixerConfiguration.mMainMixMode);
        // Solo in place safety is the one setting carried over; Reset has just cleared it.
        record.mSIPSafe = safe;
        for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
        {
            mRawGains[bus][input] = Mixer::OFF;
            if (mDriver)
                mDriver->SetMatrixGain(UBYTE(input), UBYTE(bus), Mixer::OFF);
            InformObjectsOfNewRawGain(UBYTE(input), UBYTE(bus));
        }
    }
    SetUpMixAttributes();
    ConfigureInputStereoStatus();
    InformObjectsOfNewSettings();
}

// Works out all crosspoints again and sends the ones that are not off, even when they equal the
// cached value. An off result is noted in the cache but neither sent nor informed.
void cMixer::RefreshMixer()
{
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        const GAIN total = CalculateTotalMainGain(UBYTE(input));
        for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
        {
            mRawGains[bus][input] = Mixer::OFF;
            const GAIN gain = CalculateGain(UBYTE(input), UBYTE(bus), total);
            if (gain == Mixer::OFF)
                continue;
            mRawGains[bus][input] = gain;
            if (mDriver)
                mDriver->SetMatrixGain(UBYTE(input), UBYTE(bus), gain);
            InformObjectsOfNewRawGain(UBYTE(input), UBYTE(bus));
        }
    }
}

// ----------------------------------------------------------------- gain law

bool cMixer::IsMutedByDCAOrSIP(const sInputAttributes &record) const
{
    // One muted DCA is enough, whatever the others say.
    for (int dca = 0; dca < NUMBER_OF_DCAS; ++dca)
        if (record.mInDCAGroup[dca] && mDCAMutes[dca])
            return true;
    // While soloing, an input is muted unless its own switch for the solo PAFL is on. An index
    // past the PAFLs matches no switch, so it mutes all inputs.
    if (SoloInPlaceState() == SOLO_IN_PLACE_SOLOING)
    {
        const UBYTE pafl = SoloInPlacePAFLIndex();
        if (pafl >= NUMBER_OF_PAFLS || !record.mPAFLOn[pafl])
            return true;
    }
    return false;
}

bool cMixer::IsChannelMutedByDCAOrSIP(UBYTE input) const
{
    return input < mNumberOfInputs && IsMutedByDCAOrSIP(mInputAttributes[input]);
}

// An input is active through its own switch or through a DCA it belongs to. Assigning it to a DCA
// whose PAFL is on therefore activates it without touching its record's switch.
bool cMixer::IsPAFLActive(UBYTE input, UBYTE pafl) const
{
    if (input >= mNumberOfInputs || pafl >= NUMBER_OF_PAFLS)
        return false;
    const sInputAttributes &record = mInputAttributes[input];
    if (record.mPAFLOn[pafl])
        return true;
    for (int dca = 0; dca < NUMBER_OF_DCAS; ++dca)
        if (record.mInDCAGroup[dca] && mDCAPAFLStates[dca][pafl])
            return true;
    return false;
}

// Adds the gains of the input's DCAs to its fader gain, stores the result in the record and
// returns it. The channel's own mute is not part of the total; the rows of CalculateGain test it
// for themselves.
GAIN cMixer::CalculateTotalMainGain(UBYTE input)
{
    sInputAttributes &record = mInputAttributes[input];
    GAIN total = record.mMainGain.mGain;
    if (total != Mixer::OFF && IsMutedByDCAOrSIP(record))
        total = Mixer::OFF;
    if (total != Mixer::OFF)
    {
        // The sum is kept in an int so that several DCAs cannot overflow a GAIN. A fader at -600
        // with DCAs at 200 and -100 gives -500; 30000 plus 5000 is held at 32767. A DCA that is
        // off ends the loop and turns the total off.
        int sum = total;
        for (int dca = 0; dca < NUMBER_OF_DCAS && sum != Mixer::OFF; ++dca)
        {
            if (!record.mInDCAGroup[dca])
                continue;
            if (mDCAGains[dca] == Mixer::OFF)
                sum = Mixer::OFF;
            else
                sum += mDCAGains[dca];
        }
        if (sum == Mixer::OFF || sum < Mixer::LOWEST_GAIN)
            total = Mixer::OFF;
        else
            total = GAIN(sum > Mixer::HIGHEST_GAIN ? Mixer::HIGHEST_GAIN : sum);
    }
    // Listeners hear of changes alone, so recalculating for an unrelated setting does not repeat
    // the total to them.
    if (total != record.mTotalMainGain)
    {
        record.mTotalMainGain = total;
        InformObjectsOfNewTotalGain(input);
    }
    return total;
}

// Finds the PAFL from the distance to the first PAFL bus: if that is 40, buses 40 and 41 give 0,
// and 42 and 43 give 1. A mono input feeds both buses of the pair, a stereo side just its own.
GAIN cMixer::CalculatePAFLGain(const sInputAttributes &record, UBYTE input, UBYTE bus, GAIN totalGain) const
{
    const int pafl = (bus - mFirstPAFLBus) / 2;
    if (pafl < 0 || pafl >= NUMBER_OF_PAFLS)
        return Mixer::OFF;
    // The PAFL chosen for solo in place gets no signal in any solo in place state other than off.
    if (pafl == SoloInPlacePAFLIndex() && SoloInPlaceState() != SOLO_IN_PLACE_OFF)
        return Mixer::OFF;
    if (mPAFLBusMuted[pafl])
        return Mixer::OFF;
    const bool leftBus = mBusTypes[bus] == MIX_TYPE_PAFL_LEFT;
    if ((leftBus && record.IsRightSide()) || (!leftBus && record.IsLeftSide()))
        return Mixer::OFF;
    if (!IsPAFLActive(input, UBYTE(pafl)))
        return Mixer::OFF;
    // Outside AFL mode the gain is a fixed 0, so fader, mute and pan have no influence. In AFL
    // mode they count: a muted input is off, and the total, the pan gain of this side and the trim
    // are added.
    if (!mAFLMode[pafl])
        return 0;
    if (record.mMute || mAFLTrim[pafl] == Mixer::OFF)
        return Mixer::OFF;
    return Mixer::Sum(totalGain, leftBus ? record.mPAFLPanGainL : record.mPAFLPanGainR, mAFLTrim[pafl]);
}

// Works out one crosspoint from the record and the total handed in, and changes nothing. The total
// is a parameter because both sides of a stereo pair are worked out with the left side's total.
GAIN cMixer::CalculateGain(UBYTE input, UBYTE bus, GAIN totalGain) const
{
    if (input >= mNumberOfInputs || bus >= NUMBER_OF_BUSES)
        return Mixer::OFF;
    const sInputAttributes &record = mInputAttributes[input];
    const bool stereo = record.mStereo;
    const GAIN T = totalGain;

    // One row for all sends: mono, or one side of a stereo bus with its pan gain.
    auto send = [&](bool on, bool pre, const sGainXFade &level, const GAIN *panGain, bool wrongSide) -> GAIN {
        // DCA mutes and solo in place are tested here as well, because a pre-fader send leaves out
        // the total and would otherwise pass through them.
        if (wrongSide || !on || record.mMute || IsMutedByDCAOrSIP(record))
            return Mixer::OFF;
        const GAIN gain = level.mGain;
        if (!panGain)
            return Mixer::MonoSum(pre ? gain : Mixer::Sum(T, gain), stereo);
        // An off total stops a post-fader send but not a pre-fader one, which uses just the send
        // level and the pan gain.
        if (gain == Mixer::OFF || *panGain == Mixer::OFF || (!pre && T == Mixer::OFF))
            return Mixer::OFF;
        return pre ? Mixer::Sum(gain, *panGain) : Mixer::Sum(T, gain, *panGain);
    };
    // One row for the main buses fed by a pan gain of one side.
    auto main = [&](GAIN panGain, bool wrongSide) -> GAIN {
        if (wrongSide || record.mMute || !record.mMainOn || T == Mixer::OFF || panGain == Mixer::OFF)
            return Mixer::OFF;
        return Mixer::Sum(T, panGain);
    };

    switch (mBusTypes[bus])
    {
    // Group and main rows make no DCA or solo in place test, since CalculateTotalMainGain has
    // already turned the total off in those cases.
    case MIX_TYPE_MONO_GROUP:
        if (!record.mGroupOn[bus] || record.mMute)
            return Mixer::OFF;
        return Mixer::MonoSum(T, stereo);
    case MIX_TYPE_STEREO_GROUP_LEFT:
    case MIX_TYPE_STEREO_GROUP_RIGHT: {
        const bool left = mBusTypes[bus] == MIX_TYPE_STEREO_GROUP_LEFT;
        if ((left ? record.IsRightSide() : record.IsLeftSide()) || !record.mGroupOn[bus] || record.mMute)
            return Mixer::OFF;
        return Mixer::Sum(T, left ? record.mGroupPanGainL : record.mGroupPanGainR);
    }
    case MIX_TYPE_MONO_AUX:
        return send(record.mAuxOn[bus], record.mAuxPre[bus], record.mAuxGain[bus], nullptr, false);
    case MIX_TYPE_STEREO_AUX_LEFT:
        return send(record.mAuxOn[bus], record.mAuxPre[bus], record.mAuxGain[bus], &record.mAuxPanGainL[bus],
                    record.IsRightSide());
    case MIX_TYPE_STEREO_AUX_RIGHT:
        return send(record.mAuxOn[bus], record.mAuxPre[bus], record.mAuxGain[bus], &record.mAuxPanGainR[bus],
                    record.IsLeftSide());
    case MIX_TYPE_MONO_MATRIX:
        return send(record.mMatrixOn[bus], record.mMatrixPre[bus], record.mMatrixGain[bus], nullptr, false);
    case MIX_TYPE_STEREO_MATRIX_LEFT:
        return send(record.mMatrixOn[bus], record.mMatrixPre[bus], record.mMatrixGain[bus],
                    &record.mMatrixPanGainL[bus], record.IsRightSide());
    case MIX_TYPE_STEREO_MATRIX_RIGHT:
        return send(record.mMatrixOn[bus], record.mMatrixPre[bus], record.mMatrixGain[bus],
                    &record.mMatrixPanGainR[bus], record.IsLeftSide());
    case MIX_TYPE_MAIN_LEFT:
        return main(record.mMainLGain, record.IsRightSide());
    case MIX_TYPE_MAIN_RIGHT:
        return main(record.mMainRGain, record.IsLeftSide());
    // Both sides of a stereo input feed the centre, so no side is refused here, unlike on the left
    // and right buses.
    case MIX_TYPE_MAIN_CENTRE:
        return main(record.mMainCGain, false);
    case MIX_TYPE_MAIN_LEFT_SURROUND:
        return main(record.mMainLsGain, record.IsRightSide());
    case MIX_TYPE_MAIN_RIGHT_SURROUND:
        return main(record.mMainRsGain, record.IsLeftSide());
    // The separate mono main has its own switch, mMainMonoOn, while the mono sum main below
    // follows the same switch as left and right.
    case MIX_TYPE_MAIN_MONO:
        if (record.mMute || !record.mMainMonoOn)
            return Mixer::OFF;
        return Mixer::MonoSum(T, stereo);
    case MIX_TYPE_MAIN_MONO_SUM:
        if (record.mMute || !record.mMainOn)
            return Mixer::OFF;
        return Mixer::MonoSum(T, stereo);
    case MIX_TYPE_MAIN_LFE:
        // The LFE send takes the place of the pan gain, so the main switch, the mute and the total
        // apply to it too. Both sides share the bus, hence the mono sum correction.
        return Mixer::MonoSum(main(record.mLFESend, false), stereo);
    case MIX_TYPE_PAFL_LEFT:
    case MIX_TYPE_PAFL_RIGHT:
        return CalculatePAFLGain(record, input, bus, T);
    default:
        return Mixer::OFF;
    }
}

// Compares with the cache first, so the driver gets changed gains alone. The cache thus has to
// match what was last sent; code that writes to the driver must update it too.
void cMixer::SetRawGain(UBYTE input, UBYTE bus, GAIN gain)
{
    if (input >= mNumberOfInputs || bus >= NUMBER_OF_BUSES)
        return;
    if (mRawGains[bus][input] == gain)
        return;
    mRawGains[bus][input] = gain;
    if (mDriver)
        mDriver->SetMatrixGain(input, bus, gain);
}

// Compares for itself before calling SetRawGain, since afterwards the cache holds the new value
// and a change could no longer be seen.
void cMixer::SetRawGainAndInform(UBYTE input, UBYTE bus, GAIN gain)
{
    if (input >= mNumberOfInputs || bus >= NUMBER_OF_BUSES || mRawGains[bus][input] == gain)
        return;
    SetRawGain(input, bus, gain);
    InformObjectsOfNewRawGain(input, bus);
}

// Sends and informs even when the gain equals the cached one, for callers that cannot rely on the
// cache to decide.
void cMixer::SetRawGainAlwaysAndInform(UBYTE input, UBYTE bus, GAIN gain)
{
    if (input >= mNumberOfInputs || bus >= NUMBER_OF_BUSES)
        return;
    mRawGains[bus][input] = gain;
    if (mDriver)
        mDriver->SetMatrixGain(input, bus, gain);
    InformObjectsOfNewRawGain(input, bus);
}

// Recalculates the whole row of an input and, for a left side, the row of its partner with the
// left side's total, so a stereo pair moves as one. Called on a right side, it uses that side's
// own total and leaves the left side alone.
void cMixer::SetThisInputsGains(UBYTE input)
{
    if (input >= mNumberOfInputs)
        return;
    const GAIN total = CalculateTotalMainGain(input);
    const bool partner = HasPartner(input);
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        SetRawGainAndInform(input, UBYTE(bus), CalculateGain(input, UBYTE(bus), total));
        if (partner)
            SetRawGainAndInform(UBYTE(input + 1), UBYTE(bus), CalculateGain(UBYTE(input + 1), UBYTE(bus), total));
    }
}

// Recalculates one bus after a per-bus setting changed. For a stereo bus the number must be the
// left one, as the right is taken to be the next.
void cMixer::CalculateAndSetGains(UBYTE input, UBYTE bus, bool stereoInput, bool stereoBus)
{
    if (input >= mNumberOfInputs || bus >= NUMBER_OF_BUSES)
        return;
    const GAIN total = CalculateTotalMainGain(input);
    SetRawGainAndInform(input, bus, CalculateGain(input, bus, total));
    const bool partner = stereoInput && input + 1 < mNumberOfInputs;
    const bool nextBus = stereoBus && bus + 1 < NUMBER_OF_BUSES;
    const UBYTE right = UBYTE(input + 1);
    // A stereo input on a stereo bus needs four crosspoints. For inputs 4 and 5 on buses 10 and
    // 11, 4 to 10 and 5 to 11 are calculated, while 5 to 10 and 4 to 11 are set off, so the sides
    // do not cross.
    if (partner && nextBus)
    {
        SetRawGainAndInform(right, UBYTE(bus + 1), CalculateGain(right, UBYTE(bus + 1), total));
        SetRawGainAndInform(right, bus, Mixer::OFF);
        SetRawGainAndInform(input, UBYTE(bus + 1), Mixer::OFF);
    }
    else if (partner)
    {
        SetRawGainAndInform(right, bus, CalculateGain(right, bus, total));
    }
    else if (nextBus)
    {
        SetRawGainAndInform(input, UBYTE(bus + 1), CalculateGain(input, UBYTE(bus + 1), total));
    }
}

// ------------------------------------------------------------------ setters

namespace Mixer
{
// Calls `set` on the input's record and, for a left side, on its partner's.
template <typename F> void ForInputAndPartner(cMixer::sInputAttributes *records, UBYTE input, bool partner, F set)
{
    set(records[input]);
    if (partner)
        set(records[input + 1]);
}
} // namespace Mixer

void cMixer::SetMainGain(UBYTE input, GAIN gain, UWORD fadeTime)
{
    if (input >= mNumberOfInputs)
        return;
    Mixer::ForInputAndPartner(mInputAttributes, input, HasPartner(input),
                              [&](sInputAttributes &r) { r.mMainGain.SetGain(gain, fadeTime); });
    SetChangeFlag(input, Mixer::FLAG_MAIN_LEVEL);
    // ActionTick returns at once while this is false, so a fade started without raising it would
    // not move.
    if (fadeTime != 0)
        mRampsActive = true;
    SetThisInputsGains(input);
}

namespace Mixer
{
// The per-bus setters share one shape: write the field on the bus (and on the
// right bus of a stereo bus of the given type), for the input and its
// partner, then recalculate that bus.
template <typename F>
void SetPerBus(cMixer::sInputAttributes *records, UBYTE input, UBYTE bus, bool partner, bool pair, F set)
{
    ForInputAndPartner(records, input, partner, [&](cMixer::sInputAttributes &r) {
        set(r, bus);
        if (pair && bus + 1 < cMixer::NUMBER_OF_BUSES)
            set(r, UBYTE(bus + 1));
    });
}
} // namespace Mixer

// Shared path of the per-bus setters. The pair type names the left type of a stereo bus; for any
// other bus just that one is written. The flag is counted up by the bus, and for a pair on buses
// 10 and 11 the flag of bus 10 alone is set although both are written.
template <typename F> void cMixer::SetBusField(UBYTE input, UBYTE bus, eMixType pairType, int flag, F set)
{
    if (input >= mNumberOfInputs || bus >= NUMBER_OF_BUSES)
        return;
    const bool stereoBus = mBusTypes[bus] == pairType;
    const bool partner = HasPartner(input);
    Mixer::SetPerBus(mInputAttributes, input, bus, partner, stereoBus, set);
    SetChangeFlag(input, flag + bus);
    CalculateAndSetGains(input, bus, partner, stereoBus);
}

void cMixer::SetGroupSwitch(UBYTE input, UBYTE bus, bool on)
{
    SetBusField(input, bus, MIX_TYPE_STEREO_GROUP_LEFT, Mixer::FLAG_GROUP,
                [on](sInputAttributes &r, UBYTE b) { r.mGroupOn[b] = on; });
}

void cMixer::SetAuxOnSwitch(UBYTE input, UBYTE bus, bool on)
{
    SetBusField(input, bus, MIX_TYPE_STEREO_AUX_LEFT, Mixer::FLAG_AUX_ON,
                [on](sInputAttributes &r, UBYTE b) { r.mAuxOn[b] = on; });
}

// Shares the aux level flags with SetAuxGain, so a set flag means that the level or the pre switch
// of that send was written.
void cMixer::SetAuxPreSwitch(UBYTE input, UBYTE bus, bool on)
{
    SetBusField(input, bus, MIX_TYPE_STEREO_AUX_LEFT, Mixer::FLAG_AUX_LEVEL,
                [on](sInputAttributes &r, UBYTE b) { r.mAuxPre[b] = on; });
}

void cMixer::SetMatrixOnSwitch(UBYTE input, UBYTE bus, bool on)
{
    SetBusField(input, bus, MIX_TYPE_STEREO_MATRIX_LEFT, Mixer::FLAG_MATRIX_ON,
                [on](sInputAttributes &r, UBYTE b) { r.mMatrixOn[b] = on; });
}

void cMixer::SetMatrixPreSwitch(UBYTE input, UBYTE bus, bool on)
{
    SetBusField(input, bus, MIX_TYPE_STEREO_MATRIX_LEFT, Mixer::FLAG_MATRIX_LEVEL,
                [on](sInputAttributes &r, UBYTE b) { r.mMatrixPre[b] = on; });
}

void cMixer::SetAuxGain(UBYTE input, UBYTE bus, GAIN gain, UWORD fadeTime)
{
    // Repeats the range test of SetBusField, which returns without a result. Without it a call for
    // a bus that does not exist would wake ActionTick for nothing.
    if (fadeTime != 0 && input < mNumberOfInputs && bus < NUMBER_OF_BUSES)
        mRampsActive = true;
    SetBusField(input, bus, MIX_TYPE_STEREO_AUX_LEFT, Mixer::FLAG_AUX_LEVEL,
                [=](sInputAttributes &r, UBYTE b) { r.mAuxGain[b].SetGain(gain, fadeTime); });
}

void cMixer::SetMatrixGain(UBYTE input, UBYTE bus, GAIN gain, UWORD fadeTime)
{
    if (fadeTime != 0 && input < mNumberOfInputs && bus < NUMBER_OF_BUSES)
        mRampsActive = true;
    SetBusField(input, bus, MIX_TYPE_STEREO_MATRIX_LEFT, Mixer::FLAG_MATRIX_LEVEL,
                [=](sInputAttributes &r, UBYTE b) { r.mMatrixGain[b].SetGain(gain, fadeTime); });
}

// Shared path of the per-input setters. Recalculation is skipped for fields that CalculateGain
// does not read, such as the wedge and IEM switches, or when the caller has to do something else
// first.
template <typename F> void cMixer::SetInputField(UBYTE input, int flag, bool recalculate, F set)
{
    if (input >= mNumberOfInputs)
        return;
    Mixer::ForInputAndPartner(mInputAttributes, input, HasPartner(input), set);
    SetChangeFlag(input, flag);
    if (recalculate)
        SetThisInputsGains(input);
}

void cMixer::SetMainMute(UBYTE input, bool on)
{
    SetInputField(input, Mixer::FLAG_MUTE, true, [on](sInputAttributes &r) { r.mMute = on; });
}

void cMixer::SetMainOnSwitch(UBYTE input, bool on)
{
    SetInputField(input, Mixer::FLAG_MAIN_ROUTING, true, [on](sInputAttributes &r) { r.mMainOn = on; });
}

void cMixer::SetMainMonoOnSwitch(UBYTE input, bool on)
{
    SetInputField(input, Mixer::FLAG_MAIN_ROUTING, true, [on](sInputAttributes &r) { r.mMainMonoOn = on; });
}

void cMixer::SetWedgeOnSwitch(UBYTE input, bool on)
{
    SetInputField(input, Mixer::FLAG_MONITORS, false, [on](sInputAttributes &r) { r.mWedgeOn = on; });
}

void cMixer::SetIEMOnSwitch(UBYTE input, bool on)
{
    SetInputField(input, Mixer::FLAG_MONITORS, false, [on](sInputAttributes &r) { r.mIEMOn = on; });
}

void cMixer::SetMainLFESend(UBYTE input, GAIN gain)
{
    SetInputField(input, Mixer::FLAG_MAIN_LEVEL, true, [gain](sInputAttributes &r) { r.mLFESend = gain; });
}

// In 5.1 this level is contained in the stored main gains, so those are worked out again before
// the crosspoints that read them. That is why SetInputField is told not to recalculate. In other
// modes the surround step returns without doing anything.
void cMixer::SetMainNonLFELevel(UBYTE input, GAIN gain)
{
    if (input >= mNumberOfInputs)
        return;
    SetInputField(input, Mixer::FLAG_MAIN_LEVEL, false, [gain](sInputAttributes &r) { r.mNonLFELevel = gain; });
    Calculate5P1Surround(mInputAttributes, input);
    SetThisInputsGains(input);
}

// ---------------------------------------------------------------- main pans

void cMixer::SetImageControl(sInputAttributes *records, UBYTE input, sPanXFade sInputAttributes::*control,
                             UWORD position, UWORD fadeTime)
{
    // A right side is refused, because the call for its left side writes both records. The records
    // passed in need not be the live ones, so the partner is found from that array and not through
    // HasPartner.
    if (input >= mNumberOfInputs || records[input].IsRightSide())
        return;
    const bool partner = records[input].IsLeftSide() && input + 1 < mNumberOfInputs;
    Mixer::ForInputAndPartner(records, input, partner, [&](sInputAttributes &r) { (r.*control).mTarget = position; });
    // While an update is being applied the new position is not marked as a change of this input.
    if (!mApplyingUpdate)
        SetChangeFlag(input, Mixer::FLAG_IMAGE);
    if (fadeTime == 0)
    {
        Mixer::ForInputAndPartner(records, input, partner,
                                  [&](sInputAttributes &r) { (r.*control).mPan = position; });
        // This renews the pan gains in the records but not the crosspoints. They follow when
        // SetThisInputsGains runs, as ActionTick does after RampInput.
        SetImageControlGains(records, input, records[input].IsLeftSide());
        return;
    }
    (records[input].*control).CalculateFrameDelta(fadeTime);
    // The step was worked out for the left side's record alone; RampInput moves that one and
    // copies each position to the partner.
    mRampsActive = true;
}

void cMixer::SetImageControl1(sInputAttributes *records, UBYTE input, UWORD position, UWORD fadeTime)
{
    SetImageControl(records, input, &sInputAttributes::mImageControl1, position, fadeTime);
}

void cMixer::SetImageControl2(sInputAttributes *records, UBYTE input, UWORD position, UWORD fadeTime)
{
    SetImageControl(records, input, &sInputAttributes::mImageControl2, position, fadeTime);
}

void cMixer::SetLCRMode(sInputAttributes *records, UBYTE input, eLCRMode mode)
{
    if (input >= mNumberOfInputs)
        return;
    const bool partner = records[input].IsLeftSide() && input + 1 < mNumberOfInputs;
    Mixer::ForInputAndPartner(records, input, partner, [&](sInputAttributes &r) { r.mLCRMode = mode; });
    SetChangeFlag(input, Mixer::FLAG_IMAGE);
    SetImageControlGains(records, input, records[input].IsLeftSide());
}

void cMixer::SetMainDivergence(sInputAttributes *records, UBYTE input, UWORD position, bool)
{
    if (input >= mNumberOfInputs)
        return;
    const bool partner = records[input].IsLeftSide() && input + 1 < mNumberOfInputs;
    Mixer::ForInputAndPartner(records, input, partner, [&](sInputAttributes &r) { r.mDivergence = position; });
    if (!mApplyingUpdate)
        SetChangeFlag(input, Mixer::FLAG_IMAGE);
    SetImageControlGains(records, input, records[input].IsLeftSide());
}

// Turns the image position into the gains stored for the main, PAFL and stereo group buses, by the
// law of the main mix mode. A position past the end of a table leaves the gains it would have set
// as they were.
void cMixer::SetImageControlGains(sInputAttributes *records, UBYTE input, bool stereo)
{
    if (input >= mNumberOfInputs)
        return;
    sInputAttributes &record = records[input];
    const UBYTE i = Mixer::Index(record.mImageControl1.mPan);
    const bool partner = stereo && input + 1 < mNumberOfInputs;
    GAIN left = 0, right = 0;

    switch (mMixerConfiguration.mMainMixMode)
    {
    case MAIN_MIX_MODE_NONE:
    case MAIN_MIX_MODE_LR:
    case MAIN_MIX_MODE_LR_MSUM:
    case MAIN_MIX_MODE_LR_M:
        if (Mixer::LeftRight(i, stereo, left, right))
        {
            record.mMainLGain = left;
            record.mMainRGain = right;
            Mixer::WriteImageGains(records[input], left, right);
        }
        break;
    case MAIN_MIX_MODE_LCR:
        if (stereo)
        {
            if (Mixer::Balance(i, left, right))
            {
                record.mMainLGain = left;
                record.mMainRGain = right;
                Mixer::WriteImageGains(records[input], left, right);
            }
        }
        else
        {
            GAIN l = 0, c = 0, r = 0;
            const bool lcr = record.mLCRMode == LCR_MODE_LCR || record.mLCRMode == LCR_MODE_LR_PLUS_DIVERGENCE;
            const bool ok = lcr ? Mixer::LeftCentreRight(record.mImageControl1.mPan, l, c, r) : Mixer::Pan(i, l, r);
            // The L C R law reads the full word: its index can be out of
            // range while the word's own index is not, and then only the
            // main gains keep their values.
            if (ok)
            {
                record.mMainLGain = l;
                record.mMainRGain = r;
                // The centre gain is used with the LCR and divergence modes. In the remaining
                // modes the input is panned straight between left and right, so the centre is
                // switched off.
                record.mMainCGain = lcr ? c : Mixer::OFF;
            }
            if (Mixer::Pan(i, left, right))
                Mixer::WriteImageGains(records[input], left, right);
        }
        break;
    case MAIN_MIX_MODE_5P1_SURROUND:
        Calculate5P1Surround(records, input);
        // Returns instead of leaving the switch, because the surround step already wrote the
        // partner's gains and the balance step below would overwrite them. The LCR plus case does
        // the same.
        return;
    case MAIN_MIX_MODE_LCR_PLUS:
        CalculateLCRPlus(records, input);
        return;
    default:
        ERR_TRACE("Unknown Main Mix Mode");
        return;
    }

    if (partner)
    {
        // The partner's gains come from its own record's position. The setters write the same
        // position to both sides, so the two normally agree.
        sInputAttributes &right_side = records[input + 1];
        const UBYTE j = Mixer::Index(right_side.mImageControl1.mPan);
        if (Mixer::Balance(j, left, right))
        {
            right_side.mMainLGain = left;
            right_side.mMainRGain = right;
            Mixer::WriteImageGains(records[input + 1], left, right);
        }
    }
}

// Gives the three front gains for the input's LCR mode. On false some outputs may already be
// written, so callers must drop them all.
bool cMixer::FrontGains(const sInputAttributes &record, bool stereo, GAIN &left, GAIN &centre, GAIN &right) const
{
    const UBYTE i = Mixer::Index(record.mImageControl1.mPan);
    switch (record.mLCRMode)
    {
    case LCR_MODE_LCR:
        return Mixer::LeftCentreRight(record.mImageControl1.mPan, left, centre, right);
    case LCR_MODE_LR_PLUS_DIVERGENCE: {
        GAIN share = 0;
        // The divergence position splits the signal between the centre and a share for the sides,
        // and the left/right pan then divides that share. Left and right therefore carry both
        // terms, the centre just the first.
        if (!Mixer::Pan(Mixer::Index(record.mDivergence), centre, share) || !Mixer::LeftRight(i, stereo, left, right))
            return false;
        left = Mixer::Sum(left, share);
        right = Mixer::Sum(right, share);
        return true;
    }
    default:
        centre = Mixer::OFF;
        return Mixer::LeftRight(i, stereo, left, right);
    }
}

namespace Mixer
{
// Both sides hold the same full set of gains, and CalculateGain picks the ones for each side's
// bus. The next record must exist, which both callers check.
void CopyMainGainsToPartner(cMixer::sInputAttributes *records, UBYTE input)
{
    const cMixer::sInputAttributes &from = records[input];
    cMixer::sInputAttributes &to = records[input + 1];
    to.mMainLGain = from.mMainLGain;
    to.mMainRGain = from.mMainRGain;
    to.mMainCGain = from.mMainCGain;
    to.mMainLsGain = from.mMainLsGain;
    to.mMainRsGain = from.mMainRsGain;
    to.mPAFLPanGainL = from.mPAFLPanGainL;
    to.mPAFLPanGainR = from.mPAFLPanGainR;
    to.mGroupPanGainL = from.mGroupPanGainL;
    to.mGroupPanGainR = from.mGroupPanGainR;
}

// A front or surround gain of 5.1: off when a term is off or when the pan
// and the front/rear share together fall below the range.
GAIN SurroundGain(GAIN pan, GAIN share, GAIN level)
{
    // Tested before the level is added, because a positive level could lift the sum back into
    // range: -20000 and -15000 are already off, even if a level of 5000 would bring them to
    // -30000.
    const GAIN first = Sum(pan, share);
    return first == OFF ? OFF : Sum(first, level);
}
} // namespace Mixer

// Image control 1 pans left to right and image control 2 front to back. All gains are worked out
// before the first is stored, so a bad position cannot leave a mixture of old and new ones.
void cMixer::Calculate5P1Surround(sInputAttributes *records, UBYTE input)
{
    if (mMixerConfiguration.mMainMixMode != MAIN_MIX_MODE_5P1_SURROUND || input >= mNumberOfInputs)
        return;
    sInputAttributes &record = records[input];
    // A right side gets its gains from its left side's call, so working them out here would
    // replace them with values from its own record.
    if (record.IsRightSide())
        return;
    const bool stereo = record.IsLeftSide();
    GAIN left = 0, centre = 0, right = 0, front = 0, back = 0, rearLeft = 0, rearRight = 0;
    // A position past the end keeps every gain as it was.
    if (!FrontGains(record, stereo, left, centre, right) ||
        !Mixer::Pan(Mixer::Index(record.mImageControl2.mPan), front, back) ||
        !Mixer::LeftRight(Mixer::Index(record.mImageControl1.mPan), stereo, rearLeft, rearRight))
        return;
    record.mMainLGain = Mixer::SurroundGain(left, front, record.mNonLFELevel);
    record.mMainRGain = Mixer::SurroundGain(right, front, record.mNonLFELevel);
    record.mMainCGain = Mixer::SurroundGain(centre, front, record.mNonLFELevel);
    record.mMainLsGain = Mixer::SurroundGain(rearLeft, back, record.mNonLFELevel);
    record.mMainRsGain = Mixer::SurroundGain(rearRight, back, record.mNonLFELevel);
    // PAFL and groups get the plain left/right pan, without the front/back share and without the
    // non-LFE level, so moving an input to the rear does not make it quieter there.
    Mixer::WriteImageGains(records[input], rearLeft, rearRight);
    if (stereo && input + 1 < mNumberOfInputs)
        Mixer::CopyMainGainsToPartner(records, input);
}

// Works as the surround step does, but without a front/back share or an extra level. The PAFL and
// group gains again come from the plain left/right law, whatever the LCR mode does to the front
// gains.
void cMixer::CalculateLCRPlus(sInputAttributes *records, UBYTE input)
{
    if (mMixerConfiguration.mMainMixMode != MAIN_MIX_MODE_LCR_PLUS || input >= mNumberOfInputs)
        return;
    sInputAttributes &record = records[input];
    if (record.IsRightSide())
        return;
    const bool stereo = record.IsLeftSide();
    GAIN left = 0, centre = 0, right = 0, panLeft = 0, panRight = 0;
    if (!FrontGains(record, stereo, left, centre, right) ||
        !Mixer::LeftRight(Mixer::Index(record.mImageControl1.mPan), stereo, panLeft, panRight))
        return;
    record.mMainLGain = left;
    record.mMainRGain = right;
    record.mMainCGain = centre;
    Mixer::WriteImageGains(records[input], panLeft, panRight);
    if (stereo && input + 1 < mNumberOfInputs)
        Mixer::CopyMainGainsToPartner(records, input);
}

// ---------------------------------------------------------------- send pans

void cMixer::SetSendPan(sInputAttributes *records, UBYTE input, UBYTE bus, UWORD position, UWORD fadeTime,
                        bool noRecalculation, bool matrix)
{
    if (input >= mNumberOfInputs || bus >= NUMBER_OF_BUSES)
        return;
    // The same code serves aux and matrix sends; the matrix argument selects the position, the
    // flag area and, further down, the gain tables.
    sPanXFade &pan = matrix ? records[input].mMatrixPan[bus] : records[input].mAuxPan[bus];
    pan.mTarget = position;
    if (!mApplyingUpdate)
        SetChangeFlag(input, (matrix ? Mixer::FLAG_MATRIX_PAN : Mixer::FLAG_AUX_PAN) + bus);
    if (fadeTime == 0)
    {
        pan.mPan = position;
        SetSendPanGains(records, input, bus, records[input].IsLeftSide(), !noRecalculation, matrix);
        return;
    }
    pan.CalculateFrameDelta(fadeTime);
    mRampsActive = true;
}

void cMixer::SetAuxPan(sInputAttributes *records, UBYTE input, UBYTE bus, UWORD position, UWORD fadeTime,
                       bool noRecalculation)
{
    SetSendPan(records, input, bus, position, fadeTime, noRecalculation, false);
}

void cMixer::SetMatrixPan(sInputAttributes *records, UBYTE input, UBYTE bus, UWORD position, UWORD fadeTime,
                          bool noRecalculation)
{
    if (bus % 2 != 0)
        ERR_TRACE("Warning - this fn requires the mix number to be even");
    SetSendPan(records, input, bus, position, fadeTime, noRecalculation, true);
}

// Stores the left gain under the given bus and the right gain under the next one, because
// CalculateGain looks each up by the number of the bus it feeds: a pan on bus 10 fills left entry
// 10 and right entry 11.
void cMixer::SetSendPanGains(sInputAttributes *records, UBYTE input, UBYTE bus, bool stereoInput, bool recalculate,
                             bool matrix)
{
    if (input >= mNumberOfInputs || bus >= NUMBER_OF_BUSES)
        return;
    sInputAttributes &record = records[input];
    const UBYTE k = Mixer::Index(matrix ? record.mMatrixPan[bus].mPan : record.mAuxPan[bus].mPan);
    GAIN left = 0, right = 0;
    const bool partner = stereoInput && input + 1 < mNumberOfInputs;
    if (Mixer::LeftRight(k, stereoInput, left, right))
    {
        // The right gain belongs to the right bus; bus 63 has none.
        Mixer::ForInputAndPartner(records, input, partner, [&](sInputAttributes &r) {
            (matrix ? r.mMatrixPanGainL : r.mAuxPanGainL)[bus] = left;
            if (bus + 1 < NUMBER_OF_BUSES)
                (matrix ? r.mMatrixPanGainR : r.mAuxPanGainR)[bus + 1] = right;
        });
    }
    // The crosspoints belong to the live records, so a call on another set of records just updates
    // the gains held there.
    if (recalculate && records == mInputAttributes)
    {
        const eMixType stereoType = matrix ? MIX_TYPE_STEREO_MATRIX_LEFT : MIX_TYPE_STEREO_AUX_LEFT;
        CalculateAndSetGains(input, bus, stereoInput, mBusTypes[bus] == stereoType);
    }
}

void cMixer::SetAuxPanGains(sInputAttributes *records, UBYTE input, UBYTE bus, bool stereoInput, bool recalculate)
{
    SetSendPanGains(records, input, bus, stereoInput, recalculate, false);
}

void cMixer::SetMatrixPanGains(sInputAttributes *records, UBYTE input, UBYTE bus, bool stereoInput, bool recalculate)
{
    SetSendPanGains(records, input, bus, stereoInput, recalculate, true);
}

// ---------------------------------------------------------------- follow pan

void cMixer::UpdateFollowPan(UBYTE input, const sPanXFade &mainPan, UWORD fadeTime)
{
    // Right sides are left out because a pan set on the left side writes the gains of both.
    if (!mFollowPanSettings || SuppressEditorLocalDependencies() || input >= mNumberOfInputs ||
        mInputAttributes[input].IsRightSide())
        return;
    // Each followed send gets a ramp of its own. Without a fade it takes the main pan's present
    // position, otherwise the main pan's target with the same fade time.
    for (const sFollowPanSetting &setting : mFollowPanSettings->GetFollowPanSettings())
    {
        if (!setting.mFollow)
            continue;
        const eChannelStripType kind = setting.mChannelStripKey.mChannelStripType;
        const bool matrix = kind == STEREO_MATRIX_CHANNEL;
        if (!matrix && kind != STEREO_AUX_CHANNEL && kind != STEREO_FX_SEND_CHANNEL)
        {
            ERR_TRACE("Unexpected mix type");
            continue;
        }
        // Entries arrive by message too: one that names no existing stereo
        // bus of its kind is kept in the list but pans nothing.
        const UBYTE bus = mMixerConfiguration.GetNumberOfMixChannel(setting.mChannelStripKey);
        if (bus >= NUMBER_OF_BUSES ||
            mBusTypes[bus] != (matrix ? MIX_TYPE_STEREO_MATRIX_LEFT : MIX_TYPE_STEREO_AUX_LEFT))
            continue;
        // A main pan held past full right mirrors to a word past the pan law
        // (its gains stay as they were), as a straight entry keeps one.
        UWORD position = fadeTime == 0 ? mainPan.mPan : mainPan.mTarget;
        // Swaps the ends of the range: 0 becomes HARD_RIGHT_WORD and HARD_RIGHT_WORD becomes 0.
        if (setting.mInvert)
            position = UWORD(cPanLookup::HARD_RIGHT_WORD - position);
        if (matrix)
        {
            SetMatrixPan(mInputAttributes, input, bus, position, fadeTime);
            InformObjectsOfNewMatrixPanSetting(input, bus, mInputAttributes[input].mMatrixPan[bus], fadeTime);
        }
        else
        {
            SetAuxPan(mInputAttributes, input, bus, position, fadeTime);
            InformObjectsOfNewAuxPanSetting(input, bus, mInputAttributes[input].mAuxPan[bus], fadeTime);
        }
    }
}

// Applies the follow settings anew from each input's stored main pan. The count is limited to the
// inputs this mixer has, so a larger number does no harm.
void cMixer::SyncFollowPans(UWORD fadeTime, UBYTE numberOfInputs)
{
    for (int input = 0; input < numberOfInputs && input < mNumberOfInputs; ++input)
        UpdateFollowPan(UBYTE(input), mInputAttributes[input].mImageControl1, fadeTime);
}

// The first entry that names the bus decides, even when its follow switch is off; a later entry
// for the same bus is not looked at.
bool cMixer::IsMixNumberFollowPanOn(UBYTE bus) const
{
    if (!mFollowPanSettings)
        return false;
    for (const sFollowPanSetting &setting : mFollowPanSettings->GetFollowPanSettings())
        if (mMixerConfiguration.GetNumberOfMixChannel(setting.mChannelStripKey) == bus)
            return setting.mFollow;
    return false;
}


// Does nothing here; CalculateTotalMainGain calls it after a total has changed.
void cMixer::InformObjectsOfNewTotalGain(UBYTE) {}

// A base of 0 means there are no such parameters, and nothing is sent. Otherwise each input has a
// row of NUMBER_OF_BUSES numbers: with 64 buses, input 2 and bus 5 give base + 133.
void cMixer::InformObjectsOfNewAuxPanSetting(UBYTE input, UBYTE bus, const sPanXFade &pan, UWORD fadeTime)
{
    UBYTE bytes[6];
    const UWORD base = GetAuxPanParameterBase();
    if (base)
        InformParameter(UWORD(base + input * NUMBER_OF_BUSES + bus), bytes, PackPan(bytes, pan, fadeTime));
}

void cMixer::InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE bus, const sPanXFade &pan, UWORD fadeTime)
{
    UBYTE bytes[6];
    const UWORD base = GetMatrixPanParameterBase();
    if (base)
        InformParameter(UWORD(base + input * NUMBER_OF_BUSES + bus), bytes, PackPan(bytes, pan, fadeTime));
}

// ------------------------------------------------------------- cross-fades

namespace Mixer
{
// The left side of a right side, else null.
const cMixer::sInputAttributes *LeftSideOf(const cMixer::sInputAttributes *records, UBYTE input)
{
    // The previous input must be marked as a left side too. A right side without one gets null and
    // is then ramped like an input on its own.
    return records[input].IsRightSide() && input > 0 && records[input - 1].IsLeftSide() ? &records[input - 1]
                                                                                         : nullptr;
}

// Whether a ramp is the record's own to step: a left side steps its right
// side's and copies each step across, so the right side steps only what
// its left side is not stepping.
template <typename T>
bool RampsOfItsOwn(const cMixer::sInputAttributes &record, const cMixer::sInputAttributes *left,
                   T cMixer::sInputAttributes::*fade)
{
    return (record.*fade).IsRamping() && !(left && (left->*fade).IsRamping());
}

// A right side takes over a ramp from where its left side's steps left it,
// which may lie past its own target: its step is turned to face the target
// so that it never runs away from it.
template <typename V> void FaceTarget(V current, V target, SWORD &delta)
{
    // Keeps the size of the step and sets its sign by the target: at 100 with target 40, a step of
    // 5 becomes -5. A step of 0 becomes 1, or the ramp would stand still, and an upward step is
    // held at 32767 to fit its type.
    const bool up = target > current;
    const int size = delta < 0 ? -int(delta) : int(delta);
    const int step = size == 0 ? 1 : size;
    delta = SWORD(up ? (step > 32767 ? 32767 : step) : -step);
}
void FaceTarget(sGainXFade &fade) { FaceTarget(fade.mGain, fade.mTarget, fade.mDelta); }
void FaceTarget(sPanXFade &fade) { FaceTarget(fade.mPan, fade.mTarget, fade.mDelta); }
} // namespace Mixer

void cMixer::ActionTick()
{
    if (!mRampsActive || SuppressEditorLocalDependencies())
        return;
    // Ramps move on every fourth call. While dependencies are suppressed the test above returns
    // before counting, so pending fades wait and go on later.
    if (--mTickDivider != 0)
        return;
    mTickDivider = 4;
    bool anyMoved = false;
    // A right side is ramped by its left side, which copies each step
    // across; what a message to the right side alone started is ramped
    // here, or it would never reach its target.
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        if (RampInput(UBYTE(input)))
        {
            // Levels are not informed while they move: listeners were told
            // the target when the fade started.
            SetThisInputsGains(UBYTE(input));
            anyMoved = true;
        }
    }
    // Goes false after a pass in which nothing moved, which ends the work until a setter starts
    // another fade. The pass that reaches the last target still counts as movement, so one more
    // follows.
    mRampsActive = anyMoved;
}

// Moves each pending ramp of one input by a step and tells whether anything moved. Inputs are
// handled in rising order, so a left side has already made its step when its right side asks
// whether that ramp is still running.
bool cMixer::RampInput(UBYTE input)
{
    sInputAttributes &record = mInputAttributes[input];
    const sInputAttributes *left = Mixer::LeftSideOf(mInputAttributes, input);
    sInputAttributes *partner = HasPartner(input) ? &mInputAttributes[input + 1] : nullptr;
    bool moved = false;
    if (Mixer::RampsOfItsOwn(record, left, &sInputAttributes::mMainGain))
    {
        if (left)
            Mixer::FaceTarget(record.mMainGain);
        record.mMainGain.RampGain();
        // Copies the present gain but not the target, so a right side that was given another
        // target can go on to it once the left side has finished.
        if (partner)
            partner->mMainGain.mGain = record.mMainGain.mGain;
        moved = true;
    }
    const struct
    {
        sPanXFade sInputAttributes::*mControl;
        UWORD mParameterBase;
    } images[] = {{&sInputAttributes::mImageControl1, GetImageControl1ParameterBase()},
                  {&sInputAttributes::mImageControl2, GetImageControl2ParameterBase()}};
    // A right side's image controls follow its left side's alone.
    for (const auto &image : images)
    {
        sPanXFade &pan = record.*image.mControl;
        if (left || !pan.IsRamping())
            continue;
        pan.RampPan();
        if (partner)
            (partner->*image.mControl).mPan = pan.mPan;
        // The new position takes effect on the buses when ActionTick recalculates this input.
        // Unlike levels, positions are informed at each step, with a fade time of 0 because the
        // value is already reached.
        SetImageControlGains(mInputAttributes, input, record.IsLeftSide());
        UBYTE bytes[6];
        if (image.mParameterBase)
            InformParameter(UWORD(image.mParameterBase + input), bytes, PackPan(bytes, pan, 0));
        moved = true;
    }
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        // Right buses are not listed because the step for the left bus writes their level and pan
        // gain as well. Bus types not named here have no send level to ramp.
        switch (mBusTypes[bus])
        {
        case MIX_TYPE_MONO_AUX:
            // The |= makes the call happen each time. With a short-circuit || the sends after the
            // first moving one would miss their step.
            moved |= RampSend(input, UBYTE(bus), false, false);
            break;
        case MIX_TYPE_STEREO_AUX_LEFT:
            moved |= RampSend(input, UBYTE(bus), true, false);
            break;
        case MIX_TYPE_MONO_MATRIX:
            moved |= RampSend(input, UBYTE(bus), false, true);
            break;
        case MIX_TYPE_STEREO_MATRIX_LEFT:
            moved |= RampSend(input, UBYTE(bus), true, true);
            break;
        default:
            break;
        }
    }
    return moved;
}

bool cMixer::RampSend(UBYTE input, UBYTE bus, bool stereoBus, bool matrix)
{
    sInputAttributes &record = mInputAttributes[input];
    const sInputAttributes *left = Mixer::LeftSideOf(mInputAttributes, input);
    const bool partner = HasPartner(input);
    sGainXFade &level = matrix ? record.mMatrixGain[bus] : record.mAuxGain[bus];
    bool moved = false;
    // A level that the left side is still ramping is skipped, since that ramp already writes this
    // record; stepping it here too would move it twice per pass.
    if (level.IsRamping() && !(left && (matrix ? left->mMatrixGain : left->mAuxGain)[bus].IsRamping()))
    {
        if (left)
            Mixer::FaceTarget(level);
        level.RampGain();
        // Writes the stepped gain to both buses of a stereo send and to both sides of a stereo
        // input, leaving their targets alone.
        Mixer::SetPerBus(mInputAttributes, input, bus, partner, stereoBus, [&](sInputAttributes &r, UBYTE b) {
            (matrix ? r.mMatrixGain : r.mAuxGain)[b].mGain = level.mGain;
        });
        moved = true;
    }
    sPanXFade &pan = matrix ? record.mMatrixPan[bus] : record.mAuxPan[bus];
    // Mono buses have no pan, so a position ramp is stepped for a stereo bus alone.
    if (stereoBus && pan.IsRamping() && !(left && (matrix ? left->mMatrixPan : left->mAuxPan)[bus].IsRamping()))
    {
        if (left)
            Mixer::FaceTarget(pan);
        pan.RampPan();
        SetSendPanGains(mInputAttributes, input, bus, record.IsLeftSide(), true, matrix);
        if (matrix)
            InformObjectsOfNewMatrixPanSetting(input, bus, pan, 0);
        else
            InformObjectsOfNewAuxPanSetting(input, bus, pan, 0);
        moved = true;
    }
    return moved;
}

// --------------------------------------------------------------------- DCAs

bool cMixer::IsRecalculatedByPartner(UBYTE input, UBYTE dca) const
{
    // SetThisInputsGains on a left side already covers its right side, so the loops over a DCA's
    // members skip the right one. If the left side is not in the DCA, the right side has to be
    // recalculated for itself.
    return mInputAttributes[input].IsRightSide() && input > 0 && mInputAttributes[input - 1].IsLeftSide() &&
           mInputAttributes[input - 1].mInDCAGroup[dca];
}

void cMixer::SetDCAGroupAssign(UBYTE dca, UBYTE input, bool on)
{
    if (dca >= NUMBER_OF_DCAS || input >= mNumberOfInputs)
        return;
    const bool partner = HasPartner(input);
    Mixer::ForInputAndPartner(mInputAttributes, input, partner,
                              [&](sInputAttributes &r) { r.mInDCAGroup[dca] = on; });
    SetChangeFlag(input, Mixer::FLAG_DCA + dca);
    SetThisInputsGains(input);
    // A DCA's PAFL makes its members active, so changing the membership can change which inputs
    // count as active on any PAFL.
    if (mDCALevelsAndMutes)
        for (UBYTE pafl = 0; pafl < GetNumberOfPAFLs(); ++pafl)
            mDCALevelsAndMutes->SetPAFLActiveLEDS(pafl);
    // Reports the combined state after the change, not the assignment itself: an input taken out
    // of one muted DCA is still muted if another of its DCAs is.
    MutedByDCAChanged(input, IsChannelMutedByDCAOrSIP(input));
    if (partner)
        MutedByDCAChanged(UBYTE(input + 1), IsChannelMutedByDCAOrSIP(UBYTE(input + 1)));
}

void cMixer::SetDCAGroupGain(UBYTE dca, GAIN gain)
{
    if (dca >= NUMBER_OF_DCAS)
        return;
    // Stored before the loop, because the recalculation of each member reads it from this table.
    mDCAGains[dca] = gain;
    for (int input = 0; input < mNumberOfInputs; ++input)
        if (mInputAttributes[input].mInDCAGroup[dca] && !IsRecalculatedByPartner(UBYTE(input), dca))
            SetThisInputsGains(UBYTE(input));
}

void cMixer::SetDCAGroupMute(UBYTE dca, bool mute)
{
    if (dca >= NUMBER_OF_DCAS)
        return;
    mDCAMutes[dca] = mute;
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        if (!mInputAttributes[input].mInDCAGroup[dca])
            continue;
        if (!IsRecalculatedByPartner(UBYTE(input), dca))
            SetThisInputsGains(UBYTE(input));
        // Right sides are reported too, although their gains were done with the left side. The
        // state is asked for afresh, since unmuting this DCA does not free an input that another
        // muted DCA or solo in place still holds.
        MutedByDCAChanged(UBYTE(input), IsChannelMutedByDCAOrSIP(UBYTE(input)));
    }
}
