// The MIDI manager base on a running core: bytes from a recording port
// parsed with running status and echoed to a linked listener, raw MIDI in
// messages parsed and written to the port, the hooks in between.
#include "Support/CoreHarness.h"
#include "Support/MIDIStreamBuilder.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/FileEventLogger/EventLogger.h"
#include "QVTCommon/MIDI/AbstractMIDISendReceiver.h"
#include "QVTCommon/MIDI/MIDIManager.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"

#include <gtest/gtest.h>

#include <deque>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace MIDIManagerTest
{
using tBytes = std::vector<UBYTE>;
constexpr const char *MANAGER_NAME = "Test Port MIDI Manager";
constexpr const char *LISTENER_NAME = "Test MIDI Listener";
constexpr const char *SURFACE_LISTENER_NAME = "Test Surface MIDI Listener";
// The tests OR this into the low nibble of a status byte, and use channels 0 and 1 as channels the
// hooks do not follow, so it must be neither of those.
constexpr UBYTE BASE = MIDIManagerProtocol::DEFAULT_BASE_CHANNEL;

// A port whose reads hand out the chunks queued, one chunk a read.
class cRecordingPort : public cAbstractMIDISendReceiver
{
public:
    // The lock keeps the queue whole if the core reads the port on another thread than the test.
    // An empty chunk is allowed: the read that meets it takes it off the queue and returns 0.
    void Queue(const tBytes &chunk)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mChunks.push_back(chunk);
    }
    // Returns 0 when nothing is queued. The caller's buffer must have room for MAX_READ bytes,
    // since a long chunk fills that much in one read.
    unsigned short GetData(unsigned char *buffer) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mChunks.empty())
            return 0;
        tBytes chunk = mChunks.front();
        mChunks.pop_front();
        const size_t count = std::min<size_t>(chunk.size(), MAX_READ);
        std::copy(chunk.begin(), chunk.begin() + long(count), buffer);
        // What did not fit goes back to the front, not the end, so the byte order holds when other
        // chunks wait. With a limit of 1024, a chunk of 3000 is read as 1024, 1024 and 952 bytes.
        if (count < chunk.size())
            mChunks.push_front(tBytes(chunk.begin() + long(count), chunk.end()));
        return (unsigned short)count;
    }
    // Appends to one flat byte list, so the bounds between writes are lost and the tests compare
    // the port's output as a stream. Nothing empties the list during a test.
    void SendData(const unsigned char *data, unsigned short length) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mSent.insert(mSent.end(), data, data + length);
    }
    tBytes Sent()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mSent;
    }

private:
    std::mutex mMutex;
    std::deque<tBytes> mChunks;
    tBytes mSent;
};

// Every hook records the message it was offered, rebuilt as bytes.
class cHookedManager : public cMIDIManager
{
public:
    cHookedManager(cAbstractMIDISendReceiver *port)
        : cMIDIManager(MANAGER_NAME, port, 3, MIDI_HOOKS_OVERRIDDEN_BY(cHookedManager))
    {
    }
    // The answer the hooks give. False lets the manager go on to echo the message or write it to
    // the port; true claims the message and stops both.
    bool mTake = false;
    std::vector<tBytes> mHooks;

protected:
    // Records before it answers, so a message that is taken shows up in mHooks just as a declined
    // one does.
    bool Keep(tBytes bytes)
    {
        mHooks.push_back(std::move(bytes));
        return mTake;
    }
    // The hooks get the channel apart from the kind of message, so the status byte is put together
    // again: channel 11 gives 0x80 | 0x0B = 0x8B. This makes records comparable with the bytes fed
    // in, even where running status left the status out.
    bool ProcessNoteOff(UBYTE c, UBYTE n, UBYTE v) override { return Keep({UBYTE(0x80 | c), n, v}); }
    bool ProcessNoteOn(UBYTE c, UBYTE n, UBYTE v) override { return Keep({UBYTE(0x90 | c), n, v}); }
    bool ProcessPolyphonicKeyPressure(UBYTE c, UBYTE n, UBYTE p) override { return Keep({UBYTE(0xA0 | c), n, p}); }
    bool ProcessControlChange(UBYTE c, UBYTE n, UBYTE v, bool) override { return Keep({UBYTE(0xB0 | c), n, v}); }
    // This hook is handed no channel. The base channel is filled in because program changes on
    // other channels do not reach it.
    bool ProcessProgramChange(UBYTE p) override { return Keep({UBYTE(0xC0 | GetBaseMIDIChannel()), p}); }
    bool ProcessChannelPressure(UBYTE c, UBYTE p) override { return Keep({UBYTE(0xD0 | c), p}); }
    bool ProcessPitchChange(UBYTE c, UBYTE l, UBYTE m) override { return Keep({UBYTE(0xE0 | c), l, m}); }
    bool ProcessMTCQFrame(UBYTE d) override { return Keep({0xF1, d}); }
    bool ProcessSongPositionPointer(UBYTE l, UBYTE m) override { return Keep({0xF2, l, m}); }
    bool ProcessSongSelect(UBYTE s) override { return Keep({0xF3, s}); }
    bool TuneRequest() override { return Keep({0xF6}); }
    bool SystemRealtime(UBYTE b) override { return Keep({b}); }
    // The buffer holds the message with its F0 and F7, which is why a record can be compared with
    // a whole message of the stream builder. The bytes are copied, so a later system exclusive
    // cannot change the record.
    bool ProcessSysex() override { return Keep(tBytes(GetSysexBuffer(), GetSysexBuffer() + GetSysexLength())); }
};

// Takes the place of the event logger for as long as it lives and keeps just the explicit errors.
// A test that expects none can check that Texts() is empty.
class cExplicitErrors : public cEventLogger
{
public:
    cExplicitErrors() { cEventLogger::SetInstance(this); }
    // Sets no logger at all instead of the one there before, so two of these must not overlap: the
    // end of the inner one would leave the outer one deaf.
    ~cExplicitErrors() override { cEventLogger::SetInstance(nullptr); }
    void EventLoggerReportEvent(const char *) override {}
    void EventLoggerReportNotification(const char *) override {}
    void EventLoggerReportErrorEvent(const char *) override {}
    void EventLoggerReportExplicitErrorEvent(const char *text) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mTexts.emplace_back(text);
    }
    void EventLoggerReportHistory(const char *) override {}
    void PermanentlyRemoveAllLogs() override {}
    void CopyEventLogs() override {}
    void ArchiveEventLogs(const char *) override {}
    std::vector<std::string> Texts()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mTexts;
    }

private:
    std::mutex mMutex;
    std::vector<std::string> mTexts;
};

class cMIDIManagerTest : public testing::Test
{
protected:
    // Objects and link requests are made under one poll lock. The links are not in place when this
    // returns; Feed and OffNode settle the core before they send anything.
    void SetUp() override
    {
        cSyscallPollLocker lock;
        mManager = MakeNetObject<cHookedManager>(&mPort);
        mListener = MakeNetObject<cListener>(LISTENER_NAME, 1);
        mSurfaceListener = MakeNetObject<cListener>(SURFACE_LISTENER_NAME, 1);
        // Both listeners take their link on PARAMETER_BASE, which is the method Echoes filters by.
        // The first false asks for no initial value, so a listener starts out with nothing
        // received.
        RequestParameterLink(MANAGER_NAME, MIDIManagerProtocol::P_MIDI, LISTENER_NAME, PARAMETER_BASE, false, false);
        RequestParameterLink(MANAGER_NAME, MIDIManagerProtocol::P_SURFACE_MIDI, SURFACE_LISTENER_NAME,
                             PARAMETER_BASE, false, false);
    }
    // The manager goes last here but still before mPort, a member of the fixture, because it holds
    // a bare pointer to that port.
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mSurfaceListener.reset();
        mListener.reset();
        mManager.reset();
    }

    // Each chunk at a tick of its own; a tick reads at most 1024 bytes, so
    // a longer chunk takes more.
    void Feed(const std::vector<tBytes> &chunks)
    {
        // Without this a first chunk could be echoed before the listener is linked, and the echo
        // would be lost.
        ASSERT_TRUE(cCoreRunner::Settle());
        for (const tBytes &chunk : chunks)
        {
            mPort.Queue(chunk);
            // Steps by the read limit to get the number of ticks: 1024 bytes take one, 1025 take
            // two, 3000 take three. The max gives an empty chunk its one tick as well.
            for (size_t read = 0; read < std::max<size_t>(chunk.size(), 1); read += cAbstractMIDISendReceiver::MAX_READ)
                ASSERT_TRUE(cCoreRunner::Tick());
        }
    }
    // What the listener of 0x1001 got, message by message.
    std::vector<tBytes> Echoes(cListener &listener)
    {
        std::vector<tBytes> echoes;
        for (const sReceived &r : listener.ReceivedWithMethod(PARAMETER_BASE))
            echoes.push_back(r.mPayload);
        return echoes;
    }
    // Drops the bounds between messages, for checks where the bytes matter but not how many ticks
    // or echoes carried them.
    static tBytes Joined(const std::vector<tBytes> &parts)
    {
        tBytes all;
        for (const tBytes &part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }
    // The source matters for the relay, which leaves out the listener whose handle it is. The
    // tests look at the port and the hooks right after this returns.
    void OffNode(const tBytes &payload, UWORD method = MIDIManagerProtocol::P_MIDI, UWORD source = 0xFFFF)
    {
        ASSERT_TRUE(cCoreRunner::Settle()); // the links are made
        ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), method, payload, source));
    }
    // The stream every parser case starts from: every kind of message,
    // running status across kinds, real-time bytes inside messages and a
    // system exclusive.
    static cMIDIStreamBuilder EveryKind()
    {
        cMIDIStreamBuilder s;
        // The channel messages are on the base channel so that the hooks are offered them; on
        // another channel the comparisons with Messages() would fail.
        const UBYTE n = BASE;
        // A RUNNING part is written without its status byte, though the message the hook must see
        // still has it: the second one is 0x3D 0x00 on the wire and a whole note on in Messages().
        s.Channel(UBYTE(0x90 | n), {0x3C, 0x7F})
            .Channel(UBYTE(0x90 | n), {0x3D, 0x00}, cMIDIStreamBuilder::RUNNING)
            .RealtimeInside(0xF8)
            .Channel(UBYTE(0x80 | n), {0x3C, 0x40})
            .Channel(UBYTE(0xA0 | n), {0x3C, 0x10})
            .Channel(UBYTE(0xB0 | n), {0x63, 0x05})
            .Channel(UBYTE(0xB0 | n), {0x62, 0x17}, cMIDIStreamBuilder::RUNNING)
            .Channel(UBYTE(0xB0 | n), {0x06, 0x6B}, cMIDIStreamBuilder::RUNNING)
            .RealtimeInside(0xFE)
            .Channel(UBYTE(0xC0 | n), {0x2C})
            .Channel(UBYTE(0xD0 | n), {0x33})
            .Channel(UBYTE(0xE0 | n), {0x00, 0x40})
            .Realtime(0xFA)
            .SysEx({0x00, 0x00, 0x1A, 0x50, 0x10, 0x01})
            .RealtimeInside(0xF8)
            .Common(0xF1, {0x25})
            .Common(0xF2, {0x10, 0x02})
            .Common(0xF3, {0x07})
            .Realtime(0xFC)
            .Channel(UBYTE(0x90 | n), {0x01, 0x02})
            .RealtimeInside(0xFF);
        return s;
    }

    // Declared first so that it is destroyed last, after the port and the object pointers that
    // need a core.
    cCoreRunner mCore;
    cRecordingPort mPort;
    tNetObjectPtr<cHookedManager> mManager;
    tNetObjectPtr<cListener> mListener;
    tNetObjectPtr<cListener> mSurfaceListener;
};

TEST_F(cMIDIManagerTest, RunningStatusGivesTwoNoteOnsEchoedWithTheirStatusOnceAtTheEndOfTheTick)
{
    // Five bytes make two messages. The second has no status of its own, so the single echo is six
    // bytes long, with the status put back.
    Feed({{UBYTE(0x90 | BASE), 0x3C, 0x7F, 0x3D, 0x7F}});
    EXPECT_EQ(mManager->mHooks, (std::vector<tBytes>{{UBYTE(0x90 | BASE), 0x3C, 0x7F}, {UBYTE(0x90 | BASE), 0x3D, 0x7F}}));
    EXPECT_EQ(Echoes(*mListener),
              (std::vector<tBytes>{{UBYTE(0x90 | BASE), 0x3C, 0x7F, UBYTE(0x90 | BASE), 0x3D, 0x7F}}));
    EXPECT_TRUE(mPort.Sent().empty()) << "MIDI from the port does not go back to it";

    // Taken by the hook, nothing is echoed.
    mManager->mTake = true;
    // These two bytes depend on the status left over from the feed before, which shows that
    // running status lasts across ticks. The listener was not cleared, so the count of 1 is the
    // earlier echo.
    Feed({{0x3E, 0x7F}});
    EXPECT_EQ(Echoes(*mListener).size(), 1u);
}

TEST_F(cMIDIManagerTest, ARealTimeByteInsideANoteGoesAloneAtOnceAndTheNoteStaysWhole)
{
    // The real-time byte is echoed when it is met, while the note waits for the end of the tick.
    // That is why F8 arrives first although the note began before it.
    Feed({{0x90, 0x3C, 0xF8, 0x7F}});
    EXPECT_EQ(Echoes(*mListener), (std::vector<tBytes>{{0xF8}, {0x90, 0x3C, 0x7F}}));
}

TEST_F(cMIDIManagerTest, AProgramChangeOffTheBaseChannelIsEchoedWithoutReachingTheHook)
{
    // Two chunks mean two ticks and so separate echoes, hence the joined comparison below.
    Feed({{0xC0, 0x05}, {UBYTE(0xC0 | BASE), 0x06}});
    EXPECT_EQ(mManager->mHooks, (std::vector<tBytes>{{UBYTE(0xC0 | BASE), 0x06}}));
    EXPECT_EQ(Joined(Echoes(*mListener)), (tBytes{0xC0, 0x05, UBYTE(0xC0 | BASE), 0x06}));
}

TEST_F(cMIDIManagerTest, TheSameStreamGivesTheSameHooksAndEchoInAnySplit)
{
    const cMIDIStreamBuilder stream = EveryKind();
    const tBytes bytes = stream.Bytes();
    std::vector<tBytes> expectedHooks;
    tBytes expectedEcho;
    tBytes expectedRealtime;
    for (const tBytes &message : stream.Messages())
    {
        expectedHooks.push_back(message);
        // Real-time bytes are kept apart because they are echoed at once: where they land among
        // the other echoes depends on how the stream was cut. Within each of the two groups the
        // order must hold.
        if (message.size() == 1 && message[0] >= 0xF8)
            expectedRealtime.push_back(message[0]);
        else
            expectedEcho.insert(expectedEcho.end(), message.begin(), message.end());
    }

    // A fixed seed gives the same random cuts on each run, so a failure can be repeated.
    std::mt19937 random(7);
    const char *splits[] = {"whole", "a byte a tick", "random"};
    for (const char *split : splits)
    {
        SCOPED_TRACE(split);
        std::vector<tBytes> chunks;
        if (std::string(split) == "whole")
            chunks.push_back(bytes);
        for (size_t at = 0; std::string(split) != "whole" && at < bytes.size();)
        {
            // Random cuts are 1 to 7 bytes long, so some fall between a status and its data or
            // inside the system exclusive. The clamp below shortens the last one.
            const size_t n = std::string(split) == "random" ? 1 + random() % 7 : 1;
            chunks.emplace_back(bytes.begin() + long(at), bytes.begin() + long(std::min(bytes.size(), at + n)));
            at += n;
        }
        {
            // Clears the records but not the manager's parser. A status kept from the split before
            // does no harm, because the stream opens with a status byte.
            cSyscallPollLocker lock;
            mManager->mHooks.clear();
            mListener->Clear();
        }
        Feed(chunks);
        EXPECT_EQ(mManager->mHooks, expectedHooks);
        tBytes echo;
        tBytes realtime;
        for (const tBytes &message : Echoes(*mListener))
        {
            if (message.size() == 1 && message[0] >= 0xF8)
                realtime.push_back(message[0]);
            else
                echo.insert(echo.end(), message.begin(), message.end());
        }
        EXPECT_EQ(echo, expectedEcho);
        EXPECT_EQ(realtime, expectedRealtime);
    }
}

TEST_F(cMIDIManagerTest, OnNodeUndefinedAndTuneRequestStatusesAreEchoedAloneAndTheirDataIgnored)
{
    // Received from the port, the tune request does not reach its hook, unlike one that arrives
    // off-node. None of the three statuses takes data, and 01, 02, 03 and 04 must not be read
    // under an older status.
    Feed({{0xF4, 0x01, 0xF5, 0x02, 0xF6, 0x03, 0x04}});
    EXPECT_TRUE(mManager->mHooks.empty());
    EXPECT_EQ(Joined(Echoes(*mListener)), (tBytes{0xF4, 0xF5, 0xF6}));
}

struct sSysExCase
{
    int mLength; // F0 to F7
    bool mCollected;
};

TEST_F(cMIDIManagerTest, ASystemExclusiveOfUpTo1024BytesIsCollectedBothWaysALongerOneIsNot)
{
    // The lengths sit on both sides of the 1024 limit, with 3000 added so that collecting is given
    // up well before the end and two more reads follow.
    const sSysExCase cases[] = {{1023, true}, {1024, true}, {1025, false}, {3000, false}};
    for (const sSysExCase &c : cases)
    {
        SCOPED_TRACE(c.mLength);
        // F0 and F7 come on top of the data, so a length of 1024 needs 1022 data bytes.
        tBytes data(size_t(c.mLength - 2), 0x11);
        cMIDIStreamBuilder stream;
        // The note on channel 1 reaches no hook, so the hook count speaks of the system exclusive
        // alone. Its echo shows that the parser finds the next message after giving up on a long
        // one.
        stream.SysEx(data).Channel(0x91, {0x01, 0x02});
        {
            cSyscallPollLocker lock;
            mManager->mHooks.clear();
            mListener->Clear();
        }
        Feed({stream.Bytes()});
        ASSERT_EQ(mManager->mHooks.size(), c.mCollected ? 1u : 0u);
        if (c.mCollected)
            EXPECT_EQ(mManager->mHooks[0], stream.Messages()[0]);
        // From the port, a system exclusive that is too long leaves no trace in the echo. Off-node
        // the same bytes still go through to the port, as checked further down.
        tBytes expectedEcho = c.mCollected ? stream.Messages()[0] : tBytes{};
        expectedEcho.insert(expectedEcho.end(), {0x91, 0x01, 0x02});
        EXPECT_EQ(Joined(Echoes(*mListener)), expectedEcho) << "the message after it is whole";

        // Off-node: collected and offered, or passed on to the port as it came.
        const size_t sentBefore = mPort.Sent().size();
        {
            cSyscallPollLocker lock;
            mManager->mHooks.clear();
        }
        OffNode(stream.Bytes());
        const tBytes sent = mPort.Sent();
        EXPECT_EQ(tBytes(sent.begin() + long(sentBefore), sent.end()), stream.Bytes());
        EXPECT_EQ(mManager->mHooks.size(), c.mCollected ? 1u : 0u);
    }
}

TEST_F(cMIDIManagerTest, OffNodeMIDIReachesThePortAsItCameAndIsRelayed)
{
    OffNode({0x90, 0x3C, 0x7F, 0x3D, 0x00});
    EXPECT_EQ(mPort.Sent(), (tBytes{0x90, 0x3C, 0x7F, 0x3D, 0x00}));
    EXPECT_EQ(mManager->mHooks, (std::vector<tBytes>{}))
        << "channel 0 is not the base channel, so the hooks are not offered it";
    // The relay hands on the payload as it arrived, running status included. The echo of port
    // input differs: it puts the status byte back into each message.
    EXPECT_EQ(Echoes(*mListener), (std::vector<tBytes>{{0x90, 0x3C, 0x7F, 0x3D, 0x00}}));
}

TEST_F(cMIDIManagerTest, TheSameStreamOffNodeGivesTheSameHooksAndThePortWhatNoHookTook)
{
    const cMIDIStreamBuilder stream = EveryKind();
    OffNode(stream.Bytes());
    // Off-node, the real-time messages are offered in stream order with the others, so one list
    // can be compared without sorting them apart.
    EXPECT_EQ(mManager->mHooks, stream.Messages());
    tBytes expectedPort;
    for (const cMIDIStreamBuilder::sMessage &part : stream.Parts())
    {
        // A real-time byte inside a message is passed on when it is met, the message around it
        // once complete, so the byte comes out first. The message keeps its written form, without
        // a status where it had running status.
        expectedPort.insert(expectedPort.end(), part.mRealtimeInside.begin(), part.mRealtimeInside.end());
        expectedPort.insert(expectedPort.end(), part.mAsWritten.begin(), part.mAsWritten.end());
    }
    EXPECT_EQ(mPort.Sent(), expectedPort);

    // Taken by the hooks, nothing reaches the port.
    const size_t before = mPort.Sent().size();
    mManager->mTake = true;
    OffNode(stream.Bytes());
    EXPECT_EQ(mPort.Sent().size(), before);
}

TEST_F(cMIDIManagerTest, SurfaceMIDIIsParsedByTheBaseAndRelayedOnItsOwnParameterNeverBackToItsSender)
{
    tNetObjectPtr<cListener> sender;
    {
        cSyscallPollLocker lock;
        // The sender is linked to the same parameter as the surface listener. Its empty record
        // therefore proves that the relay skips the source, not merely that no link was there.
        sender = MakeNetObject<cListener>("Test MIDI Sender", 1);
        RequestParameterLink(MANAGER_NAME, MIDIManagerProtocol::P_SURFACE_MIDI, "Test MIDI Sender", PARAMETER_BASE,
                             false, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    OffNode({0x9B, 0x05, 0x7F}, MIDIManagerProtocol::P_SURFACE_MIDI, sender->GetHandle());
    EXPECT_EQ(mPort.Sent(), (tBytes{0x9B, 0x05, 0x7F}));
    EXPECT_EQ(Echoes(*mSurfaceListener), (std::vector<tBytes>{{0x9B, 0x05, 0x7F}}));
    EXPECT_TRUE(Echoes(*mListener).empty());
    EXPECT_TRUE(sender->Received().empty()) << "the sender never gets its own MIDI back";
    {
        cSyscallPollLocker lock;
        sender.reset();
    }
}

// One payload sent off-node with what must come of it: mPort holds the bytes the port gets, mHooks
// the messages offered. The hooks decline, so a message can appear in both.
struct sOffNodeCase
{
    const char *mWhat;
    tBytes mPayload;
    tBytes mPort;
    std::vector<tBytes> mHooks;
    const char *mLogged; // explicit error, or null
};

TEST_F(cMIDIManagerTest, OffNodeEdges)
{
    const UBYTE on = UBYTE(0x90 | BASE);
    // Rows using 0x91 or 0x90 are off the base channel and expect no hook, while system messages
    // have no channel and are offered. In the F9 row the note before the bad byte is passed on, F9
    // is logged, and 90 01 02 after it is lost. In the song position row F2 serves two messages,
    // so the hook sees F2 03 04 although the port gets no second F2.
    const sOffNodeCase cases[] = {
        {"starts with a data byte: dropped whole", {0x3C, 0x7F, 0x90, 0x3C, 0x7F}, {}, {}, nullptr},
        {"real-time first hands on both", {0xF8, 0x90, 0x3C, 0x7F}, {0xF8, 0x90, 0x3C, 0x7F}, {{0xF8}}, nullptr},
        {"undefined F9 drops the rest", {0x90, 0x3C, 0x7F, 0xF9, 0x90, 0x01, 0x02},
         {0x90, 0x3C, 0x7F}, {}, "Invalid MIDI status byte: 0xF9"},
        {"undefined F4", {0xF4, 0x01}, {}, {}, "Invalid MIDI status byte: 0xF4"},
        {"a status where data is due starts the new message", {on, 0x3C, 0x91, 0x01, 0x02},
         {0x91, 0x01, 0x02}, {}, nullptr},
        {"incomplete at the end: dropped", {0x91, 0x01}, {}, {}, nullptr},
        {"tune request, then data without status", {0xF6, 0x01, 0x91, 0x01, 0x02}, {0xF6}, {{0xF6}}, nullptr},
        {"unfinished system exclusive before a note", {0xF0, 0x01, 0x02, 0x91, 0x01, 0x02},
         {0x91, 0x01, 0x02}, {}, nullptr},
        {"unfinished system exclusive at the end goes on", {0xF0, 0x01, 0x02}, {0xF0, 0x01, 0x02}, {}, nullptr},
        {"stray F7 ignored", {0xF7, 0x91, 0x01, 0x02}, {0x91, 0x01, 0x02}, {}, nullptr},
        {"song position with running status", {0xF2, 0x01, 0x02, 0x03, 0x04},
         {0xF2, 0x01, 0x02, 0x03, 0x04}, {{0xF2, 0x01, 0x02}, {0xF2, 0x03, 0x04}}, nullptr},
        {"base channel note off reaches the hook", {UBYTE(0x80 | BASE), 0x01, 0x02},
         {UBYTE(0x80 | BASE), 0x01, 0x02}, {{UBYTE(0x80 | BASE), 0x01, 0x02}}, nullptr},
    };
    for (const sOffNodeCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        cExplicitErrors log;
        // Declared ahead of the manager that points to it, and made anew for each row so that the
        // port holds this row's bytes alone.
        cRecordingPort port;
        tNetObjectPtr<cHookedManager> manager;
        {
            cSyscallPollLocker lock;
            // The new manager uses the same name, so the fixture's one is removed first. From the
            // second row on there is nothing left to remove.
            mManager.reset();
            manager = MakeNetObject<cHookedManager>(&port);
        }
        // No settling for links is needed: the checks read the port, the hooks and the log, not a
        // listener.
        ASSERT_TRUE(cCoreRunner::Post(manager->GetHandle(), MIDIManagerProtocol::P_MIDI, c.mPayload));
        EXPECT_EQ(port.Sent(), c.mPort);
        EXPECT_EQ(manager->mHooks, c.mHooks);
        if (c.mLogged)
            EXPECT_EQ(log.Texts(), (std::vector<std::string>{c.mLogged}));
        else
            EXPECT_TRUE(log.Texts().empty());
        cSyscallPollLocker lock;
        manager.reset();
    }
}

TEST_F(cMIDIManagerTest, ALinkToTheChannelGetsItAtOnceAndADisabledManagerDoesNothing)
{
    {
        cSyscallPollLocker lock;
        mListener->Clear();
        // The first true asks for the present value, so the listener hears the channel byte
        // without any change of channel. It arrives on PARAMETER_BASE and so shows up in Echoes.
        RequestParameterLink(MANAGER_NAME, MIDIManagerProtocol::P_MIDI_CHANNEL, LISTENER_NAME, PARAMETER_BASE, true,
                             false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Echoes(*mListener), (std::vector<tBytes>{{BASE}}));

    mManager->SetDisabled(true);
    Feed({{0x90, 0x01, 0x02}});
    OffNode({0x90, 0x01, 0x02});
    // The two are the channel byte from above and the relayed payload. The bytes fed through the
    // port while disabled add nothing.
    EXPECT_EQ(Echoes(*mListener).size(), 2u) << "the off-node message is still relayed, not parsed";
    EXPECT_TRUE(mPort.Sent().empty());
}

TEST_F(cMIDIManagerTest, AFullTickOfRunningStatusProgramChangesIsEchoedWholeInBoundedMessages)
{
    // 1024 bytes of running-status program changes double when each gets
    // its status byte back; several such ticks stay whole.
    tBytes tick = {0xC0};
    // Adds 1023 program numbers after the status. The mask keeps them below 0x80, since a larger
    // value would be read as a new status.
    while (tick.size() < 1024)
        tick.push_back(UBYTE(tick.size() & 0x7F));
    // The second and third chunk leave the status out and live on the one from the first tick.
    // Each tick gives 1023 messages of two bytes, 2046 bytes of echo from at most 1024 read.
    Feed({tick, tBytes(tick.begin() + 1, tick.end()), tBytes(tick.begin() + 1, tick.end())});
    tBytes expected;
    for (int round = 0; round < 3; ++round)
        for (size_t i = 1; i < tick.size(); ++i)
            expected.insert(expected.end(), {0xC0, tick[i]});
    const std::vector<tBytes> echoes = Echoes(*mListener);
    EXPECT_EQ(echoes.size(), 3u);
    for (const tBytes &echo : echoes)
        EXPECT_LE(echo.size(), size_t(cMIDIManager::MAX_ECHO_LENGTH));
    EXPECT_EQ(Joined(echoes), expected);
}

TEST_F(cMIDIManagerTest, HostileStreamsNeverCrashNorOverrun)
{
    // Every byte value, long runs of status bytes, system exclusives that
    // never end, and random bytes in random splits, both ways.
    std::vector<tBytes> streams;
    tBytes all;
    for (int b = 0; b < 256; ++b)
        all.push_back(UBYTE(b));
    streams.push_back(all);
    // Each F0 cuts off the system exclusive before it, and in the next stream each F2 cuts off a
    // song position still waiting for its data.
    streams.push_back(tBytes(5000, 0xF0));
    streams.push_back(tBytes(5000, 0xF2));
    tBytes endless = {0xF0};
    endless.insert(endless.end(), 50000, 0x01);
    streams.push_back(endless);
    tBytes interleaved;
    // In this pattern F8 falls inside a system exclusive, F1 breaks it off, F7 comes where F1's
    // data byte is due, and 3C follows with no message open.
    for (int i = 0; i < 4000; ++i)
        interleaved.insert(interleaved.end(), {0xF0, 0x01, 0xF8, 0xF1, 0xF7, 0x3C});
    streams.push_back(interleaved);
    std::mt19937 random(11);
    for (int s = 0; s < 20; ++s)
    {
        tBytes noise(size_t(1 + random() % 6000));
        for (UBYTE &b : noise)
            b = UBYTE(random());
        streams.push_back(noise);
    }
    cExplicitErrors log;
    for (size_t s = 0; s < streams.size(); ++s)
    {
        SCOPED_TRACE(s);
        const tBytes &stream = streams[s];
        std::vector<tBytes> chunks;
        for (size_t at = 0; at < stream.size();)
        {
            // Chunks run from 1 to 1500 bytes, so some exceed one read and are finished in a
            // second tick.
            const size_t n = 1 + random() % 1500;
            chunks.emplace_back(stream.begin() + long(at), stream.begin() + long(std::min(stream.size(), at + n)));
            at += n;
        }
        Feed(chunks);
        // Long streams are sent in pieces: the 50001 bytes of the endless system exclusive go as
        // 39000 and 11001. The cut can fall inside a message.
        for (size_t at = 0; at < stream.size(); at += 39000)
            OffNode(tBytes(stream.begin() + long(at), stream.begin() + long(std::min(stream.size(), at + 39000))));
        // The listener also holds the relayed off-node payloads, so the piece size of 39000 above
        // has to stay within this bound too.
        for (const tBytes &echo : Echoes(*mListener))
            EXPECT_LE(echo.size(), size_t(cMIDIManager::MAX_ECHO_LENGTH));
        cSyscallPollLocker lock;
        mListener->Clear();
    }
}

// Says which hooks it has, and answers only through the `answering` ones:
// "handled" by a hash of the message, and now and then it writes to the
// port from inside the hook, so where such writes fall among the bytes
// passed on counts too. The others decline, as a manager's unmade hooks do.
class cDeclaringManager : public cMIDIManager
{
public:
    // The base is told `hooks`, while `answering` rules what Offer does. The two differ for the
    // manager that declares every hook but acts through some.
    cDeclaringManager(const char *name, cAbstractMIDISendReceiver *port, UWORD hooks, UWORD answering)
        : cMIDIManager(name, port, 3, cHookSet::Only(hooks))
        , mAnswering(answering)
    {
    }
    // Lets channel 5 through beside the base's own, so the random streams reach the hooks on two
    // channels and the override itself is put to use.
    bool MIDIChannelIsValid(UBYTE status) const override
    {
        return cMIDIManager::MIDIChannelIsValid(status) || GetMIDIChannel(status) == 5;
    }
    std::vector<tBytes> mOffered;
    int mCallsOfHooksItHasNot = 0;

protected:
    // The answer depends on the message bytes alone, so two managers offered the same message act
    // alike. For a tune request the hash is 0xF6 = 246: 246 % 7 is 1, so FE 76 is written to the
    // port, and 246 % 3 is 0, so the message counts as handled.
    bool Offer(UWORD hook, tBytes bytes)
    {
        if (!(GetHooks() & hook))
            ++mCallsOfHooksItHasNot;
        // Leaves before recording or writing, so mOffered lists just the messages of answering
        // hooks and can be compared between managers that declare different sets.
        if (!(mAnswering & hook))
            return false;
        unsigned hash = 0;
        for (UBYTE b : bytes)
            hash = hash * 31 + b;
        if (hash % 7 == 1)
        {
            const UBYTE own[2] = {0xFE, UBYTE(hash & 0x7F)};
            TxMIDIData(own, 2);
        }
        mOffered.push_back(std::move(bytes));
        return hash % 3 == 0;
    }
    bool ProcessNoteOff(UBYTE c, UBYTE n, UBYTE v) override { return Offer(NOTE_OFF_HOOK, {UBYTE(0x80 | c), n, v}); }
    bool ProcessNoteOn(UBYTE c, UBYTE n, UBYTE v) override { return Offer(NOTE_ON_HOOK, {UBYTE(0x90 | c), n, v}); }
    bool ProcessPolyphonicKeyPressure(UBYTE c, UBYTE n, UBYTE p) override
    {
        return Offer(POLYPHONIC_KEY_PRESSURE_HOOK, {UBYTE(0xA0 | c), n, p});
    }
    bool ProcessControlChange(UBYTE c, UBYTE n, UBYTE v, bool) override
    {
        return Offer(CONTROL_CHANGE_HOOK, {UBYTE(0xB0 | c), n, v});
    }
    // The hook gets no channel, so plain 0xC0 stands in the record. Both managers compared build
    // it the same way, which is enough here.
    bool ProcessProgramChange(UBYTE p) override { return Offer(PROGRAM_CHANGE_HOOK, {0xC0, p}); }
    bool ProcessChannelPressure(UBYTE c, UBYTE p) override { return Offer(CHANNEL_PRESSURE_HOOK, {UBYTE(0xD0 | c), p}); }
    bool ProcessPitchChange(UBYTE c, UBYTE l, UBYTE m) override { return Offer(PITCH_CHANGE_HOOK, {UBYTE(0xE0 | c), l, m}); }
    bool ProcessMTCQFrame(UBYTE d) override { return Offer(MTC_QUARTER_FRAME_HOOK, {0xF1, d}); }
    bool ProcessSongPositionPointer(UBYTE l, UBYTE m) override { return Offer(SONG_POSITION_POINTER_HOOK, {0xF2, l, m}); }
    bool ProcessSongSelect(UBYTE s) override { return Offer(SONG_SELECT_HOOK, {0xF3, s}); }
    bool TuneRequest() override { return Offer(TUNE_REQUEST_HOOK, {0xF6}); }
    bool SystemRealtime(UBYTE b) override { return Offer(SYSTEM_REALTIME_HOOK, {b}); }
    bool ProcessSysex() override
    {
        return Offer(SYSTEM_EXCLUSIVE_HOOK, tBytes(GetSysexBuffer(), GetSysexBuffer() + GetSysexLength()));
    }

private:
    const UWORD mAnswering;
};

// Raw MIDI as other nodes may send it: status-heavy streams on the base
// channel and another, data without status, real-time and undefined bytes
// anywhere, system exclusives around the collecting buffer's size, finished
// or not.
tBytes RandomMIDI(std::mt19937 &random)
{
    static const UBYTE STATUSES[] = {0x8B, 0x9B, 0x95, 0xAB, 0xBB, 0xB5, 0xCB, 0xC5, 0xDB, 0xEB, 0xE0, 0x90,
                                     0xF0, 0xF1, 0xF2, 0xF3, 0xF6, 0xF7, 0xF8, 0xFE, 0xFA, 0xF9, 0xF4, 0xFD};
    // Counts the statuses without the last three, F9, F4 and FD, which MIDI leaves undefined. New
    // entries must go before them. The draw below takes the shorter range seven times in eight, so
    // undefined bytes stay rare.
    constexpr size_t DEFINED = sizeof(STATUSES) - 3;
    tBytes out;
    const unsigned shape = random() % 4;
    // Shape 3 aims at up to 4999 bytes, the others at up to 299. The aim can be 0, which gives an
    // empty payload, and a system exclusive added near the end can overshoot it.
    const size_t size = shape == 3 ? random() % 5000 : random() % 300;
    while (out.size() < size)
    {
        // Shape 0 is pure noise. Otherwise, of 100 draws about 8 give a random byte, 52 a status,
        // 2 a system exclusive and 38 a data byte.
        const unsigned pick = random() % 100;
        if (shape == 0 || pick < 8)
            out.push_back(UBYTE(random()));
        else if (pick < 60)
            out.push_back(STATUSES[random() % (random() % 8 ? DEFINED : sizeof(STATUSES))]);
        else if (pick < 62)
        {
            out.push_back(0xF0);
            // Gives 1018 to 1029 bytes between F0 and F7, so whole messages fall around 1024, and
            // a quarter get up to 1999 more. One byte in about 200 is a real-time F8, and a
            // quarter of the messages are left without F7.
            const size_t length = 1018 + random() % 12 + (random() % 4 == 0 ? random() % 2000 : 0);
            for (size_t i = 0; i < length; ++i)
                out.push_back(random() % 200 == 0 ? 0xF8 : UBYTE(random() & 0x7F));
            if (random() % 4)
                out.push_back(0xF7);
        }
        else
            out.push_back(UBYTE(random() & 0x7F));
        if (shape == 2 && random() % 10 == 0)
            out.push_back(UBYTE(0xF8 + random() % 8));
    }
    return out;
}

struct sHooksCase
{
    const char *mWhat;
    UWORD mHooks;
};

TEST_F(cMIDIManagerTest, AManagerIsOfferedOnlyTheHooksItHasAndPassesOnWhatOneWithEveryHookDecliningWould)
{
    using M = cMIDIManager;
    const sHooksCase cases[] = {
        {"none", M::NO_HOOKS},
        {"the channel ones", M::CHANNEL_HOOKS},
        {"real-time", M::SYSTEM_REALTIME_HOOK},
        {"system exclusive", M::SYSTEM_EXCLUSIVE_HOOK},
        {"notes, controllers and programs", M::NOTE_ON_HOOK | M::CONTROL_CHANGE_HOOK | M::PROGRAM_CHANGE_HOOK},
        {"system common", M::MTC_QUARTER_FRAME_HOOK | M::SONG_POSITION_POINTER_HOOK | M::SONG_SELECT_HOOK |
                              M::TUNE_REQUEST_HOOK},
        {"every other one", 0x2A55},
        {"the rest", 0x1563},
        {"every one", M::EVERY_HOOK},
    };
    cExplicitErrors log;
    std::mt19937 random(139);
    for (const sHooksCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        cRecordingPort everyPort;
        cRecordingPort ownPort;
        tNetObjectPtr<cDeclaringManager> every;
        tNetObjectPtr<cDeclaringManager> own;
        {
            cSyscallPollLocker lock;
            // This one declares every hook but answers through the set under test; the other
            // declares just that set. Equal records and equal port bytes show that leaving a hook
            // undeclared works like declining it.
            every = MakeNetObject<cDeclaringManager>("Test Every Hook MIDI Manager", &everyPort, M::EVERY_HOOK, c.mHooks);
            own = MakeNetObject<cDeclaringManager>("Test Own Hooks MIDI Manager", &ownPort, c.mHooks, c.mHooks);
        }
        std::vector<tBytes> payloads = {EveryKind().Bytes()};
        for (int i = 0; i < 150; ++i)
            payloads.push_back(RandomMIDI(random));
        for (size_t p = 0; p < payloads.size(); ++p)
        {
            SCOPED_TRACE(p);
            // The extra byte keeps the capacity above zero for an empty payload; the length set
            // next is the true one.
            cJTNetMessage message(UWORD(payloads[p].size() + 1));
            message.SetLength(UWORD(payloads[p].size()));
            std::copy(payloads[p].begin(), payloads[p].end(), message.GetDataBuffer());
            cSyscallPollLocker lock;
            // Both are called directly, under the lock and with the same message object, so they
            // go through the same sequence of payloads. Parser state left by one payload is thus
            // alike in both.
            every->OffNodeMessage(message);
            own->OffNodeMessage(message);
            ASSERT_EQ(own->mOffered, every->mOffered);
            ASSERT_EQ(ownPort.Sent(), everyPort.Sent());
        }
        EXPECT_EQ(own->mCallsOfHooksItHasNot, 0);
        // Guards against a comparison of two silent ports, which would pass without showing
        // anything.
        EXPECT_FALSE(everyPort.Sent().empty());
        cSyscallPollLocker lock;
        own.reset();
        every.reset();
    }
}
} // namespace MIDIManagerTest
