// The running program's I/O screen holds the input and output patching
// matrices, built from the touch screen's model when the user interface
// is: a second unit on loopback repatches input 1's source A on the rack's
// patch bay, and the input matrix moves that row's cell to the new socket;
// the old patch takes it back. A second boot of a fresh home still prints
// no ERROR line and nothing about the matrices' QML. The I/O screen's one
// sample-rate list for the output popups is a net object a peer finds.
#include "ProgramFixture.h"
#include "ProgramIOScreenControls.h"
#include "SharedTwoBootsFixture.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "Support/CoreHarness.h"
#include "TouchScreen/Forms/IO/PatchingMatrixWidget.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramPatchingMatricesTest
{
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *TABLE_LISTENER = "Program Test Matrix Source A Table";
constexpr const char *SENDER = "Program Test Matrix Patch Sender";

std::string OnProgram(const std::string &name)
{
    return PEER + name;
}

std::vector<UBYTE> Last(cListener &listener)
{
    const std::vector<sReceived> heard = listener.ReceivedWithMethod(PARAMETER_BASE);
    return heard.empty() ? std::vector<UBYTE>() : heard.back().mPayload;
}
} // namespace ProgramPatchingMatricesTest

// The old patch is put back, and the patch bay reads it again: the case
// leaves the program as it found it.
TEST_F(SharedKalixVantorProcessing, TheInputMatrixFollowsARepatchOfTheRacksPatchBay)
{
    using namespace ProgramPatchingMatricesTest;
    namespace M = ChannelMapperProtocol;
    cRunningProgram &program = Program();
    // Both matrices are built with the user interface, each with its tabs.
    ASSERT_TRUE(program.WaitForOutput("Input patching matrix: ", WaitLimits::ConditionMs()))
        << program.Output().constData();
    ASSERT_TRUE(program.WaitForOutput("rows, 11 socket tabs", WaitLimits::ConditionMs()))
        << program.Output().constData();
    ASSERT_TRUE(program.WaitForOutput("sockets, 12 socket tabs", WaitLimits::ConditionMs()))
        << program.Output().constData();
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        UWORD mapper = INVALID_HANDLE;
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            mapper = finder.Find(OnProgram(M::OBJECT_NAME));
            return mapper != INVALID_HANDLE;
        }));
        std::unique_ptr<cListener> table;
        std::unique_ptr<cListener> sender;
        {
            cSyscallPollLocker lock;
            table = std::make_unique<cListener>(TABLE_LISTENER, 1);
            sender = std::make_unique<cListener>(SENDER, 1);
            RequestParameterLink(OnProgram(M::OBJECT_NAME), M::P_INPUT_SOURCE_A, TABLE_LISTENER, PARAMETER_BASE, true,
                                 false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return Last(*table).size() == size_t(M::INPUT_SOURCE_TABLE_LENGTH); }))
            << "the patch bay's source A table never came";
        const std::vector<UBYTE> before = Last(*table);
        // Input 1 from the rack's local input 3.
        std::vector<UBYTE> patched = before;
        patched[0] = UBYTE(SOURCE_STAGEBOX_INPUT);
        patched[1] = 0;
        patched[2] = 2;
        ASSERT_NE(patched, before) << int(before[0]) << " " << int(before[1]) << " " << int(before[2]);
        const QByteArray fed = "Input patching matrix: Input A 1 fed from ";
        const int from = program.Output().size();
        const int fedBefore = Printed(fed);
        finder.Send(mapper, *sender, M::P_INPUT_SOURCE_A, patched);
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Last(*table) == patched; })) << "the patch bay kept its table";
        EXPECT_TRUE(PrintedAgain(fed, fedBefore)) << program.Output().constData();
        const QByteArray moved = program.Output();
        const int at = moved.indexOf(fed, from);
        ASSERT_GE(at, 0);
        EXPECT_TRUE(moved.mid(at, 80).contains(" 3")) << moved.mid(at, 80).constData();

        finder.Send(mapper, *sender, M::P_INPUT_SOURCE_A, before);
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Last(*table) == before; })) << "the old patch was not put back";
        {
            cSyscallPollLocker lock;
            table.reset();
            sender.reset();
        }
    }
}

TEST_F(SharedKalixVantorTwoBoots, ASecondBootWithTheMatricesPrintsNoError)
{
    using namespace ProgramPatchingMatricesTest;
    // Both boots printed the output matrix's line before they ended.
    const QByteArray &output = BootOutput(2);
    for (const char *text : {"ERROR", "qrc:/IO/", "not wired: _config", "not wired: _application"})
        EXPECT_FALSE(output.contains(text)) << text << " in:\n" << output.constData();
}
TEST_F(SharedKalixVantorScreens, APeerFindsTheIOScreensSampleRateList)
{
    using namespace ProgramPatchingMatricesTest;
    ASSERT_TRUE(Program().WaitForOutput("sockets, 12 socket tabs", WaitLimits::ConditionMs()));
    {
        cPeerUnit peer(mPort);
        // The editor's screens carry the unified screen's prefix.
        const std::string name = std::string("Un ") + IOScreenProtocol::SRC_RATE_SELECT_NAME;
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return peer.Finder().Find(OnProgram(name)) != INVALID_HANDLE; }))
            << name;
    }
}
// The I/O screen's four tabs in the running program, with the probe in
// its window: a bookmark opens the tie-line tab, the rack's patch bay
// tying a local input to a local output shows in the tie-line matrix, and
// the rack's sound-check mode lights its button. Once is enough: the
// second boot only looks for errors.
TEST_F(SharedKalixVantorEachBoot, TheIOScreensTabsTieLinesAndSoundCheckButtonsFollowTheRack)
{
    if (Boot() != 1)
        GTEST_SKIP() << "the first boot's case";
    cProgramProbe probe = Probe();
    ASSERT_TRUE(Program().WaitForOutput("Tie-line patching matrix: ", WaitLimits::ConditionMs()))
        << Program().Output().constData();
    ASSERT_TRUE(Program().WaitForOutput("Virtual sound-check patching matrix: ", WaitLimits::ConditionMs()))
        << Program().Output().constData();
    EXPECT_NO_FATAL_FAILURE(ProgramIOScreenControls::TabsTieLinesAndModes(mPort, probe, Program()));
}
} // namespace ProgramFixture
