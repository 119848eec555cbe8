// "Surface Soft Controls": the surface's soft keys. It holds each key's
// switch and LED settings (their message form, see SoftSettings) and runs
// the bookmark dialogue with the user interfaces. Parameters and methods
// share their numbers; words are big-endian.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace SurfaceSoftControlsProtocol
{
inline constexpr char OBJECT_NAME[] = "Surface Soft Controls";
constexpr UWORD NUMBER_OF_PARAMETERS = 112; // methods 0x1000 to 0x106F
constexpr UWORD NUMBER_OF_SOFT_KEYS = 26;
// The compact models (unit types 12 to 14) have keys 1 to 19 only.
constexpr UWORD NUMBER_OF_COMPACT_SOFT_KEYS = 19;
// Setting and control i: key i's switch, then 26 + i its LED.
constexpr UWORD TOTAL_SOFT_CONTROL_COUNT = 2 * NUMBER_OF_SOFT_KEYS;
// Its soft controls' names begin with this, and its assignment helper (so
// spelled) names the mix rack's objects for them.
inline constexpr char CONTROL_NAME_PREFIX[] = "Surface"; // contract-part: the first word of the controls' names
inline constexpr char ASSIGNMENT_HELPER_NAME[] = "Surface Soft Control Assignement Helper";
// The scene status: u8 version, u16 number of switch settings, u16 number
// of LED settings, then the settings back to back. Version 2 is written,
// 1 and 2 are read.
constexpr UBYTE STATUS_VERSION = 2;
constexpr UBYTE OLDEST_STATUS_VERSION = 1;
constexpr int STATUS_HEADER_LENGTH = 5;

// The store region: u16 beginning sentinel, 52 records of 42 bytes
// (switches first, each a setting's storage form zero-filled), u16 end
// sentinel.
constexpr UWORD SENTINEL_BEGINNING = 0xDF95;
constexpr UWORD SENTINEL_END = 0x7F9E;
constexpr int RECORD_SIZE = 42;

// Received: u8 pressed (1) or released (0) from key i's switch object.
constexpr UWORD P_FIRST_KEY = 0x1000;
// Informed to key i's LED object: u8 colour (0 dark).
constexpr UWORD P_FIRST_LED_COLOUR = 0x101A;

// Key i's switch setting at P_SWITCH_SETTING + i, its LED setting at
// P_LED_SETTING + i: a packed setting each, sent to a listener linked with
// sync.
constexpr UWORD P_SWITCH_SETTING = 0x1034;
constexpr UWORD P_LED_SETTING = 0x104E;
// Informed: a bookmark key asks for a page to bookmark (no payload).
constexpr UWORD P_BEGIN_BOOKMARK_CONFIG = 0x1068;
// Both ways: the bookmark configuration ended without a page.
constexpr UWORD P_CANCEL_BOOKMARK_CONFIG = 0x1069;
// Received: the page chosen: u8 strip type, u8 strip number, u8 with
// channel (0/1), then the page path and a NUL.
constexpr UWORD P_SET_BOOKMARK_CONFIG = 0x106A;
// Informed: a bookmark key pressed: u16 soft key number, u8 strip type, u8
// strip number, u8 with channel, then the page path (UTF-8) and a NUL.
constexpr UWORD P_GO_TO_BOOKMARK = 0x106B;
// Informed: a bookmark key's page was cleared; configuring starts again.
constexpr UWORD P_BOOKMARK_WAS_RESET = 0x106C;
// Received: u16 soft key number, u8 active (0/1): whether the key's
// bookmarked page shows on the processing or on the settings screen.
constexpr UWORD P_PROCESSING_BOOKMARK_PAGE_ACTIVE = 0x106D;
constexpr UWORD P_SETTINGS_BOOKMARK_PAGE_ACTIVE = 0x106E;
// Informed: u16 soft key number, u8 state (0 off, 1 not configured or
// waiting for a page, 2 configured, 3 its page shown).
constexpr UWORD P_BOOKMARK_STATE = 0x106F;
constexpr UWORD BOOKMARK_STATE_LENGTH = 3;

constexpr UWORD SET_BOOKMARK_PATH_OFFSET = 3;
constexpr UWORD GO_TO_BOOKMARK_PATH_OFFSET = 5;
constexpr UWORD PAGE_ACTIVE_LENGTH = 3;
} // namespace SurfaceSoftControlsProtocol
