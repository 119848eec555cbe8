// The utility pages' objects in the running program, as a peer on loopback
// finds them: the event log page that the touch-screen dialog makes once at
// start holds one tagged event-log client per unit, named after its
// aggregator under the unified screen's prefix, and the one of this
// program's own log is there from the start; the surface's fader
// calibration manager, which the calibration page links to, is there too.
#include "ProgramFixture.h"
#include "SharedProgramFixture.h"

#include "QVTQtGUIComponents/ControlData.h"

#include <gtest/gtest.h>

#include <string>

namespace ProgramFixture
{
namespace ProgramUtilityPagesTest
{
std::string OnProgramScreen(const char *name)
{
    return std::string("127.0.0.1/") + cControlData::ApplyPrefix(TOUCHSCREEN_UNIFIED, name).mName;
}
} // namespace ProgramUtilityPagesTest

TEST_F(SharedKalixVantorProgram, APeerFindsTheEventLogPagesClientsAndTheFaderCalibrationManager)
{
    using namespace ProgramUtilityPagesTest;
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    for (const char *tag : {"Vantor", "VodAzuv", "Surface", "TouchScreen"})
        EXPECT_TRUE(finder.Appears(OnProgramScreen("Event Log Form") + " " + tag + " Event Log Client")) << tag;
    EXPECT_NE(finder.Find("127.0.0.1/Fader Calibration Manager"), INVALID_HANDLE);
}
} // namespace ProgramFixture
