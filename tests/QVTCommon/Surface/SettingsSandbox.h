// Points the program's settings store at a temporary folder for one test,
// so that tests neither read nor write the user's own settings.
#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

class cSettingsSandbox
{
public:
    cSettingsSandbox()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("KalixVantorTests"));
        QCoreApplication::setApplicationName(QStringLiteral("SurfaceTests"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mFolder.path());
        QSettings().clear();
    }
    ~cSettingsSandbox() { QSettings().clear(); }
    cSettingsSandbox(const cSettingsSandbox &) = delete;
    cSettingsSandbox &operator=(const cSettingsSandbox &) = delete;

    static void Set(const char *key, const QVariant &value)
    {
        QSettings settings;
        settings.setValue(QLatin1String(key), value);
    }

private:
    QTemporaryDir mFolder;
};
