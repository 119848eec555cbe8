// The rack's "MIDI Manager" on a running core: its stored channel, the
// channel map and value rules as bytes, the scene link's bank select and
// program change, and what reaches the listeners of its MIDI parameter.
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "RirizOdu/Core/MIDIByteSink.h"
#include "RirizOdu/Core/StageBoxMIDIManager.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace StageBoxMIDIManagerTest
{
using tBytes = std::vector<UBYTE>;
constexpr const char *NAME = MIDIManagerProtocol::RACK_OBJECT_NAME;
constexpr const char *LISTENER = "Test Rack MIDI Listener";
constexpr qint64 STORE_SIZE = 0x1000;

// Runs one manager on a live core with its store in a temporary file. Results are seen in two
// ways: mSink records the bytes as they leave, and mListener records what the linked parameters
// report.
class cRackMIDIManagerTest : public testing::Test
{
protected:
    // May be called again within a test to act as a restart: the file stays and the manager is
    // built anew from it.
    void Boot()
    {
        cSyscallPollLocker lock;
        // The manager holds a reference to the storage, so it has to go before the storage is
        // replaced.
        mManager.reset();
        mStorage.reset(new cNonVolatileStorageManager(mDir.filePath("MIDI SRAM"), STORE_SIZE, false, true));
        mManager = MakeNetObject<cStageBoxMIDIManager>(NAME, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                       nullptr, *mStorage);
        // Every new manager needs the sink again, because the one before took its setting with it.
        mManager->SetByteSink(&mSink);
    }
    void TearDown() override
    {
        // The same order as in a restart: the listener and the manager go before the storage the
        // manager refers to, all with the poll lock held.
        cSyscallPollLocker lock;
        mListener.reset();
        mManager.reset();
        mStorage.reset();
    }
    void Listen(UWORD parameter, bool sync)
    {
        {
            cSyscallPollLocker lock;
            // The listener is made on first use and shared by later calls. A test that restarts
            // the manager has to reset it itself to get fresh links.
            if (!mListener)
                mListener = MakeNetObject<cListener>(LISTENER, 4);
            // Parameter 0x1000 + n arrives at the listener as method PARAMETER_BASE + n, and Heard
            // undoes the same mapping. With sync set, the listener gets the current value straight
            // away, so the first entry is the value at the time of linking.
            RequestParameterLink(NAME, parameter, LISTENER, UWORD(PARAMETER_BASE + (parameter - 0x1000)), sync, false);
        }
        // This stands outside the lock's scope, because the core must be able to run for the link
        // to be made.
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    std::vector<tBytes> Heard(UWORD parameter)
    {
        // The list runs from the listener's creation and is not emptied between steps, which is
        // why the tests look at its last entry or its size.
        std::vector<tBytes> heard;
        for (const sReceived &r : mListener->ReceivedWithMethod(UWORD(PARAMETER_BASE + (parameter - 0x1000))))
            heard.push_back(r.mPayload);
        return heard;
    }
    void Send(UWORD method, const tBytes &payload) { ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), method, payload)); }
    // Runs `send` and answers what left, message by message.
    template <class tSend> std::vector<tBytes> Sent(tSend send)
    {
        // Discards what earlier steps sent, so the answer holds only the messages of this call.
        mSink.Take();
        {
            cSyscallPollLocker lock;
            send(*mManager);
        }
        return mSink.Take();
    }
    // The three fields sit at offsets 0, 8 and 16, so byte 8 is the channel.
    UBYTE StoredChannelByte()
    {
        // The record follows the store's 8-byte alignment: sentinel, channel, sentinel.
        return mStorage->GetStartAddress()[8];
    }

    // Declared first and therefore destroyed last, so the file's directory outlives the storage
    // opened in it.
    QTemporaryDir mDir;
    cCoreRunner mCore;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cStageBoxMIDIManager> mManager;
    tNetObjectPtr<cListener> mListener;
    cRecordingMIDIByteSink mSink;
};

// Walks the channel through a fresh store, a valid message, a bad one, an empty one and a restart.
TEST_F(cRackMIDIManagerTest, TheChannelIsElevenOnAFreshStoreSetByMessageStoredAndKeptOverARestart)
{
    Boot();
    Listen(MIDIManagerProtocol::P_MIDI_CHANNEL, true);
    Listen(MIDIManagerProtocol::P_TEMPO, true);
    // One entry each: the value delivered on linking. The channel is one byte and the tempo two.
    EXPECT_EQ(Heard(MIDIManagerProtocol::P_MIDI_CHANNEL), (std::vector<tBytes>{{11}}));
    EXPECT_EQ(Heard(MIDIManagerProtocol::P_TEMPO), (std::vector<tBytes>{{0, 0}}));

    Send(MIDIManagerProtocol::P_MIDI_CHANNEL, {3});
    EXPECT_EQ(mManager->GetBaseMIDIChannel(), 3);
    EXPECT_EQ(Heard(MIDIManagerProtocol::P_MIDI_CHANNEL).back(), (tBytes{3}));
    EXPECT_EQ(StoredChannelByte(), 3);

    // 12 is the first channel out of range. It is traced and replaced by 0, not by the 11 used for
    // a bad store, and listeners are told 0 and not the 12 that was asked for.
    testing::internal::CaptureStdout();
    Send(MIDIManagerProtocol::P_MIDI_CHANNEL, {12});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("MIDI Channel Out of range"), std::string::npos) << out;
    EXPECT_EQ(mManager->GetBaseMIDIChannel(), 0);
    EXPECT_EQ(Heard(MIDIManagerProtocol::P_MIDI_CHANNEL).back(), (tBytes{0})) << "listeners hear the channel set";
    // A message without the channel byte changes nothing.
    Send(MIDIManagerProtocol::P_MIDI_CHANNEL, {});
    EXPECT_EQ(mManager->GetBaseMIDIChannel(), 0);

    Send(MIDIManagerProtocol::P_MIDI_CHANNEL, {7});
    {
        // The listener is linked to the manager that is about to go, so it is dropped first.
        cSyscallPollLocker lock;
        mListener.reset();
    }
    Boot();
    EXPECT_EQ(mManager->GetBaseMIDIChannel(), 7) << "a restart keeps the stored channel";
}

struct sStoredCase
{
    const char *mWhat;
    // 0 is the beginning sentinel, 8 the channel and 16 the end sentinel.
    int mOffset; // byte written before the boot
    UBYTE mValue;
};

TEST_F(cRackMIDIManagerTest, AStoredChannelOfTwelveOrMoreOrBadSentinelsBecomeEleven)
{
    const sStoredCase cases[] = {{"channel 12", 8, 12}, {"channel 255", 8, 255}, {"beginning sentinel", 0, 0x55},
                                 {"end sentinel", 16, 0x55}};
    for (const sStoredCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        Boot();
        // 4 differs from the default, so an 11 after the restart can only come from the check of
        // the stored record.
        Send(MIDIManagerProtocol::P_MIDI_CHANNEL, {4});
        // Spoils a single byte in the store, behind the manager's back. For the sentinel cases the
        // channel itself remains a valid 4, which must be rejected all the same.
        mStorage->GetStartAddress()[c.mOffset] = c.mValue;
        Boot();
        EXPECT_EQ(mManager->GetBaseMIDIChannel(), 11);
        // The replacement is written back as well, so the next start finds a sound record.
        EXPECT_EQ(StoredChannelByte(), 11);
    }
}

// A scene number is split into a bank and a program of 128 each, both sent on the stored channel,
// 11 here (low digit B of the status bytes).
TEST_F(cRackMIDIManagerTest, ASceneGoesOutAsBankSelectAndProgramChangeBelow500Only)
{
    Boot();
    Listen(MIDIManagerProtocol::P_MIDI, false);
    // 300 = 2 * 128 + 44, so bank 2 goes out first and program 0x2C after it. The bank has to
    // lead, since a receiver applies it at the program change.
    Send(MIDIManagerProtocol::P_SCENE, {0x01, 0x2C}); // 300
    EXPECT_EQ(Heard(MIDIManagerProtocol::P_MIDI), (std::vector<tBytes>{{0xBB, 0x00, 0x02}, {0xCB, 0x2C}}));
    EXPECT_EQ(mManager->GetBank(), 2);
    // 500 is the first number refused, and 0xFFFF makes sure that a large value is not cut down
    // into range.
    for (UWORD scene : {500, 501, 0xFFFF})
        Send(MIDIManagerProtocol::P_SCENE, {UBYTE(scene >> 8), UBYTE(scene)});
    Send(MIDIManagerProtocol::P_SCENE, {0x01});
    EXPECT_EQ(Heard(MIDIManagerProtocol::P_MIDI).size(), 2u) << "no scene 500 or above, nor a short message";
    // 499 = 3 * 128 + 115, and 115 is 0x73. The third byte of the payload has no effect on what is
    // sent.
    Send(MIDIManagerProtocol::P_SCENE, {0x01, 0xF3, 0x01}); // 499, the flag ignored
    EXPECT_EQ(Heard(MIDIManagerProtocol::P_MIDI).back(), (tBytes{0xCB, 0x73}));
}

struct sSendCase
{
    const char *mWhat;
    // The base channel carries the inputs; groups use base + 1, auxes + 2, matrices + 3, and
    // mains, DCAs and FX strips + 4. With base 11, input 5 sends 0x9B; with base 0, DCA 23 sends
    // 0x94. A base of 11 is the highest that keeps base + 4 within MIDI's sixteen channels.
    UBYTE mBase;
    std::function<void(cStageBoxMIDIManager &)> mSend;
    // Whole messages in the order sent; an empty list means that nothing may leave. After 0xBn,
    // 0x63 carries the strip, 0x62 the parameter and 0x06 the value, all under one status byte.
    // Mutes are a note with velocity 0x7F (on) or 0x3F (off), followed by the same note with
    // velocity 0.
    std::vector<tBytes> mBytes;
};

// Sends one call per rule and compares the exact bytes, because outside equipment depends on each
// of them.
TEST_F(cRackMIDIManagerTest, TheChannelMapAndValueRulesAsBytes)
{
    Boot();
    {
        // In the call, the FX sends (2, 1) stand before the auxes (1, 4), which differs from the
        // order in the description below.
        cSyscallPollLocker lock;
        // 2 mono and 1 stereo group, 1 mono and 4 stereo auxes, 5.1 mains,
        // 2 mono and 1 stereo FX sends, 1 mono and 1 stereo matrix.
        mManager->SetMixerConfiguration(MakeMixerConfiguration(2, 1, 2, 1, 1, 4, 5, true, 1, 1, 1));
    }
    // Strip numbers have fixed starts: stereo strips at 64 (stereo aux 3 is 67), but stereo FX
    // sends at 16; FX returns at 32 (15 is 47), mains at 48 and DCAs at 54 (23 is 77). Level
    // 0x8000 is 0 dB and goes as 107; 18944, 54 dB lower, goes as 1; 35328, 10 dB higher, as 127;
    // 0 is off. A DCA assignment adds 64 to the group: 67 or 3. PEQ parameters count four to a
    // band: band 2, parameter 3 is 0x1A + 4 * 2 + 3. Names take eight bytes, cut or filled with
    // zeros, and each non-ASCII byte becomes one question mark.
    const sSendCase cases[] = {
        {"input 5 muted", 11, [](cStageBoxMIDIManager &m) { m.SendInputMute(5, true); }, {{0x9B, 5, 0x7F, 5, 0}}},
        {"input 5 unmuted", 11, [](cStageBoxMIDIManager &m) { m.SendInputMute(5, false); }, {{0x9B, 5, 0x3F, 5, 0}}},
        {"input 5 level", 11, [](cStageBoxMIDIManager &m) { m.SendInputMainGain(5, 0x8000); },
         {{0xBB, 0x63, 5, 0x62, 0x17, 0x06, 107}}},
        {"stereo aux 3 at 0 dB", 0,
         [](cStageBoxMIDIManager &m) { m.SendMainGain({STEREO_AUX_CHANNEL, 3}, 0x8000); },
         {{0xB2, 0x63, 0x43, 0x62, 0x17, 0x06, 0x6B}}},
        {"DCA 23 mute", 0, [](cStageBoxMIDIManager &m) { m.SendDCAMute(23, true); }, {{0x94, 77, 0x7F, 77, 0}}},
        {"FX return 15 level", 0, [](cStageBoxMIDIManager &m) { m.SendFXReturnGain(15, 0x8000); },
         {{0xB4, 0x63, 47, 0x62, 0x17, 0x06, 107}}},
        {"level off", 0, [](cStageBoxMIDIManager &m) { m.SendInputMainGain(0, 0); }, {{0xB0, 0x63, 0, 0x62, 0x17, 0x06, 0}}},
        {"level 18944", 0, [](cStageBoxMIDIManager &m) { m.SendInputMainGain(0, 18944); },
         {{0xB0, 0x63, 0, 0x62, 0x17, 0x06, 1}}},
        {"level 35328", 0, [](cStageBoxMIDIManager &m) { m.SendInputMainGain(0, 35328); },
         {{0xB0, 0x63, 0, 0x62, 0x17, 0x06, 127}}},
        {"main on", 2, [](cStageBoxMIDIManager &m) { m.SendFXReturnMainOn(1, true); },
         {{0xB6, 0x63, 33, 0x62, 0x18, 0x06, 0x7F}}},
        {"DCA assign", 2, [](cStageBoxMIDIManager &m) { m.SendInputDCAGroupAssign(4, 3, true); },
         {{0xB2, 0x63, 4, 0x62, 0x40, 0x06, 67}}},
        {"DCA unassign", 2, [](cStageBoxMIDIManager &m) { m.SendInputDCAGroupAssign(4, 3, false); },
         {{0xB2, 0x63, 4, 0x62, 0x40, 0x06, 3}}},
        {"stereo FX send mute", 0, [](cStageBoxMIDIManager &m) { m.SendFXSendMute(2, true); }, {{0x94, 16, 0x7F, 16, 0}}},
        {"main 5", 0, [](cStageBoxMIDIManager &m) { m.SendMute({MAIN_CHANNEL, 5}, true); }, {{0x94, 53, 0x7F, 53, 0}}},
        {"stereo matrix", 0, [](cStageBoxMIDIManager &m) { m.SendMute({STEREO_MATRIX_CHANNEL, 0}, true); },
         {{0x93, 64, 0x7F, 64, 0}}},
        {"a group that does not exist", 0, [](cStageBoxMIDIManager &m) { m.SendMute({MONO_GROUP_CHANNEL, 2}, true); }, {}},
        {"HPF frequency clamped", 0, [](cStageBoxMIDIManager &m) { m.SendHPFFreq(INPUT_CHANNEL, 9, 200); },
         {{0xB0, 0x63, 9, 0x62, 0x30, 0x06, 127}}},
        {"HPF bypassed", 0, [](cStageBoxMIDIManager &m) { m.SendHPFBypassed(INPUT_CHANNEL, 9, true); },
         {{0xB0, 0x63, 9, 0x62, 0x31, 0x06, 0x3F}}},
        {"PEQ band 2 gain", 0, [](cStageBoxMIDIManager &m) { m.SendPEQParameters(INPUT_CHANNEL, 9, 2, 3, 64); },
         {{0xB0, 0x63, 9, 0x62, 0x1A + 11, 0x06, 64}}},
        {"PEQ of type 0", 0, [](cStageBoxMIDIManager &m) { m.SendPEQParameters(eChannelStripType(0), 9, 2, 3, 64); }, {}},
        {"preamp gain", 0, [](cStageBoxMIDIManager &m) { m.SendPreampGain(3, 15360); }, {{0xE0, 3, 127}}},
        {"preamp pad", 1, [](cStageBoxMIDIManager &m) { m.SendPreampPad(3, true); },
         {{0xF0, 0x00, 0x00, 0x1A, 0x50, 0x10, 0x01, 0x00, 1, 0x08, 3, 0x7F, 0xF7}}},
        {"phantom power", 1, [](cStageBoxMIDIManager &m) { m.SendPreampPhPwr(3, false); },
         {{0xF0, 0x00, 0x00, 0x1A, 0x50, 0x10, 0x01, 0x00, 1, 0x0B, 3, 0x00, 0xF7}}},
        {"send level input to stereo aux 1", 0,
         [](cStageBoxMIDIManager &m) { m.SendSendLevel({INPUT_CHANNEL, 7}, {STEREO_AUX_CHANNEL, 1}, 0x8000); },
         {{0xF0, 0x00, 0x00, 0x1A, 0x50, 0x10, 0x01, 0x00, 0, 0x0D, 7, 2, 65, 107, 0xF7}}},
        {"send level to a missing mix", 0,
         [](cStageBoxMIDIManager &m) { m.SendSendLevel({INPUT_CHANNEL, 7}, {MONO_GROUP_CHANNEL, 9}, 0x8000); }, {}},
        {"send off", 0,
         [](cStageBoxMIDIManager &m) { m.SendInputMixOn({INPUT_CHANNEL, 7}, {MONO_AUX_CHANNEL, 0}, false); },
         {{0xF0, 0x00, 0x00, 0x1A, 0x50, 0x10, 0x01, 0x00, 0, 0x0E, 7, 2, 0, 0x3F, 0xF7}}},
        {"name of 9 characters", 1, [](cStageBoxMIDIManager &m) { m.SendChannelName({DCA_CHANNEL, 0}, "Drumkits!"); },
         {{0xF0, 0x00, 0x00, 0x1A, 0x50, 0x10, 0x01, 0x00, 5, 0x02, 54, 'D', 'r', 'u', 'm', 'k', 'i', 't', 's', 0xF7}}},
        {"a name's UTF-8 goes as ?", 1, [](cStageBoxMIDIManager &m) { m.SendChannelName({INPUT_CHANNEL, 2}, "B\xC3\xA4ss"); },
         {{0xF0, 0x00, 0x00, 0x1A, 0x50, 0x10, 0x01, 0x00, 1, 0x02, 2, 'B', '?', '?', 's', 's', 0, 0, 0, 0xF7}}},
    };
    for (const sSendCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        {
            cSyscallPollLocker lock;
            // Set for every case, so that none depends on the base left by the one before.
            mManager->SetBaseMIDIChannel(c.mBase);
        }
        EXPECT_EQ(Sent(c.mSend), c.mBytes);
    }
}

// Covers two things: a strip type that the HPF does not expect, and the discarding of pending
// values received over MIDI once the rack itself changes the same parameter.
TEST_F(cRackMIDIManagerTest, AnHPFOfAMixIsTracedAndStillSentAndItsPendingValueStays)
{
    Boot();
    {
        cSyscallPollLocker lock;
        mManager->SetBaseMIDIChannel(0);
        mManager->SetMixerConfiguration(MakeMixerConfiguration(2, 0, 0, 0, 0, 0, 1, true, 0, 0, 1));
        mManager->SetPending(cStageBoxMIDIManager::PENDING_HPF_FREQUENCY, {INPUT_CHANNEL, 4});
        // The index is four times the band plus the parameter, so these two are 6 and 7: the same
        // band, differing only in the parameter.
        mManager->SetPending(cStageBoxMIDIManager::PENDING_PEQ, {MONO_GROUP_CHANNEL, 1}, 4 * 1 + 2);
        mManager->SetPending(cStageBoxMIDIManager::PENDING_PEQ, {MONO_GROUP_CHANNEL, 1}, 4 * 1 + 3);
    }
    testing::internal::CaptureStdout();
    // The group type is reported, yet the message goes out on base + 1 = 0xB1.
    const std::vector<tBytes> sent = Sent([](cStageBoxMIDIManager &m) { m.SendHPFFreq(MONO_GROUP_CHANNEL, 1, 20); });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Unhandled ChannelStripType!"), std::string::npos) << out;
    EXPECT_EQ(sent, (std::vector<tBytes>{{0xB1, 0x63, 1, 0x62, 0x30, 0x06, 20}}));

    // A change made on the rack discards the pending MIDI value of the same
    // parameter, and only that one.
    Sent([](cStageBoxMIDIManager &m) {
        m.SendHPFFreq(INPUT_CHANNEL, 4, 20);
        // Band 1, parameter 2 clears index 6 only; index 7 must remain pending.
        m.SendPEQParameters(MONO_GROUP_CHANNEL, 1, 1, 2, 5);
    });
    cSyscallPollLocker lock;
    EXPECT_FALSE(mManager->IsPending(cStageBoxMIDIManager::PENDING_HPF_FREQUENCY, {INPUT_CHANNEL, 4}));
    EXPECT_FALSE(mManager->IsPending(cStageBoxMIDIManager::PENDING_PEQ, {MONO_GROUP_CHANNEL, 1}, 4 * 1 + 2));
    EXPECT_TRUE(mManager->IsPending(cStageBoxMIDIManager::PENDING_PEQ, {MONO_GROUP_CHANNEL, 1}, 4 * 1 + 3));
}

// A rack fader moved on a DCA, or on an FX send that the configuration
// lacks, has no pending MIDI value to discard: the DCA's level goes out as
// ever, the missing send's does not, and neither is traced as a fault.
TEST_F(cRackMIDIManagerTest, ALevelOfADCAOrOfAMissingFXSendIsNoFault)
{
    // With no pending value to look up, the level calls must stay quiet and not report an unknown
    // strip type.
    Boot();
    {
        cSyscallPollLocker lock;
        mManager->SetBaseMIDIChannel(0);
        // One mono FX send only.
        mManager->SetMixerConfiguration(MakeMixerConfiguration(0, 0, 1, 0, 0, 0, 1, true, 0, 0, 1));
    }
    testing::internal::CaptureStdout();
    // DCA 2 is number 54 + 2 = 56 on base + 4, and 0x8000 again gives 107.
    const std::vector<tBytes> dca = Sent([](cStageBoxMIDIManager &m) { m.SendDCAGain(2, 0x8000); });
    const std::vector<tBytes> missing = Sent([](cStageBoxMIDIManager &m) { m.SendFXSendGain(5, 0x8000); });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(dca, (std::vector<tBytes>{{0xB4, 0x63, 56, 0x62, 0x17, 0x06, 107}}));
    EXPECT_TRUE(missing.empty());
    // Looks for any error line at all, from either call.
    EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
}

struct sPairCase
{
    // The flag decides whether mains pair at all; without it, even 0 and 4 stand alone.
    bool mStereoMain;
    UBYTE mMain;
    int mPartner; // -1 none
};

// With the flag set, 0 pairs with 1 and 4 with 5, in both directions, while 2 and 3 have no
// partner.
TEST_F(cRackMIDIManagerTest, MainsPairOnlyWithTheStereoMainFlag)
{
    Boot();
    const sPairCase cases[] = {{true, 0, 1}, {true, 1, 0}, {true, 2, -1}, {true, 3, -1}, {true, 4, 5},
                               {true, 5, 4}, {false, 0, -1}, {false, 4, -1}, {false, 2, -1}};
    for (const sPairCase &c : cases)
    {
        SCOPED_TRACE(int(c.mMain));
        cSyscallPollLocker lock;
        // The configuration is replaced for each case, because the flag is part of it.
        mManager->SetMixerConfiguration(MakeMixerConfiguration(0, 0, 0, 0, 0, 0, 5, c.mStereoMain, 0, 0, 1));
        sChannelStripKey partner{};
        const bool paired = mManager->GetPairedMainChannel({MAIN_CHANNEL, c.mMain}, partner);
        EXPECT_EQ(paired, c.mPartner >= 0);
        // The partner is meaningful only when the call answers true, so it is not looked at
        // otherwise.
        if (paired)
            EXPECT_EQ(partner.mChannelStripNumber, c.mPartner);
    }
    testing::internal::CaptureStdout();
    sChannelStripKey partner{};
    // Asking about a strip that is not a main is answered with false and a trace.
    EXPECT_FALSE(mManager->GetPairedMainChannel({INPUT_CHANNEL, 0}, partner));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Asking for paired main for a channel that isn't a main"),
              std::string::npos);
}

// Checks the second way out: linked listeners must get the same bytes, one entry per message,
// whatever the kind of message.
TEST_F(cRackMIDIManagerTest, EveryMessageReachesTheListenersOfTheMIDIParameter)
{
    Boot();
    Listen(MIDIManagerProtocol::P_MIDI, false);
    {
        // Both sends happen under one lock, and delivery to the listener follows when the core
        // settles.
        cSyscallPollLocker lock;
        mManager->SendInputMute(5, true);
        mManager->SendChannelName({DCA_CHANNEL, 0}, "Kick");
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<tBytes> heard = Heard(MIDIManagerProtocol::P_MIDI);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], (tBytes{0x9B, 5, 0x7F, 5, 0}));
    // The base is the default 11, so the DCA's channel byte is 11 + 4 = 15. "Kick" is filled with
    // four zeros to eight bytes.
    EXPECT_EQ(heard[1], (tBytes{0xF0, 0x00, 0x00, 0x1A, 0x50, 0x10, 0x01, 0x00, 15, 0x02, 54, 'K', 'i', 'c', 'k', 0, 0,
                                0, 0, 0xF7}));
}

TEST_F(cRackMIDIManagerTest, HostileMessagesOnEveryParameterAreRefusedOrBounded)
{
    Boot();
    // The fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937 random(5);
    for (int round = 0; round < 200; ++round)
    {
        // Lengths run from 0 to 63, so empty, short and overlong payloads all occur.
        tBytes payload(size_t(random() % 64));
        for (UBYTE &b : payload)
            b = UBYTE(random());
        // Covers the five parameters 0x1000 to 0x1004.
        Send(UWORD(0x1000 + random() % 5), payload);
    }
    // Whatever arrived, the base must be below the limit, since the channel map adds up to 4 to
    // it.
    EXPECT_LT(mManager->GetBaseMIDIChannel(), MIDIManagerProtocol::RACK_CHANNEL_LIMIT);
}
} // namespace StageBoxMIDIManagerTest
