// The automatic mic mixer's message entry: lengths checked, parameters
// dispatched, the single settings stored.
#include "RirizOdu/Core/AutoMicMixer.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"

namespace AutoMicMixerMessagesDetail
{
namespace P = AutoMicMixerProtocol;
// The number of consecutive parameter numbers, counted from RACK_METERS, that EntrypointMessage
// takes as the mixer's own.
constexpr int IN_PARAMETERS = P::RACK_PARAMETERS;

// Turns a parameter number into its offset from RACK_METERS. That offset is the n which
// NeededLength, HandleParameter and HandleSingleSetting compare.
constexpr int N(UWORD parameter) { return parameter - P::RACK_METERS; }

// The payload a parameter needs; 0 for those without.
int NeededLength(int n)
{
    // Half-open range test: with a count of 8, offsets N(base) to N(base) + 7 match and N(base) +
    // 8 does not.
    const auto in = [n](UWORD base, int count) { return n >= N(base) && n < N(base) + count; };
    if (n == N(P::RACK_METERS))
        return 2 * P::NUMBER_OF_INPUTS;
    if (n == N(P::RACK_INPUT_ASSIGN))
        return 2 * P::NUMBER_OF_AMM_CHANNELS;
    if (n == N(P::RACK_STATUS))
        return P::STATUS_LENGTH;
    if (n == N(P::RACK_GATE_DEPTH) || n == N(P::RACK_HOLD_TIME) || in(P::RACK_PRIORITY, P::NUMBER_OF_INPUTS) ||
        n == N(P::RACK_SC_HPF) || n == N(P::RACK_SC_LPF) || n == N(P::RACK_CHAIR_OVERRIDE) ||
        in(P::RACK_RELAY, P::NUMBER_OF_INPUTS) || n == N(P::RACK_CHAIR_THRESHOLD) ||
        in(P::RACK_FADER_GAIN, P::NUMBER_OF_INPUTS))
        return 2;
    // Any other offset must bring at least one byte, which lets HandleSingleSetting read byte 0
    // without a test of its own.
    return 1;
}

// Snaps small gains around zero to exactly zero: 51 and -51 become 0, while 52 passes unchanged.
// SetPriorityLevel compares the snapped value, so jitter around the centre of a control is not
// taken as a change.
GAIN PriorityFromWord(UWORD word)
{
    const GAIN gain = UWORDToGain(word);
    return gain >= -51 && gain <= 51 ? GAIN(0) : gain;
}

// The word is centred on 0x8000 and counts 16 to one step of sensitivity. 0x8050 is 80 above the
// centre and gives 5; the division drops remainders, so 0x800F gives 0.
int SensitivityFromWord(UWORD word) { return SWORD(UWORD(word - 0x8000)) / 16; }
} // namespace AutoMicMixerMessagesDetail

// A payload longer than needed passes, and the surplus is ignored. A short one is traced and the
// caller has to drop it.
bool cAutoMicMixer::CheckLength(const cJTNetMessage &message, int needed)
{
    if (message.GetLength() >= needed)
        return true;
    ERR_TRACE("%s: parameter 0x%04X of %d bytes refused, %d needed", GetName(), unsigned(message.mMethod),
              int(message.GetLength()), needed);
    return false;
}

void cAutoMicMixer::EntrypointMessage(cJTNetMessage &message)
{
    using namespace AutoMicMixerMessagesDetail;
    const UWORD method = message.mMethod;
    if (method >= P::RACK_METERS && method < P::RACK_METERS + IN_PARAMETERS)
    {
        // The handlers read their payload without checking its length again, so a short message
        // has to stop here. It is dropped without an answer to the sender.
        const int n = method - P::RACK_METERS;
        if (CheckLength(message, NeededLength(n)))
            HandleParameter(message, n);
        return;
    }
    // Copying the defaults to the current store goes straight to the base class, without asking
    // HandleStoreMethod. Other methods reach the base class only when HandleStoreMethod does not
    // take them.
    if (method == M_ALL_COPY_DEFAULT_TO_CURRENT_STORE || !HandleStoreMethod(message))
        cNetObject::EntrypointMessage(message);
}

// Tells USBSetup that mPersistent holds something new. Call it after the change is stored and with
// mMembersMutex released: USBSetup takes mFlushMutex first and mMembersMutex inside it, so the
// opposite nesting here could deadlock.
void cAutoMicMixer::RaiseFlush()
{
    std::lock_guard<std::mutex> lock(mFlushMutex);
    mFlush = true;
}

// Merges the dirty members of a set prepared elsewhere into mPersistent. The inner block ends the
// members lock before RaiseFlush takes the other mutex.
void cAutoMicMixer::Commit(sCrossThreadMembers &temporary)
{
    {
        std::lock_guard<std::mutex> lock(mMembersMutex);
        mPersistent->GetDirtyMembers(temporary);
    }
    RaiseFlush();
}

// Picks the handler for an offset whose length is already checked. Handlers for ranges get the
// index within the range, so offset N(RACK_PRIORITY) + 3 becomes input 3. Meters and relays are
// only passed on to the other objects, and the AMM mutes are left to the base class.
void cAutoMicMixer::HandleParameter(cJTNetMessage &message, int n)
{
    using namespace AutoMicMixerMessagesDetail;
    const auto in = [n](UWORD base, int count) { return n >= N(base) && n < N(base) + count; };
    if (n == N(P::RACK_METERS) || in(P::RACK_RELAY, NUMBER_OF_INPUTS))
        InformOtherObjects(message);
    else if (in(P::RACK_CHANNEL_ACTIVE, NUMBER_OF_INPUTS))
        SetActiveIPsOnSyscall(message, n - N(P::RACK_CHANNEL_ACTIVE));
    else if (n == N(P::RACK_NUMBER_OF_AMMS))
        SetNumberOfAMMsOnSyscall(message);
    else if (n == N(P::RACK_INPUT_ASSIGN))
        SetAMMChannelsOnSyscall(message);
    else if (in(P::RACK_PRIORITY, NUMBER_OF_INPUTS))
        SetPriorityLevel(message, n - N(P::RACK_PRIORITY));
    else if (n == N(P::RACK_SC_HPF) || n == N(P::RACK_SC_LPF))
        SetHPFFreq(message, n == N(P::RACK_SC_LPF));
    else if (in(P::RACK_SOLO, NUMBER_OF_INPUTS))
        SetChannelSoloFromMessage(message, n - N(P::RACK_SOLO));
    else if (in(P::RACK_CHAIR, NUMBER_OF_INPUTS))
        SetChairChannelFromMessage(message, n - N(P::RACK_CHAIR));
    else if (in(P::RACK_BMO, MAX_AMMS))
        SetBMO(message, n - N(P::RACK_BMO));
    else if (in(P::RACK_BYPASS, MAX_AMMS))
        SetBypass(message, n - N(P::RACK_BYPASS));
    else if (in(P::RACK_AMM_MUTE, NUMBER_OF_INPUTS))
        cNetObject::EntrypointMessage(message);
    else if (in(P::RACK_FADER_GAIN, NUMBER_OF_INPUTS))
        SetAMMFaderGain(message, n - N(P::RACK_FADER_GAIN));
    else if (in(P::RACK_DCA_MUTE, NUMBER_OF_INPUTS))
        SetChannelMute(message, n - N(P::RACK_DCA_MUTE), true);
    else if (in(P::RACK_CHANNEL_MUTE, NUMBER_OF_INPUTS))
        SetChannelMute(message, n - N(P::RACK_CHANNEL_MUTE), false);
    else if (n == N(P::RACK_STATUS))
        SetStatus(message, true);
    else if (n == N(P::RACK_PAFL_SOURCE))
        SetAMMInputPAFLSource(message);
    else
        HandleSingleSetting(message, n);
}

// Works in three stages: refuse bad values, store under the lock, then notify with the lock
// released. An offset that matches no setting returns without a notification.
void cAutoMicMixer::HandleSingleSetting(cJTNetMessage &message, int n)
{
    using namespace AutoMicMixerMessagesDetail;
    sCrossThreadMembers &set = *mPersistent;
    // One-byte parameters get 0 here and never use it; NeededLength has ensured two bytes for the
    // settings that read the word.
    const UWORD word = message.GetLength() >= 2 ? message.GetDataBufferUWORD(0) : 0;
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    // Values that would index past a table are refused; the sender's
    // control gets the value in use back.
    if (n == N(P::RACK_ATTENUATION) && byte > 2)
    {
        ERR_TRACE("Unhandled mAttenPerOpenMic: %d", int(byte));
        Inform(P::RACK_ATTENUATION);
        return;
    }
    // Sensitivity runs from 1 to 10 because it indexes ChairThresholdLookUp less one. 0x80A0 gives
    // 10 and is taken, 0x80B0 gives 11 and is refused.
    if (n == N(P::RACK_CHAIR_THRESHOLD) && (SensitivityFromWord(word) < 1 || SensitivityFromWord(word) > 10))
    {
        ERR_TRACE("AMM - Invalid chair sensitivity: %d", SensitivityFromWord(word));
        Inform(P::RACK_CHAIR_THRESHOLD);
        return;
    }
    bool changed = false;
    bool rewriteInputGains = false;
    {
        std::lock_guard<std::mutex> lock(mMembersMutex);
        // Writes through the field pointer only when the value differs, so a repeated setting
        // neither marks the store changed nor raises a flush.
        const auto store = [&changed](auto *field, auto value) {
            if (*field != value)
            {
                *field = value;
                changed = true;
            }
        };
        // Of the settings below, the hold time is stored at half the word sent: 300 becomes 150.
        // The largest word, 65535, becomes 32767 and still fits the signed field.
        if (n == N(P::RACK_GATE_DEPTH))
            store(set.mOffAttenuation, SWORD(UWORDToGain(word)));
        else if (n == N(P::RACK_HOLD_TIME))
            store(set.mHoldTime, SWORD(word >> 1));
        else if (n == N(P::RACK_ATTENUATION))
            store(set.mAttenPerOpenMic, byte);
        else if (n == N(P::RACK_MODE))
            store(set.mMode, UBYTE(byte ? 1 : 0));
        else if (n == N(P::RACK_CHAIR_OVERRIDE))
            store(set.mChairDuck, SWORD(UWORDToGain(word)));
        else if (n == N(P::RACK_CHAIR_THRESHOLD))
        {
            const int sensitivity = SensitivityFromWord(word);
            store(set.mChairSensitivity, SWORD(sensitivity));
            // The threshold is derived from the sensitivity and set under the same lock, so the
            // hardware side cannot take over one without the other. Sensitivity 1 reads entry 0.
            set.mChairThresholdGain = ChairThresholdLookUp[sensitivity - 1];
        }
        else if (n == N(P::RACK_FOLLOW_FADER))
        {
            store(set.mFollowFader, UBYTE(byte ? 1 : 0));
            rewriteInputGains = changed;
        }
        else
            return;
    }
    // This waits until the block above has released mMembersMutex, as RaiseFlush requires.
    if (changed)
    {
        MarkChanged();
        RaiseFlush();
    }
    if (rewriteInputGains)
        for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
            WriteAMMInputGainFromLocal(set, input);
    // Sent even when nothing changed, so the other objects see each accepted setting confirmed.
    InformOtherObjects(message);
}

// Serves both side-chain filters; low selects the low-pass frequency. No flush is raised, because
// the coefficients are written from here directly and do not travel through mHardware.
void cAutoMicMixer::SetHPFFreq(const cJTNetMessage &message, bool low)
{
    UWORD *field = low ? mLPFFrequency : mHPFFrequency;
    const UWORD word = message.GetDataBufferUWORD(0);
    if (*field != word)
    {
        *field = word;
        MarkChanged();
        UpdateAndCalculateSCCoeffsOnSyscall();
    }
    InformOtherObjects(message);
}

void cAutoMicMixer::SetAMMInputPAFLSource(const cJTNetMessage &message)
{
    const SBYTE point = message.GetDataBufferSBYTE(0);
    // Only these four source points are accepted. The byte is read as signed, so anything above
    // 127 turns negative and is refused too.
    if (point != 0 && point != 3 && point != 4 && point != 7)
    {
        ERR_TRACE("Unhandled PAFL Source Point %d", int(point));
        return;
    }
    if (*mPAFLSource != UBYTE(point))
    {
        *mPAFLSource = UBYTE(point);
        MarkChanged();
    }
    InformOtherObjects(message);
}

void cAutoMicMixer::SetPriorityLevel(cJTNetMessage &message, int input)
{
    const GAIN gain = AutoMicMixerMessagesDetail::PriorityFromWord(message.GetDataBufferUWORD(0));
    sCrossThreadMembers &set = *mPersistent;
    if (set.mPriority[input] != gain)
    {
        MarkChanged();
        {
            std::lock_guard<std::mutex> lock(mMembersMutex);
            set.mPriority[input] = gain;
            // The table flag goes up under the same lock as the value, so a takeover on the
            // hardware side never finds the one without the other.
            set.mTableDirty[sCrossThreadMembers::TABLE_PRIORITY] = true;
        }
        RaiseFlush();
    }
    InformOtherObjects(message);
}

// Any nonzero byte counts as on. A request matching the stored value is simply confirmed,
// whichever AMM it names, since there is nothing to change.
void cAutoMicMixer::SetBMO(cJTNetMessage &message, int amm)
{
    sCrossThreadMembers &set = *mPersistent;
    const UBYTE value = message.GetDataBufferUBYTE(0) ? 1 : 0;
    if (set.mBMO[amm] == value)
    {
        InformOtherObjects(message);
        return;
    }
    // An AMM beyond the number in use cannot be switched. The sender gets the stored value back so
    // that its control returns to it.
    if (amm >= *set.mNumberOfAMMs)
    {
        InformBool(message.mMethod, set.mBMO[amm] != 0);
        return;
    }
    MarkChanged();
    {
        std::lock_guard<std::mutex> lock(mMembersMutex);
        set.mBMO[amm] = value;
        set.mTableDirty[sCrossThreadMembers::TABLE_BMO] = true;
    }
    RaiseFlush();
    InformOtherObjects(message);
}
