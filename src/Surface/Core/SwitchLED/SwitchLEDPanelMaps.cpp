// The panel maps: every key, layer key, radio group, LED and RGB LED outside
// the strips, for the full-size models (V4200, V6200, V8200) and the compact
// ones (L1800, L2800, L3800). Each row gives a control's position on the
// three models of its family; a compact model places what it lacks on the
// dummy position, which never reads a press and lights nothing.
#include "JTNet/Core/NetObjectPtr.h"
#include "Surface/Core/SwitchLED/SwitchLEDUSBDriver.h"

#include "Surface/Core/DiagnosticModeManager/DiagnosticModeManager.h"
#include "Surface/Core/SwitchLED/SwitchLEDDrivers.h"

#include <QString>
#include <cstdio>
#include <string>

// A position: switch byte or LED address, and the bits. For an RGB LED the
// mask is 1 for the high nibble, 0 for the low one.
struct sSwitchLEDBits
{
    UWORD mAddress;
    UBYTE mMask;
};

// One position per model of the family.
struct sSwitchLEDTriple
{
    sSwitchLEDBits mModel[3];
};

struct sSwitchLEDPanelSwitch
{
    enum eKind : UBYTE
    {
        SWITCH,
        RADIO_GROUP,
        ENCODER_GROUP,
        LAYERS // a fader bank's six layer keys, from the first key's positions
    };
    const char *mName; // after "Control Surface "; the bank number for LAYERS
    eKind mKind;
    UBYTE mFlags;
    UBYTE mPressDelay;
    sSwitchLEDTriple mSwitch;
    sSwitchLEDTriple mLED;
    const char *mLabel[3];
    UBYTE mCount;          // radio members; the bank of LAYERS
    const char *mPattern;  // radio members' names
    bool mMiddleBank;      // only on the models with a middle bank
};

struct sSwitchLEDPanelLED
{
    enum eKind : UBYTE
    {
        LED,
        RGB_LED,
        LAYER_PEAKS // a fader bank's six layer peak LEDs, from the first one's position
    };
    const char *mName;
    eKind mKind;
    sSwitchLEDTriple mLED;
    int mDiagnostic[3];
    sSwitchLEDTriple mPair; // a key tied to this LED; address 255: none
    bool mRoutingPairs;     // the screen page keys' pairs follow this LED
    UBYTE mBank;
    bool mMiddleBank;
};

namespace SwitchLEDPanelMapsDetail
{
using tBits = sSwitchLEDBits;
using tTriple = sSwitchLEDTriple;
using tSwitch = sSwitchLEDPanelSwitch;
using tLED = sSwitchLEDPanelLED;

constexpr UBYTE MOMENTARY = 0;
constexpr UBYTE LATCHING = 1;
constexpr UBYTE RADIO = 2 | LATCHING;
constexpr UBYTE INVERTED = 4;

constexpr tBits NONE{cSwitchLEDUSBDriver::NO_LED, 0};
constexpr tBits NO_SWITCH{255, 0};
constexpr tBits DUMMY_SWITCH{cSwitchLEDUSBDriver::DUMMY_SWITCH_BYTE, cSwitchLEDUSBDriver::DUMMY_SWITCH_MASK};
constexpr tBits DUMMY_LED{cSwitchLEDUSBDriver::DUMMY_LED_ADDRESS, 0};
constexpr tBits DUMMY_LOW{cSwitchLEDUSBDriver::DUMMY_LED_ADDRESS, 0};
constexpr tBits DUMMY_HIGH{cSwitchLEDUSBDriver::DUMMY_LED_ADDRESS, 1};

constexpr tBits B(UWORD address, UBYTE mask) { return tBits{address, mask}; }
constexpr tBits Low(UWORD address) { return tBits{address, 0}; }
constexpr tBits High(UWORD address) { return tBits{address, 1}; }
constexpr tTriple All(tBits bits) { return tTriple{{bits, bits, bits}}; }
// Full-size: the V4200's position, then the V6200's and V8200's.
constexpr tTriple Fs(tBits v4200, tBits others) { return tTriple{{v4200, others, others}}; }
// Compact: L1800, L2800, L3800.
constexpr tTriple Kx(tBits l1800, tBits l2800, tBits l3800) { return tTriple{{l1800, l2800, l3800}}; }
// Compact: the L1800 apart, the L2800 and L3800 alike.
constexpr tTriple K18(tBits l1800, tBits others) { return tTriple{{l1800, others, others}}; }
// Compact: the L3800 apart, the L1800 and L2800 alike.
constexpr tTriple K38(tBits others, tBits l3800) { return tTriple{{others, others, l3800}}; }

tSwitch Key(const char *name, UBYTE flags, tTriple position, tTriple led = All(NONE), const char *label = nullptr,
            UBYTE delay = 0)
{
    return tSwitch{name, tSwitch::SWITCH, flags, delay, position, led, {label, label, label}, 0, nullptr, false};
}
tSwitch KeyLabels(const char *name, UBYTE flags, tTriple position, tTriple led, const char *l1800,
                  const char *l2800, const char *l3800)
{
    return tSwitch{name, tSwitch::SWITCH, flags, 0, position, led, {l1800, l2800, l3800}, 0, nullptr, false};
}
tSwitch Group(const char *name, const char *pattern, UBYTE count, bool middle = false)
{
    return tSwitch{name, tSwitch::RADIO_GROUP, 0, 0, All(NONE), All(NONE), {}, count, pattern, middle};
}
tSwitch EncoderGroup()
{
    return tSwitch{"Encoder Function Switch Manager",
                   tSwitch::ENCODER_GROUP,
                   0,
                   0,
                   All(NONE),
                   All(NONE),
                   {},
                   7,
                   "Control Surface Encoder Function %02d Switch",
                   false};
}
tSwitch Layers(UBYTE bank, tTriple first, tTriple firstLED, bool middle = false)
{
    return tSwitch{nullptr, tSwitch::LAYERS, 0, 0, first, firstLED, {}, bank, nullptr, middle};
}

tLED Led(const char *name, tTriple position, int diagnostic = -1, tTriple pair = All(NO_SWITCH))
{
    return tLED{name, tLED::LED, position, {diagnostic, diagnostic, diagnostic}, pair, false, 0, false};
}
tLED LedIds(const char *name, tTriple position, int l1800, int l2800, int l3800, tTriple pair = All(NO_SWITCH))
{
    return tLED{name, tLED::LED, position, {l1800, l2800, l3800}, pair, false, 0, false};
}
tLED Rgb(const char *name, tTriple position, int l1800, int l2800, int l3800)
{
    return tLED{name, tLED::RGB_LED, position, {l1800, l2800, l3800}, All(NO_SWITCH), false, 0, false};
}
tLED Routing(tTriple position)
{
    return tLED{"Routing LED", tLED::LED, position, {-1, -1, -1}, All(NO_SWITCH), true, 0, false};
}
tLED LayerPeaks(UBYTE bank, tTriple first, bool middle = false)
{
    return tLED{nullptr, tLED::LAYER_PEAKS, first, {-1, -1, -1}, All(NO_SWITCH), false, bank, middle};
}

const tSwitch FULL_SIZE_SWITCHES[] = {
    Key("48V Switch", LATCHING, All(B(11, 0x01)), All(B(22, 0x01)), nullptr, 25),
    Key("Pad Switch", LATCHING, All(B(11, 0x02)), All(B(22, 0x08))),
    Key("Polarity Switch", LATCHING, All(B(11, 0x04)), All(B(22, 0x10))),
    Key("HPF In Switch", LATCHING | INVERTED, All(B(11, 0x08)), All(B(22, 0x40))),
    Key("LPF In Switch", LATCHING | INVERTED, All(B(11, 0x10)), All(B(21, 0x01))),
    Key("Insert In Switch", LATCHING, All(B(11, 0x20))),
    Key("Libraries Switch", LATCHING, All(B(11, 0x40)), All(B(21, 0x10))),
    Key("Setup Switch", LATCHING, All(B(11, 0x80)), All(NONE), "Setup"),
    Key("Listen Switch", LATCHING, All(B(10, 0x01)), All(NONE), "Listen"),
    Key("Width Shift Switch", MOMENTARY, All(NO_SWITCH)),
    Key("PEQ In Switch", LATCHING | INVERTED, All(B(10, 0x02)), All(B(21, 0x20))),
    Key("Processing Help Switch", LATCHING, All(B(8, 0x40)), All(B(28, 0x80))),
    Key("Processing Soft Upper In Switch", MOMENTARY, All(B(8, 0x08))),
    Key("Processing Soft Lower In Switch", MOMENTARY, All(B(8, 0x10))),
    Key("Processing View Switch", MOMENTARY, All(B(8, 0x20)), All(NONE), "View (left)"),
    Key("Processing East Page 01 Switch", RADIO, All(B(8, 0x02)), All(B(28, 0x01))),
    Key("Processing East Page 02 Switch", RADIO, All(B(8, 0x80)), All(B(28, 0x02))),
    Key("Processing East Page 03 Switch", RADIO, All(B(8, 0x04)), All(B(28, 0x04))),
    Group("Processing East Page Switch Manager", "Control Surface Processing East Page %02d Switch", 3),
    Key("Settings Help Switch", LATCHING, All(B(1, 0x40)), All(B(18, 0x80))),
    Key("Settings Soft Upper In Switch", MOMENTARY, All(B(1, 0x08))),
    Key("Settings Soft Lower In Switch", MOMENTARY, All(B(1, 0x10))),
    Key("Settings View Switch", MOMENTARY, All(B(1, 0x20)), All(NONE), "View (right)"),
    Key("Settings East Page 01 Switch", RADIO, All(B(1, 0x02)), All(B(18, 0x01))),
    Key("Settings East Page 02 Switch", RADIO, All(B(1, 0x80)), All(B(18, 0x02))),
    Key("Settings East Page 03 Switch", RADIO, All(B(1, 0x04)), All(B(18, 0x04))),
    Group("Settings East Page Switch Manager", "Control Surface Settings East Page %02d Switch", 3),
    Key("Meters Switch", MOMENTARY, All(B(4, 0x01))),
    Key("FX Switch", MOMENTARY, All(B(4, 0x02))),
    Key("IO Switch", MOMENTARY, All(B(4, 0x04))),
    Key("Scenes Switch", MOMENTARY, All(B(4, 0x08))),
    Key("Ganging Switch", MOMENTARY, All(B(4, 0x10))),
    Key("Setup VodAzuv Switch", MOMENTARY, All(B(4, 0x20))),
    Key("Setup Surface Switch", MOMENTARY, All(B(4, 0x40))),
    Key("Setup Utility Switch", MOMENTARY, All(B(4, 0x80))),
    Key("Processing Switch", MOMENTARY, All(B(3, 0x02))),
    Key("Routing Switch", MOMENTARY, All(B(3, 0x01))),
    Key("PAFL Clear Switch", MOMENTARY, All(B(3, 0x04)), All(NONE), "PAFL Clear"),
    Key("Talk Assign-Level Switch", LATCHING, All(B(3, 0x08)), All(NONE), "Talk Assign"),
    Key("Talk Switch", LATCHING, All(B(3, 0x10)), All(B(19, 0x20))),
    Key("Home Switch", MOMENTARY, All(B(3, 0x20)), All(NONE), "Home"),
    Key("Store Switch", MOMENTARY, All(B(2, 0x01)), All(NONE), "Store"),
    Key("Insert New Switch", MOMENTARY, All(B(2, 0x02)), All(NONE), "New"),
    Key("Update Switch", MOMENTARY, All(B(2, 0x04)), All(NONE), "Update"),
    Key("Previous Switch", MOMENTARY, All(B(2, 0x08)), All(NONE), "Prev"),
    Key("Next Switch", MOMENTARY, All(B(2, 0x10)), All(NONE), "Next"),
    Key("Go Switch", LATCHING, All(B(2, 0x20)), All(NONE), "Go"),
    Key("View 01 Switch", RADIO, Fs(B(15, 0x04), B(23, 0x04)), All(B(30, 0x04))),
    Key("View 02 Switch", RADIO, Fs(B(15, 0x08), B(23, 0x08)), All(B(30, 0x08))),
    Key("View 03 Switch", RADIO, Fs(B(15, 0x10), B(23, 0x10)), All(B(30, 0x10))),
    Key("View 04 Switch", RADIO, Fs(B(15, 0x20), B(23, 0x20)), All(B(30, 0x20))),
    Group("View Switch Manager", "Control Surface View %02d Switch", 4),
    Key("Encoder Function 01 Switch", LATCHING, All(B(35, 0x01)), All(B(42, 0x01))),
    Key("Encoder Function 02 Switch", LATCHING, All(B(35, 0x02)), All(B(42, 0x02))),
    Key("Encoder Function 03 Switch", LATCHING, All(B(35, 0x04)), All(B(42, 0x04))),
    Key("Encoder Function 04 Switch", LATCHING, All(B(35, 0x08)), All(B(42, 0x08))),
    Key("Encoder Function 05 Switch", LATCHING, All(B(35, 0x10)), All(B(42, 0x10))),
    Key("Encoder Function 06 Switch", LATCHING, All(B(35, 0x20)), All(B(42, 0x20))),
    Key("Encoder Function 07 Switch", LATCHING, All(B(35, 0x80)), All(B(42, 0x80))),
    EncoderGroup(),
    Key("Left Pre Post Switch", LATCHING, Fs(B(13, 0x01), B(21, 0x01)), All(NONE), "Pre (left)"),
    Key("Left Assign Switch", LATCHING, Fs(B(13, 0x02), B(21, 0x02)), All(NONE), "Assign (left)"),
    Key("Middle Pre Post Switch", LATCHING, All(B(33, 0x01)), All(NONE), "Pre (right)"),
    Key("Middle Assign Switch", LATCHING, All(B(33, 0x02)), All(NONE), "Assign (right)"),
    Layers(1, Fs(B(33, 0x04), B(21, 0x04)), Fs(B(44, 0x04), B(32, 0x04))),
    Group("Fader Bank 01 Radio Switch Manager", "Control Surface Fader Bank 01 Layer %02d Switch", 6),
    Layers(2, All(B(33, 0x04)), All(B(44, 0x04)), true),
    Group("Fader Bank 02 Radio Switch Manager", "Control Surface Fader Bank 02 Layer %02d Switch", 6, true),
    Layers(3, All(B(45, 0x10)), All(B(63, 0x04))),
    Group("Fader Bank 03 Radio Switch Manager", "Control Surface Fader Bank 03 Layer %02d Switch", 6),
    Key("Copy Switch", LATCHING, Fs(B(13, 0x04), B(20, 0x01)), All(NONE), "Copy"),
    Key("Paste Switch", LATCHING, Fs(B(13, 0x08), B(20, 0x02)), All(NONE), "Paste"),
    Key("Reset Switch", LATCHING, Fs(B(13, 0x10), B(20, 0x04)), All(NONE), "Reset"),
    Key("Safes Switch", LATCHING, All(B(32, 0x01)), All(NONE), "Safes"),
    Key("Freeze In Layers Switch", LATCHING, All(B(32, 0x02)), All(NONE), "Freeze"),
    Key("GEQ Fader Flip Switch", MOMENTARY, All(B(32, 0x04)), All(NONE), "GEQ"),
};

const tBits FULL_SIZE_ROUTING_PAIRS[] = {
    B(4, 0x01), B(20, 0x01), B(4, 0x02), B(20, 0x02), B(4, 0x04), B(20, 0x04), B(4, 0x08), B(20, 0x08),
    B(4, 0x10), B(20, 0x10), B(4, 0x20), B(20, 0x20), B(4, 0x40), B(20, 0x40), B(4, 0x80), B(19, 0x01),
    B(3, 0x02), B(19, 0x02), B(3, 0x01), B(20, 0x80)};
const tBits COMPACT_ROUTING_PAIRS[] = {
    B(4, 0x01), B(22, 0x01), B(4, 0x02), B(22, 0x02), B(4, 0x04), B(22, 0x04), B(4, 0x08), B(22, 0x08),
    B(4, 0x10), B(22, 0x10), B(4, 0x20), B(22, 0x20), B(4, 0x40), B(22, 0x40), B(4, 0x80), B(22, 0x80),
    B(3, 0x02), B(21, 0x02), B(3, 0x01), B(21, 0x01)};

const tLED FULL_SIZE_LEDS[] = {
    Led("Preamp Peak LED", All(B(22, 0x02))),
    Led("Insert In Switch LED", All(B(21, 0x08)), -1, All(B(11, 0x20))),
    Led("Insert Assigned LED", All(B(21, 0x04))),
    Led("PEQ Peak LED", All(B(23, 0x80))),
    Led("Processing Soft Upper In LED", All(B(28, 0x10)), -1, All(B(8, 0x08))),
    Led("Processing Soft Upper Peak LED", All(B(28, 0x08))),
    Led("Processing Soft Lower In LED", All(B(28, 0x40)), -1, All(B(8, 0x10))),
    Led("Processing Soft Lower Peak LED", All(B(28, 0x20))),
    Rgb("Processing Soft Upper 1 Rotary LED", All(Low(27)), 10, 10, 10),
    Rgb("Processing Soft Upper 2 Rotary LED", All(High(27)), 11, 11, 11),
    Rgb("Processing Soft Upper 3 Rotary LED", All(Low(26)), 12, 12, 12),
    Rgb("Processing Soft Lower 1 Rotary LED", All(High(26)), 13, 13, 13),
    Rgb("Processing Soft Lower 2 Rotary LED", All(Low(25)), 7, 7, 7),
    Rgb("Processing Soft Lower 3 Rotary LED", All(High(25)), 8, 8, 8),
    Led("Settings Soft Upper In LED", All(B(18, 0x10)), -1, All(B(1, 0x08))),
    Led("Settings Soft Upper Peak LED", All(B(18, 0x08))),
    Led("Settings Soft Lower In LED", All(B(18, 0x40)), -1, All(B(1, 0x10))),
    Led("Settings Soft Lower Peak LED", All(B(18, 0x20))),
    Rgb("Settings Soft Upper 1 Rotary LED", All(Low(17)), 3, 3, 3),
    Rgb("Settings Soft Upper 2 Rotary LED", All(High(17)), 4, 4, 4),
    Rgb("Settings Soft Upper 3 Rotary LED", All(Low(16)), 5, 5, 5),
    Rgb("Settings Soft Lower 1 Rotary LED", All(High(16)), 6, 6, 6),
    Rgb("Settings Soft Lower 2 Rotary LED", All(Low(15)), 0, 0, 0),
    Rgb("Settings Soft Lower 3 Rotary LED", All(High(15)), 1, 1, 1),
    Led("Meters LED", All(B(20, 0x01))),
    Led("FX LED", All(B(20, 0x02))),
    Led("IO LED", All(B(20, 0x04))),
    Led("Scenes LED", All(B(20, 0x08))),
    Led("Ganging LED", All(B(20, 0x10))),
    Led("Setup VodAzuv LED", All(B(20, 0x20))),
    Led("Setup Surface LED", All(B(20, 0x40))),
    Led("Setup Utility LED", All(B(19, 0x01))),
    Led("Processing LED", All(B(19, 0x02))),
    Routing(All(B(20, 0x80))),
    Led("Processing TFT LED", All(B(29, 0x01)), 9),
    Led("Settings TFT LED", All(B(19, 0x04)), 2),
    Led("Talk Active LED", All(B(19, 0x10))),
    Led("Auto LED", All(B(19, 0x40))),
    LayerPeaks(1, Fs(B(43, 0x04), B(31, 0x04))),
    LayerPeaks(2, All(B(43, 0x04)), true),
    LayerPeaks(3, All(B(62, 0x04))),
    Led("PAFL Left Peak LED", All(B(12, 0x80))),
    Led("PAFL Right Peak LED", All(B(9, 0x80))),
    Led("PAFL Mono Peak LED", All(B(6, 0x80))),
    Led("PAFL LED", All(B(19, 0x08))),
    Led("Preamp Gain Rotary LED", All(B(22, 0x04)), 26),
    Led("Preamp Trim Rotary LED", All(B(22, 0x20)), 27),
    Led("HPF Freq Rotary LED", All(B(22, 0x80)), 28),
    Led("LPF Freq Rotary LED", All(B(21, 0x02)), 29),
    Led("LF Gain Rotary LED", All(B(24, 0x02)), 23),
    Led("LF Freq Rotary LED", All(B(24, 0x04)), 24),
    Led("LF Width Rotary LED", All(B(24, 0x01)), 22),
    Led("LM Gain Rotary LED", All(B(24, 0x20)), 18),
    Led("LM Freq Rotary LED", All(B(24, 0x40)), 19),
    Led("LM Width Rotary LED", All(B(24, 0x10)), 25),
    Led("HM Gain Rotary LED", All(B(23, 0x02)), 21),
    Led("HM Freq Rotary LED", All(B(23, 0x04)), 14),
    Led("HM Width Rotary LED", All(B(23, 0x01)), 20),
    Led("HF Gain Rotary LED", All(B(23, 0x20)), 16),
    Led("HF Freq Rotary LED", All(B(23, 0x40)), 17),
    Led("HF Width Rotary LED", All(B(23, 0x10)), 15),
};

const tSwitch COMPACT_SWITCHES[] = {
    Key("48V Switch", LATCHING, All(DUMMY_SWITCH), All(DUMMY_LED), nullptr, 25),
    Key("Pad Switch", LATCHING, All(B(11, 0x80)), All(DUMMY_LED)),
    Key("Polarity Switch", LATCHING, All(DUMMY_SWITCH), All(DUMMY_LED)),
    Key("HPF In Switch", LATCHING | INVERTED, All(DUMMY_SWITCH), All(DUMMY_LED)),
    Key("LPF In Switch", LATCHING | INVERTED, All(DUMMY_SWITCH), All(DUMMY_LED)),
    Key("Insert In Switch", LATCHING, All(B(12, 0x01))),
    Key("Libraries Switch", LATCHING, All(B(12, 0x02)), All(B(30, 0x04))),
    Key("Setup Switch", LATCHING, All(B(12, 0x04)), All(NONE), "Setup"),
    Key("Listen Switch", LATCHING, All(B(12, 0x08)), All(NONE), "Listen"),
    Key("Width Shift Switch", MOMENTARY, All(B(13, 0x08)), All(NONE), "Width"),
    Key("PEQ In Switch", LATCHING | INVERTED, All(B(13, 0x01)), All(B(30, 0x10))),
    Key("Processing Soft Upper In Switch", MOMENTARY, K38(DUMMY_SWITCH, B(16, 0x08))),
    Key("Processing Soft Lower In Switch", MOMENTARY, K38(DUMMY_SWITCH, B(16, 0x10))),
    Key("Processing East Page 01 Switch", RADIO, K38(DUMMY_SWITCH, B(16, 0x02)), K38(DUMMY_LED, B(26, 0x01))),
    Key("Processing East Page 02 Switch", RADIO, K38(DUMMY_SWITCH, B(16, 0x80)), K38(DUMMY_LED, B(26, 0x02))),
    Key("Processing East Page 03 Switch", RADIO, K38(DUMMY_SWITCH, B(16, 0x04)), K38(DUMMY_LED, B(26, 0x04))),
    Key("Settings Soft Upper In Switch", MOMENTARY, K38(B(16, 0x08), DUMMY_SWITCH)),
    Key("Settings Soft Lower In Switch", MOMENTARY, K38(B(16, 0x10), DUMMY_SWITCH)),
    Key("Settings East Page 01 Switch", RADIO, K38(B(16, 0x02), DUMMY_SWITCH), K38(B(26, 0x01), DUMMY_LED)),
    Key("Settings East Page 02 Switch", RADIO, K38(B(16, 0x80), DUMMY_SWITCH), K38(B(26, 0x02), DUMMY_LED)),
    Key("Settings East Page 03 Switch", RADIO, K38(B(16, 0x04), DUMMY_SWITCH), K38(B(26, 0x04), DUMMY_LED)),
    Key("Processing Help Switch", LATCHING, K38(DUMMY_SWITCH, B(13, 0x04)), K38(DUMMY_LED, B(30, 0x20))),
    KeyLabels("Processing View Switch", MOMENTARY, K38(DUMMY_SWITCH, B(13, 0x02)), All(NONE), nullptr, nullptr,
              "View (left)"),
    Key("Settings Help Switch", LATCHING, K38(B(13, 0x04), B(5, 0x02)), K38(B(30, 0x20), B(21, 0x40))),
    KeyLabels("Settings View Switch", MOMENTARY, K38(B(13, 0x02), B(5, 0x01)), All(NONE), "View", "View",
              "View (right)"),
    Group("Processing East Page Switch Manager", "Control Surface Processing East Page %02d Switch", 3),
    Group("Settings East Page Switch Manager", "Control Surface Settings East Page %02d Switch", 3),
    Key("Meters Switch", MOMENTARY, All(B(4, 0x01))),
    Key("FX Switch", MOMENTARY, All(B(4, 0x02))),
    Key("IO Switch", MOMENTARY, All(B(4, 0x04))),
    Key("Scenes Switch", MOMENTARY, All(B(4, 0x08))),
    Key("Ganging Switch", MOMENTARY, All(B(4, 0x10))),
    Key("Setup VodAzuv Switch", MOMENTARY, All(B(4, 0x20))),
    Key("Setup Surface Switch", MOMENTARY, All(B(4, 0x40))),
    Key("Setup Utility Switch", MOMENTARY, All(B(4, 0x80))),
    Key("Processing Switch", MOMENTARY, All(B(3, 0x02))),
    Key("Routing Switch", MOMENTARY, All(B(3, 0x01))),
    Key("PAFL Clear Switch", MOMENTARY, All(B(3, 0x04)), All(NONE), "PAFL Clear"),
    Key("Talk Assign-Level Switch", LATCHING, All(B(3, 0x08)), All(NONE), "Talk Assign"),
    Key("Talk Switch", LATCHING, All(B(3, 0x10)), All(B(21, 0x20))),
    Key("Home Switch", MOMENTARY, All(B(12, 0x10)), All(NONE), "Home"),
    Key("Store Switch", MOMENTARY, All(DUMMY_SWITCH)),
    Key("Insert New Switch", MOMENTARY, All(DUMMY_SWITCH)),
    Key("Update Switch", MOMENTARY, All(DUMMY_SWITCH)),
    KeyLabels("Previous Switch", MOMENTARY, All(B(5, 0x10)), All(NONE), nullptr, "Prev", "Prev"),
    KeyLabels("Next Switch", MOMENTARY, All(B(5, 0x20)), All(NONE), nullptr, "Next", "Next"),
    KeyLabels("Go Switch", LATCHING, All(B(5, 0x40)), All(NONE), nullptr, "Go", "Go"),
    Key("View 01 Switch", RADIO, K18(B(40, 0x01), B(28, 0x01)), K18(B(44, 0x01), B(31, 0x01))),
    Key("View 02 Switch", RADIO, K18(B(40, 0x02), B(28, 0x02)), K18(B(44, 0x02), B(31, 0x02))),
    Key("View 03 Switch", RADIO, K18(B(40, 0x04), B(28, 0x04)), K18(B(44, 0x04), B(31, 0x04))),
    Key("View 04 Switch", RADIO, K18(B(40, 0x08), B(28, 0x08)), K18(B(44, 0x08), B(31, 0x08))),
    Group("View Switch Manager", "Control Surface View %02d Switch", 4),
    Key("Encoder Function 01 Switch", LATCHING, K18(B(38, 0x01), B(40, 0x01)), K18(B(45, 0x01), B(43, 0x01))),
    Key("Encoder Function 02 Switch", LATCHING, K18(B(38, 0x02), B(40, 0x02)), K18(B(45, 0x02), B(43, 0x02))),
    Key("Encoder Function 03 Switch", LATCHING, K18(B(38, 0x04), B(40, 0x04)), K18(B(45, 0x04), B(43, 0x04))),
    Key("Encoder Function 04 Switch", LATCHING, K18(B(38, 0x08), B(40, 0x08)), K18(B(45, 0x08), B(43, 0x08))),
    Key("Encoder Function 05 Switch", LATCHING, K18(B(38, 0x10), B(40, 0x10)), K18(B(45, 0x10), B(43, 0x10))),
    Key("Encoder Function 06 Switch", LATCHING, K18(B(38, 0x20), B(40, 0x20)), K18(B(45, 0x20), B(43, 0x20))),
    Key("Encoder Function 07 Switch", LATCHING, K18(B(38, 0x40), B(40, 0x80)), K18(B(45, 0x40), B(43, 0x80))),
    EncoderGroup(),
    KeyLabels("Left Pre Post Switch", LATCHING, K18(DUMMY_SWITCH, B(26, 0x01)), All(NONE), nullptr, "Pre (left)",
              "Pre (left)"),
    KeyLabels("Left Assign Switch", LATCHING, K18(DUMMY_SWITCH, B(26, 0x02)), All(NONE), nullptr, "Assign (left)",
              "Assign (left)"),
    KeyLabels("Middle Pre Post Switch", LATCHING, K18(B(8, 0x01), B(38, 0x01)), All(NONE), "Pre", "Pre (right)",
              "Pre (right)"),
    KeyLabels("Middle Assign Switch", LATCHING, K18(B(8, 0x02), B(38, 0x02)), All(NONE), "Assign",
              "Assign (right)", "Assign (right)"),
    Layers(1, K18(B(8, 0x04), B(38, 0x04)), K18(B(6, 0x04), B(45, 0x04))),
    Group("Fader Bank 01 Radio Switch Manager", "Control Surface Fader Bank 01 Layer %02d Switch", 6),
    Layers(3, K18(DUMMY_SWITCH, B(8, 0x04)), K18(DUMMY_LED, B(6, 0x04))),
    Group("Fader Bank 03 Radio Switch Manager", "Control Surface Fader Bank 03 Layer %02d Switch", 6),
    Key("Copy Switch", LATCHING, K18(B(38, 0x80), B(25, 0x01)), All(NONE), "Copy"),
    Key("Paste Switch", LATCHING, K18(B(37, 0x01), B(25, 0x02)), All(NONE), "Paste"),
    Key("Reset Switch", LATCHING, K18(B(37, 0x02), B(25, 0x04)), All(NONE), "Reset"),
    Key("Safes Switch", LATCHING, K18(B(37, 0x04), B(37, 0x01)), All(NONE), "Safes"),
    Key("Freeze In Layers Switch", LATCHING, K18(B(37, 0x08), B(37, 0x02)), All(NONE), "Freeze"),
    Key("GEQ Fader Flip Switch", MOMENTARY, K18(B(37, 0x10), B(37, 0x04)), All(NONE), "GEQ"),
};

const tLED COMPACT_LEDS[] = {
    Led("Preamp Peak LED", All(DUMMY_LED)),
    Led("Insert In Switch LED", All(B(30, 0x02)), -1, All(B(12, 0x01))),
    Led("Insert Assigned LED", All(B(30, 0x01))),
    Led("PEQ Peak LED", All(B(30, 0x08))),
    Led("Meters LED", All(B(22, 0x01))),
    Led("FX LED", All(B(22, 0x02))),
    Led("IO LED", All(B(22, 0x04))),
    Led("Scenes LED", All(B(22, 0x08))),
    Led("Ganging LED", All(B(22, 0x10))),
    Led("Setup VodAzuv LED", All(B(22, 0x20))),
    Led("Setup Surface LED", All(B(22, 0x40))),
    Led("Setup Utility LED", All(B(22, 0x80))),
    Led("Processing LED", All(B(21, 0x02))),
    Routing(All(B(21, 0x01))),
    Led("Processing Soft Upper In LED", K38(DUMMY_LED, B(26, 0x10)), -1, K38(NO_SWITCH, B(16, 0x08))),
    Led("Processing Soft Upper Peak LED", K38(DUMMY_LED, B(26, 0x08))),
    Led("Processing Soft Lower In LED", K38(DUMMY_LED, B(26, 0x40)), -1, K38(NO_SWITCH, B(16, 0x10))),
    Led("Processing Soft Lower Peak LED", K38(DUMMY_LED, B(26, 0x20))),
    Led("Settings Soft Upper In LED", K38(B(26, 0x10), DUMMY_LED), -1, K38(B(16, 0x08), NO_SWITCH)),
    Led("Settings Soft Upper Peak LED", K38(B(26, 0x08), DUMMY_LED)),
    Led("Settings Soft Lower In LED", K38(B(26, 0x40), DUMMY_LED), -1, K38(B(16, 0x10), NO_SWITCH)),
    Led("Settings Soft Lower Peak LED", K38(B(26, 0x20), DUMMY_LED)),
    Rgb("Processing Soft Upper 1 Rotary LED", K38(DUMMY_LOW, Low(25)), -1, -1, 12),
    Rgb("Processing Soft Upper 2 Rotary LED", K38(DUMMY_HIGH, High(25)), -1, -1, 13),
    Rgb("Processing Soft Upper 3 Rotary LED", K38(DUMMY_LOW, Low(24)), -1, -1, 14),
    Rgb("Processing Soft Lower 1 Rotary LED", K38(DUMMY_HIGH, High(24)), -1, -1, 15),
    Rgb("Processing Soft Lower 2 Rotary LED", K38(DUMMY_LOW, Low(23)), -1, -1, 10),
    Rgb("Processing Soft Lower 3 Rotary LED", K38(DUMMY_HIGH, High(23)), -1, -1, 11),
    Rgb("Settings Soft Upper 1 Rotary LED", K38(Low(25), DUMMY_LOW), 12, 12, -1),
    Rgb("Settings Soft Upper 2 Rotary LED", K38(High(25), DUMMY_HIGH), 13, 13, -1),
    Rgb("Settings Soft Upper 3 Rotary LED", K38(Low(24), DUMMY_LOW), 14, 14, -1),
    Rgb("Settings Soft Lower 1 Rotary LED", K38(High(24), DUMMY_HIGH), 15, 15, -1),
    Rgb("Settings Soft Lower 2 Rotary LED", K38(Low(23), DUMMY_LOW), 10, 10, -1),
    Rgb("Settings Soft Lower 3 Rotary LED", K38(High(23), DUMMY_HIGH), 11, 11, -1),
    LedIds("Processing TFT LED", K38(DUMMY_LED, B(27, 0x01)), -1, -1, 1),
    LedIds("Settings TFT LED", K38(B(27, 0x01), B(21, 0x80)), -1, -1, 0),
    Led("Talk Active LED", All(B(21, 0x10))),
    Led("Auto LED", All(DUMMY_LED)),
    LayerPeaks(1, K18(B(5, 0x04), B(44, 0x04))),
    LayerPeaks(3, K18(DUMMY_LED, B(5, 0x04))),
    Led("PAFL Left Peak LED", All(B(7, 0x80))),
    Led("PAFL Right Peak LED", All(B(10, 0x80))),
    Led("PAFL Mono Peak LED", All(B(13, 0x80))),
    Led("PAFL LED", All(B(21, 0x08))),
    Led("Preamp Gain Rotary LED", All(DUMMY_LED)),
    Led("Preamp Trim Rotary LED", All(DUMMY_LED)),
    Led("HPF Freq Rotary LED", All(DUMMY_LED)),
    Led("LPF Freq Rotary LED", All(DUMMY_LED)),
    Led("LF Gain Rotary LED", All(B(29, 0x01)), 6),
    Led("LF Freq Rotary LED", All(B(29, 0x02)), 7),
    Led("LF Width Rotary LED", All(B(29, 0x04))),
    Led("LM Gain Rotary LED", All(B(29, 0x10)), 8),
    Led("LM Freq Rotary LED", All(B(29, 0x20)), 9),
    Led("LM Width Rotary LED", All(B(29, 0x40))),
    Led("HM Gain Rotary LED", All(B(28, 0x01)), 2),
    Led("HM Freq Rotary LED", All(B(28, 0x02)), 3),
    Led("HM Width Rotary LED", All(B(28, 0x04))),
    Led("HF Gain Rotary LED", All(B(28, 0x10)), 4),
    Led("HF Freq Rotary LED", All(B(28, 0x20)), 5),
    Led("HF Width Rotary LED", All(B(28, 0x40))),
};

// Layer key `layer` (0 to 5) from the first key's bits: the bit moves up
// and continues at bit 0 of the byte below. A dummy stays where it is.
tBits LayerBits(tBits first, int layer)
{
    if (first.mMask == 0 || first.mAddress == cSwitchLEDUSBDriver::DUMMY_LED_ADDRESS ||
        (first.mAddress == cSwitchLEDUSBDriver::DUMMY_SWITCH_BYTE && first.mMask == 0x80))
        return first;
    int address = first.mAddress;
    int mask = first.mMask;
    for (int i = 0; i < layer; ++i)
    {
        mask <<= 1;
        if (mask > 0x80)
        {
            mask = 0x01;
            --address;
        }
    }
    return tBits{UWORD(address), UBYTE(mask)};
}

std::string Name(const char *suffix) { return std::string("Control Surface ") + suffix; }

std::string FormatLayer(const char *format, int bank, int layer)
{
    char name[OBJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, format, bank, layer);
    return name;
}
} // namespace SwitchLEDPanelMapsDetail

void cSwitchLEDUSBDriver::BuildPanelSwitches(const sSwitchLEDPanelSwitch *rows, int count, int model,
                                             bool middleBank)
{
    using namespace SwitchLEDPanelMapsDetail;
    for (int r = 0; r < count; ++r)
    {
        const tSwitch &row = rows[r];
        if (row.mMiddleBank && !middleBank)
            continue;
        const tBits position = row.mSwitch.mModel[model];
        const tBits led = row.mLED.mModel[model];
        switch (row.mKind)
        {
        case tSwitch::SWITCH:
        {
            const std::string name = Name(row.mName);
            const UBYTE switchByte = position.mAddress > 255 ? UBYTE(255) : UBYTE(position.mAddress);
            AddSwitch(std::make_unique<cSwitchDriver>(name.c_str(), this, switchByte, position.mMask, led.mAddress,
                                                      led.mMask, (row.mFlags & LATCHING) != 0,
                                                      (row.mFlags & RADIO) == RADIO, (row.mFlags & INVERTED) != 0,
                                                      row.mPressDelay));
            ++mPanelCounts.mSwitches;
            if (row.mLabel[model] && mDiagnostics)
                mDiagnostics->RegisterSwitchNoLED(QString::fromLatin1(row.mLabel[model]), switchByte, position.mMask);
            break;
        }
        case tSwitch::LAYERS:
            for (int layer = 0; layer < 6; ++layer)
            {
                const std::string name =
                    FormatLayer("Control Surface Fader Bank %02d Layer %02d Switch", row.mCount, layer + 1);
                const tBits key = LayerBits(position, layer);
                const tBits light = LayerBits(led, layer);
                AddSwitch(std::make_unique<cLayerSwitchDriver>(name.c_str(), this, UBYTE(key.mAddress), key.mMask,
                                                               light.mAddress, light.mMask));
                ++mPanelCounts.mLayerSwitches;
            }
            break;
        case tSwitch::RADIO_GROUP:
            AddRadioManager(MakeNetObject<cRadioSwitchManager>(Name(row.mName).c_str(), row.mPattern, row.mCount));
            ++mPanelCounts.mRadioGroups;
            break;
        case tSwitch::ENCODER_GROUP:
        {
            auto manager = MakeNetObject<cRotaryFnRadioSwitchMgr>(Name(row.mName).c_str(), row.mPattern,
                                                                  row.mCount);
            mEncoderFunctionManager = manager.get();
            AddRadioManager(std::move(manager));
            ++mPanelCounts.mEncoderGroups;
            break;
        }
        }
    }
}

void cSwitchLEDUSBDriver::BuildPanelLEDs(const sSwitchLEDPanelLED *rows, int count, int model, bool middleBank)
{
    using namespace SwitchLEDPanelMapsDetail;
    for (int r = 0; r < count; ++r)
    {
        const tLED &row = rows[r];
        if (row.mMiddleBank && !middleBank)
            continue;
        const tBits position = row.mLED.mModel[model];
        switch (row.mKind)
        {
        case tLED::LED:
        {
            AddLED(std::make_unique<cSurfaceLEDDriver>(Name(row.mName).c_str(), this, position.mAddress,
                                                       position.mMask, row.mDiagnostic[model]));
            ++mPanelCounts.mLEDs;
            const tBits pair = row.mPair.mModel[model];
            if (mDiagnostics && pair.mAddress <= MAX_SWITCH_BYTE)
                mDiagnostics->RegisterSwitchLED(UBYTE(pair.mAddress), pair.mMask, position.mAddress, position.mMask);
            if (row.mRoutingPairs && mDiagnostics)
            {
                const tBits *pairs = mCompact ? COMPACT_ROUTING_PAIRS : FULL_SIZE_ROUTING_PAIRS;
                for (int p = 0; p < 10; ++p)
                    mDiagnostics->RegisterSwitchLED(UBYTE(pairs[2 * p].mAddress), pairs[2 * p].mMask,
                                                    pairs[2 * p + 1].mAddress, pairs[2 * p + 1].mMask);
            }
            break;
        }
        case tLED::RGB_LED:
            AddRGBLED(std::make_unique<cSurfaceRGBLEDDriver>(Name(row.mName).c_str(), this, position.mAddress,
                                                             position.mMask != 0, row.mDiagnostic[model]));
            ++mPanelCounts.mRGBLEDs;
            break;
        case tLED::LAYER_PEAKS:
            for (int layer = 0; layer < 6; ++layer)
            {
                const std::string name =
                    FormatLayer("Control Surface Fader Bank %02d Layer %02d Peak LED", row.mBank, layer + 1);
                const tBits light = LayerBits(position, layer);
                AddLED(std::make_unique<cSurfaceLEDDriver>(name.c_str(), this, light.mAddress, light.mMask, -1));
                ++mPanelCounts.mLEDs;
            }
            break;
        }
    }
}

void cSwitchLEDUSBDriver::InitDriversForSwitches(eUnitType type)
{
    using namespace SwitchLEDPanelMapsDetail;
    // The V4200's positions, else those of the V6200 and V8200; only these
    // two have the middle bank.
    const int model = type == UNIT_TYPE_V4200 ? 0 : 1;
    const bool middle = type == UNIT_TYPE_V6200 || type == UNIT_TYPE_V8200;
    BuildPanelSwitches(FULL_SIZE_SWITCHES, int(sizeof FULL_SIZE_SWITCHES / sizeof FULL_SIZE_SWITCHES[0]), model,
                       middle);
}

void cSwitchLEDUSBDriver::InitDriversForLEDs(eUnitType type)
{
    using namespace SwitchLEDPanelMapsDetail;
    const int model = type == UNIT_TYPE_V4200 ? 0 : 1;
    const bool middle = type == UNIT_TYPE_V6200 || type == UNIT_TYPE_V8200;
    BuildPanelLEDs(FULL_SIZE_LEDS, int(sizeof FULL_SIZE_LEDS / sizeof FULL_SIZE_LEDS[0]), model, middle);
}

void cSwitchLEDUSBDriver::InitDriversForKXLSwitches(eUnitType type)
{
    using namespace SwitchLEDPanelMapsDetail;
    // The L1800's and L3800's own positions; the L2800's are the rest.
    const int model = type == UNIT_TYPE_L1800 ? 0 : type == UNIT_TYPE_L3800 ? 2 : 1;
    BuildPanelSwitches(COMPACT_SWITCHES, int(sizeof COMPACT_SWITCHES / sizeof COMPACT_SWITCHES[0]), model, false);
}

void cSwitchLEDUSBDriver::InitDriversForKXLLEDs(eUnitType type)
{
    using namespace SwitchLEDPanelMapsDetail;
    const int model = type == UNIT_TYPE_L1800 ? 0 : type == UNIT_TYPE_L3800 ? 2 : 1;
    BuildPanelLEDs(COMPACT_LEDS, int(sizeof COMPACT_LEDS / sizeof COMPACT_LEDS[0]), model, false);
}
