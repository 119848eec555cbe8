// The running program's overview input strips draw their input's filters,
// EQ, gate and compressor as a second unit on loopback meets them: each slot
// has its two EQ graph objects, a band value the rack's relay of the input
// shown is given is what the slot's graph then holds, and after the bank
// moves to another layer the graph follows the new input's relay and no
// longer the old one's. The dynamics drivers the graphs hold are linked too.
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramOnlineSupport.h"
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
// An input no slot shows on either layer the cases show.
constexpr int UNSHOWN_INPUT = 13;

std::string OnProgram(const std::string &name)
{
    return PEER + name;
}

std::string InputObject(const char *function, int slot)
{
    return OnProgram(std::string(S::INPUT_PREFIX) + function + " " + std::to_string(slot));
}

// The name the program registers the relay of `input` under.
std::string RelayName(const char *format, int input)
{
    char name[96];
    std::snprintf(name, sizeof(name), format, "", input);
    return name;
}

std::string Relay(const char *format, int input)
{
    return OnProgram(RelayName(format, input));
}

// Every input's relay has the same listeners of the program's own; the
// relay of the input a slot shows has the slot's graph or driver besides.
// How many an input no slot shows has, or -1 with why in the probe.
int UnshownListeners(cProgramProbe &probe, const char *format, UWORD parameter)
{
    return probe.Listeners(QByteArray::fromStdString(RelayName(format, UNSHOWN_INPUT)), parameter);
}

// Waits until the slot showing `input` listens to its relay's `parameter`:
// what the relay takes from then on reaches the slot. The readers that
// read the relay before are counted no more once the program has dealt
// with their going.
::testing::AssertionResult SlotLinkedTo(cProgramProbe &probe, const char *format, int input, UWORD parameter)
{
    if (::testing::AssertionResult caughtUp = CaughtUp(); !caughtUp)
        return caughtUp;
    const int others = UnshownListeners(probe, format, parameter);
    if (others < 0)
        return ::testing::AssertionFailure() << probe.LastAnswer().constData();
    return probe.WaitForListeners(QByteArray::fromStdString(RelayName(format, input)), parameter, others + 1);
}

// Waits until no slot listens to the relay of `input` any more.
::testing::AssertionResult NoSlotLinkedTo(cProgramProbe &probe, const char *format, int input, UWORD parameter)
{
    const QByteArray relay = QByteArray::fromStdString(RelayName(format, input));
    int others = -1;
    int listeners = -1;
    if (cPeerUnit::WaitUntil([&] {
            others = UnshownListeners(probe, format, parameter);
            listeners = probe.Listeners(relay, parameter);
            return others >= 0 && listeners == others;
        }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << listeners << " objects listen to " << relay.constData() << ", " << others
                                         << " to the relay of an input no slot shows";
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
// once the program has dealt with what a relay linked to it was sent, a
// new link made with sync is answered with what the graph took.
::testing::AssertionResult GraphHolds(const std::string &graph, UWORD parameter, UWORD value)
{
    if (::testing::AssertionResult caughtUp = CaughtUp(); !caughtUp)
        return caughtUp;
    const int held = HeldWord(graph, parameter);
    if (held == value)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << graph << " holds 0x" << std::hex << held << ", not 0x" << value;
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
    cProgramProbe probe = Probe();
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

        // Slot 0 shows input 1: once its graphs listen to input 1's relays,
        // its EQ's first band gain and its high pass's frequency are what
        // the graphs hold.
        EXPECT_TRUE(SlotLinkedTo(probe, ChannelObjectNames::INPUT_PEQ_INTERMEDIATE, 1, relayGain))
            << "slot 0's EQ graph never linked to input 1's EQ";
        SendWord(finder, Relay(ChannelObjectNames::INPUT_PEQ_INTERMEDIATE, 1), relayGain, 0x8300, *listener);
        EXPECT_TRUE(GraphHolds(eq, bandGain, 0x8300)) << "input 1's EQ is not on slot 0's graph";
        EXPECT_TRUE(SlotLinkedTo(probe, ChannelObjectNames::HIGHPASS_FILTER_INTERMEDIATE, 1,
                                 HighPassFilterProtocol::P_FREQUENCY))
            << "slot 0's filters graph never linked to input 1's high pass";
        SendWord(finder, Relay(ChannelObjectNames::HIGHPASS_FILTER_INTERMEDIATE, 1), HighPassFilterProtocol::P_FREQUENCY,
                 0x3000, *listener);
        EXPECT_TRUE(GraphHolds(filters, highPassFrequency, 0x3000)) << "input 1's high pass is not on slot 0's graph";

        // The left bank on layer 2: slot 0 now shows input 25.
        const UWORD bank = finder.Find(OnProgram(BankSwitcherProtocol::LEFT_BANK_SWITCHER));
        ASSERT_NE(bank, INVALID_HANDLE);
        const int thirdBefore = Printed(Shows(2, 24));
        finder.Send(bank, finder, BankSwitcherProtocol::BANK_PARAM_LAYER, {2});
        ASSERT_TRUE(PrintedAgain(Shows(2, 24), thirdBefore)) << program.Output().constData();
        EXPECT_TRUE(SlotLinkedTo(probe, ChannelObjectNames::INPUT_PEQ_INTERMEDIATE, 25, relayGain))
            << "slot 0's EQ graph never linked to input 25's EQ";
        SendWord(finder, Relay(ChannelObjectNames::INPUT_PEQ_INTERMEDIATE, 25), relayGain, 0x7D00, *listener);
        EXPECT_TRUE(GraphHolds(eq, bandGain, 0x7D00)) << "input 25's EQ is not on slot 0's graph";
        // Input 1 no longer reaches it: once the slot has let go of its
        // relay, after its change, input 25's next value is still what the
        // graph holds last.
        EXPECT_TRUE(NoSlotLinkedTo(probe, ChannelObjectNames::INPUT_PEQ_INTERMEDIATE, 1, relayGain))
            << "slot 0 still listens to input 1's EQ";
        SendWord(finder, Relay(ChannelObjectNames::INPUT_PEQ_INTERMEDIATE, 1), relayGain, 0x8600, *listener);
        SendWord(finder, Relay(ChannelObjectNames::INPUT_PEQ_INTERMEDIATE, 25), relayGain, 0x7E00, *listener);
        EXPECT_TRUE(GraphHolds(eq, bandGain, 0x7E00));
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
    cProgramProbe probe = Probe();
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
            // Slot 0 shows input 1: once the driver listens to input 1's
            // relay and the listener to the driver, the relay's value is
            // sent once and passed on.
            EXPECT_TRUE(LinkedFromProgram(finder, driver, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE,
                                          *listener, HEARD, false));
            EXPECT_TRUE(SlotLinkedTo(probe, c.mRelay, 1, c.mParameter)) << c.mDriver << " never linked to input 1";
            listener->Clear();
            SendWord(finder, Relay(c.mRelay, 1), c.mParameter, c.mValue, *listener);
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(*listener, c.mValue); })) << c.mDriver;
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
