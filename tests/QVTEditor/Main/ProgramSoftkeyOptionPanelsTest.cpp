// The soft-key set-up page's option panels in the running program, as a
// second unit on loopback meets them: none of their drivers exists before
// the surface screen's SoftKeys page first shows; once its bookmark shows
// it, all eight are there under the unified screen's prefix, and a value
// set on the FX unit's driver comes back from it. No error line.
#include "ProgramFixture.h"
#include "ProgramIOScreenControls.h"
#include "ProgramOnlineSupport.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/SoftkeySetupScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramSoftkeyOptionPanelsTest
{
namespace P = SoftkeySetupScreenProtocol;
namespace IO = ProgramIOScreenControls;
constexpr char LISTENER[] = "Program Softkey Option Panels Test Listener";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr char SOFT_KEYS_PAGE[] = "Surface/Control/SoftKeys";
constexpr UWORD VALUE_PARAMETER = 0x1000;

std::string Driver(const char *prefix, const char *suffix)
{
    return IO::SCREEN + prefix + suffix;
}

// The panels' drivers, the FX unit's first.
std::vector<std::string> Drivers()
{
    return {Driver(P::FX_UNIT_PREFIX, P::FX_UNIT_NUMBER_DRIVER),
            Driver(P::GAIN_PREFIX, P::MAX_GAIN_DRIVER),
            Driver(P::GAIN_PREFIX, P::MIN_GAIN_DRIVER),
            Driver(P::PAFL_CHANNEL_PREFIX, P::CHANNEL_NUMBER_DRIVER),
            Driver(P::SCENE_CONTROL_PREFIX, P::SCENE_BUTTON_TYPE_DRIVER),
            Driver(P::SCENE_CONTROL_PREFIX, P::SCENE_SELECT_DRIVER),
            Driver(P::SEL_MIX_PAFL_PREFIX, P::TYPE_SELECT_DRIVER),
            Driver(P::SEL_MIX_PAFL_PREFIX, P::SCENE_SELECT_DRIVER)};
}

// Waits until the ear hears exactly `value`.
bool HearsValue(const cParameterEar &ear, const std::vector<UBYTE> &value)
{
    std::vector<UBYTE> last;
    return cPeerUnit::WaitUntil([&] { return ear.Heard([&](const std::vector<UBYTE> &v) { return v == value; }, last); });
}
} // namespace ProgramSoftkeyOptionPanelsTest

TEST_F(KalixVantorProgram, TheSoftKeyOptionPanelsDriversComeWithTheSoftKeysPageAndTakeValues)
{
    using namespace ProgramSoftkeyOptionPanelsTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT));
    {
        cPeerUnit unit(mPort);
        cNameFinder &finder = unit.Finder();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 1);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil(
            [&] { return finder.Find(IO::UNIT + cUISoftControlManager::OBJECT_NAME) != INVALID_HANDLE; }));
        for (const std::string &name : Drivers())
            EXPECT_EQ(finder.Find(name), INVALID_HANDLE) << name << " before the page";

        ASSERT_TRUE(IO::PressBookmarkUntil(finder, *listener, IO::Bookmark(SOFT_KEYS_PAGE), Drivers().front()))
            << program.Output().constData();
        for (const std::string &name : Drivers())
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(name) != INVALID_HANDLE; })) << name;

        // The page resets the unit to the first; a value sent to the
        // driver is its value after.
        const cParameterEar ear(Drivers().front(), VALUE_PARAMETER);
        EXPECT_TRUE(HearsValue(ear, {0x00, 0x01}));
        const UWORD handle = finder.Find(Drivers().front());
        ASSERT_NE(handle, INVALID_HANDLE);
        finder.Send(handle, finder, VALUE_PARAMETER, {0x00, 0x07});
        EXPECT_TRUE(HearsValue(ear, {0x00, 0x07}));
        {
            cSyscallPollLocker lock;
            listener.reset();
        }
    }
    EXPECT_TRUE(program.Stop());
    const QByteArray output = program.Output();
    EXPECT_FALSE(output.contains("ERROR")) << output.constData();
}
} // namespace ProgramFixture
