// The embedded recall popup of the running program, as a user and a
// second unit on loopback meet it, in the steps an online case takes:
// offline, once the scenes screen is open, its two intermediates and its
// drivers are published under the screen's prefix, and a recall stored in
// rack scene 3 through the rack's own methods is listed when the popup is
// opened on that scene from the scene manager page; online it lists the
// unit's scene 3, and a recall a console stores there; back offline it
// still reads the editor's rack. Each step leaves the scenes screen shown.
#pragma once

#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramScenesScreen.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/QT/JTNetTCPServer.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QHostAddress>

#include <cstring>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramEmbeddedRecall
{
inline constexpr char LISTENER[] = "Program Test Embedded Recall Listener";
inline const std::string UNIT = "127.0.0.1/";
inline const std::string SCREEN = UNIT + "Un ";
inline constexpr UWORD EDITED = 3;
inline const QByteArray POPUP = "cEmbeddedPatchRecallForm - ScenesForm";

inline std::vector<UBYTE> Named(std::vector<UBYTE> head, const char *name)
{
    head.insert(head.end(), name, name + std::strlen(name) + 1);
    return head;
}

// A recall of scene 10 of this rack after 1.5 s, stored in rack scene 3 as
// any client of the rack stores one: the scene first, then the recall's
// settings, then the scene manager adds the recall's status.
inline ::testing::AssertionResult StoreRecallInSceneThree(cListeningPeer &peer, const std::string &rack = UNIT)
{
    cNameFinder &finder = peer.Finder();
    cListener &listener = peer.Listener();
    using namespace SceneManagerProtocol;
    const UWORD manager = finder.Find(rack + RACK_OBJECT_NAME);
    const UWORD recall = finder.Find(rack + EMBEDDED_SCENE_RECALL_OBJECT_NAME);
    if (manager == INVALID_HANDLE || recall == INVALID_HANDLE)
        return ::testing::AssertionFailure() << "no scene manager or recall object on the rack";
    const auto answered = [&](size_t before) {
        return cPeerUnit::WaitUntil([&] { return listener.ReceivedWithMethod(M_REPLY_OK).size() > before; });
    };
    size_t oks = listener.ReceivedWithMethod(M_REPLY_OK).size();
    finder.Send(manager, listener, M_STORE_SCENE, {0, EDITED, 0});
    if (!answered(oks))
        return ::testing::AssertionFailure() << "the scene was not stored";
    finder.Send(recall, listener, EMBEDDED_SCENE_RECALL_M_SET_SETTINGS,
                Named({0, 9, 0x01, 0x80}, EMBEDDED_SCENE_RECALL_LOCAL_UNIT));
    oks = listener.ReceivedWithMethod(M_REPLY_OK).size();
    finder.Send(manager, listener, M_ADD_OBJECT_TO_SCENE, Named({0, EDITED}, EMBEDDED_SCENE_RECALL_OBJECT_NAME));
    if (!answered(oks))
        return ::testing::AssertionFailure() << "the recall was not added to the scene";
    return ::testing::AssertionSuccess();
}

// Shows the scene manager page on scene 3 and opens the popup from its
// "Embedded Recall" button, as a user does.
inline ::testing::AssertionResult OpenOnSceneThree(cListeningPeer &peer, cProgramProbe &probe)
{
    cNameFinder &finder = peer.Finder();
    cListener &listener = peer.Listener();
    const UWORD scenes = finder.Find(UNIT + SceneManagerIntermediateProtocol::OBJECT_NAME);
    if (scenes == INVALID_HANDLE)
        return ::testing::AssertionFailure() << "no scene manager intermediate";
    // The surface's Scenes key shows the scenes screen; the Scene Manager
    // tab's button, its scene manager page.
    const ::testing::AssertionResult page = ProgramScenesScreen::ShowSceneManagerPage(finder, probe);
    if (!page)
        return page;
    finder.Send(scenes, listener, SceneManagerIntermediateProtocol::M_SET_CURRENT_AND_GO_INDEX, {0, EDITED, 0, EDITED});
    if (!CaughtUp())
        return ::testing::AssertionFailure() << "the scene choice was not dispatched";
    if (probe.Get(POPUP, "visible") == "true")
        return ::testing::AssertionSuccess();
    // The button opens the popup on the selected row, which is selected
    // once the client has heard of the choice: clicked once then.
    if (!probe.WaitFor("ScenesForm", "SelectedSceneIndex", QByteArray::number(EDITED)))
        return ::testing::AssertionFailure() << "the list never selected the chosen scene: "
                                             << probe.LastAnswer().constData();
    if (auto clicked = probe.Click("EmbeddedPatchRecallButton"); !clicked)
        return clicked;
    return probe.WaitFor(POPUP, "visible", "true");
}

inline const QByteArray LINE = "Local Unit - Scene 10 - Delay 1.5s";

// Offline: the objects, an empty scene 3, then the recall stored in it.
inline void Offline(quint16 port, cProgramProbe &probe)
{
    cListeningPeer peer(port, LISTENER);
    cNameFinder &finder = peer.Finder();
    ASSERT_TRUE(OpenOnSceneThree(peer, probe));
    // The popup's net objects, under the screen's prefix.
    namespace S = ScenesScreenProtocol;
    const std::string field =
        QString::asprintf(S::RANGE_START_FIELD_FORMAT, S::EMBEDDED_RECALL_RANGE_NAME).toStdString();
    for (const std::string &name : {std::string(S::EMBEDDED_RECALL_INTERMEDIATE_NAME),
                                    std::string(S::EMBEDDED_RECALL_NAMING_INTERMEDIATE_NAME),
                                    std::string(S::EMBEDDED_RECALL_UNIT_LIST_NAME), field,
                                    std::string(S::EMBEDDED_RECALL_DELAY_NAME),
                                    std::string(S::EMBEDDED_RECALL_LIST_NAME)})
        EXPECT_TRUE(finder.Appears(SCREEN + name)) << name;
    EXPECT_EQ(probe.Get("CurrentPatchRecallTextDisplay", "Text"), "Scene 4 - Current Embedded Recalls");
    EXPECT_TRUE(probe.WaitFor(POPUP, "RecallLines", ""));

    ASSERT_TRUE(StoreRecallInSceneThree(peer));
    // Shown afresh, the popup reads the scene again.
    ASSERT_TRUE(probe.Call(POPUP, "Close"));
    EXPECT_TRUE(probe.WaitFor(POPUP, "visible", "false"));
    ASSERT_TRUE(OpenOnSceneThree(peer, probe));
    EXPECT_TRUE(probe.WaitFor(POPUP, "RecallLines", LINE));
    // This rack's own scene names the scene to recall.
    EXPECT_TRUE(probe.WaitFor("AddPatcRecallPatchNameTextDisplay", "Text", ""));
    ASSERT_TRUE(probe.Call(POPUP, "Close"));
}

// Online against the unit at `rack`: its empty scene 3, then the recall
// a console stores there.
inline void Online(quint16 port, const QHostAddress &rack, cProgramProbe &probe)
{
    {
        // Online the popup shows the unit's scene 3, which holds nothing.
        cListeningPeer peer(port, LISTENER);
        ASSERT_TRUE(OpenOnSceneThree(peer, probe));
        EXPECT_TRUE(probe.WaitFor(POPUP, "RecallLines", ""));
        ASSERT_TRUE(probe.Call(POPUP, "Close"));
    }
    {
        // A console stores the recall in the unit's own scene 3.
        cListeningPeer console(cJTNetTCPServer::JTNET_TCP_PORT, LISTENER);
        EXPECT_TRUE(StoreRecallInSceneThree(console, rack.toString().toStdString() + "/"));
    }
    {
        cListeningPeer peer(port, LISTENER);
        ASSERT_TRUE(OpenOnSceneThree(peer, probe));
        EXPECT_TRUE(probe.WaitFor(POPUP, "RecallLines", LINE, ONLINE_LIMIT_MS));
        ASSERT_TRUE(probe.Call(POPUP, "Close"));
    }
}

// Back offline: the popup and its intermediates are still there.
inline void BackOffline(quint16 port, cProgramProbe &probe)
{
    // It reads the editor's rack, which kept what it took from the unit.
    cListeningPeer peer(port, LISTENER);
    ASSERT_TRUE(OpenOnSceneThree(peer, probe));
    EXPECT_NE(peer.Finder().Find(SCREEN + ScenesScreenProtocol::EMBEDDED_RECALL_INTERMEDIATE_NAME), INVALID_HANDLE);
    EXPECT_TRUE(probe.WaitFor(POPUP, "RecallLines", LINE));
}

// Nothing the popup did was refused or lost, over the whole case.
inline void NothingRefused(const QByteArray &output)
{
    EXPECT_FALSE(output.contains("Embedded Scene Recall\"")) << output.right(4000).constData();
    EXPECT_FALSE(output.contains("Failed to add object to scene"));
}
} // namespace ProgramEmbeddedRecall
} // namespace ProgramFixture
