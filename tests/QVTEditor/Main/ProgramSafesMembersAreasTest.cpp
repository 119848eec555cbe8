// The running program's "FX Returns", "DCAs" and "Mute Groups" safes
// areas, seen from outside: on a clean boot the sixteen returns, the 24
// DCAs and the eight mute groups are their rows, with a membership column
// per input and per FX return; a second unit that pairs the inputs or adds
// mixes has the membership and send columns follow while the rows stay;
// and the membership cells are tied to the DCA and mute group cells of the
// members' own areas. Clean boots print no error.
#include "ProgramFixture.h"
#include "SharedTwoBootsFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/InputConfigurationSettings.h"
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
namespace ProgramSafesMembersAreasTest
{
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr char SIZES[] = "Safes area columns x rows: ";
constexpr char TWINS[] = "Safes twins paired across areas: ";
constexpr const char *SOURCE = "Program Test Safes Members Source";

struct sSize
{
    int mColumns;
    int mRows;
};

// (columns, rows) of one area at every rebuild, in order.
QList<sSize> AreaSizes(const QByteArray &output, const QString &area)
{
    QList<sSize> sizes;
    const QRegularExpression line(QRegularExpression::escape(QString::fromLatin1(SIZES)) + QStringLiteral("(.*)"));
    const QRegularExpression entry(QStringLiteral("(?:^|, )") + QRegularExpression::escape(area) +
                                   QStringLiteral(" (\\d+)x(\\d+)(?:,|$)"));
    auto lines = line.globalMatch(QString::fromLatin1(output));
    while (lines.hasNext())
    {
        const QRegularExpressionMatch found = entry.match(lines.next().captured(1).trimmed());
        if (found.hasMatch())
            sizes << sSize{found.captured(1).toInt(), found.captured(2).toInt()};
    }
    return sizes;
}
// The pairs the scene-safe manager tied at every rebuild, in order.
QList<int> Twins(const QByteArray &output)
{
    QList<int> twins;
    const QRegularExpression pattern(QRegularExpression::escape(QString::fromLatin1(TWINS)) + QStringLiteral("(\\d+)"));
    auto match = pattern.globalMatch(QString::fromLatin1(output));
    while (match.hasNext())
        twins << match.next().captured(1).toInt();
    return twins;
}

// A raw message to the rack's identification: the settings packed, then
// the flag byte (not part of a show restore). Under the dispatch lock.
template <typename Settings>
void SendToRack(cNameFinder &finder, UWORD identification, const cNetObject &source, const Settings &settings,
                UWORD method)
{
    const int length = Settings::GetJTNetMessageLength() + 1;
    cJTNetMessage message(length);
    message.SetLength(UWORD(length));
    const UWORD flagOffset = settings.PackJTNetMessage(message, 0);
    message.SetDataBufferUBYTE(0, flagOffset);
    message.mConnectionId = finder.GetConnectionId();
    message.mDestination = identification;
    message.mSource = source.GetHandle();
    message.mMethod = method;
    SyscallSendMessage(message);
}

// The program booted and built its user interface; a peer sends `send`
// to the rack's identification and the test waits until `done` holds for
// the output.
template <typename Send, typename Done>
void ChangeTheRack(cRunningProgram &program, int port, Send send, Done done, const char *what)
{
    cPeerUnit peer(port);
    cNameFinder &finder = peer.Finder();
    const UWORD identification =
        finder.Find(std::string("127.0.0.1/") + IdentificationProtocol::RACK_IDENTIFICATION_NAME);
    ASSERT_NE(identification, INVALID_HANDLE);
    std::unique_ptr<cListener> source;
    {
        cSyscallPollLocker lock;
        source = std::make_unique<cListener>(SOURCE);
        send(finder, identification, *source);
    }
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
        program.ReadFor(50);
        return done(program.Output());
    })) << what;
    cSyscallPollLocker lock;
    source.reset();
}

void ExpectNoTreeErrors(const QByteArray &output)
{
    EXPECT_FALSE(output.contains("All cell not found")) << output.constData();
    EXPECT_FALSE(output.contains("CreateCell on non-leaf headers")) << output.constData();
}

// Whether the DCAs' columns have changed by `members` since the first
// rebuild.
auto MembersChangedBy(int members)
{
    return [members](const QByteArray &output) {
        const QList<sSize> dcas = AreaSizes(output, "DCAs");
        return dcas.size() >= 2 && dcas.last().mColumns == dcas.first().mColumns + members;
    };
}
// From the first rebuild to the last: the DCAs and mute groups have
// `members` more member columns, the FX returns `fxReturnColumns` more
// columns, and the rows are the same 24, 8 and 16; the tree traced no error.
void ExpectColumnsChangedBy(const QByteArray &output, int members, int fxReturnColumns)
{
    const QList<sSize> dcas = AreaSizes(output, "DCAs");
    const QList<sSize> muteGroups = AreaSizes(output, "Mute Groups");
    const QList<sSize> fxReturns = AreaSizes(output, "FX Returns");
    if (dcas.size() < 2 || muteGroups.size() != dcas.size() || fxReturns.size() != dcas.size())
    {
        ADD_FAILURE() << "a size line per rebuild for each area, two at the least: " << output.constData();
        return;
    }
    EXPECT_EQ(dcas.last().mColumns, dcas.first().mColumns + members);
    EXPECT_EQ(muteGroups.last().mColumns, muteGroups.first().mColumns + members);
    EXPECT_EQ(fxReturns.last().mColumns, fxReturns.first().mColumns + fxReturnColumns);
    EXPECT_EQ(dcas.last().mRows, 24);
    EXPECT_EQ(muteGroups.last().mRows, 8);
    EXPECT_EQ(fxReturns.last().mRows, 16);
    ExpectNoTreeErrors(output);
}
} // namespace ProgramSafesMembersAreasTest

// Twice on one home: the three areas have their own rows, the DCAs and
// mute groups a column per input and FX return (two more for the DCAs'
// own settings than the mute groups' one), and each membership is tied to
// its member's own cell; nothing is traced as an error.
TEST_F(SharedKalixVantorTwoBoots, TheMembersAreasHaveTheirRowsAndColumnsOnACleanBoot)
{
    using namespace ProgramSafesMembersAreasTest;
    for (int boot = 1; boot <= 2; ++boot)
    {
        SCOPED_TRACE(boot);
        const QByteArray &output = BootOutput(boot);
        const QList<sSize> fxReturns = AreaSizes(output, "FX Returns");
        const QList<sSize> dcas = AreaSizes(output, "DCAs");
        const QList<sSize> muteGroups = AreaSizes(output, "Mute Groups");
        ASSERT_EQ(fxReturns.size(), 1) << output.constData();
        ASSERT_EQ(dcas.size(), 1) << output.constData();
        ASSERT_EQ(muteGroups.size(), 1) << output.constData();
        EXPECT_EQ(fxReturns[0].mRows, 16);
        EXPECT_EQ(dcas[0].mRows, 24);
        EXPECT_EQ(muteGroups[0].mRows, 8);
        // 128 mono inputs, 16 FX returns and "Mute" at the least.
        EXPECT_GE(muteGroups[0].mColumns, 128 + 16 + 1);
        EXPECT_EQ(dcas[0].mColumns, muteGroups[0].mColumns + 2) << "\"Level\", \"Mute\", \"Name & Colour\"";
        // Mute, Level, Pan, IEM / Wedge, Name & Colour, 24 DCAs and 8 mute
        // groups at the least.
        EXPECT_GE(fxReturns[0].mColumns, 5 + 24 + 8);
        // Every input and FX return in each DCA and each mute group.
        const QList<int> twins = Twins(output);
        ASSERT_EQ(twins.size(), 1) << output.constData();
        EXPECT_GE(twins[0], (24 + 8) * (128 + 16));
        ExpectNoTreeErrors(output);
        EXPECT_FALSE(output.contains("ERROR:")) << output.constData();
    }
}

// A second unit pairs every input: one membership column per pair in both
// group areas, and as many fewer memberships tied; the FX returns' rows
// and columns stay.
TEST_F(KalixVantorProgram, PairingTheInputsLeavesOneMembershipColumnPerPair)
{
    using namespace ProgramSafesMembersAreasTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT));
    ASSERT_TRUE(program.WaitForOutput(TWINS));
    ChangeTheRack(
        program, mPort,
        [](cNameFinder &finder, UWORD identification, const cNetObject &source) {
            sInputConfigurationSettings input;
            for (UBYTE &pair : input.mStereo)
                pair = 1;
            SendToRack(finder, identification, source, input, IdentificationProtocol::M_RACK_SET_INPUT_CONFIGURATION);
        },
        [](const QByteArray &output) {
            return MembersChangedBy(-64)(output) && Twins(output).size() >= AreaSizes(output, "DCAs").size();
        },
        "the membership columns did not follow the pairing");
    ASSERT_TRUE(program.Stop());
    const QByteArray &output = program.Output();
    ExpectColumnsChangedBy(output, -64, 0);
    const QList<int> twins = Twins(output);
    ASSERT_GE(twins.size(), 2);
    // 64 inputs fewer in each of the 24 DCAs and 8 mute groups (and fewer
    // sends to the mixes).
    EXPECT_GE(twins.first() - twins.last(), 64 * (24 + 8));
}

// A second unit adds two mono auxes: each DCA and mute group gains their
// two membership columns, each FX return their sends and switches; the
// rows stay.
TEST_F(KalixVantorProgram, TwoMoreAuxesAddTheirColumnsToTheMembersAreas)
{
    using namespace ProgramSafesMembersAreasTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT));
    ASSERT_TRUE(program.WaitForOutput(TWINS));
    sMixerConfigurationSettings more = sMixerConfigurationSettings::Default();
    more.mNumberOfMonoAuxes = UBYTE(more.mNumberOfMonoAuxes + 2);
    ASSERT_TRUE(more.IsValid());
    ChangeTheRack(
        program, mPort,
        [&more](cNameFinder &finder, UWORD identification, const cNetObject &source) {
            SendToRack(finder, identification, source, more, IdentificationProtocol::M_RACK_SET_MIXER_CONFIGURATION);
        },
        MembersChangedBy(2), "the membership columns did not follow the new auxes");
    ASSERT_TRUE(program.Stop());
    // "Sends" and "On" of each aux in every FX return.
    ExpectColumnsChangedBy(program.Output(), 2, 2 * 2);
}
} // namespace ProgramFixture
