// The few user choices kept in the platform settings store, each read with
// its default. Every call opens the store afresh and closes it again:
// nothing is cached, so a value written by one part is seen by the next
// reader. Any thread, after ConfigureSettingsStore.
#pragma once

#include "Constants/SettingsKeys.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

// "Kalix Vantor" + " " + the version without any "V": each version has a
// store of its own.
QString ApplicationNameForVersion(const QString &version);

class cApplicationSettings
{
public:
    cApplicationSettings() = delete;

    // Names the store: organisation, INI format and the application name of
    // this version. Main thread, once the Qt application object exists.
    static void ConfigureSettingsStore();

    static int MixRackId();
    static int ConsoleId();
    static QStringList MixRackOptionCards();   // empty when never set
    static QStringList SurfaceOptionCards();   // empty when never set
    static bool ExpanderConnected(int linkPort);
    static unsigned ExpanderSlotCardId(int linkPort, int slot);
    static bool ShowInitialSetup();
    static QUrl USBDrive();                    // invalid when never set
    static QByteArray MainWindowGeometry();
    static bool WindowedTouchscreen();
    // The default is computed by the caller from the screens.
    static double WindowedTouchscreenSize(double computedDefault);
    static QByteArray WindowedTouchscreenGeometry();
    static QString TouchScreenState();
    static int SelectedBankIndex();
    static bool SelectedBankVisible();
    static QString LastConnectedUnit();
    static bool InhibitMixRackControllers();
    static bool InhibitSurfaceControllers();
};
