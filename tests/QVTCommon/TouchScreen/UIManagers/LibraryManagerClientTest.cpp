/*
 * Runs cLibraryManagerClient on a live core, with a probe registered under the manager's object
 * name so that the client's look-up finds it. Tests feed the client library messages that carry
 * the probe's handle as source, or call its editing methods, then compare its lists, its change
 * signals and what the probe received. Store and recall tests also register processing objects,
 * which the client looks up by name and asks for status. The client's own messages leave on a
 * tick, so a test must tick before it reads them. Net objects are created and destroyed under
 * cSyscallPollLocker, which holds off the dispatch thread.
 */
#include "QVTCommon/TouchScreen/UIManagers/LibraryManagerClient.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/LibraryFileManagerProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

namespace
{
namespace LFMP = LibraryFileManagerProtocol;

// Copies the payload out, so the bytes outlive the local message they came from.
std::vector<UBYTE> Bytes(const cJTNetMessage &message)
{
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

// Builds payloads through cLibraryData's own writer, so a layout change there carries into the
// tests. P_USER_CREATE is passed whatever the location: just the data buffer is returned, and
// FromManager takes the method to send separately.
std::vector<UBYTE> LibraryBytes(const QString &name, eLibraryLocation location, eLibraryType type,
                                const QList<QList<UBYTE>> &blocks)
{
    cLibraryData library(name, location, type);
    library.AddAllLibraryData(blocks);
    cJTNetMessage message;
    library.PutLibraryInMessage(message, LFMP::P_USER_CREATE);
    return Bytes(message);
}

// Keeps the order of the keys, since several tests compare the order of a list as well as its
// content.
QStringList Names(const QList<sLibraryKey> &keys)
{
    QStringList names;
    for (const sLibraryKey &key : keys)
        names << key.mName;
    return names;
}

// A processing object that answers status requests as it is told to.
enum eAnswer
{
    // Replies OK with the bytes of mStatus.
    ANSWER_STATUS,
    // Replies with a failure and no bytes.
    ANSWER_FAIL,
    // Records the request but sends no reply, which leaves the client to time out.
    ANSWER_NOTHING
};

class cProcessingObject : public cNetObject
{
public:
    cProcessingObject(const char *name, eAnswer answer, std::vector<UBYTE> status)
        : cNetObject(name, 4, false, false), mAnswer(answer), mStatus(std::move(status))
    {
    }
    // Unregisters here, before the members go, so that no message can reach an object whose mutex
    // and traffic list are already destroyed. TearDown holds the same lock when it clears the
    // objects, so the lock has to allow nesting on one thread.
    ~cProcessingObject() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }
    // Handles the four get-status and set-status methods, with and without flags, and leaves other
    // messages to cNetObject. Each of the four is recorded before a reply goes out, so a test that
    // sees the effect of the reply also finds the request in the traffic.
    void EntrypointMessage(cJTNetMessage &message) override
    {
        const UWORD method = message.mMethod;
        if (method != M_ALL_GET_CURRENT_STORE && method != M_ALL_SET_CURRENT_STORE &&
            method != LFMP::M_GET_STATUS_WITH_FLAGS && method != LFMP::M_SET_STATUS_WITH_FLAGS)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        {
            // The scope ends before the reply, so the mutex is not held while sending.
            QMutexLocker lock(&mMutex);
            mTraffic.push_back({message.mConnectionId, message.mSource, method,
                                std::vector<UBYTE>(message.GetDataBuffer(),
                                                   message.GetDataBuffer() + message.GetLength())});
        }
        const bool get = method == M_ALL_GET_CURRENT_STORE || method == LFMP::M_GET_STATUS_WITH_FLAGS;
        // An acknowledgement depends on mAnswerSets alone: even an ANSWER_FAIL object would reply
        // OK to a set.
        if (!get && mAnswerSets)
        {
            // mMessage is reused from reply to reply, so its length is set each time; otherwise an
            // earlier status could leave with the acknowledgement.
            mMessage.SetLength(0);
            SendReply(message.mConnectionId, message.mSource, M_REPLY_OK);
        }
        if (!get || mAnswer == ANSWER_NOTHING)
            return;
        // The length comes first, then the bytes: a status of {0x11, 0x12} gives length 2 and
        // fills positions 0 and 1, while a failure has length 0 and skips the loop.
        mMessage.SetLength(mAnswer == ANSWER_STATUS ? UWORD(mStatus.size()) : 0);
        for (size_t i = 0; mAnswer == ANSWER_STATUS && i < mStatus.size(); ++i)
            mMessage.SetDataBufferUBYTE(mStatus[i], int(i));
        SendReply(message.mConnectionId, message.mSource, mAnswer == ANSWER_STATUS ? M_REPLY_OK : M_REPLY_FAIL);
    }
    // Returns a copy taken under the mutex, so the caller can index it while more messages arrive.
    std::vector<sReceived> StatusTraffic()
    {
        QMutexLocker lock(&mMutex);
        return mTraffic;
    }

    // Some objects acknowledge a set-status too.
    bool mAnswerSets = false;

private:
    eAnswer mAnswer;
    std::vector<UBYTE> mStatus;
    // Guards mTraffic, which the dispatch thread fills and the test thread reads.
    QMutex mMutex;
    std::vector<sReceived> mTraffic;
};

// The client on a running core beside a recording stand-in for the
// surface's library file manager.
class LibraryManagerClientTest : public testing::Test
{
protected:
    // Leaves each test with a client that has found its manager and with the core settled, so that
    // start-up traffic is not mistaken for the test's own.
    void SetUp() override
    {
        {
            cSyscallPollLocker lock;
            mManager = std::make_unique<cProbe>(LFMP::OBJECT_NAME, LFMP::NUMBER_OF_PARAMETERS);
            mClient = MakeNetObject<cLibraryManagerClient>(std::string());
        }
        // The lock above must be released by now, because the look-up's answer needs the dispatch
        // thread.
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mClient->IsManagerFound(); }));
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // The objects go while the core still runs, and under one lock, so nothing is dispatched
    // between one removal and the next.
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mObjects.clear();
        mClient.reset();
        mManager.reset();
    }
    // The name is what a store or recall must use to reach the object. The reference stays valid
    // when more objects are added, since the vector moves the pointers and not the objects.
    cProcessingObject &AddObject(const char *name, eAnswer answer, std::vector<UBYTE> status = {})
    {
        cSyscallPollLocker lock;
        mObjects.push_back(std::make_unique<cProcessingObject>(name, answer, std::move(status)));
        return *mObjects.back();
    }
    // Sends with the probe's handle as source, so that the message comes from the manager the
    // client found.
    bool FromManager(UWORD method, const std::vector<UBYTE> &payload)
    {
        return cCoreRunner::Post(mClient->GetHandle(), method, payload, mManager->GetHandle());
    }
    // Keeps the methods from NON_PARAMETER_BASE up, in order of arrival, so that lower-numbered
    // parameter traffic does not upset the exact counts in the tests.
    std::vector<sReceived> ManagerGot()
    {
        std::vector<sReceived> got;
        for (const sReceived &r : mManager->Received())
            if (r.mMethod >= NON_PARAMETER_BASE)
                got.push_back(r);
        return got;
    }
    // Ticks until the command queue is empty.
    bool RunCommands(int ticks = 400)
    {
        // The limit turns a stuck queue into a failed test instead of an endless loop.
        for (int i = 0; i < ticks && mClient->QueuedCommandCount() > 0; ++i)
            if (!cCoreRunner::Tick())
                return false;
        // One more tick after the queue is empty lets out library messages that the last command
        // left waiting.
        return mClient->QueuedCommandCount() == 0 && cCoreRunner::Tick();
    }

    // Declared first and so destroyed last, after the net objects that depend on it.
    cCoreRunner mCore;
    std::unique_ptr<cProbe> mManager;
    tNetObjectPtr<cLibraryManagerClient> mClient;
    std::vector<std::unique_ptr<cProcessingObject>> mObjects;
};

TEST_F(LibraryManagerClientTest, TheSyncOfferAsksForEveryStoreAndTheLibrariesArriveInOrder)
{
    QSignalSpy changed(mClient.get(), &cLibraryManagerClient::LibraryChangedSignal);
    ASSERT_TRUE(FromManager(LFMP::P_PRESENCE, {}));
    const std::vector<sReceived> asked = ManagerGot();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].mMethod, LFMP::M_REQUEST_FACTORY);
    EXPECT_EQ(asked[1].mMethod, LFMP::M_REQUEST_USER);
    EXPECT_EQ(asked[2].mMethod, LFMP::M_REQUEST_USB);

    ASSERT_TRUE(FromManager(LFMP::M_FACTORY_LIBRARY, LibraryBytes("Warm", LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_COMP, {{1}})));
    // Clearing a store that is already empty still signals a change, which is the second of the
    // six counted below.
    ASSERT_TRUE(FromManager(LFMP::P_USER_CLEARED, {}));
    ASSERT_TRUE(FromManager(LFMP::P_USER_CREATE, LibraryBytes("Zed", LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP, {{2}})));
    ASSERT_TRUE(FromManager(LFMP::P_USER_CREATE, LibraryBytes("Alto", LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE, {{3}, {4}})));
    ASSERT_TRUE(FromManager(LFMP::P_USB_CREATE, LibraryBytes("Stick", LIBRARY_LOCATION_USB, LIBRARY_TYPE_PEQ, {{5}})));
    // A held key replaces its blocks.
    ASSERT_TRUE(FromManager(LFMP::P_USER_CREATE, LibraryBytes("Zed", LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP, {{9}})));

    EXPECT_EQ(Names(mClient->GetLibrariesList(LIBRARY_LOCATION_FACTORY)), QStringList{"Warm"});
    // Libraries stay in order of arrival, not by name: "Zed" is before "Alto", and keeps its place
    // when its blocks are replaced.
    EXPECT_EQ(Names(mClient->GetLibrariesList(LIBRARY_LOCATION_USER)), (QStringList{"Zed", "Alto"}));
    EXPECT_EQ(Names(mClient->GetLibrariesList(LIBRARY_LOCATION_USB)), QStringList{"Stick"});
    EXPECT_EQ(mClient->GetCopyOfLibraryDataList({"Zed", LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP}),
              (QList<QList<UBYTE>>{{9}}));
    ASSERT_EQ(changed.size(), 6);
    // One signal for each message: factory, user cleared, "Zed", "Alto", USB "Stick", then "Zed"
    // again, which gives 0, 1, 1, 1, 2, 1.
    const int locations[] = {0, 1, 1, 1, 2, 1};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(changed[i][0].value<eLibraryLocation>(), locations[i]) << i;
}

TEST_F(LibraryManagerClientTest, BadLibraryMessagesAreRefusedAndLeaveTheListsAsTheyWere)
{
    // A valid library goes in first, so that a bad message which cleared or changed the list would
    // show.
    ASSERT_TRUE(FromManager(LFMP::P_USER_CREATE, LibraryBytes("Keep", LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP, {{1}})));
    std::vector<UBYTE> unterminated = LibraryBytes("Bad", LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP, {{1}});
    // Fills the whole name field, leaving no terminating zero inside it.
    for (int i = 0; i < cLibraryData::NAME_FIELD_LENGTH; ++i)
        unterminated[size_t(i)] = 'x';
    std::vector<UBYTE> longBlock = LibraryBytes("Bad", LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP, {{1}});
    // Raises the second byte of the block area to 200, though the message holds just the one data
    // byte from {{1}}.
    longBlock[size_t(cLibraryData::BLOCKS_OFFSET + 1)] = 200;
    std::vector<UBYTE> badLocation = LibraryBytes("Bad", LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP, {{1}});
    // The locations in use are 0 to 2, so 7 is out of range.
    badLocation[size_t(cLibraryData::LOCATION_OFFSET)] = 7;
    // Names the library that is held, so that a delete accepted one byte short would empty the
    // list.
    std::vector<UBYTE> shortDelete = LibraryBytes("Keep", LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP, {});
    shortDelete.resize(LFMP::DELETE_LENGTH - 1);
    std::vector<UBYTE> shortRename(LFMP::RENAME_LENGTH - 1, 0);
    const struct
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    } rows[] = {{LFMP::P_USER_CREATE, unterminated}, {LFMP::P_USER_CREATE, longBlock},
                {LFMP::P_USER_CREATE, badLocation},  {LFMP::P_USER_CREATE, {1, 2}},
                {LFMP::P_USER_DELETE, shortDelete},  {LFMP::P_USER_RENAME, shortRename}};
    for (const auto &row : rows)
    {
        // Delivery itself succeeds for a refused message; the refusal shows in the unchanged list.
        ASSERT_TRUE(FromManager(row.mMethod, row.mPayload));
        EXPECT_EQ(Names(mClient->GetLibrariesList(LIBRARY_LOCATION_USER)), QStringList{"Keep"}) << row.mMethod;
    }
    // A location out of range gives an empty list when asked for directly, too.
    EXPECT_TRUE(mClient->GetLibrariesList(eLibraryLocation(7)).isEmpty());
}

TEST_F(LibraryManagerClientTest, ChangesLeaveOnOneTickInTheOrderMadeAndMovesSignalBothLocations)
{
    const sLibraryKey vox("Vox", LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP);
    ASSERT_TRUE(FromManager(LFMP::P_USER_CREATE, LibraryBytes("Vox", LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP, {{1, 2}})));
    ASSERT_TRUE(FromManager(LFMP::P_USER_CREATE, LibraryBytes("Kick", LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP, {{3}})));
    mManager->Clear();

    // Edits change the client's lists at once and send later. That is why the copy below finds
    // "Lead" straight after the rename, and why "Vox" is then not found.
    mClient->DeleteLibrary({"Kick", LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP});
    EXPECT_EQ(mClient->ReNameLibrary(vox, QStringLiteral("Lead")), cLibraryManagerClient::LIBRARY_COPY_OK);
    const sLibraryKey lead("Lead", LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP);
    EXPECT_EQ(mClient->CopyLibrary(lead, LIBRARY_LOCATION_USB), cLibraryManagerClient::LIBRARY_COPY_OK);
    // The first copy already put a "Lead" of this type on USB.
    EXPECT_EQ(mClient->CopyLibrary(lead, LIBRARY_LOCATION_USB), cLibraryManagerClient::LIBRARY_COPY_NOT_UNIQUE);
    EXPECT_EQ(mClient->CopyLibrary(vox, LIBRARY_LOCATION_USB), cLibraryManagerClient::LIBRARY_COPY_NOT_FOUND);
    // Settling without a tick gives a message sent too early the chance to arrive and be seen.
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(ManagerGot().empty()) << "nothing leaves before the tick";

    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> sent = ManagerGot();
    // The delete, the rename and the first copy; the two refused copies send nothing.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].mMethod, LFMP::P_USER_DELETE);
    EXPECT_EQ(sent[0].mPayload.size(), size_t(LFMP::DELETE_LENGTH));
    EXPECT_EQ(sent[1].mMethod, LFMP::P_USER_RENAME);
    ASSERT_EQ(sent[1].mPayload.size(), size_t(LFMP::RENAME_LENGTH));
    EXPECT_EQ(sent[1].mPayload[0], 'V');
    EXPECT_EQ(sent[1].mPayload[LFMP::RENAME_NEW_NAME_OFFSET], 'L');
    EXPECT_EQ(sent[1].mPayload[LFMP::RENAME_NEW_LOCATION_OFFSET], LIBRARY_LOCATION_USER);
    // A copy goes out as a create for the target location, with that location written into the
    // library's data.
    EXPECT_EQ(sent[2].mMethod, LFMP::P_USB_CREATE);
    EXPECT_EQ(sent[2].mPayload[cLibraryData::LOCATION_OFFSET], LIBRARY_LOCATION_USB);

    // The manager moves "Lead" from user to USB under a new name.
    QSignalSpy changed(mClient.get(), &cLibraryManagerClient::LibraryChangedSignal);
    // The zero fill ends both names, since just their letters are copied in: 4 for "Lead" and 5
    // for "Moved".
    std::vector<UBYTE> move(LFMP::RENAME_LENGTH, 0);
    const char *oldName = "Lead";
    const char *newName = "Moved";
    std::copy(oldName, oldName + 4, move.begin());
    move[cLibraryData::LOCATION_OFFSET] = LIBRARY_LOCATION_USER;
    move[cLibraryData::TYPE_OFFSET] = LIBRARY_TYPE_COMP;
    std::copy(newName, newName + 5, move.begin() + LFMP::RENAME_NEW_NAME_OFFSET);
    move[LFMP::RENAME_NEW_LOCATION_OFFSET] = LIBRARY_LOCATION_USB;
    ASSERT_TRUE(FromManager(LFMP::P_USER_RENAME, move));
    // The location that lost the library is signalled before the one that gained it.
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed[0][0].value<eLibraryLocation>(), LIBRARY_LOCATION_USER);
    EXPECT_EQ(changed[1][0].value<eLibraryLocation>(), LIBRARY_LOCATION_USB);
    EXPECT_TRUE(mClient->GetLibrariesList(LIBRARY_LOCATION_USER).isEmpty());
    // This "Lead" is the earlier USB copy. Location is part of the key, so the move took the user
    // library and left the copy alone.
    EXPECT_EQ(Names(mClient->GetLibrariesList(LIBRARY_LOCATION_USB)), (QStringList{"Lead", "Moved"}));
}

TEST_F(LibraryManagerClientTest, FactoryLibrariesAreChangedOnlyHereAndTheUserStoreHasALimit)
{
    ASSERT_TRUE(FromManager(LFMP::M_FACTORY_LIBRARY, LibraryBytes("Warm", LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_COMP, {{1}})));
    ASSERT_TRUE(FromManager(LFMP::M_FACTORY_LIBRARY, LibraryBytes("Cold", LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_COMP, {{1}})));
    mManager->Clear();
    mClient->DeleteLibrary({"Warm", LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_COMP});
    EXPECT_EQ(mClient->ReNameLibrary({"Cold", LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_COMP}, QStringLiteral("Ice")),
              cLibraryManagerClient::LIBRARY_COPY_OK);
    // Changes leave on a tick, so the empty list below means that factory edits are not sent at
    // all.
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(ManagerGot().empty());
    EXPECT_EQ(Names(mClient->GetLibrariesList(LIBRARY_LOCATION_FACTORY)), QStringList{"Ice"});

    // Fills the user store to one below its limit, where there is still room; the next library
    // takes the last place.
    for (int i = 0; i < LFMP::MAX_USER_LIBRARIES - 1; ++i)
        ASSERT_TRUE(mClient->AddLibrary(new cLibraryData(QString::number(i), LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP)));
    EXPECT_TRUE(mClient->GetLocalLibraryMemoryFree());
    ASSERT_TRUE(mClient->AddLibrary(new cLibraryData(QStringLiteral("last"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP)));
    EXPECT_FALSE(mClient->GetLocalLibraryMemoryFree());
}

// A store reads each block from its object, one request after the other's
// reply, and sends the library after each block.
TEST_F(LibraryManagerClientTest, AStoreAsksEachObjectInTurnAndSendsTheLibraryAfterEachBlock)
{
    // Blocks are stored in the order of the names given to CreateLibrary, so the gate's bytes
    // become the first block and the side chain's the second.
    cProcessingObject &gate = AddObject("Input 1 Gate", ANSWER_STATUS, {0x11, 0x12});
    cProcessingObject &side = AddObject("Input 1 Side Chain", ANSWER_STATUS, {0x21});
    QSignalSpy changed(mClient.get(), &cLibraryManagerClient::LibraryChangedSignal);
    const sLibraryKey vox("Vox", LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE);
    // Without flags the objects get the plain get-status with an empty payload.
    mClient->CreateLibrary(vox, {"Input 1 Gate", "Input 1 Side Chain"}, {});
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return gate.StatusTraffic().size() == 1; }));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return side.StatusTraffic().size() == 1; }));
    ASSERT_TRUE(RunCommands());
    EXPECT_EQ(gate.StatusTraffic()[0].mMethod, M_ALL_GET_CURRENT_STORE);
    EXPECT_TRUE(gate.StatusTraffic()[0].mPayload.empty());
    EXPECT_EQ(mClient->GetCopyOfLibraryDataList(vox), (QList<QList<UBYTE>>{{0x11, 0x12}, {0x21}}));
    // One signal for each block stored.
    EXPECT_EQ(changed.size(), 2);
    const std::vector<sReceived> sent = ManagerGot();
    ASSERT_EQ(sent.size(), 2u) << "one add after each block";
    EXPECT_EQ(sent[0].mMethod, LFMP::P_USER_CREATE);
    EXPECT_EQ(sent[1].mMethod, LFMP::P_USER_CREATE);
    // The second message carries the whole library, not just the block that was added.
    const std::vector<UBYTE> both = LibraryBytes("Vox", LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE, {{0x11, 0x12}, {0x21}});
    EXPECT_EQ(sent[1].mPayload, both);

    // A recall writes one stored block back, flags first.
    mClient->RecallObjectFromLibrary(vox, LIBRARY_OBJECT_GATE, QStringLiteral("Input 1 Gate"), {true, false});
    // LIBRARY_OBJECT_GATE picks the first block: {true, false} becomes 1, 0, and 0x11, 0x12
    // follow. The side chain's 0x21 is not sent.
    ASSERT_TRUE(RunCommands());
    const std::vector<sReceived> traffic = gate.StatusTraffic();
    ASSERT_EQ(traffic.size(), 2u);
    EXPECT_EQ(traffic[1].mMethod, LFMP::M_SET_STATUS_WITH_FLAGS);
    EXPECT_EQ(traffic[1].mPayload, (std::vector<UBYTE>{1, 0, 0x11, 0x12}));
}

// A refusing object drops its library, a silent one times out, and a
// missing one is skipped; the commands behind each still run.
TEST_F(LibraryManagerClientTest, ObjectsThatRefuseStaySilentOrAreMissingDoNotStopTheQueue)
{
    cProcessingObject &refusing = AddObject("Refusing", ANSWER_FAIL);
    cProcessingObject &silent = AddObject("Silent", ANSWER_NOTHING);
    cProcessingObject &good = AddObject("Good", ANSWER_STATUS, {5});
    const sLibraryKey refused("Refused", LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP);
    const sLibraryKey quiet("Quiet", LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE);
    {
        // The dispatch thread starts on the queue as soon as it may: counted
        // under its lock, nothing has left the queue yet.
        cSyscallPollLocker lock;
        // Flags given to a store go out with the request, which makes it a get-status with flags
        // and the payload {1, 0}.
        mClient->CreateLibrary(refused, {"Refusing"}, {true, false});
        mClient->CreateLibrary(quiet, {"Silent", "Nobody Here"}, {});
        mClient->CreateLibrary({"Fine", LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP}, {"Good"}, {});
        // One command for each object name: 1 + 2 + 1.
        EXPECT_EQ(mClient->QueuedCommandCount(), 4);
    }
    ASSERT_TRUE(RunCommands());
    ASSERT_EQ(refusing.StatusTraffic().size(), 1u);
    EXPECT_EQ(refusing.StatusTraffic()[0].mMethod, LFMP::M_GET_STATUS_WITH_FLAGS);
    EXPECT_EQ(refusing.StatusTraffic()[0].mPayload, (std::vector<UBYTE>{1, 0}));
    // One request and no second try after the time-out.
    EXPECT_EQ(silent.StatusTraffic().size(), 1u);
    EXPECT_EQ(good.StatusTraffic().size(), 1u);
    // The silent object's library goes the way of a refused one.
    EXPECT_EQ(Names(mClient->GetLibrariesList(LIBRARY_LOCATION_USER)), QStringList{"Fine"});
    EXPECT_EQ(mClient->GetCopyOfLibraryDataList({"Fine", LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP}),
              (QList<QList<UBYTE>>{{5}}));
    EXPECT_EQ(mClient->GetState(), cLibraryManagerClient::STATE_IDLE);
}

TEST_F(LibraryManagerClientTest, CommandsThatCannotRunQueueNothing)
{
    const sLibraryKey vox("Vox", LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE);
    // A gate library takes two objects. With one name the library is listed, but no command is
    // queued to fill it.
    mClient->CreateLibrary(vox, {"Only One"}, {});
    EXPECT_EQ(mClient->QueuedCommandCount(), 0);
    EXPECT_EQ(Names(mClient->GetLibrariesList(LIBRARY_LOCATION_USER)), QStringList{"Vox"});
    // The number of names fits now, but "Vox" is already held, so nothing is queued.
    mClient->CreateLibrary(vox, {"A", "B"}, {});
    EXPECT_EQ(mClient->QueuedCommandCount(), 0);
    // No block was ever stored for "Vox", so there is nothing to write back.
    mClient->RecallObjectFromLibrary(vox, LIBRARY_OBJECT_GATE, QStringLiteral("A"), {});
    EXPECT_EQ(mClient->QueuedCommandCount(), 0);
    // Counted under the dispatch thread's lock, before it can take the
    // one command that may run.
    cSyscallPollLocker lock;
    // Six names give one command, so the queue is not simply as long as the name list.
    mClient->CreateLibrary({"Mix", LIBRARY_LOCATION_USER, LIBRARY_TYPE_MIX}, {"", "", "C", "", "", ""}, {});
    EXPECT_EQ(mClient->QueuedCommandCount(), 1);
}
// A set-status acknowledgement arrives while the next command's look-up is
// out; it is not taken for that look-up's answer.
TEST_F(LibraryManagerClientTest, AnObjectsAcknowledgementIsNotTakenForTheNextLookUpsAnswer)
{
    cProcessingObject &echo = AddObject("Echo", ANSWER_STATUS, {4, 2});
    echo.mAnswerSets = true;
    const sLibraryKey key("Echoes", LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP);
    // Stores {4, 2} first, so that the recall has a block to send.
    mClient->CreateLibrary(key, {"Echo"}, {});
    ASSERT_TRUE(RunCommands());
    mClient->RecallObjectFromLibrary(key, LIBRARY_OBJECT_COMPRESSOR, QStringLiteral("Echo"), {});
    const sLibraryKey other("Other", LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP);
    // Queued right behind the recall, so its look-up is out when Echo acknowledges. If that OK
    // were taken for the look-up's answer, Echo would get another get-status and the traffic would
    // be 3.
    mClient->CreateLibrary(other, {"Nobody Here"}, {});
    ASSERT_TRUE(RunCommands());
    const std::vector<sReceived> traffic = echo.StatusTraffic();
    ASSERT_EQ(traffic.size(), 2u) << "a get-status, then the recall's set-status, and no second get-status";
    EXPECT_EQ(traffic[1].mMethod, M_ALL_SET_CURRENT_STORE);
    EXPECT_EQ(traffic[1].mPayload, (std::vector<UBYTE>{4, 2}));
    // The missing object's block stays empty; the library stays.
    EXPECT_EQ(mClient->GetCopyOfLibraryDataList(other), (QList<QList<UBYTE>>{{}}));
}

// A store asked for while the manager's own look-up is still out waits for
// it instead of being dropped.
TEST_F(LibraryManagerClientTest, AStoreAskedBeforeTheManagerIsFoundRunsOnceItIs)
{
    cProcessingObject &good = AddObject("Good", ANSWER_STATUS, {5});
    {
        // Held from the new client's creation until the store is asked for, so the look-up cannot
        // be answered in between.
        cSyscallPollLocker lock;
        mClient.reset();
        mClient = MakeNetObject<cLibraryManagerClient>(std::string());
        ASSERT_TRUE(mClient->IsSeeking());
        mClient->CreateLibrary({"Early", LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP}, {"Good"}, {});
    }
    ASSERT_TRUE(RunCommands());
    EXPECT_EQ(good.StatusTraffic().size(), 1u);
    EXPECT_EQ(mClient->GetCopyOfLibraryDataList({"Early", LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP}),
              (QList<QList<UBYTE>>{{5}}));
}
// A sync offered before the manager's look-up has answered is answered
// when it does.
TEST_F(LibraryManagerClientTest, ASyncOfferedBeforeTheLookUpAnswersIsSentWhenItDoes)
{
    {
        cSyscallPollLocker lock;
        mClient.reset();
        // Drops what the first client sent, so that the three requests counted below come from the
        // new one.
        mManager->Clear();
        mClient = MakeNetObject<cLibraryManagerClient>(std::string());
        ASSERT_FALSE(mClient->IsManagerFound());
        // Sent under the same lock, so the client cannot have handled the look-up's answer before
        // the offer is on its way.
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, mClient->GetHandle(), mManager->GetHandle(),
                                           LFMP::P_PRESENCE, {}));
    }
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return ManagerGot().size() >= 3; }));
    const std::vector<sReceived> asked = ManagerGot();
    // The wait ends at three or more; this also catches a request sent twice by then.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].mMethod, LFMP::M_REQUEST_FACTORY);
    EXPECT_EQ(asked[2].mMethod, LFMP::M_REQUEST_USB);
}
} // namespace
