// Property updates: each value a device reports is decoded, stored in its
// data model and, when it changed, passed on to the external device list
// under the device's node name and category. RF levels come in whole units;
// an AD channel reports the strongest of its active antennas. Runs on the
// receive thread under the stack's lock.
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceManager.h"
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceProperties.h"

#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceReports.h"

namespace ShureDevicePropertyUpdatesDetail
{
using tModel = cShureDeviceManager::DeviceSimpleDataModel_t;

// The node name is the first eight characters of the CID's text, built by the same function that
// names devices in the session reports, so the list can match both kinds of report to one device.
QString Node(const tModel &model)
{
    return QString::fromLatin1(cShureDeviceManager::NodeNameFromCID(CCid(model.mCid)).c_str());
}

// Stores `value` when it differs from `stored`; then, with a list to tell,
// calls `report` with it. True when the value changed.
template <typename T, typename tReport>
bool Change(cShureDeviceReports *to, T &stored, T value, tReport report)
{
    if (stored == value)
        return false;
    // The store has to come before the report: the callers' lambdas take no argument for the new
    // value but read it back from the model. With no list the value is still stored, so a later
    // full status carries it.
    stored = value;
    if (to)
        report(*to);
    return true;
}

// A text is the `size` octets as they came, NUL octets included.
bool ChangeText(std::string &stored, const unsigned char *value, unsigned int size)
{
    // A null pointer or a size of zero gives an empty text, which clears a stored one. The
    // comparison covers every octet, so "AB" followed by a NUL differs from plain "AB" and counts
    // as a change, although Shown() makes the same text of both.
    const std::string text = size && value ? std::string(reinterpret_cast<const char *>(value), size) : std::string();
    if (stored == text)
        return false;
    stored = text;
    return true;
}

// What the list sees of a text: up to its first NUL.
std::string Shown(const std::string &text)
{
    return std::string(text.c_str());
}

using namespace ShureDeviceProperties;
} // namespace ShureDevicePropertyUpdatesDetail

// AXT and AD levels are divided by ten, other categories pass unchanged. The division cuts toward
// zero: -873 and -879 both become -87, and -9 becomes 0.
short cShureDeviceManager::StandardiseRFLevel(short level, ExternalDeviceProtocol::DevCategory_t category)
{
    if (category == ExternalDeviceProtocol::CATEGORY_AXT || category == ExternalDeviceProtocol::CATEGORY_AD)
        return short(level / 10);
    return level;
}

// Each antenna has one bit in the channel's mMarcad octet, antenna 0 the lowest: 0x05 makes
// antennas 0 and 2 active. A channel or antenna out of range counts as inactive, which also keeps
// the array index and the shift within bounds.
bool cShureDeviceManager::IsAntennaActive(const DeviceSimpleDataModel_t &model, unsigned char channel,
                                          unsigned char antenna)
{
    if (channel >= DeviceSimpleDataModel_t::CHANNELS || antenna >= DeviceSimpleDataModel_t::ANTENNAS)
        return false;
    return (model.mMarcad[channel] >> antenna) & 1;
}

// Entry point for read replies and, once the late subscriptions are answered, for Events.
// DataSize() acts as the filter: it gives 0 for an unknown property and for a channel of CHANNELS
// or more, so the handlers below can index and unmarshal without checks of their own.
void cShureDeviceManager::OnDeviceDataUpdated(DeviceSimpleDataModel_t &model, unsigned int address,
                                              const unsigned char *value, unsigned int size)
{
    using namespace ShureDevicePropertyUpdatesDetail;
    // A fixed-size value shorter than its width is not read.
    const unsigned short width = DataSize(address);
    // Octets beyond a fixed width are tolerated and left unread. A variable-size value passes even
    // when null or empty, which ChangeText() turns into an empty text.
    if (width == 0 || (width != VARIABLE && (!value || size < width)))
        return;
    if ((address >> 24) == DEVICE_LEVEL) {
        DeviceLevelUpdated(model, address, value, size);
        return;
    }
    // DataSize() knows just two levels, so what remains here is a channel address. 0x02010102
    // splits into channel 1 and property 0x0102, the gain.
    ChannelUpdated(model, address & 0xFFFF, static_cast<unsigned char>((address >> 16) & 0xFF), value, size);
}

void cShureDeviceManager::DeviceLevelUpdated(DeviceSimpleDataModel_t &model, unsigned int address,
                                             const unsigned char *value, unsigned int size)
{
    using namespace ShureDevicePropertyUpdatesDetail;
    cShureDeviceReports *to = mExternalDeviceManager;
    const ULONG category = model.mCategory;
    switch (address) {
    case DEVICE_MODEL_NAME:
        // ChangeText() must stay on the left of the && so that the model is updated even when
        // there is no list.
        if (ChangeText(model.mModelName, value, size) && to)
            to->DeviceModelNameUpdated(Node(model), category, Shown(model.mModelName));
        break;
    case DEVICE_NAME:
        if (ChangeText(model.mDeviceName, value, size) && to)
            to->DeviceNameUpdated(Node(model), category, Shown(model.mDeviceName));
        break;
    // The channel count and the quadversity mode always travel together.
    case DEVICE_CHANNEL_COUNT:
        // Each report pairs the new value with whatever the model holds for the other. If the
        // count goes from 2 to 4 and then the mode from 1 to 0, the list first hears 4 with 1,
        // then 0 with 4.
        Change(to, model.mChannelCount, unmarshalU8(value), [&](cShureDeviceReports &list) {
            list.ChannelCountUpdated(Node(model), category, model.mChannelCount);
            list.QuadversityModeUpdated(Node(model), category, model.mQuadversityMode);
        });
        break;
    case DEVICE_QUADVERSITY:
        Change(to, model.mQuadversityMode, unmarshalU8(value), [&](cShureDeviceReports &list) {
            list.QuadversityModeUpdated(Node(model), category, model.mQuadversityMode);
            list.ChannelCountUpdated(Node(model), category, model.mChannelCount);
        });
        break;
    // Properties that have a size but no case here, such as the locate pair, end up here and leave
    // the model untouched.
    default:
        break;
    }
}

// Relies on OnDeviceDataUpdated() for its preconditions: c is below CHANNELS and a fixed-size
// value has its full width. A new case therefore also needs an entry in DataSize(), or its values
// are dropped before they get here.
void cShureDeviceManager::ChannelUpdated(DeviceSimpleDataModel_t &model, unsigned int property, unsigned char c,
                                         const unsigned char *value, unsigned int size)
{
    using namespace ShureDevicePropertyUpdatesDetail;
    cShureDeviceReports *to = mExternalDeviceManager;
    const ULONG category = model.mCategory;
    switch (property) {
    case CHANNEL_NAME:
        if (ChangeText(model.mChannelName[c], value, size) && to)
            to->DeviceChannelNameUpdated(Node(model), category, Shown(model.mChannelName[c]), c);
        break;
    case CHANNEL_GAIN:
        // The gain octet is signed: 0xFA is stored as -6.
        Change(to, model.mGain[c], SBYTE(unmarshalU8(value)),
               [&](cShureDeviceReports &list) { list.DeviceGainUpdated(Node(model), category, model.mGain[c], c); });
        break;
    case CHANNEL_MUTE:
        Change(to, model.mMute[c], unmarshalU8(value),
               [&](cShureDeviceReports &list) { list.DeviceMuteUpdated(Node(model), category, model.mMute[c], c); });
        break;
    case CHANNEL_FREQUENCY:
        Change(to, model.mFrequency[c], ULONG(unmarshalU32(value)), [&](cShureDeviceReports &list) {
            list.DeviceFreqUpdated(Node(model), category, model.mFrequency[c], c);
        });
        break;
    case CHANNEL_RMS:
        RMSAudioMeterMessageHandler(value, model, c);
        break;
    case CHANNEL_PEAK:
        PeakAudioMeterMessageHandler(value, model, c);
        break;
    case CHANNEL_GROUP_AND_CHANNEL:
        // The size goes before the value here, unlike in ChangeText().
        UpdateGroupAndChannel(model, size, value, c);
        break;
    case CHANNEL_RF_ANTENNA_0:
        AntennaUpdateHandler(value, model, c, 0);
        break;
    case CHANNEL_RF_ANTENNA_1:
        AntennaUpdateHandler(value, model, c, 1);
        break;
    case CHANNEL_RF_ANTENNA_2:
        AntennaUpdateHandler(value, model, c, 2);
        break;
    case CHANNEL_RF_ANTENNA_3:
        AntennaUpdateHandler(value, model, c, 3);
        break;
    case CHANNEL_ANTENNA_STATUS:
        MarcadUpdateHandler(value, model, c);
        break;
    case CHANNEL_BATTERY_BARS:
        UpdateBatteryBars(model, value, c);
        break;
    case CHANNEL_BATTERY_TYPE:
        UpdateBatteryType(model, value, c);
        break;
    case CHANNEL_BATTERY_MINS:
        UpdateBatteryMins(model, value, c);
        break;
    case CHANNEL_POWER_SOURCE:
        UpdatePowerSource(model, value, c);
        break;
    default:
        break;
    }
}

void cShureDeviceManager::RMSAudioMeterMessageHandler(const unsigned char *value, DeviceSimpleDataModel_t &model,
                                                      unsigned char c)
{
    using namespace ShureDevicePropertyUpdatesDetail;
    // Meter values arrive as four octets and are kept as signed numbers. A repeated equal reading
    // is not passed on.
    Change(mExternalDeviceManager, model.mRMSAudioLevel[c], SLONG(unmarshalU32(value)), [&](cShureDeviceReports &list) {
        list.DeviceRMSAudioLevelUpdated(Node(model), model.mCategory, model.mRMSAudioLevel[c], c);
    });
}

void cShureDeviceManager::PeakAudioMeterMessageHandler(const unsigned char *value, DeviceSimpleDataModel_t &model,
                                                       unsigned char c)
{
    using namespace ShureDevicePropertyUpdatesDetail;
    Change(mExternalDeviceManager, model.mPeakAudioLevel[c], SLONG(unmarshalU32(value)),
           [&](cShureDeviceReports &list) {
               list.DevicePeakAudioLevelUpdated(Node(model), model.mCategory, model.mPeakAudioLevel[c], c);
           });
}

// The raw level is scaled before it is compared, so a move from -873 to -875 on an AD channel
// stays at -87 and reports nothing. The level is stored per antenna ahead of the checks on list,
// category and mode, so later reports can draw on it even if this one ends early.
void cShureDeviceManager::AntennaUpdateHandler(const unsigned char *value, DeviceSimpleDataModel_t &model,
                                               unsigned char c, unsigned char antenna)
{
    using namespace ShureDevicePropertyUpdatesDetail;
    const short level = StandardiseRFLevel(short(unmarshalU16(value)), model.mCategory);
    SWORD &stored = model.mRFLevel[c][antenna];
    if (stored == level)
        return;
    stored = level;
    if (!mExternalDeviceManager)
        return;
    // Outside AD the antennas are not combined: the list gets the level of whichever antenna just
    // changed.
    if (model.mCategory != ExternalDeviceProtocol::CATEGORY_AD) {
        mExternalDeviceManager->DeviceRFLevelUpdated(Node(model), model.mCategory, level, c);
        return;
    }
    // Antennas 2 and 3 count for the channel only in quadversity mode.
    if (antenna >= 2 && model.mQuadversityMode == 0)
        return;
    // The search starts from the level just received, and active antennas can only raise it. With
    // mMarcad 0x03, antenna 1 stored at -50 and antenna 0 falling from -60 to -70, the channel
    // reports -50. With no bit set it reports the received level itself.
    SWORD reported = level;
    for (unsigned char k = 0; k < DeviceSimpleDataModel_t::ANTENNAS; ++k)
        if (IsAntennaActive(model, c, k) && model.mRFLevel[c][k] > reported)
            reported = model.mRFLevel[c][k];
    mExternalDeviceManager->DeviceRFLevelUpdated(Node(model), model.mCategory, reported, c);
}

// Reports nothing by itself: the new bits take effect when an antenna level of the channel next
// changes and AntennaUpdateHandler() picks the strongest.
void cShureDeviceManager::MarcadUpdateHandler(const unsigned char *value, DeviceSimpleDataModel_t &model,
                                              unsigned char c)
{
    model.mMarcad[c] = unmarshalU8(value);
}

void cShureDeviceManager::UpdateBatteryBars(DeviceSimpleDataModel_t &model, const unsigned char *value,
                                            unsigned char c)
{
    using namespace ShureDevicePropertyUpdatesDetail;
    // Like the type and power source below, the octet is passed on as received, with no range
    // check or translation.
    Change(mExternalDeviceManager, model.mBatteryBars[c], unmarshalU8(value), [&](cShureDeviceReports &list) {
        list.DeviceBatteryBarsUpdated(Node(model), model.mCategory, model.mBatteryBars[c], c);
    });
}

void cShureDeviceManager::UpdateBatteryType(DeviceSimpleDataModel_t &model, const unsigned char *value,
                                            unsigned char c)
{
    using namespace ShureDevicePropertyUpdatesDetail;
    Change(mExternalDeviceManager, model.mBatteryType[c], unmarshalU8(value), [&](cShureDeviceReports &list) {
        list.DeviceBatteryTypeUpdated(Node(model), model.mCategory, model.mBatteryType[c], c);
    });
}

void cShureDeviceManager::UpdateBatteryMins(DeviceSimpleDataModel_t &model, const unsigned char *value,
                                            unsigned char c)
{
    using namespace ShureDevicePropertyUpdatesDetail;
    // The one battery value of two octets; DataSize() lists it with that width, so both are
    // present when it is unmarshalled.
    Change(mExternalDeviceManager, model.mBatteryMins[c], UWORD(unmarshalU16(value)), [&](cShureDeviceReports &list) {
        list.DeviceBatteryMinsUpdated(Node(model), model.mCategory, model.mBatteryMins[c], c);
    });
}

void cShureDeviceManager::UpdatePowerSource(DeviceSimpleDataModel_t &model, const unsigned char *value,
                                            unsigned char c)
{
    using namespace ShureDevicePropertyUpdatesDetail;
    Change(mExternalDeviceManager, model.mPowerSource[c], unmarshalU8(value), [&](cShureDeviceReports &list) {
        list.DevicePowerSourceUpdated(Node(model), model.mCategory, model.mPowerSource[c], c);
    });
}

void cShureDeviceManager::UpdateGroupAndChannel(DeviceSimpleDataModel_t &model, unsigned int size,
                                                const unsigned char *value, unsigned char c)
{
    using namespace ShureDevicePropertyUpdatesDetail;
    // The result is dropped because the list has no call for this text alone. It gets there inside
    // the model that DeviceFullStatusUpdate() hands over.
    ChangeText(model.mGroupAndChannel[c], value, size);
}
