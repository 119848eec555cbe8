// The five family builders of the device class table. Each keeps one
// working record, adds the ids of its family's records one after the other
// and enters each record's device class ids, read from the family's list,
// with a copy of the working record as it stands then: a later record holds
// every id of the earlier ones, and an entry never sees ids added after it.
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceManager.h"

#include "RirizOdu/Core/Shure/ShureDeviceManager/DcidListFile.h"
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceProperties.h"

#include <initializer_list>
#include <vector>

namespace ShureDeviceFamiliesDetail
{
using tInfo = cShureDeviceManager::DeviceReqInfo_t;
using tIds = std::vector<uint32_t>;

using namespace ShureDeviceProperties;

// The properties that one receiver channel adds to each set, by their
// offsets within the channel.
struct sChannelBlock
{
    std::vector<uint16_t> mGet;
    std::vector<uint16_t> mSubscribe;
    std::vector<uint16_t> mLate;
};

void Add(std::set<uint32_t> &set, const tIds &ids)
{
    set.insert(ids.begin(), ids.end());
}

void Add(std::set<uint32_t> &set, const std::vector<uint16_t> &offsets, int channel)
{
    for (uint16_t offset : offsets)
        set.insert(ChannelProperty(offset, unsigned(channel)));
}

void AddBlock(tInfo &info, const sChannelBlock &block, int channel)
{
    Add(info.mGetProperties, block.mGet, channel);
    Add(info.mSubscribeProperties, block.mSubscribe, channel);
    Add(info.mLateSubscribeProperties, block.mLate, channel);
}

// The ULXD block; the QLXD and AXT records are cut from the same ids.
const sChannelBlock ULXD_BLOCK = {
    {CHANNEL_GAIN, CHANNEL_MUTE, CHANNEL_NAME, CHANNEL_GROUP_AND_CHANNEL, CHANNEL_FREQUENCY, CHANNEL_BATTERY_MINS,
     CHANNEL_BATTERY_BARS, CHANNEL_BATTERY_TYPE, CHANNEL_POWER_SOURCE},
    {CHANNEL_GAIN, CHANNEL_MUTE, CHANNEL_NAME, CHANNEL_GROUP_AND_CHANNEL, CHANNEL_FREQUENCY, CHANNEL_BATTERY_MINS,
     CHANNEL_BATTERY_BARS, CHANNEL_BATTERY_TYPE, CHANNEL_POWER_SOURCE},
    {CHANNEL_RF_ANTENNA_0, CHANNEL_RF_ANTENNA_1, CHANNEL_ANTENNA_STATUS, CHANNEL_AUDIO_0101, CHANNEL_RMS, CHANNEL_PEAK,
     CHANNEL_BATTERY_MINS, CHANNEL_BATTERY_BARS, CHANNEL_BATTERY_TYPE, CHANNEL_POWER_SOURCE}};

// No mute for a QLXD.
const sChannelBlock QLXD_BLOCK = {
    {CHANNEL_GAIN, CHANNEL_NAME, CHANNEL_GROUP_AND_CHANNEL, CHANNEL_FREQUENCY, CHANNEL_BATTERY_MINS,
     CHANNEL_BATTERY_BARS, CHANNEL_BATTERY_TYPE, CHANNEL_POWER_SOURCE},
    {CHANNEL_GAIN, CHANNEL_NAME, CHANNEL_GROUP_AND_CHANNEL, CHANNEL_FREQUENCY, CHANNEL_BATTERY_MINS,
     CHANNEL_BATTERY_BARS, CHANNEL_BATTERY_TYPE, CHANNEL_POWER_SOURCE},
    {CHANNEL_RF_ANTENNA_0, CHANNEL_RF_ANTENNA_1, CHANNEL_ANTENNA_STATUS, CHANNEL_AUDIO_0101, CHANNEL_RMS, CHANNEL_PEAK,
     CHANNEL_BATTERY_MINS, CHANNEL_BATTERY_BARS, CHANNEL_BATTERY_TYPE, CHANNEL_POWER_SOURCE}};

// No power source for an AXT.
const sChannelBlock AXT_BLOCK = {
    {CHANNEL_GAIN, CHANNEL_MUTE, CHANNEL_NAME, CHANNEL_GROUP_AND_CHANNEL, CHANNEL_FREQUENCY, CHANNEL_BATTERY_MINS,
     CHANNEL_BATTERY_BARS, CHANNEL_BATTERY_TYPE},
    {CHANNEL_NAME, CHANNEL_GROUP_AND_CHANNEL, CHANNEL_FREQUENCY, CHANNEL_GAIN, CHANNEL_MUTE, CHANNEL_BATTERY_MINS,
     CHANNEL_BATTERY_BARS, CHANNEL_BATTERY_TYPE},
    {CHANNEL_RF_ANTENNA_0, CHANNEL_RF_ANTENNA_1, CHANNEL_ANTENNA_STATUS, CHANNEL_AUDIO_0101, CHANNEL_RMS, CHANNEL_PEAK,
     CHANNEL_BATTERY_MINS, CHANNEL_BATTERY_BARS, CHANNEL_BATTERY_TYPE}};

// An AD also follows the RF levels of antennas 2 and 3, and has no power
// source.
const sChannelBlock AD_BLOCK = {
    {CHANNEL_GAIN, CHANNEL_MUTE, CHANNEL_NAME, CHANNEL_GROUP_AND_CHANNEL, CHANNEL_FREQUENCY, CHANNEL_BATTERY_MINS,
     CHANNEL_BATTERY_BARS, CHANNEL_BATTERY_TYPE},
    {CHANNEL_GAIN, CHANNEL_MUTE, CHANNEL_NAME, CHANNEL_GROUP_AND_CHANNEL, CHANNEL_FREQUENCY, CHANNEL_BATTERY_MINS,
     CHANNEL_BATTERY_BARS, CHANNEL_BATTERY_TYPE},
    {CHANNEL_RF_ANTENNA_0, CHANNEL_RF_ANTENNA_1, CHANNEL_RF_ANTENNA_2, CHANNEL_RF_ANTENNA_3, CHANNEL_ANTENNA_STATUS,
     CHANNEL_AUDIO_0101, CHANNEL_PEAK, CHANNEL_RMS, CHANNEL_BATTERY_MINS, CHANNEL_BATTERY_BARS, CHANNEL_BATTERY_TYPE}};


// The lists ship as the resources of DeviceClasses/ShureDeviceClasses.qrc.
const char *const LIST_FOLDER = ":/ShureDeviceClasses/";

// One step of a family's builder: device-level ids for the read and the
// first subscriptions, then the blocks of the channels, then, when the step
// completes a record, that record's classes.
struct sBuildStep
{
    tIds mDeviceGet;
    tIds mDeviceSubscribe;
    std::vector<int> mChannels;
    const char *mRecord; // null for a step that completes none
};

void BuildFamily(cShureDeviceManager &manager, const char *listName, ExternalDeviceProtocol::DevCategory_t category,
                 const sChannelBlock *block, std::initializer_list<sBuildStep> steps)
{
    cDcidListFile list(QString(LIST_FOLDER) + listName);
    tInfo info;
    info.mCategory = category;
    for (const sBuildStep &step : steps) {
        Add(info.mGetProperties, step.mDeviceGet);
        Add(info.mSubscribeProperties, step.mDeviceSubscribe);
        for (int channel : step.mChannels)
            AddBlock(info, *block, channel);
        if (step.mRecord)
            for (const std::string &dcid : list.Take(step.mRecord))
                manager.InsertDCID(dcid.c_str(), info);
    }
    list.TraceUntaken();
}
} // namespace ShureDeviceFamiliesDetail

void cShureDeviceManager::SetupUlxdProperties()
{
    using namespace ShureDeviceFamiliesDetail;
    BuildFamily(*this, "Ulxd.dcids", ExternalDeviceProtocol::CATEGORY_ULXD, &ULXD_BLOCK,
                {{{DEVICE_MODEL_NAME, DEVICE_NAME, DEVICE_CHANNEL_COUNT}, {DEVICE_NAME}, {0}, "single-channel"},
                 {{DEVICE_UNUSED_VALUE}, {DEVICE_UNUSED_VALUE}, {1}, "two-channel"},
                 {{}, {}, {2, 3}, "four-channel"}});
}

void cShureDeviceManager::SetupQlxdProperties()
{
    using namespace ShureDeviceFamiliesDetail;
    BuildFamily(*this, "Qlxd.dcids", ExternalDeviceProtocol::CATEGORY_QLXD, &QLXD_BLOCK,
                {{{DEVICE_MODEL_NAME, DEVICE_NAME, DEVICE_CHANNEL_COUNT}, {DEVICE_NAME}, {0}, "QLXD"}});
}

// The channel count is not asked of an AXT.
void cShureDeviceManager::SetupAxtProperties()
{
    using namespace ShureDeviceFamiliesDetail;
    BuildFamily(*this, "Axt.dcids", ExternalDeviceProtocol::CATEGORY_AXT, &AXT_BLOCK,
                {{{DEVICE_MODEL_NAME, DEVICE_NAME}, {DEVICE_NAME}, {0, 1}, "AXT"}});
}

// A P10T is taken on and given a session, but with empty sets it is never
// asked for a property.
void cShureDeviceManager::SetupP10TProperties()
{
    using namespace ShureDeviceFamiliesDetail;
    BuildFamily(*this, "P10T.dcids", ExternalDeviceProtocol::CATEGORY_NONE, nullptr, {{{}, {}, {}, "P10T"}});
}

void cShureDeviceManager::SetupADProperties()
{
    using namespace ShureDeviceFamiliesDetail;
    BuildFamily(*this, "Ad.dcids", ExternalDeviceProtocol::CATEGORY_AD, &AD_BLOCK,
                {{{DEVICE_MODEL_NAME, DEVICE_NAME, DEVICE_CHANNEL_COUNT, DEVICE_QUADVERSITY},
                  {DEVICE_NAME, DEVICE_QUADVERSITY},
                  {0},
                  nullptr},
                 {{DEVICE_UNUSED_VALUE}, {DEVICE_UNUSED_VALUE}, {1}, "two-channel"},
                 {{}, {}, {2, 3}, "four-channel"}});
}
