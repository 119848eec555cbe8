// The running program's MIDI and library manager pages, offline on a
// temporary home, as a second unit on loopback meets them: a bookmark into
// the utility screen's Control tab makes the MIDI page, whose driver and
// controls then appear under the screen's prefix, and one into its Memory
// tab the library manager page with its two list drivers. A channel set on
// the MIDI page's channel control reaches the rack's "MIDI Manager" only
// once Apply is pressed, and the rack keeps it over a restart.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramIOScreenControls.h"
#include "ProgramOnlineSupport.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/Protocol/UtilityPagesProtocol.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramMIDIPageTest
{
namespace U = UtilityPagesProtocol;
namespace M = MIDIManagerProtocol;
using namespace ProgramPeerMessages;
constexpr char LISTENER[] = "Program MIDI Page Test Listener";
// Both tests wait for this text in the program's output before they open a bookmark.
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr char MIDI_PAGE[] = "Utility/Control/MIDI";
constexpr char LIBRARY_PAGE[] = "Utility/Memory/LibraryManager";

// Reads the channel from the rack's own object, not from the page's control, so it tells an
// applied edit from one still pending. Callers compare the whole vector with a single byte, so an
// empty or longer answer counts as no match.
std::vector<UBYTE> RackChannel()
{
    return HeldValue(OnProgram(M::RACK_OBJECT_NAME), M::P_MIDI_CHANNEL);
}

std::unique_ptr<cListener> MakeListener()
{
    // The lock lasts until the returned pointer has been built, so the syscall poll is held off
    // for the listener's whole construction.
    cSyscallPollLocker lock;
    return std::make_unique<cListener>(LISTENER, 4);
}

// Takes the caller's pointer by reference so that the listener is destroyed here, under the lock.
// Left to the end of its scope, it would be destroyed without it.
void Drop(std::unique_ptr<cListener> &listener)
{
    cSyscallPollLocker lock;
    listener.reset();
}
} // namespace ProgramMIDIPageTest

// The program is shared with other tests, so the screen state found at the start is put back at
// the end.
TEST_F(SharedKalixVantorScreens, TheMIDIAndLibraryBookmarksMakeThePagesWhoseObjectsAppear)
{
    using namespace ProgramMIDIPageTest;
    using ProgramIOScreenControls::GoBackTo;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener = MakeListener();
        const int found = ProgramIOScreenControls::FirstShownState(finder);
        ASSERT_GE(found, 0) << "the touch screen never told its state";
        // The state found must differ from the utility screen, or the switch to it would prove
        // nothing, and must lie below TFT_SWITCH_NONE so there is a screen to go back to.
        ASSERT_TRUE(found != TFT_SWITCH_SETUP_UTILITY && found < TFT_SWITCH_NONE) << "state " << found;
        ASSERT_TRUE(GoBackTo(finder, *listener, TFT_SWITCH_SETUP_UTILITY));

        ASSERT_TRUE(Open(finder, LIBRARY_PAGE, Named(U::LIBRARY_SBC_LIST_NAME)));
        // A single look is enough here: Open has already waited for the page's other list driver.
        EXPECT_NE(finder.Find(OnScreen(U::LIBRARY_USB_LIST_NAME)), INVALID_HANDLE);
        ASSERT_TRUE(Open(finder, MIDI_PAGE, Named(U::MIDI_FORM_NAME)));
        for (const char *name : {U::MIDI_CHANNEL_CONTROL_NAME, U::MIDI_BACKWARD_SWITCH_NAME,
                                 U::MIDI_FORWARD_SWITCH_NAME, U::MIDI_STOP_SWITCH_NAME, U::MIDI_RECORD_SWITCH_NAME,
                                 U::MIDI_PLAY_SWITCH_NAME, U::MIDI_PAUSE_SWITCH_NAME})
            EXPECT_NE(finder.Find(OnScreen(name)), INVALID_HANDLE) << name;

        EXPECT_TRUE(GoBackTo(finder, *listener, found));
        // Dropped while the peer still exists, since the listener belongs to its side of the link.
        Drop(listener);
    }
    EXPECT_TRUE(NeverPrinted({"ERROR", "Forms/Setup/Control/MIDIForm"}));
    EXPECT_TRUE(NeverPrinted({"ERROR", "Forms/Setup/Memory/LibraryManagerForm"}));
    EXPECT_TRUE(NeverPrinted({"Can't find", "MIDI"}));
}

TEST_F(KalixVantorProgram, AChannelSetOnTheMIDIPageReachesTheRackOnlyOnApplyAndSurvivesARestart)
{
    using namespace ProgramMIDIPageTest;
    // Chosen before the start because the program's command line and the probe need the same port.
    const quint16 probePort = FreeTcpPort();
    {
        cRunningProgram program(Online::WithProbe(KalixVantor(), probePort));
        ASSERT_TRUE(program.Running());
        ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT));
        cProgramProbe probe(probePort, {&program});
        {
            cPeerUnit peer(mPort);
            cNameFinder &finder = peer.Finder();
            std::unique_ptr<cListener> listener = MakeListener();
            ASSERT_TRUE(ProgramIOScreenControls::GoBackTo(finder, *listener, TFT_SWITCH_SETUP_UTILITY));
            ASSERT_TRUE(Open(finder, MIDI_PAGE, Named(U::MIDI_FORM_NAME)));
            // The start value 11 differs from the 4 applied later, so neither check can pass on
            // the other's value.
            ASSERT_TRUE(cPeerUnit::WaitUntil([] { return RackChannel() == std::vector<UBYTE>{11}; }))
                << "the rack starts on its default channel";
            ASSERT_TRUE(probe.WaitFor("MIDIForm", "visible", "true"));
            // The disabled button is the baseline that makes its later enabling evidence of the
            // edit.
            EXPECT_EQ(probe.Get("MIDIForm>ApplyButton", "enabled"), "false");

            // The channel control on "5 to 9": the page is dirty, the rack
            // hears nothing.
            const UWORD control = finder.Find(OnScreen(U::MIDI_CHANNEL_CONTROL_NAME));
            ASSERT_NE(control, INVALID_HANDLE);
            // The control takes two bytes, {0, 4}; once applied, the rack reports the same
            // position as the single byte {4}.
            finder.Send(control, *listener, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, {0, 4});
            EXPECT_TRUE(probe.WaitFor("MIDIForm>ApplyButton", "enabled", "true"));
            // Read only after the Apply button is enabled, which shows the page has taken the
            // edit. An earlier read of 11 could merely mean that the message was still under way.
            EXPECT_EQ(RackChannel(), std::vector<UBYTE>{11}) << "the rack heard an edit";

            ASSERT_TRUE(probe.Click("MIDIForm>ApplyButton"));
            EXPECT_TRUE(cPeerUnit::WaitUntil([] { return RackChannel() == std::vector<UBYTE>{4}; }))
                << "Apply never reached the rack";
            // The button going back to disabled shows that the page counts the applied value as
            // its new unedited state.
            EXPECT_TRUE(probe.WaitFor("MIDIForm>ApplyButton", "enabled", "false"));
            Drop(listener);
        }
        // The first copy has to end before the next starts, as a second copy steps aside while one
        // runs.
        EXPECT_TRUE(program.Stop());
        EXPECT_FALSE(program.Output().contains("ERROR")) << program.Output().constData();
    }
    // Starts on the same home, which is where the channel must have been kept. No probe is needed,
    // as only the rack's object is read.
    cRunningProgram again(KalixVantor());
    ASSERT_TRUE(again.Running());
    {
        cPeerUnit peer(mPort);
        // The name has to appear on the new link before the rack's value can be asked for.
        ASSERT_TRUE(peer.Finder().Appears(OnProgram(M::RACK_OBJECT_NAME)));
        EXPECT_TRUE(cPeerUnit::WaitUntil([] { return RackChannel() == std::vector<UBYTE>{4}; }))
            << "the restart lost the channel";
    }
    EXPECT_TRUE(again.Stop());
}
} // namespace ProgramFixture
