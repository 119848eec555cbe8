// The running program's overview FX strips as a second unit on loopback
// meets them: once the left bank's first slot is given an FX return, the
// slot has the FX strip's named drivers (its EQ graph among them), and a
// surround position the rack's FX return mixer is given reaches the slot,
// as a band gain of the FX unit's PEQ reaches the slot's EQ graph.
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramOnlineSupport.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/MultiChannelStripProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramOverviewFXStripTest
{
namespace S = MultiChannelStripProtocol;
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *LISTENER = "Program Overview FX Strip Test Listener";
constexpr int LAYERS = 6;
constexpr int STRIPS = 12;
constexpr UWORD HEARD = PARAMETER_BASE;
// The FX unit's PEQ has four bands; the graph numbers its gains first,
// after its bypass.
constexpr UBYTE FX_RETURN_EQ_BANDS = 4;
constexpr UWORD GRAPH_GAIN_OF_BAND_0 = PARAMETER_BASE + 1;

std::string FXDriver(const char *function, int slot)
{
    return PEER + std::string(S::FX_PREFIX) + function + " " + std::to_string(slot);
}

// The left bank's strips: FX return 1 in the first slot of layer 0, inputs
// everywhere else.
std::vector<UBYTE> StripsWithFX()
{
    std::vector<UBYTE> bytes;
    for (int layer = 0; layer < LAYERS; ++layer)
        for (int strip = 0; strip < STRIPS; ++strip)
        {
            sChannelStripKey key{INPUT_CHANNEL, UBYTE(layer * STRIPS + strip)};
            if (layer == 0 && strip == 0)
                key = {FX_RETURN_CHANNEL, 0};
            bytes.push_back(UBYTE(key.mChannelStripType));
            bytes.push_back(key.mChannelStripNumber);
        }
    return bytes;
}

} // namespace ProgramOverviewFXStripTest

TEST_F(SharedKalixVantorOverview, AnFXReturnInAnOverviewSlotHasItsDriversAndFollowsTheReturnMixer)
{
    using namespace ProgramOverviewFXStripTest;
    cRunningProgram &program = Program();
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cProbe> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cProbe>(LISTENER, 4);
        }
        ASSERT_TRUE(program.WaitForOutput("MultiChannel overview shows bank 0 layer 0 with 12 strips",
                                          WaitLimits::ConditionMs()))
            << program.Output().constData();
        const UWORD bank = finder.Find(PEER + std::string(BankSwitcherProtocol::LEFT_BANK_SWITCHER));
        ASSERT_NE(bank, INVALID_HANDLE);
        // The bank's strips, the returns' surround positions and the FX
        // unit's first band gain as the case finds them, to be put back.
        const std::string bankName = PEER + std::string(BankSwitcherProtocol::LEFT_BANK_SWITCHER);
        const std::string mixerName = PEER + std::string(FXReturnMixerProtocol::OBJECT_NAME);
        char eqName[64];
        std::snprintf(eqName, sizeof(eqName), ParametricEQProtocol::PREFIXED_FX_RETURN_PEQ_INTERMEDIATE_NAME, "", 1);
        const UWORD bandGain = ParametricEQProtocol::IntermediateBandParameter(ParametricEQProtocol::FIELD_GAIN,
                                                                              FX_RETURN_EQ_BANDS, 0);
        const std::vector<UBYTE> strips = HeldValue(bankName, BankSwitcherProtocol::BANK_PARAM_STRIP_SETTINGS);
        ASSERT_FALSE(strips.empty()) << "the bank told no strips";
        const auto held = [&] {
            std::vector<std::vector<UBYTE>> values;
            for (int n = 0; n < FXReturnMixerProtocol::NUMBER_OF_INPUTS; ++n)
                values.push_back(HeldValue(mixerName, UWORD(FXReturnMixerProtocol::IMAGE_CONTROL_1 + n)));
            values.push_back(HeldValue(PEER + std::string(eqName), bandGain));
            return values;
        };
        const std::vector<std::vector<UBYTE>> found = held();
        for (const std::vector<UBYTE> &value : found)
            ASSERT_FALSE(value.empty()) << "a return's position or the FX unit's gain told nothing";
        finder.Send(bank, finder, BankSwitcherProtocol::BANK_PARAM_STRIP_SETTINGS, StripsWithFX());
        ASSERT_TRUE(
            program.WaitForOutput(QByteArray("with 12 strips, first ") + QByteArray::number(FX_RETURN_CHANNEL) + ":0",
                                  WaitLimits::ConditionMs()))
            << program.Output().constData();
        for (const char *function : S::FX_DRIVER_WORDS)
            EXPECT_TRUE(finder.Appears(FXDriver(function, 0))) << function;
        EXPECT_TRUE(finder.Appears(FXDriver(S::FX_RETURN_PEQ_WORD, 0)));

        // The return's surround position comes from the rack's FX return
        // mixer, once the slot's driver hears from the mixer and the case's
        // listener from the driver. The slot's FX return 1 is the mixer's
        // inputs 0 and 1, its position that of input 0.
        cProgramProbe probe = Probe();
        const std::string surroundX = FXDriver(S::FX_DRIVER_WORDS[3], 0);
        ASSERT_TRUE(finder.Appears(surroundX));
        EXPECT_TRUE(probe.WaitUntilHears(QByteArray::fromStdString(surroundX.substr(std::strlen(PEER))),
                                         FXReturnMixerProtocol::OBJECT_NAME))
            << "the slot's surround driver never linked to the FX return mixer";
        ASSERT_TRUE(LinkedFromProgram(finder, surroundX, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE,
                                      *listener, HEARD, false));
        const UWORD mixer = finder.Find(PEER + std::string(FXReturnMixerProtocol::OBJECT_NAME));
        ASSERT_NE(mixer, INVALID_HANDLE);
        // A position the return does not hold, so that the driver has a
        // change to pass on.
        const UWORD position = found[0] == std::vector<UBYTE>{0, 20} ? 21 : 20;
        finder.Send(mixer, *listener, FXReturnMixerProtocol::ImageControl1(0),
                    {UBYTE(position >> 8), UBYTE(position & 0xFF)});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            const std::vector<sReceived> heard = listener->ReceivedWithMethod(HEARD);
            return !heard.empty() && heard.back().mPayload.size() == 2 && heard.back().Word(0) == position;
        })) << "the FX return mixer's surround position did not reach the return's slot";

        // The return's EQ graph follows the FX unit's PEQ: a band gain the
        // intermediate is given is what the graph then holds (it answers a
        // new listener with it).
        const UWORD eq = finder.Find(PEER + std::string(eqName));
        ASSERT_NE(eq, INVALID_HANDLE) << eqName;
        // The graph's band gains go both ways with the intermediate's: the
        // intermediate listening to the graph's first gain shows the link
        // made, its way to the graph asked for just before. The gain is
        // given then, and a listener synced to the graph afterwards is told
        // what the graph holds, or what it passes on when it comes.
        const std::string graph = FXDriver(S::FX_RETURN_PEQ_WORD, 0);
        EXPECT_TRUE(probe.WaitForListeners(QByteArray::fromStdString(graph.substr(std::strlen(PEER))),
                                           GRAPH_GAIN_OF_BAND_0, 1))
            << "the return's EQ graph never linked to the FX unit's PEQ";
        const UWORD gain = found.back() == std::vector<UBYTE>{0x86, 0x00} ? 0x8400 : 0x8600; // +6 dB, or +4
        finder.Send(eq, *listener, bandGain, {UBYTE(gain >> 8), UBYTE(gain & 0xFF)});
        {
            cSyscallPollLocker lock;
            RequestOptionalParameterLink(graph, GRAPH_GAIN_OF_BAND_0, LISTENER, HEARD + 1, 1, false);
        }
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            for (const sReceived &heardGain : listener->ReceivedWithMethod(HEARD + 1))
                if (heardGain.mPayload.size() == 2 && heardGain.Word(0) == gain)
                    return true;
            return false;
        })) << "the FX unit's PEQ gain did not reach the return's EQ graph";

        // The returns' positions, the FX unit's gain and the bank's strips
        // as they were.
        for (int n = 0; n < FXReturnMixerProtocol::NUMBER_OF_INPUTS; ++n)
            finder.Send(mixer, *listener, UWORD(FXReturnMixerProtocol::IMAGE_CONTROL_1 + n), found[size_t(n)]);
        finder.Send(eq, *listener, bandGain, found.back());
        const QByteArray inputsFirst = QByteArray("with 12 strips, first ") + QByteArray::number(INPUT_CHANNEL) + ":0";
        const int inputsBefore = Printed(inputsFirst);
        finder.Send(bank, finder, BankSwitcherProtocol::BANK_PARAM_STRIP_SETTINGS, strips);
        EXPECT_TRUE(PrintedAgain(inputsFirst, inputsBefore)) << "the bank's strips were not put back";
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            return HeldValue(bankName, BankSwitcherProtocol::BANK_PARAM_STRIP_SETTINGS) == strips && held() == found;
        })) << "the strips, the returns' positions or the FX unit's gain were not put back";
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(NeverPrinted(".qml:"));
    EXPECT_TRUE(NeverPrinted("Unknown bank"));
}
} // namespace ProgramFixture
