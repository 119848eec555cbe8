// The running program's PEQ page graph as a second unit on loopback meets
// it: a band frequency sent to the graph is taken and not sent back, and a
// fixed-shelf type makes the real graph force the band's gain, which its
// driver finds on a tick and sends to the linked peer.
#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "AES-Standards/ValueConversions.h"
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
namespace ProgramPEQTouchTest
{
using namespace ProgramPeerMessages;
namespace P = PEQGraphWidgetProtocol;
constexpr UBYTE BANDS = 4;
} // namespace ProgramPEQTouchTest

// Boots its own program: the graph's driver leaves a synced link to the
// net-object base, so no reader can find the band's values to put back.
TEST_F(KalixVantorProgram, TheGraphForcesAFixedShelfGainAndItsDriverSendsItOnATick)
{
    using namespace ProgramPEQTouchTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::string peq = SCREEN + QString::asprintf(P::PEQ_NAME, "Channel").toStdString();
        // The channel PEQ page comes with its tab.
        ASSERT_TRUE(Open(finder, "Processing/PEQ", peq, INPUT_CHANNEL)) << program.Output().constData();

        constexpr const char *LISTENER = "Program PEQ Touch Listener";
        constexpr UWORD GAIN_SLOT = PARAMETER_BASE;
        constexpr UWORD FREQ_SLOT = PARAMETER_BASE + 1;
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 2);
        }
        ASSERT_TRUE(LinkedFromProgram(finder, OnProgram(peq), P::Gain(BANDS, 0), *listener, GAIN_SLOT, false));
        ASSERT_TRUE(LinkedFromProgram(finder, OnProgram(peq), P::Frequency(BANDS, 0), *listener, FREQ_SLOT, false));
        listener->Clear();

        // 1 kHz to the first band: taken, and over ten ticks never sent back.
        const UWORD kHz = FreqToUWORD(1000);
        ASSERT_TRUE(SendTo(finder, peq, P::Frequency(BANDS, 0), {UBYTE(kHz >> 8), UBYTE(kHz)}));
        QThread::msleep(400);
        EXPECT_TRUE(listener->ReceivedWithMethod(FREQ_SLOT).empty());

        // A low shelf at a fixed -9 dB: the graph forces the gain and the
        // driver's tick sends it, gain word 30464.
        ASSERT_TRUE(SendTo(finder, peq, P::Type(BANDS, 0), {6}));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            return Heard(*listener, GAIN_SLOT, {0x77, 0x00});
        }, WaitLimits::ConditionMs()))
            << "the forced gain never left the graph";

        {
            cSyscallPollLocker lock;
            listener.reset();
        }
    }
    EXPECT_TRUE(program.Stop());
}
} // namespace ProgramFixture
