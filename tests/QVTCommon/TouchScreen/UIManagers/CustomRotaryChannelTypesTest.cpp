/*
 * Pins the custom rotary's channel types to six strip type values in a fixed order, so adding,
 * dropping or reordering one fails.
 */
#include "QVTCommon/TouchScreen/UIManagers/CustomRotaryChannelTypes.h"

#include <gtest/gtest.h>

TEST(CustomRotaryChannelTypes, AuxesFXSendsAndMatricesMonoBeforeStereo)
{
    const QList<eChannelStripType> expected = {eChannelStripType(4), eChannelStripType(5),  eChannelStripType(6),
                                               eChannelStripType(7), eChannelStripType(10), eChannelStripType(11)};
    EXPECT_EQ(CUSTOM_ROTARY_CHANNEL_TYPES, expected);
}
