// The safes mirrors on a running core with the real rack and surface scene
// safe managers (stores in a temporary folder) and a whole safes tree: the
// links to the managers, areas gated until the rack's last area, the
// surface area loaded whenever it differs, Apply reaching both units and
// surviving a restart of the rack manager, short areas refused, links
// removed, and a mirror destroyed with an area still on its way.
#include "SafesPump.h"
#include "SafesTree.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/UISceneSafeProtocol.h"
#include "RirizOdu/Core/SceneSafeManager.h"
#include "Support/CoreHarness.h"
#include "JTNet/Core/TraceSink.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"
#include "Surface/Core/SurfaceSceneManager/SurfaceSceneSafeManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeNetObject.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace SceneSafesMirrorTest
{
namespace P = UISceneSafeProtocol;
typedef cSceneSafeNode::eSceneSafeOn eOn;
typedef cStageBoxSceneSafesOrRecallFilter tRack;
typedef cSurfaceSceneSafesOrRecallFilter tSurface;

// The mirror registers under MIRROR and ListenToMirror asks for links by that same name, so the
// two uses must stay equal.
constexpr const char *MIRROR = "Un UI Scene Safe Manager Name";
constexpr const char *LISTENER = "Safes Mirror Test Listener";
constexpr const char *SENDER = "Safes Mirror Test Sender";

// The bytes of one area of a record, as a unit sends it.
std::vector<UBYTE> RackArea(const tRack &record, int area)
{
    cJTNetMessage message;
    // Only the two rack areas that the tests send have a writer here. Another area records a
    // non-fatal failure, and the function still returns the bytes of a message nothing was written
    // to.
    switch (area)
    {
    case P::P_INPUT_AREA:
        record.AddInputSceneSafesOrRecallFilterToJTNetMessage(message);
        break;
    case P::P_OTHER_AREA:
        record.AddOtherSceneSafesOrRecallFilterToJTNetMessage(message, 0, true);
        break;
    default:
        ADD_FAILURE() << "no writer for area " << area;
    }
    // The bytes are copied out because the message is a local and its buffer goes with it.
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

std::vector<UBYTE> SurfaceArea(const tSurface &record)
{
    cJTNetMessage message{UWORD(tSurface::MESSAGE_LENGTH)};
    // The length is set before the writer runs, as this writer works at an offset inside a message
    // already sized. The whole MESSAGE_LENGTH is returned.
    message.SetLength(UWORD(tSurface::MESSAGE_LENGTH));
    int offset = 0;
    record.AddSceneSafesOrRecallFilterToJTNetMessage(message, offset);
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

// The test thread plays the GUI thread. Posted messages are handled on the core's dispatch thread,
// and the mirror's load into the tree is queued for this thread, so a cell changes only once
// events are processed here. That is why checks on the tree go through Pump or PumpAWhile, while
// the mirror's received records can be ahead of the tree.
class SceneSafesMirror : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mRackStore = std::make_unique<cNonVolatileStorageManager>(
            mDir.filePath("Rack"), cNonVolatileStorageManager::RACK_STORE_SIZE, false, true);
        mSurfaceStore = std::make_unique<cNonVolatileStorageManager>(
            mDir.filePath("Surface"), cNonVolatileStorageManager::RACK_STORE_SIZE, false, true);
        SafesTree::sShape shape;
        shape.mMixer = SafesTree::Mixer(2, 1, 2, 1, 2, 1, 1, 1);
        mTree = std::make_unique<SafesTree::cTree>(mManager, shape);
        // The core is already running, as mCore is a member, so net objects are made and destroyed
        // under this lock throughout the tests.
        cSyscallPollLocker lock;
        MakeRack();
        mSurface = MakeNetObject<cSurfaceSceneSafeManager>(SurfaceSceneSafeManagerProtocol::OBJECT_NAME,
                                                           *mSurfaceStore);
        mSender = std::make_unique<cProbe>(SENDER, 8);
        mListener = std::make_unique<cListener>(LISTENER, 8);
        mMirror = MakeNetObject<cUISceneSafeNetObject<GlobalSafes>>(MIRROR, &mManager);
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            // The mirror goes first, while the units it may be linked to still exist.
            mMirror.reset();
            mRole.reset();
            mListener.reset();
            mSender.reset();
            mSurface.reset();
            mRack.reset();
        }
        // Queued areas of the objects just gone.
        QCoreApplication::processEvents();
    }

    // The caller holds the poll lock. The restart test calls this a second time, and the new
    // manager must take the same name and the same store for links and stored safes to be found
    // again.
    void MakeRack()
    {
        mRack = MakeNetObject<cSceneSafeManager>(SceneSafeManagerProtocol::GLOBAL_OBJECT_NAME, *mRackStore);
    }

    // The core idle and the GUI thread's queued work done, until the
    // condition holds.
    static bool Pump(const std::function<bool()> &condition, int limitMs = WaitLimits::ConditionMs())
    {
        return PumpSafesUntil(condition, limitMs);
    }
    // Used where a test expects nothing to happen and so has no condition to wait for. Several
    // rounds are needed because a handled message can queue work for this thread, and that work
    // can send further messages. A fatal failure in here ends only this function, so callers wrap
    // it in ASSERT_NO_FATAL_FAILURE.
    static void PumpAWhile()
    {
        for (int i = 0; i < 5; ++i)
        {
            ASSERT_TRUE(cCoreRunner::Settle());
            QCoreApplication::processEvents();
        }
    }

    // Pass nullptr to leave the surface unlinked. The wait covers the rack's record only: the
    // surface's area may still be on its way on return, and a test that edits soft keys next has
    // to pump first.
    void LinkToUnits(const char *surface = SurfaceSceneSafeManagerProtocol::OBJECT_NAME)
    {
        mMirror->CreateAssignments(false, SceneSafeManagerProtocol::GLOBAL_OBJECT_NAME, surface);
        ASSERT_TRUE(Pump([this] { return mMirror->IsStageBoxFilterComplete(); }));
    }
    // Listens to every area the mirror forwards.
    void ListenToMirror()
    {
        {
            cSyscallPollLocker lock;
            // Each parameter is linked to the same method number on the listener, so a received
            // method tells which area was forwarded.
            for (UWORD p = 0; p < P::NUMBER_OF_PARAMETERS; ++p)
                RequestParameterLink(MIRROR, P::Method(p), LISTENER, P::Method(p), false, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        // Whatever the linking itself delivered is dropped, so that a later Take counts only what
        // the test caused.
        mListener->Take();
    }
    // The payload goes out as given, with no length check, and carries the sender probe as its
    // source, so the mirror sees it as coming from another object.
    void PostToMirror(UWORD method, const std::vector<UBYTE> &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(mMirror->GetHandle(), method, payload, mSender->GetHandle()));
    }
    // A cell of input n, one of those its whole-channel switch sets.
    cSceneSafeCell *InputCell(int input, eInputSafeColumnType column = INPUT_COL_MUTE) const
    {
        return mManager.GetCell(column, 0, GetInputRowGrouping(UBYTE(input)), UBYTE(input));
    }
    cSceneSafeCell *SoftKeyCell(int key) const
    {
        return mManager.GetCell(SOFTKEY_COL_SOFTKEYS, 0, SOFTKEY_ROW_SOFT_KEY, UBYTE(key));
    }

    // Members are destroyed in reverse order, and the tests depend on it: the core goes last, the
    // stores outlive the managers holding references to them, and mTree goes before the mManager
    // it was built on.
    cCoreRunner mCore;
    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mRackStore;
    std::unique_ptr<cNonVolatileStorageManager> mSurfaceStore;
    cUISceneSafeManager mManager{nullptr};
    std::unique_ptr<SafesTree::cTree> mTree;
    tNetObjectPtr<cSceneSafeManager> mRack;
    // Filled only by the test that moves the links to another manager.
    tNetObjectPtr<cSceneSafeManager> mRole;
    tNetObjectPtr<cSurfaceSceneSafeManager> mSurface;
    std::unique_ptr<cProbe> mSender;
    std::unique_ptr<cListener> mListener;
    tNetObjectPtr<cUISceneSafeNetObject<GlobalSafes>> mMirror;
};

TEST_F(SceneSafesMirror, LinkedToTheUnitsTheTreeShowsTheRacksSafesAndFollowsEveryChange)
{
    // Set before any link exists, so the tree can learn of it only from what the rack sends when
    // the link is made.
    ASSERT_TRUE(cCoreRunner::Post(mRack->GetHandle(), SceneSafeManagerProtocol::InputAllSafe(4), {1}));
    // Read with no pump in between: the post has been handled by the time it returns.
    ASSERT_TRUE(mRack->GetFilter().mInputs[4].mMute);
    ASSERT_NE(InputCell(4), nullptr);
    EXPECT_EQ(InputCell(4)->onGS(), cSceneSafeNode::Off);

    ASSERT_NO_FATAL_FAILURE(LinkToUnits());
    ASSERT_TRUE(Pump([this] { return InputCell(4)->onGS() == cSceneSafeNode::On; }));
    // The whole-channel switch sets several columns of input 4, so a second column shows that more
    // than the mute was loaded.
    EXPECT_EQ(InputCell(4, INPUT_COL_PEQ)->onGS(), cSceneSafeNode::On);
    EXPECT_EQ(InputCell(3)->onGS(), cSceneSafeNode::Off);
    // A load updates the applied record along with the tree, so safes coming from the rack do not
    // count as a user's edits.
    EXPECT_FALSE(mMirror->IsDirty());

    // A peer's change on the rack reaches the tree through the link.
    ASSERT_TRUE(cCoreRunner::Post(mRack->GetHandle(), SceneSafeManagerProtocol::InputAllSafe(6), {1}));
    EXPECT_TRUE(Pump([this] { return InputCell(6)->onGS() == cSceneSafeNode::On; }));
    EXPECT_TRUE(mMirror->mStageBoxFilter.mInputs[6].mMute);
    EXPECT_FALSE(mMirror->IsDirty());
}

// The mirror keeps two rack records: mReceivedStageBoxFilter takes each area as it comes, and
// mStageBoxFilter holds what was loaded. With input 2 muted and only the input area sent, the
// first has the mute while the second and the cell do not.
TEST_F(SceneSafesMirror, RackAreasBeforeTheLastOneOnlyFillTheReceivedRecordAndAreStillForwarded)
{
    ASSERT_NO_FATAL_FAILURE(ListenToMirror());
    auto sent = std::make_unique<tRack>();
    sent->mInputs[2].mMute = true;
    ASSERT_NO_FATAL_FAILURE(PostToMirror(P::Method(P::P_INPUT_AREA), RackArea(*sent, P::P_INPUT_AREA)));
    ASSERT_NO_FATAL_FAILURE(PumpAWhile());
    EXPECT_TRUE(mMirror->mReceivedStageBoxFilter.mInputs[2].mMute);
    EXPECT_FALSE(mMirror->mStageBoxFilter.mInputs[2].mMute);
    EXPECT_EQ(InputCell(2)->onGS(), cSceneSafeNode::Off);
    const std::vector<sReceived> forwarded = mListener->Take();
    ASSERT_EQ(forwarded.size(), 1u);
    EXPECT_EQ(forwarded[0].mMethod, P::Method(P::P_INPUT_AREA));
    EXPECT_EQ(int(forwarded[0].mPayload.size()), tRack::INPUT_MESSAGE_LENGTH);

    // The last rack area completes the record: what was received loads.
    ASSERT_NO_FATAL_FAILURE(PostToMirror(P::Method(P::P_OTHER_AREA), RackArea(*sent, P::P_OTHER_AREA)));
    EXPECT_TRUE(Pump([this] { return InputCell(2)->onGS() == cSceneSafeNode::On; }));
    EXPECT_TRUE(mMirror->IsStageBoxFilterComplete());
    EXPECT_TRUE(mMirror->mStageBoxFilter.mInputs[2].mMute);
    // One message, the other area itself: loading the completed record sends nothing further to
    // the listener.
    EXPECT_EQ(mListener->Take().size(), 1u);
}

// No links are made here, so the only areas the mirror gets are those it sends to itself on Apply.
// They complete the received record with the edited values, and the load that follows must leave
// input 9 on.
TEST_F(SceneSafesMirror, AnApplyBeforeTheLastRackAreaLeavesTheTreeAsEdited)
{
    InputCell(9)->setOnGS(cSceneSafeNode::On);
    mMirror->StoreAndSendFilters();
    ASSERT_NO_FATAL_FAILURE(PumpAWhile());
    EXPECT_EQ(InputCell(9)->onGS(), cSceneSafeNode::On);
    EXPECT_TRUE(mMirror->IsStageBoxFilterComplete());
    EXPECT_TRUE(mMirror->mStageBoxFilter.mInputs[9].mMute);
    EXPECT_FALSE(mMirror->IsDirty());
}

// The surface record is a single area, so there is no last area to wait for. The rack record stays
// incomplete all through this test.
TEST_F(SceneSafesMirror, TheSurfaceAreaLoadsWheneverItDiffersWithoutWaitingForTheRack)
{
    auto sent = std::make_unique<tSurface>();
    sent->mSoftKeys[3].mSoftKey = true;
    ASSERT_NO_FATAL_FAILURE(PostToMirror(P::Method(P::P_SURFACE_AREA), SurfaceArea(*sent)));
    EXPECT_TRUE(Pump([this] { return SoftKeyCell(3)->onGS() == cSceneSafeNode::On; }));
    EXPECT_FALSE(mMirror->IsStageBoxFilterComplete());
    EXPECT_TRUE(mMirror->mSurfaceFilter == *sent);
}

TEST_F(SceneSafesMirror, ApplyReachesBothUnitsInTheEightAreasAndTheRackKeepsItOverARestart)
{
    ASSERT_NO_FATAL_FAILURE(LinkToUnits());
    // Lets the surface's first area arrive before the edits; coming later, it could load over soft
    // key 5 and undo it.
    ASSERT_NO_FATAL_FAILURE(PumpAWhile());
    ASSERT_NO_FATAL_FAILURE(ListenToMirror());
    InputCell(2)->setOnGS(cSceneSafeNode::On);
    SoftKeyCell(5)->setOnGS(cSceneSafeNode::On);
    EXPECT_TRUE(mMirror->IsDirty());

    mMirror->StoreAndSendFilters();
    // Checked without pumping: Apply stores the tree as the applied record before the units have
    // answered.
    EXPECT_FALSE(mMirror->IsDirty());
    ASSERT_TRUE(Pump([this] {
        return mRack->GetFilter().mInputs[2].mMute && mSurface->GetFilter().mSoftKeys[5].mSoftKey;
    }));
    // The mirror sent the eight areas to itself and passed each on once.
    std::vector<UWORD> methods;
    for (const sReceived &message : mListener->Take())
        methods.push_back(message.mMethod);
    std::vector<UWORD> expected;
    for (UWORD p = 0; p < P::NUMBER_OF_PARAMETERS; ++p)
        expected.push_back(P::Method(p));
    // Comparing whole lists checks order as well as count: methods 0 to 7 of the protocol, in
    // parameter order, with no repeats from the units' answers.
    EXPECT_EQ(methods, expected);
    ASSERT_NO_FATAL_FAILURE(PumpAWhile());
    EXPECT_EQ(InputCell(2)->onGS(), cSceneSafeNode::On);
    EXPECT_FALSE(mMirror->IsDirty());

    {
        // The store hands out its blocks in order, as at a boot.
        cSyscallPollLocker lock;
        // The old manager has to be gone before the new one is made under the same name. Setting
        // the offset back to 0 then gives the new one the block its predecessor wrote; otherwise
        // it would get a later block and not find input 2.
        mRack.reset();
        mRackStore->SetNextFreeOffset(0);
        MakeRack();
    }
    EXPECT_TRUE(mRack->GetFilter().mInputs[2].mMute);
    EXPECT_FALSE(mRack->GetFilter().mInputs[3].mMute);
}

TEST_F(SceneSafesMirror, AShortAreaIsRefusedWithATraceNeitherKeptNorForwarded)
{
    ASSERT_NO_FATAL_FAILURE(ListenToMirror());
    std::vector<sRejectedMessage> messages;
    // Labels in parameter order: entry p describes area p.
    static const char *const names[P::NUMBER_OF_PARAMETERS] = {"inputs",     "mixes", "FX units", "FX sends",
                                                               "FX returns", "DCAs",  "other",    "surface"};
    for (UWORD p = 0; p < P::NUMBER_OF_PARAMETERS; ++p)
        messages.push_back({names[p], P::Method(p), std::vector<UBYTE>(size_t(P::AREA_LENGTHS[p] - 1), 1)});
    messages.push_back({"empty other area", P::Method(P::P_OTHER_AREA), {}});
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mMirror->GetHandle(), messages, [this] {
        QCoreApplication::processEvents();
        EXPECT_TRUE(mListener->Take().empty());
    }));
    ASSERT_NO_FATAL_FAILURE(PumpAWhile());
    EXPECT_FALSE(mMirror->IsStageBoxFilterComplete());
    EXPECT_TRUE(mMirror->mReceivedStageBoxFilter == tRack());
    EXPECT_TRUE(mMirror->mReceivedSurfaceFilter == tSurface());
}

// The event log files what the trace sink is given as an error.
QMutex gErrorsMutex;
QStringList gErrors; // guarded by gErrorsMutex
// The sink is a plain function and cannot capture a test's state, so it collects into globals. The
// mutex is there because traces can come from the dispatch thread while the test reads the list.
void CollectErrors(eTraceSinkLevel level, const char *text)
{
    if (level != eTraceSinkLevel::ERROR)
        return;
    QMutexLocker lock(&gErrorsMutex);
    gErrors.append(QString::fromLocal8Bit(text));
}

TEST_F(SceneSafesMirror, AShortAreaIsRefusedAsAnErrorThatReachesTheEventLog)
{
    {
        QMutexLocker lock(&gErrorsMutex);
        // The list is global and outlives a test, so earlier errors are cleared before the sink is
        // set.
        gErrors.clear();
    }
    SetTraceSink(&CollectErrors);
    ASSERT_TRUE(cCoreRunner::Post(mMirror->GetHandle(), P::Method(P::P_DCA_AREA),
                                  std::vector<UBYTE>(size_t(P::AREA_LENGTHS[P::P_DCA_AREA] - 1), 1)));
    // The result is kept and checked only after the sink is removed, so a wait that runs out does
    // not leave CollectErrors installed.
    const bool filed = Pump([] {
        QMutexLocker lock(&gErrorsMutex);
        for (const QString &text : qAsConst(gErrors))
            if (text.contains("refused, it needs"))
                return true;
        return false;
    });
    SetTraceSink(nullptr);
    EXPECT_TRUE(filed);
}

TEST_F(SceneSafesMirror, TheSurfaceIsLinkedOnlyWhenNamed)
{
    const struct
    {
        const char *mName;
        const char *mSurface;
        bool mReaches;
    } cases[] = {{"named", SurfaceSceneSafeManagerProtocol::OBJECT_NAME, true}, {"not named", nullptr, false}};
    // mSurface lives through both cases, so strip 0 is still set when the second case runs. Each
    // case uses a strip of its own.
    UBYTE strip = 0;
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        {
            cSyscallPollLocker lock;
            // Assigning alone would build the new mirror while the old one still held the same
            // name.
            mMirror.reset();
            mMirror = MakeNetObject<cUISceneSafeNetObject<GlobalSafes>>(MIRROR, &mManager);
        }
        ASSERT_NO_FATAL_FAILURE(LinkToUnits(c.mSurface));
        ASSERT_TRUE(cCoreRunner::Post(mSurface->GetHandle(), UWORD(SurfaceSceneSafeManagerProtocol::P_MIDI_STRIP_ALL_SAFE + strip), {1}));
        ASSERT_TRUE(mSurface->GetFilter().mMIDIStrips[strip].mMIDI);
        if (c.mReaches)
            EXPECT_TRUE(Pump([&] { return mMirror->mSurfaceFilter.mMIDIStrips[strip].mMIDI; }));
        else
        {
            ASSERT_NO_FATAL_FAILURE(PumpAWhile());
            // The received record is checked, not the loaded one, because an area would show up
            // there first.
            EXPECT_FALSE(mMirror->mReceivedSurfaceFilter.mMIDIStrips[strip].mMIDI);
        }
        ++strip;
    }
}

TEST_F(SceneSafesMirror, RemovedLinksCarryNothingMoreAndTheNewManagersFilterLoads)
{
    ASSERT_NO_FATAL_FAILURE(LinkToUnits());
    const std::string role = QString::asprintf(SceneSafeManagerProtocol::ROLE_OBJECT_NAME_FORMAT, 2).toStdString();
    auto roleStore = std::make_unique<cNonVolatileStorageManager>(
        mDir.filePath("Role"), cNonVolatileStorageManager::RACK_STORE_SIZE, false, true);
    {
        cSyscallPollLocker lock;
        mRole = MakeNetObject<cSceneSafeManager>(role.c_str(), *roleStore);
    }
    ASSERT_TRUE(cCoreRunner::Post(mRole->GetHandle(), SceneSafeManagerProtocol::InputAllSafe(8), {1}));

    // The first argument true removes links, and the names must be those the links were made with.
    mMirror->CreateAssignments(true, SceneSafeManagerProtocol::GLOBAL_OBJECT_NAME,
                               SurfaceSceneSafeManagerProtocol::OBJECT_NAME);
    mMirror->CreateAssignments(false, role.c_str(), SurfaceSceneSafeManagerProtocol::OBJECT_NAME);
    // Input 8 is set only in the role's manager, so its cell can turn on only from there.
    EXPECT_TRUE(Pump([this] { return InputCell(8)->onGS() == cSceneSafeNode::On; }));

    ASSERT_TRUE(cCoreRunner::Post(mRack->GetHandle(), SceneSafeManagerProtocol::InputAllSafe(10), {1}));
    ASSERT_NO_FATAL_FAILURE(PumpAWhile());
    EXPECT_EQ(InputCell(10)->onGS(), cSceneSafeNode::Off);
    EXPECT_FALSE(mMirror->mReceivedStageBoxFilter.mInputs[10].mMute);
    {
        cSyscallPollLocker lock;
        // roleStore is a local of this test, so the manager using it must go now; TearDown would
        // come too late.
        mRole.reset();
    }
}

// Both mirrors work on the cells of one mManager, each through its own flag: GlobalSafes on onGS,
// RoleFilters on onRoF. An edit of one flag must leave the other mirror's dirty state alone.
TEST_F(SceneSafesMirror, TheRoleMirrorWorksOnTheRoleFlagOnly)
{
    tNetObjectPtr<cUISceneSafeNetObject<RoleFilters>> role;
    {
        cSyscallPollLocker lock;
        role = MakeNetObject<cUISceneSafeNetObject<RoleFilters>>("Un UI Role Filter Manager Name", &mManager);
    }
    auto sent = std::make_unique<tRack>();
    sent->mInputs[1].mMute = true;
    // Two areas are enough: the other area, sent last, completes the record, and areas not sent
    // keep their defaults.
    for (int area : {P::P_INPUT_AREA, P::P_OTHER_AREA})
        ASSERT_TRUE(cCoreRunner::Post(role->GetHandle(), P::Method(UWORD(area)), RackArea(*sent, area)));
    EXPECT_TRUE(Pump([this] { return InputCell(1)->onRoF() == cSceneSafeNode::On; }));
    EXPECT_EQ(InputCell(1)->onGS(), cSceneSafeNode::Off);
    EXPECT_FALSE(role->IsDirty());
    EXPECT_FALSE(mMirror->IsDirty());
    InputCell(1)->setOnRoF(cSceneSafeNode::Off);
    EXPECT_TRUE(role->IsDirty());
    EXPECT_FALSE(mMirror->IsDirty());
    cSyscallPollLocker lock;
    // Reset by hand because the lock, declared later, would be released before role's own
    // destructor ran.
    role.reset();
}

TEST_F(SceneSafesMirror, AMirrorDestroyedWithAnAreaOnItsWayRunsNothingAfterwards)
{
    auto sent = std::make_unique<tSurface>();
    sent->mSoftKeys[1].mSoftKey = true;
    // Handled on the dispatch thread; its load waits for this thread.
    ASSERT_NO_FATAL_FAILURE(PostToMirror(P::Method(P::P_SURFACE_AREA), SurfaceArea(*sent)));
    {
        cSyscallPollLocker lock;
        mMirror.reset();
    }
    QCoreApplication::processEvents();
    // A second round runs anything that the first one queued. If the pending load had survived the
    // mirror, soft key 1 would now be on.
    QCoreApplication::processEvents();
    EXPECT_EQ(SoftKeyCell(1)->onGS(), cSceneSafeNode::Off);
}
} // namespace SceneSafesMirrorTest
