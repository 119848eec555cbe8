// What the real program prints while it boots, and the links behind the
// lines a boot used to print: a second boot of a fresh home is clean, the
// surface's trims have the rack's lookup, and the surface's analyser
// controls answer and pass on what the screens send them.
#include "ProgramFixture.h"
#include "SharedTwoBootsFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <QList>
#include <memory>
#include <string>

namespace ProgramFixture
{
namespace ProgramBootLogTestDetail
{
// After its screens report complete the program still makes the screens'
// links and its drivers read their first values; this long a watch covers
// them on a loaded machine.
constexpr int SETTLE_MS = 6000;

// Every line of `output` that holds `text`.
QList<QByteArray> LinesWith(const QByteArray &output, const QByteArray &text)
{
    QList<QByteArray> lines;
    for (const QByteArray &line : output.split('\n'))
        if (line.contains(text))
            lines.append(line);
    return lines;
}
QList<QByteArray> ErrorLines(const QByteArray &output)
{
    return LinesWith(output, "ERROR");
}
// The first line of `output` that holds `text`; empty when none does.
QByteArray LineWith(const QByteArray &output, const QByteArray &text)
{
    return LinesWith(output, text).value(0);
}
} // namespace ProgramBootLogTestDetail

class KalixVantorBootLog : public KalixVantorProgram
{
protected:
    // One whole boot of `toRun` on this fixture's home: up, screens
    // complete, a while of what follows, then the desktop's ending.
    // Everything printed goes to `output`.
    ::testing::AssertionResult Boot(const sProgramToRun &toRun, QByteArray &output)
    {
        return BootToTheEnd(toRun, {"UID Complete in:"}, ProgramBootLogTestDetail::SETTLE_MS, output);
    }
};

TEST_F(SharedKalixVantorTwoBoots, ASecondBootOfAFreshHomePrintsNoErrorLine)
{
    // The first boot may say that it found its stores fresh.
    const QByteArray &second = BootOutput(2);
    const QList<QByteArray> errors = ProgramBootLogTestDetail::ErrorLines(second);
    EXPECT_TRUE(errors.isEmpty()) << errors.size() << " error lines in the second boot:\n"
                                  << errors.join('\n').constData();
}

TEST_F(SharedKalixVantorTwoBoots, TheSurfacesInputTrimsHaveTheRacksCoefficientLookup)
{
    // The surface's preamps set their trims while the surface is built.
    const QByteArray &output = BootOutput(1);
    EXPECT_FALSE(output.contains("surface trim gain lookup")) << output.constData();
    EXPECT_FALSE(output.contains("No gain lookup")) << output.constData();
}

// The program runs Qt's own event loop, which wakes once for many posted
// events.
TEST_F(SharedKalixVantorTwoBoots, TheProgramRunsQtsOwnEventLoop)
{
    const QByteArray &output = BootOutput(1);
    const QByteArray line = ProgramBootLogTestDetail::LineWith(output, "Event loop: ");
    ASSERT_FALSE(line.isEmpty()) << output.constData();
    EXPECT_FALSE(line.contains("Glib")) << line.constData();
}

// An environment that already chose an event loop keeps its choice.
TEST_F(KalixVantorBootLog, AnEnvironmentThatChoseGLibsEventLoopKeepsIt)
{
    QByteArray output;
    // Set but empty: Qt's way of asking for GLib's loop, where Qt has one.
    const QAbstractEventDispatcher *ours = QAbstractEventDispatcher::instance();
    if (ours == nullptr || !QByteArray(ours->metaObject()->className()).contains("Glib"))
        GTEST_SKIP() << "this Qt runs without GLib";
    sProgramToRun glib = KalixVantor();
    glib.mEnvironment.insert("QT_NO_GLIB", QString());
    ASSERT_TRUE(Boot(glib, output));
    EXPECT_TRUE(ProgramBootLogTestDetail::LineWith(output, "Event loop: ").contains("Glib")) << output.constData();
}

TEST_F(KalixVantorProgram, APeerReadsTheSurfacesRTASmoothingAndAChangeIsPassedOn)
{
    namespace P = RTAControlProtocol;
    constexpr const char *LISTENER = "Program Test RTA Control Listener";
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    std::unique_ptr<cListener> listener;
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>(LISTENER, 1);
    }
    std::unique_ptr<cListener> state;
    ASSERT_TRUE(SurfaceReportsConnected(state)) << "the surface never reported the connected state";
    const std::string control = std::string("127.0.0.1/") + P::SURFACE_RTA_CONTROL_NAME;
    const UWORD handle = finder.Find(control);
    ASSERT_NE(handle, INVALID_HANDLE);
    // The RMS decay of both analysers, as the PEQ page's links ask for it.
    {
        cSyscallPollLocker lock;
        for (UWORD parameter : {UWORD(P::P_RMS_DECAY_ALPHA), UWORD(P::P_RMS_DECAY_ALPHA + 1)})
            RequestParameterLink(control, parameter, LISTENER, parameter, true, false);
    }
    const auto heard = [&](UWORD parameter, UWORD value) {
        for (const sReceived &record : listener->ReceivedWithMethod(parameter))
            if (record.mPayload.size() == 2 && record.Word(0) == value)
                return true;
        return false;
    };
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return heard(P::P_RMS_DECAY_ALPHA, 256); }))
        << "RTA 1's decay was not answered";
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return heard(P::P_RMS_DECAY_ALPHA + 1, 256); }))
        << "RTA 2's decay was not answered";
    // A new decay for RTA 2, as the PEQ page sends it: kept and passed on.
    constexpr UWORD NEW_DECAY = 1152;
    finder.Send(handle, finder, P::P_RMS_DECAY_ALPHA + 1, {UBYTE(NEW_DECAY >> 8), UBYTE(NEW_DECAY)});
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return heard(P::P_RMS_DECAY_ALPHA + 1, NEW_DECAY); }))
        << "the new decay was not passed on";
    // Its status is the surface's own, version 1.
    listener->Clear();
    finder.AskForCurrentStore(handle, *listener);
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(M_REPLY_OK).empty(); }))
        << "no status";
    const std::vector<UBYTE> status = listener->ReceivedWithMethod(M_REPLY_OK).front().mPayload;
    ASSERT_EQ(status.size(), size_t(P::SURFACE_STATUS_LENGTH));
    EXPECT_EQ(status[0], P::SURFACE_RTA_CONTROL_VERSION_1);
    cSyscallPollLocker lock;
    listener.reset();
    state.reset();
}
} // namespace ProgramFixture
