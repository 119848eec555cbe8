// The loop search against this process's own rack: the real "ZK Box
// Identification", "RirizOdu Scene Manager" and "Embedded Scene Recall" on
// a running core, with the recalls stored in scenes as the popup stores
// them (the recall's settings, then the scene manager's add of its status).
#include "TouchScreen/Forms/Scenes/EmbeddedPatchLoopSearcher.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/QT/UnitAddressResolver.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/QVTSceneStorageManager/QVTSceneStorageManager.h"
#include "QVTCommon/RirizOdu/StageBoxScene.h"
#include "QVTCommon/Surface/ApplicationStageboxInterface.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusNode.h"
#include "RirizOdu/Core/EmbeddedSceneRecall.h"
#include "RirizOdu/Core/QVTStageBoxSceneManager.h"
#include "RirizOdu/Core/StageBoxSceneManagerOwner.h"
#include "RirizOdu/Core/ZKIdentification.h"
#include "Support/CoreHarness.h"
#include "Support/FoundUnits.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace EmbeddedPatchLoopSearcherLocalTestDetail
{
using namespace SceneManagerProtocol;
// Runs loop searches over scenes that are really stored on a rack inside the test process. The
// fixture builds the rack's objects on a core, StoreRecall and SaveScene fill its scenes, and
// SearchFromScene asks whether a recall placed in an edited scene would lead back to it.
// StoreRecall goes through the rack's own messages, while SaveScene writes a scene directly and
// can therefore hold malformed entries. The rack's objects are made and destroyed under the poll
// lock and must be gone before the core runner is.
constexpr const char *RACK = "Main Rack";

// The scene manager is given an owner to call back. The searches need nothing from these calls, so
// they do nothing.
class cQuietSceneOwner : public cStageBoxSceneManagerOwner
{
public:
    void SetRecallFiltersAndRoleID(cStageBoxSceneSafesOrRecallFilter &, UBYTE) override {}
    void SetUpdateFilters(cStageBoxSceneSafesOrRecallFilter &) override {}
    void SetScenePreviewMode(bool) override {}
};

// Discovery reports to this owner. ConnectRack polls the discovery object instead of waiting for a
// callback, so these can stay empty.
class cQuietRackOwner : public cApplicationStageboxInterface
{
public:
    void NewMixerConfiguration(bool, bool) override {}
    void NewInputConfiguration() override {}
    void StageBoxInitialEnquiryComplete() override {}
    void StageBoxConnectionTimeout(cDiscoveryObjectBase *) override {}
    void StageBoxVersionMissmatch(cDiscoveryObjectBase *) override {}
    void StageBoxUnitTypeInvalid(cDiscoveryObjectBase *) override {}
};

using cListedUnits = cFoundUnits;

// Takes ints so that callers can pass expressions such as target >> 8, which a braced list of
// bytes would reject as narrowing. Each value is cut to its low eight bits.
std::vector<UBYTE> Bytes(std::initializer_list<int> values)
{
    std::vector<UBYTE> bytes;
    for (int value : values)
        bytes.push_back(UBYTE(value));
    return bytes;
}

void AppendText(std::vector<UBYTE> &bytes, const char *text)
{
    // The + 1 copies the terminating zero as well, which the reader of an entry needs to find the
    // end of the name.
    bytes.insert(bytes.end(), text, text + std::strlen(text) + 1);
}

class EmbeddedPatchLoopSearcherLocal : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mRunner = std::make_unique<cCoreRunner>();
        mIdentityStore = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Identity"), 0x10000, false, true);
        mStore = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Rack"), 0x1000, false, true);
        mFiles = std::make_unique<cQVTSceneStorageManager>(mDir.path() + "/Scenes/");
        // Held to the end of SetUp, so the core handles nothing while the rack is only partly
        // built.
        cSyscallPollLocker lock;
        mNode = MakeNetObject<cSystemBusyStatusNode>(SYSTEM_BUSY_DEVICE_EDITOR);
        mIdentification = MakeNetObject<cZKIdentification>(*mIdentityStore);
        // This is the name by which recalls can refer to this rack from within a chain, besides
        // the local unit entry.
        mIdentification->SetUnitName(RACK, int(std::strlen(RACK)));
        mManager = MakeNetObject<cQVTStageBoxSceneManager>(RACK_OBJECT_NAME, &mOwner, *mFiles, *mStore);
        mRecall = MakeNetObject<cEmbeddedPatchRecall>();
        // Receives the scene manager's answers, which StoreRecall waits for.
        mRequester = std::make_unique<cListener>("Loop Search Scene Requester", 4);
    }
    void TearDown() override
    {
        // Some tests install a unit list that is a local variable of the test body. It no longer
        // exists when TearDown runs, so the pointer to it is cleared first.
        SetUnitAddressResolver(nullptr);
        cDiscovery::DeleteInstance();
        EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetNumberOfSearchers(), 0) << "every step is deleted";
        {
            // The objects go in the reverse order of their making. The inner block releases the
            // lock before the runner is stopped.
            cSyscallPollLocker lock;
            mRequester.reset();
            mRecall.reset();
            mManager.reset();
            mIdentification.reset();
            mNode.reset();
        }
        mRunner.reset();
    }

    // Stores in `scene` a recall of `target` on `unit`, as the popup does.
    void StoreRecall(UWORD scene, const char *unit, UWORD target)
    {
        // The target goes high byte first, then two zero bytes, then the unit name with its zero.
        // Target 7 gives 0 7 0 0 before the name.
        std::vector<UBYTE> settings = Bytes({target >> 8, target & 0xFF, 0, 0});
        AppendText(settings, unit);
        // No answer is awaited here. The add below stores whatever the recall object holds at that
        // moment, so the settings have to be posted first.
        ASSERT_TRUE(cCoreRunner::Post(mRecall->GetHandle(), EMBEDDED_SCENE_RECALL_M_SET_SETTINGS, settings));
        std::vector<UBYTE> add = Bytes({scene >> 8, scene & 0xFF});
        AppendText(add, EMBEDDED_SCENE_RECALL_OBJECT_NAME);
        // An OK left over from an earlier call would otherwise end the wait below at once, before
        // this scene is stored.
        mRequester->Clear();
        ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), M_ADD_OBJECT_TO_SCENE, add, mRequester->GetHandle()));
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !mRequester->ReceivedWithMethod(M_REPLY_OK).empty(); }))
            << "scene " << scene << " never stored";
    }
    // A scene file of the rack holding exactly these entries.
    void SaveScene(UWORD scene, const std::vector<std::pair<const char *, std::vector<UBYTE>>> &entries)
    {
        cStageBoxScene held;
        held.mHeader.mName = "Written";
        // Names are passed by length, without their zero. The data is stored as given, so a test
        // can write entries that are cut short or carry another version.
        for (const auto &entry : entries)
            held.mData.AppendEntry(entry.first, ULONG(std::strlen(entry.first)), entry.second.data(),
                                   ULONG(entry.second.size()));
        held.mHeader.mHasData = true;
        ASSERT_TRUE(mFiles->SaveScene(scene, held));
    }
    // The rack's discovery object as the program makes it, once it knows
    // the rack's unit name.
    void ConnectRack()
    {
        cDiscovery::Instance()->Connect("", &mRackOwner, false);
        ASSERT_TRUE(cCoreRunner::WaitFor([] {
            // Discovery makes progress through this thread's events. They are run before the lock
            // is taken, so no handler runs with the lock held; the lock then covers reading the
            // rack's name.
            QCoreApplication::processEvents();
            cSyscallPollLocker lock;
            const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
            return rack != nullptr && rack->GetUnitName() == RACK;
        })) << "the rack's discovery never learnt its name";
    }
    static eEmbeddedPatchLoopSearcherStatus SearchFromScene(UWORD edited, const char *unit, eBoxType type,
                                                            UWORD target)
    {
        return cEmbeddedPatchLoopSearcher::Search(RACK, edited, unit, type, target);
    }

    // Declared first and so destroyed last, because the stores and scene files below live in this
    // directory.
    QTemporaryDir mDir;
    std::unique_ptr<cCoreRunner> mRunner;
    std::unique_ptr<cNonVolatileStorageManager> mIdentityStore;
    std::unique_ptr<cNonVolatileStorageManager> mStore;
    std::unique_ptr<cQVTSceneStorageManager> mFiles;
    cQuietSceneOwner mOwner;
    cQuietRackOwner mRackOwner;
    tNetObjectPtr<cSystemBusyStatusNode> mNode;
    tNetObjectPtr<cZKIdentification> mIdentification;
    tNetObjectPtr<cQVTStageBoxSceneManager> mManager;
    tNetObjectPtr<cEmbeddedPatchRecall> mRecall;
    std::unique_ptr<cListener> mRequester;
};

TEST_F(EmbeddedPatchLoopSearcherLocal, ARecallOfTheEditedSceneAsLocalUnitIsALoop)
{
    // From edited scene 7 the path is 20, then 7 again, which closes the loop. From edited scene 8
    // the same path ends at 7, which holds nothing.
    StoreRecall(20, EMBEDDED_SCENE_RECALL_LOCAL_UNIT, 7);
    EXPECT_EQ(SearchFromScene(7, EmbeddedPatchBoxType::MY_UNIT_ENTRY, BOX_TYPE_LOCAL, 20),
              EMBEDDED_PATCH_LOOP_FOUND);
    EXPECT_EQ(SearchFromScene(8, EmbeddedPatchBoxType::MY_UNIT_ENTRY, BOX_TYPE_LOCAL, 20),
              EMBEDDED_PATCH_LOOP_NONE)
        << "scene 7 holds nothing that leads to scene 8";
    EXPECT_EQ(SearchFromScene(7, EmbeddedPatchBoxType::MY_UNIT_ENTRY, BOX_TYPE_LOCAL, 7),
              EMBEDDED_PATCH_LOOP_FOUND)
        << "a scene recalling itself, without a read";
}

TEST_F(EmbeddedPatchLoopSearcherLocal, AChainThatNamesThisRackByItsUnitNameComesBack)
{
    StoreRecall(20, EMBEDDED_SCENE_RECALL_LOCAL_UNIT, 21);
    StoreRecall(21, "Elsewhere", 3); // another unit's scene 3: no loop by itself
    // Scene 21 now holds two recalls in the order they were stored. This second one would close
    // the loop, but the search gives up at the first and never gets to it.
    StoreRecall(21, RACK, 7);
    EXPECT_EQ(SearchFromScene(7, EmbeddedPatchBoxType::MY_UNIT_ENTRY, BOX_TYPE_LOCAL, 20),
              EMBEDDED_PATCH_LOOP_NOT_ALL_REACHED)
        << "\"Elsewhere\" stands first and is not found: the search ends there";

    // The same chain without the unknown unit.
    StoreRecall(22, EMBEDDED_SCENE_RECALL_LOCAL_UNIT, 23);
    StoreRecall(23, RACK, 7);
    EXPECT_EQ(SearchFromScene(7, RACK, BOX_TYPE_LOCAL, 22), EMBEDDED_PATCH_LOOP_FOUND);
}

TEST_F(EmbeddedPatchLoopSearcherLocal, ScenesWithoutRecallsOrWhoseChainsEndAreNoLoop)
{
    // An entry of another object is passed over: only recall entries lead on to further scenes.
    SaveScene(30, {{"Input Mixer", Bytes({1, 2, 3})}});
    EXPECT_EQ(SearchFromScene(7, RACK, BOX_TYPE_LOCAL, 30), EMBEDDED_PATCH_LOOP_NONE);
    EXPECT_EQ(SearchFromScene(7, RACK, BOX_TYPE_LOCAL, 31), EMBEDDED_PATCH_LOOP_NONE) << "a scene never stored";

    // 40 recalls 41 and 42, both of which recall 43; 43 recalls nothing.
    StoreRecall(40, EMBEDDED_SCENE_RECALL_LOCAL_UNIT, 41);
    StoreRecall(40, EMBEDDED_SCENE_RECALL_LOCAL_UNIT, 42);
    StoreRecall(41, EMBEDDED_SCENE_RECALL_LOCAL_UNIT, 43);
    StoreRecall(42, EMBEDDED_SCENE_RECALL_LOCAL_UNIT, 43);
    // Scene 43 leads on to scene 30, whose single entry is no recall, so both branches end there.
    // Scene 43 is reached twice, by way of 41 and of 42, but never from itself, and only a return
    // to a scene on the same path is a loop.
    StoreRecall(43, EMBEDDED_SCENE_RECALL_LOCAL_UNIT, 30);
    EXPECT_EQ(SearchFromScene(7, RACK, BOX_TYPE_LOCAL, 40), EMBEDDED_PATCH_LOOP_NONE)
        << "two branches meeting is no loop";
}

TEST_F(EmbeddedPatchLoopSearcherLocal, UnitsWhoseScenesCannotBeReadAreNoLoopAtOnce)
{
    // None of these units exists: a step that asked anything would fail.
    for (eBoxType type : {BOX_TYPE_KELVO73, BOX_TYPE_ORQ_VEMO, BOX_TYPE_VYM, BOX_TYPE_DODEVE, BOX_TYPE_FERROBEL})
    {
        eEmbeddedPatchLoopSearcherStatus result = EMBEDDED_PATCH_LOOP_NONE;
        tNetObjectPtr<cEmbeddedPatchLoopSearcher> step;
        {
            // The lock is held from making the step until the check, so no message can be handled
            // in between. A step that is done here has decided in its constructor.
            cSyscallPollLocker lock;
            step = MakeNetObject<cEmbeddedPatchLoopSearcher>("Loop Search Lone Step", RACK, 7, "Far Desk", type, 3,
                                                             result);
            EXPECT_TRUE(step->IsDone()) << type;
        }
        EXPECT_EQ(SearchFromScene(7, "Far Desk", type, 3), EMBEDDED_PATCH_LOOP_NONE) << type;
        EXPECT_EQ(result, EMBEDDED_PATCH_LOOP_NONE) << type;
    }
}

TEST_F(EmbeddedPatchLoopSearcherLocal, AUnitMissingFromTheFoundUnitsEndsTheSearchUnreached)
{
    cListedUnits units;
    // Each unit is listed by name, find text and address. This find text matches no known type, so
    // the name is in the list and the unit still counts as not found.
    units.Set({{"Side Rack", "Some Other Find", "127.0.0.9"}});
    SetUnitAddressResolver(&units);
    StoreRecall(20, "Side Rack", 3);
    StoreRecall(20, EMBEDDED_SCENE_RECALL_LOCAL_UNIT, 7);
    EXPECT_EQ(SearchFromScene(7, RACK, BOX_TYPE_LOCAL, 20), EMBEDDED_PATCH_LOOP_NOT_ALL_REACHED)
        << "the loop behind the unknown unit is not looked for";
    // The same answer when the very first target is the unknown unit, not one met inside a scene.
    EXPECT_EQ(SearchFromScene(7, "Side Rack", BOX_TYPE_NOT_FOUND, 3), EMBEDDED_PATCH_LOOP_NOT_ALL_REACHED);
}

TEST_F(EmbeddedPatchLoopSearcherLocal, TheRacksUnitNameAndItsOwnEntriesAreThisRack)
{
    cListedUnits units;
    // "Desk B" is listed twice: its first find text is unknown and is passed over, so the second
    // decides the type.
    units.Set({{RACK, "QVT Find", "127.0.0.9"},
                    {"Desk B", "Some Other Find", "127.0.0.10"},
                    {"Desk B", "Ferrobel Find", "127.0.0.11"},
                    {"Desk C", "VYM Find", "127.0.0.12"}});
    SetUnitAddressResolver(&units);
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetBoxType(RACK), BOX_TYPE_QVT) << "before the rack is connected";
    // Until now the rack's name is known only from the unit list, which makes it a QVT unit. Once
    // discovery knows the name as its own, that wins over the list and the type becomes local.
    ConnectRack();
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetBoxType(RACK), BOX_TYPE_LOCAL);
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetBoxType("Local Unit"), BOX_TYPE_LOCAL);
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetBoxType("My Kalix"), BOX_TYPE_LOCAL);
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetBoxType("Desk B"), BOX_TYPE_FERROBEL) << "the first known find text";
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetBoxType("Desk C"), BOX_TYPE_VYM);
    // Names are compared with case. An empty or null name is answered as not found.
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetBoxType("desk c"), BOX_TYPE_NOT_FOUND);
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetBoxType(""), BOX_TYPE_NOT_FOUND);
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetBoxType(nullptr), BOX_TYPE_NOT_FOUND);

    // Scene 21 is read on this rack (its listed address answers nothing),
    // where "Local Unit" is this rack again.
    StoreRecall(20, RACK, 21);
    StoreRecall(21, EMBEDDED_SCENE_RECALL_LOCAL_UNIT, 7);
    EXPECT_EQ(SearchFromScene(7, RACK, BOX_TYPE_LOCAL, 20), EMBEDDED_PATCH_LOOP_FOUND);
}

TEST_F(EmbeddedPatchLoopSearcherLocal, AMalformedOrUnknownRecallEntryIsAnError)
{
    // In a scene, an entry has a version byte in front of the settings: 1, then the target 0 30,
    // two zero bytes and the unit name.
    std::vector<UBYTE> good = Bytes({1, 0, 30, 0, 0});
    AppendText(good, EMBEDDED_SCENE_RECALL_LOCAL_UNIT);
    // The name stops after two letters with no zero behind it.
    std::vector<UBYTE> unterminated = Bytes({1, 0, 30, 0, 0, 'L', 'o'});
    std::vector<UBYTE> otherVersion = Bytes({2, 0, 7, 0, 0});
    AppendText(otherVersion, EMBEDDED_SCENE_RECALL_LOCAL_UNIT);
    // The well-formed recall stands first, so the search must report the error even though part of
    // the scene can be read.
    SaveScene(50, {{EMBEDDED_SCENE_RECALL_OBJECT_NAME, good}, {EMBEDDED_SCENE_RECALL_OBJECT_NAME, unterminated}});
    // Two bytes end in the middle of the target number.
    SaveScene(51, {{EMBEDDED_SCENE_RECALL_OBJECT_NAME, Bytes({1, 0})}});
    SaveScene(52, {{EMBEDDED_SCENE_RECALL_OBJECT_NAME, otherVersion}});
    cTraceCollector traces;
    EXPECT_EQ(SearchFromScene(7, RACK, BOX_TYPE_LOCAL, 50), EMBEDDED_PATCH_LOOP_ERROR);
    EXPECT_EQ(SearchFromScene(7, RACK, BOX_TYPE_LOCAL, 51), EMBEDDED_PATCH_LOOP_ERROR);
    EXPECT_EQ(SearchFromScene(7, RACK, BOX_TYPE_LOCAL, 52), EMBEDDED_PATCH_LOOP_ERROR)
        << "the recall of scene 7 behind the unknown version is not followed";
    // Only scene 52 carries version 2; the entries of 50 and 51 fail for their length or missing
    // zero and add no such trace.
    EXPECT_EQ(traces.Count("Unknown Embedded Patch Recall Get/Set Version 2"), 1);
}

TEST_F(EmbeddedPatchLoopSearcherLocal, ACycleThatMissesTheEditedSceneIsALoopAndEnds)
{
    StoreRecall(20, EMBEDDED_SCENE_RECALL_LOCAL_UNIT, 21);
    StoreRecall(21, EMBEDDED_SCENE_RECALL_LOCAL_UNIT, 22);
    // The path is 20, 21, 22, 21 and never meets edited scene 7. The expected answer also shows
    // that the repeat itself is noticed, since running into the depth limit would give an error.
    StoreRecall(22, EMBEDDED_SCENE_RECALL_LOCAL_UNIT, 21);
    EXPECT_EQ(SearchFromScene(7, RACK, BOX_TYPE_LOCAL, 20), EMBEDDED_PATCH_LOOP_FOUND);
}

TEST_F(EmbeddedPatchLoopSearcherLocal, AChainDeeperThanTheLimitIsAnError)
{
    // 100 -> 101 -> ... : the first target is step 1.
    const int depth = cEmbeddedPatchLoopSearcher::MAXIMUM_DEPTH;
    // With a limit of 32 this stores scenes 100 to 131, and 131 recalls 132, which holds nothing.
    // Starting at 101 takes 32 steps and starting at 100 takes 33. The assertion around the call
    // is needed because a failure inside StoreRecall leaves only that function, not this loop.
    for (int scene = 100; scene < 100 + depth; ++scene)
        ASSERT_NO_FATAL_FAILURE(StoreRecall(UWORD(scene), EMBEDDED_SCENE_RECALL_LOCAL_UNIT, UWORD(scene + 1)));
    EXPECT_EQ(SearchFromScene(7, RACK, BOX_TYPE_LOCAL, 101), EMBEDDED_PATCH_LOOP_NONE)
        << "steps 101 to 132: as deep as allowed";
    cTraceCollector traces;
    EXPECT_EQ(SearchFromScene(7, RACK, BOX_TYPE_LOCAL, 100), EMBEDDED_PATCH_LOOP_ERROR);
    EXPECT_EQ(traces.Count("chain deeper than"), 1);
}

TEST_F(EmbeddedPatchLoopSearcherLocal, ARackWithoutASceneManagerIsNotReached)
{
    {
        cSyscallPollLocker lock;
        // Only the scene manager goes; the rack keeps its name and its recall object. With nobody
        // to read scenes from, the search must say that not everything was reached, not that there
        // is no loop.
        mManager.reset();
    }
    EXPECT_EQ(SearchFromScene(7, RACK, BOX_TYPE_LOCAL, 20), EMBEDDED_PATCH_LOOP_NOT_ALL_REACHED);
}
} // namespace EmbeddedPatchLoopSearcherLocalTestDetail
