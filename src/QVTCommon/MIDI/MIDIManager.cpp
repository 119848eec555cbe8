#include "QVTCommon/MIDI/MIDIManager.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/FileEventLogger/EventLogger.h"
#include "QVTCommon/MIDI/AbstractMIDISendReceiver.h"

#include <QtAlgorithms>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <typeinfo>

namespace MIDIManager
{
constexpr UBYTE SYSEX_START = 0xF0;
constexpr UBYTE SYSEX_END = 0xF7;
constexpr UBYTE TUNE_REQUEST = 0xF6;

bool IsStatus(UBYTE byte) { return (byte & 0x80) != 0; }

// Real-time bytes may stand anywhere in a stream, even inside a message.
bool IsRealtime(UBYTE byte) { return byte >= 0xF8; }

// The real-time bytes MIDI defines; F9 and FD are left undefined.
bool IsDefinedRealtime(UBYTE byte) { return IsRealtime(byte) && byte != 0xF9 && byte != 0xFD; }

// Where the next status byte from `at` is, or `length`; eight bytes a step
// through the long data runs of a system exclusive.
int FirstStatus(const UBYTE *bytes, int at, int length)
{
    constexpr uint64_t STATUS_BITS = 0x8080808080808080ULL;
    for (uint64_t word; length - at >= 8; at += 8)
    {
        std::memcpy(&word, bytes + at, sizeof(word));
        if (const uint64_t status = word & STATUS_BITS)
        {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
            // The lowest set bit is the first byte's in memory.
            return at + int(qCountTrailingZeroBits(status) / 8);
#else
            break;
#endif
        }
    }
    while (at < length && !IsStatus(bytes[at]))
        ++at;
    return at;
}

// Data bytes of a channel message: one for program change and channel
// pressure, two for the others.
int ChannelDataLength(UBYTE status)
{
    const UBYTE kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// What a byte in a status position starts. The kinds up to
// SYSTEM_COMMON_TWO are messages of a fixed length, DataLength data bytes
// after the status; the message parser tests them first.
enum eKind : UBYTE
{
    CHANNEL_ONE,
    CHANNEL_TWO,
    SYSTEM_COMMON_ONE,
    SYSTEM_COMMON_TWO,
    REALTIME,
    SYSTEM_EXCLUSIVE,
    INVALID,
    OTHER, // data, F6, F7
};

constexpr int DataLength(eKind kind)
{
    return kind == CHANNEL_ONE || kind == SYSTEM_COMMON_ONE ? 1 : 2;
}

constexpr eKind KindOf(int byte)
{
    if (byte < 0x80)
        return OTHER;
    if (byte < 0xF0)
        return (byte & 0xF0) == 0xC0 || (byte & 0xF0) == 0xD0 ? CHANNEL_ONE : CHANNEL_TWO;
    switch (byte)
    {
    case 0xF0:
        return SYSTEM_EXCLUSIVE;
    case 0xF1:
    case 0xF3:
        return SYSTEM_COMMON_ONE;
    case 0xF2:
        return SYSTEM_COMMON_TWO;
    case 0xF4:
    case 0xF5:
    case 0xF9:
    case 0xFD:
        return INVALID;
    case 0xF6:
    case 0xF7:
        return OTHER;
    default:
        return REALTIME;
    }
}

struct sKindTable
{
    eKind mKinds[256];
    constexpr sKindTable() : mKinds()
    {
        for (int byte = 0; byte < 256; ++byte)
            mKinds[byte] = KindOf(byte);
    }
    constexpr eKind operator[](UBYTE byte) const { return mKinds[byte]; }
};
constexpr sKindTable KIND;

// The hook of a channel message (80 to EF) and of F1 to F3.
constexpr UWORD ChannelHook(UBYTE status) { return UWORD(1u << ((status >> 4) - 8)); }
constexpr UWORD CommonHook(UBYTE status) { return UWORD(1u << (7 + (status & 0x0F))); }
static_assert(ChannelHook(0x80) == cMIDIManager::NOTE_OFF_HOOK && ChannelHook(0xEF) == cMIDIManager::PITCH_CHANGE_HOOK,
              "channel hooks follow their status bytes");
static_assert(CommonHook(0xF1) == cMIDIManager::MTC_QUARTER_FRAME_HOOK &&
                  CommonHook(0xF3) == cMIDIManager::SONG_SELECT_HOOK,
              "system-common hooks follow their status bytes");

// What the pass-through scan does with a status byte of a manager without
// its hook: a message of PASS_ONE or PASS_TWO data bytes, a real-time byte,
// a system exclusive; anything else goes the parser's long way.
enum ePass : UBYTE
{
    PASS_REALTIME,
    PASS_ONE,
    PASS_TWO,
    PASS_SYSTEM_EXCLUSIVE,
    PASS_NOT,
};

struct sScan
{
    int mAt;
    UBYTE mRunningStatus;
    int mRunStart; // [mRunStart, mAt) is passed on and not yet written
};

// A channel or system-common message of `dataLength` data bytes from
// `data` with a few real-time bytes inside and nothing else: writes the
// run [runStart, at), then the real-time bytes and the message, the order
// the parser's long way writes them in. Answers where the message ends, or
// -1 (nothing written) when it is not such a one.
template <class tWrite>
int PassAroundRealtime(const UBYTE *payload, int length, int runStart, int at, int data, int dataLength,
                       UBYTE status, tWrite &write)
{
    constexpr int MOST_INSIDE = 8;
    UBYTE bytes[MOST_INSIDE + 3];
    UBYTE message[3] = {status, 0, 0};
    int inside = 0;
    int taken = 0;
    int end = data;
    while (taken < dataLength)
    {
        if (end >= length)
            return -1;
        const UBYTE byte = payload[end++];
        if (!IsStatus(byte))
            message[1 + taken++] = byte;
        else if (IsDefinedRealtime(byte) && inside < MOST_INSIDE)
            bytes[inside++] = byte;
        else
            return -1;
    }
    if (at > runStart)
        write(payload + runStart, at - runStart);
    const int first = data > at ? 0 : 1;
    const int count = 1 + dataLength - first;
    std::memcpy(bytes + inside, message + first, size_t(count));
    write(bytes, inside + count);
    return end;
}

// From `at`, past every message no hook is offered, as the parser would
// take them one by one: whole ones go on as they came, in one run from
// `runStart` that is left to the caller to write; a message with real-time
// bytes inside is written as the parser's long way writes it, after the
// run. It stops three bytes short of the end, so a message's data are
// always in the payload, and leaves the last few and anything else to the
// parser. With `hooked`, a hook may write to the port later, so a system
// exclusive starts a write of its own, as it does in the parser.
template <class tWrite>
Q_ALWAYS_INLINE sScan ScanPassing(const UBYTE *passing, const UBYTE *payload, int length, int at, int runStart,
                                  UBYTE runningStatus, bool hooked, tWrite write)
{
    const bool realtimePasses = passing[0xF8] == PASS_REALTIME;
    // Branches, not arithmetic, on what a byte is: on a stream of a few
    // repeating shapes they are foreseen, where arithmetic would wait for
    // each load. What the running status passes as is kept at hand.
    UBYTE runningPass = passing[runningStatus];
    const int last = length - 3;
    while (at <= last)
    {
        const UBYTE byte = payload[at];
        UBYTE status = runningStatus;
        UBYTE pass = runningPass;
        int data = at;
        if (IsStatus(byte))
        {
            status = byte;
            pass = passing[byte];
            ++data;
        }
        if (pass == PASS_TWO || pass == PASS_ONE)
        {
            // Both data bytes are in the payload; the second counts for two.
            const unsigned pair = unsigned(payload[data]) | unsigned(payload[data + 1]) << 8;
            if (pair & (pass == PASS_TWO ? 0x8080u : 0x0080u))
            {
                const int end =
                    realtimePasses ? PassAroundRealtime(payload, length, runStart, at, data, pass, status, write) : -1;
                if (end < 0)
                    break;
                at = runStart = end;
            }
            else
            {
                at = data + pass;
            }
            runningStatus = status;
            runningPass = pass;
        }
        else if (pass == PASS_REALTIME)
        {
            at = data;
        }
        else if (pass == PASS_SYSTEM_EXCLUSIVE)
        {
            const int end = FirstStatus(payload, data, length);
            if (end >= length || payload[end] != SYSEX_END || end + 1 - at > cMIDIManager::PARSE_BUFFER_SIZE)
                break;
            if (hooked && at > runStart)
            {
                write(payload + runStart, at - runStart);
                runStart = at;
            }
            at = end + 1;
            runningStatus = 0;
            runningPass = PASS_NOT;
        }
        else
        {
            break;
        }
    }
    return {at, runningStatus, runStart};
}
} // namespace MIDIManager

cMIDIManager::cMIDIManager(const char *name, cAbstractMIDISendReceiver *port, UWORD numberOfParameters)
    : cMIDIManager(name, port, numberOfParameters, cHookSet::Overridden(NO_HOOKS, typeid(cMIDIManager)))
{
}

cMIDIManager::cMIDIManager(const char *name, cAbstractMIDISendReceiver *port, UWORD numberOfParameters,
                           cHookSet hooks)
    : cNetObject(name, numberOfParameters, true, false)
    , mPort(port)
    , mHooks(hooks.Hooks())
    , mHooksNamedClass(hooks.NamedClass())
    , mHooksChecked(hooks.NamedClass() == nullptr)
{
    BuildPassTable();
    // Reserved once: a tick of running-status messages can double in size
    // when each gets its status byte back.
    mEcho.reserve(MAX_ECHO_LENGTH + 1);
}

void cMIDIManager::CheckHooksNamed()
{
    mHooksChecked = true;
    if (typeid(*this) == *mHooksNamedClass)
        return;
    ERR_TRACE("%s: its hooks were read off %s, not its own class, so they are unknown: every hook is called",
              GetName() != nullptr ? GetName() : "A MIDI manager", mHooksNamedClass->name());
    mHooks = EVERY_HOOK;
    BuildPassTable();
}

void cMIDIManager::BuildPassTable()
{
    using namespace MIDIManager;
    mScans = false;
    for (int status = 0; status < 256; ++status)
    {
        UBYTE pass = PASS_NOT;
        const eKind kind = KIND[UBYTE(status)];
        if (kind <= CHANNEL_TWO && !Offered(ChannelHook(UBYTE(status))))
            pass = kind == CHANNEL_ONE ? PASS_ONE : PASS_TWO;
        else if ((kind == SYSTEM_COMMON_ONE || kind == SYSTEM_COMMON_TWO) && !Offered(CommonHook(UBYTE(status))))
            pass = kind == SYSTEM_COMMON_ONE ? PASS_ONE : PASS_TWO;
        else if (kind == REALTIME && !Offered(SYSTEM_REALTIME_HOOK))
            pass = PASS_REALTIME;
        else if (kind == SYSTEM_EXCLUSIVE && !Offered(SYSTEM_EXCLUSIVE_HOOK))
            pass = PASS_SYSTEM_EXCLUSIVE;
        mPassing[status] = pass;
        mScans = mScans || pass != PASS_NOT;
    }
}

// Every owner holds it through tNetObjectPtr, which takes it out of the
// router before this runs.
cMIDIManager::~cMIDIManager() = default;

UBYTE cMIDIManager::GetExpectedSysCommonLength(UBYTE status)
{
    switch (status)
    {
    case 0xF1:
    case 0xF3:
        return 2;
    case 0xF2:
        return 3;
    case MIDIManager::TUNE_REQUEST:
        return 1;
    default:
        return 0;
    }
}

void cMIDIManager::ActionTick()
{
    if (IsDisabled() || !mPort)
        return;
    const unsigned short count = std::min<unsigned short>(mPort->GetData(mReceiveBuffer), PARSE_BUFFER_SIZE);
    for (unsigned short i = 0; i < count; ++i)
        ProcessMessage(mReceiveBuffer[i]);
    FlushEcho();
}

void cMIDIManager::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case MIDIManagerProtocol::P_SURFACE_MIDI:
        // Parsed here only: a derived manager's own handling is for the
        // node's MIDI parameter.
        cMIDIManager::OffNodeMessage(message);
        InformOtherObjects(message);
        break;
    case MIDIManagerProtocol::P_MIDI:
        OffNodeMessage(message);
        InformOtherObjects(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cMIDIManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != MIDIManagerProtocol::P_MIDI_CHANNEL)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(mBaseChannel, 0);
    SendReply(connectionId, handle, destinationMethod);
}

void cMIDIManager::TxMIDIData(const UBYTE *data, UWORD length)
{
    if (mPort && data && length)
        mPort->SendData(data, length);
}

void cMIDIManager::SendOffNodeMessage(const UBYTE *data, UWORD length)
{
    if (!HasListeners(MIDIManagerProtocol::P_MIDI))
        return;
    mOutgoing.SetLength(length);
    if (length)
        std::memcpy(mOutgoing.GetDataBuffer(), data, length);
    Publish(MIDIManagerProtocol::P_MIDI, mOutgoing);
}

void cMIDIManager::SendAtOnce(UBYTE byte) { SendOffNodeMessage(&byte, 1); }

void cMIDIManager::FlushEcho()
{
    if (mEcho.empty())
        return;
    SendOffNodeMessage(mEcho.data(), UWORD(mEcho.size()));
    mEcho.clear();
}

void cMIDIManager::EchoOffNodeMessage()
{
    if (mEcho.size() + mParseLength > size_t(MAX_ECHO_LENGTH))
        FlushEcho();
    mEcho.insert(mEcho.end(), mParseBuffer, mParseBuffer + mParseLength);
}

bool cMIDIManager::DispatchChannelMessage(UBYTE status, UBYTE first, UBYTE second, bool offNode)
{
    return Dispatch(status, first, second, offNode);
}

Q_ALWAYS_INLINE bool cMIDIManager::Dispatch(UBYTE status, UBYTE first, UBYTE second, bool offNode)
{
    if (!Offered(MIDIManager::ChannelHook(status)))
        return false;
    const UBYTE channel = GetMIDIChannel(status);
    if ((status & 0xF0) == 0xC0)
        return MIDIChannelIsBaseChannel(status) && ProcessProgramChange(first);
    if (!MIDIChannelIsValid(status))
        return false;
    switch (status & 0xF0)
    {
    case 0x80:
        return ProcessNoteOff(channel, first, second);
    case 0x90:
        return ProcessNoteOn(channel, first, second);
    case 0xA0:
        return ProcessPolyphonicKeyPressure(channel, first, second);
    case 0xB0:
        return ProcessControlChange(channel, first, second, offNode);
    case 0xD0:
        return ProcessChannelPressure(channel, first);
    case 0xE0:
        return ProcessPitchChange(channel, first, second);
    default:
        return false;
    }
}

bool cMIDIManager::ProcessSysCommon() { return DispatchSysCommon(mParseBuffer); }

Q_ALWAYS_INLINE bool cMIDIManager::DispatchCommon(UBYTE status, UBYTE first, UBYTE second)
{
    if (!Offered(MIDIManager::CommonHook(status)))
        return false;
    switch (status)
    {
    case 0xF1:
        return ProcessMTCQFrame(first);
    case 0xF2:
        return ProcessSongPositionPointer(first, second);
    default:
        return ProcessSongSelect(first);
    }
}

bool cMIDIManager::DispatchSysCommon(const UBYTE *bytes)
{
    switch (bytes[0])
    {
    case 0xF1:
    case 0xF2:
    case 0xF3:
        return DispatchCommon(bytes[0], bytes[1], bytes[2]);
    case MIDIManager::TUNE_REQUEST:
        return OfferTuneRequest();
    default:
        return false;
    }
}

bool cMIDIManager::OfferTuneRequest() { return Offered(TUNE_REQUEST_HOOK) && TuneRequest(); }

bool cMIDIManager::OfferRealtime(UBYTE byte) { return Offered(SYSTEM_REALTIME_HOOK) && SystemRealtime(byte); }

bool cMIDIManager::OfferSysex() { return Offered(SYSTEM_EXCLUSIVE_HOOK) && ProcessSysex(); }

void cMIDIManager::ProcessMessage(UBYTE byte)
{
    using namespace MIDIManager;
    if (!mHooksChecked)
        CheckHooksNamed();
    if (!IsStatus(byte))
    {
        const UBYTE runningStatus = mParseBuffer[0];
        if (runningStatus == 0)
            return;
        if (runningStatus >= SYSEX_START && !mInSysex && !mInSysCommon)
            return;
        // mParseLength stays below the buffer: collecting stops when it
        // reaches the end, and other messages are three bytes at most.
        mParseBuffer[mParseLength++] = byte;
        if (mInSysex)
        {
            // An over-long system exclusive is abandoned; the rest of it
            // is ignored as data without a status.
            if (mParseLength >= PARSE_BUFFER_SIZE)
                mInSysex = false;
            return;
        }
        if (mInSysCommon)
        {
            if (mParseLength >= mExpectedSysCommonLength)
            {
                if (!ProcessSysCommon())
                    EchoOffNodeMessage();
                mInSysCommon = false;
                mParseLength = 1;
            }
            return;
        }
        if (mParseLength < 1 + ChannelDataLength(runningStatus))
            return;
        if (!DispatchChannelMessage(runningStatus, mParseBuffer[1], mParseLength > 2 ? mParseBuffer[2] : 0, false))
            EchoOffNodeMessage();
        mParseLength = 1;
        return;
    }

    if (byte < SYSEX_START)
    {
        mParseBuffer[0] = byte;
        mParseLength = 1;
        mInSysex = false;
        mInSysCommon = false;
        return;
    }
    if (IsRealtime(byte))
    {
        if (!OfferRealtime(byte))
            SendAtOnce(byte);
        return;
    }
    switch (byte)
    {
    case SYSEX_START:
        mParseBuffer[0] = byte;
        mParseLength = 1;
        mInSysex = true;
        mInSysCommon = false;
        return;
    case SYSEX_END:
        if (!mInSysex)
            return;
        mParseBuffer[mParseLength++] = byte;
        mInSysex = false;
        std::memcpy(mSysexBuffer, mParseBuffer, mParseLength);
        mSysexLength = mParseLength;
        if (!OfferSysex())
            EchoOffNodeMessage();
        return;
    case 0xF1:
    case 0xF2:
    case 0xF3:
        mParseBuffer[0] = byte;
        mParseLength = 1;
        mInSysex = false;
        mInSysCommon = true;
        mExpectedSysCommonLength = GetExpectedSysCommonLength(byte);
        return;
    default:
        // F4, F5 and F6 go on alone; data after them has no status.
        mParseBuffer[0] = byte;
        mParseLength = 1;
        mInSysex = false;
        mInSysCommon = false;
        EchoOffNodeMessage();
        return;
    }
}

bool cMIDIManager::OffNodeRealtime(UBYTE byte)
{
    if (!OfferRealtime(byte))
        TxMIDIData(&byte, 1);
    return true;
}

bool cMIDIManager::ProcessSystemExclusive(const cJTNetMessage &message, UWORD &position, UWORD &count)
{
    const UBYTE *payload = message.GetDataBuffer();
    while (position < message.GetLength())
    {
        if (count >= PARSE_BUFFER_SIZE)
            return false;
        const UBYTE byte = payload[position];
        mSysexBuffer[count++] = byte;
        if (!MIDIManager::IsStatus(byte))
        {
            ++position;
            continue;
        }
        if (byte != MIDIManager::SYSEX_END)
            return true;
        ++position;
        mSysexLength = count;
        return OfferSysex();
    }
    return false;
}

// From the byte after the F0 at `at`; answers the first byte not taken, or
// -1 when the rest of the payload is to be dropped. The position comes back
// by value so the caller's stays in a register across the hooks' calls.
int cMIDIManager::HandleOffNodeSystemExclusive(const UBYTE *payload, int length, int at)
{
    using namespace MIDIManager;
    mSysexBuffer[0] = SYSEX_START;
    UWORD count = 1;
    // Past the buffer the message is no longer collected but passed on
    // as it came, in runs between the real-time bytes taken out of it.
    bool overLong = false;
    int runStart = at;
    auto passRun = [&](int end) {
        if (end > runStart)
            TxMIDIData(payload + runStart, UWORD(end - runStart));
    };
    auto becomeOverLong = [&] {
        overLong = true;
        TxMIDIData(mSysexBuffer, count);
        runStart = at;
    };
    while (at < length)
    {
        // A run of data bytes, copied while it fits.
        const int end = FirstStatus(payload, at, length);
        if (!overLong)
        {
            const int fits = std::min(end - at, PARSE_BUFFER_SIZE - int(count));
            std::memcpy(mSysexBuffer + count, payload + at, size_t(fits));
            count = UWORD(count + fits);
            at += fits;
            if (at < end)
                becomeOverLong();
        }
        at = end;
        if (at >= length)
            break;
        const UBYTE byte = payload[at];
        if (IsDefinedRealtime(byte))
        {
            if (overLong)
                passRun(at);
            OffNodeRealtime(byte);
            runStart = ++at;
            continue;
        }
        if (byte != SYSEX_END)
        {
            // Another status ends it unfinished: dropped, and that byte
            // starts the next message. An over-long one already went on.
            if (overLong)
                passRun(at);
            return at;
        }
        if (!overLong && count >= PARSE_BUFFER_SIZE)
            becomeOverLong();
        ++at;
        if (overLong)
        {
            passRun(at);
            return at;
        }
        mSysexBuffer[count++] = byte;
        mSysexLength = count;
        if (!OfferSysex())
            TxMIDIData(mSysexBuffer, count);
        return at;
    }
    if (overLong)
        passRun(at);
    else
        TxMIDIData(mSysexBuffer, count);
    return -1;
}

void cMIDIManager::OffNodeMessage(const cJTNetMessage &message)
{
    using namespace MIDIManager;
    if (!mHooksChecked)
        CheckHooksNamed();
    const int length = message.GetLength();
    if (IsDisabled() || length == 0)
        return;
    const UBYTE *payload = message.GetDataBuffer();
    // Unhandled messages that follow one another in the payload go to the
    // port in one write; anything written another way flushes them first,
    // so the port sees the order of the payload. No run is pending while
    // its end is before the payload.
    int passStart = -1;
    int passEnd = -1;
    auto flush = [&] {
        if (passEnd > passStart)
            TxMIDIData(payload + passStart, UWORD(passEnd - passStart));
        passStart = passEnd = -1;
    };
    auto pass = [&](int start, int end) {
        if (passEnd == start)
        {
            passEnd = end;
            return;
        }
        flush();
        passStart = start;
        passEnd = end;
    };
    UBYTE runningStatus = 0;
    int at = 0;
    while (at < length)
    {
        // Messages no hook is offered go on as they came, in one scan.
        if (mScans)
        {
            // A pending run that ends here goes on in the scan's; one that
            // ends before is written before anything the scan writes.
            int runStart = at;
            if (passEnd == at)
            {
                runStart = passStart;
                passStart = passEnd = -1;
            }
            const sScan scan = ScanPassing(mPassing, payload, length, at, runStart, runningStatus, mHooks != NO_HOOKS,
                                           [&](const UBYTE *bytes, int count) {
                                               flush();
                                               TxMIDIData(bytes, UWORD(count));
                                           });
            if (scan.mAt > scan.mRunStart)
                pass(scan.mRunStart, scan.mAt);
            at = scan.mAt;
            runningStatus = scan.mRunningStatus;
            if (at >= length)
                break;
        }
        const int start = at;
        UBYTE status = payload[at];
        const bool explicitStatus = IsStatus(status);
        if (explicitStatus)
        {
            ++at;
        }
        else
        {
            if (runningStatus == 0)
                break;
            status = runningStatus;
        }
        const eKind kind = KIND[status];

        // Nearly every message is whole, with nothing between its bytes:
        // taken straight from the payload. Anything else goes the long way
        // below.
        if (kind <= SYSTEM_COMMON_TWO)
        {
            const int dataLength = DataLength(kind);
            if (length - at >= dataLength)
            {
                const UBYTE first = dataLength > 0 ? payload[at] : 0;
                const UBYTE second = dataLength == 2 ? payload[at + 1] : 0;
                if (!IsStatus(UBYTE(first | second)))
                {
                    runningStatus = status;
                    at += dataLength;
                    const bool handled = kind <= CHANNEL_TWO ? Dispatch(status, first, second, true)
                                                              : DispatchCommon(status, first, second);
                    if (!handled)
                        pass(start, at);
                    continue;
                }
            }
        }
        else if (kind == REALTIME)
        {
            if (!OfferRealtime(status))
                pass(start, at);
            continue;
        }
        else if (kind == SYSTEM_EXCLUSIVE)
        {
            runningStatus = 0;
            flush();
            // Whole, short enough and with nothing inside: collected in one
            // copy, and if no hook takes it, passed on with what follows.
            const int end = FirstStatus(payload, at, length);
            if (end < length && payload[end] == SYSEX_END && end + 1 - start <= PARSE_BUFFER_SIZE)
            {
                at = end + 1;
                if (!Offered(SYSTEM_EXCLUSIVE_HOOK))
                {
                    pass(start, at);
                    continue;
                }
                mSysexLength = UWORD(at - start);
                std::memcpy(mSysexBuffer, payload + start, mSysexLength);
                if (!ProcessSysex())
                    pass(start, at);
                continue;
            }
            at = HandleOffNodeSystemExclusive(payload, length, at);
            if (at < 0)
                return;
            continue;
        }
        else if (kind == INVALID)
        {
            flush();
            char text[48];
            std::snprintf(text, sizeof(text), "Invalid MIDI status byte: 0x%X", unsigned(status));
            if (cEventLogger *logger = cEventLogger::Instance())
                logger->EventLoggerReportExplicitErrorEvent(text);
            return;
        }
        else if (status == SYSEX_END)
        {
            runningStatus = 0;
            continue;
        }
        else if (status == TUNE_REQUEST)
        {
            runningStatus = 0;
            if (!OfferTuneRequest())
                pass(start, at);
            continue;
        }

        // A channel message (80 to EF) or F1, F2, F3 that is cut short or
        // has real-time bytes inside: status and data as they came,
        // real-time bytes taken out on the way.
        const int dataLength = DataLength(kind);
        runningStatus = status;
        UBYTE bytes[3] = {status, 0, 0};
        int taken = 0;
        bool interrupted = false;
        bool realtimeInside = false;
        while (taken < dataLength)
        {
            if (at >= length)
            {
                flush(); // incomplete at the end: dropped
                return;
            }
            const UBYTE byte = payload[at];
            if (IsDefinedRealtime(byte))
            {
                flush();
                OffNodeRealtime(byte);
                realtimeInside = true;
                ++at;
                continue;
            }
            if (IsStatus(byte))
            {
                interrupted = true; // dropped; the status starts the next one
                break;
            }
            bytes[1 + taken++] = byte;
            ++at;
        }
        if (interrupted)
            continue;
        const bool handled =
            kind <= CHANNEL_TWO ? Dispatch(status, bytes[1], bytes[2], true) : DispatchSysCommon(bytes);
        if (handled)
            continue;
        if (!realtimeInside)
            pass(start, at);
        else if (explicitStatus)
            TxMIDIData(bytes, UWORD(1 + dataLength));
        else
            TxMIDIData(bytes + 1, UWORD(dataLength));
    }
    flush();
}
