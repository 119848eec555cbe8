// The rack's option-card set-up written into a program home before the
// program starts, the names of the cards' objects by port, and a Zorvane
// card's stored status as a peer asks for it.
#pragma once

#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"

#include "Constants/SettingsKeys.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/ApplicationBase/ProductVersion.h"
#include "QVTEditor/Application/ApplicationSettings.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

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

// Links a listener called `listenerName`, with sync, to the page's
// `control` (as the finder names it), sends `value` as `parameter` of the
// rack's card object `card`, and waits until the control last tells 1.
inline ::testing::AssertionResult PageFollows(ProgramFixture::cNameFinder &finder, const std::string &control,
                                              const char *listenerName, const std::string &card, UWORD parameter,
                                              const std::vector<UBYTE> &value)
{
    std::unique_ptr<cProbe> listener;
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cProbe>(listenerName, 1);
        RequestParameterLink(control, PARAMETER_BASE, listenerName, PARAMETER_BASE, true, false);
    }
    ::testing::AssertionResult followed = ProgramFixture::ProgramPeerMessages::SendTo(finder, card, parameter, value);
    if (followed && !ProgramFixture::cPeerUnit::WaitUntil([&] {
            const auto heard = listener->ReceivedWithMethod(PARAMETER_BASE);
            return !heard.empty() && heard.back().mPayload == std::vector<UBYTE>{1};
        }))
        followed = ::testing::AssertionFailure() << control << " never told 1";
    cSyscallPollLocker lock;
    listener.reset();
    return followed;
}
} // namespace ProgramOptionCardSetup
