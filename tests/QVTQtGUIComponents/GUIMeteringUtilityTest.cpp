// A meter linked to the "Metering Repeater" by meter point: linked through
// the installed parameter lookup, and left unlinked without one or for a
// point the repeater does not carry.
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTQtGUIComponents/GUIMeteringUtility.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"

#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>

namespace GUIMeteringUtilityTestDetail
{
// Meter type 3 (after the PEQ) of channel n on 0x1100 + n; nothing else.
UWORD PostPEQOnly(SLONG meterType, UBYTE number)
{
    return meterType == 3 ? UWORD(0x1100 + number) : UWORD(0);
}
} // namespace GUIMeteringUtilityTestDetail

class GUIMeteringUtilityTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mCore = std::make_unique<cCoreRunner>();
        {
            cSyscallPollLocker lock;
            mRepeater = std::make_unique<cProbe>(RTAControlProtocol::METERING_REPEATER_NAME, 0x200);
        }
        mContainer = new cStereoReadyMeterContainer(mHost.get());
        mContainer->Init(-12288, 0);
        mWrapper = new cStereoReadyMeterDriverWrapper(mContainer, "Metering Utility Test ");
    }
    void TearDown() override
    {
        cMeteringUtility::SetParameterLookup(nullptr);
        mHost.reset();
        {
            cSyscallPollLocker lock;
            mRepeater.reset();
        }
        mCore.reset();
    }

    std::unique_ptr<cCoreRunner> mCore;
    std::unique_ptr<cProbe> mRepeater;
    std::unique_ptr<QWidget> mHost = std::make_unique<QWidget>();
    cStereoReadyMeterContainer *mContainer = nullptr;
    cStereoReadyMeterDriverWrapper *mWrapper = nullptr;
};

TEST_F(GUIMeteringUtilityTest, WithoutALookupNoMeterIsLinked)
{
    EXPECT_EQ(cMeteringUtility::GetParamPoint(3, 4), 0);
    EXPECT_FALSE(cGUIMeteringUtility::LinkToMeteringRepeater(mWrapper, {3, 4}));
    EXPECT_FALSE(mWrapper->IsLeftLinked());
    EXPECT_FALSE(cGUIMeteringUtility::LinkToMeteringRepeater(nullptr, {3, 4}));
}

TEST_F(GUIMeteringUtilityTest, ACarriedPointLinksBothMetersAndAnotherPointUnlinksThem)
{
    cMeteringUtility::SetParameterLookup(&GUIMeteringUtilityTestDetail::PostPEQOnly);
    EXPECT_EQ(cMeteringUtility::GetParamPoint(3, 4), 0x1104);
    ASSERT_TRUE(cGUIMeteringUtility::LinkToMeteringRepeater(mWrapper, {3, 4}));
    EXPECT_TRUE(mWrapper->IsLeftLinked());
    EXPECT_TRUE(mWrapper->IsRightLinked());

    EXPECT_FALSE(cGUIMeteringUtility::LinkToMeteringRepeater(mWrapper, {12, 0}));
    EXPECT_FALSE(mWrapper->IsLeftLinked());
    EXPECT_FALSE(mWrapper->IsRightLinked());
    EXPECT_FALSE(cGUIMeteringUtility::LinkToMeteringRepeater(mWrapper, NO_METER_POINT));
    ASSERT_TRUE(cCoreRunner::Settle());
}
