// Automatic mic mixer keys against a stand-in of the rack's "AutoMicMixer".
#include "SoftKeyRig.h"

#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

namespace AMMSoftKeysTestDetail
{
using namespace SoftKeyRig;
namespace AMM = AutoMicMixerProtocol;
using tWrites = std::vector<std::vector<UBYTE>>;

struct sAMMRig : cSoftKeyRig
{
    sAMMRig()
    {
        cSyscallPollLocker lock;
        mAMM = std::make_unique<cEchoRack>(Rack(AMM::RACK_OBJECT_NAME).c_str(), AMM::RACK_PARAMETERS);
    }
    ~sAMMRig()
    {
        cSyscallPollLocker lock;
        // The keys are a member of the base, which is destroyed after this struct's own members.
        // Without the clear here they would outlive the mixer they are linked to.
        mKeys.clear();
        mAMM.reset();
    }
    // Sums the listeners over the whole parameter range. A total equal to the count on one
    // parameter therefore proves that the key linked nowhere else.
    int AllListeners()
    {
        int listeners = 0;
        for (UWORD p = 0; p < AMM::RACK_PARAMETERS; ++p)
            listeners += mAMM->Listeners(UWORD(PARAMETER_BASE + p));
        return listeners;
    }
    std::unique_ptr<cEchoRack> mAMM;
};
} // namespace AMMSoftKeysTestDetail

TEST(AMMSoftKeys, AnInOutKeyBypassesItsMixerAndLightsWhileTheMixerIsIn)
{
    using namespace AMMSoftKeysTestDetail;
    sAMMRig rig;
    const UWORD bypass = AMM::RACK_BYPASS + 2;
    ASSERT_EQ(bypass, 0x1291);
    // Set before the key is built, so the LED can be right straight after Build with no further
    // message.
    rig.mAMM->Set(bypass, {0});
    rig.Build(cAMMSoftSetting(0, 2, 0, RGB_LED_GREEN), 0);
    // One listener is the key's switch control, the other its LED control.
    EXPECT_EQ(rig.mAMM->Listeners(bypass), 2);
    EXPECT_EQ(rig.AllListeners(), 2);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_GREEN);
    rig.Press(0);
    // The parameter is a bypass, so it runs against the LED: 0 is in and lit, 1 is bypassed and
    // dark.
    EXPECT_EQ(rig.mAMM->Written(bypass), (tWrites{{1}}));
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
    rig.Press(0);
    EXPECT_EQ(rig.mAMM->Written(bypass), (tWrites{{1}, {0}}));
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_GREEN);
    // Bypassed from elsewhere: the next press puts the mixer back in.
    rig.mAMM->Set(bypass, {1});
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
    rig.Press(0);
    // Set does not count as a write, so the third entry is this press. It is 0 because the key
    // toggles from the 1 it heard; toggling from its own last write of 0 would have sent 1.
    EXPECT_EQ(rig.mAMM->Written(bypass), (tWrites{{1}, {0}, {0}}));
}

TEST(AMMSoftKeys, AChannelKeyFollowsTheInputsMembership)
{
    using namespace AMMSoftKeysTestDetail;
    sAMMRig rig;
    const UWORD member = AMM::RACK_CHANNEL_ACTIVE + 10;
    ASSERT_EQ(member, 0x100B);
    rig.mAMM->Set(member, {1});
    rig.Build(cAMMSoftSetting(1, 0, 10, RGB_LED_CYAN), 0);
    EXPECT_EQ(rig.AllListeners(), 2);
    EXPECT_EQ(rig.mAMM->Listeners(member), 2);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_CYAN);
    rig.Press(0);
    // Membership runs with the LED, unlike the bypass: 1 is lit, and a press from there writes 0.
    EXPECT_EQ(rig.mAMM->Written(member), (tWrites{{0}}));
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
    rig.mAMM->Set(member, {1});
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_CYAN);
}

// Numbers beyond the four mixers or the 128 inputs would reach other
// parameters of the mixer; an unknown mode reaches none.
TEST(AMMSoftKeys, AKeyOutOfRangeOrOfAnUnknownModeLinksNothingAndStaysDark)
{
    using namespace AMMSoftKeysTestDetail;
    struct sCase
    {
        const char *mName;
        UBYTE mMode, mAMM, mInput;
        const char *mTrace;
        int mTraces;
    };
    // Each of the two controls refuses to link; a mixer past the table is
    // traced by the setting too, when made and at each of the rig's two
    // copies.
    const sCase cases[] = {
        {"AMM 4", 0, 4, 0, "AMM number exceeds maximum", 5},
        {"AMM 5", 0, 5, 0, "AMM number exceeds maximum", 5},
        {"input 128", 1, 0, 128, "AMM input 128 exceeds maximum", 2},
        {"input 255", 1, 0, 255, "AMM input 255 exceeds maximum", 2},
        {"mode 2", 2, 0, 0, "Invalid scene control mode: 2", 2},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        sAMMRig rig;
        {
            // The collector lives just for the build, so the presses below cannot add to the
            // count.
            cTraceCollector traces;
            rig.Build(cAMMSoftSetting(c.mMode, c.mAMM, c.mInput, RGB_LED_GREEN), 0);
            EXPECT_EQ(traces.Count(QString::fromLatin1(c.mTrace)), c.mTraces);
        }
        EXPECT_EQ(rig.AllListeners(), 0);
        rig.Press(0);
        rig.Press(0);
        EXPECT_EQ(rig.mAMM->ParameterWrites(), 0u);
        // A state sent to the key directly does not light it either.
        ASSERT_TRUE(cCoreRunner::Post(rig.mKeys[0].mLED->GetHandle(), PARAMETER_BASE, {0}));
        // Both values are sent because 0 lights a mixer key and 1 an input key.
        ASSERT_TRUE(cCoreRunner::Post(rig.mKeys[0].mLED->GetHandle(), PARAMETER_BASE, {1}));
        // Stricter than comparing with off: the LED must have received no colour at all, not even
        // RGB_LED_OFF.
        EXPECT_TRUE(rig.mLEDs.Shown(0).empty());
    }
}

TEST(AMMSoftKeys, AnEmptyStateIsRefusedAndLeavesTheLED)
{
    using namespace AMMSoftKeysTestDetail;
    sAMMRig rig;
    rig.mAMM->Set(AMM::RACK_BYPASS, {0});
    sKey &key = rig.Build(cAMMSoftSetting(0, 0, 0, RGB_LED_GREEN), 0);
    ASSERT_EQ(rig.mLEDs.Now(0), RGB_LED_GREEN);
    // A fatal failure inside the helper returns from the helper alone; the wrapper makes it end
    // this test as well.
    ASSERT_NO_FATAL_FAILURE(
        ExpectEachRefusedWithOneTrace(key.mLED->GetHandle(), {{"state without payload", PARAMETER_BASE, {}}}));
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_GREEN);
}

// A mixer key is the same key whatever input it carries, and an input key
// whatever mixer; a mixer past the table is traced and kept.
TEST(AMMSoftKeys, TwoSettingsAreEqualOnTheNumberTheirModeUsesAndAMixerPastTheTableIsTracedAndKept)
{
    struct sCase
    {
        const char *mName;
        cAMMSoftSetting mFirst;
        cAMMSoftSetting mSecond;
        bool mEqual;
    };
    const sCase cases[] = {
        {"mixer key, other input", {0, 2, 5, RGB_LED_GREEN}, {0, 2, 9, RGB_LED_GREEN}, true},
        {"mixer key, other mixer", {0, 2, 5, RGB_LED_GREEN}, {0, 3, 5, RGB_LED_GREEN}, false},
        {"input key, other mixer", {1, 0, 10, RGB_LED_CYAN}, {1, 3, 10, RGB_LED_CYAN}, true},
        {"input key, other input", {1, 0, 10, RGB_LED_CYAN}, {1, 0, 11, RGB_LED_CYAN}, false},
        {"other mode", {0, 1, 1, RGB_LED_GREEN}, {1, 1, 1, RGB_LED_GREEN}, false},
        {"other colour", {0, 1, 1, RGB_LED_GREEN}, {0, 1, 1, RGB_LED_RED}, false},
    };
    for (const sCase &c : cases)
    {
        EXPECT_EQ(c.mFirst == c.mSecond, c.mEqual) << c.mName;
        // Compared both ways round, since equality has to be symmetric.
        EXPECT_EQ(c.mSecond == c.mFirst, c.mEqual) << c.mName;
    }
    cTraceCollector traces;
    const cAMMSoftSetting past(0, 4, 0, RGB_LED_GREEN);
    EXPECT_EQ(traces.Count(QStringLiteral("AMM number exceeds maximum")), 1);
    const std::unique_ptr<cSoftSetting> copy(past.CreateNewCopy());
    // The count runs on from the first setting: the copy traces once more, which makes 2.
    EXPECT_EQ(traces.Count(QStringLiteral("AMM number exceeds maximum")), 2);
    // The number stays 4 and is not clamped to 3, the last mixer.
    EXPECT_EQ(static_cast<const cAMMSoftSetting &>(*copy).GetAMMNumber(), 4);
    // The highest numbers still in range, mixer 3 and input 127.
    const cAMMSoftSetting last(1, 3, 127, RGB_LED_GREEN);
    const std::unique_ptr<cSoftSetting> lastCopy(last.CreateNewCopy());
    EXPECT_EQ(traces.Count(QStringLiteral("")), 2);
}
