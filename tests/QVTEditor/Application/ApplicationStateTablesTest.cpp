// The state tables' edges, and how the surface's own reports turn into
// touch-screen requests. Every pair of states is tried through the
// application object's own slots (ApplicationStateMachineTest).
#include "QVTEditor/Application/ApplicationStateTables.h"

#include <gtest/gtest.h>

TEST(ApplicationStateTables, ValuesOutsideTheStatesAreNeverAccepted)
{
    // The value 8, one past the last state, is tried in both positions, as each argument needs its
    // own range check. For the surface, -1 lies below the table and 255 far above it.
    EXPECT_FALSE(IsTouchScreenTransitionAccepted(0, 8));
    EXPECT_FALSE(IsTouchScreenTransitionAccepted(8, 7));
    EXPECT_FALSE(IsSurfaceTransitionAccepted(-1, 1));
    EXPECT_FALSE(IsSurfaceTransitionAccepted(0, 255));
}

// One report from the surface, given by mState and mReason, and the request expected from it. The
// last three fields count only when mRequest is true.
struct sReportCase
{
    const char *mName;
    int mState;
    int mReason;
    bool mRequest;
    int mTouchScreenState;
    int mSubType;
    bool mLostComms;
};

class SurfaceReport : public testing::TestWithParam<sReportCase>
{
};

TEST_P(SurfaceReport, MapsToTheTouchScreenRequest)
{
    const sReportCase &c = GetParam();
    const sSurfaceReportRequest request = MapSurfaceReport(c.mState, c.mReason);
    EXPECT_EQ(request.mRequest, c.mRequest);
    // For a dropped report only the mRequest flag is compared, so the zeros in those rows are
    // fillers.
    if (c.mRequest)
    {
        EXPECT_EQ(request.mState, c.mTouchScreenState);
        EXPECT_EQ(request.mSubType, c.mSubType);
        EXPECT_EQ(request.mSurfaceReportedLostComms, c.mLostComms);
    }
}

// State 4 becomes touch-screen state 5, with the reason carried in the sub-type: 1 gives 9, 3
// gives 11 and 4 gives 12, which is the reason plus 8, while reason 0 stays 0. Reason 5 is past
// the known ones and drops the whole report.
INSTANTIATE_TEST_SUITE_P(
    Rows, SurfaceReport,
    testing::Values(sReportCase{"ConnectedAsksForRackConnection", 3, 0, true, 3, 0, false},
                    sReportCase{"FailedWithoutReason", 4, 0, true, 5, 0, false},
                    sReportCase{"FailedReason1", 4, 1, true, 5, 9, false},
                    sReportCase{"FailedReason3IsSubType11", 4, 3, true, 5, 11, false},
                    sReportCase{"FailedReason4", 4, 4, true, 5, 12, false},
                    sReportCase{"FailedUnknownReasonDropped", 4, 5, false, 0, 0, false},
                    sReportCase{"LostCommsSetsTheFlag", 6, 0, true, 6, 0, true},
                    sReportCase{"ShutDown", 7, 0, true, 7, 0, false},
                    sReportCase{"InitialisingIgnored", 0, 0, false, 0, 0, false},
                    sReportCase{"ConnectingIgnored", 1, 0, false, 0, 0, false},
                    sReportCase{"HardwareFailureIgnored", 2, 0, false, 0, 0, false},
                    sReportCase{"CancelledIgnored", 5, 0, false, 0, 0, false},
                    sReportCase{"AboveSevenDropped", 8, 0, false, 0, 0, false}),
    [](const testing::TestParamInfo<sReportCase> &info) { return std::string(info.param.mName); });
