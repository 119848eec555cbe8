// The application object's two state machines driven through their queued
// requests and the discovery call-backs, with a recorder in place of the
// screens and units that are not in the program yet.
#include "JTNet/QT/NetworkConnection.h"
#include "QVTEditor/Application/Application.h"
#include "QVTEditor/Application/ApplicationUnitHooks.h"
#include "UnitHooksStandIn.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
// Each hook override only appends to a list, so a test can read back what the application asked
// for without any screen being built. Most calls go into mCalls as a short name; failures and
// losses go into lists of their own because their arguments matter. Order is therefore kept within
// one list, but not between lists.
struct cRecorder : cUnitHooksStandIn
{
    void ShowCancelConnectionScreen() override { mCalls.push_back("cancel"); }
    void ShowConnectingToVodAzuvScreen() override { mCalls.push_back("connecting"); }
    void ConnectStageBoxDiscoveryToSurfaceTarget() override { mCalls.push_back("connectRack"); }
    void ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes subType) override
    {
        mFailedSubTypes.push_back(subType);
    }
    void ShowLostCommsScreen(bool reported, bool surfaceLost, bool rackLost) override
    {
        mLost.push_back({reported, surfaceLost, rackLost});
    }
    void CreateShowFileManager() override { mCalls.push_back("showFileManager"); }
    void BuildUserInterface() override { mCalls.push_back("ui"); }

    std::vector<std::string> mCalls;
    std::vector<int> mFailedSubTypes;
    // Each entry holds the hook's arguments in order: reported, surfaceLost, rackLost.
    std::vector<std::array<bool, 3>> mLost;
};

// Every test starts with a fresh application in its first states, wired to mRecorder. The tests
// drive it either through the call-backs, which need Settle before the result shows, or by calling
// the state slots directly, which takes effect at once.
class ApplicationStateMachineTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test dereferences an
        // application that was never made.
        ASSERT_TRUE(mDir.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("NorvikStateTest"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        // User settings are redirected into the temporary directory before the application exists,
        // so whatever it reads or writes there cannot touch the user's real settings or carry over
        // to another test.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mDir.path());
        cApplication::SetDefaultUnitHooks(&mRecorder);
        mApplication = std::make_unique<cApplication>(APP_TYPE_VANTOR);
    }
    void TearDown() override
    {
        // The application goes first, while its hooks are still set; only then is the default
        // pointer to the recorder cleared, before the recorder itself is destroyed with the
        // fixture.
        mApplication.reset();
        cApplication::SetDefaultUnitHooks(nullptr);
    }
    // Requests are queued, so a state changes only when the event loop turns. The second turn
    // covers a request that a handler queues during the first.
    void Settle() { QCoreApplication::processEvents(); QCoreApplication::processEvents(); }

    QTemporaryDir mDir;
    // Declared before mApplication and therefore destroyed after it, so the hooks outlive the
    // object that calls them.
    cRecorder mRecorder;
    std::unique_ptr<cApplication> mApplication;
};
} // namespace

TEST_F(ApplicationStateMachineTest, NormalEditorStartEndsConnectedAndDropsTheSurfacesLateReport)
{
    mApplication->SurfaceInitialEnquiryComplete(3, 0);
    Settle();
    EXPECT_EQ(mApplication->GetTouchscreenApplicationState(), TSAS_SURFACE_FOUND);
    mApplication->StageBoxInitialEnquiryComplete(4, 0);
    Settle();
    EXPECT_EQ(mApplication->GetTouchscreenApplicationState(), TSAS_CONNECTED);
    EXPECT_EQ(mApplication->GetSurfaceApplicationState(), SAS_CONNECTED_OK);
    // This report comes after both enquiries have already brought the program to connected. It
    // must change nothing, and the exact call list below also shows that it opens no second
    // screen.
    mApplication->SurfacesConnectionState(SAS_CONNECTED_OK, 0);
    Settle();
    EXPECT_EQ(mApplication->GetTouchscreenApplicationState(), TSAS_CONNECTED);
    EXPECT_EQ(mRecorder.mCalls, (std::vector<std::string>{"cancel", "showFileManager", "ui"}));
    EXPECT_EQ(mApplication->GetSurfaceConnectionId(), 3);
    EXPECT_EQ(mApplication->GetStageboxConnectionId(), 4);
}

// Every request from every state, through the queued slot.
TEST_F(ApplicationStateMachineTest, TouchScreenRequestsFromEveryStateFollowTheTable)
{
    // Row n lists the requests state n accepts. From 2, for example, a request for 1 is missing
    // from {3, 4, 5, 6, 7}, so the state must stay 2. Only 6 accepts itself, and the empty last
    // row makes 7 final.
    const std::vector<int> accepts[8] = {{1, 2, 4, 7}, {2, 5, 6, 7}, {3, 4, 5, 6, 7}, {4, 5, 6, 7},
                                         {6, 7},       {6, 7},       {6, 7},          {}};
    // The shortest accepted path to each state.
    const std::vector<int> paths[8] = {{}, {1}, {2}, {2, 3}, {4}, {1, 5}, {1, 6}, {7}};
    for (int from = 0; from < 8; ++from)
        for (int to = 0; to < 8; ++to)
        {
            // Each of the 64 pairs gets its own recorder and application, since a state such as 7
            // cannot be left again. The recorder is declared first so that it outlives the
            // application.
            cRecorder recorder;
            cApplication::SetDefaultUnitHooks(&recorder);
            cApplication application(APP_TYPE_VANTOR);
            // The slot is called directly rather than queued, so the state can be checked without
            // turning the event loop.
            for (int step : paths[from])
                application.TouchscreenApplicationStateSlot(static_cast<eTouchScreenApplicationState>(step));
            ASSERT_EQ(application.GetTouchscreenApplicationState(), from);
            // The three lists are added up because an action may be recorded in any of them; the
            // sum shows whether anything at all was called.
            const size_t callsBefore = recorder.mCalls.size() + recorder.mLost.size() + recorder.mFailedSubTypes.size();
            application.TouchscreenApplicationStateSlot(static_cast<eTouchScreenApplicationState>(to));
            const bool accepted = std::find(accepts[from].begin(), accepts[from].end(), to) != accepts[from].end();
            EXPECT_EQ(application.GetTouchscreenApplicationState(), accepted ? to : from) << from << "->" << to;
            const size_t callsAfter = recorder.mCalls.size() + recorder.mLost.size() + recorder.mFailedSubTypes.size();
            if (!accepted)
            {
                // A refused request must not run its action either; keeping the state alone is not
                // enough.
                EXPECT_EQ(callsAfter, callsBefore) << from << "->" << to;
            }
            if (accepted && to == TSAS_LOST_COMMS)
            {
                EXPECT_EQ(callsAfter, callsBefore + 1) << "6 runs its action, also from 6";
            }
        }
}

TEST_F(ApplicationStateMachineTest, SurfaceRequestsFromEveryStateFollowTheTable)
{
    // The surface machine has a table of its own: state 1 leads on to 3, 4, 5, 6 or 7, while 2 to
    // 6 accept only 6 and 7. State 0 refuses 6, so a loss is not taken before the machine has
    // moved on.
    const std::vector<int> accepts[8] = {{1, 2, 3, 7}, {3, 4, 5, 6, 7}, {6, 7}, {6, 7}, {6, 7}, {6, 7}, {6, 7}, {}};
    const std::vector<int> paths[8] = {{}, {1}, {2}, {3}, {1, 4}, {1, 5}, {1, 6}, {7}};
    for (int from = 0; from < 8; ++from)
        for (int to = 0; to < 8; ++to)
        {
            cApplication application(APP_TYPE_VANTOR);
            for (int step : paths[from])
                application.SurfaceApplicationStateSlot(static_cast<eSurfaceApplicationState>(step));
            ASSERT_EQ(application.GetSurfaceApplicationState(), from);
            application.SurfaceApplicationStateSlot(static_cast<eSurfaceApplicationState>(to));
            const bool accepted = std::find(accepts[from].begin(), accepts[from].end(), to) != accepts[from].end();
            EXPECT_EQ(application.GetSurfaceApplicationState(), accepted ? to : from) << from << "->" << to;
        }
}

TEST_F(ApplicationStateMachineTest, RequestsAboveSevenAreDropped)
{
    // 8 is the first value past the last state and 200 lies far outside; both must leave the
    // machines in their first states.
    mApplication->TouchscreenApplicationStateSlot(static_cast<eTouchScreenApplicationState>(8));
    mApplication->SurfaceApplicationStateSlot(static_cast<eSurfaceApplicationState>(200));
    EXPECT_EQ(mApplication->GetTouchscreenApplicationState(), TSAS_STARTING);
    EXPECT_EQ(mApplication->GetSurfaceApplicationState(), SAS_INITIALISING);
}

TEST_F(ApplicationStateMachineTest, RackFailuresReachBothMachinesWithTheirSubTypes)
{
    // The surface is reported first because a touch screen machine that is still starting refuses
    // a request for state 5, the failure.
    mApplication->SurfaceInitialEnquiryComplete(3, 0);
    mApplication->SurfaceApplicationStateSlot(SAS_CONNECTING_TO_STAGEBOX);
    mApplication->DiscoveryFailed(cApplication::DISCOVERED_RACK, cApplication::DISCOVERY_VERSION_MISMATCH, 5);
    Settle();
    EXPECT_EQ(mApplication->GetTouchscreenApplicationState(), TSAS_CONNECTION_FAILED);
    EXPECT_EQ(mApplication->GetSurfaceApplicationState(), SAS_CONNECTION_FAILED);
    EXPECT_EQ(mRecorder.mFailedSubTypes, (std::vector<int>{TSCFST_STAGEBOX_FIRMWARE_VERSION_MISMATCH}));
    // The rack never completed an enquiry here, so its connection id can only come from the
    // failure call itself.
    EXPECT_EQ(mApplication->GetStageboxConnectionId(), 5);
}

// The failing unit decides how far a failure goes: a rack failure moves both machines, a surface
// failure only the touch screen's. A mismatch or wrong unit type also stores the reported
// connection for that unit, whereas a timeout leaves the stored id as it was.
TEST_F(ApplicationStateMachineTest, EachDiscoveryFailureShowsItsSubTypesAndNamesItsUnitsConnection)
{
    struct sFailureCase
    {
        const char *mCase;
        cApplication::eDiscoveryUnit mUnit;
        cApplication::eDiscoveryFailure mFailure;
        eTouchScreenConnectionFailedSubTypes mTouchScreenSubType;
        eSurfaceApplicationState mSurfaceState;
        // Ids expected after the failure. NONE means that the rack never got one, and 3 is the
        // surface's id from its earlier enquiry.
        UWORD mRackConnection;
        UWORD mSurfaceConnection;
    };
    const UWORD NONE = INVALID_CONNECTION_ID;
    const sFailureCase CASES[] = {
        {"rack timeout", cApplication::DISCOVERED_RACK, cApplication::DISCOVERY_TIMEOUT,
         TSCFST_STAGEBOX_CONNECTION_TIMEOUT_OR_CANCELLED, SAS_CONNECTION_FAILED, NONE, 3},
        {"rack version", cApplication::DISCOVERED_RACK, cApplication::DISCOVERY_VERSION_MISMATCH,
         TSCFST_STAGEBOX_FIRMWARE_VERSION_MISMATCH, SAS_CONNECTION_FAILED, 7, 3},
        {"rack unit type", cApplication::DISCOVERED_RACK, cApplication::DISCOVERY_UNIT_TYPE_INVALID,
         TSCFST_STAGEBOX_UNIT_TYPE_INVALID, SAS_CONNECTION_FAILED, 7, 3},
        {"surface timeout", cApplication::DISCOVERED_SURFACE, cApplication::DISCOVERY_TIMEOUT,
         TSCFST_SURFACE_CONNECTION_TIMEOUT, SAS_CONNECTING_TO_STAGEBOX, NONE, 3},
        {"surface version", cApplication::DISCOVERED_SURFACE, cApplication::DISCOVERY_VERSION_MISMATCH,
         TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH, SAS_CONNECTING_TO_STAGEBOX, NONE, 7},
        {"surface unit type", cApplication::DISCOVERED_SURFACE, cApplication::DISCOVERY_UNIT_TYPE_INVALID,
         TSCFST_SURFACE_UNIT_TYPE_INVALID, SAS_CONNECTING_TO_STAGEBOX, NONE, 7},
    };
    for (const sFailureCase &failure : CASES)
    {
        // Assigning the new application directly would build it while the old one still lived; the
        // reset ends the old one first. The recorder is shared by all cases, so its list is
        // cleared as well.
        mApplication.reset();
        mRecorder.mFailedSubTypes.clear();
        mApplication = std::make_unique<cApplication>(APP_TYPE_VANTOR);
        mApplication->SurfaceInitialEnquiryComplete(3, 0);
        mApplication->SurfaceApplicationStateSlot(SAS_CONNECTING_TO_STAGEBOX);
        Settle();
        // Every case passes 7, which differs from the surface's 3, so the ids below show whether
        // the call's id was taken. For "surface timeout" the surface keeps 3; for "surface
        // version" it becomes 7.
        mApplication->DiscoveryFailed(failure.mUnit, failure.mFailure, 7);
        Settle();
        EXPECT_EQ(mApplication->GetTouchscreenApplicationState(), TSAS_CONNECTION_FAILED) << failure.mCase;
        EXPECT_EQ(mRecorder.mFailedSubTypes, (std::vector<int>{failure.mTouchScreenSubType})) << failure.mCase;
        EXPECT_EQ(mApplication->GetSurfaceApplicationState(), failure.mSurfaceState) << failure.mCase;
        EXPECT_EQ(mApplication->GetStageboxConnectionId(), failure.mRackConnection) << failure.mCase;
        EXPECT_EQ(mApplication->GetSurfaceConnectionId(), failure.mSurfaceConnection) << failure.mCase;
    }
}

TEST_F(ApplicationStateMachineTest, SurfaceReportedFailureReason3GivesSubType11)
{
    mApplication->SurfaceInitialEnquiryComplete(3, 0);
    // The surface's own reason number is translated into a touch screen sub-type, not passed
    // through unchanged.
    mApplication->SurfacesConnectionState(SAS_CONNECTION_FAILED, 3);
    Settle();
    EXPECT_EQ(mApplication->GetConnectionFailedSubType(), TSCFST_SURFACE_REPORTS_STAGEBOX_FIRMWARE_VERSION_MISMATCH);
}

TEST_F(ApplicationStateMachineTest, LossesAreRecordedOnceAndUnknownIdsIgnored)
{
    mApplication->SurfaceInitialEnquiryComplete(3, 0);
    mApplication->StageBoxInitialEnquiryComplete(4, 0);
    Settle();
    // Neither id matches the surface's 3 or the rack's 4, so the program must stay connected.
    mApplication->LostComms(9, "stranger");
    mApplication->LostComms(0xFFFF, "nobody");
    Settle();
    EXPECT_EQ(mApplication->GetTouchscreenApplicationState(), TSAS_CONNECTED);

    // Reports for the two units arrive from two threads at once.
    QThread *surfaceThread = QThread::create([this] { mApplication->LostComms(3, "surface-a"); });
    QThread *rackThread = QThread::create([this] { mApplication->LostComms(4, "rack-a"); });
    surfaceThread->start();
    rackThread->start();
    // Both threads are joined before they are deleted and before the later reports, so "surface-a"
    // is certain to be the surface's first loss.
    surfaceThread->wait();
    rackThread->wait();
    delete surfaceThread;
    delete rackThread;
    // A repeated loss under another name must not replace the host name recorded first.
    mApplication->LostComms(3, "surface-b");
    mApplication->ConnectionDisconnected(3, "surface-a", true, QAbstractSocket::RemoteHostClosedError);
    // This second disconnection carries no error flag and another socket error. The record must
    // keep the flag and the RemoteHostClosedError of the first one.
    mApplication->ConnectionDisconnected(3, "surface-a", false, QAbstractSocket::NetworkError);
    Settle();

    EXPECT_EQ(mApplication->GetTouchscreenApplicationState(), TSAS_LOST_COMMS);
    EXPECT_EQ(mApplication->GetSurfaceApplicationState(), SAS_LOST_COMMS);
    const cApplication::sLossRecord surface = mApplication->GetSurfaceLossRecord();
    EXPECT_TRUE(surface.mLost);
    EXPECT_EQ(surface.mHostNameAtLoss, "surface-a");
    EXPECT_TRUE(surface.mDisconnected);
    EXPECT_TRUE(surface.mErrorOccurred);
    EXPECT_EQ(surface.mSocketError, QAbstractSocket::RemoteHostClosedError);
    EXPECT_TRUE(mApplication->GetStageboxLossRecord().mLost);
    ASSERT_FALSE(mRecorder.mLost.empty());
    // The lost-comms action runs again on a repeated request, so there may be more than one entry.
    // The last one has to show both units as lost.
    EXPECT_EQ(mRecorder.mLost.back(), (std::array<bool, 3>{false, true, true}));
}

TEST_F(ApplicationStateMachineTest, ShutDownIsFinal)
{
    mApplication->SurfaceInitialEnquiryComplete(3, 0);
    Settle();
    mApplication->ShutDownRequested(false);
    Settle();
    EXPECT_EQ(mApplication->GetTouchscreenApplicationState(), TSAS_SAFE_SHUTDOWN);
    EXPECT_EQ(mApplication->GetSurfaceApplicationState(), SAS_SAFE_SHUTDOWN);
    // A loss reported after the shut-down would otherwise bring up the lost-comms state; the final
    // state must refuse it.
    mApplication->SurfacesConnectionState(SAS_LOST_COMMS, 0);
    Settle();
    EXPECT_EQ(mApplication->GetTouchscreenApplicationState(), TSAS_SAFE_SHUTDOWN);
}
