// The PAFL sides as patch owners over a real point manager: names, sides,
// validity with the configuration's PAFL buses, the points each side owns,
// and the patch state they report.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/UIManagers/PAFLObject.h"

#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace
{
// Joins a real point manager to a cPAFLManager set up for 3 buses. Each bus has two sides, so
// sides 0 to 5 start out valid.
class PAFLObjectTest : public testing::Test
{
protected:
    void SetUp() override
    {
        {
            cSyscallPollLocker lock;
            mPoints = MakeNetObject<cAudioSendReceivePointManager>();
        }
        mPAFL = std::make_unique<cPAFLManager>(mPoints.get(), 3);
    }
    // The PAFL manager was given a plain pointer to the points, so it has to go first.
    void TearDown() override
    {
        mPAFL.reset();
        cSyscallPollLocker lock;
        mPoints.reset();
    }
    // Processes Qt events on each try, because no event loop runs in a test and signals queued to
    // this thread would otherwise never arrive.
    bool ProcessUntil(const std::function<bool()> &condition)
    {
        return WaitFor([&] {
            QCoreApplication::processEvents();
            return condition();
        });
    }

    cCoreRunner mCore;
    tNetObjectPtr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cPAFLManager> mPAFL;
};

TEST_F(PAFLObjectTest, TwentySidesNamedByTheirBusAndValidUpToTwiceTheBuses)
{
    // The sides are numbered 0 to 19; one past the end gives null.
    EXPECT_EQ(mPAFL->GetPAFLObject(20), nullptr);
    cPAFLObject *seven = mPAFL->GetPAFLObject(7);
    ASSERT_NE(seven, nullptr);
    // Side 7 belongs to bus 7 / 2 + 1 = 4. Even sides are left and odd ones right.
    EXPECT_EQ(seven->property("Name").toString(), QStringLiteral("PAFL 4"));
    EXPECT_EQ(seven->property("ShortName").toString(), QStringLiteral("4"));
    EXPECT_FALSE(seven->property("LeftHandSide").toBool());
    EXPECT_TRUE(seven->property("Stereo").toBool());
    EXPECT_TRUE(mPAFL->GetPAFLObject(0)->IsLeftHandSide());
    EXPECT_EQ(mPAFL->GetPAFLObject(0)->GetName(), QStringLiteral("PAFL 1"));
    // Sides beyond the configured buses still exist and can be asked for; they are just not valid.
    for (UBYTE side = 0; side < 20; ++side)
        EXPECT_EQ(mPAFL->GetPAFLObject(side)->IsValid(), side < 6) << int(side);

    // Every side says so on a new configuration, changed or not.
    QSignalSpy zero(mPAFL->GetPAFLObject(0), &cPAFLObject::IsValidChanged);
    QSignalSpy nineteen(mPAFL->GetPAFLObject(19), &cPAFLObject::IsValidChanged);
    // One bus leaves sides 0 and 1 valid. Side 0 was valid before and side 19 was not, so neither
    // changes, yet both signal.
    mPAFL->NewMixerConfiguration(1);
    ASSERT_EQ(zero.count(), 1);
    EXPECT_TRUE(zero.at(0).at(0).toBool());
    ASSERT_EQ(nineteen.count(), 1);
    EXPECT_FALSE(nineteen.at(0).at(0).toBool());
    EXPECT_TRUE(mPAFL->GetPAFLObject(1)->IsValid());
    EXPECT_FALSE(mPAFL->GetPAFLObject(2)->IsValid());
}

TEST_F(PAFLObjectTest, SidesOwnTheirOutputAndTheFirstSixteenTheirInput)
{
    // The first and last of the sides that have an external input.
    for (UBYTE side : {UBYTE(0), UBYTE(15)})
    {
        cPAFLObject *object = mPAFL->GetPAFLObject(side);
        ASSERT_EQ(object->GetClaimedReceivePoints().size(), 1);
        EXPECT_EQ(object->GetClaimedReceivePoints().first(), mPoints->GetReceivePoint(TARGET_PAFL_EXTERNAL_INPUT, side));
        ASSERT_EQ(object->GetClaimedSendPoints().size(), 1);
        EXPECT_EQ(object->GetClaimedSendPoints().first(), mPoints->GetSendPoint(SOURCE_PAFL, side));
        EXPECT_FALSE(object->HasExtInputAssigned());
        EXPECT_FALSE(object->IsAssignedToOutput()) << "feeds only the unassigned target";
    }
    // Must exist before the calls whose trace it is to catch.
    cTraceCollector traces;
    cPAFLObject *last = mPAFL->GetPAFLObject(19);
    EXPECT_TRUE(last->GetClaimedReceivePoints().isEmpty());
    // A side without an input gives the unassigned send point, not null.
    EXPECT_EQ(last->GetExtInputSendPoint(), mPoints->GetUnassignedSendPoint());
    EXPECT_FALSE(last->HasExtInputAssigned());
    EXPECT_GE(traces.Count("no input source found"), 1);
}

TEST_F(PAFLObjectTest, PatchingASideIsReportedOnItsProperties)
{
    cPAFLObject *side = mPAFL->GetPAFLObject(2);
    QSignalSpy output(side, &cPAFLObject::IsAssignedToOutputChanged);
    QSignalSpy input(side, &cPAFLObject::HasExtInputAssignedChanged);
    {
        cSyscallPollLocker lock;
        // Uses side 2 in both roles: as the source of local output 4, then as the target of
        // stagebox input 9.
        mPoints->PerformTaskSetTargetToHaveSource(TARGET_LOCAL_OUTPUT, 4, SOURCE_PAFL, 2);
        mPoints->PerformTaskSetTargetToHaveSource(TARGET_PAFL_EXTERNAL_INPUT, 2, SOURCE_STAGEBOX_INPUT, 9);
    }
    // Waits for both signals, outside the lock, so the test does not depend on which comes first.
    ASSERT_TRUE(ProcessUntil([&] { return output.count() > 0 && input.count() > 0; }));
    // Looks at the last signal, since more than one may have arrived by then.
    EXPECT_TRUE(output.last().at(0).toBool());
    EXPECT_TRUE(side->IsAssignedToOutput());
    EXPECT_EQ(side->GetOutputReceivePoints().first(), mPoints->GetReceivePoint(TARGET_LOCAL_OUTPUT, 4));
    EXPECT_TRUE(input.last().at(0).toBool());
    EXPECT_EQ(side->GetExtInputSendPoint(), mPoints->GetSendPoint(SOURCE_STAGEBOX_INPUT, 9));
}
} // namespace
