// The IP controller manager holders of the surface and the rack: 56 slots,
// each the target host name of one IP controller or GPIO unit, addressed by
// (manager type, index). Types 0 to 2 have 16 slots each, type 3 has 8.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <cstdio>
#include <string>

namespace IPControllerHolderProtocol
{
inline constexpr char SURFACE_HOLDER_NAME[] = "Surface IP Ctlr Manager Holder";
inline constexpr char RACK_HOLDER_NAME[] = "RirizOdu IP Ctlr Manager Holder";
// The managers of the controllers and GPIO units of each type, "%02d" the
// slot from 01, on the rack and on the surface.
inline constexpr char RACK_NR5_MANAGER[] = "RirizOdu NR5 Manager %02d";
inline constexpr char RACK_NR9_MANAGER[] = "RirizOdu NR9 Manager %02d";
inline constexpr char RACK_NR2_MANAGER[] = "RirizOdu NR2 Manager %02d";
inline constexpr char RACK_GPIO_MANAGER[] = "RirizOdu IP GPIO Manager %02d";
inline constexpr char SURFACE_NR5_MANAGER[] = "Surface NR5 Manager %02d";
inline constexpr char SURFACE_NR9_MANAGER[] = "Surface NR9 Manager %02d";
inline constexpr char SURFACE_NR2_MANAGER[] = "Surface NR2 Manager %02d";
inline constexpr char SURFACE_GPIO_MANAGER[] = "Surface IP GPIO Manager %02d";
// One unit's four manager formats.
struct sManagerNames
{
    const char *mNR5;
    const char *mNR9;
    const char *mNR2;
    const char *mGPIO;
};
inline constexpr sManagerNames RACK_MANAGERS{RACK_NR5_MANAGER, RACK_NR9_MANAGER, RACK_NR2_MANAGER, RACK_GPIO_MANAGER};
inline constexpr sManagerNames SURFACE_MANAGERS{SURFACE_NR5_MANAGER, SURFACE_NR9_MANAGER, SURFACE_NR2_MANAGER,
                                                SURFACE_GPIO_MANAGER};
// A controller manager's display name, "<side> <model> <slot from 1>"
// ("Stagebox NR5 - 1"), which the names of its LCD screen managers and
// continuous-controller setting managers begin with.
inline constexpr char RACK_SIDE_NAME[] = "Stagebox";  // contract-part: the rack side's word in display names
inline constexpr char SURFACE_SIDE_NAME[] = "Surface"; // contract-part: the surface side's word in display names
inline constexpr char DISPLAY_NAME_FORMAT[] = "%s %s %d"; // contract-part: side, model text, slot from 1
inline constexpr char NR5_MODEL_TEXT[] = "NR5 -"; // contract-part: a model's word in display names
inline constexpr char NR9_MODEL_TEXT[] = "NR9 -"; // contract-part: a model's word in display names
inline constexpr char NR2_MODEL_TEXT[] = "NR2 -"; // contract-part: a model's word in display names
// By manager type 0 to 2; null for another.
constexpr const char *ModelText(int type)
{
    return type == 0 ? NR5_MODEL_TEXT : type == 1 ? NR9_MODEL_TEXT : type == 2 ? NR2_MODEL_TEXT : nullptr;
}
// The display name of slot `slot` (from 0) of type `type` on `side`;
// empty for a type without a model text.
inline std::string DisplayName(const char *side, int type, int slot)
{
    const char *model = ModelText(type);
    if (model == nullptr || side == nullptr)
        return std::string();
    char name[64] = {};
    std::snprintf(name, sizeof name, DISPLAY_NAME_FORMAT, side, model, slot + 1);
    return name;
}

// u8 type, u8 index, the host name NUL-terminated (length = name + 3).
constexpr UWORD M_SET_TARGET_HOST = 256;
// u8 type, u8 index; answered M_REPLY_OK with the host name at 0.
constexpr UWORD M_GET_TARGET_HOST = 257;
// u8 type, u8 index, then the unit's 14-byte network settings at 2.
constexpr UWORD M_SET_NETWORK_SETTINGS = 258;
// u8 type, u8 index; M_REPLY_OK with the 14 bytes, or M_REPLY_FAIL empty.
constexpr UWORD M_GET_NETWORK_SETTINGS = 259;
// u8 type, u8 index, the unit name NUL-terminated (16 characters kept).
constexpr UWORD M_SET_UNIT_NAME = 260;
// u8 type, u8 index; M_REPLY_OK with the name, or M_REPLY_FAIL empty.
constexpr UWORD M_GET_UNIT_NAME = 261;

// A holder's slot statuses, one per slot: u8 connection state, u8 error
// state, the target host and the unit name, each NUL-terminated.
constexpr UWORD HOLDER_P_NR5_STATUS = 0x1000;
constexpr UWORD HOLDER_P_NR9_STATUS = 0x1010;
constexpr UWORD HOLDER_P_NR2_STATUS = 0x1020;
constexpr UWORD HOLDER_P_GPIO_STATUS = 0x1030;
// u8 flags: inhibit every connection (both holders); the surface holder's
// surface locked, disconnect IP controllers and disconnect GPIO units on
// surface lock.
constexpr UWORD HOLDER_P_INHIBIT_CONNECTIONS = 0x1038;
constexpr UWORD HOLDER_P_SURFACE_LOCKED = 0x1039;
constexpr UWORD HOLDER_P_DISCONNECT_IP_CONTROLLERS_ON_LOCK = 0x103A;
constexpr UWORD HOLDER_P_DISCONNECT_GPIO_CONTROLLERS_ON_LOCK = 0x103B;
constexpr UWORD HOLDER_PARAMETERS = 60;
static_assert(HOLDER_P_DISCONNECT_GPIO_CONTROLLERS_ON_LOCK < PARAMETER_BASE + HOLDER_PARAMETERS, "holder parameters");

// The soft control assignment helpers the holders make for their managers.
inline constexpr char RACK_ASSIGNMENT_HELPER_NAME[] = "RirizOdu IP Controller Soft Assignement Helper";
inline constexpr char SURFACE_ASSIGNMENT_HELPER_NAME[] = "Surface IP Controller Soft Assignement Helper";

constexpr int NUMBER_OF_MANAGER_TYPES = 4;

// Every manager: the target host (string), connection and error state
// (bytes), the unit's name (string) and its 14-byte network settings.
constexpr UWORD MANAGER_P_TARGET_HOST = 0x1000;
constexpr UWORD MANAGER_P_CONNECTION_STATE = 0x1001;
constexpr UWORD MANAGER_P_ERROR_STATE = 0x1002;
constexpr UWORD MANAGER_P_UNIT_NAME = 0x1003;
constexpr UWORD MANAGER_P_NETWORK_SETTINGS = 0x1004;
// The controller managers (NR5, NR9, NR2), one byte each but the mix key
// (strip type, number). The LCD view key: 1 while held, 0 on release.
constexpr UWORD MANAGER_P_LCD_VIEW_KEY = 0x1005;
// Out: three u16, each the brightness level (0 to 4) x 256.
constexpr UWORD MANAGER_P_BRIGHTNESS = 0x1007;
constexpr UWORD MANAGER_P_NUMBER_OF_LAYERS = 0x1008;
constexpr UWORD MANAGER_P_DEFAULT_MIX = 0x1009;
constexpr UWORD MANAGER_P_CURRENT_LAYER = 0x100A;
constexpr int MAXIMUM_LAYERS = 6;
// Their blocks: per layer L, key i's setting at SWITCH_SETTINGS + L x keys
// + i and LED i's at LED_SETTINGS + L x LEDs + i; the rotaries' push
// switches; per layer L, controller i's setting at CC_SETTINGS + L x
// controllers + i.
constexpr UWORD NR5_KEYS = 19;
constexpr UWORD NR5_P_SWITCH_SETTINGS = 0x1031;
constexpr UWORD NR5_P_LED_SETTINGS = 0x10A3;
constexpr UWORD NR5_P_PUSH_SWITCHES = 0x1115;
constexpr UWORD NR5_ROTARIES = 6;
constexpr UWORD NR5_CONTROLLERS = 12;
constexpr UWORD NR5_P_CC_SETTINGS = 0x1145;
constexpr UWORD NR9_KEYS = 23;
constexpr UWORD NR9_P_SWITCH_SETTINGS = 0x1039;
constexpr UWORD NR9_P_LED_SETTINGS = 0x10C3;
constexpr UWORD NR9_CONTROLLERS = 8;
constexpr UWORD NR9_P_CC_SETTINGS = 0x1165;
static_assert(NR5_P_SWITCH_SETTINGS + MAXIMUM_LAYERS * NR5_KEYS == NR5_P_LED_SETTINGS, "NR5 settings blocks");
static_assert(NR9_P_SWITCH_SETTINGS + MAXIMUM_LAYERS * NR9_KEYS == NR9_P_LED_SETTINGS, "NR9 settings blocks");
// The NR2: its two switch states, then two controllers' settings.
constexpr UWORD NR2_P_SWITCH_STATES = 0x100B;
constexpr UWORD NR2_P_CC_SETTINGS = 0x1013;
constexpr UWORD NR2_CONTROLLERS = 2;
// A GPIO unit: eight key settings, then eight LED settings.
constexpr UWORD GPIO_P_KEY_SETTINGS = 0x1015;
constexpr UWORD GPIO_P_LAST_LED_SETTING = 0x1024;
constexpr int SLOTS_PER_CONTROLLER_TYPE = 16;
constexpr int GPIO_MANAGER_TYPE = 3;
constexpr int GPIO_SLOTS = 8;
constexpr int NUMBER_OF_SLOTS = 3 * SLOTS_PER_CONTROLLER_TYPE + GPIO_SLOTS; // 56

constexpr int SlotsOfType(int type) { return type == GPIO_MANAGER_TYPE ? GPIO_SLOTS : SLOTS_PER_CONTROLLER_TYPE; }

// The parameters of each type's managers: NR5, NR9, NR2, GPIO unit.
constexpr UWORD NR5_MANAGER_PARAMETERS = 397;
constexpr UWORD NR9_MANAGER_PARAMETERS = 405;
constexpr UWORD NR2_MANAGER_PARAMETERS = 21;
constexpr UWORD GPIO_MANAGER_PARAMETERS = 37;
static_assert(NR2_P_CC_SETTINGS + NR2_CONTROLLERS == PARAMETER_BASE + NR2_MANAGER_PARAMETERS, "NR2 parameters");
// By manager type (0 NR5, 1 NR9, 2 NR2, 3 GPIO unit): its parameters and
// its name format on the unit of `names`.
constexpr UWORD ManagerParameters(int type)
{
    return type == 0 ? NR5_MANAGER_PARAMETERS
           : type == 1 ? NR9_MANAGER_PARAMETERS
           : type == 2 ? NR2_MANAGER_PARAMETERS
                       : GPIO_MANAGER_PARAMETERS;
}
constexpr const char *ManagerFormat(const sManagerNames &names, int type)
{
    return type == 0 ? names.mNR5 : type == 1 ? names.mNR9 : type == 2 ? names.mNR2 : names.mGPIO;
}
static_assert(GPIO_P_LAST_LED_SETTING < PARAMETER_BASE + GPIO_MANAGER_PARAMETERS, "GPIO unit parameters");

// A controller's setting in a CC settings parameter: u8 version, u8
// function, u8 type and u8 number of the first strip key, the same of the
// second, u16 minimum, u16 maximum, u8 off at minimum, u8 source selector
// number, u8 audio taper. Version 1 ends after the maximum, versions 2 (and
// 0) after off at minimum, version 3 after the source selector number.
constexpr UBYTE CC_SETTING_VERSION_1 = 1;
constexpr UBYTE CC_SETTING_VERSION_2 = 2;
constexpr UBYTE CC_SETTING_VERSION_3 = 3;
constexpr UBYTE CC_SETTING_VERSION_4 = 4;
constexpr UBYTE CC_SETTING_CURRENT_VERSION = CC_SETTING_VERSION_4;
constexpr UWORD CC_SETTING_MESSAGE_SIZE = 13;
// The key and LED that hold the LCD view key on a fresh layer.
constexpr UWORD NR5_LCD_VIEW_KEY = 18;
constexpr UWORD NR9_LCD_VIEW_KEY = 22;
} // namespace IPControllerHolderProtocol

// What a rotary or fader of an IP controller works: eIPCtlrContinuousControllerFunction.
#include "Constants/IPCtlrContinuousControllerFunction.h"
