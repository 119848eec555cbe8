/*
 * Runs MIDI bytes through a cMIDIRunningStatusFixer and checks that a channel message sent without
 * its status byte, because it repeats the last one, gets it back while all other bytes stay in
 * their order. The fixer is used in three forms: a list at a time, a list with system bytes
 * gathered apart, and a single byte. The list forms replace the output they are given, while the
 * one-byte form adds to it. The last status is kept in the fixer between calls, so unrelated
 * streams need a fixer each.
 */
#include "Common/MIDI/MIDIMatch/MIDIRunningStatusFixer.h"
#include "Support/MIDIStreamBuilder.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace MIDIRunningStatusFixerTestDetail
{
using tBytes = std::vector<UBYTE>;

// A stream and the same stream with its left-out status bytes put in.
struct sFixCase
{
    const char *mName;
    tBytes mIn;
    tBytes mOut;
};

// The fixer has to count data bytes: two for 0x90, 0xB0 and 0xE1, one for 0xC0 and 0xD3. A
// real-time byte takes no place in that count, and 0xFF is treated the same, so 0x3C and 0x3D
// around it make one message. System exclusive and system common bytes forget the status, so data
// after them passes unchanged.
TEST(MIDIRunningStatusFixer, RestoresTheStatusOfEveryChannelMessageAndLeavesTheRestInPlace)
{
    const std::vector<sFixCase> cases = {
        {"two data bytes", {0x90, 0x3C, 0x64, 0x3E, 0x00}, {0x90, 0x3C, 0x64, 0x90, 0x3E, 0x00}},
        {"one data byte", {0xC0, 0x05, 0x06}, {0xC0, 0x05, 0xC0, 0x06}},
        {"channel pressure", {0xD3, 0x10, 0x11, 0x12}, {0xD3, 0x10, 0xD3, 0x11, 0xD3, 0x12}},
        {"pitch bend, three messages", {0xE1, 1, 2, 3, 4, 5, 6}, {0xE1, 1, 2, 0xE1, 3, 4, 0xE1, 5, 6}},
        {"a real-time byte is no data byte", {0x90, 0x3C, 0xF8, 0x64}, {0x90, 0x3C, 0xF8, 0x64}},
        {"real-time bytes between messages",
         {0xB0, 7, 0x40, 0xF8, 0xFE, 7, 0x41},
         {0xB0, 7, 0x40, 0xF8, 0xFE, 0xB0, 7, 0x41}},
        {"a system exclusive ends running status", {0x90, 1, 2, 0xF0, 3, 4, 0xF7, 5, 6}, {0x90, 1, 2, 0xF0, 3, 4, 0xF7, 5, 6}},
        {"a system common byte ends running status", {0x90, 1, 2, 0xF3, 3, 4, 5}, {0x90, 1, 2, 0xF3, 3, 4, 5}},
        {"data bytes before any status", {1, 2, 3}, {1, 2, 3}},
        {"a new status mid-message", {0x90, 1, 0xB0, 2, 3, 4, 5}, {0x90, 1, 0xB0, 2, 3, 0xB0, 4, 5}},
        {"the value marker in a pattern", {0x90, 0x3C, 0xFF, 0x3D, 0xFF}, {0x90, 0x3C, 0xFF, 0x3D, 0xFF}},
        {"empty", {}, {}},
    };
    for (const sFixCase &fix : cases)
    {
        SCOPED_TRACE(fix.mName);
        cMIDIRunningStatusFixer fixer;
        // A leftover byte that must be gone afterwards: the list form replaces the output.
        tBytes out = {0x55};
        fixer.FixRunningStatus(fix.mIn, out);
        EXPECT_EQ(out, fix.mOut);
        // Byte by byte, the same.
        cMIDIRunningStatusFixer single;
        tBytes pieces;
        for (UBYTE byte : fix.mIn)
        {
            // A fresh list for each byte, since every call overwrites it; the pieces are joined to
            // compare with the whole.
            tBytes piece;
            single.FixRunningStatus({byte}, piece);
            pieces.insert(pieces.end(), piece.begin(), piece.end());
        }
        EXPECT_EQ(pieces, fix.mOut);
    }
}

struct sSystemCase
{
    const char *mName;
    tBytes mIn;
    int mResult;
    tBytes mSystem;
};

// The result is 3 for a finished exclusive, 2 for a lone real-time byte and 0 for the other cases.
// A clock byte inside an exclusive is left out of the system list, yet it keeps its place in the
// ordinary output.
TEST(MIDIRunningStatusFixer, TheThreeListFormReportsWhatItSaw)
{
    const std::vector<sSystemCase> cases = {
        {"a whole system exclusive", {0xF0, 0x01, 0x02, 0xF7}, 3, {0xF0, 0x01, 0x02, 0xF7}},
        {"a real-time byte", {0xF8}, 2, {}},
        {"empty", {}, 0, {}},
        {"a channel message", {0x90, 1, 2}, 0, {}},
        {"an exclusive not ended", {0xF0, 0x01, 0x02}, 0, {}},
        {"an exclusive with a clock byte", {0xF0, 0x01, 0xF8, 0xF7}, 3, {0xF0, 0x01, 0xF7}},
    };
    for (const sSystemCase &fix : cases)
    {
        SCOPED_TRACE(fix.mName);
        cMIDIRunningStatusFixer fixer;
        tBytes out;
        // Filled beforehand to show that the system list is emptied even when there is nothing to
        // report.
        tBytes system = {0x55};
        EXPECT_EQ(fixer.FixRunningStatus(fix.mIn, out, system), fix.mResult);
        EXPECT_EQ(system, fix.mSystem);
        EXPECT_EQ(out, fix.mIn);
    }
}

TEST(MIDIRunningStatusFixer, TheStatePersistsBetweenCallsAndTheOneByteFormAgrees)
{
    cMIDIRunningStatusFixer fixer;
    tBytes out;
    fixer.FixRunningStatus({0xB1, 0x00, 0x40}, out);
    fixer.FixRunningStatus({0x00, 0x41}, out);
    // The second call starts with a data byte and takes 0xB1 from the first. The first call's
    // bytes are no longer in the output.
    EXPECT_EQ(out, (tBytes{0xB1, 0x00, 0x41}));

    // A builder's stream of strips' messages in running status, with
    // exclusives and real-time bytes inside: both forms give each message
    // with its status and nothing else changes.
    std::mt19937 random(35);
    cMIDIStreamBuilder stream;
    for (int i = 0; i < 300; ++i)
    {
        // Strips 0 to 31 and values below 128, so neither can be mistaken for a status byte.
        const UBYTE strip = UBYTE(random() % 32);
        switch (random() % 5)
        {
        case 0: stream.Channel(0xB1, {strip, UBYTE(random() % 128)}, cMIDIStreamBuilder::RUNNING); break;
        case 1: stream.Channel(0x91, {strip, UBYTE(random() % 128)}, cMIDIStreamBuilder::RUNNING); break;
        case 2: stream.Channel(0xC2, {strip}, cMIDIStreamBuilder::RUNNING); break;
        case 3: stream.SysEx({1, 2, strip}); break;
        default: stream.Realtime(0xF8); break;
        }
        if (random() % 4 == 0)
            stream.RealtimeInside(0xF8);
    }
    cMIDIRunningStatusFixer whole;
    cMIDIRunningStatusFixer bytewise;
    tBytes wholeOut;
    tBytes bytewiseOut;
    const tBytes in(stream.Bytes().begin(), stream.Bytes().end());
    whole.FixRunningStatus(in, wholeOut);
    for (UBYTE byte : in)
        bytewise.FixRunningStatusByte(byte, bytewiseOut);
    EXPECT_EQ(bytewiseOut, wholeOut);
    tBytes expected;
    for (const cMIDIStreamBuilder::sMessage &message : stream.Parts())
    {
        // Real-time bytes inside go before the message's last byte.
        tBytes whole(message.mWhole.begin(), message.mWhole.end());
        // With real-time bytes inside, the insertion point is one before the end: B1 05 40 with F8
        // becomes B1 05 F8 40. Without them the range is empty and nothing changes.
        whole.insert(whole.end() - (message.mRealtimeInside.empty() ? 0 : 1), message.mRealtimeInside.begin(),
                     message.mRealtimeInside.end());
        expected.insert(expected.end(), whole.begin(), whole.end());
    }
    EXPECT_EQ(wholeOut, expected);
}

// After 0x90 0x3C 0x64 the message is complete, but 0x3D opens another under the same status and
// is inside until 0x00 ends it. A data byte with no status before it opens nothing. An exclusive
// stays open until 0xF7, whatever its length.
TEST(MIDIRunningStatusFixer, KnowsWhenTheStreamStopsInsideAMessage)
{
    cMIDIRunningStatusFixer fixer;
    tBytes out;
    const std::vector<std::pair<UBYTE, bool>> steps = {
        {0x05, false}, {0x90, true}, {0x3C, true}, {0x64, false}, {0x3D, true}, {0x00, false},
        {0xC0, true},  {0x01, false}, {0xF0, true}, {0x01, true}, {0xF7, false}, {0xF8, false},
    };
    for (const auto &step : steps)
    {
        fixer.FixRunningStatusByte(step.first, out);
        EXPECT_EQ(fixer.IsInsideMessage(), step.second) << std::hex << int(step.first);
    }
}
} // namespace MIDIRunningStatusFixerTestDetail
