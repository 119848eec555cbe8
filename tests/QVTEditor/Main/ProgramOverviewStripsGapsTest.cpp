// The running program's overview strips as a user meets them on two boots
// of one home: once the left bank's inputs show, the strip files (their pan,
// surround, split highlight and wireless status pieces among them) load
// without a QML complaint, and no view reports an empty scene address on
// the way; every driver of the first strip is there for a second unit on
// loopback. A DCA given to the first slot names its strip's two MCA
// switches after the slot, and the first follows the surface's setting; a
// wedge in the second slot has its member switches.
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramOnlineSupport.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/SwitchObject.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/MCAActivationProtocol.h"
#include "QVTCommon/Protocol/MultiChannelStripProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramOverviewStripsGapsTest
{
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *LISTENER = "Program Overview Strips Gaps Test Listener";
// Once the slots' strip files have loaded, a while for what a load that
// went wrong prints.
constexpr int LOAD_MS = 4000;
constexpr char SHOWN[] = "MultiChannel overview shows bank 0 layer 0 with 12 strips";

std::string InputObject(const char *function, int slot)
{
    return PEER + std::string(MultiChannelStripProtocol::INPUT_PREFIX) + function + " " + std::to_string(slot);
}

std::string SlotObject(const char *name, int slot)
{
    return PEER + std::string(name) + " " + std::to_string(slot);
}

// The left bank's six layers of twelve strips: DCA 2, wedge 1, then inputs.
std::vector<UBYTE> StripsFromADCA()
{
    std::vector<UBYTE> bytes;
    for (int strip = 0; strip < 6 * 12; ++strip)
    {
        const sChannelStripKey key = strip == 0   ? sChannelStripKey{DCA_CHANNEL, 1}
                                     : strip == 1 ? sChannelStripKey{MONO_WEDGE_CHANNEL, 0}
                                                  : sChannelStripKey{INPUT_CHANNEL, UBYTE(strip)};
        bytes.push_back(UBYTE(key.mChannelStripType));
        bytes.push_back(key.mChannelStripNumber);
    }
    return bytes;
}

} // namespace ProgramOverviewStripsGapsTest

TEST_F(SharedKalixVantorEachBoot, TheOverviewStripsLoadCleanlyOnEveryBoot)
{
    namespace T = ProgramOverviewStripsGapsTest;
    SCOPED_TRACE(Boot());
    ASSERT_TRUE(Program().WaitForOutput(T::SHOWN, WaitLimits::ConditionMs())) << Program().Output().constData();
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        // The slots' strip files load after the bank shows.
        for (const char *function : MultiChannelStripProtocol::DRIVER_WORDS)
            EXPECT_TRUE(finder.Appears(T::InputObject(function, 0))) << function;
    }
    Program().ReadFor(T::LOAD_MS);
    for (const char *text : {"Invalid empty URL", ".qml:", "ERROR"})
        EXPECT_TRUE(NeverPrinted(text)) << text;
}
TEST_F(SharedKalixVantorOverview, ADCAAndAMonitorInOverviewSlotsHaveTheirSwitchesNamedAfterTheSlot)
{
    namespace T = ProgramOverviewStripsGapsTest;
    namespace S = MultiChannelStripProtocol;
    cRunningProgram &program = Program();
    cProgramProbe probe = Probe();
    ASSERT_TRUE(program.WaitForOutput(T::SHOWN, WaitLimits::ConditionMs())) << program.Output().constData();
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::string bankName = T::PEER + std::string(BankSwitcherProtocol::LEFT_BANK_SWITCHER);
        const std::string managerName = T::PEER + std::string(MCAActivationProtocol::OBJECT_NAME);
        const UWORD bank = finder.Find(bankName);
        ASSERT_NE(bank, INVALID_HANDLE);
        // The bank's strips and the surface's MCA setting as the case finds
        // them, to be put back.
        const std::vector<UBYTE> strips = HeldValue(bankName, BankSwitcherProtocol::BANK_PARAM_STRIP_SETTINGS);
        const std::vector<UBYTE> allowed = HeldValue(managerName, MCAActivationProtocol::P_GLOBAL_ALLOW);
        ASSERT_FALSE(strips.empty()) << "the bank told no strips";
        ASSERT_FALSE(allowed.empty()) << "the surface told no MCA setting";
        // The DCA's strip links its allow switch to the surface's setting:
        // one more listener there than before it shows, the readers of the
        // setting gone.
        ASSERT_TRUE(CaughtUp());
        const int allowListeners =
            probe.Listeners(MCAActivationProtocol::OBJECT_NAME, MCAActivationProtocol::P_GLOBAL_ALLOW);
        ASSERT_GE(allowListeners, 0) << probe.LastAnswer().constData();
        finder.Send(bank, finder, BankSwitcherProtocol::BANK_PARAM_STRIP_SETTINGS, T::StripsFromADCA());
        ASSERT_TRUE(program.WaitForOutput(QByteArray("with 12 strips, first ") + QByteArray::number(DCA_CHANNEL) + ":1",
                                          WaitLimits::ConditionMs()))
            << program.Output().constData();
        const std::string allow = T::SlotObject(S::DCA_ALLOW_MCA, 0);
        ASSERT_TRUE(finder.Appears(allow));
        EXPECT_TRUE(finder.Appears(T::SlotObject(S::DCA_MCA_FORCE_ON_MIX, 0)));
        // The wedge's strip has a switch for each candidate, the first an input.
        EXPECT_TRUE(finder.Appears(T::PEER + std::string(S::MONITOR_MEMBER) + " 1 0"));
        // The allow switch follows the surface's setting: once the switch
        // listens to the setting and the listener to the switch, the
        // setting is sent once and passed on.
        std::unique_ptr<cProbe> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cProbe>(T::LISTENER, 4);
        }
        EXPECT_TRUE(LinkedFromProgram(finder, allow, cSwitchObject::M_SWITCH_VALUE, *listener, PARAMETER_BASE, false));
        EXPECT_TRUE(probe.WaitForListeners(MCAActivationProtocol::OBJECT_NAME, MCAActivationProtocol::P_GLOBAL_ALLOW,
                                           allowListeners + 1))
            << "the DCA strip's allow switch never linked to the surface's MCA setting";
        const UWORD manager = finder.Find(T::PEER + std::string(MCAActivationProtocol::OBJECT_NAME));
        ASSERT_NE(manager, INVALID_HANDLE);
        finder.Send(manager, *listener, MCAActivationProtocol::P_GLOBAL_ALLOW, {1});
        const bool heard = cPeerUnit::WaitUntil([&] {
            for (const sReceived &received : listener->ReceivedWithMethod(PARAMETER_BASE))
                if (!received.mPayload.empty() && received.mPayload.back() == 1)
                    return true;
            return false;
        });
        EXPECT_TRUE(heard) << "the surface's MCA setting did not reach the DCA strip's switch";

        // The surface's setting and the bank's strips as they were.
        finder.Send(manager, *listener, MCAActivationProtocol::P_GLOBAL_ALLOW, allowed);
        const int shownBefore = Printed(T::SHOWN);
        finder.Send(bank, finder, BankSwitcherProtocol::BANK_PARAM_STRIP_SETTINGS, strips);
        EXPECT_TRUE(PrintedAgain(T::SHOWN, shownBefore)) << "the bank's strips were not put back";
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            return HeldValue(bankName, BankSwitcherProtocol::BANK_PARAM_STRIP_SETTINGS) == strips &&
                   HeldValue(managerName, MCAActivationProtocol::P_GLOBAL_ALLOW) == allowed;
        })) << "the strips or the MCA setting were not put back";
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(NeverPrinted(".qml:"));
    EXPECT_TRUE(NeverPrinted("Couldn't get driver holder"));
}
} // namespace ProgramFixture
