// The per-device data model: starting values, the two resets and copies.
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceManager.h"

#include <gtest/gtest.h>

#include <cstring>

namespace ShureDeviceDataModelTestDetail
{
using tModel = cShureDeviceManager::DeviceSimpleDataModel_t;
constexpr int CHANNELS = tModel::CHANNELS;
// This id and the one below differ at each position, so a swap of the two or a partial copy shows.
const UBYTE CID[16] = {0x01, 0x23, 0xAB, 0xCD, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
const UBYTE DCID[16] = {0xF0, 0xE1, 0xD2, 0xC3, 0xB4, 0xA5, 0x96, 0x87, 0x78, 0x69, 0x5A, 0x4B, 0x3C, 0x2D, 0x1E, 0x0F};

// Every value field reported as a device would, different from its start.
void Report(tModel &model)
{
    model.mModelName = "ULXD4Q";
    model.mDeviceName = "Rack 2";
    model.mChannelCount = 4;
    model.mQuadversityMode = 1;
    // Names, group texts, gains and frequencies carry the channel's index, so a value on the wrong
    // channel is noticed.
    for (int c = 0; c < CHANNELS; ++c) {
        model.mChannelName[c] = "Vox " + std::to_string(c);
        model.mGroupAndChannel[c] = "G1 C" + std::to_string(c);
        model.mGain[c] = SBYTE(10 + c);
        model.mMute[c] = 1;
        model.mFrequency[c] = ULONG(470000 + c);
        for (int a = 0; a < tModel::ANTENNAS; ++a)
            model.mRFLevel[c][a] = SWORD(-60 + a);
        model.mRMSAudioLevel[c] = -20;
        model.mPeakAudioLevel[c] = -3;
        model.mBatteryBars[c] = 4;
        model.mBatteryType[c] = 1;
        model.mBatteryMins[c] = 300;
        model.mPowerSource[c] = 2;
        model.mMarcad[c] = 0x0F;
    }
}

// What a channel's running readings must be after a reset.
void ExpectReadingsAtStart(const tModel &model)
{
    // These are the fields that both resets clear. Together with ExpectAssociatedAtStart they
    // cover each value that Report sets, so a new field in the model should be added to Report and
    // to one of the two.
    for (int c = 0; c < CHANNELS; ++c) {
        SCOPED_TRACE("channel " + std::to_string(c));
        EXPECT_EQ(model.mMute[c], 0);
        EXPECT_EQ(model.mRMSAudioLevel[c], -90);
        EXPECT_EQ(model.mPeakAudioLevel[c], -90);
        // Bars, type and minutes start at the largest value of their type and not at zero, so a
        // reported zero remains different from the start.
        EXPECT_EQ(model.mBatteryBars[c], 255);
        EXPECT_EQ(model.mBatteryType[c], 255);
        EXPECT_EQ(model.mBatteryMins[c], 65535);
        EXPECT_EQ(model.mMarcad[c], 0);
        EXPECT_TRUE(model.mGroupAndChannel[c].empty());
        for (int a = 0; a < tModel::ANTENNAS; ++a)
            EXPECT_EQ(model.mRFLevel[c][a], -120) << "antenna " << a;
    }
}

// Checks the values that ResetTransientData has to leave alone and that Initialise and
// ResetAssociatedData put back, such as the gain of -18 and the power source of 255.
void ExpectAssociatedAtStart(const tModel &model)
{
    EXPECT_TRUE(model.mModelName.empty());
    EXPECT_TRUE(model.mDeviceName.empty());
    EXPECT_EQ(model.mChannelCount, 0);
    EXPECT_EQ(model.mQuadversityMode, 0);
    for (int c = 0; c < CHANNELS; ++c) {
        SCOPED_TRACE("channel " + std::to_string(c));
        EXPECT_TRUE(model.mChannelName[c].empty());
        EXPECT_EQ(model.mGain[c], -18);
        EXPECT_EQ(model.mFrequency[c], 0xFFFFFFFFu);
        EXPECT_EQ(model.mPowerSource[c], 255);
    }
}

// The two ids and the category must survive both resets; Initialise alone sets them.
void ExpectIdentity(const tModel &model)
{
    EXPECT_EQ(std::memcmp(model.mCid, CID, 16), 0);
    EXPECT_EQ(std::memcmp(model.mDcid, DCID, 16), 0);
    EXPECT_EQ(model.mCategory, ExternalDeviceProtocol::CATEGORY_ULXD);
}
} // namespace ShureDeviceDataModelTestDetail

using namespace ShureDeviceDataModelTestDetail;

TEST(ShureDeviceDataModel, InitialiseSetsTheIdentityAndEveryValueToItsStartOnAllChannels)
{
    tModel model;
    // Fills the model first, so Initialise has to overwrite each value and cannot pass on what the
    // constructor left there.
    Report(model);
    model.Initialise(CID, DCID, ExternalDeviceProtocol::CATEGORY_ULXD);
    ExpectIdentity(model);
    ExpectAssociatedAtStart(model);
    ExpectReadingsAtStart(model);
    // A model only made holds the same starting values.
    const tModel made;
    // The identity is not checked here, since a model that was only made has not been given one.
    ExpectAssociatedAtStart(made);
    ExpectReadingsAtStart(made);
}

TEST(ShureDeviceDataModel, ResetTransientDataResetsOnlyTheReadings)
{
    tModel model;
    model.Initialise(CID, DCID, ExternalDeviceProtocol::CATEGORY_ULXD);
    // Has to follow Initialise, which would wipe the reported values again.
    Report(model);
    model.ResetTransientData();
    ExpectIdentity(model);
    ExpectReadingsAtStart(model);
    EXPECT_EQ(model.mModelName, "ULXD4Q");
    EXPECT_EQ(model.mDeviceName, "Rack 2");
    EXPECT_EQ(model.mChannelCount, 4);
    EXPECT_EQ(model.mQuadversityMode, 1);
    // The split runs through related fields: the channel name stays while the group text is
    // cleared, and the power source stays while the battery readings go. The gain of channel 3 is
    // still 10 + 3 = 13.
    for (int c = 0; c < CHANNELS; ++c) {
        EXPECT_EQ(model.mChannelName[c], "Vox " + std::to_string(c));
        EXPECT_EQ(model.mGain[c], 10 + c);
        EXPECT_EQ(model.mFrequency[c], ULONG(470000 + c));
        EXPECT_EQ(model.mPowerSource[c], 2);
    }
}

TEST(ShureDeviceDataModel, ResetAssociatedDataResetsAllButTheIdentity)
{
    tModel model;
    model.Initialise(CID, DCID, ExternalDeviceProtocol::CATEGORY_ULXD);
    Report(model);
    // Differs from the test above in this call alone; here the names, gains and frequencies must
    // go back to their starting values too.
    model.ResetAssociatedData();
    ExpectIdentity(model);
    ExpectAssociatedAtStart(model);
    ExpectReadingsAtStart(model);
}

TEST(ShureDeviceDataModel, ACopyIsIndependentOfItsOriginal)
{
    tModel model;
    model.Initialise(CID, DCID, ExternalDeviceProtocol::CATEGORY_ULXD);
    Report(model);
    tModel copy = model;
    // Changes a string in an array, a plain string and a number in a nested array, so that each
    // kind of member is shown to be the copy's own.
    copy.mChannelName[2] = "Guitar";
    copy.mDeviceName += " spare";
    copy.mRFLevel[1][3] = -10;
    EXPECT_EQ(model.mChannelName[2], "Vox 2");
    EXPECT_EQ(model.mDeviceName, "Rack 2");
    // Report gave antenna 3 the level -60 + 3 = -57; the -10 written to the copy must not show
    // here.
    EXPECT_EQ(model.mRFLevel[1][3], -57);
    EXPECT_EQ(copy.mChannelName[1], "Vox 1");
}
