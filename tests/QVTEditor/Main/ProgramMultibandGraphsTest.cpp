// The graphs' meter objects of a multiband dynamics unit's page in the
// running program: once input 1's insert A holds unit 1 and the insert page
// shows it, a second unit finds the dynamic-EQ graph's and the compressor
// graph's band meter objects by name, feeds them band meters as the
// metering repeater does, and a short message to each is dropped with a
// trace while the program carries on and ends cleanly.
#include "ProgramDynamicsPage.h"

#include "JTNet/Core/Syscall.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramMultibandGraphsTest
{
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *LISTENER = "Program Test Multiband Graphs Listener";
} // namespace ProgramMultibandGraphsTest

TEST_F(KalixVantorProgram, BothGraphsMeterObjectsTakeBandMetersAndDropAShortOne)
{
    using namespace ProgramMultibandGraphsTest;
    namespace D = DynamicsUnitProtocol;
    namespace F = DynamicsFormProtocol;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    const std::string form = F::FormName("Insert A", 0);
    const std::string meters = F::Named(F::DYN_EQ_METER_OBJECT_FORMAT, form.c_str());
    const std::string reductions = F::Named(F::MBC_METER_OBJECT_FORMAT, form.c_str());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(PEER + D::ClientName(0)));
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 1);
        }
        // Unit 1 in input 1's insert A, and input 1 selected once.
        const bool shown = ProgramDynamicsPage::ShowUnitOnesPage(finder, *listener);
        ASSERT_TRUE(shown) << "input 1's insert A page never showed unit 1's graphs";
        for (const std::string &name : {meters, reductions})
        {
            ASSERT_TRUE(finder.Appears(PEER + name));
            const UWORD graph = finder.Find(PEER + name);
            // Three rounds of band meters, cuts and boosts, then a short one.
            for (int round = 0; round < 3; ++round)
                for (int band = 0; band < F::BANDS; ++band)
                {
                    const UWORD word = UWORD(SWORD(-4608 + (band - 2) * 512 * (round + 1)));
                    finder.Send(graph, *listener, UWORD(F::M_BAND_METER + band), {UBYTE(word >> 8), UBYTE(word)});
                }
            finder.Send(graph, *listener, UWORD(F::M_BAND_METER + 2), {0x12});
            EXPECT_TRUE(program.WaitForOutput(QByteArray::fromStdString(name + ": band meter 2 of 1 bytes dropped"),
                                              WaitLimits::ConditionMs()));
        }
        // The program still answers by name.
        EXPECT_TRUE(finder.Appears(PEER + F::Named(F::DYN_EQ_THRESHOLD_METER_FORMAT, form.c_str(), 2)));
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(program.Stop());
    EXPECT_EQ(program.Output().count("bytes dropped"), 2);
}

} // namespace ProgramFixture
