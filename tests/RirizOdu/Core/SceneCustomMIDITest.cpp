// "Scene Custom MIDI" on a running core, linked as the rack links it to a
// real "MIDI Manager" that drives a real input mixer: a status stores the
// string and sends a non-empty one at once, so that the manager's hooks act
// on it and its linked managers hear it; the scenes screen's method stores
// without sending; the status answers what is stored; and refused strings
// keep the previous one.
#include "MixerRackFixture.h"

#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "RirizOdu/Core/SceneCustomMIDI.h"

#include <memory>
#include <string>
#include <vector>

namespace SceneCustomMIDITest
{
using namespace MixerRack;
using tBytes = std::vector<UBYTE>;
constexpr const char *PEER = "Scene Custom MIDI Test Peer";
constexpr const char *REQUESTER = "Scene Custom MIDI Test Requester";
// The peer's end of the link: whatever the manager gives out on P_MIDI reaches the peer under this
// method number, and PeerHeard filters by it.
constexpr UWORD PEER_MIDI = PARAMETER_BASE;

class cSceneCustomMIDITest : public cMixerRackTest
{
protected:
    // The lock is taken once the core runs and held while the objects are made and linked. The
    // manager and the peer exist before the link between them is requested, and the manager exists
    // before the object under test, which finds it by name.
    void SetUp() override
    {
        Start();
        cSyscallPollLocker lock;
        mManager = MakeNetObject<cStageBoxMIDIManager>(RackObjectNames::MIDI_MANAGER, mInputDriver.get(), nullptr,
                                                       nullptr, nullptr, mFXDriver.get(), nullptr, nullptr, *mStorage);
        mManager->SetByteSink(&mRackSink);
        mManager->SetMixerConfiguration(mConfiguration);
        mManager->SetBaseMIDIChannel(0);
        mPeer = std::make_unique<cListener>(PEER, 1);
        mRequester = std::make_unique<cListener>(REQUESTER, 1);
        RequestParameterLink(RackObjectNames::MIDI_MANAGER, MIDIManagerProtocol::P_MIDI, PEER, PEER_MIDI, false,
                             false);
        mObject = MakeNetObject<cSceneCustomMIDI>(SceneManagerProtocol::SCENE_CUSTOM_MIDI_OBJECT_NAME,
                                                  RackObjectNames::MIDI_MANAGER);
    }
    // The manager was given the address of mRackSink, which is declared after it and would be
    // destroyed before it. Resetting the manager here, under the lock, makes it go first. The
    // object that sends to the manager goes before the manager does.
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mObject.reset();
        mManager.reset();
        mPeer.reset();
        mRequester.reset();
    }
    // Settling first lets earlier work, such as the links asked for in SetUp, finish before the
    // message is posted. A failed ASSERT leaves this helper but not the calling test.
    void SendToObject(UWORD method, const tBytes &payload)
    {
        ASSERT_TRUE(cCoreRunner::Settle());
        ASSERT_TRUE(cCoreRunner::Post(mObject->GetHandle(), method, payload, mRequester->GetHandle()));
        ASSERT_TRUE(cCoreRunner::Tick());
    }
    // What method 11 answers.
    tBytes Status()
    {
        // Earlier replies are dropped so that exactly one can be expected. The checks here are
        // EXPECTs because a fatal assertion needs a function that returns void.
        mRequester->Clear();
        EXPECT_TRUE(cCoreRunner::Post(mObject->GetHandle(), M_ALL_GET_CURRENT_STORE, {}, mRequester->GetHandle()));
        const std::vector<sReceived> replies = mRequester->ReceivedWithMethod(M_REPLY_OK);
        EXPECT_EQ(replies.size(), 1u);
        return replies.empty() ? tBytes{} : replies.front().mPayload;
    }
    // The payloads the peer has received since its last Clear, in order of arrival. Reading them
    // does not remove them.
    std::vector<tBytes> PeerHeard()
    {
        std::vector<tBytes> heard;
        for (const sReceived &r : mPeer->ReceivedWithMethod(PEER_MIDI))
            heard.push_back(r.mPayload);
        return heard;
    }
    // Reads the mixer's own state, not a message, so the lock is needed against the running core.
    bool Muted(UBYTE input)
    {
        cSyscallPollLocker lock;
        return mInput->GetInputMute(input);
    }

    tNetObjectPtr<cStageBoxMIDIManager> mManager;
    tNetObjectPtr<cSceneCustomMIDI> mObject;
    std::unique_ptr<cListener> mPeer;
    std::unique_ptr<cListener> mRequester;
    cRecordingMIDIByteSink mRackSink;
};

TEST_F(cSceneCustomMIDITest, AStatusStoresTheStringAndSendsItAtOnceToTheMIDIManager)
{
    // Both set-store methods; the second sends again although nothing changed.
    for (UWORD method : {UWORD(M_ALL_SET_CURRENT_STORE), UWORD(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)})
    {
        SCOPED_TRACE(method);
        // Drops what the previous pass sent, since the peer's list is compared as a whole.
        mPeer->Clear();
        // 1 is the version and 3 the length of the string. In the string, 0x90 is a note on for
        // the first channel, which SetUp made the base channel, 0x05 selects input 5 and 0x7F is
        // the velocity.
        SendToObject(method, {1, 3, 0x90, 0x05, 0x7F});
        EXPECT_EQ(PeerHeard(), (std::vector<tBytes>{{0x90, 0x05, 0x7F}})) << "the manager passes it on unchanged";
        EXPECT_TRUE(Muted(5)) << "a note on on the base channel mutes";
        EXPECT_EQ(Status(), (tBytes{1, 3, 0x90, 0x05, 0x7F}));
    }
    // A velocity of 0x3F unmutes.
    SendToObject(M_ALL_SET_CURRENT_STORE, {1, 3, 0x90, 0x05, 0x3F});
    EXPECT_FALSE(Muted(5));
}

TEST_F(cSceneCustomMIDITest, AnEmptyStatusStoresTheEmptyStringAndSendsNothing)
{
    // Stores a string first, so that the empty status has something to replace. This method's
    // payload has no version byte: 2 is the length.
    SendToObject(cSceneCustomMIDI::M_SET_STRING, {2, 0x90, 0x05});
    SendToObject(M_ALL_SET_CURRENT_STORE, {1, 0});
    EXPECT_EQ(Status(), (tBytes{1, 0}));
    EXPECT_TRUE(PeerHeard().empty());
}

TEST_F(cSceneCustomMIDITest, TheScenesScreensMethodStoresWithoutSending)
{
    // The scenes screen sends its scene after the string.
    SendToObject(cSceneCustomMIDI::M_SET_STRING, {2, 0x01, 0x02, 0x00, 0x07});
    EXPECT_EQ(Status(), (tBytes{1, 2, 0x01, 0x02}));
    EXPECT_TRUE(PeerHeard().empty());
    EXPECT_FALSE(Muted(5));
    // The longest string there is.
    tBytes longest = {49};
    for (UBYTE b = 0; b < 49; ++b)
        longest.push_back(UBYTE(0x10 + b));
    // 49 bytes from 0x10 to 0x40 behind their length, this time with no scene after them, which is
    // accepted too.
    SendToObject(cSceneCustomMIDI::M_SET_STRING, longest);
    tBytes expected = longest;
    // The status has the same form as the message, with the version put in front.
    expected.insert(expected.begin(), 1);
    EXPECT_EQ(Status(), expected);
}

TEST_F(cSceneCustomMIDITest, RefusedStringsAreTracedAndKeepThePreviousOne)
{
    // The string that has to survive each refusal. It would mute input 6 if it were sent, which
    // the last check of this test relies on.
    SendToObject(cSceneCustomMIDI::M_SET_STRING, {2, 0x90, 0x06});
    // 52 bytes are the version, the length and 50 bytes of string. The length matches what
    // follows, so the limit of 49 is the sole reason to refuse it. The 51 bytes below do the same
    // for the message without a version.
    tBytes fifty(52, 0x40);
    fifty[0] = 1;
    fifty[1] = 50;
    tBytes fiftyToSet(51, 0x40);
    fiftyToSet[0] = 50;
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mObject->GetHandle(),
        {{"status version 2", M_ALL_SET_CURRENT_STORE, {2, 1, 0x90}},
         {"status version 0", M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {0}},
         {"empty status", M_ALL_SET_CURRENT_STORE, {}},
         {"status without its length", M_ALL_SET_CURRENT_STORE, {1}},
         {"status of 50 bytes", M_ALL_SET_CURRENT_STORE, fifty},
         {"status shorter than its length", M_ALL_SET_CURRENT_STORE, {1, 3, 0x90, 0x05}},
         {"string of 50 bytes", cSceneCustomMIDI::M_SET_STRING, fiftyToSet},
         {"length 255", cSceneCustomMIDI::M_SET_STRING, {255, 1}},
         {"string shorter than its length", cSceneCustomMIDI::M_SET_STRING, {4, 0x90, 0x05}},
         {"empty string message", cSceneCustomMIDI::M_SET_STRING, {}}},
        [&] { EXPECT_EQ(Status(), (tBytes{1, 2, 0x90, 0x06})); }));
    // One more tick gives any MIDI that was sent by mistake time to arrive before silence is
    // checked.
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(PeerHeard().empty());
    EXPECT_FALSE(Muted(6));
}

TEST_F(cSceneCustomMIDITest, TheRefusalsNameWhatTheyRefuse)
{
    // The traces are looked for in the standard output, so the capture has to start before the
    // first message and end after the second.
    testing::internal::CaptureStdout();
    SendToObject(M_ALL_SET_CURRENT_STORE, {3, 0});
    tBytes fifty(51, 0);
    fifty[0] = 50;
    SendToObject(cSceneCustomMIDI::M_SET_STRING, fifty);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Mismatched version numbers: 3"), std::string::npos) << out;
    EXPECT_NE(out.find("Length 50 greater max allowed MIDI string length"), std::string::npos) << out;
}

TEST_F(cSceneCustomMIDITest, ItsMIDIIsLinkedToTheNamedManagerOnly)
{
    // Settling comes before the lock, so that the link to the manager has been made when its list
    // is counted.
    ASSERT_TRUE(cCoreRunner::Settle());
    cSyscallPollLocker lock;
    EXPECT_EQ(mObject->GetNumberOfParameters(), 1);
    EXPECT_EQ(mObject->GetNumberOfInformListItems(cSceneCustomMIDI::P_MIDI), 1);
    EXPECT_EQ(mObject->GetMIDIManagerName(), RackObjectNames::MIDI_MANAGER);
}
} // namespace SceneCustomMIDITest
