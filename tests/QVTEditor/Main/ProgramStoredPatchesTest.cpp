// A peer patches local outputs from sources the rack's router plays but the
// screens once had no point for: the second talkback output, the fifth
// delay-unit output and input 101 at its third mix point; and it unpatches
// two more with muted number 5 and with a not-implemented source. The patch
// bay keeps the first three and stores the other two as muted number 0,
// all are still there after a restart, and that boot prints no error for
// them.
#include "ProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramStoredPatchesTest
{
constexpr const char *MAPPER = "127.0.0.1/Channel Mapper";
constexpr const char *LISTENER = "Stored Patches Listener";
constexpr const char *SENDER = "Stored Patches Sender";
constexpr int LOCAL_OUTPUTS = 32;
// Printed once the touch screen's interface is built, the last of the boot.
constexpr char INTERFACE_BUILT[] = "UID Complete in:";

void PutSource(std::vector<UBYTE> &table, int entry, eAudioSourceType type, UWORD number)
{
    table[size_t(3 * entry)] = UBYTE(type);
    table[size_t(3 * entry + 1)] = UBYTE(number >> 8);
    table[size_t(3 * entry + 2)] = UBYTE(number & 0xFF);
}

// Links the listener to the local outputs' table; the link's sync gives it
// the table as the patch bay holds it.
::testing::AssertionResult HearTheTable(cListeningPeer &peer, std::vector<UBYTE> &table)
{
    const ::testing::AssertionResult linked =
        LinkedFromProgram(peer.Finder(), MAPPER, ChannelMapperProtocol::P_LOCAL_OUTPUT_PATCH, peer.Listener(),
                          PARAMETER_BASE, true);
    if (!linked)
        return linked;
    if (!cPeerUnit::WaitUntil([&] {
            const std::vector<sReceived> heard = peer.Listener().ReceivedWithMethod(PARAMETER_BASE);
            if (heard.empty() || heard.back().mPayload.size() != size_t(3 * LOCAL_OUTPUTS))
                return false;
            table = heard.back().mPayload;
            return true;
        }))
        return ::testing::AssertionFailure() << "the local outputs' table never came";
    return ::testing::AssertionSuccess();
}
} // namespace ProgramStoredPatchesTest

TEST_F(KalixVantorProgram, PatchesFromEveryPointTheRouterPlaysSurviveARestartWithNoError)
{
    using namespace ProgramStoredPatchesTest;
    std::vector<UBYTE> patched;
    {
        cRunningProgram program(KalixVantor());
        ASSERT_TRUE(program.Running());
        ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
        cListeningPeer peer(mPort, LISTENER, 1);
        std::vector<UBYTE> table;
        ASSERT_TRUE(HearTheTable(peer, table));
        patched = table;
        PutSource(patched, 0, SOURCE_TALKBACK, 1);
        PutSource(patched, 1, SOURCE_DELAY_UNIT, 4);
        PutSource(patched, 2, SOURCE_INPUT_MIX_POINT_3, 100);
        std::vector<UBYTE> sent = patched;
        PutSource(sent, 3, SOURCE_MUTED_CHANNEL, 5);
        PutSource(sent, 4, SOURCE_NOT_IMPLEMENTED, 0);
        PutSource(patched, 3, SOURCE_MUTED_CHANNEL, 0);
        PutSource(patched, 4, SOURCE_MUTED_CHANNEL, 0);
        const UWORD handle = peer.Finder().Find(MAPPER);
        ASSERT_NE(handle, INVALID_HANDLE);
        std::unique_ptr<cListener> sender;
        {
            cSyscallPollLocker lock;
            sender = std::make_unique<cListener>(SENDER, 1);
        }
        peer.Finder().Send(handle, *sender, ChannelMapperProtocol::P_LOCAL_OUTPUT_PATCH, sent);
        // The listeners hear the table as the patch bay keeps it: muted
        // number 0 where the peer sent the two silent records.
        EXPECT_TRUE(HeardLast(peer.Listener(), PARAMETER_BASE, patched));
        {
            cSyscallPollLocker lock;
            sender.reset();
        }
        EXPECT_TRUE(program.Stop());
        EXPECT_FALSE(program.Output().contains("source record(s) out of range, refused"));
        EXPECT_EQ(program.Output().count("Forcing Muted audio source to 0 from 5"), 1);
        EXPECT_EQ(program.Output().count("Audio Source Type NYI - 11"), 1);
    }

    cRunningProgram restart(KalixVantor());
    ASSERT_TRUE(restart.Running());
    ASSERT_TRUE(restart.WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    {
        cListeningPeer peer(mPort, LISTENER, 1);
        std::vector<UBYTE> kept;
        ASSERT_TRUE(HearTheTable(peer, kept));
        EXPECT_EQ(kept, patched) << "the stored patch is kept through the boot";
    }
    EXPECT_TRUE(restart.Stop());
    for (const QByteArray &line : restart.Output().split('\n'))
        EXPECT_FALSE(line.startsWith("ERROR")) << line.constData();
}
} // namespace ProgramFixture
