// The running program's solo in place, as a second unit on loopback meets
// it: every screen's notification drivers exist from the start; the
// surface set-up's SIP page is made when its bookmark opens it, with its
// enable switch and one safe switch per visible input; and a SIP state
// written to the rack reaches the page's enable switch.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramIOScreenControls.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/SwitchObject.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/SoloInPlaceProtocol.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <memory>
#include <string>

namespace ProgramFixture
{
namespace ProgramSoloInPlaceTest
{
using namespace ProgramPeerMessages;
namespace P = SoloInPlaceProtocol;
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr char LISTENER[] = "SIP Enable Switch Listener";
// The input safes' names: "<word> Ip <strip number>".
std::string InputSafe(int strip)
{
    return Named(std::string(P::SAFE_SWITCH_WORD) + " Ip " + std::to_string(strip));
}
} // namespace ProgramSoloInPlaceTest

// On the suite's program, where no other case opens the SIP page: the
// rack's SIP state is put back as the case found it, and the case goes
// back to the screen it found.
TEST_F(SharedKalixVantorScreens, TheSIPNotificationIsThereFromTheStartAndTheSIPPageOpensByBookmarkAndFollowsTheRack)
{
    using namespace ProgramSoloInPlaceTest;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    {
        cListeningPeer peer(mPort, "Program Solo In Place Test Listener");
        cNameFinder &finder = peer.Finder();
        for (const char *name : {P::NOTIFICATION_NAME, P::NOTIFICATION_SIP_PAFL_NAME, P::NOTIFICATION_SURFACE_PAFL_NAME})
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(OnScreen(name)) != INVALID_HANDLE; })) << name;
        // The page is not made before it is first shown.
        EXPECT_EQ(finder.Find(OnScreen(P::ENABLE_SWITCH_NAME)), INVALID_HANDLE);
        const std::string dca = PEER + std::string(DCALevelsAndMutesProtocol::OBJECT_NAME);
        ASSERT_TRUE(finder.Appears(dca));
        const std::vector<UBYTE> stateFound = HeldValue(dca, P::STATE);
        ASSERT_EQ(stateFound.size(), 1u) << "the rack told no SIP state";
        ASSERT_NE(stateFound[0], P::SIP_ENABLED) << "SIP was on before the case";
        const int found = ProgramIOScreenControls::FirstShownState(finder);
        ASSERT_TRUE(found >= 0 && found < TFT_SWITCH_NONE) << "state " << found;

        ASSERT_TRUE(Open(finder, "Surface/Audio/SIP", Named(P::ENABLE_SWITCH_NAME))) << Program().Output().constData();
        for (const char *name : {P::PAFL_NUMBER_TEXTFIELD_NAME, P::PAFL_NUMBER_SWITCH_NAME,
                                 P::SURFACE_PAFL_NUMBER_SWITCH_NAME})
            EXPECT_NE(finder.Find(OnScreen(name)), INVALID_HANDLE) << name;
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(PEER + InputSafe(0)) != INVALID_HANDLE; }))
            << InputSafe(0);
        int inputs = 1;
        while (inputs < 128 && finder.Find(PEER + InputSafe(inputs)) != INVALID_HANDLE)
            ++inputs;
        EXPECT_GE(inputs, 16) << "input safe switches found";

        ASSERT_TRUE(SendTo(finder, DCALevelsAndMutesProtocol::OBJECT_NAME, P::STATE, {P::SIP_ENABLED}));
        std::unique_ptr<cListener> listener;
        EXPECT_TRUE(Hears(listener, Named(P::ENABLE_SWITCH_NAME), cSwitchObject::M_SWITCH_VALUE, {P::SIP_ENABLED},
                          LISTENER));
        {
            cSyscallPollLocker lock;
            listener.reset();
        }
        // The rack's SIP state back as it was, and the page's switch with it.
        ASSERT_TRUE(SendTo(finder, DCALevelsAndMutesProtocol::OBJECT_NAME, P::STATE, stateFound));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return HeldValue(dca, P::STATE) == stateFound; }));
        EXPECT_TRUE(Hears(listener, Named(P::ENABLE_SWITCH_NAME), cSwitchObject::M_SWITCH_VALUE, stateFound,
                          "SIP Enable Switch Listener Again"));
        {
            cSyscallPollLocker lock;
            listener.reset();
        }
        EXPECT_TRUE(ProgramIOScreenControls::BackTo(finder, peer.Listener(), found));
    }
    EXPECT_TRUE(NeverPrinted("not unique"));
    EXPECT_TRUE(NeverPrinted("Mixer SIP state not recognised"));
    EXPECT_TRUE(NeverPrinted("SwitchValue out of range"));
}
} // namespace ProgramFixture
