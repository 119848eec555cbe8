// The rack's zero-dB input in the running program, as a peer on loopback
// meets it: a rack socket patched to an input insert return has its preamp
// put at the zero-dB settings once and is free to be changed again after,
// and the zero-dB object answers any other value with its constant.
#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/Protocol/AnalogueInputProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/ZerodBInputProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramZerodBInputTestDetail
{
using ProgramPeerMessages::CurrentStoreOf;
using ProgramPeerMessages::Heard;
using ProgramPeerMessages::OnProgram;
using ProgramPeerMessages::SendTo;

constexpr const char *PATCH_LISTENER = "Program Zero dB Patch Listener";
constexpr const char *STATUS_LISTENER = "Program Zero dB Status Listener";
constexpr const char *ZERO_LISTENER = "Program Zero dB Listener";
// The rack's local input 60: its socket number and its preamp.
constexpr UWORD SOCKET = 59;
// The input channel whose second insert returns from it.
constexpr int CHANNEL = 127;
constexpr int RECORD_SIZE = 3;

std::string Preamp()
{
    char name[96];
    std::snprintf(name, sizeof name, IOObjectNames::RACK_LOCAL_ANALOGUE_INPUT, SOCKET + 1);
    return name;
}

// A preamp's status: version, gain (s16), pad, phantom power.
std::vector<UBYTE> Status(SWORD gain, UBYTE pad, UBYTE phantom)
{
    return {AnalogueInputProtocol::STATUS_VERSION1, UBYTE(UWORD(gain) >> 8), UBYTE(gain & 0xFF), pad, phantom};
}

// The status the preamp answers now; empty when it never answers.
std::vector<UBYTE> PreampStatus(cNameFinder &finder, cListener &listener)
{
    return CurrentStoreOf(finder, listener, OnProgram(Preamp()));
}

// Sets the preamp's gain word, pad and phantom power as a peer's control
// does.
void SetPreamp(cNameFinder &finder, UWORD gainWord, UBYTE pad, UBYTE phantom)
{
    namespace A = AnalogueInputProtocol;
    EXPECT_TRUE(SendTo(finder, Preamp(), A::P_GAIN, {UBYTE(gainWord >> 8), UBYTE(gainWord & 0xFF)}));
    EXPECT_TRUE(SendTo(finder, Preamp(), A::P_PAD, {pad}));
    EXPECT_TRUE(SendTo(finder, Preamp(), A::P_PHANTOM_POWER, {phantom}));
}

// Waits until the preamp answers `expected`.
::testing::AssertionResult PreampReads(cNameFinder &finder, cListener &listener, const std::vector<UBYTE> &expected)
{
    std::vector<UBYTE> last;
    if (cPeerUnit::WaitUntil([&] {
            last = PreampStatus(finder, listener);
            return last == expected;
        }))
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure() << "the preamp reads";
    for (UBYTE b : last)
        failure << ' ' << int(b);
    return failure;
}

// How many objects listen to each of the preamp's parameters that the
// zero-dB object links with; a count is -1 when the probe cannot tell.
std::vector<int> PreampListeners(cProgramProbe &probe)
{
    std::vector<int> counts;
    for (const ZerodBInputProtocol::sPreampLink &link : ZerodBInputProtocol::PREAMP_LINKS)
        counts.push_back(probe.Listeners(QByteArray::fromStdString(Preamp()), link.mPreampParameter));
    return counts;
}

// The patch bay's table of the inputs' second insert returns as a new
// listener hears it; empty when it never answers. The listener stays
// linked and hears the table again on every change.
std::vector<UBYTE> InsertReturns(std::unique_ptr<cListener> &listener)
{
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>(PATCH_LISTENER, 1);
        RequestParameterLink(OnProgram(ChannelMapperProtocol::OBJECT_NAME),
                             ChannelMapperProtocol::P_INPUT_INSERT_RETURN_2_PATCH, PATCH_LISTENER, PARAMETER_BASE,
                             true, false);
    }
    if (!cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
        return {};
    return listener->ReceivedWithMethod(PARAMETER_BASE).front().mPayload;
}

// Sends the whole table of second insert returns and waits until the patch
// bay tells its listener of it.
::testing::AssertionResult PatchInsertReturns(cNameFinder &finder, cListener &listener,
                                              const std::vector<UBYTE> &table)
{
    listener.Clear();
    const ::testing::AssertionResult sent =
        SendTo(finder, ChannelMapperProtocol::OBJECT_NAME, ChannelMapperProtocol::P_INPUT_INSERT_RETURN_2_PATCH, table);
    if (!sent)
        return sent;
    if (cPeerUnit::WaitUntil([&] { return Heard(listener, PARAMETER_BASE, table); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the patch bay never told of the new table";
}
} // namespace ProgramZerodBInputTestDetail

// A peer sets a rack preamp away from the zero-dB settings and patches its
// socket to an input's second insert return: the preamp takes gain 20 dB,
// pad on and phantom power off, and after that takes the peer's settings
// again and keeps them. The table and the preamp are put back.
TEST_F(SharedKalixVantorRack, AnInsertReturnPutsItsRackSocketsPreampAtZerodBAndLeavesItFree)
{
    using namespace ProgramZerodBInputTestDetail;
    ASSERT_TRUE(Program().WaitForOutput("UID Complete in:", WaitLimits::ConditionMs()));
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    std::unique_ptr<cListener> status;
    std::unique_ptr<cListener> patch;
    {
        cSyscallPollLocker lock;
        status = std::make_unique<cListener>(STATUS_LISTENER, 1);
    }
    const std::vector<UBYTE> before = PreampStatus(finder, *status);
    ASSERT_EQ(before.size(), size_t(AnalogueInputProtocol::STATUS_LENGTH)) << "the preamp never answered";
    const std::vector<UBYTE> returns = InsertReturns(patch);
    ASSERT_EQ(returns.size(), size_t(128 * RECORD_SIZE)) << "the patch bay never answered";
    const std::vector<UBYTE> record = {UBYTE(SOURCE_STAGEBOX_INPUT), UBYTE(SOCKET >> 8), UBYTE(SOCKET & 0xFF)};
    for (int i = 0; i < 128; ++i)
        ASSERT_NE(std::vector<UBYTE>(returns.begin() + i * RECORD_SIZE, returns.begin() + (i + 1) * RECORD_SIZE),
                  record)
            << "the socket already returns to input " << i + 1;

    // What listens to the preamp before the zero-dB object's links come.
    cProgramProbe probe = Probe();
    const std::vector<int> preampListeners = PreampListeners(probe);
    for (int count : preampListeners)
        ASSERT_GE(count, 0) << probe.LastAnswer().constData();

    // 32 dB (0x2000, the word 0xA000), pad off, phantom power on.
    const std::vector<UBYTE> away = Status(0x2000, 0, 1);
    ASSERT_NO_FATAL_FAILURE(SetPreamp(finder, 0xA000, 0, 1));
    ASSERT_TRUE(PreampReads(finder, *status, away));

    std::vector<UBYTE> patched = returns;
    std::copy(record.begin(), record.end(), patched.begin() + CHANNEL * RECORD_SIZE);
    ASSERT_TRUE(PatchInsertReturns(finder, *patch, patched));
    const SWORD heldGain = SWORD(ZerodBInputProtocol::GAIN ^ 0x8000);
    EXPECT_TRUE(PreampReads(finder, *status,
                            Status(heldGain, ZerodBInputProtocol::PAD, ZerodBInputProtocol::PHANTOM_POWER)))
        << "the returning socket's preamp was not put at the zero-dB settings";

    // Once the links are gone the peer's settings hold. The patch bay asks
    // for the zero-dB object's links both ways and then for their removal,
    // the preamp's end of each last: the preamp has only its own listeners
    // again once they are gone, and the settings are sent once from then on.
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return PreampListeners(probe) == preampListeners; }))
        << "the zero-dB object's links to the preamp stayed";
    ASSERT_NO_FATAL_FAILURE(SetPreamp(finder, 0xA000, 0, 1));
    EXPECT_TRUE(PreampReads(finder, *status, away)) << "the preamp stayed held";
    EXPECT_EQ(PreampStatus(finder, *status), away) << "the preamp went back to the held settings";

    // Put back: the table, then the preamp.
    EXPECT_TRUE(PatchInsertReturns(finder, *patch, returns));
    const UWORD gainWord = UWORD((UWORD(before[1]) << 8 | before[2]) ^ 0x8000);
    SetPreamp(finder, gainWord, before[3], before[4]);
    EXPECT_TRUE(PreampReads(finder, *status, before)) << "the preamp was not put back";
    {
        cSyscallPollLocker lock;
        patch.reset();
    }
    EXPECT_EQ(InsertReturns(patch), returns) << "the table was not put back";
    cSyscallPollLocker lock;
    status.reset();
    patch.reset();
}

// A peer's gain sent to "Zero dB Mic-Pre" is answered with the held gain to
// its listeners; the held gain itself is taken quietly.
TEST_F(SharedKalixVantorRack, TheRacksZerodBInputAnswersAGainWithItsOwn)
{
    using namespace ProgramZerodBInputTestDetail;
    namespace Z = ZerodBInputProtocol;
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    std::unique_ptr<cListener> listener;
    const std::string zero = OnProgram(Z::OBJECT_NAME);
    const std::vector<UBYTE> heldGain = {UBYTE(Z::GAIN >> 8), UBYTE(Z::GAIN & 0xFF)};
    const std::vector<UBYTE> heldPhantom = {Z::PHANTOM_POWER};
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>(ZERO_LISTENER, 2);
        RequestParameterLink(zero, Z::P_GAIN, ZERO_LISTENER, PARAMETER_BASE, true, false);
        RequestParameterLink(zero, Z::P_PHANTOM_POWER, ZERO_LISTENER, PARAMETER_BASE + 1, true, false);
    }
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
        return Heard(*listener, PARAMETER_BASE, heldGain) && Heard(*listener, PARAMETER_BASE + 1, heldPhantom);
    })) << "a new listener did not hear the held values";
    listener->Clear();
    ASSERT_TRUE(SendTo(finder, Z::OBJECT_NAME, Z::P_GAIN, {0x80, 0x00}));
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(*listener, PARAMETER_BASE, heldGain); }))
        << "a gain of 0 dB was not answered with the held gain";

    // The held gain, then phantom power on: the second is answered, and by
    // then the first would have been.
    listener->Clear();
    ASSERT_TRUE(SendTo(finder, Z::OBJECT_NAME, Z::P_GAIN, heldGain));
    ASSERT_TRUE(SendTo(finder, Z::OBJECT_NAME, Z::P_PHANTOM_POWER, {1}));
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Heard(*listener, PARAMETER_BASE + 1, heldPhantom); }))
        << "phantom power on was not answered with off";
    EXPECT_TRUE(listener->ReceivedWithMethod(PARAMETER_BASE).empty()) << "the held gain was answered";
    cSyscallPollLocker lock;
    listener.reset();
}
} // namespace ProgramFixture
