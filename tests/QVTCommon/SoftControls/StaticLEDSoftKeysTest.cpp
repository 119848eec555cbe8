// "Static Output" keys of the surface and of IP controllers and GPIO units.
#include "SoftKeyRig.h"

#include "QVTCommon/IPCtlrSoftControlFactory.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"

#include <gtest/gtest.h>

namespace StaticLEDSoftKeysTestDetail
{
using namespace SoftKeyRig;
using tColours = std::vector<eRGBLEDColours>;
} // namespace StaticLEDSoftKeysTestDetail

// Shown gives the whole history, so each expectation also proves that no extra write took place:
// one colour when built, nothing for a press, and one RGB_LED_OFF on deletion.
TEST(StaticLEDSoftKeys, AKeyShowsItsColourFromTheStartUntilItIsDeleted)
{
    using namespace StaticLEDSoftKeysTestDetail;
    for (eRGBLEDColours colour : {RGB_LED_BLUE, RGB_LED_RED, RGB_LED_WHITE})
    {
        SCOPED_TRACE(int(colour));
        cSoftKeyRig rig;
        rig.Build(cLEDOnlySoftSetting(SOFT_FUNCTION_STATIC_OUTPUT, colour), 2);
        EXPECT_EQ(rig.mLEDs.Shown(2), (tColours{colour}));
        rig.Press(2);
        EXPECT_EQ(rig.mLEDs.Shown(2), (tColours{colour}));
        {
            // Deleting a key deletes its net objects, which needs the poll lock.
            cSyscallPollLocker lock;
            rig.mKeys.clear();
        }
        EXPECT_EQ(rig.mLEDs.Shown(2), (tColours{colour, RGB_LED_OFF}));
    }
}

TEST(StaticLEDSoftKeys, AKeyWithColourOffNeverLights)
{
    using namespace StaticLEDSoftKeysTestDetail;
    cSoftKeyRig rig;
    rig.Build(cLEDOnlySoftSetting(SOFT_FUNCTION_STATIC_OUTPUT, RGB_LED_OFF), 0);
    rig.Press(0);
    {
        cSyscallPollLocker lock;
        rig.mKeys.clear();
    }
    // Shown is read rather than Now, since Now returns RGB_LED_OFF for an empty record too. Empty
    // means that not even the deletion wrote a colour.
    EXPECT_TRUE(rig.mLEDs.Shown(0).empty());
}

TEST(StaticLEDSoftKeys, AnIPControllerOrGPIOOutputLightsInItsColour)
{
    using namespace StaticLEDSoftKeysTestDetail;
    cSoftKeyRig rig;
    {
        cSyscallPollLocker lock;
        const cIPCtlrSoftControlFactory factory;
        const cLEDOnlySoftSetting setting(SOFT_FUNCTION_STATIC_OUTPUT, RGB_LED_RED);
        rig.mKeys[7].mLED = factory.FromSoftSetting(&setting, 7, true, &rig.mLEDs, "Test GPIO", rig.mHelpers.get(),
                                                    "Test GPIO Manager");
    }
    // No Settle comes before this, so the test relies on the control giving its colour while the
    // factory builds it, not on a later message.
    EXPECT_EQ(rig.mLEDs.Shown(7), (tColours{RGB_LED_RED}));
}
