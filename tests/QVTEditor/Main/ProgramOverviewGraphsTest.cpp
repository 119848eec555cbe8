// The running program's overview input strips draw their input's filters,
// EQ, gate and compressor as a second unit on loopback meets them: each slot
// has its two EQ graph objects, a band value the rack's relay of the input
// shown is given is what the slot's graph then holds, and after the bank
// moves to another layer the graph follows the new input's relay and no
// longer the old one's. The dynamics drivers the graphs hold are linked too.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/HighPassFilterProtocol.h"
#include "QVTCommon/Protocol/MultiChannelStripProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/PEQNetObject.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace ProgramFixture
{
namespace ProgramOverviewGraphsTest
{
namespace S = MultiChannelStripProtocol;
namespace EQ = ParametricEQProtocol;
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *LISTENER = "Program Overview Graphs Test Listener";
constexpr UWORD HEARD = PARAMETER_BASE;
constexpr UBYTE EQ_BANDS = 4;

std::string OnProgram(const std::string &name)
{
    return PEER + name;
}

std::string InputObject(const char *function, int slot)
{
    return OnProgram(std::string(S::INPUT_PREFIX) + function + " " + std::to_string(slot));
}

std::string Relay(const char *format, int input)
{
    char name[96];
    std::snprintf(name, sizeof(name), format, "", input);
    return OnProgram(name);
}

QByteArray Shows(int layer, int firstNumber)
{
    return QStringLiteral("MultiChannel overview shows bank 0 layer %1 with 12 strips, first %2:%3")
        .arg(layer)
        .arg(INPUT_CHANNEL)
        .arg(firstNumber)
        .toUtf8();
}

bool Heard(cProbe &listener, UWORD value)
{
    for (const sReceived &received : listener.ReceivedWithMethod(HEARD))
        if (received.mPayload.size() >= 2 && received.Word(0) == value)
            return true;
    return false;
}

// A graph passes no values on by itself, so it is asked for what it holds:
// a link made with sync is answered with the parameter's current value.
bool GraphHolds(cProbe &listener, const std::string &graph, UWORD parameter, UWORD value)
{
    return cPeerUnit::WaitUntil(
        [&] {
            listener.Clear();
            {
                cSyscallPollLocker lock;
                RequestOptionalParameterLink(graph, parameter, LISTENER, HEARD, 1, false);
            }
            const bool heard = cPeerUnit::WaitUntil([&] { return Heard(listener, value); }, 400);
            cSyscallPollLocker lock;
            RequestOptionalParameterLink(graph, parameter, LISTENER, HEARD, 1, false, true);
            return heard;
        },
        WaitLimits::ConditionMs());
}

// The band parameters of a graph of so many bands.
UWORD GraphParameter(cPEQNetObject::eBlock block, UBYTE bands, UBYTE band)
{
    cSyscallPollLocker lock;
    const cPEQNetObject layout(nullptr, "Program Overview Graphs Test Layout", bands);
    return layout.ParameterOf(block, band);
}

void SendWord(cNameFinder &finder, const std::string &name, UWORD method, UWORD value, const cNetObject &from)
{
    const UWORD handle = finder.Find(name);
    ASSERT_NE(handle, INVALID_HANDLE) << name;
    finder.Send(handle, from, method, {UBYTE(value >> 8), UBYTE(value & 0xFF)});
}


// A relay's parameter the case changes, with the word it held before, to
// be put back as the case ends.
struct sFound
{
    std::string mRelay;
    UWORD mParameter;
    int mWord;
};

// Gives each relay its word again; a failure naming the first that does
// not hold it after.
::testing::AssertionResult PutBack(cNameFinder &finder, const std::vector<sFound> &found, const cNetObject &from)
{
    for (const sFound &f : found)
        SendWord(finder, f.mRelay, f.mParameter, UWORD(f.mWord), from);
    for (const sFound &f : found)
        if (!cPeerUnit::WaitUntil([&] { return HeldWord(f.mRelay, f.mParameter) == f.mWord; }))
            return ::testing::AssertionFailure() << f.mRelay << " was not put back";
    return ::testing::AssertionSuccess();
}

// What each relay holds now, for PutBack(); a failure when one tells nothing.
::testing::AssertionResult Find(std::vector<sFound> &found)
{
    for (sFound &f : found)
        if ((f.mWord = HeldWord(f.mRelay, f.mParameter)) < 0)
            return ::testing::AssertionFailure() << f.mRelay << " told nothing";
    return ::testing::AssertionSuccess();
}
} // namespace ProgramOverviewGraphsTest

TEST_F(SharedKalixVantorOverview, AnOverviewSlotsEQGraphsFollowTheRelaysOfTheInputItShows)
{
    using namespace ProgramOverviewGraphsTest;
    cRunningProgram &program = Program();
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cProbe> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cProbe>(LISTENER, 4);
        }
        ASSERT_TRUE(program.WaitForOutput(Shows(0, 0), WaitLimits::ConditionMs())) << program.Output().constData();
        const std::string eq = InputObject(S::PEQ_GRAPH_WORD, 0);
        const std::string filters = InputObject(S::FILTERS_GRAPH_WORD, 0);
        ASSERT_TRUE(finder.Appears(eq));
        ASSERT_TRUE(finder.Appears(filters));
        const UWORD bandGain = GraphParameter(cPEQNetObject::GAIN_BLOCK, EQ_BANDS, 0);
        const UWORD highPassFrequency = GraphParameter(cPEQNetObject::FREQ_BLOCK, 2, 0);
        const UWORD relayGain = EQ::IntermediateBandParameter(EQ::FIELD_GAIN, EQ_BANDS, 0);
        std::vector<sFound> found = {
            {Relay(ChannelObjectNames::INPUT_PEQ_INTERMEDIATE, 1), relayGain, -1},
            {Relay(ChannelObjectNames::INPUT_PEQ_INTERMEDIATE, 25), relayGain, -1},
            {Relay(ChannelObjectNames::HIGHPASS_FILTER_INTERMEDIATE, 1), HighPassFilterProtocol::P_FREQUENCY, -1}};
        ASSERT_TRUE(Find(found));

        // Slot 0 shows input 1: its EQ's first band gain and its high pass's
        // frequency are what the graphs hold.
        SendWord(finder, Relay(ChannelObjectNames::INPUT_PEQ_INTERMEDIATE, 1),
                 EQ::IntermediateBandParameter(EQ::FIELD_GAIN, EQ_BANDS, 0), 0x8300, *listener);
        EXPECT_TRUE(GraphHolds(*listener, eq, bandGain, 0x8300)) << "input 1's EQ is not on slot 0's graph";
        SendWord(finder, Relay(ChannelObjectNames::HIGHPASS_FILTER_INTERMEDIATE, 1), HighPassFilterProtocol::P_FREQUENCY,
                 0x3000, *listener);
        EXPECT_TRUE(GraphHolds(*listener, filters, highPassFrequency, 0x3000))
            << "input 1's high pass is not on slot 0's graph";

        // The left bank on layer 2: slot 0 now shows input 25.
        const UWORD bank = finder.Find(OnProgram(BankSwitcherProtocol::LEFT_BANK_SWITCHER));
        ASSERT_NE(bank, INVALID_HANDLE);
        const int thirdBefore = Printed(Shows(2, 24));
        finder.Send(bank, finder, BankSwitcherProtocol::BANK_PARAM_LAYER, {2});
        ASSERT_TRUE(PrintedAgain(Shows(2, 24), thirdBefore)) << program.Output().constData();
        SendWord(finder, Relay(ChannelObjectNames::INPUT_PEQ_INTERMEDIATE, 25),
                 EQ::IntermediateBandParameter(EQ::FIELD_GAIN, EQ_BANDS, 0), 0x7D00, *listener);
        EXPECT_TRUE(GraphHolds(*listener, eq, bandGain, 0x7D00)) << "input 25's EQ is not on slot 0's graph";
        // Input 1 no longer reaches it: after its change, input 25's next
        // value is still what the graph holds last.
        SendWord(finder, Relay(ChannelObjectNames::INPUT_PEQ_INTERMEDIATE, 1),
                 EQ::IntermediateBandParameter(EQ::FIELD_GAIN, EQ_BANDS, 0), 0x8600, *listener);
        SendWord(finder, Relay(ChannelObjectNames::INPUT_PEQ_INTERMEDIATE, 25),
                 EQ::IntermediateBandParameter(EQ::FIELD_GAIN, EQ_BANDS, 0), 0x7E00, *listener);
        EXPECT_TRUE(GraphHolds(*listener, eq, bandGain, 0x7E00));
        listener->Clear();
        {
            cSyscallPollLocker lock;
            RequestOptionalParameterLink(eq, bandGain, LISTENER, HEARD, 1, false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(HEARD).empty(); },
                                         WaitLimits::ConditionMs()));
        EXPECT_FALSE(Heard(*listener, 0x8600)) << "input 1's EQ still reaches slot 0";

        // The bank back on its first layer, the relays as they were.
        const int firstBefore = Printed(Shows(0, 0));
        finder.Send(bank, finder, BankSwitcherProtocol::BANK_PARAM_LAYER, {0});
        EXPECT_TRUE(PrintedAgain(Shows(0, 0), firstBefore)) << "the bank was not put back";
        EXPECT_TRUE(PutBack(finder, found, *listener));
        cSyscallPollLocker lock;
        listener.reset();
    }
}

TEST_F(SharedKalixVantorOverview, TheDriversAnOverviewSlotsDynamicsGraphsHoldFollowTheInputItShows)
{
    using namespace ProgramOverviewGraphsTest;
    struct sCase
    {
        const char *mRelay;
        UWORD mParameter;
        const char *mDriver;
        UWORD mValue;
    };
    const sCase cases[] = {
        {ChannelObjectNames::GATE_INTERMEDIATE, S::GATE_THRESHOLD, S::DRIVER_WORDS[10], 0x6A00},
        {ChannelObjectNames::GATE_INTERMEDIATE, S::GATE_DEPTH, S::DRIVER_WORDS[13], 0x1400},
        {ChannelObjectNames::INPUT_COMPRESSOR_INTERMEDIATE, S::COMP_THRESHOLD, S::DRIVER_WORDS[17], 0x7100},
        {ChannelObjectNames::INPUT_COMPRESSOR_INTERMEDIATE, S::COMP_GAIN, S::DRIVER_WORDS[18], 0x8400},
    };
    cRunningProgram &program = Program();
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cProbe> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cProbe>(LISTENER, 4);
        }
        ASSERT_TRUE(program.WaitForOutput(Shows(0, 0), WaitLimits::ConditionMs())) << program.Output().constData();
        // Input 1's gate and compressor as the case finds them.
        std::vector<sFound> found;
        for (const sCase &c : cases)
            found.push_back({Relay(c.mRelay, 1), c.mParameter, -1});
        ASSERT_TRUE(Find(found));
        for (const sCase &c : cases)
        {
            const std::string driver = InputObject(c.mDriver, 0);
            ASSERT_TRUE(finder.Appears(driver)) << c.mDriver;
            listener->Clear();
            {
                cSyscallPollLocker lock;
                RequestOptionalParameterLink(driver, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, LISTENER,
                                             HEARD, 0, false);
            }
            // Slot 0 shows input 1; the link to the listener may come a
            // little after the first value.
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] {
                    SendWord(finder, Relay(c.mRelay, 1), c.mParameter, c.mValue, *listener);
                    return cPeerUnit::WaitUntil([&] { return Heard(*listener, c.mValue); }, 300);
                },
                WaitLimits::ConditionMs()))
                << c.mDriver;
            cSyscallPollLocker lock;
            RequestOptionalParameterLink(driver, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, LISTENER, HEARD,
                                         0, false, true);
        }
        EXPECT_TRUE(PutBack(finder, found, *listener));
        cSyscallPollLocker lock;
        listener.reset();
    }
}
} // namespace ProgramFixture
