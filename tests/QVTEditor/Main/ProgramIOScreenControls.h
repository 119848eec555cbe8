// The running program's virtual sound-check range and the I/O screen's
// sound-check and socket controls, as a second unit on loopback and the
// probe in the window meet them: the range mirror and every control are
// published once the user interface is built; the range follows the rack's
// patch bay; the screen's mode follows the rack; the preamp controls of an
// input socket's popup, opened from its column header, reach that
// socket's preamp. Then online against a rack of its own, whose mode
// the screen follows, and back offline, where the screen follows the
// editor's own rack again. Steps of a program case that runs offline,
// online and back offline: each shows the screens it needs.
#pragma once

#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramOnlineSupport.h"
#include "ProgramPeerMessages.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/AnalogueInputProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/IOScreenProtocol.h"
#include "QVTCommon/Protocol/TouchScreenShellProtocol.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/ChannelMapperBase.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QHostAddress>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramIOScreenControls
{
inline constexpr char LISTENER[] = "Program Test IO Screen Listener";
inline const std::string UNIT = "127.0.0.1/";
inline const std::string SCREEN = UNIT + "Un ";
inline constexpr char WIDGET[] = "PatchingMatrixWidget";
inline constexpr char MODE[] = "soundCheckBackend.modeDriver.integerValue";
// The rack's local input 3's column header and preamp.
inline constexpr char INPUT_THREE_HEADER[] = "socketHeader VodAzuv Input 3";
inline constexpr int INPUT_THREE = 3;

inline std::string RackPreamp(int number)
{
    char name[80];
    std::snprintf(name, sizeof name, IOObjectNames::RACK_LOCAL_ANALOGUE_INPUT, number);
    return name;
}

inline std::vector<UBYTE> Word(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value & 0xFF)};
}

// Whether a listener linked (synced) to `parameter` of the object at
// `path` hears `value`; made and gone while the caller's peer runs.
inline ::testing::AssertionResult Hears(const std::string &path, UWORD parameter, const std::vector<UBYTE> &value)
{
    std::vector<UBYTE> last;
    const cParameterEar ear(path, parameter);
    if (cPeerUnit::WaitUntil([&] { return ear.Heard([&](const std::vector<UBYTE> &v) { return v == value; }, last); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path << " 0x" << std::hex << parameter << ": last heard " << std::dec
                                         << last.size() << " bytes";
}

// Shows the I/O screen's Inputs tab with the Screen key, as a user does.
inline ::testing::AssertionResult ShowInputs(cNameFinder &finder, cListener &listener, cProgramProbe &probe)
{
    if (probe.Get("IOForm", "visible") != "true")
    {
        const UWORD keys = finder.Find(UNIT + TouchScreenShellProtocol::TFT_SWITCH_ROTARY_MANAGER_NAME);
        if (keys == INVALID_HANDLE)
            return ::testing::AssertionFailure() << "no screen keys";
        finder.Send(keys, listener, UWORD(TouchScreenShellProtocol::P_TFT_SWITCH_FIRST + TFT_SWITCH_IO), {1});
        if (!CaughtUp())
            return ::testing::AssertionFailure() << "the key was not dispatched";
        if (const ::testing::AssertionResult shown = probe.WaitFor("IOForm", "visible", "true"); !shown)
            return shown;
    }
    if (probe.Get(WIDGET, "TabIndex") != "1" && probe.Ask({"set", WIDGET, "TabIndex", "1"}).isEmpty() &&
        probe.LastAnswer() != "ok")
        return ::testing::AssertionFailure() << "the Inputs tab could not be chosen: "
                                             << probe.LastAnswer().constData();
    return probe.WaitFor("inputsLoader", "visible", "true");
}

// The sound-check tab's mode buttons, by mode.
inline constexpr const char *MODE_BUTTONS[] = {"virtualSoundCheckLoader>inactiveButton",
                                               "virtualSoundCheckLoader>recordSendButton",
                                               "virtualSoundCheckLoader>virtualSoundCheckButton"};

// Exactly the button of `mode` is lit.
inline ::testing::AssertionResult ButtonsShow(cProgramProbe &probe, int mode, int limitMs)
{
    for (int button = 0; button < 3; ++button)
        if (!probe.WaitFor(MODE_BUTTONS[button], "on", button == mode ? "true" : "false", limitMs))
            return ::testing::AssertionFailure() << MODE_BUTTONS[button] << " under mode " << mode << ": "
                                                 << probe.LastAnswer().constData();
    return ::testing::AssertionSuccess();
}

// The Channel Mapper's mode, sent by `send`, reaches the screen's mode
// switch and its buttons; then the old mode is put back.
inline void ModeFollows(const std::function<::testing::AssertionResult(UBYTE)> &send, cProgramProbe &probe, int limitMs)
{
    const QByteArray before = probe.Get(WIDGET, MODE);
    ASSERT_FALSE(before.isEmpty()) << probe.LastAnswer().constData();
    const UBYTE other = before == "1" ? 0 : 1;
    ASSERT_TRUE(send(other));
    EXPECT_TRUE(probe.WaitFor(WIDGET, MODE, QByteArray::number(other), limitMs));
    EXPECT_TRUE(ButtonsShow(probe, other, limitMs));
    ASSERT_TRUE(send(UBYTE(before.toInt())));
    EXPECT_TRUE(probe.WaitFor(WIDGET, MODE, before, limitMs));
    EXPECT_TRUE(ButtonsShow(probe, before.toInt(), limitMs));
}

inline void Offline(quint16 port, cProgramProbe &probe)
{
    namespace M = ChannelMapperProtocol;
    namespace P = IOScreenProtocol;
    cListeningPeer peer(port, LISTENER);
    cNameFinder &finder = peer.Finder();
    cListener &listener = peer.Listener();
    EXPECT_TRUE(finder.Appears(UNIT + P::RANGE_OBJECT_NAME));
    for (const char *control : {P::VSC_PORT_SELECT_NAME, P::VSC_MODE_SWITCH_NAME, P::VSC_RANGE_START_NAME,
                                P::VSC_RANGE_END_NAME, P::MIC_PRE_PAD_NAME, P::MIC_PRE_PHANTOM_POWER_NAME,
                                P::MIC_PRE_SAFE_NAME, P::MIC_PRE_GAIN_NAME, P::AES_IN_SRC_BYPASS_NAME,
                                P::AES_IN_SAFE_NAME, P::SRC_RATE_SELECT_NAME})
        EXPECT_TRUE(finder.Appears(SCREEN + control));

    // The rack's range 5 to 8 reaches the mirror, which answers it on sync;
    // then the whole range is put back.
    const UWORD mapper = finder.Find(UNIT + M::OBJECT_NAME);
    ASSERT_NE(mapper, INVALID_HANDLE);
    finder.Send(mapper, listener, M::P_VIRTUAL_SOUND_CHECK_RANGE_START, Word(5));
    finder.Send(mapper, listener, M::P_VIRTUAL_SOUND_CHECK_RANGE_END, Word(8));
    ASSERT_TRUE(CaughtUp());
    EXPECT_TRUE(Hears(UNIT + P::RANGE_OBJECT_NAME, P::P_RANGE_FIRST, Word(5)));
    EXPECT_TRUE(Hears(UNIT + P::RANGE_OBJECT_NAME, P::P_RANGE_LAST, Word(8)));
    finder.Send(mapper, listener, M::P_VIRTUAL_SOUND_CHECK_RANGE_END, Word(P::RANGE_HIGHEST_SOCKET));
    finder.Send(mapper, listener, M::P_VIRTUAL_SOUND_CHECK_RANGE_START, Word(P::RANGE_LOWEST_SOCKET));
    ASSERT_TRUE(CaughtUp());
    EXPECT_TRUE(Hears(UNIT + P::RANGE_OBJECT_NAME, P::P_RANGE_FIRST, Word(P::RANGE_LOWEST_SOCKET)));

    ModeFollows(
        [&](UBYTE mode) {
            finder.Send(mapper, listener, M::P_VIRTUAL_SOUND_CHECK_MODE, {mode});
            return CaughtUp() ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "not dispatched";
        },
        probe, WaitLimits::ConditionMs());

    // Local input 3's popup links the preamp controls to its preamp: the
    // pad, pressed and pressed again, goes out of the pad control to its
    // links and the rack's preamp takes it.
    ASSERT_TRUE(ShowInputs(finder, listener, probe));
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return probe.Call(INPUT_THREE_HEADER, "showDetails"); }))
        << probe.LastAnswer().constData();
    ASSERT_TRUE(probe.WaitFor("padButton", "visible", "true"));
    ASSERT_TRUE(probe.WaitFor("padButton", "on", "false"));
    EXPECT_TRUE(finder.Appears(UNIT + RackPreamp(INPUT_THREE)));
    cParameterEar ear(SCREEN + P::MIC_PRE_PAD_NAME, PARAMETER_BASE);
    cParameterEar preamp(UNIT + RackPreamp(INPUT_THREE), AnalogueInputProtocol::P_PAD, "Program Test Preamp Listener");
    ASSERT_TRUE(CaughtUp());
    for (const UBYTE on : {UBYTE(1), UBYTE(0)})
    {
        ear.Forget();
        preamp.Forget();
        ASSERT_TRUE(probe.Click("padButton"));
        std::vector<UBYTE> last;
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            return ear.Heard([on](const std::vector<UBYTE> &v) { return v == std::vector<UBYTE>{on}; }, last);
        })) << int(on) << ", last heard " << last.size() << " bytes";
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            return preamp.Heard([on](const std::vector<UBYTE> &v) { return !v.empty() && v[0] == on; }, last);
        })) << "the rack's preamp did not take pad " << int(on) << ", last heard " << last.size() << " bytes";
        EXPECT_TRUE(probe.WaitFor("padButton", "on", on != 0 ? "true" : "false"));
    }
    // Closed, the popup takes its controls with it.
    ASSERT_TRUE(probe.Call("socketInfoPopup", "hideMessage"));
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return probe.Count("padButton").first == 0; }));
}

// A soft key's bookmark press: no channel, the path.
inline std::vector<UBYTE> Bookmark(const char *path)
{
    std::vector<UBYTE> payload{0, 0, 0, 0, 0};
    payload.insert(payload.end(), path, path + std::strlen(path) + 1);
    return payload;
}

// The touch screen's shown state (its TFT key), as a new listener hears it;
// -1 when it does not tell.
inline int ShownState()
{
    namespace T = TouchScreenShellProtocol;
    const std::vector<UBYTE> state = HeldValue(UNIT + T::TFT_SWITCH_ROTARY_MANAGER_NAME, T::P_TFT_STATE);
    return state.size() == 1 ? state[0] : -1;
}

// The screen the touch screen shows, once its key manager is up and has
// shown its first screen, which comes a moment after the program boots: a
// case that gives back the screen it found asks this first. -1 when no
// screen comes within the condition limit.
inline int FirstShownState(cNameFinder &finder)
{
    if (!finder.Appears(UNIT + TouchScreenShellProtocol::TFT_SWITCH_ROTARY_MANAGER_NAME))
        return -1;
    int state = -1;
    cPeerUnit::WaitUntil([&] {
        state = ShownState();
        return state >= 0 && state < TFT_SWITCH_NONE;
    });
    return state;
}

// Presses the key of `state`, and lets it go, until the touch screen shows it
// again: a case on a shared program gives back the screen it found. The
// key is let go at once, as a user's finger does: a Setup Surface key
// still held a second later opens the surface's dimmer page.
inline ::testing::AssertionResult GoBackTo(cNameFinder &finder, cListener &listener, int state)
{
    namespace T = TouchScreenShellProtocol;
    const UWORD keys = finder.Find(UNIT + T::TFT_SWITCH_ROTARY_MANAGER_NAME);
    if (keys == INVALID_HANDLE)
        return ::testing::AssertionFailure() << "no touch screen key manager";
    finder.Send(keys, listener, UWORD(T::P_TFT_SWITCH_FIRST + state), {1});
    finder.Send(keys, listener, UWORD(T::P_TFT_SWITCH_FIRST + state), {0});
    int now = -1;
    if (cPeerUnit::WaitUntil([&] { return (now = ShownState()) == state; }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the touch screen stayed in state " << now << ", not " << state;
}

// Gives back `state`, the one a case found shown, at the case's end: by its
// key unless the touch screen shows it already, as after a bookmark into
// another page of the same screen, whose key would leave it.
inline ::testing::AssertionResult BackTo(cNameFinder &finder, cListener &listener, int state)
{
    if (ShownState() == state)
        return ::testing::AssertionSuccess();
    return GoBackTo(finder, listener, state);
}

// Presses the bookmark (a payload of Bookmark's form) once and waits until
// `name` appears.
inline bool PressBookmarkUntil(cNameFinder &finder, cListener &listener, const std::vector<UBYTE> &bookmark,
                               const std::string &name)
{
    return ProgramPeerMessages::PressBookmark(finder, listener, bookmark, ProgramPeerMessages::Comes(finder, name),
                                              name);
}

// The I/O screen's tabs and its tie lines as a user and a console meet
// them offline: the bookmark of the tie-line tab shows it; the rack tying
// its local input 1 to its local output 1 puts the tie in the tie-line
// matrix, and untying it takes it away; the matrix ties the rack's local
// input 1 to the surface's USB recording channel 1 over the link, and
// unties it; on the sound-check tab, the rack's virtual sound-check mode 2
// lights that button and locks the port and range. Each step puts back
// what it found.
inline void TabsTieLinesAndModes(quint16 port, cProgramProbe &probe, cRunningProgram &program)
{
    namespace M = ChannelMapperProtocol;
    cListeningPeer peer(port, LISTENER);
    cNameFinder &finder = peer.Finder();
    cListener &listener = peer.Listener();
    ASSERT_TRUE(finder.Appears(UNIT + cUISoftControlManager::OBJECT_NAME));
    const UWORD softKeys = finder.Find(UNIT + cUISoftControlManager::OBJECT_NAME);
    finder.Send(softKeys, listener, cUISoftControlManager::P_GO_TO_BOOKMARK, Bookmark("IO/TieLines"));
    EXPECT_TRUE(probe.WaitFor("IOForm", "visible", "true"));
    EXPECT_TRUE(probe.WaitFor(WIDGET, "TabIndex", "2"));
    EXPECT_TRUE(probe.WaitFor("tieLinesLoader", "visible", "true"));
    EXPECT_TRUE(probe.WaitFor("tab_Tie Lines", "visible", "true"));

    const UWORD mapper = finder.Find(UNIT + M::OBJECT_NAME);
    ASSERT_NE(mapper, INVALID_HANDLE);
    const cParameterEar ear(UNIT + M::OBJECT_NAME, M::P_LOCAL_OUTPUT_PATCH);
    std::vector<UBYTE> before;
    const size_t length = size_t(AUDIO_SOURCE_WIRE_SIZE) * cChannelMapperBase::NUMBER_OF_LOCAL_OUTPUTS;
    ASSERT_TRUE(cPeerUnit::WaitUntil(
        [&] { return ear.Heard([&](const std::vector<UBYTE> &v) { return v.size() == length; }, before); }))
        << "the local outputs' patch never came";
    std::vector<UBYTE> tied = before;
    tied[0] = UBYTE(SOURCE_STAGEBOX_INPUT);
    tied[1] = 0;
    tied[2] = 0;
    ASSERT_NE(tied, before) << "the output was tied already";
    const int from = program.Output().size();
    finder.Send(mapper, listener, M::P_LOCAL_OUTPUT_PATCH, tied);
    ASSERT_TRUE(CaughtUp());
    EXPECT_TRUE(program.WaitForOutput("Tie-line patching matrix: VodAzuv Output 1 tied from VodAzuv Input 1\t",
                                      WaitLimits::ConditionMs(), from))
        << program.Output().mid(from).right(3000).constData();
    const int untying = program.Output().size();
    finder.Send(mapper, listener, M::P_LOCAL_OUTPUT_PATCH, before);
    ASSERT_TRUE(CaughtUp());
    EXPECT_TRUE(program.WaitForOutput("Tie-line patching matrix: VodAzuv Output 1 ", WaitLimits::ConditionMs(),
                                      untying))
        << program.Output().mid(untying).right(3000).constData();

    // The matrix ties the rack's first local input to the surface's first
    // USB recording channel, as its squish gesture does: the surface's
    // output takes the rack input over the link, and the cell shows where
    // it comes from; untied, it goes.
    const int usb = program.Output().size();
    ASSERT_TRUE(probe.Call("QuickTieLineMatrix", "AssignForSquish",
                           {QByteArray::number(cSocket::LOC_VODAZUV_LOCAL), "0",
                            QByteArray::number(cSocket::LOC_SURFACE_USB), "0", "true"}));
    EXPECT_EQ(probe.LastAnswer(), "ok\ttrue");
    EXPECT_TRUE(program.WaitForOutput("tied from VodAzuv Input 1\t", WaitLimits::ConditionMs(), usb))
        << program.Output().mid(usb).right(3000).constData();
    const QByteArray tiedLine = program.Output().mid(usb);
    EXPECT_TRUE(tiedLine.contains("Tie-line patching matrix: USB")) << tiedLine.right(3000).constData();
    const int usbUntying = program.Output().size();
    ASSERT_TRUE(probe.Call("QuickTieLineMatrix", "AssignForSquish",
                           {QByteArray::number(cSocket::LOC_VODAZUV_LOCAL), "0",
                            QByteArray::number(cSocket::LOC_SURFACE_USB), "0", "false"}));
    EXPECT_TRUE(program.WaitForOutput(" untied\t", WaitLimits::ConditionMs(), usbUntying))
        << program.Output().mid(usbUntying).right(3000).constData();

    // Virtual sound check on at the rack: its button lights, the port and
    // the range lock; then the mode the case found comes back.
    finder.Send(softKeys, listener, cUISoftControlManager::P_GO_TO_BOOKMARK, Bookmark("IO/VirtualSoundcheck"));
    EXPECT_TRUE(probe.WaitFor(WIDGET, "TabIndex", "3"));
    EXPECT_TRUE(probe.WaitFor("virtualSoundCheckLoader", "visible", "true"));
    const QByteArray mode = probe.Get(WIDGET, MODE);
    ASSERT_FALSE(mode.isEmpty()) << probe.LastAnswer().constData();
    finder.Send(mapper, listener, M::P_VIRTUAL_SOUND_CHECK_MODE, {2});
    ASSERT_TRUE(CaughtUp());
    EXPECT_TRUE(ButtonsShow(probe, 2, WaitLimits::ConditionMs()));
    EXPECT_TRUE(probe.WaitFor("virtualSoundCheckLoader>rangeLockIcon", "visible", "true"));
    EXPECT_TRUE(probe.WaitFor("virtualSoundCheckLoader>portSelect", "enabled", "false"));
    finder.Send(mapper, listener, M::P_VIRTUAL_SOUND_CHECK_MODE, {UBYTE(mode.toInt())});
    ASSERT_TRUE(CaughtUp());
    EXPECT_TRUE(ButtonsShow(probe, mode.toInt(), WaitLimits::ConditionMs()));
    EXPECT_TRUE(probe.WaitFor("virtualSoundCheckLoader>rangeLockIcon", "visible", mode == "0" ? "false" : "true"));
}

// Online: the unit's mode, switched as a console does, reaches the screen.
inline void Online(const QHostAddress &rack, cProgramProbe &probe)
{
    namespace M = ChannelMapperProtocol;
    ModeFollows(
        [&](UBYTE mode) {
            return Online::SendAsAConsole(rack, M::OBJECT_NAME, M::P_VIRTUAL_SOUND_CHECK_MODE, {mode});
        },
        probe, ONLINE_LIMIT_MS);
}

// Back offline: the screen follows the editor's own rack again.
inline void BackOffline(quint16 port, cProgramProbe &probe)
{
    namespace M = ChannelMapperProtocol;
    cListeningPeer peer(port, LISTENER);
    cNameFinder &finder = peer.Finder();
    const UWORD mapper = finder.Find(UNIT + M::OBJECT_NAME);
    ASSERT_NE(mapper, INVALID_HANDLE);
    ModeFollows(
        [&](UBYTE mode) {
            finder.Send(mapper, peer.Listener(), M::P_VIRTUAL_SOUND_CHECK_MODE, {mode});
            return CaughtUp() ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "not dispatched";
        },
        probe, ONLINE_LIMIT_MS);
}

// No line of the boot and the steps is an error.
inline void NoError(const QByteArray &output)
{
    for (const QByteArray &line : output.split('\n'))
        EXPECT_FALSE(line.contains("ERROR")) << line.constData();
}
} // namespace ProgramIOScreenControls
} // namespace ProgramFixture
