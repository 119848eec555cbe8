/*
 * Spells out the folder and file names from which paths inside a stored show are put together, for
 * example Show/Talkback/Talkback.dat. The texts are part of the stored format: a show saved under
 * one spelling is not found under another, so a changed text cuts off existing shows. The header
 * has to be included here, because a const object at namespace scope is local to its source file
 * unless an extern declaration comes first. The strings are constructed at start-up, so static
 * initialisers in other source files must not read them.
 */
#include "Constants/ShowArchiveNames.h"

#include <QString>

const QString SHOW_FOLDER = QStringLiteral("Show");

// All capitals, unlike the mixed case of the file name AMMPAFLSourcePoint.dat; on a case-sensitive
// file system the two spellings can't be interchanged.
const QString SHOW_SUBFOLDER_AMM_PAFL_SOURCE = QStringLiteral("AMMPAFLSOURCE");
const QString SHOW_SUBFOLDER_AUDIO_CLOCK_SOURCE = QStringLiteral("AudioClockSource");
const QString SHOW_SUBFOLDER_BANK_SWITCHER = QStringLiteral("BankSwitcher");
const QString SHOW_SUBFOLDER_CUSTOM_METERING = QStringLiteral("CustomMetering");
const QString SHOW_SUBFOLDER_EAST_PAGE = QStringLiteral("EastPage");
const QString SHOW_SUBFOLDER_EXTERNAL_DEVICE_MANAGER = QStringLiteral("ExternalDeviceManager");
const QString SHOW_SUBFOLDER_EXTERNAL_SCREEN = QStringLiteral("ExternalScreen");
const QString SHOW_SUBFOLDER_GAIN_TRACKING = QStringLiteral("GainTracking");
const QString SHOW_SUBFOLDER_IP_CONTROLLER = QStringLiteral("IPController");
const QString SHOW_SUBFOLDER_INPUT_CONFIG = QStringLiteral("InputConfig");
const QString SHOW_SUBFOLDER_LIBRARIES = QStringLiteral("Libraries");
const QString SHOW_SUBFOLDER_MCA_SETTINGS = QStringLiteral("MCASettings");
const QString SHOW_SUBFOLDER_MIDI = QStringLiteral("MIDI");
const QString SHOW_SUBFOLDER_METERING_REPEATER = QStringLiteral("MeteringRepeater");
const QString SHOW_SUBFOLDER_METERING_SOURCES_GLOBAL = QStringLiteral("MeteringSourcesGlobal");
const QString SHOW_SUBFOLDER_MIX_CONFIG = QStringLiteral("MixConfig");
const QString SHOW_SUBFOLDER_PAFL_SETTINGS = QStringLiteral("PAFLSettings");
const QString SHOW_SUBFOLDER_PEQ_ATTRIBUTES = QStringLiteral("PEQAttributes");
const QString SHOW_SUBFOLDER_PREAMP_OPTION = QStringLiteral("PreAmpOption");
const QString SHOW_SUBFOLDER_PREFERENCES = QStringLiteral("Preferences");
const QString SHOW_SUBFOLDER_PROCESSING_ORDERING = QStringLiteral("ProcessingOrdering");
const QString SHOW_SUBFOLDER_QUICK_NAME = QStringLiteral("QuickName");
const QString SHOW_SUBFOLDER_ROLE_MANAGER = QStringLiteral("RoleManager");
const QString SHOW_SUBFOLDER_SCENES = QStringLiteral("Scenes");
// The same text as SHOW_SUBFOLDER_SCENES, so both constants lead to one folder. Files written
// through either must have different names, and a change to one text alone would split the folder
// in two.
const QString SHOW_SUBFOLDER_SCENE_MISC = QStringLiteral("Scenes");
const QString SHOW_SUBFOLDER_SCENE_SAFES = QStringLiteral("SceneSafes");
const QString SHOW_SUBFOLDER_SIGNAL_GENERATOR = QStringLiteral("SignalGenerator");
const QString SHOW_SUBFOLDER_SOUTH_CONFIG = QStringLiteral("SouthConfig");
const QString SHOW_SUBFOLDER_SURFACE_AES_SAMPLE_RATE = QStringLiteral("SurfaceAESSampleRate");
const QString SHOW_SUBFOLDER_SURFACE_RTA_CONTROL = QStringLiteral("SurfaceRTAControl");
const QString SHOW_SUBFOLDER_TALKBACK = QStringLiteral("Talkback");
// Written with a capital C in "Check", as is the file name further down, although the constant's
// name runs the word together.
const QString SHOW_SUBFOLDER_VIRTUAL_SOUNDCHECK = QStringLiteral("VirtualSoundCheck");
const QString SHOW_SUBFOLDER_WORD_CLOCK_BNC_CONTROLLER = QStringLiteral("WordClockBNCController");
const QString SHOW_SUBFOLDER_WORD_CLOCK_OUT = QStringLiteral("WordClockOut");

// The text does not follow the constant's name, so build paths from the constant and never from a
// retyped name.
const QString SHOW_SCENES_RACK_FOLDER = QStringLiteral("RirizOdu");
const QString SHOW_SCENES_SURFACE_FOLDER = QStringLiteral("Surface");

const QString AMM_PAFL_SOURCE_POINT_FILE_NAME = QStringLiteral("AMMPAFLSourcePoint.dat");
const QString AUDIO_CLOCK_SOURCE_FILE_NAME = QStringLiteral("AudioClockSource.dat");
const QString BANK_SWITCHER_FILE_NAME = QStringLiteral("BankSwitcher.dat");
const QString EAST_PAGE_FILE_NAME = QStringLiteral("EastPage.dat");
const QString EXTERNAL_DEVICE_MANAGER_FILE_NAME = QStringLiteral("ExternalDeviceManager.dat");
const QString GAIN_TRACKING_FILE_NAME = QStringLiteral("GainTracking.dat");
// The placeholder comes first: arg("A") gives "A_IPControllers.dat". QString::arg returns a new
// string and leaves this constant as it is.
const QString IP_CTLR_BASE_FILE_NAME = QStringLiteral("%1_IPControllers.dat");
const QString INPUT_CONFIG_FILE_NAME = QStringLiteral("InputConfig.dat");
// This constant ends in FILENAME, as do the PAFL settings and the two custom-name files; a search
// for FILE_NAME misses these four.
const QString MCA_SETTINGS_FILENAME = QStringLiteral("MCASettings.dat");
const QString MIDI_SETTINGS_FILE_NAME = QStringLiteral("MIDISettings.dat");
const QString METERING_REPEATER_FILE_NAME = QStringLiteral("MeteringRepeater.dat");
const QString METERING_SOURCES_GLOBAL_FILE_NAME = QStringLiteral("MeteringSourcesGlobal.dat");
const QString MIX_CONFIG_FILE_NAME = QStringLiteral("MixConfig.dat");
const QString PAFL_SETTINGS_FILENAME = QStringLiteral("PAFLSettings.dat");
const QString PREAMP_OPTION_FILE_NAME = QStringLiteral("PreAmpOption.dat");
// The file name starts with "Input", the folder name ProcessingOrdering does not, so neither can
// be derived from the other.
const QString PROCESSING_ORDERING_FILE_NAME = QStringLiteral("InputProcessingOrdering.dat");
// The unit prefix keeps the rack's and the surface's files apart when they lie in one folder; the
// scene safes, word clock BNC and custom-name files do the same.
const QString STAGEBOX_ROLE_MANAGER_FILE_NAME = QStringLiteral("StageBoxRoleManagerData.dat");
const QString SURFACE_ROLE_MANAGER_FILE_NAME = QStringLiteral("SurfaceRoleManagerData.dat");
const QString STAGEBOX_SCENE_SAFES_FILE_NAME = QStringLiteral("StageBoxSceneSafes.dat");
// One file per role: with 2 for the placeholder the name is "StageBoxRoleSceneSafes2.dat". The
// name without "Role" above is a separate file and takes no argument.
const QString STAGEBOX_ROLE_SCENE_SAFES_FILE_NAME = QStringLiteral("StageBoxRoleSceneSafes%1.dat");
const QString SURFACE_SCENE_SAFES_FILE_NAME = QStringLiteral("SurfaceSceneSafes.dat");
const QString SURFACE_ROLE_SCENE_SAFES_FILE_NAME = QStringLiteral("SurfaceRoleSceneSafes%1.dat");
const QString SIGNAL_GENERATOR_FILE_NAME = QStringLiteral("SignalGenerator.dat");
const QString SOUTH_CONFIG_PROCESSING_FILE_NAME = QStringLiteral("SouthConfigProcessing.dat");
// Differs from the processing file only in its last word, so the two can share the SouthConfig
// folder.
const QString SOUTH_CONFIG_SETTINGS_FILE_NAME = QStringLiteral("SouthConfigSettings.dat");
const QString SURFACE_AES_SAMPLE_RATE_FILE_NAME = QStringLiteral("SurfaceAESSampleRate.dat");
const QString SURFACE_RTA_CONTROL_FILE_NAME = QStringLiteral("SurfaceRTAControl.dat");
const QString TALKBACK_FILE_NAME = QStringLiteral("Talkback.dat");
const QString VIRTUAL_SOUNDCHECK_FILE_NAME = QStringLiteral("VirtualSoundCheck.dat");
const QString SURFACE_WORD_CLOCK_BNC_CONTROLLER_FILE_NAME = QStringLiteral("SurfaceWordClockBNCController.dat");
const QString STAGEBOX_WORD_CLOCK_BNC_CONTROLLER_FILE_NAME = QStringLiteral("StageBoxWordClockBNCController.dat");
const QString WORD_CLOCK_OUT_FILE_NAME = QStringLiteral("WordClockOut.dat");

// The remaining entries mix both kinds: three sub-folders first, then the four files that go in
// them.
const QString SHOW_SUBFOLDER_IO_CUSTOM_NAMES = QStringLiteral("IOCustomNames");
const QString SHOW_SUBFOLDER_SENNHEISER_MEDIA_CONTROL_MANAGER = QStringLiteral("SennheiserMediaControlManager");
const QString SHOW_SUBFOLDER_VODAZUV_STARTUP = QStringLiteral("VodazuvStartup");
const QString SURFACE_IO_CUSTOM_NAMES_FILENAME = QStringLiteral("SurfaceIOCustomNames.dat");
const QString STAGEBOX_IO_CUSTOM_NAMES_FILENAME = QStringLiteral("StageBoxIOCustomNames.dat");
const QString SENNHEISER_MEDIA_CONTROL_MANAGER_FILE_NAME = QStringLiteral("SennheiserMediaControlManager.dat");
const QString VODAZUV_STARTUP_FILE_NAME = QStringLiteral("VodazuvStartup.dat");
