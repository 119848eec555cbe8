// "Surface Output Socket Polarity" as the surface patch bay makes it: the
// switches reach the router image, statuses of three versions, recall
// filters, tracked updates and the reset of the option slots' switches.
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "Surface/Core/AudioIO/AudioIOTestSupport.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/USBManager.h"
#include "Surface/Core/ChannelMapper/SurfaceChannelMapper.h"
#include "Surface/Core/ChannelMapper/SurfaceChannelMapperUSBDriver.h"
#include "Surface/Core/ChannelMapper/SurfaceOutputPolarity.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace SurfaceOutputPolarityTestDetail
{
// Exercises 302 polarity switches that the patch bay keeps in its store and copies to the router
// image. Cases post one switch or a whole record, then compare the switch, its router entry and
// what a listener linked to every switch was told. A record is a version byte followed by one byte
// per switch. Announcements gather in the listener until they are taken, so a case empties it
// before counting the effect of its next step.
constexpr const char *POLARITY = IOObjectNames::SURFACE_OUTPUT_POLARITY;
constexpr const char *POLARITY_PANEL = "Polarity Panel";

class cSurfaceOutputPolarityTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        Open();
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mPanel.reset();
        mMapperDriver.reset();
        mStorage.reset();
    }
    // Serves as first start and as restart. The directory stays the same, so a later call reads
    // back what was stored before. The panel and the mapper driver are destroyed first, because
    // the driver refers to the store being replaced.
    void Open()
    {
        {
            cSyscallPollLocker lock;
            mPanel.reset();
            mMapperDriver.reset();
            mStorage = std::make_unique<cNonVolatileStorageManager>(
                mDir.path() + "/Surface SRAM", cNonVolatileStorageManager::SURFACE_STORE_SIZE, false, true);
            mMapperDriver = std::make_unique<cSurfaceChannelMapperUSBDriver>(&mLink, *mStorage, nullptr, nullptr);
            // Switch p is linked to the panel's parameter of the same number, so the method of a
            // received message names the switch directly.
            mPanel = std::make_unique<cListener>(POLARITY_PANEL, 302);
            for (UWORD p = 0; p < 302; ++p)
                RequestParameterLink(POLARITY, UWORD(0x1000 + p), POLARITY_PANEL, UWORD(0x1000 + p), false, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    cSurfaceChannelMapper &Mapper() { return *mMapperDriver->GetChannelMapper(); }
    cSurfaceOutputPolarity &Polarity() { return *Mapper().GetOutputPolarity(); }
    // Router entry polarity of own-link output n and slot 4 output n.
    int StrondEntry(int n) const { return mMapperDriver->GetChannelMapper()->GetRouterImage().GetEntry(578 + n).mPolarity; }
    // There is no offset here: switch 2 is router entry 2.
    int LocalEntry(int n) const { return mMapperDriver->GetChannelMapper()->GetRouterImage().GetEntry(n).mPolarity; }
    // Every announced switch: (parameter, byte).
    std::vector<std::pair<UWORD, UBYTE>> Announced()
    {
        // Taking the messages empties the panel, so each call returns only what came since the
        // last one. Messages that are not a single byte on one of the 302 parameters are dropped.
        std::vector<std::pair<UWORD, UBYTE>> told;
        for (const sReceived &r : mPanel->Take())
            if (r.mMethod >= 0x1000 && r.mMethod < 0x1000 + 302 && r.mPayload.size() == 1)
                told.emplace_back(r.mMethod, r.mPayload[0]);
        return told;
    }
    static std::vector<UBYTE> Record(UBYTE version, UBYTE value, size_t switches)
    {
        // Every byte is filled with the value and the first is then overwritten by the version, so
        // switch s sits at index 1 + s.
        std::vector<UBYTE> record(1 + switches, value);
        record[0] = version;
        return record;
    }

    cCoreRunner mCore;
    QTemporaryDir mDir;
    cUSBManager mLink{nullptr, "Version 3.2"};
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cSurfaceChannelMapperUSBDriver> mMapperDriver;
    std::unique_ptr<cListener> mPanel;
};

using tAnnounced = std::vector<std::pair<UWORD, UBYTE>>;

TEST_F(cSurfaceOutputPolarityTest, SwitchesReachTheRouterAndSurviveARestart)
{
    EXPECT_EQ(AudioIOTestSupport::Status(POLARITY), Record(3, 0, 302));
    for (int time = 0; time < 2; ++time)
    {
        // 0x1010 is switch 16, which lands on router entry 580, that is 578 + 2. Posting the same
        // value again is still passed on, so the panel's count grows to 2.
        ASSERT_TRUE(AudioIOTestSupport::PostTo(POLARITY, 0x1010, {1}));
        EXPECT_EQ(mPanel->ReceivedWithMethod(0x1010).size(), size_t(time + 1)) << "passed on every time";
    }
    EXPECT_EQ(StrondEntry(2), 1);
    EXPECT_TRUE(Polarity().GetSwitch(16));
    ASSERT_TRUE(AudioIOTestSupport::PostTo(POLARITY, 0x1002, {1}));
    EXPECT_EQ(LocalEntry(2), 1);

    Open();
    EXPECT_EQ(StrondEntry(2), 1) << "the patch bay reads the stored switches";
    EXPECT_EQ(LocalEntry(2), 1);
    std::vector<UBYTE> expected = Record(3, 0, 302);
    expected[1 + 2] = 1;
    expected[1 + 16] = 1;
    EXPECT_EQ(AudioIOTestSupport::Status(POLARITY), expected);
}

TEST_F(cSurfaceOutputPolarityTest, RecalledVersionsAndFilters)
{
    ASSERT_TRUE(AudioIOTestSupport::PostTo(POLARITY, 0x1000 + 46, {1})); // slot 4 output 0
    // Drops the announcement of the switch just set, so that the next count covers the recall
    // alone.
    mPanel->Take();
    // A version 2 record holds 46 switches, 0 to 45. All of them turn from 0 to 1, hence 46
    // announcements.
    ASSERT_TRUE(AudioIOTestSupport::PostTo(POLARITY, M_ALL_SET_CURRENT_STORE, Record(2, 1, 46)));
    EXPECT_EQ(Announced().size(), 46u);
    EXPECT_TRUE(Polarity().GetSwitch(45));
    EXPECT_TRUE(Polarity().GetSwitch(46)) << "a version 2 record leaves the option slots";
    EXPECT_FALSE(Polarity().GetSwitch(47));

    // Version 1 carries no switches: every switch turns normal, and each
    // that changes is told.
    ASSERT_TRUE(AudioIOTestSupport::PostTo(POLARITY, M_ALL_SET_CURRENT_STORE, {1}));
    // The 46 switches of the version 2 record and switch 46 were set, which makes 47 changes.
    EXPECT_EQ(Announced().size(), 47u);
    EXPECT_EQ(StrondEntry(0), 0);
    EXPECT_FALSE(Polarity().GetSwitch(46));

    {
        cSyscallPollLocker lock;
        Polarity().SetRecallFilter(true);
    }
    // The filter stops only this conditional recall. The plain recall below passes it and changes
    // all 302 switches.
    ASSERT_TRUE(AudioIOTestSupport::PostTo(POLARITY, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Record(3, 1, 302)));
    EXPECT_TRUE(Announced().empty());
    EXPECT_FALSE(Polarity().GetSwitch(0));
    ASSERT_TRUE(AudioIOTestSupport::PostTo(POLARITY, M_ALL_SET_CURRENT_STORE, Record(3, 1, 302)));
    EXPECT_EQ(Announced().size(), 302u);
    EXPECT_TRUE(Polarity().GetSwitch(301));

    testing::internal::CaptureStdout();
    // One switch byte is missing for version 3. Neither this record nor the next may be applied,
    // so switch 301 stays set.
    ASSERT_TRUE(AudioIOTestSupport::PostTo(POLARITY, M_ALL_SET_CURRENT_STORE, Record(3, 0, 301)));
    ASSERT_TRUE(AudioIOTestSupport::PostTo(POLARITY, M_ALL_SET_CURRENT_STORE, Record(4, 0, 302)));
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(CountTraceLines(trace), 1u) << "a short record is traced, an unknown version ignored";
    EXPECT_TRUE(Polarity().GetSwitch(301));
}

// A recalled switch byte above 1 inverts the switch, is announced as it
// came, and is traced once as a bad boolean.
TEST_F(cSurfaceOutputPolarityTest, ARecalledByteAboveOneInvertsWithTheConversionTrace)
{
    std::vector<UBYTE> record = Record(3, 0, 302);
    // Switch 4 is the only byte that differs from the current state, so it alone is announced, and
    // with the raw value 2.
    record[1 + 4] = 2;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(AudioIOTestSupport::PostTo(POLARITY, M_ALL_SET_CURRENT_STORE, record));
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(CountTraceLines(trace), 1u) << trace;
    EXPECT_NE(trace.find("Bad conversion to boolean for UBYTE with value 0x2"), std::string::npos) << trace;
    EXPECT_TRUE(Polarity().GetSwitch(4));
    EXPECT_EQ(LocalEntry(4), 1);
    EXPECT_EQ(Announced(), (tAnnounced{{0x1004, 2}}));
}

TEST_F(cSurfaceOutputPolarityTest, TrackedUpdatesKeepWhatChangedSinceTrackingBegan)
{
    ASSERT_TRUE(AudioIOTestSupport::PostTo(POLARITY, M_CURRENT_STORE_TRACKING_CHANGES, {1}));
    // An update needs a record to work on; without a payload the request fails.
    EXPECT_EQ(AudioIOTestSupport::Ask(POLARITY, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE),
              std::make_pair(UWORD(M_REPLY_FAIL), std::vector<UBYTE>{}));
    ASSERT_TRUE(AudioIOTestSupport::PostTo(POLARITY, 0x1003, {1}));
    ASSERT_TRUE(AudioIOTestSupport::PostTo(POLARITY, 0x1003, {0})); // changed, back to normal
    // The record sent has every switch at 1. Only switch 3 changed since tracking began, so only
    // its byte is replaced by the current value, 0, even though it is back where it started.
    std::vector<UBYTE> expected = Record(3, 1, 302);
    expected[1 + 3] = 0;
    EXPECT_EQ(AudioIOTestSupport::Ask(POLARITY, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Record(3, 1, 302)),
              std::make_pair(UWORD(M_REPLY_OK), expected));
    EXPECT_FALSE(Polarity().GetSwitch(0)) << "an update changes nothing";
    EXPECT_EQ(AudioIOTestSupport::Ask(POLARITY, M_ALL_RELATIVE_UPDATE_CURRENT_STORE).first, M_REPLY_FAIL);
}

TEST_F(cSurfaceOutputPolarityTest, ResetTellsEveryOptionSlotSwitchAndTheOthersOnlyWhenSet)
{
    ASSERT_TRUE(AudioIOTestSupport::PostTo(POLARITY, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {}));
    tAnnounced told = Announced();
    // Switches 46 to 301 are the option slots, 302 - 46 = 256 of them. They are told although they
    // were already normal, while the first 46 stay silent.
    ASSERT_EQ(told.size(), 256u);
    EXPECT_EQ(told.front(), (std::pair<UWORD, UBYTE>{0x1000 + 46, 0}));
    ASSERT_TRUE(AudioIOTestSupport::PostTo(POLARITY, 0x1005, {1}));
    mPanel->Take();
    ASSERT_TRUE(AudioIOTestSupport::PostTo(POLARITY, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {}));
    told = Announced();
    EXPECT_EQ(told.size(), 257u);
    // Switch 5 comes ahead of the option slots and adds one to the 256.
    EXPECT_EQ(told.front(), (std::pair<UWORD, UBYTE>{0x1005, 0}));
    EXPECT_EQ(LocalEntry(5), 0);
}
} // namespace SurfaceOutputPolarityTestDetail
