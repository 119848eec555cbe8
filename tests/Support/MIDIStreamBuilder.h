// MIDI 1.0 byte streams for tests, with the messages a parser should find
// in them. Messages are appended one by one, each with or without running
// status; real-time bytes go between messages or inside the last one (in a
// system exclusive, between data bytes).
//
//     cMIDIStreamBuilder stream;
//     stream.Channel(0x90, {0x3C, 0x7F}).Channel(0x90, {0x3D, 0x7F}, RUNNING)
//           .RealtimeInside(0xF8).SysEx({1, 2, 3});
//     stream.Bytes();     // 90 3C 7F 3D F8 7F F0 01 02 03 F7
//     stream.Messages();  // 90 3C 7F | F8 | 90 3D 7F | F0 01 02 03 F7
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

class cMIDIStreamBuilder
{
public:
    using tBytes = std::vector<uint8_t>;
    static constexpr bool RUNNING = true;

    struct sMessage
    {
        tBytes mWhole;        // with its status byte, real-time bytes taken out
        tBytes mAsWritten;    // as in the stream, real-time bytes taken out
        tBytes mRealtimeInside; // real-time bytes written inside it, in order
        bool mRealtime = false; // a real-time byte between messages
    };

    // 8n..En with one or two data bytes. With `running` the status byte is
    // left out when it is the running status.
    cMIDIStreamBuilder &Channel(uint8_t status, std::initializer_list<uint8_t> data, bool running = false)
    {
        sMessage message;
        message.mWhole.push_back(status);
        message.mWhole.insert(message.mWhole.end(), data.begin(), data.end());
        if (!(running && mRunningStatus == status))
            message.mAsWritten.push_back(status);
        message.mAsWritten.insert(message.mAsWritten.end(), data.begin(), data.end());
        mRunningStatus = status;
        return Add(message);
    }
    // F1 dd, F2 ll mm, F3 ss, F6; they end running status.
    cMIDIStreamBuilder &Common(uint8_t status, std::initializer_list<uint8_t> data = {})
    {
        sMessage message;
        message.mWhole.push_back(status);
        message.mWhole.insert(message.mWhole.end(), data.begin(), data.end());
        message.mAsWritten = message.mWhole;
        mRunningStatus = 0;
        return Add(message);
    }
    // F0, the data bytes, F7.
    cMIDIStreamBuilder &SysEx(const tBytes &data)
    {
        sMessage message;
        message.mWhole.push_back(0xF0);
        message.mWhole.insert(message.mWhole.end(), data.begin(), data.end());
        message.mWhole.push_back(0xF7);
        message.mAsWritten = message.mWhole;
        mRunningStatus = 0;
        return Add(message);
    }
    // A real-time byte (F8, FA, FB, FC, FE, FF) between messages.
    cMIDIStreamBuilder &Realtime(uint8_t byte)
    {
        sMessage message;
        message.mWhole = {byte};
        message.mAsWritten = {byte};
        message.mRealtime = true;
        return Add(message);
    }
    // A real-time byte before the last data byte of the last message (a
    // system exclusive: before its F7).
    cMIDIStreamBuilder &RealtimeInside(uint8_t byte)
    {
        if (mMessages.empty() || mMessages.back().mRealtime || mMessages.back().mAsWritten.size() < 2)
            return Realtime(byte);
        sMessage &last = mMessages.back();
        last.mRealtimeInside.push_back(byte);
        mBytes.insert(mBytes.end() - 1, byte);
        return *this;
    }

    const tBytes &Bytes() const { return mBytes; }
    const std::vector<sMessage> &Parts() const { return mMessages; }
    // Every message in the order a parser completes it: a real-time byte
    // inside a message comes before that message.
    std::vector<tBytes> Messages() const
    {
        std::vector<tBytes> messages;
        for (const sMessage &message : mMessages)
        {
            for (uint8_t byte : message.mRealtimeInside)
                messages.push_back({byte});
            messages.push_back(message.mWhole);
        }
        return messages;
    }

private:
    cMIDIStreamBuilder &Add(const sMessage &message)
    {
        mMessages.push_back(message);
        mBytes.insert(mBytes.end(), message.mAsWritten.begin(), message.mAsWritten.end());
        return *this;
    }

    std::vector<sMessage> mMessages;
    tBytes mBytes;
    uint8_t mRunningStatus = 0;
};
