/*
 * Tests cShowManagerClient against a recording probe registered as the show file manager. Calls on
 * the client put requests in a queue that leaves on a tick once the manager has been found, while
 * a few requests go out at once; the tests check methods, order and byte layout. In the other
 * direction, notices posted as the manager feed the client's show lists and signals. The
 * partial-recall setting lives in a file, so the fixture points the process-wide service paths at
 * a temporary folder before a client is made and restores them after it is gone.
 */
#include "QVTCommon/TouchScreen/UIManagers/ShowManagerClient.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/Protocol/ShowFileManagerProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
namespace SFM = ShowFileManagerProtocol;

// Lets sShowKey write itself into a message and copies out only the payload. The method given
// there is not part of the result, so the same bytes also serve for P_SHOW_REMOVED.
std::vector<UBYTE> KeyBytes(const QString &name, eShowLocation location)
{
    cJTNetMessage message;
    sShowKey(name, location, 12, QStringLiteral("2026-12-19 20:00")).PutShowKeyInMessage(message, SFM::P_SHOW_ADDED);
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

// Keeps the order of the keys, so a comparison checks the sorting as well as the content.
QStringList Names(const QList<sShowKey> &keys)
{
    QStringList names;
    for (const sShowKey &key : keys)
        names << key.mName;
    return names;
}

// The client on a running core, linked to a recording stand-in for the
// surface's show file manager; the partial-recall file in a folder of its own.
class ShowManagerClientTest : public testing::Test
{
protected:
    // Must run before a client is made, because the client reads the partial-recall file, or
    // creates it, when it starts. The former paths are kept for TearDown, since they are shared by
    // the whole process.
    void SetUp() override
    {
        mPaths = GetServicePaths();
        sServicePaths paths = mPaths;
        paths.mPartialRecallFilePath = PartialRecallPath();
        SetServicePaths(paths);
    }
    void TearDown() override
    {
        {
            // The client goes first, then the manager it is linked to. The inner block gives the
            // lock back before the paths are restored, by which time no client is left to use
            // them.
            cSyscallPollLocker lock;
            mClient.reset();
            mManager.reset();
        }
        SetServicePaths(mPaths);
    }
    // Only names the file. It does not exist until a client creates it, which the partial-recall
    // test relies on.
    QString PartialRecallPath() const { return mDir.filePath(QStringLiteral("PartialRecallEnabled.dat")); }
    void MakeManager()
    {
        cSyscallPollLocker lock;
        mManager = std::make_unique<cProbe>(SFM::OBJECT_NAME, SFM::NUMBER_OF_PARAMETERS);
    }
    // Waits until the manager is found, so MakeManager has to come first; without a manager the
    // ASSERT fails after the wait.
    void MakeClient()
    {
        {
            cSyscallPollLocker lock;
            mClient = MakeNetObject<cShowManagerClient>(std::string(), nullptr);
        }
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mClient->IsManagerFound(); }));
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // The requests the manager has had (the core's own methods left out).
    std::vector<sReceived> Requests()
    {
        std::vector<sReceived> requests;
        for (const sReceived &r : mManager->Received())
            if (r.mMethod >= NON_PARAMETER_BASE)
                requests.push_back(r);
        return requests;
    }
    // The manager's handle is given as the source, so the client sees a notice from the object it
    // is linked to. Both must exist.
    bool Post(UWORD method, const std::vector<UBYTE> &payload)
    {
        return cCoreRunner::Post(mClient->GetHandle(), method, payload, mManager->GetHandle());
    }

    // The core and the folder are declared before the client, so both are destroyed after it.
    cCoreRunner mCore;
    QTemporaryDir mDir;
    sServicePaths mPaths;
    std::unique_ptr<cProbe> mManager;
    tNetObjectPtr<cShowManagerClient> mClient;
};

// Queues seven requests, checks that none leaves without a tick, then compares order, length and
// selected bytes with a table.
TEST_F(ShowManagerClientTest, RequestsLeaveOnTheNextTickInTheOrderAskedWithTheirLayouts)
{
    MakeManager();
    ASSERT_NO_FATAL_FAILURE(MakeClient());
    const sShowKey gig(QStringLiteral("Gig"), SHOW_LOCATION_USER, 0, QString());
    mClient->CreateShow(gig);
    mClient->CreateShow(sShowKey(QStringLiteral("Encore"), SHOW_LOCATION_USER, 0, QString()));
    mClient->RecallShow(gig, true, false);
    mClient->RenameShow(gig, QStringLiteral("Gig 2"));
    mClient->CopyShow(gig, SHOW_COPY_ACTION_DUPLICATE);
    mClient->DeleteShow(gig);
    mClient->SendCopyAllShowsMessage(SHOW_LOCATION_USB, true);
    ASSERT_TRUE(cCoreRunner::Settle());
    // Settle lets messages already on their way arrive but runs no tick, so the queue has to be
    // intact here.
    EXPECT_TRUE(Requests().empty()) << "nothing goes out before the tick";

    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> sent = Requests();
    struct sRow
    {
        UWORD mMethod;
        size_t mLength;
        const char *mName;
    };
    // A show key takes 41 bytes, with its name at byte 0 and its location at byte 17. The other
    // requests add to it: recall two flags (43), rename a 17-byte name (58) and copy four bytes
    // (45). Copying all shows uses the plain copy method with "*d" in place of a name.
    const sRow rows[] = {{SFM::M_STORE, 41, "Gig"},  {SFM::M_STORE, 41, "Encore"}, {SFM::M_RECALL, 43, "Gig"},
                         {SFM::M_RENAME, 58, "Gig"}, {SFM::M_COPY, 45, "Gig"},     {SFM::M_DELETE, 41, "Gig"},
                         {SFM::M_COPY, 45, "*d"}};
    // An ASSERT, because the loop and the fixed indexes below read past the end if a request is
    // missing.
    ASSERT_EQ(sent.size(), std::size(rows));
    for (size_t i = 0; i < sent.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i].mMethod, rows[i].mMethod);
        ASSERT_EQ(sent[i].mPayload.size(), rows[i].mLength);
        EXPECT_STREQ(reinterpret_cast<const char *>(sent[i].mPayload.data()), rows[i].mName);
    }
    EXPECT_EQ(sent[2].mPayload[41], 1) << "legacy";
    EXPECT_EQ(sent[2].mPayload[42], 0) << "partial";
    EXPECT_STREQ(reinterpret_cast<const char *>(sent[3].mPayload.data() + 41), "Gig 2");
    EXPECT_EQ(sent[4].mPayload[41], UBYTE(SHOW_COPY_ACTION_DUPLICATE));
    // The copy of all shows has no single show to name; its key carries the location that was
    // passed in.
    EXPECT_EQ(sent[6].mPayload[17], UBYTE(SHOW_LOCATION_USB));

    // A second tick on an empty record proves that sent requests have left the queue and are not
    // repeated.
    mManager->Clear();
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(Requests().empty()) << "the next tick sends nothing";
}

// Separates the two ways out: the create waits in the queue, while the sync answer, the cancel and
// the disk space query pass it without a tick.
TEST_F(ShowManagerClientTest, TheSyncOfferIsAnsweredAtOnceAndTheDirectRequestsDoNotWaitForATick)
{
    MakeManager();
    ASSERT_NO_FATAL_FAILURE(MakeClient());
    mClient->CreateShow(sShowKey(QStringLiteral("Queued"), SHOW_LOCATION_USER, 0, QString()));
    ASSERT_TRUE(Post(SFM::P_NEW_LINK, {}));
    mClient->CancelPendingTasks();
    mClient->SendDiskSpaceQuery();
    ASSERT_TRUE(cCoreRunner::Settle());
    std::vector<sReceived> sent = Requests();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].mMethod, SFM::M_SYNCHRONISE);
    EXPECT_TRUE(sent[0].mPayload.empty());
    EXPECT_EQ(sent[1].mMethod, SFM::P_CANCEL_COPIES);
    // A cancel concerns no particular show, but the message still has a full 41-byte key, filled
    // with the name "InvalidShow" and the invalid location.
    ASSERT_EQ(sent[1].mPayload.size(), 41u);
    EXPECT_STREQ(reinterpret_cast<const char *>(sent[1].mPayload.data()), "InvalidShow");
    EXPECT_EQ(sent[1].mPayload[17], UBYTE(SHOW_LOCATION_INVALID));
    EXPECT_EQ(sent[2].mMethod, SFM::M_DISK_SPACE);
    EXPECT_TRUE(sent[2].mPayload.empty());
    // The waiting request is a create. Copies in the queue are treated differently, as the test of
    // the cancel at the end shows.
    EXPECT_EQ(mClient->QueuedTaskCount(), 1) << "the cancel leaves the client's own queue alone";
    mManager->Clear();
    ASSERT_TRUE(cCoreRunner::Tick());
    sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, SFM::M_STORE);
}

// The look-up is made again while the manager is missing, and the queued
// requests wait for it instead of going nowhere.
TEST_F(ShowManagerClientTest, RequestsMadeBeforeTheManagerExistsWaitForItsLookUp)
{
    {
        // Made by hand, since MakeClient would wait for a manager that does not exist yet.
        cSyscallPollLocker lock;
        mClient = MakeNetObject<cShowManagerClient>(std::string(), nullptr);
    }
    mClient->CreateShow(sShowKey(QStringLiteral("Early"), SHOW_LOCATION_USER, 0, QString()));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !mClient->IsSeeking(); }));
    // A registration tick with no manager present: the renewed look-up finds nothing, and the
    // queued request must survive it.
    SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
    EXPECT_FALSE(mClient->IsManagerFound());
    EXPECT_EQ(mClient->QueuedTaskCount(), 1);

    MakeManager();
    ASSERT_TRUE(cCoreRunner::WaitFor(
        [&] {
            // Each poll sends one more registration tick, so the client looks again until the
            // manager answers and the request arrives. Several ticks may pass, yet the create must
            // be sent once only.
            SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
            return !Requests().empty();
        },
        WaitLimits::ConditionMs()))
        << "the look-up was not made again";
    const std::vector<sReceived> sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, SFM::M_STORE);
    EXPECT_STREQ(reinterpret_cast<const char *>(sent[0].mPayload.data()), "Early");
}

TEST_F(ShowManagerClientTest, ListsAreSortedWithoutCaseHoldEachShowOnceAndSignalEveryChange)
{
    MakeManager();
    ASSERT_NO_FATAL_FAILURE(MakeClient());
    QSignalSpy changed(mClient.get(), &cShowManagerClient::ShowsChanged);
    // The spy counts the signals; this list keeps the location each one carried.
    std::vector<eShowLocation> locations;
    QObject::connect(mClient.get(), &cShowManagerClient::ShowsChanged, mClient.get(),
                     [&](eShowLocation location) { locations.push_back(location); }, Qt::DirectConnection);
    for (const char *name : {"beta", "Alpha", "charlie"})
        ASSERT_TRUE(Post(SFM::P_SHOW_ADDED, KeyBytes(QString::fromLatin1(name), SHOW_LOCATION_USER)));
    EXPECT_EQ(Names(mClient->GetShowsList(SHOW_LOCATION_USER)), (QStringList{"Alpha", "beta", "charlie"}));
    EXPECT_EQ(changed.count(), 3);

    // Same name and same location, so it is the same show and the list is unchanged. The same name
    // in another location, posted next, is a show of its own.
    ASSERT_TRUE(Post(SFM::P_SHOW_ADDED, KeyBytes(QStringLiteral("beta"), SHOW_LOCATION_USER)));
    EXPECT_EQ(changed.count(), 3) << "a repeated announcement signals nothing";
    ASSERT_TRUE(Post(SFM::P_SHOW_ADDED, KeyBytes(QStringLiteral("beta"), SHOW_LOCATION_INTERNAL)));
    EXPECT_EQ(Names(mClient->GetShowsList(SHOW_LOCATION_INTERNAL)), QStringList{"beta"});
    EXPECT_EQ(mClient->GetShowsList(SHOW_LOCATION_USER).size(), 3);

    // GetShows appends and does not clear the caller's list: two calls with three shows each give
    // six. A caller that reuses a list must empty it first.
    QList<sShowKey> twice;
    mClient->GetShows(twice, SHOW_LOCATION_USER);
    mClient->GetShows(twice, SHOW_LOCATION_USER);
    EXPECT_EQ(twice.size(), 6);

    // Counting starts afresh: the unknown show, Alpha and the clearing of the location give one
    // signal each, three in all.
    changed.clear();
    ASSERT_TRUE(Post(SFM::P_SHOW_REMOVED, KeyBytes(QStringLiteral("nobody"), SHOW_LOCATION_USER)));
    EXPECT_EQ(changed.count(), 1) << "a delete notice always signals";
    ASSERT_TRUE(Post(SFM::P_SHOW_REMOVED, KeyBytes(QStringLiteral("Alpha"), SHOW_LOCATION_USER)));
    EXPECT_EQ(Names(mClient->GetShowsList(SHOW_LOCATION_USER)), (QStringList{"beta", "charlie"}));
    ASSERT_TRUE(Post(SFM::P_CLEAR_LOCATION, {UBYTE(SHOW_LOCATION_USER)}));
    EXPECT_TRUE(mClient->GetShowsList(SHOW_LOCATION_USER).isEmpty());
    EXPECT_EQ(changed.count(), 3);
    // back() on an empty vector is undefined, hence the ASSERT.
    ASSERT_FALSE(locations.empty());
    EXPECT_EQ(locations.back(), SHOW_LOCATION_USER);
}

// Payloads that are cut short or name a location without a list change
// nothing and signal nothing.
TEST_F(ShowManagerClientTest, ShortPayloadsAndUnknownLocationsAreIgnored)
{
    MakeManager();
    ASSERT_NO_FATAL_FAILURE(MakeClient());
    QSignalSpy changed(mClient.get(), &cShowManagerClient::ShowsChanged);
    QSignalSpy archived(mClient.get(), &cShowManagerClient::ShowArchived);
    QSignalSpy recalled(mClient.get(), &cShowManagerClient::ShowRecalled);
    std::vector<UBYTE> shortKey = KeyBytes(QStringLiteral("Cut"), SHOW_LOCATION_USER);
    // One byte short of the 41 of a full key.
    shortKey.resize(40);
    std::vector<UBYTE> invalid = KeyBytes(QStringLiteral("Nowhere"), SHOW_LOCATION_INVALID);
    // A value outside the named locations. Used as an index unchecked, it would reach past the
    // lists, both when adding and when removing.
    std::vector<UBYTE> beyond = KeyBytes(QStringLiteral("Beyond"), eShowLocation(9));
    struct sRow
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    };
    // Mixes the ways a notice can be unusable: a cut key, a complete key with a location that has
    // no list, a location byte without a list, and payloads with no byte at all.
    const sRow rows[] = {{SFM::P_SHOW_ADDED, shortKey},     {SFM::P_SHOW_ADDED, invalid},
                         {SFM::P_SHOW_ADDED, beyond},       {SFM::P_SHOW_REMOVED, beyond},
                         {SFM::P_CLEAR_LOCATION, {3}},      {SFM::P_CLEAR_LOCATION, {200}},
                         {SFM::P_CLEAR_LOCATION, {}},       {SFM::P_ARCHIVE_COMPLETE, {}},
                         {SFM::P_RECALL_COMPLETE, {}}};
    for (const sRow &row : rows)
        ASSERT_TRUE(Post(row.mMethod, row.mPayload)) << row.mMethod;
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(archived.count(), 0);
    EXPECT_EQ(recalled.count(), 0);
    // Asks for the invalid location too, which must give an empty list like the others.
    for (eShowLocation location : {SHOW_LOCATION_FACTORY, SHOW_LOCATION_USER, SHOW_LOCATION_USB,
                                   SHOW_LOCATION_INVALID, SHOW_LOCATION_INTERNAL})
        EXPECT_TRUE(mClient->GetShowsList(location).isEmpty()) << location;
}

// Listeners can rely on the name having been signalled before the result, so the two signals are
// recorded in one list through direct connections.
TEST_F(ShowManagerClientTest, ARecallNoticeNamesTheShowBeforeItsResultAndRepliesPassTheirByte)
{
    MakeManager();
    ASSERT_NO_FATAL_FAILURE(MakeClient());
    std::vector<std::string> order;
    QObject::connect(mClient.get(), &cShowManagerClient::ShowRecalled, mClient.get(),
                     [&](const QString &name) { order.push_back("recalled " + name.toStdString()); },
                     Qt::DirectConnection);
    QObject::connect(mClient.get(), &cShowManagerClient::ShowRecallComplete, mClient.get(),
                     [&](eShowRecallCompleteResult result) { order.push_back("complete " + std::to_string(result)); },
                     Qt::DirectConnection);
    // A name longer than the field is cut at it.
    std::vector<UBYTE> notice = {1};
    // The notice is a result byte, 1, and then the name, here 19 characters with no closing zero.
    // The client must stop by itself after 16, which leaves "Festival Main St".
    for (char c : std::string("Festival Main Stage"))
        notice.push_back(UBYTE(c));
    ASSERT_TRUE(Post(SFM::P_RECALL_COMPLETE, notice));
    EXPECT_EQ(order, (std::vector<std::string>{"recalled Festival Main St", "complete 1"}));
    EXPECT_EQ(mClient->GetLastRecalledShow(), QStringLiteral("Festival Main St"));

    std::vector<int> stores;
    QObject::connect(mClient.get(), &cShowManagerClient::ShowArchiveResultRecieved, mClient.get(),
                     [&](SFM::eShowArchiveRequestResult result) { stores.push_back(result); }, Qt::DirectConnection);
    QSignalSpy space(mClient.get(), &cShowManagerClient::QueryShowSpaceResponseReceived);
    QSignalSpy progress(mClient.get(), &cShowManagerClient::ArchiveProgressUpdated);
    QSignalSpy cancel(mClient.get(), &cShowManagerClient::CancelPendingResponseReceived);
    // Each reply carries one byte. The store result is passed as its enum value, the disk space 1
    // as true, and the progress 200 unchanged, not limited to 100. The cancel reply is signalled
    // for a 0 as well.
    ASSERT_TRUE(Post(SFM::M_STORE_REPLY, {SFM::ARCHIVE_REQUEST_EXISTS}));
    ASSERT_TRUE(Post(SFM::M_DISK_SPACE_REPLY, {1}));
    ASSERT_TRUE(Post(SFM::P_ARCHIVE_PROGRESS, {200}));
    ASSERT_TRUE(Post(SFM::P_CANCEL_COPIES_REPLY, {0}));
    EXPECT_EQ(stores, std::vector<int>{SFM::ARCHIVE_REQUEST_EXISTS});
    ASSERT_EQ(space.count(), 1);
    EXPECT_TRUE(space.at(0).at(0).toBool());
    ASSERT_EQ(progress.count(), 1);
    EXPECT_EQ(progress.at(0).at(0).value<unsigned char>(), 200);
    EXPECT_EQ(cancel.count(), 1);
}

// Follows the setting through the file: created as off, rewritten when changed, and read again by
// a new client.
TEST_F(ShowManagerClientTest, AMissingPartialRecallFileIsCreatedOffAndTheSettingIsWrittenBack)
{
    MakeManager();
    // Guards the premise: the temporary folder is new, so the file found later can only be the
    // client's work.
    ASSERT_FALSE(QFile::exists(PartialRecallPath()));
    ASSERT_NO_FATAL_FAILURE(MakeClient());
    EXPECT_FALSE(mClient->IsPartialRecallEnabled());
    QFile file(PartialRecallPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("disabled\n"));
    // Closed so that the next open reads the file afresh, after the client has rewritten it.
    file.close();

    mClient->UpdatePartialRecallEnabled(true);
    EXPECT_TRUE(mClient->IsPartialRecallEnabled());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The change is in the file as soon as the call returns; no tick or shutdown is needed to save
    // it. The old text is replaced, not added to.
    EXPECT_EQ(file.readAll(), QByteArray("enabled\n"));
    file.close();

    // A later start reads it back.
    {
        // The first client is destroyed before the second is made, so the setting can reach the
        // new one only through the file. The manager stays and is found again.
        cSyscallPollLocker lock;
        mClient.reset();
    }
    ASSERT_NO_FATAL_FAILURE(MakeClient());
    EXPECT_TRUE(mClient->IsPartialRecallEnabled());
}
} // namespace

// The manager can drop only the copies it holds: the ones still waiting
// here for the next tick go with the cancel, and other requests stay.
TEST_F(ShowManagerClientTest, ACancelDropsTheCopiesNotYetSentAndKeepsTheOtherRequests)
{
    MakeManager();
    ASSERT_NO_FATAL_FAILURE(MakeClient());
    const sShowKey gig(QStringLiteral("Gig"), SHOW_LOCATION_USER, 0, QString());
    // Copies of both kinds stand on either side of a create, so the cancel has to pick them out of
    // the queue and not just empty it or cut off its end.
    mClient->CopyShow(gig, SHOW_COPY_ACTION_OVERWRITE);
    mClient->CreateShow(sShowKey(QStringLiteral("Kept"), SHOW_LOCATION_USER, 0, QString()));
    mClient->CopyShow(sShowKey(QStringLiteral("Two"), SHOW_LOCATION_USER, 0, QString()), SHOW_COPY_ACTION_DUPLICATE);
    mClient->CancelPendingTasks();
    // Of the three queued requests the two copies are gone at once, before any tick.
    EXPECT_EQ(mClient->QueuedTaskCount(), 1);
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> sent = Requests();
    // The cancel comes first because it does not wait for the tick, and the create follows on it.
    // No copy reaches the manager after the cancel.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].mMethod, SFM::P_CANCEL_COPIES);
    EXPECT_EQ(sent[1].mMethod, SFM::M_STORE);
    EXPECT_STREQ(reinterpret_cast<const char *>(sent[1].mPayload.data()), "Kept");
}
