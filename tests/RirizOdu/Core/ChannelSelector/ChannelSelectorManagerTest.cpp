// The rack's channel selector manager: handing out selectors to the
// surfaces that ask, freeing the slots of a lost connection, and passing
// rack-wide changes to every selector it holds.
#include "JTNet/Core/NetObjectPtr.h"
#include "ChannelSelectorFixture.h"

#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "RirizOdu/Core/ChannelSelector/ChannelSelectorManager.h"

namespace
{
// Runs the manager on the fixture's own mMixer and mInputs, so a test edits those members and then
// calls the manager to announce the change.
class cChannelSelectorManagerTest : public cChannelSelectorTest
{
protected:
    void TearDown() override
    {
        {
            // The manager goes first, under the poll lock, because its rack callbacks hold this
            // fixture's pointer. The inner scope gives the lock back before the base TearDown
            // starts.
            cSyscallPollLocker lock;
            mManager.reset();
        }
        cChannelSelectorTest::TearDown();
    }
    cChannelSelectorManager *MakeManager()
    {
        cSyscallPollLocker lock;
        sChannelSelectorRack rack;
        // The rack gets callbacks instead of values, so a change a test makes to mMixer or mInputs
        // after this point is what the next call returns.
        rack.mMixerConfiguration = [this] { return mMixer; };
        rack.mInputConfiguration = [this] { return mInputs; };
        mManager = MakeNetObject<cChannelSelectorManager>(rack);
        mBuilder->AbortAllLinksAndExitbusy();
        return mManager.get();
    }
    // A request as a surface's discovery object makes it: a link from the
    // manager's 0x1000 with sync; the answer, or -1 when none came.
    int Request(cProbe *requester, UWORD destination)
    {
        requester->Clear();
        Post(0, mManager->GetHandle(), requester->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
             Entry(0, requester->GetHandle(), destination, ChannelSelectorProtocol::PARAM_REQUEST_SELECTOR, 0, 1));
        Drain();
        const auto answers = requester->ReceivedWithMethod(destination);
        // A second answer or one of the wrong length also counts as none. The answer is a single
        // unsigned byte, so -1 can't be mistaken for a slot number or for NO_SELECTOR_FREE.
        if (answers.size() != 1 || answers[0].mPayload.size() != 1)
            return -1;
        return answers[0].mPayload[0];
    }

    tNetObjectPtr<cChannelSelectorManager> mManager;
};
} // namespace

TEST_F(cChannelSelectorManagerTest, HandsOutSelectorsUntilEightAreTaken)
{
    MakeManager();
    // Slot 0 is filled before anyone asks and slot 1 isn't. Slots count from 0 and names from 1,
    // so slot 0 carries SelectorName(1) and slot 7 SelectorName(8).
    ASSERT_NE(mManager->GetSelector(0), nullptr);
    EXPECT_EQ(mManager->GetSelector(0)->GetName(), ChannelSelectorProtocol::SelectorName(1));
    EXPECT_EQ(mManager->GetSelector(1), nullptr);
    cProbe *surfaces = Make<cProbe>("Requesting Surfaces", 16);
    for (int k = 0; k < 8; ++k)
    {
        // Each request names its own destination method, which keeps its answer apart from the
        // earlier ones on the same probe.
        EXPECT_EQ(Request(surfaces, UWORD(0x1000 + k)), k);
        ASSERT_NE(mManager->GetSelector(k), nullptr);
    }
    EXPECT_EQ(mManager->GetSelector(7)->GetName(), ChannelSelectorProtocol::SelectorName(8));
    EXPECT_EQ(Request(surfaces, 0x1008), ChannelSelectorProtocol::NO_SELECTOR_FREE);
}

TEST_F(cChannelSelectorManagerTest, ALostConnectionFreesItsSlotsForTheSameSelectors)
{
    MakeManager();
    {
        cSyscallPollLocker lock;
        // The first argument is the connection that will own the slot. Connection 6 asks twice
        // with different second arguments and gets two slots, so the owners become 5, 6, 6.
        mManager->UpdateNewObject(5, 0x20, 0x1044, ChannelSelectorProtocol::PARAM_REQUEST_SELECTOR);
        mManager->UpdateNewObject(6, 0x20, 0x1044, ChannelSelectorProtocol::PARAM_REQUEST_SELECTOR);
        mManager->UpdateNewObject(6, 0x21, 0x1044, ChannelSelectorProtocol::PARAM_REQUEST_SELECTOR);
    }
    EXPECT_EQ(mManager->GetSlotOwner(0), 5);
    EXPECT_EQ(mManager->GetSlotOwner(1), 6);
    EXPECT_EQ(mManager->GetSlotOwner(2), 6);
    cChannelSelector *second = mManager->GetSelector(1);
    {
        cSyscallPollLocker lock;
        mManager->ConnectionTerminated(6, true);
    }
    EXPECT_EQ(mManager->GetSlotOwner(0), 5);
    EXPECT_EQ(mManager->GetSlotOwner(1), cChannelSelectorManager::FREE_SLOT);
    EXPECT_EQ(mManager->GetSlotOwner(2), cChannelSelectorManager::FREE_SLOT);
    cProbe *surface = Make<cProbe>("Returning Surface", 2);
    // Slots 1 and 2 are both free here, and the lower one is given out. The pointer kept above
    // shows that the selector object outlived its connection and is reused.
    EXPECT_EQ(Request(surface, 0x1000), 1);
    EXPECT_EQ(mManager->GetSelector(1), second);
}

TEST_F(cChannelSelectorManagerTest, ChangesReachEverySelector)
{
    MakeManager();
    cProbe *surfaces = Make<cProbe>("Two Surfaces", 2);
    ASSERT_EQ(Request(surfaces, 0x1000), 0);
    ASSERT_EQ(Request(surfaces, 0x1001), 1);
    mMixer.mNumberOfMonoGroups = 12;
    const auto links = LinksOf([this] {
        mManager->NewMixerConfigurationPart1();
        mManager->NewMixerConfigurationPart2();
    });
    for (const std::string &selector :
         {ChannelSelectorProtocol::SelectorName(1), ChannelSelectorProtocol::SelectorName(2)})
    {
        bool linked = false;
        // One matching link is enough for each selector, wherever it stands in the recording.
        for (const sRecordedLink &link : links)
            linked |= link.mSource == "Graphic EQ, Mix Channel 12 - Intermediate" && link.mDestination == selector;
        EXPECT_TRUE(linked) << selector;
    }
    mInputs.mStereo[0] = 1;
    const auto stereo = LinksOf([this] { mManager->NewInputStereoConfiguration(); });
    // The count covers the links of both selectors together.
    EXPECT_EQ(From(stereo, "Stereo Image Input Channel 01 - Intermediate").size(), 4u);
}
