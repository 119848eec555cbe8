// The UI manager holder and the FX rack it makes, on a running core: the
// FX screens' label tables live and go with the holder, and a change of
// the rack's input pairing has every FX unit re-check its dual-mono insert.
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "Support/CoreHarness.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace UIManagerHolderFXTestDetail
{
using UIH = cUIManagerHolder;

// Runs the GUI thread's queued work until the condition holds. The
// holder's links to the absent units stay queued, so the core never
// settles: nothing here waits for it to.
bool Until(const std::function<bool()> &condition)
{
    return WaitFor([&] {
        QCoreApplication::processEvents();
        return condition();
    });
}

// The rack's discovery object, with these input pairs stereo.
void SetRackPairs(std::initializer_list<int> stereoPairs)
{
    UWORD handle;
    {
        cSyscallPollLocker lock;
        if (cDiscovery::Instance()->GetStageBoxDiscoveryObject() == nullptr)
            cDiscovery::Instance()->Connect(std::string(), nullptr, false);
        handle = cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetHandle();
    }
    cStageBoxDiscoveryObjectBase::tInputConfiguration pairs{};
    for (int pair : stereoPairs)
        pairs[size_t(pair)] = 1;
    SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, handle, 0, cStageBoxDiscoveryObjectBase::P_INPUT_CONFIGURATION,
                                       std::vector<UBYTE>(pairs.begin(), pairs.end())));
    ASSERT_TRUE(WaitFor([&] {
        cSyscallPollLocker lock;
        return cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetInputConfiguration() == pairs;
    }));
}
} // namespace UIManagerHolderFXTestDetail

class UIManagerHolderFX : public testing::Test
{
protected:
    void SetUp() override
    {
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        UIManagerHolderFXTestDetail::UIH::DeleteInstance();
    }
    void TearDown() override
    {
        using UIH = UIManagerHolderFXTestDetail::UIH;
        UIH::DeleteInstance();
        UIH::SetUserInterfaceTables({});
        cSocketSwitchDriver::SetFactory({});
        {
            cSyscallPollLocker lock;
            cDiscovery::DeleteInstance();
            cSurfaceDiscovery::DeleteInstance();
        }
        mCore.reset();
    }

    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
};

TEST_F(UIManagerHolderFX, TheFXLabelTablesLiveAndGoWithTheHolder)
{
    using UIH = UIManagerHolderFXTestDetail::UIH;
    cFXGUIIdentity::CleanUp();
    cProjectUIUtility::InstallInUIManagerHolder();
    UIH::Instance();
    ASSERT_NE(cFXGUIIdentity::GetMBCRatioRepresentedData(), nullptr) << "not built with the holder";
    EXPECT_EQ(cFXGUIIdentity::GetDynEQ4ShelfWidthRepresentedData()->mTexts[0], QStringLiteral("Shelf"));
    UIH::DeleteInstance();
    EXPECT_EQ(cFXGUIIdentity::GetMBCRatioRepresentedData(), nullptr) << "outlived the holder";
    EXPECT_EQ(cFXGUIIdentity::GetDynEQ4WidthRepresentedData(), nullptr);
}

TEST_F(UIManagerHolderFX, ANewInputPairingHasOnlyTheUnitWhoseInsertChangedSaySo)
{
    using namespace UIManagerHolderFXTestDetail;
    ASSERT_NO_FATAL_FAILURE(SetRackPairs({}));
    cUIManagerHolder *holder = UIH::Instance();
    holder->InitialEnquiryComplete();
    cFXRack *rack = holder->GetFXRack();
    ASSERT_NE(rack, nullptr);
    cAudioSendReceivePointManager *points = holder->GetAudioSendReceivePointManager();
    ASSERT_NE(points, nullptr);
    cFXUnit *unit = rack->GetFXUnit(3);
    points->PerformTasks({{cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE,
                           unit->GetAudioReceivePoint(0), points->GetSendPoint(SOURCE_INPUT_INSERT_SEND_1, 4)},
                          {cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE,
                           unit->GetAudioReceivePoint(1), points->GetSendPoint(SOURCE_INPUT_INSERT_SEND_1, 5)}});
    ASSERT_TRUE(Until([&] { return unit->IsDualMonoInsert(); }));
    QSignalSpy three(unit, &cFXUnit::FXIsDualMonoInsert);
    QSignalSpy others(rack->GetFXUnit(4), &cFXUnit::FXIsDualMonoInsert);
    ASSERT_NO_FATAL_FAILURE(SetRackPairs({2})); // inputs 4 and 5 become a pair
    holder->NewInputConfiguration();
    ASSERT_EQ(three.count(), 1);
    EXPECT_FALSE(three[0][0].toBool());
    EXPECT_EQ(others.count(), 0);
    holder->NewMixerConfiguration(false);
    EXPECT_EQ(three.count(), 1);
}
