/*
 * Computes the gain of crosspoints between the 64 mixes and each mix's output gain, and passes
 * them to the driver. The layout step numbers the mixes block by block from the configuration and
 * records where blocks begin; the gain rules later choose their formula from the types it writes,
 * so layout has to come before any gain calculation. CalculateTotalMainGain folds fader, DCAs and
 * solo in place into one master, CalculateGain picks the rule for a pair of mixes, and
 * SetThisMixsGains writes the results through SetRawGain, which drops unchanged values. The
 * records live in non-volatile storage and survive a restart when their sentinels match. While
 * mApplyingUpdate is set, the gain writers return without touching stored gains or the driver.
 */
#include "RirizOdu/Core/MixMixer.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/MainPAFLGainsProtocol.h"
#include "RirizOdu/Core/ChannelGangingLink.h"
#include "RirizOdu/Core/DCALevelsAndMutesLink.h"
#include "RirizOdu/Core/FollowPanSettings.h"
#include "RirizOdu/Core/GainLaw.h"
#include "RirizOdu/Core/MCADeltaManagerLink.h"
#include "RirizOdu/Core/MixMixerDriver.h"
#include "RirizOdu/Core/StorageRegion.h"

#include <cstddef>
#include <new>

// The stored layout is the one every build must read back.
static_assert(offsetof(cMixMixer::sMixAttributes, mAuxGain) == 136, "mix record layout");
static_assert(offsetof(cMixMixer::sMixAttributes, mMatrixOn) == 1160, "mix record layout");
// The matrix block is two 64-byte switch arrays followed by 1024 bytes of gains and pans, so 1160
// + 128 + 1024 = 2312. A change in the size of sGainXFade or sPanXFade shows up here at compile
// time.
static_assert(offsetof(cMixMixer::sMixAttributes, mMainOn) == 2312, "mix record layout");
static_assert(offsetof(cMixMixer::sMixAttributes, mMixGain) == 2316, "mix record layout");
static_assert(offsetof(cMixMixer::sMixAttributes, mLCRMode) == 2344, "mix record layout");
static_assert(offsetof(cMixMixer::sMixAttributes, mPAFLOn) == 2354, "mix record layout");
static_assert(offsetof(cMixMixer::sMixAttributes, mInDCAGroup) == 2370, "mix record layout");
static_assert(offsetof(cMixMixer::sMixAttributes, mSIPSafe) == 2407, "mix record layout");
// mSIPSafe is the last byte, at 2407, so 2408 leaves no room for tail padding and the 64 records
// lie at exact multiples of this size.
static_assert(sizeof(cMixMixer::sMixAttributes) == cMixMixer::RECORD_SIZE, "mix record size");

namespace MixMixer
{
using GainLaw::OFF;
using GainLaw::Sum;
constexpr UWORD CENTRE = cPanLookup::CENTRE_WORD;
constexpr int MAIN_MODE_LCR = 4;
constexpr int MAIN_MODE_SURROUND = 5;
constexpr int MAIN_MODE_LCR_PLUS = 6;

// Relies on the group types holding the lowest values of eMixType; a new type inserted before or
// among them would change what counts as a group.
bool IsGroup(ULONG type) { return type <= MIX_TYPE_STEREO_GROUP_RIGHT; }
// Keeps the high byte of a 16-bit position, so 0x7FFF gives 0x7F and the low byte is dropped
// without rounding.
UBYTE Position(UWORD word) { return UBYTE(word >> 8); }
// An off term is off; the result below -32766 too.
GAIN Add(GAIN a, GAIN b) { return Sum(a, b); }
} // namespace MixMixer


// Touches neither mMixType nor mMixNumber, so a record keeps its place in the layout when its
// settings are cleared.
void cMixMixer::sMixAttributes::Reset()
{
    mStereo = false;
    mStereoLeft = false;
    for (int d = 0; d < NUMBER_OF_MIXES; ++d)
    {
        mAuxOn[d] = true;
        mAuxPre[d] = false;
        // Current value and target are set together, which leaves no distance for a fade to cover.
        mAuxGain[d].mGain = mAuxGain[d].mTarget = MixMixer::OFF;
        mAuxPanGainL[d] = mAuxPanGainR[d] = DEFAULT_PAN_GAIN;
        mAuxPan[d].mPan = mAuxPan[d].mTarget = MixMixer::CENTRE;
        mMatrixOn[d] = true;
        mMatrixPre[d] = false;
        mMatrixGain[d].mGain = mMatrixGain[d].mTarget = MixMixer::OFF;
        mMatrixPanGainL[d] = mMatrixPanGainR[d] = DEFAULT_PAN_GAIN;
        mMatrixPan[d].mPan = mMatrixPan[d].mTarget = MixMixer::CENTRE;
    }
    mPadding1 = mPadding2 = 0;
    mMainOn = mMainMonoOn = mMute = false;
    mMixGain = sGainXFade();
    mMainLGain = mMainRGain = DEFAULT_PAN_GAIN;
    mMainCGain = mMainLsGain = mMainRsGain = MixMixer::OFF;
    mImageControl1 = {MixMixer::CENTRE, MixMixer::CENTRE, 0};
    mImageControl2 = {0, 0, 0};
    mLCRMode = LCR_MODE_LCR;
    mDivergence = cPanLookup::HIGHEST_WORD;
    mLFESend = MixMixer::OFF;
    mNonLFELevel = 0;
    for (bool &on : mPAFLOn)
        on = false;
    mWedgeOn = mIEMOn = false;
    mPAFLPanGainL = mPAFLPanGainR = 0;
    for (bool &in : mInDCAGroup)
        in = false;
    mOutputBalanceGainL = mOutputBalanceGainR = 0;
    mOutputBalance = cPanLookup::CENTRE_POSITION;
    mSIPSafe = false;
}

void cMixMixer::sMixAttributes::Reset(int mainMixMode)
{
    Reset();
    // With L C R mains a centred image belongs wholly to the centre bus, hence 0 there and OFF
    // left and right. In the other modes the left and right gains of -1024 from the plain Reset
    // stand.
    if (mainMixMode == MixMixer::MAIN_MODE_LCR)
    {
        mMainLGain = mMainRGain = MixMixer::OFF;
        mMainCGain = 0;
    }
}

cMixMixer::cMixMixer(cNonVolatileStorageManager &storage, cMixMixerDriver *driver,
                     const sMixerConfigurationSettings &configuration, cDCALevelsAndMutesLink *dcaLevelsAndMutes,
                     cMCADeltaManagerLink *mcaDeltaManager, cChannelGangingLink *channelGanging,
                     const cStageBoxSceneSafesOrRecallFilter &recallFilter,
                     const cStageBoxSceneSafesOrRecallFilter &updateFilter, cFollowPanSettings *followPanSettings)
    : cNetObject(MixMixerProtocol::OBJECT_NAME, MixMixerProtocol::NUMBER_OF_PARAMETERS, true),
      mMixerConfiguration(configuration),
      mRecallFilter(recallFilter), mUpdateFilter(updateFilter), mDriver(driver),
      mDCALevelsAndMutes(dcaLevelsAndMutes), mMCADeltaManager(mcaDeltaManager), mChannelGanging(channelGanging),
      mFollowPanSettings(followPanSettings)
{
    for (auto &target : mTargetPAFLMix)
        target = {MAIN_CHANNEL, 0};
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetMixMixer(this);
    if (mMCADeltaManager)
        mMCADeltaManager->SetMixMixer(this);
    if (mChannelGanging)
        mChannelGanging->SetMixMixer(this);
    if (mFollowPanSettings)
        mFollowPanSettings->RegisterListener(this);
    for (bool &afl : mOutputAFLMode)
        afl = true;

    // Two marker words are requested around the block of 64 records. The memory belongs to the
    // storage manager, and the destructor leaves it alone.
    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    mMixAttributes = AllocateStorageRegion<sMixAttributes>(storage, NUMBER_OF_MIXES);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    // Matching markers mean the stored records are used as they are, settings included. Otherwise
    // they are rebuilt, and the markers are written only after the whole loop, so a restart
    // partway through still finds them wrong and begins again.
    if (!storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END,
                                     MixMixerProtocol::OBJECT_NAME))
    {
        for (int m = 0; m < NUMBER_OF_MIXES; ++m)
        {
            new (&mMixAttributes[m]) sMixAttributes();
            // Construction and Reset leave type and number unset, so a fresh record gets them here
            // before anything reads them.
            mMixAttributes[m].mMixType = MIX_TYPE_NONE;
            mMixAttributes[m].mMixNumber = 0;
            mMixAttributes[m].Reset(configuration.mMainMixMode);
        }
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }

    for (int c = 0; c < NUMBER_OF_MAIN_CHANNELS; ++c)
        for (int b = 0; b < NUMBER_OF_PAFLS; ++b)
            mMainPAFLGainsL[c][b] = mMainPAFLGainsR[c][b] = MixMixer::OFF;
    // Until a DCA's gain has been set, a mix assigned to it calculates as OFF, because one OFF DCA
    // silences its members in CalculateTotalMainGain.
    for (GAIN &gain : mDCAGains)
        gain = MixMixer::OFF;

    // Rewrites types, stereo marks and block starts even when the stored records were valid,
    // because those follow the present configuration. The gain loop at the end of the constructor
    // depends on them.
    SetUpMixAttributes();
    if (mDriver)
        mDriver->SetMixSourcePoint(configuration);
    // Filled directly rather than through SetRawGain, so nothing is sent or informed. The gain
    // pass below compares against these values, and only crosspoints that differ from OFF go out.
    for (auto &row : mRawGains)
        for (GAIN &gain : row)
            gain = MixMixer::OFF;
    CreateAssignments();
    for (int m = 0; m < NUMBER_OF_MIXES; ++m)
    {
        SetThisMixsGains(UBYTE(m));
        SetMixGain(UBYTE(m));
    }
}

cMixMixer::~cMixMixer()
{
    // The settings outlive the mixer: they must never call it once gone.
    if (mFollowPanSettings)
        mFollowPanSettings->UnregisterListener(this);
    // Takes back the pointer handed over in the constructor, so the neighbour is not left holding
    // a mixer that no longer exists.
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetMixMixer(nullptr);
    if (mMCADeltaManager)
        mMCADeltaManager->SetMixMixer(nullptr);
    if (mChannelGanging)
        mChannelGanging->SetMixMixer(nullptr);
}

void cMixMixer::CreateAssignments()
{
    // Both ends of a link carry the same channel and bus, so a main PAFL gain arrives at the
    // parameter of the matching position in this mixer.
    const auto link = [](UWORD source, UWORD destination) {
        RequestParameterLink(MainPAFLGainsProtocol::OBJECT_NAME, source, MixMixerProtocol::OBJECT_NAME, destination,
                             true, false);
    };
    for (int bus = 0; bus < NUMBER_OF_PAFLS; ++bus)
        for (int channel = 0; channel < NUMBER_OF_MAIN_CHANNELS; ++channel)
        {
            link(MainPAFLGainsProtocol::LeftGain(channel, bus), MixMixerProtocol::MainPAFLLeftGain(channel, bus));
            link(MainPAFLGainsProtocol::RightGain(channel, bus), MixMixerProtocol::MainPAFLRightGain(channel, bus));
        }
    for (int bus = 0; bus < NUMBER_OF_PAFLS; ++bus)
        link(MainPAFLGainsProtocol::Target(bus), MixMixerProtocol::TargetPAFLMix(bus));
}

// ---------------------------------------------------------------- layout

UBYTE cMixMixer::NumberOfPAFLs() const
{
    // The per-bus arrays have room for NUMBER_OF_PAFLS entries, so a larger configured count is
    // cut down here before it can serve as a loop limit.
    return UBYTE(mMixerConfiguration.mNumberOfPAFLs > NUMBER_OF_PAFLS ? NUMBER_OF_PAFLS
                                                                      : mMixerConfiguration.mNumberOfPAFLs);
}

UBYTE cMixMixer::NumberOfActiveMains() const { return mMixerConfiguration.GetNumberOfActiveMainMixChannels(); }

namespace MixMixer
{
// Types one block of mixes; a block that would pass the 64 mixes stops at
// the end (the configuration record refuses such layouts, a stored one may
// not).
UBYTE TypeBlock(cMixMixer::sMixAttributes *records, UBYTE mix, int count, eMixType left, eMixType right)
{
    // Passing the same type for left and right asks for mono mixes; two different types ask for
    // pairs. In a pair the sides lie next to each other, left first, and share one number: a count
    // of 2 from mix 5 gives left 0, right 0, left 1, right 1 at 5 to 8 and returns 9.
    const bool stereo = left != right;
    for (int i = 0; i < count; ++i)
        for (int side = 0; side < (stereo ? 2 : 1); ++side)
        {
            // The limit is tested per side, so a pair can be cut after its left half at mix 63.
            // That is why code that reaches for mix + 1 tests the bound first.
            if (mix >= cMixMixer::NUMBER_OF_MIXES)
                return mix;
            cMixMixer::sMixAttributes &r = records[mix++];
            r.mMixType = ULONG(side ? right : left);
            r.mMixNumber = UBYTE(i);
            r.mStereo = stereo;
            r.mStereoLeft = stereo && side == 0;
        }
    return mix;
}
} // namespace MixMixer

UBYTE cMixMixer::SetupMonoGroupAttribs(UBYTE mix)
{
    return MixMixer::TypeBlock(mMixAttributes, mix, mMixerConfiguration.mNumberOfMonoGroups, MIX_TYPE_MONO_GROUP,
                     MIX_TYPE_MONO_GROUP);
}

UBYTE cMixMixer::SetupStereoGroupAttribs(UBYTE mix)
{
    const UBYTE first = mix;
    mix = MixMixer::TypeBlock(mMixAttributes, mix, mMixerConfiguration.mNumberOfStereoGroups, MIX_TYPE_STEREO_GROUP_LEFT,
                    MIX_TYPE_STEREO_GROUP_RIGHT);
    // The condition m + 1 < mix passes over a left side whose partner did not fit.
    for (int m = first; m + 1 < mix; m += 2)
    {
        sMixAttributes &left = mMixAttributes[m];
        sMixAttributes &right = mMixAttributes[m + 1];
        // Ends any fade a stored record was in by making the target the current position, then
        // gives the right side the same position, so both sides start from one image. The stereo
        // marks from TypeBlock must already be set, since SetChangeFlag uses them to find the
        // partner.
        left.mImageControl1.mTarget = left.mImageControl1.mPan;
        right.mImageControl1.mPan = right.mImageControl1.mTarget = left.mImageControl1.mPan;
        SetChangeFlag(UBYTE(m), FLAG_IMAGE, true);
        SetImageControlGains(mMixAttributes, UBYTE(m), true);
    }
    // Doubles as the end of the groups. SetThisMixsGains runs its send loop from here up to
    // mFirstMain, which covers the FX sends and auxes.
    mFirstMonoFXSend = mix;
    return mix;
}

UBYTE cMixMixer::SetupMonoFXSendAttribs(UBYTE mix)
{
    mix = MixMixer::TypeBlock(mMixAttributes, mix, mMixerConfiguration.mNumberOfMonoFXSends, MIX_TYPE_MONO_FX_SEND,
                    MIX_TYPE_MONO_FX_SEND);
    // Also the border used by IsInputMix: groups and mono FX sends lie below it and count as input
    // mixes, while stereo FX sends come after the mono auxes and do not.
    mFirstMonoAux = mix;
    return mix;
}

UBYTE cMixMixer::SetupMonoAuxAttribs(UBYTE mix)
{
    mix = MixMixer::TypeBlock(mMixAttributes, mix, mMixerConfiguration.mNumberOfMonoAuxes, MIX_TYPE_MONO_AUX,
                    MIX_TYPE_MONO_AUX);
    mFirstStereoFXSend = mix;
    return mix;
}

UBYTE cMixMixer::SetupStereoFXSendAttribs(UBYTE mix)
{
    mix = MixMixer::TypeBlock(mMixAttributes, mix, mMixerConfiguration.mNumberOfStereoFXSends, MIX_TYPE_STEREO_FX_SEND_LEFT,
                    MIX_TYPE_STEREO_FX_SEND_RIGHT);
    mFirstStereoAux = mix;
    return mix;
}

UBYTE cMixMixer::SetupStereoAuxAttribs(UBYTE mix)
{
    return MixMixer::TypeBlock(mMixAttributes, mix, mMixerConfiguration.mNumberOfStereoAuxes, MIX_TYPE_STEREO_AUX_LEFT,
                     MIX_TYPE_STEREO_AUX_RIGHT);
}

UBYTE cMixMixer::SetupMainsAttribs(UBYTE mix)
{
    mFirstMain = mix;
    const int mode = int(mMixerConfiguration.mMainMixMode);
    // Guards the lookup in MAIN_BUS_TYPES. With an unknown mode no main is laid out, and the PAFL
    // buses start at the very mix stored in mFirstMain.
    if (mode < 0 || mode >= NUMBER_OF_MAIN_MIX_MODE_LAYOUTS)
    {
        ERR_TRACE("Unknown Main Mix Mode");
        return mix;
    }
    const int buses = sMixerConfigurationSettings::GetNumberOfMainMixChannels(eMainMixMode(mode));
    const bool stereo = mMixerConfiguration.mMainLRStereo;
    // Stops at the mode's bus count, the width of the type table or the last mix, whichever comes
    // first.
    for (int n = 0; n < buses && n < MOST_MAIN_BUSES && mix < NUMBER_OF_MIXES; ++n)
    {
        sMixAttributes &r = mMixAttributes[mix++];
        const eMixType type = MAIN_BUS_TYPES[mode][n];
        r.mMixType = ULONG(type);
        r.mMixNumber = UBYTE(n);
        // Left, right and the two surrounds can form pairs, and do so only when the configuration
        // makes the mains stereo. Centre, mono and LFE buses stay single in either case.
        const bool pairable = type == MIX_TYPE_MAIN_LEFT || type == MIX_TYPE_MAIN_RIGHT ||
                              type == MIX_TYPE_MAIN_LEFT_SURROUND || type == MIX_TYPE_MAIN_RIGHT_SURROUND;
        r.mStereo = pairable && stereo;
        // Set by type alone, even for mono mains. IsLeftSide also asks for mStereo, so this mark
        // does not by itself make a mix the left half of a pair.
        r.mStereoLeft = type == MIX_TYPE_MAIN_LEFT || type == MIX_TYPE_MAIN_LEFT_SURROUND ||
                        (type == MIX_TYPE_MAIN_LFE);
    }
    return mix;
}

UBYTE cMixMixer::SetupPAFLAttribs(UBYTE mix)
{
    mFirstPAFL = mix;
    const UBYTE end = MixMixer::TypeBlock(mMixAttributes, mix, NumberOfPAFLs(), MIX_TYPE_PAFL_LEFT, MIX_TYPE_PAFL_RIGHT);
    // Gains add, so 0 passes the bus unchanged. It is set on each layout and replaces whatever
    // level a stored record held.
    for (int m = mix; m < end; ++m)
        mMixAttributes[m].mMixGain.mGain = mMixAttributes[m].mMixGain.mTarget = 0;
    mFirstMonoMatrix = end;
    return end;
}

UBYTE cMixMixer::SetupMonoMatrixAttribs(UBYTE mix)
{
    return MixMixer::TypeBlock(mMixAttributes, mix, mMixerConfiguration.mNumberOfMonoMatrices, MIX_TYPE_MONO_MATRIX,
                     MIX_TYPE_MONO_MATRIX);
}

UBYTE cMixMixer::SetupStereoMatrixAttribs(UBYTE mix)
{
    return MixMixer::TypeBlock(mMixAttributes, mix, mMixerConfiguration.mNumberOfStereoMatrices, MIX_TYPE_STEREO_MATRIX_LEFT,
                     MIX_TYPE_STEREO_MATRIX_RIGHT);
}

// Each step starts at the mix where the one before ended, so this order fixes the mix numbers and
// the stored block starts. With 2 mono groups, 1 stereo group and 1 mono FX send, the groups take
// 0 and 1, the pair 2 and 3 and the FX send 4, which makes mFirstMonoAux 5. Swapping two steps
// would break the ranges that the gain loops and IsInputMix depend on.
void cMixMixer::SetUpMixAttributes()
{
    UBYTE mix = SetupMonoGroupAttribs(0);
    mix = SetupStereoGroupAttribs(mix);
    mix = SetupMonoFXSendAttribs(mix);
    mix = SetupMonoAuxAttribs(mix);
    mix = SetupStereoFXSendAttribs(mix);
    mix = SetupStereoAuxAttribs(mix);
    mix = SetupMainsAttribs(mix);
    mix = SetupPAFLAttribs(mix);
    mix = SetupMonoMatrixAttribs(mix);
    mix = SetupStereoMatrixAttribs(mix);
    // Mixes beyond the configured layout lose their type and stereo marks, so a stored record from
    // a larger layout no longer acts as a source or half of a pair.
    for (; mix < NUMBER_OF_MIXES; ++mix)
    {
        mMixAttributes[mix].mMixType = MIX_TYPE_NONE;
        mMixAttributes[mix].mStereo = mMixAttributes[mix].mStereoLeft = false;
    }
    for (int bus = 0; bus < NUMBER_OF_PAFLS; ++bus)
        SetupMixPAFLChannelInfo(UBYTE(bus));
}

// Meant for records that have just been reset: it overwrites pan gains without looking at the pan
// positions. It needs types and stereo marks, so it runs after SetUpMixAttributes.
void cMixMixer::SetUpPanBalanceLevels()
{
    for (int m = 0; m < NUMBER_OF_MIXES; ++m)
    {
        sMixAttributes &r = mMixAttributes[m];
        // Both sides of a pair pass at 0 when centred, as each side feeds its own side of the
        // destination. The -1024 from Reset suits a mono mix that is spread over two sides.
        if (r.mStereo)
        {
            for (int d = 0; d < NUMBER_OF_MIXES; ++d)
                r.mAuxPanGainL[d] = r.mAuxPanGainR[d] = r.mMatrixPanGainL[d] = r.mMatrixPanGainR[d] = 0;
            r.mMainLGain = r.mMainRGain = 0;
            r.mLCRMode = LCR_MODE_LR_ONLY;
            r.mMainCGain = MixMixer::OFF;
        }
        // A mono group is panned across the two PAFL legs and so takes the centre pan gain; other
        // mixes keep the 0 from Reset.
        if (r.mMixType == MIX_TYPE_MONO_GROUP)
            r.mPAFLPanGainL = r.mPAFLPanGainR = DEFAULT_PAN_GAIN;
    }
}

void cMixMixer::NewMixerConfiguration(const sMixerConfigurationSettings &previous)
{
    const sMixerConfigurationSettings &next = mMixerConfiguration;
    // The leading mixes whose layout is unchanged keep their solo-in-place
    // safes; FX sends and PAFL buses take no part in the count.
    struct sBlock
    {
        int mOld, mNew, mWidth;
    };
    const sBlock blocks[] = {{previous.mNumberOfMonoGroups, next.mNumberOfMonoGroups, 1},
                             {previous.mNumberOfStereoGroups, next.mNumberOfStereoGroups, 2},
                             {previous.mNumberOfMonoAuxes, next.mNumberOfMonoAuxes, 1},
                             {previous.mNumberOfStereoAuxes, next.mNumberOfStereoAuxes, 2},
                             {previous.GetNumberOfMainMixChannels(), next.GetNumberOfMainMixChannels(), 1},
                             {previous.mNumberOfMonoMatrices, next.mNumberOfMonoMatrices, 1},
                             {previous.mNumberOfStereoMatrices, next.mNumberOfStereoMatrices, 2}};
    int kept = 0;
    int earlier = 0;
    for (const sBlock &block : blocks)
    {
        if (block.mOld != block.mNew)
        {
            // Counts mixes up to the first block whose size differs, plus the part of that block
            // found in both layouts. Going from 4 mono and 2 stereo groups to 4 mono and 3 stereo
            // gives 4 + 2 * 2 = 8.
            kept = earlier + (block.mOld < block.mNew ? block.mOld : block.mNew) * block.mWidth;
            break;
        }
        earlier += block.mNew * block.mWidth;
    }
    if (mDriver)
        mDriver->SetMixSourcePoint(next);
    for (int m = 0; m < NUMBER_OF_MIXES; ++m)
    {
        // Reset clears the safe flag, so it has to be read beforehand and put back afterwards.
        const bool safe = mMixAttributes[m].mSIPSafe;
        mMixAttributes[m].Reset(next.mMainMixMode);
        if (m < kept)
            mMixAttributes[m].mSIPSafe = safe;
        // A stash remembers solos by mix number, and after a new layout that number may stand for
        // a different mix.
        for (bool &stashed : mStashedPAFLs[m])
            stashed = false;
    }
    SetUpMixAttributes();
    SetUpPanBalanceLevels();
    // Reset records have their main switches off and their send levels at OFF, so the old
    // crosspoints are closed to agree. SetRawGain skips those already at OFF.
    for (int s = 0; s < NUMBER_OF_MIXES; ++s)
        for (int d = 0; d < NUMBER_OF_MIXES; ++d)
            SetRawGain(UBYTE(s), UBYTE(d), MixMixer::OFF);
    InformObjectsOfNewSettings();
    for (int m = 0; m < NUMBER_OF_MIXES; ++m)
        SetMixGain(UBYTE(m));
}

// The partner is flagged only when the call names the left side; called with a right side, it
// marks that side alone.
void cMixMixer::SetChangeFlag(UBYTE mix, int flag, bool bothSides)
{
    mChangeFlags[mix].Set(flag);
    if (bothSides && mMixAttributes[mix].IsLeftSide() && mix + 1 < NUMBER_OF_MIXES)
        mChangeFlags[mix + 1].Set(flag);
}

bool cMixMixer::GetDirty() const
{
    for (const sMixSceneSafeRecallFilter &flags : mChangeFlags)
        if (flags.AreAnyFiltersSet())
            return true;
    return false;
}

UBYTE cMixMixer::SoloInPlaceState() const
{
    // Without the DCA link there is no solo in place, so the state reads as off.
    return mDCALevelsAndMutes ? UBYTE(mDCALevelsAndMutes->GetSoloInPlaceState()) : UBYTE(SOLO_IN_PLACE_OFF);
}

UBYTE cMixMixer::SoloInPlaceBus() const
{
    const UBYTE bus = mDCALevelsAndMutes ? mDCALevelsAndMutes->GetSoloInPlacePAFLIndex() : 0;
    // The result indexes mPAFLOn, so a bus number out of range falls back to bus 0.
    return bus < NUMBER_OF_PAFLS ? bus : 0;
}

sChannelStripKey cMixMixer::StripKey(UBYTE mix) const
{
    return mMixerConfiguration.GetChannelStripKeyFromMixNumber(mix);
}

// ---------------------------------------------------------------- gain law

bool cMixMixer::IsChannelMutedByDCAOrSIP(UBYTE mix) const
{
    const sMixAttributes &r = mMixAttributes[mix];
    for (int n = 0; n < NUMBER_OF_DCAS; ++n)
        if (r.mInDCAGroup[n] && mDCAMutes[n])
            return true;
    // While a solo is running, an input mix that is not itself soloed on the solo-in-place bus is
    // silenced. Mixes from mFirstMonoAux on are left open, as the soloed signal has to pass
    // through them.
    return SoloInPlaceState() == SOLO_IN_PLACE_SOLOING && !r.mPAFLOn[SoloInPlaceBus()] && IsInputMix(mix);
}

// The mix's own mute is not part of this master. The send, main, matrix and PAFL rules and
// SetMixGain test mMute themselves, which lets a pre matrix send or a pre-fade solo carry on while
// the mix is muted.
GAIN cMixMixer::CalculateTotalMainGain(UBYTE mix) const
{
    const sMixAttributes &r = mMixAttributes[mix];
    if (r.mMixGain.mGain == MixMixer::OFF || IsChannelMutedByDCAOrSIP(mix))
        return MixMixer::OFF;
    // Summed wide: a fader and 32 DCAs at +10 dB pass 16 bits.
    int sum = r.mMixGain.mGain;
    for (int n = 0; n < NUMBER_OF_DCAS; ++n)
        if (r.mInDCAGroup[n])
        {
            // OFF has to end the sum at once. Added as an ordinary number, it could be lifted back
            // to a finite gain by a later DCA with a positive level.
            if (mDCAGains[n] == MixMixer::OFF)
                return MixMixer::OFF;
            sum += mDCAGains[n];
        }
    // The range is applied once, after the last DCA, so a high partial sum that later DCAs bring
    // down again is not clipped on the way.
    if (sum < GainLaw::LOWEST_GAIN)
        return MixMixer::OFF;
    return GAIN(sum > GainLaw::HIGHEST_GAIN ? GainLaw::HIGHEST_GAIN : sum);
}

GAIN cMixMixer::SendRule(const sMixAttributes &source, UBYTE destination, GAIN master, bool stereoDestination,
                         bool left) const
{
    // Mute closes pre sends too, unlike MatrixRule, where a pre send ignores it.
    if (!source.mAuxOn[destination] || source.mMute)
        return MixMixer::OFF;
    const GAIN g = source.mAuxGain[destination].mGain;
    if (!stereoDestination)
    {
        // Pre leaves out the master, and with it the fader, DCAs and solo in place. Post with
        // master -200 and level -300 gives -500; when the source is one side of a pair, the
        // further -1536 makes -2036, as both sides add into the one mono bus.
        const GAIN v = source.mAuxPre[destination] ? g : MixMixer::Add(master, g);
        return source.mStereo ? MixMixer::Add(v, STEREO_TO_MONO) : v;
    }
    // A stereo source feeds each side of a stereo destination from its own
    // side only.
    if (source.mStereo && source.mStereoLeft != left)
        return MixMixer::OFF;
    const GAIN p = left ? source.mAuxPanGainL[destination] : source.mAuxPanGainR[destination];
    // The pan gain applies to pre and post alike. With master -200, level -300 and pan -1024, a
    // post send gives -1524 and a pre send -1324.
    if (source.mAuxPre[destination])
        return MixMixer::Sum(g, p);
    return MixMixer::Sum(master, g, p);
}

GAIN cMixMixer::MainRule(const sMixAttributes &source, eMixType destination, GAIN master) const
{
    // Holds because CalculateGain passes only groups to this rule, so a source that is not a mono
    // group is one side of a stereo group.
    const bool stereoGroup = source.mMixType != MIX_TYPE_MONO_GROUP;
    switch (destination)
    {
    case MIX_TYPE_MAIN_MONO:
    case MIX_TYPE_MAIN_MONO_SUM:
        // A mono bus follows the mono switch alone, while a mono sum bus needs both the mono and
        // the main switch. No pan gain enters in either case.
        if (source.mMute || master == MixMixer::OFF || !source.mMainMonoOn ||
            (destination == MIX_TYPE_MAIN_MONO_SUM && !source.mMainOn))
            return MixMixer::OFF;
        return stereoGroup ? MixMixer::Add(master, STEREO_TO_MONO) : master;
    case MIX_TYPE_MAIN_LFE:
        if (!source.mMainOn || source.mMute)
            return MixMixer::OFF;
        // The LFE feed has its own send level in place of a pan gain. That level is OFF after a
        // reset, so nothing reaches the LFE until it is raised.
        return MixMixer::Sum(master, source.mLFESend, stereoGroup ? STEREO_TO_MONO : 0);
    default:
        break;
    }
    if (!source.mMainOn || source.mMute || master == MixMixer::OFF)
        return MixMixer::OFF;
    GAIN p = MixMixer::OFF;
    switch (destination)
    {
    case MIX_TYPE_MAIN_LEFT:
        p = source.mMainLGain;
        break;
    case MIX_TYPE_MAIN_RIGHT:
        p = source.mMainRGain;
        break;
    case MIX_TYPE_MAIN_CENTRE:
        p = source.mMainCGain;
        break;
    case MIX_TYPE_MAIN_LEFT_SURROUND:
        p = source.mMainLsGain;
        break;
    case MIX_TYPE_MAIN_RIGHT_SURROUND:
        p = source.mMainRsGain;
        break;
    default:
        return MixMixer::OFF;
    }
    return MixMixer::Add(master, p);
}

GAIN cMixMixer::MatrixRule(UBYTE matrix, UBYTE source, GAIN master) const
{
    // The record read here is that of the feeding mix: it holds its matrix sends, indexed by the
    // matrix's mix number.
    const sMixAttributes &r = mMixAttributes[source];
    const ULONG type = r.mMixType;
    const ULONG destination = mMixAttributes[matrix].mMixType;
    const bool stereoMains = mMixerConfiguration.mMainLRStereo;
    const GAIN level = r.mMatrixGain[matrix].mGain;
    if (destination == MIX_TYPE_MONO_MATRIX)
    {
        if (!r.mMatrixOn[matrix])
            return MixMixer::OFF;
        GAIN v = level;
        // A pre send takes the level alone, so fader, DCAs, solo in place and mute do not affect
        // it. A post send loses its signal to any of these.
        if (!r.mMatrixPre[matrix])
            v = r.mMute ? MixMixer::OFF : MixMixer::Add(master, level);
        return r.mStereo ? MixMixer::Add(v, STEREO_TO_MONO) : v;
    }
    const bool left = destination == MIX_TYPE_STEREO_MATRIX_LEFT;
    // SetThisMixsGains runs its matrix loop to the last mix, including those without a type; they
    // end here as OFF.
    if (!left && destination != MIX_TYPE_STEREO_MATRIX_RIGHT)
        return MixMixer::OFF;
    // Depends on the main types from left to right surround being contiguous in eMixType.
    const bool mainType = type >= MIX_TYPE_MAIN_LEFT && type <= MIX_TYPE_MAIN_RIGHT_SURROUND;
    const bool accepted = mainType || type == MIX_TYPE_MONO_GROUP || type == MIX_TYPE_MONO_AUX ||
                          (left ? (type == MIX_TYPE_STEREO_GROUP_LEFT || type == MIX_TYPE_STEREO_AUX_LEFT)
                                : (type == MIX_TYPE_STEREO_GROUP_RIGHT || type == MIX_TYPE_STEREO_AUX_RIGHT));
    if (!accepted || !r.mMatrixOn[matrix])
        return MixMixer::OFF;
    // With stereo mains, the pair feeds a stereo matrix through main L's
    // (and Ls's) record, each side with its own pan gain.
    if (stereoMains && (left ? (type == MIX_TYPE_MAIN_RIGHT || type == MIX_TYPE_MAIN_RIGHT_SURROUND)
                             : (type == MIX_TYPE_MAIN_LEFT || type == MIX_TYPE_MAIN_LEFT_SURROUND)))
        return MixMixer::OFF;
    const GAIN pan = left ? r.mMatrixPanGainL[matrix] : r.mMatrixPanGainR[matrix];
    // As with a mono matrix, pre skips both mute and master, but the pan still applies.
    if (r.mMatrixPre[matrix])
        return MixMixer::Sum(level, pan);
    if (r.mMute)
        return MixMixer::OFF;
    return MixMixer::Sum(level, master, pan);
}

GAIN cMixMixer::PAFLRule(UBYTE source, UBYTE paflMix, GAIN master) const
{
    // Each bus owns two neighbouring mixes, left then right, so with mFirstPAFL at 40 mixes 42 and
    // 43 both give bus 1.
    const int bus = (paflMix - mFirstPAFL) / 2;
    if (bus < 0 || bus >= NUMBER_OF_PAFLS || mPAFLBusMuted[bus])
        return MixMixer::OFF;
    const sMixAttributes &r = mMixAttributes[source];
    const bool left = mMixAttributes[paflMix].mMixType == MIX_TYPE_PAFL_LEFT;
    const GAIN balance = left ? r.mOutputBalanceGainL : r.mOutputBalanceGainR;
    // In this mode the bus carries its target mixes instead of the solos, and the PAFL switches
    // are not consulted. The gain tables are indexed by the distance from the first target mix,
    // which is why that distance is tested against NUMBER_OF_MAIN_CHANNELS.
    if (mDefaultMainPAFL[bus])
    {
        const int first = mTargetPAFLFirstMix[bus];
        if (source < first || source >= first + mTargetPAFLMixCount[bus] || source - first >= NUMBER_OF_MAIN_CHANNELS)
            return MixMixer::OFF;
        if (r.mMute)
            return MixMixer::OFF;
        const GAIN g = left ? mMainPAFLGainsL[source - first][bus] : mMainPAFLGainsR[source - first][bus];
        return MixMixer::Sum(master, g, balance);
    }
    if (r.mStereo && r.mStereoLeft != left)
        return MixMixer::OFF;
    if (!IsPAFLActive(source, UBYTE(bus)))
        return MixMixer::OFF;
    const bool afl = IsInputMix(source) ? mInputAFLMode[bus] : mOutputAFLMode[bus];
    // A pre-fade solo is heard at 0 whatever the fader, mute, pan or balance say.
    if (!afl)
        return 0;
    if (r.mMute)
        return MixMixer::OFF;
    const bool groupPan = r.mMixType == MIX_TYPE_MONO_GROUP ||
                          r.mMixType == (left ? MIX_TYPE_STEREO_GROUP_LEFT : MIX_TYPE_STEREO_GROUP_RIGHT);
    // Groups carry a pan into the PAFL bus, other mixes go in at their master. A mono group with
    // master -300, pan -1024 and balance 0 feeds that leg at -1324.
    const GAIN v = groupPan ? MixMixer::Add(master, left ? r.mPAFLPanGainL : r.mPAFLPanGainR) : master;
    return MixMixer::Add(v, balance);
}

// Normally a is the source and b the destination, but for matrix feeds a is the matrix and b the
// mix feeding it. The switch looks at the type of b, and an a that is no group then leads to
// MatrixRule. Callers must pass the master of the feeding mix in both forms.
GAIN cMixMixer::CalculateGain(UBYTE a, UBYTE b, GAIN master) const
{
    if (a >= NUMBER_OF_MIXES || b >= NUMBER_OF_MIXES)
        return MixMixer::OFF;
    const sMixAttributes &source = mMixAttributes[a];
    const bool group = MixMixer::IsGroup(source.mMixType);
    GAIN result = MixMixer::OFF;
    switch (mMixAttributes[b].mMixType)
    {
    case MIX_TYPE_MONO_AUX:
    case MIX_TYPE_MONO_FX_SEND:
        if (!group)
            return MatrixRule(a, b, master);
        result = SendRule(source, b, master, false, true);
        break;
    case MIX_TYPE_STEREO_AUX_LEFT:
    case MIX_TYPE_STEREO_FX_SEND_LEFT:
    case MIX_TYPE_STEREO_AUX_RIGHT:
    case MIX_TYPE_STEREO_FX_SEND_RIGHT:
    {
        if (!group)
            return MatrixRule(a, b, master);
        const ULONG t = mMixAttributes[b].mMixType;
        result = SendRule(source, b, master, true, t == MIX_TYPE_STEREO_AUX_LEFT || t == MIX_TYPE_STEREO_FX_SEND_LEFT);
        break;
    }
    case MIX_TYPE_MAIN_LEFT:
    case MIX_TYPE_MAIN_LEFT_SURROUND:
        // A right group side does not belong in a left main. It falls through to MatrixRule, which
        // finds that a is no matrix and returns OFF.
        if (source.mMixType != MIX_TYPE_MONO_GROUP && source.mMixType != MIX_TYPE_STEREO_GROUP_LEFT)
            return MatrixRule(a, b, master);
        result = MainRule(source, eMixType(mMixAttributes[b].mMixType), master);
        break;
    case MIX_TYPE_MAIN_RIGHT:
    case MIX_TYPE_MAIN_RIGHT_SURROUND:
        if (source.mMixType != MIX_TYPE_MONO_GROUP && source.mMixType != MIX_TYPE_STEREO_GROUP_RIGHT)
            return MatrixRule(a, b, master);
        result = MainRule(source, eMixType(mMixAttributes[b].mMixType), master);
        break;
    case MIX_TYPE_MAIN_CENTRE:
    case MIX_TYPE_MAIN_MONO:
    case MIX_TYPE_MAIN_MONO_SUM:
    case MIX_TYPE_MAIN_LFE:
        if (!group)
            return MatrixRule(a, b, master);
        result = MainRule(source, eMixType(mMixAttributes[b].mMixType), master);
        break;
    case MIX_TYPE_PAFL_LEFT:
    case MIX_TYPE_PAFL_RIGHT:
        result = PAFLRule(a, b, master);
        break;
    default:
        return MatrixRule(a, b, master);
    }
    return result;
}

void cMixMixer::SetThisMixsGains(UBYTE mix)
{
    if (mix >= NUMBER_OF_MIXES || mApplyingUpdate)
        return;
    const sMixAttributes &r = mMixAttributes[mix];
    // One master serves both sides of a pair, taken from the mix named in the call, so the two
    // sides' faders, DCAs and mutes have to be kept equal.
    const GAIN master = CalculateTotalMainGain(mix);
    const ULONG type = r.mMixType;
    // The left side writes for its partner as well. A call for the right side of a group or aux
    // therefore skips the send and matrix parts and only refreshes its PAFL feeds.
    const bool pairedSource = (type == MIX_TYPE_STEREO_GROUP_LEFT || type == MIX_TYPE_STEREO_AUX_LEFT ||
                               ((type == MIX_TYPE_MAIN_LEFT || type == MIX_TYPE_MAIN_LEFT_SURROUND) &&
                                mMixerConfiguration.mMainLRStereo)) &&
                              mix + 1 < NUMBER_OF_MIXES;
    if (type == MIX_TYPE_MONO_GROUP || type == MIX_TYPE_STEREO_GROUP_LEFT)
    {
        // Uses the count of mains that carry a bus, which can be smaller than the number of main
        // records laid out.
        const int mains = NumberOfActiveMains();
        for (int s = mix; s <= (pairedSource ? mix + 1 : mix); ++s)
        {
            for (int i = 0; i < mains && mFirstMain + i < NUMBER_OF_MIXES; ++i)
                SetRawGain(UBYTE(s), UBYTE(mFirstMain + i), CalculateGain(UBYTE(s), UBYTE(mFirstMain + i), master));
            for (int d = mFirstMonoFXSend; d < mFirstMain; ++d)
                SetRawGain(UBYTE(s), UBYTE(d), CalculateGain(UBYTE(s), UBYTE(d), master));
        }
    }
    const bool matrixSource = type == MIX_TYPE_MONO_GROUP || type == MIX_TYPE_STEREO_GROUP_LEFT ||
                              type == MIX_TYPE_MONO_AUX || type == MIX_TYPE_STEREO_AUX_LEFT ||
                              (type >= MIX_TYPE_MAIN_LEFT && type <= MIX_TYPE_MAIN_RIGHT_SURROUND);
    // Here CalculateGain gets the matrix first and the feeding mix second, while SetRawGain keeps
    // source before destination.
    if (matrixSource)
        for (int s = mix; s <= (pairedSource ? mix + 1 : mix); ++s)
            for (int d = mFirstMonoMatrix; d < NUMBER_OF_MIXES; ++d)
                SetRawGain(UBYTE(s), UBYTE(d), CalculateGain(UBYTE(d), UBYTE(s), master));
    for (int bus = 0; bus < NumberOfPAFLs(); ++bus)
    {
        const bool afl = IsInputMix(mix) ? mInputAFLMode[bus] : mOutputAFLMode[bus];
        const int first = mTargetPAFLFirstMix[bus];
        const bool inTarget = mDefaultMainPAFL[bus] && mix >= first && mix < first + mTargetPAFLMixCount[bus];
        // Only feeds that follow the master need rewriting; a pre-fade solo stays at 0 when the
        // fader moves. A solo just switched off also fails this test, so closing its feed takes a
        // direct call to WritePAFLFeed.
        if ((afl && IsPAFLActive(mix, UBYTE(bus))) || inTarget)
            WritePAFLFeed(mix, UBYTE(bus), r.IsLeftSide());
    }
}

// Writes both legs of the bus whether or not the mix is soloed, so it opens a feed as well as
// closing one: PAFLRule returns OFF for an inactive mix.
void cMixMixer::WritePAFLFeed(UBYTE mix, UBYTE bus, bool stereoPair)
{
    const int left = mFirstPAFL + 2 * bus;
    if (bus >= NumberOfPAFLs() || left + 1 >= NUMBER_OF_MIXES || mApplyingUpdate)
        return;
    const GAIN master = CalculateTotalMainGain(mix);
    for (int s = mix; s <= (stereoPair && mix + 1 < NUMBER_OF_MIXES ? mix + 1 : mix); ++s)
    {
        SetRawGain(UBYTE(s), UBYTE(left), CalculateGain(UBYTE(s), UBYTE(left), master));
        SetRawGain(UBYTE(s), UBYTE(left + 1), CalculateGain(UBYTE(s), UBYTE(left + 1), master));
    }
}

// The stored value stands for what the driver was last given, so an equal gain costs neither a
// driver call nor an inform.
void cMixMixer::SetRawGain(UBYTE source, UBYTE destination, GAIN gain)
{
    if (source >= NUMBER_OF_MIXES || destination >= NUMBER_OF_MIXES || mRawGains[source][destination] == gain)
        return;
    SetRawGainAlways(source, destination, gain);
}

void cMixMixer::SetRawGainAlways(UBYTE source, UBYTE destination, GAIN gain)
{
    // During an update the table keeps its old value along with the driver. Storing the new gain
    // here without sending it would make SetRawGain skip the write later.
    if (source >= NUMBER_OF_MIXES || destination >= NUMBER_OF_MIXES || mApplyingUpdate)
        return;
    mRawGains[source][destination] = gain;
    if (mDriver)
        mDriver->SetMatrixGain(source, destination, gain);
    // The parameter number takes the destination first, the reverse of the table's index order.
    InformGain(MixMixerProtocol::RawGain(destination, source), gain, 0);
}

void cMixMixer::SetMixGain(UBYTE mix)
{
    if (mix >= NUMBER_OF_MIXES || mApplyingUpdate)
        return;
    const sMixAttributes &r = mMixAttributes[mix];
    // The mix's own mute enters here, since the master leaves it out. Unlike a crosspoint, the
    // output is written on each call without comparing it with the last value.
    GAIN g = r.mMute ? MixMixer::OFF : CalculateTotalMainGain(mix);
    // Only pairs have a balance; each side adds its own gain, and a muted mix stays off because an
    // off term keeps the sum off.
    if (r.mStereo)
        g = MixMixer::Add(g, r.mStereoLeft ? r.mOutputBalanceGainL : r.mOutputBalanceGainR);
    if (mDriver)
        mDriver->SetMixGain(mix, g);
}
