/*
 * Mirrors the rack's auto mic mixer for the screens and carries their set-up changes back to it.
 * The number of AMMs, the two source points and the input table live under mStateMutex, each with
 * a dirty flag: a setter changes the value, calls SetPending and signals, and ActionTick publishes
 * it later. Incoming set-up gives way to a local change not yet sent. The other parameters are
 * decoded by kind into atomics and passed on to listeners, and Encode turns them back into a
 * payload for a new listener. Where both mutexes are held, mNetworkMutex is taken first.
 */
#include "QVTCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"

#include <QMutexLocker>

#include <algorithm>

const char *const cUIAutoMicMixerManager::OBJECT_NAME = "TouchScreen Auto Mic Mixer Manager";

namespace UIAutoMicMixerManagerDetail
{
using M = cUIAutoMicMixerManager;
namespace P = AutoMicMixerProtocol;

// How a mirrored parameter's payload reads and is stored.
enum eKind
{
    KIND_NONE,      // not mirrored (the meter block, the set-up)
    KIND_BOOL,      // one byte, any non-zero true
    KIND_BYTE,      // one byte
    KIND_WORD,      // a plain word
    KIND_GAIN,      // a gain word
    KIND_HOLD,      // a word of twice the value
    KIND_THRESHOLD  // a gain word of 16 times the value
};

// Sorts a parameter by number range, so it depends on each per-input or per-AMM group being a
// contiguous run. Both decoding and Encode go by this answer; a new parameter has to be added here
// or it is treated as not mirrored.
eKind KindOf(UWORD parameter)
{
    if (parameter >= M::P_METER && parameter < M::P_METER + M::NUMBER_OF_INPUTS)
        return KIND_GAIN;
    if (parameter >= M::P_CHANNEL_ACTIVE && parameter < M::P_CHANNEL_ACTIVE + M::NUMBER_OF_INPUTS)
        return KIND_BOOL;
    if (parameter >= M::P_PRIORITY && parameter < M::P_PRIORITY + M::NUMBER_OF_INPUTS)
        return KIND_GAIN;
    // One range covers two groups, which holds only while the chair parameters follow the solo
    // ones with nothing of another kind between.
    if (parameter >= M::P_SOLO && parameter < M::P_CHAIR + M::NUMBER_OF_INPUTS)
        return KIND_BOOL; // solo and chair
    if (parameter >= M::P_BMO && parameter < M::P_BMO + M::MAX_AMMS)
        return KIND_BOOL;
    // Spans three groups from the first bypass to the last AMM mute; a parameter of another kind
    // must not be numbered in between.
    if (parameter >= M::P_BYPASS && parameter < M::P_AMM_MUTE + M::NUMBER_OF_INPUTS)
        return KIND_BOOL; // bypass, follow fader and AMM mutes
    switch (parameter)
    {
    case M::P_GATE_DEPTH:
    case M::P_CHAIR_OVERRIDE: return KIND_GAIN;
    case M::P_HOLD_TIME: return KIND_HOLD;
    case M::P_ATTENUATION: return KIND_BYTE;
    case M::P_MODE: return KIND_BOOL;
    case M::P_SC_HPF:
    case M::P_SC_LPF: return KIND_WORD;
    case M::P_CHAIR_THRESHOLD: return KIND_THRESHOLD;
    default: return KIND_NONE;
    }
}

// Serves both as the least length accepted on receipt and as the exact length Encode writes.
int PayloadSize(eKind kind) { return kind == KIND_BOOL || kind == KIND_BYTE ? 1 : 2; }

// The rack's side of each link, in the order they are queued after the
// meter source link: {rack parameter, this object's parameter, count}.
struct sLink
{
    UWORD mRack;
    UWORD mOwn;
    int mCount;
};
// With a count above one, the n-th rack parameter is linked to the n-th own parameter, so both
// sides must number their group in the same order.
constexpr sLink LINKS[] = {
    {P::RACK_CHANNEL_ACTIVE, M::P_CHANNEL_ACTIVE, M::NUMBER_OF_INPUTS},
    {P::RACK_NUMBER_OF_AMMS, M::P_NUMBER_OF_AMMS, 1},
    {P::RACK_INPUT_ASSIGN, M::P_INPUT_ASSIGN, 1},
    {P::RACK_GATE_DEPTH, M::P_GATE_DEPTH, 1},
    {P::RACK_HOLD_TIME, M::P_HOLD_TIME, 1},
    {P::RACK_ATTENUATION, M::P_ATTENUATION, 1},
    {P::RACK_PRIORITY, M::P_PRIORITY, M::NUMBER_OF_INPUTS},
    {P::RACK_MODE, M::P_MODE, 1},
    {P::RACK_SC_HPF, M::P_SC_HPF, 1},
    {P::RACK_SC_LPF, M::P_SC_LPF, 1},
    {P::RACK_SOLO, M::P_SOLO, M::NUMBER_OF_INPUTS},
    {P::RACK_CHAIR, M::P_CHAIR, M::NUMBER_OF_INPUTS},
    {P::RACK_CHAIR_OVERRIDE, M::P_CHAIR_OVERRIDE, 1},
    {P::RACK_BMO, M::P_BMO, M::MAX_AMMS},
    {P::RACK_CHAIR_THRESHOLD, M::P_CHAIR_THRESHOLD, 1},
    {P::RACK_BYPASS, M::P_BYPASS, M::MAX_AMMS},
    {P::RACK_FOLLOW_FADER, M::P_FOLLOW_FADER, 1},
    {P::RACK_AMM_MUTE, M::P_AMM_MUTE, M::NUMBER_OF_INPUTS}};

// Index into mValues, with P_METERS at 0. A parameter below P_METERS gives a negative result,
// which GetMirroredValue turns away before indexing.
int Offset(UWORD parameter) { return int(parameter) - M::P_METERS; }
} // namespace UIAutoMicMixerManagerDetail

cUIAutoMicMixerManager::cUIAutoMicMixerManager(const std::string &rackPrefix, const char *name)
    : QObject(nullptr), cNetObject(name, NUMBER_OF_PARAMETERS, true, false)
{
    setObjectName(QString::fromLatin1(name));
    qRegisterMetaType<UBYTE>("UBYTE");
    // Set explicitly, since a default-constructed std::atomic has no defined value before C++20.
    for (std::atomic<int> &value : mValues)
        value.store(0);
    using UIAutoMicMixerManagerDetail::Offset;
    // Starting values until the rack tells its own. They are in decoded form, as EntrypointMessage
    // would store them, not as they travel in a message.
    mValues[size_t(Offset(P_GATE_DEPTH))] = DEFAULT_GATE_DEPTH;
    mValues[size_t(Offset(P_HOLD_TIME))] = DEFAULT_HOLD_TIME;
    mValues[size_t(Offset(P_MODE))] = 1;
    mValues[size_t(Offset(P_SC_HPF))] = DEFAULT_SC_HPF;
    mValues[size_t(Offset(P_SC_LPF))] = DEFAULT_SC_LPF;
    mValues[size_t(Offset(P_CHAIR_OVERRIDE))] = DEFAULT_CHAIR_OVERRIDE;
    mValues[size_t(Offset(P_CHAIR_THRESHOLD))] = DEFAULT_CHAIR_THRESHOLD;
    for (int a = 0; a < MAX_AMMS; ++a)
        mValues[size_t(Offset(UWORD(P_BMO + a)))] = 1;
    // Last, so that no value arriving over a link can be overwritten by a default.
    CreateAssignments(rackPrefix);
}

cUIAutoMicMixerManager::~cUIAutoMicMixerManager() = default;

void cUIAutoMicMixerManager::CreateAssignments(const std::string &rackPrefix)
{
    namespace P = AutoMicMixerProtocol;
    const std::string rack = rackPrefix + P::RACK_OBJECT_NAME;
    const std::string own = cNetObject::GetName();
    RequestParameterLink(rackPrefix + MeteringProtocol::GLOBAL_METERING_SOURCES_NAME, MeteringProtocol::GLOBAL_P_AMM_SOURCE, own, P_METER_SOURCE,
                         true, true);
    RequestParameterLink(rack, P::RACK_METERS, own, P_METERS, true, false);
    for (const UIAutoMicMixerManagerDetail::sLink &link : UIAutoMicMixerManagerDetail::LINKS)
        for (int n = 0; n < link.mCount; ++n)
            RequestParameterLink(rack, UWORD(link.mRack + n), own, UWORD(link.mOwn + n), true, true);
    RequestParameterLink(rack, P::RACK_PAFL_SOURCE, own, P_PAFL_SOURCE, true, true);
}

// ---------------------------------------------------------------- set-up

void cUIAutoMicMixerManager::SetPending()
{
    // Call this without holding mStateMutex. ActionTick takes this mutex first and mStateMutex
    // second, so the opposite order here could deadlock.
    QMutexLocker lock(&mNetworkMutex);
    mPending = true;
}

// Does not mark anything dirty: if no value has changed, the next tick finds no flag set and
// publishes nothing.
void cUIAutoMicMixerManager::FlushChangesToNetwork() { SetPending(); }

void cUIAutoMicMixerManager::SetAMMInput(eAMMNumber amm, UBYTE channel, sChannelStripKey key)
{
    PerformInputToAMMAssignTasks({{amm, channel, key}});
}

void cUIAutoMicMixerManager::PerformInputToAMMAssignTasks(const QList<sInputToAMMAssignTask> &tasks)
{
    {
        QMutexLocker lock(&mStateMutex);
        for (const sInputToAMMAssignTask &task : tasks)
        {
            // A bad task is skipped and the rest still apply. The channel is checked against the
            // full table width, not against the share an AMM has at present: with four AMMs
            // channel 20 is stored, but lies outside the 16 that PositionOf reaches.
            if (task.mAMM < AMM_1 || task.mAMM >= MAX_AMMS || task.mChannel >= NUMBER_OF_AMM_CHANNELS)
            {
                ERR_TRACE("Invalid AMM channel index: %d", int(task.mChannel));
                continue;
            }
            mAssignments[size_t(task.mAMM)][task.mChannel] = task.mKey;
        }
        // One flag for the whole table, because ActionTick sends it complete however many tasks
        // changed it.
        mAssignmentsDirty = true;
    }
    SetPending();
    // Emitted with no mutex held, so a connected slot can call the getters, which lock mStateMutex
    // themselves.
    emit AMMInputsChanged();
}

void cUIAutoMicMixerManager::SetNumberOfAMMs(UBYTE number)
{
    {
        QMutexLocker lock(&mStateMutex);
        // An unchanged number causes neither a message nor a signal, so a screen that writes back
        // what it was just told starts no loop.
        if (number == mNumberOfAMMs)
            return;
        mNumberOfAMMs = number;
        mNumberOfAMMsDirty = true;
    }
    SetPending();
    emit NumberOfAMMsChanged(number);
}

void cUIAutoMicMixerManager::SetAMMMeterSourcePoint(UBYTE point)
{
    {
        QMutexLocker lock(&mStateMutex);
        if (point == mMeterSourcePoint)
            return;
        mMeterSourcePoint = point;
        mMeterSourceDirty = true;
    }
    SetPending();
    emit AMMMeterSourceChanged(point);
}

void cUIAutoMicMixerManager::SetAMMInputPAFLSourcePoint(UBYTE point)
{
    {
        QMutexLocker lock(&mStateMutex);
        if (point == mPAFLSourcePoint)
            return;
        mPAFLSourcePoint = point;
        mPAFLSourceDirty = true;
    }
    SetPending();
    emit AMMInputPAFLSourceChanged(point);
}

UBYTE cUIAutoMicMixerManager::GetNumberOfAMMs() const
{
    QMutexLocker lock(&mStateMutex);
    return mNumberOfAMMs;
}

UBYTE cUIAutoMicMixerManager::GetAMMMeterSourcePoint() const
{
    QMutexLocker lock(&mStateMutex);
    return mMeterSourcePoint;
}

UBYTE cUIAutoMicMixerManager::GetAMMInputPAFLSourcePoint() const
{
    QMutexLocker lock(&mStateMutex);
    return mPAFLSourcePoint;
}

bool cUIAutoMicMixerManager::NumberOfAMMsIsValid(UBYTE number)
{
    // These numbers split the 64 channels evenly, into 64, 32 or 16 for each AMM.
    if (number == 1 || number == 2 || number == 4)
        return true;
    ERR_TRACE("Invalid number of AMMs: %d", int(number));
    return false;
}

// Tells whether changing to this number would leave an assigned input without a position. It only
// looks; nothing is unassigned here.
bool cUIAutoMicMixerManager::NumberOfAMMsWillUnassignInputs(UBYTE number) const
{
    QMutexLocker lock(&mStateMutex);
    const int current = mNumberOfAMMs;
    if (number == current)
        return false;
    // An invalid number answers true, the cautious reply for a caller that asks before changing.
    if (!NumberOfAMMsIsValid(number))
        return true;
    // With no AMMs yet no input has a position to lose, and the divisions by the current number
    // below are avoided.
    if (current == 0)
        return false;
    // Both ranges include their last value. It reads the table without locking, relying on the
    // lock taken at the top of the method.
    const auto anyAssigned = [this](int firstAMM, int lastAMM, int firstChannel, int lastChannel) {
        for (int amm = firstAMM; amm <= lastAMM && amm < MAX_AMMS; ++amm)
            for (int channel = firstChannel; channel <= lastChannel && channel < NUMBER_OF_AMM_CHANNELS; ++channel)
                if (mAssignments[size_t(amm)][size_t(channel)] != UNUSED_CHANNEL_KEY)
                    return true;
        return false;
    };
    // More AMMs means fewer channels for each. Going from 1 to 2 looks at AMM index 0, channels 32
    // to 63; going from 2 to 4 looks at AMM indexes 0 and 1, channels 16 to 31.
    if (number > current)
        return anyAssigned(0, current - 1, NUMBER_OF_AMM_CHANNELS / number, NUMBER_OF_AMM_CHANNELS / current - 1);
    // Fewer AMMs means the last ones disappear with all their channels. Going from 4 to 2 looks at
    // AMM indexes 2 and 3, channels 0 to 15.
    return anyAssigned(number, current - 1, 0, NUMBER_OF_AMM_CHANNELS / current - 1);
}

// ---------------------------------------------------------------- queries

bool cUIAutoMicMixerManager::PositionOf(int index, int &amm, int &channel) const
{
    // The caller must hold mStateMutex, as the number of AMMs is read here without locking. Zero
    // AMMs is turned away before it becomes a divisor.
    if (index < 0 || index >= NUMBER_OF_AMM_CHANNELS || mNumberOfAMMs == 0)
        return false;
    // The flat index runs through one AMM after another. With four AMMs, index 37 gives 37 / 16 =
    // AMM index 2 and 37 % 16 = channel 5.
    const int perAMM = NUMBER_OF_AMM_CHANNELS / mNumberOfAMMs;
    amm = index / perAMM;
    channel = index % perAMM;
    return amm < MAX_AMMS;
}

eAMMNumber cUIAutoMicMixerManager::GetAMMNumberFromIndex(UBYTE index) const
{
    int amm = 0;
    int channel = 0;
    bool found;
    {
        QMutexLocker lock(&mStateMutex);
        found = PositionOf(index, amm, channel);
    }
    if (!found)
    {
        ERR_TRACE("Invalid AMM channel index: %d", int(index));
        return AMM_NONE;
    }
    return eAMMNumber(amm);
}

eAMMNumber cUIAutoMicMixerManager::GetAMMNumberFromChannelStrip(sChannelStripKey key) const
{
    // Held for the whole search, so the number of AMMs and the table cannot change between two
    // positions. If a strip is assigned twice, the lowest index wins.
    QMutexLocker lock(&mStateMutex);
    for (int index = 0; index < NUMBER_OF_AMM_CHANNELS; ++index)
    {
        int amm = 0;
        int channel = 0;
        if (PositionOf(index, amm, channel) && mAssignments[size_t(amm)][size_t(channel)] == key)
            return eAMMNumber(amm);
    }
    return AMM_NONE;
}

sChannelStripKey cUIAutoMicMixerManager::GetChannelStripKeyFromIndex(UBYTE index) const
{
    int amm = 0;
    int channel = 0;
    {
        QMutexLocker lock(&mStateMutex);
        if (PositionOf(index, amm, channel))
            return mAssignments[size_t(amm)][size_t(channel)];
    }
    // Reached for an index out of range and also for any index while the number of AMMs is zero.
    // The lock is already released here.
    ERR_TRACE("Invalid AMM channel index: %d", int(index));
    return UNUSED_CHANNEL_KEY;
}

sChannelStripKey cUIAutoMicMixerManager::GetChannelStripKeyFromAMMChannel(eAMMNumber amm, UBYTE channel) const
{
    // Reads the table by AMM and channel directly, so the answer does not depend on the current
    // number of AMMs. A bad position gets the unused key without a trace.
    if (amm < AMM_1 || amm >= MAX_AMMS || channel >= NUMBER_OF_AMM_CHANNELS)
        return UNUSED_CHANNEL_KEY;
    QMutexLocker lock(&mStateMutex);
    return mAssignments[size_t(amm)][channel];
}

int cUIAutoMicMixerManager::GetMirroredValue(UWORD parameter) const
{
    // Returns the decoded value, without a mutex since the slots are atomic. A parameter out of
    // range reads as 0, which a mirrored value may also be.
    const int offset = UIAutoMicMixerManagerDetail::Offset(parameter);
    if (offset < 0 || offset >= NUMBER_OF_PARAMETERS)
        return 0;
    return mValues[size_t(offset)].load();
}

// ---------------------------------------------------------------- network

void cUIAutoMicMixerManager::ActionTick()
{
    // The tick never waits for this mutex. If a setter holds it, the pending mark stays and a
    // later tick does the work.
    if (!mNetworkMutex.tryLock())
        return;
    if (mPending)
    {
        // Held until everything is published, so a value cannot change between being sent and
        // having its dirty flag cleared.
        QMutexLocker state(&mStateMutex);
        // The number goes out ahead of the table, because the table's flat layout is worked out
        // from it.
        if (mNumberOfAMMsDirty)
        {
            mInformMessage.SetLength(1);
            mInformMessage.SetDataBufferUBYTE(mNumberOfAMMs, 0);
            Publish(P_NUMBER_OF_AMMS, mInformMessage);
            mNumberOfAMMsDirty = false;
        }
        if (mMeterSourceDirty)
        {
            mInformMessage.SetLength(1);
            mInformMessage.SetDataBufferUBYTE(mMeterSourcePoint, 0);
            Publish(P_METER_SOURCE, mInformMessage);
            mMeterSourceDirty = false;
        }
        if (mPAFLSourceDirty)
        {
            mInformMessage.SetLength(1);
            mInformMessage.SetDataBufferUBYTE(mPAFLSourcePoint, 0);
            Publish(P_PAFL_SOURCE, mInformMessage);
            mPAFLSourceDirty = false;
        }
        if (mAssignmentsDirty)
        {
            // The table always goes out whole, one word for each flat index. With two AMMs,
            // channel 3 of AMM index 1 is index 35 and fills bytes 70 and 71.
            mInformMessage.SetLength(2 * NUMBER_OF_AMM_CHANNELS);
            for (int index = 0; index < NUMBER_OF_AMM_CHANNELS; ++index)
            {
                int amm = 0;
                int channel = 0;
                // Remains in place for an index without a position and for a key that is not an
                // input channel.
                UWORD word = AutoMicMixerProtocol::UNASSIGNED_INPUT;
                if (PositionOf(index, amm, channel))
                {
                    const sChannelStripKey &key = mAssignments[size_t(amm)][size_t(channel)];
                    // Only the strip number is sent. The type is not in the message, and
                    // SetAMMInputs puts INPUT_CHANNEL back when it reads one.
                    if (key.mChannelStripType == INPUT_CHANNEL)
                        word = key.mChannelStripNumber;
                }
                mInformMessage.SetDataBufferUWORD(word, 2 * index);
            }
            Publish(P_INPUT_ASSIGN, mInformMessage);
            mAssignmentsDirty = false;
        }
        // Cleared under mNetworkMutex. A setter that changes a value from now on waits in
        // SetPending and marks it again, so its change is not lost.
        mPending = false;
    }
    mNetworkMutex.unlock();
}

void cUIAutoMicMixerManager::UnpackAndForwardMeters(const cJTNetMessage &message)
{
    // A short block updates only the whole words it carries.
    const int words = std::min<int>(NUMBER_OF_INPUTS, message.GetLength() / 2);
    // Eleven bytes give five whole meters; the odd byte is ignored and the remaining meters keep
    // their last values.
    if (words < NUMBER_OF_INPUTS)
        ERR_TRACE("AMM meter block of %d bytes carries %d meters", int(message.GetLength()), words);
    for (int channel = 0; channel < words; ++channel)
    {
        const GAIN meter = message.GetDataBufferSWORD(2 * channel);
        std::atomic<int> &stored = mValues[size_t(UIAutoMicMixerManagerDetail::Offset(UWORD(P_METER + channel)))];
        // Only a changed meter is stored and published, which keeps steady channels off the
        // network.
        if (stored.load() == meter)
            continue;
        // Stored before listeners are looked for, so that one joining later still gets the current
        // value from UpdateNewObject.
        stored.store(meter);
        const UWORD parameter = UWORD(P_METER + channel);
        if (!HasListeners(parameter))
            continue;
        mInformMessage.SetLength(2);
        // The block carries meters as signed words, but a single meter goes out as a gain word,
        // the form Encode also uses for it.
        mInformMessage.SetDataBufferUWORD(GainToUWORD(meter), 0);
        Publish(parameter, mInformMessage);
    }
}

void cUIAutoMicMixerManager::SetAMMInputs(const cJTNetMessage &message)
{
    // Unlike the meter block, a short table is refused whole, so the assignments are never a
    // mixture of old and new.
    if (message.GetLength() < 2 * NUMBER_OF_AMM_CHANNELS)
    {
        ERR_TRACE("AMM input assignment of %d bytes refused", int(message.GetLength()));
        return;
    }
    {
        QMutexLocker lock(&mStateMutex);
        // A table a screen changed that has not gone out yet is newer than
        // any the rack tells before the next tick (a new listener of the
        // rack's table has it told to every listener): it stays, and the
        // tick sends it.
        if (mAssignmentsDirty)
            return;
        for (int index = 0; index < NUMBER_OF_AMM_CHANNELS; ++index)
        {
            int amm = 0;
            int channel = 0;
            // Indexes without a position are passed over, so with no AMMs the table stays as it
            // was.
            if (!PositionOf(index, amm, channel))
                continue;
            // Compared with the unassigned mark as a whole word first; after that only the low
            // byte is used as the strip number.
            const UWORD word = message.GetDataBufferUWORD(2 * index);
            mAssignments[size_t(amm)][size_t(channel)] =
                word == AutoMicMixerProtocol::UNASSIGNED_INPUT
                    ? UNUSED_CHANNEL_KEY
                    : sChannelStripKey{INPUT_CHANNEL, UBYTE(word & 0xFF)};
        }
    }
    emit AMMInputsChanged();
}

void cUIAutoMicMixerManager::EntrypointMessage(cJTNetMessage &message)
{
    using namespace UIAutoMicMixerManagerDetail;
    const UWORD method = message.mMethod;
    switch (method)
    {
    case P_METERS: UnpackAndForwardMeters(message); return;
    case P_INPUT_ASSIGN: SetAMMInputs(message); return;
    case P_NUMBER_OF_AMMS:
    case P_METER_SOURCE:
    case P_PAFL_SOURCE:
    {
        if (message.GetLength() < 1)
        {
            ERR_TRACE("AMM set-up message 0x%X without its byte", method);
            return;
        }
        const UBYTE value = message.GetDataBufferUBYTE(0);
        // Every channel index divides by 64 / number: keep a valid one.
        if (method == P_NUMBER_OF_AMMS && !NumberOfAMMsIsValid(value))
            return;
        {
            QMutexLocker lock(&mStateMutex);
            const bool number = method == P_NUMBER_OF_AMMS;
            const bool meter = method == P_METER_SOURCE;
            // Picks the field the message is about, so one block serves all three. The reference
            // may be used only while the lock is held.
            UBYTE &stored = number ? mNumberOfAMMs : meter ? mMeterSourcePoint : mPAFLSourcePoint;
            // As with the table: a value changed here and not yet sent stays.
            if (number ? mNumberOfAMMsDirty : meter ? mMeterSourceDirty : mPAFLSourceDirty)
                return;
            stored = value;
        }
        // Signalled after the lock is released, and also when the rack repeats the value already
        // held.
        if (method == P_NUMBER_OF_AMMS)
            emit NumberOfAMMsChanged(value);
        else if (method == P_METER_SOURCE)
            emit AMMMeterSourceChanged(value);
        else
            emit AMMInputPAFLSourceChanged(value);
        return;
    }
    default: break;
    }
    // The set-up parameters have been dealt with above; what is left is either a mirrored
    // parameter or something for the base class.
    const eKind kind = KindOf(method);
    if (kind == KIND_NONE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // A longer payload is accepted, with only its first byte or word read.
    if (message.GetLength() < PayloadSize(kind))
    {
        ERR_TRACE("AMM parameter 0x%X of %d bytes refused", method, int(message.GetLength()));
        return;
    }
    int value = 0;
    switch (kind)
    {
    case KIND_BOOL: value = message.GetDataBufferUBYTE(0) != 0 ? 1 : 0; break;
    case KIND_BYTE: value = message.GetDataBufferUBYTE(0); break;
    case KIND_WORD: value = message.GetDataBufferUWORD(0); break;
    case KIND_GAIN: value = UWORDToGain(message.GetDataBufferUWORD(0)); break;
    // A word of 300 is stored as 150. The division drops the half, so 301 is stored as 150 too.
    case KIND_HOLD: value = message.GetDataBufferUWORD(0) / 2; break;
    // A gain of 160 is stored as 10; the division rounds towards zero, so -170 becomes -10.
    case KIND_THRESHOLD: value = UWORDToGain(message.GetDataBufferUWORD(0)) / 16; break;
    case KIND_NONE: break;
    }
    // Stored before the others are informed, so whoever reads the mirror in response sees the new
    // value.
    mValues[size_t(Offset(method))].store(value);
    // Passes on the message as it was received, not a version encoded again from the stored value.
    InformOtherObjects(message);
}

// The reverse of the decoding in EntrypointMessage. On false the payload is untouched. That is the
// answer for the number of AMMs, the input table and the meter block as well, which
// UpdateNewObject then leaves to the base class.
bool cUIAutoMicMixerManager::Encode(UWORD parameter, cJTNetMessage &payload) const
{
    using namespace UIAutoMicMixerManagerDetail;
    // These two are kept outside mValues and come from getters that lock mStateMutex, so the
    // caller must not hold it.
    if (parameter == P_METER_SOURCE || parameter == P_PAFL_SOURCE)
    {
        payload.SetLength(1);
        payload.SetDataBufferUBYTE(parameter == P_METER_SOURCE ? GetAMMMeterSourcePoint()
                                                               : GetAMMInputPAFLSourcePoint(),
                                   0);
        return true;
    }
    const eKind kind = KindOf(parameter);
    if (kind == KIND_NONE)
        return false;
    const int value = GetMirroredValue(parameter);
    payload.SetLength(UWORD(PayloadSize(kind)));
    switch (kind)
    {
    case KIND_BOOL:
    case KIND_BYTE: payload.SetDataBufferUBYTE(UBYTE(value), 0); break;
    case KIND_WORD: payload.SetDataBufferUWORD(UWORD(value), 0); break;
    case KIND_GAIN: payload.SetDataBufferUWORD(GainToUWORD(GAIN(value)), 0); break;
    // Doubles the stored value again: 150 goes out as 300. A rack word of 301 also comes back as
    // 300, its half having been dropped on receipt.
    case KIND_HOLD: payload.SetDataBufferUWORD(UWORD(value * 2), 0); break;
    // The scaling must match the division on receipt: a stored 10 goes out as the gain word of
    // 160.
    case KIND_THRESHOLD: payload.SetDataBufferUWORD(GainToUWORD(GAIN(value * 16)), 0); break;
    case KIND_NONE: break;
    }
    return true;
}

void cUIAutoMicMixerManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    // Gives a new listener the current value straight away. The reply is built in mMessage, apart
    // from the mInformMessage used for publishing.
    if (!Encode(sourceMethod, mMessage))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // Encode writes only length and data, so the sender is filled in here before the reply goes
    // out.
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}
