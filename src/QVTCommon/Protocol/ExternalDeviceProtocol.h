// The wire contract of the rack's external wireless devices: the rack's
// "External Device Manager" (system commands, audio-source assignments and
// three system flags) and its device objects "External Device 001" to
// "External Device 050", one per device slot, with up to four channels each.
// All values are big-endian; strings are NUL-terminated.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace ExternalDeviceProtocol
{
inline constexpr char MANAGER_NAME[] = "External Device Manager";
// Unit prefix, then the device slot 1-50.
inline constexpr char DEVICE_NAME_FORMAT[] = "%sExternal Device %03d";
// The user interface's mirror of a slot, 1-50.
inline constexpr char UI_DEVICE_NAME_FORMAT[] = "UI External Device %d";
// The user interface's mirror of the manager, with the manager's parameters.
inline constexpr char UI_MANAGER_NAME[] = "UI External Device Manager";
constexpr int NUMBER_OF_DEVICES = 50;
constexpr int NUMBER_OF_CHANNELS = 4;

// Manager parameters.
constexpr UWORD M_UNASSIGN_ALL_SOURCES = 0x1000;          // no payload
constexpr UWORD M_UNASSIGN_UNCONNECTED_DEVICES = 0x1001;  // no payload
constexpr UWORD M_CLEAR_OFFLINE_AND_UNCONNECTED = 0x1002; // no payload
constexpr UWORD M_ASSIGN_AUDIO_SOURCE = 0x1003;           // see below
constexpr UWORD M_STATUS = 0x1004;                      // status message, from a connected unit
constexpr UWORD M_DEVICES_REGISTERED = 0x1005;            // bool
constexpr UWORD M_DEVICE_CAPACITY_EXCEEDED = 0x1006;      // bool
constexpr UWORD M_SYSTEM_ACTIVE = 0x1007;                 // bool
constexpr UWORD M_SET_SYSTEM_ACTIVE = 0x1008;             // bool
constexpr UWORD MANAGER_PARAMETERS = 9;

// The assignment: bytes 0-8 the node name (at most 8 bytes and a NUL),
// byte 9 the channel, byte 10 the source kind, bytes 11-12 the source
// number.
constexpr int NODE_NAME_LENGTH = 8;
constexpr int ASSIGN_CHANNEL_OFFSET = 9;
constexpr int ASSIGN_KIND_OFFSET = 10;
constexpr int ASSIGN_NUMBER_OFFSET = 11;
constexpr int ASSIGN_LENGTH = 13;

// Device object parameters ("+ c": one per channel).
constexpr UWORD D_NODE_NAME = 0x1000;       // string
constexpr UWORD D_CATEGORY = 0x1001;        // byte
constexpr UWORD D_CONNECTED = 0x1002;       // bool
constexpr UWORD D_LOCATE = 0x1003;          // bool, both ways
constexpr UWORD D_MODEL_NAME = 0x1004;      // string
constexpr UWORD D_DEVICE_NAME = 0x1005;     // string
constexpr UWORD D_CHANNEL_COUNT = 0x1006;   // byte
constexpr UWORD D_QUADVERSITY = 0x1007;     // byte
constexpr UWORD D_AUDIO_SOURCE = 0x1008;    // + c: kind byte, number word
constexpr UWORD D_VALID = 0x100C;           // + c, bool
constexpr UWORD D_CHANNEL_NAME = 0x1010;    // + c, string
constexpr UWORD D_BATTERY_BARS = 0x1014;    // + c, byte
constexpr UWORD D_RF_LEVEL = 0x1018;        // + c, signed word
constexpr UWORD D_RMS_LEVEL = 0x101C;       // + c, signed long
constexpr UWORD D_PEAK_LEVEL = 0x1020;      // + c, signed long
constexpr UWORD D_GAIN = 0x1024;            // + c, signed byte
constexpr UWORD D_MUTE = 0x1028;            // + c, byte
constexpr UWORD D_CLIP = 0x102C;            // + c, byte
constexpr UWORD D_FREQUENCY = 0x1030;       // + c, long
constexpr UWORD D_SET_GAIN = 0x1034;        // + c, signed byte, in
constexpr UWORD D_SET_MUTE = 0x1038;        // + c, byte, in
constexpr UWORD D_BATTERY_TYPE = 0x103C;    // + c, byte
constexpr UWORD D_BATTERY_MINUTES = 0x1040; // + c, word
constexpr UWORD D_POWER_SOURCE = 0x1044;    // + c, byte
constexpr UWORD DEVICE_PARAMETERS = 72;

// Text fields as a device object keeps them (bytes, without the NUL).
constexpr int MODEL_NAME_LENGTH = 16;
constexpr int DEVICE_NAME_LENGTH = 16;
constexpr int CHANNEL_NAME_LENGTH = 8;

// Device families (the category parameter, one byte on the wire).
enum DevCategory_t : ULONG
{
    CATEGORY_NONE = 0,
    CATEGORY_AXT = 1,
    CATEGORY_PSM1000 = 2,
    CATEGORY_ULXD = 3,
    CATEGORY_QLXD = 4,
    CATEGORY_AD = 5
};

// The gain range a receiver takes, in dB: an AXT receiver -30 to 0, every
// other family -18 to +42. A requested gain is limited to it before it is
// written to the receiver.
constexpr int AXT_LOWEST_GAIN = -30;
constexpr int AXT_HIGHEST_GAIN = 0;
constexpr int LOWEST_GAIN = -18;
constexpr int HIGHEST_GAIN = 42;
constexpr int LowestGain(ULONG category)
{
    return category == CATEGORY_AXT ? AXT_LOWEST_GAIN : LOWEST_GAIN;
}
constexpr int HighestGain(ULONG category)
{
    return category == CATEGORY_AXT ? AXT_HIGHEST_GAIN : HIGHEST_GAIN;
}

// The manager's status message (methods 10 and 11, parameter 0x1004):
// version, system active, entry count n, then n entries of 24 bytes: the
// node name field, category, channel count, quadversity mode and four
// sources (kind byte, number word).
constexpr UBYTE STATUS_VERSION = 1;
constexpr int STATUS_VERSION_OFFSET = 0;
constexpr int STATUS_ACTIVE_OFFSET = 1;
constexpr int STATUS_COUNT_OFFSET = 2;
constexpr int STATUS_HEADER_LENGTH = 3;
constexpr int STATUS_ENTRY_LENGTH = 24;
constexpr int NODE_NAME_FIELD = NODE_NAME_LENGTH + 1;
constexpr int ENTRY_CATEGORY_OFFSET = 9;
constexpr int ENTRY_CHANNEL_COUNT_OFFSET = 10;
constexpr int ENTRY_QUADVERSITY_OFFSET = 11;
constexpr int ENTRY_SOURCES_OFFSET = 12; // + 3c: kind, then number at + 1
constexpr int SOURCE_WIRE_LENGTH = 3;
} // namespace ExternalDeviceProtocol
