// The running program's two analysers, as a second unit on loopback meets
// them: the rack's "RTA Control Manager" and the surface's "Surface RTA
// Control" exist with their fresh-store statuses, the surface hands a
// followed selection on to the rack, which patches and announces it, the
// metering sources' frames come out of the rack's control as processed
// data and sonogram frames, and the settings of both survive a restart.
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramAnalysersTest
{
namespace P = RTAControlProtocol;
using tBytes = std::vector<UBYTE>;
constexpr const char *LISTENER = "Program Test Analyser Listener";

std::string OnProgram(const char *name) { return std::string("127.0.0.1/") + name; }

tBytes RackFreshStatus()
{
    return {0x00, 0x00, 0xFF, 0x00, 0x00, 0x08, 0x00, 0x01, 0x00, 0x00, 0x01, 0x08, 0x00, 0x01, 0x01, 0x00,
            0x20, 0x80, 0x04, 0x80, 0x08, 0xAF, 0x00, 0x00, 0x20, 0x80, 0x04, 0x80, 0x08, 0xAF, 0x00};
}

tBytes SurfaceFreshStatus()
{
    return {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x44, 0x00, 0x92, 0x00, 0x8A, 0x00, 0x44, 0x00,
            0x92, 0x00, 0x00, 0x46, 0x01, 0x01, 0x00, 0x00, 0xFF, 0xFF, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01};
}

// The peer's listener, made and dropped under the dispatch lock.
struct sListener
{
    sListener()
    {
        cSyscallPollLocker lock;
        mListener = std::make_unique<cListener>(LISTENER, 4);
    }
    ~sListener()
    {
        cSyscallPollLocker lock;
        mListener.reset();
    }
    cListener *operator->() const { return mListener.get(); }
    std::unique_ptr<cListener> mListener;
};

// The status `object` answers the store request with, or {0xEE}.
tBytes StatusOf(cNameFinder &finder, const sListener &listener, const char *object)
{
    const UWORD handle = finder.Find(OnProgram(object));
    if (handle == INVALID_HANDLE)
        return {0xEE};
    listener->Clear();
    finder.AskForCurrentStore(handle, *listener.mListener);
    if (!cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(M_REPLY_OK).empty(); }))
        return {0xEE};
    return listener->ReceivedWithMethod(M_REPLY_OK).front().mPayload;
}

bool Link(const char *object, UWORD parameter, UWORD listenerParameter)
{
    cSyscallPollLocker lock;
    return RequestParameterLink(OnProgram(object), parameter, LISTENER, listenerParameter, true, false);
}

// The surface's second stage has taken its store and linked it to the
// rack's control: its mirror of the rack's RMS decay holds the rack's own
// default, 0x0480, in place of its stand-in value.
bool SurfaceLinkedToRack(const sListener &listener);

// The last payload heard on `method` equals `expected`, within the limit.
bool HearsLast(const sListener &listener, UWORD method, const tBytes &expected, int limitMs = WaitLimits::ConditionMs())
{
    return cPeerUnit::WaitUntil(
        [&] {
            const std::vector<sReceived> heard = listener->ReceivedWithMethod(method);
            return !heard.empty() && heard.back().mPayload == expected;
        },
        limitMs);
}
bool SurfaceLinkedToRack(const sListener &listener)
{
    constexpr UWORD HEARD = PARAMETER_BASE + 3;
    if (!Link(RTAControlProtocol::SURFACE_RTA_CONTROL_NAME, RTAControlProtocol::P_RMS_DECAY_ALPHA, HEARD))
        return false;
    // The mirror passes the rack's value on when the rack's link lands.
    return HearsLast(listener, HEARD, {0x04, 0x80});
}
} // namespace ProgramAnalysersTest

// Both analyser controls answer a fresh store's statuses; the rack's second
// analyser measures main 0; a selection the surface follows reaches the
// rack, which measures it and says so.
TEST_F(KalixVantorProgram, TheAnalyserControlsAnswerFreshStatusesAndASelectionTheSurfaceFollowsReachesTheRack)
{
    namespace A = ProgramAnalysersTest;
    namespace P = RTAControlProtocol;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        A::sListener listener;
        ASSERT_TRUE(A::SurfaceLinkedToRack(listener)) << "the surface never linked to the rack's control";
        EXPECT_EQ(A::StatusOf(finder, listener, P::RACK_RTA_CONTROL_NAME), A::RackFreshStatus());
        EXPECT_EQ(A::StatusOf(finder, listener, P::SURFACE_RTA_CONTROL_NAME), A::SurfaceFreshStatus());

        // The rack's analysers measure what they are patched to.
        ASSERT_TRUE(A::Link(P::RACK_RTA_CONTROL_NAME, P::P_CURRENT_CHANNEL_SOURCE, PARAMETER_BASE));
        ASSERT_TRUE(A::Link(P::RACK_RTA_CONTROL_NAME, P::P_CURRENT_CHANNEL_SOURCE + 1, PARAMETER_BASE + 1));
        EXPECT_TRUE(A::HearsLast(listener, PARAMETER_BASE, {0, 0})) << "RTA 1 follows, nothing is selected";
        EXPECT_TRUE(A::HearsLast(listener, PARAMETER_BASE + 1, {8, 0})) << "RTA 2 is locked to main 0";

        // Following on, then input 5 selected on the surface's channel
        // selector: the surface's links carry it to the rack.
        const UWORD surface = finder.Find(A::OnProgram(P::SURFACE_RTA_CONTROL_NAME));
        ASSERT_NE(surface, INVALID_HANDLE);
        finder.Send(surface, *listener.mListener, P::P_FOLLOW_ENABLE, {1});
        const UWORD selector = finder.Find(A::OnProgram(ChannelSelectorProtocol::LITE_OBJECT_NAME));
        ASSERT_NE(selector, INVALID_HANDLE);
        finder.Send(selector, *listener.mListener, ChannelSelectorProtocol::PARAM_CHANNEL_SELECT, {1, 4, 4});
        EXPECT_TRUE(A::HearsLast(listener, PARAMETER_BASE, {1, 4})) << "the rack never measured input 5";
        // The surface mirrors the rack's answer for the screens.
        ASSERT_TRUE(A::Link(P::SURFACE_RTA_CONTROL_NAME, P::P_CURRENT_CHANNEL_SOURCE, PARAMETER_BASE + 2));
        EXPECT_TRUE(A::HearsLast(listener, PARAMETER_BASE + 2, {1, 4}));
    }
    EXPECT_TRUE(program.Stop());
}

// Once the metering sources publish, every tick hands the analysers' raw
// frames to the rack's control, which sends its processed data and then
// its sonogram frame; the rack's metering repeater passes both on. The
// sources publish only while the case has them do so: no frame comes
// before, nor once they are off again.
TEST_F(SharedKalixVantorEastArea, TheMeteringSourcesFramesComeOutOfTheRacksAnalyserControlAndItsRepeater)
{
    namespace A = ProgramAnalysersTest;
    namespace P = RTAControlProtocol;
    // Longer than many of the rack's ticks.
    constexpr int QUIET_MS = 1500;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        A::sListener listener;
        ASSERT_TRUE(A::Link(P::RACK_RTA_CONTROL_NAME, P::P_METER_DATA, PARAMETER_BASE));
        ASSERT_TRUE(A::Link(P::RACK_RTA_CONTROL_NAME, P::P_SONOGRAM_FRAME, PARAMETER_BASE + 1));
        ASSERT_TRUE(A::Link(MeteringProtocol::RACK_METERING_REPEATER_NAME, MeteringProtocol::P_SONOGRAM_DATA,
                            PARAMETER_BASE + 2));
        const UWORD sources = finder.Find(A::OnProgram(MeteringProtocol::METERING_SOURCES_NAME));
        ASSERT_NE(sources, INVALID_HANDLE);
        ASSERT_TRUE(CaughtUp());
        Program().ReadFor(QUIET_MS);
        ASSERT_TRUE(listener->ReceivedWithMethod(PARAMETER_BASE + 1).empty()) << "the sources published already";
        finder.Send(sources, *listener.mListener, PARAMETER_BASE, {1});
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            return listener->ReceivedWithMethod(PARAMETER_BASE + 1).size() >= 3 &&
                   !listener->ReceivedWithMethod(PARAMETER_BASE + 2).empty();
        })) << "no sonogram frames";
        const std::vector<sReceived> meter = listener->ReceivedWithMethod(PARAMETER_BASE);
        const std::vector<sReceived> sonogram = listener->ReceivedWithMethod(PARAMETER_BASE + 1);
        ASSERT_FALSE(meter.empty());
        EXPECT_EQ(meter.front().mPayload.size(), size_t(P::METER_DATA_LENGTH));
        EXPECT_EQ(sonogram.front().mPayload.size(), size_t(P::SONOGRAM_FRAME_LENGTH));
        EXPECT_EQ(listener->ReceivedWithMethod(PARAMETER_BASE + 2).front().mPayload.size(),
                  size_t(P::SONOGRAM_FRAME_LENGTH));
        // The keys of the combined data: RTA 1 none, RTA 2 main 0.
        EXPECT_EQ(A::tBytes(meter.front().mPayload.begin(), meter.front().mPayload.begin() + 5),
                  (A::tBytes{0, 0, 0, 8, 0}));
        finder.Send(sources, *listener.mListener, PARAMETER_BASE, {0});
        // Off again: what was on its way has come, and then nothing more.
        ASSERT_TRUE(CaughtUp());
        Program().ReadFor(QUIET_MS);
        ASSERT_TRUE(CaughtUp());
        const size_t frames = listener->ReceivedWithMethod(PARAMETER_BASE + 1).size();
        Program().ReadFor(QUIET_MS);
        EXPECT_EQ(listener->ReceivedWithMethod(PARAMETER_BASE + 1).size(), frames) << "the sources kept publishing";
    }
}

// Linking, a peak decay and a follow switch, set by a peer on the first
// boot of a home, are still there on the second, and neither boot traces an
// error of its own.
TEST_F(SharedKalixVantorEachBoot, TheAnalysersSettingsSurviveARestart)
{
    namespace A = ProgramAnalysersTest;
    namespace P = RTAControlProtocol;
    SCOPED_TRACE(Boot());
    A::tBytes rack = A::RackFreshStatus();
    A::tBytes surface = A::SurfaceFreshStatus();
    rack[1] = 1;
    rack[2] = 1;
    rack[28] = 0x09; // RTA 2's peak decay
    rack[29] = 0x00;
    surface[1] = 1;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        A::sListener listener;
        ASSERT_TRUE(A::SurfaceLinkedToRack(listener)) << "the surface never linked to the rack's control";
        if (Boot() == 1)
        {
            const UWORD control = finder.Find(A::OnProgram(P::RACK_RTA_CONTROL_NAME));
            const UWORD surfaceControl = finder.Find(A::OnProgram(P::SURFACE_RTA_CONTROL_NAME));
            ASSERT_NE(control, INVALID_HANDLE);
            ASSERT_NE(surfaceControl, INVALID_HANDLE);
            // The peak decay: the PEQ page derives the RMS decay from the
            // RMS attack whenever the attack arrives, so only the first two
            // are the rack's own to keep.
            finder.Send(control, *listener.mListener, P::P_PEAK_ALPHA + 1, {0x09, 0x00});
            finder.Send(control, *listener.mListener, P::P_CONTROLS_LINKED, {1, 1});
            // RTA 1's follow: RTA 2 is locked, and a locked analyser's
            // follow goes off when the rack's source arrives.
            finder.Send(surfaceControl, *listener.mListener, P::P_FOLLOW_ENABLE, {1});
            EXPECT_TRUE(
                cPeerUnit::WaitUntil([&] { return A::StatusOf(finder, listener, P::RACK_RTA_CONTROL_NAME) == rack; }));
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return A::StatusOf(finder, listener, P::SURFACE_RTA_CONTROL_NAME) == surface; }));
        }
        else
        {
            EXPECT_EQ(A::StatusOf(finder, listener, P::RACK_RTA_CONTROL_NAME), rack);
            EXPECT_EQ(A::StatusOf(finder, listener, P::SURFACE_RTA_CONTROL_NAME), surface);
        }
    }
    for (const char *text : {"RTA", "not wired: sonogram", "analyser patching", "Sonogram"})
        EXPECT_TRUE(NeverPrinted({"ERROR", text}));
}
} // namespace ProgramFixture
