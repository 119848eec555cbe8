// Turns incoming MIDI into values for the surface's MIDI strips. Each strip
// control sends its MIDI message as a pattern on its pattern parameter, a
// byte 0xFF marking where the value goes; the matcher keeps every pattern in
// a MIDI match tree, runs the MIDI it is given through it, and tells the
// listeners of the identifier's value parameter the byte found at the
// pattern's first value position (0 when the pattern has none).
//
// Patterns and stream both have running status restored first, so a
// pattern written as whole messages also matches MIDI sent in running
// status. A real-time byte that arrives inside a message is held back and
// matched after that message's last byte, so that a clock byte never cuts
// a message a pattern is waiting for.
//
// Dispatch thread, no locks.
#pragma once

#include "Common/MIDI/MIDIMatch/MIDIMatchTypes.h"
#include "Common/MIDI/MIDIMatch/MIDIRunningStatusFixer.h"
#include "JTNet/Core/NetObject.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class cMIDIMatchManager;

class cMIDIStripMatcher : public cNetObject, public cMIDIMatchTriggerListener
{
public:
    // Real-time bytes held back inside one message at most; any more go to
    // the tree as they come.
    static constexpr std::size_t MAX_HELD_REAL_TIME_BYTES = 256;

    // Dispatch thread, or with the dispatch lock held.
    explicit cMIDIStripMatcher(const std::string &name);
    ~cMIDIStripMatcher() override;
    cMIDIStripMatcher(const cMIDIStripMatcher &) = delete;
    cMIDIStripMatcher &operator=(const cMIDIStripMatcher &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    // One byte of the incoming MIDI stream.
    void ProcessByte(UBYTE byte);

    void MIDIMatchTriggered(int identifier, const std::vector<UBYTE> &bytes) override;
    // Replaces the identifier's pattern with the message's {n, n bytes};
    // the caller has checked that the n bytes are there.
    virtual void MIDISettingMessageReceived(int identifier, cJTNetMessage &message);

    const cMIDIMatchManager &GetMatchManager() const { return *mMatchManager; }

protected:
    // Whether the payload holds its count and that many bytes; traced if not.
    static bool PatternFitsPayload(int identifier, const cJTNetMessage &message);

private:
    void FeedHeldRealTimeBytes();

    std::unique_ptr<cMIDIMatchManager> mMatchManager;
    // Identifier to the index of its pattern's first value byte, -1 if none.
    std::map<int, int> mValuePositions;
    cMIDIRunningStatusFixer mStreamFixer;
    std::vector<UBYTE> mFixed;
    std::vector<UBYTE> mHeldRealTime;
    cJTNetMessage mValueMessage;
};
