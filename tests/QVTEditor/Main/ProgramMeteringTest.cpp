// The running program's meters as a second unit on loopback meets them:
// the rack's "Metering Sources" and "RirizOdu Metering Repeater" and the
// user interface's "Metering Repeater", each with its number of
// parameters; the sources publish once switched on, the rack's repeater
// (linked at start) repeats them, and the user interface's repeater answers
// its status.
#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramMeteringTest
{
using namespace ProgramPeerMessages;
constexpr const char *LISTENER = "Program Metering Test Listener";
constexpr UWORD LISTENER_PARAMETERS = 16;
// The listener's parameters: the seven blocks, then one rack repeater point.
constexpr UWORD REPEATED_POINT = PARAMETER_BASE + MeteringProtocol::NUMBER_OF_BLOCKS;

// The program refuses a link to the parameter after its last one, naming
// its count: "... mNumberOfParameters: <count>".
QByteArray CountTrace(const char *name, int count)
{
    return ParameterOutOfRangeTrace(name, count) + QByteArray::number(count);
}
} // namespace ProgramMeteringTest

TEST_F(SharedKalixVantorPages, TheMeteringObjectsArePresentPublishAndAnswer)
{
    using namespace ProgramMeteringTest;
    using namespace MeteringProtocol;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> state;
        ASSERT_TRUE(SurfaceReportsConnected(state)) << "the surface never came up";
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, LISTENER_PARAMETERS);
        }
        for (const char *name : {METERING_SOURCES_NAME, RACK_METERING_REPEATER_NAME, METERING_REPEATER_NAME})
            ASSERT_NE(finder.Find(OnProgram(name)), INVALID_HANDLE) << name;

        // Each object's last parameter links; the next one is refused with
        // the object's count.
        struct sCount
        {
            const char *mName;
            UWORD mParameters;
        };
        const sCount counts[] = {{METERING_SOURCES_NAME, METERING_SOURCES_PARAMETERS},
                                 {RACK_METERING_REPEATER_NAME, REPEATER_PARAMETERS},
                                 {METERING_REPEATER_NAME, TOUCH_SCREEN_REPEATER_PARAMETERS}};
        std::vector<int> refusedBefore;
        for (const sCount &count : counts)
            refusedBefore.push_back(Printed(CountTrace(count.mName, count.mParameters)));
        {
            cSyscallPollLocker lock;
            for (const sCount &count : counts)
            {
                RequestOptionalParameterLink(OnProgram(count.mName), UWORD(PARAMETER_BASE + count.mParameters - 1),
                                             LISTENER, PARAMETER_BASE + 15, 0, false);
                RequestOptionalParameterLink(OnProgram(count.mName), UWORD(PARAMETER_BASE + count.mParameters),
                                             LISTENER, PARAMETER_BASE + 15, 0, false);
            }
        }
        for (size_t c = 0; c < std::size(counts); ++c)
        {
            const sCount &count = counts[c];
            const QByteArray expected = CountTrace(count.mName, count.mParameters);
            EXPECT_TRUE(PrintedAgain(expected, refusedBefore[c])) << expected.constData();
            EXPECT_TRUE(NeverPrinted(CountTrace(count.mName, count.mParameters - 1)));
        }

        // The user interface's repeater answers its status: version 1 and
        // the default ballistics, or what a show stored.
        ASSERT_NE(finder.Find(OnProgram(METERING_REPEATER_NAME)), INVALID_HANDLE);
        finder.AskForCurrentStore(finder.Find(OnProgram(METERING_REPEATER_NAME)), *listener);
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(M_REPLY_OK).empty(); }));
        EXPECT_EQ(listener->ReceivedWithMethod(M_REPLY_OK).front().mPayload,
                  (std::vector<UBYTE>{0x01, 0xA8, 0x00, 0x7E, 0x80, 0x00, 0x19}));

        // Nothing publishes until a peer switches the sources on; then every
        // tick brings the seven blocks, every meter without signal, and the
        // rack's repeater, linked at start, repeats them per meter point.
        {
            cSyscallPollLocker lock;
            for (int b = 0; b < NUMBER_OF_BLOCKS; ++b)
                RequestParameterLink(OnProgram(METERING_SOURCES_NAME), UWORD(SOURCES_P_FIRST_BLOCK + b), LISTENER,
                                     UWORD(PARAMETER_BASE + b), false, false);
            RequestParameterLink(OnProgram(RACK_METERING_REPEATER_NAME), FIRST_INPUT_POINT + 4 * INPUTS + 3,
                                 LISTENER, REPEATED_POINT, false, false);
        }
        QThread::msleep(300);
        EXPECT_TRUE(listener->ReceivedWithMethod(PARAMETER_BASE).empty()) << "publishing is off at start";
        ASSERT_TRUE(SendTo(finder, METERING_SOURCES_NAME, SOURCES_P_PUBLISH, {1}, finder));
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            return listener->ReceivedWithMethod(PARAMETER_BASE + NUMBER_OF_BLOCKS - 1).size() >= 2 &&
                   !listener->ReceivedWithMethod(REPEATED_POINT).empty();
        }));
        ASSERT_TRUE(SendTo(finder, METERING_SOURCES_NAME, SOURCES_P_PUBLISH, {0}, finder));
        for (int b = 0; b < NUMBER_OF_BLOCKS; ++b)
        {
            const std::vector<sReceived> blocks = listener->ReceivedWithMethod(UWORD(PARAMETER_BASE + b));
            ASSERT_FALSE(blocks.empty()) << b;
            ASSERT_EQ(blocks.front().mPayload.size(), size_t(BlockLength(b))) << b;
            for (size_t i = 0; i < blocks.front().mPayload.size(); i += 2)
                ASSERT_EQ(blocks.front().Word(int(i)), 0x8001) << b << " " << i;
        }
        EXPECT_EQ(listener->ReceivedWithMethod(REPEATED_POINT).front().mPayload,
                  (std::vector<UBYTE>{0x80, 0x01, 0x80, 0x01}));
        // Publishing is off again, as the case found it: once the program
        // has dealt with the switch, no tick brings a block.
        ASSERT_TRUE(CaughtUp());
        listener->Clear();
        ASSERT_TRUE(CaughtUp());
        for (int b = 0; b < NUMBER_OF_BLOCKS; ++b)
            EXPECT_TRUE(listener->ReceivedWithMethod(UWORD(PARAMETER_BASE + b)).empty()) << "still publishing " << b;
        {
            cSyscallPollLocker lock;
            listener.reset();
            state.reset();
        }
    }
}

// A peer sets the user interface's repeater's ballistics as the metering
// screens do; the program keeps them in the surface's storage and the next
// start in the same home answers with them.
// The first boot of the home sets the ballistics, the second reads them.
TEST_F(SharedKalixVantorEachBoot, TheRepeatersBallisticsSurviveARestart)
{
    using namespace ProgramMeteringTest;
    using namespace MeteringProtocol;
    SCOPED_TRACE(Boot());
    std::vector<UBYTE> status;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> state;
        ASSERT_TRUE(SurfaceReportsConnected(state)) << "the surface never came up";
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, LISTENER_PARAMETERS);
        }
        const UWORD repeater = finder.Find(OnProgram(METERING_REPEATER_NAME));
        ASSERT_NE(repeater, INVALID_HANDLE);
        if (Boot() == 1)
        {
            // Decay -6 dB per update, hold 7 updates.
            ASSERT_TRUE(SendTo(finder, METERING_REPEATER_NAME, P_DECAY_STEP, {0x7A, 0x00}, finder));
            ASSERT_TRUE(SendTo(finder, METERING_REPEATER_NAME, P_HOLD_TIME, {0x00, 0x07}, finder));
        }
        finder.AskForCurrentStore(repeater, *listener);
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(M_REPLY_OK).empty(); }));
        status = listener->ReceivedWithMethod(M_REPLY_OK).front().mPayload;
        {
            cSyscallPollLocker lock;
            listener.reset();
            state.reset();
        }
    }
    const std::vector<UBYTE> set = {0x01, 0xA8, 0x00, 0x7A, 0x00, 0x00, 0x07};
    EXPECT_EQ(status, set) << (Boot() == 2 ? "the second start lost the ballistics" : "");
}
} // namespace ProgramFixture
