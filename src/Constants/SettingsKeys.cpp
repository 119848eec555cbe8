/*
 * Defines the texts under which settings are stored, some of them patterns to be filled in, and
 * two default values. The spelling, spaces and slashes are part of each key: after a change,
 * values saved under the old text would no longer be found.
 */
#include "Constants/SettingsKeys.h"

#include <QString>

const QString SETTINGS_MIX_RACK_ID = QStringLiteral("Setup/VodAzuvID");
const QString SETTINGS_CONSOLE_ID = QStringLiteral("Setup/ConsoleID");
const QString SETTINGS_USBDRIVE = QStringLiteral("Setup/USBDrive");
const QString SETTINGS_MAIN_WINDOW_GEOMETRY = QStringLiteral("MainWindowGeometry");
const QString SETTINGS_PANEL_Z_ORDER = QStringLiteral("PanelZOrder");
const QString SETTINGS_MIX_RACK_OPTION_CARDS = QStringLiteral("Setup/VodAzuvOptionCards");
const QString SETTINGS_SURFACE_OPTION_CARDS = QStringLiteral("Setup/SurfaceOptionCards");
const QString SETTINGS_SELECTED_BANK_INDEX = QStringLiteral("SelectedBankIndex");
const QString SETTINGS_SELECTED_BANK_VISIBLE = QStringLiteral("SelectedBankVisible");
// The placeholder takes the panel's name, so "Fader" would give "Fader Panel".
const QString SETTINGS_PANEL_FORMAT = QStringLiteral("%1 Panel");
const QString SETTINGS_SHOW_INITIAL_SETUP = QStringLiteral("Setup/ShowInitialSetup");
const QString SETTINGS_LAST_CONNECTED_UNIT = QStringLiteral("Last Connected Unit");
const QString SETTINGS_WINDOWED_TOUCHSCREEN = QStringLiteral("Windowed Touchscreen");
const QString SETTINGS_WINDOWED_TOUCHSCREEN_GEOMETRY = QStringLiteral("Windowed Touchscreen Geometry");
const QString SETTINGS_WINDOWED_TOUCHSCREEN_SIZE = QStringLiteral("Windowed Touchscreen Size");
const QString SETTINGS_TOUCHSCREEN_STATE = QStringLiteral("TouchScreenState");
const QString SETTINGS_INHIBIT_MIX_RACK_CONTROLLERS = QStringLiteral("Inhibit VodAzuv Controllers");
const QString SETTINGS_INHIBIT_SURFACE_CONTROLLERS = QStringLiteral("Inhibit Surface Controllers");
const QString SETTINGS_EXPANDER_CONNECTED_FORMAT = QStringLiteral("PX40 %1 Connected");
// Needs two values in this order: 1 and 3 give "PX40 1/Slot 3 CardId".
const QString SETTINGS_EXPANDER_CARD_ID_FORMAT = QStringLiteral("PX40 %1/Slot %2 CardId");

// Plain character pointers, unlike the keys, so they are set before any run-time static
// initialisation.
const char *const DEFAULT_TOUCHSCREEN_STATE = "small";
const char *const DEFAULT_LAST_CONNECTED_UNIT = "Custom";
