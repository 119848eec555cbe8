// The scene update page of the running program, in the steps an online case
// takes after the embedded recall popup's (which store scene 3, shown 4,
// on the editor's rack and then on the unit): the page is opened from the
// scenes screen's Update tab, "All" takes the one scene that holds data,
// and an update under auto tracking, confirmed as a user confirms it, of a
// change made while tracking (input 5's main switch, switched off and on
// again by a console) rewrites that scene's file on the rack the editor
// works on: its own offline, the unit's online, its own again back offline. Each update ends
// with the page back without a scope once the rack and the surface report
// completion.
#pragma once

#include "ProgramEmbeddedRecall.h"
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramScenesScreen.h"

#include "JTNet/QT/JTNetTCPServer.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTEditor/FileLocations/FileLocationRoots.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFileInfo>
#include <QHostAddress>

#include <string>

namespace ProgramFixture
{
namespace ProgramSceneUpdateSteps
{
inline constexpr char PAGE[] = "ScenesUpdateForm";

// Where a rack keeps the scene the embedded recall steps stored.
inline QString SceneFile(const QString &home)
{
    return BuildFileLocationRoots(home, home + "/.local/share", QStringLiteral("V1.9A")).mDataDirectory +
           QStringLiteral("Scenes/RirizOdu/Scene %1.dat").arg(ProgramEmbeddedRecall::EDITED + 1);
}

inline QByteArray OnPage(const char *name) { return QByteArray(PAGE) + ">" + name; }

// The Update tab's page, with the scene that holds data taken by "All".
inline ::testing::AssertionResult ChooseTheStoredScene(quint16 port, cProgramProbe &probe, int limitMs)
{
    {
        cListeningPeer peer(port, ProgramEmbeddedRecall::LISTENER);
        if (auto shown = ProgramScenesScreen::ShowScenesPage(peer.Finder(), probe, "UpdateTab Styled", PAGE); !shown)
            return shown;
    }
    if (auto view = probe.Click(OnPage("AllScenesButton")); !view)
        return view;
    // "All" takes the scenes the rack it reads has stored: clicked once the
    // rack's scene data has arrived and the page has a scene to take.
    if (!cPeerUnit::WaitUntil([&] { return probe.Get(PAGE, "EligibleSceneCount").toInt() > 0; }, limitMs))
        return ::testing::AssertionFailure() << "the page never had a stored scene to take ("
                                             << probe.LastAnswer().constData() << ")";
    if (auto all = probe.Click(OnPage("SelectScenesAllButton")); !all)
        return all;
    return cPeerUnit::WaitUntil(
               [&] { return probe.Get(OnPage("NumberOfSelectedScenesTextDisplay"), "Text") == "1 Scenes Selected"; },
               limitMs)
               ? ::testing::AssertionSuccess()
               : ::testing::AssertionFailure() << "the stored scene was never taken: "
                                               << probe.Get(OnPage("NumberOfSelectedScenesTextDisplay"), "Text")
                                                      .constData();
}

// Input 5's main switch off and on again, as a console linked to `rack`
// ("host/") switches it.
inline void SwitchInputFive(const std::string &rack, quint16 port)
{
    cListeningPeer console(port, ProgramEmbeddedRecall::LISTENER);
    cNameFinder &finder = console.Finder();
    const UWORD mixer = finder.Find(rack + InputMixerProtocol::OBJECT_NAME);
    ASSERT_NE(mixer, INVALID_HANDLE);
    for (const UBYTE on : {UBYTE(0), UBYTE(1)})
        finder.Send(mixer, console.Listener(), InputMixerProtocol::MainOn(4), {on});
    // Both have gone once the rack answers a later question.
    EXPECT_EQ(finder.Find(rack + InputMixerProtocol::OBJECT_NAME), mixer);
}

// Auto tracking, confirmed, a change, then Apply: the scene's file on
// `home` is written again, and the page comes back without a scope.
inline void UpdateTheStoredScene(const QString &home, const std::string &rack, quint16 port, cProgramProbe &probe,
                                 int limitMs)
{
    const QString file = SceneFile(home);
    const QFileInfo before(file);
    ASSERT_TRUE(before.exists()) << file.toStdString();
    const QDateTime written = before.lastModified();
    EXPECT_EQ(probe.Ask({"find", OnPage("ApplyButton")}).value(1), "0") << "Apply before a scope";
    ASSERT_TRUE(probe.Click(OnPage("AutoScopeButton")));
    // The confirmation preference is on from the start.
    ASSERT_TRUE(probe.WaitFor("Auto Scope UpdatePopup", "visible", "true"));
    ASSERT_TRUE(probe.Click("Auto Scope UpdatePopup>Yes Button"));
    ASSERT_TRUE(probe.WaitFor(OnPage("AbsoluteModeButton"), "OnOff", "true"));
    ASSERT_TRUE(probe.WaitFor(OnPage("ApplyButton"), "enabled", "true"));
    ASSERT_NO_FATAL_FAILURE(SwitchInputFive(rack, port));
    ASSERT_TRUE(probe.Click(OnPage("ApplyButton")));
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return QFileInfo(file).lastModified() > written; }, limitMs))
        << "the update never reached " << file.toStdString();
    EXPECT_TRUE(probe.WaitFor(OnPage("AutoScopeButton"), "OnOff", "false", limitMs)) << "the update never completed";
    EXPECT_EQ(probe.Ask({"find", OnPage("ApplyButton")}).value(1), "0");
    EXPECT_EQ(probe.Get(OnPage("NumberOfSelectedScenesTextDisplay"), "Text"), "1 Scenes Selected")
        << "the update changed the selection";
}

inline void Offline(quint16 port, const QString &home, cProgramProbe &probe)
{
    ASSERT_TRUE(ChooseTheStoredScene(port, probe, WaitLimits::ConditionMs()));
    UpdateTheStoredScene(home, ProgramEmbeddedRecall::UNIT, port, probe, WaitLimits::ConditionMs());
}

inline void Online(quint16 port, const QHostAddress &rack, const QString &unitHome, cProgramProbe &probe)
{
    ASSERT_TRUE(ChooseTheStoredScene(port, probe, ONLINE_LIMIT_MS));
    UpdateTheStoredScene(unitHome, rack.toString().toStdString() + "/", cJTNetTCPServer::JTNET_TCP_PORT, probe,
                         ONLINE_LIMIT_MS);
}

inline void BackOffline(quint16 port, const QString &home, cProgramProbe &probe)
{
    ASSERT_TRUE(ChooseTheStoredScene(port, probe, ONLINE_LIMIT_MS));
    UpdateTheStoredScene(home, ProgramEmbeddedRecall::UNIT, port, probe, ONLINE_LIMIT_MS);
}
} // namespace ProgramSceneUpdateSteps
} // namespace ProgramFixture
