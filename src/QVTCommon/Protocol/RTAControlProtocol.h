// The real-time analysers' controls as the user interface mirrors them:
// the surface's "Surface RTA Control" (sources, follow, modes, sonogram
// and PEQ analyser settings, display switches, pause), the rack's "RTA
// Control Manager" (controls linked) and the local "Metering Repeater"
// (meter data and sonogram frames). The user interface's "UI RTA Control
// Manager" uses the surface's parameter numbers; n is the analyser, 0 or 1.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"

namespace RTAControlProtocol
{
inline constexpr char UI_RTA_CONTROL_MANAGER_NAME[] = "UI RTA Control Manager";
constexpr UWORD UI_RTA_CONTROL_PARAMETERS = 66;
inline constexpr char SURFACE_RTA_CONTROL_NAME[] = "Surface RTA Control";
constexpr UWORD SURFACE_RTA_CONTROL_PARAMETERS = 66;
inline constexpr char RACK_RTA_CONTROL_NAME[] = "RTA Control Manager";
constexpr UWORD RACK_RTA_CONTROL_PARAMETERS = 37;
inline constexpr char METERING_REPEATER_NAME[] = "Metering Repeater";

constexpr int NUMBER_OF_RTAS = 2;
// The analyser (0 or 1) a per-analyser parameter of the block at `base`
// addresses, or -1 for a parameter outside the block.
constexpr int AnalyserOf(UWORD method, UWORD base)
{
    return method >= base && method < base + NUMBER_OF_RTAS ? method - base : -1;
}

constexpr UWORD P_SOURCE_DATA = 0x1000;            // + n: sRTASourceData, 6 bytes
constexpr UWORD P_CURRENT_CHANNEL_SOURCE = 0x1004; // + n: u8 strip type, u8 number
constexpr UWORD P_LAST_CHANNEL = 0x1002;           // + n: u8 strip type, u8 number (to the rack)
constexpr UWORD P_CONTROLS_LINKED = 0x1006;        // u8 linked, u8 master (255 none)
constexpr UWORD P_PEAK_ALPHA = 0x1007;             // + n: u16
constexpr UWORD P_RMS_ATTACK_ALPHA = 0x1009;       // + n: u16
constexpr UWORD P_RMS_DECAY_ALPHA = 0x100B;        // + n: u16
constexpr UWORD P_LF_DAMPING = 0x100D;             // + n: u8 bool (the rack's)
constexpr UWORD P_CONTROL_RESET = 0x100F;          // + n: u8 bool
constexpr UWORD P_METER_DATA = 0x1012;             // sRTACombinedMeterData, 747 bytes
constexpr UWORD P_SONOGRAM_FRAME = 0x1013;         // sonogram frame, 249 bytes
constexpr UWORD P_STATUS = 0x1014;                 // the whole status
// The rack's manager only.
constexpr UWORD P_ACTIVE_CHANNEL_MIRROR = 0x1015;  // + n: a connected unit's active channel, mirrored in
constexpr UWORD P_STORED_LAST_CHANNEL = 0x1017;    // + n: the stored last selected channel
constexpr UWORD P_RESET_DONE = 0x1019;             // + n: u8 1, meter data was reset
constexpr UWORD P_CONTROL_RESET_ALL = 0x1011;      // u8 bool: reset both analysers' meter data
constexpr UWORD P_PAFL_ACTIVE = 0x101B;            // + k (k = 0..9): u8 bool, PAFL bus k active
constexpr int NUMBER_OF_PAFL_ACTIVE = 10;
constexpr UWORD PAFLActive(int pafl) { return UWORD(P_PAFL_ACTIVE + pafl); }
constexpr UWORD P_FOLLOW_ENABLE = 0x1025;          // + n: u8 bool
constexpr UWORD P_VISUALISATION_MODE = 0x1027;     // + n: u8
constexpr UWORD P_SONOGRAM_MODE = 0x1029;          // + n: u8
constexpr UWORD P_SONOGRAM_DATA_TYPE = 0x102B;     // + n: u8
constexpr UWORD P_SONOGRAM_DB_RANGE_MIN = 0x102D;  // u16 gain word
constexpr UWORD P_SONOGRAM_DB_RANGE_MAX = 0x102E;  // u16 gain word
constexpr UWORD P_SONOGRAM_DIFFERENCE_DB_RANGE = 0x102F; // u16 gain word
constexpr UWORD P_PEQ_RTA_DB_RANGE_MIN = 0x1030;   // u16
constexpr UWORD P_PEQ_RTA_DB_RANGE_MAX = 0x1031;   // u16
constexpr UWORD P_PEQ_RTA_OPACITY = 0x1032;        // u16
// The ends the PEQ analyser's drawn range may take, gain words: the lower
// end -60 dB to 0 dB, the upper 0 dB to +18 dB.
constexpr UWORD PEQ_RTA_DB_RANGE_MIN_LOW = 0x4400;
constexpr UWORD PEQ_RTA_DB_RANGE_MIN_HIGH = 0x8000;
constexpr UWORD PEQ_RTA_DB_RANGE_MAX_LOW = 0x8000;
constexpr UWORD PEQ_RTA_DB_RANGE_MAX_HIGH = 0x9200;
constexpr UWORD P_PEQ_RTA_TYPE = 0x1033;           // u8 bool
constexpr UWORD P_PEQ_RTA_SHOW_RTA = 0x1034;       // u8 bool
constexpr UWORD P_PEQ_RTA_TOP_Y_FRACTION = 0x1035; // u16
constexpr UWORD P_PEQ_RTA_BOTTOM_Y_FRACTION = 0x1036; // u16
constexpr UWORD P_SHOW_RMS = 0x1037;               // + n: u8 bool
constexpr UWORD P_SHOW_CURRENT_PEAK = 0x1039;      // + n: u8 bool
constexpr UWORD P_SHOW_MAX = 0x103B;               // + n: u8 bool
constexpr UWORD P_SELECTED_CHANNEL = 0x103D;       // u8 strip type, u8 number (the surface's selection)
constexpr UWORD P_SHOW_MAX_RTA_ON_PEAK_LED = 0x103E; // u8 bool
constexpr UWORD P_METER_DATA_PAUSED = 0x103F;      // + n: u8 bool
constexpr UWORD P_METER_DATA_PAUSED_ALL = 0x1041;  // u8 bool

// Each analyser's modes count from 0: how it is drawn (0, 1 and 2, the
// sonogram), the sonogram's mode (0, 1) and what a sonogram frame carries
// (0, the band level, alone).
constexpr int NUMBER_OF_VISUALISATION_MODES = 3;
constexpr int NUMBER_OF_SONOGRAM_MODES = 2;
constexpr int NUMBER_OF_SONOGRAM_DATA_TYPES = 1;
// How many values the mode at `parameter` (either analyser's) has; 0 for a
// parameter that is no mode.
constexpr int ModeCount(UWORD parameter)
{
    return parameter == P_VISUALISATION_MODE || parameter == P_VISUALISATION_MODE + 1 ? NUMBER_OF_VISUALISATION_MODES
           : parameter == P_SONOGRAM_MODE || parameter == P_SONOGRAM_MODE + 1         ? NUMBER_OF_SONOGRAM_MODES
           : parameter == P_SONOGRAM_DATA_TYPE || parameter == P_SONOGRAM_DATA_TYPE + 1
               ? NUMBER_OF_SONOGRAM_DATA_TYPES
               : 0;
}
constexpr bool IsMode(UWORD parameter, SLONG value) { return value >= 0 && value < ModeCount(parameter); }

// Store methods of one analyser's settings: two bools choose the analyser
// (the second wins when both are set), then the one-analyser status (20)
// or the request for it (21).
constexpr UWORD M_SET_RTA_STATUS = 20;
constexpr UWORD M_GET_RTA_STATUS = 21;
constexpr UWORD RTA_SELECTION_LENGTH = 2;

// The surface's status, version 1: the whole form and the one-analyser form.
constexpr UBYTE SURFACE_RTA_CONTROL_VERSION_1 = 1;
constexpr UBYTE CURRENT_SURFACE_RTA_CONTROL_VERSION = SURFACE_RTA_CONTROL_VERSION_1;
constexpr UWORD SURFACE_STATUS_LENGTH = 33;
constexpr UWORD SURFACE_ONE_RTA_STATUS_LENGTH = 14;

// The rack's status, version 0: the whole form (linked, master, both
// sources, both smoothing records) and one analyser's smoothing record.
constexpr UBYTE RTA_CONTROL_VERSION_1 = 0;
constexpr UBYTE CURRENT_RTA_CONTROL_VERSION = RTA_CONTROL_VERSION_1;
constexpr UWORD RACK_STATUS_LENGTH = 31;
constexpr UWORD RACK_ONE_RTA_STATUS_LENGTH = 9;
// The analysers' frames: both processed records, then the sonogram frame.
constexpr UWORD METER_DATA_LENGTH = 747;
constexpr UWORD SONOGRAM_FRAME_LENGTH = 249;
// The first of the four analyser inputs of each analyser on the patch bay,
// which are also its first channel of band filters.
constexpr UBYTE FirstAnalyserInput(int rta) { return UBYTE(rta == 0 ? 0 : 4); }

constexpr UWORD CONTROLS_LINKED_LENGTH = 2;
constexpr UWORD CURRENT_CHANNEL_SOURCE_LENGTH = 2;
constexpr UBYTE NO_CONTROLS_MASTER = 255;

// The metering repeater's RTA outputs.
constexpr UWORD REPEATER_P_METER_DATA = 0x1CCA;
constexpr UWORD REPEATER_P_SONOGRAM_FRAME = 0x1CCB;
// The surface's bank switcher manager: show the RTA maximum on the peak LEDs.
constexpr UWORD BANK_SWITCHER_P_RTA_PEAK_BAND = BankSwitcherProtocol::PARAM_RTA_PEAK_BAND;
// The RTA screen's driver objects: each pattern takes the RTA number and the
// form's name ("RTAForm:<n>", " External" appended on the external screens),
// and the screen's prefix goes in front.
inline constexpr char RTA_FORM_SOURCE_COMBO[] = "RTA Form RTA Source Combo %d %s";
inline constexpr char RTA_FORM_PAFL_OVERRIDE_NUMBER[] = "RTA Form RTA Follow Sel PAFL Override %d %s";
inline constexpr char RTA_FORM_CHANNEL_LOCKED_LIST[] = "RTA Form RTA Channel Locked List %d %s";
inline constexpr char RTA_FORM_CHANNEL_LOCKED_NUMBER[] = "RTA Form RTA Channel Locked Number %d %s";
inline constexpr char RTA_FORM_ENABLE_FOLLOW_SWITCH[] = "RTA Form RTA Enable Follow Switch %d %s";
inline constexpr char RTA_FORM_SHOW_RMS[] = "RTA Form RTA Control Show RMS %d %s";
inline constexpr char RTA_FORM_SHOW_PEAK[] = "RTA Form RTA Control Show Peak %d %s";
inline constexpr char RTA_FORM_SHOW_MAX[] = "RTA Form RTA Control Show Max %d %s";
inline constexpr char RTA_FORM_LF_DAMPING[] = "RTA Form RTA Control LF Damping %d %s";
inline constexpr char RTA_FORM_ATTACK_RMS[] = "RTA Form RTA Attack Control RMS %d %s";
inline constexpr char RTA_FORM_DECAY_RMS[] = "RTA Form RTA Decay Control RMS %d %s";
inline constexpr char RTA_FORM_PEAK[] = "RTA Form RTA Control Peak %d %s";
inline constexpr char RTA_FORM_RESET[] = "RTA Form RTA Control Reset %d %s";
inline constexpr char RTA_FORM_PAUSE[] = "RTA Form RTA Control Pause %d %s";
inline constexpr char RTA_FORM_RESET_ALL[] = "RTA Form RTA Control Reset All %d %s";
inline constexpr char RTA_FORM_PAUSE_ALL[] = "RTA Form RTA Control Pause All %d %s";
inline constexpr char RTA_FORM_SHOW_PEAK_BAND_SWITCH[] = "RTA Form Show Peak Band Switch %d %s";
inline constexpr char RTA_FORM_SURFACE_PAFL_NUMBER[] = "RTA Form Surface PAFL Number %d %s";

// The ranges of the screen's rotaries and of the RMS decay that follows the
// attack.
constexpr UWORD RMS_ATTACK_MIN = 256;
constexpr UWORD RMS_ATTACK_MAX = 16384;
constexpr UWORD RMS_DECAY_MIN = 256;
constexpr UWORD RMS_DECAY_MAX = 2048;
constexpr UWORD PEAK_ALPHA_MIN = 320;
constexpr UWORD PEAK_ALPHA_MAX = 4126;
} // namespace RTAControlProtocol
