// The FX screen of the editor online against a test unit: on show as the
// editor connects, it builds FX unit 1's front panel again for the program
// the unit runs, once the link builder is done with the links going online
// queued, however long that takes, without giving up on it; online, a unit
// chosen on the screen shows the panel of the unit's program for it, and a
// program the unit takes meanwhile gets its panel too.
#include "ProgramFXLoading.h"
#include "ProgramOnline.h"

#include "Constants/FXTypes.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace ProgramFixture
{
namespace ProgramOnlineFXScreenTestDetail
{
namespace C = FXControlUnitProtocol;
constexpr char LISTENER[] = "Program Test Online FX Screen Listener";
// Any screen's trace of a wait for the link builder that gave up on it.
constexpr char GAVE_UP[] = "stayed busy";

// Control `number` of FX unit `unit`'s (from 1) front panel of the model
// `type` as a peer of the editor finds it.
std::string FrontPanelControl(int type, int number, int unit = 1)
{
    return "127.0.0.1/Un " +
           C::ControlName(ProgramFXLoading::FXScreenModelName(type), unit - 1, C::PARAM_CONTROL, number);
}

// The unit's FX manager of FX unit `unit` (from 1), as a console sends it a
// program.
std::string UnitManager(int unit = 1)
{
    char name[32];
    std::snprintf(name, sizeof name, FXManagerProtocol::UNIT_NAME, unit);
    return name;
}
} // namespace ProgramOnlineFXScreenTestDetail

TEST_F(KalixVantorOnline, TheFXScreenOpenedOnlineBuildsTheFrontPanelsOfTheUnitsPrograms)
{
    using namespace ProgramOnlineFXScreenTestDetail;
    using ProgramFXLoading::Status;
    cRunningProgram unit(TestUnit(QStringLiteral("Stage Rack")));
    ASSERT_TRUE(unit.Running());
    // The unit's FX units 1 and 2 run the sub-harmonic synth before the
    // editor comes.
    for (int fx : {1, 2})
        ASSERT_TRUE(SendAsAConsole(mRackAddress, UnitManager(fx).c_str(), FXManagerProtocol::P_STATUS,
                                   Status(IFX_SUB_HARMONIC_SYNTH, "Online Sub")));
    cRunningProgram program(OnlineKalixVantor());
    ASSERT_TRUE(program.Running());
    cProgramProbe probe(mProbePort, {&program, &unit});
    ASSERT_TRUE(ReadyToConnect(program, probe));

    // The FX screen, offline: FX unit 1's panel is the editor's own rack's.
    {
        cPeerUnit peer(mPort);
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 2);
        }
        ASSERT_TRUE(ProgramFXLoading::OpenFXScreen(peer.Finder(), *listener)) << "the FX key built no FX rack screen";
        cSyscallPollLocker lock;
        listener.reset();
    }

    // Online, the unit's program reaches FX unit 1 while the links of going
    // online are made: the panel is built again for the sub-harmonic synth,
    // once the builder is done with them.
    const int connectedFrom = program.Output().size();
    ASSERT_TRUE(ConnectTo(probe, "Stage Rack")) << program.Output().right(4000).constData();
    const int sub = GetFXUnitTypeOfProgram(IFX_SUB_HARMONIC_SYNTH);
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        for (int n = 1; n <= 5; ++n)
            EXPECT_TRUE(finder.Appears(FrontPanelControl(sub, n))) << "the sub-harmonic panel's control " << n;
        // FX unit 2, never shown before, chosen on the screen.
        EXPECT_EQ(finder.Find(FrontPanelControl(sub, 1, 2)), INVALID_HANDLE);
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return bool(probe.Click("cFXForm::mFXButton:1")); }))
            << probe.LastAnswer().constData();
        for (int n = 1; n <= 5; ++n)
            EXPECT_TRUE(finder.Appears(FrontPanelControl(sub, n, 2))) << "unit 2's sub-harmonic panel's control " << n;
    }
    // The unit takes the bucket-brigade delay, from a console of its own
    // (one peer of this process at a time): the panel is built again for it.
    ASSERT_TRUE(SendAsAConsole(mRackAddress, UnitManager().c_str(), FXManagerProtocol::P_STATUS,
                               Status(IFX_BUCKET_BRIGADE_DELAY, "Online Delay")));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const int delay = GetFXUnitTypeOfProgram(IFX_BUCKET_BRIGADE_DELAY);
        for (int n : {1, 9, 18})
            EXPECT_TRUE(finder.Appears(FrontPanelControl(delay, n))) << "the bucket-brigade panel's control " << n;
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(FrontPanelControl(sub, 1)) == INVALID_HANDLE; }))
            << "the sub-harmonic panel stayed";
    }
    EXPECT_TRUE(LetGoOfPeers(mPort));

    ASSERT_TRUE(Disconnect(program, probe, 2));
    const QByteArray output = program.Output();
    EXPECT_FALSE(output.mid(connectedFrom).contains(GAVE_UP)) << output.mid(connectedFrom).constData();
    EXPECT_TRUE(NoErrorsBeyond(output, connectedFrom));
    ASSERT_TRUE(program.Stop());
}
} // namespace ProgramFixture
