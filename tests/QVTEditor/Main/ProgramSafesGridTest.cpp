// The running program's safes tree, seen from outside: once its user
// interface is built it holds the thirteen safes areas, each with the whole
// lattice of cells over its trees, and says so without an error; a new
// mixer configuration that a second unit gives the rack rebuilds them. The
// tree is the user interface's own: no net object of it is published.
#include "ProgramFixture.h"
#include "ProgramSafesPeer.h"
#include "SharedProgramFixture.h"
#include "SharedTwoBootsFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <memory>
#include <string>

namespace ProgramFixture
{
namespace ProgramSafesGridTest
{
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr char REBUILT[] = "Safes areas rebuilt: ";
// The inputs' lattice on the default configuration: 80 leaf columns under
// 19 groups (the root among them) by 128 rows in 11 blocks under the root.
constexpr int INPUT_COLUMN_NODES = 80 + 19;
constexpr int INPUT_ROW_NODES = 128 + 11 + 1;
// Each mono matrix adds its two sends and their group, and the matrices
// together one range.
constexpr int INPUT_COLUMN_NODES_PER_MATRIX = 3;
// The mixes' lattice on the default: 539 leaf columns under 188 groups (128
// inputs, 16 FX returns, 10 groups and 10 auxes with a column group each,
// their 16 ranges, "Inputs", "Routing", "Processing" and its preamp, the
// memberships with their 3 ranges, the root) by 21 rows in 2 ranges under
// the root. Each mono matrix adds a send column group over two leaves and
// a row, and the matrices together one range each way.
constexpr int MIX_COLUMN_NODES = 539 + 188;
constexpr int MIX_ROW_NODES = 21 + 2 + 1;
constexpr int MIX_COLUMN_NODES_PER_MATRIX = 3;
// The FX sends' lattice on the default: 499 leaf columns under 174 groups
// (128 inputs, 16 FX returns and 10 groups with a column group each, their
// 14 ranges, "Routing", the memberships with their 3 ranges, the root) by
// the placeholder row under the root.
constexpr int FX_SEND_CELLS = (499 + 174) * 2;
// The FX returns' lattice: 68 leaf columns (6 of their own, 10 groups, the
// sends and switches of 10 auxes, 24 DCAs, 8 mute groups) under 18 groups
// by 16 rows in 2 blocks under the root.
constexpr int FX_RETURN_COLUMN_NODES = 68 + 18;
constexpr int FX_RETURN_ROW_NODES = 16 + 2 + 1;
// The DCAs' and the mute groups': a member column for each of 128 inputs,
// 16 FX returns, 10 groups, 10 auxes and the stereo main under 19 groups,
// and their own columns (3 and 1), by 24 DCAs in 2 blocks or 8 mute
// groups, under the root.
constexpr int DCA_COLUMN_NODES = 165 + 3 + 19;
constexpr int DCA_ROW_NODES = 24 + 2 + 1;
constexpr int MUTE_GROUP_COLUMN_NODES = 165 + 1 + 19;
constexpr int MUTE_GROUP_ROW_NODES = 8 + 1;
// Each mono matrix adds one member column to the DCAs and mute groups,
// and the matrices together one range.
constexpr int MEMBER_COLUMN_NODES_PER_MATRIX = 1;
// The fixed areas, headers each way (leaves, groups and root): FX Units
// 2 columns by 16 rows; SoftKeys 1 by 26; MIDI 2 by 32 strips in 3 blocks;
// Controllers 38 columns under 2 GPIO groups of "In" and "Out" and 6 more
// by 16 rows; Kiv6 1 by 64; Preamps 1 by 808 sockets under 10 locations
// and 12 slots; Other 1 by the 59 rows of a surface not yet known under 8
// groups.
constexpr int FIXED_AREA_CELLS = 3 * 17 + 2 * 27 + 3 * (32 + 3 + 1) + (38 + 6 + 1) * 17 + 2 * 65 +
                                 2 * (808 + 22 + 1) + 2 * (59 + 8 + 1);
// The inputs, mixes, FX sends, FX returns, DCAs and mute groups over their
// own trees.
constexpr int AREA_CELLS = INPUT_COLUMN_NODES * INPUT_ROW_NODES + MIX_COLUMN_NODES * MIX_ROW_NODES + FX_SEND_CELLS +
                           FX_RETURN_COLUMN_NODES * FX_RETURN_ROW_NODES + DCA_COLUMN_NODES * DCA_ROW_NODES +
                           MUTE_GROUP_COLUMN_NODES * MUTE_GROUP_ROW_NODES + FIXED_AREA_CELLS;
constexpr const char *SOURCE = "Program Test Safes Grid Source";

// The rack's default configuration with `monoMatrices` mono matrices.
void SetMixerConfiguration(cNameFinder &finder, UWORD identification, const cNetObject &source, UBYTE monoMatrices,
                           bool showRestore)
{
    sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
    configuration.mNumberOfMonoMatrices = monoMatrices;
    ProgramSafesPeer::SetMixerConfiguration(finder, identification, source, configuration, showRestore);
}
// The rebuild line with `monoMatrices` more than the default (one range of
// them, more than one).
QByteArray Rebuilt(int monoMatrices = 0)
{
    // The inputs' and FX returns' sends to the matrices, the DCAs' and mute
    // groups' matrix members; the mixes' matrices both ways.
    const int inputs = monoMatrices > 1
                           ? (monoMatrices * INPUT_COLUMN_NODES_PER_MATRIX + 1) * (INPUT_ROW_NODES + FX_RETURN_ROW_NODES) +
                                 (monoMatrices * MEMBER_COLUMN_NODES_PER_MATRIX + 1) *
                                     (DCA_ROW_NODES + MUTE_GROUP_ROW_NODES)
                           : 0;
    const int mixes = monoMatrices > 1 ? (MIX_COLUMN_NODES + monoMatrices * MIX_COLUMN_NODES_PER_MATRIX + 1) *
                                                 (MIX_ROW_NODES + monoMatrices + 1) -
                                             MIX_COLUMN_NODES * MIX_ROW_NODES
                                       : 0;
    const int added = inputs + mixes;
    return QByteArray(REBUILT) + "13 areas, " + QByteArray::number(AREA_CELLS + added) + " cells";
}
} // namespace ProgramSafesGridTest

// Twice on one home: each boot builds the areas once at start, whole, with
// no error from the tree.
TEST_F(SharedKalixVantorTwoBoots, TheUserInterfaceBuildsTheThirteenSafesAreasWithoutAnError)
{
    using namespace ProgramSafesGridTest;
    for (int boot = 1; boot <= 2; ++boot)
    {
        SCOPED_TRACE(boot);
        const QByteArray &output = BootOutput(boot);
        EXPECT_EQ(output.count(REBUILT), 1) << output.constData();
        EXPECT_EQ(output.count(Rebuilt()), 1);
        for (const char *text : {"All cell not found", "CreateCell on non-leaf headers", "made already",
                                 "Too many children", "Not a header of this area"})
            EXPECT_FALSE(output.contains(text)) << text;
        // The twins and the existence the configuration rules are made:
        // none of them is named as left out.
        for (const char *left : {"static twins", "preamp twins", "main pans", "extra GPIO cells"})
        {
            const QByteArray line = QByteArray("Not built yet, left out of the safes areas: ") + left;
            EXPECT_EQ(output.count(line), 0) << left;
        }
        EXPECT_FALSE(output.contains("Not built yet, left out of the safes areas"));
    }
}

// The areas are the touch screen's own: none of them is published.
TEST_F(SharedKalixVantorProgram, TheSafesAreasAndTheirManagerAreNotPublished)
{
    ASSERT_TRUE(Program().WaitForOutput("UID Complete in:", WaitLimits::BootMs()));
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    for (const char *name : {"cSafesModel Inputs", "cSafesModel Preamps", "cSafesModelManager"})
        EXPECT_EQ(finder.Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
}

// A second unit sets the rack's mixer configuration: the rack reconfigures,
// the user interface follows and the safes areas are rebuilt over the same
// keys, the inputs with the sends to the new matrices; a change that is part of a show restore
// leaves them to the restore's own input configuration change.
TEST_F(KalixVantorProgram, ANewMixerConfigurationRebuildsTheSafesAreas)
{
    using namespace ProgramSafesGridTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT));
    ASSERT_TRUE(program.WaitForOutput(REBUILT));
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
            // First as part of a show restore, then as a change of its own:
            // only the second rebuilds the tree.
            SetMixerConfiguration(finder, identification, *source, 2, true);
            SetMixerConfiguration(finder, identification, *source, 3, false);
        }
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            program.ReadFor(50);
            return program.Output().count(REBUILT) >= 2;
        })) << "the safes areas were not rebuilt for the new configuration";
        cSyscallPollLocker lock;
        source.reset();
    }
    ASSERT_TRUE(program.Stop());
    const QByteArray &output = program.Output();
    EXPECT_EQ(output.count(REBUILT), 2) << "at start and for the change, not for the show restore";
    EXPECT_EQ(output.count(Rebuilt()), 1);
    EXPECT_EQ(output.count(Rebuilt(3)), 1) << "the inputs' and FX returns' sends to the three matrices, and their "
                                              "member columns";
    EXPECT_FALSE(output.contains("All cell not found"));
}
} // namespace ProgramFixture
