// The five family builders of the device class table. Each keeps one
// working record, adds the ids of its family's records one after the other
// and enters each record's device class ids, read from the family's list,
// with a copy of the working record as it stands then: a later record holds
// every id of the earlier ones, and an entry never sees ids added after it.
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceManager.h"

#include "RirizOdu/Core/Shure/ShureDeviceManager/DcidListFile.h"

#include <initializer_list>
#include <vector>

namespace ShureDeviceFamiliesDetail
{
using tInfo = cShureDeviceManager::DeviceReqInfo_t;
using tIds = std::vector<uint32_t>;

constexpr uint32_t CHANNEL_STEP = 0x10000;

// The ids that one receiver channel adds to each set, given for channel 0.
struct sChannelBlock
{
    tIds mGet;
    tIds mSubscribe;
    tIds mLate;
};

void Add(std::set<uint32_t> &set, const tIds &ids, int channel = 0)
{
    for (uint32_t id : ids)
        set.insert(id + uint32_t(channel) * CHANNEL_STEP);
}

void AddBlock(tInfo &info, const sChannelBlock &block, int channel)
{
    Add(info.mGetProperties, block.mGet, channel);
    Add(info.mSubscribeProperties, block.mSubscribe, channel);
    Add(info.mLateSubscribeProperties, block.mLate, channel);
}

// The ULXD block; the QLXD and AXT records are cut from the same ids.
const sChannelBlock ULXD_BLOCK = {
    {0x02000102, 0x02000104, 0x02000001, 0x02000802, 0x02000804, 0x0200110A, 0x02001100, 0x02001107, 0x02001126},
    {0x02000102, 0x02000104, 0x02000001, 0x02000802, 0x02000804, 0x0200110A, 0x02001100, 0x02001107, 0x02001126},
    {0x02000812, 0x02000813, 0x02000815, 0x02000101, 0x02000113, 0x02000114, 0x0200110A, 0x02001100, 0x02001107,
     0x02001126}};

// No mute for a QLXD.
const sChannelBlock QLXD_BLOCK = {
    {0x02000102, 0x02000001, 0x02000802, 0x02000804, 0x0200110A, 0x02001100, 0x02001107, 0x02001126},
    {0x02000102, 0x02000001, 0x02000802, 0x02000804, 0x0200110A, 0x02001100, 0x02001107, 0x02001126},
    {0x02000812, 0x02000813, 0x02000815, 0x02000101, 0x02000113, 0x02000114, 0x0200110A, 0x02001100, 0x02001107,
     0x02001126}};

// No power source for an AXT.
const sChannelBlock AXT_BLOCK = {
    {0x02000102, 0x02000104, 0x02000001, 0x02000802, 0x02000804, 0x0200110A, 0x02001100, 0x02001107},
    {0x02000001, 0x02000802, 0x02000804, 0x02000102, 0x02000104, 0x0200110A, 0x02001100, 0x02001107},
    {0x02000812, 0x02000813, 0x02000815, 0x02000101, 0x02000113, 0x02000114, 0x0200110A, 0x02001100, 0x02001107}};

// An AD also follows the RF levels of antennas 2 and 3, and has no power
// source.
const sChannelBlock AD_BLOCK = {
    {0x02000102, 0x02000104, 0x02000001, 0x02000802, 0x02000804, 0x0200110A, 0x02001100, 0x02001107},
    {0x02000102, 0x02000104, 0x02000001, 0x02000802, 0x02000804, 0x0200110A, 0x02001100, 0x02001107},
    {0x02000812, 0x02000813, 0x02000819, 0x0200081A, 0x02000815, 0x02000101, 0x02000114, 0x02000113, 0x0200110A,
     0x02001100, 0x02001107}};

constexpr uint32_t MODEL_NAME = 0x01000000;
constexpr uint32_t DEVICE_NAME = 0x01000012;
constexpr uint32_t CHANNEL_COUNT = 0x01060001;
constexpr uint32_t QUADVERSITY_MODE = 0x01070009;
constexpr uint32_t UNUSED_DEVICE_VALUE = 0x01400112; // asked for, its value passed over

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
                {{{MODEL_NAME, DEVICE_NAME, CHANNEL_COUNT}, {DEVICE_NAME}, {0}, "single-channel"},
                 {{UNUSED_DEVICE_VALUE}, {UNUSED_DEVICE_VALUE}, {1}, "two-channel"},
                 {{}, {}, {2, 3}, "four-channel"}});
}

void cShureDeviceManager::SetupQlxdProperties()
{
    using namespace ShureDeviceFamiliesDetail;
    BuildFamily(*this, "Qlxd.dcids", ExternalDeviceProtocol::CATEGORY_QLXD, &QLXD_BLOCK,
                {{{MODEL_NAME, DEVICE_NAME, CHANNEL_COUNT}, {DEVICE_NAME}, {0}, "QLXD"}});
}

// The channel count is not asked of an AXT.
void cShureDeviceManager::SetupAxtProperties()
{
    using namespace ShureDeviceFamiliesDetail;
    BuildFamily(*this, "Axt.dcids", ExternalDeviceProtocol::CATEGORY_AXT, &AXT_BLOCK,
                {{{MODEL_NAME, DEVICE_NAME}, {DEVICE_NAME}, {0, 1}, "AXT"}});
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
                {{{MODEL_NAME, DEVICE_NAME, CHANNEL_COUNT, QUADVERSITY_MODE},
                  {DEVICE_NAME, QUADVERSITY_MODE},
                  {0},
                  nullptr},
                 {{UNUSED_DEVICE_VALUE}, {UNUSED_DEVICE_VALUE}, {1}, "two-channel"},
                 {{}, {}, {2, 3}, "four-channel"}});
}
