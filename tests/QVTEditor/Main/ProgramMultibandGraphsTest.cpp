// The graphs' meter objects of a multiband dynamics unit's page in the
// running program: once input 1's insert A holds unit 1 and the insert page
// shows it, a second unit finds the dynamic-EQ graph's and the compressor
// graph's band meter objects by name, feeds them band meters as the
// metering repeater does, and a short message to each is dropped with a
// trace while the program carries on and ends cleanly.
#include "ProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/DynamicsFormProtocol.h"
#include "QVTCommon/Protocol/DynamicsUnitProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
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

// The channel mapper's patch table with one entry patched.
std::vector<UBYTE> OnePatched(int count, int index, eAudioSourceType type, UWORD number)
{
    std::vector<UBYTE> table;
    for (int n = 0; n < count; ++n)
    {
        const bool patched = n == index;
        table.insert(table.end(), {UBYTE(patched ? type : SOURCE_MUTED_CHANNEL), UBYTE(patched ? number >> 8 : 0),
                                   UBYTE(patched ? number & 0xFF : 0)});
    }
    return table;
}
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
        const UWORD mapper = finder.Find(PEER + std::string(ChannelMapperProtocol::OBJECT_NAME));
        ASSERT_NE(mapper, INVALID_HANDLE);
        finder.Send(mapper, *listener, ChannelMapperProtocol::P_DYNAMICS_UNIT_PATCH,
                    OnePatched(D::NUMBER_OF_UNITS, 0, SOURCE_INPUT_INSERT_SEND_1, 0));
        finder.Send(mapper, *listener, ChannelMapperProtocol::P_INPUT_INSERT_RETURN_1_PATCH,
                    OnePatched(128, 0, SOURCE_DYNAMICS_UNIT, 0));
        ASSERT_TRUE(finder.Appears(PEER + std::string(cUIChannelSelectListener::OBJECT_NAME)));
        const UWORD banks = finder.Find(PEER + std::string(cUIChannelSelectListener::OBJECT_NAME));
        const bool shown = cPeerUnit::WaitUntil([&] {
            finder.Send(banks, *listener, cUIChannelSelectListener::PARAM_SELECTED_CHANNEL, {UBYTE(INPUT_CHANNEL), 1});
            finder.Send(banks, *listener, cUIChannelSelectListener::PARAM_SELECTED_CHANNEL, {UBYTE(INPUT_CHANNEL), 0});
            return cPeerUnit::WaitUntil([&] { return finder.Find(PEER + meters) != INVALID_HANDLE; }, 2000);
        }, WaitLimits::ConditionMs());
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
