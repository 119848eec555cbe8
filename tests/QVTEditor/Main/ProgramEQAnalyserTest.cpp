// The PEQ page's graph in the running program keeps the surface's PAFL
// number for its analyser: a peer on loopback finds the graph's PAFL number
// switch beside its three drivers, a number the bank switcher manager takes
// reaches the switch, and one given to the switch reaches the manager.
#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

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
constexpr const char *READER = "Program EQ Analyser PAFL Reader";
constexpr UWORD HEARS_SWITCH = PARAMETER_BASE;
constexpr UWORD HEARS_MANAGER = PARAMETER_BASE + 1;

std::string OnProgram(const std::string &name)
{
    return PEER + name;
}

// The channel page's graph registers its objects under the screen's prefix.
std::string GraphName(const char *format)
{
    return ProgramPeerMessages::SCREEN + QString::asprintf(format, "Channel").toStdString();
}

using ProgramFixture::HeardLast;
} // namespace ProgramEQAnalyserTest

// The surface's PAFL number is given back at the end, and both the
// manager and the graph's switch read it again.
TEST_F(SharedKalixVantorEastArea, ThePEQGraphsPAFLNumberSwitchFollowsTheBankSwitcherManagerBothWays)
{
    using namespace ProgramEQAnalyserTest;
    namespace G = PEQGraphWidgetProtocol;
    namespace B = BankSwitcherProtocol;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::string pafl = GraphName(G::PAFL_NUMBER_NAME);
        // The channel PEQ page comes with its tab.
        ASSERT_TRUE(ProgramPeerMessages::Open(finder, "Processing/PEQ", GraphName(G::PEQ_NAME), INPUT_CHANNEL));
        for (const std::string &name : {GraphName(G::PEQ_NAME), GraphName(G::HPF_NAME), GraphName(G::LPF_NAME), pafl})
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(OnProgram(name)) != INVALID_HANDLE; }))
                << name;
        const UWORD manager = finder.Find(OnProgram(B::OBJECT_NAME));
        const UWORD paflSwitch = finder.Find(OnProgram(pafl));
        ASSERT_NE(manager, INVALID_HANDLE);
        // The number the surface listens to before the case.
        std::unique_ptr<cListener> reader;
        {
            cSyscallPollLocker lock;
            reader = std::make_unique<cListener>(READER, 1);
            RequestParameterLink(OnProgram(B::OBJECT_NAME), B::PARAM_PAFL_NUMBER, READER, PARAMETER_BASE, true,
                                 false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !reader->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
            << "the bank switcher manager never told its PAFL number";
        const std::vector<UBYTE> before = reader->ReceivedWithMethod(PARAMETER_BASE).front().mPayload;
        ASSERT_EQ(before.size(), 1u);
        ASSERT_NE(before, std::vector<UBYTE>{2}) << "the case's number is the surface's already";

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

        // The surface's own number back, on the manager and the switch.
        finder.Send(manager, finder, B::PARAM_PAFL_NUMBER, before);
        EXPECT_TRUE(HeardLast(*listener, HEARS_MANAGER, before)) << "the surface did not take its number back";
        EXPECT_TRUE(HeardLast(*listener, HEARS_SWITCH, before)) << "the switch did not take the number back";
        cSyscallPollLocker lock;
        listener.reset();
        reader.reset();
    }
    EXPECT_TRUE(NeverPrinted("ERROR"));
}
} // namespace ProgramFixture
