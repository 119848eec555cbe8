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

// The other cards' status and set-up objects, slot + 1 (port for the
// "Port B ..." statuses), and the parameters the editor mirrors.
inline constexpr char ZEL_STATUS_NAME[] = "ZEL Option Card Status. Option Card, %02d";
constexpr UWORD ZEL_STATUS_P_REDUNDANCY = 0x1003;
constexpr UWORD ZEL_STATUS_P_INPUT_ROUTING = 0x1004;
inline constexpr char MADI_SETUP_NAME[] = "MADI Set-up Option Card, %02d";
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
} // namespace OptionCardProtocol
