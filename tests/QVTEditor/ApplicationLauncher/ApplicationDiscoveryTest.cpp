// The application as the owner of the local rack and surface discovery
// objects: their reports reach its state machines through the two discovery
// interfaces. Fake identification objects answer in this process; the
// router is drained on the test thread.
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/FakeIdentification.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTEditor/Application/Application.h"
#include "QVTEditor/Application/ApplicationUnitHooks.h"
#include "QVTEditor/Application/ProgramUnitHooks.h"
#include "QVTQtGUIComponents/HistogramManager.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "Support/TraceCollector.h"
#include "UnitHooksStandIn.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace ApplicationDiscoveryTest
{
struct cFailureRecorder : cUnitHooksStandIn
{
    void ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes subType) override
    {
        mFailedSubTypes.push_back(subType);
    }
    std::vector<int> mFailedSubTypes;
};

class ApplicationDiscovery : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("NorvikDiscoveryTest"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mDir.path());
        testing::internal::CaptureStdout();
        InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, true);
        gRegistryRouter->SetSyscallPollCanRun(true);
        cApplication::SetDefaultUnitHooks(&mRecorder);
        mApplication = std::make_unique<cApplication>(APP_TYPE_VANTOR);
        cSyscallPollLocker lock;
        mRack = std::make_unique<cFakeIdentification>("ZK Box Identification");
        mRack->mReplies = {{256, cFakeIdentification::Text("QVTHV40StageboxV1.9A - Rev. 81794")},
                           {258, cFakeIdentification::Text("V1.9A")},
                           {259, cFakeIdentification::Text("Rack", 16)},
                           {261, cFakeIdentification::tBytes(49, ' ')},
                           {263, cFakeIdentification::Text("DSP")},
                           {274, {0, 0, 0, 0}},
                           {275, {0, 0, 0}},
                           {257, {0}}};
        mRack->mParameters = {{0x1004, {1}}, {0x1002, {2, 0, 0, 0, 2, 0, 1, 1, 0, 0, 1, 0xFF}}};
        // What the rack discovery links to once the audio core exists.
        mRackPeers.emplace_back(new cFakeIdentification(ChannelSelectorProtocol::MANAGER_OBJECT_NAME, 1));
        mRackPeers.emplace_back(new cFakeIdentification(ChannelMapperProtocol::OBJECT_NAME, 320));
        mRackPeers.emplace_back(new cFakeIdentification(RackObjectNames::MIDI_MANAGER, 1));
        mSurface = std::make_unique<cFakeIdentification>("Surface Identification");
        mSurface->mReplies = {{256, cFakeIdentification::Text("QVT216SurfaceV1.9A")},
                              {258, cFakeIdentification::Text("V1.9A")},
                              {259, cFakeIdentification::Text("Desk", 16)},
                              {261, cFakeIdentification::tBytes(49, ' ')},
                              {263, cFakeIdentification::Text("P")},
                              {264, cFakeIdentification::Text("D")},
                              {265, cFakeIdentification::Text("L")},
                              {266, cFakeIdentification::Text("M")},
                              {267, cFakeIdentification::Text("R")},
                              {268, {0}},
                              {269, {0, 0}},
                              {270, {0, 0}},
                              {271, {0, 0}},
                              {273, {0, 0}},
                              {257, {0}}};
    }
    void TearDown() override
    {
        mApplication.reset(); // takes the discovery objects with it
        {
            cSyscallPollLocker lock;
            mRack.reset();
            mRackPeers.clear();
            mSurface.reset();
        }
        cApplication::SetDefaultUnitHooks(nullptr);
        UninitialiseSyscall();
        const std::string output = testing::internal::GetCapturedStdout();
        if (HasFailure())
            std::cout << output;
    }
    void Settle()
    {
        gRegistryRouter->SyscallPoll();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    QTemporaryDir mDir;
    cTraceCollector mTraces;
    cFailureRecorder mRecorder;
    std::unique_ptr<cApplication> mApplication;
    std::unique_ptr<cFakeIdentification> mRack;
    std::vector<std::unique_ptr<cFakeIdentification>> mRackPeers;
    std::unique_ptr<cFakeIdentification> mSurface;
};
} // namespace ApplicationDiscoveryTest

using namespace ApplicationDiscoveryTest;

TEST_F(ApplicationDiscovery, TheLocalUnitsAnswerAndTheApplicationEndsConnected)
{
    cSurfaceDiscovery::Instance()->Connect("", mApplication.get());
    Settle();
    EXPECT_EQ(mApplication->GetTouchscreenApplicationState(), TSAS_SURFACE_FOUND);
    EXPECT_EQ(mApplication->GetSurfaceConnectionId(), LOCAL_CONNECTION_ID);

    cDiscovery::Instance()->Connect("", mApplication.get(), true);
    Settle();
    EXPECT_EQ(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetState(), 10u);
    EXPECT_EQ(mApplication->GetTouchscreenApplicationState(), TSAS_CONNECTED);
    EXPECT_EQ(mApplication->GetSurfaceApplicationState(), SAS_CONNECTED_OK);
    EXPECT_EQ(mApplication->GetStageboxConnectionId(), LOCAL_CONNECTION_ID);
    EXPECT_TRUE(mRecorder.mFailedSubTypes.empty());
}

TEST_F(ApplicationDiscovery, ARackOfAnotherVersionIsAFailedConnection)
{
    mRack->mReplies[256] = cFakeIdentification::Text("QVTHV40StageboxV1.8A");
    cSurfaceDiscovery::Instance()->Connect("", mApplication.get());
    Settle();
    cDiscovery::Instance()->Connect("", mApplication.get(), true);
    Settle();
    EXPECT_EQ(mApplication->GetTouchscreenApplicationState(), TSAS_CONNECTION_FAILED);
    EXPECT_EQ(mRecorder.mFailedSubTypes, std::vector<int>{TSCFST_STAGEBOX_FIRMWARE_VERSION_MISMATCH});
    EXPECT_EQ(mApplication->GetStageboxConnectionId(), LOCAL_CONNECTION_ID);
}

TEST_F(ApplicationDiscovery, ASurfaceAnsweringAsARackIsAnInvalidUnitType)
{
    mSurface->mReplies[256] = cFakeIdentification::Text("QVTHV20StageboxV1.9A");
    // From its first state the touch screen takes no failure: it is
    // connecting to the surface, as after a restart of its screens.
    mApplication->TouchscreenApplicationStateSlot(TSAS_CONNECTING_TO_SURFACE);
    cSurfaceDiscovery::Instance()->Connect("", mApplication.get());
    Settle();
    EXPECT_EQ(mApplication->GetTouchscreenApplicationState(), TSAS_CONNECTION_FAILED);
    EXPECT_EQ(mRecorder.mFailedSubTypes, std::vector<int>{TSCFST_SURFACE_UNIT_TYPE_INVALID});
}

TEST_F(ApplicationDiscovery, AFailedConnectionTracesWhatTheUnitReported)
{
    struct sCase
    {
        bool mRack;
        int mRequest;
        cFakeIdentification::tBytes mReply;
        const char *mTrace;
    };
    const sCase cases[] = {
        {true, 256, cFakeIdentification::Text("QVTHV40StageboxV1.8A"),
         "ConnectionFailed - TSCFST_STAGEBOX_FIRMWARE_VERSION_MISMATCH: 1.8 "},
        {true, 257, {3}, "ConnectionFailed - TSCFST_STAGEBOX_HARDWARE_FAILURE: 3"},
        {false, 256, cFakeIdentification::Text("QVTHV20StageboxV1.9A"),
         "ConnectionFailed - TSCFST_SURFACE_UNIT_TYPE_INVALID: 1"},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mTrace);
        if (&c != cases) // a fresh pair of units for every case
        {
            TearDown();
            SetUp();
        }
        (c.mRack ? mRack : mSurface)->mReplies[c.mRequest] = c.mReply;
        mApplication->TouchscreenApplicationStateSlot(TSAS_CONNECTING_TO_SURFACE);
        cSurfaceDiscovery::Instance()->Connect("", mApplication.get());
        Settle();
        if (c.mRack)
        {
            cDiscovery::Instance()->Connect("", mApplication.get(), true);
            Settle();
        }
        EXPECT_EQ(mApplication->GetTouchscreenApplicationState(), TSAS_CONNECTION_FAILED);
        EXPECT_EQ(mTraces.Count(QString::fromLatin1(c.mTrace)), 1)
            << mTraces.Matching("ConnectionFailed").join('\n').toStdString();
    }
}

TEST_F(ApplicationDiscovery, ANewInputConfigurationRebuildsTheHistoriesBeforeTheScreensHearOfIt)
{
    cHistogramManager::sSetup setup;
    setup.mInputConfiguration = [] { return sInputConfigurationSettings(); };
    setup.mMixerConfiguration = [] { return sMixerConfigurationSettings(); };
    cHistogramManager::Install(std::make_unique<cHistogramManager>(setup));
    QPointer<cHistogramDriverQObject> before = cHistogramManager::Instance()->GetInputGateCollector(0);
    ASSERT_FALSE(before.isNull());
    bool heard = false;
    bool rebuiltFirst = false;
    cUIManagerHolder::sUserInterfaceTables tables;
    tables.mInputConfigurationChanged = [&] {
        heard = true;
        rebuiltFirst = before.isNull() && cHistogramManager::Instance()->GetInputGateCollector(0) != nullptr;
    };
    cUIManagerHolder::SetUserInterfaceTables(tables);

    mApplication->NewInputConfiguration();

    cUIManagerHolder::SetUserInterfaceTables({});
    EXPECT_TRUE(heard);
    EXPECT_TRUE(rebuiltFirst);
}

TEST_F(ApplicationDiscovery, WithTheProgramsHooksANewInputConfigurationLeavesNothingUnwired)
{
    cProgramUnitHooks hooks;
    mApplication.reset();
    cApplication::SetDefaultUnitHooks(&hooks);
    mApplication = std::make_unique<cApplication>(APP_TYPE_VANTOR);

    mApplication->NewInputConfiguration();

    mApplication.reset(); // before the hooks it was made with
    EXPECT_EQ(mTraces.Count(QStringLiteral("not wired: NewInputConfiguration")), 0);
}
