// The running program's soft key sub-forms, offline on a temporary home:
// the surface key shows the surface setup screen, and the bookmark of its
// Control tab's SoftKeys page shows that page, which holds the seven sub-forms, all hidden while the
// first key is unused; a second unit on loopback then finds one driver per
// sub-form control under the screen's prefix. The case goes back to the
// screen it found and leaves no new error line.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramIOScreenControls.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/TouchScreenShellProtocol.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Support/CoreHarness.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ABCDSetRangeSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ChannelProcessingSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ChannelSelectRangeForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/TalkbackSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/USBMediaTransportSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/VirtualSoundCheckSoftkeyForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramSoftkeySubFormsTest
{
using S = cSoftkeySetupForm;
constexpr char LISTENER[] = "Program Softkey Sub Forms Test Listener";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr char PAGE[] = "SoftkeySetupForm";
constexpr char BOOKMARK[] = "Surface/Control/SoftKeys";

// The sub-forms by object name.
const char *const SUB_FORMS[] = {"TalkbackSoftkeyForm",          "ABCDSetRangeSoftkeyForm",
                                 "ChannelProcessingSoftkeyForm", S::CHANNEL_RANGE_FORM_NAME,
                                 "BookmarkSoftkeyForm",          "USBMediaTransportSoftkeyForm",
                                 "VirtualSoundCheckSoftkeyForm"};

std::string Driver(const char *form, const char *suffix)
{
    return ProgramIOScreenControls::SCREEN + form + suffix;
}

// One driver per control; the bookmark form has none.
std::vector<std::string> Drivers()
{
    return {Driver(S::TALKBACK_FORM_NAME, cTalkbackSoftkeyForm::GROUP_NUMBER_DRIVER_SUFFIX),
            Driver(S::ABCD_SOURCE_FORM_NAME, cABCDSetRangeSoftkeyForm::SOURCE_DRIVER_SUFFIX),
            Driver(S::CHANNEL_PROCESSING_FORM_NAME, cChannelProcessingSoftkeyForm::MODE_DRIVER_SUFFIX),
            Driver(S::CHANNEL_RANGE_FORM_NAME, cChannelSelectRangeForm::TYPE_DRIVER_SUFFIX),
            Driver(S::CHANNEL_RANGE_FORM_NAME, cChannelSelectRangeForm::START_DRIVER_SUFFIX),
            Driver(S::CHANNEL_RANGE_FORM_NAME, cChannelSelectRangeForm::END_DRIVER_SUFFIX),
            Driver(S::USB_MEDIA_TRANSPORT_FORM_NAME, cUSBMediaTransportSoftkeyForm::MODE_DRIVER_SUFFIX),
            Driver(S::VIRTUAL_SOUND_CHECK_FORM_NAME, cVirtualSoundCheckSoftkeyForm::MODE_DRIVER_SUFFIX)};
}

QByteArray Inside(const char *name)
{
    return QByteArray(PAGE) + ">" + name;
}
} // namespace ProgramSoftkeySubFormsTest

TEST_F(SharedKalixVantorEffects, TheSurfaceScreensSoftKeysTabHoldsTheSevenSubFormsAndTheirDrivers)
{
    using namespace ProgramSoftkeySubFormsTest;
    using ProgramIOScreenControls::GoBackTo;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    Program().ReadFor(50);
    const int errorsBefore = Printed("ERROR");
    cProgramProbe probe = Probe();
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 4);
        }
        const int found = ProgramIOScreenControls::FirstShownState(finder);
        ASSERT_GE(found, 0) << "the touch screen never told its state";
        ASSERT_TRUE(found != TFT_SWITCH_SETUP_SURFACE && found < TFT_SWITCH_NONE) << "state " << found;

        ASSERT_TRUE(GoBackTo(finder, *listener, TFT_SWITCH_SETUP_SURFACE));
        ASSERT_TRUE(probe.WaitFor("SurfaceSetupForm", "visible", "true"));
        // The bookmark of the Control / SoftKeys tab shows the page.
        ASSERT_TRUE(ProgramIOScreenControls::PressBookmarkUntil(finder, *listener, ProgramIOScreenControls::Bookmark(BOOKMARK),
                                                                Drivers().front()));
        EXPECT_TRUE(probe.WaitFor(PAGE, "visible", "true")) << "the SoftKeys tab showed no page";
        // Soft 1 is unused at first: no sub-form shows.
        for (const char *form : SUB_FORMS)
            EXPECT_EQ(probe.Get(Inside(form), "visible"), "false") << form << ": " << probe.LastAnswer().constData();
        for (const std::string &driver : Drivers())
            EXPECT_TRUE(finder.Appears(driver)) << driver;

        EXPECT_TRUE(GoBackTo(finder, *listener, found));
        {
            cSyscallPollLocker lock;
            listener.reset();
        }
    }
    Program().ReadFor(50);
    EXPECT_EQ(Printed("ERROR"), errorsBefore) << "a new error line";
    EXPECT_TRUE(NeverPrinted({"ERROR", "Forms/Setup/Control/"}));
}
} // namespace ProgramFixture
