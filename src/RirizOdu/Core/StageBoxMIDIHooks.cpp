// The rack MIDI manager's incoming side: the parser's hooks, the pending
// tables they fill, the tick that applies them, and the system-exclusive
// commands.
#include "RirizOdu/Core/StageBoxMIDIManager.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/AnalogueInput.h"
#include "QVTCommon/FX/FXTapUtility.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "RirizOdu/Core/AudioCoreDM.h"
#include "RirizOdu/Core/DCALevelsAndMutes.h"
#include "RirizOdu/Core/FXMixer.h"
#include "RirizOdu/Core/FXSendMixer.h"
#include "RirizOdu/Core/HighPassFilter/HighPassFilter.h"
#include "RirizOdu/Core/InputMixer.h"
#include "RirizOdu/Core/MixMixer.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQUnit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace StageBoxMIDIHooks
{
// The strips are spread over five consecutive MIDI channels counted from the base channel, one for
// each case of GetChannelStripKey.
constexpr int CHANNELS = 5;
constexpr UBYTE GROUPS = 32;
// There are 32 DCA groups to mute or assign to, but only groups 0 to 23 take a level, a name or a
// colour by MIDI.
constexpr UBYTE LEVELLED_DCAS = 24;
constexpr UBYTE FX_SENDS = 16;
// Equaliser values are numbered 0 to 15 in one run; dividing by 4 gives the first argument of the
// EQ unit's calls and the remainder gives the second.
constexpr UBYTE PEQ_VALUES = 16;
constexpr int SYSEX_CHANNEL_AT = 8;
constexpr int SYSEX_COMMAND_AT = 9;
// ProcessSysex hands its handlers a pointer to this byte and the count of bytes from here up to
// the closing F7, so their lengths leave out the header, channel and command.
constexpr int SYSEX_DATA_AT = 10;
constexpr int CLOCKS_PER_BEAT = 24;
// A gain byte maps linearly onto the floor plus a share of the span: 0 gives 1280 and 127 gives
// 15360.
constexpr float PREAMP_GAIN_SPAN = 14080.0f;
constexpr float PREAMP_GAIN_FLOOR = 1280.0f;
constexpr UBYTE ON = 0x7F;
constexpr UBYTE OFF = 0x00;

// FX sends do not count as mixes here. PEQParameter therefore refuses them, and the value requests
// send them to the FX send mixer instead of the mix mixer.
bool IsMix(eChannelStripType type)
{
    switch (type)
    {
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
    case MAIN_CHANNEL:
        return true;
    default:
        return false;
    }
}
bool IsGroup(eChannelStripType t) { return t == MONO_GROUP_CHANNEL || t == STEREO_GROUP_CHANNEL; }
bool IsAux(eChannelStripType t) { return t == MONO_AUX_CHANNEL || t == STEREO_AUX_CHANNEL; }
bool IsMatrix(eChannelStripType t) { return t == MONO_MATRIX_CHANNEL || t == STEREO_MATRIX_CHANNEL; }
bool IsFXSend(eChannelStripType t) { return t == MONO_FX_SEND_CHANNEL || t == STEREO_FX_SEND_CHANNEL; }

// The 94 characters a name sent by MIDI may hold.
bool IsNameCharacter(char c)
{
    static constexpr char PUNCTUATION[] = "!\"`%^&*()_-+={}[]:;@'~#\\/|?<>,.";
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ')
        return true;
    // strchr also matches the terminating zero of the string it searches, so a zero byte has to be
    // ruled out first or it would pass as punctuation.
    return c != 0 && std::strchr(PUNCTUATION, c) != nullptr;
}

// Has the signature ApplyPreamp expects, so SysexPreamp can pass it by pointer. State bytes 0 to
// 63 mean off and 64 upwards on; the result is true whatever the driver does with the call.
bool SetPad(cAnalogueInputDriverBase &driver, UWORD input, UBYTE state)
{
    driver.MIDISetPad(input, state >= 64);
    return true;
}
bool SetPhantom(cAnalogueInputDriverBase &driver, UWORD input, UBYTE state)
{
    driver.MIDISetPhantomPower(input, state >= 64);
    return true;
}
} // namespace StageBoxMIDIHooks

// The subtraction is done in int so that a channel below the base gives a negative offset instead
// of wrapping to a large one. With a base of 3, channels 3 to 7 are accepted.
bool cStageBoxMIDIManager::MIDIChannelIsValid(UBYTE status) const
{
    const int offset = int(GetMIDIChannel(status)) - int(GetBaseMIDIChannel());
    return offset >= 0 && offset < StageBoxMIDIHooks::CHANNELS;
}

// Turns a MIDI channel and a note or strip number into a strip. Only the low four bits of the
// channel count, so a full status byte works too. A pair that maps to nothing gives the unused
// key, and a key that is returned may still not exist in the current configuration, so callers
// test it with IsValidForMIDI before use.
sChannelStripKey cStageBoxMIDIManager::GetChannelStripKey(UBYTE channel, UBYTE number) const
{
    using namespace MIDIManagerProtocol;
    const int offset = int(channel & 0x0F) - int(GetBaseMIDIChannel());
    const sChannelStripKey none = UNUSED_CHANNEL_KEY;
    // Groups, auxes and matrices share one numbering: mono strips come first and the next 32
    // numbers are stereo strips, counted from 0 again. NOTE_OFFSET_STEREO_MIX + 3 is therefore
    // stereo strip 3.
    auto mixKey = [&](eChannelStripType mono, eChannelStripType stereo) {
        if (number < NOTE_OFFSET_STEREO_MIX)
            return sChannelStripKey{mono, number};
        if (number < NOTE_OFFSET_STEREO_MIX + 32)
            return sChannelStripKey{stereo, UBYTE(number - NOTE_OFFSET_STEREO_MIX)};
        return none;
    };
    switch (offset)
    {
    case CHANNEL_OFFSET_INPUT:
        return number < NUMBER_OF_INPUTS ? sChannelStripKey{INPUT_CHANNEL, number} : none;
    case CHANNEL_OFFSET_GROUP:
        return mixKey(MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL);
    case CHANNEL_OFFSET_AUX:
        return mixKey(MONO_AUX_CHANNEL, STEREO_AUX_CHANNEL);
    case CHANNEL_OFFSET_MATRIX:
        return mixKey(MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL);
    case CHANNEL_OFFSET_OTHERS:
        // The limits are tested in ascending order and each test relies on the earlier ones having
        // taken the lower numbers. Moving one would let a subtraction below go negative and wrap
        // in the UBYTE cast.
        if (number < NOTE_OFFSET_STEREO_FX_SEND)
            return {MONO_FX_SEND_CHANNEL, number};
        if (number < NOTE_OFFSET_FX_RETURN)
            return {STEREO_FX_SEND_CHANNEL, UBYTE(number - NOTE_OFFSET_STEREO_FX_SEND)};
        if (number < NOTE_OFFSET_MAIN)
            return {FX_RETURN_CHANNEL, UBYTE(number - NOTE_OFFSET_FX_RETURN)};
        if (number < NOTE_OFFSET_DCA)
            return {MAIN_CHANNEL, UBYTE(number - NOTE_OFFSET_MAIN)};
        if (number < NOTE_OFFSET_DCA + StageBoxMIDIHooks::GROUPS)
            return {DCA_CHANNEL, UBYTE(number - NOTE_OFFSET_DCA)};
        return none;
    default:
        return none;
    }
}

// After this call PreampDriver uses these two pointers and no longer asks the audio core, even
// when one of them is null. They are stored as given, so the drivers must stay alive while preamp
// messages can arrive.
void cStageBoxMIDIManager::SetPreampDrivers(cAnalogueInputDriverBase *local, cAnalogueInputDriverBase *expander)
{
    mLocalPreamps = local;
    mExpanderPreamps = expander;
    mPreampDriversSet = true;
}

// Looks at an entry without consuming it. A result of 0 can mean a pending zero, nothing pending
// or no entry for this key, so it cannot serve as a test for a waiting change.
UBYTE cStageBoxMIDIManager::GetPendingValue(ePending kind, const sChannelStripKey &key, UBYTE mix) const
{
    const int index = PendingIndex(kind, key, mix);
    return index >= 0 && mPending[size_t(index)] ? mPendingValues[size_t(index)] : 0;
}

// Each entry holds one value and the latest wins: if a fader sends 10, 20 and 30 between two
// ticks, only 30 is applied. A key without an entry is dropped silently. The shared flag must be
// raised too, or UpdateSettingsFromMIDI would return without looking at the tables.
void cStageBoxMIDIManager::SetPendingValue(ePending kind, const sChannelStripKey &key, UBYTE mix, UBYTE value)
{
    const int index = PendingIndex(kind, key, mix);
    if (index < 0)
        return;
    mPending[size_t(index)] = true;
    mPendingValues[size_t(index)] = value;
    mChangesPending = true;
}

// Reading an entry clears it, so each queued value is applied once. When nothing is pending, value
// keeps what it held before, and callers must use it only after a true result.
bool cStageBoxMIDIManager::TakePending(ePending kind, const sChannelStripKey &key, UBYTE mix, UBYTE &value)
{
    const int index = PendingIndex(kind, key, mix);
    if (index < 0 || !mPending[size_t(index)])
        return false;
    mPending[size_t(index)] = false;
    value = mPendingValues[size_t(index)];
    return true;
}

namespace StageBoxMIDIHooks
{
// Counterpart of SetPendingValue for the DCA and FX send tables, which are indexed directly and
// not through PendingIndex. The caller checks the index and passes mChangesPending, so that the
// next tick looks at the tables.
void Set(cStageBoxMIDIManager::sPendingValue &entry, UBYTE value, bool &changesPending)
{
    entry.mValue = value;
    entry.mPending = true;
    changesPending = true;
}
bool Take(cStageBoxMIDIManager::sPendingValue &entry, UBYTE &value)
{
    if (!entry.mPending)
        return false;
    entry.mPending = false;
    value = entry.mValue;
    return true;
}
} // namespace StageBoxMIDIHooks

// Picks the table by strip type: DCAs and FX sends have tables of their own, and everything else
// goes through PendingIndex. ApplyDCAs and ApplyFX read the separate tables, so a new kind of
// strip needs a matching reader.
void cStageBoxMIDIManager::SetPendingMute(const sChannelStripKey &key, bool muted)
{
    using namespace StageBoxMIDIHooks;
    const eChannelStripType type = key.mChannelStripType;
    if (type == DCA_CHANNEL)
    {
        // The remainder keeps the index inside the 32 entries whatever number the key carries.
        Set(mDCAMute[key.mChannelStripNumber % GROUPS], muted, mChangesPending);
        return;
    }
    if (IsFXSend(type))
    {
        // FX sends are filed under their FX number and not their strip number, because mono and
        // stereo sends each count from 0 and would otherwise share entries.
        const UBYTE send = mConfiguration->GetFXNumberFromChannelStripKey(key);
        if (send < FX_SENDS)
            Set(mFXSendMute[send], muted, mChangesPending);
        return;
    }
    SetPendingValue(PENDING_MUTE, key, 0, muted);
}

// Mutes and unmutes arrive as notes: velocity 1 to 63 unmutes and 64 to 127 mutes. The change is
// only queued here and reaches the mixers at the next tick.
bool cStageBoxMIDIManager::ProcessNoteOn(UBYTE channel, UBYTE note, UBYTE velocity)
{
    const sChannelStripKey key = GetChannelStripKey(channel, note);
    if (!IsValidForMIDI(key))
        return false;
    // A note-on with velocity 0 is MIDI's other form of note-off. It is reported as handled but
    // changes nothing; otherwise releasing the note would unmute the strip that the press had just
    // muted.
    if (velocity == 0)
        return true;
    const bool muted = velocity >= 64;
    SetPendingMute(key, muted);
    sChannelStripKey partner{};
    // A main strip may have a paired main; both get the same value so that the two stay in step.
    if (key.mChannelStripType == MAIN_CHANNEL && GetPairedMainChannel(key, partner))
        SetPendingMute(partner, muted);
    return true;
}

bool cStageBoxMIDIManager::ProcessControlChange(UBYTE channel, UBYTE controller, UBYTE value, bool offNode)
{
    // An NRPN takes several messages: controller 99 picks the strip, 98 the parameter, and 6
    // carries the value. Each of the two sources keeps its own selection, so interleaved sequences
    // do not change each other's target. The selection stays after a value, so further values can
    // follow without repeating it.
    sNRPNState &state = offNode ? mOffNodeNRPN : mOnNodeNRPN;
    switch (controller)
    {
    case 0:
        if (value >= MAX_NUMBER_BANK_SELECTS)
            return false;
        // The bank is kept until the next bank select and takes effect only when a program change
        // arrives. Unlike the NRPN selection, it is shared by both sources.
        mBank = value;
        return true;
    case 99:
        state.mStrip = value;
        return true;
    case 98:
        state.mParameter = value;
        return true;
    case 6:
        return NewParameterValueMSB(value, state.mParameter, channel, state.mStrip);
    case 38:
        return NewParameterValueLSB(state.mParameter, channel, state.mStrip);
    default:
        return false;
    }
}

// Values are used at 7-bit resolution, so the low byte is not stored. This only tells the caller
// whether the selected strip and parameter are ones whose low byte is recognised.
bool cStageBoxMIDIManager::NewParameterValueLSB(UBYTE parameter, UBYTE channel, UBYTE strip) const
{
    using namespace MIDIManagerProtocol;
    const bool mapped = parameter == NRPN_LEVEL || parameter == NRPN_MAIN_ON || parameter == NRPN_PREAMP_GAIN ||
                        parameter == NRPN_DCA_ASSIGN;
    return mapped && IsValidForMIDI(GetChannelStripKey(channel, strip));
}

// Dispatches on the selected parameter and returns whether the message was handled here. Most
// accepted values are queued for the next tick; preamp gain is instead sent on at once and
// reported as not handled.
bool cStageBoxMIDIManager::NewParameterValueMSB(UBYTE value, UBYTE parameter, UBYTE channel, UBYTE strip)
{
    using namespace MIDIManagerProtocol;
    const sChannelStripKey key = GetChannelStripKey(channel, strip);
    // For preamp gain the message is forwarded even when the strip number names no valid strip, so
    // this case must come before the plain refusal.
    if (!IsValidForMIDI(key))
        return parameter == NRPN_PREAMP_GAIN ? (ForwardMicPreMessage(channel, strip, value), false) : false;
    if (parameter == NRPN_LEVEL)
        return MainGainMSB(value, key);
    if (parameter == NRPN_MAIN_ON)
        return MainAssignMSB(value, key);
    if (parameter == NRPN_PREAMP_GAIN)
    {
        ForwardMicPreMessage(channel, strip, value);
        return false;
    }
    if (parameter >= NRPN_PEQ_FIRST && parameter < NRPN_PEQ_FIRST + StageBoxMIDIHooks::PEQ_VALUES)
        return PEQParameter(value, parameter, key);
    if (parameter == NRPN_HPF_FREQUENCY || parameter == NRPN_HPF_IN)
    {
        if (key.mChannelStripType != INPUT_CHANNEL)
            return false;
        // The message says whether the filter is in, while the table holds whether it is bypassed,
        // so the sense is turned round: 127 stores 0 and 0 stores 1. ApplyInputs passes the stored
        // value on as the bypass state.
        if (parameter == NRPN_HPF_FREQUENCY)
            SetPendingValue(PENDING_HPF_FREQUENCY, key, 0, value);
        else
            SetPendingValue(PENDING_HPF_BYPASS, key, 0, value < 64);
        return true;
    }
    if (parameter == NRPN_DCA_ASSIGN)
        return DCAAssignMSB(value, key);
    return false;
}

// Queues a level as the raw MIDI value from 0 to 127; the Apply methods convert it with
// GetGainWordFromMIDILevel at the tick. DCAs 24 to 31 are refused since they have no level.
bool cStageBoxMIDIManager::MainGainMSB(UBYTE value, const sChannelStripKey &key)
{
    using namespace StageBoxMIDIHooks;
    const UBYTE level = std::min<UBYTE>(value, 127);
    const eChannelStripType type = key.mChannelStripType;
    if (type == DCA_CHANNEL)
    {
        if (key.mChannelStripNumber >= LEVELLED_DCAS)
            return false;
        Set(mDCALevel[key.mChannelStripNumber], level, mChangesPending);
        return true;
    }
    if (IsFXSend(type))
    {
        const UBYTE send = mConfiguration->GetFXNumberFromChannelStripKey(key);
        if (send >= FX_SENDS)
            return false;
        Set(mFXSendLevel[send], level, mChangesPending);
        return true;
    }
    SetPendingValue(PENDING_MAIN_GAIN, key, 0, level);
    sChannelStripKey partner{};
    if (type == MAIN_CHANNEL && GetPairedMainChannel(key, partner))
        SetPendingValue(PENDING_MAIN_GAIN, partner, 0, level);
    return true;
}

// Only inputs, FX returns and groups have a switch into the main mix that MIDI can set. Values of
// 64 and above turn it on.
bool cStageBoxMIDIManager::MainAssignMSB(UBYTE value, const sChannelStripKey &key)
{
    const eChannelStripType type = key.mChannelStripType;
    if (type != INPUT_CHANNEL && type != FX_RETURN_CHANNEL && !StageBoxMIDIHooks::IsGroup(type))
        return false;
    SetPendingValue(PENDING_MAIN_ON, key, 0, value > 63);
    return true;
}

// One byte carries both the group and the action: 64 plus the group number assigns and the bare
// number removes. 69 assigns the strip to group 5 and 5 takes it out again, while 100 would mean
// group 36 and is refused.
bool cStageBoxMIDIManager::DCAAssignMSB(UBYTE value, const sChannelStripKey &key)
{
    using namespace StageBoxMIDIHooks;
    const UBYTE group = UBYTE(value % 64);
    const bool assigned = value >= 64;
    const eChannelStripType type = key.mChannelStripType;
    if (group >= GROUPS || type == DCA_CHANNEL)
        return false;
    // FX sends use a table by send and group, which needs both indices in range; the group was
    // checked above and the send is checked here.
    if (IsFXSend(type))
    {
        const UBYTE send = mConfiguration->GetFXNumberFromChannelStripKey(key);
        if (send >= FX_SENDS)
            return false;
        Set(mFXSendDCA[send][group], assigned, mChangesPending);
        return true;
    }
    SetPendingValue(PENDING_DCA_ASSIGN, key, group, assigned);
    sChannelStripKey partner{};
    if (type == MAIN_CHANNEL && GetPairedMainChannel(key, partner))
        SetPendingValue(PENDING_DCA_ASSIGN, partner, group, assigned);
    return true;
}

// Expects a parameter already inside the run of 16 values, which NewParameterValueMSB has checked,
// because the subtraction below would wrap for a smaller one.
bool cStageBoxMIDIManager::PEQParameter(UBYTE value, UBYTE parameter, const sChannelStripKey &key)
{
    const eChannelStripType type = key.mChannelStripType;
    if (type != INPUT_CHANNEL && type != FX_RETURN_CHANNEL && !StageBoxMIDIHooks::IsMix(type))
        return false;
    SetPendingValue(PENDING_PEQ, key, UBYTE(parameter - MIDIManagerProtocol::NRPN_PEQ_FIRST), value);
    return true;
}

// Rebuilds the NRPN as a single control-change status followed by three controller and value
// pairs: strip, parameter and value. MIDI running status lets the later pairs leave out the status
// byte. The masks keep strip and value within the 7 bits of a data byte.
void cStageBoxMIDIManager::ForwardMicPreMessage(UBYTE channel, UBYTE strip, UBYTE value)
{
    const UBYTE bytes[] = {UBYTE(0xB0 | (channel & 0x0F)), 0x63, UBYTE(strip & 0x7F), 0x62,
                           MIDIManagerProtocol::NRPN_PREAMP_GAIN, 0x06, UBYTE(value & 0x7F)};
    Transmit(bytes, int(sizeof(bytes)));
}

// Joins the stored bank and the program into one scene number: bank 2 with program 5 is scene 261.
// The scene is published at once to listeners and does not wait for the tick. A number at or above
// the limit counts as handled but publishes nothing.
bool cStageBoxMIDIManager::ProcessProgramChange(UBYTE program)
{
    const int scene = int(mBank) * 128 + program;
    if (scene >= MIDIManagerProtocol::SCENE_LIMIT)
        return true;
    mSceneMessage.SetLength(MIDIManagerProtocol::SCENE_REPORT_LENGTH);
    mSceneMessage.SetDataBufferUWORD(UWORD(scene), 0);
    mSceneMessage.SetDataBufferUBYTE(1, 2);
    Publish(MIDIManagerProtocol::P_SCENE, mSceneMessage);
    return true;
}

// Sockets 0 to 63 belong to the local preamps and 64 to 127 to the expander, each driver counting
// its inputs from 0, so socket 70 is expander input 6. Null means no driver is available for that
// socket; input is written even then.
cAnalogueInputDriverBase *cStageBoxMIDIManager::PreampDriver(UBYTE socket, UWORD &input) const
{
    constexpr UBYTE LOCAL_SOCKETS = 64;
    input = socket < LOCAL_SOCKETS ? socket : UWORD(socket - LOCAL_SOCKETS);
    if (socket >= 2 * LOCAL_SOCKETS)
        return nullptr;
    if (mPreampDriversSet)
        return socket < LOCAL_SOCKETS ? mLocalPreamps : mExpanderPreamps;
    if (!mAudioCore)
        return nullptr;
    return socket < LOCAL_SOCKETS ? mAudioCore->GetLocalPreampDriver() : mAudioCore->GetExpanderPreampDriver();
}

// Runs the action on the driver immediately, without the pending tables. The function pointer is
// called only when a driver exists.
bool cStageBoxMIDIManager::ApplyPreamp(UBYTE socket, bool (*apply)(cAnalogueInputDriverBase &, UWORD, UBYTE),
                                       UBYTE value)
{
    UWORD input = 0;
    cAnalogueInputDriverBase *driver = PreampDriver(socket, input);
    if (!driver)
    {
        // The flag limits the trace to the first missing driver, so a stream of preamp messages
        // does not fill the log.
        if (!mPreampSeamTraced)
            TRACE("%s: no preamp driver for socket %d: preamp MIDI not handled", GetName(), int(socket));
        mPreampSeamTraced = true;
        return false;
    }
    return apply(*driver, input, value);
}

// The two data bytes are not joined into a 14-bit bend here: the first is the preamp socket and
// the second the gain. Preamps are addressed on the base channel only.
bool cStageBoxMIDIManager::ProcessPitchChange(UBYTE channel, UBYTE first, UBYTE second)
{
    if (channel != GetBaseMIDIChannel())
        return false;
    return ApplyPreamp(first,
                       [](cAnalogueInputDriverBase &driver, UWORD input, UBYTE value) {
                           using namespace StageBoxMIDIHooks;
                           // The division is in floating point and the fraction is cut off
                           // afterwards: 64 gives 7095.43 + 1280, which is stored as 8375.
                           const float gain = float(value) / 127.0f * PREAMP_GAIN_SPAN + PREAMP_GAIN_FLOOR;
                           driver.MIDISetGain(input, GAIN(std::trunc(gain)));
                           return true;
                       },
                       second);
}

// Only the timing clock is acted on. The result stays false for that too, so the caller sees every
// realtime message as not handled here.
bool cStageBoxMIDIManager::SystemRealtime(UBYTE status)
{
    if (status == 0xF8)
        MidiTimingClock();
    return false;
}

void cStageBoxMIDIManager::MidiTimingClock()
{
    using namespace StageBoxMIDIHooks;
    // A clock function can be set to supply the time in place of the monotonic one; either way the
    // arithmetic below is in milliseconds.
    const qint64 now = mClock ? mClock() : MonotonicMs();
    // The first 23 clocks only fill the ring from the front and publish nothing.
    if (mClockCount < CLOCKS_PER_BEAT - 1)
    {
        mClockTimes[size_t(mClockCount++)] = now;
        return;
    }
    // The ring holds the last 24 times, the oldest first.
    const qint64 interval = now - mClockTimes[0];
    // Once the ring is full, the oldest time is dropped by moving the rest down one place. The
    // interval has to be taken before this, because the move overwrites the time it is measured
    // from.
    if (mClockCount == CLOCKS_PER_BEAT)
        std::move(mClockTimes.begin() + 1, mClockTimes.end(), mClockTimes.begin());
    else
        ++mClockCount;
    // Stored before the checks below return, so a clock that gives no usable tempo still takes its
    // place in the ring.
    mClockTimes[size_t(CLOCKS_PER_BEAT - 1)] = now;
    // A beat shorter than the fastest tempo the system knows (a burst, or
    // clocks that straddle a millisecond) has no tempo to tell.
    if (interval < 1)
        return;
    // Adding 0.5 and rounding down gives the nearest whole number: an interval of 500 ms is 120
    // beats per minute, and 469 ms gives 127.93, which becomes 128.
    const double tempo = std::floor(60000.0 / double(interval) + 0.5);
    if (tempo > double(cFXTapUtility::GetGlobalBPMMax()))
        return;
    mTempo = UWORD(tempo);
    mTempoMessage.SetLength(2);
    mTempoMessage.SetDataBufferUWORD(mTempo, 0);
    Publish(MIDIManagerProtocol::P_TEMPO, mTempoMessage);
}

// The base class runs first, so anything its tick queues is applied in the same tick.
void cStageBoxMIDIManager::ActionTick()
{
    cMIDIManager::ActionTick();
    UpdateSettingsFromMIDI();
}

// Checks the frame and hands the bytes after the command to its handler. Names, colours and preamp
// switches act or reply at once, while send levels and send switches go into the pending tables.
// False means that the message was not for this rack or could not be carried out.
bool cStageBoxMIDIManager::ProcessSysex()
{
    using namespace MIDIManagerProtocol;
    using namespace StageBoxMIDIHooks;
    const UBYTE *bytes = GetSysexBuffer();
    const int length = GetSysexLength();
    // The message ends at its F7; every command needs its bytes before it.
    int end = 0;
    // The search is bounded by the length, so a message without its closing F7 ends with end equal
    // to length and is refused below.
    while (end < length && bytes[end] != 0xF7)
        ++end;
    // Requires at least the command byte in front of the F7, which makes the fixed offsets below
    // readable and keeps the data length from going negative. A data length of 0 is still
    // possible, so each handler checks its own minimum.
    if (end <= SYSEX_COMMAND_AT || end >= length)
        return false;
    if (bytes[1] != SYSEX_HEADER[1] || bytes[2] != SYSEX_HEADER[2] || bytes[3] != SYSEX_HEADER[3] ||
        bytes[4] != SYSEX_HEADER[4] || bytes[5] != SYSEX_HEADER[5] || !MIDIChannelIsValid(bytes[SYSEX_CHANNEL_AT]))
        return false;
    const UBYTE channel = GetMIDIChannel(bytes[SYSEX_CHANNEL_AT]);
    const UBYTE *data = bytes + SYSEX_DATA_AT;
    // With the F7 at index 12 there are two data bytes, at 10 and 11.
    const int dataLength = end - SYSEX_DATA_AT;
    switch (bytes[SYSEX_COMMAND_AT])
    {
    case SYSEX_GET_NAME:
        return SysexGetName(channel, data, dataLength);
    case SYSEX_SET_NAME:
        return SysexSetName(channel, data, dataLength);
    case SYSEX_GET_COLOUR:
        return SysexGetColour(channel, data, dataLength);
    case SYSEX_SET_COLOUR:
        return SysexSetColour(channel, data, dataLength);
    case SYSEX_GET_VALUE:
        return SysexGetValue(channel, data, dataLength);
    case SYSEX_GET_PAD:
    case SYSEX_SET_PAD:
    case SYSEX_GET_PHANTOM:
    case SYSEX_SET_PHANTOM:
        return SysexPreamp(channel, bytes[SYSEX_COMMAND_AT], data, dataLength);
    case SYSEX_SEND_LEVEL:
    case SYSEX_SEND_ON:
    {
        // The data are the source number, the destination's MIDI channel, the destination number
        // and the value. The source's channel is the message's own.
        if (dataLength < 4)
            return false;
        const sChannelStripKey source = GetChannelStripKey(channel, data[0]);
        const sChannelStripKey destination = GetChannelStripKey(data[1], data[2]);
        if (!IsValidForMIDI(source) || !IsValidForMIDI(destination))
            return false;
        // The destination is filed under its mix number, which the Apply methods later use to look
        // up its type again.
        const UBYTE mix = mConfiguration->GetNumberOfMixChannel(destination);
        const eChannelStripType from = source.mChannelStripType;
        const eChannelStripType to = destination.mChannelStripType;
        if (bytes[SYSEX_COMMAND_AT] == SYSEX_SEND_ON)
        {
            // Send switches exist only from inputs to groups and auxes; ApplyInputs is the one
            // reader of these entries.
            if (from != INPUT_CHANNEL || !(IsGroup(to) || IsAux(to)))
                return false;
            SetPendingValue(PENDING_MIX_ON, source, mix, data[3] > 63);
            return true;
        }
        const bool toSend = IsAux(to) || IsFXSend(to);
        // Auxes and FX sends take levels from inputs, groups and FX returns; matrices take them
        // from groups, auxes and mains. ApplyInputs and ApplyFX rely on this rule, because they
        // pass every queued send level to the aux gain call without looking at the destination
        // type.
        const bool accepted = (toSend && (from == INPUT_CHANNEL || IsGroup(from) || from == FX_RETURN_CHANNEL)) ||
                              (IsMatrix(to) && (IsGroup(from) || IsAux(from) || from == MAIN_CHANNEL));
        if (!accepted)
            return false;
        SetPendingValue(PENDING_SEND_LEVEL, source, mix, data[3]);
        sChannelStripKey partner{};
        if (from == MAIN_CHANNEL && GetPairedMainChannel(source, partner))
            SetPendingValue(PENDING_SEND_LEVEL, partner, mix, data[3]);
        return true;
    }
    default:
        return false;
    }
}

void cStageBoxMIDIManager::SendSysExReply(UBYTE channel, UBYTE command, const UBYTE *data, int length)
{
    SendSysEx(channel, command, data, length);
}

namespace StageBoxMIDIHooks
{
// Names and colours exist for DCAs 0 to 23 only.
bool HasNameAndColour(const sChannelStripKey &key)
{
    return key.mChannelStripType != DCA_CHANNEL || key.mChannelStripNumber < LEVELLED_DCAS;
}
} // namespace StageBoxMIDIHooks

bool cStageBoxMIDIManager::SysexGetName(UBYTE channel, const UBYTE *data, int length)
{
    if (length < 1 || !mAudioCore)
        return false;
    const sChannelStripKey key = GetChannelStripKey(channel, data[0]);
    if (!IsValidForMIDI(key) || !StageBoxMIDIHooks::HasNameAndColour(key))
        return false;
    const char *name = mAudioCore->GetChannelName(key);
    if (!name)
        return false;
    SendChannelName(key, name);
    return true;
}

// Builds the complete fixed-length name first and sets it only if every character is allowed, so a
// bad character leaves the old name whole.
bool cStageBoxMIDIManager::SysexSetName(UBYTE channel, const UBYTE *data, int length)
{
    using namespace MIDIManagerProtocol;
    if (length < 1)
        return false;
    char name[CHANNEL_NAME_BYTES + 1];
    // Filling with spaces gives short names the full length, and since a space is an allowed
    // character the padding passes the check below. Longer names are cut at CHANNEL_NAME_BYTES.
    std::memset(name, ' ', CHANNEL_NAME_BYTES);
    name[CHANNEL_NAME_BYTES] = 0;
    const int characters = std::min(length - 1, CHANNEL_NAME_BYTES);
    for (int i = 0; i < characters; ++i)
        name[i] = char(data[1 + i]);
    for (int i = 0; i < CHANNEL_NAME_BYTES; ++i)
    {
        if (!StageBoxMIDIHooks::IsNameCharacter(name[i]))
        {
            ERR_TRACE("Error in MIDI string: String contains invalid character '%c'", name[i]);
            return false;
        }
    }
    const sChannelStripKey key = GetChannelStripKey(channel, data[0]);
    // A well-formed name counts as handled even if the strip does not exist, takes no name or
    // there is no audio core; it is then simply not set.
    if (mAudioCore && IsValidForMIDI(key) && StageBoxMIDIHooks::HasNameAndColour(key))
        mAudioCore->SetChannelName(key, name);
    return true;
}

bool cStageBoxMIDIManager::SysexGetColour(UBYTE channel, const UBYTE *data, int length)
{
    if (length < 1 || !mAudioCore)
        return false;
    const sChannelStripKey key = GetChannelStripKey(channel, data[0]);
    if (!IsValidForMIDI(key) || !StageBoxMIDIHooks::HasNameAndColour(key))
        return false;
    // The mask keeps the colour within 7 bits, as a byte with the top bit set would be read as a
    // status inside the system-exclusive reply.
    const UBYTE reply[] = {data[0], UBYTE(mAudioCore->GetChannelColour(key) & 0x7F)};
    SendSysExReply(channel, MIDIManagerProtocol::SYSEX_COLOUR, reply, int(sizeof(reply)));
    return true;
}

bool cStageBoxMIDIManager::SysexSetColour(UBYTE channel, const UBYTE *data, int length)
{
    if (length < 2 || !mAudioCore)
        return false;
    const sChannelStripKey key = GetChannelStripKey(channel, data[0]);
    if (!IsValidForMIDI(key) || !StageBoxMIDIHooks::HasNameAndColour(key))
        return false;
    mAudioCore->SetChannelColour(key, data[1]);
    return true;
}

// Reads or sets a pad or phantom switch on the base channel. Setting needs the socket and a state,
// reading only the socket. A set sends no reply from here.
bool cStageBoxMIDIManager::SysexPreamp(UBYTE channel, UBYTE command, const UBYTE *data, int length)
{
    using namespace MIDIManagerProtocol;
    const bool set = command == SYSEX_SET_PAD || command == SYSEX_SET_PHANTOM;
    if (channel != GetBaseMIDIChannel() || length < (set ? 2 : 1))
        return false;
    const UBYTE socket = data[0];
    if (set)
        return ApplyPreamp(socket, command == SYSEX_SET_PAD ? StageBoxMIDIHooks::SetPad : StageBoxMIDIHooks::SetPhantom,
                           data[1]);
    UWORD input = 0;
    cAnalogueInputDriverBase *driver = PreampDriver(socket, input);
    // The null action is never called, since ApplyPreamp looks up the same missing driver and
    // returns first. This shortcut is valid only inside this branch.
    if (!driver)
        return ApplyPreamp(socket, nullptr, 0); // traces the missing driver once
    const bool pad = command == SYSEX_GET_PAD;
    const bool on = pad ? driver->MIDIGetPad(input) : driver->MIDIGetPhantomPower(input);
    const UBYTE reply[] = {socket, on ? StageBoxMIDIHooks::ON : StageBoxMIDIHooks::OFF};
    SendSysExReply(GetBaseMIDIChannel(), pad ? SYSEX_PAD : SYSEX_PHANTOM, reply, int(sizeof(reply)));
    return true;
}

// The low half of the first byte chooses the question: 9 for a mute, 11 for a strip parameter and
// 15 for a send. Apart from preamp gain, which is answered here, the request is passed to the
// object that owns the value.
bool cStageBoxMIDIManager::SysexGetValue(UBYTE channel, const UBYTE *data, int length)
{
    using namespace MIDIManagerProtocol;
    using namespace StageBoxMIDIHooks;
    if (length < 2)
        return false;
    const UBYTE kind = UBYTE(data[0] & 0x0F);
    if (kind == 0x09)
    {
        const sChannelStripKey key = GetChannelStripKey(channel, data[1]);
        if (!IsValidForMIDI(key))
            return false;
        const eChannelStripType type = key.mChannelStripType;
        const UBYTE n = key.mChannelStripNumber;
        if (type == INPUT_CHANNEL && mInputMixer)
            mInputMixer->MIDIRequestMainMute(n);
        else if (type == FX_RETURN_CHANNEL && mFXMixer)
            mFXMixer->MIDIRequestMainMute(UBYTE(2 * n));
        else if (type == DCA_CHANNEL && mDCALevelsAndMutes)
            mDCALevelsAndMutes->MIDIRequestDCAGroupMute(n);
        else if (IsMix(type) && mMixMixer)
            mMixMixer->MIDIRequestMixMute(mConfiguration->GetNumberOfMixChannel(key));
        else if (IsFXSend(type) && mFXSendMixer)
            mFXSendMixer->MIDIRequestMainMute(mConfiguration->GetFXNumberFromChannelStripKey(key));
        // A mute request for a valid strip counts as handled even when its mixer is absent; the
        // level and switch requests below return false in that case.
        return true;
    }
    if (kind == 0x0F)
        return length >= 5 && SysexGetSendValue(channel, data[1], data + 2);
    if (kind != 0x0B || length < 3)
        return false;
    const UBYTE parameter = data[1];
    const UBYTE note = data[2];
    // Must come before the strip lookup: for preamp gain the note is a socket from 0 to 127 and
    // need not match a strip.
    if (parameter == NRPN_PREAMP_GAIN)
    {
        UWORD input = 0;
        cAnalogueInputDriverBase *driver = channel == GetBaseMIDIChannel() ? PreampDriver(note, input) : nullptr;
        if (!driver)
            return false;
        SendPreampGain(note, driver->MIDIGetGain(input));
        return true;
    }
    const sChannelStripKey key = GetChannelStripKey(channel, note);
    if (!IsValidForMIDI(key))
        return false;
    const eChannelStripType type = key.mChannelStripType;
    const UBYTE n = key.mChannelStripNumber;
    if (parameter == NRPN_LEVEL)
    {
        if (type == INPUT_CHANNEL && mInputMixer)
            mInputMixer->MIDIRequestMainGain(n);
        else if (type == FX_RETURN_CHANNEL && mFXMixer)
            mFXMixer->MIDIRequestMainGain(UBYTE(2 * n));
        else if (type == DCA_CHANNEL && n < LEVELLED_DCAS && mDCALevelsAndMutes)
            mDCALevelsAndMutes->MIDIRequestDCAGroupGain(n);
        else if (IsMix(type) && mMixMixer)
            mMixMixer->MIDIRequestMixGain(mConfiguration->GetNumberOfMixChannel(key));
        else if (IsFXSend(type) && mFXSendMixer)
            mFXSendMixer->MIDIRequestMainGain(mConfiguration->GetFXNumberFromChannelStripKey(key));
        else
            return false;
        return true;
    }
    if (parameter == NRPN_MAIN_ON)
    {
        if (type == INPUT_CHANNEL && mInputMixer)
            mInputMixer->MIDIRequestMainOn(n);
        else if (type == FX_RETURN_CHANNEL && mFXMixer)
            mFXMixer->MIDIRequestMainOn(UBYTE(2 * n));
        else if (IsGroup(type) && mMixMixer)
            mMixMixer->MIDIRequestMainOn(mConfiguration->GetNumberOfMixChannel(key));
        else
            return false;
        return true;
    }
    if ((parameter == NRPN_HPF_FREQUENCY || parameter == NRPN_HPF_IN) && type == INPUT_CHANNEL && mAudioCore)
    {
        cHighPassFilter *filter = mAudioCore->GetInputHPFUnit(n);
        if (!filter)
            return false;
        if (parameter == NRPN_HPF_FREQUENCY)
            filter->NotifyMIDIHPFFreq();
        else
            filter->NotifyMIDIHPFBypass();
        return true;
    }
    if (parameter >= NRPN_PEQ_FIRST && parameter < NRPN_PEQ_FIRST + PEQ_VALUES && mAudioCore)
    {
        // Mains have no EQ that MIDI asks for.
        cParametricEQUnit *unit = nullptr;
        if (type == FX_RETURN_CHANNEL)
            unit = mAudioCore->GetFXReturnParametricEQUnit(n);
        else if (type == INPUT_CHANNEL)
            unit = mAudioCore->GetInputParametricEQUnit(n);
        else if (IsGroup(type) || IsAux(type) || IsMatrix(type))
            unit = mAudioCore->GetMixParametricEQUnit(mConfiguration->GetNumberOfMixChannel(key));
        if (!unit)
            return false;
        // Splits the number as the setters do: 6 asks for value 2 of group 1.
        const UBYTE index = UBYTE(parameter - NRPN_PEQ_FIRST);
        unit->MIDIRequestPEQParameter(UBYTE(index / 4), UBYTE(index % 4));
        return true;
    }
    return false;
}

// pair holds the source number, the destination's MIDI channel and the destination number, and the
// caller has already checked that all three are there. The reply is left to the mixer that owns
// the send.
bool cStageBoxMIDIManager::SysexGetSendValue(UBYTE channel, UBYTE command, const UBYTE *pair)
{
    using namespace MIDIManagerProtocol;
    using namespace StageBoxMIDIHooks;
    if (command != SYSEX_SEND_LEVEL && command != SYSEX_SEND_ON)
        return false;
    const sChannelStripKey source = GetChannelStripKey(channel, pair[0]);
    const sChannelStripKey destination = GetChannelStripKey(pair[1], pair[2]);
    if (!IsValidForMIDI(source) || !IsValidForMIDI(destination))
        return false;
    const eChannelStripType from = source.mChannelStripType;
    const eChannelStripType to = destination.mChannelStripType;
    const UBYTE mix = mConfiguration->GetNumberOfMixChannel(destination);
    if (command == SYSEX_SEND_ON)
    {
        if (from != INPUT_CHANNEL || !(IsGroup(to) || IsAux(to)))
        {
            ERR_TRACE("Unhandled ChannelStripType: %d,  %d", int(from), int(to));
            return false;
        }
        if (!mInputMixer)
            return false;
        // The input mixer has separate requests for group and aux switches, both taking the mix
        // number and not the strip number.
        if (IsGroup(to))
            mInputMixer->MIDIRequestGroupOn(source.mChannelStripNumber, mix);
        else
            mInputMixer->MIDIRequestAuxOn(source.mChannelStripNumber, mix);
        return true;
    }
    const bool toSend = IsAux(to) || IsFXSend(to);
    const bool toMatrix = IsMatrix(to);
    if (from == INPUT_CHANNEL && (toSend || toMatrix) && mInputMixer)
    {
        if (toSend)
            mInputMixer->MIDIRequestAuxGain(source.mChannelStripNumber, mix);
        else
            mInputMixer->MIDIRequestMatrixGain(source.mChannelStripNumber, mix);
        return true;
    }
    if (from == FX_RETURN_CHANNEL && toSend && mFXMixer)
    {
        mFXMixer->MIDIRequestAuxGain(UBYTE(2 * source.mChannelStripNumber), mix);
        return true;
    }
    // From here on the source is itself a mix and is named by its mix number. An input or FX
    // return that was not served above fails both tests and ends in false.
    const UBYTE sourceMix = mConfiguration->GetNumberOfMixChannel(source);
    if (IsGroup(from) && toSend && mMixMixer)
    {
        mMixMixer->MIDIRequestAuxGain(sourceMix, mix);
        return true;
    }
    if ((IsGroup(from) || IsAux(from) || from == MAIN_CHANNEL) && toMatrix && mMixMixer)
    {
        mMixMixer->MIDIRequestMatrixGain(sourceMix, mix);
        return true;
    }
    return false;
}

// Moves queued values to the mixers and filters once a tick, and skips the scan of the tables when
// nothing has arrived.
void cStageBoxMIDIManager::UpdateSettingsFromMIDI()
{
    if (!mChangesPending)
        return;
    // Lowered before the values are applied, so that a value queued while they are being applied
    // raises it again and is picked up at the next tick. Clearing it afterwards would lose that
    // signal.
    mChangesPending = false;
    ApplyInputs();
    ApplyMixes();
    ApplyDCAs();
    ApplyFX();
}

// In these conditions the entry is taken first and the mixer tested second. A value for an absent
// mixer is thus used up, and does not stay behind to be applied later along with some unrelated
// change.
void cStageBoxMIDIManager::ApplyInputs()
{
    using namespace StageBoxMIDIHooks;
    UBYTE v = 0;
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        const sChannelStripKey key{INPUT_CHANNEL, UBYTE(i)};
        const UBYTE input = UBYTE(i);
        if (TakePending(PENDING_MUTE, key, 0, v) && mInputMixer)
            mInputMixer->MIDISetMainMute(input, v != 0);
        if (TakePending(PENDING_MAIN_GAIN, key, 0, v) && mInputMixer)
            mInputMixer->MIDISetMainGain(input, GetGainWordFromMIDILevel(v));
        for (int mix = 0; mix < NUMBER_OF_MIXES; ++mix)
        {
            if (!TakePending(PENDING_MIX_ON, key, UBYTE(mix), v) || !mInputMixer)
                continue;
            // The destination's type is looked up now and not when the message came in. If the mix
            // is neither an aux nor a group by this time, the value has been taken and is dropped.
            const eChannelStripType type = mConfiguration->GetChannelStripTypeFromMixNumber(UBYTE(mix));
            if (IsAux(type))
                mInputMixer->MIDISetInputAuxOn(input, UBYTE(mix), v != 0);
            else if (IsGroup(type))
                mInputMixer->MIDISetInputGroupOn(input, UBYTE(mix), v != 0);
        }
        for (int group = 0; group < GROUPS; ++group)
            if (TakePending(PENDING_DCA_ASSIGN, key, UBYTE(group), v) && mInputMixer)
                mInputMixer->MIDISetDCAGroupAssign(UBYTE(group), input, v != 0);
        if (TakePending(PENDING_MAIN_ON, key, 0, v) && mInputMixer)
            mInputMixer->MIDISetMainOnSwitch(input, v != 0);
        // Input send levels are queued for auxes and FX sends only, so one call serves them all
        // and no type test is needed.
        for (int mix = 0; mix < NUMBER_OF_MIXES; ++mix)
            if (TakePending(PENDING_SEND_LEVEL, key, UBYTE(mix), v) && mInputMixer)
                mInputMixer->MIDISetAuxGain(input, UBYTE(mix), GetGainWordFromMIDILevel(v));
        cParametricEQUnit *eq = mAudioCore ? mAudioCore->GetInputParametricEQUnit(input) : nullptr;
        for (int peq = 0; peq < PEQ_VALUES; ++peq)
            if (TakePending(PENDING_PEQ, key, UBYTE(peq), v) && eq)
                eq->MIDISetPEQParameter(UBYTE(peq / 4), UBYTE(peq % 4), v);
        cHighPassFilter *filter = mAudioCore ? mAudioCore->GetInputHPFUnit(input) : nullptr;
        if (TakePending(PENDING_HPF_FREQUENCY, key, 0, v) && filter)
            filter->MIDISetHPFFreqParameter(v);
        if (TakePending(PENDING_HPF_BYPASS, key, 0, v) && filter)
            filter->MIDISetHPFBypassed(v != 0);
    }
}

// Walks the mixes by bus number and turns each into its strip key, because the tables are keyed by
// strip while the mix mixer is addressed by bus.
void cStageBoxMIDIManager::ApplyMixes()
{
    using namespace StageBoxMIDIHooks;
    UBYTE v = 0;
    for (int m = 0; m < NUMBER_OF_MIXES; ++m)
    {
        const UBYTE mix = UBYTE(m);
        const sChannelStripKey key = mConfiguration->GetChannelStripKeyFromMixNumber(mix);
        // The right bus of a stereo strip shares its left bus's entries.
        if (key.mChannelStripType == NO_CHANNEL_STRIP || mConfiguration->GetNumberOfMixChannel(key) != mix)
            continue;
        cMixMixer *mixer = mMixMixer;
        if (TakePending(PENDING_MUTE, key, 0, v) && mixer)
            mixer->MIDISetMixMute(mix, v != 0);
        if (TakePending(PENDING_MAIN_GAIN, key, 0, v) && mixer)
            mixer->MIDISetMixGain(mix, GetGainWordFromMIDILevel(v));
        for (int group = 0; group < GROUPS; ++group)
            if (TakePending(PENDING_DCA_ASSIGN, key, UBYTE(group), v) && mixer)
                mixer->MIDISetDCAGroupAssign(UBYTE(group), mix, v != 0);
        if (TakePending(PENDING_MAIN_ON, key, 0, v) && mixer)
            mixer->MIDISetMainOnSwitch(mix, v != 0);
        for (int d = 0; d < NUMBER_OF_MIXES; ++d)
        {
            if (!TakePending(PENDING_SEND_LEVEL, key, UBYTE(d), v) || !mixer)
                continue;
            // The mixer has different calls for sends to auxes and to matrices, so the
            // destination's present type decides. FX sends go through the aux call.
            const eChannelStripType type = mConfiguration->GetChannelStripTypeFromMixNumber(UBYTE(d));
            if (IsAux(type) || IsFXSend(type))
                mixer->MIDISetAuxGain(mix, UBYTE(d), GetGainWordFromMIDILevel(v));
            else if (IsMatrix(type))
                mixer->MIDISetMatrixGain(mix, UBYTE(d), GetGainWordFromMIDILevel(v));
        }
        cParametricEQUnit *eq = mAudioCore ? mAudioCore->GetMixParametricEQUnit(mix) : nullptr;
        for (int peq = 0; peq < PEQ_VALUES; ++peq)
            if (TakePending(PENDING_PEQ, key, UBYTE(peq), v) && eq)
                eq->MIDISetPEQParameter(UBYTE(peq / 4), UBYTE(peq % 4), v);
    }
}

void cStageBoxMIDIManager::ApplyDCAs()
{
    using namespace StageBoxMIDIHooks;
    UBYTE v = 0;
    for (int d = 0; d < GROUPS; ++d)
    {
        if (Take(mDCAMute[size_t(d)], v) && mDCALevelsAndMutes)
            mDCALevelsAndMutes->MIDISetDCAGroupMute(UBYTE(d), v != 0);
        // The range is tested before Take, so that the level table is not read for groups 24 to
        // 31, which have a mute only.
        if (d < LEVELLED_DCAS && Take(mDCALevel[size_t(d)], v) && mDCALevelsAndMutes)
            mDCALevelsAndMutes->MIDISetDCAGroupGain(UBYTE(d), GetGainWordFromMIDILevel(v));
    }
}

// Handles two separate sets: FX returns, whose entries are found by strip key, and FX sends, whose
// own tables are indexed by FX number.
void cStageBoxMIDIManager::ApplyFX()
{
    using namespace StageBoxMIDIHooks;
    UBYTE v = 0;
    for (int r = 0; r < NUMBER_OF_FX_RETURNS; ++r)
    {
        const sChannelStripKey key{FX_RETURN_CHANNEL, UBYTE(r)};
        // The FX mixer is addressed by the first of the return's two channels, while the tables
        // and the equaliser use the return number itself.
        const UBYTE channel = UBYTE(2 * r);
        if (TakePending(PENDING_MUTE, key, 0, v) && mFXMixer)
            mFXMixer->MIDISetMainMute(channel, v != 0);
        if (TakePending(PENDING_MAIN_GAIN, key, 0, v) && mFXMixer)
            mFXMixer->MIDISetMainGain(channel, GetGainWordFromMIDILevel(v));
        for (int group = 0; group < GROUPS; ++group)
            if (TakePending(PENDING_DCA_ASSIGN, key, UBYTE(group), v) && mFXMixer)
                mFXMixer->MIDISetDCAGroupAssign(UBYTE(group), channel, v != 0);
        if (TakePending(PENDING_MAIN_ON, key, 0, v) && mFXMixer)
            mFXMixer->MIDISetMainOnSwitch(channel, v != 0);
        for (int mix = 0; mix < NUMBER_OF_MIXES; ++mix)
            if (TakePending(PENDING_SEND_LEVEL, key, UBYTE(mix), v) && mFXMixer)
                mFXMixer->MIDISetAuxGain(channel, UBYTE(mix), GetGainWordFromMIDILevel(v));
        cParametricEQUnit *unit = mAudioCore ? mAudioCore->GetFXReturnParametricEQUnit(UBYTE(r)) : nullptr;
        for (int peq = 0; peq < PEQ_VALUES; ++peq)
            if (TakePending(PENDING_PEQ, key, UBYTE(peq), v) && unit)
                unit->MIDISetPEQParameter(UBYTE(peq / 4), UBYTE(peq % 4), v);
    }
    // FX sends have only a mute, a level and DCA assignments to apply. The index is the FX number
    // stored by the setters, so it goes to the mixer unchanged.
    for (int s = 0; s < FX_SENDS; ++s)
    {
        const UBYTE send = UBYTE(s);
        if (Take(mFXSendMute[send], v) && mFXSendMixer)
            mFXSendMixer->MIDISetMainMute(send, v != 0);
        if (Take(mFXSendLevel[send], v) && mFXSendMixer)
            mFXSendMixer->MIDISetMainGain(send, GetGainWordFromMIDILevel(v));
        for (int group = 0; group < GROUPS; ++group)
            if (Take(mFXSendDCA[send][size_t(group)], v) && mFXSendMixer)
                mFXSendMixer->MIDISetDCAGroupAssign(UBYTE(group), send, v != 0);
    }
}
