/*
 * Checks that a gain tracking request over a range of input channels is widened to whole stereo
 * pairs, announced once per channel and applied to each channel's attenuator. The fixture builds
 * 128 attenuator drivers and one manager, and links the manager's parameters 0x1001 to 0x1080 to a
 * watching probe. Request() sends one message and returns the parameters the watcher then saw, so
 * the tests compare that list with the expected channels. Channels count from 0 in requests, so
 * channel n reports on 0x1001 + n.
 */
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "RirizOdu/Core/ProcessingFixture.h"

#include "RirizOdu/Core/AudioObjectName.h"
#include "RirizOdu/Core/DigitalAttenuator.h"
#include "RirizOdu/Core/DigitalAttenuatorDriver.h"
#include "RirizOdu/Core/GlobalGainTrackingManager.h"

#include <set>

using namespace ProcessingFixture;

class GlobalGainTracking : public cProcessingTest
{
protected:
    void SetUp() override
    {
        cProcessingTest::SetUp();
        {
            cSyscallPollLocker lock;
            for (int n = 0; n < 128; ++n)
                mAttenuators.push_back(Own(new cDigitalAttenuatorDriver(
                    sAudioObjectName(ChannelObjectNames::INPUT_DIGITAL_ATTENUATOR, n + 1).c_str(), nullptr, 0,
                    *mStorage, &mInput, UWORD(128 * n + 3), false, false)));
            // The callback reads mStereoPairs at the time of each call, so a test can still fill
            // the set after SetUp() has built the manager.
            mManager = Make<cGlobalGainTrackingManager>([this](int pair) { return mStereoPairs.count(pair) != 0; });
        }
        Drain();
        mWatcher = Listener("watcher", 200);
        for (UWORD p = 0x1001; p <= 0x1080; ++p)
            Link(cGlobalGainTrackingManager::OBJECT_NAME, p, "watcher", p);
        mWatcher->Clear();
    }
    // The parameters informed by one request, in order.
    std::vector<UWORD> Request(UBYTE stripType, UBYTE first, UBYTE last, UBYTE state)
    {
        mWatcher->Clear();
        Send(mManager, cGlobalGainTrackingManager::M_SET_GAIN_TRACKING_STATE, {stripType, first, last, state});
        std::vector<UWORD> informed;
        for (const auto &r : mWatcher->Received())
        {
            EXPECT_EQ(r.mPayload, std::vector<UBYTE>{state});
            informed.push_back(r.mMethod);
        }
        return informed;
    }

    std::set<int> mStereoPairs;
    std::vector<cDigitalAttenuatorDriver *> mAttenuators;
    cGlobalGainTrackingManager *mManager = nullptr;
    cProbe *mWatcher = nullptr;
};

TEST_F(GlobalGainTracking, RequestsWidenToStereoPairsAndReachTheAttenuators)
{
    // Pair p covers channels 2p and 2p + 1, so pair 1 is channels 2 and 3, reported as 0x1003 and
    // 0x1004; the other pairs are mono.
    mStereoPairs = {1};
    struct sCase
    {
        const char *mName;
        UBYTE mFirst, mLast;
        std::vector<UWORD> mInformed;
    };
    const sCase cases[] = {
        {"inside a stereo pair, from its right", 3, 3, {0x1003, 0x1004}},
        {"the left of a stereo pair", 2, 2, {0x1003, 0x1004}},
        {"mono channels as asked", 0, 1, {0x1001, 0x1002}},
        {"last on a mono pair", 4, 4, {0x1005}},
        {"the last channel", 127, 127, {0x1080}},
    };
    for (const sCase &c : cases)
        EXPECT_EQ(Request(1, c.mFirst, c.mLast, 1), c.mInformed) << c.mName;
    EXPECT_TRUE(mAttenuators[2]->GetUnit()->IsFollowingCompensation());
    EXPECT_TRUE(mAttenuators[3]->GetUnit()->IsFollowingCompensation());
    // Channel 4 was asked for alone and pair 2 is mono, so its neighbour 5 must be untouched.
    EXPECT_FALSE(mAttenuators[5]->GetUnit()->IsFollowingCompensation());

    EXPECT_TRUE(mAttenuators[127]->GetUnit()->IsFollowingCompensation());
    Request(1, 0, 5, 0);
    for (int n = 0; n < 6; ++n)
        EXPECT_FALSE(mAttenuators[size_t(n)]->GetUnit()->IsFollowingCompensation()) << n;
}

TEST_F(GlobalGainTracking, EveryInputInAscendingOrder)
{
    std::vector<UWORD> all;
    for (UWORD p = 0x1001; p <= 0x1080; ++p)
        all.push_back(p);
    EXPECT_EQ(Request(1, 0, 127, 1), all);
}

TEST_F(GlobalGainTracking, BadRequestsAreIgnored)
{
    EXPECT_TRUE(Request(2, 0, 3, 1).empty());   // not an input strip
    EXPECT_TRUE(Request(1, 4, 3, 1).empty());   // first after last
    EXPECT_TRUE(Request(1, 128, 130, 1).empty()); // start past the inputs
    EXPECT_TRUE(Request(1, 3, 128, 1).empty()); // end past the inputs
    mWatcher->Clear();
    // Sent directly because Request() fills in all four bytes; here the state byte is missing.
    Send(mManager, cGlobalGainTrackingManager::M_SET_GAIN_TRACKING_STATE, {1, 0, 3});
    EXPECT_TRUE(mWatcher->Received().empty());
}
