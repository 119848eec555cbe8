// The running program's PEQ page graph as a second unit on loopback meets
// it: a band frequency sent to the graph is taken and not sent back, and a
// fixed-shelf type makes the real graph force the band's gain, which its
// driver finds on a tick and sends to the linked peer.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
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

TEST_F(SharedKalixVantorPages, TheGraphForcesAFixedShelfGainAndItsDriverSendsItOnATick)
{
    using namespace ProgramPEQTouchTest;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::string peq = SCREEN + QString::asprintf(P::PEQ_NAME, "Channel").toStdString();
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(OnProgram(peq)) != INVALID_HANDLE; })) << peq;

        // The first band as the case finds it, to be put back.
        const std::vector<UWORD> parameters = {P::Type(BANDS, 0), P::Frequency(BANDS, 0), P::Gain(BANDS, 0)};
        const auto held = [&] {
            std::vector<std::vector<UBYTE>> values;
            for (UWORD parameter : parameters)
                values.push_back(HeldValue(OnProgram(peq), parameter));
            return values;
        };
        const std::vector<std::vector<UBYTE>> found = held();
        for (const std::vector<UBYTE> &value : found)
            ASSERT_FALSE(value.empty()) << "the first band told nothing";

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
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            return HeldValue(OnProgram(peq), P::Frequency(BANDS, 0)) == std::vector<UBYTE>{UBYTE(kHz >> 8), UBYTE(kHz)};
        })) << "the band never took the frequency";
        QThread::msleep(400);
        EXPECT_TRUE(listener->ReceivedWithMethod(FREQ_SLOT).empty());

        // A low shelf at a fixed -9 dB: the graph forces the gain and the
        // driver's tick sends it, gain word 30464.
        ASSERT_TRUE(SendTo(finder, peq, P::Type(BANDS, 0), {6}));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            return Heard(*listener, GAIN_SLOT, {0x77, 0x00});
        }, WaitLimits::ConditionMs()))
            << "the forced gain never left the graph";

        // The band's type, frequency and gain as they were.
        for (size_t k = 0; k < parameters.size(); ++k)
            ASSERT_TRUE(SendTo(finder, peq, parameters[k], found[k]));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return held() == found; })) << "the first band was not put back";
        {
            cSyscallPollLocker lock;
            listener.reset();
        }
    }
}
} // namespace ProgramFixture
