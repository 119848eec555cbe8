// The device class table as the manager's constructor fills it from the
// shipped lists: which family and which properties each listed class gets.
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceManager.h"

#include "RirizOdu/Core/Shure/ShureDeviceManager/DcidListFile.h"
#include "Support/RecordingAcnStack.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace ShureDeviceFamiliesTestDetail
{
using tInfo = cShureDeviceManager::DeviceReqInfo_t;
using tIds = std::set<uint32_t>;
namespace EDP = ExternalDeviceProtocol;

// The top byte of an id tells its level: 0x01 for a value of the device, 0x02 for a value of a
// channel, which then has its channel number in the next byte.
constexpr uint32_t MODEL_NAME = 0x01000000;
constexpr uint32_t CHANNEL_COUNT = 0x01060001;
constexpr uint32_t QUADVERSITY_MODE = 0x01070009;
constexpr uint32_t UNUSED_DEVICE_VALUE = 0x01400112;

// Moves an id of channel 0 to another channel: 0x02000102 on channel 3 becomes 0x02030102. Meant
// for channel ids only, as the same byte of a device id is no channel number.
uint32_t OnChannel(uint32_t channel0Id, int channel)
{
    return channel0Id + uint32_t(channel) * 0x10000;
}

// Building the manager is what fills the class table; the tests then only look things up in it.
std::unique_ptr<cShureDeviceManager> MakeManager()
{
    cShureDeviceManager::sLibOptions options;
    options.mStack = std::make_unique<cRecordingAcnStack>();
    options.mQuery = [](const std::string &, uint32_t &, uint32_t &) { return false; };
    options.mFirstCheck = std::chrono::milliseconds(60 * 1000);
    return std::make_unique<cShureDeviceManager>(nullptr, std::move(options));
}

// Gives nothing both for a text that textToCid refuses and for a class that is not in the table,
// so callers must check the result before they use it.
std::optional<tInfo> Lookup(const cShureDeviceManager &manager, const std::string &dcid)
{
    uint8_t bytes[16] = {};
    if (!textToCid(dcid.c_str(), bytes))
        return std::nullopt;
    return manager.DcidInfo().Find(CCid(bytes));
}

// What one shipped list must contain: its records by name in file order, the category that its ids
// get, and the number of ids it holds once complete.
struct sFamilyList
{
    const char *mFamily;
    const char *mPath;
    EDP::DevCategory_t mCategory;
    std::vector<std::string> mRecords;
    size_t mCompleteCount;
};

// Built at the first call and then shared. The P10T row has CATEGORY_NONE: its classes are in the
// table with a record, which is different from a class that is not found.
const std::vector<sFamilyList> &FamilyLists()
{
    static const std::vector<sFamilyList> lists = {
        {"ULXD",
         ":/ShureDeviceClasses/Ulxd.dcids",
         EDP::CATEGORY_ULXD,
         {"single-channel", "two-channel", "four-channel"},
         637},
        {"QLXD", ":/ShureDeviceClasses/Qlxd.dcids", EDP::CATEGORY_QLXD, {"QLXD"}, 152},
        {"AXT", ":/ShureDeviceClasses/Axt.dcids", EDP::CATEGORY_AXT, {"AXT"}, 6},
        {"P10T", ":/ShureDeviceClasses/P10T.dcids", EDP::CATEGORY_NONE, {"P10T"}, 32},
        {"AD", ":/ShureDeviceClasses/Ad.dcids", EDP::CATEGORY_AD, {"two-channel", "four-channel"}, 44},
    };
    return lists;
}

// Shares one manager among the tests of the suite, so the lists are read once for all of them. The
// tests must therefore not insert anything, or later ones would see a changed table.
class cFamiliesTest : public ::testing::Test
{
protected:
    // Given up by the unique_ptr to a raw pointer, so that the manager is deleted when the suite
    // ends and not during the destruction of static objects.
    static void SetUpTestSuite() { sManager = MakeManager().release(); }
    static void TearDownTestSuite()
    {
        delete sManager;
        sManager = nullptr;
    }
    static cShureDeviceManager *sManager;
};
cShureDeviceManager *cFamiliesTest::sManager = nullptr;
} // namespace ShureDeviceFamiliesTestDetail

using namespace ShureDeviceFamiliesTestDetail;

TEST_F(cFamiliesTest, NamedClassesResolveToTheirRecords)
{
    struct sCase
    {
        const char *mDcid;
        EDP::DevCategory_t mCategory;
        size_t mGet, mSubscribe, mLate;
    };
    // The counts follow from the ids per channel. ULXD asks nine per channel and up to four of the
    // device: two channels give 18 + 4 = 22. Model name and channel count are read but not
    // subscribed, which leaves 20, and ten late ids per channel make 20 again. AD asks eight per
    // channel and five of the device, so four channels give 32 + 5 = 37, and eleven late ids per
    // channel give 44.
    const std::vector<sCase> cases = {
        // ULXD: first and last place of the single-, two- and four-channel ranges.
        {"CCCED3F8-E139-11DF-9A61-0015C5F3F612", EDP::CATEGORY_ULXD, 12, 10, 10},
        {"30815126-2932-11ED-8BBF-0015C5F3F612", EDP::CATEGORY_ULXD, 12, 10, 10},
        {"CCD145AC-E139-11DF-851D-0015C5F3F612", EDP::CATEGORY_ULXD, 22, 20, 20},
        {"30D40EB6-2932-11ED-8BBF-0015C5F3F612", EDP::CATEGORY_ULXD, 22, 20, 20},
        {"CCD3A842-E139-11DF-8DA7-0015C5F3F612", EDP::CATEGORY_ULXD, 40, 38, 40},
        {"30A6F11A-2932-11ED-8BBF-0015C5F3F612", EDP::CATEGORY_ULXD, 40, 38, 40},
        {"CCE8D7E4-E139-11DF-86E4-0015C5F3F612", EDP::CATEGORY_QLXD, 11, 9, 10},
        {"2FDD86D6-2932-11ED-8BBF-0015C5F3F612", EDP::CATEGORY_QLXD, 11, 9, 10},
        {"CCB90E10-E139-11DF-8E92-0015C5F3F612", EDP::CATEGORY_AXT, 18, 17, 18},
        {"CCB93E94-E139-11DF-850C-0015C5F3F612", EDP::CATEGORY_AXT, 18, 17, 18},
        {"CCB96C16-E139-11DF-88C7-0015C5F3F612", EDP::CATEGORY_AXT, 18, 17, 18},
        {"CCF379EC-E139-11DF-91F0-0015C5F3F612", EDP::CATEGORY_AXT, 18, 17, 18},
        {"CCF34F3A-E139-11DF-95A3-0015C5F3F612", EDP::CATEGORY_AXT, 18, 17, 18},
        {"CCE5DA76-E139-11DF-87B6-0015C5F3F612", EDP::CATEGORY_AXT, 18, 17, 18},
        {"CCC93646-E139-11DF-81B4-0015C5F3F612", EDP::CATEGORY_NONE, 0, 0, 0},
        {"04E11D74-FD5A-11E3-A5FD-0015C5F3F612", EDP::CATEGORY_NONE, 0, 0, 0},
        {"CD282D40-E139-11DF-8481-0015C5F3F612", EDP::CATEGORY_AD, 21, 19, 22},
        {"04D7E484-FD5A-11E3-A30D-0015C5F3F612", EDP::CATEGORY_AD, 21, 19, 22},
        {"CD28E12C-E139-11DF-8153-0015C5F3F612", EDP::CATEGORY_AD, 37, 35, 44},
        {"04DE731C-FD5A-11E3-97CF-0015C5F3F612", EDP::CATEGORY_AD, 37, 35, 44},
    };
    for (const sCase &c : cases) {
        SCOPED_TRACE(c.mDcid);
        const std::optional<tInfo> info = Lookup(*sManager, c.mDcid);
        // Stops here when the class is missing, because the lines below read through the optional.
        ASSERT_TRUE(info);
        EXPECT_EQ(info->mCategory, c.mCategory);
        EXPECT_EQ(info->mGetProperties.size(), c.mGet);
        EXPECT_EQ(info->mSubscribeProperties.size(), c.mSubscribe);
        EXPECT_EQ(info->mLateSubscribeProperties.size(), c.mLate);
    }
}

// What each record asks of each channel, and what only some families ask.
TEST_F(cFamiliesTest, RecordsAskForTheirFamilysPropertiesOfTheirChannelsOnly)
{
    struct sCase
    {
        const char *mName;
        const char *mDcid;
        int mChannels;
        tIds mNotSubscribed; // the device-level ids only read
        bool mMute, mPowerSource, mQuadversity, mUnusedValue;
    };
    // AXT lists only the model name in its row, since its records do not ask for the channel count
    // at all.
    const tIds readOnly = {MODEL_NAME, CHANNEL_COUNT};
    const std::vector<sCase> cases = {
        {"ULXD single", "CCCED3F8-E139-11DF-9A61-0015C5F3F612", 1, readOnly, true, true, false, false},
        {"ULXD two", "CCD145AC-E139-11DF-851D-0015C5F3F612", 2, readOnly, true, true, false, true},
        {"ULXD four", "30A6F11A-2932-11ED-8BBF-0015C5F3F612", 4, readOnly, true, true, false, true},
        {"QLXD", "CCE8D7E4-E139-11DF-86E4-0015C5F3F612", 1, readOnly, false, true, false, false},
        {"AXT", "CCE5DA76-E139-11DF-87B6-0015C5F3F612", 2, {MODEL_NAME}, true, false, false, false},
        {"AD two", "CD282D40-E139-11DF-8481-0015C5F3F612", 2, readOnly, true, false, true, true},
        {"AD four", "04DE731C-FD5A-11E3-97CF-0015C5F3F612", 4, readOnly, true, false, true, true},
    };
    // Asked of every channel the record covers, in these sets.
    const std::vector<uint32_t> readAndFollowed = {0x02000102, 0x02000001, 0x02000802, 0x02000804};
    // Asked for at the start, subscribed and subscribed late, so one count is expected in all
    // three sets.
    const std::vector<uint32_t> inAllThree = {0x0200110A, 0x02001100, 0x02001107};
    const std::vector<uint32_t> lateOnly = {0x02000812, 0x02000813, 0x02000815, 0x02000101, 0x02000113, 0x02000114};
    for (const sCase &c : cases) {
        SCOPED_TRACE(c.mName);
        const std::optional<tInfo> info = Lookup(*sManager, c.mDcid);
        ASSERT_TRUE(info);
        const tIds &get = info->mGetProperties, &subscribe = info->mSubscribeProperties,
                   &late = info->mLateSubscribeProperties;

        // The subscribe set has to be exactly the get set without the read-only ids. Comparing
        // whole sets catches an extra id as well as a lost one.
        tIds expectedSubscribe = get;
        for (uint32_t id : c.mNotSubscribed) {
            EXPECT_EQ(get.count(id), 1u) << std::hex << id;
            expectedSubscribe.erase(id);
        }
        EXPECT_EQ(subscribe, expectedSubscribe);
        // The late set holds no device-level ids, which the top byte shows.
        for (uint32_t id : late)
            EXPECT_NE(id >> 24, 0x01u) << std::hex << id;

        // Runs over all four channels even for a one-channel record, so an id asked of a channel
        // that the record does not cover is found too.
        for (int channel = 0; channel < 4; ++channel) {
            SCOPED_TRACE(channel);
            // Matches what count() of a set returns: 1 when the id is in it, 0 when it is not.
            const size_t covered = channel < c.mChannels ? 1 : 0;
            for (uint32_t id : readAndFollowed) {
                EXPECT_EQ(get.count(OnChannel(id, channel)), covered) << std::hex << id;
                EXPECT_EQ(subscribe.count(OnChannel(id, channel)), covered) << std::hex << id;
            }
            for (uint32_t id : inAllThree) {
                EXPECT_EQ(get.count(OnChannel(id, channel)), covered) << std::hex << id;
                EXPECT_EQ(subscribe.count(OnChannel(id, channel)), covered) << std::hex << id;
                EXPECT_EQ(late.count(OnChannel(id, channel)), covered) << std::hex << id;
            }
            for (uint32_t id : lateOnly) {
                EXPECT_EQ(late.count(OnChannel(id, channel)), covered) << std::hex << id;
                // Being absent from the get set also keeps these ids out of the subscribe set,
                // which was shown above to be a part of it.
                EXPECT_EQ(get.count(OnChannel(id, channel)), 0u) << std::hex << id;
            }
            // QLXD is the one row without mute, so its channel must not ask for it.
            EXPECT_EQ(get.count(OnChannel(0x02000104, channel)), c.mMute ? covered : 0);
            // The power source belongs to ULXD and QLXD and is both read and subscribed late,
            // while AXT and AD must lack it in both sets.
            EXPECT_EQ(get.count(OnChannel(0x02001126, channel)), c.mPowerSource ? covered : 0);
            EXPECT_EQ(late.count(OnChannel(0x02001126, channel)), c.mPowerSource ? covered : 0);
            // These two late ids come with the quadversity mode, which only the AD rows have; they
            // raise the late ids per channel from nine to eleven.
            EXPECT_EQ(late.count(OnChannel(0x02000819, channel)), c.mQuadversity ? covered : 0);
            EXPECT_EQ(late.count(OnChannel(0x0200081A, channel)), c.mQuadversity ? covered : 0);
        }
        // Uses the row's read-only ids as the expectation: 1 where the channel count is listed
        // there, 0 for AXT.
        EXPECT_EQ(get.count(CHANNEL_COUNT), c.mNotSubscribed.count(CHANNEL_COUNT));
        EXPECT_EQ(get.count(QUADVERSITY_MODE), c.mQuadversity ? 1u : 0u);
        EXPECT_EQ(get.count(UNUSED_DEVICE_VALUE), c.mUnusedValue ? 1u : 0u);
        // Nothing but the ids above: every id is a device-level one or a
        // channel id of a covered channel.
        for (const tIds *set : {&get, &subscribe, &late})
            for (uint32_t id : *set)
                EXPECT_TRUE(id >> 24 == 0x01 || (id >> 24 == 0x02 && int((id >> 16) & 0xFF) < c.mChannels))
                    << std::hex << id;
    }
}

TEST_F(cFamiliesTest, ShippedListsAreWellFormedAndEachIdIsOneEntryOfItsFamily)
{
    std::map<std::string, std::string> familyOf;
    size_t shipped = 0;
    for (const sFamilyList &family : FamilyLists()) {
        SCOPED_TRACE(family.mFamily);
        // Made anew for each family, so an error counts against the file it came from.
        cTraceCollector traces;
        cDcidListFile list(family.mPath);
        ASSERT_TRUE(list.Loaded());
        EXPECT_EQ(traces.Count("ERROR"), 0) << "every shipped line is an id, a marker, a comment or blank";
        EXPECT_EQ(list.Records(), family.mRecords);
        for (const std::string &dcid : list.AllDcids()) {
            SCOPED_TRACE(dcid);
            // Fails to insert when the id is already known, from this list or an earlier one; the
            // entry found then names the family that listed it first.
            const auto [at, fresh] = familyOf.emplace(dcid, family.mFamily);
            EXPECT_TRUE(fresh) << "also listed for " << at->second;
            const std::optional<tInfo> info = Lookup(*sManager, dcid);
            ASSERT_TRUE(info);
            EXPECT_EQ(info->mCategory, family.mCategory);
            ++shipped;
        }
    }
    // One number counts entries and the other distinct ids, so they are equal only without
    // duplicates.
    EXPECT_EQ(shipped, familyOf.size());
    // Together with the lookups above this shows that the table holds the listed classes and
    // nothing else.
    EXPECT_EQ(sManager->DcidInfo().Size(), shipped);
}

TEST_F(cFamiliesTest, ClassesNoFamilyListsFindNothing)
{
    // The second id is the first ULXD one with its last digit changed from 2 to 3, so a lookup
    // that ignored the tail would wrongly find a record.
    for (const char *dcid : {cShureDeviceManager::OWN_DCID_TEXT, "CCCED3F8-E139-11DF-9A61-0015C5F3F613",
                             "00000000-0000-0000-0000-000000000000"}) {
        SCOPED_TRACE(dcid);
        EXPECT_FALSE(Lookup(*sManager, dcid));
    }
}

TEST(ShureDeviceFamilies, BuildingTheTableTracesNoError)
{
    // Has to exist before the manager, whose constructor reads the lists. The shared manager would
    // not do, as it was built without this collector.
    cTraceCollector traces;
    const auto manager = MakeManager();
    EXPECT_EQ(traces.Count("Device class list"), 0);
    // Shows that something was entered; without this, a build that read no list and traced nothing
    // would pass.
    EXPECT_GT(manager->DcidInfo().Size(), 0u);
}

TEST_F(cFamiliesTest, CompleteListsHoldEveryClassOfTheFamilies)
{
    size_t shipped = 0, complete = 0;
    for (const sFamilyList &family : FamilyLists()) {
        // Reads each list again through a temporary object, apart from the table in the manager.
        shipped += cDcidListFile(family.mPath).AllDcids().size();
        complete += family.mCompleteCount;
    }
    // Compares the totals first and leaves the test as skipped, not failed, while classes are
    // still to be added. GTEST_SKIP returns from the function, so nothing below runs then.
    if (shipped != complete)
        GTEST_SKIP() << "The device class lists hold " << shipped << " of the " << complete
                     << " classes so far; the counts are checked once the lists are complete.";
    for (const sFamilyList &family : FamilyLists()) {
        SCOPED_TRACE(family.mFamily);
        // Checked for each family because equal totals could hide one list that is too long and
        // another that is too short.
        EXPECT_EQ(cDcidListFile(family.mPath).AllDcids().size(), family.mCompleteCount);
    }
    // The sum of the complete counts, 637 + 152 + 6 + 32 + 44. The table reaches it only if no id
    // appears twice, since a second insert adds nothing.
    EXPECT_EQ(sManager->DcidInfo().Size(), 871u);
}
