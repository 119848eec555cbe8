// What the real program prints while it boots, and the links behind the
// lines a boot used to print: a second boot of a fresh home is clean, the
// surface's trims have the rack's lookup, and the surface's analyser
// controls answer and pass on what the screens send them.
#include "ProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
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

// Every line of `output` that holds "ERROR".
QList<QByteArray> ErrorLines(const QByteArray &output)
{
    QList<QByteArray> errors;
    for (const QByteArray &line : output.split('\n'))
        if (line.contains("ERROR"))
            errors.append(line);
    return errors;
}
} // namespace ProgramBootLogTestDetail

class KalixVantorBootLog : public KalixVantorProgram
{
protected:
    // One whole boot on this fixture's home: up, screens complete, a while
    // of what follows, then the desktop's ending. Everything printed goes
    // to `output`.
    ::testing::AssertionResult Boot(QByteArray &output)
    {
        QProcess *program = Start();
        if (!Running(program, output))
            return ::testing::AssertionFailure() << "did not boot: " << output.constData();
        if (!WaitForOutput(program, "UID Complete in:", output))
            return ::testing::AssertionFailure() << "the screens never completed: " << output.constData();
        QElapsedTimer watch;
        watch.start();
        while (watch.elapsed() < ProgramBootLogTestDetail::SETTLE_MS && program->state() == QProcess::Running)
        {
            program->waitForReadyRead(200);
            output += program->readAll();
        }
        return Stop(program, output);
    }
};

TEST_F(KalixVantorBootLog, ASecondBootOfAFreshHomePrintsNoErrorLine)
{
    // The first boot may say that it found its stores fresh.
    QByteArray first;
    ASSERT_TRUE(Boot(first));
    QByteArray second;
    ASSERT_TRUE(Boot(second));
    const QList<QByteArray> errors = ProgramBootLogTestDetail::ErrorLines(second);
    EXPECT_TRUE(errors.isEmpty()) << errors.size() << " error lines in the second boot:\n"
                                  << errors.join('\n').constData();
}

TEST_F(KalixVantorBootLog, TheSurfacesInputTrimsHaveTheRacksCoefficientLookup)
{
    // The surface's preamps set their trims while the surface is built.
    QByteArray output;
    ASSERT_TRUE(Boot(output));
    EXPECT_FALSE(output.contains("surface trim gain lookup")) << output.constData();
    EXPECT_FALSE(output.contains("No gain lookup")) << output.constData();
}

TEST_F(KalixVantorProgram, APeerReadsTheSurfacesRTASmoothingAndAChangeIsPassedOn)
{
    namespace P = RTAControlProtocol;
    constexpr const char *LISTENER = "Program Test RTA Control Listener";
    QProcess *program = Start();
    QByteArray output;
    ASSERT_TRUE(Running(program, output)) << output.constData();
    {
        cPeerUnit peer(mPort);
        std::unique_ptr<cNameFinder> finder;
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            finder = std::make_unique<cNameFinder>();
            listener = std::make_unique<cListener>(LISTENER, 1);
        }
        std::unique_ptr<cListener> state;
        ASSERT_TRUE(SurfaceReportsConnected(state)) << "the surface never reported the connected state";
        const std::string control = std::string("127.0.0.1/") + P::SURFACE_RTA_CONTROL_NAME;
        const UWORD handle = finder->Find(control);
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
        {
            cSyscallPollLocker lock;
            cJTNetMessage decay(2);
            decay.mConnectionId = finder->GetConnectionId();
            decay.mDestination = handle;
            decay.mSource = finder->GetHandle();
            decay.mMethod = P::P_RMS_DECAY_ALPHA + 1;
            decay.SetLength(2);
            decay.SetDataBufferUWORD(1152, 0);
            SyscallSendMessage(decay);
        }
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return heard(P::P_RMS_DECAY_ALPHA + 1, 1152); }))
            << "the new decay was not passed on";
        // Its status is the surface's own, version 1.
        listener->Clear();
        finder->AskForCurrentStore(handle, *listener);
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(M_REPLY_OK).empty(); }))
            << "no status";
        const std::vector<UBYTE> status = listener->ReceivedWithMethod(M_REPLY_OK).front().mPayload;
        ASSERT_EQ(status.size(), size_t(P::SURFACE_STATUS_LENGTH));
        EXPECT_EQ(status[0], P::SURFACE_RTA_CONTROL_VERSION_1);
        cSyscallPollLocker lock;
        listener.reset();
        finder.reset();
        state.reset();
    }
    EXPECT_TRUE(Stop(program, output));
}
} // namespace ProgramFixture
