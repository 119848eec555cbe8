// A meter linked to the "Metering Repeater" by meter point: the right meter
// only in stereo and only for a type with a right-hand partner; a point the
// repeater does not carry leaves the meters unlinked.
#include "QVTQtGUIComponents/GUIMeteringUtility.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"

#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <string>

// Each test gets its own core, a probe carrying the repeater's name and one meter wrapper.
// LinkToMeteringRepeater is given no target name, so the probe must be built with
// METERING_REPEATER_NAME for a link to find it. SetStereo is not called here, so a test starts
// with the wrapper as constructed, which links as mono.
class GUIMeteringUtilityTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mCore = std::make_unique<cCoreRunner>();
        {
            // The core has to exist before the probe does, and the probe is built with the poll
            // lock held. The inner braces release the lock before the widgets are made.
            cSyscallPollLocker lock;
            mRepeater = std::make_unique<cProbe>(MeteringProtocol::METERING_REPEATER_NAME, 0x200);
        }
        mContainer = new cStereoReadyMeterContainer(mHost.get());
        mContainer->Init(-12288, 0);
        mWrapper = new cStereoReadyMeterDriverWrapper(mContainer, "Metering Utility Test ");
    }
    void TearDown() override
    {
        // Teardown runs against the order of SetUp: the host widget goes first and takes its child
        // container with it, then the probe under the lock, and the core last. After this line
        // mContainer points to a deleted object.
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

// Three refusals: a point the repeater lacks, a null wrapper and the NO_METER_POINT value. Each is
// answered with false, and the wrapper, which was not linked before, stays unlinked.
TEST_F(GUIMeteringUtilityTest, APointTheRepeaterDoesNotCarryLeavesTheMetersUnlinked)
{
    EXPECT_FALSE(cGUIMeteringUtility::LinkToMeteringRepeater(mWrapper, {63, 4}));
    EXPECT_FALSE(mWrapper->IsLeftLinked());
    EXPECT_FALSE(cGUIMeteringUtility::LinkToMeteringRepeater(nullptr, {3, 4}));
    EXPECT_FALSE(cGUIMeteringUtility::LinkToMeteringRepeater(mWrapper, NO_METER_POINT));
    EXPECT_FALSE(mWrapper->IsLeftLinked());
}

TEST_F(GUIMeteringUtilityTest, AMonoMeterLinksTheLeftMeterOnlyAndAnotherPointUnlinksIt)
{
    // The parameter number for the pair {3, 4} is pinned as a literal, so a change in the
    // numbering shows here apart from any linking failure below.
    EXPECT_EQ(cMeteringUtility::GetParamPoint(3, 4), 0x110D);
    ASSERT_TRUE(cGUIMeteringUtility::LinkToMeteringRepeater(mWrapper, {3, 4}));
    EXPECT_TRUE(mWrapper->IsLeftLinked());
    EXPECT_FALSE(mWrapper->IsRightLinked());

    // The wrapper is still linked to {3, 4} at this point. A failed link therefore does more than
    // return false: it also drops the earlier link, so a meter does not go on showing its former
    // source.
    EXPECT_FALSE(cGUIMeteringUtility::LinkToMeteringRepeater(mWrapper, {64, 0}));
    EXPECT_FALSE(mWrapper->IsLeftLinked());
    EXPECT_FALSE(mWrapper->IsRightLinked());
    ASSERT_TRUE(cCoreRunner::Settle());
}

struct sStereoCase
{
    const char *mName;
    sMeterPoint mPoint;
    // Expected state of the right meter alone; the left one must link in every row.
    bool mRightLinked;
};

class StereoMeters : public GUIMeteringUtilityTest, public testing::WithParamInterface<sStereoCase>
{
};

// A missing partner is not a failure: for {6, 6} the call still returns true and the left meter
// links, while the right stays unlinked. Stereo has to be set before linking, as the wrapper's
// mode decides whether a right meter is looked for.
TEST_P(StereoMeters, LinkTheRightMeterOnlyForATypeWithAPartner)
{
    const sStereoCase &c = GetParam();
    mWrapper->SetStereo(true);
    ASSERT_TRUE(cGUIMeteringUtility::LinkToMeteringRepeater(mWrapper, c.mPoint));
    EXPECT_TRUE(mWrapper->IsLeftLinked());
    EXPECT_EQ(mWrapper->IsRightLinked(), c.mRightLinked);
    ASSERT_TRUE(cCoreRunner::Settle());
}

// Four rows have a partner and three have none. The last argument turns mName into the test's name
// suffix, so names must be unique and hold only characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Rows, StereoMeters,
                         testing::Values(sStereoCase{"PostDelayPair", {5, 6}, true},
                                         sStereoCase{"MixPostFaderPair", {15, 2}, true},
                                         sStereoCase{"MonoSendToStereoRight", {26, 1}, true},
                                         sStereoCase{"PAFLBus", {61, 0}, true},
                                         sStereoCase{"GateSideChainHasNone", {6, 6}, false},
                                         sStereoCase{"MixReductionHasNone", {18, 0}, false},
                                         sStereoCase{"FXOutputHasNone", {35, 1}, false}),
                         [](const testing::TestParamInfo<sStereoCase> &info) { return std::string(info.param.mName); });

// Needs no fixture, as the descriptions are asked for without a core or a meter. The collector is
// made before the first call so that it sees every trace; types 10 and 2 share one text.
TEST(GUIMeteringUtilityNames, ChoosableTypesHaveTheirNamesAndOthersAreTraced)
{
    cTraceCollector traces;
    EXPECT_EQ(cGUIMeteringUtility::GetMeterSourceDescription(10), QStringLiteral("Post Preamp"));
    EXPECT_EQ(cGUIMeteringUtility::GetMeterSourceDescription(2), QStringLiteral("Post Preamp"));
    EXPECT_EQ(cGUIMeteringUtility::GetMeterSourceDescription(17), QStringLiteral("Post Compressor Sidechain"));
    EXPECT_EQ(traces.Count(QStringLiteral("Invalid Meter Type")), 0);
    // An unknown type gives an empty string and one trace naming the number. The zero count just
    // above shows that the three known types added nothing to it.
    EXPECT_TRUE(cGUIMeteringUtility::GetMeterSourceDescription(8).isEmpty());
    EXPECT_EQ(traces.Count(QStringLiteral("Invalid Meter Type: 8")), 1);
}
