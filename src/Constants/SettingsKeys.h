// Keys of the platform settings store. "/" separates a group from its key;
// "%1" and "%2" are QString::arg placeholders.
#pragma once

class QString;

extern const QString SETTINGS_MIX_RACK_ID;
extern const QString SETTINGS_CONSOLE_ID;
extern const QString SETTINGS_USBDRIVE;
extern const QString SETTINGS_MAIN_WINDOW_GEOMETRY;
extern const QString SETTINGS_PANEL_Z_ORDER;
extern const QString SETTINGS_MIX_RACK_OPTION_CARDS;
extern const QString SETTINGS_SURFACE_OPTION_CARDS;
extern const QString SETTINGS_SELECTED_BANK_INDEX;
extern const QString SETTINGS_SELECTED_BANK_VISIBLE;
extern const QString SETTINGS_PANEL_FORMAT;
extern const QString SETTINGS_SHOW_INITIAL_SETUP;
extern const QString SETTINGS_LAST_CONNECTED_UNIT;
extern const QString SETTINGS_WINDOWED_TOUCHSCREEN;
extern const QString SETTINGS_WINDOWED_TOUCHSCREEN_GEOMETRY;
extern const QString SETTINGS_WINDOWED_TOUCHSCREEN_SIZE;
extern const QString SETTINGS_TOUCHSCREEN_STATE;
extern const QString SETTINGS_INHIBIT_MIX_RACK_CONTROLLERS;
extern const QString SETTINGS_INHIBIT_SURFACE_CONTROLLERS;
extern const QString SETTINGS_EXPANDER_CONNECTED_FORMAT;
extern const QString SETTINGS_EXPANDER_CARD_ID_FORMAT;

// Defaults passed with each read. The rack, the surface and the editor's
// set-up all read the simulated models and expanders, so every reader takes
// the default from here: a fresh store then builds one system everywhere.
constexpr int DEFAULT_MIX_RACK_ID = 3;
constexpr int DEFAULT_CONSOLE_ID = 9;
constexpr bool DEFAULT_SHOW_INITIAL_SETUP = true;
constexpr bool DEFAULT_WINDOWED_TOUCHSCREEN = false;
constexpr int DEFAULT_SELECTED_BANK_INDEX = -1;
constexpr bool DEFAULT_SELECTED_BANK_VISIBLE = false;
constexpr bool DEFAULT_INHIBIT_CONTROLLERS = true;
constexpr bool DEFAULT_EXPANDER_CONNECTED = false;
constexpr unsigned DEFAULT_EXPANDER_CARD_ID = 0;
extern const char *const DEFAULT_TOUCHSCREEN_STATE;    // "small"
extern const char *const DEFAULT_LAST_CONNECTED_UNIT;  // "Custom"
