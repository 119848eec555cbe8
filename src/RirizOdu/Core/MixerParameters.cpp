// The parameter map shared by the input-side mixers: decoding, the setters
// behind each block with their stereo, gang and MIDI follow-ons, the echo,
// the values for new listeners, the MIDI entry points and MCA deltas.
#include "RirizOdu/Core/Mixer.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/RirizOdu/SceneSafeRecallFilters.h"
#include "RirizOdu/Core/MixerPositionMessage.h"
#include "RirizOdu/Core/StageBoxMIDIManager.h"

namespace MixerParameters
{
// Parameter numbers for bus blocks run input by input: base + input * MIXES + bus. The code below
// takes them apart with / and %. If MIXES were 32, offset 70 would be input 2, bus 6. DCAS and
// PAFLS do the same for their own blocks, so a block must be split with the count it was laid out
// with.
constexpr int MIXES = cMixer::NUMBER_OF_BUSES;
constexpr int DCAS = cMixer::NUMBER_OF_DCAS;
constexpr int PAFLS = cMixer::NUMBER_OF_PAFLS;

bool ReadSwitch(const cJTNetMessage &message, bool &on, bool anyNonZero = false)
{
    // An empty payload leaves `on` as the caller set it, so the result must be checked before `on`
    // is used.
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Mixer switch 0x%X without a value", message.mMethod);
        return false;
    }
    // Only the first byte counts; longer payloads are accepted. With anyNonZero a byte of 2 is on,
    // otherwise UBYTEToBool decides what counts as on.
    const UBYTE value = message.GetDataBufferUBYTE(0);
    on = anyNonZero ? value != 0 : UBYTEToBool(value);
    return true;
}

// A gain word, with fade frames when the payload is 4 bytes or more.
bool ReadGain(const cJTNetMessage &message, UWORD &word, UWORD &frames)
{
    // Two bytes are a gain alone, four or more a gain followed by a frame count. Lengths 0, 1 and
    // 3 are refused: with 3 the frame word would be cut in half.
    const int length = message.GetLength();
    if (length != 2 && length < 4)
    {
        ERR_TRACE("Mixer gain 0x%X of %d bytes", message.mMethod, length);
        return false;
    }
    word = message.GetDataBufferUWORD(0);
    // The short form means no fade, so callers can hand `frames` to a setter without asking which
    // form arrived.
    frames = length >= 4 ? message.GetDataBufferUWORD(2) : 0;
    return true;
}

// A position word, or the long form (start, ignored; target; frames), as
// both mixers read it.
bool ReadPosition(const cJTNetMessage &message, UWORD &position, UWORD &frames)
{
    // Callers shift the position left by 8 into a UWORD, so what leaves here must fit a byte: 0xFF
    // becomes 0xFF00, while 0x100 would lose its only set bit and land at position 0.
    if (!MixerPositionMessage::Read(message, position, frames))
    {
        ERR_TRACE("Mixer position 0x%X of %d bytes", message.mMethod, int(message.GetLength()));
        return false;
    }
    // A position past the pan law is kept as sent (its gains stay, the law
    // traces it); only one the record cannot hold as index x 256 is refused.
    if (position > 0xFF)
    {
        ERR_TRACE("Mixer position 0x%X out of range: %d", message.mMethod, int(position));
        return false;
    }
    return true;
}

// Whether `method` lies in the block at `base` of `size` parameters.
bool In(UWORD method, UWORD base, int size, int &index)
{
    // A base of 0 marks a block the map does not have, so it matches nothing. The range is half
    // open: base 100 and size 8 take 100 to 107, giving index 0 to 7. `index` is written only on a
    // match, and callers rely on a miss leaving the earlier value alone.
    if (base == 0 || method < base || method >= base + size)
        return false;
    index = method - base;
    return true;
}

UWORD Word(GAIN gain) { return GainToUWORD(gain); }
} // namespace MixerParameters

const sMixerParameterMap &cMixer::GetParameterMap() const
{
    // An empty map for a mixer that supplies none of its own: In() passes over a block whose base
    // is 0. It is static because the method returns a reference, which must outlive the call.
    static const sMixerParameterMap none = {};
    return none;
}

// Without gangs the callback is not called, so the follow-on code in the setters' callers runs
// unconditionally and simply does nothing here.
void cMixer::ForEachGangMember(UBYTE, eGangFollow, const std::function<void(UBYTE)> &) {}

// Strips are numbered as plain input channels, one key for each input index.
sChannelStripKey cMixer::GetMIDIStripKey(UBYTE input) const { return {INPUT_CHANNEL, input}; }

UBYTE cMixer::LeftInput(UBYTE input) const
{
    // A stereo pair is addressed through its left input: right side 5 gives 4, left side 4 stays
    // 4. The range test comes before the array is read, and input 0 is returned as it is because 0
    // - 1 would wrap to 255. An input out of range also comes back unchanged, so callers check the
    // range themselves.
    return input > 0 && input < mNumberOfInputs && mInputAttributes[input].IsRightSide() ? UBYTE(input - 1) : input;
}

void cMixer::SendMIDISendLevel(UBYTE input, UBYTE bus, GAIN gain)
{
    // A mixer may run without a MIDI manager; callers therefore need no test of their own.
    if (!mMIDIManager)
        return;
    const sChannelStripKey key = GetMIDIStripKey(input);
    // What is pending for the same strip and bus goes first, so an older level cannot follow the
    // one sent below. Keep the discard ahead of the send.
    mMIDIManager->DiscardPending(cStageBoxMIDIManager::PENDING_SEND_LEVEL, key, bus);
    // The manager addresses a mix by its strip key, not its bus number, so the configuration
    // translates the one into the other.
    mMIDIManager->SendSendLevel(key, mMIDIManager->GetMixerConfiguration().GetChannelStripKeyFromMixNumber(bus),
                                MixerParameters::Word(gain));
}

void cMixer::SendMIDIMixOn(UBYTE input, UBYTE bus, bool on)
{
    // Group and aux switches both come through here, so SendsMixOnMIDI() turns off MIDI for the
    // two together.
    if (!mMIDIManager || !SendsMixOnMIDI())
        return;
    const sChannelStripKey key = GetMIDIStripKey(input);
    // Same order as for send levels: discard the pending switch for this strip and bus, then send
    // the new state.
    mMIDIManager->DiscardPending(cStageBoxMIDIManager::PENDING_MIX_ON, key, bus);
    mMIDIManager->SendInputMixOn(key, mMIDIManager->GetMixerConfiguration().GetChannelStripKeyFromMixNumber(bus), on);
}

bool cMixer::HandleParameterMessage(cJTNetMessage &message)
{
    // Two answers come back from ApplyParameter. The return value says whether the method belongs
    // to the map at all; `echo` says whether the message should be repeated. A refused change is
    // thus true with echo false, and the caller does not go on looking for another handler.
    bool echo = true;
    if (!ApplyParameter(GetParameterMap(), message, echo))
        return false;
    // The echo goes out after the setters have run, so the mixer already holds the new value when
    // listeners hear of it.
    if (echo)
        InformOtherObjects(message);
    return true;
}

bool cMixer::ApplyParameter(const sMixerParameterMap &p, cJTNetMessage &message, bool &echo)
{
    using namespace MixerParameters;
    // The chain of In() tests below picks the block, and the first match wins. The lambdas capture
    // `i`, `on` and `word` by reference, so a branch must have matched its block and read its
    // payload before it calls one of them.
    const UWORD method = message.mMethod;
    const int inputs = mNumberOfInputs;
    int i = 0;
    bool on = false;
    UWORD word = 0, frames = 0;
    // A refused change: handled, not echoed.
    auto refused = [&echo] {
        echo = false;
        return true;
    };
    // Follows a per-input switch onto the gang members, informing each.
    auto followSwitch = [&](UBYTE ch, eGangFollow follow, void (cMixer::*set)(UBYTE, bool), UWORD base) {
        // The addressed input is not handled here: its branch has already set it, and its
        // listeners get the echoed message. Members have parameter numbers of their own, so each
        // needs a separate message.
        ForEachGangMember(ch, follow, [&](UBYTE member) {
            (this->*set)(member, on);
            InformParameterByte(UWORD(base + member), on);
        });
    };
    auto busSwitch = [&](void (cMixer::*set)(UBYTE, UBYTE, bool), UWORD base, bool midi) {
        // `i` still holds the offset from the In() test that chose the branch, and here it is
        // split into input and bus.
        const UBYTE ch = UBYTE(i / MIXES), bus = UBYTE(i % MIXES);
        (this->*set)(ch, bus, on);
        ForEachGangMember(ch, GANG_FOLLOW_ROUTING, [&](UBYTE member) {
            (this->*set)(member, bus, on);
            // The member's own number for the same bus: with MIXES at 32, member 3 and bus 2 give
            // base + 98.
            InformParameterByte(UWORD(base + member * MIXES + bus), on);
        });
        // MIDI is sent for the addressed input only, not for the gang members.
        if (midi)
            SendMIDIMixOn(ch, bus, on);
    };
    auto allSwitch = [&](void (cMixer::*set)(UBYTE, UBYTE, bool), bool (sInputAttributes::*field)[NUMBER_OF_BUSES], UWORD base) {
        // For the all-inputs blocks the offset is the bus itself, since such a block has one
        // parameter for each bus.
        const UBYTE bus = UBYTE(i);
        // The loop visits each input directly, so no gang walk is needed.
        for (int input = 0; input < inputs; ++input)
        {
            // Inputs already in the wanted state are skipped, which saves both the setter and a
            // message. With 3 of 48 inputs off, an all-on command touches and reports those 3.
            if ((mInputAttributes[input].*field)[bus] == on)
                continue;
            (this->*set)(UBYTE(input), bus, on);
            InformParameterByte(UWORD(base + input * MIXES + bus), on);
        }
    };

    if (In(method, p.mRawGain, inputs * MIXES, i))
    {
        // The length is tested before the word is read; bytes after the first two are ignored.
        if (message.GetLength() < 2)
        {
            ERR_TRACE("Mixer raw gain without a word");
            return refused();
        }
        SetRawGain(UBYTE(i / MIXES), UBYTE(i % MIXES), UWORDToGain(message.GetDataBufferUWORD(0)));
    }
    else if (In(method, p.mMainGain, inputs, i))
    {
        if (!ReadGain(message, word, frames))
            return refused();
        const GAIN gain = UWORDToGain(word);
        SetMainGain(UBYTE(i), gain, frames);
        ForEachGangMember(UBYTE(i), GANG_FOLLOW_FADER, [&](UBYTE member) {
            SetMainGain(member, gain, frames);
            // Members are told in the long gain form, high byte first, so listeners learn of the
            // fade too. Word 0x1234 over 10 frames is sent as 12 34 00 0A; without a fade the last
            // two bytes are 0.
            const UBYTE bytes[] = {UBYTE(word >> 8), UBYTE(word), UBYTE(frames >> 8), UBYTE(frames)};
            InformParameter(UWORD(p.mMainGain + member), bytes, 4);
        });
        // MIDI gets the received word, which is the end of the fade, at the start of the move.
        // Using the word as it came avoids a second conversion through GAIN.
        if (mMIDIManager)
            mMIDIManager->SendMainGain(GetMIDIStripKey(UBYTE(i)), word);
    }
    else if (In(method, p.mMainOn, inputs, i))
    {
        if (!ReadSwitch(message, on))
            return refused();
        SetMainOnSwitch(UBYTE(i), on);
        // followSwitch takes the state from the captured `on`, which ReadSwitch has filled in
        // above.
        followSwitch(UBYTE(i), GANG_FOLLOW_ROUTING, &cMixer::SetMainOnSwitch, p.mMainOn);
        if (mMIDIManager)
            mMIDIManager->SendMainOn(GetMIDIStripKey(UBYTE(i)), on);
    }
    else if (In(method, p.mMainMonoOn, inputs, i))
    {
        if (!ReadSwitch(message, on))
            return refused();
        SetMainMonoOnSwitch(UBYTE(i), on);
        followSwitch(UBYTE(i), GANG_FOLLOW_ROUTING, &cMixer::SetMainMonoOnSwitch, p.mMainMonoOn);
    }
    else if (In(method, p.mMainMute, inputs, i))
    {
        // The same property that asks for MuteChanged also widens what counts as on: with it a
        // byte of 2 mutes, without it UBYTEToBool decides.
        if (!ReadSwitch(message, on, InformsMuteChange()))
            return refused();
        // The old state must be read before SetMainMute overwrites it, or the comparison at the
        // end would have nothing to compare with.
        const bool was = mInputAttributes[i].mMute;
        SetMainMute(UBYTE(i), on);
        ForEachGangMember(UBYTE(i), GANG_FOLLOW_MUTE, [&](UBYTE member) {
            SetMainMute(member, on);
            // The member's state is read back from its record, so listeners see what the setter
            // left there and not merely what was asked for.
            InformParameterByte(UWORD(p.mMainMute + member), mInputAttributes[member].mMute);
        });
        if (mMIDIManager)
            mMIDIManager->SendMute(GetMIDIStripKey(UBYTE(i)), on);
        // MuteChanged is called only for a real change of the addressed input, and after the gang
        // and MIDI have been served. Muting an input that is already muted does not call it.
        if (InformsMuteChange() && was != on)
            MuteChanged(UBYTE(i));
    }
    else if (In(method, p.mImageControl1, inputs, i) || In(method, p.mImageControl2, inputs, i))
    {
        if (!ReadPosition(message, word, frames))
            return refused();
        // Asking again for the first block tells which of the two matched. If it did not, In()
        // leaves `i` alone, so the index found in the second block survives this call.
        const bool first = In(method, p.mImageControl1, inputs, i);
        const UBYTE ch = UBYTE(i);
        // The message carries an index, the record holds index x 256: 0x80 becomes 0x8000.
        // ReadPosition has limited the index to 0xFF, so nothing is shifted out.
        const UWORD position = UWORD(word << 8);
        auto set = first ? &cMixer::SetImageControl1 : &cMixer::SetImageControl2;
        (this->*set)(mInputAttributes, ch, position, frames);
        // The gains are worked out after the new position has been handed to the setter; the other
        // way round they would be those of the old position.
        SetThisInputsGains(ch);
        // Only the first image control drives the sends that follow the pan. It passes the control
        // from the record, so the setter has to come first.
        if (first)
            UpdateFollowPan(ch, mInputAttributes[ch].mImageControl1, frames);
        // Gang members follow only a move without a fade. With a frame count, the addressed input
        // moves alone.
        if (frames == 0)
            ForEachGangMember(ch, GANG_FOLLOW_PANS, [&](UBYTE member) {
                (this->*set)(mInputAttributes, member, position, 0);
                SetThisInputsGains(member);
                // Listeners get the index as it came in the message, not the shifted value kept in
                // the record.
                InformParameterWord(UWORD((first ? p.mImageControl1 : p.mImageControl2) + member), word);
                if (first)
                    UpdateFollowPan(member, mInputAttributes[member].mImageControl1, 0);
            });
    }
    else if (In(method, p.mLCRMode, inputs, i))
    {
        // Kept as sent: a mode the pan laws do not know pans left and right
        // only, and new listeners and scenes get the mode in force.
        if (message.GetLength() < 1)
        {
            ERR_TRACE("Mixer LCR mode 0x%X without a value", method);
            return refused();
        }
        SetLCRMode(mInputAttributes, UBYTE(i), eLCRMode(message.GetDataBufferUBYTE(0)));
        // The mode alone changes no gain; the gains have to be worked out again under it.
        SetThisInputsGains(UBYTE(i));
    }
    else if (In(method, p.mDivergence, inputs, i))
    {
        if (!ReadPosition(message, word, frames))
            return refused();
        // Stored as index x 256 like the pans, and the gains are recomputed afterwards for the
        // same reason.
        const UWORD position = UWORD(word << 8);
        SetMainDivergence(mInputAttributes, UBYTE(i), position, false);
        SetThisInputsGains(UBYTE(i));
        ForEachGangMember(UBYTE(i), GANG_FOLLOW_PANS, [&](UBYTE member) {
            SetMainDivergence(mInputAttributes, member, position, false);
            SetThisInputsGains(member);
            InformParameterWord(UWORD(p.mDivergence + member), word);
        });
    }
    else if (In(method, p.mLFESend, inputs, i) || In(method, p.mNonLFELevel, inputs, i))
    {
        if (message.GetLength() < 2)
        {
            ERR_TRACE("Mixer level 0x%X without a word", method);
            return refused();
        }
        // The same second look as for the image controls: a miss keeps the index of the other
        // block, so `i` is valid for either level.
        const bool lfe = In(method, p.mLFESend, inputs, i);
        word = message.GetDataBufferUWORD(0);
        auto set = lfe ? &cMixer::SetMainLFESend : &cMixer::SetMainNonLFELevel;
        (this->*set)(UBYTE(i), UWORDToGain(word));
        ForEachGangMember(UBYTE(i), GANG_FOLLOW_ROUTING, [&](UBYTE member) {
            (this->*set)(member, UWORDToGain(word));
            InformParameterWord(UWORD((lfe ? p.mLFESend : p.mNonLFELevel) + member), word);
        });
    }
    else if (In(method, p.mPAFLState, inputs * PAFLS, i) || In(method, p.mPAFLTwin, inputs * PAFLS, i))
    {
        if (!ReadSwitch(message, on))
            return refused();
        // This block has PAFLS parameters for each input, so it is split by that count and not by
        // the number of buses.
        const UBYTE ch = UBYTE(i / PAFLS), pafl = UBYTE(i % PAFLS);
        SetPAFLState(ch, pafl, on);
        // Both blocks show the resulting state. The received block goes out
        // as the received message, so its sender hears nothing back unless
        // the change was refused: a refused key springs back, while a linked
        // peer that echoes what it hears (the other end of an online link
        // mirrors this block) gets no answer to answer again.
        const bool result = GetPAFLOn(ch, pafl);
        const UBYTE state = result ? 1 : 0;
        // The twin block is expected above the state block. The second test also covers a map
        // without a twin: its base is then 0, which any method number reaches, but 0 is not above
        // the state base.
        const bool twin = method >= p.mPAFLTwin && p.mPAFLTwin > p.mPAFLState;
        // The byte is overwritten with the resulting state before the message is passed on, so
        // listeners receive exactly 0 or 1.
        message.SetDataBufferUBYTE(state, 0);
        if (result == on)
            InformOtherObjects(message);
        else
            InformParameterByte(method, state);
        // The same offset in the block that was not addressed, so both stay in step for their
        // listeners.
        InformParameterByte(UWORD(twin ? p.mPAFLState + i : p.mPAFLTwin + i), state);
        // The message has already been dealt with above; leaving echo on would send it a second
        // time.
        echo = false;
    }
    else if (In(method, p.mGroupOn, inputs * MIXES, i))
    {
        if (!ReadSwitch(message, on))
            return refused();
        // The last argument asks for MIDI; the pre switch below passes false, as it has no MIDI
        // message here.
        busSwitch(&cMixer::SetGroupSwitch, p.mGroupOn, true);
    }
    else if (In(method, p.mAuxOn, inputs * MIXES, i))
    {
        if (!ReadSwitch(message, on))
            return refused();
        busSwitch(&cMixer::SetAuxOnSwitch, p.mAuxOn, true);
    }
    else if (In(method, p.mAuxPre, inputs * MIXES, i))
    {
        if (!ReadSwitch(message, on))
            return refused();
        busSwitch(&cMixer::SetAuxPreSwitch, p.mAuxPre, false);
    }
    else if (In(method, p.mAuxGain, inputs * MIXES, i))
    {
        if (!ReadGain(message, word, frames))
            return refused();
        const UBYTE ch = UBYTE(i / MIXES), bus = UBYTE(i % MIXES);
        const GAIN gain = UWORDToGain(word);
        SetAuxGain(ch, bus, gain, frames);
        // Members take the same gain and the same fade as the addressed input: they are set to its
        // level, not moved by the same amount.
        ForEachGangMember(ch, GANG_FOLLOW_ROUTING, [&](UBYTE member) {
            SetAuxGain(member, bus, gain, frames);
            InformObjectsOfNewAuxGainSetting(member, bus, gain, frames);
        });
        // MIDI carries the target gain at once, even when the audio is still to fade there.
        SendMIDISendLevel(ch, bus, gain);
    }
    else if (In(method, p.mAuxPan, inputs * MIXES, i))
    {
        if (!ReadPosition(message, word, frames))
            return refused();
        const UBYTE ch = UBYTE(i / MIXES), bus = UBYTE(i % MIXES);
        // A mix whose pan follows the main pan does not take a send pan of its own. The pan in
        // force is sent out instead of the echo, so a control that was moved can return to it.
        // SuppressEditorLocalDependencies() lifts this rule.
        if (!SuppressEditorLocalDependencies() && IsMixNumberFollowPanOn(bus))
        {
            InformObjectsOfNewAuxPanSetting(ch, bus, mInputAttributes[ch].mAuxPan[bus], 0);
            echo = false;
            return true;
        }
        // The position is passed on as index x 256. `echo` stays true, so the caller repeats the
        // received message while the helper informs the gang members.
        SetSendPanFromMessage(ch, bus, UWORD(word << 8), frames, false);
    }
    else if (In(method, p.mInDCAGroup, inputs * DCAS, i))
    {
        if (!ReadSwitch(message, on))
            return refused();
        const UBYTE ch = UBYTE(i / DCAS), dca = UBYTE(i % DCAS);
        // The setter takes the DCA before the input, the reverse of the bus setters. Both are
        // UBYTE, so a swapped pair would compile without complaint.
        SetDCAGroupAssign(dca, ch, on);
        ForEachGangMember(ch, GANG_FOLLOW_ROUTING, [&](UBYTE member) {
            SetDCAGroupAssign(dca, member, on);
            InformParameterByte(UWORD(p.mInDCAGroup + member * DCAS + dca), on);
        });
        if (mMIDIManager)
            mMIDIManager->SendDCAGroupAssign(GetMIDIStripKey(ch), dca, on);
    }
    else if (In(method, p.mWedge, inputs, i) || In(method, p.mIEM, inputs, i))
    {
        // TakesAnyMonitorByteAsOn() decides whether any non-zero byte switches the monitor on, for
        // both the wedge and the IEM block.
        if (!ReadSwitch(message, on, TakesAnyMonitorByteAsOn()))
            return refused();
        if (In(method, p.mWedge, inputs, i))
            SetWedgeOnSwitch(UBYTE(i), on);
        else
            SetIEMOnSwitch(UBYTE(i), on);
    }
    else if (In(method, p.mAllGroupOn, MIXES, i))
    {
        if (!ReadSwitch(message, on))
            return refused();
        // The inputs that change are reported in the per-input block, and the received message is
        // then echoed as well for listeners of the all-inputs parameter.
        allSwitch(&cMixer::SetGroupSwitch, &sInputAttributes::mGroupOn, p.mGroupOn);
    }
    else if (In(method, p.mAllAuxOn, MIXES, i))
    {
        if (!ReadSwitch(message, on))
            return refused();
        allSwitch(&cMixer::SetAuxOnSwitch, &sInputAttributes::mAuxOn, p.mAuxOn);
    }
    else if (In(method, p.mAllAuxPre, MIXES, i))
    {
        if (!ReadSwitch(message, on))
            return refused();
        allSwitch(&cMixer::SetAuxPreSwitch, &sInputAttributes::mAuxPre, p.mAuxPre);
    }
    else if (In(method, p.mMatrixOn, inputs * MIXES, i))
        echo = MessageMatrixOn(UBYTE(i / MIXES), UBYTE(i % MIXES), message);
    else if (In(method, p.mMatrixPre, inputs * MIXES, i))
        echo = MessageMatrixPre(UBYTE(i / MIXES), UBYTE(i % MIXES), message);
    else if (In(method, p.mMatrixGain, inputs * MIXES, i))
        echo = MessageMatrixGain(UBYTE(i / MIXES), UBYTE(i % MIXES), message);
    else if (In(method, p.mMatrixPan, inputs * MIXES, i))
        echo = MessageMatrixPan(UBYTE(i / MIXES), UBYTE(i % MIXES), message);
    else if (In(method, p.mAMMInput, inputs, i))
    {
        // The automatic mic mixer's own value: not repeated to anyone.
        if (ReadSwitch(message, on))
            SetAMMInputStatus(UBYTE(i), on);
        echo = false;
    }
    else if (In(method, p.mSIPSafe, inputs, i))
    {
        if (!ReadSwitch(message, on))
            return refused();
        SetSIPSafe(UBYTE(i), on);
    }
    else
    {
        // The read-only indications (muted by DCA or solo in place, total
        // gain) among them: the net object answers a write as it answers any
        // method it does not take.
        return false;
    }
    return true;
}

void cMixer::SetSendPanFromMessage(UBYTE input, UBYTE bus, UWORD position, UWORD fadeTime, bool matrix)
{
    // `position` is already index x 256 here, unlike the word in the message. The setter is given
    // the fade time and handles the addressed input.
    if (matrix)
        SetMatrixPan(mInputAttributes, input, bus, position, fadeTime);
    else
        SetAuxPan(mInputAttributes, input, bus, position, fadeTime);
    // As for the image controls, a faded move is not carried over to the gang.
    if (fadeTime != 0)
        return;
    ForEachGangMember(input, GANG_FOLLOW_PANS, [&](UBYTE member) {
        sInputAttributes &record = mInputAttributes[member];
        if (matrix && bus % 2 != 0)
            ERR_TRACE("Warning - this fn requires the mix number to be even");
        sPanXFade &pan = matrix ? record.mMatrixPan[bus] : record.mAuxPan[bus];
        // Position and target are set together, so the member stands at the new pan with no
        // distance left to fade.
        pan.mTarget = pan.mPan = position;
        // Members are written directly and not through the pan setter, so their change flag has to
        // be raised here. Each bus has its own flag, counted up from the first of the block.
        GetChangeFlags(member).Set((matrix ? FLAG_MATRIX_PAN : FLAG_AUX_PAN) + bus);
        if (matrix)
        {
            // The gains come from the record, so they are computed after the pan has been written;
            // the member's own side of a stereo pair is passed along.
            SetMatrixPanGains(mInputAttributes, member, bus, record.IsLeftSide(), true);
            InformObjectsOfNewMatrixPanSetting(member, bus, pan, 0);
        }
        else
        {
            SetAuxPanGains(mInputAttributes, member, bus, record.IsLeftSide(), true);
            InformObjectsOfNewAuxPanSetting(member, bus, pan, 0);
        }
    });
}

bool cMixer::MessageMatrixOn(UBYTE input, UBYTE bus, const cJTNetMessage &message)
{
    bool on = false;
    // The result is the caller's `echo`, so false means handled but not repeated. Calls from
    // ApplyParameter are already in range, as In() limits the offset to inputs x buses; the test
    // covers direct calls and comes before the payload is read.
    if (input >= mNumberOfInputs || bus >= NUMBER_OF_BUSES || !MixerParameters::ReadSwitch(message, on))
        return false;
    SetMatrixOnSwitch(input, bus, on);
    ForEachGangMember(input, GANG_FOLLOW_ROUTING, [&](UBYTE member) {
        SetMatrixOnSwitch(member, bus, on);
        InformObjectsOfNewMatrixOnSetting(member, bus, on);
    });
    return true;
}

bool cMixer::MessageMatrixPre(UBYTE input, UBYTE bus, const cJTNetMessage &message)
{
    bool on = false;
    if (input >= mNumberOfInputs || bus >= NUMBER_OF_BUSES || !MixerParameters::ReadSwitch(message, on))
        return false;
    // Same course as the on switch: the addressed input first, then the gang, with true asking the
    // caller for the echo.
    SetMatrixPreSwitch(input, bus, on);
    ForEachGangMember(input, GANG_FOLLOW_ROUTING, [&](UBYTE member) {
        SetMatrixPreSwitch(member, bus, on);
        InformObjectsOfNewMatrixPreSetting(member, bus, on);
    });
    return true;
}

bool cMixer::MessageMatrixGain(UBYTE input, UBYTE bus, const cJTNetMessage &message)
{
    UWORD word = 0, frames = 0;
    if (input >= mNumberOfInputs || bus >= NUMBER_OF_BUSES || !MixerParameters::ReadGain(message, word, frames))
        return false;
    const GAIN gain = UWORDToGain(word);
    SetMatrixGain(input, bus, gain, frames);
    ForEachGangMember(input, GANG_FOLLOW_ROUTING, [&](UBYTE member) {
        SetMatrixGain(member, bus, gain, frames);
        InformObjectsOfNewMatrixGainSetting(member, bus, gain, frames);
    });
    // Matrix levels go to MIDI only where the mixer asks for it, unlike aux levels, which are sent
    // without this condition.
    if (SendsMatrixLevelMIDI())
        SendMIDISendLevel(input, bus, gain);
    return true;
}

bool cMixer::MessageMatrixPan(UBYTE input, UBYTE bus, const cJTNetMessage &message)
{
    UWORD word = 0, frames = 0;
    if (input >= mNumberOfInputs || bus >= NUMBER_OF_BUSES)
        return false;
    // Tested before the payload is read, so a following mix answers with its pan in force whatever
    // the message holds. Returning false keeps the refused position from being echoed.
    if (!SuppressEditorLocalDependencies() && IsMixNumberFollowPanOn(bus))
    {
        InformObjectsOfNewMatrixPanSetting(input, bus, mInputAttributes[input].mMatrixPan[bus], 0);
        return false;
    }
    if (!MixerParameters::ReadPosition(message, word, frames))
        return false;
    SetSendPanFromMessage(input, bus, UWORD(word << 8), frames, true);
    return true;
}

bool cMixer::GetMatrixValue(UBYTE input, UBYTE bus, int block, cJTNetMessage &reply) const
{
    if (input >= mNumberOfInputs || bus >= NUMBER_OF_BUSES)
        return false;
    // `block` selects the value: 0 on, 1 pre, 2 gain, 3 pan, as GetParameterValue passes it. The
    // reply is written only when the result is true.
    const sInputAttributes &r = mInputAttributes[input];
    switch (block)
    {
    case 0:
    case 1:
        reply.SetLength(1);
        reply.SetDataBufferUBYTE(block == 0 ? r.mMatrixOn[bus] : r.mMatrixPre[bus], 0);
        return true;
    case 2:
        reply.SetLength(2);
        // This answers with mGain, while the MIDI requests further down send mTarget; the two can
        // differ during a fade.
        reply.SetDataBufferUWORD(MixerParameters::Word(r.mMatrixGain[bus].mGain), 0);
        return true;
    case 3:
        reply.SetLength(2);
        // Back from index x 256 to the index that messages carry: 0x8000 is answered as 0x80.
        reply.SetDataBufferUWORD(UWORD(r.mMatrixPan[bus].mPan >> 8), 0);
        return true;
    default:
        return false;
    }
}

bool cMixer::GetParameterValue(UWORD method, cJTNetMessage &reply) const
{
    using namespace MixerParameters;
    const sMixerParameterMap &p = GetParameterMap();
    const int inputs = mNumberOfInputs;
    int i = 0;
    // These helpers fill in the reply and return true, so a matching block can set its value and
    // leave in one statement.
    auto byte = [&](bool value) {
        reply.SetLength(1);
        reply.SetDataBufferUBYTE(value ? 1 : 0, 0);
        return true;
    };
    auto word = [&](UWORD value) {
        reply.SetLength(2);
        reply.SetDataBufferUWORD(value, 0);
        return true;
    };
    // The reverse of the shift made when a position is received. The low byte is dropped, so
    // 0x4000 and 0x4080 both read as 0x40.
    auto index = [&](UWORD position) { return word(UWORD(position >> 8)); };
    auto record = [&](int input) -> const sInputAttributes & { return mInputAttributes[input]; };
    // Raw gains are stored bus first and input second, the reverse of the order in the parameter
    // number, so the remainder comes before the quotient.
    if (In(method, p.mRawGain, inputs * MIXES, i))
        return word(Word(mRawGains[i % MIXES][i / MIXES]));
    if (In(method, p.mMainGain, inputs, i))
        return word(Word(record(i).mMainGain.mGain));
    if (In(method, p.mMainOn, inputs, i))
        return byte(record(i).mMainOn);
    if (In(method, p.mMainMonoOn, inputs, i))
        return byte(record(i).mMainMonoOn);
    if (In(method, p.mMainMute, inputs, i))
        return byte(record(i).mMute);
    if (In(method, p.mImageControl1, inputs, i))
        return index(record(i).mImageControl1.mPan);
    if (In(method, p.mImageControl2, inputs, i))
        return index(record(i).mImageControl2.mPan);
    if (In(method, p.mLCRMode, inputs, i))
    {
        reply.SetLength(1);
        reply.SetDataBufferUBYTE(UBYTE(record(i).mLCRMode), 0);
        return true;
    }
    if (In(method, p.mDivergence, inputs, i))
        return index(record(i).mDivergence);
    if (In(method, p.mLFESend, inputs, i))
        return word(Word(record(i).mLFESend));
    if (In(method, p.mNonLFELevel, inputs, i))
        return word(Word(record(i).mNonLFELevel));
    // Both PAFL blocks are answered from the same field, so they cannot disagree when read.
    if (In(method, p.mPAFLState, inputs * PAFLS, i) || In(method, p.mPAFLTwin, inputs * PAFLS, i))
        return byte(record(i / PAFLS).mPAFLOn[i % PAFLS]);
    if (In(method, p.mGroupOn, inputs * MIXES, i))
        return byte(record(i / MIXES).mGroupOn[i % MIXES]);
    if (In(method, p.mAuxOn, inputs * MIXES, i))
        return byte(record(i / MIXES).mAuxOn[i % MIXES]);
    if (In(method, p.mAuxPre, inputs * MIXES, i))
        return byte(record(i / MIXES).mAuxPre[i % MIXES]);
    if (In(method, p.mAuxGain, inputs * MIXES, i))
        return word(Word(record(i / MIXES).mAuxGain[i % MIXES].mGain));
    if (In(method, p.mAuxPan, inputs * MIXES, i))
        return index(record(i / MIXES).mAuxPan[i % MIXES].mPan);
    if (In(method, p.mInDCAGroup, inputs * DCAS, i))
        return byte(record(i / DCAS).mInDCAGroup[i % DCAS]);
    // Worked out on request and not taken from a field. This block can be read but not written:
    // ApplyParameter does not take it.
    if (In(method, p.mMutedByDCAOrSIP, inputs, i))
        return byte(IsChannelMutedByDCAOrSIP(UBYTE(i)));
    if (In(method, p.mWedge, inputs, i))
        return byte(record(i).mWedgeOn);
    if (In(method, p.mIEM, inputs, i))
        return byte(record(i).mIEMOn);
    if (In(method, p.mTotalGain, inputs, i))
        return word(Word(record(i).mTotalMainGain));
    if (In(method, p.mSIPSafe, inputs, i))
        return byte(record(i).mSIPSafe);
    if (In(method, p.mMatrixOn, inputs * MIXES, i))
        return GetMatrixValue(UBYTE(i / MIXES), UBYTE(i % MIXES), 0, reply);
    if (In(method, p.mMatrixPre, inputs * MIXES, i))
        return GetMatrixValue(UBYTE(i / MIXES), UBYTE(i % MIXES), 1, reply);
    if (In(method, p.mMatrixGain, inputs * MIXES, i))
        return GetMatrixValue(UBYTE(i / MIXES), UBYTE(i % MIXES), 2, reply);
    if (In(method, p.mMatrixPan, inputs * MIXES, i))
        return GetMatrixValue(UBYTE(i / MIXES), UBYTE(i % MIXES), 3, reply);
    // Besides unknown methods, this is reached by the all-inputs switches and the mic mixer block,
    // which can be written but have no value to read here.
    return false;
}

void cMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!GetParameterValue(sourceMethod, mMessage))
    {
        // A method without a value in the map is left to the base class.
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // The reply is built in the member mMessage, and SendReply is given no message of its own.
    // Value and source must therefore both be in place before the call, and nothing may reuse
    // mMessage in between.
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

void cMixer::InformInputSettings(UBYTE input, bool withSurround)
{
    if (input >= mNumberOfInputs)
        return;
    const sMixerParameterMap &p = GetParameterMap();
    const sInputAttributes &r = mInputAttributes[input];
    using MixerParameters::Word;
    // Where the number is built here, the base is tested first. Without the test a missing block
    // would give 0 + input, so input 5 would be reported under parameter 5, which belongs to
    // something else.
    if (p.mMainGain)
        InformParameterWord(UWORD(p.mMainGain + input), Word(r.mMainGain.mGain));
    InformObjectsOfNewMainOnSetting(input, r.mMainOn);
    InformObjectsOfNewMainMonoOnSetting(input, r.mMainMonoOn);
    InformObjectsOfNewMuteSetting(input, r.mMute);
    if (p.mMutedByDCAOrSIP)
        InformParameterByte(UWORD(p.mMutedByDCAOrSIP + input), IsChannelMutedByDCAOrSIP(input));
    InformObjectsOfNewImageControl1Setting(input, r.mImageControl1, 0);
    InformObjectsOfNewImageControl2Setting(input, r.mImageControl2, 0);
    // Without surround the LCR mode, LFE send and non-LFE level are left out; the divergence is
    // still sent.
    if (withSurround)
        InformObjectsOfNewLCRModeSetting(input, r.mLCRMode);
    // Divergence goes out as an index, so the factor 256 of the record is taken off here; the
    // image controls are handed over as whole records.
    InformObjectsOfNewDivergenceSetting(input, UBYTE(r.mDivergence >> 8));
    if (withSurround)
    {
        InformObjectsOfNewLFESendSetting(input, r.mLFESend);
        InformObjectsOfNewNonLFELevelSetting(input, r.mNonLFELevel);
    }
    if (p.mPAFLState)
        for (int pafl = 0; pafl < NUMBER_OF_PAFLS; ++pafl)
            InformParameterByte(UWORD(p.mPAFLState + input * NUMBER_OF_PAFLS + pafl), r.mPAFLOn[pafl]);
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
        InformObjectsOfNewGroupOnSetting(input, UBYTE(bus), r.mGroupOn[bus]);
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        InformObjectsOfNewAuxOnSetting(input, UBYTE(bus), r.mAuxOn[bus]);
        InformObjectsOfNewAuxPreSetting(input, UBYTE(bus), r.mAuxPre[bus]);
        // The bus loop mixes both ways of informing: only the gain builds its number here and so
        // needs the test for a missing block.
        if (p.mAuxGain)
            InformParameterWord(UWORD(p.mAuxGain + input * NUMBER_OF_BUSES + bus), Word(r.mAuxGain[bus].mGain));
        InformObjectsOfNewAuxPanSetting(input, UBYTE(bus), r.mAuxPan[bus], 0);
    }
    for (int dca = 0; dca < NUMBER_OF_DCAS; ++dca)
        InformObjectsOfNewInDCAGroupSetting(input, UBYTE(dca), r.mInDCAGroup[dca]);
    if (p.mTotalGain)
        InformParameterWord(UWORD(p.mTotalGain + input), Word(r.mTotalMainGain));
    if (p.mSIPSafe)
        InformParameterByte(UWORD(p.mSIPSafe + input), r.mSIPSafe);
}

// ------------------------------------------------------------------- MIDI in

namespace MixerParameters
{
// A missing block stays 0 instead of becoming the number of some other parameter: base 0 with
// index 7 gives 0, base 200 gives 207.
UWORD At(UWORD base, int index) { return base ? UWORD(base + index) : UWORD(0); }
} // namespace MixerParameters

void cMixer::MIDISetMainGain(UBYTE input, UWORD gainWord)
{
    if (input >= mNumberOfInputs)
        return;
    // MIDI may address either side of a stereo pair; the change is made and reported on the left
    // input. The range is checked before this because LeftInput passes a bad index through.
    const UBYTE left = LeftInput(input);
    // No fade frames: a level from MIDI is set at once. Neither the gang nor outgoing MIDI is
    // served here, unlike for a gain that arrives as a network message.
    SetMainGain(left, UWORDToGain(gainWord), 0);
    InformParameterWord(MixerParameters::At(GetMainGainParameterBase(), left), gainWord);
}

void cMixer::MIDISetMainMute(UBYTE input, bool on)
{
    if (input >= mNumberOfInputs)
        return;
    // The same route as the gain: find the left side, set it, then inform listeners under the left
    // input's number.
    const UBYTE left = LeftInput(input);
    SetMainMute(left, on);
    InformObjectsOfNewMuteSetting(left, on);
}

void cMixer::MIDISetMainOnSwitch(UBYTE input, bool on)
{
    if (input >= mNumberOfInputs)
        return;
    const UBYTE left = LeftInput(input);
    SetMainOnSwitch(left, on);
    InformObjectsOfNewMainOnSetting(left, on);
}

void cMixer::MIDISetInputGroupOn(UBYTE input, UBYTE bus, bool on)
{
    // Both indexes are checked, since a bus out of range would otherwise reach the setter and be
    // reported under a wrong number.
    if (input >= mNumberOfInputs || bus >= NUMBER_OF_BUSES)
        return;
    const UBYTE left = LeftInput(input);
    SetGroupSwitch(left, bus, on);
    InformObjectsOfNewGroupOnSetting(left, bus, on);
}

void cMixer::MIDISetInputAuxOn(UBYTE input, UBYTE bus, bool on)
{
    if (input >= mNumberOfInputs || bus >= NUMBER_OF_BUSES)
        return;
    const UBYTE left = LeftInput(input);
    SetAuxOnSwitch(left, bus, on);
    InformObjectsOfNewAuxOnSetting(left, bus, on);
}

void cMixer::MIDISetAuxGain(UBYTE input, UBYTE bus, UWORD gainWord)
{
    if (input >= mNumberOfInputs || bus >= NUMBER_OF_BUSES)
        return;
    const UBYTE left = LeftInput(input);
    SetAuxGain(left, bus, UWORDToGain(gainWord), 0);
    // The aux gain block is laid out by input and then bus, so the left input is multiplied by the
    // number of buses before the bus is added.
    InformParameterWord(MixerParameters::At(GetAuxGainParameterBase(), left * NUMBER_OF_BUSES + bus), gainWord);
}

void cMixer::MIDISetDCAGroupAssign(UBYTE dca, UBYTE input, bool on)
{
    if (input >= mNumberOfInputs || dca >= NUMBER_OF_DCAS)
        return;
    // The input is used as addressed, without going to the left side. Note the argument order: DCA
    // first in the setter, input first in the call that informs.
    SetDCAGroupAssign(dca, input, on);
    InformObjectsOfNewInDCAGroupSetting(input, dca, on);
}

void cMixer::MIDIRequestMainMute(UBYTE input)
{
    // The requests answer with the state held now and change nothing. They keep the addressed
    // input in the strip key, so the reply names the strip that was asked about.
    if (mMIDIManager && input < mNumberOfInputs)
        mMIDIManager->SendMute(GetMIDIStripKey(input), mInputAttributes[input].mMute);
}

void cMixer::MIDIRequestMainGain(UBYTE input)
{
    // The target is sent, so a request in the middle of a fade is told where the fader is going
    // and not where it is passing.
    if (mMIDIManager && input < mNumberOfInputs)
        mMIDIManager->SendMainGain(GetMIDIStripKey(input),
                                   MixerParameters::Word(mInputAttributes[input].mMainGain.mTarget));
}

void cMixer::MIDIRequestMainOn(UBYTE input)
{
    if (mMIDIManager && input < mNumberOfInputs)
        mMIDIManager->SendMainOn(GetMIDIStripKey(input), mInputAttributes[input].mMainOn);
}

void cMixer::MIDIRequestGroupOn(UBYTE input, UBYTE bus)
{
    // Only the indexes are checked here; SendMIDIMixOn makes its own tests for the manager and for
    // whether this mixer sends mix switches.
    if (input < mNumberOfInputs && bus < NUMBER_OF_BUSES)
        SendMIDIMixOn(input, bus, mInputAttributes[input].mGroupOn[bus]);
}

void cMixer::MIDIRequestAuxOn(UBYTE input, UBYTE bus)
{
    if (input < mNumberOfInputs && bus < NUMBER_OF_BUSES)
        SendMIDIMixOn(input, bus, mInputAttributes[input].mAuxOn[bus]);
}

void cMixer::MIDIRequestAuxGain(UBYTE input, UBYTE bus)
{
    // The aux level is answered with its target as well, matching what is sent when a fade begins.
    if (input < mNumberOfInputs && bus < NUMBER_OF_BUSES)
        SendMIDISendLevel(input, bus, mInputAttributes[input].mAuxGain[bus].mTarget);
}

void cMixer::MIDIRequestMatrixGain(UBYTE input, UBYTE bus)
{
    // The same condition as when a matrix gain is set: a mixer that does not send matrix levels
    // does not answer requests for them either.
    if (input < mNumberOfInputs && bus < NUMBER_OF_BUSES && SendsMatrixLevelMIDI())
        SendMIDISendLevel(input, bus, mInputAttributes[input].mMatrixGain[bus].mTarget);
}

void cMixer::SetMCASendDelta(UBYTE dca, const sChannelStripKey &mix, GAIN delta)
{
    // The mix must exist in the configuration before it is asked for its number below.
    if (dca >= NUMBER_OF_DCAS || !mMixerConfiguration.DoesMixChannelExist(mix))
        return;
    const UBYTE bus = mMixerConfiguration.GetNumberOfMixChannel(mix);
    if (bus >= NUMBER_OF_BUSES)
        return;
    const eChannelStripType type = mix.mChannelStripType;
    // The strip type decides whether the matrix or the aux sends move. Any other type of mix, a
    // group for instance, ends the call without a change.
    const bool matrix = type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL;
    if (!matrix && type != MONO_AUX_CHANNEL && type != STEREO_AUX_CHANNEL)
        return;
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        sInputAttributes &record = mInputAttributes[input];
        // Only left or mono inputs assigned to this DCA are moved. The delta is relative, so a
        // stereo pair handled from both sides could take it twice.
        if (!record.mInDCAGroup[dca] || record.IsRightSide())
            continue;
        sGainXFade &level = matrix ? record.mMatrixGain[bus] : record.mAuxGain[bus];
        // The delta is applied to the target and not to the passing gain, so a change during a
        // fade counts from where the fade would end. `level` is a reference, so reading its target
        // after the setter gives the stored result.
        const GAIN gain = GetMCAClampedGain(level.mTarget, delta);
        if (matrix)
        {
            ApplyMCAMatrixSendGain(UBYTE(input), bus, gain);
            // MIDI gets the target as the setter left it, so this has to stay after the gain has
            // been applied.
            if (SendsMatrixLevelMIDI())
                SendMIDISendLevel(UBYTE(input), bus, level.mTarget);
        }
        else
        {
            // The new level takes effect without a fade, and listeners are informed with the same
            // clamped gain that was handed to the setter.
            SetAuxGain(UBYTE(input), bus, gain, 0);
            InformParameterWord(MixerParameters::At(GetAuxGainParameterBase(), input * NUMBER_OF_BUSES + bus),
                                MixerParameters::Word(gain));
            SendMIDISendLevel(UBYTE(input), bus, level.mTarget);
        }
    }
}

void cMixer::ApplyMCAMatrixSendGain(UBYTE input, UBYTE bus, GAIN gain)
{
    // Sets and reports the gain but sends no MIDI; the caller does that, since it knows whether
    // matrix levels are wanted there.
    SetMatrixGain(input, bus, gain, 0);
    InformParameterWord(MixerParameters::At(GetMatrixGainParameterBase(), input * NUMBER_OF_BUSES + bus),
                        MixerParameters::Word(gain));
}
