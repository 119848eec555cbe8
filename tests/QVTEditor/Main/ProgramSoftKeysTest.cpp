// The surface's soft keys in the running program, as a second unit on
// loopback meets them: the soft control manager with its assignment helper
// and the 52 controls, the keys' switches and LEDs linked to it, a key
// given the surface PAFL number that sets the bank switcher manager's
// number and lights while it holds, settings that outlive a restart, and a
// Custom MIDI key and a Peak Hold Reset key that reach the rack's mixer,
// its MIDI clients and the surface's metering repeater.
#include "ProgramFixture.h"
#include "ProgramMIDIClient.h"
#include "ProgramOnlineSupport.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/Protocol/MeteringRepeaterProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/SurfaceSoftControlsProtocol.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/CustomMIDISoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramSoftKeysTest
{
namespace P = SurfaceSoftControlsProtocol;
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *LISTENER = "Program Test Soft Key Listener";
// The key the cases give a function: the fourth.
constexpr UWORD KEY = 3;
// The listener's parameters.
constexpr UWORD HEARS_SWITCH_SETTING = PARAMETER_BASE;
constexpr UWORD HEARS_LED_COLOUR = PARAMETER_BASE + 1;
constexpr UWORD HEARS_PAFL_NUMBER = PARAMETER_BASE + 2;

std::string OnProgram(const std::string &name) { return PEER + name; }

std::string ControlName(bool led, int index, int function)
{
    char name[64];
    std::snprintf(name, sizeof name, "%s Soft %s Control %d : Function ID %d", P::CONTROL_NAME_PREFIX,
                  led ? "LED" : "Switch", index, function);
    return name;
}

using ProgramFixture::HeardLast;

// Links the listener to what the cases watch: key KEY's switch setting, the
// colour the manager sends its LED and the surface's PAFL number.
std::unique_ptr<cListener> Listen()
{
    cSyscallPollLocker lock;
    auto listener = std::make_unique<cListener>(LISTENER, 4);
    RequestParameterLink(OnProgram(P::OBJECT_NAME), UWORD(P::P_SWITCH_SETTING + KEY), LISTENER, HEARS_SWITCH_SETTING,
                         true, false);
    RequestParameterLink(OnProgram(P::OBJECT_NAME), UWORD(P::P_FIRST_LED_COLOUR + KEY), LISTENER, HEARS_LED_COLOUR,
                         true, false);
    RequestParameterLink(OnProgram(BankSwitcherProtocol::OBJECT_NAME), BankSwitcherProtocol::PARAM_PAFL_NUMBER,
                         LISTENER, HEARS_PAFL_NUMBER, true, false);
    return listener;
}
} // namespace ProgramSoftKeysTest

TEST_F(SharedKalixVantorProgram, APeerFindsTheSoftKeysManagerItsHelperAndEveryKeysTwoControls)
{
    using namespace ProgramSoftKeysTest;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(OnProgram(P::OBJECT_NAME)) != INVALID_HANDLE; }));
        EXPECT_NE(finder.Find(OnProgram(P::ASSIGNMENT_HELPER_NAME)), INVALID_HANDLE);
        for (int key = 0; key < P::NUMBER_OF_SOFT_KEYS; ++key)
            for (bool led : {false, true})
                EXPECT_NE(finder.Find(OnProgram(ControlName(led, key, SOFT_FUNCTION_UNUSED))), INVALID_HANDLE)
                    << ControlName(led, key, SOFT_FUNCTION_UNUSED);
        EXPECT_EQ(finder.Find(OnProgram(ControlName(false, P::NUMBER_OF_SOFT_KEYS, 0))), INVALID_HANDLE);

        // A listener of a key's setting gets it at once: unused.
        std::unique_ptr<cListener> listener = Listen();
        EXPECT_TRUE(HeardLast(*listener, HEARS_SWITCH_SETTING, cUnusedSoftSetting().GetBytes()));
        EXPECT_TRUE(HeardLast(*listener, HEARS_LED_COLOUR, {RGB_LED_OFF}));
        cSyscallPollLocker lock;
        listener.reset();
    }
}

// The first boot of the home gives the key its function and presses it; the
// second finds the function kept and traces no error.
TEST_F(SharedKalixVantorEachBoot, APAFLNumberKeySetsTheSurfacesNumberLightsWhileItHoldsAndOutlivesARestart)
{
    using namespace ProgramSoftKeysTest;
    SCOPED_TRACE(Boot());
    const std::vector<UBYTE> pafl2 = cSurfacePAFLNumberSoftSetting(2, RGB_LED_YELLOW).GetBytes();
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    if (Boot() == 1)
    {
        UWORD manager = INVALID_HANDLE;
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            manager = finder.Find(OnProgram(P::OBJECT_NAME));
            return manager != INVALID_HANDLE;
        }));
        const UWORD keySwitch = finder.Find(OnProgram(SurfaceObjectNames::UserSwitch(KEY + 1)));
        const UWORD bankSwitcher = finder.Find(OnProgram(BankSwitcherProtocol::OBJECT_NAME));
        ASSERT_NE(keySwitch, INVALID_HANDLE);
        ASSERT_NE(bankSwitcher, INVALID_HANDLE);
        std::unique_ptr<cListener> listener = Listen();
        ASSERT_TRUE(HeardLast(*listener, HEARS_PAFL_NUMBER, {0}));
        // A user interface gives the key's switch and LED the function;
        // the manager passes it on to its other listeners.
        finder.Send(manager, finder, UWORD(P::P_SWITCH_SETTING + KEY), pafl2);
        finder.Send(manager, finder, UWORD(P::P_LED_SETTING + KEY), pafl2);
        EXPECT_TRUE(HeardLast(*listener, HEARS_SWITCH_SETTING, pafl2)) << "the new setting was not passed on";
        const std::string rebuilt = OnProgram(ControlName(true, KEY, SOFT_FUNCTION_PAFL_SURFACE_NUMBER));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(rebuilt) != INVALID_HANDLE; }))
            << "the key's LED control was not rebuilt";
        // A press of the key on the surface sets the number and lights the key.
        finder.Send(keySwitch, finder, PARAMETER_BASE, {1});
        EXPECT_TRUE(HeardLast(*listener, HEARS_PAFL_NUMBER, {2}));
        EXPECT_TRUE(HeardLast(*listener, HEARS_LED_COLOUR, {RGB_LED_YELLOW}));
        finder.Send(keySwitch, finder, PARAMETER_BASE, {0});
        // Another number, chosen elsewhere, puts it out.
        finder.Send(bankSwitcher, finder, BankSwitcherProtocol::PARAM_PAFL_NUMBER, {1});
        EXPECT_TRUE(HeardLast(*listener, HEARS_LED_COLOUR, {RGB_LED_OFF}));
        cSyscallPollLocker lock;
        listener.reset();
        return;
    }
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(OnProgram(P::OBJECT_NAME)) != INVALID_HANDLE; }));
    std::unique_ptr<cListener> listener = Listen();
    EXPECT_TRUE(HeardLast(*listener, HEARS_SWITCH_SETTING, pafl2)) << "the key's setting was not kept";
    EXPECT_NE(finder.Find(OnProgram(ControlName(false, KEY, SOFT_FUNCTION_PAFL_SURFACE_NUMBER))), INVALID_HANDLE);
    {
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(NeverPrinted("ERROR"));
}
namespace ProgramSoftKeysTest
{
constexpr const char *MUTE_LISTENER = "Program Test Mute Key Listener";
constexpr UWORD HEARS_MUTE_SETTING = PARAMETER_BASE;
constexpr UWORD HEARS_INPUT_1_MUTE = PARAMETER_BASE + 1;
constexpr UWORD HEARS_KEY_1_LED = PARAMETER_BASE + 2;

// Links a listener to the first key's switch setting, the mute of input 1
// on the rack and the first key's LED on the surface.
std::unique_ptr<cListener> ListenToTheMuteKey()
{
    cSyscallPollLocker lock;
    auto listener = std::make_unique<cListener>(MUTE_LISTENER, 4);
    RequestParameterLink(OnProgram(P::OBJECT_NAME), P::P_SWITCH_SETTING, MUTE_LISTENER, HEARS_MUTE_SETTING, true,
                         false);
    RequestParameterLink(OnProgram(InputMixerProtocol::OBJECT_NAME), InputMixerProtocol::MainMute(0), MUTE_LISTENER,
                         HEARS_INPUT_1_MUTE, true, false);
    RequestParameterLink(OnProgram(SurfaceObjectNames::UserLED(1)), PARAMETER_BASE, MUTE_LISTENER, HEARS_KEY_1_LED,
                         false, false);
    return listener;
}

// Presses the first key on the surface twice: input 1 is muted with the key
// red, then unmuted with the key dark, as the case found it.
void PressTheMuteKeyTwice(cNameFinder &finder, cListener &listener)
{
    const UWORD keySwitch = finder.Find(OnProgram(SurfaceObjectNames::UserSwitch(1)));
    ASSERT_NE(keySwitch, INVALID_HANDLE);
    ASSERT_TRUE(HeardLast(listener, HEARS_INPUT_1_MUTE, {0})) << "input 1 was muted before the case";
    finder.Send(keySwitch, finder, PARAMETER_BASE, {1});
    finder.Send(keySwitch, finder, PARAMETER_BASE, {0});
    EXPECT_TRUE(HeardLast(listener, HEARS_INPUT_1_MUTE, {1}));
    EXPECT_TRUE(HeardLast(listener, HEARS_KEY_1_LED, {RGB_LED_RED}));
    finder.Send(keySwitch, finder, PARAMETER_BASE, {1});
    finder.Send(keySwitch, finder, PARAMETER_BASE, {0});
    EXPECT_TRUE(HeardLast(listener, HEARS_INPUT_1_MUTE, {0}));
    EXPECT_TRUE(HeardLast(listener, HEARS_KEY_1_LED, {RGB_LED_OFF}));
}
} // namespace ProgramSoftKeysTest

// The first boot gives the first key the mute of input 1; both boots press
// it on the surface and find the rack's mute and the key's LED follow.
TEST_F(SharedKalixVantorEachBoot, AMuteKeyMutesItsInputOnTheRackLightsRedAndOutlivesARestart)
{
    using namespace ProgramSoftKeysTest;
    SCOPED_TRACE(Boot());
    const std::vector<UBYTE> mute =
        cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, {INPUT_CHANNEL, 0}, RGB_LED_RED).GetBytes();
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    UWORD manager = INVALID_HANDLE;
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
        manager = finder.Find(OnProgram(P::OBJECT_NAME));
        return manager != INVALID_HANDLE;
    }));
    std::unique_ptr<cListener> listener = ListenToTheMuteKey();
    ASSERT_TRUE(HeardLast(*listener, HEARS_INPUT_1_MUTE, {0})) << "input 1 was muted before the case";
    if (Boot() == 1)
    {
        ASSERT_TRUE(HeardLast(*listener, HEARS_MUTE_SETTING, cUnusedSoftSetting().GetBytes()));
        finder.Send(manager, finder, P::P_SWITCH_SETTING, mute);
        finder.Send(manager, finder, P::P_LED_SETTING, mute);
    }
    EXPECT_TRUE(HeardLast(*listener, HEARS_MUTE_SETTING, mute));
    for (bool led : {false, true})
    {
        const std::string control = OnProgram(ControlName(led, 0, SOFT_FUNCTION_MUTE));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(control) != INVALID_HANDLE; })) << control;
    }
    // The key's links are queued behind everything the program linked
    // before: a mute made on the rack lights the key once they are made.
    const UWORD mixer = finder.Find(OnProgram(InputMixerProtocol::OBJECT_NAME));
    ASSERT_NE(mixer, INVALID_HANDLE);
    finder.Send(mixer, finder, InputMixerProtocol::MainMute(0), {1});
    EXPECT_TRUE(HeardLast(*listener, HEARS_KEY_1_LED, {RGB_LED_RED})) << "the key did not follow the rack's mute";
    finder.Send(mixer, finder, InputMixerProtocol::MainMute(0), {0});
    EXPECT_TRUE(HeardLast(*listener, HEARS_KEY_1_LED, {RGB_LED_OFF}));
    PressTheMuteKeyTwice(finder, *listener);
    {
        cSyscallPollLocker lock;
        listener.reset();
    }
    if (Boot() == 2)
        EXPECT_TRUE(NeverPrinted("ERROR"));
}

// A compact surface has 19 keys: keys 20 to 26 have no switch to link and
// a press message for one of them is refused.
TEST_F(KalixVantorProgram, ACompactSurfaceLinksNineteenKeysAndRefusesTheRest)
{
    using namespace ProgramSoftKeysTest;
    {
        QSettings settings(mHome.path() + QStringLiteral("/.config/Norvik/Kalix Vantor 1.9A.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Setup/ConsoleID"), 12);
    }
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        UWORD manager = INVALID_HANDLE;
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            manager = finder.Find(OnProgram(P::OBJECT_NAME));
            return manager != INVALID_HANDLE;
        }));
        EXPECT_NE(finder.Find(OnProgram(SurfaceObjectNames::UserSwitch(P::NUMBER_OF_COMPACT_SOFT_KEYS))), INVALID_HANDLE);
        EXPECT_EQ(finder.Find(OnProgram(SurfaceObjectNames::UserSwitch(P::NUMBER_OF_COMPACT_SOFT_KEYS + 1))),
                  INVALID_HANDLE);
        // The finder sends over the connection of its last answer.
        manager = finder.Find(OnProgram(P::OBJECT_NAME));
        finder.Send(manager, finder, UWORD(P::P_FIRST_KEY + P::NUMBER_OF_COMPACT_SOFT_KEYS), {1});
        EXPECT_TRUE(program.WaitForOutput("Received message from invalid Softkey", WaitLimits::ConditionMs()));
    }
    EXPECT_TRUE(program.Stop());
}
namespace ProgramSoftKeysTest
{
using tBytes = std::vector<UBYTE>;
constexpr const char *ACTION_LISTENER = "Program Test Soft Key Action Listener";
// The third key, "Control Surface User 03".
constexpr UWORD ACTION_KEY = 2;
constexpr UWORD HEARS_ACTION_SETTING = PARAMETER_BASE;
constexpr UWORD HEARS_INPUT_5_MUTE = PARAMETER_BASE + 1;
constexpr UWORD HEARS_PEAK_RESET = PARAMETER_BASE + 2;
constexpr UWORD HEARS_ACTION_LED = PARAMETER_BASE + 3;


std::vector<tBytes> HeardAll(cListener &listener, UWORD method)
{
    std::vector<tBytes> heard;
    for (const sReceived &r : listener.ReceivedWithMethod(method))
        heard.push_back(r.mPayload);
    return heard;
}

// Links a listener to the action key's switch setting, input 5's mute on
// the rack, the metering repeater's peak reset and the key's LED.
std::unique_ptr<cListener> ListenToTheActionKey()
{
    cSyscallPollLocker lock;
    auto listener = std::make_unique<cListener>(ACTION_LISTENER, 4);
    RequestParameterLink(OnProgram(P::OBJECT_NAME), UWORD(P::P_SWITCH_SETTING + ACTION_KEY), ACTION_LISTENER,
                         HEARS_ACTION_SETTING, true, false);
    RequestParameterLink(OnProgram(InputMixerProtocol::OBJECT_NAME), InputMixerProtocol::MainMute(5),
                         ACTION_LISTENER, HEARS_INPUT_5_MUTE, true, false);
    RequestParameterLink(OnProgram(MeteringRepeaterProtocol::OBJECT_NAME), MeteringRepeaterProtocol::P_PEAK_RELEASE,
                         ACTION_LISTENER, HEARS_PEAK_RESET, false, false);
    RequestParameterLink(OnProgram(SurfaceObjectNames::UserLED(ACTION_KEY + 1)), PARAMETER_BASE, ACTION_LISTENER,
                         HEARS_ACTION_LED, false, false);
    return listener;
}

// Gives the action key's switch and LED the setting and waits until the
// manager has passed it on and built the key's switch control.
void GiveTheActionKey(cNameFinder &finder, UWORD manager, cListener &listener, const tBytes &setting, int function)
{
    finder.Send(manager, finder, UWORD(P::P_SWITCH_SETTING + ACTION_KEY), setting);
    finder.Send(manager, finder, UWORD(P::P_LED_SETTING + ACTION_KEY), setting);
    EXPECT_TRUE(HeardLast(listener, HEARS_ACTION_SETTING, setting)) << "the new setting was not passed on";
    for (bool led : {false, true})
    {
        const std::string control = OnProgram(ControlName(led, ACTION_KEY, function));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(control) != INVALID_HANDLE; })) << control;
    }
}
} // namespace ProgramSoftKeysTest

// One boot with a MIDI client: the third key holds a Custom MIDI string
// that mutes input 5 while it is held, and the client hears both strings;
// then the key resets the meters' peak holds and lights while held.
TEST_F(KalixVantorProgram, ACustomMIDIKeyMutesAnInputWhileHeldAndAPeakHoldKeyResetsThePeaks)
{
    using namespace ProgramSoftKeysTest;
    ASSERT_EQ(P::P_SWITCH_SETTING + ACTION_KEY, 0x1036);
    sProgramToRun toRun = KalixVantor();
    const quint16 midiPort = FreeTcpPort();
    ASSERT_NE(midiPort, 0);
    toRun.mEnvironment.insert("KV_TCP_MIDI_PORT", QString::number(midiPort));
    cProbedProgram booted(toRun);
    cRunningProgram &program = booted.Program();
    cProgramProbe &probe = booted.Probe();
    ASSERT_TRUE(program.Running());
    {
        namespace M = MIDIManagerProtocol;
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        UWORD manager = INVALID_HANDLE;
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            manager = finder.Find(OnProgram(P::OBJECT_NAME));
            return manager != INVALID_HANDLE;
        }));
        const UWORD keySwitch = finder.Find(OnProgram(SurfaceObjectNames::UserSwitch(ACTION_KEY + 1)));
        const UWORD mixer = finder.Find(OnProgram(InputMixerProtocol::OBJECT_NAME));
        ASSERT_NE(keySwitch, INVALID_HANDLE);
        ASSERT_NE(mixer, INVALID_HANDLE);
        // The surface's MIDI manager links to the rack's once it has found
        // the rack; the client's link is counted on top of it.
        ASSERT_TRUE(probe.WaitForListeners(M::RACK_OBJECT_NAME, M::P_MIDI, 1))
            << "the surface's MIDI manager never linked to the rack's";
        const int midiListeners = probe.Listeners(M::RACK_OBJECT_NAME, M::P_MIDI);
        cProgramMIDIClient client(midiPort);
        ASSERT_TRUE(client.Connected());
        ASSERT_TRUE(finder.Appears(OnProgram("TCP MIDI Manager 00")));
        std::unique_ptr<cListener> listener = ListenToTheActionKey();
        ASSERT_TRUE(HeardLast(*listener, HEARS_INPUT_5_MUTE, {0})) << "input 5 was muted before the case";
        // The client's manager links with the rack's MIDI manager after it
        // appears, one more listener to the rack's MIDI: then a level set
        // once on the rack reaches the client.
        ASSERT_TRUE(probe.WaitForListeners(M::RACK_OBJECT_NAME, M::P_MIDI, midiListeners + 1))
            << "the client's manager never linked to the rack's MIDI manager";
        finder.Send(mixer, *listener, InputMixerProtocol::MainGain(7), {0x71, 0});
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !client.mReceived.empty(); }))
            << "the client never heard the rack";

        const tBytes press = {0x9B, 0x05, 0x7F};
        const tBytes release = {0x9B, 0x05, 0x3F};
        const tBytes midi = cCustomMIDISoftSetting(press, release, RGB_LED_GREEN).GetBytes();
        ASSERT_NO_FATAL_FAILURE(GiveTheActionKey(finder, manager, *listener, midi, SOFT_FUNCTION_CUSTOM_MIDI));
        // The key's strings go out through the surface's MIDI manager, which
        // the new switch control links to once it is built, and on through
        // the rack's, which the surface's manager tells.
        ASSERT_TRUE(probe.WaitForListeners(
            QByteArray::fromStdString(ControlName(false, ACTION_KEY, SOFT_FUNCTION_CUSTOM_MIDI)), PARAMETER_BASE, 1))
            << "the key's switch control never linked to the surface's MIDI manager";
        ASSERT_TRUE(probe.WaitForListeners(M::SURFACE_OBJECT_NAME, M::P_MIDI, 1))
            << "the rack's MIDI manager never linked to the surface's";
        size_t from = client.mReceived.size();
        finder.Send(keySwitch, finder, PARAMETER_BASE, {1});
        EXPECT_TRUE(HeardLast(*listener, HEARS_INPUT_5_MUTE, {1})) << "the press did not mute input 5";
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return client.HeardSince(from, press); })) << "no press string";
        from = client.mReceived.size();
        finder.Send(keySwitch, finder, PARAMETER_BASE, {0});
        EXPECT_TRUE(HeardLast(*listener, HEARS_INPUT_5_MUTE, {0})) << "the release did not unmute input 5";
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return client.HeardSince(from, release); })) << "no release string";

        // The same key as a peak hold reset: the first event after the
        // control is built is dropped, then each press and release reaches
        // the repeater, which passes it on and lights the key while held.
        const tBytes peaks = cMeterPeakHoldResetSoftSetting(RGB_LED_YELLOW).GetBytes();
        ASSERT_NO_FATAL_FAILURE(GiveTheActionKey(finder, manager, *listener, peaks, SOFT_FUNCTION_PEAK_HOLD_RESET));
        listener->Clear();
        finder.Send(keySwitch, finder, PARAMETER_BASE, {1});
        finder.Send(keySwitch, finder, PARAMETER_BASE, {0});
        EXPECT_TRUE(HeardLast(*listener, HEARS_PEAK_RESET, {0}));
        finder.Send(keySwitch, finder, PARAMETER_BASE, {1});
        EXPECT_TRUE(HeardLast(*listener, HEARS_PEAK_RESET, {1}));
        EXPECT_TRUE(HeardLast(*listener, HEARS_ACTION_LED, {RGB_LED_YELLOW}));
        finder.Send(keySwitch, finder, PARAMETER_BASE, {0});
        EXPECT_TRUE(HeardLast(*listener, HEARS_ACTION_LED, {RGB_LED_OFF}));
        EXPECT_EQ(HeardAll(*listener, HEARS_PEAK_RESET), (std::vector<tBytes>{{0}, {1}, {0}}));
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(program.Stop());
    EXPECT_FALSE(program.Output().contains("ERROR")) << program.Output().toStdString();
}
} // namespace ProgramFixture
