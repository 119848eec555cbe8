// The input-side mixer's share of the console-wide DCA listen keys, PAFL
// listening, solo in place, and the informs of single settings.
#include "RirizOdu/Core/Mixer.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/ParameterInform.h"
#include "RirizOdu/Core/DCALevelsAndMutesLink.h"

// Clamps the configured count to the size of the per-PAFL arrays, so an index below the result can
// be used on them without a further check.
UBYTE cMixer::GetNumberOfPAFLs() const
{
    const UBYTE count = mMixerConfiguration.mNumberOfPAFLs;
    return count < NUMBER_OF_PAFLS ? count : UBYTE(NUMBER_OF_PAFLS);
}

// The range checks come first, so the record is read only with valid indexes, and an index out of
// range reads as off. The limit is the array size, not the configured count.
bool cMixer::GetPAFLOn(UBYTE input, UBYTE pafl) const
{
    return input < mNumberOfInputs && pafl < NUMBER_OF_PAFLS && mInputAttributes[input].mPAFLOn[pafl];
}

void cMixer::SetDCAGroupPAFLState(UBYTE dca, UBYTE pafl, bool on)
{
    // The DCA is checked against its array, the PAFL against the configured count, so a key for a
    // PAFL that is not configured changes nothing.
    if (dca >= NUMBER_OF_DCAS || pafl >= GetNumberOfPAFLs())
        return;
    mDCAPAFLStates[dca][pafl] = on;
    // Only members of this DCA group are recalculated. Inputs outside it keep their present
    // crosspoints.
    for (int input = 0; input < mNumberOfInputs; ++input)
        if (mInputAttributes[input].mInDCAGroup[dca])
            RecalculatePAFLFeeds(UBYTE(input), pafl);
}

// GetGlobalPAFLActive uses this to ignore a listen key on a DCA without members.
bool cMixer::AreAnyInputsInDCAGroup(UBYTE dca) const
{
    if (dca >= NUMBER_OF_DCAS)
        return false;
    for (int input = 0; input < mNumberOfInputs; ++input)
        if (mInputAttributes[input].mInDCAGroup[dca])
            return true;
    return false;
}

bool cMixer::GetInputMute(UBYTE input) const { return input < mNumberOfInputs && mInputAttributes[input].mMute; }

// Joins the two causes of silence. They are told to listeners separately: MuteChanged tells the
// input's own mute, MutedByDCAChanged the DCA and solo in place part.
bool cMixer::IsChannelMuted(UBYTE input) const { return GetInputMute(input) || IsChannelMutedByDCAOrSIP(input); }

// Writes the two crosspoints of one PAFL for an input and, if it has one, its partner. The gains
// are worked out from the present state, so change flags, modes or trims before calling this.
void cMixer::RecalculatePAFLFeeds(UBYTE input, UBYTE pafl)
{
    // Each PAFL takes two neighbouring buses: PAFL 0 has mFirstPAFLBus and the one after it, PAFL
    // 1 has mFirstPAFLBus + 2 and + 3.
    const int left = mFirstPAFLBus + 2 * pafl;
    // Tests the right bus of the pair, because a pair that starts on the last bus would run past
    // the end.
    if (input >= mNumberOfInputs || left + 1 >= NUMBER_OF_BUSES)
        return;
    // Worked out once, from the given input, and used for both sides of a linked pair.
    const GAIN total = CalculateTotalMainGain(input);
    // A partner is the next input, so the loop runs over one or two inputs.
    const int last = HasPartner(input) ? input + 1 : input;
    for (int side = input; side <= last; ++side)
        for (int bus = left; bus <= left + 1; ++bus)
            SetRawGainAndInform(UBYTE(side), UBYTE(bus), CalculateGain(UBYTE(side), UBYTE(bus), total));
}

// Turns off one input's pair of PAFL crosspoints without calculating a gain. Unlike
// RecalculatePAFLFeeds it leaves the partner alone; the callers here go through all inputs
// themselves.
void cMixer::SetPAFLCrosspointsOff(UBYTE input, UBYTE pafl, bool always)
{
    const int left = mFirstPAFLBus + 2 * pafl;
    if (input >= mNumberOfInputs || left + 1 >= NUMBER_OF_BUSES)
        return;
    for (int bus = left; bus <= left + 1; ++bus)
    {
        if (always)
            SetRawGainAlwaysAndInform(input, UBYTE(bus), GAIN_OFF);
        else
            SetRawGainAndInform(input, UBYTE(bus), GAIN_OFF);
    }
}

// Entry point for a listen key. A request for the state the input already has ends here, so it
// neither cancels other listens nor starts a solo.
void cMixer::SetPAFLState(UBYTE input, UBYTE pafl, bool on)
{
    if (input >= mNumberOfInputs || pafl >= GetNumberOfPAFLs() || mInputAttributes[input].mPAFLOn[pafl] == on)
        return;
    // Only the PAFL assigned to solo in place takes the solo path, and only while that mode is not
    // off. The other PAFLs go on as plain listening.
    if (SoloInPlaceState() != SOLO_IN_PLACE_OFF && pafl == SoloInPlacePAFLIndex())
        ControlSIPState(input, pafl, on);
    else
        ControlPAFLState(input, pafl, on);
}

void cMixer::ControlPAFLState(UBYTE input, UBYTE pafl, bool on)
{
    if (input >= mNumberOfInputs || pafl >= NUMBER_OF_PAFLS)
        return;
    // Other listens are cancelled before the new flag is set. In the reverse order a cancel that
    // reaches this mixer through CancelPAFLs would clear the flag just set.
    if (on && mDCALevelsAndMutes)
    {
        mDCALevelsAndMutes->CancelPAFLs(true, pafl);
        // Only PAFL 0 passes the input's wedge and IEM settings on to the monitor channels.
        if (pafl == 0)
            mDCALevelsAndMutes->ControlMonitorChannels(mInputAttributes[input].mWedgeOn,
                                                       mInputAttributes[input].mIEMOn);
    }
    mInputAttributes[input].mPAFLOn[pafl] = on;
    if (HasPartner(input))
        mInputAttributes[input + 1].mPAFLOn[pafl] = on;
    // Follows the flag changes, so that the LEDs can be worked out from the new state.
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetPAFLActiveLEDS(pafl);
    RecalculatePAFLFeeds(input, pafl);
}

// Moves solo in place between enabled and soloing: the first solo starts it, and releasing the
// last one ends it. Both changes touch every input, whereas a solo in between refreshes just the
// given input.
void cMixer::ControlSIPState(UBYTE input, UBYTE pafl, bool on)
{
    if (input >= mNumberOfInputs || pafl >= NUMBER_OF_PAFLS)
        return;
    // True for the first solo only; once the state is soloing, further solos skip this block.
    if (on && SoloInPlaceState() == SOLO_IN_PLACE_ENABLED && mDCALevelsAndMutes)
    {
        mDCALevelsAndMutes->SetSoloInPlaceState(SOLO_IN_PLACE_SOLOING, this);
        // Safe inputs are soloed with the first solo; every other input that
        // is not soloed goes quiet.
        for (int i = 0; i < mNumberOfInputs; ++i)
        {
            sInputAttributes &record = mInputAttributes[i];
            // Listeners are told only of inputs whose flag changes: a safe input that was off goes
            // on, an unsafe one that was on goes off.
            if (record.mPAFLOn[pafl] != record.mSIPSafe)
            {
                record.mPAFLOn[pafl] = record.mSIPSafe;
                InformObjectsOfNewPAFLSetting(UBYTE(i), pafl, record.mSIPSafe);
            }
            // The input being soloed is left to the end of the method, because its own flag is not
            // set yet and its gains would be worked out too early.
            if (i != input)
            {
                SetThisInputsGains(UBYTE(i));
                MutedByDCAChanged(UBYTE(i), IsChannelMutedByDCAOrSIP(UBYTE(i)));
            }
        }
    }
    mInputAttributes[input].mPAFLOn[pafl] = on;
    if (HasPartner(input))
        mInputAttributes[input + 1].mPAFLOn[pafl] = on;
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetPAFLActiveLEDS(pafl);
    // While solo in place is merely enabled, the flags are kept but gains and mutes stay as they
    // are.
    if (SoloInPlaceState() != SOLO_IN_PLACE_SOLOING)
        return;
    if (!on)
    {
        // Safe inputs do not hold a solo after the last unsafe one goes: if input 3 is unsafe and
        // is released while only safe input 5 is on, the solo ends. If safe input 5 itself is
        // released, any remaining listen, safe or not, keeps the solo going.
        const bool stillActive =
            mInputAttributes[input].mSIPSafe ? GetGlobalPAFLActive(pafl) : GetGlobalSIPActive();
        if (!stillActive)
        {
            // The state is changed before the loop, so that the gains and mutes worked out there
            // belong to the ended solo.
            if (mDCALevelsAndMutes)
                mDCALevelsAndMutes->SetSoloInPlaceState(SOLO_IN_PLACE_ENABLED, this);
            for (int i = 0; i < mNumberOfInputs; ++i)
            {
                // Clears what is left, such as safe inputs that were switched on with the first
                // solo.
                if (mInputAttributes[i].mPAFLOn[pafl])
                {
                    mInputAttributes[i].mPAFLOn[pafl] = false;
                    InformObjectsOfNewPAFLSetting(UBYTE(i), pafl, false);
                }
                SetThisInputsGains(UBYTE(i));
                MutedByDCAChanged(UBYTE(i), IsChannelMutedByDCAOrSIP(UBYTE(i)));
            }
        }
    }
    // Reached for a solo and for a release alike, after the flags and the state have settled.
    MutedByDCAChanged(input, IsChannelMutedByDCAOrSIP(input));
    SetThisInputsGains(input);
}

// Switches off the inputs' listening on one PAFL. With force, inputs that are already off are
// informed as well, and their crosspoints are written through the "always" call. With recalculate,
// all gains and the mute state of each input are worked out again instead.
void cMixer::CancelPAFLs(UBYTE pafl, bool force, bool recalculate)
{
    if (pafl >= GetNumberOfPAFLs())
        return;
    for (auto &states : mDCAPAFLStates)
        for (bool &state : states)
            state = false;
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        sInputAttributes &record = mInputAttributes[input];
        // Without force, only inputs that were on are reported.
        if (record.mPAFLOn[pafl] || force)
        {
            record.mPAFLOn[pafl] = false;
            InformObjectsOfNewPAFLSetting(UBYTE(input), pafl, false);
        }
        if (recalculate)
        {
            MutedByDCAChanged(UBYTE(input), IsChannelMutedByDCAOrSIP(UBYTE(input)));
            SetThisInputsGains(UBYTE(input));
        }
        else
        {
            // The quick way: the result is known to be off, so only this PAFL's two crosspoints
            // are written.
            SetPAFLCrosspointsOff(UBYTE(input), pafl, force);
        }
    }
}

// Silences or restores a PAFL's feeds without touching the listen flags. The selection therefore
// survives a mute, and unmuting brings back the feeds from it.
void cMixer::MutePAFLBuss(bool mute, UBYTE pafl)
{
    if (pafl >= GetNumberOfPAFLs())
        return;
    // Stored before the loop, so that the recalculation on unmuting no longer finds the bus muted.
    mPAFLBusMuted[pafl] = mute;
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        if (mute)
            SetPAFLCrosspointsOff(UBYTE(input), pafl, false);
        else
            RecalculatePAFLFeeds(UBYTE(input), pafl);
    }
}

void cMixer::SetAFLMode(bool afl, UBYTE pafl)
{
    // The index comes from another object: checked before it is used.
    if (pafl >= NUMBER_OF_PAFLS)
        return;
    // The mode is kept for any PAFL that has a place in the array, but feeds are recalculated only
    // for a configured one.
    mAFLMode[pafl] = afl;
    if (pafl < GetNumberOfPAFLs())
        for (int input = 0; input < mNumberOfInputs; ++input)
            RecalculatePAFLFeeds(UBYTE(input), pafl);
}

void cMixer::SetAFLTrim(GAIN trim, UBYTE pafl)
{
    if (pafl >= NUMBER_OF_PAFLS)
        return;
    mAFLTrim[pafl] = trim;
    // The trim matters only in AFL mode. Otherwise it is just stored, and SetAFLMode recalculates
    // the feeds when the mode is switched on.
    if (mAFLMode[pafl] && pafl < GetNumberOfPAFLs())
        for (int input = 0; input < mNumberOfInputs; ++input)
            RecalculatePAFLFeeds(UBYTE(input), pafl);
}

// Asks the console-wide link first, then this mixer's inputs, then its DCA keys. Without a link
// the answer rests on this mixer alone.
bool cMixer::GetGlobalPAFLActive(UBYTE pafl) const
{
    if (pafl >= NUMBER_OF_PAFLS)
        return false;
    if (mDCALevelsAndMutes && mDCALevelsAndMutes->GetGlobalPAFLActive(pafl))
        return true;
    for (int input = 0; input < mNumberOfInputs; ++input)
        if (mInputAttributes[input].mPAFLOn[pafl])
            return true;
    for (int dca = 0; dca < NUMBER_OF_DCAS; ++dca)
        if (mDCAPAFLStates[dca][pafl] && AreAnyInputsInDCAGroup(UBYTE(dca)))
            return true;
    return false;
}

// Like GetGlobalPAFLActive, but safe inputs do not count and DCA keys are not looked at here, so
// it tells whether a real solo is still held.
bool cMixer::GetGlobalSIPActive() const
{
    if (mDCALevelsAndMutes && mDCALevelsAndMutes->GetGlobalSIPActive())
        return true;
    const UBYTE pafl = SoloInPlacePAFLIndex();
    if (pafl >= NUMBER_OF_PAFLS)
        return false;
    for (int input = 0; input < mNumberOfInputs; ++input)
        if (mInputAttributes[input].mPAFLOn[pafl] && !mInputAttributes[input].mSIPSafe)
            return true;
    return false;
}

void cMixer::SetSIPSafe(UBYTE input, bool safe)
{
    if (input >= mNumberOfInputs)
        return;
    mInputAttributes[input].mSIPSafe = safe;
    if (HasPartner(input))
        mInputAttributes[input + 1].mSIPSafe = safe;
    const UBYTE pafl = SoloInPlacePAFLIndex();
    // An input made safe in the middle of a solo joins it at once, just as safe inputs do when
    // ControlSIPState starts one.
    if (SoloInPlaceState() == SOLO_IN_PLACE_SOLOING && safe && pafl < NUMBER_OF_PAFLS)
    {
        mInputAttributes[input].mPAFLOn[pafl] = true;
        InformObjectsOfNewPAFLSetting(input, pafl, true);
        SetThisInputsGains(input);
        MutedByDCAChanged(input, IsChannelMutedByDCAOrSIP(input));
    }
}

// Brings all inputs in line with the present solo state: while soloing exactly the safe inputs are
// on, otherwise none. Every input is informed, changed or not.
void cMixer::SoloInPlaceStateChanged()
{
    const UBYTE pafl = SoloInPlacePAFLIndex();
    const bool soloing = SoloInPlaceState() == SOLO_IN_PLACE_SOLOING;
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        sInputAttributes &record = mInputAttributes[input];
        // Without a valid solo PAFL there is no flag to set, but gains and mutes are still
        // refreshed.
        if (pafl < NUMBER_OF_PAFLS)
        {
            record.mPAFLOn[pafl] = soloing && record.mSIPSafe;
            InformObjectsOfNewPAFLSetting(UBYTE(input), pafl, record.mPAFLOn[pafl]);
        }
        SetThisInputsGains(UBYTE(input));
        MutedByDCAChanged(UBYTE(input), IsChannelMutedByDCAOrSIP(UBYTE(input)));
    }
}

// Replies with a version byte followed by one byte per input, 1 for safe and 0 for not. With 32
// inputs that makes 33 bytes, input 0 at offset 1.
void cMixer::GetSIPStatus(const cJTNetMessage &request)
{
    mMessage.SetLength(UWORD(1 + mNumberOfInputs));
    mMessage.SetDataBufferUBYTE(SIP_STATUS_VERSION, 0);
    for (int input = 0; input < mNumberOfInputs; ++input)
        mMessage.SetDataBufferUBYTE(mInputAttributes[input].mSIPSafe ? 1 : 0, 1 + input);
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

// Takes the layout that GetSIPStatus sends. All checks come before the first change, so a refused
// message leaves every input as it was. Only the safe flags are set; listen flags and gains are
// not touched.
void cMixer::SetSIPStatus(const cJTNetMessage &message, UWORD firstParameter)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("SIP status without a version");
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != SIP_STATUS_VERSION)
    {
        ERR_TRACE("Version number mismatch: %d", int(version));
        return;
    }
    // With 4 inputs at least 5 bytes are needed. A longer message is accepted and the rest
    // ignored.
    if (message.GetLength() < 1 + mNumberOfInputs)
    {
        ERR_TRACE("SIP status of %d bytes for %d inputs", int(message.GetLength()), int(mNumberOfInputs));
        return;
    }
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        const bool safe = message.GetDataBufferUBYTE(1 + input) != 0;
        // Unchanged inputs are skipped and cause no inform.
        if (mInputAttributes[input].mSIPSafe == safe)
            continue;
        mInputAttributes[input].mSIPSafe = safe;
        InformParameterByte(UWORD(firstParameter + input), safe ? 1 : 0);
    }
}

// ------------------------------------------------------------------ informs

// A parameter below the parameter base is a missing block's: nothing is told.
void cMixer::InformParameter(UWORD parameter, const UBYTE *bytes, int length)
{
    if (parameter >= PARAMETER_BASE)
        ParameterInform::BytesToEveryListener(*this, mInformMessage, parameter, bytes, length);
}

void cMixer::InformParameterByte(UWORD parameter, UBYTE value) { InformParameter(parameter, &value, 1); }

void cMixer::InformParameterWord(UWORD parameter, UWORD value)
{
    // Needs its own check of the parameter base, because words do not pass through
    // InformParameter.
    if (parameter >= PARAMETER_BASE)
        ParameterInform::WordToEveryListener(*this, mInformMessage, parameter, value);
}

namespace MixerPAFL
{
// A parameter of a block, or 0 (nothing is informed) for a missing block.
UWORD At(UWORD base, int index) { return base ? UWORD(base + index) : UWORD(0); }

void GainAndFade(cMixer &mixer, UWORD parameter, GAIN gain, UWORD fadeTime)
{
    UBYTE bytes[4];
    // The packing runs while the arguments are evaluated, so the bytes are filled before
    // InformParameter reads them.
    mixer.InformParameter(parameter, bytes, cMixer::PackGainAndFade(bytes, gain, fadeTime));
}

void Pan(cMixer &mixer, UWORD parameter, const sPanXFade &pan, UWORD fadeTime)
{
    // Sized for the longest form, with a fade; PackPan returns how many bytes are really used.
    UBYTE bytes[6];
    mixer.InformParameter(parameter, bytes, cMixer::PackPan(bytes, pan, fadeTime));
}
} // namespace MixerPAFL

// Writes gain and fade time as two words, high byte first, and returns the length. A fade time of
// 500 is 0x01F4 and gives 0x01, 0xF4. The buffer must hold 4 bytes.
int cMixer::PackGainAndFade(UBYTE *bytes, GAIN gain, UWORD fadeTime)
{
    const UWORD word = GainToUWORD(gain);
    bytes[0] = UBYTE(word >> 8);
    bytes[1] = UBYTE(word);
    bytes[2] = UBYTE(fadeTime >> 8);
    bytes[3] = UBYTE(fadeTime);
    return 4;
}

// Only the upper eight bits of a pan are sent, in the low byte of a word: 0x4000 becomes 0x00,
// 0x40. Without a fade the message ends there after 2 bytes; with one, target and fade time
// follow, 6 bytes in all.
int cMixer::PackPan(UBYTE *bytes, const sPanXFade &pan, UWORD fadeTime)
{
    bytes[0] = 0;
    bytes[1] = UBYTE(pan.mPan >> 8);
    if (fadeTime == 0)
        return 2;
    bytes[2] = 0;
    bytes[3] = UBYTE(pan.mTarget >> 8);
    bytes[4] = UBYTE(fadeTime >> 8);
    bytes[5] = UBYTE(fadeTime);
    return 6;
}

void cMixer::MuteChanged(UBYTE input)
{
    if (input < mNumberOfInputs)
        InformObjectsOfNewMuteSetting(input, mInputAttributes[input].mMute);
}

void cMixer::MutedByDCAChanged(UBYTE input, bool muted)
{
    InformParameterByte(MixerPAFL::At(GetParameterMap().mMutedByDCAOrSIP, input), muted);
}

// Sends the stored gain, so store it before calling. The gains are held by bus and then input, but
// the parameters run input by input: input 2, bus 5 is at 2 * NUMBER_OF_BUSES + 5.
void cMixer::InformObjectsOfNewRawGain(UBYTE input, UBYTE bus)
{
    if (input < mNumberOfInputs && bus < NUMBER_OF_BUSES)
        InformParameterWord(MixerPAFL::At(GetParameterMap().mRawGain, input * NUMBER_OF_BUSES + bus),
                            GainToUWORD(mRawGains[bus][input]));
}

// Input and bus are not checked here, nor in the informs below. A bus of NUMBER_OF_BUSES or more
// would name a parameter of the next input.
void cMixer::InformObjectsOfNewGroupOnSetting(UBYTE input, UBYTE bus, bool on)
{
    InformParameterByte(MixerPAFL::At(GetGroupOnParameterBase(), input * NUMBER_OF_BUSES + bus), on);
}

void cMixer::InformObjectsOfNewAuxOnSetting(UBYTE input, UBYTE bus, bool on)
{
    InformParameterByte(MixerPAFL::At(GetAuxOnParameterBase(), input * NUMBER_OF_BUSES + bus), on);
}

void cMixer::InformObjectsOfNewAuxPreSetting(UBYTE input, UBYTE bus, bool on)
{
    InformParameterByte(MixerPAFL::At(GetAuxPreParameterBase(), input * NUMBER_OF_BUSES + bus), on);
}

// The fade time always goes with the gain, even when it is 0, so listeners get 4 bytes each time.
void cMixer::InformObjectsOfNewAuxGainSetting(UBYTE input, UBYTE bus, GAIN gain, UWORD fadeTime)
{
    MixerPAFL::GainAndFade(*this, MixerPAFL::At(GetAuxGainParameterBase(), input * NUMBER_OF_BUSES + bus), gain,
                           fadeTime);
}

void cMixer::InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE bus, bool on)
{
    InformParameterByte(MixerPAFL::At(GetMatrixOnParameterBase(), input * NUMBER_OF_BUSES + bus), on);
}

void cMixer::InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE bus, bool on)
{
    InformParameterByte(MixerPAFL::At(GetMatrixPreParameterBase(), input * NUMBER_OF_BUSES + bus), on);
}

void cMixer::InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE bus, GAIN gain, UWORD fadeTime)
{
    MixerPAFL::GainAndFade(*this, MixerPAFL::At(GetMatrixGainParameterBase(), input * NUMBER_OF_BUSES + bus), gain,
                           fadeTime);
}

void cMixer::InformObjectsOfNewMainOnSetting(UBYTE input, bool on)
{
    InformParameterByte(MixerPAFL::At(GetMainOnParameterBase(), input), on);
}

void cMixer::InformObjectsOfNewMainMonoOnSetting(UBYTE input, bool on)
{
    InformParameterByte(MixerPAFL::At(GetMainMonoOnParameterBase(), input), on);
}

void cMixer::InformObjectsOfNewMuteSetting(UBYTE input, bool on)
{
    InformParameterByte(MixerPAFL::At(GetMainMuteParameterBase(), input), on);
}

void cMixer::InformObjectsOfNewMainGainSetting(UBYTE input, GAIN gain, UWORD fadeTime)
{
    MixerPAFL::GainAndFade(*this, MixerPAFL::At(GetMainGainParameterBase(), input), gain, fadeTime);
}

// The length tells the listener whether there is a fade: 2 bytes without, 6 with.
void cMixer::InformObjectsOfNewImageControl1Setting(UBYTE input, const sPanXFade &pan, UWORD fadeTime)
{
    MixerPAFL::Pan(*this, MixerPAFL::At(GetImageControl1ParameterBase(), input), pan, fadeTime);
}

void cMixer::InformObjectsOfNewImageControl2Setting(UBYTE input, const sPanXFade &pan, UWORD fadeTime)
{
    MixerPAFL::Pan(*this, MixerPAFL::At(GetImageControl2ParameterBase(), input), pan, fadeTime);
}

void cMixer::InformObjectsOfNewLCRModeSetting(UBYTE input, eLCRMode mode)
{
    InformParameterByte(MixerPAFL::At(GetLCRModeParameterBase(), input), UBYTE(mode));
}

// The index is a byte but travels as a word.
void cMixer::InformObjectsOfNewDivergenceSetting(UBYTE input, UBYTE index)
{
    InformParameterWord(MixerPAFL::At(GetDivergenceParameterBase(), input), index);
}

// Goes out as a plain word without a fade time, unlike the aux, matrix and main gains.
void cMixer::InformObjectsOfNewLFESendSetting(UBYTE input, GAIN gain)
{
    InformParameterWord(MixerPAFL::At(GetLFESendParameterBase(), input), GainToUWORD(gain));
}

void cMixer::InformObjectsOfNewNonLFELevelSetting(UBYTE input, GAIN gain)
{
    InformParameterWord(MixerPAFL::At(GetNonLFELevelParameterBase(), input), GainToUWORD(gain));
}

void cMixer::InformObjectsOfNewWedgeSetting(UBYTE input, bool on)
{
    InformParameterByte(MixerPAFL::At(GetWedgeParameterBase(), input), on);
}

void cMixer::InformObjectsOfNewIEMSetting(UBYTE input, bool on)
{
    InformParameterByte(MixerPAFL::At(GetIEMParameterBase(), input), on);
}

// The parameters step by NUMBER_OF_DCAS for each input here, not by buses.
void cMixer::InformObjectsOfNewInDCAGroupSetting(UBYTE input, UBYTE dca, bool on)
{
    InformParameterByte(MixerPAFL::At(GetInDCAGroupParameterBase(), input * NUMBER_OF_DCAS + dca), on);
}

// The step is the full NUMBER_OF_PAFLS, not the configured count, so an input's parameters stay in
// place when the configuration changes.
void cMixer::InformObjectsOfNewPAFLSetting(UBYTE input, UBYTE pafl, bool on)
{
    InformParameterByte(MixerPAFL::At(GetPAFLStateParameterBase(), input * NUMBER_OF_PAFLS + pafl), on);
}
