// The filter converters between the units' records and a whole safes tree:
// which record flag each cell address goes with in every area, what each of
// the eleven actions does with missing, hidden and Partial cells, round
// trips for the four node types, twins reached by a load, and the faults of
// an invalid mixer configuration and of a call off the GUI thread.
#include "SafesTree.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/DCAAndMuteGroupSafeCellConverter.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/FXSafeCellConverters.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/MixSafeCellConverter.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafeCellConverters.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/StageBoxOtherSafeCellConverter.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SurfaceSafeCellConverter.h"

#include "JTNet/Core/JTNetMessage.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace SafeCellConvertersTest
{
// The seven rack areas read and write tRack, and the surface area alone takes tSurface. The
// helpers below are templates over the record so that both go through the same checks.
typedef cStageBoxSceneSafesOrRecallFilter tRack;
typedef cSurfaceSceneSafesOrRecallFilter tSurface;
typedef cSceneSafeNode::eSceneSafeOn eOn;
// The tag that picks which of a node's on states SetAll and CellsOn work with. The address tables
// use this state alone; the round trip and the comparison tests further down bring in the other
// node types.
typedef cSceneSafeNode::GSOn GS;
using SafesTree::cTree;
using SafesTree::Mixer;
using SafesTree::sShape;

// A plain function pointer, so that the store, load and comparison forms of one area have one type
// and can sit side by side in a table. The record is taken non-const by each of them, loads and
// comparisons included.
template <typename tRecord>
using tVisit = void (*)(cUISceneSafeManager &, tRecord &);
// A lookup put off until a manager exists. The tables are built before any manager or tree, and
// CheckCase makes a new pair for each row, so a row can't hold a cell pointer itself.
typedef std::function<cSceneSafeCell *(const cUISceneSafeManager &)> tCellAt;
// Picks flags out of whichever record it is given. The same selector thus serves the stored
// record, the loaded one and any other; the pointers are good only as long as that record lives.
template <typename tRecord>
using tFlagsOf = std::function<std::vector<const bool *>(const tRecord &)>;

// Builds the lookup for one cell address. ColumnType and RowType are deduced, so the GetCell
// overload or instantiation for that area's enums is chosen where the row is written.
template <typename ColumnType, typename RowType>
tCellAt At(ColumnType column, int columnIndex, RowType row, int rowIndex)
{
    // The address is captured by value because the closure outlives this call: it is kept in the
    // table and run later from CheckCase.
    return [=](const cUISceneSafeManager &manager) {
        // Indexes are written as int in the tables and narrowed here, so they must stay within 0
        // to 255; the largest used through this helper is 127.
        return manager.GetCell(column, UBYTE(columnIndex), row, UBYTE(rowIndex));
    };
}

// Makes a record whose bytes all hold one value, padding and non-flag members included, so that
// BytesNot can compare the whole object. Only 0 and 1 are used, since those are the byte values
// that read back as a proper false or true.
template <typename tRecord>
std::unique_ptr<tRecord> Filled(UBYTE value)
{
    auto record = std::make_unique<tRecord>();
    // The cast to void * states that raw bytes of a class type are meant to be overwritten, which
    // compilers otherwise tend to warn about.
    memset(static_cast<void *>(record.get()), value, sizeof(tRecord));
    return record;
}

// Turns a flag pointer into its byte position, which can be compared between two instances of the
// same record. The flag must lie inside the very record passed; a pointer into another one gives a
// meaningless number.
template <typename tRecord>
int Offset(const tRecord &record, const bool *flag)
{
    return int(reinterpret_cast<const UBYTE *>(flag) - reinterpret_cast<const UBYTE *>(&record));
}

// The offsets of the record's bytes that are not `value`.
template <typename tRecord>
std::vector<int> BytesNot(const tRecord &record, UBYTE value)
{
    // Offsets come out in ascending order, which is why CheckCase sorts its expected list before
    // comparing. Since each byte is looked at, a stray write to a member that is no flag shows up
    // too.
    std::vector<int> offsets;
    const UBYTE *bytes = reinterpret_cast<const UBYTE *>(&record);
    for (int b = 0; b < int(sizeof(tRecord)); ++b)
        if (bytes[b] != value)
            offsets.push_back(b);
    return offsets;
}

// Configurations of the tables below; every bus number is written out.
// Buses lie as mono groups, stereo groups, mono FX sends, mono auxes, stereo
// FX sends, stereo auxes, mains, matrices, stereo matrices.
sShape InputsShape()
{
    // Groups 0-3, stereo groups 4-5 and 6-7, FX 8-9, auxes 10-11, stereo FX
    // 12-13, stereo auxes 14-15 and 16-17, mains 18-19, matrices 20-21,
    // stereo matrix 22-23.
    sShape shape;
    // The arguments don't follow the bus order: they run groups, stereo groups, auxes, stereo
    // auxes, FX sends, stereo FX sends, matrices, stereo matrices, while on the buses the mono FX
    // sends come before the auxes. Each stereo mix takes two buses, so this shape has 4 + 4 + 2 +
    // 2 + 2 + 4 + 2 + 2 + 2 = 24.
    shape.mMixer = Mixer(4, 2, 2, 2, 2, 1, 2, 1, MAIN_MIX_MODE_LR, true);
    // Input 7 is the right side of a stereo pair and gets no row of its own;
    // FlagsWithoutACellAreNeverVisited relies on this to check that its whole record entry is left
    // alone.
    shape.mRightInputs = {7};
    return shape;
}
sShape MixesShape()
{
    // Groups 0-1, stereo group 2-3, FX 4-5, auxes 6-7, stereo FX 8-9,
    // stereo aux 10-11, mains 12-13, matrices 14-15, stereo matrix 16-17.
    sShape shape;
    // Every mix kind occurs, with two of each mono kind and one of each stereo kind. Each kind
    // therefore takes exactly two buses, 18 in total, and a kind's first bus is twice its place in
    // the bus order.
    shape.mMixer = Mixer(2, 1, 2, 1, 2, 1, 2, 1, MAIN_MIX_MODE_LR, true);
    return shape;
}
sShape FXShape()
{
    sShape shape;
    // Three mono and two stereo FX sends. The unequal counts tell the two numberings apart: stereo
    // send 1 starts at bus 15, yet it is entry 4 of the FX send array, where each send takes one
    // entry whether mono or stereo.
    shape.mMixer = Mixer(4, 2, 2, 0, 3, 2, 0, 0);
    return shape;
}
sShape SurfaceShape()
{
    sShape shape;
    // With two bank sections there is a left and a right one but no middle; with one rotary side
    // only the left pages have a use. The surface table and the untouched-flags test both depend
    // on these settings and on strip 3 having no row.
    shape.mBankSections = 2;
    shape.mTwoRotarySides = false;
    shape.mMIDIStripsWithoutRow = {3};
    return shape;
}

// One row of the address tables: a shape, an area's store and load, one cell, and the flags that
// cell is expected to go with. CheckCase runs it in both directions.
template <typename tRecord>
struct sCase
{
    // Shown by SCOPED_TRACE when an expectation fails; as all rows run through the same function,
    // it is the way to find the failing one.
    const char *mName;
    sShape mShape;
    tVisit<tRecord> mStore;
    tVisit<tRecord> mLoad;
    tCellAt mCell;
    // The flags the cell goes with; none for a cell no pair reaches.
    tFlagsOf<tRecord> mFlags;
    // The expected result of exists(). A hidden cell still takes part in a store, so it keeps its
    // flags in mFlags, but a load has to leave it off.
    bool mExists;
};

// Checks one cell in both directions. The store proves that the cell reaches its flags and no
// other byte; the load proves that those flags reach this cell and no other. Neither half alone
// would notice a flag shared by two cells or a cell written to an extra flag.
template <typename tRecord>
void CheckCase(const sCase<tRecord> &c)
{
    SCOPED_TRACE(c.mName);
    // A new manager and tree for each row, so no cell state is carried from one row to the next.
    // The tree must be built before mCell is asked, as the lookup goes through the manager the
    // tree was given.
    cUISceneSafeManager manager(nullptr);
    cTree tree(manager, c.mShape);
    cSceneSafeCell *cell = c.mCell(manager);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->exists(), c.mExists);

    // A store from a tree with only this cell on sets exactly its flags,
    // whether or not the cell exists.
    cell->setOnGS(cSceneSafeNode::On);
    // Starting from zeros means that any byte that is not zero afterwards was written by this
    // store.
    std::unique_ptr<tRecord> stored = Filled<tRecord>(0);
    c.mStore(manager, *stored);
    std::vector<int> expected;
    for (const bool *flag : c.mFlags(*stored))
        expected.push_back(Offset(*stored, flag));
    // A selector may list flags in any order, while BytesNot reports ascending offsets.
    std::sort(expected.begin(), expected.end());
    // Comparing the full list catches extra writes as well as missing ones: a store that also set
    // the right bus of a stereo group, say 5 beside 4, would give two offsets where one is
    // expected.
    EXPECT_EQ(BytesNot(*stored, 0), expected);

    // A load turns on this cell alone from a record with only its flags
    // set; a cell no pair reaches stays off even when every flag is set.
    cell->setOnGS(cSceneSafeNode::Off);
    // For a cell without flags the record is all ones, the hardest case for staying off. This
    // overwrites the record's own mixer configuration too, which doesn't matter because the walk
    // takes its bus layout from the manager.
    std::unique_ptr<tRecord> loaded = Filled<tRecord>(expected.empty() ? 1 : 0);
    // The selector hands out const pointers, but the record behind them isn't const, so casting
    // the const away here is legal.
    for (const bool *flag : c.mFlags(*loaded))
        *const_cast<bool *>(flag) = true;
    c.mLoad(manager, *loaded);
    // With a record of ones many other cells turn on, so only this cell can be judged. With only
    // its own flags set the whole tree is compared, and the result must be this one cell, or no
    // cell when it is hidden.
    if (expected.empty())
        EXPECT_EQ(cell->onGS(), cSceneSafeNode::Off);
    else
        EXPECT_EQ(tree.CellsOn<GS>(), c.mExists ? QVector<cSceneSafeCell *>{cell} : QVector<cSceneSafeCell *>{});
}

// The result type spelled out in the table lambdas. An empty tFlags{} marks a cell that the area's
// walk never reaches, which CheckCase treats as a separate case.
typedef std::vector<const bool *> tFlags;

// Bus-indexed flags are addressed by the first bus of the kind plus the cell's column index,
// doubled for stereo kinds. In InputsShape stereo aux 1 is 14 + 2 * 1 = 16, and mono matrix 1 is
// 20 + 1 = 21.
TEST(SafeCellConverters, InputCellsGoWithTheirChannelsFlagsAtTheMixesBuses)
{
    const tVisit<tRack> store = &VisitInputSafeCells<GSStore>, load = &VisitInputSafeCells<GSLoad>;
    const sShape shape = InputsShape();
    // The row index is the input's number over the whole mixer, counted from 0, and not its place
    // in the row block: input 13 in the 13-24 block is passed as 13, and the last input as 127.
    // The preamp cells exist but have no flag here, since their state belongs to the sockets and
    // reaches them through twins.
    const std::vector<sCase<tRack>> cases = {
        {"ABCD of input 0", shape, store, load, At(INPUT_COL_ABCD, 0, INPUT_ROW_INPUTS_1_12, 0),
         [](const tRack &r) { return tFlags{&r.mInputs[0].mSourceSelect}; }, true},
        {"Delay of input 13", shape, store, load, At(INPUT_COL_DELAY, 0, INPUT_ROW_INPUTS_13_24, 13),
         [](const tRack &r) { return tFlags{&r.mInputs[13].mDelay}; }, true},
        {"first mono group", shape, store, load, At(INPUT_COL_GROUP, 0, INPUT_ROW_INPUTS_1_12, 5),
         [](const tRack &r) { return tFlags{&r.mInputs[5].mGroupAssign[0]}; }, true},
        {"last mono group", shape, store, load, At(INPUT_COL_GROUP, 3, INPUT_ROW_INPUTS_1_12, 5),
         [](const tRack &r) { return tFlags{&r.mInputs[5].mGroupAssign[3]}; }, true},
        {"first stereo group, its left bus", shape, store, load, At(INPUT_COL_STEREO_GROUP, 0, INPUT_ROW_INPUTS_1_12, 5),
         [](const tRack &r) { return tFlags{&r.mInputs[5].mGroupAssign[4]}; }, true},
        {"last stereo group, its left bus", shape, store, load, At(INPUT_COL_STEREO_GROUP, 1, INPUT_ROW_INPUTS_1_12, 5),
         [](const tRack &r) { return tFlags{&r.mInputs[5].mGroupAssign[6]}; }, true},
        {"mono aux On", shape, store, load, At(INPUT_COL_AUX_ON, 1, INPUT_ROW_INPUTS_25_36, 30),
         [](const tRack &r) { return tFlags{&r.mInputs[30].mSendOn[11]}; }, true},
        {"last stereo aux Pan", shape, store, load, At(INPUT_COL_STEREO_AUX_PAN, 1, INPUT_ROW_INPUTS_1_12, 0),
         [](const tRack &r) { return tFlags{&r.mInputs[0].mSendPan[16]}; }, true},
        {"mono FX send Sends", shape, store, load, At(INPUT_COL_FX_SEND_SENDS, 0, INPUT_ROW_INPUTS_1_12, 0),
         [](const tRack &r) { return tFlags{&r.mInputs[0].mSendLevel[8]}; }, true},
        {"stereo FX send Pan", shape, store, load, At(INPUT_COL_STEREO_FX_SEND_PAN, 0, INPUT_ROW_INPUTS_1_12, 0),
         [](const tRack &r) { return tFlags{&r.mInputs[0].mSendPan[12]}; }, true},
        {"last mono matrix On", shape, store, load, At(INPUT_COL_MATRIX_ON, 1, INPUT_ROW_INPUTS_1_12, 0),
         [](const tRack &r) { return tFlags{&r.mInputs[0].mMatrixSendOn[21]}; }, true},
        {"stereo matrix Pan", shape, store, load, At(INPUT_COL_STEREO_MATRIX_PAN, 0, INPUT_ROW_INPUTS_1_12, 0),
         [](const tRack &r) { return tFlags{&r.mInputs[0].mMatrixSendPan[22]}; }, true},
        {"Main On", shape, store, load, At(INPUT_COL_MAIN_ON, 0, INPUT_ROW_INPUTS_1_12, 1),
         [](const tRack &r) { return tFlags{&r.mInputs[1].mMainOn}; }, true},
        {"first DCA", shape, store, load, At(INPUT_COL_DCA, 0, INPUT_ROW_INPUTS_1_12, 2),
         [](const tRack &r) { return tFlags{&r.mInputs[2].mDCA[0]}; }, true},
        {"last DCA", shape, store, load, At(INPUT_COL_DCA, 23, INPUT_ROW_INPUTS_1_12, 2),
         [](const tRack &r) { return tFlags{&r.mInputs[2].mDCA[23]}; }, true},
        {"mute group 8", shape, store, load, At(INPUT_COL_MUTE_GROUP, 7, INPUT_ROW_INPUTS_1_12, 2),
         [](const tRack &r) { return tFlags{&r.mInputs[2].mMuteGroup[7]}; }, true},
        {"Name & Colour of input 128", shape, store, load,
         At(INPUT_COL_NAME_AND_COLOUR, 0, INPUT_ROW_INPUTS_121_128, 127),
         [](const tRack &r) { return tFlags{&r.mInputs[127].mNameColour}; }, true},
        {"preamp, left to the sockets", shape, store, load, At(INPUT_COL_PREAMP_LEFT, 0, INPUT_ROW_INPUTS_1_12, 0),
         [](const tRack &) { return tFlags{}; }, true},
        {"right preamp, left to the sockets", shape, store, load,
         At(INPUT_COL_PREAMP_RIGHT, 0, INPUT_ROW_INPUTS_1_12, 0), [](const tRack &) { return tFlags{}; }, true},
    };
    // Each row is independent, so the rows can be reordered or extended freely. An ASSERT failing
    // in CheckCase ends only that row, and the loop goes on.
    for (const sCase<tRack> &c : cases)
        CheckCase(c);
}

// Here the row decides the record entry and the column the flag within it. The row index counts
// within its kind and is turned into a bus: aux row 1 is entry 6 + 1 = 7, and the only stereo aux
// is entry 10.
TEST(SafeCellConverters, MixCellsGoWithTheEntryOfTheirLeftBus)
{
    const tVisit<tRack> store = &VisitMixSafeCells<GSStore>, load = &VisitMixSafeCells<GSLoad>;
    const sShape shape = MixesShape();
    // Three outcomes are kept apart. A hidden cell with flags is stored but not loaded; an
    // existing cell without flags is never reached; the rest go both ways. Sends seen from the
    // receiving mix are of the second kind because the flag lies with the sender, and a second
    // pair would let two cells write the same flag.
    const std::vector<sCase<tRack>> cases = {
        {"bus 0 is group row 0", shape, store, load, At(MIX_COL_LEVEL, 0, MIX_ROW_GROUP, 0),
         [](const tRack &r) { return tFlags{&r.mMixes[0].mLevel}; }, true},
        {"bus 1 is group row 1", shape, store, load, At(MIX_COL_EXT_IN_TRIM, 0, MIX_ROW_GROUP, 1),
         [](const tRack &r) { return tFlags{&r.mMixes[1].mExtInTrim}; }, true},
        {"bus 2 is stereo group row 0", shape, store, load, At(MIX_COL_NEQ, 0, MIX_ROW_STEREO_GROUP, 0),
         [](const tRack &r) { return tFlags{&r.mMixes[2].mNEQ}; }, true},
        {"a group's send to an aux, at the aux's bus", shape, store, load, At(MIX_COL_AUX_ON, 0, MIX_ROW_GROUP, 0),
         [](const tRack &r) { return tFlags{&r.mMixes[0].mSendOn[6]}; }, true},
        {"a group's mono aux Pan, hidden", shape, store, load, At(MIX_COL_AUX_PAN, 1, MIX_ROW_GROUP, 1),
         [](const tRack &r) { return tFlags{&r.mMixes[1].mSendPan[7]}; }, false},
        {"a stereo group's stereo FX send Pan", shape, store, load,
         At(MIX_COL_STEREO_FX_SEND_PAN, 0, MIX_ROW_STEREO_GROUP, 0),
         [](const tRack &r) { return tFlags{&r.mMixes[2].mSendPan[8]}; }, true},
        {"an aux's send to the last matrix", shape, store, load, At(MIX_COL_MATRIX_SENDS, 1, MIX_ROW_AUX, 1),
         [](const tRack &r) { return tFlags{&r.mMixes[7].mMatrixSendLevel[15]}; }, true},
        {"a stereo aux's stereo matrix Pan", shape, store, load,
         At(MIX_COL_STEREO_MATRIX_PAN, 0, MIX_ROW_STEREO_AUX, 0),
         [](const tRack &r) { return tFlags{&r.mMixes[10].mMatrixSendPan[16]}; }, true},
        {"a matrix's matrix column, hidden", shape, store, load, At(MIX_COL_MATRIX_ON, 0, MIX_ROW_MATRIX, 0),
         [](const tRack &r) { return tFlags{&r.mMixes[14].mMatrixSendOn[14]}; }, false},
        {"a matrix is never asked for aux cells", shape, store, load, At(MIX_COL_AUX_ON, 0, MIX_ROW_MATRIX, 0),
         [](const tRack &) { return tFlags{}; }, true},
        {"Main On of a group", shape, store, load, At(MIX_COL_MAIN_ON, 0, MIX_ROW_GROUP, 1),
         [](const tRack &r) { return tFlags{&r.mMixes[1].mMainOn}; }, true},
        {"Main On of a main, hidden", shape, store, load, At(MIX_COL_MAIN_ON, 0, MIX_ROW_MAIN, 0),
         [](const tRack &r) { return tFlags{&r.mMixes[12].mMainOn}; }, false},
        {"Main On of an aux, hidden", shape, store, load, At(MIX_COL_MAIN_ON, 0, MIX_ROW_AUX, 0),
         [](const tRack &r) { return tFlags{&r.mMixes[6].mMainOn}; }, false},
        {"last DCA of the stereo matrix", shape, store, load, At(MIX_COL_DCA, 23, MIX_ROW_STEREO_MATRIX, 0),
         [](const tRack &r) { return tFlags{&r.mMixes[16].mDCA[23]}; }, true},
        {"mute group 8 of a main", shape, store, load, At(MIX_COL_MUTE_GROUP, 7, MIX_ROW_MAIN, 0),
         [](const tRack &r) { return tFlags{&r.mMixes[12].mMuteGroup[7]}; }, true},
        {"Source Point of an aux", shape, store, load, At(MIX_COL_SOURCE_POINT, 0, MIX_ROW_AUX, 0),
         [](const tRack &r) { return tFlags{&r.mMixes[6].mSourcePoint}; }, true},
        {"an input's send into a mix, the input's own", shape, store, load, At(MIX_COL_INPUT_ON, 3, MIX_ROW_AUX, 0),
         [](const tRack &) { return tFlags{}; }, true},
        {"a group's send seen from the aux", shape, store, load, At(MIX_COL_GROUP_SENDS, 0, MIX_ROW_AUX, 0),
         [](const tRack &) { return tFlags{}; }, true},
        {"external input preamp, left to the sockets", shape, store, load,
         At(MIX_COL_EXT_IN_PREAMP_LEFT, 0, MIX_ROW_GROUP, 0), [](const tRack &) { return tFlags{}; }, true},
    };
    for (const sCase<tRack> &c : cases)
        CheckCase(c);
}

// Three areas with their own visits share the shape. An FX return is one cell over two record
// entries, 2n and 2n + 1, so return index 3 goes with entries 6 and 7 and index 15 with 30 and 31.
// Both halves are listed, and a store that missed one would fail.
TEST(SafeCellConverters, FXCellsGoWithTheirUnitSendAndBothReturnHalves)
{
    const sShape shape = FXShape();
    // FX units, sends and returns are separate traversals, so each row must name the pair for its
    // own area; with another area's visit its cell would not be reached.
    const tVisit<tRack> unitStore = &VisitFXUnitSafeCells<GSStore>, unitLoad = &VisitFXUnitSafeCells<GSLoad>;
    const tVisit<tRack> sendStore = &VisitFXSendSafeCells<GSStore>, sendLoad = &VisitFXSendSafeCells<GSLoad>;
    const tVisit<tRack> returnStore = &VisitFXReturnSafeCells<GSStore>,
                        returnLoad = &VisitFXReturnSafeCells<GSLoad>;
    // FX shape: groups 0-3, stereo groups 4-7, FX sends 8-10, auxes 11-12,
    // stereo FX sends 13-16.
    const std::vector<sCase<tRack>> cases = {
        {"first FX unit", shape, unitStore, unitLoad, At(FXUNIT_COL_UNIT, 0, FXUNIT_ROW_FX, 0),
         [](const tRack &r) { return tFlags{&r.mFXUnits[0].mUnit}; }, true},
        {"FX PEQ of the sixteenth unit", shape, unitStore, unitLoad, At(FXUNIT_COL_FX_PEQ, 0, FXUNIT_ROW_FX, 15),
         [](const tRack &r) { return tFlags{&r.mFXUnits[15].mFXPEQ}; }, true},
        {"first mono FX send", shape, sendStore, sendLoad, At(FXSEND_COL_LEVEL, 0, FXSEND_ROW_FX_SEND, 0),
         [](const tRack &r) { return tFlags{&r.mFXSends[0].mLevel}; }, true},
        {"mute group 8 of the last mono FX send", shape, sendStore, sendLoad,
         At(FXSEND_COL_MUTE_GROUP, 7, FXSEND_ROW_FX_SEND, 2),
         [](const tRack &r) { return tFlags{&r.mFXSends[2].mMuteGroup[7]}; }, true},
        {"stereo FX send 1 after the three mono", shape, sendStore, sendLoad,
         At(FXSEND_COL_LEVEL, 0, FXSEND_ROW_STEREO_FX_SEND, 1),
         [](const tRack &r) { return tFlags{&r.mFXSends[4].mLevel}; }, true},
        {"Source Point of stereo FX send 0", shape, sendStore, sendLoad,
         At(FXSEND_COL_SOURCE_POINT, 0, FXSEND_ROW_STEREO_FX_SEND, 0),
         [](const tRack &r) { return tFlags{&r.mFXSends[3].mSourcePoint}; }, true},
        {"an input's send into an FX send, the input's own", shape, sendStore, sendLoad,
         At(FXSEND_COL_INPUT_ON, 0, FXSEND_ROW_FX_SEND, 0), [](const tRack &) { return tFlags{}; }, true},
        {"Mute of FX return 4, both halves", shape, returnStore, returnLoad,
         At(FXRETURN_COL_MUTE, 0, FXRETURN_ROW_FX_RETURN, 3),
         [](const tRack &r) { return tFlags{&r.mFXReturns[6].mMute, &r.mFXReturns[7].mMute}; }, true},
        {"last stereo group of FX return 1", shape, returnStore, returnLoad,
         At(FXRETURN_COL_STEREO_GROUP, 1, FXRETURN_ROW_FX_RETURN, 0),
         [](const tRack &r) { return tFlags{&r.mFXReturns[0].mGroupAssign[6], &r.mFXReturns[1].mGroupAssign[6]}; },
         true},
        {"stereo FX send Pan of the last FX return", shape, returnStore, returnLoad,
         At(FXRETURN_COL_STEREO_FX_SEND_PAN, 1, FXRETURN_ROW_FX_RETURN, 15),
         [](const tRack &r) { return tFlags{&r.mFXReturns[30].mSendPan[15], &r.mFXReturns[31].mSendPan[15]}; },
         true},
        {"Name & Colour of FX return 1", shape, returnStore, returnLoad,
         At(FXRETURN_COL_NAME_AND_COLOUR, 0, FXRETURN_ROW_FX_RETURN, 0),
         [](const tRack &r) { return tFlags{&r.mFXReturns[0].mNameColour, &r.mFXReturns[1].mNameColour}; }, true},
    };
    for (const sCase<tRack> &c : cases)
        CheckCase(c);
}

// One array holds both kinds: DCAs in entries 0 to 23, mute groups from 24 on, so mute group index
// 7 is entry 24 + 7 = 31. Membership cells in these rows have no pair, because the flag is kept
// with the input or mix that is the member.
TEST(SafeCellConverters, DCAAndMuteGroupCellsShareTheDCARecords)
{
    const tVisit<tRack> store = &VisitDCAAndMuteGroupSafeCells<GSStore>,
                        load = &VisitDCAAndMuteGroupSafeCells<GSLoad>;
    const sShape shape = MixesShape();
    const std::vector<sCase<tRack>> cases = {
        {"Name & Colour of DCA 1", shape, store, load, At(DCA_COL_NAME_AND_COLOUR, 0, DCA_ROW_DCA, 0),
         [](const tRack &r) { return tFlags{&r.mDCAs[0].mNameColour}; }, true},
        {"Level of DCA 24", shape, store, load, At(DCA_COL_LEVEL, 0, DCA_ROW_DCA, 23),
         [](const tRack &r) { return tFlags{&r.mDCAs[23].mLevel}; }, true},
        {"Mute of mute group 1", shape, store, load, At(MUTEGROUP_COL_MUTE, 0, MUTEGROUP_ROW_MUTE_GROUP, 0),
         [](const tRack &r) { return tFlags{&r.mDCAs[24].mMute}; }, true},
        {"Mute of mute group 8", shape, store, load, At(MUTEGROUP_COL_MUTE, 0, MUTEGROUP_ROW_MUTE_GROUP, 7),
         [](const tRack &r) { return tFlags{&r.mDCAs[31].mMute}; }, true},
        {"a DCA's member, the member's own", shape, store, load, At(DCA_COL_INPUT, 0, DCA_ROW_DCA, 0),
         [](const tRack &) { return tFlags{}; }, true},
        {"a mute group's member, the member's own", shape, store, load,
         At(MUTEGROUP_COL_MAIN, 0, MUTEGROUP_ROW_MUTE_GROUP, 0), [](const tRack &) { return tFlags{}; }, true},
    };
    for (const sCase<tRack> &c : cases)
        CheckCase(c);
}

// Sockets lie in one flat array: 64 analogue ones, then the expander slots of eight, then the I/O
// ports of 128. PX3/4 slot 4 socket 8 is 96 + 3 * 8 + 7 = 127, and port 3 socket 128 is 128 + 2 *
// 128 + 127 = 511. The first and last socket of a block are the ones worth testing, as a wrong
// base shows there.
TEST(SafeCellConverters, RackOtherCellsGoWithSettingsSocketsControllersAndDynamics)
{
    const tVisit<tRack> store = &VisitStageBoxOtherSafeCells<GSStore>, load = &VisitStageBoxOtherSafeCells<GSLoad>;
    const sShape shape = MixesShape();
    // The controller rows are shared by kinds of different size: NR5 has a flag at index 15, while
    // GPIO ends at index 7. The GPIO cell at index 8 is therefore hidden and has no flag, and
    // asking for one would run past the array.
    const std::vector<sCase<tRack>> cases = {
        {"input patch bay", shape, store, load, At(OTHER_COL_COLUMN_1, 0, OTHER_ROW_INPUT_PATCHBAY, 0),
         [](const tRack &r) { return tFlags{&r.mOther.mChannelMapper.mInputPatchbay}; }, true},
        {"talkback group 12", shape, store, load, At(OTHER_COL_COLUMN_1, 0, OTHER_ROW_TALKBACK_GROUP, 11),
         [](const tRack &r) { return tFlags{&r.mOther.mChannelMapper.mTalkbackGroup[11]}; }, true},
        {"talkback current groups", shape, store, load,
         At(OTHER_COL_COLUMN_1, 0, OTHER_ROW_TALKBACK_CURRENT_GROUPS, 0),
         [](const tRack &r) { return tFlags{&r.mOther.mChannelMapper.mTalkbackCurrentGroups}; }, true},
        {"I/O port 3 setup", shape, store, load, At(OTHER_COL_COLUMN_1, 0, OTHER_ROW_VODAZUV_IO_PORT_3, 0),
         [](const tRack &r) { return tFlags{&r.mOther.mIOPortSetup[2]}; }, true},
        {"rack output polarity", shape, store, load, At(OTHER_COL_COLUMN_1, 0, OTHER_ROW_VODAZUV_OUTPUT_POLARITY, 0),
         [](const tRack &r) { return tFlags{&r.mOther.mOutputPolarity}; }, true},
        {"global direct output options", shape, store, load,
         At(OTHER_COL_COLUMN_1, 0, OTHER_ROW_GLOBAL_DIRECT_OUTPUT, 0),
         [](const tRack &r) { return tFlags{&r.mOther.mDirectOutputOptions}; }, true},
        {"source selector 20", shape, store, load, At(OTHER_COL_COLUMN_1, 0, OTHER_ROW_SOURCE_SELECTOR, 19),
         [](const tRack &r) { return tFlags{&r.mOther.mSourceSelector[19]}; }, true},
        {"RTA control", shape, store, load, At(OTHER_COL_COLUMN_1, 0, OTHER_ROW_RTA_CONTROL, 0),
         [](const tRack &r) { return tFlags{&r.mOther.mRTAControl}; }, true},
        {"the surface's output polarity, the surface's own", shape, store, load,
         At(OTHER_COL_COLUMN_1, 0, OTHER_ROW_SURFACE_OUTPUT_POLARITY, 0), [](const tRack &) { return tFlags{}; },
         true},
        {"analogue socket 64", shape, store, load, At(SOCKET_COL_PREAMP, 0, SOCKET_ROW_VODAZUV_ANALOGUE, 63),
         [](const tRack &r) { return tFlags{&r.mSockets[63].mPreamp}; }, true},
        {"PX1/2 slot 1 socket 1", shape, store, load, At(SOCKET_COL_PREAMP, 0, SOCKET_ROW_VODAZUV_PX12_SLOT_1, 0),
         [](const tRack &r) { return tFlags{&r.mSockets[64].mPreamp}; }, true},
        {"PX3/4 slot 1 socket 1", shape, store, load, At(SOCKET_COL_PREAMP, 0, SOCKET_ROW_VODAZUV_PX34_SLOT_1, 0),
         [](const tRack &r) { return tFlags{&r.mSockets[96].mPreamp}; }, true},
        {"PX3/4 slot 4 socket 8", shape, store, load, At(SOCKET_COL_PREAMP, 0, SOCKET_ROW_VODAZUV_PX34_SLOT_4, 7),
         [](const tRack &r) { return tFlags{&r.mSockets[127].mPreamp}; }, true},
        {"I/O port 1 socket 1", shape, store, load, At(SOCKET_COL_PREAMP, 0, SOCKET_ROW_VODAZUV_IO_PORT_1, 0),
         [](const tRack &r) { return tFlags{&r.mSockets[128].mPreamp}; }, true},
        {"I/O port 3 socket 128", shape, store, load, At(SOCKET_COL_PREAMP, 0, SOCKET_ROW_VODAZUV_IO_PORT_3, 127),
         [](const tRack &r) { return tFlags{&r.mSockets[511].mPreamp}; }, true},
        {"a surface socket, the surface's own", shape, store, load,
         At(SOCKET_COL_PREAMP, 0, SOCKET_ROW_SURFACE_ANALOGUE, 0), [](const tRack &) { return tFlags{}; }, true},
        {"NR2 1, the last block of the record", shape, store, load,
         At(IPCONTROLLER_COL_VODAZUV_NR2, 0, IPCONTROLLER_ROW_CONTROLLER, 0),
         [](const tRack &r) { return tFlags{&r.mIPControllers.mNR2[0]}; }, true},
        {"NR5 16", shape, store, load, At(IPCONTROLLER_COL_VODAZUV_NR5, 0, IPCONTROLLER_ROW_CONTROLLER, 15),
         [](const tRack &r) { return tFlags{&r.mIPControllers.mNR5[15]}; }, true},
        {"NR9 1", shape, store, load, At(IPCONTROLLER_COL_VODAZUV_NR9, 0, IPCONTROLLER_ROW_CONTROLLER, 0),
         [](const tRack &r) { return tFlags{&r.mIPControllers.mNR9[0]}; }, true},
        {"GPIO 8 input 1", shape, store, load, At(IPCONTROLLER_COL_VODAZUV_GPIO_IN, 0, IPCONTROLLER_ROW_CONTROLLER, 7),
         [](const tRack &r) { return tFlags{&r.mGPIO[7].mInput[0]}; }, true},
        {"GPIO 3 output 6", shape, store, load, At(IPCONTROLLER_COL_VODAZUV_GPIO_OUT, 5, IPCONTROLLER_ROW_CONTROLLER, 2),
         [](const tRack &r) { return tFlags{&r.mGPIO[2].mOutput[5]}; }, true},
        {"GPIO row 9 has no flag", shape, store, load,
         At(IPCONTROLLER_COL_VODAZUV_GPIO_IN, 0, IPCONTROLLER_ROW_CONTROLLER, 8),
         [](const tRack &) { return tFlags{}; }, false},
        {"Kiv6 64", shape, store, load, At(DYNAMICS_COL_DYNAMICS, 0, DYNAMICS_ROW_KIV6, 63),
         [](const tRack &r) { return tFlags{&r.mDynamics.mProcessor[63]}; }, true},
    };
    for (const sCase<tRack> &c : cases)
        CheckCase(c);
}

// The surface has its own record and its own numbering: port 5 is setup entry 1, and the sockets
// start again at 0 with eight analogue ones. Port 5 socket 128 is 40 + 128 + 127 = 295. Cells of
// the rack sit in the same tree but have no pair in this walk.
TEST(SafeCellConverters, SurfaceCellsGoWithTheSurfaceRecord)
{
    const tVisit<tSurface> store = &VisitSurfaceSafeCells<GSStore>, load = &VisitSurfaceSafeCells<GSLoad>;
    const sShape shape = SurfaceShape();
    // A second shape for the cells that SurfaceShape lacks. The strip assign entries keep fixed
    // meanings, left 0, middle 1 and right 2, so with two sections the right one is still entry 2
    // and entry 1 is left out.
    sShape three = shape;
    three.mBankSections = 3;
    three.mTwoRotarySides = true;
    const std::vector<sCase<tSurface>> cases = {
        {"I/O port 5 setup", shape, store, load, At(OTHER_COL_COLUMN_1, 0, OTHER_ROW_SURFACE_IO_PORT_5, 0),
         [](const tSurface &r) { return tFlags{&r.mOther.mIOPortSetup[1]}; }, true},
        {"left strip assigns of two sections", shape, store, load,
         At(OTHER_COL_COLUMN_1, 0, OTHER_ROW_STRIP_ASSIGNS_LEFT, 0),
         [](const tSurface &r) { return tFlags{&r.mOther.mStripAssigns[0]}; }, true},
        {"right strip assigns of two sections", shape, store, load,
         At(OTHER_COL_COLUMN_1, 0, OTHER_ROW_STRIP_ASSIGNS_RIGHT, 0),
         [](const tSurface &r) { return tFlags{&r.mOther.mStripAssigns[2]}; }, true},
        {"middle strip assigns of three sections", three, store, load,
         At(OTHER_COL_COLUMN_1, 0, OTHER_ROW_STRIP_ASSIGNS_MIDDLE, 0),
         [](const tSurface &r) { return tFlags{&r.mOther.mStripAssigns[1]}; }, true},
        {"surface PX output sample rate", shape, store, load,
         At(OTHER_COL_COLUMN_1, 0, OTHER_ROW_SURFACE_PX_SAMPLE_RATE, 0),
         [](const tSurface &r) { return tFlags{&r.mOther.mPXOutputSampleRate}; }, true},
        {"the rack's sample rate, the rack's own", shape, store, load,
         At(OTHER_COL_COLUMN_1, 0, OTHER_ROW_VODAZUV_PX_SAMPLE_RATE, 0),
         [](const tSurface &) { return tFlags{}; }, true},
        {"soft key 26", shape, store, load, At(SOFTKEY_COL_SOFTKEYS, 0, SOFTKEY_ROW_SOFT_KEY, 25),
         [](const tSurface &r) { return tFlags{&r.mSoftKeys[25].mSoftKey}; }, true},
        {"MIDI of strip 1", shape, store, load, At(MIDI_COL_MIDI, 0, MIDI_ROW_MIDI_STRIP, 0),
         [](const tSurface &r) { return tFlags{&r.mMIDIStrips[0].mMIDI}; }, true},
        {"Name & Colour of strip 32", shape, store, load, At(MIDI_COL_NAME_AND_COLOUR, 0, MIDI_ROW_MIDI_STRIP, 31),
         [](const tSurface &r) { return tFlags{&r.mMIDIStrips[31].mNameColour}; }, true},
        {"analogue socket 8", shape, store, load, At(SOCKET_COL_PREAMP, 0, SOCKET_ROW_SURFACE_ANALOGUE, 7),
         [](const tSurface &r) { return tFlags{&r.mSockets[7].mPreamp}; }, true},
        {"expander socket 1", shape, store, load, At(SOCKET_COL_PREAMP, 0, SOCKET_ROW_SURFACE_PX56_SLOT_1, 0),
         [](const tSurface &r) { return tFlags{&r.mSockets[8].mPreamp}; }, true},
        {"expander socket 32", shape, store, load, At(SOCKET_COL_PREAMP, 0, SOCKET_ROW_SURFACE_PX56_SLOT_4, 7),
         [](const tSurface &r) { return tFlags{&r.mSockets[39].mPreamp}; }, true},
        {"I/O port 4 socket 1", shape, store, load, At(SOCKET_COL_PREAMP, 0, SOCKET_ROW_SURFACE_IO_PORT_4, 0),
         [](const tSurface &r) { return tFlags{&r.mSockets[40].mPreamp}; }, true},
        {"I/O port 5 socket 128", shape, store, load, At(SOCKET_COL_PREAMP, 0, SOCKET_ROW_SURFACE_IO_PORT_5, 127),
         [](const tSurface &r) { return tFlags{&r.mSockets[295].mPreamp}; }, true},
        {"a rack socket, the rack's own", shape, store, load,
         At(SOCKET_COL_PREAMP, 0, SOCKET_ROW_VODAZUV_ANALOGUE, 0), [](const tSurface &) { return tFlags{}; }, true},
        {"surface NR5 1", shape, store, load, At(IPCONTROLLER_COL_SURFACE_NR5, 0, IPCONTROLLER_ROW_CONTROLLER, 0),
         [](const tSurface &r) { return tFlags{&r.mIPControllers.mNR5[0]}; }, true},
        {"surface NR2 16", shape, store, load, At(IPCONTROLLER_COL_SURFACE_NR2, 0, IPCONTROLLER_ROW_CONTROLLER, 15),
         [](const tSurface &r) { return tFlags{&r.mIPControllers.mNR2[15]}; }, true},
        {"surface GPIO 8 output 8", shape, store, load,
         At(IPCONTROLLER_COL_SURFACE_GPIO_OUT, 7, IPCONTROLLER_ROW_CONTROLLER, 7),
         [](const tSurface &r) { return tFlags{&r.mGPIO[7].mOutput[7]}; }, true},
        {"a rack controller, the rack's own", shape, store, load,
         At(IPCONTROLLER_COL_VODAZUV_NR2, 0, IPCONTROLLER_ROW_CONTROLLER, 0),
         [](const tSurface &) { return tFlags{}; }, true},
        {"page 1 with one rotary set", shape, store, load, At(OTHER_COL_COLUMN_1, 0, OTHER_ROW_SOFT_ROTARY_PAGE_LEFT, 0),
         [](const tSurface &r) { return tFlags{&r.mSoftRotaries.mLeft[0]}; }, true},
        {"right page 3 with two sides", three, store, load,
         At(OTHER_COL_COLUMN_1, 0, OTHER_ROW_SOFT_ROTARY_PAGE_RIGHT, 2),
         [](const tSurface &r) { return tFlags{&r.mSoftRotaries.mRight[2]}; }, true},
    };
    for (const sCase<tSurface> &c : cases)
        CheckCase(c);
}

// Flags that no cell of the shape goes with: a store from a tree whose every
// cell is on leaves them as they were, and a load from a record with only
// them set turns no cell on.
template <typename tRecord>
void CheckUntouched(const char *name, const sShape &shape, tVisit<tRecord> store, tVisit<tRecord> load,
                    const tFlagsOf<tRecord> &untouched)
{
    SCOPED_TRACE(name);
    cUISceneSafeManager manager(nullptr);
    cTree tree(manager, shape);
    // Hidden cells are switched on as well. The store half can therefore find a pair whose cell is
    // hidden, which the load half can't, because a load leaves hidden cells alone.
    tree.SetAll<GS>(cSceneSafeNode::On);
    std::unique_ptr<tRecord> record = Filled<tRecord>(0);
    store(manager, *record);
    for (const bool *flag : untouched(*record))
        EXPECT_FALSE(*flag) << "byte " << Offset(*record, flag);

    // Everything must be off before the load, or a cell turned on by a wrongly visited flag would
    // not stand out.
    tree.SetAll<GS>(cSceneSafeNode::Off);
    std::unique_ptr<tRecord> only = Filled<tRecord>(0);
    // The selector is applied again to the new record; the pointers taken for the store belong to
    // the other one.
    for (const bool *flag : untouched(*only))
        *const_cast<bool *>(flag) = true;
    load(manager, *only);
    EXPECT_TRUE(tree.CellsOn<GS>().isEmpty());
}

// The address tables prove which flags are visited; this proves which are not. Such flags must
// survive a store, since no cell on the screen could restore them.
TEST(SafeCellConverters, FlagsWithoutACellAreNeverVisited)
{
    CheckUntouched<tRack>("inputs: buses of no group, the right input of a pair", InputsShape(),
                          &VisitInputSafeCells<GSStore>, &VisitInputSafeCells<GSLoad>, [](const tRack &r) {
                              // Buses 5 and 7 are the right buses of the stereo groups, bus 10 is
                              // a mono aux, which has no pan for an input's send, and bus 8 is an
                              // FX send, so it has no group assign.
                              tFlags flags{&r.mInputs[0].mGroupAssign[5], &r.mInputs[0].mGroupAssign[7],
                                           &r.mInputs[0].mSendPan[10], &r.mInputs[0].mGroupAssign[8]};
                              // Views the whole entry of input 7 as consecutive bool flags. This
                              // holds only while sInputSceneSafeRecallFilter is made of nothing
                              // but bool members; another type in it would need a different walk
                              // here.
                              const bool *right = reinterpret_cast<const bool *>(&r.mInputs[7]);
                              for (int f = 0; f < int(sizeof(sInputSceneSafeRecallFilter)); ++f)
                                  flags.push_back(right + f);
                              return flags;
                          });
    CheckUntouched<tRack>("mixes: a stereo right bus, FX send buses, a matrix's sends", MixesShape(),
                          &VisitMixSafeCells<GSStore>, &VisitMixSafeCells<GSLoad>, [](const tRack &r) {
                              tFlags flags;
                              // The right buses are 3, 11, 13 and 17, and the FX send buses are 4,
                              // 5, 8 and 9. FX sends have entries of their own in mFXSends, so
                              // their places in mMixes are never used.
                              for (int b : {3, 4, 5, 8, 9, 11, 13, 17})
                                  for (int f = 0; f < int(sizeof(sMixSceneSafeRecallFilter)); ++f)
                                      flags.push_back(reinterpret_cast<const bool *>(&r.mMixes[b]) + f);
                              // Only the group and aux style sends of a matrix are listed. Its
                              // matrix sends are left out on purpose: the walk does visit those,
                              // with hidden cells, and a store from a tree that is all on would
                              // set them.
                              for (int bus = 0; bus < 64; ++bus)
                                  for (int matrix : {14, 16})
                                  {
                                      flags.push_back(&r.mMixes[matrix].mSendOn[bus]);
                                      flags.push_back(&r.mMixes[matrix].mSendLevel[bus]);
                                      flags.push_back(&r.mMixes[matrix].mSendPan[bus]);
                                  }
                              return flags;
                          });
    CheckUntouched<tRack>("FX sends past the five configured", FXShape(), &VisitFXSendSafeCells<GSStore>,
                          &VisitFXSendSafeCells<GSLoad>, [](const tRack &r) {
                              tFlags flags;
                              // The shape has 3 mono and 2 stereo FX sends in entries 0 to 4,
                              // which leaves entries 5 to 15 without a cell.
                              for (int e = 5; e < 16; ++e)
                                  for (int f = 0; f < int(sizeof(sFXSendSceneSafeRecallFilter)); ++f)
                                      flags.push_back(reinterpret_cast<const bool *>(&r.mFXSends[e]) + f);
                              return flags;
                          });
    CheckUntouched<tRack>("level and name of the mute groups", MixesShape(),
                          &VisitDCAAndMuteGroupSafeCells<GSStore>, &VisitDCAAndMuteGroupSafeCells<GSLoad>,
                          [](const tRack &r) {
                              tFlags flags;
                              // Entries 24 to 31 share the DCA entry type, yet a mute group has a
                              // cell only for its mute. The level and name flags are there in the
                              // record without being used.
                              for (int e = 24; e < 32; ++e)
                              {
                                  flags.push_back(&r.mDCAs[e].mLevel);
                                  flags.push_back(&r.mDCAs[e].mNameColour);
                              }
                              return flags;
                          });
    CheckUntouched<tSurface>("surface: middle section of two, right rotaries of one set, a strip without a row",
                             SurfaceShape(), &VisitSurfaceSafeCells<GSStore>, &VisitSurfaceSafeCells<GSLoad>,
                             [](const tSurface &r) {
                                 // Entry 1 is the middle section, missing with two sections; the
                                 // right pages are missing with a single rotary side; strip 3 is
                                 // the one the shape leaves without a row.
                                 return tFlags{&r.mOther.mStripAssigns[1], &r.mSoftRotaries.mRight[0],
                                               &r.mSoftRotaries.mRight[1], &r.mSoftRotaries.mRight[2],
                                               &r.mMIDIStrips[3].mMIDI,    &r.mMIDIStrips[3].mNameColour};
                             });
}

// The eight areas in the callers' order, over one rack and one surface record.
struct sAreas
{
    // The position is what a failure reports as "rack area N" in the comparison test: 0 inputs, 1
    // mixes, 2 FX units, 3 FX sends, 4 FX returns, 5 DCAs and mute groups, 6 the rest of the rack.
    tVisit<tRack> mRack[7];
    tVisit<tSurface> mSurface;
};
// Instantiates all eight traversals for one action. The list is positional and the pointers have
// the same type, so a swapped pair would compile; keep it in the order of mRack.
template <typename tAction>
sAreas Areas()
{
    return {{&VisitInputSafeCells<tAction>, &VisitMixSafeCells<tAction>, &VisitFXUnitSafeCells<tAction>,
             &VisitFXSendSafeCells<tAction>, &VisitFXReturnSafeCells<tAction>,
             &VisitDCAAndMuteGroupSafeCells<tAction>, &VisitStageBoxOtherSafeCells<tAction>},
            &VisitSurfaceSafeCells<tAction>};
}
// Runs the rack areas in table order and then the surface. With a comparison as the action, its
// dirty flag ends up set if any of the eight areas differs, because a comparison never clears it.
void RunAll(const sAreas &areas, cUISceneSafeManager &manager, tRack &rack, tSurface &surface)
{
    for (tVisit<tRack> visit : areas.mRack)
        visit(manager, rack);
    areas.mSurface(manager, surface);
}

// Writes 0 or 1 into each byte, so that each flag holds a proper bool; reading a bool with another
// byte value is undefined. Members that are no flags are overwritten as well, which the walks
// don't notice as they take the configuration from the manager.
template <typename tRecord>
void Randomise(tRecord &record, std::mt19937 &random)
{
    UBYTE *bytes = reinterpret_cast<UBYTE *>(&record);
    for (size_t b = 0; b < sizeof(tRecord); ++b)
        bytes[b] = UBYTE(random() & 1);
}

// The largest shape in the tests: every mix kind, stereo inputs, both
// surface rotary sides.
sShape RichShape()
{
    sShape shape;
    // The buses add up to 4 + 4 + 2 + 4 + 4 + 4 + 2 + 2 + 2 = 28, well below the record's 64, so
    // no pair is skipped for its number and the round trip covers each configured mix.
    shape.mMixer = Mixer(4, 2, 4, 2, 2, 2, 2, 1, MAIN_MIX_MODE_LR, true);
    // An early pair, one in the middle and the last input. Their flags have no cell, so a round
    // trip can't bring them back, and cPairs leaves them out of the comparison.
    shape.mRightInputs = {1, 9, 127};
    shape.mMIDIStripsWithoutRow = {5};
    return shape;
}

// What the tests need to run one of the four node types through the same steps: its store, its
// load, and the flag its comparison raises.
struct sNodeType
{
    const char *mName;
    sAreas mStore;
    sAreas mLoad;
    // Points at the action's static flag, so it is shared by all traversals of that type and has
    // to be reset by the test before each use.
    bool *mDirty; // null: the update filter has no comparison
    eOn (cSceneSafeNode::*mState)() const;
};
// A new node type has to be added here to be covered by the round trip and, if it has a
// comparison, by the test after it.
std::vector<sNodeType> NodeTypes()
{
    return {{"GS", Areas<GSStore>(), Areas<GSLoad>(), &GSDirtyCheck::mDirty, &cSceneSafeNode::onGS},
            {"UF", Areas<UFStore>(), Areas<UFLoad>(), nullptr, &cSceneSafeNode::onUF},
            {"RF", Areas<RFStore>(), Areas<RFLoad>(), &RFDirtyCheck::mDirty, &cSceneSafeNode::onRF},
            {"RoF", Areas<RoFStore>(), Areas<RoFLoad>(), &RoFDirtyCheck::mDirty, &cSceneSafeNode::onRoF}};
}
// Finds the comparisons that belong to a dirty flag. It is the address that is compared, not the
// value. Whatever is neither the GS nor the RF flag gives the RoF set, null included, so the
// caller has to skip a type without a comparison first.
sAreas DirtyChecks(const bool *dirty)
{
    if (dirty == &GSDirtyCheck::mDirty)
        return Areas<GSDirtyCheck>();
    if (dirty == &RFDirtyCheck::mDirty)
        return Areas<RFDirtyCheck>();
    return Areas<RoFDirtyCheck>();
}

// Collects the pairs of one area's walk: which flags have an existing cell.
class cPairs
{
public:
    // Keeps a reference to the manager, which therefore must outlive this object.
    explicit cPairs(const cUISceneSafeManager &manager) : mManager(manager) {}
    // The walk asks its visitor for the configuration, so the pairs collected here follow the same
    // bus layout as the real actions on this manager.
    const sMixerConfigurationSettings &Configuration() const { return mManager.GetMixerConfiguration(); }
    // Stands in for the range check of the real actions, without the trace. The last argument is
    // of no use here and stays unnamed.
    bool Fits(int number, int limit, const char *) { return number < limit; }
    template <typename ColumnType, typename RowType>
    void operator()(ColumnType column, UBYTE columnIndex, RowType row, UBYTE rowIndex, bool &flag)
    {
        // The cell can be null, as for a right input without a row, or hidden. Neither is changed
        // by a load, so neither can carry its flag through a round trip, and both are dropped.
        cSceneSafeCell *cell = mManager.GetCell(column, columnIndex, row, rowIndex);
        if (cell && cell->exists())
            mExisting.push_back(&flag);
    }
    // Addresses of flags in the walked records, in the order of the walks. The caller uses this
    // order to tell rack flags from surface flags.
    std::vector<const bool *> mExisting;

private:
    const cUISceneSafeManager &mManager;
};

// Loads random records into a new tree, stores the tree into cleared records, and compares flag by
// flag. Only flags with an existing cell are compared; the others are lost by design.
TEST(SafeCellConverters, ARecordLoadedAndStoredBackKeepsEveryFlagWithAnExistingCell)
{
    // A fixed seed gives the same records on each run, so a failure can be repeated.
    std::mt19937 random(124);
    for (const sNodeType &type : NodeTypes())
    {
        SCOPED_TRACE(type.mName);
        cUISceneSafeManager manager(nullptr);
        cTree tree(manager, RichShape());
        auto rack = std::make_unique<tRack>();
        auto surface = std::make_unique<tSurface>();
        Randomise(*rack, random);
        Randomise(*surface, random);
        // A record whose FX return halves differ cannot come back: the
        // right half wins the load and a store writes it to both.
        for (int n = 0; n < 16; ++n)
            rack->mFXReturns[2 * n + 1] = rack->mFXReturns[2 * n];

        RunAll(type.mLoad, manager, *rack, *surface);
        // Stored into cleared records, so a store that wrote nothing fails.
        auto rackCopy = std::make_unique<tRack>(*rack);
        auto surfaceCopy = std::make_unique<tSurface>(*surface);
        memset(static_cast<void *>(rackCopy.get()), 0, sizeof(tRack));
        memset(static_cast<void *>(surfaceCopy.get()), 0, sizeof(tSurface));
        // The copies supplied the right type; after the clearing, anything that is set in them
        // came out of the tree.
        RunAll(type.mStore, manager, *rackCopy, *surfaceCopy);

        // The walks run over the original records, so each collected pointer gives the original
        // value directly, and its offset finds the stored value in the copy.
        cPairs pairs(manager);
        SafeCellConverters::WalkInputSafeCells(pairs, *rack);
        SafeCellConverters::WalkMixSafeCells(pairs, *rack);
        SafeCellConverters::WalkFXUnitSafeCells(pairs, *rack);
        SafeCellConverters::WalkFXSendSafeCells(pairs, *rack);
        SafeCellConverters::WalkFXReturnSafeCells(pairs, *rack);
        SafeCellConverters::WalkDCAAndMuteGroupSafeCells(pairs, *rack);
        SafeCellConverters::WalkStageBoxOtherSafeCells(pairs, *rack);
        // Everything collected so far lies in the rack record, everything after it in the surface
        // record. The comparison below needs this border to pick the right base address.
        const size_t rackPairs = pairs.mExisting.size();
        SafeCellConverters::WalkSurfaceSafeCells(pairs, *surface);
        // Without these lower limits the test would pass when a walk yields no pairs or when most
        // cells are missing from the tree.
        ASSERT_GT(rackPairs, 10000u);
        ASSERT_GT(pairs.mExisting.size(), rackPairs + 400);

        const UBYTE *rackBack = reinterpret_cast<const UBYTE *>(rackCopy.get());
        const UBYTE *surfaceBack = reinterpret_cast<const UBYTE *>(surfaceCopy.get());
        int differing = 0;
        for (size_t p = 0; p < pairs.mExisting.size(); ++p)
        {
            const bool *flag = pairs.mExisting[p];
            // The base has to be the record the flag lies in, since an offset taken against the
            // other one would point at an unrelated byte.
            const UBYTE back = p < rackPairs ? rackBack[Offset(*rack, flag)] : surfaceBack[Offset(*surface, flag)];
            // Differences are counted so that a broken traversal gives one failure and not
            // thousands.
            differing += back != UBYTE(*flag) ? 1 : 0;
        }
        EXPECT_EQ(differing, 0);
    }
}

// A comparison must agree with the store of the same node type on each pair, or the screen would
// show changes right after saving.
TEST(SafeCellConverters, AfterAStoreTheSameComparisonFindsNoChange)
{
    std::mt19937 random(7);
    for (const sNodeType &type : NodeTypes())
    {
        // The update filter has no comparison, and DirtyChecks would answer its null with the RoF
        // set.
        if (!type.mDirty)
            continue;
        SCOPED_TRACE(type.mName);
        cUISceneSafeManager manager(nullptr);
        cTree tree(manager, RichShape());
        for (cSceneSafeCell *cell : tree.Cells())
            cell->setOnGS(random() & 1 ? cSceneSafeNode::On : cSceneSafeNode::Off);
        // RF and RoF get their own random states, different from GS. A comparison that read
        // another node type's state would then find differences after the store.
        for (cSceneSafeCell *cell : tree.Cells())
        {
            cell->setOnRF(random() & 1 ? cSceneSafeNode::On : cSceneSafeNode::Off);
            cell->setOnRoF(random() & 1 ? cSceneSafeNode::On : cSceneSafeNode::Off);
        }
        auto rack = std::make_unique<tRack>();
        auto surface = std::make_unique<tSurface>();
        Randomise(*rack, random);
        Randomise(*surface, random);

        const sAreas checks = DirtyChecks(type.mDirty);
        *type.mDirty = false;
        // Shows first that the comparisons can find a difference at all; otherwise the checks
        // after the store would mean nothing.
        RunAll(checks, manager, *rack, *surface);
        EXPECT_TRUE(*type.mDirty) << "a random record differs from a random tree";

        // The random record needs no matching FX return halves here, unlike in the round trip,
        // because the store writes the same value to both.
        RunAll(type.mStore, manager, *rack, *surface);
        // The areas run one by one, with the flag cleared before each, as it would otherwise stay
        // set and blame all later areas for one difference.
        for (int a = 0; a < 7; ++a)
        {
            *type.mDirty = false;
            checks.mRack[a](manager, *rack);
            EXPECT_FALSE(*type.mDirty) << "rack area " << a;
        }
        *type.mDirty = false;
        checks.mSurface(manager, *surface);
        EXPECT_FALSE(*type.mDirty) << "surface";
    }
}

TEST(SafeCellConverters, ADirtyCheckCountsOnlyExistingCellsOfItsOwnFlagAndNeverClears)
{
    cUISceneSafeManager manager(nullptr);
    cTree tree(manager, MixesShape());
    // make_unique zeroes the record, so it agrees with a tree whose cells are all off, and the
    // first comparison must find nothing.
    auto rack = std::make_unique<tRack>();
    // Clears the flag and then runs one comparison, so each result stands for that call alone. The
    // test for a flag that stays set has to do without it.
    auto compare = [&](tVisit<tRack> check, bool *dirty) {
        *dirty = false;
        check(manager, *rack);
        return *dirty;
    };
    EXPECT_FALSE(compare(&VisitMixSafeCells<GSDirtyCheck>, &GSDirtyCheck::mDirty));

    // Hidden: a main's Main On differs, and does not count.
    cSceneSafeCell *hidden = manager.GetCell(MIX_COL_MAIN_ON, 0, MIX_ROW_MAIN, 0);
    // The rest of this step means something only if the cell really is hidden in this shape.
    ASSERT_FALSE(hidden->exists());
    hidden->setOnGS(cSceneSafeNode::On);
    EXPECT_FALSE(compare(&VisitMixSafeCells<GSDirtyCheck>, &GSDirtyCheck::mDirty));

    cSceneSafeCell *level = manager.GetCell(MIX_COL_LEVEL, 0, MIX_ROW_AUX, 1);
    level->setOnGS(cSceneSafeNode::On);
    EXPECT_TRUE(compare(&VisitMixSafeCells<GSDirtyCheck>, &GSDirtyCheck::mDirty));
    // The level differs only in its GS state. RF and RoF are still off in both tree and record, so
    // their comparisons have to stay clear: each node type reads its own state and raises its own
    // flag.
    EXPECT_FALSE(compare(&VisitMixSafeCells<RFDirtyCheck>, &RFDirtyCheck::mDirty));
    EXPECT_FALSE(compare(&VisitMixSafeCells<RoFDirtyCheck>, &RoFDirtyCheck::mDirty));

    // A set flag stays set, even over an equal area.
    level->setOnGS(cSceneSafeNode::Off);
    // Tree and record agree again here, so nothing but the flag's earlier value can leave it true.
    // Callers can thus run several areas in a row and look at the flag once at the end.
    GSDirtyCheck::mDirty = true;
    VisitMixSafeCells<GSDirtyCheck>(manager, *rack);
    EXPECT_TRUE(GSDirtyCheck::mDirty);

    // A record flag set where the tree has no cell at all does not count.
    rack->mMixes[3].mLevel = true;
    // Bus 3 is the right bus of the stereo group. A difference there could never be resolved from
    // the screen, so counting it would leave the scene changed for good.
    EXPECT_FALSE(compare(&VisitMixSafeCells<GSDirtyCheck>, &GSDirtyCheck::mDirty));
}

// A bool can't hold Partial, so the store has to choose. It takes set and leaves a trace, since a
// cell with a flag of its own isn't expected to be half on.
TEST(SafeCellConverters, APartialCellIsStoredAsSetWithATrace)
{
    cUISceneSafeManager manager(nullptr);
    cTree tree(manager, InputsShape());
    manager.GetCell(INPUT_COL_GATE, 0, INPUT_ROW_INPUTS_1_12, 4)->setOnRF(cSceneSafeNode::Partial);
    auto rack = std::make_unique<tRack>();
    // Must exist before the store, as it has to be there when the trace is written.
    cTraceCollector traces;
    VisitInputSafeCells<RFStore>(manager, *rack);
    EXPECT_TRUE(rack->mInputs[4].mGate);
    // One byte set in the whole record: the Partial cell wrote its own flag and nothing else.
    EXPECT_EQ(BytesNot(*rack, 0).size(), 1u);
    EXPECT_EQ(traces.Count("Bad conversion from eSceneSafeOn::Partial to Bool"), 1);
}

// Some cells have no flag of their own and can only follow another one. Loading the area that
// holds the flag has to be enough to bring them along, even when they belong to a different area.
TEST(SafeCellConverters, ALoadReachesTheTwinsInOtherAreas)
{
    cUISceneSafeManager manager(nullptr);
    cTree tree(manager, InputsShape());
    // The socket that feeds input 3 is analogue socket 6.
    cSceneSafeCell *socket = manager.GetCell(SOCKET_COL_PREAMP, 0, SOCKET_ROW_VODAZUV_ANALOGUE, 5);
    cSceneSafeCell *preamp = manager.GetCell(INPUT_COL_PREAMP_LEFT, 0, INPUT_ROW_INPUTS_1_12, 3);
    // The socket's link is one of possibly several, so it goes through addTwin, while the preamp
    // cell has exactly one counterpart. Both directions are set up by hand, as the test adds the
    // links itself.
    socket->addTwin(preamp);
    preamp->setUniqueTwin(socket);
    // Input 3's send to group 2, seen from the group's row.
    cSceneSafeCell *send = manager.GetCell(INPUT_COL_GROUP, 1, INPUT_ROW_INPUTS_1_12, 3);
    cSceneSafeCell *fromGroup = manager.GetCell(MIX_COL_INPUT_ON, 3, MIX_ROW_GROUP, 1);
    // Dereferenced just below, so a missing cell has to stop the test here.
    ASSERT_NE(fromGroup, nullptr);
    send->setUniqueTwin(fromGroup);
    fromGroup->setUniqueTwin(send);

    auto rack = std::make_unique<tRack>();
    rack->mSockets[5].mPreamp = true;
    rack->mInputs[3].mGroupAssign[1] = true;
    QSignalSpy preampChanged(preamp, &cSceneSafeNode::onGSChanged);
    VisitStageBoxOtherSafeCells<GSLoad>(manager, *rack);
    // The input load runs after the socket load and must not turn the preamp cell off again. It
    // can't, because that cell has no pair in the input area.
    VisitInputSafeCells<GSLoad>(manager, *rack);
    EXPECT_EQ(preamp->onGS(), cSceneSafeNode::On);
    EXPECT_EQ(preampChanged.count(), 1);
    EXPECT_EQ(fromGroup->onGS(), cSceneSafeNode::On);
    // Two flags were set and each has one twin: the socket and its preamp cell, the send and its
    // view from the group's row.
    EXPECT_EQ(tree.CellsOn<GS>().size(), 4);

    // Loading the same record again changes and signals nothing.
    VisitStageBoxOtherSafeCells<GSLoad>(manager, *rack);
    // The count still includes the signal of the first load. Setting a cell to the state it
    // already has must stay silent, or each load would make the screen redraw everything.
    EXPECT_EQ(preampChanged.count(), 1);
}

// One cell stands for two record entries, so differing halves can't be shown. This pins down what
// happens then: the later half wins the load, the comparison reports the mismatch, and a store
// makes both halves equal.
TEST(SafeCellConverters, FXReturnHalvesThatDifferEndWithTheRightHalfAndStayDirty)
{
    cUISceneSafeManager manager(nullptr);
    cTree tree(manager, FXShape());
    cSceneSafeCell *level = manager.GetCell(FXRETURN_COL_LEVEL, 0, FXRETURN_ROW_FX_RETURN, 0);
    auto rack = std::make_unique<tRack>();
    // Only the left half is set; the right half keeps its zero from make_unique.
    rack->mFXReturns[0].mLevel = true;
    QSignalSpy changed(level, &cSceneSafeNode::onRFChanged);
    VisitFXReturnSafeCells<RFLoad>(manager, *rack);
    EXPECT_EQ(level->onRF(), cSceneSafeNode::Off);
    // The cell goes on for the left half and off again for the right one, which makes two signals
    // although it ends where it began.
    EXPECT_EQ(changed.count(), 2) << "through the left half's value";

    RFDirtyCheck::mDirty = false;
    VisitFXReturnSafeCells<RFDirtyCheck>(manager, *rack);
    // The cell is off and agrees with the right half, so it is the left half that makes the record
    // differ, straight after its own load.
    EXPECT_TRUE(RFDirtyCheck::mDirty);

    VisitFXReturnSafeCells<RFStore>(manager, *rack);
    EXPECT_FALSE(rack->mFXReturns[0].mLevel);
    RFDirtyCheck::mDirty = false;
    VisitFXReturnSafeCells<RFDirtyCheck>(manager, *rack);
    EXPECT_FALSE(RFDirtyCheck::mDirty);
}

// The record carries a configuration too, but the bus numbers must come from the manager at the
// moment of the call. A layout remembered from an earlier call would use the old buses here.
TEST(SafeCellConverters, TraversalsFollowTheManagersConfigurationAtOnce)
{
    cUISceneSafeManager manager(nullptr);
    // Groups 0-1, stereo group 2-3.
    sShape shape;
    // Two mono groups on buses 0 and 1 put the left bus of the stereo group at 2.
    shape.mMixer = Mixer(2, 1, 0, 0, 0, 0, 0, 0);
    cTree tree(manager, shape);
    manager.GetCell(INPUT_COL_STEREO_GROUP, 0, INPUT_ROW_INPUTS_1_12, 0)->setOnGS(cSceneSafeNode::On);
    auto rack = Filled<tRack>(0);
    rack->mMixerConfiguration = shape.mMixer;
    // Under the old layout this flag matches the cell that was turned on, so tree and record agree
    // until the configuration changes.
    rack->mInputs[0].mGroupAssign[2] = true;

    // The stereo group now lies on buses 0-1; the record keeps its layout.
    manager.MixerConfigChanged(Mixer(0, 1, 0, 0, 0, 0, 0, 0));
    GSDirtyCheck::mDirty = false;
    VisitInputSafeCells<GSDirtyCheck>(manager, *rack);
    // The cell is on, but it now goes with bus 0, whose flag is still clear.
    EXPECT_TRUE(GSDirtyCheck::mDirty);
    VisitInputSafeCells<GSStore>(manager, *rack);
    EXPECT_TRUE(rack->mInputs[0].mGroupAssign[0]);
    EXPECT_TRUE(rack->mInputs[0].mGroupAssign[2]) << "a bus no mix uses now keeps its flag";
    // A store writes flags only; the layout kept in the record is not brought up to date with the
    // manager's.
    EXPECT_TRUE(rack->mMixerConfiguration == shape.mMixer);
}

TEST(SafeCellConverters, WithoutFXSendsOrMixesThoseAreasDoNothing)
{
    cUISceneSafeManager manager(nullptr);
    // The default shape configures no mixes and no FX sends, so both walks have nothing to go
    // through.
    cTree tree(manager, sShape());
    tree.SetAll<GS>(cSceneSafeNode::On);
    auto rack = Filled<tRack>(0);
    // Both starting values are tried, because an area without pairs must neither raise the flag
    // nor clear one raised by an earlier area.
    for (bool dirty : {false, true})
    {
        GSDirtyCheck::mDirty = dirty;
        VisitFXSendSafeCells<GSDirtyCheck>(manager, *rack);
        VisitMixSafeCells<GSDirtyCheck>(manager, *rack);
        EXPECT_EQ(GSDirtyCheck::mDirty, dirty);
    }
    VisitFXSendSafeCells<GSStore>(manager, *rack);
    VisitMixSafeCells<GSStore>(manager, *rack);
    EXPECT_TRUE(BytesNot(*rack, 0).empty());
}

// A mixer configuration that is not valid gives bus and FX send numbers past
// the record's arrays; those pairs are skipped, traced once per traversal.
TEST(SafeCellConverters, NumbersPastTheRecordFromAnInvalidConfigurationAreSkippedWithOneTrace)
{
    // 70 mono groups, then 20 mono FX sends on buses 70 to 89.
    const sMixerConfigurationSettings invalid = Mixer(70, 0, 0, 0, 20, 0, 0, 0);
    // Guards the premise: if these counts were ever accepted as valid, the test would no longer
    // cover the range check.
    ASSERT_FALSE(invalid.IsValid());
    cUISceneSafeManager manager(nullptr);
    // The tree starts from the default shape and the cells are added by hand, since each of them
    // must exist and be on for a write past the array to be possible.
    cTree tree(manager, sShape());
    for (int j = 0; j < 70; ++j)
    {
        tree.Add(INPUT_COL_GROUP, j, INPUT_ROW_INPUTS_1_12, 0, true);
        tree.Add(MIX_COL_LEVEL, 0, MIX_ROW_GROUP, j, true);
        // The last return, whose halves are entries 30 and 31, is used because a group flag past
        // 63 in entry 31 would land close to the end of the array, where the data that follows
        // could be hit.
        tree.Add(FXRETURN_COL_GROUP, j, FXRETURN_ROW_FX_RETURN, 15, true);
    }
    // Twenty sends against 16 entries in mFXSends, so the last four have no place in the record.
    for (int i = 0; i < 20; ++i)
        tree.Add(FXSEND_COL_LEVEL, 0, FXSEND_ROW_FX_SEND, i, true);
    tree.SetAll<GS>(cSceneSafeNode::On);
    // Set only after the cells are in place; from here on the traversals number their buses by the
    // invalid configuration.
    manager.MixerConfigChanged(invalid);

    // Each row watches both sides of the limit, so that a check which is one too strict fails as
    // surely as one that is too loose.
    const struct
    {
        const char *mName;
        tVisit<tRack> mStore;
        std::function<bool(const tRack &)> mWrittenPast; // a flag just past the area's array
        std::function<bool(const tRack &)> mWrittenIn;   // the last flag inside it
    } cases[] = {
        {"VisitInputSafeCells", &VisitInputSafeCells<GSStore>,
         [](const tRack &r) { return SceneSafeFlagBytes::AnyOf(r.mInputs[0].mSendLevel); },
         [](const tRack &r) { return r.mInputs[0].mGroupAssign[63]; }},
        {"VisitMixSafeCells", &VisitMixSafeCells<GSStore>,
         [](const tRack &r) { return r.mFXUnits[2].mUnit || r.mFXUnits[2].mFXPEQ; },
         [](const tRack &r) { return r.mMixes[63].mLevel; }},
        {"VisitFXSendSafeCells", &VisitFXSendSafeCells<GSStore>,
         [](const tRack &r) { return r.mFXReturns[0].mLevel || r.mFXReturns[0].mMute; },
         [](const tRack &r) { return r.mFXSends[15].mLevel; }},
        {"VisitFXReturnSafeCells", &VisitFXReturnSafeCells<GSStore>,
         [](const tRack &r) { return r.mDCAs[0].mLevel || SceneSafeFlagBytes::AnyOf(r.mFXReturns[31].mSendLevel); },
         [](const tRack &r) { return r.mFXReturns[31].mGroupAssign[63]; }},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        auto rack = Filled<tRack>(0);
        cTraceCollector traces;
        // Two runs on the same record show that the single trace is counted per call: one that was
        // given only once in the program's life would leave a count of 1.
        for (int run = 0; run < 2; ++run)
            c.mStore(manager, *rack);
        EXPECT_FALSE(c.mWrittenPast(*rack));
        EXPECT_TRUE(c.mWrittenIn(*rack));
        EXPECT_EQ(traces.Count("is not below"), 2) << "one per call";
        // The trace names the traversal it came from, which is the only hint at the area in a log.
        EXPECT_EQ(traces.Count(c.mName), 2);
    }
}

// 255 groups and 255 auxes make at least 510 mixes. A bus number held in one byte would wrap from
// 255 to 0 and never get there, so it matters as much that the call returns as what it writes.
TEST(SafeCellConverters, AMixCountPastAByteEndsTheWalk)
{
    sMixerConfigurationSettings huge = Mixer(255, 0, 255, 0, 0, 0, 0, 0);
    // Confirms that the count really goes past what one byte can hold.
    ASSERT_GT(huge.GetNumberOfMixes(), 256);
    cUISceneSafeManager manager(nullptr);
    cTree tree(manager, MixesShape());
    tree.SetAll<GS>(cSceneSafeNode::On);
    manager.MixerConfigChanged(huge);
    auto rack = Filled<tRack>(0);
    cTraceCollector traces;
    VisitMixSafeCells<GSStore>(manager, *rack);
    // Hundreds of buses lie beyond the record, yet they are reported once.
    EXPECT_EQ(traces.Count("is not below"), 1);
    // Bus 1 is still a mono group under the new counts and has a row in the tree, so the part that
    // fits is stored as usual.
    EXPECT_TRUE(rack->mMixes[1].mLevel);
}

// Cells are objects of the GUI, so each action has to turn back before it touches a cell, the
// record or its dirty flag when called from elsewhere.
TEST(SafeCellConverters, ATraversalOffTheGUIThreadIsRefusedWithOneTrace)
{
    cUISceneSafeManager manager(nullptr);
    cTree tree(manager, MixesShape());
    tree.SetAll<GS>(cSceneSafeNode::On);
    auto rack = Filled<tRack>(0);
    // Records of ones for the loads and the comparison, and one of zeros for the store, so that
    // the store would leave marks if it ran.
    auto ones = Filled<tRack>(1);
    auto surface = Filled<tSurface>(1);
    cTraceCollector traces;
    std::thread dispatch([&] {
        VisitInputSafeCells<GSStore>(manager, *rack);
        VisitStageBoxOtherSafeCells<GSLoad>(manager, *ones);
        VisitSurfaceSafeCells<RoFLoad>(manager, *surface);
        GSDirtyCheck::mDirty = false;
        VisitMixSafeCells<GSDirtyCheck>(manager, *ones);
    });
    // The join comes before the expectations: it ends the thread's access to tree, records and
    // mDirty, so they can be read here without a race.
    dispatch.join();
    EXPECT_TRUE(BytesNot(*rack, 0).empty());
    // The surface record is all ones and RoF starts off, so a load that went through would have
    // turned cells on.
    EXPECT_EQ(tree.CellsOn<cSceneSafeNode::RoFOn>().size(), 0);
    EXPECT_EQ(tree.CellsOn<GS>().size(), tree.Cells().size());
    EXPECT_FALSE(GSDirtyCheck::mDirty);
    // One trace for each of the four calls. The rack load and the comparison had records of ones
    // against a tree that is all on, so for these two it is the trace that shows the refusal.
    EXPECT_EQ(traces.Count("refused off the GUI thread"), 4);
}

// Records that start from message bytes, read by the records' own readers.
TEST(SafeCellConverters, FlagsReadFromMessagesLandOnTheirCells)
{
    cUISceneSafeManager manager(nullptr);
    sShape shape = InputsShape();
    // Groups 0-1, auxes 2-3, stereo FX send 4-5, stereo aux 6-7.
    shape.mMixer = Mixer(2, 0, 2, 1, 0, 1, 0, 0);
    cTree tree(manager, shape);
    // Everything starts on, so that a flag read as zero shows as a cell going off, and a cell the
    // load never reaches can be recognised because it is still on.
    tree.SetAll<GS>(cSceneSafeNode::On);

    cJTNetMessage message;
    auto rack = Filled<tRack>(0);

    // Rack other part (4102): only GPIO 3 output 6 set.
    message.SetLength(tRack::OTHER_MESSAGE_LENGTH);
    memset(message.GetDataBuffer(), 0, tRack::OTHER_MESSAGE_LENGTH);
    // The value comes first and the byte offset second. Each GPIO unit takes 16 bytes, eight
    // inputs and then eight outputs, so unit index 2 and output index 5 give 673 + 32 + 8 + 5 =
    // 718.
    message.SetDataBufferUBYTE(1, 673 + 2 * 16 + 8 + 5);
    // The reader reports the length it consumed from offset 0; a shorter or longer read would mean
    // that the layout has shifted.
    ASSERT_EQ(rack->GetOtherSceneSafesOrRecallFilterFromJTNetMessage(message, 0), tRack::OTHER_MESSAGE_LENGTH);
    VisitStageBoxOtherSafeCells<GSLoad>(manager, *rack);
    cSceneSafeCell *gpio = manager.GetCell(IPCONTROLLER_COL_VODAZUV_GPIO_OUT, 5, IPCONTROLLER_ROW_CONTROLLER, 2);
    EXPECT_EQ(gpio->onGS(), cSceneSafeNode::On);
    // A sample from different blocks of the message, with the same output on the next GPIO unit,
    // 16 bytes further on. If the reader and the converters disagreed by a block or a unit, one of
    // these would be likely to stay on.
    for (cSceneSafeCell *cell : {manager.GetCell(IPCONTROLLER_COL_VODAZUV_NR5, 0, IPCONTROLLER_ROW_CONTROLLER, 0),
                                 manager.GetCell(IPCONTROLLER_COL_VODAZUV_NR2, 0, IPCONTROLLER_ROW_CONTROLLER, 0),
                                 manager.GetCell(IPCONTROLLER_COL_VODAZUV_NR9, 0, IPCONTROLLER_ROW_CONTROLLER, 15),
                                 manager.GetCell(IPCONTROLLER_COL_VODAZUV_GPIO_OUT, 5, IPCONTROLLER_ROW_CONTROLLER, 3),
                                 manager.GetCell(OTHER_COL_COLUMN_1, 0, OTHER_ROW_AMM, 0),
                                 manager.GetCell(DYNAMICS_COL_DYNAMICS, 0, DYNAMICS_ROW_KIV6, 0),
                                 manager.GetCell(SOCKET_COL_PREAMP, 0, SOCKET_ROW_VODAZUV_IO_PORT_2, 9)})
        EXPECT_EQ(cell->onGS(), cSceneSafeNode::Off);
    // Every listed existing cell but that one went off; a hidden GPIO row
    // and the surface's rows kept their state.
    EXPECT_EQ(manager.GetCell(IPCONTROLLER_COL_VODAZUV_GPIO_OUT, 5, IPCONTROLLER_ROW_CONTROLLER, 9)->onGS(),
              cSceneSafeNode::On);
    // The surface's rows are in the tree but not in the rack's walk, so the load of a nearly empty
    // rack record leaves them on.
    EXPECT_EQ(manager.GetCell(OTHER_COL_COLUMN_1, 0, OTHER_ROW_SURFACE_ILLUMINATION, 0)->onGS(), cSceneSafeNode::On);

    // Input area (4096): the send triples of input 0 start at byte 78, so
    // byte 92 is its send pan at bus 4 (byte 95 would be bus 5's).
    message.SetLength(tRack::INPUT_MESSAGE_LENGTH);
    // The same message object is used again, so the byte set for the previous part has to be
    // cleared.
    memset(message.GetDataBuffer(), 0, tRack::INPUT_MESSAGE_LENGTH);
    // Three bytes for each bus with the pan last: 78 + 3 * 4 + 2 = 92.
    message.SetDataBufferUBYTE(1, 92);
    ASSERT_TRUE(rack->GetInputSceneSafesOrRecallFilterFromJTNetMessage(message, 0));
    // Checks the reader by itself first, so that a failure below can be put down to the converter.
    ASSERT_TRUE(rack->mInputs[0].mSendPan[4]);
    VisitInputSafeCells<GSLoad>(manager, *rack);
    EXPECT_EQ(manager.GetCell(INPUT_COL_STEREO_FX_SEND_PAN, 0, INPUT_ROW_INPUTS_1_12, 0)->onGS(), cSceneSafeNode::On);
    // Another input at the same bus, and then another kind of mix on the same input, whose left
    // bus is 6. Both have to go off, which shows that neither the input nor the bus was mixed up.
    EXPECT_EQ(manager.GetCell(INPUT_COL_STEREO_FX_SEND_PAN, 0, INPUT_ROW_INPUTS_1_12, 2)->onGS(), cSceneSafeNode::Off);
    EXPECT_EQ(manager.GetCell(INPUT_COL_STEREO_AUX_PAN, 0, INPUT_ROW_INPUTS_1_12, 0)->onGS(), cSceneSafeNode::Off);

    // Surface (4103): the soft-rotary pages go as (right, left) from 442.
    auto surface = Filled<tSurface>(0);
    message.SetLength(tSurface::MESSAGE_LENGTH);
    memset(message.GetDataBuffer(), 0, tSurface::MESSAGE_LENGTH);
    // Page 1 takes bytes 442 for the right side and 443 for the left. The left cell being on and
    // the right one off proves this order, as the two would change places if it were read the
    // other way round.
    message.SetDataBufferUBYTE(1, 443);
    int offset = 0;
    ASSERT_TRUE(surface->GetSceneSafesOrRecallFilterFromJTNetMessage(message, offset));
    VisitSurfaceSafeCells<GSLoad>(manager, *surface);
    EXPECT_EQ(manager.GetCell(OTHER_COL_COLUMN_1, 0, OTHER_ROW_SOFT_ROTARY_PAGE_LEFT, 0)->onGS(), cSceneSafeNode::On);
    EXPECT_EQ(manager.GetCell(OTHER_COL_COLUMN_1, 0, OTHER_ROW_SOFT_ROTARY_PAGE_RIGHT, 0)->onGS(),
              cSceneSafeNode::Off);
}
} // namespace SafeCellConvertersTest
