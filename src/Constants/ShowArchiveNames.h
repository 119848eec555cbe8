// Names of the parts of a stored show: the show folder, one sub-folder per
// archiver-restorer and the files inside them. Case-sensitive path components.
// File names shared with live data (libraries, preferences, quick names,
// custom meters, cue lists, external screen) are those of DataFileNames.h.
#pragma once

// A forward declaration is enough for extern declarations, which need no complete type. A source
// file that uses one of these strings must include <QString> itself.
class QString;

// The top component of the paths; the sub-folder names below are single components without
// separators, so the caller joins them.
extern const QString SHOW_FOLDER;

extern const QString SHOW_SUBFOLDER_AMM_PAFL_SOURCE;
extern const QString SHOW_SUBFOLDER_AUDIO_CLOCK_SOURCE;
extern const QString SHOW_SUBFOLDER_BANK_SWITCHER;
extern const QString SHOW_SUBFOLDER_CUSTOM_METERING;
extern const QString SHOW_SUBFOLDER_EAST_PAGE;
extern const QString SHOW_SUBFOLDER_EXTERNAL_DEVICE_MANAGER;
// No file name for this folder is declared here; it comes from DataFileNames.h, as for the
// libraries, preferences and quick names.
extern const QString SHOW_SUBFOLDER_EXTERNAL_SCREEN;
extern const QString SHOW_SUBFOLDER_GAIN_TRACKING;
extern const QString SHOW_SUBFOLDER_IP_CONTROLLER;
extern const QString SHOW_SUBFOLDER_INPUT_CONFIG;
extern const QString SHOW_SUBFOLDER_LIBRARIES;
extern const QString SHOW_SUBFOLDER_MCA_SETTINGS;
extern const QString SHOW_SUBFOLDER_MIDI;
extern const QString SHOW_SUBFOLDER_METERING_REPEATER;
extern const QString SHOW_SUBFOLDER_METERING_SOURCES_GLOBAL;
extern const QString SHOW_SUBFOLDER_MIX_CONFIG;
extern const QString SHOW_SUBFOLDER_PAFL_SETTINGS;
extern const QString SHOW_SUBFOLDER_PEQ_ATTRIBUTES;
extern const QString SHOW_SUBFOLDER_PREAMP_OPTION;
extern const QString SHOW_SUBFOLDER_PREFERENCES;
extern const QString SHOW_SUBFOLDER_PROCESSING_ORDERING;
extern const QString SHOW_SUBFOLDER_QUICK_NAME;
extern const QString SHOW_SUBFOLDER_ROLE_MANAGER;
// Has the same text as SHOW_SUBFOLDER_SCENE_MISC, "Scenes": two constants, one folder. Code that
// clears or lists the folder through one of them also meets the files of the other.
extern const QString SHOW_SUBFOLDER_SCENES;
extern const QString SHOW_SUBFOLDER_SCENE_MISC;
// A folder of its own beside the scenes, not inside them; its files differ by unit and by role.
extern const QString SHOW_SUBFOLDER_SCENE_SAFES;
extern const QString SHOW_SUBFOLDER_SIGNAL_GENERATOR;
extern const QString SHOW_SUBFOLDER_SOUTH_CONFIG;
extern const QString SHOW_SUBFOLDER_SURFACE_AES_SAMPLE_RATE;
extern const QString SHOW_SUBFOLDER_SURFACE_RTA_CONTROL;
extern const QString SHOW_SUBFOLDER_TALKBACK;
extern const QString SHOW_SUBFOLDER_VIRTUAL_SOUNDCHECK;
extern const QString SHOW_SUBFOLDER_WORD_CLOCK_BNC_CONTROLLER;
extern const QString SHOW_SUBFOLDER_WORD_CLOCK_OUT;

// Scene files go one level further down, by unit.
extern const QString SHOW_SCENES_RACK_FOLDER;
// Used below the scenes folder, which gives Show/Scenes/Surface for the surface's scenes.
extern const QString SHOW_SCENES_SURFACE_FOLDER;

// "%1" is a QString::arg placeholder (controller set or role).
extern const QString AMM_PAFL_SOURCE_POINT_FILE_NAME;
extern const QString AUDIO_CLOCK_SOURCE_FILE_NAME;
extern const QString BANK_SWITCHER_FILE_NAME;
extern const QString EAST_PAGE_FILE_NAME;
extern const QString EXTERNAL_DEVICE_MANAGER_FILE_NAME;
extern const QString GAIN_TRACKING_FILE_NAME;
// Needs its argument before use; without it the file would literally be called
// "%1_IPControllers.dat".
extern const QString IP_CTLR_BASE_FILE_NAME;
extern const QString INPUT_CONFIG_FILE_NAME;
extern const QString MCA_SETTINGS_FILENAME;
extern const QString MIDI_SETTINGS_FILE_NAME;
extern const QString METERING_REPEATER_FILE_NAME;
extern const QString METERING_SOURCES_GLOBAL_FILE_NAME;
extern const QString MIX_CONFIG_FILE_NAME;
extern const QString PAFL_SETTINGS_FILENAME;
extern const QString PREAMP_OPTION_FILE_NAME;
extern const QString PROCESSING_ORDERING_FILE_NAME;
extern const QString STAGEBOX_ROLE_MANAGER_FILE_NAME;
extern const QString SURFACE_ROLE_MANAGER_FILE_NAME;
extern const QString STAGEBOX_SCENE_SAFES_FILE_NAME;
// Takes the role as its argument, while STAGEBOX_SCENE_SAFES_FILE_NAME is complete as it stands.
extern const QString STAGEBOX_ROLE_SCENE_SAFES_FILE_NAME;
extern const QString SURFACE_SCENE_SAFES_FILE_NAME;
// The surface's counterpart, with the placeholder in the same place, just before the extension.
extern const QString SURFACE_ROLE_SCENE_SAFES_FILE_NAME;
extern const QString SIGNAL_GENERATOR_FILE_NAME;
extern const QString SOUTH_CONFIG_PROCESSING_FILE_NAME;
extern const QString SOUTH_CONFIG_SETTINGS_FILE_NAME;
extern const QString SURFACE_AES_SAMPLE_RATE_FILE_NAME;
extern const QString SURFACE_RTA_CONTROL_FILE_NAME;
extern const QString TALKBACK_FILE_NAME;
extern const QString VIRTUAL_SOUNDCHECK_FILE_NAME;
// The surface and the rack each have a file for this; WORD_CLOCK_OUT_FILE_NAME below is a single
// name without a unit prefix.
extern const QString SURFACE_WORD_CLOCK_BNC_CONTROLLER_FILE_NAME;
extern const QString STAGEBOX_WORD_CLOCK_BNC_CONTROLLER_FILE_NAME;
extern const QString WORD_CLOCK_OUT_FILE_NAME;

// Further sub-folders and their files, kept together here instead of in the two groups above. A
// new name needs both a declaration here and a definition in the source file, or its users fail to
// link.
extern const QString SHOW_SUBFOLDER_IO_CUSTOM_NAMES;
extern const QString SHOW_SUBFOLDER_SENNHEISER_MEDIA_CONTROL_MANAGER;
extern const QString SHOW_SUBFOLDER_VODAZUV_STARTUP;
extern const QString SURFACE_IO_CUSTOM_NAMES_FILENAME;
extern const QString STAGEBOX_IO_CUSTOM_NAMES_FILENAME;
extern const QString SENNHEISER_MEDIA_CONTROL_MANAGER_FILE_NAME;
extern const QString VODAZUV_STARTUP_FILE_NAME;
