// The DMP property addresses of a Shure receiver that the device manager
// reads, follows and writes, and the size of each value. Device properties
// sit at level 0x01; a channel's at level 0x02, with the channel (from 0)
// in the next octet and the property in the low two: ChannelProperty()
// builds one from its offset.
#pragma once

#include <cstdint>

namespace ShureDeviceProperties
{
constexpr uint32_t DEVICE_MODEL_NAME = 0x01000000;
constexpr uint32_t DEVICE_EIGHT_OCTETS = 0x01000004; // sized, never followed
constexpr uint32_t DEVICE_NAME = 0x01000012;
constexpr uint32_t DEVICE_LOCATE_ON = 0x01000021;
constexpr uint32_t DEVICE_LOCATE_OFF = 0x01000027;
constexpr uint32_t DEVICE_CHANNEL_COUNT = 0x01060001;
constexpr uint32_t DEVICE_QUADVERSITY = 0x01070009;
constexpr uint32_t DEVICE_UNUSED_VALUE = 0x01400112; // asked for, its value passed over

constexpr uint32_t DEVICE_LEVEL = 0x01;
constexpr uint32_t CHANNEL_LEVEL = 0x02;
constexpr uint32_t CHANNEL_STEP = 0x10000;

// Offsets within a channel.
constexpr uint16_t CHANNEL_NAME = 0x0001;
constexpr uint16_t CHANNEL_AUDIO_0101 = 0x0101; // followed, its value passed over
constexpr uint16_t CHANNEL_GAIN = 0x0102;
constexpr uint16_t CHANNEL_MUTE = 0x0104;
constexpr uint16_t CHANNEL_RMS = 0x0113;
constexpr uint16_t CHANNEL_PEAK = 0x0114;
constexpr uint16_t CHANNEL_AUDIO_0120 = 0x0120;     // sized, never followed
constexpr uint16_t CHANNEL_GROUP_AND_CHANNEL = 0x0802;
constexpr uint16_t CHANNEL_FREQUENCY = 0x0804;
constexpr uint16_t CHANNEL_RF_080E = 0x080E;        // sized, never followed
constexpr uint16_t CHANNEL_RF_ANTENNA_0 = 0x0812;
constexpr uint16_t CHANNEL_RF_ANTENNA_1 = 0x0813;
constexpr uint16_t CHANNEL_ANTENNA_STATUS = 0x0815;
constexpr uint16_t CHANNEL_RF_ANTENNA_2 = 0x0819;
constexpr uint16_t CHANNEL_RF_ANTENNA_3 = 0x081A;
constexpr uint16_t CHANNEL_BATTERY_BARS = 0x1100;
constexpr uint16_t CHANNEL_BATTERY_TYPE = 0x1107;
constexpr uint16_t CHANNEL_BATTERY_MINS = 0x110A;
constexpr uint16_t CHANNEL_POWER_SOURCE = 0x1126;

// The value of a property of variable size.
constexpr unsigned short VARIABLE = 0xFFFF;

constexpr uint32_t ChannelProperty(uint16_t offset, unsigned channel = 0)
{
    return (CHANNEL_LEVEL << 24) + uint32_t(channel) * CHANNEL_STEP + offset;
}
} // namespace ShureDeviceProperties
