// The PEQ page's graph in the running program keeps the surface's PAFL
// number for its analyser: a peer on loopback finds the graph's PAFL number
// switch beside its three drivers, a number the bank switcher manager takes
// reaches the switch, and one given to the switch reaches the manager.
#include "ProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/SwitchObject.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramEQAnalyserTest
{
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *LISTENER = "Program EQ Analyser Listener";
constexpr UWORD HEARS_SWITCH = PARAMETER_BASE;
constexpr UWORD HEARS_MANAGER = PARAMETER_BASE + 1;

std::string OnProgram(const std::string &name)
{
    return PEER + name;
}

std::string GraphName(const char *format)
{
    return QString::asprintf(format, "Channel").toStdString();
}

bool HeardLast(cListener &listener, UWORD method, const std::vector<UBYTE> &payload)
{
    return cPeerUnit::WaitUntil([&] {
        const std::vector<sReceived> heard = listener.ReceivedWithMethod(method);
        return !heard.empty() && heard.back().mPayload == payload;
    });
}
} // namespace ProgramEQAnalyserTest

TEST_F(KalixVantorProgram, ThePEQGraphsPAFLNumberSwitchFollowsTheBankSwitcherManagerBothWays)
{
    using namespace ProgramEQAnalyserTest;
    namespace G = PEQGraphWidgetProtocol;
    namespace B = BankSwitcherProtocol;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::string pafl = GraphName(G::PAFL_NUMBER_NAME);
        for (const std::string &name : {GraphName(G::PEQ_NAME), GraphName(G::HPF_NAME), GraphName(G::LPF_NAME), pafl})
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(OnProgram(name)) != INVALID_HANDLE; }))
                << name;
        const UWORD manager = finder.Find(OnProgram(B::OBJECT_NAME));
        const UWORD paflSwitch = finder.Find(OnProgram(pafl));
        ASSERT_NE(manager, INVALID_HANDLE);

        // The surface listens to PAFL 2: the graph's switch takes it.
        finder.Send(manager, finder, B::PARAM_PAFL_NUMBER, {2});
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 2);
            RequestParameterLink(OnProgram(pafl), cSwitchObject::M_SWITCH_VALUE, LISTENER, HEARS_SWITCH, true,
                                 false);
            RequestParameterLink(OnProgram(B::OBJECT_NAME), B::PARAM_PAFL_NUMBER, LISTENER, HEARS_MANAGER, true,
                                 false);
        }
        EXPECT_TRUE(HeardLast(*listener, HEARS_MANAGER, {2}));
        EXPECT_TRUE(HeardLast(*listener, HEARS_SWITCH, {2})) << "the switch did not take the surface's number";

        // A number given to the switch goes back to the surface.
        finder.Send(paflSwitch, finder, cSwitchObject::M_SWITCH_VALUE, {1});
        EXPECT_TRUE(HeardLast(*listener, HEARS_MANAGER, {1})) << "the surface did not take the switch's number";
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(program.Stop());
    EXPECT_FALSE(program.Output().contains("ERROR")) << program.Output().constData();
}
} // namespace ProgramFixture
