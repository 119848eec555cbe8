/*
 * Drives a scene import client against a probe registered under the manager's name. The probe
 * keeps the requests the client sends, while the tests post the manager's side, scene headers and
 * results, to the client with the probe as sender. The client has to find the probe before any
 * request can arrive, so the tests wait for that before they count requests.
 */
#include "QVTCommon/TouchScreen/UIManagers/SceneImportManagerClient.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

namespace
{
namespace SIMP = SceneImportManagerProtocol;

// The bytes come from the header's own serialiser, so no test fixes the layout by hand. They are
// copied out because the message dies with this function.
std::vector<UBYTE> HeaderBytes(const char *name)
{
    cSceneHeader header;
    header.mName = name;
    header.mHasData = true;
    cJTNetMessage message;
    header.CreateJTNetMessage(message);
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

class SceneImportManagerClientTest : public testing::Test
{
protected:
    void TearDown() override
    {
        // Both objects go under the lock while the core still runs; the core is a plain member and
        // is destroyed after TearDown.
        cSyscallPollLocker lock;
        mClient.reset();
        mManager.reset();
    }
    void MakeManager()
    {
        cSyscallPollLocker lock;
        mManager = std::make_unique<cProbe>(SIMP::OBJECT_NAME, SIMP::NUMBER_OF_PARAMETERS);
    }
    void MakeClient()
    {
        cSyscallPollLocker lock;
        mClient = MakeNetObject<cSceneImportManagerClient>(std::string());
    }
    std::vector<sReceived> Requests()
    {
        std::vector<sReceived> requests;
        // Keeps methods from NON_PARAMETER_BASE up to, but not including, PARAMETER_BASE, so
        // parameter messages in the probe's log are not counted as requests.
        for (const sReceived &r : mManager->Received())
            if (r.mMethod >= NON_PARAMETER_BASE && r.mMethod < PARAMETER_BASE)
                requests.push_back(r);
        return requests;
    }
    bool FromManager(UWORD method, const std::vector<UBYTE> &payload)
    {
        // The test reads the client straight after this call, so it relies on the message having
        // been handled when Post returns.
        return cCoreRunner::Post(mClient->GetHandle(), method, payload, mManager->GetHandle());
    }

    cCoreRunner mCore;
    std::unique_ptr<cProbe> mManager;
    tNetObjectPtr<cSceneImportManagerClient> mClient;
};

TEST_F(SceneImportManagerClientTest, ALoadFillsTheHeadersBeforeItsResultAndAnImportSendsBothNumbers)
{
    MakeManager();
    MakeClient();
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mClient->IsManagerFound(); }));
    ASSERT_TRUE(cCoreRunner::Settle());
    mClient->LoadShow(sShowKey(QStringLiteral("Gig"), SHOW_LOCATION_USER, 0, QString()));
    mClient->ImportScene(3, 17);
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> sent = Requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].mMethod, SIMP::M_LOAD_SHOW);
    ASSERT_EQ(sent[0].mPayload.size(), size_t(sShowKey::MESSAGE_LENGTH));
    EXPECT_EQ(sent[0].mPayload[0], 'G');
    EXPECT_EQ(sent[1].mMethod, SIMP::M_IMPORT_SCENE);
    // Each number travels as two bytes, high byte first: 3 is 00 03 and 17 is 00 11.
    EXPECT_EQ(sent[1].mPayload, (std::vector<UBYTE>{0x00, 0x03, 0x00, 0x11}));

    QSignalSpy loaded(mClient.get(), &cSceneImportManagerClient::LoadShowResultReceived);
    QSignalSpy imported(mClient.get(), &cSceneImportManagerClient::ImportSceneResultReceived);
    std::string firstAtSignal;
    // The direct connection runs inside the emit, so it catches header 0 as a receiver would find
    // it at that moment. Reading it after the signal would not show that the headers came first.
    QObject::connect(mClient.get(), &cSceneImportManagerClient::LoadShowResultReceived, mClient.get(),
                     [&] { firstAtSignal = mClient->GetSceneHeader(0).mName; }, Qt::DirectConnection);
    ASSERT_TRUE(FromManager(SIMP::P_FIRST_SCENE_HEADER, HeaderBytes("Opener")));
    ASSERT_TRUE(FromManager(SIMP::P_FIRST_SCENE_HEADER + SIMP::NUMBER_OF_SCENES - 1, HeaderBytes("Last")));
    ASSERT_TRUE(FromManager(SIMP::P_FIRST_SCENE_HEADER + 5, {1, 2, 3})); // cut short: refused
    ASSERT_TRUE(FromManager(SIMP::P_LOAD_SHOW_RESULT, {SIMP::LOAD_SHOW_OK}));
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(firstAtSignal, "Opener");
    // Index 499 is the last scene, the one posted at P_FIRST_SCENE_HEADER + NUMBER_OF_SCENES - 1.
    EXPECT_EQ(mClient->GetSceneHeader(499).mName, "Last");
    EXPECT_FALSE(mClient->GetSceneHeader(5).mHasData);

    // A failed load sends only its result: the headers stay.
    ASSERT_TRUE(FromManager(SIMP::P_LOAD_SHOW_RESULT, {SIMP::LOAD_SHOW_DISK_ERROR}));
    ASSERT_EQ(loaded.size(), 2);
    EXPECT_EQ(loaded[1][0].value<SIMP::eLoadShowResult>(), SIMP::LOAD_SHOW_DISK_ERROR);
    EXPECT_EQ(mClient->GetSceneHeader(0).mName, "Opener");
    ASSERT_TRUE(FromManager(SIMP::P_IMPORT_SCENE_RESULT, {SIMP::IMPORT_SCENE_LOCKED}));
    ASSERT_TRUE(FromManager(SIMP::P_IMPORT_SCENE_RESULT, {}));
    // Two results were posted but only one signal came: the empty payload raises none.
    ASSERT_EQ(imported.size(), 1);
    EXPECT_EQ(imported[0][0].value<SIMP::eImportSceneResult>(), SIMP::IMPORT_SCENE_LOCKED);
}

// Requests before the manager is known go nowhere; the look-up is made
// again until the manager appears.
TEST_F(SceneImportManagerClientTest, TheLookUpIsRepeatedUntilTheManagerAppears)
{
    MakeClient();
    // Waits until the first look-up has ended without a manager, so the request below is surely
    // made too early.
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !mClient->IsSeeking(); }));
    mClient->ImportScene(1, 2);
    EXPECT_FALSE(mClient->IsManagerFound());
    MakeManager();
    ASSERT_TRUE(cCoreRunner::WaitFor(
        [&] {
            // Each pass ticks the core, which lets the client look again.
            cCoreRunner::Tick();
            return mClient->IsManagerFound();
        },
        WaitLimits::ConditionMs()));
    ASSERT_TRUE(cCoreRunner::Settle());
    // The early request was dropped, not kept for later; only the one made after the manager is
    // found arrives.
    EXPECT_TRUE(Requests().empty());
    mClient->ImportScene(1, 2);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Requests().size(), 1u);
}
} // namespace
