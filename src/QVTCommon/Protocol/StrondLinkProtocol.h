// The remote I/O link net objects: the rack's built-in link, the surface's,
// and the link cards in the I/O-module slots; and the status managers that
// mirror the boxes those links publish, for the objects and every client
// that links to them.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace StrondLinkProtocol
{
inline constexpr char RACK_LINK_NAME[] = "Stagebox Strond NetObject";
// %d: the slot, from 1.
inline constexpr char RACK_CARD_NAME_FORMAT[] = "Stagebox Port B Plus Strond Option Card, %d";
inline constexpr char SURFACE_LINK_NAME[] = "Surface Strond NetObject";
inline constexpr char SURFACE_CARD_NAME_FORMAT[] = "Surface Port B Plus Strond Option Card, %d";
constexpr int RACK_CARD_SLOTS = 3;
constexpr int SURFACE_CARD_SLOTS = 2;
// The surface's cards' names, slot 1 first, for tables that need them whole.
inline constexpr const char *SURFACE_CARD_NAMES[SURFACE_CARD_SLOTS] = {"Surface Port B Plus Strond Option Card, 1",
                                                                      "Surface Port B Plus Strond Option Card, 2"};

// 0x1000 + pair: the input pair's stereo link flag (one byte), 20 pairs;
// 0x1014 the link's local status (5 bytes); 0x1015 + slot the status of
// the box in slot 0 to 9.
constexpr UWORD NUMBER_OF_PARAMETERS = 31;
constexpr int NUMBER_OF_PAIRS = 20;
constexpr UWORD P_FIRST_PAIR = 0x1000;
constexpr UWORD P_LAST_PAIR = P_FIRST_PAIR + NUMBER_OF_PAIRS - 1;
constexpr UWORD P_LOCAL_STATUS = 0x1014;
constexpr int NUMBER_OF_BOX_SLOTS = 10;
constexpr UWORD P_FIRST_BOX_STATUS = 0x1015;
constexpr UWORD P_LAST_BOX_STATUS = P_FIRST_BOX_STATUS + NUMBER_OF_BOX_SLOTS - 1;
static_assert(P_LAST_PAIR + 1 == P_LOCAL_STATUS && P_LOCAL_STATUS + 1 == P_FIRST_BOX_STATUS, "one block after another");
static_assert(P_LAST_BOX_STATUS - P_FIRST_PAIR + 1 == NUMBER_OF_PARAMETERS, "every parameter named");

constexpr UWORD LOCAL_STATUS_LENGTH = 5; // link flags of ports 0-3, then the fifth flag
// The link object's status (methods 10, 11, 14, 15): the version, then the
// 20 stereo links.
constexpr UBYTE STATUS_VERSION = 1;
constexpr UWORD STATUS_LENGTH = 1 + NUMBER_OF_PAIRS;
// Its persisted stereo links lie between these two words.
constexpr UWORD SENTINEL_BEGINNING = 0xAB56;
constexpr UWORD SENTINEL_END = 0x17E1;

// The status of one box slot (32 bytes).
constexpr UWORD BOX_STATUS_LENGTH = 32;
namespace BoxStatus
{
constexpr int SLOT = 0;
constexpr int MAC_HIGH = 1; // 4 bytes, big-endian
constexpr int MAC_LOW = 5;  // 4 bytes, big-endian
constexpr int PRESENT = 9;
constexpr int BOARD_ID = 10;
constexpr int DEVICE_ID = 11;
constexpr int LINK_PORT = 12;
constexpr int POSITION = 13;
constexpr int UPDATE_STATE = 14;
constexpr int LOCKED = 15;
constexpr int PSU1_GOOD = 16;
constexpr int PSU2_GOOD = 17;
constexpr int LINK_A = 18;
constexpr int LINK_B = 19;
constexpr int LINK_C = 20;
constexpr int LINK_D = 21;
constexpr int FIRST_CARD = 22; // 4 card ids
constexpr int THRU_MODE = 26;
constexpr int ADDITIONAL_STATUS = 27;
constexpr int REDUNDANT = 28;
constexpr int INPUT_START = 29;
constexpr int OUTPUT_START = 30;
constexpr int PRODUCT_TYPE = 31;
} // namespace BoxStatus

// The status managers: ten parameters, 0x1000 + slot taking the box status
// of slot 0 to 9 from the link object's 0x1015 + slot.
constexpr UWORD STATUS_MANAGER_PARAMETERS = 10;
constexpr UWORD P_FIRST_MANAGED_BOX = 0x1000;
inline constexpr char RACK_STATUS_NAME[] = "Stagebox Strond Status Manager";
// %d: the rack slot, from 1.
inline constexpr char RACK_SLOT_STATUS_FORMAT[] = "Stagebox PortB Strond Status Manager, %d";
inline constexpr char SURFACE_STATUS_NAME[] = "Surface Strond Status Manager";
inline constexpr const char *SURFACE_SLOT_STATUS_NAMES[SURFACE_CARD_SLOTS] = {
    "Surface PortB Strond Status Manager, 1", "Surface PortB Strond Status Manager, 2"};
// The surface's mirror of the rack's own link.
inline constexpr char SURFACE_RACK_STATUS_NAME[] = "Surface Stagebox Strond Status Manager";
// The touch screen's mirrors: the rack's own links and its three option-card
// ports, the surface's own links and its two (%d from 1).
inline constexpr char TOUCH_SCREEN_RACK_STATUS_NAME[] = "TouchScreen RirizOdu Strond Status Manager";
inline constexpr char TOUCH_SCREEN_RACK_PORT_STATUS_FORMAT[] = "TouchScreen RirizOdu Port B Strond Status Manager, %d";
inline constexpr char TOUCH_SCREEN_SURFACE_STATUS_NAME[] = "TouchScreen Surface Strond Status Manager";
inline constexpr char TOUCH_SCREEN_SURFACE_PORT_STATUS_FORMAT[] =
    "TouchScreen Surface Port B Strond Status Manager, %d";
// They carry an eleventh parameter: the redundancy of the PX Link card in
// their I/O port (one byte, non-zero on), from the card's 0x1001.
constexpr UWORD TOUCH_SCREEN_STATUS_MANAGER_PARAMETERS = STATUS_MANAGER_PARAMETERS + 1;
constexpr UWORD P_TOUCH_SCREEN_REDUNDANCY = P_FIRST_MANAGED_BOX + STATUS_MANAGER_PARAMETERS;
} // namespace StrondLinkProtocol
