/*
 * Carries the input side of the mixer: it gives the general cMixer its inputs' protocol numbers
 * and joins it to the gang, DCA and MCA links, the driver and the matrix proxy. Messages enter
 * through EntrypointMessage, which picks out a few methods, offers parameter numbers to
 * HandleParameterMessage and leaves the rest to the base class. Settings live in one record per
 * input; a change goes into the record through a setter and is then told to listeners by an Inform
 * call. A new stereo layout runs through in a fixed order: records, gains, listeners. The Sync
 * methods copy one input's settings to another in that same set-then-inform order, with matrix
 * sends announced by the proxy.
 */
#include "RirizOdu/Core/InputMixer.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/MixerSIPProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "RirizOdu/Core/ChannelGangingLink.h"
#include "RirizOdu/Core/DCALevelsAndMutesLink.h"
#include "RirizOdu/Core/InputMixerDriver.h"
#include "RirizOdu/Core/InputToMatrixProxy.h"
#include "RirizOdu/Core/MCADeltaManagerLink.h"

namespace InputMixer
{
// Filled by position, so the entries must stay in the order of the fields of sMixerParameterMap.
// Exchanging two of them would announce one setting under the other's number.
const sMixerParameterMap MAP = {
    InputMixerProtocol::RAW_GAIN,        InputMixerProtocol::MAIN_GAIN,           InputMixerProtocol::MAIN_ON,
    InputMixerProtocol::MAIN_MONO_ON,    InputMixerProtocol::MAIN_MUTE,           InputMixerProtocol::IMAGE_CONTROL_1,
    InputMixerProtocol::IMAGE_CONTROL_2, InputMixerProtocol::LCR_MODE,            InputMixerProtocol::DIVERGENCE,
    InputMixerProtocol::LFE_SEND,        InputMixerProtocol::NON_LFE_LEVEL,       InputMixerProtocol::PAFL_STATE,
    InputMixerProtocol::PAFL_STATE_TWIN, InputMixerProtocol::GROUP_ON,            InputMixerProtocol::SEND_ON,
    InputMixerProtocol::SEND_PRE,        InputMixerProtocol::SEND_GAIN,           InputMixerProtocol::SEND_PAN,
    InputMixerProtocol::IN_DCA_GROUP,    InputMixerProtocol::MUTED_BY_DCA_OR_SIP, InputMixerProtocol::WEDGE,
    InputMixerProtocol::IEM,             InputMixerProtocol::ALL_GROUP_ON,        InputMixerProtocol::ALL_SEND_ON,
    InputMixerProtocol::ALL_SEND_PRE,
    0, 0, 0, 0, // the matrix sends are the proxy's
    InputMixerProtocol::TOTAL_GAIN,      InputMixerProtocol::AMM_INPUT,           InputMixerProtocol::SIP_SAFE};
} // namespace InputMixer

// The driver is handed to the base and also kept here, for the calls this class makes itself. The
// driver and the three links are tested for null before this class uses them. The proxy receives
// *this while construction is still running.
cInputMixer::cInputMixer(cInputMixerDriver *driver, cNonVolatileStorageManager &storage,
                         const sMixerConfigurationSettings &mixerConfiguration,
                         const sInputConfigurationSettings &inputConfiguration,
                         cDCALevelsAndMutesLink *dcaLevelsAndMutes, cMCADeltaManagerLink *mcaDeltaManager,
                         cChannelGangingLink *channelGanging, const cStageBoxSceneSafesOrRecallFilter &recallFilter,
                         const cStageBoxSceneSafesOrRecallFilter &updateFilter, cFollowPanSettings *followPanSettings)
    : cMixer(InputMixerProtocol::OBJECT_NAME, InputMixerProtocol::NUMBER_OF_PARAMETERS, storage, NUMBER_OF_INPUTS,
             driver, mixerConfiguration, dcaLevelsAndMutes, recallFilter, updateFilter, followPanSettings),
      mInputMixerDriver(driver), mInputConfiguration(inputConfiguration),
      mProxy(MakeNetObject<cInputToMatrixProxy>(*this)), mDCALink(dcaLevelsAndMutes), mMCADeltaManager(mcaDeltaManager),
      mChannelGanging(channelGanging)
{
    // Each link is given a plain pointer to this mixer, which the destructor has to take back.
    if (mChannelGanging)
        mChannelGanging->SetInputMixer(this);
    if (mDCALink)
        mDCALink->RegisterMixer(this);
    if (mMCADeltaManager)
        mMCADeltaManager->SetInputMixer(this);
    // Only the records are brought into line with the stereo pairs here. Unlike
    // NewInputStereoConfiguration, this computes no gains and informs nobody;
    // ConfigureGainsOnStartUp does the first refresh.
    ConfigureInputStereoStatus();
    // The automatic mic mixer tells which inputs it handles, at once and on
    // every change.
    for (int k = 0; k < NUMBER_OF_INPUTS; ++k)
        RequestParameterLink(AutoMicMixerProtocol::RACK_OBJECT_NAME,
                             UWORD(AutoMicMixerProtocol::RACK_CHANNEL_ACTIVE + k), InputMixerProtocol::OBJECT_NAME,
                             InputMixerProtocol::AMMInput(k), true, false);
}

// Undoes the constructor's registrations under the poll lock. The proxy goes first, as it was
// built on a reference to this mixer; then each link that was given the mixer's pointer is told to
// drop it.
cInputMixer::~cInputMixer()
{
    cSyscallPollLocker lock;
    mProxy.reset();
    if (mChannelGanging)
        mChannelGanging->SetInputMixer(nullptr);
    if (mDCALink)
        mDCALink->UnregisterMixer(this);
    if (mMCADeltaManager)
        mMCADeltaManager->SetInputMixer(nullptr);
}

const sMixerParameterMap &cInputMixer::GetParameterMap() const { return InputMixer::MAP; }

// Methods named in the switch are finished there and return. Anything else is first offered as a
// parameter, and reaches the base class only if it is not one or is not taken.
void cInputMixer::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case MixerSIPProtocol::M_GET_SIP_STATUS:
        GetSIPStatus(message);
        return;
    case MixerSIPProtocol::M_SET_SIP_STATUS:
        SetSIPStatus(message, InputMixerProtocol::SIP_SAFE);
        return;
    case InputMixerProtocol::ABCD_REQUEST:
        // A refused request is not passed on; one for a DCA without an ABCD
        // source, or with no inputs, is.
        if (SetABCDForDCAGroup(message))
            InformOtherObjects(message);
        return;
    case InputMixerProtocol::ABCD_RELAY:
        // Read only: a write is the net object's, as any method not taken.
        cMixer::EntrypointMessage(message);
        return;
    default:
        break;
    }
    // Numbers below PARAMETER_BASE are never offered to the parameter handler. A false result
    // means it did not take the message, so the base class still gets it.
    if (message.mMethod >= PARAMETER_BASE && HandleParameterMessage(message))
        return;
    cMixer::EntrypointMessage(message);
}

void cInputMixer::SyncFollowPans(UWORD fadeTime) { cMixer::SyncFollowPans(fadeTime, NUMBER_OF_INPUTS); }

// Connects the relay parameter to the channel mapper. The array that SetABCDForDCAGroup publishes
// under ABCD_RELAY travels over this link, so without it an ABCD request for a DCA would not reach
// the mapper from here.
void cInputMixer::CreateAssignments()
{
    RequestParameterLink(InputMixerProtocol::OBJECT_NAME, InputMixerProtocol::ABCD_RELAY,
                         ChannelMapperProtocol::OBJECT_NAME, ChannelMapperProtocol::P_SET_ARRAY_ACTIVE_INPUT_SOURCE,
                         false, false);
}

void cInputMixer::ConfigureGainsOnStartUp() { RefreshMixer(); }

// Compares each record's mStereo, which still holds the previous state, with the configured one,
// and resets a record only when the two differ. Calling it again with an unchanged configuration
// therefore keeps the settings. The configuration has one flag per pair: inputs 6 and 7 both read
// mStereo[3].
void cInputMixer::ConfigureInputStereoStatus()
{
    const eMainMixMode mode = GetMixerConfiguration().mMainMixMode;
    sInputAttributes *records = GetRecords();
    for (int ch = 0; ch < NUMBER_OF_INPUTS; ++ch)
    {
        sInputAttributes &record = records[ch];
        const bool stereo = mInputConfiguration.mStereo[ch / 2] != 0;
        if (stereo && !record.mStereo)
        {
            // A new pair starts from the defaults; only the left input's
            // solo-in-place safe survives, for both inputs.
            const bool safe = records[ch & ~1].mSIPSafe;
            // The safe flag is read before the reset and put back after it. The left input comes
            // first in the loop: for input 7, 7 & ~1 gives 6, whose record has been reset by then
            // but has its flag back, so the right input still picks up the kept value.
            record.Reset(mode);
            record.mSIPSafe = safe;
            // Left and right are set to 0 and the centre to GAIN_OFF, which agrees with the
            // left/right-only mode set at the end of this block.
            record.mMainLGain = record.mMainRGain = 0;
            record.mMainCGain = GAIN_OFF;
            record.mGroupPanGainL = record.mGroupPanGainR = 0;
            for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
                record.mAuxPanGainL[bus] = record.mAuxPanGainR[bus] = record.mMatrixPanGainL[bus] =
                    record.mMatrixPanGainR[bus] = 0;
            record.mLCRMode = LCR_MODE_LR_ONLY;
        }
        if (stereo)
        {
            // Reached by new and existing pairs alike; an existing pair only has its flags written
            // again. Even inputs are left, so of 6 and 7 the left one is 6. The continue keeps a
            // pair away from the code below, which would reset it and clear the flags.
            record.mStereo = true;
            record.mStereoLeft = ch % 2 == 0;
            continue;
        }
        // The input was stereo and is now mono. Here each input keeps its own safe flag, whereas
        // on joining both take the left one's. This test needs the old mStereo, so the flag may
        // only be cleared after it.
        if (record.mStereo)
        {
            const bool safe = record.mSIPSafe;
            record.Reset(mode);
            record.mLCRMode = LCR_MODE_LCR;
            record.mSIPSafe = safe;
        }
        record.mStereo = false;
        record.mStereoLeft = false;
    }
}

// Applies a changed pairing to the running mixer. The records must be settled first, because the
// gains are worked out from them, and listeners are told only after every input's gains have been
// set.
void cInputMixer::NewInputStereoConfiguration()
{
    ConfigureInputStereoStatus();
    const eMainMixMode mode = GetMixerConfiguration().mMainMixMode;
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        // Just these two main mix modes have a calculation of their own to redo; in any other mode
        // the code goes straight on to the total gain.
        if (mode == MAIN_MIX_MODE_LCR_PLUS)
            CalculateLCRPlus(GetRecords(), UBYTE(input));
        else if (mode == MAIN_MIX_MODE_5P1_SURROUND)
            Calculate5P1Surround(GetRecords(), UBYTE(input));
        // Worked out once per input, after the mode's calculation, and then shared by all of that
        // input's buses.
        const GAIN total = CalculateTotalMainGain(UBYTE(input));
        for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
            SetRawGainAndInform(UBYTE(input), UBYTE(bus), CalculateGain(UBYTE(input), UBYTE(bus), total));
    }
    InformObjectsOfNewSettings();
    if (mDCALink)
        for (UBYTE pafl = 0; pafl < GetNumberOfPAFLs(); ++pafl)
            mDCALink->SetPAFLActiveLEDS(pafl);
}

// Sends the stored raw gains of every input on one mix to the driver again. Nothing is
// recalculated and no listener is informed. The driver's SetMatrixGain takes the raw gain of an
// input on a mix, not the matrix send gain that the mixer's own SetMatrixGain sets.
void cInputMixer::RefreshGainsForNewSourcePoint(UBYTE mix)
{
    if (mix >= NUMBER_OF_BUSES || !mInputMixerDriver)
        return;
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
        mInputMixerDriver->SetMatrixGain(UBYTE(input), mix, GetRawGain(UBYTE(input), mix));
}

// The same for a single input and mix. An input or mix out of range, or a missing driver, is
// ignored without a trace.
void cInputMixer::RefreshGainsForSpecificInput(UBYTE input, UBYTE mix)
{
    if (input < NUMBER_OF_INPUTS && mix < NUMBER_OF_BUSES && mInputMixerDriver)
        mInputMixerDriver->SetMatrixGain(input, mix, GetRawGain(input, mix));
}

// Turns a request of two bytes, DCA and source, into an array: the source first, then one flag per
// input, so input n sits at index n + 1. With bytes 0 and 2, and only input 5 in DCA 0, relay[0]
// is 2, relay[6] is 1 and the rest stay 0. The result says whether the request was long enough,
// not whether anything was relayed. ABCD_RELAY_LENGTH must leave room for the source and every
// input.
bool cInputMixer::SetABCDForDCAGroup(const cJTNetMessage &message)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("ABCD request of %d bytes", int(message.GetLength()));
        return false;
    }
    const UBYTE dca = message.GetDataBufferUBYTE(0);
    // Also keeps the index into mInDCAGroup below within the DCAs that have an ABCD source. It
    // returns true so that the caller still passes the request on.
    if (dca > HIGHEST_ABCD_DCA)
        return true;
    UBYTE relay[InputMixerProtocol::ABCD_RELAY_LENGTH] = {};
    relay[0] = message.GetDataBufferUBYTE(1);
    bool any = false;
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
        if (GetInputAttributes(UBYTE(input)).mInDCAGroup[dca])
        {
            relay[1 + input] = 1;
            any = true;
        }
    // With no input in the DCA the array would hold a source but no flags, so nothing is
    // published.
    if (any)
        InformParameter(InputMixerProtocol::ABCD_RELAY, relay, InputMixerProtocol::ABCD_RELAY_LENGTH);
    return true;
}

// Right sides are skipped, so a stereo pair is reported once, through its left input.
void cInputMixer::InformObjectsOfNewSettings()
{
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
        if (!GetInputAttributes(UBYTE(input)).IsRightSide())
            InformInputSettings(UBYTE(input), true);
}

void cInputMixer::InformObjectsOfNewTotalGain(UBYTE input)
{
    if (input < NUMBER_OF_INPUTS)
        InformParameterWord(InputMixerProtocol::TotalGain(input),
                            GainToUWORD(GetInputAttributes(input).mTotalMainGain));
}

// This and the next three methods go through the proxy because the matrix sends have no numbers in
// this object's parameter map. For gains and pans the fade time is passed along with the value.
void cInputMixer::InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE bus, bool on)
{
    mProxy->InformObjectsOfNewMatrixOnSetting(input, bus, on);
}

void cInputMixer::InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE bus, bool on)
{
    mProxy->InformObjectsOfNewMatrixPreSetting(input, bus, on);
}

void cInputMixer::InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE bus, GAIN gain, UWORD fadeTime)
{
    mProxy->InformObjectsOfNewMatrixGainSetting(input, bus, gain, fadeTime);
}

void cInputMixer::InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE bus, const sPanXFade &pan, UWORD fadeTime)
{
    mProxy->InformObjectsOfNewMatrixPanSetting(input, bus, pan, fadeTime);
}

void cInputMixer::InformObjectsOfNewPAFLSetting(UBYTE input, UBYTE pafl, bool on)
{
    // The two PAFL blocks always show the same keys.
    InformParameterByte(InputMixerProtocol::PAFLState(input, pafl), on);
    InformParameterByte(InputMixerProtocol::PAFLStateTwin(input, pafl), on);
}

const sInputSceneSafeRecallFilterBase &
cInputMixer::GetSceneSafesRecallFilters(const cStageBoxSceneSafesOrRecallFilter &filter, UBYTE input) const
{
    // A reference has to be returned, so an input out of range gets the filter of input 0 instead
    // of reading past the array.
    return filter.mInputs[input < NUMBER_OF_INPUTS ? input : 0];
}

// Calls apply for the other members of the input's gang, provided the gang links the kind of
// setting asked for. The input itself is left out, so the caller must have handled it already. No
// gang link, no gang or an unlinked setting means no calls at all.
void cInputMixer::ForEachGangMember(UBYTE input, eGangFollow follow, const std::function<void(UBYTE)> &apply)
{
    if (!mChannelGanging || !mChannelGanging->IsInputInGang(input))
        return;
    const sChannelGang *gang = mChannelGanging->GetGang(mChannelGanging->GetInputGangNumber(input));
    if (!gang)
        return;
    const sChannelGang::sAttributes &a = gang->mAttributes;
    // Routing is the last branch, so a value of eGangFollow other than fader, mute or pans is
    // judged by the gang's routing attribute.
    const bool linked = follow == GANG_FOLLOW_FADER  ? a.mFader
                        : follow == GANG_FOLLOW_MUTE ? a.mMute
                        : follow == GANG_FOLLOW_PANS ? a.mPans
                                                     : a.mRouting;
    if (!linked)
        return;
    // Gang records arrive by message: members past the inputs are skipped.
    for (UBYTE member : gang->mMembers)
        if (member != input && member < NUMBER_OF_INPUTS)
            apply(member);
}

void cInputMixer::SetAMMInputStatus(UBYTE input, bool on)
{
    if (mInputMixerDriver)
        mInputMixerDriver->SetAMMInputStatus(input, on);
}

// The delta goes to the proxy; the send gain in the input's record is not touched here.
void cInputMixer::ApplyMCAMatrixSendGain(UBYTE input, UBYTE bus, GAIN gain)
{
    mProxy->SetMCASendDelta(input, bus, gain);
}

// ------------------------------------------------------------ gang linking

bool cInputMixer::AreInputs(UBYTE source, UBYTE destination) const
{
    // Guards the Sync methods, which index records by both numbers: if either is out of range, the
    // whole copy is dropped silently.
    return source < NUMBER_OF_INPUTS && destination < NUMBER_OF_INPUTS;
}

// Copies the fader setting, mMainGain, not the total gain that other contributions may shape. The
// record takes the full GAIN value, the message its word form.
void cInputMixer::SyncMainGain(UBYTE source, UBYTE destination)
{
    if (!AreInputs(source, destination))
        return;
    const GAIN gain = GetInputAttributes(source).mMainGain.mGain;
    SetMainGain(destination, gain, 0);
    InformParameterWord(InputMixerProtocol::MainGain(destination), GainToUWORD(gain));
}

void cInputMixer::SyncMainMute(UBYTE source, UBYTE destination)
{
    if (!AreInputs(source, destination))
        return;
    SetMainMute(destination, GetInputAttributes(source).mMute);
    InformObjectsOfNewMuteSetting(destination, GetInputAttributes(source).mMute);
}

// Copies the pan in full resolution but announces only the part above the low eight bits: a stored
// 0x4080 goes out as 0x40. A listener's value is therefore coarser than the record's.
void cInputMixer::SyncImageControl1(UBYTE source, UBYTE destination)
{
    if (!AreInputs(source, destination))
        return;
    const sPanXFade pan = GetInputAttributes(source).mImageControl1;
    SetImageControl1(GetRecords(), destination, pan.mPan, 0);
    // The setter above works on the records, so the destination's gains have to be set anew from
    // them. It must follow the setter, or the old pan would still be used.
    SetThisInputsGains(destination);
    InformParameterWord(InputMixerProtocol::ImageControl1(destination), UWORD(pan.mPan >> 8));
}

void cInputMixer::SyncImageControl2(UBYTE source, UBYTE destination)
{
    if (!AreInputs(source, destination))
        return;
    const sPanXFade pan = GetInputAttributes(source).mImageControl2;
    SetImageControl2(GetRecords(), destination, pan.mPan, 0);
    SetThisInputsGains(destination);
    InformParameterWord(InputMixerProtocol::ImageControl2(destination), UWORD(pan.mPan >> 8));
}

// Follows the image controls' pattern: record, gains, then a message with the upper byte only, so
// 0x1234 is announced as 0x12.
void cInputMixer::SyncMainDivergence(UBYTE source, UBYTE destination)
{
    if (!AreInputs(source, destination))
        return;
    const UWORD divergence = GetInputAttributes(source).mDivergence;
    SetMainDivergence(GetRecords(), destination, divergence, false);
    SetThisInputsGains(destination);
    InformParameterWord(InputMixerProtocol::Divergence(destination), UWORD(divergence >> 8));
}

void cInputMixer::SyncMainOn(UBYTE source, UBYTE destination)
{
    if (!AreInputs(source, destination))
        return;
    SetMainOnSwitch(destination, GetInputAttributes(source).mMainOn);
    InformObjectsOfNewMainOnSetting(destination, GetInputAttributes(source).mMainOn);
}

void cInputMixer::SyncMainMonoOn(UBYTE source, UBYTE destination)
{
    if (!AreInputs(source, destination))
        return;
    SetMainMonoOnSwitch(destination, GetInputAttributes(source).mMainMonoOn);
    InformObjectsOfNewMainMonoOnSetting(destination, GetInputAttributes(source).mMainMonoOn);
}

void cInputMixer::SyncMainLFESend(UBYTE source, UBYTE destination)
{
    if (!AreInputs(source, destination))
        return;
    SetMainLFESend(destination, GetInputAttributes(source).mLFESend);
    InformObjectsOfNewLFESendSetting(destination, GetInputAttributes(source).mLFESend);
}

void cInputMixer::SyncMainNonLFELevel(UBYTE source, UBYTE destination)
{
    if (!AreInputs(source, destination))
        return;
    SetMainNonLFELevel(destination, GetInputAttributes(source).mNonLFELevel);
    InformObjectsOfNewNonLFELevelSetting(destination, GetInputAttributes(source).mNonLFELevel);
}

// Shared loop of the five switch copies. The caller names the record's array by member pointer,
// the setter by method pointer, and the parameter block to announce in. The array and the setter
// must belong to the same setting, as nothing here checks that they match.
void cInputMixer::SyncBusSwitches(UBYTE source, UBYTE destination, bool (sInputAttributes::*field)[NUMBER_OF_BUSES],
                                  void (cMixer::*set)(UBYTE, UBYTE, bool), UWORD informBase)
{
    if (!AreInputs(source, destination))
        return;
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        // The parentheses are needed: the member pointer must pick the array before the index
        // picks the bus.
        const bool on = (GetInputAttributes(source).*field)[bus];
        (this->*set)(destination, UBYTE(bus), on);
        // An informBase of 0 marks a matrix switch, which the proxy announces. The setter then
        // tells on from pre: SetMatrixOnSwitch selects the on message and any other setter the pre
        // message, so a new kind of switch passed with 0 would be announced as pre.
        if (informBase)
            InformParameterByte(MixerBlocksProtocol::PerChannelAndMix(informBase, destination, bus), on);
        else if (set == &cMixer::SetMatrixOnSwitch)
            InformObjectsOfNewMatrixOnSetting(destination, UBYTE(bus), on);
        else
            InformObjectsOfNewMatrixPreSetting(destination, UBYTE(bus), on);
    }
}

void cInputMixer::SyncGroupOnSwitches(UBYTE source, UBYTE destination)
{
    SyncBusSwitches(source, destination, &sInputAttributes::mGroupOn, &cMixer::SetGroupSwitch,
                    InputMixerProtocol::GROUP_ON);
}

void cInputMixer::SyncAuxOnSwitches(UBYTE source, UBYTE destination)
{
    SyncBusSwitches(source, destination, &sInputAttributes::mAuxOn, &cMixer::SetAuxOnSwitch,
                    InputMixerProtocol::SEND_ON);
}

void cInputMixer::SyncAuxPreSwitches(UBYTE source, UBYTE destination)
{
    SyncBusSwitches(source, destination, &sInputAttributes::mAuxPre, &cMixer::SetAuxPreSwitch,
                    InputMixerProtocol::SEND_PRE);
}

void cInputMixer::SyncMatrixOnSwitches(UBYTE source, UBYTE destination)
{
    SyncBusSwitches(source, destination, &sInputAttributes::mMatrixOn, &cMixer::SetMatrixOnSwitch, 0);
}

void cInputMixer::SyncMatrixPreSwitches(UBYTE source, UBYTE destination)
{
    SyncBusSwitches(source, destination, &sInputAttributes::mMatrixPre, &cMixer::SetMatrixPreSwitch, 0);
}

// Copies every bus's send gain, whether or not the send is switched on.
void cInputMixer::SyncAuxGains(UBYTE source, UBYTE destination)
{
    if (!AreInputs(source, destination))
        return;
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        const GAIN gain = GetInputAttributes(source).mAuxGain[bus].mGain;
        SetAuxGain(destination, UBYTE(bus), gain, 0);
        InformParameterWord(InputMixerProtocol::SendGain(destination, bus), GainToUWORD(gain));
    }
}

// As for the aux gains, except that the proxy is handed the GAIN itself rather than its word form.
void cInputMixer::SyncMatrixGains(UBYTE source, UBYTE destination)
{
    if (!AreInputs(source, destination))
        return;
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        const GAIN gain = GetInputAttributes(source).mMatrixGain[bus].mGain;
        SetMatrixGain(destination, UBYTE(bus), gain, 0);
        InformObjectsOfNewMatrixGainSetting(destination, UBYTE(bus), gain, 0);
    }
}

// Cleared assignments are copied as well as set ones, so the destination leaves groups that the
// source is not in.
void cInputMixer::SyncDCAGroupSwitches(UBYTE source, UBYTE destination)
{
    if (!AreInputs(source, destination))
        return;
    for (int dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        const bool on = GetInputAttributes(source).mInDCAGroup[dca];
        // This setter takes the DCA before the input, while the inform call below takes the input
        // first. Both are UBYTE, so exchanged arguments would compile without complaint.
        SetDCAGroupAssign(UBYTE(dca), destination, on);
        InformObjectsOfNewInDCAGroupSetting(destination, UBYTE(dca), on);
    }
}

// A pan belongs to a pair of buses and is read at the even one, so the loop visits buses 0, 2, 4
// and so on.
void cInputMixer::SyncAuxPans(UBYTE source, UBYTE destination)
{
    if (!AreInputs(source, destination))
        return;
    // Through the setter, so that a scene update taken while changes are
    // tracked keeps the member's new pans.
    for (int bus = 0; bus < NUMBER_OF_BUSES; bus += 2)
    {
        SetAuxPan(GetRecords(), destination, UBYTE(bus), GetInputAttributes(source).mAuxPan[bus].mPan, 0);
        // Reads the pan back from the destination, so that listeners hear what the setter stored
        // there rather than what the source holds.
        InformObjectsOfNewAuxPanSetting(destination, UBYTE(bus), GetInputAttributes(destination).mAuxPan[bus], 0);
    }
}

void cInputMixer::SyncMatrixPans(UBYTE source, UBYTE destination)
{
    if (!AreInputs(source, destination))
        return;
    for (int bus = 0; bus < NUMBER_OF_BUSES; bus += 2)
    {
        SetMatrixPan(GetRecords(), destination, UBYTE(bus), GetInputAttributes(source).mMatrixPan[bus].mPan, 0);
        InformObjectsOfNewMatrixPanSetting(destination, UBYTE(bus), GetInputAttributes(destination).mMatrixPan[bus],
                                           0);
    }
}

// Copies more than the main switches: bus switches, aux and matrix send gains and DCA membership
// go too. Main gain, mute, image controls, divergence and the send pans are left out, and have
// Sync methods of their own.
void cInputMixer::SyncMainRouting(UBYTE source, UBYTE destination)
{
    if (!AreInputs(source, destination))
        return;
    SyncMainOn(source, destination);
    SyncMainMonoOn(source, destination);
    // The LFE send and non-LFE level are copied only in the 5.1 main mix mode; in other modes the
    // destination keeps its own values.
    if (GetMixerConfiguration().mMainMixMode == MAIN_MIX_MODE_5P1_SURROUND)
    {
        SyncMainLFESend(source, destination);
        SyncMainNonLFELevel(source, destination);
    }
    SyncGroupOnSwitches(source, destination);
    SyncAuxOnSwitches(source, destination);
    SyncAuxPreSwitches(source, destination);
    SyncAuxGains(source, destination);
    SyncDCAGroupSwitches(source, destination);
    SyncMatrixOnSwitches(source, destination);
    SyncMatrixPreSwitches(source, destination);
    SyncMatrixGains(source, destination);
}
