// "Surface Scene Manager" on a running core with a rack scene manager: the
// objects of a surface scene, stores and recalls against echo objects, the
// RTA question to the rack before a recall (answered, unanswered and
// unasked), recalls by role, the undo backup shared between surfaces
// through the rack, the undo of a store, refused header edits, preview and
// the event log.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/SurfaceSoftControlsProtocol.h"
#include "QVTCommon/SceneManager/SceneManagerHarness.h"

#include "QVTCommon/PortBPlusManager.h"
#include "Surface/Core/SurfaceSceneManager/QVTSurfaceSceneManager.h"
#include "Surface/Core/SurfaceSceneManager/SurfaceSceneManagerOwner.h"
#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace SceneManagerProtocol;

// What the surface root would be handed.
class cRecordingSurfaceOwner : public cSurfaceSceneManagerOwner
{
public:
    // One call of SetRecallFiltersAndRoleID, kept as a pair so that a test can compare the role
    // and the RTA flag in a single expectation.
    struct sRecall
    {
        UBYTE mRole;
        bool mRTASafe;
        bool operator==(const sRecall &other) const { return mRole == other.mRole && mRTASafe == other.mRTASafe; }
    };

    // Runs while the manager carries out a recall, so the lists are written under the mutex and
    // the counters further down are atomics; a test can then poll them while the core is at work.
    // The filter is overwritten on each recall, the role and flag pairs pile up in order.
    void SetRecallFiltersAndRoleID(const cSurfaceSceneSafesOrRecallFilter &filter, UBYTE roleId,
                                   bool rtaSafe) override
    {
        QMutexLocker lock(&mMutex);
        mRecalls.push_back({roleId, rtaSafe});
        mLastFilter = filter;
    }
    void SetUpdateFilters(const cSurfaceSceneSafesOrRecallFilter &) override {}
    void SetScenePreviewMode(bool preview) override
    {
        QMutexLocker lock(&mMutex);
        mPreview.push_back(preview);
    }
    void SceneRecalled() override { ++mRecalled; }
    UBYTE GetSceneRoleID() const override { return mRole; }
    // Both ends belong to the range. With the defaults 0 and 499 scene 7 is inside; with 10 and 20
    // it is outside, which is how the undo test gets its refusal.
    bool IsSceneInRoleRange(UWORD scene) const override { return scene >= mFirst && scene <= mLast; }
    void SceneControlBlocked() override { ++mBlocked; }
    const cPortBPlusManager *GetScenePortBPlusManager() const override { return &mCards; }

    // Hands out a copy made under the lock, so the caller can go on using the result while further
    // recalls arrive. Calling back() on it needs at least one recall to have been recorded.
    std::vector<sRecall> Recalls()
    {
        QMutexLocker lock(&mMutex);
        return mRecalls;
    }

    QMutex mMutex;
    std::vector<sRecall> mRecalls;
    // Has no locked accessor like Recalls(), so a test that reads it takes mMutex itself.
    std::vector<bool> mPreview;
    cSurfaceSceneSafesOrRecallFilter mLastFilter;
    std::atomic<int> mRecalled{0};
    std::atomic<int> mBlocked{0};
    std::atomic<UBYTE> mRole{0};
    UWORD mFirst = 0;
    UWORD mLast = 499;
    cPortBPlusManager mCards{cPortBPlusManager::NUMBER_OF_SURFACE_SLOTS};
};

// Keeps the pointer and not the text, so the name has to outlive the card; string literals do.
class cNamedSurfaceCard : public cPortBPlusCard
{
public:
    explicit cNamedSurfaceCard(const char *name) : mName(name) {}
    const char *GetSceneObjectName() const override { return mName; }

private:
    const char *mName;
};

// A rack scene manager that records what reaches it and never answers.
constexpr const char *SILENT_RACK_PREFIX = "Silent ";

// Copies the names into std::string so that the expectations compare text and not pointers.
std::vector<std::string> ObjectNames(const std::vector<cSceneManager::sSceneObjectInfo> &objects)
{
    std::vector<std::string> names;
    for (const auto &object : objects)
        names.emplace_back(object.mObjectName);
    return names;
}
} // namespace

// Each surface made here works on its own storage manager in its own folder. mSurface, made first
// in SetUp, therefore belongs to mFiles.front(), and SaveSurfaceScene and StoredStatus rely on
// that pairing: they do not see the scenes of a surface made later.
class SurfaceSceneManager : public cSceneManagerFixture
{
protected:
    void SetUp() override
    {
        cSceneManagerFixture::SetUp();
        mSurface = MakeSurface(SURFACE_OBJECT_NAME, mOwner, "Surface");
    }
    void TearDown() override
    {
        {
            // The surfaces and the silent rack go under the poll lock, before the base class tears
            // down. The inner scope releases the lock before the base TearDown runs. mFiles is
            // left alone, so the storage managers outlive the surfaces that refer to them;
            // mSurface dangles from here on.
            cSyscallPollLocker lock;
            mSurfaces.clear();
            mSilentRack.reset();
        }
        cSceneManagerFixture::TearDown();
    }

    cQVTSurfaceSceneManager *MakeSurface(const char *name, cRecordingSurfaceOwner &owner, const char *folder)
    {
        // The storage manager sits behind a unique_ptr, so the reference handed to the surface
        // stays good when mFiles grows. The same goes for the returned raw pointer: a later call
        // can move the smart pointers in mSurfaces, not the surface itself.
        mFiles.push_back(std::make_unique<cQVTSceneStorageManager>(Folder(folder)));
        cSyscallPollLocker lock;
        mSurfaces.emplace_back(new cQVTSurfaceSceneManager(name, &owner, *mFiles.back()));
        return mSurfaces.back().get();
    }
    // A rack manager that never answers, which the surface then asks.
    void LinkToSilentRack()
    {
        {
            cSyscallPollLocker lock;
            // The listener takes the name a rack manager would have, with the prefix in front, and
            // CreateAssignments gets the same prefix. The two must match or the surface does not
            // find it and the wait below fails.
            mSilentRack.reset(new cListener((std::string(SILENT_RACK_PREFIX) + RACK_OBJECT_NAME).c_str(), 40));
            mSurface->CreateAssignments(SILENT_RACK_PREFIX);
        }
        // A failed ASSERT leaves this helper but not the test that called it, which is why the
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mSurface->IsRackManagerFound(); }));
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Puts a scene straight into the first surface's files, without a store through the manager,
    // so the undo backup is not involved. Scene numbers count from zero here as in the messages: 3
    // is what a recall names as {0, 3}.
    void SaveSurfaceScene(UWORD scene, const std::string &status,
                          const char *object = SurfaceObjectNames::LED_BRIGHTNESS)
    {
        cSurfaceScene held;
        // Neither the name nor the status is written with a terminating zero, so "old" comes back
        // from StoredStatus as exactly three bytes.
        held.mData.AppendEntry(object, UWORD(strlen(object)), reinterpret_cast<const UBYTE *>(status.data()),
                               ULONG(status.size()));
        held.mHeader.mHasData = true;
        ASSERT_TRUE(mFiles.front()->SaveScene(scene, held));
    }
    // Loads the scene from the files again on every call, so it shows what was really written and
    // not what the manager holds in memory.
    std::vector<UBYTE> StoredStatus(UWORD scene, const char *object = SurfaceObjectNames::LED_BRIGHTNESS)
    {
        cSurfaceScene held;
        mFiles.front()->LoadScene(scene, held);
        return StatusOf(held.mData, object);
    }
    // Sends in the name of mRequester, so the replies land there and can be looked up with
    // ReceivedWithMethod.
    bool SendTo(cNetObject &target, UWORD method, const std::vector<UBYTE> &payload)
    {
        return cCoreRunner::Post(target.GetHandle(), method, payload, mRequester->GetHandle());
    }
    void StoreOn(cQVTSurfaceSceneManager &surface, UWORD scene, UBYTE role)
    {
        // Without the Clear an OK left from an earlier request would end the first wait at once.
        // It also throws away announcements heard so far, so a test that counts them counts from
        // the store on. The second wait is for the surface to be passive again, because the next
        // request should not meet a running store.
        mRequester->Clear();
        // The scene goes high byte first, then the role: scene 4 for role 0 is {0, 4, 0}.
        ASSERT_TRUE(SendTo(surface, M_STORE_SCENE, {UBYTE(scene >> 8), UBYTE(scene), role}));
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !mRequester->ReceivedWithMethod(M_REPLY_OK).empty(); },
                                         WaitLimits::ConditionMs()));
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return surface.IsStatePassive(); }, WaitLimits::ConditionMs()));
    }
    // Expects the reply to be there when SendTo returns. With no reply the result is an empty
    // vector, so the caller's comparison fails cleanly where back() on an empty list would be
    // undefined.
    std::vector<UBYTE> UndoBackupInfo(cQVTSurfaceSceneManager &surface)
    {
        mRequester->Clear();
        EXPECT_TRUE(SendTo(surface, M_GET_UNDO_BACKUP_INFO, {}));
        const auto replies = mRequester->ReceivedWithMethod(M_REPLY_OK);
        return replies.empty() ? std::vector<UBYTE>{} : replies.back().mPayload;
    }
    void ListenTo(cNetObject &source, UWORD parameter)
    {
        // The listener's handle is both the source of the message and part of its payload, split
        // high byte first: 0x0123 would go out as 0x01, 0x23. The Settle below lets the
        // registration take effect before the caller sets off the event it wants to hear.
        const UWORD h = mRequester->GetHandle();
        SyscallSendMessage(MakeCoreMessage(0, source.GetHandle(), h, M_OBJECT_ADD_TO_INFORM_LIST,
                                           {0, 0, UBYTE(h >> 8), UBYTE(h), UBYTE(parameter >> 8), UBYTE(parameter),
                                            UBYTE(parameter >> 8), UBYTE(parameter), 0, 0}));
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    cRecordingSurfaceOwner mOwner;
    std::vector<std::unique_ptr<cQVTSceneStorageManager>> mFiles;
    std::vector<tNetObjectPtr<cQVTSurfaceSceneManager>> mSurfaces;
    std::unique_ptr<cListener> mSilentRack;
    cQVTSurfaceSceneManager *mSurface = nullptr;
};

TEST_F(SurfaceSceneManager, ASceneHoldsTheOptionCardsThenTheSurfacesObjectsInRowOrder)
{
    EXPECT_EQ(mSurface->GetNumberOfParameters(), 40);
    cSceneManager::sSceneObjectInfo info;
    info.mSceneNumber = 4;
    std::vector<cSceneManager::sSceneObjectInfo> objects;
    mSurface->CollectSceneObjects(info, objects);
    // Collected without any option card in the owner's slots; the two cards set further down bring
    // it to 685.
    ASSERT_EQ(objects.size(), 683u);
    const std::vector<std::string> names = ObjectNames(objects);
    EXPECT_EQ(names[0], BankSwitcherProtocol::LEFT_BANK_SWITCHER);
    EXPECT_EQ(names[5], "Surface Strip, MIDI 01");
    EXPECT_EQ(names[36], "Surface Strip, MIDI 32");
    EXPECT_EQ(names[4], ChannelNameColourProtocol::MIDI_STRIP_OBJECT);
    EXPECT_TRUE(objects[4].mIncludeStoredStatus);
    EXPECT_EQ(names[37], SurfaceSoftControlsProtocol::OBJECT_NAME);
    EXPECT_EQ(names[39], "Surface Analogue Input, Number 01");
    EXPECT_TRUE(objects[39].mRelativeAllowed);
    EXPECT_FALSE(objects[39].mIncludeStoredStatus);
    // Row 21 keeps its name as the objects spell it.
    const size_t slot5 = 1 + 1 + 1 + 1 + 1 + 32 + 1 + 1 + 8 + 2 + 32 + 16 + 16 + 1 + 48 + 8 + 128 + 64 + 64;
    // The row lengths above add up to 426, so this block of 128 inputs covers the indexes 426 to
    // 553. A row added or resized before it shifts the sum and the total of 683 together.
    EXPECT_EQ(names[slot5], "Surface Port B Strond Analogue Input, Slot 5 Number 01");
    EXPECT_EQ(names[slot5 + 127], "Surface Port B Strond Analogue Input, Slot 5 Number 128");
    EXPECT_EQ(names.back(), RTAControlProtocol::SURFACE_RTA_CONTROL_NAME);
    for (const auto &object : objects)
        EXPECT_EQ(object.mSceneNumber, 4);

    // The cards are set in the order 2, 1 and expected in the order 1, 2, which shows that the
    // slot decides and not the order of insertion. Both come before the surface's own objects, so
    // the left bank switcher moves from index 0 to 2.
    cNamedSurfaceCard first("Card In Slot 1"), second("Card In Slot 2");
    mOwner.mCards.SetCard(2, &second);
    mOwner.mCards.SetCard(1, &first);
    objects.clear();
    mSurface->CollectSceneObjects(info, objects);
    ASSERT_EQ(objects.size(), 685u);
    EXPECT_EQ(ObjectNames(objects)[0], "Card In Slot 1");
    EXPECT_EQ(ObjectNames(objects)[1], "Card In Slot 2");
    EXPECT_EQ(ObjectNames(objects)[2], BankSwitcherProtocol::LEFT_BANK_SWITCHER);
}

TEST_F(SurfaceSceneManager, AStoreWritesTheSceneFileWithTheObjectsThatAnswered)
{
    // Of the 683 objects in a scene these two are given an echo to answer the store, so the file
    // is expected to hold two entries and no empty ones for the rest.
    AddEcho(*mManager, SurfaceObjectNames::LED_BRIGHTNESS, {9, 8});
    AddEcho(*mManager, "Surface Strip, MIDI 07", {7});
    StoreOn(*mSurface, 4, 0);
    // The file name counts from one: scene 4 in the message is "Scene 5.dat" on disk.
    EXPECT_TRUE(QFile::exists(Folder("Surface") + "Scene 5.dat"));
    cSurfaceScene held;
    mFiles.front()->LoadScene(4, held);
    EXPECT_EQ(EntryNames(held.mData),
              (std::vector<std::string>{SurfaceObjectNames::LED_BRIGHTNESS, "Surface Strip, MIDI 07"}));
    EXPECT_EQ(StatusOf(held.mData, SurfaceObjectNames::LED_BRIGHTNESS), (std::vector<UBYTE>{9, 8}));
    // The store kept what scene 5 held before, for the role that stored.
    const cQVTSurfaceSceneManager::sUndoBackupInfo backup = mSurface->GetUndoBackup();
    // The scene had no data before this store, and a backup is held all the same. State 1
    // therefore means that there is something to undo, even if that is an empty scene.
    EXPECT_EQ(backup.mState, 1u);
    EXPECT_EQ(backup.mRole, 0);
    EXPECT_EQ(backup.mSceneNumber, 4);
}

TEST_F(SurfaceSceneManager, ARecallWaitsForTheRacksRTAAnswerAndHandsItOn)
{
    cEchoObject *led = AddEcho(*mManager, SurfaceObjectNames::LED_BRIGHTNESS, {1});
    SaveSurfaceScene(3, "stored");
    ASSERT_NO_FATAL_FAILURE(LinkToSilentRack());
    struct sCase
    {
        UBYTE mAnswer;
        bool mSafe;
    };
    // Both answers run on the same surface, so what was set and recorded by the first case is
    // still there in the second. That is why the checks compare with counts taken at the start of
    // each round.
    for (const sCase &c : {sCase{1, true}, sCase{0, false}})
    {
        SCOPED_TRACE(int(c.mAnswer));
        mSilentRack->Clear();
        const long setBefore = led->mStatusesSet;
        const size_t recallsBefore = mOwner.Recalls().size();
        ASSERT_TRUE(SendTo(*mSurface, P_RECALL_ROLE_0, {0, 3}));
        // Waits for both sides: the question must have reached the rack and the surface must have
        // entered its waiting state. An answer posted before that could meet a surface that is not
        // yet waiting for it.
        ASSERT_TRUE(cCoreRunner::WaitFor([&] {
            return !mSilentRack->ReceivedWithMethod(M_RTA_SAFE_QUESTION).empty() &&
                   mSurface->GetState() == cSceneManager::SM_STATE_WAITING_FOR_RTA_SAFE;
        }));
        const std::vector<sReceived> questions = mSilentRack->ReceivedWithMethod(M_RTA_SAFE_QUESTION);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].mPayload, (std::vector<UBYTE>{0, 3}));
        EXPECT_EQ(questions[0].mSource, mSurface->GetHandle());
        EXPECT_EQ(led->mStatusesSet, setBefore) << "nothing is recalled before the answer";

        // The answer travels under the same method number as the question and differs by its
        // payload: the question carries the two bytes of the scene, the answer one byte, 1 for
        // safe and 0 for not safe.
        ASSERT_TRUE(cCoreRunner::Post(mSurface->GetHandle(), M_RTA_SAFE_QUESTION, {c.mAnswer},
                                      mSilentRack->GetHandle()));
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return led->mStatusesSet > setBefore && mSurface->IsStatePassive(); }));
        const auto recalls = mOwner.Recalls();
        ASSERT_EQ(recalls.size(), recallsBefore + 1);
        // The role is 0 because the message was P_RECALL_ROLE_0 and the owner's role is 0 as well;
        // the flag is the rack's answer passed through.
        EXPECT_EQ(recalls.back(), (cRecordingSurfaceOwner::sRecall{0, c.mSafe}));
        EXPECT_EQ(mSurface->GetLastSceneRecalled(), 3);
    }
}

TEST_F(SurfaceSceneManager, WithoutAnAnswerTheRecallGoesOnAfterTwoSecondsUnprotected)
{
    cEchoObject *led = AddEcho(*mManager, SurfaceObjectNames::LED_BRIGHTNESS, {1});
    SaveSurfaceScene(3, "stored");
    ASSERT_NO_FATAL_FAILURE(LinkToSilentRack());
    // Started after the link to the rack is made, so traces from the linking are not counted.
    cTraceCollector traces;
    ASSERT_TRUE(SendTo(*mSurface, P_RECALL_ROLE_0, {0, 3}));
    ASSERT_TRUE(cCoreRunner::WaitFor(
        [&] { return mSurface->GetState() == cSceneManager::SM_STATE_WAITING_FOR_RTA_SAFE; }));
    // Nobody posts an answer here, so the surface has to leave the waiting state by itself. The
    // condition is not a plain look at the state: each poll first calls Tick and then checks that
    // the stored status went out and the surface is passive.
    ASSERT_TRUE(cCoreRunner::WaitFor(
        [&] {
            cCoreRunner::Tick();
            return led->mStatusesSet > 0 && mSurface->IsStatePassive();
        },
        WaitLimits::ConditionMs()));
    EXPECT_EQ(traces.Count("No RTA safe answer"), 1);
    EXPECT_EQ(mOwner.Recalls().back(), (cRecordingSurfaceOwner::sRecall{0, false}));
    // A late answer changes nothing.
    ASSERT_TRUE(cCoreRunner::Post(mSurface->GetHandle(), M_RTA_SAFE_QUESTION, {1}, mSilentRack->GetHandle()));
    // The surface is no longer waiting when this answer of 1 comes in, so it must not start
    // anything or bring it out of the passive state.
    EXPECT_TRUE(mSurface->IsStatePassive());
}

TEST_F(SurfaceSceneManager, WithNoRackManagerFoundTheRecallIsNotHeldUp)
{
    cEchoObject *led = AddEcho(*mManager, SurfaceObjectNames::LED_BRIGHTNESS, {1});
    SaveSurfaceScene(2, "stored");
    // The fixture makes the surface without calling CreateAssignments, so no rack has been looked
    // for. The recall then has nobody to ask and goes ahead with the RTA flag false, the same
    // result as a question left unanswered.
    EXPECT_FALSE(mSurface->IsRackManagerFound());
    ASSERT_TRUE(SendTo(*mSurface, P_RECALL_ROLE_0, {0, 2}));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return led->mStatusesSet > 0 && mSurface->IsStatePassive(); }));
    EXPECT_EQ(mOwner.Recalls().back(), (cRecordingSurfaceOwner::sRecall{0, false}));
    EXPECT_EQ(mOwner.mRecalled, 1);
}

TEST_F(SurfaceSceneManager, ARoleRecallsOnlyWhileItIsTheSurfacesRole)
{
    cEchoObject *led = AddEcho(*mManager, SurfaceObjectNames::LED_BRIGHTNESS, {1});
    SaveSurfaceScene(5, "stored");
    mOwner.mRole = 1;
    struct sCase
    {
        UWORD mMethod;
        bool mRecalls;
    };
    // The role is part of the method number: P_RECALL_ROLE_0 + 3 recalls for role 3. With the
    // owner's role at 1, role 3 is refused under both method families and role 1 is accepted. Role
    // 0 is accepted too, although it is not the owner's role.
    const sCase cases[] = {
        {P_RECALL_ROLE_0 + 3, false},
        {M_SURFACE_RECALL_ROLE_0 + 3, false},
        {P_RECALL_ROLE_0 + 1, true},
        {P_RECALL_ROLE_0, true},
        {M_SURFACE_RECALL_ROLE_0, true},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mMethod);
        const long before = led->mStatusesSet;
        ASSERT_TRUE(SendTo(*mSurface, c.mMethod, {0, 5}));
        // A refused recall gives no event to wait for, so the test waits for the passive state and
        // lets the core settle before it compares the counts. Without that a recall wrongly let
        // through could still be on its way and go unseen.
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mSurface->IsStatePassive(); }));
        ASSERT_TRUE(cCoreRunner::Settle());
        EXPECT_EQ(led->mStatusesSet > before, c.mRecalls);
    }
    // Role 3 recalled nothing in this test, yet its information names scene 5 like that of role 0.
    // What sets it apart is the time, which stays 0.
    const cLastSceneInfo info0 = mSurface->GetLastSceneRecalledInfo(0);
    const cLastSceneInfo info3 = mSurface->GetLastSceneRecalledInfo(3);
    EXPECT_EQ(info0.mSceneNumber, 5);
    EXPECT_EQ(info3.mSceneNumber, info0.mSceneNumber);
    EXPECT_EQ(info3.mTime, 0);
}

TEST_F(SurfaceSceneManager, AStoreDropsTheBackupsOfItsRoleOnTheOtherSurfacesOnly)
{
    cRecordingSurfaceOwner ownerB, ownerC;
    cQVTSurfaceSceneManager *b = MakeSurface("Surface B Scene Manager", ownerB, "B");
    cQVTSurfaceSceneManager *c = MakeSurface("Surface C Scene Manager", ownerC, "C");
    {
        // CreateAssignments and CreateUndoStoreScene are called directly and not through messages,
        // so the test holds the poll lock itself. The backups are made for different roles, 2 on
        // the second surface and 3 on the third, so that a store for role 2 concerns just one of
        // them.
        cSyscallPollLocker lock;
        for (cQVTSurfaceSceneManager *surface : {mSurface, b, c})
            surface->CreateAssignments("");
        b->CreateUndoStoreScene(2, 5);
        c->CreateUndoStoreScene(3, 6);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    // The first byte is the role and the next two are the scene, high byte first: role 2, scene 5.
    EXPECT_EQ(UndoBackupInfo(*b), (std::vector<UBYTE>{2, 0, 5, 0, 1, 0}));
    // The requester listens to both surfaces, so a wrong drop on the third one would show up as a
    // second message. The listening starts before the store, whose Clear leaves the registrations
    // in place.
    ListenTo(*b, P_UNDO_BACKUP_DROPPED);
    ListenTo(*c, P_UNDO_BACKUP_DROPPED);
    AddEcho(*mManager, SurfaceObjectNames::LED_BRIGHTNESS, {1});

    StoreOn(*mSurface, 1, 2);
    // The store is finished on the first surface when StoreOn returns, but the news has still to
    // travel through the rack to the second one. Role 255 is the mark of an empty backup.
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return b->GetUndoBackup().mRole == 255; }));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(b->GetUndoBackup().mState, 0u);
    EXPECT_EQ(b->GetUndoBackup().mSceneNumber, 0xFFFF);
    EXPECT_EQ(c->GetUndoBackup().mRole, 3);
    EXPECT_EQ(c->GetUndoBackup().mState, 1u);
    EXPECT_EQ(mSurface->GetUndoBackup().mRole, 2);
    EXPECT_EQ(mSurface->GetUndoBackup().mSceneNumber, 1);
    const std::vector<sReceived> dropped = mRequester->ReceivedWithMethod(P_UNDO_BACKUP_DROPPED);
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].mSource, b->GetHandle());
    EXPECT_TRUE(dropped[0].mPayload.empty());
}

TEST_F(SurfaceSceneManager, TheUndoBackupIsEmptyAtStart)
{
    // An empty backup has role 255 and scene 0xFFFF, the same values a dropped one falls back to.
    EXPECT_EQ(UndoBackupInfo(*mSurface), (std::vector<UBYTE>{0xFF, 0xFF, 0xFF, 0, 0, 0}));
}

TEST_F(SurfaceSceneManager, UndoingAStoreRestoresTheOldSceneOnlyWithinTheRolesRange)
{
    // The old content must be in the file before the store, because the store takes its backup
    // from there. The echo then supplies "new", so the two contents can be told apart after the
    // undo.
    SaveSurfaceScene(7, "old");
    AddEcho(*mManager, SurfaceObjectNames::LED_BRIGHTNESS, {'n', 'e', 'w'});
    ListenTo(*mSurface, P_UNDO_BACKUP_DROPPED);
    StoreOn(*mSurface, 7, 0);
    ASSERT_EQ(StoredStatus(7), (std::vector<UBYTE>{'n', 'e', 'w'}));

    // Outside the role's range, and for a role that does not exist: refused.
    mOwner.mFirst = 10;
    // Scene 7 now lies outside 10 to 20, so the first request fails on the range although its role
    // and scene match the backup. The second one names role 5, which is refused with a trace. Each
    // counts as one blocked control, hence the 2 below.
    mOwner.mLast = 20;
    ASSERT_TRUE(SendTo(*mSurface, M_UNDO_SCENE_STORE, {0, 7, 0}));
    cTraceCollector traces;
    ASSERT_TRUE(SendTo(*mSurface, M_UNDO_SCENE_STORE, {0, 7, 5}));
    EXPECT_EQ(traces.Count("UndoSceneStore : Invalid Role ID:5"), 1);
    EXPECT_EQ(mOwner.mBlocked, 2);
    EXPECT_EQ(StoredStatus(7), (std::vector<UBYTE>{'n', 'e', 'w'}));
    // A refusal must not use up the backup; the undo further down still needs it.
    EXPECT_EQ(mSurface->GetUndoBackup().mState, 1u);

    mOwner.mFirst = 0;
    mOwner.mLast = 499;
    mRequester->Clear();
    ASSERT_TRUE(SendTo(*mSurface, M_UNDO_SCENE_STORE, {0, 7, 0}));
    EXPECT_EQ(StoredStatus(7), (std::vector<UBYTE>{'o', 'l', 'd'}));
    EXPECT_EQ(mSurface->GetUndoBackup().mState, 0u);
    // A successful undo consumes the backup and announces this once to the listeners. The Clear
    // above keeps earlier messages out of the count.
    EXPECT_EQ(mRequester->ReceivedWithMethod(P_UNDO_BACKUP_DROPPED).size(), 1u);
    EXPECT_EQ(mOwner.mBlocked, 2);
    // Nothing is left to undo.
    ASSERT_TRUE(SendTo(*mSurface, M_UNDO_SCENE_STORE, {0, 7, 0}));
    // The range would allow this request; it is blocked because the backup was used up by the undo
    // before it.
    EXPECT_EQ(mOwner.mBlocked, 3);
}

TEST_F(SurfaceSceneManager, RemovalRequestsOfTheUndoBackupAreChecked)
{
    struct sCase
    {
        UWORD mHandle;
        UWORD mConnection;
        UBYTE mRole;
        const char *mTrace; // null: silent
    };
    // A handle of 0 and a connection of 0xFFFF are both refused with the same trace, whichever of
    // the two is wrong. A handle of 0xFFFF passes these checks without a trace, so the two limits
    // must not be mixed up.
    const sCase cases[] = {
        {0, 0, 1, "invalid Originating Surface Source or ConnectionId"},
        {12, 0xFFFF, 1, "invalid Originating Surface Source or ConnectionId"},
        {12, 0, 5, "Invalid RoleID = 5"},
        {0xFFFF, 0, 1, nullptr},
    };
    for (const sCase &c : cases)
    {
        cTraceCollector traces;
        {
            cSyscallPollLocker lock;
            // Called directly, without a message, so the test holds the poll lock for the duration
            // of the call.
            mSurface->SendRemoveSurfaceUndoBackup(c.mHandle, c.mConnection, c.mRole);
        }
        if (c.mTrace)
            EXPECT_EQ(traces.Count(c.mTrace), 1) << c.mTrace;
        else
            EXPECT_EQ(traces.Count("Undo"), 0);
    }
}

TEST_F(SurfaceSceneManager, HeaderEditsAreRefusedWithTheirTraces)
{
    SaveSurfaceScene(1, "kept");
    // The name and the description are answered too (the case below).
    const std::vector<sRejectedMessage> edits = {
        {"lock", M_SET_SCENE_LOCKED, {0, 1, 1}},
        {"cross-fade", M_SET_SCENE_CROSS_FADE, {0, 1, 0, 9}},
    };
    cTraceCollector traces;
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mSurface->GetHandle(), edits));
    EXPECT_EQ(traces.Count("Scene locks are not set on surface"), 1);
    EXPECT_EQ(traces.Count("Scene crossfades are not set on surface"), 1);
    cSurfaceScene held;
    mFiles.front()->LoadScene(1, held);
    // The scene was saved with a default header, so an empty name and a cleared lock flag mean
    // that none of the edits reached the file.
    EXPECT_TRUE(held.mHeader.mName.empty());
    EXPECT_FALSE(held.mHeader.mLocked);
}

// A name or a description asked of the surface is refused, traced and
// answered, so that the requester does not run into its time-out; the
// lock and the cross-fade get no answer.
TEST_F(SurfaceSceneManager, ANameOrDescriptionEditIsAnsweredWithARefusal)
{
    SaveSurfaceScene(1, "kept");
    struct sCase
    {
        const char *mName;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        const char *mTrace;
        size_t mRefusals;
    };
    const sCase cases[] = {
        {"name", M_SET_SCENE_NAME, {0, 1, 'a', 0}, "Scene names are not set on surface", 1},
        {"description", M_SET_SCENE_DESCRIPTION, {0, 1, 'b', 0}, "Scene descriptions are not set on surface", 1},
        {"lock", M_SET_SCENE_LOCKED, {0, 1, 1}, "Scene locks are not set on surface", 0},
        {"cross-fade", M_SET_SCENE_CROSS_FADE, {0, 1, 0, 9}, "Scene crossfades are not set on surface", 0},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        mRequester->Clear();
        cTraceCollector traces;
        ASSERT_TRUE(cCoreRunner::Post(mSurface->GetHandle(), c.mMethod, c.mPayload, mRequester->GetHandle()));
        // For the lock and the cross-fade the expected number of refusals is zero, and an absence
        // can be checked only once the core has handled everything.
        ASSERT_TRUE(cCoreRunner::Settle());
        EXPECT_EQ(traces.Count(c.mTrace), 1);
        EXPECT_EQ(mRequester->ReceivedWithMethod(M_REPLY_FAIL).size(), c.mRefusals);
        EXPECT_TRUE(mRequester->ReceivedWithMethod(M_REPLY_OK).empty());
    }
    cSurfaceScene held;
    mFiles.front()->LoadScene(1, held);
    EXPECT_TRUE(held.mHeader.mName.empty());
    EXPECT_TRUE(held.mHeader.mDescription.empty());
}

TEST_F(SurfaceSceneManager, EndingPreviewWithKeepReturnsToItsStartAndWithoutKeepStays)
{
    struct sCase
    {
        UBYTE mKeep;
        UBYTE mExpected;
        cEchoObject *mObject;
    };
    // The two echoes are created while the table is filled, so both exist during both rounds. Each
    // round changes and checks just its own object, with the status the end of the preview should
    // send to it.
    const sCase cases[] = {{1, 'A', AddEcho(*mManager, SurfaceObjectNames::LED_BRIGHTNESS, {'A'})},
                           {0, 'B', AddEcho(*mManager, RTAControlProtocol::SURFACE_RTA_CONTROL_NAME, {'A'})}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(int(c.mKeep));
        // The status has to be 'A' before preview starts, because that is the start the manager
        // can return to. It becomes 'B' while preview is on, so the value sent at the end tells
        // which of the two was chosen.
        c.mObject->mStatus = {'A'};
        ASSERT_TRUE(Send(*mSurface, P_PREVIEW_MODE, {1}));
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mSurface->IsStatePassive(); }));
        c.mObject->mStatus = {'B'};
        c.mObject->ClearSeen();
        ASSERT_TRUE(Send(*mSurface, P_PREVIEW_MODE, {0, c.mKeep}));
        // A status is sent to the object in both cases, 'A' with keep and 'B' without, so waiting
        // for the message works for both. ClearSeen above makes sure it is not one from the
        // previous round.
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !c.mObject->SeenWith(M_ALL_SET_CURRENT_STORE).empty(); }));
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mSurface->IsStatePassive(); }));
        EXPECT_EQ(c.mObject->SeenWith(M_ALL_SET_CURRENT_STORE).back().mPayload,
                  (std::vector<UBYTE>{c.mExpected}));
    }
    // mPreview is read directly, so the lock is taken here. Two rounds with one start and one end
    // each give the four entries.
    QMutexLocker lock(&mOwner.mMutex);
    EXPECT_EQ(mOwner.mPreview, (std::vector<bool>{true, false, true, false}));
}

TEST_F(SurfaceSceneManager, RecallsAndDeletesAreHistoryLines)
{
    SaveSurfaceScene(4, "stored");
    AddEcho(*mManager, SurfaceObjectNames::LED_BRIGHTNESS, {1});
    cTraceCollector traces;
    ASSERT_TRUE(SendTo(*mSurface, P_RECALL_ROLE_0, {0, 4}));
    // The surface is passive before the recall begins too, so that state alone could end the wait
    // early. The owner's recall count proves that the recall has really run.
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mSurface->IsStatePassive() && mOwner.mRecalled == 1; }));
    ASSERT_TRUE(SendTo(*mSurface, M_DELETE_SCENE, {0, 4, 0}));
    // The history counts scenes from one, so scene 4 of the messages appears as 5.
    EXPECT_EQ(traces.Count("Surface Scene Recall: 5"), 1);
    EXPECT_EQ(traces.Count("Surface Scene Deleted: 5"), 1);
}
