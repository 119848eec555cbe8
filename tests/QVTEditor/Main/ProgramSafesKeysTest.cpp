// The running program's safes tree across a change of the mixer
// configuration, seen from outside: the areas are rebuilt over the same
// keys, so every cell (and the safes the user set on it) is the one it was
// before; the cells that show one setting in two areas are paired again for
// the new configuration, the channels' preamp cells are tied to their
// sockets', and nothing of it is left out or traced as an error.
#include "ProgramFixture.h"
#include "SharedTwoBootsFixture.h"
#include "ProgramSafesPeer.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/MixerConfigurationSettings.h"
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
namespace ProgramSafesKeysTest
{
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr char REBUILT[] = "Safes areas rebuilt: ";
constexpr char PAIRED[] = "Safes twins paired across areas: ";
constexpr char PREAMPS[] = "Safes preamp cells following their sockets: ";
constexpr char LEFT_OUT[] = "Not built yet, left out of the safes areas";
constexpr const char *SOURCE = "Program Test Safes Keys Source";

// Every number that follows `text` in the output, in order.
QList<int> NumbersAfter(const QByteArray &output, const char *text)
{
    QList<int> numbers;
    const QRegularExpression pattern(QRegularExpression::escape(QString::fromLatin1(text)) + QStringLiteral("(\\d+)"));
    auto match = pattern.globalMatch(QString::fromLatin1(output));
    while (match.hasNext())
        numbers << match.next().captured(1).toInt();
    return numbers;
}

// (cells, kept) of every rebuild, in order.
QList<QPair<int, int>> Rebuilds(const QByteArray &output)
{
    QList<QPair<int, int>> rebuilds;
    const QRegularExpression pattern(QStringLiteral("Safes areas rebuilt: 13 areas, (\\d+) cells, (\\d+) kept"));
    auto match = pattern.globalMatch(QString::fromLatin1(output));
    while (match.hasNext())
    {
        const QRegularExpressionMatch found = match.next();
        rebuilds << qMakePair(found.captured(1).toInt(), found.captured(2).toInt());
    }
    return rebuilds;
}

void ExpectNothingLeftOutOrInError(const QByteArray &output)
{
    EXPECT_FALSE(output.contains(LEFT_OUT)) << output.constData();
    for (const char *text : {"UpdateMixChannelPreampTwin with NULL Channel", "Not a valid mix type",
                             "Socket type doesn't have a preamp", "Bad conversion from eSceneSafeOn"})
        EXPECT_FALSE(output.contains(text)) << text;
}
} // namespace ProgramSafesKeysTest

// Twice on one home: each boot pairs the twins and ties the preamps once,
// leaves nothing of the safes areas out and prints no error.
TEST_F(SharedKalixVantorTwoBoots, ACleanBootTiesTheSafesAreasTogetherWithoutAnError)
{
    using namespace ProgramSafesKeysTest;
    for (int boot = 1; boot <= 2; ++boot)
    {
        SCOPED_TRACE(boot);
        const QByteArray &output = BootOutput(boot);
        const QList<int> pairs = NumbersAfter(output, PAIRED);
        ASSERT_EQ(pairs.size(), 1) << output.constData();
        EXPECT_GT(pairs.first(), 0) << "the areas show sends and memberships from both ends";
        EXPECT_EQ(NumbersAfter(output, PREAMPS).size(), 1);
        ExpectNothingLeftOutOrInError(output);
        EXPECT_FALSE(output.contains("ERROR:")) << output.constData();
    }
}

// A second unit gives the rack matrices: the user interface rebuilds the
// areas, keeps every cell it had, and pairs the matrices' sends and
// memberships as well.
TEST_F(KalixVantorProgram, ANewMixerConfigurationKeepsEveryCellAndPairsItsTwinsAgain)
{
    using namespace ProgramSafesKeysTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT));
    ASSERT_TRUE(program.WaitForOutput(PREAMPS));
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
            sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
            configuration.mNumberOfMonoMatrices = 2;
            configuration.mNumberOfStereoMatrices = 1;
            ProgramSafesPeer::SetMixerConfiguration(finder, identification, *source, configuration, false);
        }
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            program.ReadFor(50);
            return NumbersAfter(program.Output(), PREAMPS).size() >= 2;
        })) << "the safes areas were not tied together again for the new configuration";
        cSyscallPollLocker lock;
        source.reset();
    }
    ASSERT_TRUE(program.Stop());
    const QByteArray &output = program.Output();
    const QList<QPair<int, int>> rebuilds = Rebuilds(output);
    ASSERT_EQ(rebuilds.size(), 2) << output.constData();
    EXPECT_EQ(rebuilds[0].second, 0) << "nothing to keep at start";
    EXPECT_GT(rebuilds[1].first, 0);
    // The column trees of the inputs, FX returns, DCAs and mute groups
    // change, and both trees of the mixes. In the first two the matrices'
    // sends are new columns, and "Routing" and the root above them new
    // groups, each a column of cells over the area's rows (the inputs' 128
    // rows, 11 blocks and root; the FX returns' 16, 2 and root).
    constexpr int INPUT_ROW_NODES = 128 + 11 + 1;
    constexpr int FX_RETURN_ROW_NODES = 16 + 2 + 1;
    constexpr int NEW_COLUMNS = 2 * 3 + 1 + 4 + 2; // mono sends with groups and range, the stereo one, the two groups
    constexpr int DROPPED_COLUMNS = 2;            // the old "Routing" and root
    // In the DCAs (24 rows, 2 blocks, root) and mute groups (8 rows,
    // root) the matrices are new member columns, "Members" and the root
    // above them new groups.
    constexpr int DCA_ROW_NODES = 24 + 2 + 1;
    constexpr int MUTE_GROUP_ROW_NODES = 8 + 1;
    constexpr int NEW_MEMBER_COLUMNS = 2 + 1 + 1 + 1 + 2; // mono members and range, the stereo one, "Matrix", the two groups
    constexpr int DROPPED_MEMBER_COLUMNS = 2;             // the old "Members" and root
    // The mixes' trees change both ways: the same columns as the inputs'
    // over their 727 column nodes, and the matrices' rows (two in a range,
    // the stereo one, a new root) under their 24 row nodes.
    constexpr int MIX_COLUMN_NODES = 539 + 188;
    constexpr int MIX_ROW_NODES = 21 + 2 + 1;
    constexpr int NEW_MIX_ROWS = 2 + 1 + 1 + 1;
    constexpr int MIXES_KEPT = (MIX_COLUMN_NODES - DROPPED_COLUMNS) * (MIX_ROW_NODES - 1);
    constexpr int MIXES_DROPPED = MIX_COLUMN_NODES * MIX_ROW_NODES - MIXES_KEPT;
    constexpr int MIXES_NEW =
        (MIX_COLUMN_NODES - DROPPED_COLUMNS + NEW_COLUMNS) * (MIX_ROW_NODES - 1 + NEW_MIX_ROWS) - MIXES_KEPT;
    EXPECT_EQ(rebuilds[1].second,
              rebuilds[0].first - DROPPED_COLUMNS * (INPUT_ROW_NODES + FX_RETURN_ROW_NODES) -
                  DROPPED_MEMBER_COLUMNS * (DCA_ROW_NODES + MUTE_GROUP_ROW_NODES) - MIXES_DROPPED)
        << "every cell of the same keys is the one it was";
    EXPECT_EQ(rebuilds[1].first - rebuilds[1].second, NEW_COLUMNS * (INPUT_ROW_NODES + FX_RETURN_ROW_NODES) +
                                                          NEW_MEMBER_COLUMNS * (DCA_ROW_NODES + MUTE_GROUP_ROW_NODES) +
                                                          MIXES_NEW);
    const QList<int> pairs = NumbersAfter(output, PAIRED);
    ASSERT_EQ(pairs.size(), 2);
    EXPECT_GT(pairs[1], pairs[0]) << "the matrices' sends and memberships are paired too";
    EXPECT_EQ(NumbersAfter(output, PREAMPS).size(), 2);
    ExpectNothingLeftOutOrInError(output);
}
} // namespace ProgramFixture
