// "Scene safe manager" and "Role Manager": the stored filter and profiles,
// whole-channel switches with their stereo partners, fully-safe and preamp
// announcements, the nine-message status and short or empty input refused.
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/RoleManagerProtocol.h"
#include "RirizOdu/Core/ProcessingFixture.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "RirizOdu/Core/RoleManager.h"
#include "RirizOdu/Core/SceneSafeManager.h"
#include "RirizOdu/Core/ZKIdentification.h"
#include "Support/MixerConfigurations.h"
#include "Support/TraceCollector.h"

#include <memory>

// Runs a real manager on a store in the test's directory. A test calls Configure, then Start, then
// sends switches or blocks, and checks both the stored filter through Filter() and what the linked
// client heard through On().
class SceneSafeManager : public cProcessingTest
{
protected:
    // Parameter p travels as method BASE + p, both to the manager and from it to the client.
    // Whole-channel switches lie at 8 + input, 136 + mix, 216 + FX return half and 248 + DCA, so
    // input 4 is parameter 12 and mix 2 is parameter 138.
    static constexpr UWORD BASE = 0x1000;
    static constexpr const char *CLIENT = "safes client";

    // Whether every flag of a record is set.
    template <typename T> static bool Full(const T &record)
    {
        // The record is read as plain bytes, which works as long as it consists of one-byte flags.
        // A member of another kind, or a padding byte left at zero, would make a full record look
        // incomplete.
        const UBYTE *bytes = reinterpret_cast<const UBYTE *>(&record);
        for (size_t i = 0; i < sizeof(T); ++i)
            if (!bytes[i])
                return false;
        return true;
    }

    // The identification takes a reference to its store, so the store is made first. The safes
    // have a store of their own, which is why their data begins at the start address that the
    // layout tests read.
    void SetUp() override
    {
        cProcessingTest::SetUp();
        mIdentityStore = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Identity"), 0x10000, false, true);
        mSafesStore = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Safes"),
                                                                   cNonVolatileStorageManager::RACK_STORE_SIZE, false,
                                                                   true);
        cSyscallPollLocker lock;
        mIdentification = Own(new cZKIdentification(*mIdentityStore));
    }
    // The owned objects work on the stores, so they are destroyed first, under the lock. The
    // stores follow, and the base fixture is taken down last.
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mOwned.clear();
        }
        mSafesStore.reset();
        mIdentityStore.reset();
        cProcessingTest::TearDown();
    }

    // Called before the manager is made in each test, so that the manager starts with the mixes
    // and stereo pairs already known. The mixes are set by a direct call under the lock and the
    // pairs by a message.
    void Configure(const sMixerConfigurationSettings &mixes, std::initializer_list<int> stereoPairs)
    {
        {
            cSyscallPollLocker lock;
            mIdentification->SetMixerConfiguration(mixes);
        }
        // 64 flags, one for each pair of the 128 inputs, and one further byte. Pair p stands for
        // inputs 2p and 2p + 1, so pair 2 is inputs 4 and 5.
        std::vector<UBYTE> pairs(65, 0);
        for (int pair : stereoPairs)
            pairs[pair] = 1;
        pairs[64] = 1;
        Send(mIdentification, IdentificationProtocol::M_RACK_SET_INPUT_CONFIGURATION, pairs);
    }

    // The manager with a client that listens to `parameters`.
    void Start(std::initializer_list<UWORD> parameters, bool sync = false)
    {
        {
            // The lock covers just the making of the manager and is released before the listener
            // and its links are set up.
            cSyscallPollLocker lock;
            mManager = Own(new cSceneSafeManager(IOObjectNames::RACK_SCENE_SAFE_MANAGER, *mSafesStore));
        }
        mClient = Listener(CLIENT, 800);
        for (UWORD p : parameters)
            Link(IOObjectNames::RACK_SCENE_SAFE_MANAGER, UWORD(BASE + p), CLIENT, UWORD(BASE + p), sync);
        // Discards what linking itself brought in, so that a test's first Take holds only what the
        // test caused.
        mClient->Take();
    }
    // The messages the client got on parameter p, taken.
    std::vector<std::vector<UBYTE>> On(const std::vector<sReceived> &received, UWORD p)
    {
        // Works on messages already taken, because Take empties the client: a test takes one batch
        // and then looks up several parameters in it. The order of arrival is kept.
        std::vector<std::vector<UBYTE>> found;
        for (const sReceived &r : received)
            if (r.mMethod == BASE + p)
                found.push_back(r.mPayload);
        return found;
    }
    // A reference to the manager's live filter, which changes with the next message. A test that
    // compares before and after has to copy it.
    const cStageBoxSceneSafesOrRecallFilter &Filter() const { return mManager->GetFilter(); }
    // The manager's status replies, in order.
    std::vector<std::vector<UBYTE>> GetStatus()
    {
        // A listener of its own receives the replies, so they do not mix with the announcements
        // that the client collects.
        cProbe *requester = Listener("status requester", 4);
        Send(mManager, M_ALL_GET_CURRENT_STORE, {}, requester->GetHandle());
        std::vector<std::vector<UBYTE>> status;
        for (const sReceived &r : requester->Take())
            if (r.mMethod == M_REPLY_OK)
                status.push_back(r.mPayload);
        return status;
    }

    std::unique_ptr<cNonVolatileStorageManager> mIdentityStore;
    std::unique_ptr<cNonVolatileStorageManager> mSafesStore;
    // This pointer and the two below do not own their objects; the fixture's list of owned objects
    // does, and TearDown empties it.
    cZKIdentification *mIdentification = nullptr;
    cSceneSafeManager *mManager = nullptr;
    cProbe *mClient = nullptr;
};

TEST_F(SceneSafeManager, AFreshStoreKeepsVirtualSoundCheckAndRTASafe)
{
    const sMixerConfigurationSettings M = MakeMixerConfiguration(4, 0, 2, 0, 2, 1, 1, true, 2, 1, 1);
    Configure(M, {});
    Start({});
    // Starts from a default filter and sets just the configuration and the two flags, so the
    // comparison also proves that every other flag of a fresh store is clear.
    cStageBoxSceneSafesOrRecallFilter expected;
    expected.mMixerConfiguration = M;
    expected.mOther.mChannelMapper.mVirtualSoundCheck = true;
    expected.mOther.mRTAControl = true;
    EXPECT_TRUE(Filter() == expected);
    // Pins the layout of the store: one number at the start, the next at 8 + 108160 = 108168. A
    // change in the size of the stored filter would move the second one, and data saved earlier
    // would no longer be found where it is looked for.
    const UBYTE *start = mSafesStore->GetStartAddress();
    EXPECT_EQ(*reinterpret_cast<const UWORD *>(start), 5315);
    EXPECT_EQ(*reinterpret_cast<const UWORD *>(start + 8 + 108160), 7918);

    // The filter outlives the manager in the store.
    Send(mManager, BASE + 8 + 9, {1});
    // The old manager has to go before another of the same name is made.
    Delete(mManager);
    // Puts the store back to its beginning, so that the new manager is given the same space as the
    // old one. Without this it would be placed behind the old data and start afresh.
    mSafesStore->SetNextFreeOffset(0);
    {
        cSyscallPollLocker lock;
        mManager = Own(new cSceneSafeManager(IOObjectNames::RACK_SCENE_SAFE_MANAGER, *mSafesStore));
    }
    // The switch sent above was 8 + 9, that is, input 9.
    EXPECT_TRUE(Full(Filter().mInputs[9]));
    EXPECT_TRUE(Filter().mOther.mRTAControl);
}

TEST_F(SceneSafeManager, AStereoInputPairIsSwitchedTogetherFromItsLeftInputOnly)
{
    Configure(sMixerConfigurationSettings::Default(), {2});
    Start({1, 12, 13, 14});
    // 12 is 8 + 4, the left input of pair 2.
    Send(mManager, BASE + 12, {1});
    EXPECT_TRUE(Full(Filter().mInputs[4]) && Full(Filter().mInputs[5]));
    const std::vector<sReceived> received = mClient->Take();
    // Two inputs changed, but the block of all inputs is announced once.
    EXPECT_EQ(On(received, 1).size(), 1u);
    // Input 4's announcement and the switch relayed; input 5's announcement.
    EXPECT_EQ(On(received, 12), (std::vector<std::vector<UBYTE>>{{1}, {1}}));
    EXPECT_EQ(On(received, 13), (std::vector<std::vector<UBYTE>>{{1}}));
    // Parameter 14 is input 6, the first one outside the pair.
    EXPECT_TRUE(On(received, 14).empty());

    // Switching the right input off leaves the left one as it was, so the two halves can differ
    // afterwards.
    Send(mManager, BASE + 13, {0});
    EXPECT_TRUE(Full(Filter().mInputs[4]));
    EXPECT_FALSE(Filter().mInputs[5].AreAnyFiltersSet());
}

TEST_F(SceneSafeManager, AStereoAuxTakesTheSendsOfBothHalvesEverywhere)
{
    // Groups 0 and 1, a stereo aux at 2 and 3.
    Configure(MakeMixerConfiguration(2, 0, 0, 0, 0, 1, 1, true, 0, 0, 1), {});
    // Listens to the mix block, the FX return block and the switch of mix 2, which is 136 + 2 =
    // 138.
    Start({2, 5, 138});
    Send(mManager, BASE + 136 + 2, {1});
    // The message named mix 2 alone. Its partner 3 has to be set in every input, FX return half
    // and mix as well, since each of them holds its sends per bus.
    for (int b : {2, 3})
    {
        for (const auto &input : Filter().mInputs)
            ASSERT_TRUE(input.mSendLevel[b] && input.mSendOn[b] && input.mSendPan[b]);
        for (const auto &half : Filter().mFXReturns)
            ASSERT_TRUE(half.mSendLevel[b] && half.mSendOn[b] && half.mSendPan[b]);
        for (const auto &mix : Filter().mMixes)
            ASSERT_TRUE(mix.mSendLevel[b] && mix.mSendOn[b] && mix.mSendPan[b]);
    }
    EXPECT_TRUE(Full(Filter().mMixes[2]) && Full(Filter().mMixes[3]));
    // Bus 4 lies just past the aux, so its sends stay clear.
    EXPECT_FALSE(Filter().mInputs[0].mSendOn[4]);
    const std::vector<sReceived> received = mClient->Take();
    // Many records changed in each block, yet each block is announced a single time.
    EXPECT_EQ(On(received, 2).size(), 1u);
    EXPECT_EQ(On(received, 5).size(), 1u);
    EXPECT_EQ(On(received, 138).size(), 2u); // the switch and its relay
}

TEST_F(SceneSafeManager, FXReturnsAndDCAsReachOnlyWhatTheyOwn)
{
    Configure(sMixerConfigurationSettings::Default(), {});
    // 219 is 216 + 3, the right half of the second FX return.
    Start({219});
    // A right half switches itself alone; odd entries are never announced,
    // so the listener hears only the relay.
    Send(mManager, BASE + 216 + 3, {1});
    EXPECT_TRUE(Full(Filter().mFXReturns[3]));
    EXPECT_FALSE(Filter().mFXReturns[2].AreAnyFiltersSet());
    EXPECT_EQ(On(mClient->Take(), 219), (std::vector<std::vector<UBYTE>>{{1}})) << "relayed, not announced";
    // Cleared again, so that half 3 can become full below only through its left half.
    Send(mManager, BASE + 216 + 3, {0});
    EXPECT_FALSE(Filter().mFXReturns[3].AreAnyFiltersSet());
    Send(mManager, BASE + 216 + 2, {1});
    EXPECT_TRUE(Full(Filter().mFXReturns[2]) && Full(Filter().mFXReturns[3]));
    Send(mManager, BASE + 216 + 2, {0});

    // A DCA owns the assignments to it, so switching DCA 5 sets flag 5 in every input, FX return
    // half, mix and FX send.
    Send(mManager, BASE + 248 + 5, {1});
    for (const auto &input : Filter().mInputs)
        ASSERT_TRUE(input.mDCA[5]);
    for (const auto &half : Filter().mFXReturns)
        ASSERT_TRUE(half.mDCA[5]);
    for (const auto &mix : Filter().mMixes)
        ASSERT_TRUE(mix.mDCA[5]);
    for (const auto &send : Filter().mFXSends)
        ASSERT_TRUE(send.mDCA[5]);

    // DCA 28 has a record of its own but no assignment flag in the channels. With 24 DCA flags in
    // front of the mute group flags, a write to flag 28 would land on mute group 28 - 24 = 4,
    // which has to stay clear.
    Send(mManager, BASE + 248 + 28, {1});
    EXPECT_TRUE(Full(Filter().mDCAs[28]));
    EXPECT_FALSE(Filter().mInputs[0].mMuteGroup[4]); // element 28 of DCA and mute group flags
}

// An FX return block whose halves differ in their DCAs or mute groups is
// stored as sent, each differing flag traced, and relayed unchanged; so
// stored, it is kept at the next start.
TEST_F(SceneSafeManager, FXReturnHalvesApartAreStoredAsSentAndKeptWhenFoundStored)
{
    Configure(sMixerConfigurationSettings::Default(), {});
    Start({5});
    // Turns a filter into the bytes of an FX return block, both to send it and to know what the
    // relay should look like.
    auto block = [](const cStageBoxSceneSafesOrRecallFilter &filter) {
        cJTNetMessage message;
        filter.AddFXReturnSceneSafesOrRecallFilterToJTNetMessage(message);
        return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
    };
    // A copy, so that changing it does not touch the manager before the block is sent.
    cStageBoxSceneSafesOrRecallFilter apart = Filter();
    apart.mFXReturns[7].mDCA[4] = true; // the right half of FX return 4 alone
    apart.mFXReturns[9].mMuteGroup[1] = true; // and of FX return 5
    // Sets the level of a left half alone. The count of two traces below shows that a level that
    // differs between halves is not traced; only the DCA and the mute group are.
    apart.mFXReturns[0].mLevel = true;
    {
        // The collector lives only around the send, so its count covers this message alone.
        cTraceCollector traces;
        Send(mManager, BASE + 5, block(apart));
        EXPECT_EQ(traces.Count("L/R Off"), 2) << "one per differing flag";
    }
    EXPECT_TRUE(Filter().mFXReturns[7].mDCA[4]) << "stored as sent";
    EXPECT_TRUE(Filter().mFXReturns[9].mMuteGroup[1]);
    // The left half has not been brought into line with the right one.
    EXPECT_FALSE(Filter().mFXReturns[6].mDCA[4]);
    EXPECT_TRUE(Filter().mFXReturns[0].mLevel);
    EXPECT_EQ(On(mClient->Take(), 5), (std::vector<std::vector<UBYTE>>{block(apart)})) << "relayed unchanged";

    Delete(mManager);
    mSafesStore->SetNextFreeOffset(0);
    // Made before the manager, so that it also catches what the manager traces while it reads the
    // stored filter.
    cTraceCollector traces;
    {
        cSyscallPollLocker lock;
        mManager = Own(new cSceneSafeManager(IOObjectNames::RACK_SCENE_SAFE_MANAGER, *mSafesStore));
    }
    // The differing halves are not treated as damage: the stored filter is accepted as it is, not
    // replaced by a fresh one.
    EXPECT_EQ(traces.Count("ERROR"), 0);
    EXPECT_TRUE(Filter().mFXReturns[7].mDCA[4]) << "kept at the next start";
    EXPECT_TRUE(Filter().mFXReturns[9].mMuteGroup[1]);
}

TEST_F(SceneSafeManager, AnOtherBlockAnnouncesTheChangedPreamps)
{
    Configure(sMixerConfigurationSettings::Default(), {});
    // Listens to the block itself and to the preamps of two neighbouring sockets. Socket 328 is at
    // 280 + 328 = 608, and 607 is socket 327.
    Start({7, 607, 608});
    cStageBoxSceneSafesOrRecallFilter changed = Filter();
    // The only difference from the stored filter, so one preamp announcement is expected.
    changed.mSockets[328].mPreamp = true;
    cJTNetMessage message;
    changed.AddOtherSceneSafesOrRecallFilterToJTNetMessage(message, 0, true);
    // The block is 801 bytes long, the same length as its message in the status.
    Send(mManager, BASE + 7, std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + 801));
    const std::vector<sReceived> received = mClient->Take();
    EXPECT_EQ(On(received, 608), (std::vector<std::vector<UBYTE>>{{1}}));
    // The block carries every socket, but an unchanged one is not announced.
    EXPECT_TRUE(On(received, 607).empty());
    EXPECT_EQ(On(received, 7).size(), 1u);
    EXPECT_TRUE(Filter().mSockets[328].mPreamp);

    // A block one byte short is refused and not relayed.
    cTraceCollector traces;
    // All 800 bytes are zero, so if the block were taken the preamp flag would be cleared. That it
    // is still set shows the refusal.
    Send(mManager, BASE + 7, std::vector<UBYTE>(800, 0));
    EXPECT_TRUE(Filter().mSockets[328].mPreamp);
    EXPECT_TRUE(On(mClient->Take(), 7).empty());
}

TEST_F(SceneSafeManager, ASyncedListenerGetsTheCachedFlagAndEmptyOrZeroMessagesDoNothing)
{
    Configure(sMixerConfigurationSettings::Default(), {});
    Start({});
    // Mix 4 is switched before anyone listens to it, so the message the client gets below can come
    // only from the link being synchronised.
    Send(mManager, BASE + 136 + 4, {1});
    // The last argument asks for the current value on linking. The parameter is 136 + 4 = 140.
    Link(IOObjectNames::RACK_SCENE_SAFE_MANAGER, BASE + 140, CLIENT, BASE + 140, true);
    EXPECT_EQ(On(mClient->Take(), 140), (std::vector<std::vector<UBYTE>>{{1}}));

    // Parameter 0 and the switch of input 12, 8 + 12 = 20, are now listened to, so a relay of
    // either message below would be heard.
    Link(IOObjectNames::RACK_SCENE_SAFE_MANAGER, BASE, CLIENT, BASE);
    Link(IOObjectNames::RACK_SCENE_SAFE_MANAGER, BASE + 20, CLIENT, BASE + 20);
    mClient->Take();
    cTraceCollector traces;
    Send(mManager, BASE, {1});
    Send(mManager, BASE + 20, {});
    EXPECT_TRUE(mClient->Take().empty());
    // A whole-channel switch sets every flag of its input, so one of them is enough to show that
    // the empty message switched nothing.
    EXPECT_FALSE(Filter().mInputs[12].mTrim);
}

TEST_F(SceneSafeManager, TheStatusRestoresTheFilterInNineMessages)
{
    Configure(sMixerConfigurationSettings::Default(), {});
    Start({1, 2, 3, 4, 5, 6, 7});
    // Switches input 30 and DCA 2, which leaves marks in several blocks: the DCA also sets its
    // flag in the inputs, mixes, FX sends and FX returns.
    Send(mManager, BASE + 8 + 30, {1});
    Send(mManager, BASE + 248 + 2, {1});
    // Copied, because Filter() follows the changes made below.
    const cStageBoxSceneSafesOrRecallFilter saved = Filter();
    std::vector<std::vector<UBYTE>> status = GetStatus();
    // The version comes first in a message of its own, and the blocks follow in a fixed order. The
    // input block is 128 records of 497 bytes, 128 * 497 = 63616.
    ASSERT_EQ(status.size(), 9u);
    EXPECT_EQ(status[0], std::vector<UBYTE>{1});
    EXPECT_EQ(status[1].size(), 63616u);
    EXPECT_EQ(status[7].size(), 801u);
    EXPECT_EQ(status[8].size(), 11u);

    // Undoes both switches, so that the comparison with the saved filter passes only if the status
    // brings them back.
    Send(mManager, BASE + 8 + 30, {0});
    Send(mManager, BASE + 248 + 2, {0});
    mClient->Take();
    // The order matters: all nine messages use the same method, and the manager tells them apart
    // by their place in the sequence, not by their content.
    for (const auto &payload : status)
        Send(mManager, M_ALL_SET_CURRENT_STORE, payload);
    EXPECT_TRUE(Filter() == saved);
    const std::vector<sReceived> received = mClient->Take();
    // Each block is heard nine times, as many times as there are messages in the status.
    for (UWORD p = 1; p <= 7; ++p)
        EXPECT_EQ(On(received, p).size(), 9u) << p;

    // A sequence that starts with another version, or breaks off with a
    // short block, leaves the filter alone.
    cTraceCollector traces;
    Send(mManager, M_ALL_SET_CURRENT_STORE, {2});
    EXPECT_EQ(traces.Count("Version mismatch"), 1);
    // Input 30 is cleared so that the filter differs from the saved input block. If that block
    // were accepted at the end of this test, the filter would change and the last check would
    // fail.
    Send(mManager, BASE + 8 + 30, {0});
    const cStageBoxSceneSafesOrRecallFilter before = Filter();
    Send(mManager, M_ALL_SET_CURRENT_STORE, {1});
    // The version before it was accepted, so this is read as the input block, for which 100 bytes
    // are far too few. The sequence ends here and the next message counts as a first one.
    Send(mManager, M_ALL_SET_CURRENT_STORE, std::vector<UBYTE>(100, 1));
    EXPECT_TRUE(Filter() == before);
    Send(mManager, M_ALL_SET_CURRENT_STORE, status[1]);
    EXPECT_TRUE(Filter() == before); // taken as a version byte again, refused
}

// A show whose FX return block has a right half in a DCA of its own is
// restored whole and as stored, and the blocks after it still arrive.
TEST_F(SceneSafeManager, AStatusWithFXReturnHalvesApartIsRestoredWholeAsStored)
{
    Configure(sMixerConfigurationSettings::Default(), {});
    Start({5, 6});
    // Switched on before the status is taken, so the DCA block and the DCA flags of the FX returns
    // both have something to restore.
    Send(mManager, BASE + 248 + 2, {1});
    std::vector<std::vector<UBYTE>> status = GetStatus();
    ASSERT_EQ(status.size(), 9u);
    // Copied while DCA 2 is still on, so both halves of every FX return carry its flag in the
    // altered block.
    cStageBoxSceneSafesOrRecallFilter apart = Filter();
    apart.mFXReturns[7].mDCA[4] = true; // the right half of FX return 4 alone
    apart.mFXReturns[2].mMute = true;
    {
        cJTNetMessage message;
        apart.AddFXReturnSceneSafesOrRecallFilterToJTNetMessage(message);
        // Replaces the FX return block alone. The other eight messages stay as the manager sent
        // them.
        status[5].assign(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
    }
    // Clears DCA 2, and the check after it makes sure that a full record later on comes from the
    // status.
    Send(mManager, BASE + 248 + 2, {0});
    ASSERT_FALSE(Full(Filter().mDCAs[2]));
    mClient->Take();

    cTraceCollector traces;
    for (const auto &payload : status)
        Send(mManager, M_ALL_SET_CURRENT_STORE, payload);
    // Had the FX return block ended the sequence, the DCA block after it would have been read as a
    // version and traced as a mismatch.
    EXPECT_EQ(traces.Count("Version mismatch"), 0);
    // One flag, DCA 4 of FX return 4, differs in a way that is traced. The mute set on half 2
    // alone does not count.
    EXPECT_EQ(traces.Count("L/R Off"), 1);
    EXPECT_TRUE(Full(Filter().mDCAs[2])) << "the DCA block after the FX returns is restored";
    EXPECT_TRUE(Filter().mFXReturns[2].mMute);
    EXPECT_TRUE(Filter().mFXReturns[7].mDCA[4]) << "the right half as stored";
    EXPECT_TRUE(Filter().mFXReturns[7].mDCA[2]);
    EXPECT_TRUE(Filter().mFXReturns[6].mDCA[2]);
    const std::vector<sReceived> received = mClient->Take();
    ASSERT_FALSE(On(received, 5).empty());
    // The block is announced more than once during a restore, and the earlier ones can show older
    // states. The last one has to equal what was restored.
    EXPECT_EQ(On(received, 5).back(), status[5]) << "listeners hear the block as restored";
}

// Uses the same stores, configuration and client as the tests of the single manager, but runs a
// role manager on the safes store instead. mManager stays null here, so Filter() and GetStatus()
// cannot be used.
class RoleManager : public SceneSafeManager
{
protected:
    // With listen false no client is made or linked, which is what Restart needs: the client of
    // the first start still exists under its name.
    void StartRoles(bool listen = true)
    {
        {
            cSyscallPollLocker lock;
            mRoles = Own(new cRoleManager(*mSafesStore));
        }
        if (!listen)
            return;
        mClient = Listener(CLIENT, 800);
        // Each of the five roles has one parameter, numbered like the role, starting at 0.
        for (UWORD r = 0; r < 5; ++r)
            Link(RoleManagerProtocol::RACK_OBJECT_NAME, UWORD(BASE + r), CLIENT, UWORD(BASE + r));
        mClient->Take();
    }
    // Deletes the role manager and makes it again on the same part of the store, so that what is
    // read afterwards was found stored.
    void Restart()
    {
        Delete(mRoles);
        mSafesStore->SetNextFreeOffset(0);
        StartRoles(false);
    }
    // The bytes of one profile: first and last scene, high byte first, then the name and its NUL.
    // 499 becomes 1, 243, since 256 + 243 = 499. An empty name gives the shortest profile, five
    // bytes.
    static std::vector<UBYTE> Profile(UWORD first, UWORD last, const std::string &name)
    {
        std::vector<UBYTE> bytes{UBYTE(first >> 8), UBYTE(first), UBYTE(last >> 8), UBYTE(last)};
        bytes.insert(bytes.end(), name.begin(), name.end());
        bytes.push_back(0);
        return bytes;
    }

    cRoleManager *mRoles = nullptr;
};

TEST_F(RoleManager, AFreshStoreGivesFiveOpenProfilesAndTheLayoutHoldsTheRoleFilters)
{
    Configure(sMixerConfigurationSettings::Default(), {});
    StartRoles();
    cProbe *requester = Listener("role requester", 4);
    Send(mRoles, M_ALL_GET_CURRENT_STORE, {}, requester->GetHandle());
    const std::vector<sReceived> replies = requester->Take();
    ASSERT_EQ(replies.size(), 1u);
    std::vector<UBYTE> expected{1};
    // Each fresh role allows scenes 0 to 499 and has an empty name.
    for (int r = 0; r < 5; ++r)
        expected.insert(expected.end(), {0, 0, 1, 243, 0});
    // The profiles fill 1 + 5 * 5 = 26 bytes and the rest up to 66 is zero. 66 is what the longest
    // names would need: four bytes of scenes, eight characters and a NUL make 13, and 1 + 5 * 13 =
    // 66.
    expected.resize(66, 0);
    EXPECT_EQ(replies[0].mPayload, expected);

    const UBYTE *start = mSafesStore->GetStartAddress();
    // The profiles come first in the store. The data of the role filters starts behind them at 80,
    // and the first filter's own number at 80 + 8 = 88.
    EXPECT_EQ(*reinterpret_cast<const UWORD *>(start), 18644);
    EXPECT_EQ(*reinterpret_cast<const UWORD *>(start + 8 + 70 + 2), 29686); // the profiles end at 78, aligned to 80
    EXPECT_EQ(*reinterpret_cast<const UWORD *>(start + 88), 5315);         // role 1's filter
    for (UBYTE r = 0; r < 5; ++r)
        EXPECT_TRUE(mRoles->GetRoleSceneSafeManager(r)->GetFilter().mOther.mRTAControl);
    // Roles are indexed from 0 and their managers' names count from 1, so index 4 is manager 5.
    EXPECT_STREQ(mRoles->GetRoleSceneSafeManager(4)->GetName(), "Role Scene Safe Manager 5");
}

TEST_F(RoleManager, AChangedProfileIsStoredAndRelayedOnceAndRole0NeverChanges)
{
    Configure(sMixerConfigurationSettings::Default(), {});
    StartRoles();
    Send(mRoles, BASE + 3, Profile(100, 199, "Monitors"));
    EXPECT_EQ(mRoles->GetRoleProfile(3).mAllowedScenesStart, 100);
    EXPECT_STREQ(mRoles->GetRoleProfile(3).GetRoleName(), "Monitors");
    EXPECT_EQ(On(mClient->Take(), 3).size(), 1u);
    // The same profile a second time changes nothing and is not relayed.
    Send(mRoles, BASE + 3, Profile(100, 199, "Monitors"));
    EXPECT_TRUE(mClient->Take().empty());

    // Ten characters are cut to eight when stored, while the relay passes the message on with the
    // full name.
    Send(mRoles, BASE + 2, Profile(5, 9, "FrontOfHou"));
    EXPECT_STREQ(mRoles->GetRoleProfile(2).GetRoleName(), "FrontOfH");
    EXPECT_EQ(On(mClient->Take(), 2), (std::vector<std::vector<UBYTE>>{Profile(5, 9, "FrontOfHou")}));

    // A well-formed profile, so it is refused because of its role and not its content: the last
    // scene stays 499, not 8.
    Send(mRoles, BASE + 0, Profile(7, 8, "Guest"));
    EXPECT_EQ(mRoles->GetRoleProfile(0).mAllowedScenesEnd, 499);
    EXPECT_TRUE(mClient->Take().empty());

    // No NUL within the payload, or fewer than five bytes: refused.
    cTraceCollector traces;
    Send(mRoles, BASE + 1, {0, 1, 0, 2, 'A', 'B'});
    Send(mRoles, BASE + 1, {0, 1, 0, 2});
    // Either message would have set the last scene to 2 if it had been taken.
    EXPECT_EQ(mRoles->GetRoleProfile(1).mAllowedScenesEnd, 499);

    Restart();
    EXPECT_STREQ(mRoles->GetRoleProfile(3).GetRoleName(), "Monitors");
    EXPECT_EQ(mRoles->GetRoleProfile(2).mAllowedScenesStart, 5);
    EXPECT_EQ(mRoles->GetRoleProfile(0).mAllowedScenesEnd, 499);
}

TEST_F(RoleManager, TheStatusStoresRoles1To4AndStopsAtATruncatedProfile)
{
    Configure(sMixerConfigurationSettings::Default(), {});
    StartRoles();
    cTraceCollector traces;
    // The version is checked before anything else, so no profile changes and nothing is relayed.
    Send(mRoles, M_ALL_SET_CURRENT_STORE, {2});
    EXPECT_EQ(traces.Count("Bad version number in cRoleManager message, Version = 2"), 1);
    EXPECT_TRUE(mClient->Take().empty());

    std::vector<UBYTE> status{1};
    for (int r = 0; r < 5; ++r)
    {
        // Role r gets scenes 10r to 10r + 9, so each role can be recognised by its numbers: role 4
        // starts at 40.
        const std::vector<UBYTE> profile = Profile(UWORD(10 * r), UWORD(10 * r + 9), "R" + std::to_string(r));
        status.insert(status.end(), profile.begin(), profile.end());
    }
    Send(mRoles, M_ALL_SET_CURRENT_STORE, status);
    // The status has to contain a profile for role 0, but it is skipped: taken, it would have set
    // the last scene to 9.
    EXPECT_EQ(mRoles->GetRoleProfile(0).mAllowedScenesEnd, 499);
    EXPECT_EQ(mRoles->GetRoleProfile(4).mAllowedScenesStart, 40);
    EXPECT_STREQ(mRoles->GetRoleProfile(1).GetRoleName(), "R1");
    const std::vector<sReceived> received = mClient->Take();
    // All five roles are announced once, role 0 included, although its profile did not change.
    for (UWORD r = 0; r < 5; ++r)
        EXPECT_EQ(On(received, r).size(), 1u) << r;

    // Role 3's name runs past the end: roles 1 and 2 are taken, 3 and 4 kept.
    std::vector<UBYTE> cut{1};
    // Four profiles of six bytes each, for roles 0 to 3, which makes 25 bytes with the version.
    for (int r = 0; r < 4; ++r)
    {
        const std::vector<UBYTE> profile = Profile(UWORD(100 + r), 300, "X");
        cut.insert(cut.end(), profile.begin(), profile.end());
    }
    // Removes the NUL of the last name, so role 3's profile has no end within the message.
    cut.pop_back();
    Send(mRoles, M_ALL_SET_CURRENT_STORE, cut);
    EXPECT_EQ(mRoles->GetRoleProfile(2).mAllowedScenesStart, 102);
    // Still 30 from the complete status above, not 103. Profiles are stored one after another as
    // they are read, so those before the break have already taken effect.
    EXPECT_EQ(mRoles->GetRoleProfile(3).mAllowedScenesStart, 30);
    EXPECT_EQ(mRoles->GetRoleProfile(4).mAllowedScenesStart, 40);
}

namespace
{
using cSafeFilter = cStageBoxSceneSafesOrRecallFilter;
// One call of a single-flag setter and its expected effect. The test applies mExpect to a copy of
// the fresh filter and compares the whole filter with it, so a flag set by mistake anywhere fails
// the case.
struct sSingleFlagCase
{
    const char *mName;
    // A plain function pointer: the lambdas in the table capture nothing and so convert to it. It
    // gives setters of different names one form.
    void (*mSet)(cSceneSafeManager &, UBYTE, bool);
    // The channel in the setter's own numbering, where FX returns are counted in halves. Some
    // cases use a right half, which has to change alone, and some the first number past the end,
    // which has to change nothing.
    UBYTE mChannel;
    // The flags the call must set, and no others.
    void (*mExpect)(cSafeFilter &);
};

// Inputs 4/5 a stereo pair, mixes 2/3 a stereo aux, mix 0 a mono group.
const sSingleFlagCase gSingleFlagCases[] = {
    {"input trim", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetInputTrimSceneSafe(n, on); }, 4,
     [](cSafeFilter &f) { f.mInputs[4].mTrim = f.mInputs[5].mTrim = true; }},
    {"input stereo image", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetInputStereoImageSceneSafe(n, on); }, 4,
     [](cSafeFilter &f) { f.mInputs[4].mStereoImage = f.mInputs[5].mStereoImage = true; }},
    {"input preamp model", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetInputPreampModelSceneSafe(n, on); }, 4,
     [](cSafeFilter &f) { f.mInputs[4].mPreampModel = f.mInputs[5].mPreampModel = true; }},
    {"input filters", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetInputHPFSceneSafe(n, on); }, 4,
     [](cSafeFilter &f) { f.mInputs[4].mFilters = f.mInputs[5].mFilters = true; }},
    {"input insert", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetInputInsertSceneSafe(n, on); }, 4,
     [](cSafeFilter &f) { f.mInputs[4].mInsertAttributes = f.mInputs[5].mInsertAttributes = true; }},
    {"input PEQ", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetInputPEQSceneSafe(n, on); }, 4,
     [](cSafeFilter &f) { f.mInputs[4].mPEQ = f.mInputs[5].mPEQ = true; }},
    {"input gate", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetInputGateSceneSafe(n, on); }, 4,
     [](cSafeFilter &f) { f.mInputs[4].mGate = f.mInputs[5].mGate = true; }},
    {"input compressor", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetInputCompSceneSafe(n, on); }, 4,
     [](cSafeFilter &f) { f.mInputs[4].mCompressor = f.mInputs[5].mCompressor = true; }},
    {"input level", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetInputGainSceneSafe(n, on); }, 4,
     [](cSafeFilter &f) { f.mInputs[4].mLevel = f.mInputs[5].mLevel = true; }},
    {"input mute", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetInputMuteSceneSafe(n, on); }, 4,
     [](cSafeFilter &f) { f.mInputs[4].mMute = f.mInputs[5].mMute = true; }},
    {"input pan", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetInputImageControlsSceneSafe(n, on); }, 4,
     [](cSafeFilter &f) { f.mInputs[4].mPan = f.mInputs[5].mPan = true; }},
    {"input delay", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetInputDelaySceneSafe(n, on); }, 4,
     [](cSafeFilter &f) { f.mInputs[4].mDelay = f.mInputs[5].mDelay = true; }},
    {"input direct out", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetInputDirectOutSceneSafe(n, on); }, 4,
     [](cSafeFilter &f) { f.mInputs[4].mDirectOut = f.mInputs[5].mDirectOut = true; }},
    {"input name", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetInputNameColourSceneSafe(n, on); }, 4,
     [](cSafeFilter &f) { f.mInputs[4].mNameColour = f.mInputs[5].mNameColour = true; }},
    {"input ABCD", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetInputABCDAssignmentSceneSafe(n, on); }, 4,
     [](cSafeFilter &f) { f.mInputs[4].mSourceSelect = f.mInputs[5].mSourceSelect = true; }},
    {"right input alone", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetInputTrimSceneSafe(n, on); }, 5,
     [](cSafeFilter &f) { f.mInputs[5].mTrim = true; }},
    {"mono input alone", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetInputGainSceneSafe(n, on); }, 6,
     [](cSafeFilter &f) { f.mInputs[6].mLevel = true; }},
    {"mix ext in trim", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetMixExternalInputTrimSafe(n, on); }, 2,
     [](cSafeFilter &f) { f.mMixes[2].mExtInTrim = f.mMixes[3].mExtInTrim = true; }},
    {"mix insert", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetMixInsertSafe(n, on); }, 2,
     [](cSafeFilter &f) { f.mMixes[2].mInsertAttributes = f.mMixes[3].mInsertAttributes = true; }},
    {"mix PEQ", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetMixPEQSafe(n, on); }, 2,
     [](cSafeFilter &f) { f.mMixes[2].mPEQ = f.mMixes[3].mPEQ = true; }},
    {"mix compressor", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetMixCompSafe(n, on); }, 2,
     [](cSafeFilter &f) { f.mMixes[2].mCompressor = f.mMixes[3].mCompressor = true; }},
    {"mix GEQ", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetMixGEQSafe(n, on); }, 2,
     [](cSafeFilter &f) { f.mMixes[2].mNEQ = f.mMixes[3].mNEQ = true; }},
    {"mix level", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetMixGainSafe(n, on); }, 2,
     [](cSafeFilter &f) { f.mMixes[2].mLevel = f.mMixes[3].mLevel = true; }},
    {"mix mute", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetMixMuteSafe(n, on); }, 2,
     [](cSafeFilter &f) { f.mMixes[2].mMute = f.mMixes[3].mMute = true; }},
    {"mix pan", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetMixImageControlsSafe(n, on); }, 2,
     [](cSafeFilter &f) { f.mMixes[2].mPan = f.mMixes[3].mPan = true; }},
    {"mix delay", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetMixDelaySafe(n, on); }, 2,
     [](cSafeFilter &f) { f.mMixes[2].mDelay = f.mMixes[3].mDelay = true; }},
    {"mix name", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetMixNameColourSafe(n, on); }, 2,
     [](cSafeFilter &f) { f.mMixes[2].mNameColour = f.mMixes[3].mNameColour = true; }},
    {"mix source point", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetSendSourceSelectSafe(n, on); }, 2,
     [](cSafeFilter &f) { f.mMixes[2].mSourcePoint = f.mMixes[3].mSourcePoint = true; }},
    {"right half of a mix alone", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetMixPEQSafe(n, on); }, 3,
     [](cSafeFilter &f) { f.mMixes[3].mPEQ = true; }},
    {"mono group alone", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetMixGainSafe(n, on); }, 0,
     [](cSafeFilter &f) { f.mMixes[0].mLevel = true; }},
    {"FX send level", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetFXSendGainSafe(n, on); }, 1, [](cSafeFilter &f) { f.mFXSends[1].mLevel = true; }},
    {"FX send mute", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetFXSendMuteSafe(n, on); }, 1, [](cSafeFilter &f) { f.mFXSends[1].mMute = true; }},
    {"FX send name", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetFXSendNameAndColourSafe(n, on); }, 1,
     [](cSafeFilter &f) { f.mFXSends[1].mNameColour = true; }},
    {"FX send source point", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetFXSendSendSourceSelectSafe(n, on); }, 1,
     [](cSafeFilter &f) { f.mFXSends[1].mSourcePoint = true; }},
    {"FX return level", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetFXReturnGainSafe(n, on); }, 6,
     [](cSafeFilter &f) { f.mFXReturns[6].mLevel = f.mFXReturns[7].mLevel = true; }},
    {"FX return mute", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetFXReturnMuteSafe(n, on); }, 6,
     [](cSafeFilter &f) { f.mFXReturns[6].mMute = f.mFXReturns[7].mMute = true; }},
    {"FX return pan", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetFXReturnImageControlsSafe(n, on); }, 6,
     [](cSafeFilter &f) { f.mFXReturns[6].mPan = f.mFXReturns[7].mPan = true; }},
    {"FX return name", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetFXReturnNameAndColourSafe(n, on); }, 6,
     [](cSafeFilter &f) { f.mFXReturns[6].mNameColour = f.mFXReturns[7].mNameColour = true; }},
    {"right FX return alone", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetFXReturnMuteSafe(n, on); }, 7,
     [](cSafeFilter &f) { f.mFXReturns[7].mMute = true; }},
    {"DCA level", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetDCAGainSafe(n, on); }, 3, [](cSafeFilter &f) { f.mDCAs[3].mLevel = true; }},
    {"DCA mute", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetDCAMuteSafe(n, on); }, 3, [](cSafeFilter &f) { f.mDCAs[3].mMute = true; }},
    {"DCA name", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetDCANameAndColourSafe(n, on); }, 3,
     [](cSafeFilter &f) { f.mDCAs[3].mNameColour = true; }},
    {"input beyond the last", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetInputTrimSceneSafe(n, on); }, 128, [](cSafeFilter &) {}},
    {"mix beyond the last", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetMixPEQSafe(n, on); }, 64, [](cSafeFilter &) {}},
    {"FX send beyond the last", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetFXSendGainSafe(n, on); }, 16, [](cSafeFilter &) {}},
    {"FX return beyond the last", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetFXReturnGainSafe(n, on); }, 32, [](cSafeFilter &) {}},
    {"DCA beyond the last", [](cSceneSafeManager &m, UBYTE n, bool on) { m.SetDCAGainSafe(n, on); }, 32, [](cSafeFilter &) {}},
};
} // namespace

TEST_F(SceneSafeManager, EachSingleFlagSetterWritesItsFlagOnTheChannelAndItsStereoPartnerAndSendsNothing)
{
    Configure(MakeMixerConfiguration(2, 0, 0, 0, 0, 1, 1, true, 0, 0, 1), {2});
    // Listens to the blocks and to the switches of inputs 4 and 5 and mixes 2 and 3, the pairs
    // used in the table, so an announcement of these would be heard.
    Start({1, 2, 4, 5, 6, 7, 12, 13, 138, 139});
    // Filters are large: kept off the stack.
    const auto fresh = std::make_unique<cSafeFilter>(Filter());
    auto expected = std::make_unique<cSafeFilter>();
    for (const sSingleFlagCase &c : gSingleFlagCases)
    {
        *expected = *fresh;
        // The expectation is built anew from the fresh filter for each case, so no case depends on
        // the one before it.
        c.mExpect(*expected);
        {
            cSyscallPollLocker lock;
            // The setter is called directly, not by a message, so the test has to hold the lock
            // itself.
            c.mSet(*mManager, c.mChannel, true);
        }
        EXPECT_TRUE(Filter() == *expected) << c.mName;
        {
            cSyscallPollLocker lock;
            // Clearing has to reach the partner too. It also brings the filter back to the fresh
            // state that the next case starts from.
            c.mSet(*mManager, c.mChannel, false);
        }
        EXPECT_TRUE(Filter() == *fresh) << c.mName << " cleared";
    }
    // Parameter 0 with no payload changes nothing and is not relayed, so it adds nothing to what
    // the client has.
    Send(mManager, BASE, {}); // a round trip: anything sent has arrived
    EXPECT_TRUE(mClient->Take().empty());
}

TEST_F(SceneSafeManager, AMixsAllRoutingTakesTheRoutesIntoItByItsStripType)
{
    // Mono groups, a stereo group, mono FX sends, mono auxes, mono mains,
    // mono matrices and a stereo matrix (mono counts come in pairs).
    const sMixerConfigurationSettings M = MakeMixerConfiguration(2, 1, 2, 0, 2, 0, 1, false, 2, 1, 1);
    // The counts give every strip type in the table below at least one mix, so each has a first
    // bus to look up.
    Configure(M, {});
    Start({});
    struct sRouteCase
    {
        // The strip type decides which routes lead into a mix: group assignments for groups, sends
        // for auxes and FX sends, matrix sends for matrices. For the main mix, none of the three
        // is expected.
        eChannelStripType mType;
        // Which per-mix route flags of the other channels the mix takes.
        bool mGroup, mSends, mMatrix;
    };
    const sRouteCase cases[] = {
        {MONO_GROUP_CHANNEL, true, false, false},   {STEREO_GROUP_CHANNEL, true, false, false},
        {MONO_FX_SEND_CHANNEL, false, true, false}, {MONO_AUX_CHANNEL, false, true, false},
        {MAIN_CHANNEL, false, false, false},        {MONO_MATRIX_CHANNEL, false, false, true},
        {STEREO_MATRIX_CHANNEL, false, false, true},
    };
    for (const sRouteCase &c : cases)
    {
        // The bus of the first mix of this type, which is also its index in the filter's per-mix
        // flags.
        const UBYTE mix = M.GetBusNumberForMix(c.mType, 0);
        const bool stereo = M.IsMixChannelStereoLHS(mix);
        // Taken for each case, to compare with after the mix is switched off again.
        const auto fresh = std::make_unique<cSafeFilter>(Filter());
        {
            cSyscallPollLocker lock;
            mManager->SetMixAllRoutingSafe(mix, true);
        }
        const cSafeFilter &f = Filter();
        // Looks at the mix and, if it is a stereo one, at its right half, which has to be treated
        // in the same way. For a mono mix the loop ends before the neighbouring bus.
        for (int m : {int(mix), mix + 1})
        {
            if (m == mix + 1 && !stereo)
                break;
            // The mix's own routing flags are set whatever its type. Single elements stand for the
            // arrays here, some of them far from the start.
            EXPECT_TRUE(f.mMixes[m].mMainOn && f.mMixes[m].mIEMWedge && f.mMixes[m].mDCA[23] &&
                        f.mMixes[m].mMuteGroup[7] && f.mMixes[m].mSendOn[40] && f.mMixes[m].mMatrixSendPan[9])
                << int(c.mType);
            // Level and PEQ are not routing and stay clear.
            EXPECT_FALSE(f.mMixes[m].mLevel || f.mMixes[m].mPEQ) << int(c.mType);
            // Inputs and FX returns share the base that holds the route flags, so one loop can
            // check both. The list copies the base part of each record, here the first and last
            // input and the last FX return half.
            for (const auto &record : {static_cast<const sInputSceneSafeRecallFilterBase &>(f.mInputs[0]),
                                       static_cast<const sInputSceneSafeRecallFilterBase &>(f.mInputs[127]),
                                       static_cast<const sInputSceneSafeRecallFilterBase &>(f.mFXReturns[31])})
            {
                EXPECT_EQ(record.mGroupAssign[m], c.mGroup) << int(c.mType);
                EXPECT_EQ(record.mSendLevel[m] && record.mSendOn[m] && record.mSendPan[m], c.mSends) << int(c.mType);
                EXPECT_EQ(record.mMatrixSendLevel[m] && record.mMatrixSendOn[m] && record.mMatrixSendPan[m], c.mMatrix)
                    << int(c.mType);
                // The assignment to the main mix is left alone in the other channels, even when
                // the main mix is the one being switched.
                EXPECT_FALSE(record.mMainOn);
            }
            // Looks at a different mix from the one switched: 63 - m cannot equal m, as their sum
            // is odd.
            EXPECT_EQ(f.mMixes[63 - m].mSendOn[m], c.mSends) << int(c.mType);
            EXPECT_EQ(f.mMixes[63 - m].mMatrixSendOn[m], c.mMatrix) << int(c.mType);
        }
        {
            cSyscallPollLocker lock;
            mManager->SetMixAllRoutingSafe(mix, false);
        }
        // Switching off clears the same flags that switching on set, in the mix and in the
        // channels that feed it.
        EXPECT_TRUE(Filter() == *fresh) << int(c.mType);
    }

    // A bus no strip type holds: the mix's own flags, then a trace.
    cTraceCollector traces;
    {
        cSyscallPollLocker lock;
        // Bus 60 lies past the mixes of this configuration but is still a valid index among the 64
        // mixes, so its own flags can be written.
        mManager->SetMixAllRoutingSafe(60, true);
    }
    EXPECT_EQ(traces.Count("Unhandled Channel Type for Mix Channel 60"), 1);
    // The mix's own flags do not depend on its type and are set all the same. The routes into it
    // do, so they stay clear.
    EXPECT_TRUE(Filter().mMixes[60].mMainOn);
    EXPECT_FALSE(Filter().mInputs[0].mGroupAssign[60] || Filter().mInputs[0].mSendOn[60]);
}
