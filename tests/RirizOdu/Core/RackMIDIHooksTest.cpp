// MIDI reaching the rack's "MIDI Manager" from a linked manager, on a real
// input and FX return mixer: mutes, levels, assignments, scene recall,
// tempo from MIDI clock, preamps on recording drivers, and the
// system-exclusive commands. Values wait for the next tick; the message
// always travels on to the other linked managers.
#include "AudioCoreFixture.h"
#include "MixerRackFixture.h"

#include "QVTCommon/AnalogueInput.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "RirizOdu/Core/HighPassFilter/HighPassFilter.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQUnit.h"

#include <atomic>
#include <map>
#include <string>

namespace RackMIDIHooksTest
{
using namespace MixerRack;
using tBytes = std::vector<UBYTE>;
constexpr const char *MANAGER = "Hooked Rack MIDI Manager";
constexpr const char *PEER = "Rack MIDI Peer";
constexpr UWORD PEER_MIDI = PARAMETER_BASE;
constexpr UWORD PEER_TEMPO = PARAMETER_BASE + 1;
constexpr UWORD PEER_SCENE = PARAMETER_BASE + 2;
constexpr UBYTE N = 11;

// Preamps that keep their state; each call named with driver and input.
class cRecordingPreamps : public cAnalogueInputDriverBase
{
public:
    explicit cRecordingPreamps(std::string name) : cAnalogueInputDriverBase(nullptr), mName(std::move(name)) {}
    bool USBSetup() override { return false; }
    void SetGain(UWORD input, GAIN gain) override { Record(input, "gain " + std::to_string(gain)); }
    void SetPad(UWORD input, bool on) override { Record(input, std::string("pad ") + (on ? "1" : "0")); }
    void SetPhPwr(UWORD input, bool on) override { Record(input, std::string("phantom ") + (on ? "1" : "0")); }
    void SetHardwareOffline(bool) override {}
    cAnalogueInput *GetAnalogueInput(UWORD input) const override
    {
        auto found = mInputs.find(input);
        return found == mInputs.end() ? nullptr : found->second.get();
    }
    void Add(cNonVolatileStorageManager &storage, UWORD input)
    {
        const std::string name = mName + " Preamp " + std::to_string(input);
        mInputs[input] = MakeNetObject<cAnalogueInput>(storage, this, input, name.c_str());
    }
    void Record(UWORD input, const std::string &call)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mCalls.push_back(mName + " " + std::to_string(input) + " " + call);
    }
    bool Heard(const std::string &call)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return std::find(mCalls.begin(), mCalls.end(), mName + " " + call) != mCalls.end();
    }
    std::string mName;
    std::map<UWORD, tNetObjectPtr<cAnalogueInput>> mInputs;
    std::mutex mMutex;
    std::vector<std::string> mCalls;
};

class cRackMIDIHooksTest : public cMixerRackTest
{
protected:
    void SetUp() override
    {
        Start();
        cSyscallPollLocker lock;
        mScenes = std::make_unique<cListener>(RackObjectNames::SCENE_MANAGER, 1);
        mManager = MakeNetObject<cStageBoxMIDIManager>(MANAGER, mInputDriver.get(), nullptr, nullptr, nullptr,
                                                       mFXDriver.get(), nullptr, nullptr, *mStorage);
        mManager->SetByteSink(&mRackSink);
        mManager->SetMixerConfiguration(mConfiguration);
        mManager->SetBaseMIDIChannel(N);
        mManager->SetClock([this] { return mNow.load(); });
        mPeer = std::make_unique<cListener>(PEER, 3);
        RequestParameterLink(MANAGER, MIDIManagerProtocol::P_MIDI, PEER, PEER_MIDI, false, false);
        RequestParameterLink(MANAGER, MIDIManagerProtocol::P_TEMPO, PEER, PEER_TEMPO, false, false);
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mManager.reset();
        mPeer.reset();
        mScenes.reset();
        mLocal.mInputs.clear();
        mExpander.mInputs.clear();
        mPreampStore.reset();
    }
    // MIDI from a linked manager (off-node), then one tick.
    void Receive(const tBytes &midi, bool tick = true)
    {
        ASSERT_TRUE(cCoreRunner::Settle());
        ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), MIDIManagerProtocol::P_MIDI, midi, mSurface->GetHandle()));
        if (tick)
            ASSERT_TRUE(cCoreRunner::Tick());
    }
    UWORD InputValue(UWORD parameter)
    {
        cSyscallPollLocker lock;
        cJTNetMessage reply;
        if (!mInput->GetParameterValue(parameter, reply))
            return 0xFFFF;
        return reply.GetLength() >= 2 ? reply.GetDataBufferUWORD(0) : reply.GetDataBufferUBYTE(0);
    }
    bool Muted(UBYTE input)
    {
        cSyscallPollLocker lock;
        return mInput->GetInputMute(input);
    }
    std::vector<tBytes> HeardBy(cListener &listener, UWORD method)
    {
        std::vector<tBytes> heard;
        for (const sReceived &r : listener.ReceivedWithMethod(method))
            heard.push_back(r.mPayload);
        return heard;
    }
    static tBytes SysEx(UBYTE channel, UBYTE command, const tBytes &data)
    {
        tBytes bytes(MIDIManagerProtocol::SYSEX_HEADER,
                     MIDIManagerProtocol::SYSEX_HEADER + MIDIManagerProtocol::SYSEX_HEADER_LENGTH);
        bytes.push_back(channel);
        bytes.push_back(command);
        bytes.insert(bytes.end(), data.begin(), data.end());
        bytes.push_back(0xF7);
        return bytes;
    }

    tNetObjectPtr<cStageBoxMIDIManager> mManager;
    std::unique_ptr<cListener> mPeer;
    std::unique_ptr<cListener> mScenes;
    cRecordingMIDIByteSink mRackSink;
    std::atomic<qint64> mNow{1000};
    std::unique_ptr<cNonVolatileStorageManager> mPreampStore;
    cRecordingPreamps mLocal{"local"};
    cRecordingPreamps mExpander{"expander"};
};

TEST_F(cRackMIDIHooksTest, NoteOnMutesAndUnmutesOnTheNextTickAndEveryMessageTravelsOn)
{
    using namespace InputMixerProtocol;
    Receive({0x9B, 0x05, 0x7F});
    EXPECT_TRUE(Muted(5));
    Receive({0x9B, 0x05, 0x00});
    EXPECT_TRUE(Muted(5)) << "velocity 0 changes nothing";
    Receive({0x8B, 0x05, 0x40});
    EXPECT_TRUE(Muted(5)) << "note off is not the rack's";
    Receive({0x9B, 0x05, 0x20});
    EXPECT_FALSE(Muted(5));
    // FX return 2 is note 34 on N+4, channel 4 of the FX return mixer.
    Receive({0x9F, 34, 0x7F});
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mFX->GetInputMute(4));
    }
    // Channel N-1 and a channel past N+4 are not the rack's.
    Receive({0x9A, 0x06, 0x7F});
    Receive({0x90, 0x06, 0x7F});
    EXPECT_FALSE(Muted(6));
    const std::vector<tBytes> expected = {{0x9B, 0x05, 0x7F}, {0x9B, 0x05, 0x00}, {0x8B, 0x05, 0x40},
                                          {0x9B, 0x05, 0x20}, {0x9F, 34, 0x7F},   {0x9A, 0x06, 0x7F},
                                          {0x90, 0x06, 0x7F}};
    EXPECT_EQ(HeardBy(*mPeer, PEER_MIDI), expected) << "handled or not, the other managers hear it unchanged";
}

TEST_F(cRackMIDIHooksTest, AnNRPNLevelIsAppliedOnceATickWithTheLastValue)
{
    using namespace InputMixerProtocol;
    Link(InputMixerProtocol::OBJECT_NAME, {MainGain(5)});
    mPanel->Clear();
    Receive({0xBB, 0x63, 0x05, 0x62, 0x17, 0x06, 0x7F});
    EXPECT_EQ(InputValue(MainGain(5)), 35327);
    // Two within one tick (one message, running status): only the last.
    Receive({0xBB, 0x63, 0x05, 0x62, 0x17, 0x06, 0x10, 0x06, 0x40});
    EXPECT_EQ(InputValue(MainGain(5)), 64 * 129 + 0x4A00);
    EXPECT_EQ(mPanel->ReceivedWithMethod(MainGain(5)).size(), 2u) << "one change per tick";
}

TEST_F(cRackMIDIHooksTest, NRPNAssignmentsMainOnAndTheirRefusals)
{
    using namespace InputMixerProtocol;
    Receive({0xBB, 0x63, 0x05, 0x62, 0x40, 0x06, 0x41});
    EXPECT_EQ(InputValue(InDCAGroup(5, 1)), 1);
    Receive({0xBB, 0x63, 0x05, 0x62, 0x40, 0x06, 0x01});
    EXPECT_EQ(InputValue(InDCAGroup(5, 1)), 0);
    // Group 32 and up does not exist.
    Receive({0xBB, 0x63, 0x05, 0x62, 0x40, 0x06, 0x40 + 33});
    Receive({0xBB, 0x63, 0x05, 0x62, 0x18, 0x06, 0x00});
    EXPECT_EQ(InputValue(MainOn(5)), 0);
    Receive({0xBB, 0x63, 0x05, 0x62, 0x18, 0x06, 0x40});
    EXPECT_EQ(InputValue(MainOn(5)), 1);
    {
        cSyscallPollLocker lock;
        EXPECT_FALSE(mManager->IsPending(cStageBoxMIDIManager::PENDING_DCA_ASSIGN, {INPUT_CHANNEL, 5}, 33));
    }
}

// Each case: the bytes, whether the rack's hooks take them (handled
// messages change a pending table, which the following tick clears).
struct sNotTaken
{
    const char *mWhat;
    tBytes mBytes;
};

TEST_F(cRackMIDIHooksTest, MessagesForNoStripOrNoParameterLeaveNothingPending)
{
    const std::vector<sNotTaken> cases = {
        {"DCA 0 takes no DCA assignment", {0xBF, 0x63, 0x36, 0x62, 0x40, 0x06, 0x41}},
        {"a mix strip beyond the configuration", {0xBC, 0x63, 0x30, 0x62, 0x17, 0x06, 0x41}},
        {"an unmapped parameter", {0xBB, 0x63, 0x05, 0x62, 0x50, 0x06, 0x41}},
        {"an input's preamp NRPN", {0xBB, 0x63, 0x05, 0x62, 0x19, 0x06, 0x41}},
    };
    for (const sNotTaken &c : cases)
    {
        Receive(c.mBytes, false);
        cSyscallPollLocker lock;
        for (UBYTE dca = 0; dca < 32; ++dca)
            EXPECT_FALSE(mManager->IsDCAMutePending(dca)) << c.mWhat;
        EXPECT_FALSE(mManager->IsPending(cStageBoxMIDIManager::PENDING_MAIN_GAIN, {INPUT_CHANNEL, 5})) << c.mWhat;
        EXPECT_FALSE(mManager->IsPending(cStageBoxMIDIManager::PENDING_DCA_ASSIGN, {INPUT_CHANNEL, 5}, 1)) << c.mWhat;
    }
    // The preamp NRPN goes out again, as the rack's own message.
    bool resent = false;
    for (const tBytes &m : mRackSink.Take())
        resent = resent || m == tBytes{0xBB, 0x63, 0x05, 0x62, 0x19, 0x06, 0x41};
    EXPECT_TRUE(resent);
}

TEST_F(cRackMIDIHooksTest, BankAndProgramRecallAScene)
{
    {
        cSyscallPollLocker lock;
        RequestParameterLink(MANAGER, MIDIManagerProtocol::P_SCENE, PEER, PEER_SCENE, false, false);
    }
    Receive({0xBB, 0x00, 0x03, 0xCB, 115});
    Receive({0xCB, 116});
    Receive({0xBB, 0x00, 0x04});
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mManager->GetBank(), 3) << "bank 4 does not exist";
    }
    Receive({0xBB, 0x00, 0x00, 0xCB, 0x07});
    EXPECT_EQ(HeardBy(*mPeer, PEER_SCENE), (std::vector<tBytes>{{0x01, 0xF3, 0x01}, {0x00, 0x07, 0x01}}));
    Receive({0xCC, 0x08});
    EXPECT_EQ(HeardBy(*mPeer, PEER_SCENE).size(), 2u) << "a program change off the base channel recalls nothing";
}

TEST_F(cRackMIDIHooksTest, TempoFromTwentyFourClocksAndNoneFromABurst)
{
    for (int clock = 1; clock <= 23; ++clock)
    {
        Receive({0xF8}, false);
        mNow += 20;
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(HeardBy(*mPeer, PEER_TEMPO).empty());
    Receive({0xF8}, false);
    EXPECT_EQ(HeardBy(*mPeer, PEER_TEMPO), (std::vector<tBytes>{{0, 130}}));
    mNow += 20;
    Receive({0xF8}, false);
    EXPECT_EQ(HeardBy(*mPeer, PEER_TEMPO).back(), (tBytes{0, 125}));
    // 24 more clocks in the same millisecond: the beats still measured
    // against the earlier clocks give tempos up to 3000; the last falls
    // within the millisecond and gives none, with no division by 0.
    const size_t before = HeardBy(*mPeer, PEER_TEMPO).size();
    Receive(tBytes(24, 0xF8), false);
    const std::vector<tBytes> after = HeardBy(*mPeer, PEER_TEMPO);
    ASSERT_EQ(after.size(), before + 23);
    EXPECT_EQ(after.back(), (tBytes{0x0B, 0xB8}));
    // 24 clocks one millisecond later straddle a millisecond boundary: a
    // beat of 1 ms is no tempo (not 60000).
    mNow += 1;
    Receive(tBytes(24, 0xF8), false);
    EXPECT_EQ(HeardBy(*mPeer, PEER_TEMPO).size(), before + 23);
    // Clocks travel on.
    EXPECT_EQ(HeardBy(*mPeer, PEER_MIDI).front(), tBytes{0xF8});
}

TEST_F(cRackMIDIHooksTest, ABeatShorterThanTheFastestTempoPublishesNothing)
{
    struct sCase
    {
        qint64 mBeatMs;
        int mTempo; // -1: none published
    } const cases[] = {{1, -1}, {4, -1}, {5, 12000}, {6, 10000}, {500, 120}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mBeatMs);
        // A full ring of clocks at one time, then one clock a beat later.
        mNow += 100000;
        Receive(tBytes(24, 0xF8), false);
        const size_t before = HeardBy(*mPeer, PEER_TEMPO).size();
        mNow += c.mBeatMs;
        Receive({0xF8}, false);
        const std::vector<tBytes> heard = HeardBy(*mPeer, PEER_TEMPO);
        if (c.mTempo < 0)
        {
            EXPECT_EQ(heard.size(), before);
            continue;
        }
        ASSERT_EQ(heard.size(), before + 1);
        EXPECT_EQ(heard.back(), (tBytes{UBYTE(c.mTempo >> 8), UBYTE(c.mTempo)}));
    }
}

TEST_F(cRackMIDIHooksTest, PreampsWithoutDriversAreNotHandledAndTracedOnce)
{
    testing::internal::CaptureStdout();
    Receive({0xEB, 0x05, 0x40}, false);
    Receive({0xEB, 0x06, 0x40}, false);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(CountTraceLines(out), 1u) << out;
    EXPECT_NE(out.find("preamp"), std::string::npos) << out;
}

TEST_F(cRackMIDIHooksTest, PitchBendPadAndPhantomReachTheLocalOrExpanderPreamp)
{
    {
        cSyscallPollLocker lock;
        mPreampStore = std::make_unique<cNonVolatileStorageManager>(mDir.path() + "/Preamps", 0x1000, false, true);
        mLocal.Add(*mPreampStore, 5);
        mExpander.Add(*mPreampStore, 2);
        mManager->SetPreampDrivers(&mLocal, &mExpander);
    }
    Receive({0xEB, 0x05, 0x40}, false);
    // 64 / 127 x 14080 + 1280 = 8375.43 in single precision.
    EXPECT_TRUE(cCoreRunner::WaitFor([&] { return mLocal.Heard("5 gain 8375"); }));
    Receive(SysEx(N, MIDIManagerProtocol::SYSEX_SET_PAD, {66, 0x40}), false);
    EXPECT_TRUE(cCoreRunner::WaitFor([&] {
        cCoreRunner::Tick();
        return mExpander.Heard("2 pad 1");
    }));
    Receive(SysEx(N, MIDIManagerProtocol::SYSEX_SET_PHANTOM, {5, 0x7F}), false);
    EXPECT_TRUE(cCoreRunner::WaitFor([&] {
        cCoreRunner::Tick();
        return mLocal.Heard("5 phantom 1");
    }));
    mRackSink.Take();
    Receive(SysEx(N, MIDIManagerProtocol::SYSEX_GET_PAD, {66}), false);
    EXPECT_EQ(mRackSink.Take(), (std::vector<tBytes>{SysEx(N, MIDIManagerProtocol::SYSEX_PAD, {66, 0x7F})}));
    // Pad and phantom only on the base channel.
    Receive(SysEx(N + 1, MIDIManagerProtocol::SYSEX_GET_PAD, {66}), false);
    EXPECT_TRUE(mRackSink.Take().empty());
}

TEST_F(cRackMIDIHooksTest, SystemExclusiveValueRequestsAndShortOrForeignMessages)
{
    using namespace MIDIManagerProtocol;
    Receive({0x9F, 47, 0x7F});
    mRackSink.Take();
    // FX return 15's mute, note 0x2F on N+4.
    Receive(SysEx(N, SYSEX_GET_VALUE, {0x09, 0x2F}), false);
    Receive(SysEx(N + 4, SYSEX_GET_VALUE, {0x09, 0x2F}), false);
    EXPECT_EQ(mRackSink.Take(), (std::vector<tBytes>{{0x9B, 0x2F, 0x3F, 0x2F, 0x00}, {0x9F, 0x2F, 0x7F, 0x2F, 0x00}}))
        << "on the base channel note 0x2F is input 47, on N+4 FX return 15";
    // The same command cut short: nothing is read past its end.
    tBytes shortValue = SysEx(N + 4, SYSEX_GET_VALUE, {0x09});
    Receive(shortValue, false);
    tBytes foreign = SysEx(N + 4, SYSEX_GET_VALUE, {0x09, 0x2F});
    foreign[3] = 0x1B;
    Receive(foreign, false);
    EXPECT_TRUE(mRackSink.Take().empty());
}

TEST_F(cRackMIDIHooksTest, ANameWithAForeignCharacterIsRefusedWithTheCharacterTraced)
{
    testing::internal::CaptureStdout();
    Receive(SysEx(N, MIDIManagerProtocol::SYSEX_SET_NAME, {0x05, 'V', '$', 'x'}), false);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Error in MIDI string: String contains invalid character '$'"), std::string::npos) << out;
}
} // namespace RackMIDIHooksTest

// The same manager over a whole audio core, as the rack root builds it: HPF
// and EQ values from MIDI reach the real channel units on the next tick,
// and value requests are answered from them and from the mixers.

namespace RackMIDIUnitsTest
{
using tBytes = std::vector<UBYTE>;
constexpr UBYTE N = 11;

tBytes SysEx(UBYTE channel, UBYTE command, const tBytes &data)
{
    tBytes bytes(MIDIManagerProtocol::SYSEX_HEADER,
                 MIDIManagerProtocol::SYSEX_HEADER + MIDIManagerProtocol::SYSEX_HEADER_LENGTH);
    bytes.push_back(channel);
    bytes.push_back(command);
    bytes.insert(bytes.end(), data.begin(), data.end());
    bytes.push_back(0xF7);
    return bytes;
}

class cRackMIDIUnitsTest : public cAudioCoreFixture
{
protected:
    void SetUp() override
    {
        cAudioCoreFixture::SetUp();
        OpenStoreAndIdentification();
        OpenDevices();
        CreateCore();
        mSource = std::make_unique<cListener>("Rack MIDI Units Source");
        mManager = MakeNetObject<cStageBoxMIDIManager>(
            "Rack MIDI Units Manager", mCore->GetInputMixerDriver(), mCore->GetMixMixerDriver(),
            mCore->GetDCALevelsAndMutes(), mCore.get(), mCore->GetFXMixerDriver(), mCore->GetFXSendMixerDriver(),
            mCore->GetChannelMapper(), *mStorage);
        mManager->SetBaseMIDIChannel(N);
        mManager->SetByteSink(&mSink);
        Drain();
        mSink.Take();
    }
    void TearDown() override
    {
        mManager.reset();
        Drain();
        cAudioCoreFixture::TearDown();
    }
    // MIDI from a linked manager; a tick when asked.
    void Receive(const tBytes &midi, bool tick)
    {
        cJTNetMessage message = MakeCoreMessage(LOCAL_CONNECTION_ID, mManager->GetHandle(), mSource->GetHandle(),
                                                MIDIManagerProtocol::P_MIDI, midi);
        mManager->EntrypointMessage(message);
        if (tick)
            mManager->ActionTick();
        Drain();
    }
    static tBytes NRPN(UBYTE channel, UBYTE strip, UBYTE parameter, UBYTE value)
    {
        return {UBYTE(0xB0 | channel), 0x63, strip, 0x62, parameter, 0x06, value};
    }
    // Mix `mix`'s strip and its channel and note.
    sChannelStripKey MixKey(UBYTE mix, UBYTE &channel, UBYTE &note) const
    {
        const sChannelStripKey key = mManager->GetMixerConfiguration().GetChannelStripKeyFromMixNumber(mix);
        channel = mManager->GetMIDIChannelForChannelType(key.mChannelStripType);
        note = mManager->GetNoteNumberForChannel(key);
        return key;
    }

    cRecordingMIDIByteSink mSink;
    tNetObjectPtr<cStageBoxMIDIManager> mManager;
};

TEST_F(cRackMIDIUnitsTest, InputFilterAndEQAndMixEQFromMIDIAreAppliedOnTheNextTick)
{
    cHighPassFilter *filter = mCore->GetInputHPFUnit(5);
    cParametricEQUnit *inputEQ = mCore->GetInputParametricEQUnit(5);
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(inputEQ, nullptr);
    ASSERT_TRUE(filter->IsBypassed()) << "a new filter starts bypassed";
    // HPF in, frequency 64, band 2 width 7 (0x1A + 4 x 2 + 2).
    Receive(NRPN(N, 5, MIDIManagerProtocol::NRPN_HPF_IN, 0x7F), false);
    Receive({0xB0 | N, 0x62, MIDIManagerProtocol::NRPN_HPF_FREQUENCY, 0x06, 64, 0x62, 0x24, 0x06, 7}, false);
    EXPECT_TRUE(filter->IsBypassed()) << "nothing before the tick";
    EXPECT_NE(inputEQ->GetBand(2).mWidth, 0x700);
    mManager->ActionTick();
    Drain();
    EXPECT_FALSE(filter->IsBypassed());
    // 64 x 30615 / 127 = 15428.03, plus the filter's floor of 10699.
    EXPECT_EQ(filter->GetFrequency(), 26127);
    EXPECT_EQ(inputEQ->GetBand(2).mWidth, 0x700);
    // The new frequency goes out again in 7 bits, converted back from the
    // filter's code: 63, not the 64 received.
    EXPECT_EQ(mSink.Take(), (std::vector<tBytes>{NRPN(N, 5, MIDIManagerProtocol::NRPN_HPF_FREQUENCY, 63)}));
    EXPECT_FALSE(mManager->IsPending(cStageBoxMIDIManager::PENDING_HPF_FREQUENCY, {INPUT_CHANNEL, 5}));

    // HPF in below 64 bypasses again; a burst within one tick applies the last.
    Receive({0xB0 | N, 0x62, MIDIManagerProtocol::NRPN_HPF_IN, 0x06, 0x7F, 0x06, 0x10}, true);
    EXPECT_TRUE(filter->IsBypassed());

    // Mix 0's EQ, band 0 width 3, on its own channel and note.
    UBYTE channel = 0, note = 0;
    MixKey(0, channel, note);
    cParametricEQUnit *mixEQ = mCore->GetMixParametricEQUnit(0);
    ASSERT_NE(mixEQ, nullptr);
    ASSERT_NE(channel, cStageBoxMIDIManager::NO_MIDI);
    Receive(NRPN(channel, note, 0x1C, 3), true);
    EXPECT_EQ(mixEQ->GetBand(0).mWidth, 0x300);
    EXPECT_NE(inputEQ->GetBand(0).mWidth, 0x300) << "only the addressed strip's unit";
}

TEST_F(cRackMIDIUnitsTest, ValueRequestsAreAnsweredFromTheUnitsAndTheMixers)
{
    using namespace MIDIManagerProtocol;
    // The filter's default code 21398 (about 100 Hz) is 44 in 7 bits; a
    // bypassed filter answers "in" 3F.
    Receive(SysEx(N, SYSEX_GET_VALUE, {0x0B, NRPN_HPF_FREQUENCY, 5}), false);
    Receive(SysEx(N, SYSEX_GET_VALUE, {0x0B, NRPN_HPF_IN, 5}), false);
    EXPECT_EQ(mSink.Take(), (std::vector<tBytes>{NRPN(N, 5, NRPN_HPF_FREQUENCY, 44), NRPN(N, 5, NRPN_HPF_IN, 0x3F)}));
    // An input's and a mix's EQ width, after setting them.
    UBYTE channel = 0, note = 0;
    MixKey(0, channel, note);
    Receive(NRPN(N, 5, 0x1C, 9), false);
    Receive(NRPN(channel, note, 0x1C, 4), true);
    mSink.Take();
    Receive(SysEx(N, SYSEX_GET_VALUE, {0x0B, 0x1C, 5}), false);
    Receive(SysEx(channel, SYSEX_GET_VALUE, {0x0B, 0x1C, note}), false);
    EXPECT_EQ(mSink.Take(), (std::vector<tBytes>{NRPN(N, 5, 0x1C, 9), NRPN(channel, note, 0x1C, 4)}));
    // The filter is an input's alone.
    Receive(SysEx(channel, SYSEX_GET_VALUE, {0x0B, NRPN_HPF_FREQUENCY, note}), false);
    EXPECT_TRUE(mSink.Take().empty());
}

// Get value of a send (kind F): the pair's current send level or send on,
// as the rack's own system-exclusive message.
TEST_F(cRackMIDIUnitsTest, SendValueRequestsAnswerThePairAndRefuseOthers)
{
    using namespace MIDIManagerProtocol;
    const sMixerConfigurationSettings &configuration = mManager->GetMixerConfiguration();
    // The first group and aux of the rack's configuration.
    int group = -1, aux = -1;
    for (int mix = 0; mix < 64; ++mix)
    {
        const eChannelStripType type = configuration.GetChannelStripTypeFromMixNumber(UBYTE(mix));
        if (group < 0 && (type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL))
            group = mix;
        if (aux < 0 && (type == MONO_AUX_CHANNEL || type == STEREO_AUX_CHANNEL))
            aux = mix;
    }
    ASSERT_GE(aux, 0);
    UBYTE auxChannel = 0, auxNote = 0;
    MixKey(UBYTE(aux), auxChannel, auxNote);
    // Input 5 into the aux at level 100 and switched off (sends start on),
    // then asked for.
    Receive(SysEx(N, SYSEX_SEND_LEVEL, {5, auxChannel, auxNote, 100}), false);
    Receive(SysEx(N, SYSEX_SEND_ON, {5, auxChannel, auxNote, 0x00}), true);
    mSink.Take();
    Receive(SysEx(N, SYSEX_GET_VALUE, {0x0F, SYSEX_SEND_LEVEL, 5, auxChannel, auxNote}), false);
    Receive(SysEx(N, SYSEX_GET_VALUE, {0x0F, SYSEX_SEND_ON, 5, auxChannel, auxNote}), false);
    EXPECT_EQ(mSink.Take(), (std::vector<tBytes>{SysEx(N, SYSEX_SEND_LEVEL, {5, auxChannel, auxNote, 100}),
                                                 SysEx(N, SYSEX_SEND_ON, {5, auxChannel, auxNote, 0x3F})}));

    // Cut short before F7, or a command that is not a send: nothing.
    Receive(SysEx(N, SYSEX_GET_VALUE, {0x0F, SYSEX_SEND_LEVEL, 5, auxChannel}), false);
    Receive(SysEx(N, SYSEX_GET_VALUE, {0x0F, SYSEX_SET_NAME, 5, auxChannel, auxNote}), false);
    EXPECT_TRUE(mSink.Take().empty());

    // Send on asked of an FX return (note 32 on N+4) is traced with both types.
    testing::internal::CaptureStdout();
    Receive(SysEx(UBYTE(N + 4), SYSEX_GET_VALUE, {0x0F, SYSEX_SEND_ON, 32, auxChannel, auxNote}), false);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Unhandled ChannelStripType: " + std::to_string(int(FX_RETURN_CHANNEL)) + ",  "),
              std::string::npos)
        << out;
    EXPECT_TRUE(mSink.Take().empty());
}
} // namespace RackMIDIUnitsTest
