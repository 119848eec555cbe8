/*
 * Checks the ACN stack's conversion helpers on fixed input, without starting a network layer. An
 * identifier is turned from text into sixteen bytes and back, numbers are read from raw bytes, and
 * a list of loopback targets is parsed into socket addresses that then go into a network
 * configuration. The tests share no state, so their order does not matter.
 */
#include "RirizOdu/Core/Shure/Acn/AcnNetworkConfig.h"
#include "RirizOdu/Core/Shure/Acn/AcnStack.h"

#include <arpa/inet.h>

#include <gtest/gtest.h>

#include <cstring>

TEST(AcnHelpers, TextToCidSkipsDashesAndReadsHexPairs)
{
    struct
    {
        const char *name;
        const char *text;
        bool ok;
    } const cases[] = {
        {"dashed upper case", "EE9D7AC0-22F9-11E8-9785-0015C5F3F612", true},
        {"lower case without dashes", "ee9d7ac022f911e897850015c5f3f612", true},
        {"too short", "EE9D7AC0-22F9", false},
        {"not hexadecimal", "EE9D7AC0-22F9-11E8-9785-0015C5F3F6ZZ", false},
    };
    // Both accepted spellings must give these bytes: the pair "EE" or "ee" becomes 0xEE, and the
    // dash after "C0" adds nothing.
    const uint8_t expected[16] = {0xEE, 0x9D, 0x7A, 0xC0, 0x22, 0xF9, 0x11, 0xE8,
                                  0x97, 0x85, 0x00, 0x15, 0xC5, 0xF3, 0xF6, 0x12};
    for (const auto &c : cases) {
        uint8_t cid[16] = {};
        EXPECT_EQ(textToCid(c.text, cid), c.ok) << c.name;
        // After a refusal only the return value is checked, so callers should not count on what
        // cid holds then.
        if (c.ok)
            EXPECT_EQ(std::memcmp(cid, expected, 16), 0) << c.name;
    }
}

TEST(AcnHelpers, CidToTextWritesThirtySixUpperCaseCharactersAndANul)
{
    const uint8_t cid[16] = {0x01, 0x23, 0xab, 0xcd, 0x00, 0xff, 0x10, 0x20,
                             0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0x90, 0xa0};
    char text[ACN_CID_TEXT_SIZE];
    // Filling with 'x' proves that the NUL is really written: 32 digits and 4 dashes take indexes
    // 0 to 35, so it belongs at 36.
    std::memset(text, 'x', sizeof text);
    EXPECT_STREQ(cidToText(cid, text), "0123ABCD-00FF-1020-3040-5060708090A0");
    EXPECT_EQ(text[36], '\0');
    uint8_t back[16];
    ASSERT_TRUE(textToCid(text, back));
    EXPECT_EQ(std::memcmp(back, cid, 16), 0);
}

TEST(AcnHelpers, UnmarshalReadsBigEndian)
{
    // The first byte has its top bit set, so a read that went through a signed type would show up
    // as a wrong, sign-extended value.
    const uint8_t bytes[4] = {0x81, 0x02, 0x03, 0xF4};
    EXPECT_EQ(unmarshalU8(bytes), 0x81u);
    EXPECT_EQ(unmarshalU16(bytes), 0x8102u);
    EXPECT_EQ(unmarshalU32(bytes), 0x810203F4u);
}

TEST(AcnHelpers, LoopbackTargetsKeepOnlyWholeLoopbackPairs)
{
    // Two of the seven entries survive. The others fall out for an address outside 127.x.x.x, a
    // port that is not a number, a port above 65535, an empty entry and a missing port.
    const auto targets = sAcnNetworkConfig::ParseLoopbackTargets(
        "127.0.0.2:4270,10.0.0.1:427,127.0.0.3:x,127.0.0.4:65536,,127.1.2.3:1,127.0.0.5");
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(ntohl(targets[0].sin_addr.s_addr), 0x7F000002u);
    EXPECT_EQ(ntohs(targets[0].sin_port), 4270);
    EXPECT_EQ(ntohl(targets[1].sin_addr.s_addr), 0x7F010203u);
    EXPECT_EQ(ntohs(targets[1].sin_port), 1);
    const sAcnNetworkConfig config = sAcnNetworkConfig::Loopback(targets, htonl(0x7F000001));
    EXPECT_TRUE(config.mLoopback);
    EXPECT_EQ(config.mInterface, "lo");
}
