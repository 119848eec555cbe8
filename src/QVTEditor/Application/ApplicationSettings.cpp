/*
 * Binds each settings key to its fallback and its result type, leaving the lookup to the
 * SettingsReads helpers. Numbers and flags come back typed, while text, lists, URLs and byte
 * arrays arrive as a QVariant that is converted here. ConfigureSettingsStore has to run before the
 * first getter, because a default-constructed QSettings takes its organisation, application name
 * and format from the values set there.
 */
#include "QVTEditor/Application/ApplicationSettings.h"

#include "Constants/SettingsKeys.h"
#include "Constants/SettingsReads.h"
#include "QVTCommon/ApplicationBase/ProductVersion.h"

#include <QCoreApplication>
#include <QSettings>
#include <QVariant>

using SettingsReads::Read;
using SettingsReads::ReadBool;
using SettingsReads::ReadInt;

// Takes out each capital "V" wherever it stands, not just a leading one; a lower-case "v" stays.
// "V1.20" gives the product name followed by " 1.20".
QString ApplicationNameForVersion(const QString &version)
{
    // A copy, because QString::remove edits the string in place and the argument is const.
    QString number = version;
    number.remove(QLatin1Char('V'));
    return QString::fromLatin1(PRODUCT_NAME) + QLatin1Char(' ') + number;
}

void cApplicationSettings::ConfigureSettingsStore()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(PRODUCT_ORGANISATION_NAME));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QCoreApplication::setApplicationName(ApplicationNameForVersion(QString::fromLatin1(PRODUCT_VERSION_TEXT)));
}

int cApplicationSettings::MixRackId() { return ReadInt(SETTINGS_MIX_RACK_ID, DEFAULT_MIX_RACK_ID); }
int cApplicationSettings::ConsoleId() { return ReadInt(SETTINGS_CONSOLE_ID, DEFAULT_CONSOLE_ID); }
// toStringList also turns a plain string into a list of one, which matters because an INI store
// writes a one-item list as plain text.
QStringList cApplicationSettings::MixRackOptionCards() { return Read(SETTINGS_MIX_RACK_OPTION_CARDS, QStringList()).toStringList(); }
QStringList cApplicationSettings::SurfaceOptionCards() { return Read(SETTINGS_SURFACE_OPTION_CARDS, QStringList()).toStringList(); }

bool cApplicationSettings::ExpanderConnected(int linkPort)
{
    return ReadBool(SETTINGS_EXPANDER_CONNECTED_FORMAT.arg(linkPort), DEFAULT_EXPANDER_CONNECTED);
}

unsigned cApplicationSettings::ExpanderSlotCardId(int linkPort, int slot)
{
    // Each arg() fills the lowest-numbered marker left in the format, so the port goes in first
    // and the slot second. Swapping the calls would turn port 2, slot 5 into the key of port 5,
    // slot 2.
    return SettingsReads::ReadUnsigned(SETTINGS_EXPANDER_CARD_ID_FORMAT.arg(linkPort).arg(slot), DEFAULT_EXPANDER_CARD_ID);
}

bool cApplicationSettings::ShowInitialSetup() { return ReadBool(SETTINGS_SHOW_INITIAL_SETUP, DEFAULT_SHOW_INITIAL_SETUP); }
QUrl cApplicationSettings::USBDrive() { return Read(SETTINGS_USBDRIVE, QUrl()).toUrl(); }
QByteArray cApplicationSettings::MainWindowGeometry() { return Read(SETTINGS_MAIN_WINDOW_GEOMETRY, QByteArray()).toByteArray(); }
bool cApplicationSettings::WindowedTouchscreen() { return ReadBool(SETTINGS_WINDOWED_TOUCHSCREEN, DEFAULT_WINDOWED_TOUCHSCREEN); }

double cApplicationSettings::WindowedTouchscreenSize(double computedDefault)
{
    return SettingsReads::ReadReal(SETTINGS_WINDOWED_TOUCHSCREEN_SIZE, computedDefault);
}

QByteArray cApplicationSettings::WindowedTouchscreenGeometry()
{
    return Read(SETTINGS_WINDOWED_TOUCHSCREEN_GEOMETRY, QByteArray()).toByteArray();
}

QString cApplicationSettings::TouchScreenState()
{
    return Read(SETTINGS_TOUCHSCREEN_STATE, QString::fromLatin1(DEFAULT_TOUCHSCREEN_STATE)).toString();
}

int cApplicationSettings::SelectedBankIndex() { return ReadInt(SETTINGS_SELECTED_BANK_INDEX, DEFAULT_SELECTED_BANK_INDEX); }
bool cApplicationSettings::SelectedBankVisible() { return ReadBool(SETTINGS_SELECTED_BANK_VISIBLE, DEFAULT_SELECTED_BANK_VISIBLE); }

QString cApplicationSettings::LastConnectedUnit()
{
    return Read(SETTINGS_LAST_CONNECTED_UNIT, QString::fromLatin1(DEFAULT_LAST_CONNECTED_UNIT)).toString();
}

// Rack and surface have separate keys but share one default, so changing
// DEFAULT_INHIBIT_CONTROLLERS affects both.
bool cApplicationSettings::InhibitMixRackControllers() { return ReadBool(SETTINGS_INHIBIT_MIX_RACK_CONTROLLERS, DEFAULT_INHIBIT_CONTROLLERS); }
bool cApplicationSettings::InhibitSurfaceControllers() { return ReadBool(SETTINGS_INHIBIT_SURFACE_CONTROLLERS, DEFAULT_INHIBIT_CONTROLLERS); }
