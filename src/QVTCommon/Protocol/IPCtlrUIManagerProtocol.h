// The user interface's mirrors of the IP controller being edited, one for
// the mix rack's controllers and one for the surface's: the number of
// layers, the default mix and every key, LED and controller setting of up
// to six layers, linked element by element to the edited controller's
// manager (IPControllerHolderProtocol.h).
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"

namespace IPCtlrUIManagerProtocol
{
namespace IPH = IPControllerHolderProtocol;

inline constexpr char RACK_OBJECT_NAME[] = "IPCtlr UI RirizOdu Manager";
inline constexpr char SURFACE_OBJECT_NAME[] = "IPCtlr UI Surface Manager";
// The surface object's driver that follows the surface's PAFL number
// ("%s" its own name), linked to the surface's bank switcher.
inline constexpr char SURFACE_PAFL_DRIVER_FORMAT[] = "%s Surface Pafl Driver";

constexpr UWORD NUMBER_OF_PARAMETERS = 326;
// u8 number of layers; u8 strip type and u8 strip number of the default mix.
constexpr UWORD P_NUMBER_OF_LAYERS = 0x1000;
constexpr UWORD P_MIX_CHANNEL = 0x1001;
// Setting i of layer L at first + L x count + i: soft settings in their
// message form, controller settings in their 13-byte form.
constexpr UWORD P_KEY_SETTINGS = 0x1002;
constexpr UWORD P_NR5_LED_SETTINGS = 0x1074;
constexpr UWORD P_NR9_LED_SETTINGS = 0x108C;
constexpr UWORD P_NR2_LED_SETTINGS = 0x1002;
constexpr UWORD P_GPIO_LED_SETTINGS = 0x100A;
constexpr UWORD P_NR5_CC_SETTINGS = 0x10E6;
constexpr UWORD P_NR9_CC_SETTINGS = 0x1116;
constexpr UWORD P_NR2_CC_SETTINGS = 0x1002;
constexpr UWORD P_LAST = PARAMETER_BASE + NUMBER_OF_PARAMETERS - 1; // 0x1145
constexpr int MAXIMUM_LAYERS = IPH::MAXIMUM_LAYERS;
constexpr UWORD GPIO_INPUTS = 8;
// A GPIO unit's manager keeps its eight output settings after its inputs'.
constexpr UWORD GPIO_MANAGER_P_LED_SETTINGS = IPH::GPIO_P_KEY_SETTINGS + GPIO_INPUTS;
constexpr UWORD NONE = 0;

// One controller kind (0 NR5, 1 NR9, 2 NR2, 3 GPIO unit) as the mirror
// holds it, and the blocks of its manager the mirror links to.
struct sKind
{
    UWORD mKeys;
    UWORD mLEDs;
    UWORD mControllers;
    UBYTE mMaxNumOfLayers;
    UWORD mLEDFirst;
    UWORD mCCFirst;
    // The first layer-select key, NONE for none.
    UWORD mLayerKeysFirst;
    UWORD mManagerKeyFirst;
    UWORD mManagerLEDFirst;
    UWORD mManagerCCFirst;
    bool mLayersAndMix;
};
inline constexpr sKind KINDS[IPH::NUMBER_OF_MANAGER_TYPES] = {
    {IPH::NR5_KEYS, IPH::NR5_KEYS, IPH::NR5_CONTROLLERS, MAXIMUM_LAYERS, P_NR5_LED_SETTINGS, P_NR5_CC_SETTINGS, 12,
     IPH::NR5_P_SWITCH_SETTINGS, IPH::NR5_P_LED_SETTINGS, IPH::NR5_P_CC_SETTINGS, true},
    {IPH::NR9_KEYS, IPH::NR9_KEYS, IPH::NR9_CONTROLLERS, MAXIMUM_LAYERS, P_NR9_LED_SETTINGS, P_NR9_CC_SETTINGS, 16,
     IPH::NR9_P_SWITCH_SETTINGS, IPH::NR9_P_LED_SETTINGS, IPH::NR9_P_CC_SETTINGS, true},
    {0, 0, IPH::NR2_CONTROLLERS, 1, P_NR2_LED_SETTINGS, P_NR2_CC_SETTINGS, NONE, IPH::NR2_P_SWITCH_STATES,
     IPH::NR2_P_SWITCH_STATES, IPH::NR2_P_CC_SETTINGS, true},
    {GPIO_INPUTS, GPIO_INPUTS, 0, 1, P_GPIO_LED_SETTINGS, NONE, NONE, IPH::GPIO_P_KEY_SETTINGS,
     GPIO_MANAGER_P_LED_SETTINGS, NONE, false},
};
static_assert(P_KEY_SETTINGS + MAXIMUM_LAYERS * IPH::NR5_KEYS == P_NR5_LED_SETTINGS, "NR5 key block");
static_assert(P_NR5_LED_SETTINGS + MAXIMUM_LAYERS * IPH::NR5_KEYS == P_NR5_CC_SETTINGS, "NR5 LED block");
static_assert(P_KEY_SETTINGS + MAXIMUM_LAYERS * IPH::NR9_KEYS == P_NR9_LED_SETTINGS, "NR9 key block");
static_assert(P_NR9_LED_SETTINGS + MAXIMUM_LAYERS * IPH::NR9_KEYS == P_NR9_CC_SETTINGS, "NR9 LED block");
static_assert(P_NR9_CC_SETTINGS + MAXIMUM_LAYERS * IPH::NR9_CONTROLLERS == P_LAST + 1, "NR9 fills the object");
static_assert(P_GPIO_LED_SETTINGS == P_KEY_SETTINGS + GPIO_INPUTS, "GPIO blocks");
static_assert(GPIO_MANAGER_P_LED_SETTINGS + GPIO_INPUTS - 1 == IPH::GPIO_P_LAST_LED_SETTING, "GPIO manager blocks");

// The quick set-up defaults' limits and the values an invalid one takes.
constexpr int LAST_SOFT_FUNCTION = 45;
constexpr int DEFAULT_UPPER_KEY_FUNCTION = 2; // Mute
constexpr int DEFAULT_LOWER_KEY_FUNCTION = 5; // PAFL
constexpr int DEFAULT_CC_SHIFT_FUNCTION = 1;  // Pan
constexpr int LAST_CC_SHIFT_FUNCTION = 1;
// The strip rotaries' level range and the shift rotaries' pan range.
constexpr UWORD LEVEL_MINIMUM = 0x4500;
constexpr UWORD LEVEL_MAXIMUM = 0x8A00;
constexpr UWORD PAN_MINIMUM = 0;
constexpr UWORD PAN_MAXIMUM = 74;
// Idle ticks between a new selection and its links.
constexpr UWORD RELINK_TICKS = 10;
constexpr UBYTE MAXIMUM_PAFL_NUMBER = 9;
} // namespace IPCtlrUIManagerProtocol
