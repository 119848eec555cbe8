// The IP controller quick set-up pages in the offline program, as a second
// unit on loopback and the window probe meet them: a bookmark opens the mix
// rack's page, whose layer count, key function, rotary shift, PAFL number
// and mix channel drivers then appear under the unified screen's prefix,
// with the strips of the selected NR 5; the surface's page has its own set
// and no PAFL number.
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramPeerMessages.h"

#include "QVTCommon/Protocol/IPCtlrQuickSetupProtocol.h"
#include "QVTCommon/Protocol/SoftkeySetupScreenProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace ProgramFixture
{
namespace ProgramIPCtlrQuickSetupTest
{
using namespace ProgramPeerMessages;
namespace Q = IPCtlrQuickSetupProtocol;

std::string MixDriver(bool rack, const char *suffix)
{
    return std::string(Q::MixChannelFormName(rack)) + suffix;
}
} // namespace ProgramIPCtlrQuickSetupTest

TEST_F(KalixVantorProgram, TheQuickSetupPagesMakeTheirDriversAndStrips)
{
    using namespace ProgramIPCtlrQuickSetupTest;
    cProbedProgram booted(KalixVantor());
    ASSERT_TRUE(booted.InterfaceBuilt());
    cRunningProgram &program = booted.Program();
    cProgramProbe &probe = booted.Probe();
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        EXPECT_EQ(finder.Find(OnProgram(Named(Q::RACK_NUM_LAYERS_SELECT_NAME))), INVALID_HANDLE)
            << "made before the page";
        ASSERT_TRUE(Open(finder, "VodAzuv/Controllers/QuickSetup", Named(Q::RACK_NUM_LAYERS_SELECT_NAME)))
            << program.Output().constData();
        for (const std::string &name :
             {std::string(Q::RACK_UPPER_KEY_FUNCTION_SELECT_NAME), std::string(Q::RACK_LOWER_KEY_FUNCTION_SELECT_NAME),
              std::string(Q::RACK_CC_SHIFT_FUNCTION_SELECT_NAME), std::string(Q::PAFL_EDIT_NAME),
              MixDriver(true, SoftkeySetupScreenProtocol::CHANNEL_SELECT_DRIVER),
              MixDriver(true, SoftkeySetupScreenProtocol::CHANNEL_NUMBER_DRIVER)})
            EXPECT_TRUE(finder.Appears(OnProgram(Named(name)))) << name;
        ASSERT_TRUE(probe.WaitFor("IPCtlrStripAssignForm", "visible", "true"));
        EXPECT_TRUE(probe.WaitFor("IPCtlrStripAssignForm>DropReceiver1", "visible", "true"));

        ASSERT_TRUE(Open(finder, "Surface/Controllers/QuickSetup", Named(Q::SURFACE_NUM_LAYERS_SELECT_NAME)))
            << program.Output().constData();
        for (const std::string &name : {std::string(Q::SURFACE_UPPER_KEY_FUNCTION_SELECT_NAME),
                                        std::string(Q::SURFACE_LOWER_KEY_FUNCTION_SELECT_NAME),
                                        std::string(Q::SURFACE_CC_SHIFT_FUNCTION_SELECT_NAME),
                                        MixDriver(false, SoftkeySetupScreenProtocol::CHANNEL_SELECT_DRIVER)})
            EXPECT_TRUE(finder.Appears(OnProgram(Named(name)))) << name;
    }
    ASSERT_TRUE(program.Stop());
    for (const QByteArray &line : program.Output().split('\n'))
        if (line.contains("ERROR") && (line.contains("Unhandled Type") || line.contains("Invalid Manager type") ||
                                       line.contains("NumLayers") || line.contains("Selected Number of Layers")))
            ADD_FAILURE() << line.constData();
}
} // namespace ProgramFixture
