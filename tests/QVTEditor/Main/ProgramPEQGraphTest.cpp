// The running program's PEQ page graph drivers, as a second unit on loopback
// meets them: a gain sent to a band is taken without coming back, a synced
// link made afterwards is left to the net-object base, which sends nothing,
// and the messages the drivers do not take are traced, not passed on.
#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QThread>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramPEQGraphTest
{
using namespace ProgramPeerMessages;
namespace P = PEQGraphWidgetProtocol;
constexpr UBYTE BANDS = 4;

// The channel page's graph registers its objects under the screen's prefix.
std::string GraphName(const char *format)
{
    return SCREEN + QString::asprintf(format, "Channel").toStdString();
}
} // namespace ProgramPEQGraphTest

TEST_F(KalixVantorProgram, APeerMovesAPEQGraphBandAndTheDriversTraceWhatTheyDoNotTake)
{
    using namespace ProgramPEQGraphTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::string peq = GraphName(P::PEQ_NAME);
        const std::string hpf = GraphName(P::HPF_NAME);
        const std::string lpf = GraphName(P::LPF_NAME);
        // The channel PEQ page comes with its tab.
        ASSERT_TRUE(Open(finder, "Processing/PEQ", peq, INPUT_CHANNEL)) << program.Output().constData();
        for (const std::string &name : {peq, hpf, lpf})
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(OnProgram(name)) != INVALID_HANDLE; }))
                << name;

        constexpr const char *ECHO = "Program PEQ Graph Echo Listener";
        constexpr const char *LATE = "Program PEQ Graph Late Listener";
        constexpr UWORD GAIN = PARAMETER_BASE;
        constexpr UWORD HPF_FREQUENCY = PARAMETER_BASE + 1;
        std::unique_ptr<cListener> echo;
        std::unique_ptr<cListener> late;
        {
            cSyscallPollLocker lock;
            echo = std::make_unique<cListener>(ECHO, 2);
            late = std::make_unique<cListener>(LATE, 2);
        }
        ASSERT_TRUE(LinkedFromProgram(finder, OnProgram(peq), P::Gain(BANDS, 1), *echo, GAIN, false));
        ASSERT_TRUE(LinkedFromProgram(finder, OnProgram(hpf), P::P_FILTER_FREQUENCY, *echo, HPF_FREQUENCY, false));
        echo->Clear();

        // +4.5 dB to band 2: the band takes it and nothing comes back.
        const std::vector<UBYTE> gain{0x84, 0x80};
        ASSERT_TRUE(SendTo(finder, peq, P::Gain(BANDS, 1), gain));
        ASSERT_TRUE(SendTo(finder, hpf, P::P_FILTER_FREQUENCY, {0x50, 0x00}));
        ASSERT_TRUE(SendTo(finder, hpf, P::P_HPF_SPARE, {1, 2, 3, 4}));
        // A synced link made now is the net-object base's: it traces that
        // it cannot sync and sends nothing, not the graph's copy of the band.
        {
            cSyscallPollLocker lock;
            RequestParameterLink(OnProgram(peq), P::Gain(BANDS, 1), LATE, GAIN, true, false);
        }
        EXPECT_TRUE(program.WaitForOutput(QByteArray("Object Name: \"") + peq.c_str() + "\" SourceMethod: 0x" +
                                              QByteArray::number(P::Gain(BANDS, 1), 16).toUpper(),
                                          WaitLimits::ConditionMs()))
            << "the synced link never reached the driver";
        // Ten ticks and more: a value the graph received is never sent back,
        // and the late link is told nothing.
        QThread::msleep(400);
        EXPECT_TRUE(echo->ReceivedWithMethod(GAIN).empty());
        EXPECT_TRUE(echo->ReceivedWithMethod(HPF_FREQUENCY).empty());
        EXPECT_TRUE(late->ReceivedWithMethod(GAIN).empty());

        // A Q type is only traced; a short gain is refused with a trace.
        ASSERT_TRUE(SendTo(finder, peq, P::QType(BANDS, 0), {1}));
        ASSERT_TRUE(SendTo(finder, peq, P::Gain(BANDS, 2), {0x80}));
        EXPECT_TRUE(program.WaitForOutput("PEQ Graph Driver QType. Handling NYI", WaitLimits::ConditionMs()));
        EXPECT_TRUE(
            program.WaitForOutput(QByteArray("too short for \"") + peq.c_str() + "\"", WaitLimits::ConditionMs()));
        {
            cSyscallPollLocker lock;
            echo.reset();
            late.reset();
        }
    }
    ASSERT_TRUE(program.Stop());
    // The high-pass driver's spare parameter is its own: no complaint of the
    // net-object base about it.
    const QByteArray hpf = GraphName(P::HPF_NAME).c_str();
    for (const QByteArray &line : program.Output().split('\n'))
        if (line.contains(hpf) && !line.contains("too short"))
            ADD_FAILURE() << line.constData();
}
} // namespace ProgramFixture
