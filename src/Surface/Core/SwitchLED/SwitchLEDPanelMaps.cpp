// The panel maps: every key, layer key, radio group, LED and RGB LED outside
// the strips, for the full-size models (V4200, V6200, V8200) and the compact
// ones (L1800, L2800, L3800). Each row gives a control's position on the
// three models of its family; a compact model places what it lacks on the
// dummy position, which never reads a press and lights nothing.
#include "Surface/Core/SwitchLED/SwitchLEDUSBDriver.h"

#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Surface/Core/DiagnosticModeManager/DiagnosticModeManager.h"
#include "Surface/Core/SwitchLED/SwitchLEDDrivers.h"

#include <QString>
#include <string>

// A position: switch byte or LED address, and the bits. For an RGB LED the
// mask is 1 for the high nibble, 0 for the low one.
struct sSwitchLEDBits
{
    // BuildPanelLEDs hands an LED address on at this full width, while a key's address is narrowed
    // to UBYTE when its driver is built.
    UWORD mAddress;
    UBYTE mMask;
};

// One position per model of the family.
struct sSwitchLEDTriple
{
    // Index 0 is the V4200 or L1800, 1 the V6200 or L2800, 2 the V8200 or L3800. The full-size
    // builders pass only 0 or 1, which works because Fs gives the V6200 and V8200 the same
    // position.
    sSwitchLEDBits mModel[3];
};

// A control's name: a name of SurfaceObjectNames, or one of its formats with
// the number or the PEQ band word that completes it.
struct sSwitchLEDPanelName
{
    // Left implicit so that a row can pass a plain name where a tName is expected. The
    // two-argument forms are written in braces, as in {N::VIEW_SWITCH, 3}.
    sSwitchLEDPanelName(const char *name) : mFormat(name) {}
    sSwitchLEDPanelName(const char *format, int number) : mFormat(format), mNumber(number) {}
    sSwitchLEDPanelName(const char *format, const char *word) : mFormat(format), mWord(word) {}

    // Builds the finished name on each call and returns it by value. A caller that needs a C
    // string has to keep the result alive while the pointer is in use.
    std::string Make() const
    {
        // A word takes precedence over a number, though no constructor sets both.
        if (mWord != nullptr)
            return SurfaceObjectNames::Name(mFormat, mWord);
        // Number 0 means that the format is already a whole name and is returned as it stands, so
        // members have to be numbered from 1. {N::VIEW_SWITCH, 3} goes through Name with 3.
        return mNumber != 0 ? SurfaceObjectNames::Name(mFormat, mNumber) : std::string(mFormat);
    }

    // Only the pointer is held, so the text has to outlive the tables. The same goes for mWord.
    const char *mFormat;
    int mNumber = 0;
    const char *mWord = nullptr;
};

// One row of a switch table. BuildPanelSwitches reads mKind first, and the kind decides which
// other fields count: single keys use flags, positions and labels, layer rows use positions and a
// bank, and groups use a name pattern or a bank. The helper functions below fill the struct by
// position, so a field added or moved here has to be added or moved in each of them.
struct sSwitchLEDPanelSwitch
{
    // Selects the branch in BuildPanelSwitches. That switch has no default, so a new kind without
    // its own case would build nothing and give no sign of it at run time.
    enum eKind : UBYTE
    {
        SWITCH,
        RADIO_GROUP,
        // Built as a cRotaryFnRadioSwitchMgr, to which the driver also keeps a direct pointer in
        // mEncoderFunctionManager.
        ENCODER_GROUP,
        LAYERS,     // a fader bank's six layer keys, from the first key's positions
        LAYER_GROUP // a fader bank's radio group of its layer keys
    };
    sSwitchLEDPanelName mName; // unused for LAYERS and LAYER_GROUP
    eKind mKind;
    // A combination of MOMENTARY, LATCHING, RADIO and INVERTED. It is read for the SWITCH kind
    // alone; layer keys get their own driver class and no flags.
    UBYTE mFlags;
    // Passed unchanged to cSwitchDriver. Only the 48V rows set it (25); the others leave it at 0.
    UBYTE mPressDelay;
    sSwitchLEDTriple mSwitch;
    // NONE for a key that has no LED in this row. Its light may still exist as a row of the LED
    // table, tied to the key there by mPair or by the routing pairs.
    sSwitchLEDTriple mLED;
    // A label registers the key with the diagnostics as one without an LED, so labels stand only
    // on rows whose LED is NONE. A null entry leaves the key out of that registration on that
    // model, but its driver is still built.
    const char *mLabel[3];
    UBYTE mCount;          // radio members; the bank of LAYERS and LAYER_GROUP
    const char *mPattern;  // radio members' names
    bool mMiddleBank;      // only on the models with a middle bank
};

// One row of an LED table, filled by position in Led, LedIds, Rgb, Routing and LayerPeaks, so its
// field order is bound to theirs. BuildPanelLEDs makes one driver from a LED or RGB_LED row and
// one for each layer from a LAYER_PEAKS row.
struct sSwitchLEDPanelLED
{
    enum eKind : UBYTE
    {
        LED,
        RGB_LED,
        LAYER_PEAKS // a fader bank's six layer peak LEDs, from the first one's position
    };
    sSwitchLEDPanelName mName; // unused for LAYER_PEAKS
    eKind mKind;
    sSwitchLEDTriple mLED;
    // The diagnostic id passed to the LED's driver, one for each model because the compact models
    // number some LEDs differently. It is -1 where the row assigns none.
    int mDiagnostic[3];
    // This ties a key to an LED that has a driver of its own. It serves the diagnostics only: the
    // switch driver is not told of this LED.
    sSwitchLEDTriple mPair; // a key tied to this LED; address 255: none
    // Set by Routing alone, which has one row in each LED table, so the page keys are registered
    // once per build.
    bool mRoutingPairs;     // the screen page keys' pairs follow this LED
    // The bank number for LAYER_PEAKS rows, used to make the names; 0 in the others.
    UBYTE mBank;
    bool mMiddleBank;
};

namespace SwitchLEDPanelMapsDetail
{
using tBits = sSwitchLEDBits;
using tTriple = sSwitchLEDTriple;
using tSwitch = sSwitchLEDPanelSwitch;
using tLED = sSwitchLEDPanelLED;
using tName = sSwitchLEDPanelName;
namespace N = SurfaceObjectNames;

// Has no bit of its own, so it cannot be tested with &. A key is momentary when the LATCHING bit
// is clear.
constexpr UBYTE MOMENTARY = 0;
constexpr UBYTE LATCHING = 1;
// Holds the LATCHING bit as well, giving 3, so a radio key is also built as latching. A test for
// radio has to compare the whole value: LATCHING | INVERTED is 5, and 5 & RADIO is 1, which is not
// zero but is not RADIO either.
constexpr UBYTE RADIO = 2 | LATCHING;
// A separate bit, so it can be joined to the others. The tables use it on the HPF, LPF and PEQ in
// keys, always together with LATCHING.
constexpr UBYTE INVERTED = 4;

// For keys without an LED and for group rows, which have no position at all. It differs from
// DUMMY_LED, which stands for an LED that other models have.
constexpr tBits NONE{cSwitchLEDUSBDriver::NO_LED, 0};
// Serves in two places: as the position of a key that the full-size panels lack (the width shift
// key) and as the pair of an LED that no key is tied to. As a position it still yields a switch
// driver, with mask 0.
constexpr tBits NO_SWITCH{255, 0};
// LayerBits recognises the dummy key by this byte together with mask 0x80, so a change to the
// dummy mask has to be carried over to that test.
constexpr tBits DUMMY_SWITCH{cSwitchLEDUSBDriver::DUMMY_SWITCH_BYTE, cSwitchLEDUSBDriver::DUMMY_SWITCH_MASK};
// The zero mask selects no bit of the dummy byte.
constexpr tBits DUMMY_LED{cSwitchLEDUSBDriver::DUMMY_LED_ADDRESS, 0};
// Equal in value to DUMMY_LED, but here the 0 picks the low nibble for an RGB LED and does not
// mean an empty mask.
constexpr tBits DUMMY_LOW{cSwitchLEDUSBDriver::DUMMY_LED_ADDRESS, 0};
constexpr tBits DUMMY_HIGH{cSwitchLEDUSBDriver::DUMMY_LED_ADDRESS, 1};

constexpr tBits B(UWORD address, UBYTE mask) { return tBits{address, mask}; }
// Two RGB LEDs share one address, one in each nibble. At address 27 of the full-size map, Low is
// upper rotary LED 1 and High is upper rotary LED 2.
constexpr tBits Low(UWORD address) { return tBits{address, 0}; }
constexpr tBits High(UWORD address) { return tBits{address, 1}; }
// For a control that sits in the same place on the whole family.
constexpr tTriple All(tBits bits) { return tTriple{{bits, bits, bits}}; }
// Full-size: the V4200's position, then the V6200's and V8200's.
constexpr tTriple Fs(tBits v4200, tBits others) { return tTriple{{v4200, others, others}}; }
// Compact: L1800, L2800, L3800.
constexpr tTriple Kx(tBits l1800, tBits l2800, tBits l3800) { return tTriple{{l1800, l2800, l3800}}; }
// Compact: the L1800 apart, the L2800 and L3800 alike.
constexpr tTriple K18(tBits l1800, tBits others) { return tTriple{{l1800, others, others}}; }
// Compact: the L3800 apart, the L1800 and L2800 alike.
constexpr tTriple K38(tBits others, tBits l3800) { return tTriple{{others, others, l3800}}; }

// The one label goes to all three models; KeyLabels is for keys whose label differs or is missing
// on some. The defaults describe a key with no LED, no label and no press delay.
tSwitch Key(tName name, UBYTE flags, tTriple position, tTriple led = All(NONE), const char *label = nullptr,
            UBYTE delay = 0)
{
    return tSwitch{name, tSwitch::SWITCH, flags, delay, position, led, {label, label, label}, 0, nullptr, false};
}
// Used where the models word a label differently ("View" against "View (right)") or where one of
// them should not register the key, which then gets a null label for that model.
tSwitch KeyLabels(tName name, UBYTE flags, tTriple position, tTriple led, const char *l1800,
                  const char *l2800, const char *l3800)
{
    return tSwitch{name, tSwitch::SWITCH, flags, 0, position, led, {l1800, l2800, l3800}, 0, nullptr, false};
}
// A radio group has no switch or LED position. It carries the manager's name, the members' name
// format and their number, and the keys themselves are separate rows.
tSwitch Group(const char *name, const char *pattern, UBYTE count, bool middle = false)
{
    return tSwitch{name, tSwitch::RADIO_GROUP, 0, 0, All(NONE), All(NONE), {}, count, pattern, middle};
}
// Takes no arguments because a surface has a single encoder function group; its name, pattern and
// size are fixed here.
tSwitch EncoderGroup()
{
    return tSwitch{N::ENCODER_FUNCTION_SWITCH_MANAGER,
                   tSwitch::ENCODER_GROUP,
                   0,
                   0,
                   All(NONE),
                   All(NONE),
                   {},
                   N::CHANNEL_ROTARY_FUNCTIONS,
                   N::ENCODER_FUNCTION_SWITCH,
                   false};
}
// Gives just the first key's position and the first LED's. BuildPanelSwitches derives the other
// layers with LayerBits, so a bank whose keys do not follow that run of bits cannot be described
// by this row. The bank number travels in mCount.
tSwitch Layers(UBYTE bank, tTriple first, tTriple firstLED, bool middle = false)
{
    return tSwitch{N::FADER_BANK_LAYER_SWITCH, tSwitch::LAYERS, 0, 0, first, firstLED, {}, bank, nullptr, middle};
}
// The builder makes the names of the manager and of its members from the bank number in mCount.
// `middle` has to match that of the bank's Layers row, or the group would be built without its
// keys or the keys without their group.
tSwitch LayerGroup(UBYTE bank, bool middle = false)
{
    return tSwitch{N::FADER_BANK_RADIO_SWITCH_MANAGER,
                   tSwitch::LAYER_GROUP,
                   0,
                   0,
                   All(NONE),
                   All(NONE),
                   {},
                   bank,
                   N::FADER_BANK_LAYER_SWITCH,
                   middle};
}

// One diagnostic id for all models. `pair` names the key that the diagnostics should show together
// with this LED.
tLED Led(tName name, tTriple position, int diagnostic = -1, tTriple pair = All(NO_SWITCH))
{
    return tLED{name, tLED::LED, position, {diagnostic, diagnostic, diagnostic}, pair, false, 0, false};
}
// As Led, for an LED whose diagnostic id is not the same on the three models.
tLED LedIds(tName name, tTriple position, int l1800, int l2800, int l3800, tTriple pair = All(NO_SWITCH))
{
    return tLED{name, tLED::LED, position, {l1800, l2800, l3800}, pair, false, 0, false};
}
// The position has to come from Low or High (or their dummies), since its mask is read as a nibble
// choice and not as a bit.
tLED Rgb(tName name, tTriple position, int l1800, int l2800, int l3800)
{
    return tLED{name, tLED::RGB_LED, position, {l1800, l2800, l3800}, All(NO_SWITCH), false, 0, false};
}
tLED Routing(tTriple position)
{
    return tLED{N::ROUTING_LED, tLED::LED, position, {-1, -1, -1}, All(NO_SWITCH), true, 0, false};
}
// Gives the first LED only, as Layers does for the keys. The layer peaks get no diagnostic id.
tLED LayerPeaks(UBYTE bank, tTriple first, bool middle = false)
{
    return tLED{N::FADER_BANK_LAYER_PEAK_LED, tLED::LAYER_PEAKS, first, {-1, -1, -1}, All(NO_SWITCH), false, bank,
                middle};
}

// Rows are built from top to bottom, and a group stands after the keys it names, so their drivers
// have already been added when its manager is made; keep that order. Banks 1 and 2 share byte 33
// on the V4200 column, which does no harm because bank 2 is marked as a middle bank and skipped on
// that model. Encoder function key 7 is on bit 7, not on bit 6, so its mask does not follow from
// the key number.
const tSwitch FULL_SIZE_SWITCHES[] = {
    Key(N::SWITCH_48V, LATCHING, All(B(11, 0x01)), All(B(22, 0x01)), nullptr, 25),
    Key(N::PAD_SWITCH, LATCHING, All(B(11, 0x02)), All(B(22, 0x08))),
    Key(N::POLARITY_SWITCH, LATCHING, All(B(11, 0x04)), All(B(22, 0x10))),
    Key(N::HPF_IN_SWITCH, LATCHING | INVERTED, All(B(11, 0x08)), All(B(22, 0x40))),
    Key(N::LPF_IN_SWITCH, LATCHING | INVERTED, All(B(11, 0x10)), All(B(21, 0x01))),
    Key(N::INSERT_IN_SWITCH, LATCHING, All(B(11, 0x20))),
    Key(N::LIBRARIES_SWITCH, LATCHING, All(B(11, 0x40)), All(B(21, 0x10))),
    Key(N::SETUP_SWITCH, LATCHING, All(B(11, 0x80)), All(NONE), "Setup"),
    Key(N::LISTEN_SWITCH, LATCHING, All(B(10, 0x01)), All(NONE), "Listen"),
    Key(N::WIDTH_SHIFT_SWITCH, MOMENTARY, All(NO_SWITCH)),
    Key(N::PEQ_IN_SWITCH, LATCHING | INVERTED, All(B(10, 0x02)), All(B(21, 0x20))),
    Key(N::PROCESSING_HELP_SWITCH, LATCHING, All(B(8, 0x40)), All(B(28, 0x80))),
    Key(N::PROCESSING_SOFT_UPPER_IN_SWITCH, MOMENTARY, All(B(8, 0x08))),
    Key(N::PROCESSING_SOFT_LOWER_IN_SWITCH, MOMENTARY, All(B(8, 0x10))),
    Key(N::PROCESSING_VIEW_SWITCH, MOMENTARY, All(B(8, 0x20)), All(NONE), "View (left)"),
    Key({N::PROCESSING_EAST_PAGE_SWITCH, 1}, RADIO, All(B(8, 0x02)), All(B(28, 0x01))),
    Key({N::PROCESSING_EAST_PAGE_SWITCH, 2}, RADIO, All(B(8, 0x80)), All(B(28, 0x02))),
    Key({N::PROCESSING_EAST_PAGE_SWITCH, 3}, RADIO, All(B(8, 0x04)), All(B(28, 0x04))),
    Group(N::PROCESSING_EAST_PAGE_SWITCH_MANAGER, N::PROCESSING_EAST_PAGE_SWITCH, N::EAST_PAGES),
    Key(N::SETTINGS_HELP_SWITCH, LATCHING, All(B(1, 0x40)), All(B(18, 0x80))),
    Key(N::SETTINGS_SOFT_UPPER_IN_SWITCH, MOMENTARY, All(B(1, 0x08))),
    Key(N::SETTINGS_SOFT_LOWER_IN_SWITCH, MOMENTARY, All(B(1, 0x10))),
    Key(N::SETTINGS_VIEW_SWITCH, MOMENTARY, All(B(1, 0x20)), All(NONE), "View (right)"),
    Key({N::SETTINGS_EAST_PAGE_SWITCH, 1}, RADIO, All(B(1, 0x02)), All(B(18, 0x01))),
    Key({N::SETTINGS_EAST_PAGE_SWITCH, 2}, RADIO, All(B(1, 0x80)), All(B(18, 0x02))),
    Key({N::SETTINGS_EAST_PAGE_SWITCH, 3}, RADIO, All(B(1, 0x04)), All(B(18, 0x04))),
    Group(N::SETTINGS_EAST_PAGE_SWITCH_MANAGER, N::SETTINGS_EAST_PAGE_SWITCH, N::EAST_PAGES),
    Key(N::METERS_SWITCH, MOMENTARY, All(B(4, 0x01))),
    Key(N::FX_SWITCH, MOMENTARY, All(B(4, 0x02))),
    Key(N::IO_SWITCH, MOMENTARY, All(B(4, 0x04))),
    Key(N::SCENES_SWITCH, MOMENTARY, All(B(4, 0x08))),
    Key(N::GANGING_SWITCH, MOMENTARY, All(B(4, 0x10))),
    Key(N::SETUP_VODAZUV_SWITCH, MOMENTARY, All(B(4, 0x20))),
    Key(N::SETUP_SURFACE_SWITCH, MOMENTARY, All(B(4, 0x40))),
    Key(N::SETUP_UTILITY_SWITCH, MOMENTARY, All(B(4, 0x80))),
    Key(N::PROCESSING_SWITCH, MOMENTARY, All(B(3, 0x02))),
    Key(N::ROUTING_SWITCH, MOMENTARY, All(B(3, 0x01))),
    Key(N::PAFL_CLEAR_SWITCH, MOMENTARY, All(B(3, 0x04)), All(NONE), "PAFL Clear"),
    Key(N::TALK_ASSIGN_LEVEL_SWITCH, LATCHING, All(B(3, 0x08)), All(NONE), "Talk Assign"),
    Key(N::TALK_SWITCH, LATCHING, All(B(3, 0x10)), All(B(19, 0x20))),
    Key(N::HOME_SWITCH, MOMENTARY, All(B(3, 0x20)), All(NONE), "Home"),
    Key(N::STORE_SWITCH, MOMENTARY, All(B(2, 0x01)), All(NONE), "Store"),
    Key(N::INSERT_NEW_SWITCH, MOMENTARY, All(B(2, 0x02)), All(NONE), "New"),
    Key(N::UPDATE_SWITCH, MOMENTARY, All(B(2, 0x04)), All(NONE), "Update"),
    Key(N::PREVIOUS_SWITCH, MOMENTARY, All(B(2, 0x08)), All(NONE), "Prev"),
    Key(N::NEXT_SWITCH, MOMENTARY, All(B(2, 0x10)), All(NONE), "Next"),
    Key(N::GO_SWITCH, LATCHING, All(B(2, 0x20)), All(NONE), "Go"),
    Key({N::VIEW_SWITCH, 1}, RADIO, Fs(B(15, 0x04), B(23, 0x04)), All(B(30, 0x04))),
    Key({N::VIEW_SWITCH, 2}, RADIO, Fs(B(15, 0x08), B(23, 0x08)), All(B(30, 0x08))),
    Key({N::VIEW_SWITCH, 3}, RADIO, Fs(B(15, 0x10), B(23, 0x10)), All(B(30, 0x10))),
    Key({N::VIEW_SWITCH, 4}, RADIO, Fs(B(15, 0x20), B(23, 0x20)), All(B(30, 0x20))),
    Group(N::VIEW_SWITCH_MANAGER, N::VIEW_SWITCH, N::VIEW_SWITCHES),
    Key({N::ENCODER_FUNCTION_SWITCH, 1}, LATCHING, All(B(35, 0x01)), All(B(42, 0x01))),
    Key({N::ENCODER_FUNCTION_SWITCH, 2}, LATCHING, All(B(35, 0x02)), All(B(42, 0x02))),
    Key({N::ENCODER_FUNCTION_SWITCH, 3}, LATCHING, All(B(35, 0x04)), All(B(42, 0x04))),
    Key({N::ENCODER_FUNCTION_SWITCH, 4}, LATCHING, All(B(35, 0x08)), All(B(42, 0x08))),
    Key({N::ENCODER_FUNCTION_SWITCH, 5}, LATCHING, All(B(35, 0x10)), All(B(42, 0x10))),
    Key({N::ENCODER_FUNCTION_SWITCH, 6}, LATCHING, All(B(35, 0x20)), All(B(42, 0x20))),
    Key({N::ENCODER_FUNCTION_SWITCH, 7}, LATCHING, All(B(35, 0x80)), All(B(42, 0x80))),
    EncoderGroup(),
    Key(N::LEFT_PRE_POST_SWITCH, LATCHING, Fs(B(13, 0x01), B(21, 0x01)), All(NONE), "Pre (left)"),
    Key(N::LEFT_ASSIGN_SWITCH, LATCHING, Fs(B(13, 0x02), B(21, 0x02)), All(NONE), "Assign (left)"),
    Key(N::MIDDLE_PRE_POST_SWITCH, LATCHING, All(B(33, 0x01)), All(NONE), "Pre (right)"),
    Key(N::MIDDLE_ASSIGN_SWITCH, LATCHING, All(B(33, 0x02)), All(NONE), "Assign (right)"),
    Layers(1, Fs(B(33, 0x04), B(21, 0x04)), Fs(B(44, 0x04), B(32, 0x04))),
    LayerGroup(1),
    Layers(2, All(B(33, 0x04)), All(B(44, 0x04)), true),
    LayerGroup(2, true),
    Layers(3, All(B(45, 0x10)), All(B(63, 0x04))),
    LayerGroup(3),
    Key(N::COPY_SWITCH, LATCHING, Fs(B(13, 0x04), B(20, 0x01)), All(NONE), "Copy"),
    Key(N::PASTE_SWITCH, LATCHING, Fs(B(13, 0x08), B(20, 0x02)), All(NONE), "Paste"),
    Key(N::RESET_SWITCH, LATCHING, Fs(B(13, 0x10), B(20, 0x04)), All(NONE), "Reset"),
    Key(N::SAFES_SWITCH, LATCHING, All(B(32, 0x01)), All(NONE), "Safes"),
    Key(N::FREEZE_IN_LAYERS_SWITCH, LATCHING, All(B(32, 0x02)), All(NONE), "Freeze"),
    Key(N::GEQ_FADER_FLIP_SWITCH, MOMENTARY, All(B(32, 0x04)), All(NONE), "GEQ"),
};

// Entries alternate: a key's switch position, then the LED that belongs to it. The ten pairs
// repeat positions found in the switch and LED tables above and below, so a key or LED moved there
// has to be moved here too. The LEDs do not simply follow the keys' bits: key 4/0x80 goes with LED
// 19/0x01, because 20/0x80 belongs to the routing key 3/0x01.
const tBits FULL_SIZE_ROUTING_PAIRS[] = {
    B(4, 0x01), B(20, 0x01), B(4, 0x02), B(20, 0x02), B(4, 0x04), B(20, 0x04), B(4, 0x08), B(20, 0x08),
    B(4, 0x10), B(20, 0x10), B(4, 0x20), B(20, 0x20), B(4, 0x40), B(20, 0x40), B(4, 0x80), B(19, 0x01),
    B(3, 0x02), B(19, 0x02), B(3, 0x01), B(20, 0x80)};
// Same layout and same length as the full-size list, since one loop reads either of them. Here
// each LED has the same bit as its key: byte 4 goes with address 22, byte 3 with address 21.
const tBits COMPACT_ROUTING_PAIRS[] = {
    B(4, 0x01), B(22, 0x01), B(4, 0x02), B(22, 0x02), B(4, 0x04), B(22, 0x04), B(4, 0x08), B(22, 0x08),
    B(4, 0x10), B(22, 0x10), B(4, 0x20), B(22, 0x20), B(4, 0x40), B(22, 0x40), B(4, 0x80), B(22, 0x80),
    B(3, 0x02), B(21, 0x02), B(3, 0x01), B(21, 0x01)};

// The diagnostic ids run from 0 to 29 and each occurs once. The LEDs of the insert and soft keys
// name their key as a pair, because the rows of those keys carry no LED. The page LEDs, from
// meters to processing, have no pair here: the Routing row registers them all together.
const tLED FULL_SIZE_LEDS[] = {
    Led(N::PREAMP_PEAK_LED, All(B(22, 0x02))),
    Led(N::INSERT_IN_SWITCH_LED, All(B(21, 0x08)), -1, All(B(11, 0x20))),
    Led(N::INSERT_ASSIGNED_LED, All(B(21, 0x04))),
    Led(N::PEQ_PEAK_LED, All(B(23, 0x80))),
    Led(N::PROCESSING_SOFT_UPPER_IN_LED, All(B(28, 0x10)), -1, All(B(8, 0x08))),
    Led(N::PROCESSING_SOFT_UPPER_PEAK_LED, All(B(28, 0x08))),
    Led(N::PROCESSING_SOFT_LOWER_IN_LED, All(B(28, 0x40)), -1, All(B(8, 0x10))),
    Led(N::PROCESSING_SOFT_LOWER_PEAK_LED, All(B(28, 0x20))),
    Rgb({N::PROCESSING_SOFT_UPPER_ROTARY_LED, 1}, All(Low(27)), 10, 10, 10),
    Rgb({N::PROCESSING_SOFT_UPPER_ROTARY_LED, 2}, All(High(27)), 11, 11, 11),
    Rgb({N::PROCESSING_SOFT_UPPER_ROTARY_LED, 3}, All(Low(26)), 12, 12, 12),
    Rgb({N::PROCESSING_SOFT_LOWER_ROTARY_LED, 1}, All(High(26)), 13, 13, 13),
    Rgb({N::PROCESSING_SOFT_LOWER_ROTARY_LED, 2}, All(Low(25)), 7, 7, 7),
    Rgb({N::PROCESSING_SOFT_LOWER_ROTARY_LED, 3}, All(High(25)), 8, 8, 8),
    Led(N::SETTINGS_SOFT_UPPER_IN_LED, All(B(18, 0x10)), -1, All(B(1, 0x08))),
    Led(N::SETTINGS_SOFT_UPPER_PEAK_LED, All(B(18, 0x08))),
    Led(N::SETTINGS_SOFT_LOWER_IN_LED, All(B(18, 0x40)), -1, All(B(1, 0x10))),
    Led(N::SETTINGS_SOFT_LOWER_PEAK_LED, All(B(18, 0x20))),
    Rgb({N::SETTINGS_SOFT_UPPER_ROTARY_LED, 1}, All(Low(17)), 3, 3, 3),
    Rgb({N::SETTINGS_SOFT_UPPER_ROTARY_LED, 2}, All(High(17)), 4, 4, 4),
    Rgb({N::SETTINGS_SOFT_UPPER_ROTARY_LED, 3}, All(Low(16)), 5, 5, 5),
    Rgb({N::SETTINGS_SOFT_LOWER_ROTARY_LED, 1}, All(High(16)), 6, 6, 6),
    Rgb({N::SETTINGS_SOFT_LOWER_ROTARY_LED, 2}, All(Low(15)), 0, 0, 0),
    Rgb({N::SETTINGS_SOFT_LOWER_ROTARY_LED, 3}, All(High(15)), 1, 1, 1),
    Led(N::METERS_LED, All(B(20, 0x01))),
    Led(N::FX_LED, All(B(20, 0x02))),
    Led(N::IO_LED, All(B(20, 0x04))),
    Led(N::SCENES_LED, All(B(20, 0x08))),
    Led(N::GANGING_LED, All(B(20, 0x10))),
    Led(N::SETUP_VODAZUV_LED, All(B(20, 0x20))),
    Led(N::SETUP_SURFACE_LED, All(B(20, 0x40))),
    Led(N::SETUP_UTILITY_LED, All(B(19, 0x01))),
    Led(N::PROCESSING_LED, All(B(19, 0x02))),
    Routing(All(B(20, 0x80))),
    Led(N::PROCESSING_TFT_LED, All(B(29, 0x01)), 9),
    Led(N::SETTINGS_TFT_LED, All(B(19, 0x04)), 2),
    Led(N::TALK_ACTIVE_LED, All(B(19, 0x10))),
    Led(N::AUTO_LED, All(B(19, 0x40))),
    LayerPeaks(1, Fs(B(43, 0x04), B(31, 0x04))),
    LayerPeaks(2, All(B(43, 0x04)), true),
    LayerPeaks(3, All(B(62, 0x04))),
    Led(N::PAFL_LEFT_PEAK_LED, All(B(12, 0x80))),
    Led(N::PAFL_RIGHT_PEAK_LED, All(B(9, 0x80))),
    Led(N::PAFL_MONO_PEAK_LED, All(B(6, 0x80))),
    Led(N::PAFL_LED, All(B(19, 0x08))),
    Led(N::PREAMP_GAIN_ROTARY_LED, All(B(22, 0x04)), 26),
    Led(N::PREAMP_TRIM_ROTARY_LED, All(B(22, 0x20)), 27),
    Led(N::HPF_FREQ_ROTARY_LED, All(B(22, 0x80)), 28),
    Led(N::LPF_FREQ_ROTARY_LED, All(B(21, 0x02)), 29),
    Led({N::PEQ_GAIN_ROTARY_LED, N::PEQ_BANDS[0]}, All(B(24, 0x02)), 23),
    Led({N::PEQ_FREQ_ROTARY_LED, N::PEQ_BANDS[0]}, All(B(24, 0x04)), 24),
    Led({N::PEQ_WIDTH_ROTARY_LED, N::PEQ_BANDS[0]}, All(B(24, 0x01)), 22),
    Led({N::PEQ_GAIN_ROTARY_LED, N::PEQ_BANDS[1]}, All(B(24, 0x20)), 18),
    Led({N::PEQ_FREQ_ROTARY_LED, N::PEQ_BANDS[1]}, All(B(24, 0x40)), 19),
    Led({N::PEQ_WIDTH_ROTARY_LED, N::PEQ_BANDS[1]}, All(B(24, 0x10)), 25),
    Led({N::PEQ_GAIN_ROTARY_LED, N::PEQ_BANDS[2]}, All(B(23, 0x02)), 21),
    Led({N::PEQ_FREQ_ROTARY_LED, N::PEQ_BANDS[2]}, All(B(23, 0x04)), 14),
    Led({N::PEQ_WIDTH_ROTARY_LED, N::PEQ_BANDS[2]}, All(B(23, 0x01)), 20),
    Led({N::PEQ_GAIN_ROTARY_LED, N::PEQ_BANDS[3]}, All(B(23, 0x20)), 16),
    Led({N::PEQ_FREQ_ROTARY_LED, N::PEQ_BANDS[3]}, All(B(23, 0x40)), 17),
    Led({N::PEQ_WIDTH_ROTARY_LED, N::PEQ_BANDS[3]}, All(B(23, 0x10)), 15),
};

// The compact panels have one set of soft keys and page keys, at byte 16. On the L1800 and L2800
// it acts as the settings set, on the L3800 as the processing set, so the same position appears
// under both names and the other name gets the dummy. Rows for absent controls are kept so that a
// driver of that name still exists. There is no bank 2, and on the L1800 bank 3 is a dummy.
const tSwitch COMPACT_SWITCHES[] = {
    Key(N::SWITCH_48V, LATCHING, All(DUMMY_SWITCH), All(DUMMY_LED), nullptr, 25),
    Key(N::PAD_SWITCH, LATCHING, All(B(11, 0x80)), All(DUMMY_LED)),
    Key(N::POLARITY_SWITCH, LATCHING, All(DUMMY_SWITCH), All(DUMMY_LED)),
    Key(N::HPF_IN_SWITCH, LATCHING | INVERTED, All(DUMMY_SWITCH), All(DUMMY_LED)),
    Key(N::LPF_IN_SWITCH, LATCHING | INVERTED, All(DUMMY_SWITCH), All(DUMMY_LED)),
    Key(N::INSERT_IN_SWITCH, LATCHING, All(B(12, 0x01))),
    Key(N::LIBRARIES_SWITCH, LATCHING, All(B(12, 0x02)), All(B(30, 0x04))),
    Key(N::SETUP_SWITCH, LATCHING, All(B(12, 0x04)), All(NONE), "Setup"),
    Key(N::LISTEN_SWITCH, LATCHING, All(B(12, 0x08)), All(NONE), "Listen"),
    Key(N::WIDTH_SHIFT_SWITCH, MOMENTARY, All(B(13, 0x08)), All(NONE), "Width"),
    Key(N::PEQ_IN_SWITCH, LATCHING | INVERTED, All(B(13, 0x01)), All(B(30, 0x10))),
    Key(N::PROCESSING_SOFT_UPPER_IN_SWITCH, MOMENTARY, K38(DUMMY_SWITCH, B(16, 0x08))),
    Key(N::PROCESSING_SOFT_LOWER_IN_SWITCH, MOMENTARY, K38(DUMMY_SWITCH, B(16, 0x10))),
    Key({N::PROCESSING_EAST_PAGE_SWITCH, 1}, RADIO, K38(DUMMY_SWITCH, B(16, 0x02)), K38(DUMMY_LED, B(26, 0x01))),
    Key({N::PROCESSING_EAST_PAGE_SWITCH, 2}, RADIO, K38(DUMMY_SWITCH, B(16, 0x80)), K38(DUMMY_LED, B(26, 0x02))),
    Key({N::PROCESSING_EAST_PAGE_SWITCH, 3}, RADIO, K38(DUMMY_SWITCH, B(16, 0x04)), K38(DUMMY_LED, B(26, 0x04))),
    Key(N::SETTINGS_SOFT_UPPER_IN_SWITCH, MOMENTARY, K38(B(16, 0x08), DUMMY_SWITCH)),
    Key(N::SETTINGS_SOFT_LOWER_IN_SWITCH, MOMENTARY, K38(B(16, 0x10), DUMMY_SWITCH)),
    Key({N::SETTINGS_EAST_PAGE_SWITCH, 1}, RADIO, K38(B(16, 0x02), DUMMY_SWITCH), K38(B(26, 0x01), DUMMY_LED)),
    Key({N::SETTINGS_EAST_PAGE_SWITCH, 2}, RADIO, K38(B(16, 0x80), DUMMY_SWITCH), K38(B(26, 0x02), DUMMY_LED)),
    Key({N::SETTINGS_EAST_PAGE_SWITCH, 3}, RADIO, K38(B(16, 0x04), DUMMY_SWITCH), K38(B(26, 0x04), DUMMY_LED)),
    Key(N::PROCESSING_HELP_SWITCH, LATCHING, K38(DUMMY_SWITCH, B(13, 0x04)), K38(DUMMY_LED, B(30, 0x20))),
    KeyLabels(N::PROCESSING_VIEW_SWITCH, MOMENTARY, K38(DUMMY_SWITCH, B(13, 0x02)), All(NONE), nullptr, nullptr,
              "View (left)"),
    Key(N::SETTINGS_HELP_SWITCH, LATCHING, K38(B(13, 0x04), B(5, 0x02)), K38(B(30, 0x20), B(21, 0x40))),
    KeyLabels(N::SETTINGS_VIEW_SWITCH, MOMENTARY, K38(B(13, 0x02), B(5, 0x01)), All(NONE), "View", "View",
              "View (right)"),
    Group(N::PROCESSING_EAST_PAGE_SWITCH_MANAGER, N::PROCESSING_EAST_PAGE_SWITCH, N::EAST_PAGES),
    Group(N::SETTINGS_EAST_PAGE_SWITCH_MANAGER, N::SETTINGS_EAST_PAGE_SWITCH, N::EAST_PAGES),
    Key(N::METERS_SWITCH, MOMENTARY, All(B(4, 0x01))),
    Key(N::FX_SWITCH, MOMENTARY, All(B(4, 0x02))),
    Key(N::IO_SWITCH, MOMENTARY, All(B(4, 0x04))),
    Key(N::SCENES_SWITCH, MOMENTARY, All(B(4, 0x08))),
    Key(N::GANGING_SWITCH, MOMENTARY, All(B(4, 0x10))),
    Key(N::SETUP_VODAZUV_SWITCH, MOMENTARY, All(B(4, 0x20))),
    Key(N::SETUP_SURFACE_SWITCH, MOMENTARY, All(B(4, 0x40))),
    Key(N::SETUP_UTILITY_SWITCH, MOMENTARY, All(B(4, 0x80))),
    Key(N::PROCESSING_SWITCH, MOMENTARY, All(B(3, 0x02))),
    Key(N::ROUTING_SWITCH, MOMENTARY, All(B(3, 0x01))),
    Key(N::PAFL_CLEAR_SWITCH, MOMENTARY, All(B(3, 0x04)), All(NONE), "PAFL Clear"),
    Key(N::TALK_ASSIGN_LEVEL_SWITCH, LATCHING, All(B(3, 0x08)), All(NONE), "Talk Assign"),
    Key(N::TALK_SWITCH, LATCHING, All(B(3, 0x10)), All(B(21, 0x20))),
    Key(N::HOME_SWITCH, MOMENTARY, All(B(12, 0x10)), All(NONE), "Home"),
    Key(N::STORE_SWITCH, MOMENTARY, All(DUMMY_SWITCH)),
    Key(N::INSERT_NEW_SWITCH, MOMENTARY, All(DUMMY_SWITCH)),
    Key(N::UPDATE_SWITCH, MOMENTARY, All(DUMMY_SWITCH)),
    KeyLabels(N::PREVIOUS_SWITCH, MOMENTARY, All(B(5, 0x10)), All(NONE), nullptr, "Prev", "Prev"),
    KeyLabels(N::NEXT_SWITCH, MOMENTARY, All(B(5, 0x20)), All(NONE), nullptr, "Next", "Next"),
    KeyLabels(N::GO_SWITCH, LATCHING, All(B(5, 0x40)), All(NONE), nullptr, "Go", "Go"),
    Key({N::VIEW_SWITCH, 1}, RADIO, K18(B(40, 0x01), B(28, 0x01)), K18(B(44, 0x01), B(31, 0x01))),
    Key({N::VIEW_SWITCH, 2}, RADIO, K18(B(40, 0x02), B(28, 0x02)), K18(B(44, 0x02), B(31, 0x02))),
    Key({N::VIEW_SWITCH, 3}, RADIO, K18(B(40, 0x04), B(28, 0x04)), K18(B(44, 0x04), B(31, 0x04))),
    Key({N::VIEW_SWITCH, 4}, RADIO, K18(B(40, 0x08), B(28, 0x08)), K18(B(44, 0x08), B(31, 0x08))),
    Group(N::VIEW_SWITCH_MANAGER, N::VIEW_SWITCH, N::VIEW_SWITCHES),
    Key({N::ENCODER_FUNCTION_SWITCH, 1}, LATCHING, K18(B(38, 0x01), B(40, 0x01)), K18(B(45, 0x01), B(43, 0x01))),
    Key({N::ENCODER_FUNCTION_SWITCH, 2}, LATCHING, K18(B(38, 0x02), B(40, 0x02)), K18(B(45, 0x02), B(43, 0x02))),
    Key({N::ENCODER_FUNCTION_SWITCH, 3}, LATCHING, K18(B(38, 0x04), B(40, 0x04)), K18(B(45, 0x04), B(43, 0x04))),
    Key({N::ENCODER_FUNCTION_SWITCH, 4}, LATCHING, K18(B(38, 0x08), B(40, 0x08)), K18(B(45, 0x08), B(43, 0x08))),
    Key({N::ENCODER_FUNCTION_SWITCH, 5}, LATCHING, K18(B(38, 0x10), B(40, 0x10)), K18(B(45, 0x10), B(43, 0x10))),
    Key({N::ENCODER_FUNCTION_SWITCH, 6}, LATCHING, K18(B(38, 0x20), B(40, 0x20)), K18(B(45, 0x20), B(43, 0x20))),
    Key({N::ENCODER_FUNCTION_SWITCH, 7}, LATCHING, K18(B(38, 0x40), B(40, 0x80)), K18(B(45, 0x40), B(43, 0x80))),
    EncoderGroup(),
    KeyLabels(N::LEFT_PRE_POST_SWITCH, LATCHING, K18(DUMMY_SWITCH, B(26, 0x01)), All(NONE), nullptr, "Pre (left)",
              "Pre (left)"),
    KeyLabels(N::LEFT_ASSIGN_SWITCH, LATCHING, K18(DUMMY_SWITCH, B(26, 0x02)), All(NONE), nullptr, "Assign (left)",
              "Assign (left)"),
    KeyLabels(N::MIDDLE_PRE_POST_SWITCH, LATCHING, K18(B(8, 0x01), B(38, 0x01)), All(NONE), "Pre", "Pre (right)",
              "Pre (right)"),
    KeyLabels(N::MIDDLE_ASSIGN_SWITCH, LATCHING, K18(B(8, 0x02), B(38, 0x02)), All(NONE), "Assign",
              "Assign (right)", "Assign (right)"),
    Layers(1, K18(B(8, 0x04), B(38, 0x04)), K18(B(6, 0x04), B(45, 0x04))),
    LayerGroup(1),
    Layers(3, K18(DUMMY_SWITCH, B(8, 0x04)), K18(DUMMY_LED, B(6, 0x04))),
    LayerGroup(3),
    Key(N::COPY_SWITCH, LATCHING, K18(B(38, 0x80), B(25, 0x01)), All(NONE), "Copy"),
    Key(N::PASTE_SWITCH, LATCHING, K18(B(37, 0x01), B(25, 0x02)), All(NONE), "Paste"),
    Key(N::RESET_SWITCH, LATCHING, K18(B(37, 0x02), B(25, 0x04)), All(NONE), "Reset"),
    Key(N::SAFES_SWITCH, LATCHING, K18(B(37, 0x04), B(37, 0x01)), All(NONE), "Safes"),
    Key(N::FREEZE_IN_LAYERS_SWITCH, LATCHING, K18(B(37, 0x08), B(37, 0x02)), All(NONE), "Freeze"),
    Key(N::GEQ_FADER_FLIP_SWITCH, MOMENTARY, K18(B(37, 0x10), B(37, 0x04)), All(NONE), "GEQ"),
};

// Follows the switch table: the soft-key LEDs at addresses 23 to 26 are settings LEDs on the L1800
// and L2800 and processing LEDs on the L3800. Where an LED is a dummy its pair is NO_SWITCH, so no
// key is registered with it. The ids moved with the LEDs: 10 to 15 belong to whichever set is
// present, and 0 and 1 are used on the L3800 only.
const tLED COMPACT_LEDS[] = {
    Led(N::PREAMP_PEAK_LED, All(DUMMY_LED)),
    Led(N::INSERT_IN_SWITCH_LED, All(B(30, 0x02)), -1, All(B(12, 0x01))),
    Led(N::INSERT_ASSIGNED_LED, All(B(30, 0x01))),
    Led(N::PEQ_PEAK_LED, All(B(30, 0x08))),
    Led(N::METERS_LED, All(B(22, 0x01))),
    Led(N::FX_LED, All(B(22, 0x02))),
    Led(N::IO_LED, All(B(22, 0x04))),
    Led(N::SCENES_LED, All(B(22, 0x08))),
    Led(N::GANGING_LED, All(B(22, 0x10))),
    Led(N::SETUP_VODAZUV_LED, All(B(22, 0x20))),
    Led(N::SETUP_SURFACE_LED, All(B(22, 0x40))),
    Led(N::SETUP_UTILITY_LED, All(B(22, 0x80))),
    Led(N::PROCESSING_LED, All(B(21, 0x02))),
    Routing(All(B(21, 0x01))),
    Led(N::PROCESSING_SOFT_UPPER_IN_LED, K38(DUMMY_LED, B(26, 0x10)), -1, K38(NO_SWITCH, B(16, 0x08))),
    Led(N::PROCESSING_SOFT_UPPER_PEAK_LED, K38(DUMMY_LED, B(26, 0x08))),
    Led(N::PROCESSING_SOFT_LOWER_IN_LED, K38(DUMMY_LED, B(26, 0x40)), -1, K38(NO_SWITCH, B(16, 0x10))),
    Led(N::PROCESSING_SOFT_LOWER_PEAK_LED, K38(DUMMY_LED, B(26, 0x20))),
    Led(N::SETTINGS_SOFT_UPPER_IN_LED, K38(B(26, 0x10), DUMMY_LED), -1, K38(B(16, 0x08), NO_SWITCH)),
    Led(N::SETTINGS_SOFT_UPPER_PEAK_LED, K38(B(26, 0x08), DUMMY_LED)),
    Led(N::SETTINGS_SOFT_LOWER_IN_LED, K38(B(26, 0x40), DUMMY_LED), -1, K38(B(16, 0x10), NO_SWITCH)),
    Led(N::SETTINGS_SOFT_LOWER_PEAK_LED, K38(B(26, 0x20), DUMMY_LED)),
    Rgb({N::PROCESSING_SOFT_UPPER_ROTARY_LED, 1}, K38(DUMMY_LOW, Low(25)), -1, -1, 12),
    Rgb({N::PROCESSING_SOFT_UPPER_ROTARY_LED, 2}, K38(DUMMY_HIGH, High(25)), -1, -1, 13),
    Rgb({N::PROCESSING_SOFT_UPPER_ROTARY_LED, 3}, K38(DUMMY_LOW, Low(24)), -1, -1, 14),
    Rgb({N::PROCESSING_SOFT_LOWER_ROTARY_LED, 1}, K38(DUMMY_HIGH, High(24)), -1, -1, 15),
    Rgb({N::PROCESSING_SOFT_LOWER_ROTARY_LED, 2}, K38(DUMMY_LOW, Low(23)), -1, -1, 10),
    Rgb({N::PROCESSING_SOFT_LOWER_ROTARY_LED, 3}, K38(DUMMY_HIGH, High(23)), -1, -1, 11),
    Rgb({N::SETTINGS_SOFT_UPPER_ROTARY_LED, 1}, K38(Low(25), DUMMY_LOW), 12, 12, -1),
    Rgb({N::SETTINGS_SOFT_UPPER_ROTARY_LED, 2}, K38(High(25), DUMMY_HIGH), 13, 13, -1),
    Rgb({N::SETTINGS_SOFT_UPPER_ROTARY_LED, 3}, K38(Low(24), DUMMY_LOW), 14, 14, -1),
    Rgb({N::SETTINGS_SOFT_LOWER_ROTARY_LED, 1}, K38(High(24), DUMMY_HIGH), 15, 15, -1),
    Rgb({N::SETTINGS_SOFT_LOWER_ROTARY_LED, 2}, K38(Low(23), DUMMY_LOW), 10, 10, -1),
    Rgb({N::SETTINGS_SOFT_LOWER_ROTARY_LED, 3}, K38(High(23), DUMMY_HIGH), 11, 11, -1),
    LedIds(N::PROCESSING_TFT_LED, K38(DUMMY_LED, B(27, 0x01)), -1, -1, 1),
    LedIds(N::SETTINGS_TFT_LED, K38(B(27, 0x01), B(21, 0x80)), -1, -1, 0),
    Led(N::TALK_ACTIVE_LED, All(B(21, 0x10))),
    Led(N::AUTO_LED, All(DUMMY_LED)),
    LayerPeaks(1, K18(B(5, 0x04), B(44, 0x04))),
    LayerPeaks(3, K18(DUMMY_LED, B(5, 0x04))),
    Led(N::PAFL_LEFT_PEAK_LED, All(B(7, 0x80))),
    Led(N::PAFL_RIGHT_PEAK_LED, All(B(10, 0x80))),
    Led(N::PAFL_MONO_PEAK_LED, All(B(13, 0x80))),
    Led(N::PAFL_LED, All(B(21, 0x08))),
    Led(N::PREAMP_GAIN_ROTARY_LED, All(DUMMY_LED)),
    Led(N::PREAMP_TRIM_ROTARY_LED, All(DUMMY_LED)),
    Led(N::HPF_FREQ_ROTARY_LED, All(DUMMY_LED)),
    Led(N::LPF_FREQ_ROTARY_LED, All(DUMMY_LED)),
    Led({N::PEQ_GAIN_ROTARY_LED, N::PEQ_BANDS[0]}, All(B(29, 0x01)), 6),
    Led({N::PEQ_FREQ_ROTARY_LED, N::PEQ_BANDS[0]}, All(B(29, 0x02)), 7),
    Led({N::PEQ_WIDTH_ROTARY_LED, N::PEQ_BANDS[0]}, All(B(29, 0x04))),
    Led({N::PEQ_GAIN_ROTARY_LED, N::PEQ_BANDS[1]}, All(B(29, 0x10)), 8),
    Led({N::PEQ_FREQ_ROTARY_LED, N::PEQ_BANDS[1]}, All(B(29, 0x20)), 9),
    Led({N::PEQ_WIDTH_ROTARY_LED, N::PEQ_BANDS[1]}, All(B(29, 0x40))),
    Led({N::PEQ_GAIN_ROTARY_LED, N::PEQ_BANDS[2]}, All(B(28, 0x01)), 2),
    Led({N::PEQ_FREQ_ROTARY_LED, N::PEQ_BANDS[2]}, All(B(28, 0x02)), 3),
    Led({N::PEQ_WIDTH_ROTARY_LED, N::PEQ_BANDS[2]}, All(B(28, 0x04))),
    Led({N::PEQ_GAIN_ROTARY_LED, N::PEQ_BANDS[3]}, All(B(28, 0x10)), 4),
    Led({N::PEQ_FREQ_ROTARY_LED, N::PEQ_BANDS[3]}, All(B(28, 0x20)), 5),
    Led({N::PEQ_WIDTH_ROTARY_LED, N::PEQ_BANDS[3]}, All(B(28, 0x40))),
};

// Layer key `layer` (0 to 5) from the first key's bits: the bit moves up
// and continues at bit 0 of the byte below. A dummy stays where it is.
tBits LayerBits(tBits first, int layer)
{
    // A dummy has to be returned before the loop. Its key bit 0x80 would otherwise step at layer 1
    // to bit 0 of the byte below, and the missing bank's keys would land on a position that is not
    // the dummy.
    if (first.mMask == 0 || first.mAddress == cSwitchLEDUSBDriver::DUMMY_LED_ADDRESS ||
        (first.mAddress == cSwitchLEDUSBDriver::DUMMY_SWITCH_BYTE && first.mMask == 0x80))
        return first;
    int address = first.mAddress;
    // Kept as an int so that the step past bit 7 can be seen: 0x80 shifted left is 0x100 here,
    // while a UBYTE would drop it to 0 and the test below would not fire.
    int mask = first.mMask;
    // Layer 0 takes no step and returns the first position. Full-size bank 3 starts at 45/0x10, so
    // layers 1 to 3 are 45/0x20, 45/0x40 and 45/0x80, and layers 4 and 5 are 44/0x01 and 44/0x02.
    for (int i = 0; i < layer; ++i)
    {
        mask <<= 1;
        if (mask > 0x80)
        {
            // Later layers go to the lower address, not the higher one. Six layers cross a byte
            // border at most once, and a run that does cross one needs a first address of at least
            // 1.
            mask = 0x01;
            --address;
        }
    }
    return tBits{UWORD(address), UBYTE(mask)};
}

} // namespace SwitchLEDPanelMapsDetail

// Walks the rows in order and turns each into drivers or a manager, which are handed over as
// unique_ptrs to AddSwitch or AddRadioManager. `model` indexes the position arrays unchecked and
// has to be 0 to 2. mPanelCounts grows with each object made and is not reset here. mDiagnostics
// may be null, and the panel is then built without the registrations.
void cSwitchLEDUSBDriver::BuildPanelSwitches(const sSwitchLEDPanelSwitch *rows, int count, int model,
                                             bool middleBank)
{
    using namespace SwitchLEDPanelMapsDetail;
    for (int r = 0; r < count; ++r)
    {
        const tSwitch &row = rows[r];
        // Skips both the keys and the group of the middle bank. On the V4200 they would otherwise
        // claim the switch bits that bank 1 already uses.
        if (row.mMiddleBank && !middleBank)
            continue;
        const tBits position = row.mSwitch.mModel[model];
        const tBits led = row.mLED.mModel[model];
        switch (row.mKind)
        {
        case tSwitch::SWITCH:
        {
            // Held in a local so that the pointer from c_str() stays valid while the driver is
            // constructed.
            const std::string name = row.mName.Make();
            // An address too large for a byte becomes 255, the address of NO_SWITCH. A plain cast
            // would keep the low byte and turn 256 into 0, a switch byte like any other.
            const UBYTE switchByte = position.mAddress > 255 ? UBYTE(255) : UBYTE(position.mAddress);
            // The flags are taken apart into separate arguments. RADIO gives latching and radio;
            // LATCHING | INVERTED gives latching and inverted but not radio, thanks to the
            // comparison with the whole RADIO value.
            AddSwitch(std::make_unique<cSwitchDriver>(name.c_str(), this, switchByte, position.mMask, led.mAddress,
                                                      led.mMask, (row.mFlags & LATCHING) != 0,
                                                      (row.mFlags & RADIO) == RADIO, (row.mFlags & INVERTED) != 0,
                                                      row.mPressDelay));
            ++mPanelCounts.mSwitches;
            // Registers the same clamped byte that the driver got, so that the diagnostics and the
            // driver agree on the key's position.
            if (row.mLabel[model] && mDiagnostics)
                mDiagnostics->RegisterSwitchNoLED(QString::fromLatin1(row.mLabel[model]), switchByte, position.mMask);
            break;
        }
        // The row's name is not used: each key's name is made from the bank in mCount and the
        // layer.
        case tSwitch::LAYERS:
            for (int layer = 0; layer < N::NUMBER_OF_LAYERS; ++layer)
            {
                // Names count layers from 1, LayerBits counts from 0.
                const std::string name = N::FaderBankLayerSwitch(row.mCount, layer + 1);
                // The key and its light step separately, since they may cross a byte border at
                // different layers. In full-size bank 3 the keys pass from byte 45 to 44 at the
                // fifth layer, while the LEDs, starting at 63/0x04, end on 63/0x80.
                const tBits key = LayerBits(position, layer);
                const tBits light = LayerBits(led, layer);
                // The key address is cast without the clamp that single keys get, so a Layers row
                // needs a switch byte of 0 to 255.
                AddSwitch(std::make_unique<cLayerSwitchDriver>(name.c_str(), this, UBYTE(key.mAddress), key.mMask,
                                                               light.mAddress, light.mMask));
                ++mPanelCounts.mLayerSwitches;
            }
            break;
        case tSwitch::RADIO_GROUP:
            // The temporary name lives until the end of this statement, which covers the
            // constructor call.
            AddRadioManager(std::make_unique<cRadioSwitchManager>(row.mName.Make().c_str(), row.mPattern, row.mCount));
            ++mPanelCounts.mRadioGroups;
            break;
        case tSwitch::LAYER_GROUP:
            // Both names come from the bank number, so the group of bank 3 refers to the same
            // names that the LAYERS branch gave to the keys of bank 3.
            AddRadioManager(std::make_unique<cRadioSwitchManager>(N::FaderBankRadioSwitchManager(row.mCount).c_str(),
                                                                  N::FaderBankLayerSwitchFormat(row.mCount).c_str(),
                                                                  UBYTE(N::NUMBER_OF_LAYERS)));
            // Fader bank groups are counted together with the other radio groups; the encoder
            // group has its own count.
            ++mPanelCounts.mRadioGroups;
            break;
        case tSwitch::ENCODER_GROUP:
        {
            auto manager = std::make_unique<cRotaryFnRadioSwitchMgr>(row.mName.Make().c_str(), row.mPattern,
                                                                     row.mCount);
            // Must be read before the move below, after which `manager` is empty. The stored
            // pointer does not own the manager, so it is good only as long as the object passed to
            // AddRadioManager exists.
            mEncoderFunctionManager = manager.get();
            AddRadioManager(std::move(manager));
            ++mPanelCounts.mEncoderGroups;
            break;
        }
        }
    }
}

// The counterpart of BuildPanelSwitches for the LED tables, with the same conditions on `model`
// and `middleBank`. Besides making the drivers it tells the diagnostics, if there are any, which
// key belongs to which LED.
void cSwitchLEDUSBDriver::BuildPanelLEDs(const sSwitchLEDPanelLED *rows, int count, int model, bool middleBank)
{
    using namespace SwitchLEDPanelMapsDetail;
    for (int r = 0; r < count; ++r)
    {
        const tLED &row = rows[r];
        // Has to follow the same choice as the switch rows, or a bank would have peak LEDs without
        // keys. On the V4200, banks 1 and 2 would also share the LEDs of address 43.
        if (row.mMiddleBank && !middleBank)
            continue;
        const tBits position = row.mLED.mModel[model];
        switch (row.mKind)
        {
        case tLED::LED:
        {
            AddLED(std::make_unique<cSurfaceLEDDriver>(row.mName.Make().c_str(), this, position.mAddress,
                                                       position.mMask, row.mDiagnostic[model]));
            ++mPanelCounts.mLEDs;
            const tBits pair = row.mPair.mModel[model];
            // NO_SWITCH is kept out by its address 255, which works as long as MAX_SWITCH_BYTE is
            // below 255. The test also keeps the cast to UBYTE from losing bits.
            if (mDiagnostics && pair.mAddress <= MAX_SWITCH_BYTE)
                mDiagnostics->RegisterSwitchLED(UBYTE(pair.mAddress), pair.mMask, position.mAddress, position.mMask);
            if (row.mRoutingPairs && mDiagnostics)
            {
                // The list is chosen by mCompact and not by the table being built, so mCompact has
                // to be set before the LEDs are built and has to agree with `rows`.
                const tBits *pairs = mCompact ? COMPACT_ROUTING_PAIRS : FULL_SIZE_ROUTING_PAIRS;
                // Entry 2p is the key and 2p + 1 its LED. For p = 7 in the full-size list these
                // are entries 14 and 15, key 4/0x80 and LED 19/0x01. The bound of 10 is fixed, so
                // a longer or shorter list needs it changed as well.
                for (int p = 0; p < 10; ++p)
                    mDiagnostics->RegisterSwitchLED(UBYTE(pairs[2 * p].mAddress), pairs[2 * p].mMask,
                                                    pairs[2 * p + 1].mAddress, pairs[2 * p + 1].mMask);
            }
            break;
        }
        case tLED::RGB_LED:
            // The mask is reduced to a flag: nonzero selects the high nibble, zero the low one.
            AddRGBLED(std::make_unique<cSurfaceRGBLEDDriver>(row.mName.Make().c_str(), this, position.mAddress,
                                                             position.mMask != 0, row.mDiagnostic[model]));
            ++mPanelCounts.mRGBLEDs;
            break;
        // One row yields a driver for each layer, and each is added to the general LED count;
        // layer keys, by contrast, are counted apart from the other switches.
        case tLED::LAYER_PEAKS:
            for (int layer = 0; layer < N::NUMBER_OF_LAYERS; ++layer)
            {
                const std::string name = N::FaderBankLayerPeakLED(row.mBank, layer + 1);
                // Uses the same stepping as the layer keys, and a dummy first LED gives the dummy
                // for each layer, as for bank 3 on the L1800.
                const tBits light = LayerBits(position, layer);
                AddLED(std::make_unique<cSurfaceLEDDriver>(name.c_str(), this, light.mAddress, light.mMask, -1));
                ++mPanelCounts.mLEDs;
            }
            break;
        }
    }
}

// Builds the switch side of a full-size surface. Any type other than the V4200 gets the V6200 and
// V8200 positions, so the caller has to pass a full-size type.
void cSwitchLEDUSBDriver::InitDriversForSwitches(eUnitType type)
{
    using namespace SwitchLEDPanelMapsDetail;
    // The V4200's positions, else those of the V6200 and V8200; only these
    // two have the middle bank.
    const int model = type == UNIT_TYPE_V4200 ? 0 : 1;
    const bool middle = type == UNIT_TYPE_V6200 || type == UNIT_TYPE_V8200;
    // The row count comes from the array itself, so rows can be added without changing anything
    // here.
    BuildPanelSwitches(FULL_SIZE_SWITCHES, int(sizeof FULL_SIZE_SWITCHES / sizeof FULL_SIZE_SWITCHES[0]), model,
                       middle);
}

void cSwitchLEDUSBDriver::InitDriversForLEDs(eUnitType type)
{
    using namespace SwitchLEDPanelMapsDetail;
    // Has to select the same model as InitDriversForSwitches, or the keys and their LEDs would be
    // placed for different panels.
    const int model = type == UNIT_TYPE_V4200 ? 0 : 1;
    const bool middle = type == UNIT_TYPE_V6200 || type == UNIT_TYPE_V8200;
    BuildPanelLEDs(FULL_SIZE_LEDS, int(sizeof FULL_SIZE_LEDS / sizeof FULL_SIZE_LEDS[0]), model, middle);
}

// Builds the switch side of a compact surface. A type that is neither the L1800 nor the L3800 is
// treated as an L2800, without a check.
void cSwitchLEDUSBDriver::InitDriversForKXLSwitches(eUnitType type)
{
    using namespace SwitchLEDPanelMapsDetail;
    // The L1800's and L3800's own positions; the L2800's are the rest.
    const int model = type == UNIT_TYPE_L1800 ? 0 : type == UNIT_TYPE_L3800 ? 2 : 1;
    // The compact table has no middle bank rows, so the flag is simply false.
    BuildPanelSwitches(COMPACT_SWITCHES, int(sizeof COMPACT_SWITCHES / sizeof COMPACT_SWITCHES[0]), model, false);
}

void cSwitchLEDUSBDriver::InitDriversForKXLLEDs(eUnitType type)
{
    using namespace SwitchLEDPanelMapsDetail;
    // The same choice as for the compact switches, and it has to stay the same: on the L3800 the
    // soft keys and their LEDs change from settings to processing together.
    const int model = type == UNIT_TYPE_L1800 ? 0 : type == UNIT_TYPE_L3800 ? 2 : 1;
    // The Routing row in this table takes its pairs by mCompact, which therefore has to be true
    // when this runs.
    BuildPanelLEDs(COMPACT_LEDS, int(sizeof COMPACT_LEDS / sizeof COMPACT_LEDS[0]), model, false);
}
