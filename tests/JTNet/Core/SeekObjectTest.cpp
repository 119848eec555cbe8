#include "Support/CoreHarness.h"

#include "JTNet/Core/ObjectHandleCache.h"
#include "JTNet/Core/SeekObject.h"

namespace
{
class cSeeker : public cSeekObject
{
public:
    cSeeker(const char *name, UWORD cacheSize) : cSeekObject(name, 0, false, cacheSize) {}
    ~cSeeker() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }
    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override
    {
        mFound.push_back({name, connectionId, handle});
    }
    void GiveUp()
    {
        cSyscallPollLocker lock;
        ClearSeeking();
    }
    // From a handler, under the dispatch lock already.
    void ClearSeekingForTest() { ClearSeeking(); }
    struct sFound
    {
        std::string mName;
        UWORD mConnectionId;
        UWORD mHandle;
    };
    std::vector<sFound> mFound;
};
} // namespace

TEST(ObjectHandleCache, EntriesAreReplacedOldestFirstAndClearedByConnection)
{
    cObjectHandleCache cache(3);
    cache.AddObjectToCache("A", 0, 1);
    cache.AddObjectToCache("B", 2, 2);
    cache.AddObjectToCache("C", 2, 3);
    cache.AddObjectToCache("D", 0, 4);
    UWORD connection = 0, handle = 0;
    EXPECT_FALSE(cache.TryCacheFind("A", connection, handle));
    ASSERT_TRUE(cache.TryCacheFind("D", connection, handle));
    EXPECT_EQ(handle, 4);

    cache.ClearObjectCache(2);
    EXPECT_FALSE(cache.TryCacheFind("B", connection, handle));
    EXPECT_FALSE(cache.TryCacheFind("C", connection, handle));
    EXPECT_TRUE(cache.TryCacheFind("D", connection, handle));
    cache.ClearObjectCache(0xFFFF);
    EXPECT_FALSE(cache.TryCacheFind("D", connection, handle));

    cObjectHandleCache none(0);
    none.AddObjectToCache("A", 0, 1);
    EXPECT_FALSE(none.TryCacheFind("A", connection, handle));

    const std::string tooLong(128, 'x');
    cache.AddObjectToCache(tooLong.c_str(), 0, 9);
    EXPECT_FALSE(cache.TryCacheFind(tooLong.c_str(), connection, handle));
}

class SeekObject : public cCoreTest
{
protected:
    bool WithBuilder() const override { return false; }
};

TEST_F(SeekObject, FoundNamesAreCachedAndAnsweredWithoutTheRouter)
{
    cProbe *target = Make<cProbe>("Input Mixer");
    cSeeker *seeker = Make<cSeeker>("Seeker", 4);

    EXPECT_FALSE(seeker->SeekObject("Input Mixer"));
    EXPECT_TRUE(seeker->SeekObject("Other")); // a search is pending
    EXPECT_TRUE(seeker->mFound.empty());      // results never arrive inside SeekObject
    Drain();
    ASSERT_EQ(seeker->mFound.size(), 1u);
    EXPECT_EQ(seeker->mFound[0].mName, "Input Mixer");
    EXPECT_EQ(seeker->mFound[0].mConnectionId, 0);
    EXPECT_EQ(seeker->mFound[0].mHandle, target->GetHandle());

    // The second search is answered from the cache even after the object
    // has gone: the router is not asked.
    {
        cSyscallPollLocker lock;
        mObjects[0].reset();
    }
    EXPECT_FALSE(seeker->SeekObject("Input Mixer"));
    Drain();
    ASSERT_EQ(seeker->mFound.size(), 2u);
    EXPECT_EQ(seeker->mFound[1].mHandle, seeker->mFound[0].mHandle);
}

TEST_F(SeekObject, MissingNamesAreNotFoundAndNotCached)
{
    cSeeker *seeker = Make<cSeeker>("Seeker", 4);
    seeker->SeekObject("Nobody");
    Drain();
    ASSERT_EQ(seeker->mFound.size(), 1u);
    EXPECT_EQ(seeker->mFound[0].mConnectionId, 0xFFFF);
    EXPECT_EQ(seeker->mFound[0].mHandle, 0xFFFF);
    UWORD connection, handle;
    EXPECT_FALSE(seeker->TryCacheFind("Nobody", connection, handle));
}

TEST_F(SeekObject, RepliesOutsideASearchAreIgnoredAndShortOnesFindNothing)
{
    cSeeker *seeker = Make<cSeeker>("Seeker", 4);
    Post(0, seeker->GetHandle(), 0, M_REPLY_OK, {0, 5});
    Drain();
    EXPECT_TRUE(seeker->mFound.empty());

    // A peer's reply without a handle must not be read as one.
    cProbe *target = Make<cProbe>("Target");
    seeker->SeekObject("Target");
    gRegistryRouter->SetSyscallPollCanRun(false);
    {
        // Answer before the router does, with a truncated reply.
        cJTNetMessage shortReply;
        shortReply.mConnectionId = 0;
        shortReply.mDestination = seeker->GetHandle();
        shortReply.mSource = 0;
        shortReply.mMethod = M_REPLY_OK;
        shortReply.SetLength(1);
        shortReply.SetDataBufferUBYTE(7, 0);
        cSyscallPollLocker lock;
        seeker->EntrypointMessage(shortReply);
    }
    ASSERT_EQ(seeker->mFound.size(), 1u);
    EXPECT_EQ(seeker->mFound[0].mHandle, 0xFFFF);
    gRegistryRouter->SetSyscallPollCanRun(true);
    Drain(); // the router's real answer arrives while not seeking: ignored
    EXPECT_EQ(seeker->mFound.size(), 1u);
    (void)target;
}

TEST_F(SeekObject, RemoteResultsAreCachedPerLinkAndAClosedLinkEndsTheSearch)
{
    cTwoUnitTable table;
    cSeeker *seeker = Make<cSeeker>("Seeker", 4);
    seeker->SeekObject("rack/Input Mixer");
    Drain();
    ASSERT_EQ(table.mTcp.size(), 1u); // forwarded to the rack
    // The rack's router answers over link 2.
    Post(2, seeker->GetHandle(), 0, M_REPLY_OK, {0, 42});
    Drain();
    ASSERT_EQ(seeker->mFound.size(), 1u);
    EXPECT_EQ(seeker->mFound[0].mConnectionId, 2);
    EXPECT_EQ(seeker->mFound[0].mHandle, 42);
    UWORD connection, handle;
    EXPECT_TRUE(seeker->TryCacheFind("rack/Input Mixer", connection, handle));

    gRegistryRouter->ConnectionTerminated(2, false);
    EXPECT_FALSE(seeker->TryCacheFind("rack/Input Mixer", connection, handle));

    // A search forwarded to a unit whose link then closes is not left hanging.
    seeker->SeekObject("rack/Input Mixer");
    Drain();
    gRegistryRouter->ConnectionTerminated(3, true); // another unit: still waiting
    EXPECT_TRUE(seeker->IsSeeking());
    gRegistryRouter->ConnectionTerminated(2, true);
    EXPECT_FALSE(seeker->IsSeeking());
    ASSERT_EQ(seeker->mFound.size(), 2u);
    EXPECT_EQ(seeker->mFound[1].mHandle, 0xFFFF);
}

TEST_F(SeekObject, WithoutACacheEverySearchAsksTheRouter)
{
    cProbe *target = Make<cProbe>("Target");
    cSeeker *seeker = Make<cSeeker>("Seeker", 0);
    for (int i = 0; i < 2; ++i)
    {
        seeker->SeekObject("Target");
        EXPECT_EQ(gRegistryRouter->GetNumberOfMessagesInBuffer(), 1u);
        Drain();
    }
    ASSERT_EQ(seeker->mFound.size(), 2u);
    EXPECT_EQ(seeker->mFound[1].mHandle, target->GetHandle());
}

namespace
{
// A third unit, "stage", whose link is still being opened when it is asked for.
class cOpeningUnitTable : public cTwoUnitTable
{
public:
    UWORD RequestConnection(const char *host, bool &pending) override
    {
        pending = std::string(host) == "stage";
        return pending ? 0xFFFF : FindConnection(host);
    }
    std::vector<std::string> FindsSent() const
    {
        std::vector<std::string> names;
        for (const cJTNetMessage &m : mTcp)
            if (m.mMethod == M_REG_FIND_OBJECT)
                names.push_back(reinterpret_cast<const char *>(m.GetDataBuffer()));
        return names;
    }
};
} // namespace

TEST_F(SeekObject, ASearchGivenUpWhileItsLinkOpensIsNotAnsweredIntoTheNextOne)
{
    cOpeningUnitTable table;
    cSeeker *seeker = Make<cSeeker>("Seeker", 4);
    cSeeker *other = Make<cSeeker>("Other Seeker", 4);
    seeker->SeekObject("stage/Scene Manager");
    other->SeekObject("stage/Input Mixer");
    Drain();
    EXPECT_TRUE(table.FindsSent().empty()) << "both wait for the link";

    seeker->GiveUp();
    seeker->SeekObject("stage/Busy Manager");
    Drain();
    gRegistryRouter->ConnectionAttemptEnded("stage", 2);
    EXPECT_EQ(table.FindsSent(), (std::vector<std::string>{"Input Mixer", "Busy Manager"}))
        << "the search given up is not sent: its answer would be taken for the busy manager's";
}

TEST_F(SeekObject, ACacheHitStillQueuedWhenItsSearchIsGivenUpIsNotTakenForTheNextSearch)
{
    cProbe *mixer = Make<cProbe>("Input Mixer");
    cProbe *busy = Make<cProbe>("Busy Manager");
    cSeeker *seeker = Make<cSeeker>("Seeker", 4);
    seeker->SeekObject("Input Mixer");
    Drain(); // found, and cached

    seeker->SeekObject("Input Mixer"); // answered from the cache, through the queue
    seeker->GiveUp();
    seeker->SeekObject("Busy Manager");
    Drain();
    ASSERT_EQ(seeker->mFound.size(), 2u);
    EXPECT_EQ(seeker->mFound[1].mName, "Busy Manager");
    EXPECT_EQ(seeker->mFound[1].mHandle, busy->GetHandle()) << "not the input mixer's " << mixer->GetHandle();
}

TEST_F(SeekObject, AUnitsAnswerToASearchGivenUpIsNotTakenForTheNextSearch)
{
    cTwoUnitTable table;
    cSeeker *seeker = Make<cSeeker>("Seeker", 4);
    cSeeker *other = Make<cSeeker>("Other Seeker", 4);
    seeker->SeekObject("rack/Scene Manager");
    other->SeekObject("rack/Input Mixer");
    Drain();
    seeker->GiveUp();
    seeker->SeekObject("rack/Busy Manager");
    Drain();
    ASSERT_EQ(table.mTcp.size(), 3u) << "each find goes to the rack";

    // The rack's router answers each in turn, naming no search.
    Post(2, seeker->GetHandle(), 0, M_REPLY_OK, {0, 42}); // the scene manager's
    Post(2, other->GetHandle(), 0, M_REPLY_OK, {0, 43});
    Post(2, seeker->GetHandle(), 0, M_REPLY_OK, {0, 44});
    Drain();
    ASSERT_EQ(seeker->mFound.size(), 1u);
    EXPECT_EQ(seeker->mFound[0].mName, "rack/Busy Manager");
    EXPECT_EQ(seeker->mFound[0].mHandle, 44) << "not the scene manager's 42";
    ASSERT_EQ(other->mFound.size(), 1u);
    EXPECT_EQ(other->mFound[0].mHandle, 43);

    // Given up again, and the link closes with the answer already queued:
    // the link's next owner of id 2 is not answered with it.
    seeker->SeekObject("rack/Scene Manager");
    Drain();
    seeker->GiveUp();
    Post(2, seeker->GetHandle(), 0, M_REPLY_OK, {0, 42});
    gRegistryRouter->ConnectionTerminated(2, true);
    seeker->SeekObject("rack/Busy Manager");
    Drain();
    EXPECT_EQ(seeker->mFound.size(), 1u) << "the answer of the closed link's search went nowhere";
    Post(2, seeker->GetHandle(), 0, M_REPLY_OK, {0, 45});
    Drain();
    ASSERT_EQ(seeker->mFound.size(), 2u);
    EXPECT_EQ(seeker->mFound[1].mHandle, 45);

    // Given up and asked again for the same name, as a look-up that timed
    // out is: the late answer serves the new search, and the new search's
    // own answer, coming after it, is the late one.
    seeker->SeekObject("rack/Scene Manager");
    Drain();
    seeker->GiveUp();
    seeker->SeekObject("rack/Scene Manager");
    Drain();
    Post(2, seeker->GetHandle(), 0, M_REPLY_OK, {0, 42});
    Drain();
    ASSERT_EQ(seeker->mFound.size(), 3u);
    EXPECT_EQ(seeker->mFound[2].mName, "rack/Scene Manager");
    EXPECT_EQ(seeker->mFound[2].mHandle, 42);
    // A cached name is answered at once, whatever is still to come.
    seeker->SeekObject("rack/Busy Manager");
    Drain();
    ASSERT_EQ(seeker->mFound.size(), 4u);
    EXPECT_EQ(seeker->mFound[3].mHandle, 45);
    seeker->SeekObject("rack/Mute Manager");
    Drain();
    Post(2, seeker->GetHandle(), 0, M_REPLY_OK, {0, 42}); // the second look-up's answer
    Post(2, seeker->GetHandle(), 0, M_REPLY_OK, {0, 46});
    Drain();
    ASSERT_EQ(seeker->mFound.size(), 5u);
    EXPECT_EQ(seeker->mFound[4].mHandle, 46) << "not the scene manager's 42";
}

// This unit's own router answers through the queue too: a search given up
// while its find, or the router's answer, is still queued.
TEST_F(SeekObject, ARoutersAnswerStillQueuedWhenItsSearchIsGivenUpIsNotTakenForTheNextSearch)
{
    cProbe *mixer = Make<cProbe>("Input Mixer");
    cProbe *busy = Make<cProbe>("Busy Manager");
    cSeeker *seeker = Make<cSeeker>("Seeker", 0);

    seeker->SeekObject("Input Mixer"); // its find still queued
    seeker->GiveUp();
    seeker->SeekObject("Busy Manager");
    Drain();
    ASSERT_EQ(seeker->mFound.size(), 1u);
    EXPECT_EQ(seeker->mFound[0].mHandle, busy->GetHandle()) << "not the input mixer's " << mixer->GetHandle();

    // Given up once the router has answered, before the answer is dispatched.
    cProbe *canceller = Make<cProbe>("Cancel Key");
    canceller->mOnMessage = [&](cJTNetMessage &message) {
        if (message.mMethod != PARAMETER_BASE)
            return;
        seeker->ClearSeekingForTest();
        seeker->SeekObject("Busy Manager");
    };
    seeker->SeekObject("Input Mixer");
    Post(0, canceller->GetHandle(), 0, PARAMETER_BASE, {0, 1}); // dispatched after the find, before its answer
    Drain();
    ASSERT_EQ(seeker->mFound.size(), 2u);
    EXPECT_EQ(seeker->mFound[1].mName, "Busy Manager");
    EXPECT_EQ(seeker->mFound[1].mHandle, busy->GetHandle()) << "not the input mixer's " << mixer->GetHandle();
}
