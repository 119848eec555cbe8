// The running program's "Mixes" and "FX Sends" safes areas, seen from
// outside: their lattices follow the rack's mixer configuration (a row per
// mix, a send column per channel and mix; a row per FX send, or the one
// placeholder row without any), the mixes' send cells are tied to the
// inputs' own, and clean boots print no error.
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
namespace ProgramSafesMixesAreaTest
{
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr char SIZES[] = "Safes area columns x rows: ";
constexpr char PAIRED[] = "Safes twins paired across areas: ";
constexpr const char *SOURCE = "Program Test Safes Mixes Source";

struct sSize
{
    int mColumns;
    int mRows;
    bool operator==(const sSize &other) const { return mColumns == other.mColumns && mRows == other.mRows; }
};
void PrintTo(const sSize &size, std::ostream *out)
{
    *out << size.mColumns << "x" << size.mRows;
}

// The size of one area at every rebuild, in order.
QList<sSize> Sizes(const QByteArray &output, const QString &area)
{
    QList<sSize> sizes;
    const QRegularExpression pattern(QRegularExpression::escape(QString::fromLatin1(SIZES)) + QStringLiteral(".*") +
                                     QRegularExpression::escape(area) + QStringLiteral(" (\\d+)x(\\d+)"));
    auto match = pattern.globalMatch(QString::fromLatin1(output));
    while (match.hasNext())
    {
        const QRegularExpressionMatch found = match.next();
        sizes << sSize{found.captured(1).toInt(), found.captured(2).toInt()};
    }
    return sizes;
}
QList<int> Paired(const QByteArray &output)
{
    QList<int> pairs;
    const QRegularExpression pattern(QRegularExpression::escape(QString::fromLatin1(PAIRED)) + QStringLiteral("(\\d+)"));
    auto match = pattern.globalMatch(QString::fromLatin1(output));
    while (match.hasNext())
        pairs << match.next().captured(1).toInt();
    return pairs;
}

// The default's mixes: processing with a left and right preamp (8), mute,
// level, "Main On" and pan; the sends of 128 inputs and 16 FX returns and
// of 10 groups and 10 auxes, three leaves each; source point, IEM / wedge,
// 24 DCAs, 8 mute groups, name. Rows: 10 groups, 10 auxes, the main.
const sSize DEFAULT_MIXES{8 + 4 + (128 + 16 + 10 + 10) * 3 + 2 + 32 + 1, 21};
// The default has no FX send: level, mute, the sends of the inputs, FX
// returns and groups, source point, IEM / wedge, memberships and name,
// over the one row "No FX Sends".
const sSize DEFAULT_FX_SENDS{2 + (128 + 16 + 10) * 3 + 2 + 32 + 1, 1};
// Every input sends to each of 10 groups (one cell a side) and 10 auxes
// (two), and the mixes show each.
constexpr int INPUT_SENDS_TIED = 128 * (10 + 10 * 2);
} // namespace ProgramSafesMixesAreaTest

// Twice on one home: both areas stand on the default configuration, the
// inputs' sends are tied to the mixes', and nothing is traced as an error.
TEST_F(SharedKalixVantorTwoBoots, TheMixesAndFXSendsAreasFollowTheDefaultOnACleanBoot)
{
    using namespace ProgramSafesMixesAreaTest;
    for (int boot = 1; boot <= 2; ++boot)
    {
        SCOPED_TRACE(boot);
        const QByteArray &output = BootOutput(boot);
        ASSERT_EQ(Sizes(output, "Mixes"), QList<sSize>{DEFAULT_MIXES}) << output.constData();
        EXPECT_EQ(Sizes(output, "FX Sends"), QList<sSize>{DEFAULT_FX_SENDS});
        const QList<int> pairs = Paired(output);
        ASSERT_EQ(pairs.size(), 1);
        EXPECT_GE(pairs[0], INPUT_SENDS_TIED);
        EXPECT_FALSE(output.contains("All cell not found")) << output.constData();
        EXPECT_FALSE(output.contains("Invalid eMixSafeColumnType")) << output.constData();
        EXPECT_FALSE(output.contains("ERROR:")) << output.constData();
    }
}

// A second unit gives the rack two mono and three stereo FX sends and two
// mono matrices: the mixes gain their send columns and the matrices' rows,
// and the FX sends area a row per FX send in place of its placeholder.
TEST_F(KalixVantorProgram, ANewMixerConfigurationReshapesTheMixesAndFXSendsAreas)
{
    using namespace ProgramSafesMixesAreaTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT));
    ASSERT_TRUE(program.WaitForOutput(SIZES));
    const sSize mixes{DEFAULT_MIXES.mColumns + 2 * 2 + 3 * 3 + 2 * 2, DEFAULT_MIXES.mRows + 2};
    const sSize fxSends{DEFAULT_FX_SENDS.mColumns, 2 + 3};
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const UWORD identification =
            finder.Find(std::string("127.0.0.1/") + IdentificationProtocol::RACK_IDENTIFICATION_NAME);
        ASSERT_NE(identification, INVALID_HANDLE);
        sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
        configuration.mNumberOfMonoFXSends = 2;
        configuration.mNumberOfStereoFXSends = 3;
        configuration.mNumberOfMonoMatrices = 2;
        ASSERT_TRUE(configuration.IsValid());
        std::unique_ptr<cListener> source;
        {
            cSyscallPollLocker lock;
            source = std::make_unique<cListener>(SOURCE);
            ProgramSafesPeer::SetMixerConfiguration(finder, identification, *source, configuration, false);
        }
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            program.ReadFor(50);
            const QList<sSize> sizes = Sizes(program.Output(), "FX Sends");
            return !sizes.isEmpty() && sizes.last() == fxSends;
        })) << "the FX sends rows did not follow the configuration";
        cSyscallPollLocker lock;
        source.reset();
    }
    ASSERT_TRUE(program.Stop());
    const QByteArray &output = program.Output();
    const QList<sSize> mixesSizes = Sizes(output, "Mixes");
    ASSERT_GE(mixesSizes.size(), 2) << output.constData();
    EXPECT_EQ(mixesSizes.first(), DEFAULT_MIXES);
    EXPECT_EQ(mixesSizes.last(), mixes);
    EXPECT_EQ(Sizes(output, "FX Sends").first(), DEFAULT_FX_SENDS);
    EXPECT_FALSE(output.contains("All cell not found")) << output.constData();
    EXPECT_FALSE(output.contains("CreateCell on non-leaf headers")) << output.constData();
    EXPECT_FALSE(output.contains("Invalid eMixSafeColumnType")) << output.constData();
}
} // namespace ProgramFixture
