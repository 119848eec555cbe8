// The running program's overview input strips as a second unit on loopback
// meets them: once the processing screen's overview shows the left bank's
// first layer, every input slot has its named drivers (and the user
// interface holds the receiver slots they follow); a trim the rack's
// attenuator of the input shown is given reaches that slot's trim driver,
// and after the bank moves to another layer the slot follows the new input's
// attenuator and no longer the old one's.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"
#include "QVTCommon/Protocol/MultiChannelStripProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramOverviewStripsTest
{
namespace S = MultiChannelStripProtocol;
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *LISTENER = "Program Overview Strips Test Listener";
constexpr int SLOTS = 12;
constexpr UWORD TRIM_HEARD = PARAMETER_BASE;

std::string OnProgram(const std::string &name)
{
    return PEER + name;
}

std::string InputDriver(const char *function, int slot)
{
    return OnProgram(std::string(S::INPUT_PREFIX) + function + " " + std::to_string(slot));
}

std::string Attenuator(int input)
{
    char name[64];
    std::snprintf(name, sizeof(name), DigitalAttenuatorProtocol::INPUT_NAME, input);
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

void SendWord(cNameFinder &finder, const std::string &name, UWORD method, UWORD value, const cNetObject &from)
{
    const UWORD handle = finder.Find(name);
    ASSERT_NE(handle, INVALID_HANDLE) << name;
    finder.Send(handle, from, method, {UBYTE(value >> 8), UBYTE(value & 0xFF)});
}

bool Heard(cProbe &listener, UWORD value)
{
    for (const sReceived &received : listener.ReceivedWithMethod(TRIM_HEARD))
        if (received.mPayload.size() >= 2 && received.Word(0) == value)
            return true;
    return false;
}

} // namespace ProgramOverviewStripsTest

TEST_F(SharedKalixVantorScreens, EveryInputSlotOfTheOverviewHasItsNamedDrivers)
{
    using namespace ProgramOverviewStripsTest;
    cRunningProgram &program = Program();
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(program.WaitForOutput(Shows(0, 0), WaitLimits::ConditionMs())) << program.Output().constData();
        for (int slot = 0; slot < SLOTS; ++slot)
            for (const char *function : {S::DRIVER_WORDS[2], S::DRIVER_WORDS[7], S::DRIVER_WORDS[28], S::AMM_ON_WORD,
                                         S::AMM_METER_WORD})
                EXPECT_TRUE(finder.Appears(InputDriver(function, slot))) << function << " " << slot;
        // Input and mix-output strips never share a name.
        EXPECT_EQ(finder.Find(OnProgram(std::string(S::MIX_OUTPUT_PREFIX) + S::DRIVER_WORDS[2] + " 0")),
                  INVALID_HANDLE);
    }
    // The receiver slots the strips follow are part of the user interface.
    EXPECT_TRUE(NeverPrinted("left out of the user interface: cUISennheiserMediaControlManager"));
}

TEST_F(SharedKalixVantorOverview, AnOverviewSlotsTrimFollowsTheAttenuatorOfTheInputItShows)
{
    using namespace ProgramOverviewStripsTest;
    namespace A = DigitalAttenuatorProtocol;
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
        const std::string trim = InputDriver(S::DRIVER_WORDS[7], 0);
        ASSERT_TRUE(finder.Appears(trim));
        {
            cSyscallPollLocker lock;
            RequestOptionalParameterLink(trim, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, LISTENER,
                                         TRIM_HEARD, 0, false);
        }
        // The two inputs' trims as the case finds them, to be put back.
        const int found1 = HeldWord(Attenuator(1), A::P_ATTENUATION);
        const int found25 = HeldWord(Attenuator(25), A::P_ATTENUATION);
        ASSERT_GE(found1, 0) << "input 1's attenuator told no trim";
        ASSERT_GE(found25, 0) << "input 25's attenuator told no trim";
        // Input 1's attenuator is what slot 0 shows.
        const auto reaches = [&](int input, UWORD value) {
            SendWord(finder, Attenuator(input), DigitalAttenuatorProtocol::P_ATTENUATION, value, *listener);
            return cPeerUnit::WaitUntil([&] { return Heard(*listener, value); }, WaitLimits::ConditionMs());
        };
        EXPECT_TRUE(reaches(1, 0x7A00)) << "input 1's trim did not reach slot 0";

        // The left bank on layer 2: slot 0 now shows input 25.
        const UWORD bank = finder.Find(OnProgram(BankSwitcherProtocol::LEFT_BANK_SWITCHER));
        ASSERT_NE(bank, INVALID_HANDLE);
        const int thirdBefore = Printed(Shows(2, 24));
        finder.Send(bank, finder, BankSwitcherProtocol::BANK_PARAM_LAYER, {2});
        ASSERT_TRUE(PrintedAgain(Shows(2, 24), thirdBefore)) << program.Output().constData();
        EXPECT_TRUE(reaches(25, 0x7B00)) << "input 25's trim did not reach slot 0";
        listener->Clear();
        SendWord(finder, Attenuator(1), DigitalAttenuatorProtocol::P_ATTENUATION, 0x7C00, *listener);
        EXPECT_TRUE(reaches(25, 0x7D00));
        EXPECT_FALSE(Heard(*listener, 0x7C00)) << "input 1 still reaches slot 0";

        // The bank back on its first layer and both trims as they were.
        const int firstBefore = Printed(Shows(0, 0));
        finder.Send(bank, finder, BankSwitcherProtocol::BANK_PARAM_LAYER, {0});
        EXPECT_TRUE(PrintedAgain(Shows(0, 0), firstBefore)) << "the bank was not put back";
        SendWord(finder, Attenuator(1), A::P_ATTENUATION, UWORD(found1), *listener);
        SendWord(finder, Attenuator(25), A::P_ATTENUATION, UWORD(found25), *listener);
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            return HeldWord(Attenuator(1), A::P_ATTENUATION) == found1 &&
                   HeldWord(Attenuator(25), A::P_ATTENUATION) == found25;
        })) << "the trims were not put back";
        cSyscallPollLocker lock;
        listener.reset();
    }
}
} // namespace ProgramFixture
