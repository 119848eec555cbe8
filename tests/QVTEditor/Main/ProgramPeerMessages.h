// What a program case's second unit says to the running program, and what
// it hears back: a message to one of the program's objects by name, an
// object's current store, a soft
// key's bookmark press, a page opened by one press and a wait until one of
// its objects is there or the probe in the window sees it shown, and the
// trace the
// program prints for a value too short for a parameter. The names it takes
// are the program's own, without the unit:
//
//     ASSERT_TRUE(Open(finder, "Processing/Gate", Named(P::PROCESSING_GRAPH), INPUT_CHANNEL));
//     ASSERT_TRUE(SendTo(finder, S::LITE_OBJECT_NAME, S::PARAM_GATE_IN, {1}));
#pragma once

#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramPeerMessages
{
// The program's unit, as the peer's finder names it.
inline constexpr char PEER[] = "127.0.0.1/";
// The editor's unified touch screen names its controls and drivers after
// itself.
inline constexpr char SCREEN[] = "Un ";

// `name` of the screen, without the unit.
inline std::string Named(const std::string &name)
{
    return SCREEN + name;
}

// The program's object `name`, as the finder looks it up.
inline std::string OnProgram(const std::string &name)
{
    return PEER + name;
}

// The screen's object `name`, as the finder looks it up.
inline std::string OnScreen(const std::string &name)
{
    return OnProgram(Named(name));
}

// How long SendTo looks for its object. A search is answered at once on
// loopback, found or not; an object the program makes once its units have
// answered (the channel selector's lite, a page's driver) may not be there
// yet, so a case that meets it early looks again until it is.
enum class eLookUp
{
    ONCE,
    UNTIL_THERE
};

// Sends `payload` as `method` to the program's object `name`, from `source`
// of this unit (which hears any answer). A failure when the object is not
// found.
inline ::testing::AssertionResult SendTo(cNameFinder &finder, const std::string &name, UWORD method,
                                         const std::vector<UBYTE> &payload, const cNetObject &source,
                                         eLookUp lookUp = eLookUp::ONCE)
{
    UWORD handle = INVALID_HANDLE;
    if (lookUp == eLookUp::ONCE)
        handle = finder.Find(OnProgram(name));
    else
        cPeerUnit::WaitUntil([&] { return (handle = finder.Find(OnProgram(name))) != INVALID_HANDLE; },
                             WaitLimits::ConditionMs());
    if (handle == INVALID_HANDLE)
        return ::testing::AssertionFailure() << name << " not found";
    finder.Send(handle, source, method, payload);
    return ::testing::AssertionSuccess();
}

// The same, from the finder itself.
inline ::testing::AssertionResult SendTo(cNameFinder &finder, const std::string &name, UWORD method,
                                         const std::vector<UBYTE> &payload, eLookUp lookUp = eLookUp::ONCE)
{
    return SendTo(finder, name, method, payload, finder, lookUp);
}

// A bookmark key's press: soft key 0, then the strip the page opens on
// (the first channel of `strip`, or none), then the page.
inline std::vector<UBYTE> GoToBookmark(const char *path, eChannelStripType strip = NO_CHANNEL_STRIP)
{
    const UBYTE withChannel = strip == NO_CHANNEL_STRIP ? 0 : 1;
    std::vector<UBYTE> payload{0, 0, UBYTE(strip), 0, withChannel};
    payload.insert(payload.end(), path, path + std::strlen(path) + 1);
    return payload;
}

// Presses a bookmark key (`press`, as GoToBookmark makes it) once, as from
// `from`, and waits until `shown(limitMs)` holds, a wait of at most the
// shared limit: the screen takes a press that comes before it is built
// once it is. A failure names `what` as what never came.
inline ::testing::AssertionResult PressBookmark(cNameFinder &finder, const cNetObject &from,
                                                const std::vector<UBYTE> &press,
                                                const std::function<bool(int)> &shown, const std::string &what)
{
    const std::string softKeys = cUISoftControlManager::OBJECT_NAME;
    if (!cPeerUnit::WaitUntil([&] { return finder.Find(OnProgram(softKeys)) != INVALID_HANDLE; }))
        return ::testing::AssertionFailure() << "the touch screen's soft key manager never came";
    if (!SendTo(finder, softKeys, cUISoftControlManager::P_GO_TO_BOOKMARK, press, from))
        return ::testing::AssertionFailure() << "no soft key manager";
    if (shown(WaitLimits::ConditionMs()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " never came";
}

// For PressBookmark: a wait of at most the given time until `path`
// ("host/name") is on its unit.
inline std::function<bool(int)> Comes(cNameFinder &finder, const std::string &path)
{
    return [&finder, path](int ms) {
        return cPeerUnit::WaitUntil([&] { return finder.Find(path) != INVALID_HANDLE; }, ms);
    };
}

// Presses the bookmark of `path` once and waits until the screen's
// `object` appears.
inline ::testing::AssertionResult Open(cNameFinder &finder, const char *path, const std::string &object,
                                       eChannelStripType strip = NO_CHANNEL_STRIP)
{
    ::testing::AssertionResult opened =
        PressBookmark(finder, finder, GoToBookmark(path, strip), Comes(finder, OnProgram(object)), object);
    if (!opened)
        opened << " after " << path;
    return opened;
}

// Presses the bookmark of `path` once, as from `from`, and waits until the
// probe in the window sees `page` shown. A page of no channel that an earlier
// case of the same boot left shown is not pressed for: pressing the key of
// the page shown goes back to where the key was pressed from.
inline ::testing::AssertionResult ShowPage(cNameFinder &finder, const cNetObject &from, cProgramProbe &probe,
                                           const char *path, const QByteArray &page,
                                           eChannelStripType strip = NO_CHANNEL_STRIP)
{
    if (strip == NO_CHANNEL_STRIP && probe.Get(page, "visible") == "true")
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult shown = PressBookmark(
        finder, from, GoToBookmark(path, strip),
        [&](int ms) { return bool(probe.WaitFor(page, "visible", "true", ms)); }, page.toStdString());
    if (!shown)
        shown << " after " << path << ": " << probe.LastAnswer().constData();
    return shown;
}

// Whether `listener` heard `payload` on `method`.
inline bool Heard(cListener &listener, UWORD method, const std::vector<UBYTE> &payload)
{
    for (const sReceived &received : listener.ReceivedWithMethod(method))
        if (received.mPayload == payload)
            return true;
    return false;
}

// The current store that `name`, as the finder looks it up, answers
// `listener` with; empty when it is not found or never answers.
inline std::vector<UBYTE> CurrentStoreOf(cNameFinder &finder, cListener &listener, const std::string &name)
{
    const UWORD handle = finder.Find(name);
    if (handle == INVALID_HANDLE)
        return {};
    listener.Clear();
    finder.AskForCurrentStore(handle, listener);
    if (!cPeerUnit::WaitUntil([&] { return !listener.ReceivedWithMethod(M_REPLY_OK).empty(); }))
        return {};
    return listener.ReceivedWithMethod(M_REPLY_OK).front().mPayload;
}

// Links a listener of this unit called `listenerName`, made on the first
// call, to `parameter` of the program's `name` with sync, and waits for a
// value equal to `expected`.
inline ::testing::AssertionResult Hears(std::unique_ptr<cListener> &listener, const std::string &name, UWORD parameter,
                                        const std::vector<UBYTE> &expected, const char *listenerName)
{
    {
        cSyscallPollLocker lock;
        if (!listener)
        {
            listener = std::make_unique<cListener>(listenerName, 1);
            RequestParameterLink(OnProgram(name), parameter, listenerName, PARAMETER_BASE, true, false);
        }
    }
    if (cPeerUnit::WaitUntil([&] { return Heard(*listener, PARAMETER_BASE, expected); }, WaitLimits::ConditionMs()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << " never told the " << expected.size() << " bytes expected";
}

// The trace of the program's object `name` refusing `method` whose value is
// too short for it.
inline QByteArray TooShort(UWORD method, const std::string &name)
{
    return QString::asprintf("Message 0x%X too short for \"%s\"", unsigned(method), name.c_str()).toLatin1();
}
} // namespace ProgramPeerMessages
} // namespace ProgramFixture
