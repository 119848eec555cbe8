// The surface's MIDI strips on a running core with the real surface MIDI
// manager and its strip matcher, a physical strip that records what it
// shows, and the strip's region in a store file in a temporary folder.
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/Protocol/MIDIStripMatcherProtocol.h"
#include "QVTCommon/Protocol/MIDIStripProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/StripMIDIController.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"
#include "Surface/Core/SurfaceMIDIManager/SurfaceMIDIManager.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace StripMIDIControllerTestDetail
{
namespace P = MIDIStripProtocol;
using tBytes = std::vector<UBYTE>;
constexpr const char *WATCHER = "MIDI Strip Test Watcher";
// Must span the whole run from P_MIDI_OUT to P_MIX_PRESSED, because Open maps each of those
// parameters to its own slot on the watcher.
constexpr UWORD WATCHED_PARAMETERS = 0x70;

// A bank that keeps the last value each of its parameters published.
class cRecordingStripBank : public cChannelListenerOutput
{
public:
    // Copies the bytes, so a test can read them after the caller's buffer is gone. A later value
    // replaces the earlier one.
    void PublishStripValue(UWORD parameter, const UBYTE *bytes, UWORD length) override
    {
        mValues[parameter].assign(bytes, bytes + length);
    }
    // The fader number is ignored: the bank has a single position, and it can be read at any time.
    bool GetFaderPosition(UBYTE, UWORD &position) const override
    {
        position = mPosition;
        return true;
    }
    // Reports whether the position differs from the stored one; storing the same value again
    // returns false.
    bool StoreFaderPosition(UBYTE, UWORD position) override
    {
        const bool changed = mPosition != position;
        mPosition = position;
        return changed;
    }
    void UpdateCustomRotaryRange(UBYTE, UBYTE, UWORD, UWORD, bool) override {}
    // Gives the first byte of the last value, or -1 when nothing or an empty value was published,
    // which keeps "not published" apart from a published 0.
    int Byte(UWORD parameter) const
    {
        const auto found = mValues.find(parameter);
        return found == mValues.end() || found->second.empty() ? -1 : found->second[0];
    }

    // Starts at a value that the strip does not use in these tests, so a position of 0 later on
    // shows that connecting the strip wrote it.
    UWORD mPosition = 0xFFFF;
    std::map<UWORD, tBytes> mValues;
};

// Each test runs a full chain: the manager, a strip with its store, a listener that drives the
// recording bank, and a watcher linked to the strip's parameters. Tests act through Post (messages
// from peers) or Move (the physical strip) and then read the watcher, the bank or a fresh probe.
class StripMIDIControllerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        {
            // The lock lives in an inner block so that it is released before Settle waits for the
            // core.
            cSyscallPollLocker lock;
            mManager = MakeNetObject<cSurfaceMIDIManager>();
            mWatcher = std::make_unique<cListener>(WATCHER, WATCHED_PARAMETERS);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        Open();
    }
    void TearDown() override
    {
        // The strip goes before the manager. Close takes the lock by itself, so it is called
        // before TearDown takes its own.
        Close();
        cSyscallPollLocker lock;
        mWatcher.reset();
        mManager.reset();
    }
    // The strip (index `strip`) on the store file, with a physical strip
    // showing it and the watcher hearing its own parameters.
    // `showFirst`: the physical strip shows it before it takes its region.
    void Open(UBYTE strip = 0, bool showFirst = false)
    {
        {
            cSyscallPollLocker lock;
            // The file name stays the same for the whole test, so an Open after a Close finds what
            // the previous strip stored. That is how the restart tests work.
            mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Surface SRAM"), 0x4000, false, true);
            char name[64];
            // Object names count strips from 1, while the index passed to the constructor counts
            // from 0.
            std::snprintf(name, sizeof name, P::STRIP_OBJECT_FORMAT, strip + 1);
            mStrip = MakeNetObject<cStripMIDIController>(name, strip);
            mStrip->SetSurfaceSettings(&mSettings);
            mListener = std::make_unique<cChannelListener>(&mBank, 0, 0, nullptr, 0, nullptr);
            if (showFirst)
                mStrip->Connect(mListener.get());
            mStrip->TakeStore(*mStorage);
            if (!showFirst)
                mStrip->Connect(mListener.get());
            // Parameter P_MIDI_OUT + n arrives at the watcher as PARAMETER_BASE + n; Heard applies
            // the same mapping, so the two must change together. The links ask for no sync, so the
            // watcher hears changes only.
            for (UWORD p = P::P_MIDI_OUT; p <= P::P_MIX_PRESSED; ++p)
                RequestParameterLink(mStrip->GetName(), p, WATCHER, UWORD(p - P::P_MIDI_OUT + PARAMETER_BASE), false,
                                     false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        // Drops whatever was heard while the strip was being set up, so each test starts with an
        // empty record.
        mWatcher->Clear();
    }
    // The order is the reverse of creation. The strip works on records inside the storage, so the
    // storage must outlive it.
    void Close()
    {
        cSyscallPollLocker lock;
        mListener.reset();
        mStrip.reset();
        mStorage.reset();
    }
    // What the strip told its listeners on `parameter`.
    std::vector<tBytes> Heard(UWORD parameter)
    {
        std::vector<tBytes> payloads;
        for (const sReceived &got : mWatcher->ReceivedWithMethod(UWORD(parameter - P::P_MIDI_OUT + PARAMETER_BASE)))
            payloads.push_back(got.mPayload);
        return payloads;
    }
    std::vector<tBytes> Sent() { return Heard(P::P_MIDI_OUT); }
    // Parameter writes carry sender 0. Methods below PARAMETER_BASE carry the watcher's handle,
    // because their replies go back to the sender and Status reads them from the watcher.
    bool Post(UWORD method, const tBytes &payload)
    {
        return cCoreRunner::Post(mStrip->GetHandle(), method, payload,
                                 method >= PARAMETER_BASE ? UWORD(0) : mWatcher->GetHandle());
    }
    // Words travel with the high byte first: 0x0180 is sent as 0x01, 0x80.
    bool PostWord(UWORD method, UWORD value) { return Post(method, {UBYTE(value >> 8), UBYTE(value)}); }
    // Stops at the first tick that fails, so a true result means that the full count has passed.
    bool Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            if (!cCoreRunner::Tick())
                return false;
        return true;
    }
    // A move on the physical strip.
    template <typename tMove> void Move(tMove move)
    {
        {
            cSyscallPollLocker lock;
            // The strip is called directly and is told which listener the move came from. A test
            // that passes nullptr instead makes a move that belongs to no listener.
            move(*mStrip, mListener.get());
        }
        // A failed assertion here leaves only this helper; the calling test carries on with the
        // failure recorded.
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Asks for the current store and returns the payload of the last reply, or an empty vector if
    // there was none. It clears the watcher before and after, so anything a test wants from Heard
    // or Sent has to be read before calling it.
    tBytes Status()
    {
        mWatcher->Clear();
        EXPECT_TRUE(Post(M_ALL_GET_CURRENT_STORE, {}));
        const auto replies = mWatcher->ReceivedWithMethod(M_REPLY_OK);
        mWatcher->Clear();
        return replies.empty() ? tBytes() : replies.back().mPayload;
    }
    // What a new listener of `parameter`, linked with sync, gets at once.
    tBytes Synced(const std::string &source, UWORD parameter)
    {
        std::unique_ptr<cProbe> probe;
        {
            cSyscallPollLocker lock;
            // The name is fixed, so the probe is destroyed before returning and the next call can
            // use it again.
            probe = std::make_unique<cProbe>("MIDI Strip Sync Probe", 1);
            RequestParameterLink(source, parameter, probe->GetName(), PARAMETER_BASE, true, false);
        }
        EXPECT_TRUE(cCoreRunner::Settle());
        const auto got = probe->ReceivedWithMethod(PARAMETER_BASE);
        cSyscallPollLocker lock;
        probe.reset();
        // 0xEE stands for "nothing arrived", so that case cannot be mistaken for an empty payload.
        return got.empty() ? tBytes{0xEE} : got.back().mPayload;
    }
    // Reads what the listener published to the bank and not the strip's own state. It is also
    // false if no mute value was published yet.
    bool ListenerMute() const { return mBank.Byte(UWORD(cChannelListener::P_MUTE)) == 1; }

    cCoreRunner mCore;
    QTemporaryDir mDir;
    // The strip is given a pointer to this, so a test can change a setting in place. It is
    // declared before the strip and therefore outlives it.
    sStripSurfaceSettings mSettings;
    cRecordingStripBank mBank;
    std::unique_ptr<cListener> mWatcher;
    tNetObjectPtr<cSurfaceMIDIManager> mManager;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cStripMIDIController> mStrip;
    std::unique_ptr<cChannelListener> mListener;
};

// A status with every message as given and the three flags.
tBytes StatusOf(const std::vector<tBytes> &messages, const tBytes &flags)
{
    // The layout is a version byte of 1, then each message as a length and its bytes, then the
    // flags for mute, PAFL and mix. Ten messages of three bytes and three flags make 1 + 10 * 4 +
    // 3 = 44 bytes.
    tBytes status = {1};
    for (const tBytes &message : messages)
    {
        status.push_back(UBYTE(message.size()));
        status.insert(status.end(), message.begin(), message.end());
    }
    status.insert(status.end(), flags.begin(), flags.end());
    return status;
}

// Listed in control order: fader, gain, pan, four custom rotaries, then the mute, PAFL and mix
// keys. 0xFF marks the byte that takes the value on sending. Custom rotaries 0 and 2 share one
// message, as do 1 and 3. The highest strip, 31, reaches 31 + 96 = 127, the largest MIDI data
// byte.
std::vector<tBytes> DefaultMessages(UBYTE s)
{
    return {{0xB1, s, 0xFF},
            {0xB2, s, 0xFF},
            {0xB2, UBYTE(s + 32), 0xFF},
            {0xB2, UBYTE(s + 64), 0xFF},
            {0xB2, UBYTE(s + 96), 0xFF},
            {0xB2, UBYTE(s + 64), 0xFF},
            {0xB2, UBYTE(s + 96), 0xFF},
            {0x91, s, 0xFF},
            {0x91, UBYTE(s + 64), 0xFF},
            {0x91, UBYTE(s + 32), 0xFF}};
}

TEST_F(StripMIDIControllerTest, AFreshStripHoldsTheDefaultMessagesAndGivesTheMatcherItsPatterns)
{
    // The first and the last strip, to cover both ends of the numbers derived from the index.
    for (UBYTE strip : {UBYTE(0), UBYTE(31)})
    {
        SCOPED_TRACE(int(strip));
        // SetUp has already opened strip 0, and its store must be closed before the file is
        // removed.
        Close();
        {
            // A store of another strip's region is no use: start from an empty file.
            QFile::remove(mDir.filePath("Surface SRAM"));
        }
        Open(strip);
        EXPECT_EQ(Status(), StatusOf(DefaultMessages(strip), {0, 0, 0}));
        // Checks the class's own default against the table written out by hand above, so that
        // later tests can rely on either.
        EXPECT_EQ(Status(), cStripMIDIController::DefaultStatus(strip));
        for (int control = 0; control < P::NUMBER_OF_CONTROLS; ++control)
        {
            SCOPED_TRACE(control);
            // The matcher publishes a pattern in the same form as a message setting: the length
            // first, then the bytes including the 0xFF marks.
            tBytes pattern = {3};
            const tBytes message = DefaultMessages(strip)[size_t(control)];
            pattern.insert(pattern.end(), message.begin(), message.end());
            EXPECT_EQ(Synced(MIDIStripMatcherProtocol::OBJECT_NAME,
                             MIDIStripMatcherProtocol::PatternParameter(MIDIStripMatcherProtocol::Identifier(control, strip))),
                      pattern);
        }
    }
}

TEST_F(StripMIDIControllerTest, AFaderMoveSendsEachNewMIDIValueOnceThroughTheSurfaceManager)
{
    std::unique_ptr<cProbe> out;
    {
        cSyscallPollLocker lock;
        out = std::make_unique<cProbe>("MIDI Strip Test Out", 1);
        RequestParameterLink(MIDIManagerProtocol::SURFACE_OBJECT_NAME, MIDIManagerProtocol::P_SURFACE_MIDI,
                             out->GetName(), PARAMETER_BASE, false, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    // The MIDI value is half the fader position. 200 and 201 both give 100, so the second move
    // sends nothing, and 202 gives 101.
    Move([](cStripMIDIController &strip, cChannelListener *from) { strip.SurfaceFaderRaw(200, from); });
    EXPECT_EQ(Sent(), (std::vector<tBytes>{{0xB1, 0x00, 100}}));
    EXPECT_EQ(Heard(P::P_FADER_VALUE), (std::vector<tBytes>{{0x00, 200}}));
    // Without this the message for position 200 would still be in the record when the silence
    // after 201 is checked.
    mWatcher->Clear();
    Move([](cStripMIDIController &strip, cChannelListener *from) { strip.SurfaceFaderRaw(201, from); });
    EXPECT_TRUE(Sent().empty());
    Move([](cStripMIDIController &strip, cChannelListener *from) { strip.SurfaceFaderRaw(202, from); });
    EXPECT_EQ(Sent(), (std::vector<tBytes>{{0xB1, 0x00, 101}}));
    // The manager passes the strip's MIDI on: B1 00 64 then B1 00 65.
    tBytes bytes;
    // The payloads are joined before comparing, so the check does not depend on how the manager
    // divides its output into messages.
    for (const sReceived &got : out->ReceivedWithMethod(PARAMETER_BASE))
        bytes.insert(bytes.end(), got.mPayload.begin(), got.mPayload.end());
    EXPECT_EQ(bytes, (tBytes{0xB1, 0x00, 100, 0xB1, 0x00, 101}));
    cSyscallPollLocker lock;
    out.reset();
}

TEST_F(StripMIDIControllerTest, IncomingMIDIThroughTheManagerMovesTheFaderAndTheGainRing)
{
    // One payload carries two messages. The fader value 0x40 doubles to position 0x80, while the
    // gain value 0x21 is taken as it is.
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), MIDIManagerProtocol::P_MIDI, {0xB1, 0x00, 0x40, 0xB2, 0x00, 0x21}));
    // The bytes pass through the manager and the matcher before they reach the strip, so the test
    // waits for the result and takes the lock afresh for each look.
    EXPECT_TRUE(WaitFor([this] {
        cSyscallPollLocker lock;
        return mBank.mPosition == 0x80 && mListener->GetGainRotaryValue() == 0x21;
    }));
    EXPECT_EQ(Heard(P::P_FADER_VALUE), (std::vector<tBytes>{{0x00, 0x80}}));
    EXPECT_EQ(Heard(P::P_GAIN_ROTARY_VALUE), (std::vector<tBytes>{{0x00, 0x21}}));
    // What arrives is followed, never sent back out.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(StripMIDIControllerTest, IncomingFaderValuesAreDroppedUntilTwentySixTicksAfterTheLastLocalMove)
{
    Move([](cStripMIDIController &strip, cChannelListener *from) { strip.SurfaceFaderRaw(20, from); });
    const UWORD fader = P::ReceivedValueParameter(P::CONTROL_FADER);
    ASSERT_TRUE(Post(fader, {50}));
    // One tick short of the limit, so 51 must be dropped just as 50 was.
    ASSERT_TRUE(Ticks(25));
    ASSERT_TRUE(Post(fader, {51}));
    EXPECT_TRUE(Heard(fader).empty());
    // The moving strip keeps its own position; the dropped values moved nothing.
    EXPECT_EQ(mBank.mPosition, 0);
    // A write of the position from a peer holds it off again.
    ASSERT_TRUE(PostWord(P::P_FADER_VALUE, 30));
    // Fifty ticks have now passed since the first move but only 25 since the peer's write, so
    // dropping 52 shows that the write restarted the count.
    ASSERT_TRUE(Ticks(25));
    ASSERT_TRUE(Post(fader, {52}));
    EXPECT_TRUE(Heard(fader).empty());
    // The 26th tick ends the hold-off, and 53 is accepted and doubled to position 106.
    ASSERT_TRUE(Ticks(1));
    mWatcher->Clear();
    ASSERT_TRUE(Post(fader, {53}));
    EXPECT_EQ(Heard(fader), (std::vector<tBytes>{{53}}));
    EXPECT_EQ(Heard(P::P_FADER_VALUE), (std::vector<tBytes>{{0x00, 106}}));
    EXPECT_EQ(mBank.mPosition, 106);
    EXPECT_EQ(Synced(mStrip->GetName(), P::P_FADER_VALUE), (tBytes{0x00, 106}));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(StripMIDIControllerTest, AReceivedKeyValueTurnsTheKeyOffFrom1To63AndOnFrom64To127)
{
    struct sCase
    {
        bool mBefore;
        UBYTE mValue;
        bool mAfter;
    };
    // The rows take both ends of each range. 0 and anything from 128 up leave the key as it was,
    // so those rows expect the state they started with, while the rows for 1 to 127 start from the
    // opposite state.
    const sCase cases[] = {{true, 0, true},   {false, 0, false}, {true, 63, false}, {false, 64, true},
                           {true, 1, false},  {false, 127, true}, {true, 128, true}, {false, 255, false}};
    const UWORD mute = P::ReceivedValueParameter(P::CONTROL_MUTE_KEY);
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(int(c.mValue));
        // Sets the starting state by a peer's write; the watcher is cleared next so that this
        // write is not counted below.
        ASSERT_TRUE(Post(P::P_MUTE_STATE, {UBYTE(c.mBefore)}));
        mWatcher->Clear();
        ASSERT_TRUE(Post(mute, {c.mValue}));
        cSyscallPollLocker lock;
        EXPECT_EQ(mStrip->GetMute(), c.mAfter);
        EXPECT_EQ(ListenerMute(), c.mAfter);
        // The state is told exactly once for every received value, even when the value leaves the
        // key unchanged.
        EXPECT_EQ(Heard(P::P_MUTE_STATE), (std::vector<tBytes>{{UBYTE(c.mAfter)}}));
    }
    // The mix key follows its own value the same way; nothing goes out as MIDI.
    ASSERT_TRUE(Post(P::ReceivedValueParameter(P::CONTROL_MIX_KEY), {100}));
    EXPECT_TRUE(mStrip->GetMixOn());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(StripMIDIControllerTest, AKeySendsOnEveryPressUntilItKeepsItsStateLocallyThenOnAndOff)
{
    // While the key is not local, a press sends 0x7F whether it switches on or off. Three presses
    // therefore give three equal messages, and repeats are not suppressed.
    for (bool on : {true, false, true})
        Move([on](cStripMIDIController &strip, cChannelListener *from) { strip.SurfaceMute(on, from); });
    EXPECT_EQ(Sent(), (std::vector<tBytes>(3, tBytes{0x91, 0x00, 0x7F})));
    EXPECT_EQ(Heard(P::P_MUTE_PRESSED), (std::vector<tBytes>{{1}, {0}, {1}}));
    // The light waits for the far end: the strip's key shows the other state.
    EXPECT_FALSE(ListenerMute());
    EXPECT_FALSE(mStrip->GetMute());
    EXPECT_TRUE(Heard(P::P_MUTE_STATE).empty());

    ASSERT_TRUE(Post(P::P_MUTE_IS_LOCAL, {1}));
    mWatcher->Clear();
    // On was the last value sent: the first press on sends nothing new.
    for (bool on : {true, false, true, false})
        Move([on](cStripMIDIController &strip, cChannelListener *from) { strip.SurfaceMute(on, from); });
    // Four presses give three messages. The first "on" equals the 0x7F sent last and is skipped;
    // then follow off (0x3F), on (0x7F) and off (0x3F). The key's state is still told all four
    // times. 0x3F is 63 and 0x7F is 127, the tops of the off and on ranges for received values.
    EXPECT_EQ(Sent(), (std::vector<tBytes>{{0x91, 0x00, 0x3F}, {0x91, 0x00, 0x7F}, {0x91, 0x00, 0x3F}}));
    EXPECT_EQ(Heard(P::P_MUTE_STATE), (std::vector<tBytes>{{1}, {0}, {1}, {0}}));
    EXPECT_FALSE(mStrip->GetMute());
    Move([](cStripMIDIController &strip, cChannelListener *from) { strip.SurfaceMute(true, from); });
    EXPECT_TRUE(mStrip->GetMute());
    EXPECT_EQ(Synced(mStrip->GetName(), P::P_MUTE_STATE), tBytes{1});
    EXPECT_EQ(Synced(mStrip->GetName(), P::P_MUTE_IS_LOCAL), tBytes{1});
}

TEST_F(StripMIDIControllerTest, CopyDefaultSendsTheKeysOffEveryTimeAndTheRotariesZeroOnlyWhenTheyWereNot)
{
    // Makes two rotaries and one key differ from their default, leaving the others at zero for
    // contrast.
    ASSERT_TRUE(Post(P::ReceivedValueParameter(P::CONTROL_PAN_ROTARY), {70}));
    ASSERT_TRUE(Post(P::ReceivedValueParameter(P::CONTROL_FIRST_CUSTOM_ROTARY + 3), {5}));
    ASSERT_TRUE(Post(P::P_PAFL_STATE, {1}));
    mWatcher->Clear();
    ASSERT_TRUE(Post(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {}));
    // The keys come first (mute, PAFL, mix), although only PAFL was on. Then come the two rotaries
    // that were not zero: pan on 0x20 and custom rotary 3 on 0x60. Custom rotary 1 shares 0x60 but
    // was already at zero, so the message appears once.
    EXPECT_EQ(Sent(), (std::vector<tBytes>{{0x91, 0x00, 0x3F},
                                           {0x91, 0x40, 0x3F},
                                           {0x91, 0x20, 0x3F},
                                           {0xB2, 0x20, 0x00},
                                           {0xB2, 0x60, 0x00}}));
    EXPECT_EQ(Heard(P::P_PAFL_STATE), (std::vector<tBytes>{{0}}));
    EXPECT_EQ(Heard(P::P_PAN_ROTARY_VALUE), (std::vector<tBytes>{{0, 0}}));
    EXPECT_EQ(Synced(mStrip->GetName(), P::P_PAN_ROTARY_VALUE), (tBytes{0, 0}));
    mWatcher->Clear();
    // A second default finds the rotaries at zero, so only the three key messages are repeated.
    ASSERT_TRUE(Post(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {}));
    EXPECT_EQ(Sent(), (std::vector<tBytes>{{0x91, 0x00, 0x3F}, {0x91, 0x40, 0x3F}, {0x91, 0x20, 0x3F}}));
    // The messages themselves stay as they were.
    EXPECT_EQ(Status(), cStripMIDIController::DefaultStatus(0));
}

TEST_F(StripMIDIControllerTest, AStatusRoundTripsAndASetStatusTellsOnlyTheChangedMessagesButEveryFlag)
{
    std::vector<tBytes> messages = DefaultMessages(0);
    // One message changes its content and another becomes empty, which covers both a new pattern
    // and a length of 0.
    messages[2] = {0xE0, 0xFF, 0xFF};
    messages[8] = {};
    const tBytes status = StatusOf(messages, {1, 0, 1});
    ASSERT_TRUE(Post(M_ALL_SET_CURRENT_STORE, status));
    EXPECT_EQ(Heard(P::P_PAN_ROTARY_MESSAGE), (std::vector<tBytes>{{3, 0xE0, 0xFF, 0xFF}}));
    EXPECT_EQ(Heard(P::P_PAFL_MESSAGE), (std::vector<tBytes>{{0}}));
    for (UWORD control : {0, 1, 3, 4, 5, 6, 7, 9})
        EXPECT_TRUE(Heard(P::SettingParameter(control)).empty()) << control;
    EXPECT_EQ(Heard(P::P_MUTE_IS_LOCAL), (std::vector<tBytes>{{1}}));
    // This flag was already 0 and is told nevertheless: flags are published on each accepted
    // status, messages only when they differ.
    EXPECT_EQ(Heard(P::P_PAFL_IS_LOCAL), (std::vector<tBytes>{{0}}));
    EXPECT_EQ(Heard(P::P_MIX_IS_LOCAL), (std::vector<tBytes>{{1}}));
    EXPECT_EQ(Status(), status);
    // The matcher took the new pattern.
    EXPECT_EQ(Synced(MIDIStripMatcherProtocol::OBJECT_NAME,
                     MIDIStripMatcherProtocol::PatternParameter(
                         MIDIStripMatcherProtocol::Identifier(MIDIStripMatcherProtocol::KIND_PAN_ROTARY, 0))),
              (tBytes{3, 0xE0, 0xFF, 0xFF}));

    mWatcher->Clear();
    // The same status again changes no message, so only the three flags are heard.
    ASSERT_TRUE(Post(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status));
    for (int control = 0; control < P::NUMBER_OF_CONTROLS; ++control)
        EXPECT_TRUE(Heard(P::SettingParameter(control)).empty()) << control;
    EXPECT_EQ(Heard(P::P_MUTE_IS_LOCAL).size(), 1u);
    EXPECT_EQ(Heard(P::P_PAFL_IS_LOCAL).size(), 1u);
    EXPECT_EQ(Heard(P::P_MIX_IS_LOCAL).size(), 1u);
}

TEST_F(StripMIDIControllerTest, AStatusThatEndsEarlyOrIsOfAnotherVersionChangesNothing)
{
    std::vector<tBytes> messages = DefaultMessages(0);
    // Differs from the default in the very first message, so a status applied up to the point
    // where it breaks off would show in the comparison.
    messages[0] = {0xC0, 0x01};
    const tBytes good = StatusOf(messages, {1, 1, 1});
    const tBytes before = Status();
    std::vector<std::pair<const char *, tBytes>> cases = {
        {"empty", {}},
        {"version only", {1}},
        {"inside the first message", tBytes(good.begin(), good.begin() + 2)},
        {"before the flags", tBytes(good.begin(), good.end() - 3)},
        {"inside the flags", tBytes(good.begin(), good.end() - 1)},
    };
    tBytes otherVersion = good;
    otherVersion[0] = 2;
    cases.push_back({"version 2", otherVersion});
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.first);
        cTraceCollector traces;
        mWatcher->Clear();
        ASSERT_TRUE(Post(M_ALL_SET_CURRENT_STORE, c.second));
        EXPECT_EQ(Status(), before);
        EXPECT_TRUE(mWatcher->Received().empty());
        // An empty payload has no version byte and is traced as a version mismatch, like version
        // 2. The comparison goes through std::string because comparing two char pointers would
        // compare addresses.
        if (c.first == std::string("version 2") || c.second.empty())
            EXPECT_EQ(traces.Count("Mismatch version numbers"), 1);
    }
    // A message length over 15 is traced and read as 3.
    tBytes corrupt = {1, 16, 0x90, 0x01, 0xFF};
    for (int control = 1; control < P::NUMBER_OF_CONTROLS; ++control)
        corrupt.push_back(0);
    corrupt.insert(corrupt.end(), {0, 0, 0});
    cTraceCollector traces;
    ASSERT_TRUE(Post(M_ALL_SET_CURRENT_STORE, corrupt));
    EXPECT_EQ(traces.Count("Corrupt CustomMIDI Message"), 1);
    EXPECT_EQ(Status(), StatusOf({{0x90, 0x01, 0xFF}, {}, {}, {}, {}, {}, {}, {}, {}, {}}, {0, 0, 0}));
}

TEST_F(StripMIDIControllerTest, UpdateCurrentStoreFailsWhileTrackingUntilSomethingChanged)
{
    // With tracking on, an update request is answered with M_REPLY_FAIL as long as nothing has
    // changed.
    ASSERT_TRUE(Post(M_CURRENT_STORE_TRACKING_CHANGES, {1}));
    mWatcher->Clear();
    ASSERT_TRUE(Post(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}));
    EXPECT_EQ(mWatcher->ReceivedWithMethod(M_REPLY_FAIL).size(), 1u);
    EXPECT_TRUE(mWatcher->ReceivedWithMethod(M_REPLY_OK).empty());
    // One changed message is enough: the next request succeeds, and its reply holds the full
    // status and not just the difference.
    ASSERT_TRUE(Post(P::P_GAIN_ROTARY_MESSAGE, {2, 0xC1, 0xFF}));
    mWatcher->Clear();
    ASSERT_TRUE(Post(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}));
    const auto replies = mWatcher->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    std::vector<tBytes> messages = DefaultMessages(0);
    messages[1] = {0xC1, 0xFF};
    EXPECT_EQ(replies[0].mPayload, StatusOf(messages, {0, 0, 0}));
}

TEST_F(StripMIDIControllerTest, SettingsTakeTheirLengthAndRefuseOneOver15OrPastThePayload)
{
    // Length 0: nothing goes out, and the strip still moves.
    ASSERT_TRUE(Post(P::P_FADER_MESSAGE, {0}));
    EXPECT_EQ(Heard(P::P_FADER_MESSAGE), (std::vector<tBytes>{{0}}));
    // No listener is named as the origin, so the physical strip is moved as well and the bank ends
    // at 90. After a move of its own it keeps its position instead.
    Move([](cStripMIDIController &strip, cChannelListener *) { strip.SurfaceFaderRaw(90, nullptr); });
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(mBank.mPosition, 90);
    EXPECT_EQ(Synced(mStrip->GetName(), P::P_FADER_MESSAGE), tBytes{0});
    // Two value bytes both take the value.
    ASSERT_TRUE(Post(P::P_FADER_MESSAGE, {3, 0xE0, 0xFF, 0xFF}));
    Move([](cStripMIDIController &strip, cChannelListener *from) { strip.SurfaceFaderRaw(200, from); });
    // Both 0xFF marks are replaced by the same value, 200 / 2 = 100.
    EXPECT_EQ(Sent(), (std::vector<tBytes>{{0xE0, 100, 100}}));
    EXPECT_EQ(Synced(mStrip->GetName(), P::P_FADER_MESSAGE), (tBytes{3, 0xE0, 0xFF, 0xFF}));

    // A single setting is stricter than a status: a length that is too long is refused here, not
    // read as 3. The last case claims five bytes and carries only two.
    const std::vector<std::pair<const char *, tBytes>> refused = {
        {"empty", {}}, {"length 16", tBytes(17, 0x90)}, {"past the payload", {5, 0x90, 0x01}}};
    for (const auto &c : refused)
    {
        SCOPED_TRACE(c.first);
        mWatcher->Clear();
        cTraceCollector traces;
        ASSERT_TRUE(Post(P::P_MUTE_MESSAGE, c.second));
        EXPECT_EQ(traces.Count("refused"), 1);
        EXPECT_TRUE(Heard(P::P_MUTE_MESSAGE).empty());
    }
    // After the refusals the default message is still in force.
    EXPECT_EQ(Synced(mStrip->GetName(), P::P_MUTE_MESSAGE), (tBytes{3, 0x91, 0x00, 0xFF}));
}

TEST_F(StripMIDIControllerTest, ValuesTooShortForTheirParameterAreRefusedWithATraceAndChangeNothing)
{
    // The fader position is a word, so a single byte is too short for it. The other entries have
    // no payload at all.
    const std::vector<std::pair<UWORD, tBytes>> cases = {
        {P::ReceivedValueParameter(P::CONTROL_FADER), {}}, {P::ReceivedValueParameter(P::CONTROL_MUTE_KEY), {}},
        {P::P_FADER_VALUE, {0x01}},                        {UWORD(P::P_CUSTOM_ROTARY_VALUE + 3), {}},
        {P::P_MIX_IS_LOCAL, {}},                           {P::P_MUTE_PRESSED, {}}};
    const tBytes before = Status();
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.first);
        cTraceCollector traces;
        mWatcher->Clear();
        ASSERT_TRUE(Post(c.first, c.second));
        EXPECT_EQ(traces.Count("refused"), 1);
        // The watcher is linked to the strip's parameters, so an empty record means that no
        // refused value was passed on.
        EXPECT_TRUE(mWatcher->Received().empty());
    }
    EXPECT_EQ(Status(), before);
    EXPECT_EQ(mBank.mPosition, 0);
}

TEST_F(StripMIDIControllerTest, ValuesFromPeersAreLimitedTo127BeforeTheyAreSent)
{
    struct sCase
    {
        UWORD mParameter;
        UWORD mValue;
        tBytes mSent;
    };
    // Fader 0xFFFF is halved and still far above the limit. 0x0180 must become 0x7F, which shows
    // that the whole word is limited and not just its low byte. The last row, 9, is within range
    // and passes unchanged.
    const sCase cases[] = {{P::P_FADER_VALUE, 0xFFFF, {0xB1, 0x00, 0x7F}},
                           {P::P_GAIN_ROTARY_VALUE, 300, {0xB2, 0x00, 0x7F}},
                           {P::P_PAN_ROTARY_VALUE, 0x0180, {0xB2, 0x20, 0x7F}},
                           {UWORD(P::P_CUSTOM_ROTARY_VALUE + 1), 128, {0xB2, 0x60, 0x7F}},
                           {UWORD(P::P_CUSTOM_ROTARY_VALUE + 2), 9, {0xB2, 0x40, 0x09}}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mParameter);
        mWatcher->Clear();
        ASSERT_TRUE(PostWord(c.mParameter, c.mValue));
        EXPECT_EQ(Sent(), std::vector<tBytes>{c.mSent});
    }
}

TEST_F(StripMIDIControllerTest, MessagesFlagsAndLastValuesSurviveARestart)
{
    ASSERT_TRUE(Post(P::P_MIX_MESSAGE, {2, 0xC5, 0xFF}));
    ASSERT_TRUE(Post(P::P_PAFL_IS_LOCAL, {1}));
    // A received value, not one set on the strip, so the restart must also keep what came in from
    // outside.
    ASSERT_TRUE(Post(P::ReceivedValueParameter(P::CONTROL_GAIN_ROTARY), {77}));
    const tBytes before = Status();
    Close();
    Open();
    EXPECT_EQ(Status(), before);
    // The strip itself reports the stored value to a new listener, and the physical strip shows it
    // as soon as it is connected.
    EXPECT_EQ(Synced(mStrip->GetName(), P::P_GAIN_ROTARY_VALUE), (tBytes{0, 77}));
    EXPECT_EQ(mListener->GetGainRotaryValue(), 77);
    // The matcher hears the stored message, not the default.
    EXPECT_EQ(Synced(MIDIStripMatcherProtocol::OBJECT_NAME,
                     MIDIStripMatcherProtocol::PatternParameter(
                         MIDIStripMatcherProtocol::Identifier(MIDIStripMatcherProtocol::KIND_MIX_KEY, 0))),
              (tBytes{2, 0xC5, 0xFF}));
    // The same value again is not sent: the last value was kept too.
    Move([](cStripMIDIController &strip, cChannelListener *from) { strip.SurfaceGainRotary(77, from); });
    EXPECT_TRUE(Sent().empty());
    // A strip already shown when it takes its region shows the stored values.
    Close();
    // Here the listener is connected before TakeStore, so the stored values have to be pushed to
    // it when the region is taken.
    Open(0, true);
    EXPECT_EQ(mListener->GetGainRotaryValue(), 77);
    EXPECT_EQ(Status(), before);
}

TEST_F(StripMIDIControllerTest, AStoredLengthOver15IsTracedAndMendedTo3)
{
    {
        // The store's record is damaged while the strip is away.
        cSyscallPollLocker lock;
        // Control 4 is custom rotary 1. The message returned is the record in the store itself, so
        // the write is still there after the restart. Only the length is damaged; the bytes behind
        // it stay intact.
        const_cast<cStripMIDIController::sCustomMIDIMessage &>(mStrip->GetMessage(4)).mLength = 40;
    }
    Close();
    // Created before Open, so that a trace made while the strip takes its region is counted as
    // well.
    cTraceCollector traces;
    Open();
    const tBytes status = Status();
    EXPECT_GE(traces.Count("Corrupt CustomMIDI Message"), 1);
    // Mending to 3 restores the default exactly, because the default message is three bytes long
    // and its bytes were not touched.
    EXPECT_EQ(status, cStripMIDIController::DefaultStatus(0));
    // Restarting once more reads the record from the file again, this time with the mended length.
    Close();
    Open();
    cTraceCollector again;
    EXPECT_EQ(Status(), cStripMIDIController::DefaultStatus(0));
    EXPECT_EQ(again.Count("Corrupt CustomMIDI Message"), 0);
}

TEST_F(StripMIDIControllerTest, TheStripShowsItsValuesTheValueTextAndTheLowerDisplayOfTheRotaryFunction)
{
    ASSERT_TRUE(Post(P::ReceivedValueParameter(P::CONTROL_PAN_ROTARY), {127}));
    {
        // The lock is held for the whole block, so each result below comes from the direct call
        // before it, without waiting for the core to settle.
        cSyscallPollLocker lock;
        mSettings.mRotaryFunction = 1;
        mSettings.mTextDisplayMode = 1;
        // Changing the settings structure does not notify the strip; this call makes it choose the
        // lower display again.
        mStrip->RotaryFunctionChange();
        mStrip->SurfaceFaderRaw(86, nullptr);
        EXPECT_EQ(mListener->GetLowerDisplayType(), 5);
        // Position 86 is shown as its MIDI value, 43, right-aligned in five characters.
        EXPECT_EQ(std::string(mStrip->GetValueText()), "   43");
        EXPECT_EQ(mStrip->GetCurrentTextDisplay(), "   43");
        // The replacement is built first and the old listener is destroyed after it. The new one
        // knows nothing of the strip until Connect.
        mListener.reset(new cChannelListener(&mBank, 0, 0, nullptr, 0, nullptr));
        // Clears the recorded position, so that 86 can only come from the Connect that follows.
        mBank.mPosition = 0;
        mStrip->Connect(mListener.get());
        EXPECT_EQ(mListener->GetPanRotaryValue(), 127);
        EXPECT_EQ(mBank.mPosition, 86);
        EXPECT_EQ(mListener->GetTop1Text(), "MIDI");
        EXPECT_EQ(mListener->GetDisplayText(), "   43");
        mSettings.mRotaryFunction = 9;
        mStrip->RotaryFunctionChange();
        // Function 9 has no lower display of its own here, so the type falls back to 0.
        EXPECT_EQ(mListener->GetLowerDisplayType(), 0);
    }
}
} // namespace StripMIDIControllerTestDetail
