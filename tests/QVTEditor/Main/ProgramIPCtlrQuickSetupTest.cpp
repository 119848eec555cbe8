// The IP controller quick set-up pages in the offline program, as a second
// unit on loopback and the window probe meet them: a bookmark opens the mix
// rack's page, whose layer count, key function, rotary shift, PAFL number
// and mix channel drivers then appear under the unified screen's prefix,
// with the strips of the selected NR 5; the surface's page has its own set
// and no PAFL number.
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramIOScreenControls.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/IPCtlrQuickSetupProtocol.h"
#include "QVTCommon/Protocol/SoftkeySetupScreenProtocol.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace ProgramFixture
{
namespace ProgramIPCtlrQuickSetupTest
{
using namespace ProgramPeerMessages;
namespace Q = IPCtlrQuickSetupProtocol;
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr const char *LISTENER = "Program IP Controller Quick Setup Test Listener";

std::string MixDriver(bool rack, const char *suffix)
{
    return std::string(Q::MixChannelFormName(rack)) + suffix;
}
} // namespace ProgramIPCtlrQuickSetupTest

// On the suite's program, with its probe, where no other case opens either
// page; the case goes back to the screen it found.
TEST_F(SharedKalixVantorPages, TheQuickSetupPagesMakeTheirDriversAndStrips)
{
    using namespace ProgramIPCtlrQuickSetupTest;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    cProgramProbe probe = Probe();
    {
        cListeningPeer peer(mPort, LISTENER);
        cNameFinder &finder = peer.Finder();
        EXPECT_EQ(finder.Find(OnProgram(Named(Q::RACK_NUM_LAYERS_SELECT_NAME))), INVALID_HANDLE)
            << "made before the page";
        const int found = ProgramIOScreenControls::FirstShownState(finder);
        ASSERT_TRUE(found >= 0 && found < TFT_SWITCH_NONE) << "state " << found;
        ASSERT_TRUE(Open(finder, "VodAzuv/Controllers/QuickSetup", Named(Q::RACK_NUM_LAYERS_SELECT_NAME)))
            << Program().Output().constData();
        for (const std::string &name :
             {std::string(Q::RACK_UPPER_KEY_FUNCTION_SELECT_NAME), std::string(Q::RACK_LOWER_KEY_FUNCTION_SELECT_NAME),
              std::string(Q::RACK_CC_SHIFT_FUNCTION_SELECT_NAME), std::string(Q::PAFL_EDIT_NAME),
              MixDriver(true, SoftkeySetupScreenProtocol::CHANNEL_SELECT_DRIVER),
              MixDriver(true, SoftkeySetupScreenProtocol::CHANNEL_NUMBER_DRIVER)})
            EXPECT_TRUE(finder.Appears(OnProgram(Named(name)))) << name;
        ASSERT_TRUE(probe.WaitFor("IPCtlrStripAssignForm", "visible", "true"));
        EXPECT_TRUE(probe.WaitFor("IPCtlrStripAssignForm>DropReceiver1", "visible", "true"));

        ASSERT_TRUE(Open(finder, "Surface/Controllers/QuickSetup", Named(Q::SURFACE_NUM_LAYERS_SELECT_NAME)))
            << Program().Output().constData();
        for (const std::string &name : {std::string(Q::SURFACE_UPPER_KEY_FUNCTION_SELECT_NAME),
                                        std::string(Q::SURFACE_LOWER_KEY_FUNCTION_SELECT_NAME),
                                        std::string(Q::SURFACE_CC_SHIFT_FUNCTION_SELECT_NAME),
                                        MixDriver(false, SoftkeySetupScreenProtocol::CHANNEL_SELECT_DRIVER)})
            EXPECT_TRUE(finder.Appears(OnProgram(Named(name)))) << name;
        EXPECT_TRUE(ProgramIOScreenControls::BackTo(finder, peer.Listener(), found));
    }
    for (const char *error : {"Unhandled Type", "Invalid Manager type", "NumLayers", "Selected Number of Layers"})
        EXPECT_TRUE(NeverPrinted({"ERROR", error}));
}
} // namespace ProgramFixture
