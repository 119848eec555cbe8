// The scene-safe manager's part that the filter converters stand on: cell
// look-ups that never insert, the stored configuration, a mix bus's row,
// and the conversions between cell states and record flags.
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCellImpl.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <memory>

namespace UISceneSafeManagerTest
{
// The tests call the manager and the free conversion functions directly, with no form on screen.
// Cells are filed by hand through the table GetCells returns and read back with GetCell, so both
// must work on the same nested table, keyed by column, column number, row and row number. The
// remaining tests feed in values, above all at the edges of ranges, and compare the results. Where
// a logged message or its absence belongs to the result, a trace collector counts the matching
// text.
TEST(UISceneSafeManager, ALookUpFindsOnlyWhatWasFiledAndInsertsNothing)
{
    cUISceneSafeManager manager(nullptr);
    QObject owner;
    auto *cell = new cSceneSafeCellImpl<eMixSafeColumnType, eMixSafeRowType>(nullptr, nullptr, true, &owner);
    // Each operator[] creates the level it misses, so this one assignment builds the whole path
    // down to the cell. GetCell must not work that way, or every miss below would leave an empty
    // entry behind.
    manager.GetCells<eMixSafeColumnType, eMixSafeRowType>()[MIX_COL_DCA][23][MIX_ROW_MAIN][1] = cell;

    EXPECT_EQ(manager.GetCell(MIX_COL_DCA, 23, MIX_ROW_MAIN, 1), cell);
    // Each level missing in turn.
    EXPECT_EQ(manager.GetCell(MIX_COL_DCA, 23, MIX_ROW_MAIN, 0), nullptr);
    EXPECT_EQ(manager.GetCell(MIX_COL_DCA, 23, MIX_ROW_AUX, 1), nullptr);
    EXPECT_EQ(manager.GetCell(MIX_COL_DCA, 22, MIX_ROW_MAIN, 1), nullptr);
    EXPECT_EQ(manager.GetCell(MIX_COL_MUTE_GROUP, 23, MIX_ROW_MAIN, 1), nullptr);
    // The same numbers in another area's table are another cell.
    EXPECT_EQ(manager.GetCell(eInputSafeColumnType(MIX_COL_DCA), 23, eInputSafeRowType(MIX_ROW_MAIN), 1), nullptr);

    // Through a const reference operator[] cannot insert, so these checks do not create the
    // entries they count. A size of 1 at each level shows that the misses above added nothing.
    const auto &mixes = manager.GetCells<eMixSafeColumnType, eMixSafeRowType>();
    EXPECT_EQ(mixes.size(), 1);
    EXPECT_EQ(mixes[MIX_COL_DCA].size(), 1);
    EXPECT_EQ(mixes[MIX_COL_DCA][23].size(), 1);
    EXPECT_EQ(mixes[MIX_COL_DCA][23][MIX_ROW_MAIN].size(), 1);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_TRUE((manager.GetCells<eInputSafeColumnType, eInputSafeRowType>().isEmpty()));

    // A cell filed or dropped after a look-up is found, or missed, at once.
    auto *later = new cSceneSafeCellImpl<eMixSafeColumnType, eMixSafeRowType>(nullptr, nullptr, true, &owner);
    manager.GetCells<eMixSafeColumnType, eMixSafeRowType>()[MIX_COL_DCA][23][MIX_ROW_MAIN][0] = later;
    EXPECT_EQ(manager.GetCell(MIX_COL_DCA, 23, MIX_ROW_MAIN, 0), later);
    // Only entry 1 goes and its neighbour 0 stays. A result remembered from the earlier look-ups
    // would still return the removed cell here.
    manager.GetCells<eMixSafeColumnType, eMixSafeRowType>()[MIX_COL_DCA][23][MIX_ROW_MAIN].remove(1);
    EXPECT_EQ(manager.GetCell(MIX_COL_DCA, 23, MIX_ROW_MAIN, 1), nullptr);
    EXPECT_EQ(manager.GetCell(MIX_COL_DCA, 23, MIX_ROW_MAIN, 0), later);
}

TEST(UISceneSafeManager, KeepsACopyOfTheConfigurationItIsGiven)
{
    cUISceneSafeManager manager(nullptr);
    EXPECT_EQ(manager.GetMixerConfiguration().GetNumberOfMixes(), 0);
    sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
    manager.MixerConfigChanged(configuration);
    // If the manager held on to the caller's object, this write would reach it too, and the
    // comparison with a fresh default would fail whenever the default has mono groups.
    configuration.mNumberOfMonoGroups = 0;
    EXPECT_TRUE(manager.GetMixerConfiguration() == sMixerConfigurationSettings::Default());
}

TEST(UISceneSafeManager, AMixBusGivesItsRowTypeAndNumberWithinItsKind)
{
    // Groups 0-1, stereo group 2-3, FX sends 4-5, auxes 6-7, stereo FX send
    // 8-9, stereo auxes 10-13, mains 14-15, a PAFL bus pair 16-17, matrices
    // 18-19, stereo matrix 20-21.
    sMixerConfigurationSettings configuration;
    configuration.mNumberOfMonoGroups = 2;
    configuration.mNumberOfStereoGroups = 1;
    configuration.mNumberOfMonoFXSends = 2;
    configuration.mNumberOfMonoAuxes = 2;
    configuration.mNumberOfStereoFXSends = 1;
    configuration.mNumberOfStereoAuxes = 2;
    configuration.mMainMixMode = MAIN_MIX_MODE_LR;
    configuration.mMainLRStereo = true;
    configuration.mNumberOfPAFLs = 1;
    configuration.mNumberOfMonoMatrices = 2;
    configuration.mNumberOfStereoMatrices = 1;
    // The bus numbers in the table follow from the counts above, so an invalid configuration ends
    // the test here.
    ASSERT_TRUE(configuration.IsValid());

    const struct
    {
        UBYTE mBus;
        eMixSafeRowType mRow;
        // The number alone does not tell whether there is a row: FX send bus 5 has none yet still
        // gives 1. The second bus of a stereo pair writes nothing. Bus 12 lies two past the first
        // stereo aux bus, 10, so it opens the second pair and gives 1.
        UBYTE mNumber; // 99: left as it was
    } cases[] = {
        {0, MIX_ROW_GROUP, 0},        {1, MIX_ROW_GROUP, 1},         {2, MIX_ROW_STEREO_GROUP, 0},
        {3, MIX_ROW_NONE, 99},        {4, MIX_ROW_NONE, 0},          {5, MIX_ROW_NONE, 1},
        {6, MIX_ROW_AUX, 0},          {7, MIX_ROW_AUX, 1},           {8, MIX_ROW_NONE, 0},
        {9, MIX_ROW_NONE, 99},        {10, MIX_ROW_STEREO_AUX, 0},   {11, MIX_ROW_NONE, 99},
        {12, MIX_ROW_STEREO_AUX, 1},  {13, MIX_ROW_NONE, 99},        {14, MIX_ROW_MAIN, 0},
        {18, MIX_ROW_MATRIX, 0},      {19, MIX_ROW_MATRIX, 1},       {20, MIX_ROW_STEREO_MATRIX, 0},
        {21, MIX_ROW_NONE, 99},       {40, MIX_ROW_NONE, 0},
    };
    cTraceCollector traces;
    for (const auto &c : cases)
    {
        // Set afresh for each case, so that a number written for the bus before cannot pass for
        // this one's.
        UBYTE number = 99;
        EXPECT_EQ(cUISceneSafeManager::GetMixTypeAndOffset(c.mBus, number, configuration), c.mRow) << int(c.mBus);
        EXPECT_EQ(number, c.mNumber) << int(c.mBus);
    }
    EXPECT_EQ(traces.Count("Not a valid mix type"), 0);
}

TEST(UISceneSafeManager, APAFLBusHasNoRowWithoutATrace)
{
    sMixerConfigurationSettings configuration;
    // No other kind of bus is configured, so bus 0 belongs to the PAFL.
    configuration.mNumberOfPAFLs = 1;
    UBYTE number = 7;
    cTraceCollector traces;
    // A PAFL bus reads as strip type 0 in the plain forms: no row, no trace.
    EXPECT_EQ(cUISceneSafeManager::GetMixTypeAndOffset(0, number, configuration), MIX_ROW_NONE);
    EXPECT_EQ(traces.Count("Not a valid mix type"), 0);
}

TEST(UISceneSafeManager, StatesAndFlagsConvertWithPartialReadAsSetAndTraced)
{
    cTraceCollector traces;
    EXPECT_TRUE(OnToBool(cSceneSafeNode::On));
    EXPECT_FALSE(OnToBool(cSceneSafeNode::Off));
    EXPECT_EQ(traces.Count("Bad conversion"), 0);
    // A partly safe cell counts as set, but the loss of detail is traced.
    EXPECT_TRUE(OnToBool(cSceneSafeNode::Partial));
    EXPECT_EQ(traces.Count("Bad conversion from eSceneSafeOn::Partial to Bool"), 1);
    // A value outside the enumerators also reads as set, with a message of its own. The text
    // counted next lacks "::Partial", so the earlier message does not match it and the count is 1.
    EXPECT_TRUE(OnToBool(cSceneSafeNode::eSceneSafeOn(7)));
    EXPECT_EQ(traces.Count("Bad conversion from eSceneSafeOn to Bool"), 1);
    // The way back yields just On or Off, so a Partial state taken through bool returns as On.
    EXPECT_EQ(BoolToOn(true), cSceneSafeNode::On);
    EXPECT_EQ(BoolToOn(false), cSceneSafeNode::Off);
}

TEST(UISceneSafeManager, InputsAreGroupedInBlocksOfTwelve)
{
    const struct
    {
        UBYTE mInput;
        // Inputs count from 0 and the row names from 1. The cases sit on block edges: 11 / 12 = 0
        // is the first block and 12 / 12 = 1 the second, while 120 / 12 = 10 opens the last, which
        // holds only eight inputs.
        eInputSafeRowType mRow;
    } cases[] = {{0, INPUT_ROW_INPUTS_1_12},    {11, INPUT_ROW_INPUTS_1_12},    {12, INPUT_ROW_INPUTS_13_24},
                 {119, INPUT_ROW_INPUTS_109_120}, {120, INPUT_ROW_INPUTS_121_128}, {127, INPUT_ROW_INPUTS_121_128}};
    for (const auto &c : cases)
        EXPECT_EQ(GetInputRowGrouping(c.mInput), c.mRow) << int(c.mInput);
}
} // namespace UISceneSafeManagerTest
