// The running program's bank switchers, spills and metering repeater, as a
// second unit on loopback meets them: a spill in strip order follows a bank
// layout the peer sends, and the surface's links to its bank switcher
// manager and metering repeater reach handlers, not the net-object base.
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/MeteringRepeaterProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramSpillTest
{
using namespace ProgramPeerMessages;
constexpr UBYTE DCA = 0;
constexpr UBYTE FIRST_MEMBER = 80; // no default layout shows inputs 80 and 100
constexpr UBYTE SECOND_MEMBER = 100;

std::string BankName(eBank bank) { return cSurfaceHardwareDiscoveryBase().GetBankSwitcherName(bank); }

// The last value the listener heard on `method` starts with `prefix`.
bool LastStartsWith(cListener &listener, UWORD method, const std::vector<UBYTE> &prefix)
{
    const std::vector<sReceived> heard = listener.ReceivedWithMethod(method);
    if (heard.empty() || heard.back().mPayload.size() < prefix.size())
        return false;
    return std::equal(prefix.begin(), prefix.end(), heard.back().mPayload.begin());
}
} // namespace ProgramSpillTest

// A peer makes two inputs members of a DCA on the rack, spills the DCA in
// strip order and then moves one member to the front of the right bank's
// first layer: the left bank's spill follows, with that member first.
TEST_F(KalixVantorProgram, ASpillInStripOrderFollowsABankLayoutAPeerSends)
{
    using namespace ProgramSpillTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    std::unique_ptr<cListener> state;
    ASSERT_TRUE(SurfaceReportsConnected(state)) << "the surface never came up";
    constexpr const char *LISTENER = "Program Spill Test Listener";
    constexpr UWORD MEMBERSHIP = PARAMETER_BASE;
    constexpr UWORD LEFT_SPILL = PARAMETER_BASE + 1;
    constexpr UWORD RIGHT_LAYOUT = PARAMETER_BASE + 2;
    std::unique_ptr<cListener> listener;
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>(LISTENER, 3);
        RequestParameterLink(OnProgram(InputMixerProtocol::OBJECT_NAME), InputMixerProtocol::InDCAGroup(SECOND_MEMBER, DCA),
                             LISTENER, MEMBERSHIP, true, false);
        RequestParameterLink(OnProgram(BankName(BANK_LEFT)), BankSwitcherProtocol::BANK_PARAM_SPILL_STRIP_SETTINGS,
                             LISTENER, LEFT_SPILL, false, false);
        RequestParameterLink(OnProgram(BankName(BANK_RIGHT)), BankSwitcherProtocol::BANK_PARAM_STRIP_SETTINGS,
                             LISTENER, RIGHT_LAYOUT, true, false);
    }
    for (UBYTE input : {FIRST_MEMBER, SECOND_MEMBER})
        ASSERT_TRUE(
            SendTo(finder, InputMixerProtocol::OBJECT_NAME, InputMixerProtocol::InDCAGroup(input, DCA), {1}, finder));
    // The listener hears it, not the finder that sent it (no echo); the
    // surface's strips may hear it only after the spill below starts,
    // which then takes the members as they come.
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return LastStartsWith(*listener, MEMBERSHIP, {1}); }))
        << "the rack never took the DCA membership";
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(RIGHT_LAYOUT).empty(); }))
        << "the right bank never answered its layout";
    const size_t rightLayoutLength = listener->ReceivedWithMethod(RIGHT_LAYOUT).back().mPayload.size();
    ASSERT_GE(rightLayoutLength, 2u);

    constexpr UBYTE STRIP_ORDER = 1;
    ASSERT_TRUE(SendTo(finder, BankSwitcherProtocol::OBJECT_NAME, BankSwitcherProtocol::PARAM_SPILL_ORDER,
                       {STRIP_ORDER}, *listener));
    ASSERT_TRUE(SendTo(finder, BankSwitcherProtocol::OBJECT_NAME, BankSwitcherProtocol::PARAM_SPILL_ACTIVE, {1},
                       *listener));
    // The DCA chosen as the mix from a softkey, not from a strip.
    ASSERT_TRUE(SendTo(finder, BankSwitcherProtocol::OBJECT_NAME, BankSwitcherProtocol::PARAM_SELECTED_MIX,
                       {UBYTE(DCA_CHANNEL), DCA, 0}, *listener));
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
        return LastStartsWith(*listener, LEFT_SPILL, {INPUT_CHANNEL, FIRST_MEMBER, INPUT_CHANNEL, SECOND_MEMBER});
    })) << "the DCA never spilled onto the left bank";

    std::vector<UBYTE> layout(rightLayoutLength, 0);
    layout[0] = INPUT_CHANNEL;
    layout[1] = SECOND_MEMBER;
    ASSERT_TRUE(SendTo(finder, BankName(BANK_RIGHT), BankSwitcherProtocol::BANK_PARAM_STRIP_SETTINGS, layout,
                       *listener));
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
        return LastStartsWith(*listener, LEFT_SPILL, {INPUT_CHANNEL, SECOND_MEMBER, INPUT_CHANNEL, FIRST_MEMBER});
    })) << "the spill kept the order of the layout before";
    {
        cSyscallPollLocker lock;
        listener.reset();
        state.reset();
    }
}

// The surface links its bank switcher manager's selected channel and PAFL
// number to the metering repeater, and the surface channel selector's select
// release to the manager. A peer's selections run through all three: the
// repeater resets the selected channel's gain-reduction meters, and nothing
// in the program's output says either object was sent a method it lacks.
// The selection and the PAFL number the case found are put back: it leaves
// the program as it found it.
TEST_F(SharedKalixVantorProcessing, TheSurfacesSelectionAndPAFLLinksReachTheManagerAndTheMeteringRepeater)
{
    using namespace ProgramSpillTest;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> state;
        ASSERT_TRUE(SurfaceReportsConnected(state)) << "the surface never came up";
        constexpr const char *LISTENER = "Program Meter Test Listener";
        constexpr const char *FOUND_LISTENER = "Program Meter Test Found Listener";
        constexpr UWORD SELECTED = PARAMETER_BASE;
        constexpr UWORD PAFL_NUMBER = PARAMETER_BASE + 1;
        std::unique_ptr<cListener> listener;
        std::unique_ptr<cListener> found;
        cProgramProbe probe = Probe();
        namespace MR = MeteringRepeaterProtocol;
        const int resetListeners = probe.Listeners(MR::OBJECT_NAME, MR::P_SELECTED_COMPRESSOR_GAIN_REDUCTION);
        ASSERT_GE(resetListeners, 0) << probe.LastAnswer().constData();
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 1);
            RequestParameterLink(OnProgram(MeteringRepeaterProtocol::OBJECT_NAME),
                                 MeteringRepeaterProtocol::P_SELECTED_COMPRESSOR_GAIN_REDUCTION, LISTENER,
                                 PARAMETER_BASE, false, false);
            // The selection and the PAFL number as the case finds them.
            found = std::make_unique<cListener>(FOUND_LISTENER, 2);
            RequestParameterLink(OnProgram(BankSwitcherProtocol::OBJECT_NAME),
                                 BankSwitcherProtocol::PARAM_SELECTED_CHANNEL, FOUND_LISTENER, SELECTED, true, false);
            RequestParameterLink(OnProgram(BankSwitcherProtocol::OBJECT_NAME), BankSwitcherProtocol::PARAM_PAFL_NUMBER,
                                 FOUND_LISTENER, PAFL_NUMBER, true, false);
        }
        const auto last = [&](UWORD method) {
            const std::vector<sReceived> heard = found->ReceivedWithMethod(method);
            return heard.empty() ? std::vector<UBYTE>() : heard.back().mPayload;
        };
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return last(SELECTED).size() >= 2 && last(PAFL_NUMBER).size() == 1; }))
            << "the bank switcher manager never told its selection and PAFL number";
        const std::vector<UBYTE> selected = last(SELECTED);
        const std::vector<UBYTE> pafl = last(PAFL_NUMBER);
        // Until the surface's own links are made a selection reaches only
        // the manager. The surface asks for the repeater's link to the
        // manager's selection just before its links with the rack's channel
        // mapper, and links are made in the order they are asked for: the
        // mapper counting the surface's talk key among its listeners says
        // the repeater's is made. The listener's own link, which brings no
        // first value, is made once the repeater counts one more listener.
        // Then one selection that differs from the manager's is sent.
        ASSERT_TRUE(probe.WaitForListeners(ChannelMapperProtocol::OBJECT_NAME, ChannelMapperProtocol::P_TALK_1, 1))
            << "the surface never linked to the rack's channel mapper";
        ASSERT_TRUE(
            probe.WaitForListeners(MR::OBJECT_NAME, MR::P_SELECTED_COMPRESSOR_GAIN_REDUCTION, resetListeners + 1))
            << "the listener never linked to the metering repeater";
        const std::vector<UBYTE> reset = {0, 0, 1};
        const UBYTE input = selected[0] == INPUT_CHANNEL && selected[1] == 0 ? 1 : 0;
        ASSERT_TRUE(SendTo(finder, BankSwitcherProtocol::OBJECT_NAME, BankSwitcherProtocol::PARAM_SELECTED_CHANNEL,
                           {INPUT_CHANNEL, input}, *listener));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return LastStartsWith(*listener, PARAMETER_BASE, reset); }))
            << "the metering repeater never took a selection";
        ASSERT_TRUE(
            SendTo(finder, BankSwitcherProtocol::OBJECT_NAME, BankSwitcherProtocol::PARAM_PAFL_NUMBER, {1}, *listener));
        // A selection after the PAFL number: both have been handled when
        // the repeater answers it.
        listener->Clear();
        ASSERT_TRUE(SendTo(finder, BankSwitcherProtocol::OBJECT_NAME, BankSwitcherProtocol::PARAM_SELECTED_CHANNEL,
                           {INPUT_CHANNEL, 30}, *listener));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return LastStartsWith(*listener, PARAMETER_BASE, reset); }));
        // The manager told the case's number and selection: the listener
        // hears what is put back.
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return last(PAFL_NUMBER) == std::vector<UBYTE>{1}; }));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            const std::vector<UBYTE> now = last(SELECTED);
            return now.size() >= 2 && now[0] == INPUT_CHANNEL && now[1] == 30;
        }));

        // The PAFL number and the selection the case found.
        ASSERT_TRUE(SendTo(finder, BankSwitcherProtocol::OBJECT_NAME, BankSwitcherProtocol::PARAM_PAFL_NUMBER, pafl,
                           *listener));
        ASSERT_TRUE(SendTo(finder, BankSwitcherProtocol::OBJECT_NAME, BankSwitcherProtocol::PARAM_SELECTED_CHANNEL,
                           {selected[0], selected[1]}, *listener));
        EXPECT_TRUE(CaughtUp());
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return last(PAFL_NUMBER) == pafl; }))
            << "the PAFL number was not put back";
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return last(SELECTED) == selected; }))
            << "the selection was not put back";
        {
            cSyscallPollLocker lock;
            listener.reset();
            found.reset();
            state.reset();
        }
    }
    for (const char *object : {BankSwitcherProtocol::OBJECT_NAME, MeteringRepeaterProtocol::OBJECT_NAME})
    {
        const std::vector<QByteArray> line{"Unknown Method", QByteArray("ObjectName: \"") + object + "\""};
        EXPECT_TRUE(NeverPrinted(line)) << object;
    }
}
} // namespace ProgramFixture
