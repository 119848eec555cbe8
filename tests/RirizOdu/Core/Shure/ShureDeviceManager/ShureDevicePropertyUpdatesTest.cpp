// Property values decoded into a receiver's data model and passed on to a
// recording list when they change; RF levels by family.
#include "RecordingShureReports.h"

#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ShureDevicePropertyUpdatesTestDetail
{
using tModel = cShureDeviceManager::DeviceSimpleDataModel_t;
using tBytes = std::vector<uint8_t>;

// A manager without a stack, its update entry open to the test.
class cUpdatedManager : public cShureDeviceManager
{
public:
    // The second argument is true for each of these managers; the tests here then drive them only
    // through Update.
    explicit cUpdatedManager(cShureDeviceReports *reports) : cShureDeviceManager(reports, true) {}
    // A negative size means the value's real length. Any other number is passed on as the claimed
    // length even if it differs from the bytes held, which is how a test offers a value that is
    // too short.
    void Update(tModel &model, uint32_t address, const tBytes &value, long size = -1)
    {
        // An empty value goes in as a null pointer with length 0, so the cleared-text case also
        // covers a null value.
        OnDeviceDataUpdated(model, address, value.empty() ? nullptr : value.data(),
                            size < 0 ? unsigned(value.size()) : unsigned(size));
    }
};

tModel Model(ExternalDeviceProtocol::DevCategory_t category)
{
    // The first four bytes read 0123ABCD in hex, which is the node name found in the expected
    // lines.
    const UBYTE cid[16] = {0x01, 0x23, 0xAB, 0xCD, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9};
    const UBYTE dcid[16] = {0xCC};
    tModel model;
    model.Initialise(cid, dcid, category);
    return model;
}

tBytes Text(const std::string &text)
{
    return tBytes(text.begin(), text.end());
}

// One followed property: its value, what the list is told, and what the
// model then holds (read back as text).
struct sRow
{
    uint32_t mProperty; // a device address, or a channel property number
    tBytes mValue;
    std::vector<std::string> mLines; // "%c" stands for the channel
    std::function<std::string(const tModel &, int)> mStored;
    std::string mExpected;
};

// Only the first "%c" is replaced, and a line without one comes back unchanged. "gain 0123ABCD 3
// -10 %c" on channel 2 becomes "gain 0123ABCD 3 -10 2".
std::string Channelled(std::string line, int channel)
{
    const size_t at = line.find("%c");
    if (at != std::string::npos)
        line.replace(at, 2, std::to_string(channel));
    return line;
}

// The reader holds a pointer to the member array and not to a model, so one row can be read back
// from both models that the check builds. std::to_string promotes byte-sized fields to int, so
// they print as numbers and not as characters.
template <typename T>
std::function<std::string(const tModel &, int)> Field(T (tModel::*field)[tModel::CHANNELS])
{
    return [field](const tModel &model, int c) { return std::to_string((model.*field)[c]); };
}
// Levels are indexed by channel and then by antenna, a shape Field cannot take, so the antenna is
// fixed here and the channel is given at the read.
std::function<std::string(const tModel &, int)> Antenna(int antenna)
{
    return [antenna](const tModel &model, int c) { return std::to_string(model.mRFLevel[c][antenna]); };
}
} // namespace ShureDevicePropertyUpdatesTestDetail

using namespace ShureDevicePropertyUpdatesTestDetail;

TEST(ShureDevicePropertyUpdates, EveryFollowedPropertyIsStoredReportedOnceAndStoredWithoutAList)
{
    // The 3 in these lines is the ULXD category. A change of channel count or of quadversity tells
    // both values, the changed one first and the other as the model holds it, here still 0.
    const std::vector<sRow> DEVICE_ROWS = {
        {0x01000000, Text("ULXD4Q"), {"model 0123ABCD ULXD4Q 3"},
         [](const tModel &m, int) { return m.mModelName; }, "ULXD4Q"},
        {0x01000012, Text("Rack A"), {"name 0123ABCD Rack A 3"},
         [](const tModel &m, int) { return m.mDeviceName; }, "Rack A"},
        {0x01060001, {2}, {"channels 0123ABCD 3 2", "quadversity 0123ABCD 3 0"},
         [](const tModel &m, int) { return std::to_string(m.mChannelCount); }, "2"},
        {0x01070009, {1}, {"quadversity 0123ABCD 3 1", "channels 0123ABCD 3 0"},
         [](const tModel &m, int) { return std::to_string(m.mQuadversityMode); }, "1"},
    };
    // Numbers arrive with the high byte first and signed where the field is: 0xF6 is -10, 0xFFB5
    // is -75 and 0x00091B28 is 596776. A row with no lines is stored without the list being told,
    // as with 0x0802 and 0x0815.
    const std::vector<sRow> CHANNEL_ROWS = {
        {0x0001, Text("Vox"), {"channel name 0123ABCD Vox 3 %c"},
         [](const tModel &m, int c) { return m.mChannelName[c]; }, "Vox"},
        {0x0102, {0xF6}, {"gain 0123ABCD 3 -10 %c"}, Field(&tModel::mGain), "-10"},
        {0x0104, {1}, {"mute 0123ABCD 3 1 %c"}, Field(&tModel::mMute), "1"},
        {0x0113, {0xFF, 0xFF, 0xFF, 0xCE}, {"rms 0123ABCD 3 -50 %c"}, Field(&tModel::mRMSAudioLevel), "-50"},
        {0x0114, {0xFF, 0xFF, 0xFF, 0xD8}, {"peak 0123ABCD 3 -40 %c"}, Field(&tModel::mPeakAudioLevel), "-40"},
        {0x0802, Text("G1 C02"), {}, [](const tModel &m, int c) { return m.mGroupAndChannel[c]; }, "G1 C02"},
        {0x0804, {0x00, 0x09, 0x1B, 0x28}, {"frequency 0123ABCD 3 596776 %c"}, Field(&tModel::mFrequency), "596776"},
        {0x0812, {0xFF, 0xB5}, {"rf 0123ABCD 3 -75 %c"}, Antenna(0), "-75"},
        {0x0813, {0xFF, 0xC4}, {"rf 0123ABCD 3 -60 %c"}, Antenna(1), "-60"},
        {0x0815, {0x03}, {}, Field(&tModel::mMarcad), "3"},
        {0x0819, {0xFF, 0xA6}, {"rf 0123ABCD 3 -90 %c"}, Antenna(2), "-90"},
        {0x081A, {0xFF, 0x9C}, {"rf 0123ABCD 3 -100 %c"}, Antenna(3), "-100"},
        {0x1100, {4}, {"bars 0123ABCD 3 4 %c"}, Field(&tModel::mBatteryBars), "4"},
        {0x1107, {2}, {"battery type 0123ABCD 3 2 %c"}, Field(&tModel::mBatteryType), "2"},
        {0x110A, {0x00, 0x78}, {"battery minutes 0123ABCD 3 120 %c"}, Field(&tModel::mBatteryMins), "120"},
        {0x1126, {1}, {"power 0123ABCD 3 1 %c"}, Field(&tModel::mPowerSource), "1"},
    };
    // Every call builds its own list, manager and model, so the list's whole content can be
    // compared with the lines of one row.
    auto check = [](const sRow &row, uint32_t address, int channel) {
        SCOPED_TRACE(testing::Message() << std::hex << address);
        cRecordingShureReports reports;
        cUpdatedManager manager(&reports);
        tModel model = Model(ExternalDeviceProtocol::CATEGORY_ULXD);
        manager.Update(model, address, row.mValue);
        EXPECT_EQ(row.mStored(model, channel), row.mExpected);
        std::vector<std::string> lines;
        for (const std::string &line : row.mLines)
            lines.push_back(Channelled(line, channel));
        EXPECT_EQ(reports.Lines(), lines);
        // The comparison covers the whole list again, so a repeated line would show up as an extra
        // entry.
        manager.Update(model, address, row.mValue);
        EXPECT_EQ(reports.Lines(), lines) << "the same value again tells nothing";

        // With a null list the value must still reach the model, so storing may not depend on
        // there being somebody to tell.
        cUpdatedManager alone(nullptr);
        tModel kept = Model(ExternalDeviceProtocol::CATEGORY_ULXD);
        alone.Update(kept, address, row.mValue);
        EXPECT_EQ(row.mStored(kept, channel), row.mExpected) << "stored with no list to tell";
    };
    // Device rows carry their full address, and their readers ignore the channel, so 0 is only a
    // filler.
    for (const sRow &row : DEVICE_ROWS)
        check(row, row.mProperty, 0);
    // A channel's properties lie 0x10000 apart from the next channel's: the gain, 0x0102, is at
    // 0x02000102 on channel 0 and at 0x02020102 on channel 2.
    for (int c = 0; c < tModel::CHANNELS; ++c)
        for (const sRow &row : CHANNEL_ROWS)
            check(row, 0x02000000 + 0x10000 * uint32_t(c) + row.mProperty, c);
}

TEST(ShureDevicePropertyUpdates, TextsAreKeptWholeAndShownUpToTheirFirstNul)
{
    cRecordingShureReports reports;
    cUpdatedManager manager(&reports);
    tModel model = Model(ExternalDeviceProtocol::CATEGORY_AD);
    // Five bytes with a NUL in the middle: the model must keep all five, while the reported line
    // ends at "AB".
    manager.Update(model, 0x01000012, {0x41, 0x42, 0x00, 0x43, 0x44});
    // The explicit length 5 is needed, because a string built from the literal alone would stop at
    // the NUL and compare as "AB".
    EXPECT_EQ(model.mDeviceName, std::string("AB\0CD", 5));
    // The 5 that ends the line is the AD category and not the length of the text.
    EXPECT_EQ(reports.Lines(), std::vector<std::string>{"name 0123ABCD AB 5"});
    // Only the hidden part differs: still a change.
    manager.Update(model, 0x01000012, {0x41, 0x42, 0x00, 0x43, 0x45});
    // The second line reads the same as the first, so the count is what shows that another report
    // was made.
    EXPECT_EQ(reports.Lines().size(), 2u);
    manager.Update(model, 0x01000012, {}, 0);
    EXPECT_EQ(model.mDeviceName, "");
    // The two spaces are the separators on either side of the empty name.
    EXPECT_EQ(reports.Lines().back(), "name 0123ABCD  5");
}

TEST(ShureDevicePropertyUpdates, UnfollowedSizedIdsOtherChannelsAndShortValuesChangeNothing)
{
    cRecordingShureReports reports;
    cUpdatedManager manager(&reports);
    tModel model = Model(ExternalDeviceProtocol::CATEGORY_ULXD);
    // This id has a size of eight bytes, yet its value is neither reported nor followed, so
    // knowing a size is not enough to cause a line.
    manager.Update(model, 0x01000004, {1, 2, 3, 4, 5, 6, 7, 8});
    manager.Update(model, 0x0200080E, {7});
    // 0x0204 addresses channel index 4, one past the last index, 3. The gain on the next line is a
    // followed property, so there only the channel can rule it out.
    manager.Update(model, 0x0204080E, {7});
    manager.Update(model, 0x02040102, {0xF6});
    // The gain's offset under 0x03 instead of 0x02 does not belong to any channel.
    manager.Update(model, 0x03000102, {0xF6});
    // A gain whose value is shorter than its width is not read.
    manager.Update(model, 0x02000102, {0xF6}, 0);
    // A frequency takes four bytes and only two are given, so it must be left alone and not be
    // built from a part.
    manager.Update(model, 0x02000804, {0, 1}, 2);
    EXPECT_TRUE(reports.Lines().empty());
    // The untouched values are whatever Initialise sets, so a fresh model is the reference and no
    // number is written down here.
    const tModel fresh = Model(ExternalDeviceProtocol::CATEGORY_ULXD);
    for (int c = 0; c < tModel::CHANNELS; ++c) {
        EXPECT_EQ(model.mGain[c], fresh.mGain[c]);
        EXPECT_EQ(model.mFrequency[c], fresh.mFrequency[c]);
    }
}

TEST(ShureDevicePropertyUpdates, RFLevelsComeInWholeUnitsAndAnADChannelReportsItsStrongestActiveAntenna)
{
    using ExternalDeviceProtocol::DevCategory_t;
    // AXT and AD send tenths: 0xFC6B is -917 and is stored as -91, while ULXD's 0xFFB5 is -75 as
    // it stands. For AD the line carries the highest level among the active antennas and the
    // reporting one: -65 arriving on antenna 0 beside an active -60 reports -60.
    const struct
    {
        const char *mName;
        DevCategory_t mCategory;
        // Bit n marks antenna n as active, so 0x05 means antennas 0 and 2. The antenna that
        // reports counts even if its bit is clear.
        UBYTE mMarcad;
        // With 0, a level arriving on antenna 2 or 3 of an AD is stored but tells nothing. A level
        // already stored for such an antenna still takes part when antenna 0 reports.
        UBYTE mQuadversity;
        std::vector<SWORD> mStored; // antennas 0-3 of channel 0 before the report
        int mAntenna;
        tBytes mValue;
        // This is the reporting antenna's own level, which may differ from the one in the line.
        SWORD mExpectStored;
        std::vector<std::string> mLines;
    } CASES[] = {
        {"AXT tenths", DevCategory_t(1), 0, 0, {-120, -120, -120, -120}, 0, {0xFC, 0x6B}, -91, {"rf 0123ABCD 1 -91 0"}},
        {"ULXD whole units", DevCategory_t(3), 0, 0, {-120, -120, -120, -120}, 0, {0xFF, 0xB5}, -75,
         {"rf 0123ABCD 3 -75 0"}},
        {"ULXD follows the antenna last reported", DevCategory_t(3), 0, 0, {-75, -120, -120, -120}, 1, {0xFF, 0xC4},
         -60, {"rf 0123ABCD 3 -60 0"}},
        {"AD strongest active", DevCategory_t(5), 0x03, 0, {-70, -60, -120, -120}, 0, {0xFD, 0x76}, -65,
         {"rf 0123ABCD 5 -60 0"}},
        {"AD reporting antenna inactive", DevCategory_t(5), 0x01, 0, {-70, -120, -120, -120}, 1, {0xFE, 0x0C}, -50,
         {"rf 0123ABCD 5 -50 0"}},
        {"AD no antenna active", DevCategory_t(5), 0x00, 0, {-120, -40, -120, -120}, 0, {0xFC, 0xE0}, -80,
         {"rf 0123ABCD 5 -80 0"}},
        {"AD antenna 2 without quadversity", DevCategory_t(5), 0x0F, 0, {-70, -70, -120, -120}, 2, {0xFE, 0x0C}, -50,
         {}},
        {"AD antenna 3 without quadversity", DevCategory_t(5), 0x0F, 0, {-70, -70, -120, -120}, 3, {0xFE, 0x0C}, -50,
         {}},
        {"AD antenna 3 in quadversity", DevCategory_t(5), 0x08, 1, {-70, -70, -120, -120}, 3, {0xFE, 0x0C}, -50,
         {"rf 0123ABCD 5 -50 0"}},
        {"AD a stored quiet antenna still counts", DevCategory_t(5), 0x05, 0, {-120, -120, -30, -120}, 0,
         {0xFE, 0x0C}, -50, {"rf 0123ABCD 5 -30 0"}},
        {"AXT same whole units", DevCategory_t(1), 0, 0, {-91, -120, -120, -120}, 0, {0xFC, 0x6A}, -91, {}},
        {"AD same whole units", DevCategory_t(5), 0x01, 0, {-65, -120, -120, -120}, 0, {0xFD, 0x75}, -65, {}},
    };
    for (const auto &c : CASES) {
        SCOPED_TRACE(c.mName);
        cRecordingShureReports reports;
        cUpdatedManager manager(&reports);
        tModel model = Model(c.mCategory);
        // The state is written straight into the model, so the single Update below is the only
        // source of lines.
        model.mMarcad[0] = c.mMarcad;
        model.mQuadversityMode = c.mQuadversity;
        for (int a = 0; a < tModel::ANTENNAS; ++a)
            model.mRFLevel[0][a] = c.mStored[size_t(a)];
        // The four antennas are not at consecutive addresses: 2 and 3 follow at 0x0819 and 0x081A,
        // so a table is used instead of adding the index.
        const uint32_t address[4] = {0x02000812, 0x02000813, 0x02000819, 0x0200081A};
        manager.Update(model, address[c.mAntenna], c.mValue);
        EXPECT_EQ(model.mRFLevel[0][c.mAntenna], c.mExpectStored);
        EXPECT_EQ(reports.Lines(), c.mLines);
    }
}

TEST(ShureDevicePropertyUpdates, StandardisingTruncatesTenthsTowardZeroForAXTAndADOnly)
{
    using ExternalDeviceProtocol::DevCategory_t;
    // Truncation toward zero gives -85, where rounding down would give -86.
    EXPECT_EQ(cShureDeviceManager::StandardiseRFLevel(-855, DevCategory_t(1)), -85);
    EXPECT_EQ(cShureDeviceManager::StandardiseRFLevel(855, DevCategory_t(5)), 85);
    // Half a unit below zero becomes 0, so a small negative level loses its sign.
    EXPECT_EQ(cShureDeviceManager::StandardiseRFLevel(-5, DevCategory_t(5)), 0);
    // These categories already count in whole units, and -855 must pass through unchanged.
    for (int category : {0, 3, 4})
        EXPECT_EQ(cShureDeviceManager::StandardiseRFLevel(-855, DevCategory_t(category)), -855);
}
