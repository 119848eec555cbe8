// Joins one MIDI byte stream to the net objects. Bytes from the port (MIDI
// that arrived at this node) and raw MIDI in messages from other objects
// (parameters 0x1001 and 0x1002) are parsed with running status and each
// whole message is offered to a hook; what no hook takes is passed on:
// MIDI from the port to the listeners of 0x1001, MIDI from a message to the
// port. The hooks take nothing here, so a plain manager is a transparent
// bridge; derived managers handle what they understand, and say at
// construction which hooks they have: a message whose hook a manager does
// not have is passed on without a call, so MIDI a manager ignores costs it
// no more than the parse.
//
// Everything runs on the message-dispatch thread except SetDisabled, which
// the transport may call from its own thread when its connection ends.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"

#include <atomic>
#include <type_traits>
#include <typeinfo>
#include <vector>

class cAbstractMIDISendReceiver;

class cMIDIManager : public cNetObject
{
public:
    static constexpr int PARSE_BUFFER_SIZE = 1024;
    // One message to the listeners of 0x1001 never holds more than this.
    static constexpr int MAX_ECHO_LENGTH = 39999;

    // The hooks a manager overrides, one bit each. The channel hooks' bits
    // follow their status bytes (80 to E0), so do the system-common ones'
    // (F1 to F3).
    enum eHooks : UWORD
    {
        NO_HOOKS = 0,
        NOTE_OFF_HOOK = 1 << 0,
        NOTE_ON_HOOK = 1 << 1,
        POLYPHONIC_KEY_PRESSURE_HOOK = 1 << 2,
        CONTROL_CHANGE_HOOK = 1 << 3,
        PROGRAM_CHANGE_HOOK = 1 << 4,
        CHANNEL_PRESSURE_HOOK = 1 << 5,
        PITCH_CHANGE_HOOK = 1 << 6,
        MTC_QUARTER_FRAME_HOOK = 1 << 8,
        SONG_POSITION_POINTER_HOOK = 1 << 9,
        SONG_SELECT_HOOK = 1 << 10,
        TUNE_REQUEST_HOOK = 1 << 11,
        SYSTEM_REALTIME_HOOK = 1 << 12,
        SYSTEM_EXCLUSIVE_HOOK = 1 << 13,
        CHANNEL_HOOKS = 0x7F,
        EVERY_HOOK = 0x3F7F,
    };

    // Which hooks a manager has: only those are ever called, and
    // MIDIChannelIsValid only for a message one of them would take. A
    // derived manager names its class with MIDI_HOOKS_OVERRIDDEN_BY, which
    // reads its overrides off their types, so a hook added later is called
    // without anyone touching a mask; Only is for a manager that chooses
    // to leave some of its overrides uncalled (and for measuring).
    class cHookSet
    {
    public:
        static cHookSet Only(UWORD hooks) { return cHookSet(UWORD(hooks & EVERY_HOOK), nullptr); }
        // The hooks `named` overrides; a manager of another class is traced
        // at its first MIDI, and then every hook is called.
        static cHookSet Overridden(UWORD hooks, const std::type_info &named)
        {
            return cHookSet(UWORD(hooks & EVERY_HOOK), &named);
        }
        UWORD Hooks() const { return mHooks; }
        const std::type_info *NamedClass() const { return mNamedClass; }

    private:
        cHookSet(UWORD hooks, const std::type_info *named) : mHooks(hooks), mNamedClass(named) {}
        UWORD mHooks;
        const std::type_info *mNamedClass;
    };
    // `bit` when the hook `hook` names is declared by a class below this
    // one (its pointer's class is then that class), else 0.
    template <class Owner, class Function> static constexpr UWORD HookBit(Function Owner::*, UWORD bit)
    {
        return std::is_same<Owner, cMIDIManager>::value ? UWORD(0) : bit;
    }

    // A plain manager: no hooks, a transparent bridge. `port` may be null
    // and is not owned. A derived manager made this way, or with the hooks
    // of a class other than its own (a later class that inherited its
    // parent's constructor), is traced at its first MIDI, and then every
    // hook is called.
    cMIDIManager(const char *name, cAbstractMIDISendReceiver *port, UWORD numberOfParameters);
    cMIDIManager(const char *name, cAbstractMIDISendReceiver *port, UWORD numberOfParameters, cHookSet hooks);
    ~cMIDIManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The on-node parser: one byte from the port.
    virtual void ProcessMessage(UBYTE byte);
    // The off-node parser: a message's payload of raw MIDI.
    virtual void OffNodeMessage(const cJTNetMessage &message);

    // To the port, if there is one.
    virtual void TxMIDIData(const UBYTE *data, UWORD length);
    // To the listeners of 0x1001: how a derived manager publishes MIDI it
    // makes itself.
    void SendOffNodeMessage(const UBYTE *data, UWORD length);

    // Any thread.
    void SetDisabled(bool disabled) { mDisabled.store(disabled); }
    bool IsDisabled() const { return mDisabled.load(); }

    UBYTE GetBaseMIDIChannel() const { return mBaseChannel; }
    static UBYTE GetMIDIChannel(UBYTE status) { return UBYTE(status & 0x0F); }
    bool MIDIChannelIsBaseChannel(UBYTE status) const { return GetMIDIChannel(status) == mBaseChannel; }
    virtual bool MIDIChannelIsValid(UBYTE status) const { return MIDIChannelIsBaseChannel(status); }
    // Status byte included; 0 for a status that takes no data.
    static UBYTE GetExpectedSysCommonLength(UBYTE status);

protected:
    // Each returns true when it has handled the message; none does here.
    virtual bool ProcessNoteOff(UBYTE, UBYTE, UBYTE) { return false; }
    virtual bool ProcessNoteOn(UBYTE, UBYTE, UBYTE) { return false; }
    virtual bool ProcessPolyphonicKeyPressure(UBYTE, UBYTE, UBYTE) { return false; }
    virtual bool ProcessControlChange(UBYTE, UBYTE, UBYTE, bool) { return false; }
    virtual bool ProcessProgramChange(UBYTE) { return false; }
    virtual bool ProcessChannelPressure(UBYTE, UBYTE) { return false; }
    virtual bool ProcessPitchChange(UBYTE, UBYTE, UBYTE) { return false; }
    virtual bool ProcessMTCQFrame(UBYTE) { return false; }
    virtual bool ProcessSongPositionPointer(UBYTE, UBYTE) { return false; }
    virtual bool ProcessSongSelect(UBYTE) { return false; }
    virtual bool TuneRequest() { return false; }
    virtual bool SystemRealtime(UBYTE) { return false; }
    // The message, F0 to F7, is in GetSysexBuffer() while this runs.
    virtual bool ProcessSysex() { return false; }
    // The system-common message collected in the parse buffer.
    virtual bool ProcessSysCommon();

    UWORD GetHooks() const { return mHooks; }
    void SetBaseMIDIChannel(UBYTE channel) { mBaseChannel = UBYTE(channel & 0x0F); }
    const UBYTE *GetSysexBuffer() const { return mSysexBuffer; }
    UWORD GetSysexLength() const { return mSysexLength; }
    // Copies system-exclusive bytes of `message` from `position` after the
    // `count` already collected, up to and including the next status byte,
    // never past the buffer. On F7 steps past it and answers ProcessSysex;
    // on another status byte answers true and stays on it; at the end of
    // the payload, or past the buffer, answers false.
    bool ProcessSystemExclusive(const cJTNetMessage &message, UWORD &position, UWORD &count);

    // Hands a whole channel message to its hook under the channel rules.
    bool DispatchChannelMessage(UBYTE status, UBYTE first, UBYTE second, bool offNode);

private:
    void EchoOffNodeMessage();
    bool DispatchSysCommon(const UBYTE *bytes);
    // The message parser's own: expanded where they are called.
    bool Dispatch(UBYTE status, UBYTE first, UBYTE second, bool offNode);
    bool DispatchCommon(UBYTE status, UBYTE first, UBYTE second);
    void FlushEcho();
    void SendAtOnce(UBYTE byte);
    bool OfferTuneRequest();
    bool OfferRealtime(UBYTE byte);
    bool OfferSysex();
    bool OffNodeRealtime(UBYTE byte);
    int HandleOffNodeSystemExclusive(const UBYTE *payload, int length, int at);

    bool Offered(UWORD hook) const { return (mHooks & hook) != 0; }
    // Which status bytes pass without a hook's call, from mHooks.
    void BuildPassTable();
    // Once, at the first MIDI: a manager whose hooks were read off another
    // class than its own may have more, so every hook is called.
    void CheckHooksNamed();

    cAbstractMIDISendReceiver *mPort;
    UWORD mHooks;
    const std::type_info *mHooksNamedClass;
    bool mHooksChecked;
    std::vector<UBYTE> mEcho;
    cJTNetMessage mOutgoing;
    UWORD mParseLength = 0;
    bool mInSysex = false;
    bool mInSysCommon = false;
    UBYTE mExpectedSysCommonLength = 0;
    std::atomic<bool> mDisabled{false};
    UBYTE mBaseChannel = MIDIManagerProtocol::DEFAULT_BASE_CHANNEL;
    UBYTE mParseBuffer[PARSE_BUFFER_SIZE] = {};
    UBYTE mSysexBuffer[PARSE_BUFFER_SIZE] = {};
    UWORD mSysexLength = 0;
    UBYTE mReceiveBuffer[PARSE_BUFFER_SIZE] = {};
    // Per status byte, what the message parser may pass on without a look
    // at the hooks (MIDIManager::ePass).
    UBYTE mPassing[256] = {};
    bool mScans = false; // some status byte's messages pass so
};

// The hooks `Class` (a manager derived from cMIDIManager) overrides, read off
// the types of its hooks' pointers where its constructor names them. An
// override of ProcessSysCommon takes every system-common message.
#define MIDI_HOOKS_OVERRIDDEN_BY(Class)                                                                               \
    cMIDIManager::cHookSet::Overridden(UWORD(                                                                          \
        cMIDIManager::HookBit(&Class::ProcessNoteOff, cMIDIManager::NOTE_OFF_HOOK) |                                   \
        cMIDIManager::HookBit(&Class::ProcessNoteOn, cMIDIManager::NOTE_ON_HOOK) |                                     \
        cMIDIManager::HookBit(&Class::ProcessPolyphonicKeyPressure, cMIDIManager::POLYPHONIC_KEY_PRESSURE_HOOK) |      \
        cMIDIManager::HookBit(&Class::ProcessControlChange, cMIDIManager::CONTROL_CHANGE_HOOK) |                       \
        cMIDIManager::HookBit(&Class::ProcessProgramChange, cMIDIManager::PROGRAM_CHANGE_HOOK) |                       \
        cMIDIManager::HookBit(&Class::ProcessChannelPressure, cMIDIManager::CHANNEL_PRESSURE_HOOK) |                   \
        cMIDIManager::HookBit(&Class::ProcessPitchChange, cMIDIManager::PITCH_CHANGE_HOOK) |                           \
        cMIDIManager::HookBit(&Class::ProcessMTCQFrame, cMIDIManager::MTC_QUARTER_FRAME_HOOK) |                        \
        cMIDIManager::HookBit(&Class::ProcessSongPositionPointer, cMIDIManager::SONG_POSITION_POINTER_HOOK) |          \
        cMIDIManager::HookBit(&Class::ProcessSongSelect, cMIDIManager::SONG_SELECT_HOOK) |                             \
        cMIDIManager::HookBit(&Class::TuneRequest, cMIDIManager::TUNE_REQUEST_HOOK) |                                  \
        cMIDIManager::HookBit(&Class::ProcessSysCommon,                                                                \
                              UWORD(cMIDIManager::MTC_QUARTER_FRAME_HOOK | cMIDIManager::SONG_POSITION_POINTER_HOOK |  \
                                    cMIDIManager::SONG_SELECT_HOOK | cMIDIManager::TUNE_REQUEST_HOOK)) |               \
        cMIDIManager::HookBit(&Class::SystemRealtime, cMIDIManager::SYSTEM_REALTIME_HOOK) |                            \
        cMIDIManager::HookBit(&Class::ProcessSysex, cMIDIManager::SYSTEM_EXCLUSIVE_HOOK)),                             \
        typeid(Class))
