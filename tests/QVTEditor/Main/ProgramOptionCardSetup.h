// The rack's option-card set-up written into a program home before the
// program starts, and the names of the cards' objects by port.
#pragma once

#include "Constants/SettingsKeys.h"
#include "QVTCommon/ApplicationBase/ProductVersion.h"
#include "QVTEditor/Application/ApplicationSettings.h"

#include <QSettings>
#include <QStringList>

#include <cstdio>
#include <string>

namespace ProgramOptionCardSetup
{
// A card object's name: the format filled with the user-facing port.
inline std::string Port(const char *format, int port)
{
    char name[128];
    std::snprintf(name, sizeof name, format, port);
    return name;
}

// The rack's set-up in the program's settings file under a home.
inline void WriteRackCards(const QString &home, const QStringList &cards)
{
    const QString file = home + "/.config/" + PRODUCT_ORGANISATION_NAME + "/" +
                         ApplicationNameForVersion(QString::fromLatin1(PRODUCT_VERSION_TEXT)) + ".ini";
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(SETTINGS_MIX_RACK_OPTION_CARDS, cards);
    settings.sync();
}
} // namespace ProgramOptionCardSetup
