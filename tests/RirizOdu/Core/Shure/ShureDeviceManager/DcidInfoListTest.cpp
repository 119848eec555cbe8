/*
 * Tests the list that maps a 16-byte class id to the record of what is requested from such a
 * device, first on its own and then through the manager that fills and owns one. The key tests pin
 * the order of the ids, and the list tests pin that a second insert is refused and that records go
 * in and come out as copies. The last test enters ids as text through the manager and looks them
 * up as raw bytes, so the two forms must agree. The manager under test gets a recording ACN stack
 * in place of a network one.
 */
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceManager.h"

#include "Support/RecordingAcnStack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace DcidInfoListTestDetail
{
// Unnamed tail bytes stay zero, so Cid({0xCC}) is CC followed by fifteen zeros. Callers give at
// most sixteen values, as the copy does not check the length.
CCid Cid(std::initializer_list<uint8_t> bytes)
{
    uint8_t all[16] = {};
    std::copy(bytes.begin(), bytes.end(), all);
    return CCid(all);
}
using tInfo = cShureDeviceManager::DeviceReqInfo_t;

// The stack is held by unique_ptr, so the options can only be moved and each manager needs a fresh
// set. The query answers false without touching its outputs, and the first check is set to one
// minute, far longer than a test here takes.
cShureDeviceManager::sLibOptions QuietOptions()
{
    cShureDeviceManager::sLibOptions options;
    options.mStack = std::make_unique<cRecordingAcnStack>();
    options.mQuery = [](const std::string &, uint32_t &, uint32_t &) { return false; };
    options.mFirstCheck = std::chrono::milliseconds(60 * 1000);
    return options;
}
} // namespace DcidInfoListTestDetail

using namespace DcidInfoListTestDetail;

TEST(DcidInfoList, CidOrdersAsMemcmpDoes)
{
    struct sCase
    {
        const char *mName;
        CCid mLeft, mRight;
    };
    // Each row aims at one way to get the order wrong. Read as signed, 0xCC would be -52 and sort
    // before 0x04. Loaded as a little-endian 64-bit number, the head 01 .. FF would have FF as its
    // top byte and sort after 02. The second row differs first at byte 8, past such a head.
    const std::vector<sCase> cases = {
        {"bytes are unsigned", Cid({0x04}), Cid({0xCC})},
        {"equal heads ordered by the tail", Cid({1, 2, 3, 4, 5, 6, 7, 8, 0x01}), Cid({1, 2, 3, 4, 5, 6, 7, 8, 0xF0})},
        {"byte 0 outweighs byte 7", Cid({0x01, 0, 0, 0, 0, 0, 0, 0xFF}), Cid({0x02})},
        {"the last byte", Cid({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x7F}),
         Cid({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80})},
    };
    for (const sCase &c : cases) {
        SCOPED_TRACE(c.mName);
        // Checks the row itself: the left id must be the smaller by memcmp before operator< is
        // held to the same answer.
        ASSERT_LT(std::memcmp(c.mLeft.Bytes(), c.mRight.Bytes(), 16), 0);
        EXPECT_TRUE(c.mLeft < c.mRight);
        EXPECT_FALSE(c.mRight < c.mLeft);
        // An id is not less than itself; ordered containers need this strictness to recognise
        // equal keys.
        EXPECT_FALSE(c.mLeft < c.mLeft);
        EXPECT_TRUE(c.mLeft == CCid(c.mLeft.Bytes()));
        EXPECT_TRUE(c.mLeft != c.mRight);
    }
}

TEST(DcidInfoList, InsertKeepsTheFirstRecordAndFindGivesACopy)
{
    DcidInfoList<tInfo> list;
    tInfo first;
    first.mCategory = ExternalDeviceProtocol::CATEGORY_ULXD;
    first.mSubscribeProperties = {0x02000001, 0x01000002};
    tInfo second;
    second.mCategory = ExternalDeviceProtocol::CATEGORY_AD;
    EXPECT_TRUE(list.Insert(Cid({0xCC}), first));
    EXPECT_FALSE(list.Insert(Cid({0xCC}), second));
    EXPECT_TRUE(list.Insert(Cid({0x04}), second));
    EXPECT_EQ(list.Size(), 2u);

    auto found = list.Find(Cid({0xCC}));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->mCategory, ExternalDeviceProtocol::CATEGORY_ULXD);
    EXPECT_EQ(found->mSubscribeProperties, first.mSubscribeProperties);
    // Changes to the found record must stay in the caller's copy, so the two lookups below still
    // see both ids and the ULXD category.
    found->mSubscribeProperties.clear();
    found->mCategory = ExternalDeviceProtocol::CATEGORY_NONE;
    EXPECT_EQ(list.Find(Cid({0xCC}))->mSubscribeProperties.size(), 2u);
    EXPECT_EQ(list.Find(Cid({0xCC}))->mCategory, ExternalDeviceProtocol::CATEGORY_ULXD);
    EXPECT_FALSE(list.Find(Cid({0x05})));

    // The caller's record is copied, not shared.
    first.mSubscribeProperties.insert(0x02000005);
    EXPECT_EQ(list.Find(Cid({0xCC}))->mSubscribeProperties.size(), 2u);
}

TEST(DcidInfoList, DefaultRecordHasNoFamilyAndEmptySets)
{
    const tInfo info;
    EXPECT_EQ(info.mCategory, ExternalDeviceProtocol::CATEGORY_NONE);
    EXPECT_TRUE(info.mGetProperties.empty());
    EXPECT_TRUE(info.mSubscribeProperties.empty());
    EXPECT_TRUE(info.mLateSubscribeProperties.empty());
}

TEST(DcidInfoList, InsertDcidReadsTheTextFormAndKeepsTheFirstRecord)
{
    cShureDeviceManager manager(nullptr, QuietOptions());
    // The constructor has already entered the shipped classes, so the checks count from this size
    // and not from zero.
    const size_t built = manager.DcidInfo().Size();
    tInfo info;
    info.mCategory = ExternalDeviceProtocol::CATEGORY_QLXD;
    info.mGetProperties = {7};
    // Listed by no family.
    manager.InsertDCID("CD282D40-E139-11DF-8481-0015C5F3F699", info);
    // The second insert brings an empty record; had it replaced the first, the category and the
    // get set below would be lost.
    manager.InsertDCID("CD282D40-E139-11DF-8481-0015C5F3F699", tInfo());
    // The bytes stand in the order of the text, CD282D40 as CD 28 2D 40, with no swapping within
    // the groups.
    const uint8_t bytes[16] = {0xCD, 0x28, 0x2D, 0x40, 0xE1, 0x39, 0x11, 0xDF,
                               0x84, 0x81, 0x00, 0x15, 0xC5, 0xF3, 0xF6, 0x99};
    auto found = manager.DcidInfo().Find(CCid(bytes));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->mCategory, ExternalDeviceProtocol::CATEGORY_QLXD);
    EXPECT_EQ(found->mGetProperties, std::set<uint32_t>{7});
    EXPECT_EQ(manager.DcidInfo().Size(), built + 1);

    // An AD class the builders entered stays the AD record.
    manager.InsertDCID("CD282D40-E139-11DF-8481-0015C5F3F612", info);
    uint8_t listed[16] = {};
    std::copy(bytes, bytes + 16, listed);
    // Changing the last byte from 0x99 to 0x12 turns the id above into the listed one that ends in
    // F612.
    listed[15] = 0x12;
    found = manager.DcidInfo().Find(CCid(listed));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->mCategory, ExternalDeviceProtocol::CATEGORY_AD);
    EXPECT_EQ(found->mGetProperties.size(), 21u);
    EXPECT_EQ(manager.DcidInfo().Size(), built + 1);
}
