// A peer on the port sends the rack's units values out of their range. The
// program refuses what it must not keep, and the next boot on the same home
// prints none of the errors such a stored value used to bring back.
#include "ProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelGangingProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/CompressorProtocol.h"
#include "QVTCommon/Protocol/DirectOutputProtocol.h"
#include "QVTCommon/Protocol/MainPAFLGainsProtocol.h"
#include "QVTCommon/Protocol/PreampModelProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SideChainSelectProtocol.h"
#include "QVTCommon/Protocol/SignalGeneratorProtocol.h"
#include "QVTCommon/Protocol/StereoImageProtocol.h"
#include "QVTCommon/Protocol/WordClockOutProtocol.h"
#include "RirizOdu/Core/Compressor.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramRackSettersTest
{
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *SENDER = "Rack Setters Peer";
// Printed once the touch screen's interface is built, the last of the
// boot; the settling while follows it.
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr int SETTLE_MS = 3000;

std::string OnProgram(const std::string &name)
{
    return PEER + name;
}

std::string Numbered(const char *format, int number)
{
    char name[128];
    snprintf(name, sizeof name, format, number);
    return name;
}

struct sBadValue
{
    std::string mObject;
    UWORD mMethod;
    std::vector<UBYTE> mPayload;
};

std::vector<sBadValue> BadValues()
{
    std::vector<UBYTE> gang(ChannelGangingProtocol::RECORD_SIZE, 0);
    gang[0] = 0x63;
    for (int m = 0; m < 15; ++m)
        gang[size_t(1 + m)] = UBYTE(m);
    gang[16] = 0xFF;
    std::vector<UBYTE> patch;
    for (int i = 0; i < 128; ++i)
        patch.insert(patch.end(), {0xFF, 0x00, 0x00});
    return {
        {MainPAFLGainsProtocol::OBJECT_NAME, MainPAFLGainsProtocol::Target(0), {0xFF, 0x00}},
        {ChannelGangingProtocol::OBJECT_NAME, ChannelGangingProtocol::FIRST_GANG_PARAMETER, gang},
        {ChannelMapperProtocol::OBJECT_NAME, ChannelMapperProtocol::P_INPUT_SOURCE_A, patch},
        // A sound check range from the first socket that ends at 0 is kept
        // empty: the screen's range select refused an end below its start.
        {ChannelMapperProtocol::OBJECT_NAME, ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_RANGE_START, {0, 1}},
        {ChannelMapperProtocol::OBJECT_NAME, ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_RANGE_END, {0, 0}},
        // Kept as sent, and written as silence, as the neutral words or as
        // a self-keyed side chain.
        {SignalGeneratorProtocol::MANAGER_NAME, SignalGeneratorProtocol::P_SIGNAL_TYPE, {0xFF}},
        {Numbered(SideChainSelectProtocol::INPUT_COMPRESSOR_NAME, 3), SideChainSelectProtocol::P_SOURCE, {0x63, 0}},
        {Numbered(SideChainSelectProtocol::GATE_NAME, 4), SideChainSelectProtocol::P_SOURCE, {0xFF, 0}},
        {Numbered(StereoImageProtocol::UNIT_NAME, 5), StereoImageProtocol::P_MODE, {0x63}},
        {Numbered(PreampModelProtocol::UNIT_NAME, 6), PreampModelProtocol::P_MODE, {7}},
        {RackObjectNames::GLOBAL_DIRECT_OUTPUTS, DirectOutputProtocol::GLOBAL_P_PICK_OFF_POINT, {9}},
        // A follow option is kept as on: the direct output menu shows it
        // as a switch, which traced any other byte.
        {RackObjectNames::GLOBAL_DIRECT_OUTPUTS, DirectOutputProtocol::GLOBAL_P_FOLLOW_FADER, {2}},
        // An Amp76 whose A/B switch is neither 0 nor 1 is on, and kept as 1:
        // each screen showing it as a boolean traced any other byte.
        {Numbered(CompressorProtocol::INPUT_NAME, 7), CompressorProtocol::P_TYPE, {COMP_TYPE_AMP76}},
        {Numbered(CompressorProtocol::INPUT_NAME, 7), CompressorProtocol::P_AB, {0x7F}},
        // Last, and refused: once its trace is out, everything before it
        // has been dealt with.
        {WordClockOutProtocol::RACK_WORD_CLOCK_OUT_NAME, WordClockOutProtocol::P_VALUE, {0x63}},
    };
}

// What a stored bad value printed at every boot.
const char *const BOOT_ERRORS[] = {
    "Bad conversion to boolean",
    "is lower than ControllerRangeLower",
    "Unahndled mTargetPAFLMix",
    "Unknown mChannelStripType = 99",
    "mSourceType = 255",
    "SourceType out of range: 255",
    "Unhandled eWordClockOut 99",
};

// What a kept mode of a later build notes when it is applied: never an error.
const char *const KEPT_NOTES[] = {
    "Invalid stereo image mode 99",
    "Unhandled Mode: 7",
    "Unknown Direct Output Source",
    "Unknown SignalType = 255",
    "Unhandled eChannelStripType: 99",
    "Unhandled eChannelStripType: 255",
};

} // namespace ProgramRackSettersTest

TEST_F(KalixVantorProgram, APeersOutOfRangeRackValuesDoNotComeBackAtTheNextBoot)
{
    using namespace ProgramRackSettersTest;
    {
        cRunningProgram program(KalixVantor());
        ASSERT_TRUE(program.Running());
        {
            cPeerUnit peer(mPort);
            cNameFinder &finder = peer.Finder();
            std::unique_ptr<cListener> sender;
            {
                cSyscallPollLocker lock;
                sender = std::make_unique<cListener>(SENDER, 1);
            }
            for (const sBadValue &bad : BadValues())
            {
                UWORD handle = INVALID_HANDLE;
                EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
                    handle = finder.Find(OnProgram(bad.mObject));
                    return handle != INVALID_HANDLE;
                })) << bad.mObject;
                if (handle != INVALID_HANDLE)
                    finder.Send(handle, *sender, bad.mMethod, bad.mPayload);
            }
            EXPECT_TRUE(program.WaitForOutput("Unhandled eWordClockOut 99", WaitLimits::ConditionMs()));
            cSyscallPollLocker lock;
            sender.reset();
        }
        EXPECT_TRUE(program.Stop());
        const QByteArray output = program.Output();
        const QByteArray refusals[] = {
            "Main PAFL Gains: target PAFL mix type 255 out of range, refused",
            "Channel Ganging: gang kind 99 out of range, refused",
            "Channel Mapper: 128 source record(s) out of range, refused"};
        for (const QByteArray &refused : refusals)
            EXPECT_EQ(output.count(refused), 1) << refused.constData();
    }

    // The restart: nothing of what the peer sent fails again, and nothing
    // was kept that needs putting back.
    cRunningProgram restart(KalixVantor());
    ASSERT_TRUE(restart.Running());
    ASSERT_TRUE(restart.WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    restart.ReadFor(SETTLE_MS);
    EXPECT_TRUE(restart.Stop());
    const QByteArray output = restart.Output();
    for (const char *error : BOOT_ERRORS)
        EXPECT_FALSE(output.contains(error)) << error << ": " << output.constData();
    EXPECT_FALSE(output.contains("stored value(s) out of range")) << output.constData();
    EXPECT_TRUE(output.contains("Unhandled Mode: 7")) << "the kept preamp mode is applied at boot";
    EXPECT_TRUE(output.contains("Unknown SignalType = 255")) << "the kept signal type is applied at boot";
    EXPECT_TRUE(output.contains("Unhandled eChannelStripType: 99")) << "the kept side-chain key is applied at boot";
    for (const QByteArray &line : output.split('\n'))
        for (const char *note : KEPT_NOTES)
            EXPECT_FALSE(line.contains(note) && line.startsWith("ERROR")) << line.constData();

    // And a restart after that one is as clean as the one before it.
    cRunningProgram again(KalixVantor());
    ASSERT_TRUE(again.Running());
    ASSERT_TRUE(again.WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    again.ReadFor(SETTLE_MS);
    EXPECT_TRUE(again.Stop());
    EXPECT_FALSE(again.Output().contains("stored value(s) out of range"));
    QList<QByteArray> clean = again.Output().split('\n');
    for (const QByteArray &line : output.split('\n'))
        if (line.startsWith("ERROR"))
            EXPECT_TRUE(clean.removeOne(line)) << "not at a clean restart: " << line.constData();
}
} // namespace ProgramFixture
