// What the thirteen areas share in the scene-safe manager: filing and
// dropping leaf cells, look-ups that read only their own area's table and
// add nothing at any level, and the number of types of each area.
#include "TouchScreen/Forms/Scenes/SceneSafes/SafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCellImpl.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace SafesAreaTablesTest
{
// Entries at every level of one area's table.
template <typename ColumnType, typename RowType>
QVector<int> Levels(const cUISceneSafeManager &manager)
{
    // The four counts are column types, column numbers, row types and row numbers, outermost
    // first. Each deeper count is a sum over every container of the level above, so one cell filed
    // alone gives {1, 1, 1, 1}.
    QVector<int> levels(4, 0);
    const auto &columns = manager.GetCells<ColumnType, RowType>();
    levels[0] = columns.size();
    // The loops walk the values of each container, which are the containers of the next level. The
    // innermost values are counted but not looked at, so an entry holding a null cell would still
    // count.
    for (const auto &numbers : columns)
    {
        levels[1] += numbers.size();
        for (const auto &rows : numbers)
        {
            levels[2] += rows.size();
            for (const auto &row : rows)
                levels[3] += row.size();
        }
    }
    return levels;
}

// One area: file a cell at (0, 2, 0, 3) and ask every other area for it.
// Type 0 is the one type every area has.
struct sArea
{
    const char *name;
    // Taking the manager and the cell through std::function hides the area's two enum types, which
    // lets areas with different enums stand in one array.
    std::function<void(cUISceneSafeManager &, cSceneSafeCell *)> file;
    // Column type, column number, row type and row number come as plain ints and are cast to the
    // area's own types inside.
    std::function<cSceneSafeCell *(const cUISceneSafeManager &, int, int, int, int)> find;
};
// The enum types given here decide which area's table the manager uses, so the same two lambdas
// serve any area.
template <typename ColumnType, typename RowType>
sArea Area(const char *name)
{
    return {name,
            [](cUISceneSafeManager &manager, cSceneSafeCell *cell) {
                // The two numbers differ on purpose: if column and row number were swapped on one
                // side only, the look-up at (0, 2, 0, 3) would miss.
                manager.RegisterCell(ColumnType(0), 2, RowType(0), 3, cell);
            },
            [](const cUISceneSafeManager &manager, int ct, int cn, int rt, int rn) {
                return manager.GetCell(ColumnType(ct), UBYTE(cn), RowType(rt), UBYTE(rn));
            }};
}

TEST(SafesAreaTables, ACellFiledInOneAreaIsFoundThereOnly)
{
    // Areas are told apart by their address in this array, so both loops below must take
    // references into it and not copies.
    const sArea areas[] = {
        Area<eInputSafeColumnType, eInputSafeRowType>("inputs"),
        Area<eMixSafeColumnType, eMixSafeRowType>("mixes"),
        Area<eFXUnitSafeColumnType, eFXUnitSafeRowType>("FX units"),
        Area<eFXSendSafeColumnType, eFXSendSafeRowType>("FX sends"),
        Area<eFXReturnSafeColumnType, eFXReturnSafeRowType>("FX returns"),
        Area<eDCASafeColumnType, eDCASafeRowType>("DCAs"),
        Area<eMuteGroupSafeColumnType, eMuteGroupSafeRowType>("mute groups"),
        Area<eSoftKeySafeColumnType, eSoftKeySafeRowType>("soft keys"),
        Area<eMIDISafeColumnType, eMIDISafeRowType>("MIDI"),
        Area<eIPControllerSafeColumnType, eIPControllerSafeRowType>("IP controllers"),
        Area<eDynamicsSafeColumnType, eDynamicsSafeRowType>("dynamics"),
        Area<eSocketSafeColumnType, eSocketSafeRowType>("sockets"),
        Area<eOtherSafeColumnType, eOtherSafeRowType>("other"),
    };
    for (const sArea &filed : areas)
    {
        SCOPED_TRACE(filed.name);
        // A new manager for each round keeps a cell filed for an earlier area from being found in
        // this one.
        cUISceneSafeManager manager(nullptr);
        cSceneSafeCellImpl<int, int> cell(nullptr, nullptr, true, nullptr);
        filed.file(manager, &cell);
        // Thirteen areas are asked in each of thirteen rounds, and the cell is expected back just
        // where the asked area is the filing one.
        for (const sArea &asked : areas)
            EXPECT_EQ(asked.find(manager, 0, 2, 0, 3), &asked == &filed ? &cell : nullptr) << asked.name;
        // Within the filing area a neighbouring number must miss as well: column number 1 instead
        // of 2 here, row number 4 instead of 3 below.
        EXPECT_EQ(filed.find(manager, 0, 1, 0, 3), nullptr);
        EXPECT_EQ(filed.find(manager, 0, 2, 0, 4), nullptr);
    }
}

TEST(SafesAreaTables, LookUpsOfMissingCellsAddNothingAtAnyLevel)
{
    cUISceneSafeManager manager(nullptr);
    cSceneSafeCellImpl<int, int> cell(nullptr, nullptr, true, nullptr);
    manager.RegisterCell(INPUT_COL_GATE, 40, INPUT_ROW_INPUTS_37_48, 40, &cell);
    // Counted before the look-ups, so that the same count afterwards can be compared with it level
    // by level.
    const QVector<int> before = Levels<eInputSafeColumnType, eInputSafeRowType>(manager);
    EXPECT_EQ(before, (QVector<int>{1, 1, 1, 1}));
    // Each of these four look-ups differs from the filed cell at one level, going inwards. A
    // look-up that inserted what it missed would show from that level down: {2, 2, 2, 2} for the
    // column type, {1, 2, 2, 2} for the column number, {1, 1, 1, 2} for the row number.
    EXPECT_EQ(manager.GetCell(INPUT_COL_COMP, 40, INPUT_ROW_INPUTS_37_48, 40), nullptr);
    EXPECT_EQ(manager.GetCell(INPUT_COL_GATE, 41, INPUT_ROW_INPUTS_37_48, 40), nullptr);
    EXPECT_EQ(manager.GetCell(INPUT_COL_GATE, 40, INPUT_ROW_INPUTS_49_60, 40), nullptr);
    EXPECT_EQ(manager.GetCell(INPUT_COL_GATE, 40, INPUT_ROW_INPUTS_37_48, 41), nullptr);
    // Nothing was filed among the mixes, so even one entry left by this look-up would make the
    // last check see more than zeros.
    EXPECT_EQ(manager.GetCell(MIX_COL_PEQ, 40, MIX_ROW_AUX, 40), nullptr);
    EXPECT_EQ((Levels<eInputSafeColumnType, eInputSafeRowType>(manager)), before);
    EXPECT_EQ((Levels<eMixSafeColumnType, eMixSafeRowType>(manager)), (QVector<int>{0, 0, 0, 0}));
}

// Filing again replaces; dropping takes out the last level only, and only
// while it still holds the cell dropped.
TEST(SafesAreaTables, FilingReplacesAndDroppingTakesOutTheInnermostEntryOnly)
{
    cUISceneSafeManager manager(nullptr);
    cSceneSafeCellImpl<int, int> first(nullptr, nullptr, true, nullptr);
    cSceneSafeCellImpl<int, int> second(nullptr, nullptr, true, nullptr);
    manager.RegisterCell(DCA_COL_MUTE, 7, DCA_ROW_DCA, 3, &first);
    manager.RegisterCell(DCA_COL_MUTE, 7, DCA_ROW_DCA, 3, &second);
    EXPECT_EQ(manager.GetCell(DCA_COL_MUTE, 7, DCA_ROW_DCA, 3), &second);
    // The second filing went into the existing entry at every level, so the counts are those of a
    // single cell.
    EXPECT_EQ((Levels<eDCASafeColumnType, eDCASafeRowType>(manager)), (QVector<int>{1, 1, 1, 1}));

    // The first cell lost its place to the second, so dropping it must leave the entry alone.
    // Without the comparison of cells, a cell that goes late would take its successor out of the
    // table.
    manager.UnregisterCell(DCA_COL_MUTE, 7, DCA_ROW_DCA, 3, &first);
    EXPECT_EQ(manager.GetCell(DCA_COL_MUTE, 7, DCA_ROW_DCA, 3), &second) << "the entry is another cell's now";
    manager.UnregisterCell(DCA_COL_MUTE, 7, DCA_ROW_DCA, 3, &second);
    EXPECT_EQ(manager.GetCell(DCA_COL_MUTE, 7, DCA_ROW_DCA, 3), nullptr);
    // The emptied innermost container and the three levels leading to it stay, so just the last
    // count falls to 0.
    EXPECT_EQ((Levels<eDCASafeColumnType, eDCASafeRowType>(manager)), (QVector<int>{1, 1, 1, 0}));
    // Dropping where nothing was filed creates nothing.
    manager.UnregisterCell(DCA_COL_LEVEL, 1, DCA_ROW_DCA, 1, &second);
    // Building the path for the missing column type while dropping would have given {2, 2, 2, 0}.
    EXPECT_EQ((Levels<eDCASafeColumnType, eDCASafeRowType>(manager)), (QVector<int>{1, 1, 1, 0}));
}

TEST(SafesAreaTables, EachAreaCountsItsColumnAndRowTypes)
{
    // Each entry pairs the counts worked out by cSafeTypes with the numbers expected of them, so
    // adding a type to an area means changing its line here.
    struct
    {
        const char *area;
        qint32 columns;
        qint32 rows;
        qint32 expectedColumns;
        qint32 expectedRows;
    } const cases[] = {
        {"inputs", cSafeTypes<eInputSafeColumnType>::GetNumberOfTypes(),
         cSafeTypes<eInputSafeRowType>::GetNumberOfTypes(), 38, 11},
        {"mixes", cSafeTypes<eMixSafeColumnType>::GetNumberOfTypes(), cSafeTypes<eMixSafeRowType>::GetNumberOfTypes(),
         45, 8},
        {"FX units", cSafeTypes<eFXUnitSafeColumnType>::GetNumberOfTypes(),
         cSafeTypes<eFXUnitSafeRowType>::GetNumberOfTypes(), 2, 1},
        {"FX sends", cSafeTypes<eFXSendSafeColumnType>::GetNumberOfTypes(),
         cSafeTypes<eFXSendSafeRowType>::GetNumberOfTypes(), 19, 2},
        {"FX returns", cSafeTypes<eFXReturnSafeColumnType>::GetNumberOfTypes(),
         cSafeTypes<eFXReturnSafeRowType>::GetNumberOfTypes(), 25, 1},
        {"DCAs", cSafeTypes<eDCASafeColumnType>::GetNumberOfTypes(), cSafeTypes<eDCASafeRowType>::GetNumberOfTypes(),
         14, 1},
        {"mute groups", cSafeTypes<eMuteGroupSafeColumnType>::GetNumberOfTypes(),
         cSafeTypes<eMuteGroupSafeRowType>::GetNumberOfTypes(), 12, 1},
        {"soft keys", cSafeTypes<eSoftKeySafeColumnType>::GetNumberOfTypes(),
         cSafeTypes<eSoftKeySafeRowType>::GetNumberOfTypes(), 1, 1},
        {"MIDI", cSafeTypes<eMIDISafeColumnType>::GetNumberOfTypes(), cSafeTypes<eMIDISafeRowType>::GetNumberOfTypes(),
         2, 1},
        {"IP controllers", cSafeTypes<eIPControllerSafeColumnType>::GetNumberOfTypes(),
         cSafeTypes<eIPControllerSafeRowType>::GetNumberOfTypes(), 8, 1},
        {"dynamics", cSafeTypes<eDynamicsSafeColumnType>::GetNumberOfTypes(),
         cSafeTypes<eDynamicsSafeRowType>::GetNumberOfTypes(), 1, 1},
        {"sockets", cSafeTypes<eSocketSafeColumnType>::GetNumberOfTypes(),
         cSafeTypes<eSocketSafeRowType>::GetNumberOfTypes(), 1, 19},
        {"other", cSafeTypes<eOtherSafeColumnType>::GetNumberOfTypes(),
         cSafeTypes<eOtherSafeRowType>::GetNumberOfTypes(), 1, 33},
    };
    for (const auto &c : cases)
    {
        EXPECT_EQ(c.columns, c.expectedColumns) << c.area;
        EXPECT_EQ(c.rows, c.expectedRows) << c.area;
    }
    // The last row types named are the last counted.
    EXPECT_EQ(int(OTHER_ROW_RTA_CONTROL) + 1, cSafeTypes<eOtherSafeRowType>::GetNumberOfTypes());
    // A NONE value comes right after the last real type and is not counted itself, so its own
    // value is the count: 19 for sockets, 8 for mixes. The other area is checked by its last real
    // type, 32, plus one.
    EXPECT_EQ(int(SOCKET_ROW_NONE), cSafeTypes<eSocketSafeRowType>::GetNumberOfTypes());
    EXPECT_EQ(int(MIX_ROW_NONE), cSafeTypes<eMixSafeRowType>::GetNumberOfTypes());
}
} // namespace SafesAreaTablesTest
