/*
 * Tests how net objects keep each other informed through two matching lists. An add request makes
 * the informer store an entry in the inform list of one parameter and tells the listener to count
 * the link in its delete list. A change then goes out to the entries of that parameter, and a
 * listener that leaves uses its delete list to tell its informers. Most of this travels as
 * buffered messages, so the tests drain the buffer before they check a result.
 */
#include "Support/CoreHarness.h"

class NetObject : public cCoreTest
{
protected:
    // Links are made here by posting inform list requests directly, so the fixture is asked to do
    // without a builder.
    bool WithBuilder() const override { return false; }

    void SetUp() override
    {
        cCoreTest::SetUp();
        // The order of creation matters: tests that delete the listener do it through mObjects[1].
        // With four parameters, the informer's valid methods are 0x1000 to 0x1003.
        mInformer = Make<cProbe>("Informer", 4);
        mListener = Make<cProbe>("Listener", 4);
    }

    // Posts the request a listener would cause and drains, so that both the informer's entry and
    // the listener's count exist on return. Without further arguments it makes a local link to the
    // first parameter, with neither flag set.
    void AddListener(cProbe *listener, UWORD destinationMethod, UWORD sourceMethod = 0x1000, UWORD connectionId = 0,
                     UBYTE dataGram = 0, UBYTE sync = 0)
    {
        Post(0, mInformer->GetHandle(), 0, M_OBJECT_ADD_TO_INFORM_LIST,
             Entry(connectionId, listener->GetHandle(), destinationMethod, sourceMethod, dataGram, sync));
        Drain();
    }

    cProbe *mInformer = nullptr;
    cProbe *mListener = nullptr;
};

TEST_F(NetObject, ALinkForwardsChangesAndTellsTheListenerWhoInformsIt)
{
    AddListener(mListener, 0x1002);
    EXPECT_EQ(mInformer->GetNumberOfInformListItems(0x1000), 1);
    EXPECT_EQ(mListener->GetDeleteListRefCount(0, mInformer->GetHandle()), 1);

    // The message that announced the link is in the listener's log too and would spoil the count
    // below.
    mListener->Clear();
    mInformer->Change(0x1000, 0xBEEF);
    Drain();
    const auto received = mListener->Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].mMethod, 0x1002);
    EXPECT_EQ(received[0].mSource, mInformer->GetHandle());
    EXPECT_EQ(received[0].Word(0), 0xBEEF);
}

TEST_F(NetObject, RequestsOutsideTheParametersOrTooShortAreRefused)
{
    // The parameter limits are tested one step outside on both sides: 0x0FFF is just below the
    // first, and 0x1004 is index 4 of 4. An add needs all ten bytes of an entry, so nine are
    // refused. A removal needs only the first eight, without the two flags, so seven are refused.
    struct sRow
    {
        const char *name;
        UWORD method;
        std::vector<UBYTE> payload;
        const char *trace;
    } rows[] = {
        {"below the parameters", M_OBJECT_ADD_TO_INFORM_LIST, Entry(0, 2, 0x1000, 0x0FFF),
         "Add Parameter out of range Object Name: \"Informer\""},
        {"past the last parameter", M_OBJECT_ADD_TO_INFORM_LIST, Entry(0, 2, 0x1000, 0x1004),
         "Add Parameter out of range Object Name: \"Informer\" Parameter: 4, mNumberOfParameters: 4"},
        {"add shorter than an entry", M_OBJECT_ADD_TO_INFORM_LIST, {0, 0, 0, 2, 0x10, 0, 0x10, 0, 0},
         "Inform list request too short"},
        {"remove shorter than 8 bytes", M_OBJECT_REMOVE_FROM_INFORM_LIST, {0, 0, 0, 2, 0x10, 0, 0x10},
         "Inform list removal too short"},
        {"remove past the last parameter", M_OBJECT_REMOVE_FROM_INFORM_LIST, Entry(0, 2, 0x1000, 0x1004),
         "Remove Parameter out of range"},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        mListener->Clear();
        testing::internal::CaptureStdout();
        Post(0, mInformer->GetHandle(), 0, row.method, row.payload);
        Drain();
        EXPECT_NE(testing::internal::GetCapturedStdout().find(row.trace), std::string::npos);
        // All four lists are checked, so a bad method that landed in a neighbouring list would
        // show up as well.
        for (UWORD p = 0; p < 4; ++p)
            EXPECT_EQ(mInformer->GetNumberOfInformListItems(UWORD(0x1000 + p)), 0);
        EXPECT_TRUE(mListener->Received().empty());
    }
}

TEST_F(NetObject, DuplicateAddIsSilentButASecondMethodIsASecondListener)
{
    AddListener(mListener, 0x1001);
    AddListener(mListener, 0x1001, 0x1000, 0, 1, 1); // same entry, other flags: ignored, no sync
    EXPECT_EQ(mInformer->GetNumberOfInformListItems(0x1000), 1);
    // The duplicate must not be announced again. A second count in the listener would have no
    // entry behind it, and removing the link would not bring the count back to 0.
    EXPECT_EQ(mListener->ReceivedWithMethod(M_OBJECT_ADD_TO_DELETE_LIST).size(), 1u);
    EXPECT_TRUE(mInformer->mSyncs.empty());

    // The destination method is part of what identifies an entry, so the same handle with another
    // method is a link of its own.
    AddListener(mListener, 0x1003);
    mListener->Clear();
    mInformer->Change(0x1000, 7);
    Drain();
    const auto received = mListener->Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].mMethod, 0x1003); // newest listener first
    EXPECT_EQ(received[1].mMethod, 0x1001);
}

TEST_F(NetObject, AChangeIsNotEchoedToWhereItCameFrom)
{
    cProbe *other = Make<cProbe>("Other");
    AddListener(mListener, 0x1000);
    AddListener(other, 0x1000);
    mListener->Clear();
    other->Clear();
    // The last two arguments name the source of the change as connection 0 and the listener's
    // handle. The entry matching both is skipped, which keeps two objects linked to each other
    // from sending a change back and forth.
    mInformer->Change(0x1000, 1, 0, mListener->GetHandle());
    Drain();
    EXPECT_TRUE(mListener->Received().empty());
    EXPECT_EQ(other->Received().size(), 1u);
}

// An object that publishes its own change hands its inform message to the
// loop that rewrites that message's header for each listener: the rule of
// where the change came from must hold for every listener, not only until
// the first one on a link.
TEST_F(NetObject, AnOwnChangeReachesEveryPeerListenerAndNeverTheInformerItself)
{
    // Collects in mTcp what is sent to other units, so the messages for connection 2 can be
    // examined here.
    cTwoUnitTable units;
    const UWORD own = mInformer->GetHandle();
    AddListener(mInformer, 0x1001);      // the informer hears its own parameter
    AddListener(mListener, 0x1002);      // a local listener
    AddListener(mInformer, 0x1000, 0x1000, 2); // the rack's mirror, which has the same handle there
    Post(0, own, 0, M_OBJECT_ADD_TO_INFORM_LIST, Entry(2, 0x0077, 0x1003, 0x1000)); // another of the rack's
    Drain();
    mInformer->Clear();
    mListener->Clear();
    // Making the remote links may have sent messages of its own; only the change itself is to be
    // counted.
    units.mTcp.clear();

    mInformer->PublishOwn(0x1000, 0xCAFE);
    Drain();

    ASSERT_EQ(units.mTcp.size(), 2u);
    // The newest entry is served first, so 0x0077, added last, comes before the mirror.
    EXPECT_EQ(units.mTcp[0].mDestination, 0x0077);
    // The mirror has the informer's handle but is on connection 2, so it is another object and
    // must be served. A comparison by handle alone would skip it.
    EXPECT_EQ(units.mTcp[1].mDestination, own);
    for (const cJTNetMessage &sent : units.mTcp)
    {
        EXPECT_EQ(sent.mConnectionId, 2);
        // The header is rewritten for each listener, yet the source must still name the informer
        // in every copy.
        EXPECT_EQ(sent.mSource, own);
        EXPECT_EQ(sent.GetDataBufferUWORD(0), 0xCAFE);
    }
    ASSERT_EQ(mListener->ReceivedWithMethod(0x1002).size(), 1u);
    EXPECT_EQ(mListener->ReceivedWithMethod(0x1002)[0].Word(0), 0xCAFE);
    // This entry has the informer's own handle on connection 0, which makes it the source of the
    // change, so it is left out.
    EXPECT_TRUE(mInformer->ReceivedWithMethod(0x1001).empty());
}

TEST_F(NetObject, SyncFlagBringsTheNewListenerUpToDate)
{
    AddListener(mListener, 0x1002, 0x1001, 0, 0, 1);
    // The sync request names the method the listener wants to be called with and the parameter it
    // asks about. Here the two differ, so swapping them would be noticed.
    ASSERT_EQ(mInformer->mSyncs.size(), 1u);
    EXPECT_EQ(mInformer->mSyncs[0].mHandle, mListener->GetHandle());
    EXPECT_EQ(mInformer->mSyncs[0].mDestinationMethod, 0x1002);
    EXPECT_EQ(mInformer->mSyncs[0].mSourceMethod, 0x1001);
}

TEST_F(NetObject, LocalDatagramListenerStillGoesThroughTheBuffer)
{
    AddListener(mListener, 0x1000, 0x1000, 0, 1);
    mListener->Clear();
    mInformer->Change(0x1000, 3);
    // Checked before the drain: the message must be waiting in the buffer, even though the link
    // asks for datagrams and the listener is local.
    EXPECT_EQ(gRegistryRouter->GetNumberOfMessagesInBuffer(), 1u);
    Drain();
    EXPECT_EQ(mListener->Received().size(), 1u);
}

TEST_F(NetObject, DeleteListCountsLinksAndDeletionClearsEverything)
{
    AddListener(mListener, 0x1000, 0x1000);
    AddListener(mListener, 0x1001, 0x1001);
    EXPECT_EQ(mListener->GetDeleteListRefCount(0, mInformer->GetHandle()), 2);

    // One of two links to the same informer goes. The count drops from 2 to 1, so the listener
    // still knows whom to tell when it is deleted.
    Post(0, mInformer->GetHandle(), 0, M_OBJECT_REMOVE_FROM_INFORM_LIST, Entry(0, mListener->GetHandle(), 0x1000, 0x1000));
    Drain();
    EXPECT_EQ(mInformer->GetNumberOfInformListItems(0x1000), 0);
    EXPECT_EQ(mListener->GetDeleteListRefCount(0, mInformer->GetHandle()), 1);

    // The listener goes: its informer drops it from every list.
    const UWORD listenerHandle = mListener->GetHandle();
    {
        cSyscallPollLocker lock;
        // mListener dangles from here on, which is why its handle was saved beforehand.
        mObjects[1].reset();
    }
    Drain();
    EXPECT_EQ(mInformer->GetNumberOfInformListItems(0x1001), 0);
    EXPECT_EQ(mInformer->ReceivedWithMethod(M_OBJECT_DELETED).size(), 1u);
    EXPECT_EQ(mInformer->ReceivedWithMethod(M_OBJECT_DELETED)[0].mSource, listenerHandle);
}

TEST_F(NetObject, UnregisterSendsOneDeletedMessageWhateverTheCount)
{
    for (UWORD p = 0; p < 3; ++p)
        AddListener(mListener, 0x1000, UWORD(0x1000 + p));
    EXPECT_EQ(mListener->GetDeleteListRefCount(0, mInformer->GetHandle()), 3);
    {
        cSyscallPollLocker lock;
        // The three links are one entry with a count of 3 in the delete list, and the informer is
        // told once per entry, not once per link.
        mListener->Unregister();
        mListener->Unregister(); // a second call does nothing
    }
    Drain();
    EXPECT_EQ(mInformer->ReceivedWithMethod(M_OBJECT_DELETED).size(), 1u);
}

TEST_F(NetObject, ConnectionTerminatedDropsOnlyThatConnection)
{
    // The same handles are used on connections 0, 3 and 4, so only the connection tells the
    // entries apart. The post fills the other direction, as if an object 0x20 on that connection
    // informed the listener.
    for (UWORD connection : {UWORD(0), UWORD(3), UWORD(4)})
    {
        AddListener(mListener, 0x1000, 0x1000, connection);
        Post(connection, mListener->GetHandle(), 0x20, M_OBJECT_ADD_TO_DELETE_LIST);
    }
    Drain();
    EXPECT_EQ(mInformer->GetNumberOfInformListItems(0x1000), 3);
    gRegistryRouter->ConnectionTerminated(3, true);
    // There is no drain before this check: the entries are gone as soon as ConnectionTerminated
    // returns.
    EXPECT_EQ(mInformer->GetNumberOfInformListItems(0x1000), 2);
    // The delete list loses its entry for connection 3 as well, while 0x20 stays known on
    // connections 4 and 0.
    EXPECT_EQ(mListener->GetDeleteListRefCount(3, 0x20), 0);
    EXPECT_EQ(mListener->GetDeleteListRefCount(4, 0x20), 1);
    EXPECT_EQ(mListener->GetDeleteListRefCount(0, 0x20), 1);
}

// A mixer-sized object with few of its lists in use: a listener that goes,
// or a link that closes, leaves exactly its own entries, whichever lists
// they are in, and the other listeners' entries beside them stay.
TEST_F(NetObject, ADepartedListenerLeavesOnlyItsOwnEntriesOfAWideObject)
{
    cProbe *wide = Make<cProbe>("Wide", 50000);
    cProbe *other = Make<cProbe>("Other");
    // These are the first list, one in the middle and one near the end: 0xD000 is index 49152 of
    // 50000. A search that stopped early would miss the later ones.
    const UWORD parameters[] = {0x1000, 0x3A07, 0xD000};
    // Only queues the request. All nine are handled by the single drain after the loop.
    auto add = [&](cProbe *listener, UWORD parameter, UWORD connectionId) {
        Post(0, wide->GetHandle(), 0, M_OBJECT_ADD_TO_INFORM_LIST,
             Entry(connectionId, listener->GetHandle(), parameter, parameter));
    };
    for (UWORD parameter : parameters)
    {
        add(mListener, parameter, 0);
        add(other, parameter, 0);
        add(mListener, parameter, 5); // the same handle on a link
    }
    Drain();
    for (UWORD parameter : parameters)
        ASSERT_EQ(wide->GetNumberOfInformListItems(parameter), 3);

    {
        cSyscallPollLocker lock;
        mObjects[1].reset(); // the listener
    }
    Drain();
    // Of three entries, the local one of the deleted listener is gone. The entry with the same
    // handle on connection 5 stays, because it belongs to an object on the other side of that
    // link.
    for (UWORD parameter : parameters)
        EXPECT_EQ(wide->GetNumberOfInformListItems(parameter), 2) << std::hex << parameter;

    // Closing the link removes the connection 5 entry and takes each list from 2 to 1, leaving
    // only the other listener.
    gRegistryRouter->ConnectionTerminated(5, true);
    for (UWORD parameter : parameters)
        EXPECT_EQ(wide->GetNumberOfInformListItems(parameter), 1) << std::hex << parameter;
    other->Clear();
    wide->Change(0xD000, 7);
    Drain();
    EXPECT_EQ(other->Received().size(), 1u) << "the remaining listener still hears the change";
}

TEST_F(NetObject, BaseMethodsThatAreNotListMethods)
{
    struct sRow
    {
        UWORD method;
        bool replyFail;
        const char *trace;
    } rows[] = {
        {M_ALL_SET_CURRENT_STORE, false, "Unknown Method: 10"},
        // Refused, so that a scene store that asks for it is not left waiting.
        {M_ALL_GET_CURRENT_STORE, true, "No current store kept by Informer"},
        {M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, true, "NYI - M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE for Informer on 15"},
        {M_ALL_RELATIVE_UPDATE_CURRENT_STORE, true, "NYI - M_ALL_RELATIVE_UPDATE_CURRENT_STORE for Informer on 19"},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.method);
        mListener->Clear();
        testing::internal::CaptureStdout();
        // The listener is named as the sender, so a refusal has somewhere to go and can be counted
        // there.
        Post(0, mInformer->GetHandle(), mListener->GetHandle(), row.method);
        Drain();
        EXPECT_NE(testing::internal::GetCapturedStdout().find(row.trace), std::string::npos);
        EXPECT_EQ(mListener->ReceivedWithMethod(M_REPLY_FAIL).size(), row.replyFail ? 1u : 0u);
    }
}

TEST_F(NetObject, TooManyParametersAreReportedButKept)
{
    testing::internal::CaptureStdout();
    // Parameters start at 0x1000, so 0xF000 of them end exactly at 0xFFFF. One more would need
    // method 0x10000, which does not fit in a UWORD.
    cProbe *big = Make<cProbe>("Big", 61441);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Big - NumberOfParameters  = 0xF001, exceeds maximum"),
              std::string::npos);
    // The count is reported but not cut down, so the object keeps the size it was given.
    EXPECT_EQ(big->GetNumberOfParameters(), 61441);
}
