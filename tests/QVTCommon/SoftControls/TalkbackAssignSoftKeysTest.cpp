// "Talkback Assign" keys against a stand-in of the rack's channel mapper.
#include "SoftKeyRig.h"

#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"

#include <gtest/gtest.h>

namespace TalkbackAssignSoftKeysTestDetail
{
using namespace SoftKeyRig;
namespace CM = ChannelMapperProtocol;
using tWrites = std::vector<std::vector<UBYTE>>;

constexpr sChannelStripKey Key(SLONG type, UBYTE number) { return {eChannelStripType(type), number}; }

// Sums the listeners over 64 mix assign parameters from the first one, so a link to a wrong mix
// shows up as well as one to the right mix.
int AssignListeners(cSoftKeyRig &rig)
{
    int listeners = 0;
    for (UWORD mix = 0; mix < 64; ++mix)
        listeners += rig.mMapper->Listeners(UWORD(CM::P_FIRST_TALKBACK_MIX_ASSIGN + mix));
    return listeners;
}
} // namespace TalkbackAssignSoftKeysTestDetail

TEST(TalkbackAssignSoftKeys, AnAuxKeyTogglesItsMixsTalkbackAndLightsWithIt)
{
    using namespace TalkbackAssignSoftKeysTestDetail;
    cSoftKeyRig rig;
    const sChannelStripKey aux = Key(MONO_AUX_CHANNEL, 1);
    UWORD assign = 0;
    {
        cSyscallPollLocker lock;
        // The mix number comes from the same configuration the controls get through the helpers,
        // so the test follows its mix order instead of fixing a number.
        const UWORD mix = rig.mHelpers->GetMixerConfiguration().GetNumberOfMixChannel(aux);
        assign = UWORD(CM::P_FIRST_TALKBACK_MIX_ASSIGN + mix);
    }
    // Held before the key exists: the sync sent to new listeners then lights the LED without a
    // further change.
    rig.mMapper->Set(assign, {1});
    rig.Build(cChannelBasedSoftSetting(SOFT_FUNCTION_TALKBACK_ASSIGN, aux, RGB_LED_GREEN), 0);
    // The switch control and the LED control link once each. The equal sum on the next line shows
    // that neither links to another mix.
    EXPECT_EQ(rig.mMapper->Listeners(assign), 2);
    EXPECT_EQ(AssignListeners(rig), 2);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_GREEN);
    rig.Press(0);
    // The held 1 is written back as 0. Press also releases the key, so a single write shows that
    // the release sends nothing.
    EXPECT_EQ(rig.mMapper->Written(assign), (tWrites{{0}}));
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
    rig.Press(0);
    EXPECT_EQ(rig.mMapper->Written(assign), (tWrites{{0}, {1}}));
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_GREEN);
    // Set only publishes the change, so the test must settle before it reads the LED.
    rig.mMapper->Set(assign, {0});
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(rig.mKeys[0].mLED->GetHandle(),
                                                          {{"assignment without payload", PARAMETER_BASE, {}}}));
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
}

// Inputs cannot receive talkback; the mixer has two auxes.
TEST(TalkbackAssignSoftKeys, AKeyOfAStripThatCannotReceiveTalkbackLinksNothingAndStaysDark)
{
    using namespace TalkbackAssignSoftKeysTestDetail;
    for (const sChannelStripKey &key : {Key(INPUT_CHANNEL, 3), Key(MONO_AUX_CHANNEL, 5), Key(DCA_CHANNEL, 0)})
    {
        SCOPED_TRACE(int(key.mChannelStripType) * 1000 + key.mChannelStripNumber);
        cSoftKeyRig rig;
        sKey &built = rig.Build(cChannelBasedSoftSetting(SOFT_FUNCTION_TALKBACK_ASSIGN, key, RGB_LED_GREEN), 0);
        EXPECT_EQ(AssignListeners(rig), 0);
        rig.Press(0);
        rig.Press(0);
        EXPECT_EQ(rig.mMapper->ParameterWrites(), 0u);
        // Sends an assignment of 1 straight to the LED control, past the absent link. It must stay
        // dark even then.
        ASSERT_TRUE(cCoreRunner::Post(built.mLED->GetHandle(), PARAMETER_BASE, {1}));
        EXPECT_TRUE(rig.mLEDs.Shown(0).empty());
    }
}
