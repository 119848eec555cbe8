// The running program's names and colours page, as a second unit on
// loopback meets it: its range and type drivers do not exist until a soft
// key's bookmark opens the page on the mix rack screen's Config tab, and
// then appear under the unified screen's prefix.
#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"

#include "QVTCommon/Protocol/NameAndColourScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramNameColourPageTest
{
using namespace ProgramPeerMessages;
namespace NC = NameAndColourScreenProtocol;
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr const char *PAGE_PATH = "VodAzuv/Config/NameAndColour";
} // namespace ProgramNameColourPageTest

TEST_F(KalixVantorProgram, TheNamesAndColoursPagePublishesItsDriversOnceItsTabIsOpened)
{
    using namespace ProgramNameColourPageTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(cPeerUnit::WaitUntil(
            [&] { return finder.Find(std::string(PEER) + cUISoftControlManager::OBJECT_NAME) != INVALID_HANDLE; }));
        // Built on first showing only.
        EXPECT_EQ(finder.Find(OnScreen(NC::RANGE_LOWER_DRIVER_NAME)), INVALID_HANDLE);

        ASSERT_TRUE(Open(finder, PAGE_PATH, Named(NC::RANGE_LOWER_DRIVER_NAME))) << program.Output().constData();
        for (const char *name : {NC::RANGE_UPPER_DRIVER_NAME, NC::TYPE_SELECT_DRIVER_NAME})
            EXPECT_NE(finder.Find(OnScreen(name)), INVALID_HANDLE) << name;
    }
    EXPECT_TRUE(program.Stop());
    const QByteArray output = program.Output();
    EXPECT_FALSE(output.contains("Listening to wrong channel strip key")) << output.constData();
}
} // namespace ProgramFixture
