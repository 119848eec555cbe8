// The running program's "Inputs" safes area, seen from outside: its rows
// are the input channels of the rack's input configuration, one per mono
// input or stereo pair, and a second unit that pairs the inputs has the
// rows (and the left and right preamp columns) follow; clean boots print
// no error.
#include "ProgramFixture.h"
#include "SharedTwoBootsFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QRegularExpression>

#include <memory>
#include <string>

namespace ProgramFixture
{
namespace ProgramSafesInputsAreaTest
{
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr char SIZES[] = "Safes area columns x rows: ";
constexpr const char *SOURCE = "Program Test Safes Inputs Source";

// (columns, rows) of the Inputs area at every rebuild, in order.
QList<QPair<int, int>> InputsSizes(const QByteArray &output)
{
    QList<QPair<int, int>> sizes;
    const QRegularExpression pattern(QRegularExpression::escape(QString::fromLatin1(SIZES)) +
                                     QStringLiteral("Inputs (\\d+)x(\\d+),"));
    auto match = pattern.globalMatch(QString::fromLatin1(output));
    while (match.hasNext())
    {
        const QRegularExpressionMatch found = match.next();
        sizes << qMakePair(found.captured(1).toInt(), found.captured(2).toInt());
    }
    return sizes;
}

// Method 265 to the rack's identification: every input pair stereo, not
// part of a show restore. Under the dispatch lock.
void PairEveryInput(cNameFinder &finder, UWORD identification, const cNetObject &source)
{
    sInputConfigurationSettings input;
    for (UBYTE &pair : input.mStereo)
        pair = 1;
    const int length = sInputConfigurationSettings::GetJTNetMessageLength() + 1;
    cJTNetMessage message(length);
    message.SetLength(UWORD(length));
    const UWORD flagOffset = input.PackJTNetMessage(message, 0);
    message.SetDataBufferUBYTE(0, flagOffset);
    message.mConnectionId = finder.GetConnectionId();
    message.mDestination = identification;
    message.mSource = source.GetHandle();
    message.mMethod = IdentificationProtocol::M_RACK_SET_INPUT_CONFIGURATION;
    SyscallSendMessage(message);
}
} // namespace ProgramSafesInputsAreaTest

// Twice on one home: the Inputs area holds a row per input of the mono
// default, and nothing is traced as an error.
TEST_F(SharedKalixVantorTwoBoots, TheInputsAreaHasARowPerInputOnACleanBoot)
{
    using namespace ProgramSafesInputsAreaTest;
    for (int boot = 1; boot <= 2; ++boot)
    {
        SCOPED_TRACE(boot);
        const QByteArray &output = BootOutput(boot);
        const QList<QPair<int, int>> sizes = InputsSizes(output);
        ASSERT_EQ(sizes.size(), 1) << output.constData();
        EXPECT_EQ(sizes[0].second, 128);
        // Processing (11 with one preamp), 7 root leaves with "Main On",
        // 24 DCAs and 8 mute groups at the least, before any send.
        EXPECT_GT(sizes[0].first, 11 + 7 + 24 + 8);
        EXPECT_FALSE(output.contains("All cell not found")) << output.constData();
        EXPECT_FALSE(output.contains("CreateCell on non-leaf headers")) << output.constData();
        EXPECT_FALSE(output.contains("ERROR:")) << output.constData();
    }
}

// A second unit pairs every input: the area is rebuilt with one row per
// pair, and the preamp column splits into its left and right halves.
TEST_F(KalixVantorProgram, PairingTheInputsLeavesOneInputsRowPerPair)
{
    using namespace ProgramSafesInputsAreaTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT));
    ASSERT_TRUE(program.WaitForOutput(SIZES));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const UWORD identification =
            finder.Find(std::string("127.0.0.1/") + IdentificationProtocol::RACK_IDENTIFICATION_NAME);
        ASSERT_NE(identification, INVALID_HANDLE);
        std::unique_ptr<cListener> source;
        {
            cSyscallPollLocker lock;
            source = std::make_unique<cListener>(SOURCE);
            PairEveryInput(finder, identification, *source);
        }
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            program.ReadFor(50);
            const QList<QPair<int, int>> sizes = InputsSizes(program.Output());
            return !sizes.isEmpty() && sizes.last().second == 64;
        })) << "the Inputs rows did not follow the pairing";
        cSyscallPollLocker lock;
        source.reset();
    }
    ASSERT_TRUE(program.Stop());
    const QByteArray &output = program.Output();
    const QList<QPair<int, int>> sizes = InputsSizes(output);
    ASSERT_GE(sizes.size(), 2) << output.constData();
    EXPECT_EQ(sizes.first().second, 128);
    EXPECT_EQ(sizes.last().second, 64);
    EXPECT_EQ(sizes.last().first, sizes.first().first + 1) << "\"Right\" joins \"Left\" under \"Preamp\"";
    // Other parts of the program have their own say about a new pairing;
    // the safes tree has none.
    EXPECT_FALSE(output.contains("All cell not found")) << output.constData();
    EXPECT_FALSE(output.contains("CreateCell on non-leaf headers")) << output.constData();
}
} // namespace ProgramFixture
