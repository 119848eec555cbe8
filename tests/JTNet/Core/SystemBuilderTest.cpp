/*
 * Queues parameter link commands on a system builder and checks which links are made, which are
 * given up, and when the builder is busy. Commands are worked from the head of the queue: the
 * names are looked up through the router, the link is made, and the next command gets its turn. A
 * command whose object is missing can hold up those behind it, and is tried again on each router
 * tick. Drain dispatches what is queued, so the tests add commands, drain or tick, and then look
 * at the builder's counters and the probes' inform lists.
 */
#include "Support/CoreHarness.h"

#include "JTNet/Core/SyscallThread.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace
{
// Counts how often the busy state is entered and left; the overrides still call the base, so the
// builder behaves as it normally does.
class cCountingBuilder : public cSystemBuilder
{
public:
    cCountingBuilder(eConnectionTerminatedBehaviour behaviour, cConnectionTerminatedBehaviourDelegate *delegate)
        : cSystemBuilder("Kalix Test Builder", 0, 40, behaviour, delegate)
    {
    }
    void EnterBusy() override
    {
        ++mEnters;
        cSystemBuilder::EnterBusy();
    }
    void ExitBusy() override
    {
        ++mExits;
        cSystemBuilder::ExitBusy();
    }
    int mEnters = 0;
    int mExits = 0;
};

// Gives the same answer for whichever connection has closed.
class cFixedDelegate : public cConnectionTerminatedBehaviourDelegate
{
public:
    eConnectionTerminatedBehaviour GetConnectionTerminatedBehaviour(UWORD) override { return mBehaviour; }
    eConnectionTerminatedBehaviour mBehaviour = CONNECTION_TERMINATED_DROP_UNIT_LINKS;
};

// Leaves mBidirectional alone, because the argument given to Add decides the direction.
sParameterLinkingCommand Command(const char *source, UWORD sourceParam, const char *destination, UWORD destParam,
                                 UBYTE sync = 0, UBYTE remove = 0)
{
    sParameterLinkingCommand command;
    command.SetSourcePath(source);
    command.SetDestinationPath(destination);
    command.mSourceParam = sourceParam;
    command.mDestParam = destParam;
    command.mSync = sync;
    command.mRemove = remove;
    return command;
}
} // namespace

class SystemBuilder : public cCoreTest
{
protected:
    // SetUp installs the counting builder instead.
    bool WithBuilder() const override { return false; }
    void SetUp() override
    {
        cCoreTest::SetUp();
        cSyscallPollLocker lock;
        mBuilder = new cCountingBuilder(CONNECTION_TERMINATED_DROP_UNIT_LINKS, &mDelegate);
        SetSystemBuilder(mBuilder);
    }
    void Add(const sParameterLinkingCommand &command, bool bidirectional = false)
    {
        cSyscallPollLocker lock;
        mBuilder->AddLinkCommandToList(command, bidirectional);
    }
    // The drain after the tick also dispatches the lookups the tick sets off and their local
    // answers, so a retry is complete when this returns.
    static void Tick()
    {
        Post(0, 0, 0xFFFF, M_REG_TICK);
        Drain();
    }

    // The builder is given a pointer to this, so a test can still change the answer after SetUp.
    cFixedDelegate mDelegate;
    cCountingBuilder *mBuilder = nullptr;
};

TEST_F(SystemBuilder, ABatchOfLinksIsOneBusyPeriodAndChangesThenFlow)
{
    cProbe *fader = Make<cProbe>("Fader");
    cProbe *mixer = Make<cProbe>("Input Mixer");
    Add(Command("Fader", 0x1000, "Input Mixer", 0x1003));
    // Added while the first command is still unfinished, so both share one busy period: one enter
    // and one exit, not a pair for each link.
    Add(Command("Fader", 0x1001, "Input Mixer", 0x1004));
    Drain();
    EXPECT_EQ(mBuilder->mEnters, 1);
    EXPECT_EQ(mBuilder->mExits, 1);
    EXPECT_EQ(mBuilder->GetLinksRequested(), 2u);
    EXPECT_EQ(mBuilder->GetLinksMade(), 2u);
    EXPECT_EQ(mBuilder->GetLinksQueued(), 0u);
    EXPECT_FALSE(mBuilder->IsBusy());

    // Forgets whatever arrived while the links were being made, so that only the two changes are
    // counted.
    mixer->Clear();
    fader->Change(0x1000, 11);
    fader->Change(0x1001, 12);
    Drain();
    const auto received = mixer->Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].mMethod, 0x1003);
    EXPECT_EQ(received[1].mMethod, 0x1004);
}

TEST_F(SystemBuilder, ALinkToAnObjectThatDoesNotExistYetIsMadeWhenItRegisters)
{
    cProbe *fader = Make<cProbe>("Fader");
    testing::internal::CaptureStdout();
    Add(Command("Fader", 0x1000, "Late Mixer", 0x1000));
    Drain();
    for (int i = 0; i < 5; ++i)
        Tick(); // each tick retries the lookup once
    const std::string out = testing::internal::GetCapturedStdout();
    size_t reports = 0;
    // Counts the reports by searching on from one past the last hit. The first lookup and the five
    // retries all fail, yet the name is reported once.
    for (size_t at = out.find("Can't find = \"Late Mixer\""); at != std::string::npos;
         at = out.find("Can't find = \"Late Mixer\"", at + 1))
        ++reports;
    EXPECT_EQ(reports, 1u);
    EXPECT_TRUE(mBuilder->IsBusy());
    EXPECT_LE(gRegistryRouter->GetNumberOfMessagesInBuffer(), 1u); // no busy loop between ticks

    // The waiting command is not added again: once the name exists, the next tick's retry finds it
    // and the link is made.
    cProbe *late = Make<cProbe>("Late Mixer");
    Tick();
    Drain();
    EXPECT_FALSE(mBuilder->IsBusy());
    late->Clear();
    fader->Change(0x1000, 5);
    Drain();
    EXPECT_EQ(late->Received().size(), 1u);
}

TEST_F(SystemBuilder, CommandsThatCannotSucceedAreAbandonedAndTheNextOneRuns)
{
    Make<cProbe>("Fader");
    Make<cProbe>("Input Mixer");
    int callbacks = 0;
    sParameterLinkingCommand withCallBack = Command("Fader", 0x1000, "Nobody", 0x1000);
    int context = 0;
    withCallBack.mContext = &context;
    // The callback is what lets this command be given up. Without one, a link to a missing object
    // waits at the head, as the one to "Late Mixer" does in the test above.
    withCallBack.mNotFoundCallBack = [&](sParameterLinkingCommand *command) {
        ++callbacks;
        EXPECT_EQ(command->mContext, &context);
        EXPECT_STREQ(command->mDestinationPath, "Nobody");
    };
    Add(withCallBack);
    Add(Command("Nobody", 0x1000, "Input Mixer", 0x1000, 0, 1)); // removal of a missing object
    Add(Command("Fader", 0x1000, "Input Mixer", 0x1001));
    Drain();
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(mBuilder->IsBusy());
    // This counts commands that are finished with, not links that exist: the first two were
    // abandoned and only the third made a link, yet the count is 3.
    EXPECT_EQ(mBuilder->GetLinksMade(), 3u);
    cNetObject *fader = mObjects[0].get();
    // Only the third command's link is in the list; the abandoned one had the same source
    // parameter and left nothing behind.
    EXPECT_EQ(fader->GetNumberOfInformListItems(0x1000), 1);
}

// A form that rebuilds its drivers before their links were made: a link
// whose object has gone is given up when its turn comes, so the links
// behind it are made; one whose object came back under its name is made to
// the new object; and one whose object was never there keeps waiting.
TEST_F(SystemBuilder, ALinkWhoseObjectWentWhileItWaitedIsGivenUpAndTheLinksBehindItAreMade)
{
    cProbe *mixer = Make<cProbe>("Input Mixer");
    Make<cProbe>("Fader");
    Make<cProbe>("Old Driver");
    Make<cProbe>("Rebuilt Driver");
    testing::internal::CaptureStdout();
    Add(Command("Fader", 0x1000, "Late Mixer", 0x1000)); // waits at the head
    Add(Command("Old Driver", 0x1000, "Input Mixer", 0x1000));
    Add(Command("Rebuilt Driver", 0x1000, "Input Mixer", 0x1001));
    Add(Command("Fader", 0x1001, "Input Mixer", 0x1002));
    Drain();
    ASSERT_TRUE(mBuilder->IsBusy());
    {
        cSyscallPollLocker lock;
        mObjects[2].reset(); // "Old Driver"
        mObjects[3].reset(); // "Rebuilt Driver", made again below
    }
    cProbe *rebuilt = Make<cProbe>("Rebuilt Driver");
    // Gives the head command its missing object. Only then do the three commands behind it get
    // their turn, with "Old Driver" gone and "Rebuilt Driver" a different object from the one they
    // were queued for.
    Make<cProbe>("Late Mixer");
    Tick();
    Drain();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(mBuilder->IsBusy()) << out;
    // Three links were made and the one from "Old Driver" was given up, which counts as well.
    EXPECT_EQ(mBuilder->GetLinksMade(), 4u);
    // "Old Driver" was registered while its command waited, so its absence means that it has gone.
    // "Not Yet", further down, was never registered, so its command goes on waiting.
    EXPECT_EQ(out.find("Can't find = \"Old Driver\""), std::string::npos) << out;
    EXPECT_NE(out.find("Link to \"Old Driver\" given up: the object has gone"), std::string::npos) << out;
    EXPECT_EQ(rebuilt->GetNumberOfInformListItems(0x1000), 1);
    EXPECT_EQ(mObjects[1]->GetNumberOfInformListItems(0x1001), 1); // "Fader" to the mixer
    (void)mixer;

    // A name that was never there still waits for its object.
    testing::internal::CaptureStdout();
    Add(Command("Fader", 0x1003, "Not Yet", 0x1000));
    Drain();
    Tick();
    const std::string waiting = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(mBuilder->IsBusy());
    EXPECT_NE(waiting.find("Can't find = \"Not Yet\""), std::string::npos) << waiting;
}

TEST_F(SystemBuilder, TwoWayLinksSyncOnlyForwardAndRemovalUndoesBoth)
{
    cProbe *a = Make<cProbe>("A");
    cProbe *b = Make<cProbe>("B");
    sParameterLinkingCommand command = Command("A", 0x1001, "B", 0x1002, 1);
    // The flag is set against the argument: 0 here with true passed to Add, and 1 with false at
    // the end of the test. In both cases the argument wins.
    command.mBidirectional = 0;
    Add(command, true);
    Drain();
    // The source is asked for its current value once, for the forward link. A sync on the reverse
    // link would show up in b's list.
    ASSERT_EQ(a->mSyncs.size(), 1u);
    EXPECT_TRUE(b->mSyncs.empty());
    EXPECT_EQ(a->GetNumberOfInformListItems(0x1001), 1);
    EXPECT_EQ(b->GetNumberOfInformListItems(0x1002), 1);

    b->Clear();
    a->Change(0x1001, 1);
    Drain();
    ASSERT_EQ(b->ReceivedWithMethod(0x1002).size(), 1u);
    a->Clear();
    b->Change(0x1002, 2);
    Drain();
    ASSERT_EQ(a->ReceivedWithMethod(0x1001).size(), 1u);

    command.mRemove = 1;
    command.mBidirectional = 1;
    // One removal command takes out both directions, since the argument is true again.
    Add(command, true);
    Drain();
    EXPECT_EQ(a->GetNumberOfInformListItems(0x1001), 0);
    EXPECT_EQ(b->GetNumberOfInformListItems(0x1002), 0);

    // The argument, not the command's own flag, decides the direction.
    command.mRemove = 0;
    command.mBidirectional = 1;
    Add(command, false);
    Drain();
    EXPECT_EQ(a->GetNumberOfInformListItems(0x1001), 1);
    EXPECT_EQ(b->GetNumberOfInformListItems(0x1002), 0);
}

TEST_F(SystemBuilder, AClosedUnitDropsTheHeadLinksThatNameIt)
{
    cTwoUnitTable table;
    Make<cProbe>("Fader");
    Make<cProbe>("Input Mixer");
    std::vector<std::string> dropped;
    auto callBack = [&](sParameterLinkingCommand *command) { dropped.push_back(command->mSourcePath); };
    sParameterLinkingCommand first = Command("rack/Input Mixer", 0x1000, "Fader", 0x1000);
    first.mNotFoundCallBack = callBack;
    sParameterLinkingCommand second = Command("rack/Channel Mapper", 0x1000, "Fader", 0x1001);
    second.mNotFoundCallBack = callBack;
    Add(first);
    Add(second);
    Add(Command("Fader", 0x1002, "Input Mixer", 0x1002));
    // Names the rack too, but stands behind a local command. Only the unbroken run of rack
    // commands at the head is dropped when the link closes, so this one stays queued.
    Add(Command("rack/Scene Manager", 0x1000, "Fader", 0x1003));
    Drain();
    // One lookup for four commands: nothing behind the head is looked up until the head is
    // finished with.
    ASSERT_EQ(table.mTcp.size(), 1u); // the lookup went to the rack, which never answers

    gRegistryRouter->ConnectionTerminated(3, false); // another unit: nothing changes
    EXPECT_TRUE(dropped.empty());
    gRegistryRouter->ConnectionTerminated(2, false);
    Drain();
    // Each dropped command is reported through its own callback, in queue order.
    EXPECT_EQ(dropped, (std::vector<std::string>{"rack/Input Mixer", "rack/Channel Mapper"}));
    EXPECT_EQ(mObjects[0]->GetNumberOfInformListItems(0x1002), 1); // the local link was made
    // The later rack command waits at the head for its unit.
    EXPECT_STREQ(mBuilder->GetHead().mSourcePath, "rack/Scene Manager");
    EXPECT_TRUE(mBuilder->IsBusy());
}

TEST_F(SystemBuilder, AbortBehaviourEmptiesTheQueueWithoutCallBacks)
{
    cTwoUnitTable table;
    // The builder was constructed with the drop behaviour, so an emptied queue shows that the
    // delegate's answer is the one used when a link closes.
    mDelegate.mBehaviour = CONNECTION_TERMINATED_ABORT_ALL;
    int callbacks = 0;
    sParameterLinkingCommand command = Command("rack/Input Mixer", 0x1000, "Fader", 0x1000);
    command.mNotFoundCallBack = [&](sParameterLinkingCommand *) { ++callbacks; };
    Add(command);
    Add(command);
    Drain();
    // The commands name the rack, which is connection 2, but it is connection 3 that closes:
    // aborting empties the queue whichever unit has gone.
    gRegistryRouter->ConnectionTerminated(3, true);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->GetLinksQueued(), 0u);
    EXPECT_EQ(mBuilder->GetState(), cSystemBuilder::STATE_IDLE);
    // The head is blanked as well, so no aborted command is left to be taken for the current one.
    EXPECT_EQ(mBuilder->GetHead().mSourcePath[0], 0);

    // The builder is usable again afterwards.
    Make<cProbe>("Fader");
    Make<cProbe>("Input Mixer");
    Add(Command("Fader", 0x1000, "Input Mixer", 0x1000));
    Drain();
    EXPECT_EQ(mObjects[0]->GetNumberOfInformListItems(0x1000), 1);
}

TEST_F(SystemBuilder, StoppingTheDispatchThreadAbortsQueuedLinks)
{
    Make<cProbe>("Fader");
    Add(Command("Fader", 0x1000, "Missing", 0x1000));
    // Neither command has a callback, so both would go on waiting for "Missing"; only the abort
    // can empty the queue.
    Add(Command("Fader", 0x1001, "Missing", 0x1000));
    Drain();
    ASSERT_TRUE(mBuilder->IsBusy());
    {
        // The links were already waiting before this thread started, and nothing is sent to it:
        // stopping it is what aborts them.
        cSyscallThread thread;
        thread.StartSyscall();
        thread.QuitSyscallAndWait();
    }
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->GetLinksQueued(), 0u);
}

TEST_F(SystemBuilder, PathsThatDoNotFitAreRefused)
{
    const std::string longName(128, 'p');
    sParameterLinkingCommand command;
    testing::internal::CaptureStdout();
    // 127 characters are accepted and 128 refused, since the terminator needs a place too.
    EXPECT_FALSE(command.SetSourcePath(longName.c_str()));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Link path too long (128 characters)"), std::string::npos);
    EXPECT_TRUE(command.SetSourcePath(std::string(127, 'p').c_str()));

    // A path filled by hand without its terminator is refused at the door.
    int callbacks = 0;
    memset(command.mDestinationPath, 'x', sizeof command.mDestinationPath);
    command.mNotFoundCallBack = [&](sParameterLinkingCommand *) { ++callbacks; };
    Add(command);
    Drain();
    // The refusal is reported through the command's own callback, and the builder is not left busy
    // with it.
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(mBuilder->IsBusy());
}

TEST_F(SystemBuilder, CurrentLinkReportNamesTheHeadCommand)
{
    // Neither object exists, so the command stays at the head and is the current link when the
    // report is asked for.
    Add(Command("Fader", 0x1005, "Missing", 0x1006, 1));
    Drain();
    // Capturing starts after the drain, which keeps the output of the failed lookup out of the
    // text searched below.
    testing::internal::CaptureStdout();
    mBuilder->ReportCurrentLinkAsAnError();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("mSourcePath = Fader, mDestinationPath = Missing"), std::string::npos);
    // The parameters are printed in decimal: 0x1005 is 4096 + 5 = 4101, and 0x1006 is 4102.
    EXPECT_NE(out.find("SourceParam: 4101,  DestParam: 4102,  Remove: False,  Sync: True,  Bidirect: False,  "
                       "DataGram: False,"),
              std::string::npos);
}

// The links given up from the GUI thread while the dispatch thread hands
// the builder the answers of its finds: each side waits for the other's
// lock unless both take the dispatch lock first. A deadlock ends the test
// program, since neither thread can be freed.
TEST_F(SystemBuilder, GivingUpAllLinksWhileTheBuilderIsDispatchedToNeverDeadlocks)
{
    std::unique_ptr<cSyscallThread> dispatch(new cSyscallThread);
    dispatch->StartSyscall();
    std::atomic<bool> done{false};
    // Plays the GUI thread. It is the only one that adds and aborts links, while the dispatch
    // thread handles the ticks and the lookups' answers.
    std::thread giveUp([&] {
        for (int i = 0; i < 3000; ++i)
        {
            // A link to an object that never comes keeps the builder
            // finding; its failed finds come back through dispatch.
            Add(Command("Nowhere Fader", 0x1000, "Nowhere Mixer", 0x1000));
            // Sets off another lookup just before the abort, so that its answer can be dispatched
            // while the links are being given up.
            SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
            mBuilder->AbortAllLinksAndExitbusy();
        }
        done = true;
    });
    const bool finished = WaitFor([&] { return done.load(); }, WaitLimits::ConditionMs());
    // A deadlocked thread cannot be joined, and destroying a std::thread that is still joinable
    // ends the program through std::terminate. The failure is therefore recorded and the process
    // left directly; _Exit does not promise to flush stdio, so stdout is flushed first or the
    // message could be lost.
    if (!finished)
    {
        ADD_FAILURE() << "giving up the links deadlocked with the dispatch thread";
        std::fflush(stdout);
        std::_Exit(1);
    }
    giveUp.join();
    dispatch.reset();
    // Each round ends with an abort, so after the last one nothing may be left that keeps the
    // builder busy.
    EXPECT_FALSE(mBuilder->IsBusy());
}
