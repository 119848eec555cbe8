// The automatic mic mixer: construction, storage, status and links.
#include "RirizOdu/Core/AutoMicMixer.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/SendSourceSelectProtocol.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/RackConfiguration.h"
#include "RirizOdu/Core/StorageRegion.h"

#include <algorithm>
#include <cstdio>

namespace AutoMicMixerDetail
{
namespace P = AutoMicMixerProtocol;
constexpr UWORD DEFAULT_HPF = 10699;
constexpr UWORD DEFAULT_LPF = 56622;
constexpr GAIN DEFAULT_OFF_ATTENUATION = -10240;
// Messages carry twice this value, so 150 travels as 300.
constexpr SWORD DEFAULT_HOLD = 150;
constexpr GAIN DEFAULT_CHAIR_DUCK = -2560;
// Valid settings run from 1 to 10, one for each entry of ChairThresholdLookUp.
constexpr SWORD DEFAULT_CHAIR_SENSITIVITY = 5;
constexpr UBYTE DEFAULT_NUMBER_OF_AMMS = 2;
const char *const PAFL_TYPE = "PAFL";
const char *const PAFL_LEFT = "Left";
const char *const PAFL_RIGHT = "Right";
} // namespace AutoMicMixerDetail

// The persistent set is built without storage of its own and gets its pointers from
// AllocateStorage; the hardware set owns heap memory and is filled by a full copy near the end.
cAutoMicMixer::cAutoMicMixer(cNonVolatileStorageManager &storage, const sInputConfigurationSettings &inputConfiguration,
                             cFPGAInputProc *inputProc, cUSBManager *usbManager)
    : cAudioObject(AutoMicMixerProtocol::RACK_OBJECT_NAME, AutoMicMixerProtocol::RACK_PARAMETERS, true),
      cUSBDriverBase(usbManager), mInputConfiguration(inputConfiguration), mInputProc(inputProc),
      mPersistent(std::make_unique<sCrossThreadMembers>(true)), mHardware(std::make_unique<sCrossThreadMembers>())
{
    SetInformSwitch(true);
    // The pointers into the store are null until this returns, so it has to precede every read of
    // a setting below.
    AllocateStorage(storage);

    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        // Without an input processor the bases are simply spaced 128 apart, so input 3 gets 384.
        mChannelBase[input] = mInputProc ? mInputProc->GetChannelBaseAddress(input) : UWORD(input * 128);
        if (mInputProc)
            mInputProc->WriteCoefficientMemory(UWORD(mChannelBase[input] + OUTPUT_GAIN_ADDRESS_OFFSET),
                                               UNITY_COEFFICIENT);
        mPersistent->mFaderGain[input] = 0;
        mPersistent->mAMMMute[input] = 0;
        // Inputs count as muted from the start; CreateStaticAssignments below requests the links
        // to the mixer's mute parameters.
        mChannelMuted[input] = 1;
        mDCAMuted[input] = 0;
    }

    sCrossThreadMembers &set = *mPersistent;
    const UBYTE amms = *set.mNumberOfAMMs;
    // The sentinels must match and the AMM count must be 1, 2 or 4. The count test also keeps a
    // zero from reaching the division below.
    if (storage.AreSentinelsCorrect(mSentinelBeginning, SENTINEL_BEGINNING, mSentinelEnd, SENTINEL_END, GetName()) &&
        (amms == 1 || amms == 2 || amms == 4))
    {
        // This value has no region in the store, so it is derived again at each start: 2 AMMs give
        // 64 / 2 = 32 channels each.
        set.mChannelsPerAMM = UBYTE(NUMBER_OF_CHANNELS / amms);
        set.ReCalculateAMMChannelIndex();
        // Values a damaged store could hold that would index past a table.
        if (*set.mChairSensitivity < 1 || *set.mChairSensitivity > 10)
            *set.mChairSensitivity = AutoMicMixerDetail::DEFAULT_CHAIR_SENSITIVITY;
        if (*set.mAttenPerOpenMic > 2)
            *set.mAttenPerOpenMic = 0;
        // A slot holds an input number or -1 for no solo; anything else would index past the input
        // tables.
        for (int a = 0; a < MAX_AMMS; ++a)
            if (set.mSolo[a] < -1 || set.mSolo[a] >= NUMBER_OF_INPUTS)
                set.mSolo[a] = -1;
    }
    else
    {
        // Defaults go in first and the sentinels after them, so that the next start finds a store
        // it accepts.
        Reset();
        *mSentinelBeginning = SENTINEL_BEGINNING;
        *mSentinelEnd = SENTINEL_END;
    }

    // The store holds settings, not the state worked out from them, so these steps run for
    // restored and default settings alike.
    ValidateInputStereoStatusOnSyscall(set);
    set.CheckAreAnyAMMActive();
    ResetIntermediatesOnSyscall(set);
    ResetActiveInputStateOnSyscall(set);

    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        // An input takes part in the automix only when it is active, assigned and not treated as
        // bypassed. Those inputs start displayed at OFF_GAIN, the rest at 0.
        const bool counts = set.mActive[input] && set.mInputToAMM[input] != AMM_NONE &&
                            !set.TreatInputChannelAsBypassedAMM(input);
        mDisplayGains[input] = counts ? OFF_GAIN : 0;
        mDGGain[input] = OFF_GAIN;
    }
    // Makes the first ActionTick send the meters even if no gain has moved by then.
    mDisplayGainsChanged = true;

    CreateStaticAssignments();
    CreatePAFLAssignments();

    // A full copy makes both sets equal. The dirty flags are then cleared on both, because nothing
    // is left for the hardware side to take over.
    mHardware->CopyMembers(set);
    mHardware->SetAllDirty(false);
    set.SetAllDirty(false);
    ResetGatingOnUSB();
    // Joining the board link comes last: from here on the driver can be served, and it needs both
    // sets and the gating state complete.
    AddDriver(SERVICE_ORDER, RELOAD_COUNT);
}

// The driver leaves the board link here, while the members it works on still exist; the base class
// destructor would run after they are gone.
cAutoMicMixer::~cAutoMicMixer() { RemoveDriver(); }

// Hands out the regions with a sentinel requested first and last, so that the pair brackets the
// settings. Fader gains, AMM mutes and channels per AMM have no region and must be set up at each
// start.
void cAutoMicMixer::AllocateStorage(cNonVolatileStorageManager &storage)
{
    sCrossThreadMembers &set = *mPersistent;
    mSentinelBeginning = AllocateStorageRegion<UWORD>(storage);
    set.mAMMChannels = AllocateStorageRegion<UWORD>(storage, NUMBER_OF_CHANNELS);
    set.mActive = AllocateStorageRegion<UBYTE>(storage, NUMBER_OF_INPUTS);
    set.mSolo = AllocateStorageRegion<SWORD>(storage, MAX_AMMS);
    set.mMode = AllocateStorageRegion<UBYTE>(storage);
    mHPFFrequency = AllocateStorageRegion<UWORD>(storage);
    mLPFFrequency = AllocateStorageRegion<UWORD>(storage);
    set.mOffAttenuation = AllocateStorageRegion<SWORD>(storage);
    set.mHoldTime = AllocateStorageRegion<SWORD>(storage);
    set.mAttenPerOpenMic = AllocateStorageRegion<UBYTE>(storage);
    set.mPriority = AllocateStorageRegion<GAIN>(storage, NUMBER_OF_INPUTS);
    set.mChair = AllocateStorageRegion<UBYTE>(storage, NUMBER_OF_INPUTS);
    set.mChairDuck = AllocateStorageRegion<SWORD>(storage);
    set.mBMO = AllocateStorageRegion<UBYTE>(storage, MAX_AMMS);
    set.mChairSensitivity = AllocateStorageRegion<SWORD>(storage);
    set.mBypass = AllocateStorageRegion<UBYTE>(storage, MAX_AMMS);
    set.mFollowFader = AllocateStorageRegion<UBYTE>(storage);
    set.mNumberOfAMMs = AllocateStorageRegion<UBYTE>(storage);
    mPAFLSource = AllocateStorageRegion<UBYTE>(storage);
    mSentinelEnd = AllocateStorageRegion<UWORD>(storage);
}

// Puts defaults into the persistent set only. Sentinels, mutes, fader gains and the counts of
// active inputs are not touched, so the caller has to rebuild the derived state afterwards, as the
// constructor does.
void cAutoMicMixer::Reset()
{
    using namespace AutoMicMixerDetail;
    sCrossThreadMembers &set = *mPersistent;
    // Empty channels need a marker of their own, since 0 is a valid input number.
    std::fill(set.mAMMChannels, set.mAMMChannels + NUMBER_OF_CHANNELS, EMPTY_CHANNEL);
    std::fill(set.mActive, set.mActive + NUMBER_OF_INPUTS, UBYTE(0));
    // Likewise -1 rather than 0 stands for no solo, because input 0 can be soloed.
    std::fill(set.mSolo, set.mSolo + MAX_AMMS, SWORD(-1));
    std::fill(set.mPriority, set.mPriority + NUMBER_OF_INPUTS, GAIN(0));
    std::fill(set.mChair, set.mChair + NUMBER_OF_INPUTS, UBYTE(0));
    std::fill(set.mBMO, set.mBMO + MAX_AMMS, UBYTE(1));
    std::fill(set.mBypass, set.mBypass + MAX_AMMS, UBYTE(0));
    *set.mMode = 1;
    *mHPFFrequency = DEFAULT_HPF;
    *mLPFFrequency = DEFAULT_LPF;
    *set.mOffAttenuation = DEFAULT_OFF_ATTENUATION;
    *set.mHoldTime = DEFAULT_HOLD;
    *set.mAttenPerOpenMic = 0;
    *set.mChairDuck = DEFAULT_CHAIR_DUCK;
    *set.mChairSensitivity = DEFAULT_CHAIR_SENSITIVITY;
    *set.mFollowFader = 1;
    *set.mNumberOfAMMs = DEFAULT_NUMBER_OF_AMMS;
    *mPAFLSource = 0;
    // Has to agree with the AMM count just stored, since AMMOfChannel divides by it.
    set.mChannelsPerAMM = UBYTE(NUMBER_OF_CHANNELS / DEFAULT_NUMBER_OF_AMMS);
    set.ReInitialiseAMMChannelIndex();
}

bool cAutoMicMixer::IsStereo(int input) const
{
    // There is one flag per pair, so inputs 6 and 7 both read entry 3. The range test comes first
    // and makes an input outside the table mono instead of reading past it.
    return input >= 0 && input < NUMBER_OF_INPUTS && mInputConfiguration.mStereo[input / 2] == 1;
}

// ---------------------------------------------------------------------------
// Links

void cAutoMicMixer::CreateStaticAssignments()
{
    namespace P = AutoMicMixerProtocol;
    // The mixer is the source of all three links and this object the destination, the reverse of
    // LinkPAFL. Input c maps to base + c, so each parameter range must be NUMBER_OF_INPUTS wide.
    const char *mixer = InputMixerProtocol::OBJECT_NAME;
    for (int c = 0; c < NUMBER_OF_INPUTS; ++c)
    {
        RequestParameterLink(mixer, InputMixerProtocol::MainMute(c), GetName(), UWORD(P::RACK_CHANNEL_MUTE + c), true,
                             false);
        RequestParameterLink(mixer, InputMixerProtocol::TotalGain(c), GetName(), UWORD(P::RACK_FADER_GAIN + c), true,
                             false);
        RequestParameterLink(mixer, InputMixerProtocol::MutedByDCAOrSIP(c), GetName(), UWORD(P::RACK_DCA_MUTE + c),
                             true, false);
    }
}

void cAutoMicMixer::LinkPAFL(bool remove)
{
    using namespace AutoMicMixerDetail;
    // Removal goes by the number of buses linked earlier, not by the current configuration, which
    // may have changed. With 2 buses linked and 4 now configured, exactly buses 1 and 2 are
    // unlinked.
    const int buses = remove ? mLinkedPAFLBuses : RackMixerConfiguration().mNumberOfPAFLs;
    // Zero after a removal turns a second removal into a no-op.
    mLinkedPAFLBuses = remove ? 0 : buses;
    // Bus numbers in the unit names start at 1, hence the inclusive upper bound.
    for (int k = 1; k <= buses; ++k)
    {
        char left[64];
        char right[64];
        // UNIT_NAME is itself the format and takes type, bus number and side in that order.
        // Removal must build the same names as creation did to refer to the same links.
        snprintf(left, sizeof left, SendSourceSelectProtocol::UNIT_NAME, PAFL_TYPE, k, PAFL_LEFT);
        snprintf(right, sizeof right, SendSourceSelectProtocol::UNIT_NAME, PAFL_TYPE, k, PAFL_RIGHT);
        RequestParameterLink(GetName(), P::RACK_PAFL_SOURCE, left, SendSourceSelectProtocol::P_AMM_PAFL_SOURCE, true,
                             true, remove);
        RequestParameterLink(GetName(), P::RACK_PAFL_SOURCE, right, SendSourceSelectProtocol::P_AMM_PAFL_SOURCE, true,
                             false, remove);
    }
}

// Reads the bus count in force at the time of the call, so the new mix configuration has to be in
// place first.
void cAutoMicMixer::CreatePAFLAssignments() { LinkPAFL(false); }

// The old buses' links go before the mixes are rebuilt; CreatePAFLAssignments
// links the new ones.
void cAutoMicMixer::NewMixConfiguration() { LinkPAFL(true); }

// ---------------------------------------------------------------------------
// Status

void cAutoMicMixer::PackStatus(cJTNetMessage &message) const
{
    namespace P = AutoMicMixerProtocol;
    // Reads the persistent set, so a status shows committed settings and never a change still
    // being prepared in a temporary copy.
    const sCrossThreadMembers &set = *mPersistent;
    message.SetLength(P::STATUS_LENGTH);
    message.SetDataBufferUBYTE(AMM_VERSION, P::STATUS_VERSION);
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        message.SetDataBufferUBYTE(set.mActive[i] ? 1 : 0, P::STATUS_ACTIVE + i);
        // Gains travel as unsigned words made by GainToUWORD, and DecodeStatus turns them back
        // with UWORDToGain. Both sides must change together.
        message.SetDataBufferUWORD(GainToUWORD(set.mPriority[i]), P::STATUS_PRIORITY + 2 * i);
        message.SetDataBufferUBYTE(set.mChair[i] ? 1 : 0, P::STATUS_CHAIR + i);
    }
    for (int a = 0; a < MAX_AMMS; ++a)
    {
        message.SetDataBufferSWORD(set.mSolo[a], P::STATUS_SOLO + 2 * a);
        message.SetDataBufferUBYTE(set.mBMO[a] ? 1 : 0, P::STATUS_BMO + a);
        message.SetDataBufferUBYTE(set.mBypass[a] ? 1 : 0, P::STATUS_BYPASS + a);
    }
    // The count goes out as it is; reducing it to 0 or 1 like the flags would lose it.
    message.SetDataBufferUBYTE(*set.mNumberOfAMMs, P::STATUS_NUMBER_OF_AMMS);
    for (int c = 0; c < NUMBER_OF_CHANNELS; ++c)
        message.SetDataBufferUWORD(set.mAMMChannels[c], P::STATUS_CHANNELS + 2 * c);
    message.SetDataBufferUBYTE(*set.mMode ? 1 : 0, P::STATUS_MODE);
    message.SetDataBufferUWORD(*mHPFFrequency, P::STATUS_SC_HPF);
    message.SetDataBufferUWORD(*mLPFFrequency, P::STATUS_SC_LPF);
    message.SetDataBufferUWORD(GainToUWORD(*set.mOffAttenuation), P::STATUS_GATE_DEPTH);
    // Doubled here and halved again in DecodeStatus, so a hold of 150 is sent as 300.
    message.SetDataBufferUWORD(UWORD(*set.mHoldTime * 2), P::STATUS_HOLD_TIME);
    message.SetDataBufferUBYTE(*set.mAttenPerOpenMic, P::STATUS_ATTENUATION);
    message.SetDataBufferUWORD(GainToUWORD(*set.mChairDuck), P::STATUS_CHAIR_OVERRIDE);
    // Sensitivity 5 gives 5 * 16 = 80, or 0x0050, and flipping the top bit makes it 0x8050.
    // DecodeStatus undoes both steps.
    message.SetDataBufferUWORD(UWORD((*set.mChairSensitivity * 16) ^ 0x8000), P::STATUS_CHAIR_THRESHOLD);
    message.SetDataBufferUBYTE(*set.mFollowFader ? 1 : 0, P::STATUS_FOLLOW_FADER);
}

// Fills `set`, which must begin as a copy of the settings in force because refused single values
// are simply left alone. The only failure return comes before the first write, so a refused status
// changes nothing.
bool cAutoMicMixer::DecodeStatus(const cJTNetMessage &message, sCrossThreadMembers &set)
{
    namespace P = AutoMicMixerProtocol;
    const UBYTE amms = message.GetDataBufferUBYTE(P::STATUS_NUMBER_OF_AMMS);
    if (amms != 1 && amms != 2 && amms != 4)
    {
        ERR_TRACE("Invalid number of AMMs: %d", int(amms));
        return false;
    }
    // A chair sensitivity or NOM attenuation past its table stands alone:
    // the setting in force stays and the rest of the status is taken.
    const int sensitivity = SWORD(message.GetDataBufferUWORD(P::STATUS_CHAIR_THRESHOLD) - 0x8000) / 16;
    // The word 0x8050 less 0x8000 is 80, and 80 / 16 gives 5. The division drops remainders, so
    // 0x805F also gives 5, while 0x8000 gives 0 and is refused.
    const bool sensitivityTaken = sensitivity >= 1 && sensitivity <= 10;
    if (!sensitivityTaken)
        ERR_TRACE("AMM - Invalid chair sensitivity: %d, %d kept", sensitivity, int(*set.mChairSensitivity));
    const UBYTE attenuation = message.GetDataBufferUBYTE(P::STATUS_ATTENUATION);
    // The same limit the constructor applies to a stored value.
    const bool attenuationTaken = attenuation <= 2;
    if (!attenuationTaken)
        ERR_TRACE("Unhandled mAttenPerOpenMic: %d, %d kept", int(attenuation), int(*set.mAttenPerOpenMic));
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        set.mActive[i] = message.GetDataBufferUBYTE(P::STATUS_ACTIVE + i) ? 1 : 0;
        // The dead zone belongs to a control being turned; a whole status is
        // taken as it was stored.
        set.mPriority[i] = UWORDToGain(message.GetDataBufferUWORD(P::STATUS_PRIORITY + 2 * i));
        set.mChair[i] = message.GetDataBufferUBYTE(P::STATUS_CHAIR + i) ? 1 : 0;
    }
    for (int a = 0; a < MAX_AMMS; ++a)
    {
        const SWORD solo = message.GetDataBufferSWORD(P::STATUS_SOLO + 2 * a);
        // An input number outside the table becomes no solo, which also makes it fit to use as an
        // index further down.
        set.mSolo[a] = solo >= 0 && solo < NUMBER_OF_INPUTS ? solo : SWORD(-1);
        set.mBMO[a] = message.GetDataBufferUBYTE(P::STATUS_BMO + a) ? 1 : 0;
        set.mBypass[a] = message.GetDataBufferUBYTE(P::STATUS_BYPASS + a) ? 1 : 0;
    }
    *set.mNumberOfAMMs = amms;
    // With 4 AMMs each gets 64 / 4 = 16 channels, so channel 20 falls to AMM index 20 / 16 = 1.
    set.mChannelsPerAMM = UBYTE(NUMBER_OF_CHANNELS / amms);
    for (int c = 0; c < NUMBER_OF_CHANNELS; ++c)
        set.mAMMChannels[c] = message.GetDataBufferUWORD(P::STATUS_CHANNELS + 2 * c);
    // Needs the new channel table and channels per AMM, and must precede the checks below, which
    // read mInputToAMM.
    set.ReCalculateAMMChannelIndex();
    // Only assigned inputs are active, only active ones chairs or solos.
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        // The order matters: losing the assignment clears the active flag, which in turn clears
        // the chair flag and, in the next loop, the solo.
        if (set.mInputToAMM[i] == AMM_NONE)
            set.mActive[i] = 0;
        if (!set.mActive[i])
            set.mChair[i] = 0;
    }
    // A solo has to belong to the AMM whose slot holds it: input 5 in slot 0 is dropped if it is
    // assigned to AMM index 1. The test for -1 comes first so that it is never used as an index.
    for (int a = 0; a < MAX_AMMS; ++a)
        if (set.mSolo[a] >= 0 && (!set.mActive[set.mSolo[a]] || set.mInputToAMM[set.mSolo[a]] != a))
            set.mSolo[a] = -1;
    *set.mMode = message.GetDataBufferUBYTE(P::STATUS_MODE) ? 1 : 0;
    *set.mOffAttenuation = UWORDToGain(message.GetDataBufferUWORD(P::STATUS_GATE_DEPTH));
    *set.mHoldTime = SWORD(message.GetDataBufferUWORD(P::STATUS_HOLD_TIME) >> 1);
    if (attenuationTaken)
        *set.mAttenPerOpenMic = attenuation;
    *set.mChairDuck = UWORDToGain(message.GetDataBufferUWORD(P::STATUS_CHAIR_OVERRIDE));
    if (sensitivityTaken)
        *set.mChairSensitivity = SWORD(sensitivity);
    *set.mFollowFader = message.GetDataBufferUBYTE(P::STATUS_FOLLOW_FADER) ? 1 : 0;
    *mHPFFrequency = message.GetDataBufferUWORD(P::STATUS_SC_HPF);
    *mLPFFrequency = message.GetDataBufferUWORD(P::STATUS_SC_LPF);
    // Any part may differ from before, so everything is flagged for the commit to move.
    set.SetAllDirty(true);
    set.mRewriteAllGains = true;
    return true;
}

// Checks the message, decodes it into a private copy, rebuilds the derived state there and commits
// it in one go. With fromParameter set, listeners of RACK_STATUS are not informed, but those of
// the single parameters still are.
void cAutoMicMixer::SetStatus(const cJTNetMessage &message, bool fromParameter)
{
    namespace P = AutoMicMixerProtocol;
    // The length test keeps the version from being read out of an empty message. The version is
    // checked before the full length, so a foreign layout is reported as a version mismatch and
    // not as a short status.
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(P::STATUS_VERSION) != AMM_VERSION)
    {
        ERR_TRACE("AMM - Mismatch version numbers");
        return;
    }
    if (message.GetLength() < P::STATUS_LENGTH)
    {
        ERR_TRACE("%s: status of %d bytes refused, %d needed", GetName(), int(message.GetLength()), P::STATUS_LENGTH);
        return;
    }
    // Returning on a failed decode just drops this copy, and the hardware side sees nothing of it.
    sCrossThreadMembers temporary(*mPersistent);
    if (!DecodeStatus(message, temporary))
        return;
    MarkChanged();
    // The same sequence as in the constructor, run on the copy so that the derived state is
    // committed together with the settings it came from.
    ValidateInputStereoStatusOnSyscall(temporary);
    temporary.CheckAreAnyAMMActive();
    ResetIntermediatesOnSyscall(temporary);
    ResetActiveInputStateOnSyscall(temporary);
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        const SLONG amm = temporary.mInputToAMM[input];
        // AMM_NONE is 4, one past the end of mBypass, so it must be ruled out before the lookup.
        if (amm != AMM_NONE && temporary.mBypass[amm] && temporary.mActive[input])
            temporary.SetSendGain(input, 0);
    }
    // The informs below read the persistent set, so they have to wait for the commit or they would
    // send the old values.
    Commit(temporary);
    if (!fromParameter)
        Inform(P::RACK_STATUS);
    InformAllParameters();
}

// Sends one message per parameter the status carries. Meters, AMM mutes, relays and the PAFL
// source are not part of a status and are left out.
void cAutoMicMixer::InformAllParameters()
{
    namespace P = AutoMicMixerProtocol;
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
        Inform(UWORD(P::RACK_CHANNEL_ACTIVE + i));
    // Solo is stored per AMM but informed per input, so inputs that lost their solo get a 0 too.
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
        Inform(UWORD(P::RACK_SOLO + i));
    for (UWORD p : {P::RACK_NUMBER_OF_AMMS, P::RACK_INPUT_ASSIGN, P::RACK_MODE, P::RACK_SC_HPF, P::RACK_SC_LPF,
                    P::RACK_GATE_DEPTH, P::RACK_HOLD_TIME, P::RACK_ATTENUATION})
        Inform(p);
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
        Inform(UWORD(P::RACK_PRIORITY + i));
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
        Inform(UWORD(P::RACK_CHAIR + i));
    Inform(P::RACK_CHAIR_OVERRIDE);
    for (int a = 0; a < MAX_AMMS; ++a)
        Inform(UWORD(P::RACK_BMO + a));
    Inform(P::RACK_CHAIR_THRESHOLD);
    for (int a = 0; a < MAX_AMMS; ++a)
        Inform(UWORD(P::RACK_BYPASS + a));
    Inform(P::RACK_FOLLOW_FADER);
}

// ---------------------------------------------------------------------------
// Values and informs

bool cAutoMicMixer::FillValue(UWORD parameter, cJTNetMessage &message)
{
    namespace P = AutoMicMixerProtocol;
    // An unknown parameter returns false with the message untouched; otherwise length and data are
    // set, and the addressing fields are left to the caller.
    const sCrossThreadMembers &set = *mPersistent;
    const auto byte = [&](bool value) {
        message.SetLength(1);
        message.SetDataBufferUBYTE(value ? 1 : 0, 0);
    };
    const auto word = [&](UWORD value) {
        message.SetLength(2);
        message.SetDataBufferUWORD(value, 0);
    };
    // The upper end is exclusive: base 100 with count 4 matches 100 to 103. Each table lookup
    // below relies on this test to keep its index in range.
    const auto in = [parameter](UWORD base, int count) { return parameter >= base && parameter < base + count; };
    // Forcing the pack also clears the changed flag, so the next ActionTick sends no meters unless
    // a gain moves again.
    if (parameter == P::RACK_METERS)
        return PackOutputGainMessage(message, true);
    if (in(P::RACK_CHANNEL_ACTIVE, NUMBER_OF_INPUTS))
        byte(set.mActive[parameter - P::RACK_CHANNEL_ACTIVE]);
    else if (parameter == P::RACK_NUMBER_OF_AMMS)
    {
        // Not sent through byte(), which would turn a count of 2 or 4 into 1.
        message.SetLength(1);
        message.SetDataBufferUBYTE(*set.mNumberOfAMMs, 0);
    }
    else if (parameter == P::RACK_INPUT_ASSIGN)
    {
        message.SetLength(2 * NUMBER_OF_CHANNELS);
        for (int c = 0; c < NUMBER_OF_CHANNELS; ++c)
            message.SetDataBufferUWORD(set.mAMMChannels[c], 2 * c);
    }
    else if (parameter == P::RACK_GATE_DEPTH)
        word(GainToUWORD(*set.mOffAttenuation));
    else if (parameter == P::RACK_HOLD_TIME)
        word(UWORD(*set.mHoldTime * 2));
    else if (parameter == P::RACK_ATTENUATION)
    {
        // Written directly for the same reason: the setting has three values, 0 to 2.
        message.SetLength(1);
        message.SetDataBufferUBYTE(*set.mAttenPerOpenMic, 0);
    }
    else if (in(P::RACK_PRIORITY, NUMBER_OF_INPUTS))
        word(GainToUWORD(set.mPriority[parameter - P::RACK_PRIORITY]));
    else if (parameter == P::RACK_MODE)
        byte(*set.mMode);
    else if (parameter == P::RACK_SC_HPF)
        word(*mHPFFrequency);
    else if (parameter == P::RACK_SC_LPF)
        word(*mLPFFrequency);
    else if (in(P::RACK_SOLO, NUMBER_OF_INPUTS))
        byte(ChannelIsSoloedOnSyscall(parameter - P::RACK_SOLO, set));
    else if (in(P::RACK_CHAIR, NUMBER_OF_INPUTS))
        byte(set.mChair[parameter - P::RACK_CHAIR]);
    else if (parameter == P::RACK_CHAIR_OVERRIDE)
        word(GainToUWORD(*set.mChairDuck));
    else if (in(P::RACK_BMO, MAX_AMMS))
        byte(set.mBMO[parameter - P::RACK_BMO]);
    else if (in(P::RACK_RELAY, NUMBER_OF_INPUTS))
        word(GainToUWORD(0));
    else if (parameter == P::RACK_CHAIR_THRESHOLD)
        word(UWORD((*set.mChairSensitivity * 16) ^ 0x8000));
    else if (in(P::RACK_BYPASS, MAX_AMMS))
        byte(set.mBypass[parameter - P::RACK_BYPASS]);
    else if (parameter == P::RACK_FOLLOW_FADER)
        byte(*set.mFollowFader);
    else if (in(P::RACK_AMM_MUTE, NUMBER_OF_INPUTS))
        byte(set.mAMMMute[parameter - P::RACK_AMM_MUTE]);
    else if (parameter == P::RACK_STATUS)
        PackStatus(message);
    else if (parameter == P::RACK_PAFL_SOURCE)
    {
        message.SetLength(1);
        message.SetDataBufferUBYTE(*mPAFLSource, 0);
    }
    else
        return false;
    return true;
}

void cAutoMicMixer::Inform(UWORD parameter)
{
    // A parameter without a value sends nothing at all.
    if (!FillValue(parameter, mInformMessage))
        return;
    mInformMessage.mConnectionId = INVALID_CONNECTION_ID;
    mInformMessage.mSource = GetHandle();
    mInformMessage.mDestination = INVALID_HANDLE;
    mInformMessage.mMethod = parameter;
    InformOtherObjects(mInformMessage);
}

// Sends the value passed in, without looking at the persistent set, so the caller answers for it
// matching the state and for the parameter being a one-byte one.
void cAutoMicMixer::InformBool(UWORD parameter, bool value)
{
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(value ? 1 : 0, 0);
    mInformMessage.mConnectionId = INVALID_CONNECTION_ID;
    mInformMessage.mSource = GetHandle();
    mInformMessage.mDestination = INVALID_HANDLE;
    mInformMessage.mMethod = parameter;
    InformOtherObjects(mInformMessage);
}

// The word goes out as given; a gain has to be converted with GainToUWORD by the caller.
void cAutoMicMixer::InformWord(UWORD parameter, UWORD value)
{
    mInformMessage.SetLength(2);
    mInformMessage.SetDataBufferUWORD(value, 0);
    mInformMessage.mConnectionId = INVALID_CONNECTION_ID;
    mInformMessage.mSource = GetHandle();
    mInformMessage.mDestination = INVALID_HANDLE;
    mInformMessage.mMethod = parameter;
    InformOtherObjects(mInformMessage);
}

bool cAutoMicMixer::PackOutputGainMessage(cJTNetMessage &message, bool force)
{
    // Copying the gains and clearing the flag under one lock means a change made under the same
    // lock is either in this message or raises the flag again.
    std::lock_guard<std::mutex> lock(mDisplayMutex);
    if (!force && !mDisplayGainsChanged)
        return false;
    // 128 inputs make 256 bytes. These gains go out as signed words, without the GainToUWORD
    // conversion used for the settings.
    message.SetLength(2 * NUMBER_OF_INPUTS);
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
        message.SetDataBufferSWORD(mDisplayGains[i], 2 * i);
    mDisplayGainsChanged = false;
    return true;
}

GAIN cAutoMicMixer::GetDisplayGain(int input) const
{
    // The input is not range checked, so the caller must keep it between 0 and 127.
    std::lock_guard<std::mutex> lock(mDisplayMutex);
    return mDisplayGains[input];
}

void cAutoMicMixer::SendAMMChannelsMessageOnSyscall(cJTNetMessage &message)
{
    // The result can be ignored because FillValue has a value for this parameter in every state.
    // Whatever the caller's message held is overwritten.
    FillValue(AutoMicMixerProtocol::RACK_INPUT_ASSIGN, message);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mSource = GetHandle();
    message.mDestination = INVALID_HANDLE;
    message.mMethod = AutoMicMixerProtocol::RACK_INPUT_ASSIGN;
    InformOtherObjects(message);
}

void cAutoMicMixer::ActionTick()
{
    // However often the gains change between two ticks, one message with the latest values goes
    // out, and none if nothing changed.
    if (!PackOutputGainMessage(mInformMessage, false))
        return;
    mInformMessage.mConnectionId = INVALID_CONNECTION_ID;
    mInformMessage.mSource = GetHandle();
    mInformMessage.mDestination = INVALID_HANDLE;
    mInformMessage.mMethod = AutoMicMixerProtocol::RACK_METERS;
    InformOtherObjects(mInformMessage);
}

void cAutoMicMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // The channel table goes out through InformOtherObjects, like a change, instead of as a reply
    // addressed to the new object alone.
    if (sourceMethod == AutoMicMixerProtocol::RACK_INPUT_ASSIGN)
    {
        SendAMMChannelsMessageOnSyscall(mInformMessage);
        return;
    }
    // Parameters without a value here are left to the base class. The answer is built in mMessage,
    // while informs use mInformMessage.
    if (!FillValue(sourceMethod, mMessage))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

// Takes the set as an argument so that a temporary copy can be asked as well as the committed one.
// The input must not be negative, since -1 would match an empty slot.
bool cAutoMicMixer::ChannelIsSoloedOnSyscall(int input, const sCrossThreadMembers &set) const
{
    for (int a = 0; a < MAX_AMMS; ++a)
        if (set.mSolo[a] == input)
            return true;
    return false;
}
