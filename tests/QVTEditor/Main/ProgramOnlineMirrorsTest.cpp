// What the editor's screens show of a value changed on the unit it is
// online with: an FX parameter a console changes on the rack's FX manager
// reaches the editor's FX manager, the FX panel's control and the envelope
// graph's.
#include "ProgramFXLoading.h"
#include "ProgramOnline.h"

#include "JTNet/Core/ContinuousController.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramOnlineMirrorsTestDetail
{
namespace C = FXControlUnitProtocol;
namespace M = FXManagerProtocol;
using namespace ProgramFXLoading;
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr char LISTENER[] = "Program Test Online Mirrors Listener";
// FX unit 3, its button on the FX screen, and the gated reverb's release.
constexpr int FX_UNIT = 3;
constexpr int GATED_VERB_TYPE = 10;
constexpr int RELEASE_PARAM = 4;

// "127.0.0.1/Un FXForm Gated Verb 3 ParamControl 5", and its graph's
// control with "Graph" after it.
std::string ReleaseControl(bool graph)
{
    char name[160];
    std::snprintf(name, sizeof name, graph ? C::GRAPH_PARAM_CONTROL_FORMAT : C::PARAM_CONTROL_FORMAT,
                  FXScreenModelName(GATED_VERB_TYPE).c_str(), FX_UNIT, RELEASE_PARAM + 1);
    return std::string("127.0.0.1/Un ") + name;
}

bool IsWord(const std::vector<UBYTE> &payload, UWORD value) { return payload == Word(value); }
} // namespace ProgramOnlineMirrorsTestDetail

// Pulled from a rack whose FX unit 3 runs the gated reverb, the editor's FX
// screen shows that unit's panel; a release a console then gives the
// rack's FX manager reaches the panel's release control and the envelope
// graph's, and so does a second one.
TEST_F(KalixVantorOnline, AnFXParameterAConsoleChangesReachesTheEditorsFXPanelAndGraph)
{
    using namespace ProgramOnlineMirrorsTestDetail;
    cRunningProgram unit(TestUnit(QStringLiteral("Stage Rack")));
    ASSERT_TRUE(unit.Running());
    const std::string manager = ManagerName(FX_UNIT).substr(std::strlen("127.0.0.1/"));
    ASSERT_TRUE(SendAsAConsole(mRackAddress, manager.c_str(), M::P_STATUS, Status(IFX_GATED_VERB, "Gate Online")));
    cRunningProgram program(OnlineKalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, START_LIMIT_MS));
    cProgramProbe probe(mProbePort, {&program, &unit});
    ASSERT_TRUE(OpenSystemTab(probe));
    const int from = program.Output().size();
    ASSERT_TRUE(ConnectTo(probe, "Stage Rack")) << program.Output().right(4000).constData();

    {
        cListeningPeer peer(mPort, LISTENER);
        ASSERT_TRUE(OpenFXScreen(peer.Finder(), peer.Listener())) << "the FX key built no FX rack screen";
    }
    const QByteArray button = "cFXForm::mFXButton:" + QByteArray::number(FX_UNIT - 1);
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return bool(probe.Click(button)); })) << probe.LastAnswer().constData();
    {
        cPeerUnit peer(mPort);
        ASSERT_TRUE(peer.Finder().Appears(ReleaseControl(false))) << "no gated reverb panel for FX unit 3";
        ASSERT_TRUE(peer.Finder().Appears(ReleaseControl(true)));
    }

    for (const UWORD release : {UWORD(0x8960), UWORD(0x8320)})
    {
        SCOPED_TRACE(release);
        ASSERT_TRUE(SendAsAConsole(mRackAddress, manager.c_str(), UWORD(M::P_FIRST_VALUE + RELEASE_PARAM),
                                   Word(release)));
        const auto heard = [&](const std::vector<UBYTE> &payload) { return IsWord(payload, release); };
        EXPECT_TRUE(Hears(mPort, "127.0.0.1/" + manager, UWORD(M::P_FIRST_VALUE + RELEASE_PARAM), heard))
            << "the editor's FX manager never took the console's release";
        EXPECT_TRUE(Hears(mPort, ReleaseControl(false), cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, heard))
            << "the panel's release control never took the console's release";
        EXPECT_TRUE(Hears(mPort, ReleaseControl(true), cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, heard))
            << "the graph's release control never took the console's release";
    }

    ASSERT_TRUE(probe.Call("connectionPage", "disconnectPressed"));
    ASSERT_TRUE(probe.WaitFor("connectionPage", "connection", "0", ONLINE_LIMIT_MS));
    EXPECT_TRUE(NoErrorsBeyond(program.Output(), from));
}
} // namespace ProgramFixture
