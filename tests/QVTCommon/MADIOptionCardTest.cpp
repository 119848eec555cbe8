// The first-generation MADI card: the stored set-up and its status
// versions, the aux BNC mode that is never 2, and the conversions of the
// receiver configuration and status.
#include "QVTCommon/MADIOptionCardDriver.h"

#include "OptionCardFixture.h"
#include "QVTCommon/MADIOptionCardStatus.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

#include <gtest/gtest.h>

namespace MADIOptionCardTestDetail
{
using namespace OptionCardProtocol;
using tHeard = std::vector<std::pair<UWORD, std::vector<UBYTE>>>;

class MADIOptionCardTest : public cOptionCardTest
{
protected:
    // Creates the driver's net object from the fixture's storage under the lock. The static_cast
    // is unchecked and relies on this driver making a cMADIOptionCardStatus.
    cMADIOptionCardStatus *Create(cMADIOptionCardDriver &driver)
    {
        cSyscallPollLocker lock;
        driver.CreateNetObjects(*mStorage, 0, nullptr);
        return static_cast<cMADIOptionCardStatus *>(driver.GetNetObject());
    }
    void ListenToAll(cNetObject *object)
    {
        // Walks the parameter numbers as one unbroken range, so a parameter numbered outside these
        // two ends would not be heard.
        for (UWORD p = MADI_SETUP_P_SYNC_SOURCE; p <= MADI_SETUP_P_LINK_CONFIGURATION; ++p)
            Listen(object, p);
    }
};
} // namespace MADIOptionCardTestDetail

using namespace MADIOptionCardTestDetail;

TEST_F(MADIOptionCardTest, AFreshStoreGivesTheDefaultStatusAndConfigurationByte)
{
    cMADIOptionCardDriver driver(nullptr, 10);
    cMADIOptionCardStatus *status = Create(driver);
    EXPECT_STREQ(status->GetName(), "MADI Set-up Option Card, 01");
    // Status version 2, sync source 0, redundancy 1, aux BNC mode 3 and the zero byte; the link
    // configuration after them is all zero.
    std::vector<UBYTE> expected{2, 0, 1, 3, 0};
    expected.resize(MADI_SETUP_STATUS_LENGTH_2, 0);
    EXPECT_EQ(Status(status), expected);
    // Redundancy gives 0x04 and aux mode 3 shifted left by 3 gives 0x18, together 0x1C. Sync
    // source 0 adds nothing.
    EXPECT_EQ(driver.GetConfigByte(), 0x1C);
}

TEST_F(MADIOptionCardTest, AVersion1StatusSetsTheSetUpAndTellsEachValueInOrder)
{
    cMADIOptionCardDriver driver(nullptr, 10);
    cMADIOptionCardStatus *status = Create(driver);
    // Sent before ListenToAll, so it does not appear among the values heard below.
    Send(status, MADI_SETUP_P_LINK_CONFIGURATION, {1, 0, 1, 1, 0x1A, 0, 0, 0, 0, 0});
    ListenToAll(status);
    // After the version come sync 2, redundancy 0, aux mode 1, a 9 where the value must come out
    // as 0, and input routing 7.
    Send(status, M_ALL_SET_CURRENT_STORE, {1, 2, 0, 1, 9, 7});
    EXPECT_EQ(Heard(), (tHeard{{MADI_SETUP_P_SYNC_SOURCE, {2}},
                               {MADI_SETUP_P_REDUNDANCY, {0}},
                               {MADI_SETUP_P_AUX_BNC_MODE, {1}},
                               {MADI_SETUP_P_ALWAYS_ZERO, {0}},
                               {MADI_SETUP_P_INPUT_ROUTING, {7}}}));
    EXPECT_EQ(driver.GetConfigByte(), UBYTE(0x02 | (1 << 3)));
    EXPECT_EQ(driver.GetInputRoutingByte(), 7);
    // A version 1 status carries no link configuration, so receiver 0 keeps what was sent earlier.
    EXPECT_EQ(MADICommon::MADIRxConfigToUBYTE(driver.GetMADIRxConfig(0)), 0xAD) << "kept from before";
    EXPECT_TRUE(status->IsChanged());
}

TEST_F(MADIOptionCardTest, AuxMode2BecomesThreeFromAMessageAStatusAndTheStore)
{
    cMADIOptionCardDriver driver(nullptr, 10);
    cMADIOptionCardStatus *status = Create(driver);
    Listen(status, MADI_SETUP_P_AUX_BNC_MODE);
    // The default is already 3. Going to 1 first means that the 3 heard next must stem from the 2.
    Send(status, MADI_SETUP_P_AUX_BNC_MODE, {1});
    Send(status, MADI_SETUP_P_AUX_BNC_MODE, {2});
    EXPECT_EQ(Heard(), (tHeard{{MADI_SETUP_P_AUX_BNC_MODE, {1}}, {MADI_SETUP_P_AUX_BNC_MODE, {3}}}));
    EXPECT_EQ(status->GetAuxBNCMode(), 3u);
    std::vector<UBYTE> recall{2, 0, 1, 2, 0};
    recall.resize(MADI_SETUP_STATUS_LENGTH_2, 0);
    Send(status, M_ALL_SET_CURRENT_STORE, recall);
    EXPECT_EQ(status->GetAuxBNCMode(), 3u);
    // Mode 3 sits in bits 3 and 4: 3 << 3 = 0x18.
    EXPECT_EQ(driver.GetConfigByte() & 0x18, 0x18);
}

TEST_F(MADIOptionCardTest, BadStatusesAndShortMessagesChangeNothing)
{
    cMADIOptionCardDriver driver(nullptr, 10);
    cMADIOptionCardStatus *status = Create(driver);
    ListenToAll(status);
    cTraceCollector traces;
    Send(status, M_ALL_SET_CURRENT_STORE, {3, 2, 0, 1, 9, 7});
    EXPECT_EQ(traces.Count("Mismatched version numbers"), 1);
    // Five bytes are one short for version 1. The next status has enough bytes for version 1 but
    // not for the version 2 it claims, and the link configuration after it has nine bytes of ten.
    Send(status, M_ALL_SET_CURRENT_STORE, {1, 2, 0, 1, 9});
    Send(status, M_ALL_SET_CURRENT_STORE, {2, 2, 0, 1, 9, 7});
    Send(status, MADI_SETUP_P_LINK_CONFIGURATION, {1, 1, 1, 1, 1, 1, 1, 1, 1});
    Send(status, MADI_SETUP_P_SYNC_SOURCE, {});
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(driver.GetConfigByte(), 0x1C);
    EXPECT_FALSE(status->IsChanged());
}

// The first driver goes out of scope before the store is opened again, so the second one can know
// the values only from storage.
TEST_F(MADIOptionCardTest, TheSetUpSurvivesARestart)
{
    {
        cMADIOptionCardDriver driver(nullptr, 10);
        cMADIOptionCardStatus *status = Create(driver);
        Send(status, MADI_SETUP_P_SYNC_SOURCE, {1});
        Send(status, MADI_SETUP_P_LINK_CONFIGURATION, {0, 0, 0, 0, 0, 1, 1, 0, 0, 0x0F});
    }
    OpenStore(false);
    cMADIOptionCardDriver driver(nullptr, 10);
    cMADIOptionCardStatus *status = Create(driver);
    // Five leading bytes, then the ten of the link configuration, five for each receiver.
    EXPECT_EQ(Status(status), (std::vector<UBYTE>{2, 1, 1, 3, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0x0F}));
    // Receiver 1 holds {1, 1, 0, 0, 0x0F}: flags 0 and 1 give 0x03 and the value gives 0xF0,
    // together 0xF3.
    EXPECT_EQ(MADICommon::MADIRxConfigToUBYTE(driver.GetMADIRxConfig(1)), 0xF3);
}

TEST(MADICommonTest, ConfigurationsPackAndStatusesUnpack)
{
    sMADIRxConfig configuration;
    configuration.mFlags[0] = true;
    configuration.mFlags[2] = true;
    configuration.mFlags[3] = true;
    configuration.mValue = 0x1A;
    // Flags 0 to 3 become bits 0 to 3, here 1 + 4 + 8 = 0x0D. The low four bits of the value go
    // above them, so 0x1A contributes 0xA0 and loses its top bit.
    EXPECT_EQ(MADICommon::MADIRxConfigToUBYTE(configuration), 0xAD);

    const sMADIStatus first = MADICommon::ULONGToMADIStatus(0x80);
    EXPECT_TRUE(first.mFlags[0]);
    for (int k = 1; k < 11; ++k)
        EXPECT_FALSE(first.mFlags[k]) << k;
    EXPECT_EQ(first.mCount, 0);
    // Bits 0 to 6 are the count, 127 here. Bits 7 to 17 are the eleven flags, all clear in this
    // word, and the set bits from 18 up must be ignored.
    const sMADIStatus count = MADICommon::ULONGToMADIStatus(0xFFFC007F);
    for (bool flag : count.mFlags)
        EXPECT_FALSE(flag);
    EXPECT_EQ(count.mCount, 127);
    EXPECT_TRUE(MADICommon::ULONGToMADIStatus(1u << 17).mFlags[10]);
}
