// "PreAmp Option Manager": its 128 stored flags, the bulk set and clear
// that announce only what they change, the channel selector's relinking,
// and the reset of a stereo pair.
#include "RirizOdu/Core/ProcessingFixture.h"

#include "RirizOdu/Core/ChannelMapperSeams.h"
#include "RirizOdu/Core/PreAmpOptionManager.h"

#include <set>

namespace PreAmpOptionManagerTestDetail
{
// Records the channel selector's relinks as (input, remove).
class cRecordingPreampLinks : public cChannelMapperPreampLinks
{
public:
    void LinkInputMicPre(UBYTE channel, bool remove) override { mCalls.emplace_back(channel, remove); }
    void LinkExternalInput(UBYTE, bool) override {}
    std::vector<std::pair<int, bool>> mCalls;
};
} // namespace PreAmpOptionManagerTestDetail

class PreAmpOptionManager : public cProcessingTest
{
protected:
    // Creates the manager with the recording selector, then links the client to each of the 128
    // flags, 0x1000 to 0x107F, asking for the current values. These 128 answers wait in the client
    // after Drain(), so a test that looks for changes calls Told() first to discard them.
    void Start()
    {
        {
            cSyscallPollLocker lock;
            mManager = Own(new cPreAmpOptionManager(*mStorage));
            mManager->SetChannelSelector(&mLinks);
        }
        mClient = Listener("option client", 200);
        for (UWORD n = 0; n < 128; ++n)
        {
            cSyscallPollLocker lock;
            RequestParameterLink(cPreAmpOptionManager::OBJECT_NAME, UWORD(0x1000 + n), "option client",
                                 UWORD(0x1000 + n), true, false);
        }
        Drain();
    }
    // The flags the client was told, as (input, value), taken.
    std::vector<std::pair<int, int>> Told()
    {
        // Take() empties the probe, so each call reports only what came since the last one. An
        // empty payload shows up as -1, which matches no flag value.
        std::vector<std::pair<int, int>> told;
        for (const sReceived &r : mClient->Take())
            if (r.mMethod >= 0x1000 && r.mMethod < 0x1080)
                told.emplace_back(r.mMethod - 0x1000, r.mPayload.empty() ? -1 : r.mPayload[0]);
        return told;
    }

    PreAmpOptionManagerTestDetail::cRecordingPreampLinks mLinks;
    cPreAmpOptionManager *mManager = nullptr;
    cProbe *mClient = nullptr;
};

TEST_F(PreAmpOptionManager, AFreshStoreGivesALinkingSurface128Zeros)
{
    Start();
    std::set<int> inputs;
    for (const auto &told : Told())
    {
        EXPECT_EQ(told.second, 0) << told.first;
        inputs.insert(told.first);
    }
    EXPECT_EQ(inputs.size(), 128u);
    // Input 200 lies past the last flag, 127, and reads as false.
    EXPECT_FALSE(mManager->GetInputPreAmpTrimOnSurface(200));
}

TEST_F(PreAmpOptionManager, AFlagIsStoredRelinkedAndRelayed)
{
    Start();
    Told();
    Send(mManager, 0x1000 + 9, {1});
    EXPECT_TRUE(mManager->GetInputPreAmpTrimOnSurface(9));
    // One change makes two calls, and their order matters: the link is removed before it is made
    // again.
    EXPECT_EQ(mLinks.mCalls, (std::vector<std::pair<int, bool>>{{9, true}, {9, false}}));
    EXPECT_EQ(Told(), (std::vector<std::pair<int, int>>{{9, 1}}));

    // The flag outlives the manager in the store.
    Delete(mManager);
    // Manager and storage object are both replaced, so the flag can come only from the store.
    mStorage = NewStorage();
    {
        cSyscallPollLocker lock;
        mManager = Own(new cPreAmpOptionManager(*mStorage));
    }
    EXPECT_TRUE(mManager->GetInputPreAmpTrimOnSurface(9));
    EXPECT_FALSE(mManager->GetInputPreAmpTrimOnSurface(8));
}

TEST_F(PreAmpOptionManager, SetAllAndClearAllAnnounceOnlyWhatTheyChange)
{
    Start();
    Send(mManager, 0x1000 + 3, {1});
    Told();
    mLinks.mCalls.clear();
    Send(mManager, cPreAmpOptionManager::M_SET_ALL, {0});
    EXPECT_TRUE(Told().empty());
    Send(mManager, cPreAmpOptionManager::M_SET_ALL, {1});
    const auto told = Told();
    // Input 3 was set already, so 127 flags change. Each is relinked with a remove and a new link,
    // which makes 2 * 127 = 254 calls. The payload 0 before had no effect.
    EXPECT_EQ(told.size(), 127u);
    EXPECT_EQ(told.front(), std::make_pair(0, 1));
    EXPECT_EQ(mLinks.mCalls.size(), 254u);
    Send(mManager, cPreAmpOptionManager::M_SET_ALL, {1});
    EXPECT_TRUE(Told().empty());

    Send(mManager, 0x1000 + 70, {0});
    Told();
    Send(mManager, cPreAmpOptionManager::M_CLEAR_ALL, {1});
    // Input 70 was cleared just before, so again 127 of the 128 flags change.
    EXPECT_EQ(Told().size(), 127u);
    for (int n = 0; n < 128; ++n)
        EXPECT_FALSE(mManager->GetInputPreAmpTrimOnSurface(UBYTE(n))) << n;
}

TEST_F(PreAmpOptionManager, AStereoPairIsClearedAndAnnouncedAndABadPairRefused)
{
    Start();
    Send(mManager, cPreAmpOptionManager::M_SET_ALL, {1});
    Told();
    mLinks.mCalls.clear();
    {
        cSyscallPollLocker lock;
        // The pair at 4 covers inputs 4 and 5. Unlike a change by message, the reset announces the
        // flags without relinking them.
        mManager->ResetStereoPair(4);
    }
    Drain();
    EXPECT_EQ(Told(), (std::vector<std::pair<int, int>>{{4, 0}, {5, 0}}));
    EXPECT_TRUE(mLinks.mCalls.empty());
    EXPECT_FALSE(mManager->GetInputPreAmpTrimOnSurface(5));

    testing::internal::CaptureStdout();
    {
        cSyscallPollLocker lock;
        // 127 has no right-hand neighbour and 7 is odd, so neither starts a pair, and both calls
        // leave the flags as they are.
        mManager->ResetStereoPair(127);
        mManager->ResetStereoPair(7);
    }
    Drain();
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("no stereo pair starts at input 127"), std::string::npos) << trace;
    EXPECT_TRUE(Told().empty());
    EXPECT_TRUE(mManager->GetInputPreAmpTrimOnSurface(7));
}
