// The running program's safes areas, seen from outside: all thirteen in
// tab order, the ones whose trees do not follow the mixer configuration
// with their full lattices ("Preamps" with its 808 socket rows, "Other"
// with the rows of the surface a program without one describes), the same
// on a second boot of the same home, and no error traced.
#include "ProgramFixture.h"
#include "SharedTwoBootsFixture.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

namespace ProgramFixture
{
namespace ProgramSafesFixedAreasTest
{
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr char SIZES[] = "Safes area columns x rows: ";

// The areas of the last "columns x rows" line, in its order, each as
// "<name> <columns>x<rows>".
QStringList LastSizes(const QByteArray &output)
{
    const QList<QByteArray> lines = output.split('\n');
    for (auto line = lines.crbegin(); line != lines.crend(); ++line)
    {
        const int at = line->indexOf(SIZES);
        if (at < 0)
            continue;
        // A trace line ends in a tab and where it was traced from.
        QByteArray list = line->mid(at + int(sizeof(SIZES)) - 1);
        const int tab = list.indexOf('\t');
        if (tab >= 0)
            list.truncate(tab);
        return QString::fromLatin1(list).trimmed().split(QStringLiteral(", "));
    }
    return {};
}
QStringList Names(const QStringList &sizes)
{
    QStringList names;
    const QRegularExpression size(QStringLiteral(" \\d+x\\d+$"));
    for (QString area : sizes)
        names << area.remove(size);
    return names;
}
} // namespace ProgramSafesFixedAreasTest

TEST_F(SharedKalixVantorTwoBoots, EverySafesAreaIsBuiltInTabOrderWithTheFixedLattices)
{
    using namespace ProgramSafesFixedAreasTest;
    const QStringList expected = {"FX Units 2x16", "SoftKeys 1x26", "MIDI 2x32", "Controllers 38x16",
                                  "Kiv6 1x64",     "Preamps 1x808", "Other 1x59"};
    for (int boot = 1; boot <= 2; ++boot)
    {
        SCOPED_TRACE(boot);
        const QByteArray &output = BootOutput(boot);
        const QStringList sizes = LastSizes(output);
        EXPECT_EQ(Names(sizes), (QStringList{"Inputs", "Mixes", "FX Units", "FX Sends", "FX Returns", "DCAs",
                                             "Mute Groups", "SoftKeys", "MIDI", "Controllers", "Kiv6", "Preamps",
                                             "Other"}))
            << output.constData();
        for (const QString &area : expected)
            EXPECT_TRUE(sizes.contains(area)) << area.toStdString() << " in " << sizes.join(", ").toStdString();
        EXPECT_FALSE(output.contains("All cell not found")) << output.constData();
        EXPECT_FALSE(output.contains("CreateCell on non-leaf headers")) << output.constData();
        EXPECT_FALSE(output.contains("ERROR:")) << output.constData();
    }
}
} // namespace ProgramFixture
