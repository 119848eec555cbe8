// The crossfade time on the running program's scene manager page is the
// surface's: the page's control is linked to the surface's rack scene data,
// so a time set on the control reaches the rack's current scene through
// it, and a time that object gives out (the new current scene's, when the
// surface moves to another scene) reaches the control.
#include "ProgramFixture.h"
#include "ProgramScenesScreen.h"

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateDataProtocol.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramSceneCrossfadeTest
{
constexpr const char *LISTENER = "Program Scene Crossfade Test Listener";
const std::string UNIT = "127.0.0.1/";
// The listener's parameters: the control's value and the surface object's
// crossfade time.
constexpr UWORD CONTROL = PARAMETER_BASE;
constexpr UWORD SURFACE_DATA = PARAMETER_BASE + 1;

bool Holds(cListener &listener, UWORD parameter, UWORD value)
{
    for (const sReceived &record : listener.ReceivedWithMethod(parameter))
        if (record.mPayload == std::vector<UBYTE>{UBYTE(value >> 8), UBYTE(value)})
            return true;
    return false;
}

// The crossfade time in the rack's header of a scene; 0xFFFF for no answer.
UWORD HeaderCrossfade(cNameFinder &finder, cListener &listener, UWORD manager, UWORD scene)
{
    using namespace SceneManagerProtocol;
    listener.Clear();
    finder.Send(manager, listener, M_GET_SCENE_HEADER, {UBYTE(scene >> 8), UBYTE(scene)});
    UWORD time = 0xFFFF;
    cPeerUnit::WaitUntil(
        [&] {
            for (const sReceived &record : listener.ReceivedWithMethod(M_REPLY_OK))
                if (record.mPayload.size() >= SCENE_HEADER_MESSAGE_LENGTH)
                {
                    time = UWORD(record.mPayload[322] << 8 | record.mPayload[323]);
                    return true;
                }
            return false;
        },
        5000);
    return time;
}
} // namespace ProgramSceneCrossfadeTest

TEST_F(KalixVantorProgram, TheCrossfadeControlAndTheSurfacesSceneDataFollowEachOther)
{
    using namespace ProgramSceneCrossfadeTest;
    using namespace SceneManagerProtocol;
    namespace D = SceneManagerIntermediateDataProtocol;
    namespace I = SceneManagerIntermediateProtocol;
    const std::string control = UNIT + "Un " + ScenesScreenProtocol::CROSS_FADE_NAME;
    const std::string surfaceData = UNIT + D::RACK_OBJECT_NAME;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput("Scene headers of the mix rack: 0 scenes stored", WaitLimits::ConditionMs()));
    ASSERT_TRUE(program.WaitForOutput("Remote scene-update scope: ", WaitLimits::ConditionMs()));
    {
        cListeningPeer peer(mPort, LISTENER);
        cNameFinder &finder = peer.Finder();
        cListener &listener = peer.Listener();
        // The scenes screen's controls come with the screen.
        ASSERT_TRUE(ProgramScenesScreen::PressScenesKey(finder));
        ASSERT_TRUE(finder.Appears(control));
        ASSERT_TRUE(finder.Appears(surfaceData));
        const UWORD manager = finder.Find(UNIT + RACK_OBJECT_NAME);
        const UWORD scenes = finder.Find(UNIT + I::OBJECT_NAME);
        const UWORD fader = finder.Find(control);
        ASSERT_NE(manager, INVALID_HANDLE);
        ASSERT_NE(scenes, INVALID_HANDLE);
        ASSERT_NE(fader, INVALID_HANDLE);

        // Scenes 1 and 2 stored, the second with a 5 s crossfade; the
        // surface on scene 1.
        for (UBYTE scene : {0, 1})
        {
            const size_t before = listener.ReceivedWithMethod(M_REPLY_OK).size();
            finder.Send(manager, listener, M_STORE_SCENE, {0, scene, 0});
            ASSERT_TRUE(cPeerUnit::WaitUntil(
                [&] { return listener.ReceivedWithMethod(M_REPLY_OK).size() > before; }, WaitLimits::ConditionMs()));
        }
        finder.Send(manager, listener, M_SET_SCENE_CROSS_FADE, {0, 1, 0x05, 0x00});
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return HeaderCrossfade(finder, listener, manager, 1) == 0x0500; },
                                         WaitLimits::ConditionMs()));
        finder.Send(scenes, listener, I::M_SET_CURRENT_INDEX, {0, 0});

        {
            cSyscallPollLocker lock;
            RequestParameterLink(control, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, LISTENER, CONTROL,
                                 true, false);
            RequestParameterLink(surfaceData, D::P_CROSS_FADE_TIME, LISTENER, SURFACE_DATA, true, false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return Holds(listener, CONTROL, 0); }, WaitLimits::ConditionMs()));

        // The surface moves to scene 2: its scene data gives out that
        // scene's time, and the control shows it.
        listener.Clear();
        finder.Send(scenes, listener, I::M_SET_CURRENT_INDEX, {0, 1});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Holds(listener, SURFACE_DATA, 0x0500); },
                                         WaitLimits::ConditionMs()));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Holds(listener, CONTROL, 0x0500); }, WaitLimits::ConditionMs()))
            << "the control did not follow the surface's scene data";

        // The control set to 2.5 s: the surface's scene data passes it to
        // the rack, whose scene 2 then holds it.
        finder.Send(fader, listener, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, {0x02, 0x80});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return HeaderCrossfade(finder, listener, manager, 1) == 0x0280; },
                                         WaitLimits::ConditionMs()));
        EXPECT_EQ(HeaderCrossfade(finder, listener, manager, 0), 0);
    }
    EXPECT_TRUE(program.Stop());
}
} // namespace ProgramFixture
