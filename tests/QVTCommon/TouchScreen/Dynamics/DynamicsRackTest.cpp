// The user interface's dynamics and FX racks on a real point manager: the
// units own their patch points, the first free Kiv6 unit or pair, and an FX
// unit's type change.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsRack.h"

#include "Constants/FXTypes.h"

#include "QVTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "Support/CoreHarness.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

class DynamicsRackTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cSyscallPollLocker lock;
        mPoints = MakeNetObject<cAudioSendReceivePointManager>();
    }
    void TearDown() override
    {
        mDynamics.reset();
        mFX.reset();
        cSyscallPollLocker lock;
        mPoints.reset();
    }
    void Feed(int unit)
    {
        mPoints->PerformTaskSetTargetToHaveSource(TARGET_DYNAMICS_UNIT_INPUT, UWORD(unit), SOURCE_STAGEBOX_INPUT, 0);
    }

    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    tNetObjectPtr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cDynamicsRack> mDynamics;
    std::unique_ptr<cFXRack> mFX;
};

TEST_F(DynamicsRackTest, TheUnitsOwnTheirInputsAndOutputs)
{
    mDynamics = std::make_unique<cDynamicsRack>(mPoints.get());
    mFX = std::make_unique<cFXRack>(mPoints.get());
    cDynamicsUnitClient *unit = mDynamics->GetUnit(7);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(mDynamics->GetUnit(64), nullptr);
    EXPECT_EQ(unit->GetInputPoint()->GetParentType(), AUDIO_POINT_PARENT_DYNAMICS_UNIT);
    EXPECT_EQ(unit->GetOutputPoint()->GetSourceNumber(), 7);
    cFXUnit *fx = mFX->GetFXUnit(5);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(mFX->GetFXUnit(16), nullptr);
    EXPECT_EQ(fx->GetAudioReceivePoint(1)->GetTargetNumber(), 11);
    EXPECT_EQ(fx->GetAudioSendPoint(0)->GetParentType(), AUDIO_POINT_PARENT_FX_UNIT);
    EXPECT_EQ(fx->GetAudioReceivePoint(2), nullptr);
}

TEST_F(DynamicsRackTest, TheFirstFreeUnitSkipsFedInputsAndPairsStartEven)
{
    mDynamics = std::make_unique<cDynamicsRack>(mPoints.get());
    EXPECT_EQ(mDynamics->FindFirstFreeUnit(true), 0);
    Feed(0);
    Feed(3);
    EXPECT_TRUE(mDynamics->GetUnit(0)->IsInputFed());
    EXPECT_EQ(mDynamics->FindFirstFreeUnit(true), 1);
    EXPECT_EQ(mDynamics->FindFirstFreeUnit(false), 4);
    for (int n = 0; n < cDynamicsRack::NUMBER_OF_UNITS; ++n)
        Feed(n);
    EXPECT_EQ(mDynamics->FindFirstFreeUnit(true), 0);
}

TEST_F(DynamicsRackTest, AnFXUnitAnnouncesANewTypeOnly)
{
    mFX = std::make_unique<cFXRack>(mPoints.get());
    cFXUnit *fx = mFX->GetFXUnit(2);
    QSignalSpy changes(fx, &cFXUnit::EFXUnitTypeChanged);
    fx->SetFXUnitType(9);
    fx->SetFXUnitType(9);
    fx->SetFXUnitType(99);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(fx->GetSFXUnitType().mType, 9);
    EXPECT_TRUE(cFXUnit::TreatSourceAsStereo(sAudioSource{SOURCE_STEREO_AUX, 0, 0}));
    EXPECT_FALSE(cFXUnit::TreatSourceAsStereo(sAudioSource{SOURCE_INPUT_INSERT_SEND_1, 0, 0}));
}
