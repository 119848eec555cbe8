// The rack's option-card set-up written into a program home before the
// program starts, the names of the cards' objects by port, and a Zorvane
// card's stored status as a peer asks for it.
#pragma once

#include "ProgramFixture.h"

#include "Constants/SettingsKeys.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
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

// The program's settings file under a home.
inline QString SettingsFile(const QString &home)
{
    return home + "/.config/" + PRODUCT_ORGANISATION_NAME + "/" +
           ApplicationNameForVersion(QString::fromLatin1(PRODUCT_VERSION_TEXT)) + ".ini";
}

// The rack's set-up in the program's settings file under a home.
inline void WriteRackCards(const QString &home, const QStringList &cards)
{
    QSettings settings(SettingsFile(home), QSettings::IniFormat);
    settings.setValue(SETTINGS_MIX_RACK_OPTION_CARDS, cards);
    settings.sync();
}

// The rack's model (eUnitType) in the program's settings file under a home.
inline void WriteRackType(const QString &home, int unitType)
{
    QSettings settings(SettingsFile(home), QSettings::IniFormat);
    settings.setValue(SETTINGS_MIX_RACK_ID, unitType);
    settings.sync();
}

// The gain-sharing object's stored status of the card in port 1 (from
// "127.0.0.1"), as a scene would take it; empty when it does not answer.
inline std::vector<UBYTE> ZorvaneCardStatus(ProgramFixture::cNameFinder &finder, cListener &listener)
{
    listener.Clear();
    const UWORD handle = finder.Find("127.0.0.1/" + Port(OptionCardProtocol::ZORVANE_CARD_NAME, 1));
    if (handle == INVALID_HANDLE)
        return {};
    finder.AskForCurrentStore(handle, listener);
    if (!ProgramFixture::cPeerUnit::WaitUntil([&] { return !listener.ReceivedWithMethod(M_REPLY_OK).empty(); }))
        return {};
    return listener.ReceivedWithMethod(M_REPLY_OK).back().mPayload;
}
} // namespace ProgramOptionCardSetup
