// The address and mask checks both network pages apply to typed static
// settings.
#include "Common/Qt/NetworkAddressChecks.h"

#include <QString>
#include <gtest/gtest.h>

TEST(NetworkAddressChecksTest, AHostAddressIsUsableUnlessUnsetBroadcastOrNotIPv4)
{
    struct sCase
    {
        const char *mText;
        bool mUsable;
    };
    const sCase cases[] = {{"192.168.1.10", true}, {"10.0.0.1", true},     {"0.0.0.0", false},
                           {"255.255.255.255", false}, {"", false},     
                           {"192.168.1.300", false}, {"::1", false},     {"unit", false}};
    for (const sCase &c : cases)
        EXPECT_EQ(IsUsableHostAddress(QString::fromLatin1(c.mText)), c.mUsable) << c.mText;
}

TEST(NetworkAddressChecksTest, AMaskIsUsableWhenItsOnesRunFromTheTopAndItIsNotZero)
{
    struct sCase
    {
        const char *mText;
        bool mUsable;
    };
    const sCase cases[] = {{"255.255.255.0", true}, {"255.0.0.0", true},     {"255.255.255.255", true},
                           {"255.255.255.252", true}, {"0.0.0.0", false},    {"255.0.255.0", false},
                           {"0.255.255.255", false}, {"255.255.255.253", false}, {"mask", false}};
    for (const sCase &c : cases)
        EXPECT_EQ(IsUsableSubnetMask(QString::fromLatin1(c.mText)), c.mUsable) << c.mText;
}
