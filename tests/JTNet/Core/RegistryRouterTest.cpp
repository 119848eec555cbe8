/*
 * Runs the registry router with small probe objects and checks registration, lookup by name,
 * ticks, dispatch order and the printout of queued messages. Objects register while they are being
 * made and are kept in mObjects; posted messages wait in the router's buffer until a drain
 * delivers them by destination handle, with handle 0 meaning the registry itself. A test therefore
 * posts, drains and then looks at what its probes recorded. Outside a dispatch, the tests here
 * delete objects while holding a cSyscallPollLocker. Tests that read the printout first move the
 * process into a temporary folder.
 */
#include "Support/CoreHarness.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{
// Runs the test body with the working folder moved into a temporary one.
class cWorkingDirectoryGuard
{
public:
    // The old folder is stored in the initializer, before the body changes it. The current folder
    // belongs to the whole process, so nothing else may depend on it while a guard lives.
    explicit cWorkingDirectoryGuard(const QString &path) : mOld(QDir::currentPath()) { QDir::setCurrent(path); }
    // Declare the guard after the QTemporaryDir it points into: it is then destroyed first, and
    // the folder is no longer the current one when it gets removed.
    ~cWorkingDirectoryGuard() { QDir::setCurrent(mOld); }

private:
    QString mOld;
};

// A lookup needs its name with the closing NUL, so "Input Mixer" becomes 12 bytes. Without the NUL
// the registry answers with a failure.
std::vector<UBYTE> NameBytes(const std::string &name)
{
    std::vector<UBYTE> bytes(name.begin(), name.end());
    bytes.push_back(0);
    return bytes;
}
} // namespace

class RegistryRouter : public cCoreTest
{
protected:
    bool WithBuilder() const override { return false; }
};

TEST_F(RegistryRouter, HandlesComeInOrderAndAReleasedOneWaitsForTheWholeRing)
{
    cProbe *a = Make<cProbe>("A");
    Make<cProbe>("B");
    cProbe *c = Make<cProbe>("C");
    EXPECT_EQ(a->GetHandle(), 1);
    EXPECT_EQ(c->GetHandle(), 3);
    {
        cSyscallPollLocker lock;
        // Indexes start at 0 and handles at 1, so this deletes B, which held handle 2.
        mObjects[1].reset();
    }
    // Handle 2 is free by now, yet D gets 4: a released handle is not given out again at once, so
    // a late message for B cannot reach a newcomer here.
    EXPECT_EQ(Make<cProbe>("D")->GetHandle(), 4);
    EXPECT_STREQ(gRegistryRouter->GetObjectName(3), "C");
}

TEST_F(RegistryRouter, NamesOfMoreThan63CharactersAreRefused)
{
    const std::string ok(63, 'n');
    const std::string tooLong(64, 'm');
    // The refusal is reported on standard output, so the capture has to start before the objects
    // are made.
    testing::internal::CaptureStdout();
    cProbe *accepted = Make<cProbe>(ok.c_str());
    cProbe *refused = Make<cProbe>(tooLong.c_str());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(accepted->GetHandle(), INVALID_HANDLE);
    // A refused object still exists and can be used by its pointer, but it has no handle and its
    // name is null, so it must not be printed as text.
    EXPECT_EQ(refused->GetHandle(), INVALID_HANDLE);
    EXPECT_EQ(refused->GetName(), nullptr);
    EXPECT_NE(out.find("ObjectName length too long: 64"), std::string::npos);
}

TEST_F(RegistryRouter, DuplicateNameKeepsTheFirstObjectAndTheNameStaysFindable)
{
    cProbe *first = Make<cProbe>("Input Mixer");
    testing::internal::CaptureStdout();
    cProbe *second = Make<cProbe>("Input Mixer");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Net object name is not unique, Input Mixer"),
              std::string::npos);
    EXPECT_EQ(second->GetHandle(), INVALID_HANDLE);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Input Mixer"), first);

    // Removing the refused object must leave the first one registered and findable.
    {
        cSyscallPollLocker lock;
        // The refused object was made last and is therefore at the back. Its destructor must not
        // take the name out of the registry, because the name belongs to the first object.
        mObjects.pop_back();
    }
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Input Mixer"), first);
    cProbe *asker = Make<cProbe>("Asker");
    // Post takes the connection, the destination, the source, the method and the payload. This one
    // asks the registry in the asker's name, so the answer comes back to the asker.
    Post(0, 0, asker->GetHandle(), M_REG_FIND_OBJECT, NameBytes("Input Mixer"));
    Drain();
    auto replies = asker->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].Word(0), first->GetHandle());
}

TEST_F(RegistryRouter, FindAnswersTheHandleOrFails)
{
    cProbe *target = Make<cProbe>("Input Mixer");
    cProbe *asker = Make<cProbe>("Asker");
    struct sRow
    {
        const char *name;
        std::vector<UBYTE> payload;
        UWORD method;
    } rows[] = {
        {"known name", NameBytes("Input Mixer"), M_REPLY_OK},
        {"unknown name", NameBytes("Nobody"), M_REPLY_FAIL},
        {"no payload", {}, M_REPLY_FAIL},
        {"no terminating NUL", {'I', 'n', 'p', 'u', 't'}, M_REPLY_FAIL},
        {"host that resolves nowhere", NameBytes("no-such-unit/Input Mixer"), M_REPLY_FAIL},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        // Forgets the previous row's answer, as the wait below ends as soon as anything has been
        // received.
        asker->Clear();
        Post(0, 0, asker->GetHandle(), M_REG_FIND_OBJECT, row.payload);
        // A link to a host is attempted on the main thread, in the background.
        ASSERT_TRUE(WaitFor([&] {
            QCoreApplication::processEvents();
            Drain();
            return !asker->Received().empty();
        }));
        const auto received = asker->Received();
        // Exactly one answer per request, whether it succeeds or fails.
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].mMethod, row.method);
        EXPECT_EQ(received[0].mSource, 0);
        if (row.method == M_REPLY_OK)
        {
            ASSERT_EQ(received[0].mPayload.size(), 2u);
            EXPECT_EQ(received[0].Word(0), target->GetHandle());
        }
        else
        {
            // A failure carries no payload, so an asker must check the method before it reads a
            // handle.
            EXPECT_TRUE(received[0].mPayload.empty());
        }
    }
}

TEST_F(RegistryRouter, FindWithAHostIsForwardedWithoutTheHostPart)
{
    // Messages meant for another unit end up in mTcp, where the test can look at them. The name
    // "rack" leads to connection 2.
    cTwoUnitTable table;
    cProbe *asker = Make<cProbe>("Asker");
    Post(0, 0, asker->GetHandle(), M_REG_FIND_OBJECT, NameBytes("rack/Input Mixer"));
    Drain();
    ASSERT_EQ(table.mTcp.size(), 1u);
    const cJTNetMessage &forwarded = table.mTcp[0];
    EXPECT_EQ(forwarded.mConnectionId, 2);
    EXPECT_EQ(forwarded.mDestination, 0);
    // The source stays the asker's handle and is not replaced by the registry's, so the other unit
    // knows whom to answer.
    EXPECT_EQ(forwarded.mSource, asker->GetHandle());
    EXPECT_EQ(forwarded.mMethod, M_REG_FIND_OBJECT);
    // The five characters of "rack/" are gone: 11 for "Input Mixer" and one for the NUL.
    EXPECT_EQ(forwarded.GetLength(), 12);
    EXPECT_STREQ(forwarded.GetDataBufferString(0), "Input Mixer");
    // The local registry must not answer as well, or the asker would get two replies to one
    // request.
    EXPECT_TRUE(asker->Received().empty());
}

TEST_F(RegistryRouter, MessagesToMissingOrInvalidHandlesAreDropped)
{
    cProbe *probe = Make<cProbe>("Probe");
    // Three kinds of bad destination: the invalid handle itself, a number above the highest handle
    // of 59999, and one within the range that no object holds.
    Post(0, 0xFFFF, 1, 0x1000);
    Post(0, 60001, 1, 0x1000);
    Post(0, 59000, 1, 0x1000);
    // The valid message is queued last, so its arrival shows that the drain carries on after each
    // drop.
    Post(0, probe->GetHandle(), 1, 0x1000);
    // Posting does not check the destination. All four are queued, and the bad ones are dropped
    // only at dispatch.
    EXPECT_EQ(gRegistryRouter->GetNumberOfMessagesInBuffer(), 4u);
    Drain();
    EXPECT_EQ(gRegistryRouter->GetNumberOfMessagesInBuffer(), 0u);
    EXPECT_EQ(probe->Received().size(), 1u);
}

TEST_F(RegistryRouter, NothingIsDispatchedWhilePollingIsOff)
{
    cProbe *probe = Make<cProbe>("Probe");
    gRegistryRouter->SetSyscallPollCanRun(false);
    Post(0, probe->GetHandle(), 0, 0x1000);
    Post(0, probe->GetHandle(), 0, 0x1001);
    // With polling off this drain returns without taking anything; both messages stay queued and
    // later arrive in the order they were posted.
    Drain();
    EXPECT_EQ(gRegistryRouter->GetNumberOfMessagesInBuffer(), 2u);
    EXPECT_TRUE(probe->Received().empty());
    gRegistryRouter->SetSyscallPollCanRun(true);
    Drain();
    ASSERT_EQ(probe->Received().size(), 2u);
    EXPECT_EQ(probe->Received()[0].mMethod, 0x1000);
    EXPECT_EQ(probe->Received()[1].mMethod, 0x1001);
}

TEST_F(RegistryRouter, EachTickRunsTheScanListThenOneTockAfterWhatWasQueued)
{
    std::vector<std::string> order;
    // The last two arguments ask for ticks and for tocks. First gets both, Second only ticks and
    // Late neither, which the counts below rely on.
    cProbe *first = Make<cProbe>("First", 0, true, true);
    cProbe *second = Make<cProbe>("Second", 0, true, false);
    cProbe *late = Make<cProbe>("Late");
    // Records whether First had its tock by the time the message arrived.
    late->mOnMessage = [&](cJTNetMessage &) { order.push_back(first->mTocks ? "message after tock" : "message"); };

    // The tick is posted before the message, yet the tock has to come after it, since the message
    // was already queued when the tick ran. A tock run straight after the scan would record
    // "message after tock".
    Post(0, 0, 0xFFFF, M_REG_TICK);
    Post(0, late->GetHandle(), 0, 0x1000);
    Drain();
    EXPECT_EQ(first->mTicks, 1);
    EXPECT_EQ(second->mTicks, 1);
    EXPECT_EQ(first->mTocks, 1);
    EXPECT_EQ(second->mTocks, 0);
    EXPECT_EQ(order, std::vector<std::string>{"message"});
}

namespace
{
// A probe on the scan list whose tick runs a function given by the test, so that a test can change
// the set of objects in the middle of a scan or note the order of the ticks.
class cTickAction : public cProbe
{
public:
    explicit cTickAction(const char *name) : cProbe(name, 0, true) {}
    void ActionTick() override
    {
        ++mTicks;
        if (mAction)
            mAction();
    }
    std::function<void()> mAction;
};
} // namespace

TEST_F(RegistryRouter, ObjectsDeletedOrAddedDuringATickAreHandledSafely)
{
    cTickAction *deleter = Make<cTickAction>("Deleter");
    Make<cProbe>("Victim", 0, true);
    // An index and not a pointer into mObjects, because making more objects can move the vector's
    // storage. Resetting an entry leaves an empty slot, so later indexes stay valid.
    const size_t victimIndex = mObjects.size() - 1;
    cProbe *after = Make<cProbe>("After", 0, true);
    deleter->mAction = [&] {
        mObjects[victimIndex].reset();
        Make<cProbe>("Newcomer", 0, true);
        deleter->mAction = nullptr;
    };
    Post(0, 0, 0xFFFF, M_REG_TICK);
    Drain();
    // After follows the deleted object in the list; it must be neither skipped nor ticked twice.
    EXPECT_EQ(after->mTicks, 1);
    Post(0, 0, 0xFFFF, M_REG_TICK);
    Drain();
    EXPECT_EQ(after->mTicks, 2);
    // The newcomer is last in mObjects and has two ticks after two rounds, so an object added
    // during a scan is still reached by that same scan.
    EXPECT_EQ(static_cast<cProbe *>(mObjects.back().get())->mTicks, 2);
}

TEST_F(RegistryRouter, TicksKeepTheirOrderAfterMostObjectsAreDeletedBetweenTicks)
{
    std::vector<std::string> order;
    auto make = [&](const std::string &name) {
        // The name is captured by value because the parameter is gone once make returns; order is
        // captured by reference and outlives the objects' ticks in this test.
        Make<cTickAction>(name.c_str())->mAction = [&order, name] { order.push_back(name); };
        return mObjects.size() - 1;
    };
    std::vector<size_t> ticked;
    for (int i = 0; i < 40; ++i)
        ticked.push_back(make("Ticked " + std::to_string(i)));
    // Refused, yet scanned without a handle: deleting it leaves the first.
    testing::internal::CaptureStdout();
    // Has the same name as a survivor, and its action would push that name too. If deleting it
    // removed the wrong entry, or left it in the list, "Ticked 4" would be missing or doubled in
    // the order.
    const size_t refused = make("Ticked 4");
    testing::internal::GetCapturedStdout();
    std::vector<std::string> expected;
    {
        cSyscallPollLocker lock;
        // Together with the 30 deleted below, 31 of the 41 scanned objects go before the next
        // tick. The ten left are those numbered 0, 4, 8 and so on up to 36.
        mObjects[refused].reset();
        // Three in four go, more than half the list, before any tick.
        for (int i = 0; i < 40; ++i)
            if (i % 4 != 0)
                mObjects[ticked[size_t(i)]].reset();
            else
                expected.push_back("Ticked " + std::to_string(i));
    }
    // Newcomers must join at the end and not fill the gaps, so they are expected after the ten
    // survivors.
    make("Newcomer 0");
    make("Newcomer 1");
    expected.push_back("Newcomer 0");
    expected.push_back("Newcomer 1");
    // The second round shows that the order still holds after a scan has gone over the thinned
    // list.
    for (int tick = 0; tick < 2; ++tick)
    {
        SCOPED_TRACE(tick);
        order.clear();
        Post(0, 0, 0xFFFF, M_REG_TICK);
        Drain();
        EXPECT_EQ(order, expected);
    }
}

TEST_F(RegistryRouter, MesspoolsPrintoutDescribesEveryQueuedMessage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    cWorkingDirectoryGuard cwd(dir.path());
    cProbe *source = Make<cProbe>("Fader 1");
    // Polling is turned off so that nothing is dispatched and the four messages are still queued
    // when the printout is made.
    gRegistryRouter->SetSyscallPollCanRun(false);
    Post(0, 0, source->GetHandle(), 0x1003, {0, 1});
    Post(3, 7, 9, 0x0105);
    Post(0, 58000, 61000, 25);
    Post(0, 0, 0, M_REG_TICK);
    gRegistryRouter->PrintMesspools();

    QFile file(dir.filePath("Messpools.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    // A header, four messages and an end line.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[0].startsWith("-------------------Messpools Printout: "));
    // 0x1003 is 4099; taking off the base 0x1000, which is 4096, leaves the adjusted value 3.
    EXPECT_EQ(lines[1], "Message - Connection ID: 0   RawMethod: 4099  Adjusted: 3  PARAMETER_BASE method   Length: 2   "
                        "Source: \"Fader 1\"   Destination: \"Registry\"");
    // 0x0105 is 261, and less 256 that is 5. The source of a message from connection 3 is a handle
    // of the other unit, so it is not looked up here, while the destination is a local handle that
    // nobody holds.
    EXPECT_EQ(lines[2], "Message - Connection ID: 3   RawMethod: 261  Adjusted: 5  NON_PARAMETER_BASE method   Length: "
                        "0   Source: \"Remote Object - Handle 9\"   Destination: \"NULL Object - Handle 7\"");
    // 25 is below both bases and stays as it is. The source 61000 is above the handle range and
    // prints as invalid; 58000 is within it but unused.
    EXPECT_EQ(lines[3], "Message - Connection ID: 0   RawMethod: 25  Adjusted: 25  unspecified base method   Length: 0 "
                        "  Source: \"INVALID_HANDLE\"   Destination: \"NULL Object - Handle 58000\"");
    EXPECT_EQ(lines[4], "Message - Connection ID: 0   RawMethod: 1  Adjusted: 1  Is: M_REG_TICK   Length: 0   Source: "
                        "\"Registry\"   Destination: \"Registry\"");
    EXPECT_TRUE(lines[5].startsWith("----------------------------------End: "));
}

// A drain asked for while one runs (here by a handler, on the same thread)
// must not hand the message being handled out again or take messages off
// the buffer twice.
TEST_F(RegistryRouter, ADrainAskedForDuringADrainDeliversEachMessageOnce)
{
    cProbe *probe = Make<cProbe>("Probe");
    bool nested = false;
    probe->mOnMessage = [&](cJTNetMessage &) {
        // Only the first message starts a second drain; the later ones return here, so the nesting
        // goes one level deep.
        if (nested)
            return;
        nested = true;
        Drain();
    };
    for (UBYTE i = 0; i < 4; ++i)
        Post(0, probe->GetHandle(), 1, 0x1000, {i});
    Drain();
    const std::vector<sReceived> received = probe->Received();
    ASSERT_EQ(received.size(), 4u);
    // Each payload carries its position, so a lost, doubled or reordered message shows up and not
    // just a wrong total.
    for (UBYTE i = 0; i < 4; ++i)
        EXPECT_EQ(received[i].mPayload, std::vector<UBYTE>{i});
    EXPECT_EQ(gRegistryRouter->GetNumberOfMessagesInBuffer(), 0u);
}

// The count covers the message being handled and every one behind it,
// whether the dispatch side has already taken them off the buffer or not.
TEST_F(RegistryRouter, TheCountDuringDispatchIncludesTheMessageHandledAndThoseBehindIt)
{
    cProbe *probe = Make<cProbe>("Probe");
    std::vector<ULONG> counts;
    probe->mOnMessage = [&](cJTNetMessage &message) {
        counts.push_back(gRegistryRouter->GetNumberOfMessagesInBuffer());
        if (message.mMethod == 0x1000)
            Post(0, probe->GetHandle(), 1, 0x1001); // behind the rest
    };
    for (int i = 0; i < 3; ++i)
        Post(0, probe->GetHandle(), 1, 0x1000);
    Drain();
    // The first message sees itself and two behind it. Each of the three posts one more while it
    // is handled, which makes up for the one just finished, so the count stays at 3 until the
    // first added message runs and then falls to 2 and 1.
    EXPECT_EQ(counts, (std::vector<ULONG>{3, 3, 3, 3, 2, 1}));
    EXPECT_EQ(gRegistryRouter->GetNumberOfMessagesInBuffer(), 0u);
}

// Asked for by a message that is being dispatched, the printout starts with
// that message and lists those queued behind it, in order.
TEST_F(RegistryRouter, APrintoutAskedForByAMessageListsItAndEverythingBehindIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    cWorkingDirectoryGuard cwd(dir.path());
    cProbe *probe = Make<cProbe>("Probe");
    Post(0, probe->GetHandle(), 1, 0x1001);
    // Goes to the registry, which writes the file in the middle of the drain. The message posted
    // before it has been handled by then and must not be listed.
    Post(0, 0, 1, M_TEST_PRINT_MESS_POOLS);
    Post(0, probe->GetHandle(), 1, 0x1002);
    Post(0, probe->GetHandle(), 1, 0x1003);
    Drain();
    QFile file(dir.filePath("Messpools.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    // A header, the printing message, the two behind it (0x1002 is 4098 and 0x1003 is 4099) and an
    // end line.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[1].contains("Is: M_TEST_PRINT_MESS_POOLS"));
    EXPECT_TRUE(lines[2].contains("RawMethod: 4098"));
    EXPECT_TRUE(lines[3].contains("RawMethod: 4099"));
    // Listing the waiting messages must not use them up: the probe still gets all three of its
    // own.
    EXPECT_EQ(probe->Received().size(), 3u);
}

TEST_F(RegistryRouter, RegistryHoldsAtMost59999Objects)
{
    std::vector<std::unique_ptr<cNetObject>> many;
    many.reserve(59999);
    {
        // Held while the registry is filled and released at the end of the block, before the
        // object that no longer fits is made.
        cSyscallPollLocker lock;
        char name[16];
        for (int i = 0; i < 59999; ++i)
        {
            snprintf(name, sizeof name, "o%d", i);
            many.emplace_back(new cProbe(name, 0));
        }
    }
    // Handles start at 1, so the 59999th object holds handle 59999 and none are left.
    EXPECT_EQ(many.back()->GetHandle(), 59999);
    testing::internal::CaptureStdout();
    cProbe *overflow = Make<cProbe>("overflow", 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(overflow->GetHandle(), INVALID_HANDLE);
    EXPECT_NE(out.find("Not enough handles available!"), std::string::npos);
    EXPECT_NE(out.find("Registry is full"), std::string::npos);
    // The lock is declared after the vector and would be released before the vector is destroyed.
    // Both containers are therefore emptied by hand while it is still held.
    cSyscallPollLocker lock;
    mObjects.clear();
    many.clear();
}
