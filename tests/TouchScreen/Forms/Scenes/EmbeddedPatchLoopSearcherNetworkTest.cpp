// The loop search across the network: two racks of the rack's own software
// (the test unit) on loopback addresses of their own, one of a version new
// enough to be searched and one too old, reached by unit name through a
// unit list as the unit finder gives it. The racks are started once for
// the suite; their scenes are written once, through their own "Embedded
// Scene Recall" and scene manager as a console would, and only read after.
#include "TouchScreen/Forms/Scenes/EmbeddedPatchLoopSearcher.h"

#include "JTNet/Core/SeekObject.h"
#include "JTNet/QT/NetworkConnection.h"
#include "JTNet/QT/UnitAddressResolver.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/FoundUnits.h"
#include "Support/FreeUnitAddress.h"
#include "Support/RunningProgram.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QUdpSocket>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>

namespace EmbeddedPatchLoopSearcherNetworkTestDetail
{
using namespace SceneManagerProtocol;
constexpr const char *ROOT_RACK = "Main Rack";
constexpr const char *STAGE_RACK = "Stage Rack";
constexpr const char *OLD_RACK = "Old Rack";
constexpr UWORD EDITED_SCENE = 7;

// Runs this thread's events (the network table's among them) and the
// dispatch until the condition holds.
bool PumpUntil(const std::function<bool()> &condition, int limitMs = WaitLimits::ConditionMs())
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

quint16 FreeUdpPort()
{
    QUdpSocket socket;
    return socket.bind(QHostAddress(QHostAddress::LocalHost), 0) ? socket.localPort() : 0;
}

using cLoopbackUnits = cFoundUnits;

// Reaches a far unit's objects as a console does: by "unit/object" name.
class cFarHand : public cSeekObject
{
public:
    cFarHand() : cSeekObject("Loop Search Far Hand", 0, false, 0) {}
    ~cFarHand() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }
    void FoundObject(const char *, UWORD connectionId, UWORD handle) override
    {
        QMutexLocker lock(&mMutex);
        mConnection = connectionId;
        mHandle = handle;
        mFound = true;
    }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if ((message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL) && !IsSeeking())
        {
            QMutexLocker lock(&mMutex);
            mReplies.push_back(message.mMethod);
            return;
        }
        cSeekObject::EntrypointMessage(message);
    }

    // Test thread: the object's address, or false.
    bool Find(const std::string &path, UWORD &connectionId, UWORD &handle)
    {
        {
            QMutexLocker lock(&mMutex);
            mFound = false;
        }
        {
            cSyscallPollLocker lock;
            SeekObject(path.c_str());
        }
        if (!PumpUntil([this] {
                QMutexLocker lock(&mMutex);
                return mFound;
            }))
            return false;
        QMutexLocker lock(&mMutex);
        connectionId = mConnection;
        handle = mHandle;
        return handle != 0xFFFF;
    }
    // Test thread: sends and, when asked, waits for the answer.
    bool Send(UWORD connectionId, UWORD handle, UWORD method, const std::vector<UBYTE> &payload, bool answered)
    {
        size_t before = 0;
        {
            QMutexLocker lock(&mMutex);
            before = mReplies.size();
        }
        {
            cSyscallPollLocker lock;
            mMessage.SetLength(UWORD(payload.size()));
            if (!payload.empty())
                std::memcpy(mMessage.GetDataBuffer(), payload.data(), payload.size());
            SendReply(connectionId, handle, method);
        }
        if (!answered)
            return true;
        return PumpUntil([&] {
            QMutexLocker lock(&mMutex);
            return mReplies.size() > before && mReplies.back() == M_REPLY_OK;
        });
    }

private:
    QMutex mMutex;
    bool mFound = false;
    UWORD mConnection = 0xFFFF;
    UWORD mHandle = 0xFFFF;
    std::vector<UWORD> mReplies;
};

// What the suite shares: the core, the network table, the unit list and
// the two racks.
struct sUnits
{
    std::unique_ptr<cCoreRunner> mRunner;
    cLoopbackUnits mList;
    QTemporaryDir mStageHome;
    QTemporaryDir mOldHome;
    std::unique_ptr<cRunningProgram> mStage;
    std::unique_ptr<cRunningProgram> mOld;
    std::string mTrouble; // empty once everything is up
};
sUnits *gUnits = nullptr;

sProgramToRun TestUnit(const QString &home, const QHostAddress &address, const char *name, const char *version,
                       quint16 findPort, quint16 announcementPort)
{
    sProgramToRun unit;
    unit.mPath = QStringLiteral(KV_TEST_UNIT_PATH);
    unit.mArguments = QStringList{QStringLiteral("--address"), address.toString(), QStringLiteral("--name"),
                                  QString::fromUtf8(name), QStringLiteral("--version"), QString::fromUtf8(version)};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    environment.insert("TMPDIR", home);
    environment.remove("KV_TCP_PORT");
    environment.insert("KV_LOOPBACK_ONLY", "1");
    environment.insert("KV_FIND_PORT", QString::number(findPort));
    environment.insert("KV_ANNOUNCEMENT_PORT", QString::number(announcementPort));
    environment.insert("LSAN_OPTIONS",
                       QStringLiteral("suppressions=") + KV_TEST_LSAN_SUPPRESSIONS + ":print_suppressions=0");
    unit.mEnvironment = environment;
    unit.mReadyText = "Test unit ready:";
    return unit;
}

std::vector<UBYTE> RecallSettings(UWORD target, const char *unit)
{
    std::vector<UBYTE> bytes = {UBYTE(target >> 8), UBYTE(target), 0, 0};
    bytes.insert(bytes.end(), unit, unit + std::strlen(unit) + 1);
    return bytes;
}

std::vector<UBYTE> AddRecallToScene(UWORD scene)
{
    std::vector<UBYTE> bytes = {UBYTE(scene >> 8), UBYTE(scene)};
    bytes.insert(bytes.end(), EMBEDDED_SCENE_RECALL_OBJECT_NAME,
                 EMBEDDED_SCENE_RECALL_OBJECT_NAME + std::strlen(EMBEDDED_SCENE_RECALL_OBJECT_NAME) + 1);
    return bytes;
}

// The stage rack's scenes, as a console stores embedded recalls in them:
// 20 recalls its own scene 7 ("Local Unit"), whose recall comes back to the
// main rack's scene 7; 21 recalls its own scene 8, which holds nothing.
std::string WriteStageScenes()
{
    cFarHand hand;
    UWORD recallLink = 0, recall = 0, managerLink = 0, manager = 0;
    if (!hand.Find(std::string(STAGE_RACK) + "/" + EMBEDDED_SCENE_RECALL_OBJECT_NAME, recallLink, recall) ||
        !hand.Find(std::string(STAGE_RACK) + "/" + RACK_OBJECT_NAME, managerLink, manager))
        return "the stage rack's objects were not found";
    const struct
    {
        UWORD mScene;
        const char *mUnit;
        UWORD mTarget;
    } recalls[] = {{20, EMBEDDED_SCENE_RECALL_LOCAL_UNIT, EDITED_SCENE},
                   {EDITED_SCENE, ROOT_RACK, EDITED_SCENE},
                   {21, EMBEDDED_SCENE_RECALL_LOCAL_UNIT, 8}};
    for (const auto &entry : recalls)
        if (!hand.Send(recallLink, recall, EMBEDDED_SCENE_RECALL_M_SET_SETTINGS,
                       RecallSettings(entry.mTarget, entry.mUnit), false) ||
            !hand.Send(managerLink, manager, M_ADD_OBJECT_TO_SCENE, AddRecallToScene(entry.mScene), true))
            return "scene " + std::to_string(entry.mScene) + " of the stage rack was not stored";
    return {};
}

class EmbeddedPatchLoopSearcherNetwork : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        gUnits = new sUnits;
        gUnits->mRunner = std::make_unique<cCoreRunner>();
        cNetworkConnection::AllowInstanceOf(true);
        if (cNetworkConnection::Instance() == nullptr)
        {
            gUnits->mTrouble = "no network table";
            return;
        }
        const QHostAddress stage = FreeUnitAddress(2);
        const QHostAddress old = FreeUnitAddress(3);
        const quint16 findPort = FreeUdpPort();
        const quint16 announcementPort = FreeUdpPort();
        if (stage.isNull() || old.isNull() || findPort == 0 || announcementPort == 0)
        {
            gUnits->mTrouble = "no free loopback address or port";
            return;
        }
        gUnits->mList.Set({{STAGE_RACK, "QVT Find", stage.toString().toStdString()},
                                {OLD_RACK, "QVT Find", old.toString().toStdString()}});
        SetUnitAddressResolver(&gUnits->mList);
        // Both boot side by side.
        gUnits->mStage = std::make_unique<cRunningProgram>(TestUnit(
            gUnits->mStageHome.path(), stage, STAGE_RACK, "V1.9A - Rev. 1", findPort, announcementPort));
        gUnits->mOld = std::make_unique<cRunningProgram>(TestUnit(
            gUnits->mOldHome.path(), old, OLD_RACK, "V1.4A - Rev. 1", findPort, announcementPort));
        for (cRunningProgram *unit : {gUnits->mStage.get(), gUnits->mOld.get()})
        {
            const ::testing::AssertionResult up = unit->Running();
            if (!up)
            {
                gUnits->mTrouble = up.message();
                return;
            }
        }
        gUnits->mTrouble = WriteStageScenes();
    }
    static void TearDownTestSuite()
    {
        SetUnitAddressResolver(nullptr);
        gUnits->mStage.reset();
        gUnits->mOld.reset();
        if (cNetworkConnection *table = cNetworkConnection::Existing())
            table->UninitialiseLostComms();
        cNetworkConnection::DeleteInstance();
        cNetworkConnection::AllowInstanceOf(false);
        gUnits->mRunner.reset();
        delete gUnits;
        gUnits = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(gUnits->mTrouble.empty()) << gUnits->mTrouble; }
    void TearDown() override
    {
        EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetNumberOfSearchers(), 0) << "every step is deleted";
    }

    // A search from the main rack's edited scene into the stage rack.
    static eEmbeddedPatchLoopSearcherStatus SearchInto(const char *unit, UWORD scene)
    {
        return cEmbeddedPatchLoopSearcher::Search(ROOT_RACK, EDITED_SCENE, unit, BOX_TYPE_QVT, scene);
    }
};

TEST_F(EmbeddedPatchLoopSearcherNetwork, LocalUnitInAFarRacksSceneIsThatRackWhoseSceneIsFollowedNext)
{
    EXPECT_EQ(SearchInto(STAGE_RACK, 21), EMBEDDED_PATCH_LOOP_NONE)
        << "the stage rack's scene 8, not the main rack's, is what scene 21 recalls";
    EXPECT_EQ(SearchInto(STAGE_RACK, 20), EMBEDDED_PATCH_LOOP_FOUND)
        << "the stage rack's scene 7 recalls the edited scene";
    EXPECT_EQ(SearchInto(STAGE_RACK, 9), EMBEDDED_PATCH_LOOP_NONE) << "an empty scene";
}

TEST_F(EmbeddedPatchLoopSearcherNetwork, ARackTooOldIsNotReachedOneNewEnoughIsSearched)
{
    cTraceCollector traces;
    // Nothing has linked to the old rack before: the search opens the link.
    EXPECT_EQ(SearchInto(OLD_RACK, 0), EMBEDDED_PATCH_LOOP_NOT_ALL_REACHED);
    EXPECT_EQ(traces.Count("runs version 1.4, too old"), 1);
    EXPECT_EQ(SearchInto(STAGE_RACK, 0), EMBEDDED_PATCH_LOOP_NONE) << "version 1.9";
    EXPECT_EQ(traces.Count("too old"), 1);
}

TEST_F(EmbeddedPatchLoopSearcherNetwork, ASceneTheRackDoesNotHaveIsNotReachedWithinTheStepLimit)
{
    // The step runs out its own limit and the search ends: no timing is
    // asserted, a loaded machine may take longer over anything.
    EXPECT_EQ(SearchInto(STAGE_RACK, 600), EMBEDDED_PATCH_LOOP_NOT_ALL_REACHED);
}

TEST_F(EmbeddedPatchLoopSearcherNetwork, AStoppedRackIsNotReachedWithinTheLimits)
{
    ASSERT_TRUE(gUnits->mStage->Signal(SIGSTOP));
    const eEmbeddedPatchLoopSearcherStatus result = SearchInto(STAGE_RACK, 20);
    ASSERT_TRUE(gUnits->mStage->Signal(SIGCONT));
    EXPECT_EQ(result, EMBEDDED_PATCH_LOOP_NOT_ALL_REACHED);
    EXPECT_EQ(SearchInto(STAGE_RACK, 20), EMBEDDED_PATCH_LOOP_FOUND) << "the rack goes on once it runs again";
}
} // namespace EmbeddedPatchLoopSearcherNetworkTestDetail
