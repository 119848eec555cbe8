// The wire contract of option-card identification: the rack's "Stagebox
// Option Card Discovery" and the surface's "Surface Option Card Discovery"
// inform one parameter with the card ids of their I/O-port slots: byte 0
// the number of entries, then that many pairs {slot, card id}. Slots 0-2
// are the rack's I/O ports, 3-4 the surface's.
//
// A Zorvane link card's status object publishes its transmit format (one
// byte; 2 means the card carries remote I/O boxes).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace OptionCardProtocol
{
inline constexpr char RACK_DISCOVERY_NAME[] = "Stagebox Option Card Discovery";
inline constexpr char SURFACE_DISCOVERY_NAME[] = "Surface Option Card Discovery";
constexpr UWORD P_CARD_IDS = 0x1000;
constexpr int NUMBER_OF_SLOTS = 5;
constexpr int NUMBER_OF_RACK_SLOTS = 3;

// "%sPort B Zorvane Status - Port %d": unit prefix, user-facing port 1-5;
// the editor's links name it without the prefix, which they add by side.
inline constexpr char ZORVANE_STATUS_NAME_FORMAT[] = "%sPort B Zorvane Status - Port %d";
inline constexpr char ZORVANE_STATUS_NAME[] = "Port B Zorvane Status - Port %d";
// The surface's built-in link port's status object, numbered alike.
inline constexpr char SURFACE_ZORVANE_STATUS_NAME[] = "Surface Zorvane Status";
// One byte each: the clock-control bits 0 and 1 clear, the link register
// value, the far end's id and the transmit format.
constexpr UWORD ZORVANE_STATUS_P_CLOCK_BIT0_CLEAR = 0x1000;
constexpr UWORD ZORVANE_STATUS_P_CLOCK_BIT1_CLEAR = 0x1001;
constexpr UWORD ZORVANE_STATUS_P_LINK_REGISTER = 0x1002;
constexpr UWORD ZORVANE_STATUS_P_FAR_END_ID = 0x1003;
constexpr UWORD ZORVANE_STATUS_P_TX_FORMAT = 0x1004;

// A Zorvane card's gain-sharing object, slot + 1: 0x1000 gain sharing on,
// then for channel ch (0 to 127) the gain (u16), pad and phantom power
// (bools) to send as share 1 and share 2, and 0x1301 gain sharing turned on
// by the far end.
inline constexpr char ZORVANE_CARD_NAME[] = "Port B Plus Zorvane. Option Card, %02d";
constexpr UWORD ZORVANE_CARD_P_GAIN_SHARING = 0x1000;
constexpr UWORD ZORVANE_CARD_P_SEND_GAIN = 0x1001;    // + ch, share 1
constexpr UWORD ZORVANE_CARD_P_SEND_PAD = 0x1101;     // + ch, share 1
constexpr UWORD ZORVANE_CARD_P_SEND_PHANTOM = 0x1201; // + ch, share 1
constexpr UWORD ZORVANE_CARD_P_FAR_END_SHARING = 0x1301;
constexpr int ZORVANE_CARD_CHANNELS = 128;
// The touch screen's Zorvane page, user-facing port 1-5 (with the screen's
// prefix): the gain-sharing switch's driver, linked both ways to 0x1000
// above, and (%d port, %d channel 0-127) its hidden scene-safe switches.
inline constexpr char ZORVANE_GAIN_SHARING_SWITCH_NAME[] = "Port B Plus Zorvane Option Card Gain Sharing Switch, %d";
inline constexpr char ZORVANE_SCENE_SAFE_SWITCH_NAME[] = "Port B Plus Zorvane Option Card %d Scene Safe Switch %d";

// The other cards' status and set-up objects, slot + 1 (port for the
// "Port B ..." statuses), and the parameters the editor mirrors.
inline constexpr char ZEL_STATUS_NAME[] = "ZEL Option Card Status. Option Card, %02d";
constexpr UWORD ZEL_STATUS_P_REDUNDANCY = 0x1003;
constexpr UWORD ZEL_STATUS_P_INPUT_ROUTING = 0x1004;
inline constexpr char MADI_SETUP_NAME[] = "MADI Set-up Option Card, %02d";
// The touch screen's receiver status of the MADI card in port %d (from 1),
// after the screen's prefix.
inline constexpr char MADI_STATUS_NET_OBJECT_NAME[] = "MADI Option Card Status Net Object, Port %d";
constexpr UWORD MADI_SETUP_P_STATUS = 0x1000; // passed on only, from the card
constexpr UWORD MADI_SETUP_P_SYNC_SOURCE = 0x1001;
constexpr UWORD MADI_SETUP_P_REDUNDANCY = 0x1002;
constexpr UWORD MADI_SETUP_P_AUX_BNC_MODE = 0x1003;
constexpr UWORD MADI_SETUP_P_INPUT_ROUTING = 0x1005;
constexpr UWORD MADI_SETUP_P_LINK_CONFIGURATION = 0x1006; // 10 bytes, both links
inline constexpr char MADI_MK2_STATUS_NAME[] = "Port B MADI Mk2 Status - Port %d";
constexpr UWORD MADI_MK2_STATUS_P_LINK_STATUS = 0x1000; // relayed, from the card
constexpr UWORD MADI_MK2_STATUS_P_SYNC_SOURCE = 0x1001;
constexpr UWORD MADI_MK2_STATUS_P_CONFIGURATION = 0x1002; // 56 bytes
inline constexpr char PX_LINK_CARD_NAME[] = "Port B Plus PX Link Option Card, %02d";
constexpr UWORD PX_LINK_CARD_P_MAC_ADDRESS = 0x1000; // six bytes, to the card
constexpr UWORD PX_LINK_CARD_P_DUAL_REDUNDANCY = 0x1001;
inline constexpr char DANTE_CARD_NAME[] = "Port B Plus Dante Option Card, %02d";
constexpr UWORD DANTE_CARD_P_FIRMWARE_VERSION = 0x1000; // NUL-terminated text, from the card
// Per channel ch (0 to 127): the remote preamp's gain (u16), pad and
// phantom power (bools).
constexpr UWORD DANTE_CARD_P_GAIN = 0x1001;    // + ch
constexpr UWORD DANTE_CARD_P_PAD = 0x1081;     // + ch
constexpr UWORD DANTE_CARD_P_PHANTOM = 0x1101; // + ch
constexpr int DANTE_CARD_CHANNELS = 128;
constexpr int DANTE_CARD_PARAMETERS = 385;
constexpr int DANTE_VERSION_TEXT_LIMIT = 22;
inline constexpr char DANTE_VERSION_UNKNOWN[] = "Version Unknown";

// A Zorvane card's MAC address set-up, slot + 1: six bytes, written first
// byte most significant, published least significant first.
inline constexpr char ZORVANE_MAC_NAME[] = "Port B Plus Zorvane MAC Address Setup. Option Card, %02d";
constexpr UWORD ZORVANE_MAC_P_ADDRESS = 0x1000;
// The gain-sharing object's received values, share 2, + ch.
constexpr UWORD ZORVANE_CARD_P_SHARE2_GAIN = 0x1081;
constexpr UWORD ZORVANE_CARD_P_SHARE2_PAD = 0x1181;
constexpr UWORD ZORVANE_CARD_P_SHARE2_PHANTOM = 0x1281;
constexpr int ZORVANE_CARD_PARAMETERS = 770;
// Link traffic the gain-sharing object posts to itself (channel, value).
constexpr UWORD ZORVANE_SELF_RECEIVED_GAIN = 256;
constexpr UWORD ZORVANE_SELF_SEND_GAIN = 257;
constexpr UWORD ZORVANE_SELF_HAS_MIC_PRE = 258;
constexpr UWORD ZORVANE_SELF_RECEIVED_PAD = 259;
constexpr UWORD ZORVANE_SELF_SEND_PAD = 260;
constexpr UWORD ZORVANE_SELF_RECEIVED_PHANTOM = 261;
constexpr UWORD ZORVANE_SELF_SEND_PHANTOM = 262;
constexpr UBYTE ZORVANE_CARD_STATUS_VERSION = 1;
constexpr int ZORVANE_CARD_STATUS_LENGTH = 2;


// The card ids of the set-up lists and of the slots.
constexpr UBYTE CARD_ID_FIRST_GENERATION_LOW = 0x02;
constexpr UBYTE CARD_ID_FIRST_GENERATION_HIGH = 0x0F;
constexpr UBYTE CARD_ID_ETHERSOUND = 0x02;
constexpr UBYTE CARD_ID_ZEL = 0x03;
constexpr UBYTE CARD_ID_MADI = 0x04;
constexpr UBYTE CARD_ID_MULTI_OUTPUT = 0x06;
constexpr UBYTE CARD_ID_ETHERSOUND_8 = 0x08;
constexpr UBYTE CARD_ID_DANTE_FIRST_GENERATION = 0x0B;
constexpr UBYTE CARD_ID_WAVES = 0x0E;
constexpr UBYTE CARD_ID_WAVES_2 = 0x0F;
constexpr UBYTE CARD_ID_ZORVANE = 0x11;
constexpr UBYTE CARD_ID_WAVES_3 = 0x12;
constexpr UBYTE CARD_ID_ADAPTER = 0x18;
constexpr UBYTE CARD_ID_OSTRENA = 0x19;
constexpr UBYTE CARD_ID_MADI_MK2 = 0x1A;
constexpr UBYTE CARD_ID_PX_LINK = 0x1B;
constexpr UBYTE CARD_ID_AES_FIRST = 0x1C; // 0x1C to 0x1F
constexpr UBYTE CARD_ID_AES_LAST = 0x1F;
// The AES cards past the first id of the range carry one, two and three
// input pairs; the first id carries none a selector could follow.
constexpr int AESInputPairs(UBYTE id)
{
    return id > CARD_ID_AES_FIRST && id <= CARD_ID_AES_LAST ? id - CARD_ID_AES_FIRST : 0;
}
constexpr UBYTE CARD_ID_NONE = 0x3F;

// The card status protocol's payloads: a version byte, then the values.
// ZEL: receive port, redundancy, input routing.
constexpr UBYTE ZEL_STATUS_VERSION = 1;
constexpr int ZEL_STATUS_LENGTH = 4;
constexpr UWORD ZEL_STATUS_P_RX_PORT = 0x1000;
constexpr UWORD ZEL_STATUS_P_LINK_STATUS = 0x1001; // 15 bytes, from the card
constexpr int ZEL_LINK_STATUS_LENGTH = 15;
constexpr UWORD ZEL_STATUS_P_MAC_ADDRESS = 0x1002; // 6 bytes, first byte first
constexpr int ZEL_STATUS_PARAMETERS = 5;
constexpr int MAC_ADDRESS_LENGTH = 6;
// MADI: version 2 carries the receiver configurations, version 1 not.
constexpr UBYTE MADI_SETUP_VERSION_1 = 1;
constexpr UBYTE MADI_SETUP_VERSION_2 = 2;
constexpr int MADI_SETUP_STATUS_LENGTH_1 = 6;
constexpr int MADI_SETUP_STATUS_LENGTH_2 = 15;
constexpr UWORD MADI_SETUP_P_ALWAYS_ZERO = 0x1004;
constexpr int MADI_SETUP_LINK_CONFIGURATION_LENGTH = 10;
constexpr int MADI_SETUP_PARAMETERS = 7;
// MADI Mk2: version 1, then the sync source link and the 56 bytes of the
// configuration (0x1002): pairs 0-3 redundant, the source link of input
// blocks 0-3, the output block of links 0-7, then per link 0-7 its ignore
// parity, valid, active and symbol-error flags (0 or 1) and rate mode.
constexpr UBYTE MADI_MK2_STATUS_VERSION = 1;
constexpr int MADI_MK2_CONFIGURATION_LENGTH = 56;
constexpr int MADI_MK2_STATUS_LENGTH = 2 + MADI_MK2_CONFIGURATION_LENGTH;
constexpr int MADI_MK2_STATUS_PARAMETERS = 3;
// AES XLR (IOObjectNames::AES_OPTION_CARD): sample rate, three bypasses.
constexpr UBYTE AES_CARD_STATUS_VERSION = 1;
constexpr int AES_CARD_STATUS_LENGTH = 5;
constexpr UWORD AES_CARD_P_SAMPLE_RATE = 0x1000;
constexpr UWORD AES_CARD_P_FIRST_SRC_BYPASS = 0x1001; // + input 0 to 2
constexpr int AES_CARD_INPUTS = 3;
constexpr int AES_CARD_PARAMETERS = 4;
// PX Link: redundancy.
constexpr UBYTE PX_LINK_CARD_STATUS_VERSION = 1;
constexpr int PX_LINK_CARD_STATUS_LENGTH = 2;
constexpr int PX_LINK_CARD_PARAMETERS = 2;

// Where each status object keeps its settings in the unit's store: the
// words before and after them.
constexpr UWORD ZEL_SENTINEL_BEGINNING = 0xEED4;
constexpr UWORD ZEL_SENTINEL_END = 0x48EA;
constexpr UWORD MADI_SENTINEL_BEGINNING = 0x6553;
constexpr UWORD MADI_SENTINEL_END = 0x8395;
constexpr UWORD AES_SENTINEL_BEGINNING = 0xF451;
constexpr UWORD AES_SENTINEL_END = 0x9944;
constexpr UWORD PX_SENTINEL_BEGINNING = 0x6352;
constexpr UWORD PX_SENTINEL_END = 0x6357;
constexpr UWORD MADI_MK2_SENTINEL_BEGINNING = 0x5678;
constexpr UWORD MADI_MK2_SENTINEL_END = 0x8765;
constexpr UWORD ZORVANE_SENTINEL_BEGINNING = 0x1111;
constexpr UWORD ZORVANE_SENTINEL_END = 0x3333;

// The touch screen's objects of the MADI Mk2 and PX link card pages, after
// the touch-screen prefix; the numbers are the port's user number (slot
// plus one) and the link pair's (pair plus one).
inline constexpr char MADI_MK2_UI_STATUS_NAME[] = "MADI Mk2 Option Card Status Net Object, Port %d";
inline constexpr char MADI_MK2_UI_SYNC_SOURCE_NAME[] = "MADI Mk2 Option Card Sync Source, Port %d";
inline constexpr char MADI_MK2_UI_RATE_NAME[] = "MADI Mk2 Option Card Rate, Link Pair %d, Port %d";
inline constexpr char MADI_MK2_UI_REDUNDANT_NAME[] = "MADI Mk2 Option Card Redundant, Link Pair %d, Port %d";
inline constexpr char PX_LINK_UI_REDUNDANCY_SWITCH_NAME[] = "Port B Plus PX Link Option Card Dual Redundancy Switch, %d";
} // namespace OptionCardProtocol
