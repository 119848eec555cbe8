// The running program's IP-controller simulator, offline on a temporary
// home: the mix rack setup screen's Controllers > Simulator tab shows the
// NR5 of the rack's first slot, whose unit objects a second unit on
// loopback finds under the screen's prefix, centred on the page's titled
// background under its permission cover, its screens showing what the
// manager's screen managers send; a key of the manager set to
// Mute of input 1 lights red on screen while input 1 is muted, and a click
// on it mutes input 1 at the rack. The surface's simulator page opens by
// its bookmark with its own simulators' objects.
#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/GPIOUnitProtocol.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/IPControllerScreenProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/NRUnitObjectsProtocol.h"
#include "QVTCommon/Protocol/TouchScreenShellProtocol.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Support/CoreHarness.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSimulatorForm.h"

#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramIPCtlrSimulatorTest
{
namespace T = TouchScreenShellProtocol;
namespace IPH = IPControllerHolderProtocol;
namespace GPIO = GPIOUnitProtocol;
namespace Unit = NRUnitObjectsProtocol;
using tBytes = std::vector<UBYTE>;
constexpr char LISTENER[] = "Program IPCtlr Simulator Test Listener";
constexpr UWORD HEARS_MUTE = PARAMETER_BASE;
const std::string UNIT = "127.0.0.1/";
// The simulators' kinds, as the form numbers them.
constexpr int NR5 = 0;
constexpr int NR9 = 1;
constexpr int NR2 = 2;
constexpr int NRG9 = 3;
// What the simulator of `kind` on the surface's page puts before its objects.
std::string OnSurface(int kind)
{
    return cIPCtlrSimulatorForm::OBJECT_PREFIXES[kind].mSurface;
}
// The mix rack's NR5 simulator's objects, as the finder looks them up.
const std::string SIMULATED = ProgramPeerMessages::OnScreen(cIPCtlrSimulatorForm::OBJECT_PREFIXES[NR5].mRack);
constexpr char INTERFACE_BUILT[] = "UID Complete in:";

std::string Numbered(const char *format, int number)
{
    return QString::asprintf(format, number).toStdString();
}

// The listener's last word on input 1's mute; empty before the first.
tBytes LastMute(cListener &listener)
{
    const std::vector<sReceived> heard = listener.ReceivedWithMethod(HEARS_MUTE);
    return heard.empty() ? tBytes{} : heard.back().mPayload;
}
} // namespace ProgramIPCtlrSimulatorTest

// A program of its own, with the probe: its case changes a key's setting
// and input 1's mute.
class SharedKalixVantorIPCtlrSimulator : public SharedKalixVantorProgram
{
protected:
    static void SetUpTestSuite() { StartProgram(nullptr, nullptr, true); }
};

TEST_F(SharedKalixVantorIPCtlrSimulator, TheSimulatorTabShowsTheNR5WhoseKeyMutesInputOne)
{
    using namespace ProgramIPCtlrSimulatorTest;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    cProgramProbe probe = Probe();
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    std::unique_ptr<cListener> listener;
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>(LISTENER, 2);
    }
    const std::string key = SIMULATED + Numbered(GPIO::UNIT_SOFT_SWITCH, 7);
    EXPECT_EQ(finder.Find(key), INVALID_HANDLE) << "the simulator is made with its page";

    // The mix rack setup key of the touch screen.
    const UWORD screenKeys = finder.Find(UNIT + T::TFT_SWITCH_ROTARY_MANAGER_NAME);
    ASSERT_NE(screenKeys, INVALID_HANDLE);
    finder.Send(screenKeys, *listener, UWORD(T::P_TFT_SWITCH_FIRST + TFT_SWITCH_SETUP_VODAZUV), {1});
    ASSERT_TRUE(probe.WaitFor("VodazuvSetupForm", "visible", "true"));
    ASSERT_TRUE(probe.Click("VodazuvSetupForm>ControllersTab Styled"));
    // The device manager comes first and selects the first NR 2; its NR 5
    // tab selects the first NR 5, which the simulator then shows.
    ASSERT_TRUE(probe.WaitFor("IPCtlrSelectForm", "visible", "true"));
    ASSERT_TRUE(probe.Click("IPCtlrSelectForm>NR 5Tab Styled"));
    ASSERT_TRUE(probe.Click("VodazuvSetupForm>SimulatorTab Styled"));
    ASSERT_TRUE(probe.WaitFor("IPCtlrSimulatorForm", "visible", "true")) << "the Simulator tab showed no page";
    EXPECT_TRUE(probe.WaitFor("NR5SimWidget", "visible", "true"));
    EXPECT_EQ(probe.Get("NR9SimWidget", "visible"), "false");
    EXPECT_EQ(probe.Get("NR2SimWidget", "visible"), "false");
    EXPECT_EQ(probe.Get("NRGP9SimWidget", "visible"), "false");
    // The panel centred on the titled background, under the simulator
    // permission's cover, in the panel colour.
    EXPECT_EQ(probe.Get("IPCtlrSimulatorForm>mBackgroundFrame", "visible"), "true");
    EXPECT_EQ(probe.Get("IPCtlrSimulatorForm>IPCtlrMainBackgroundForm", "visible"), "true");
    EXPECT_EQ(probe.Get("IPCtlrSimulatorForm>mPermissionBlock", "objectName"), "mPermissionBlock");
    const double pageWidth = probe.Get("IPCtlrSimulatorForm", "width").toDouble();
    const double pageHeight = probe.Get("IPCtlrSimulatorForm", "height").toDouble();
    const double panelWidth = probe.Get("NR5SimWidget", "width").toDouble();
    // The container sizes the page; the panel and the background keep the
    // screen's factor.
    const double frameWidth = probe.Get("IPCtlrSimulatorForm>mBackgroundFrame", "width").toDouble();
    EXPECT_NEAR(panelWidth * 756, frameWidth * 510, 756.0) << "the panel is not at its size times the factor";
    EXPECT_NEAR(2 * probe.Get("NR5SimWidget", "x").toDouble() + panelWidth, pageWidth, 1.0);
    EXPECT_NEAR(2 * probe.Get("NR5SimWidget", "y").toDouble() + probe.Get("NR5SimWidget", "height").toDouble(),
                pageHeight, 1.0);
    EXPECT_EQ(probe.Get("NR5SimWidget>Panel", "color"), "#090a0b");

    // The NR5's objects under the screen's prefix.
    EXPECT_TRUE(finder.Appears(key)) << key;
    for (const std::string &object :
         {SIMULATED + Numbered(Unit::CONTINUOUS_CTLR, 12), SIMULATED + Numbered(GPIO::UNIT_SOFT_SWITCH, 19),
          SIMULATED + Numbered(IPControllerScreenProtocol::SCREEN_OBJECT_NAME_FORMAT, 6),
          SIMULATED + Unit::BRIGHTNESS_OBJECT})
        EXPECT_NE(finder.Find(object), INVALID_HANDLE) << object;

    // The screens are linked to the manager's screen managers: a synced
    // backlight colour replaces the white a screen starts with.
    EXPECT_TRUE(probe.WaitFor("NR5SimWidget>Screen 5", "border.color", "#1e1e1e"))
        << "screen 6 heard nothing of its screen manager";

    // Key 0 and its LED of the rack's first NR5 on Mute of input 1.
    const UWORD manager = finder.Find(UNIT + Numbered(IPH::RACK_NR5_MANAGER, 1));
    ASSERT_NE(manager, INVALID_HANDLE);
    {
        cSyscallPollLocker lock;
        ASSERT_TRUE(RequestParameterLink(UNIT + InputMixerProtocol::OBJECT_NAME, InputMixerProtocol::MainMute(0),
                                         LISTENER, HEARS_MUTE, true, false));
    }
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return LastMute(*listener) == tBytes{0}; }));
    const cChannelBasedSoftSetting mute(SOFT_FUNCTION_MUTE, sChannelStripKey{INPUT_CHANNEL, 0}, RGB_LED_RED);
    finder.Send(manager, *listener, IPH::NR5_P_SWITCH_SETTINGS, mute.GetBytes());
    finder.Send(manager, *listener, IPH::NR5_P_LED_SETTINGS, mute.GetBytes());
    const QByteArray shownKey = "NR5SimWidget>UpperKey 0";
    ASSERT_TRUE(probe.WaitFor(shownKey, "ledValue", "0"));

    // Input 1 muted at the rack: the key lights red; unmuted: dark again.
    const UWORD mixer = finder.Find(UNIT + InputMixerProtocol::OBJECT_NAME);
    ASSERT_NE(mixer, INVALID_HANDLE);
    finder.Send(mixer, *listener, InputMixerProtocol::MainMute(0), {1});
    EXPECT_TRUE(probe.WaitFor(shownKey, "ledValue", QByteArray::number(int(RGB_LED_RED))))
        << "the simulated key did not light while input 1 was muted";
    finder.Send(mixer, *listener, InputMixerProtocol::MainMute(0), {0});
    EXPECT_TRUE(probe.WaitFor(shownKey, "ledValue", "0"));
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return LastMute(*listener) == tBytes{0}; }));

    // A click on the key mutes input 1.
    EXPECT_TRUE(probe.Click(shownKey));
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return LastMute(*listener) == tBytes{1}; }))
        << "a click on the simulated key did not mute input 1";
    EXPECT_TRUE(probe.WaitFor(shownKey, "ledValue", QByteArray::number(int(RGB_LED_RED))));
    {
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(NeverPrinted({"ERROR", "IPController/"}));
}

TEST_F(SharedKalixVantorIPCtlrSimulator, TheSurfacesSimulatorPageOpensByItsBookmark)
{
    using namespace ProgramIPCtlrSimulatorTest;
    // One press of the bookmark shows the page.
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    const std::string key = OnSurface(NR5) + Numbered(GPIO::UNIT_SOFT_SWITCH, 7);
    ASSERT_TRUE(ProgramPeerMessages::Open(finder, "Surface/Controllers/Simulator", ProgramPeerMessages::Named(key)))
        << Program().Output().constData();
    cProgramProbe probe = Probe();
    // Each model's simulator is made with the page, under the surface's
    // prefixes.
    for (const std::string &object :
         {OnSurface(NR9) + Numbered(Unit::CONTINUOUS_CTLR, 8), OnSurface(NR2) + Numbered(Unit::CONTINUOUS_CTLR, 2),
          OnSurface(NRG9) + Numbered(GPIO::UNIT_SOFT_LED, 8), OnSurface(NR5) + Unit::BRIGHTNESS_OBJECT})
        EXPECT_TRUE(finder.Appears(ProgramPeerMessages::OnScreen(object))) << object;
    EXPECT_TRUE(probe.WaitFor("SurfaceSetupForm>IPCtlrSimulatorForm", "visible", "true"));
    EXPECT_EQ(probe.Get("SurfaceSetupForm>IPCtlrSimulatorForm>mBackgroundFrame", "visible"), "true");
    EXPECT_TRUE(NeverPrinted({"ERROR", "IPController/"}));
}
} // namespace ProgramFixture
