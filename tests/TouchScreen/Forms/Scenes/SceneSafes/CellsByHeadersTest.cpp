// What an area's building passes remember of the cells they met: a cell is
// handed back only while both headers hold the very key texts it was met
// with, and only when the pass before met it (a cell no pass met since may
// be gone).
#include "SafesArea.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/CellsByHeaders.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace CellsByHeadersTest
{
using SafesArea::tCell;

// The headers only stand for their addresses here.
struct sCrossing
{
    QObject column;
    QObject row;
    QString columnKey = QStringLiteral("3,12;");
    QString rowKey = QStringLiteral("0,4;");
};

QString MadeAgain(const QString &key)
{
    return QString(key.constData(), key.size());
}

// A first pass that met one cell at one crossing.
struct sOneCellMet
{
    sOneCellMet()
    {
        met.StartPass(1);
        met.Insert(&at.column, &at.row, at.columnKey, at.rowKey, cell);
    }
    cSceneSafeCell *Find(const QString &columnKey, const QString &rowKey)
    {
        return met.Find(&at.column, &at.row, columnKey, rowKey);
    }

    QObject owner;
    sCrossing at;
    tCell *cell = new tCell(nullptr, nullptr, true, &owner);
    cCellsByHeaders met;
};

TEST(CellsByHeaders, ACellMetInOnePassIsFoundInTheNextOnlyUnderTheSameKeyTexts)
{
    sOneCellMet pass;
    const sCrossing &at = pass.at;
    EXPECT_EQ(pass.Find(at.columnKey, at.rowKey), pass.cell);

    pass.met.StartPass(1);
    EXPECT_EQ(pass.Find(at.columnKey, at.rowKey), pass.cell);
    EXPECT_EQ(pass.Find(MadeAgain(at.columnKey), at.rowKey), nullptr)
        << "an equal key made again is looked up in the key table";
    EXPECT_EQ(pass.Find(at.columnKey, MadeAgain(at.rowKey)), nullptr);
    EXPECT_EQ(pass.met.Find(&at.row, &at.column, at.columnKey, at.rowKey), nullptr) << "the other crossing";
}

TEST(CellsByHeaders, ACellNoPassMetSinceIsNotHandedBack)
{
    sOneCellMet pass;
    const sCrossing &at = pass.at;
    pass.met.StartPass(1);
    pass.met.StartPass(1);
    EXPECT_EQ(pass.Find(at.columnKey, at.rowKey), nullptr);

    // Met again, it is kept from pass to pass.
    tCell *again = new tCell(nullptr, nullptr, true, &pass.owner);
    pass.met.Insert(&at.column, &at.row, at.columnKey, at.rowKey, again);
    for (int next = 0; next < 3; ++next)
    {
        pass.met.StartPass(1);
        EXPECT_EQ(pass.Find(at.columnKey, at.rowKey), again) << "pass " << next;
    }
}

TEST(CellsByHeaders, NewKeyTextsAtACrossingTakeTheCellMetWithThem)
{
    sOneCellMet pass;
    const sCrossing &at = pass.at;
    tCell *second = new tCell(nullptr, nullptr, true, &pass.owner);
    pass.met.StartPass(1);
    const QString renumbered = QStringLiteral("3,13;");
    ASSERT_EQ(pass.Find(renumbered, at.rowKey), nullptr);
    pass.met.Insert(&at.column, &at.row, renumbered, at.rowKey, second);
    EXPECT_EQ(pass.Find(renumbered, at.rowKey), second);
    EXPECT_EQ(pass.Find(at.columnKey, at.rowKey), nullptr);
    pass.met.Insert(&at.column, &at.row, at.columnKey, at.rowKey, pass.cell);
    EXPECT_EQ(pass.Find(renumbered, at.rowKey), second) << "what this pass met stays";
}

// A first pass over many crossings, from nothing, growing many times.
struct sLargePass
{
    explicit sLargePass(int count)
    {
        met.StartPass(0);
        for (int i = 0; i < count; ++i)
        {
            crossings.push_back(std::make_unique<sCrossing>());
            cells.push_back(new tCell(nullptr, nullptr, true, &owner));
            const sCrossing &at = *crossings.back();
            met.Insert(&at.column, &at.row, at.columnKey, at.rowKey, cells.back());
        }
    }
    // How many crossings the next pass finds.
    int FindAll()
    {
        int found = 0;
        for (size_t i = 0; i < crossings.size(); ++i)
        {
            const sCrossing &at = *crossings[i];
            found += met.Find(&at.column, &at.row, at.columnKey, at.rowKey) == cells[i] ? 1 : 0;
        }
        return found;
    }

    QObject owner;
    std::vector<std::unique_ptr<sCrossing>> crossings;
    std::vector<tCell *> cells;
    cCellsByHeaders met;
};

// A first pass over an area starts from nothing and grows many times; the
// next pass still finds every crossing.
TEST(CellsByHeaders, EveryCrossingOfALargePassIsFoundInTheNext)
{
    constexpr int CROSSINGS = 5000;
    sLargePass pass(CROSSINGS);
    pass.met.StartPass(CROSSINGS);
    EXPECT_EQ(pass.FindAll(), CROSSINGS);
}

// The end of a pass gives back the room the table grew into, keeping every
// crossing it met; a pass that finds the same crossings leaves it as it is.
TEST(CellsByHeaders, EndOfAPassKeepsRoomForWhatItMetAndNoMore)
{
    constexpr int CROSSINGS = 3000;
    sLargePass pass(CROSSINGS);
    const size_t grown = pass.met.Slots();
    pass.met.EndPass();
    const size_t kept = pass.met.Slots();
    EXPECT_LE(kept, grown);
    EXPECT_GE(kept, size_t(CROSSINGS) + size_t(CROSSINGS) / 3) << "a look-up stays short";
    EXPECT_LE(kept, size_t(CROSSINGS) * 5 / 2 + 16);

    for (int again = 0; again < 2; ++again)
    {
        pass.met.StartPass(CROSSINGS);
        EXPECT_EQ(pass.FindAll(), CROSSINGS);
        pass.met.EndPass();
        EXPECT_EQ(pass.met.Slots(), kept);
    }
}
} // namespace CellsByHeadersTest
