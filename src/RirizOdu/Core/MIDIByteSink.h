// Where the rack MIDI manager's outgoing bytes go: the MIDI output port, or
// a recorder that keeps every message (a desktop has no MIDI port).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <mutex>
#include <vector>

class cMIDIByteSink
{
  public:
    virtual ~cMIDIByteSink() = default;
    // One complete MIDI message; any thread.
    virtual void TxMIDIData(const UBYTE *bytes, int length) = 0;
};

class cRecordingMIDIByteSink : public cMIDIByteSink
{
  public:
    void TxMIDIData(const UBYTE *bytes, int length) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mMessages.emplace_back(bytes, bytes + (length > 0 ? length : 0));
    }
    // Every message sent since the last call, in order.
    std::vector<std::vector<UBYTE>> Take()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        std::vector<std::vector<UBYTE>> taken;
        taken.swap(mMessages);
        return taken;
    }

  private:
    std::mutex mMutex;
    std::vector<std::vector<UBYTE>> mMessages;
};
