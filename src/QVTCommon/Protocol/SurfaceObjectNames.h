// The names under which the surface registers the net objects that its own
// logic, the touch screen and the editor link to by name, and the parameters
// of its control objects: every key, LED, RGB LED, meter, rotary and motor
// fader of the panel and the strips, the radio groups that tie keys
// together, and the managers that combine the mode keys. A numbered name is
// given as its printf format ("%02d" counts from 01, "%d" from 1, "%s" a
// PEQ band) with a function that makes it. Whoever registers or seeks one of
// these objects takes the name from here; the spellings are the wire's,
// quirks included ("Gate Active" without "LED", the PEQ LEDs without "PEQ").
#pragma once

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/LEDObject.h"
#include "JTNet/Core/MeterNet.h"
#include "JTNet/Core/MultiContinuousControllerDriverBase.h"
#include "JTNet/Core/SwitchObject.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"

#include <cstdio>
#include <string>

namespace SurfaceObjectNames
{
inline constexpr char MCA_ACTIVATION_MANAGER[] = "MCA Activation Manager";
inline constexpr char PSU_STATUS[] = "Surface PSU Status";
// A DCA's surface strip, from 01.
inline constexpr char DCA_STRIP_FORMAT[] = "Surface Strip, DCA Group %02d";
inline constexpr char ROLE_SCENE_SAFE_MANAGER[] = "Surface Role Scene Safe Manager %d";
inline constexpr const char *SCENE_MANAGER = SceneManagerProtocol::SURFACE_OBJECT_NAME;

// ---- Parameters of the control objects --------------------------------
// Keys (cSwitchObject): u8 state, 1 on or pressed.
constexpr UWORD SWITCH_VALUE = cSwitchObject::M_SWITCH_VALUE;
// LEDs (cLEDObject): u8, lit when not 0; an RGB LED's u8 colour code 0-7.
constexpr UWORD LED_STATE = cLEDObject::M_LED_STATE;
// Meters (cMeterNet): s16 level, u8 jump (with ballistics); s16 display
// level, s16 peak (without).
constexpr UWORD METER_VALUE_LOG = cMeterNet::M_METER_VALUE_LOG;
constexpr UWORD METER_VALUE_NO_BALLISTICS = cMeterNet::M_METER_VALUE_NO_BALLISTICS;
// Motor faders, rotaries and a multi-function rotary's children
// (cContinuousController): u16 value; u8 touched; u16 minimum, u16 maximum,
// u8 flags [, u16 value] range; u8 fader null; s16 delta of an encoder.
constexpr UWORD CONTROLLER_VALUE = cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE;
constexpr UWORD CONTROLLER_TOUCHED = cContinuousController::M_CONTINUOUS_CONTROLLER_TOUCHED;
constexpr UWORD CONTROLLER_RANGE = cContinuousController::M_CONTINUOUS_CONTROLLER_RANGE;
constexpr UWORD CONTROLLER_FADER_NULL = cContinuousController::M_CONTINUOUS_CONTROLLER_FADER_NULL;
constexpr UWORD CONTROLLER_DELTA = cContinuousControllerWithDelta::M_CONTINUOUS_CONTROLLER_DELTA;
// The TFT rotaries' u8 "somebody listens" flag, sent when the first
// listener of the value or the delta comes or the last goes.
constexpr UWORD CONTROLLER_LISTENED = PARAMETER_BASE + 5;
// A multi-function rotary (cMultiContinuousControllerDriverBase): u8 index
// of the child the encoder drives, linked from its function selector.
constexpr UWORD MULTI_ROTARY_SELECTED_CHILD = cMultiContinuousControllerDriverBase::M_SELECTED_CHILD;

// A radio group of keys (cRadioSwitchManager): u8 selected key from 0; u8
// blanked flag; u8 key last pressed; key i's state on RADIO_FIRST_SWITCH + i.
constexpr UWORD RADIO_SELECTION = 0x1000;
constexpr UWORD RADIO_BLANK = 0x1002;
constexpr UWORD RADIO_PRESSED = 0x1003;
constexpr UWORD RADIO_FIRST_SWITCH = 0x1004;

// ---- Processing section ------------------------------------------------
inline constexpr char SWITCH_48V[] = "Control Surface 48V Switch";
inline constexpr char PAD_SWITCH[] = "Control Surface Pad Switch";
inline constexpr char POLARITY_SWITCH[] = "Control Surface Polarity Switch";
inline constexpr char HPF_IN_SWITCH[] = "Control Surface HPF In Switch";
inline constexpr char LPF_IN_SWITCH[] = "Control Surface LPF In Switch";
inline constexpr char INSERT_IN_SWITCH[] = "Control Surface Insert In Switch";
inline constexpr char PEQ_IN_SWITCH[] = "Control Surface PEQ In Switch";
inline constexpr char WIDTH_SHIFT_SWITCH[] = "Control Surface Width Shift Switch";
inline constexpr char PREAMP_PEAK_LED[] = "Control Surface Preamp Peak LED";
inline constexpr char INSERT_IN_SWITCH_LED[] = "Control Surface Insert In Switch LED";
inline constexpr char INSERT_ASSIGNED_LED[] = "Control Surface Insert Assigned LED";
inline constexpr char PEQ_PEAK_LED[] = "Control Surface PEQ Peak LED";
inline constexpr char PREAMP_GAIN_ROTARY[] = "Control Surface Preamp Gain Rotary";
inline constexpr char PREAMP_TRIM_ROTARY[] = "Control Surface Preamp Trim Rotary";
inline constexpr char HPF_ROTARY[] = "Control Surface HPF Rotary";
inline constexpr char LPF_ROTARY[] = "Control Surface LPF Rotary";
inline constexpr char PREAMP_GAIN_ROTARY_LED[] = "Control Surface Preamp Gain Rotary LED";
inline constexpr char PREAMP_TRIM_ROTARY_LED[] = "Control Surface Preamp Trim Rotary LED";
inline constexpr char HPF_FREQ_ROTARY_LED[] = "Control Surface HPF Freq Rotary LED";
inline constexpr char LPF_FREQ_ROTARY_LED[] = "Control Surface LPF Freq Rotary LED";

// The four parametric EQ bands, in band order; each has a gain rotary and a
// two-child frequency (child 01) and width (child 02) rotary, and three LEDs.
constexpr int NUMBER_OF_PEQ_BANDS = 4;
inline constexpr const char *PEQ_BANDS[NUMBER_OF_PEQ_BANDS] = {"LF", "LM", "HM", "HF"};
inline constexpr char PEQ_GAIN_ROTARY[] = "Control Surface PEQ %s Gain Rotary";
inline constexpr char PEQ_FREQ_WIDTH_ROTARY[] = "Control Surface PEQ %s Freq Width Rotary";
constexpr int PEQ_FREQUENCY_CHILD = 1;
constexpr int PEQ_WIDTH_CHILD = 2;
inline constexpr char PEQ_GAIN_ROTARY_LED[] = "Control Surface %s Gain Rotary LED";
inline constexpr char PEQ_FREQ_ROTARY_LED[] = "Control Surface %s Freq Rotary LED";
inline constexpr char PEQ_WIDTH_ROTARY_LED[] = "Control Surface %s Width Rotary LED";

// ---- The two screens' sections (processing on the left, settings) -------
inline constexpr char PROCESSING_HELP_SWITCH[] = "Control Surface Processing Help Switch";
inline constexpr char PROCESSING_VIEW_SWITCH[] = "Control Surface Processing View Switch";
inline constexpr char PROCESSING_SOFT_UPPER_IN_SWITCH[] = "Control Surface Processing Soft Upper In Switch";
inline constexpr char PROCESSING_SOFT_LOWER_IN_SWITCH[] = "Control Surface Processing Soft Lower In Switch";
inline constexpr char PROCESSING_SOFT_UPPER_IN_LED[] = "Control Surface Processing Soft Upper In LED";
inline constexpr char PROCESSING_SOFT_UPPER_PEAK_LED[] = "Control Surface Processing Soft Upper Peak LED";
inline constexpr char PROCESSING_SOFT_LOWER_IN_LED[] = "Control Surface Processing Soft Lower In LED";
inline constexpr char PROCESSING_SOFT_LOWER_PEAK_LED[] = "Control Surface Processing Soft Lower Peak LED";
inline constexpr char PROCESSING_TFT_ROTARY[] = "Control Surface Processing TFT Rotary";
inline constexpr char PROCESSING_TFT_LED[] = "Control Surface Processing TFT LED";
inline constexpr char SETTINGS_HELP_SWITCH[] = "Control Surface Settings Help Switch";
inline constexpr char SETTINGS_VIEW_SWITCH[] = "Control Surface Settings View Switch";
inline constexpr char SETTINGS_SOFT_UPPER_IN_SWITCH[] = "Control Surface Settings Soft Upper In Switch";
inline constexpr char SETTINGS_SOFT_LOWER_IN_SWITCH[] = "Control Surface Settings Soft Lower In Switch";
inline constexpr char SETTINGS_SOFT_UPPER_IN_LED[] = "Control Surface Settings Soft Upper In LED";
inline constexpr char SETTINGS_SOFT_UPPER_PEAK_LED[] = "Control Surface Settings Soft Upper Peak LED";
inline constexpr char SETTINGS_SOFT_LOWER_IN_LED[] = "Control Surface Settings Soft Lower In LED";
inline constexpr char SETTINGS_SOFT_LOWER_PEAK_LED[] = "Control Surface Settings Soft Lower Peak LED";
inline constexpr char SETTINGS_TFT_ROTARY[] = "Control Surface Settings TFT Rotary";
inline constexpr char SETTINGS_TFT_LED[] = "Control Surface Settings TFT LED";
// Three soft rotaries per row, "%d" from 1, each with its RGB LED.
constexpr int SOFT_ROTARIES_PER_ROW = 3;
inline constexpr char PROCESSING_SOFT_UPPER_ROTARY[] = "Control Surface Processing Soft Upper %d Rotary";
inline constexpr char PROCESSING_SOFT_LOWER_ROTARY[] = "Control Surface Processing Soft Lower %d Rotary";
inline constexpr char SETTINGS_SOFT_UPPER_ROTARY[] = "Control Surface Settings Soft Upper %d Rotary";
inline constexpr char SETTINGS_SOFT_LOWER_ROTARY[] = "Control Surface Settings Soft Lower %d Rotary";
inline constexpr char PROCESSING_SOFT_UPPER_ROTARY_LED[] = "Control Surface Processing Soft Upper %d Rotary LED";
inline constexpr char PROCESSING_SOFT_LOWER_ROTARY_LED[] = "Control Surface Processing Soft Lower %d Rotary LED";
inline constexpr char SETTINGS_SOFT_UPPER_ROTARY_LED[] = "Control Surface Settings Soft Upper %d Rotary LED";
inline constexpr char SETTINGS_SOFT_LOWER_ROTARY_LED[] = "Control Surface Settings Soft Lower %d Rotary LED";
// The east page keys of each screen ("%02d" from 01) and their radio group.
constexpr int EAST_PAGES = 3;
inline constexpr char PROCESSING_EAST_PAGE_SWITCH[] = "Control Surface Processing East Page %02d Switch";
inline constexpr char PROCESSING_EAST_PAGE_SWITCH_MANAGER[] = "Control Surface Processing East Page Switch Manager";
inline constexpr char SETTINGS_EAST_PAGE_SWITCH[] = "Control Surface Settings East Page %02d Switch";
inline constexpr char SETTINGS_EAST_PAGE_SWITCH_MANAGER[] = "Control Surface Settings East Page Switch Manager";

// ---- Screen keys and their LEDs ------------------------------------------
inline constexpr char PROCESSING_SWITCH[] = "Control Surface Processing Switch";
inline constexpr char METERS_SWITCH[] = "Control Surface Meters Switch";
inline constexpr char FX_SWITCH[] = "Control Surface FX Switch";
inline constexpr char IO_SWITCH[] = "Control Surface IO Switch";
inline constexpr char SCENES_SWITCH[] = "Control Surface Scenes Switch";
inline constexpr char GANGING_SWITCH[] = "Control Surface Ganging Switch";
inline constexpr char SETUP_VODAZUV_SWITCH[] = "Control Surface Setup VodAzuv Switch";
inline constexpr char SETUP_SURFACE_SWITCH[] = "Control Surface Setup Surface Switch";
inline constexpr char SETUP_UTILITY_SWITCH[] = "Control Surface Setup Utility Switch";
inline constexpr char ROUTING_SWITCH[] = "Control Surface Routing Switch";
inline constexpr char PROCESSING_LED[] = "Control Surface Processing LED";
inline constexpr char METERS_LED[] = "Control Surface Meters LED";
inline constexpr char FX_LED[] = "Control Surface FX LED";
inline constexpr char IO_LED[] = "Control Surface IO LED";
inline constexpr char SCENES_LED[] = "Control Surface Scenes LED";
inline constexpr char GANGING_LED[] = "Control Surface Ganging LED";
inline constexpr char SETUP_VODAZUV_LED[] = "Control Surface Setup VodAzuv LED";
inline constexpr char SETUP_SURFACE_LED[] = "Control Surface Setup Surface LED";
inline constexpr char SETUP_UTILITY_LED[] = "Control Surface Setup Utility LED";
inline constexpr char ROUTING_LED[] = "Control Surface Routing LED";
inline constexpr char LIBRARIES_SWITCH[] = "Control Surface Libraries Switch";
inline constexpr char HOME_SWITCH[] = "Control Surface Home Switch";
// The view keys ("%02d" from 01) and their radio group.
constexpr int VIEW_SWITCHES = 4;
inline constexpr char VIEW_SWITCH[] = "Control Surface View %02d Switch";
inline constexpr char VIEW_SWITCH_MANAGER[] = "Control Surface View Switch Manager";

// ---- Mode keys -------------------------------------------------------------
inline constexpr char SETUP_SWITCH[] = "Control Surface Setup Switch";
inline constexpr char LISTEN_SWITCH[] = "Control Surface Listen Switch";
inline constexpr char COPY_SWITCH[] = "Control Surface Copy Switch";
inline constexpr char PASTE_SWITCH[] = "Control Surface Paste Switch";
inline constexpr char RESET_SWITCH[] = "Control Surface Reset Switch";
inline constexpr char SAFES_SWITCH[] = "Control Surface Safes Switch";
inline constexpr char FREEZE_IN_LAYERS_SWITCH[] = "Control Surface Freeze In Layers Switch";
inline constexpr char GEQ_FADER_FLIP_SWITCH[] = "Control Surface GEQ Fader Flip Switch";

// "Surface Switch Manager": the mode keys combined; u8 held state of each
// mode, in mode order from SETUP.
inline constexpr char SWITCH_MANAGER[] = "Surface Switch Manager";
constexpr UWORD SWITCH_MANAGER_NUMBER_OF_PARAMETERS = 7;
constexpr UWORD SWITCH_MANAGER_SETUP = 0x1000;
constexpr UWORD SWITCH_MANAGER_LISTEN = 0x1001;
constexpr UWORD SWITCH_MANAGER_COPY = 0x1002;
constexpr UWORD SWITCH_MANAGER_PASTE = 0x1003;
constexpr UWORD SWITCH_MANAGER_RESET = 0x1004;
constexpr UWORD SWITCH_MANAGER_SAFES = 0x1005;
constexpr UWORD SWITCH_MANAGER_FREEZE_IN_LAYERS = 0x1006;

// "Home Key Manager": in, the Home key's state; out, u8 0, the home command
// that sets the selectors to their first entry and the help keys off.
inline constexpr char HOME_KEY_MANAGER[] = "Home Key Manager";
constexpr UWORD HOME_KEY_MANAGER_NUMBER_OF_PARAMETERS = 2;
constexpr UWORD HOME_KEY_SWITCH = 0x1000;
constexpr UWORD HOME_KEY_COMMAND = 0x1001;

// ---- Scenes, monitoring and talkback -------------------------------------
inline constexpr char STORE_SWITCH[] = "Control Surface Store Switch";
inline constexpr char INSERT_NEW_SWITCH[] = "Control Surface Insert New Switch";
inline constexpr char UPDATE_SWITCH[] = "Control Surface Update Switch";
inline constexpr char PREVIOUS_SWITCH[] = "Control Surface Previous Switch";
inline constexpr char NEXT_SWITCH[] = "Control Surface Next Switch";
inline constexpr char GO_SWITCH[] = "Control Surface Go Switch";
inline constexpr char AUTO_LED[] = "Control Surface Auto LED";
inline constexpr char PAFL_CLEAR_SWITCH[] = "Control Surface PAFL Clear Switch";
inline constexpr char PAFL_LED[] = "Control Surface PAFL LED";
inline constexpr char PAFL_LEFT_PEAK_LED[] = "Control Surface PAFL Left Peak LED";
inline constexpr char PAFL_RIGHT_PEAK_LED[] = "Control Surface PAFL Right Peak LED";
inline constexpr char PAFL_MONO_PEAK_LED[] = "Control Surface PAFL Mono Peak LED";
inline constexpr char MAIN_METER_LEFT[] = "Control Surface Main Meter Left";
inline constexpr char MAIN_METER_RIGHT[] = "Control Surface Main Meter Right";
inline constexpr char MAIN_METER_MONO[] = "Control Surface Main Meter Mono";
inline constexpr char TALK_ASSIGN_LEVEL_SWITCH[] = "Control Surface Talk Assign-Level Switch";
inline constexpr char TALK_SWITCH[] = "Control Surface Talk Switch";
inline constexpr char TALK_ACTIVE_LED[] = "Control Surface Talk Active LED";

// ---- Fader banks ----------------------------------------------------------
inline constexpr char LEFT_PRE_POST_SWITCH[] = "Control Surface Left Pre Post Switch";
inline constexpr char LEFT_ASSIGN_SWITCH[] = "Control Surface Left Assign Switch";
inline constexpr char MIDDLE_PRE_POST_SWITCH[] = "Control Surface Middle Pre Post Switch";
inline constexpr char MIDDLE_ASSIGN_SWITCH[] = "Control Surface Middle Assign Switch";
// Bank "%02d" from 01 (left, middle, right), layer "%02d" from 01: six layer
// keys with a peak LED each, and the bank's radio group of its layer keys.
constexpr int NUMBER_OF_LAYERS = 6;
inline constexpr char FADER_BANK_LAYER_SWITCH[] = "Control Surface Fader Bank %02d Layer %02d Switch";
inline constexpr char FADER_BANK_LAYER_PEAK_LED[] = "Control Surface Fader Bank %02d Layer %02d Peak LED";
inline constexpr char FADER_BANK_RADIO_SWITCH_MANAGER[] = "Control Surface Fader Bank %02d Radio Switch Manager";

// ---- Channel strips, "%02d" the strip from 01 across the banks ------------
inline constexpr char CHANNEL_SELECT_SWITCH[] = "Control Surface Channel %02d Select Switch";
inline constexpr char CHANNEL_PAFL_SWITCH[] = "Control Surface Channel %02d PAFL Switch";
inline constexpr char CHANNEL_MUTE_SWITCH[] = "Control Surface Channel %02d Mute Switch";
inline constexpr char CHANNEL_MIX_SWITCH[] = "Control Surface Channel %02d Mix Switch";
inline constexpr char CHANNEL_MIX_SWITCH_LED[] = "Control Surface Channel %02d Mix Switch LED";
inline constexpr char CHANNEL_DCA_MUTE_LED[] = "Control Surface Channel %02d DCA Mute LED";
inline constexpr char CHANNEL_GATE_ACTIVE_LED[] = "Control Surface Channel %02d Gate Active";
inline constexpr char CHANNEL_ROTARY_LED[] = "Control Surface Channel %02d Rotary LED";
inline constexpr char CHANNEL_METER[] = "Control Surface Channel Meter %02d";
inline constexpr char GR_METER[] = "Control Surface GR Meter %02d";
inline constexpr char MOTOR_FADER[] = "Control Surface Motor Fader %02d";
// A strip's multi-function rotary; its children are its functions, from 01:
// gain, pan, four custom rotaries and the seventh, the "sends on rotary".
inline constexpr char CHANNEL_ROTARY[] = "Control Surface Channel Rotary %02d";
constexpr int CHANNEL_ROTARY_FUNCTIONS = 7;
// The functions' keys ("%02d" from 01) and the radio group whose selection
// picks the child every strip rotary drives.
inline constexpr char ENCODER_FUNCTION_SWITCH[] = "Control Surface Encoder Function %02d Switch";
inline constexpr char ENCODER_FUNCTION_SWITCH_MANAGER[] = "Control Surface Encoder Function Switch Manager";
// Child "%02d" (from 01) of a multi-function rotary named "%s".
inline constexpr char ROTARY_CHILD[] = "%s - Child %02d";

// ---- Soft keys, "%02d" from 01 (26 on the full-size models, 19 compact) ---
inline constexpr char USER_SWITCH[] = "Control Surface User %02d Switch";
inline constexpr char USER_LED[] = "Control Surface User %02d LED";

// What every control name and format below starts with.
inline constexpr char CONTROL_NAME_START[] = "Control Surface";

// Every control name and format above (the managers apart): what the
// surface registers for its panel, strips and soft keys is named here, and
// nothing else on the surface starts with "Control Surface" (the rotaries'
// children aside, ROTARY_CHILD).
inline constexpr const char *CONTROLS[] = {
    SWITCH_48V, PAD_SWITCH, POLARITY_SWITCH, HPF_IN_SWITCH, LPF_IN_SWITCH, INSERT_IN_SWITCH, PEQ_IN_SWITCH,
    WIDTH_SHIFT_SWITCH, PREAMP_PEAK_LED, INSERT_IN_SWITCH_LED, INSERT_ASSIGNED_LED, PEQ_PEAK_LED, PREAMP_GAIN_ROTARY,
    PREAMP_TRIM_ROTARY, HPF_ROTARY, LPF_ROTARY, PREAMP_GAIN_ROTARY_LED, PREAMP_TRIM_ROTARY_LED, HPF_FREQ_ROTARY_LED,
    LPF_FREQ_ROTARY_LED, PEQ_GAIN_ROTARY, PEQ_FREQ_WIDTH_ROTARY, PEQ_GAIN_ROTARY_LED, PEQ_FREQ_ROTARY_LED,
    PEQ_WIDTH_ROTARY_LED, PROCESSING_HELP_SWITCH, PROCESSING_VIEW_SWITCH, PROCESSING_SOFT_UPPER_IN_SWITCH,
    PROCESSING_SOFT_LOWER_IN_SWITCH, PROCESSING_SOFT_UPPER_IN_LED, PROCESSING_SOFT_UPPER_PEAK_LED,
    PROCESSING_SOFT_LOWER_IN_LED, PROCESSING_SOFT_LOWER_PEAK_LED, PROCESSING_TFT_ROTARY, PROCESSING_TFT_LED,
    SETTINGS_HELP_SWITCH, SETTINGS_VIEW_SWITCH, SETTINGS_SOFT_UPPER_IN_SWITCH, SETTINGS_SOFT_LOWER_IN_SWITCH,
    SETTINGS_SOFT_UPPER_IN_LED, SETTINGS_SOFT_UPPER_PEAK_LED, SETTINGS_SOFT_LOWER_IN_LED,
    SETTINGS_SOFT_LOWER_PEAK_LED, SETTINGS_TFT_ROTARY, SETTINGS_TFT_LED, PROCESSING_SOFT_UPPER_ROTARY,
    PROCESSING_SOFT_LOWER_ROTARY, SETTINGS_SOFT_UPPER_ROTARY, SETTINGS_SOFT_LOWER_ROTARY,
    PROCESSING_SOFT_UPPER_ROTARY_LED, PROCESSING_SOFT_LOWER_ROTARY_LED, SETTINGS_SOFT_UPPER_ROTARY_LED,
    SETTINGS_SOFT_LOWER_ROTARY_LED, PROCESSING_EAST_PAGE_SWITCH, PROCESSING_EAST_PAGE_SWITCH_MANAGER,
    SETTINGS_EAST_PAGE_SWITCH, SETTINGS_EAST_PAGE_SWITCH_MANAGER, PROCESSING_SWITCH, METERS_SWITCH, FX_SWITCH,
    IO_SWITCH, SCENES_SWITCH, GANGING_SWITCH, SETUP_VODAZUV_SWITCH, SETUP_SURFACE_SWITCH, SETUP_UTILITY_SWITCH,
    ROUTING_SWITCH, PROCESSING_LED, METERS_LED, FX_LED, IO_LED, SCENES_LED, GANGING_LED, SETUP_VODAZUV_LED,
    SETUP_SURFACE_LED, SETUP_UTILITY_LED, ROUTING_LED, LIBRARIES_SWITCH, HOME_SWITCH, VIEW_SWITCH,
    VIEW_SWITCH_MANAGER, SETUP_SWITCH, LISTEN_SWITCH, COPY_SWITCH, PASTE_SWITCH, RESET_SWITCH, SAFES_SWITCH,
    FREEZE_IN_LAYERS_SWITCH, GEQ_FADER_FLIP_SWITCH, STORE_SWITCH, INSERT_NEW_SWITCH, UPDATE_SWITCH, PREVIOUS_SWITCH,
    NEXT_SWITCH, GO_SWITCH, AUTO_LED, PAFL_CLEAR_SWITCH, PAFL_LED, PAFL_LEFT_PEAK_LED, PAFL_RIGHT_PEAK_LED,
    PAFL_MONO_PEAK_LED, MAIN_METER_LEFT, MAIN_METER_RIGHT, MAIN_METER_MONO, TALK_ASSIGN_LEVEL_SWITCH, TALK_SWITCH,
    TALK_ACTIVE_LED, LEFT_PRE_POST_SWITCH, LEFT_ASSIGN_SWITCH, MIDDLE_PRE_POST_SWITCH, MIDDLE_ASSIGN_SWITCH,
    FADER_BANK_LAYER_SWITCH, FADER_BANK_LAYER_PEAK_LED, FADER_BANK_RADIO_SWITCH_MANAGER, CHANNEL_SELECT_SWITCH,
    CHANNEL_PAFL_SWITCH, CHANNEL_MUTE_SWITCH, CHANNEL_MIX_SWITCH, CHANNEL_MIX_SWITCH_LED, CHANNEL_DCA_MUTE_LED,
    CHANNEL_GATE_ACTIVE_LED, CHANNEL_ROTARY_LED, CHANNEL_METER, GR_METER, MOTOR_FADER, CHANNEL_ROTARY,
    ENCODER_FUNCTION_SWITCH, ENCODER_FUNCTION_SWITCH_MANAGER, USER_SWITCH, USER_LED
};

// ---- The panel's brightness ------------------------------------------------
// "LED Brightness": u16 brightness 0 to 1024 of the LEDs, the switch
// backlights, the strip LCDs, the touch screen, the LED strip and the LED
// strip's balance, on LED_BRIGHTNESS_FIRST + value in that order.
inline constexpr char LED_BRIGHTNESS[] = "LED Brightness";
constexpr UWORD LED_BRIGHTNESS_VALUES = 6;
constexpr UWORD LED_BRIGHTNESS_FIRST = 0x1000;

// ---- Making the numbered names ---------------------------------------------
// The name a format above makes with its number, numbers or PEQ band word.
inline std::string Name(const char *format, int number)
{
    char name[OBJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, format, number);
    return name;
}
inline std::string Name(const char *format, int first, int second)
{
    char name[OBJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, format, first, second);
    return name;
}
inline std::string Name(const char *format, const char *word)
{
    char name[OBJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, format, word);
    return name;
}

namespace Detail
{
// A PEQ band's word, or an empty one for a band out of range.
inline const char *Band(int band) { return band >= 0 && band < NUMBER_OF_PEQ_BANDS ? PEQ_BANDS[band] : ""; }
} // namespace Detail

inline std::string ChannelSelectSwitch(int strip) { return Name(CHANNEL_SELECT_SWITCH, strip); }
inline std::string ChannelPAFLSwitch(int strip) { return Name(CHANNEL_PAFL_SWITCH, strip); }
inline std::string ChannelMuteSwitch(int strip) { return Name(CHANNEL_MUTE_SWITCH, strip); }
inline std::string ChannelMixSwitch(int strip) { return Name(CHANNEL_MIX_SWITCH, strip); }
inline std::string ChannelMixSwitchLED(int strip) { return Name(CHANNEL_MIX_SWITCH_LED, strip); }
inline std::string ChannelDCAMuteLED(int strip) { return Name(CHANNEL_DCA_MUTE_LED, strip); }
inline std::string ChannelGateActiveLED(int strip) { return Name(CHANNEL_GATE_ACTIVE_LED, strip); }
inline std::string ChannelRotaryLED(int strip) { return Name(CHANNEL_ROTARY_LED, strip); }
inline std::string ChannelMeter(int strip) { return Name(CHANNEL_METER, strip); }
inline std::string GRMeter(int strip) { return Name(GR_METER, strip); }
inline std::string MotorFader(int strip) { return Name(MOTOR_FADER, strip); }
inline std::string ChannelRotary(int strip) { return Name(CHANNEL_ROTARY, strip); }
// The parent's name is cut where the child's would not fit a name.
inline std::string RotaryChild(const std::string &rotary, int child)
{
    char name[OBJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, "%.*s - Child %02d", OBJECT_PATH_SIZE - 16, rotary.c_str(), child);
    return name;
}
inline std::string ChannelRotaryChild(int strip, int child) { return RotaryChild(ChannelRotary(strip), child); }
inline std::string EncoderFunctionSwitch(int function) { return Name(ENCODER_FUNCTION_SWITCH, function); }
inline std::string UserSwitch(int key) { return Name(USER_SWITCH, key); }
inline std::string UserLED(int key) { return Name(USER_LED, key); }
inline std::string ViewSwitch(int view) { return Name(VIEW_SWITCH, view); }
inline std::string ProcessingEastPageSwitch(int page) { return Name(PROCESSING_EAST_PAGE_SWITCH, page); }
inline std::string SettingsEastPageSwitch(int page) { return Name(SETTINGS_EAST_PAGE_SWITCH, page); }
inline std::string FaderBankLayerSwitch(int bank, int layer)
{
    return Name(FADER_BANK_LAYER_SWITCH, bank, layer);
}
inline std::string FaderBankLayerPeakLED(int bank, int layer)
{
    return Name(FADER_BANK_LAYER_PEAK_LED, bank, layer);
}
inline std::string FaderBankRadioSwitchManager(int bank)
{
    return Name(FADER_BANK_RADIO_SWITCH_MANAGER, bank);
}
// The format of one bank's layer keys, its one "%02d" the layer: the pattern
// the bank's radio group numbers its keys by.
inline std::string FaderBankLayerSwitchFormat(int bank)
{
    const std::string format = FADER_BANK_LAYER_SWITCH;
    const size_t layer = format.rfind("%02d");
    return Name((format.substr(0, layer) + "%" + format.substr(layer)).c_str(), bank);
}
// A soft rotary or its LED, from one of the "%d" formats above.
inline std::string SoftRotary(const char *format, int rotary) { return Name(format, rotary); }
// Band 0 (LF) to 3 (HF).
inline std::string PEQGainRotary(int band) { return Name(PEQ_GAIN_ROTARY, Detail::Band(band)); }
inline std::string PEQFreqWidthRotary(int band) { return Name(PEQ_FREQ_WIDTH_ROTARY, Detail::Band(band)); }
inline std::string PEQFrequencyRotary(int band) { return RotaryChild(PEQFreqWidthRotary(band), PEQ_FREQUENCY_CHILD); }
inline std::string PEQWidthRotary(int band) { return RotaryChild(PEQFreqWidthRotary(band), PEQ_WIDTH_CHILD); }
inline std::string PEQGainRotaryLED(int band) { return Name(PEQ_GAIN_ROTARY_LED, Detail::Band(band)); }
inline std::string PEQFreqRotaryLED(int band) { return Name(PEQ_FREQ_ROTARY_LED, Detail::Band(band)); }
inline std::string PEQWidthRotaryLED(int band) { return Name(PEQ_WIDTH_ROTARY_LED, Detail::Band(band)); }
} // namespace SurfaceObjectNames
