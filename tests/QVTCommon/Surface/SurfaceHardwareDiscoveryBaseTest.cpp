// The surface layout per model: banks in list order, each bank's first
// strip and count, totals, soft keys, local inputs and the compact flag, and
// what an unknown type or bank gives.
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"

#include <gtest/gtest.h>

#include <vector>

namespace SurfaceHardwareDiscoveryBaseTestDetail
{
// An empty subclass, so the tests ask the base class itself, with no override between them and its
// answers.
class cLayout : public cSurfaceHardwareDiscoveryBase
{
};

// The two arrays are indexed by the eBank value, not by position in mBanks. A model without a
// middle bank therefore keeps zeros in slot 1, as the V4200 does with counts {12, 0, 8}.
struct sLayoutCase
{
    eUnitType mType;
    std::vector<eBank> mBanks;
    UBYTE mFirst[3];
    UBYTE mCount[3];
    UBYTE mTotal;
    UBYTE mSoftRotaryFlag;
    UBYTE mSoftKeys;
    UBYTE mInputs;
    bool mCompact;
};

// In each row a present bank's first strip is the sum of the counts before it, and the total is
// the sum of all three. For the V6200 that is 0, 12 and 12 + 8 = 20, with a total of 28.
const sLayoutCase LAYOUT_CASES[] = {
    {UNIT_TYPE_V4200, {BANK_LEFT, BANK_RIGHT}, {0, 0, 12}, {12, 0, 8}, 20, 0, 26, 8, false},
    {UNIT_TYPE_V6200, {BANK_LEFT, BANK_MIDDLE, BANK_RIGHT}, {0, 12, 20}, {12, 8, 8}, 28, 1, 26, 8, false},
    {UNIT_TYPE_V8200, {BANK_LEFT, BANK_MIDDLE, BANK_RIGHT}, {0, 12, 24}, {12, 12, 12}, 36, 1, 26, 8, false},
    {UNIT_TYPE_L1800, {BANK_LEFT}, {0, 0, 0}, {12, 0, 0}, 12, 0, 19, 6, true},
    {UNIT_TYPE_L2800, {BANK_LEFT, BANK_RIGHT}, {0, 0, 12}, {12, 0, 8}, 20, 0, 19, 6, true},
    {UNIT_TYPE_L3800, {BANK_LEFT, BANK_RIGHT}, {0, 0, 12}, {12, 0, 12}, 24, 1, 19, 6, true},
    // Not a model: the layout it had (a fresh one's, the V4200's) stays.
    {UNIT_TYPE_UNKNOWN_SURFACE, {BANK_LEFT, BANK_RIGHT}, {0, 0, 12}, {12, 0, 8}, 20, 0, 26, 8, false},
};

class SurfaceLayout : public testing::TestWithParam<sLayoutCase>
{
};
} // namespace SurfaceHardwareDiscoveryBaseTestDetail

using namespace SurfaceHardwareDiscoveryBaseTestDetail;

TEST_P(SurfaceLayout, EachModelHasItsBanksStripsKeysAndInputs)
{
    const sLayoutCase &c = GetParam();
    cLayout layout;
    // A new layout lists no banks until SetUnitType has run, even though its strip counts already
    // have defaults.
    EXPECT_TRUE(layout.GetBankList().isEmpty());
    layout.SetUnitType(c.mType);
    EXPECT_EQ(layout.GetUnitType(), c.mType);
    EXPECT_EQ(std::vector<eBank>(layout.GetBankList().begin(), layout.GetBankList().end()), c.mBanks);
    EXPECT_EQ(layout.GetNumberOfBanks(), c.mBanks.size());
    for (int bank = 0; bank < 3; ++bank)
    {
        EXPECT_EQ(layout.GetStripOffsetForBank(eBank(bank)), c.mFirst[bank]) << bank;
        EXPECT_EQ(layout.GetNumberOfStripsForBank(eBank(bank)), c.mCount[bank]) << bank;
    }
    EXPECT_EQ(layout.GetTotalNumberOfStrips(), c.mTotal);
    EXPECT_EQ(layout.GetSoftRotaryFlag(), c.mSoftRotaryFlag);
    EXPECT_EQ(layout.GetNumberOfSoftKeys(), c.mSoftKeys);
    EXPECT_EQ(layout.GetNumberOfAnalogueInputs(), c.mInputs);
    EXPECT_EQ(layout.IsKXLSurface(), c.mCompact);
    // Identified again, the surface keeps one list of its banks.
    layout.SetUnitType(c.mType);
    // An append without clearing first would show here: the V8200 would list six banks instead of
    // three.
    EXPECT_EQ(size_t(layout.GetBankList().size()), c.mBanks.size());
}

INSTANTIATE_TEST_SUITE_P(Models, SurfaceLayout, testing::ValuesIn(LAYOUT_CASES));

TEST(SurfaceLayoutBanks, ABankBeyondTheRightOneIsTracedAndHasNothing)
{
    cLayout layout;
    layout.SetUnitType(UNIT_TYPE_V8200);
    // The traces go to standard output, so the capture has to begin before the first call with a
    // bad bank.
    testing::internal::CaptureStdout();
    EXPECT_EQ(layout.GetNumberOfStripsForBank(eBank(3)), 0);
    // A negative bank has to be refused as well; checking only the upper end would let it index
    // before the table.
    EXPECT_EQ(layout.GetStripOffsetForBank(eBank(-1)), 0);
    EXPECT_EQ(layout.GetBankSwitcherName(eBank(3)), "");
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("Unknown Bank 3"), std::string::npos);
    EXPECT_NE(trace.find("Unknown Bank -1"), std::string::npos);
    EXPECT_EQ(layout.GetBankSwitcherName(BANK_MIDDLE), BankSwitcherProtocol::MIDDLE_BANK_SWITCHER);
}
