// The scene-safe manager's rules over cells filed the way the areas file
// them: a setting shown in two areas (a send from its source and at its
// destination, a DCA or mute group membership from the member and from the
// group) is one pair of cells that move together; the sockets' rows; the
// main pans that exist; controllers without GPIO units; and the values of
// the areas' types that cells, twins and filters share.
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelImpl.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCellImpl.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "Support/MixerConfigurations.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace SceneSafeStaticTwinsTest
{
// Tells File and Find which pair of column and row enumerations the plain numbers of an sAddress
// belong to. A new area needs a case in both switches; without one they fall through to nullptr.
enum eArea
{
    INPUTS,
    MIXES,
    FX_SENDS,
    FX_RETURNS,
    DCAS,
    MUTE_GROUPS,
};
// A cell's place as plain ints, so that one table can hold addresses of areas whose enumerations
// differ. {INPUTS, 14, 3, 1, 13} reads: column type 14 (INPUT_COL_GROUP), its fourth column, row
// type 1 (the second block of twelve inputs), input 13 counted from zero over all inputs, not
// within the block.
struct sAddress
{
    // The other four numbers mean nothing without this one: column 10 is MIX_COL_INPUT_ON under
    // MIXES but DCA_COL_STEREO_MATRIX under DCAS.
    eArea mArea;
    int mColumn;
    // Counts from zero within the column type and is narrowed to UBYTE when the cell is filed or
    // looked up, so it has to stay within 0 to 255.
    int mColumnIndex;
    int mRow;
    int mRowIndex;
};

// Makes a childless cell without headers and registers it under the address. Nothing here deletes
// the cell; it is handed to the owner, which the caller has to keep alive while the cell is used.
template <typename ColumnType, typename RowType>
cSceneSafeCell *FileIn(cUISceneSafeManager &manager, const sAddress &at, QObject *owner)
{
    auto *cell = new cSceneSafeCellImpl<ColumnType, RowType>(nullptr, nullptr, true, owner);
    // The casts to the area's own enumerations carry the area into the call. The numbers alone
    // would not do, since 0 is a column type in each of the areas.
    manager.RegisterCell(ColumnType(at.mColumn), UBYTE(at.mColumnIndex), RowType(at.mRow), UBYTE(at.mRowIndex), cell);
    return cell;
}
template <typename ColumnType, typename RowType>
cSceneSafeCell *FindIn(const cUISceneSafeManager &manager, const sAddress &at)
{
    // Uses the same casts and the same narrowing as FileIn, so an address finds the cell that was
    // filed under it. It must give null for an address with no cell, which the test with missing
    // cells relies on.
    return manager.GetCell(ColumnType(at.mColumn), UBYTE(at.mColumnIndex), RowType(at.mRow), UBYTE(at.mRowIndex));
}

// A leaf cell at the address, as an area's model files it.
cSceneSafeCell *File(cUISceneSafeManager &manager, const sAddress &at, QObject *owner)
{
    // The template arguments cannot be chosen at run time, so each case names its area's pair. The
    // pair must be the same as in Find, or a cell would be filed in one area and looked for in
    // another.
    switch (at.mArea)
    {
    case INPUTS:
        return FileIn<eInputSafeColumnType, eInputSafeRowType>(manager, at, owner);
    case MIXES:
        return FileIn<eMixSafeColumnType, eMixSafeRowType>(manager, at, owner);
    case FX_SENDS:
        return FileIn<eFXSendSafeColumnType, eFXSendSafeRowType>(manager, at, owner);
    case FX_RETURNS:
        return FileIn<eFXReturnSafeColumnType, eFXReturnSafeRowType>(manager, at, owner);
    case DCAS:
        return FileIn<eDCASafeColumnType, eDCASafeRowType>(manager, at, owner);
    case MUTE_GROUPS:
        return FileIn<eMuteGroupSafeColumnType, eMuteGroupSafeRowType>(manager, at, owner);
    }
    return nullptr;
}
cSceneSafeCell *Find(const cUISceneSafeManager &manager, const sAddress &at)
{
    // Mirrors the switch in File case by case; a null result means either that no cell is filed
    // there or that the area has no case.
    switch (at.mArea)
    {
    case INPUTS:
        return FindIn<eInputSafeColumnType, eInputSafeRowType>(manager, at);
    case MIXES:
        return FindIn<eMixSafeColumnType, eMixSafeRowType>(manager, at);
    case FX_SENDS:
        return FindIn<eFXSendSafeColumnType, eFXSendSafeRowType>(manager, at);
    case FX_RETURNS:
        return FindIn<eFXReturnSafeColumnType, eFXReturnSafeRowType>(manager, at);
    case DCAS:
        return FindIn<eDCASafeColumnType, eDCASafeRowType>(manager, at);
    case MUTE_GROUPS:
        return FindIn<eMuteGroupSafeColumnType, eMuteGroupSafeRowType>(manager, at);
    }
    return nullptr;
}

// 4 mono and 2 stereo groups, 2 mono auxes and 1 stereo aux, 1 mono and 1
// stereo FX send, 1 mono and 1 stereo matrix, three mains (L, C, R).
sMixerConfigurationSettings TwinsMixer()
{
    // The fifth and sixth arguments, 2 and 1, are the auxes, so the order differs from the list
    // above. The counts set the last valid indexes: mono group 3, stereo group 1, mono aux 1, main
    // 2, and 0 for the kinds with a single mix. PAIRINGS uses these indexes and BEYOND goes one
    // past them, so a changed count means changing both tables.
    return MakeMixerConfiguration(4, 2, 1, 1, 2, 1, MAIN_MIX_MODE_LCR, false, 1, 1, 0);
}

// One line of the pairing: the first cell of each side and how many
// neighbouring columns pair the same way (assignment 1; On and Sends 2;
// On, Sends and Pan 3). The last of each kind of the configuration, the
// last input (or input 13) and the last FX return, DCA and mute group.
struct sPairing
{
    // More than a label: the test without auxes, FX sends and matrices searches this text for
    // "aux", "FX send" and "matrix" to decide whether the line may still be paired. A new line
    // must name its kinds in these words.
    const char *mWhat;
    // In PAIRINGS this is the sending side or the member of the DCA or mute group. The test with
    // missing cells files this side for each line, so the two sides must not be swapped.
    sAddress mOne;
    // The same setting seen from the receiving mix or from the group, with the indexes crossed:
    // this column index is the other side's row index and the reverse. For input 13 to mono group
    // 3, one side has column index 3 and row index 13, the other 13 and 3.
    sAddress mOther;
    // Both sides step together through this many column types. "input to stereo aux" starts at 18
    // and 10 with 3 columns, which gives the pairs 18 and 10, 19 and 11, 20 and 12.
    int mColumns;
};
// Channel sends: input 13 is in the second block of twelve.
const sPairing PAIRINGS[] = {
    {"input to mono group", {INPUTS, 14, 3, 1, 13}, {MIXES, 10, 13, 1, 3}, 1},
    {"last input to mono group", {INPUTS, 14, 0, 10, 127}, {MIXES, 10, 127, 1, 0}, 1},
    {"input to stereo group", {INPUTS, 15, 1, 1, 13}, {MIXES, 10, 13, 2, 1}, 1},
    {"input to mono aux", {INPUTS, 16, 1, 1, 13}, {MIXES, 10, 13, 3, 1}, 2},
    {"input to stereo aux", {INPUTS, 18, 0, 1, 13}, {MIXES, 10, 13, 4, 0}, 3},
    {"input to mono FX send", {INPUTS, 21, 0, 1, 13}, {FX_SENDS, 2, 13, 1, 0}, 2},
    {"input to stereo FX send", {INPUTS, 23, 0, 1, 13}, {FX_SENDS, 2, 13, 2, 0}, 3},
    {"input to mono matrix", {INPUTS, 26, 0, 1, 13}, {MIXES, 10, 13, 5, 0}, 2},
    {"input to stereo matrix", {INPUTS, 28, 0, 1, 13}, {MIXES, 10, 13, 6, 0}, 3},
    {"FX return to mono group", {FX_RETURNS, 3, 3, 0, 15}, {MIXES, 13, 15, 1, 3}, 1},
    {"FX return to stereo group", {FX_RETURNS, 4, 1, 0, 15}, {MIXES, 13, 15, 2, 1}, 1},
    {"FX return to mono aux", {FX_RETURNS, 5, 1, 0, 15}, {MIXES, 13, 15, 3, 1}, 2},
    {"FX return to stereo aux", {FX_RETURNS, 7, 0, 0, 15}, {MIXES, 13, 15, 4, 0}, 3},
    {"FX return to mono FX send", {FX_RETURNS, 10, 0, 0, 15}, {FX_SENDS, 5, 15, 1, 0}, 2},
    {"FX return to stereo FX send", {FX_RETURNS, 12, 0, 0, 15}, {FX_SENDS, 5, 15, 2, 0}, 3},
    {"FX return to mono matrix", {FX_RETURNS, 15, 0, 0, 15}, {MIXES, 13, 15, 5, 0}, 2},
    {"FX return to stereo matrix", {FX_RETURNS, 17, 0, 0, 15}, {MIXES, 13, 15, 6, 0}, 3},
    // Mix to mix: the sending mix's row, the receiving mix's column.
    {"mono group to mono aux", {MIXES, 22, 1, 1, 3}, {MIXES, 16, 3, 3, 1}, 2},
    {"mono group to stereo aux", {MIXES, 25, 0, 1, 3}, {MIXES, 16, 3, 4, 0}, 3},
    {"mono group to mono FX send", {MIXES, 28, 0, 1, 3}, {FX_SENDS, 8, 3, 1, 0}, 2},
    {"mono group to stereo FX send", {MIXES, 30, 0, 1, 3}, {FX_SENDS, 8, 3, 2, 0}, 3},
    {"mono group to mono matrix", {MIXES, 33, 0, 1, 3}, {MIXES, 16, 3, 5, 0}, 2},
    {"mono group to stereo matrix", {MIXES, 35, 0, 1, 3}, {MIXES, 16, 3, 6, 0}, 3},
    {"stereo group to mono aux", {MIXES, 22, 1, 2, 1}, {MIXES, 19, 1, 3, 1}, 2},
    {"stereo group to stereo aux", {MIXES, 25, 0, 2, 1}, {MIXES, 19, 1, 4, 0}, 3},
    {"stereo group to mono FX send", {MIXES, 28, 0, 2, 1}, {FX_SENDS, 11, 1, 1, 0}, 2},
    {"stereo group to stereo FX send", {MIXES, 30, 0, 2, 1}, {FX_SENDS, 11, 1, 2, 0}, 3},
    {"stereo group to mono matrix", {MIXES, 33, 0, 2, 1}, {MIXES, 19, 1, 5, 0}, 2},
    {"stereo group to stereo matrix", {MIXES, 35, 0, 2, 1}, {MIXES, 19, 1, 6, 0}, 3},
    {"mono aux to mono matrix", {MIXES, 33, 0, 3, 1}, {MIXES, 22, 1, 5, 0}, 2},
    {"mono aux to stereo matrix", {MIXES, 35, 0, 3, 1}, {MIXES, 22, 1, 6, 0}, 3},
    {"stereo aux to mono matrix", {MIXES, 33, 0, 4, 0}, {MIXES, 25, 0, 5, 0}, 2},
    {"stereo aux to stereo matrix", {MIXES, 35, 0, 4, 0}, {MIXES, 25, 0, 6, 0}, 3},
    // Memberships of DCA 24 and mute group 8.
    {"input in a DCA", {INPUTS, 33, 23, 10, 127}, {DCAS, 0, 127, 0, 23}, 1},
    {"FX return in a DCA", {FX_RETURNS, 22, 23, 0, 15}, {DCAS, 1, 15, 0, 23}, 1},
    {"mono group in a DCA", {MIXES, 40, 23, 1, 3}, {DCAS, 2, 3, 0, 23}, 1},
    {"stereo group in a DCA", {MIXES, 40, 23, 2, 1}, {DCAS, 3, 1, 0, 23}, 1},
    {"mono aux in a DCA", {MIXES, 40, 23, 3, 1}, {DCAS, 4, 1, 0, 23}, 1},
    {"stereo aux in a DCA", {MIXES, 40, 23, 4, 0}, {DCAS, 5, 0, 0, 23}, 1},
    {"mono FX send in a DCA", {FX_SENDS, 15, 23, 1, 0}, {DCAS, 6, 0, 0, 23}, 1},
    {"stereo FX send in a DCA", {FX_SENDS, 15, 23, 2, 0}, {DCAS, 7, 0, 0, 23}, 1},
    {"first main in a DCA", {MIXES, 40, 23, 7, 0}, {DCAS, 8, 0, 0, 23}, 1},
    {"third main in a DCA", {MIXES, 40, 23, 7, 2}, {DCAS, 8, 2, 0, 23}, 1},
    {"mono matrix in a DCA", {MIXES, 40, 23, 5, 0}, {DCAS, 9, 0, 0, 23}, 1},
    {"stereo matrix in a DCA", {MIXES, 40, 23, 6, 0}, {DCAS, 10, 0, 0, 23}, 1},
    {"input in a mute group", {INPUTS, 34, 7, 10, 127}, {MUTE_GROUPS, 0, 127, 0, 7}, 1},
    {"FX return in a mute group", {FX_RETURNS, 23, 7, 0, 15}, {MUTE_GROUPS, 1, 15, 0, 7}, 1},
    {"mono group in a mute group", {MIXES, 41, 7, 1, 3}, {MUTE_GROUPS, 2, 3, 0, 7}, 1},
    {"stereo group in a mute group", {MIXES, 41, 7, 2, 1}, {MUTE_GROUPS, 3, 1, 0, 7}, 1},
    {"mono aux in a mute group", {MIXES, 41, 7, 3, 1}, {MUTE_GROUPS, 4, 1, 0, 7}, 1},
    {"stereo aux in a mute group", {MIXES, 41, 7, 4, 0}, {MUTE_GROUPS, 5, 0, 0, 7}, 1},
    {"mono FX send in a mute group", {FX_SENDS, 16, 7, 1, 0}, {MUTE_GROUPS, 6, 0, 0, 7}, 1},
    {"stereo FX send in a mute group", {FX_SENDS, 16, 7, 2, 0}, {MUTE_GROUPS, 7, 0, 0, 7}, 1},
    {"first main in a mute group", {MIXES, 41, 7, 7, 0}, {MUTE_GROUPS, 8, 0, 0, 7}, 1},
    {"third main in a mute group", {MIXES, 41, 7, 7, 2}, {MUTE_GROUPS, 8, 2, 0, 7}, 1},
    {"mono matrix in a mute group", {MIXES, 41, 7, 5, 0}, {MUTE_GROUPS, 9, 0, 0, 7}, 1},
    {"stereo matrix in a mute group", {MIXES, 41, 7, 6, 0}, {MUTE_GROUPS, 10, 0, 0, 7}, 1},
};
// One past the last of a kind: both cells filed, but no such mix.
const sPairing BEYOND[] = {
    {"fifth mono group", {INPUTS, 14, 4, 1, 13}, {MIXES, 10, 13, 1, 4}, 1},
    {"third mono aux", {INPUTS, 16, 2, 1, 13}, {MIXES, 10, 13, 3, 2}, 2},
    {"second stereo FX send", {INPUTS, 23, 1, 1, 13}, {FX_SENDS, 2, 13, 2, 1}, 3},
    {"second stereo matrix from a group", {MIXES, 35, 1, 1, 3}, {MIXES, 16, 3, 6, 1}, 3},
    {"fourth main in a DCA", {MIXES, 40, 23, 7, 3}, {DCAS, 8, 3, 0, 23}, 1},
    {"fifth mono group in a mute group", {MIXES, 41, 7, 1, 4}, {MUTE_GROUPS, 2, 4, 0, 7}, 1},
};

// Moves to a neighbouring column type, not to a neighbouring index, so it relies on the On, Sends
// and Pan types of one kind having consecutive values. The address is taken by value, which leaves
// the table's entry as it was.
sAddress Next(sAddress at, int column)
{
    at.mColumn += column;
    return at;
}

class SceneSafeStaticTwins : public testing::Test
{
protected:
    // Files two cells for each column of the line, six for a line with On, Sends and Pan. It only
    // files; the twins are set later by SetStaticTwins, once the manager knows the mixer
    // configuration.
    void FileBothSides(const sPairing &pairing)
    {
        for (int column = 0; column < pairing.mColumns; ++column)
        {
            File(mManager, Next(pairing.mOne, column), &mOwner);
            File(mManager, Next(pairing.mOther, column), &mOwner);
        }
    }

    // Declared before the manager because members are destroyed in reverse order: the manager goes
    // first, while the cells it has registered still have their owner.
    QObject mOwner;
    cUISceneSafeManager mManager{nullptr};
};

// Files the cells, gives the manager the configuration, and only then pairs them, since the
// configuration's counts decide which mixes exist. Each pair is then driven from both sides, with
// signal counts to show that a change is passed on once and not echoed.
TEST_F(SceneSafeStaticTwins, EachSettingShownInTwoAreasIsOnePairThatMovesTogetherOnce)
{
    for (const sPairing &pairing : PAIRINGS)
        FileBothSides(pairing);
    // These cells are filed as well, so that a missing twin on them can only come from the
    // configuration's counts and not from an absent cell.
    for (const sPairing &pairing : BEYOND)
        FileBothSides(pairing);
    mManager.MixerConfigChanged(TwinsMixer());
    // Created just before the pairing, so that the check for error traces is about SetStaticTwins
    // and not about the filing above. The cells beyond the configuration must not raise an error
    // either.
    cTraceCollector traces;
    mManager.SetStaticTwins();
    EXPECT_EQ(traces.Count("ERROR"), 0);

    for (const sPairing &pairing : PAIRINGS)
        for (int column = 0; column < pairing.mColumns; ++column)
        {
            // Names the line and column in the message of a failing check; without it a failure in
            // this loop would not tell which pair it concerns.
            SCOPED_TRACE(testing::Message() << pairing.mWhat << ", column " << column);
            cSceneSafeCell *one = Find(mManager, Next(pairing.mOne, column));
            cSceneSafeCell *other = Find(mManager, Next(pairing.mOther, column));
            ASSERT_NE(one, nullptr);
            ASSERT_NE(other, nullptr);
            // Checked in both directions because each cell holds its own link to the other; one
            // link alone would pass changes one way only.
            EXPECT_EQ(one->uniqueTwin(), other);
            EXPECT_EQ(other->uniqueTwin(), one);

            // Both spies are attached before the first change, so they count the signals it causes
            // on either side. A change that bounced between the twins would show as a count above
            // 1.
            QSignalSpy otherGS(other, &cSceneSafeNode::onGSChanged);
            QSignalSpy oneGS(one, &cSceneSafeNode::onGSChanged);
            one->setOnGS(cSceneSafeNode::On);
            EXPECT_EQ(other->onGS(), cSceneSafeNode::On);
            EXPECT_EQ(otherGS.count(), 1);
            EXPECT_EQ(oneGS.count(), 1);
            // Either side leads.
            QSignalSpy oneRoF(one, &cSceneSafeNode::onRoFChanged);
            // Uses another flag than the first half: onGS is already On in both cells by now, so
            // setting it again from this side would show nothing.
            other->setOnRoF(cSceneSafeNode::On);
            EXPECT_EQ(one->onRoF(), cSceneSafeNode::On);
            EXPECT_EQ(oneRoF.count(), 1);
            // Existence is shared by the pair just as the flags are. It comes last, after the flag
            // checks, because both cells stay non-existent afterwards.
            other->setExists(false);
            EXPECT_FALSE(one->exists());
        }
    for (const sPairing &pairing : BEYOND)
        for (int column = 0; column < pairing.mColumns; ++column)
        {
            SCOPED_TRACE(testing::Message() << pairing.mWhat << ", column " << column);
            // The result of Find is used without a null check, which relies on both sides of each
            // BEYOND line having been filed at the start of the test.
            EXPECT_EQ(Find(mManager, Next(pairing.mOne, column))->uniqueTwin(), nullptr);
            EXPECT_EQ(Find(mManager, Next(pairing.mOther, column))->uniqueTwin(), nullptr);
        }
}

// Leaves most lines with one side only, so SetStaticTwins has to pass over a null cell and go on.
// Just the first column of each line is filed here, unlike in FileBothSides.
TEST_F(SceneSafeStaticTwins, APairWithOneCellMissingIsSkipped)
{
    // Only the sending side of each line is there.
    for (const sPairing &pairing : PAIRINGS)
        File(mManager, pairing.mOne, &mOwner);
    // The first two lines are completed. They keep the test from passing when nothing at all gets
    // paired, and they are the reason the loop below starts at 2.
    File(mManager, PAIRINGS[0].mOther, &mOwner);
    File(mManager, PAIRINGS[1].mOther, &mOwner);
    mManager.MixerConfigChanged(TwinsMixer());
    mManager.SetStaticTwins();
    EXPECT_EQ(Find(mManager, PAIRINGS[0].mOne)->uniqueTwin(), Find(mManager, PAIRINGS[0].mOther));
    EXPECT_EQ(Find(mManager, PAIRINGS[1].mOne)->uniqueTwin(), Find(mManager, PAIRINGS[1].mOther));
    for (size_t i = 2; i < sizeof(PAIRINGS) / sizeof(PAIRINGS[0]); ++i)
    {
        SCOPED_TRACE(PAIRINGS[i].mWhat);
        // Runs after SetStaticTwins, so a null here shows that the pairing did not create the
        // absent cell either, and not just that Find creates none.
        EXPECT_EQ(Find(mManager, PAIRINGS[i].mOther), nullptr) << "looking a cell up files none";
        EXPECT_EQ(Find(mManager, PAIRINGS[i].mOne)->uniqueTwin(), nullptr);
    }
}

// Files both sides of each line but takes the mixes of three kinds out of the configuration, so
// the cells are there and only the counts can stop the pairing. Groups, mains, inputs and FX
// returns must still be paired.
TEST_F(SceneSafeStaticTwins, WithoutAuxesFXSendsOrMatricesNoneOfTheirSendsIsPaired)
{
    for (const sPairing &pairing : PAIRINGS)
        FileBothSides(pairing);
    // A changed copy of the usual configuration, so the group counts and the main mode stay as
    // they are and the remaining lines keep valid indexes.
    sMixerConfigurationSettings groupsOnly = TwinsMixer();
    groupsOnly.mNumberOfMonoAuxes = groupsOnly.mNumberOfStereoAuxes = 0;
    groupsOnly.mNumberOfMonoFXSends = groupsOnly.mNumberOfStereoFXSends = 0;
    groupsOnly.mNumberOfMonoMatrices = groupsOnly.mNumberOfStereoMatrices = 0;
    mManager.MixerConfigChanged(groupsOnly);
    mManager.SetStaticTwins();
    for (const sPairing &pairing : PAIRINGS)
    {
        const QByteArray what(pairing.mWhat);
        // Matches the kind on either side of the line. "FX return to mono aux" and "mono aux in a
        // DCA" both go, the second because its member no longer exists, while "FX return in a DCA"
        // stays because "FX return" does not contain "FX send".
        const bool gone = what.contains("aux") || what.contains("FX send") || what.contains("matrix");
        SCOPED_TRACE(pairing.mWhat);
        // Comparing two truth values checks both outcomes at once: a line that is gone must have
        // no twin, and one that remains must have one. Only the first column of a line is looked
        // at.
        EXPECT_EQ(Find(mManager, pairing.mOne)->uniqueTwin() != nullptr, !gone);
    }
}

// A rebuild adopts the cells it keeps and pairs them again: one pair, one
// change, as before.
TEST_F(SceneSafeStaticTwins, PairingAgainAfterAnAdoptionKeepsOnePairPerSetting)
{
    // One line with a single column is enough here, because what is tested is the repetition of
    // the pairing and not the choice of pairs.
    FileBothSides(PAIRINGS[0]);
    mManager.MixerConfigChanged(TwinsMixer());
    mManager.SetStaticTwins();
    cSceneSafeCell *one = Find(mManager, PAIRINGS[0].mOne);
    cSceneSafeCell *other = Find(mManager, PAIRINGS[0].mOther);
    // Takes one cell through the two steps a kept cell goes through in a rebuild, while its twin
    // is left untouched. The pairing must cope with this uneven state.
    one->markOrphaned();
    one->adopt();
    // With the first call this makes three pairings of the same two cells. The call must be
    // repeatable: one change still has to give one signal, as the spy set up below counts.
    mManager.SetStaticTwins();
    mManager.SetStaticTwins();
    QSignalSpy otherUF(other, &cSceneSafeNode::onUFChanged);
    one->setOnUF(cSceneSafeNode::On);
    EXPECT_EQ(otherUF.count(), 1);
    EXPECT_EQ(other->uniqueTwin(), one);
    // The static pairing lives in uniqueTwin; the separate list returned by twins() must stay
    // empty, so that the same partner is not also reached through the list.
    EXPECT_TRUE(one->twins().isEmpty());
    EXPECT_TRUE(other->twins().isEmpty());
}

// Checks the static mapping from a socket's location and number to a row type and an index,
// including the sockets that have no row. It needs no manager object and no cells.
TEST(SceneSafeSocketRows, EachSocketWithAPreampHasItsRowAndIndex)
{
    const struct
    {
        // Kept as a number and cast to cSocket::eSocketLocation at the call, so the table also
        // fixes the numeric values of the locations.
        int mLocation;
        int mNumber;
        // Slots hold eight sockets each, so at location 2 number 15 falls in slot 2 (15 / 8 = 1,
        // counted from zero) and number 16 starts slot 3. An IO port is a single row for its whole
        // range, up to number 127 in this table.
        eSocketSafeRowType mRow;
        // The index within the row: for slots the remainder by eight, such as 15 giving 7 and 24
        // giving 0, and for the analogue and IO port rows the socket's number itself.
        int mIndex; // 99: left as it was
    } cases[] = {
        {0, 0, SOCKET_ROW_SURFACE_ANALOGUE, 0},     {0, 7, SOCKET_ROW_SURFACE_ANALOGUE, 7},
        {0, 8, SOCKET_ROW_NONE, 99},                {1, 0, SOCKET_ROW_NONE, 99},
        {2, 0, SOCKET_ROW_SURFACE_PX56_SLOT_1, 0},  {2, 15, SOCKET_ROW_SURFACE_PX56_SLOT_2, 7},
        {2, 16, SOCKET_ROW_SURFACE_PX56_SLOT_3, 0}, {2, 31, SOCKET_ROW_SURFACE_PX56_SLOT_4, 7},
        {3, 127, SOCKET_ROW_SURFACE_IO_PORT_4, 127}, {4, 5, SOCKET_ROW_SURFACE_IO_PORT_5, 5},
        {5, 63, SOCKET_ROW_VODAZUV_ANALOGUE, 63},   {6, 9, SOCKET_ROW_VODAZUV_PX12_SLOT_2, 1},
        {6, 24, SOCKET_ROW_VODAZUV_PX12_SLOT_4, 0}, {7, 0, SOCKET_ROW_VODAZUV_PX34_SLOT_1, 0},
        {7, 23, SOCKET_ROW_VODAZUV_PX34_SLOT_3, 7}, {8, 0, SOCKET_ROW_NONE, 99},
        {9, 127, SOCKET_ROW_VODAZUV_IO_PORT_1, 127}, {10, 1, SOCKET_ROW_VODAZUV_IO_PORT_2, 1},
        {11, 2, SOCKET_ROW_VODAZUV_IO_PORT_3, 2},   {12, 0, SOCKET_ROW_NONE, 99},
        {13, 0, SOCKET_ROW_NONE, 99},               {14, 0, SOCKET_ROW_NONE, 99},
        {5, -1, SOCKET_ROW_NONE, 99},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mLocation << ", " << c.mNumber);
        // A new collector for each case, so the count below concerns this one call and not the
        // cases before it.
        cTraceCollector traces;
        // Filled beforehand with a value that no case with a row expects, so that an index left
        // untouched can be told from one that was written as 0.
        UBYTE index = 99;
        EXPECT_EQ(cUISceneSafeManager::GetRowTypeAndOffset(cSocket::eSocketLocation(c.mLocation), c.mNumber, index),
                  c.mRow);
        EXPECT_EQ(index, c.mIndex);
        // A socket without a row must be reported exactly once, and one with a row not at all.
        // This holds for a number out of range too, such as 8 at location 0 or -1 at location 5.
        EXPECT_EQ(traces.Count("Socket type doesn't have a preamp"), c.mRow == SOCKET_ROW_NONE ? 1 : 0);
    }
}

// The controllers' area as its model builds it: GPIO inputs and outputs of
// the rack and the surface in groups of eight, and one controller column,
// over sixteen controller rows.
class cControllerArea : public cSafesModelImpl<eIPControllerSafeColumnType, eIPControllerSafeRowType>
{
    typedef cSafesModelImpl<eIPControllerSafeColumnType, eIPControllerSafeRowType> tBase;

public:
    explicit cControllerArea(cUISceneSafeManager *manager) : tBase(manager, nullptr) {}
    // Has to be called on the finished object and cannot move into the base class's constructor,
    // where the overrides below would not be reached yet. Both overrides ignore their arguments,
    // so default-made channels and surface are enough.
    void Build() { Rebuild(mChannels, mSurface); }

protected:
    // Builds a tree of three levels: the top header, then the controller column and four GPIO
    // groups, then eight GPIOs in each group. That is 33 columns without children, 32 of them
    // GPIOs.
    tColumnHeader *CreateColumns(const cChannelProxyManager &, const cSurfaceHardwareDiscoveryBase &) override
    {
        // Placed directly under the top header and not in a group. It is the column that keeps the
        // rows of controllers 9 to 16 in existence once their GPIO cells are hidden.
        NodeList columns{Nodes().GetColumnHeader(QStringLiteral("NR2"), QStringLiteral("NR2"),
                                                 IPCONTROLLER_COL_VODAZUV_NR2, 0)};
        for (eIPControllerSafeColumnType type : {IPCONTROLLER_COL_VODAZUV_GPIO_IN, IPCONTROLLER_COL_VODAZUV_GPIO_OUT,
                                                 IPCONTROLLER_COL_SURFACE_GPIO_IN, IPCONTROLLER_COL_SURFACE_GPIO_OUT})
        {
            NodeList gpios;
            for (int gpio = 0; gpio < 8; ++gpio)
                gpios << Nodes().GetColumnHeader(QString::number(gpio + 1), QString::number(gpio + 1), type,
                                                 UBYTE(gpio));
            // The four groups carry the same texts; what tells them apart is the column type of
            // their members.
            columns << Nodes().GetColumnGroupHeader(QStringLiteral("GPIO"), QStringLiteral("GPIO"), gpios);
        }
        return Nodes().GetColumnGroupHeader(QStringLiteral("All Columns"), QStringLiteral("All Columns"), columns);
    }
    // The sixteen rows share one row type and differ by number, counted from zero: the row shown
    // as "9" has number 8.
    tRowHeader *CreateRows(const cChannelProxyManager &, const cSurfaceHardwareDiscoveryBase &) override
    {
        NodeList rows;
        for (int controller = 0; controller < 16; ++controller)
            rows << Nodes().GetRowHeader(QString::number(controller + 1), QString::number(controller + 1),
                                         IPCONTROLLER_ROW_CONTROLLER, UBYTE(controller));
        return Nodes().GetRowGroupHeader(QStringLiteral("All Rows"), QStringLiteral("All Rows"), rows);
    }

private:
    // Made without a channel manager and with a default configuration; it only serves as an
    // argument for Rebuild.
    cChannelProxyManager mChannels{nullptr, sMixerConfigurationSettings()};
    cSurfaceHardwareDiscoveryBase mSurface;
};

// Stands in for an event loop. A parent cell is recomputed through a posted event, and its own
// change can post the next one for the level above, so several rounds let a change climb to the
// top.
void RunEvents()
{
    for (int turn = 0; turn < 10; ++turn)
        QCoreApplication::sendPostedEvents();
}

// Hides the GPIO cells of the extra controllers and then checks each cell of the area, both the
// single ones and the ones that sum up others.
TEST(SceneSafeControllers, ControllersNineToSixteenHaveNoGPIOCells)
{
    cUISceneSafeManager manager(nullptr);
    cControllerArea area(&manager);
    area.Build();
    RunEvents();
    // Called after the build has settled, so the cells are there to be hidden. The events have to
    // run once more afterwards, because the group cells learn of their members' change only
    // through them.
    manager.HideExtraGPIOs();
    RunEvents();
    int hidden = 0;
    for (cSceneSafeCell *cell : area.cells())
    {
        // The casts rely on each header of this area having been made with the controllers' own
        // column and row types, as CreateColumns and CreateRows do.
        const auto *column = static_cast<const cSceneSafeColumnHeaderImpl<eIPControllerSafeColumnType> *>(
            cell->columnHeader());
        const auto *row = static_cast<const cSceneSafeRowHeaderImpl<eIPControllerSafeRowType> *>(cell->rowHeader());
        // The header over all rows also has a number, but it stands for no controller, so it is
        // ruled out before the number is compared.
        const bool leafRow = !row->hasChildren();
        // Numbers count from zero, so 8 and above are controllers 9 to 16.
        const bool extra = leafRow && row->GetNumber() >= 8;
        if (!cell->children().isEmpty())
        {
            // A GPIO group's cell on an extra controller's row has no
            // member left; the controller column keeps every row alive.
            const bool gpioGroup = column->hasChildren() && column->parentHeader() != nullptr;
            // The test for a parent header leaves out the top column, whose cell on an extra row
            // lives on through the controller column. A cell over all rows exists as well, since
            // the first eight controllers keep their GPIOs.
            EXPECT_EQ(cell->exists(), !(gpioGroup && extra)) << cell->name().toStdString();
            continue;
        }
        const bool gpio = column->GetType() != IPCONTROLLER_COL_VODAZUV_NR2;
        EXPECT_EQ(cell->exists(), !(gpio && extra))
            << int(column->GetType()) << "," << int(column->GetNumber()) << " row " << int(row->GetNumber());
        // Only single cells get this far; the group cells were passed over above, so the ones
        // hidden along with their members do not enter the sum.
        hidden += cell->exists() ? 0 : 1;
    }
    // 8 extra controllers times 4 GPIO groups times 8 GPIOs. The exact sum also catches an area
    // built with too few cells, which the checks in the loop would let pass.
    EXPECT_EQ(hidden, 256);
    EXPECT_TRUE(area.allNode()->exists());
}

// Mains L, R and a mono M: only the left of the stereo pair has a pan
// cell that exists; the right half has no row of its own.
TEST(SceneSafeMainPans, OnlyAStereoMainsLeftHalfHasAPan)
{
    // The flag after the main mode makes the main pair stereo here; the second configuration below
    // differs from this one in that flag alone.
    const sMixerConfigurationSettings mixer = MakeMixerConfiguration(2, 0, 0, 0, 2, 0, MAIN_MIX_MODE_LR_M, true, 0, 0, 0);
    ASSERT_TRUE(mixer.IsValid());
    // The factory is a static setting that outlives this test, which is why the last line puts an
    // empty one back. This one hands out null pointers, so no real driver is made.
    cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
    cChannelManager channels(mixer, sInputConfigurationSettings(), nullptr);
    // Holds on to the channel manager by pointer, so it is declared after it and destroyed before
    // it.
    cChannelProxyManager proxies(&channels, mixer);
    ASSERT_EQ(proxies.GetProxies(MAIN_CHANNEL).GetCount(), 3);

    cUISceneSafeManager manager(nullptr);
    QObject owner;
    std::vector<cSceneSafeCell *> pans;
    // The order fixes the positions used further down: 0 to 2 are the three mains on the main row,
    // 3 to 5 the same mains on MIX_ROW_NONE.
    for (int row : {MIX_ROW_MAIN, MIX_ROW_NONE})
        for (int main = 0; main < 3; ++main)
            pans.push_back(File(manager, {MIXES, MIX_COL_PAN, 0, row, main}, &owner));
    // Starts from hidden cells so that the left half's pan has to be switched on by
    // UpdateMainPans; a cell that merely kept its first state would not pass.
    for (cSceneSafeCell *pan : pans)
        pan->setExists(false);
    // A main's other cells are left alone.
    cSceneSafeCell *level = File(manager, {MIXES, MIX_COL_LEVEL, 0, MIX_ROW_MAIN, 1}, &owner);
    manager.MixerConfigChanged(mixer);
    manager.UpdateMainPans(proxies, mixer);

    // In the order of pans: only the left half on the main row exists. The right half, the mono
    // main and the three cells on MIX_ROW_NONE stay hidden.
    const bool exists[] = {true, false, false, false, false, false};
    for (size_t i = 0; i < pans.size(); ++i)
        EXPECT_EQ(pans[i]->exists(), exists[i]) << i;
    EXPECT_TRUE(level->exists());

    // The main pair goes mono: its left half's pan goes too.
    const sMixerConfigurationSettings monoMains =
        MakeMixerConfiguration(2, 0, 0, 0, 2, 0, MAIN_MIX_MODE_LR_M, false, 0, 0, 0);
    // The channels take the new configuration first, then the proxies over them, then the manager,
    // which is given the proxies. In another order the manager would be working from mains that
    // are still stereo.
    channels.NewMixerConfiguration(monoMains, channels.GetInputConfiguration(), false);
    proxies.NewMixerConfiguration(monoMains);
    manager.UpdateMainPans(proxies, monoMains);
    // The cell was switched on by the first update, so this shows that UpdateMainPans also hides a
    // pan and does not only reveal one.
    EXPECT_FALSE(pans[0]->exists());
    cSocketSwitchDriver::SetFactory({});
}

// The values of every area's column and row types, which the cell tables,
// the twins and the filter conversions share.
TEST(SceneSafeAreaTypes, EveryAreasTypesHaveTheirSharedValues)
{
    // Holds the numbers that the pairing tables above write out, such as 14 for INPUT_COL_GROUP
    // and 10 for MIX_COL_INPUT_ON. If a type is inserted or moved, this test names the area, while
    // the pairing test would only show wrong twins.
    const struct
    {
        const char *mArea;
        std::vector<int> mValues;
        // Has to match mValues place by place. Gaps are intended where a type is not listed: the
        // input columns go from 18 to 20, and 19 is the column between the On and the Pan of a
        // stereo aux.
        std::vector<int> mExpected;
    } cases[] = {
        {"input columns",
         {INPUT_COL_ABCD, INPUT_COL_PREAMP_LEFT, INPUT_COL_PREAMP_RIGHT, INPUT_COL_TRIM, INPUT_COL_STEREO_IMAGE,
          INPUT_COL_PREAMP_MODEL, INPUT_COL_FILTERS, INPUT_COL_INSERT_ATTR, INPUT_COL_PEQ, INPUT_COL_GATE,
          INPUT_COL_COMP, INPUT_COL_LEVEL, INPUT_COL_MUTE, INPUT_COL_PAN, INPUT_COL_GROUP, INPUT_COL_STEREO_GROUP,
          INPUT_COL_AUX_ON, INPUT_COL_AUX_SENDS, INPUT_COL_STEREO_AUX_ON, INPUT_COL_STEREO_AUX_PAN,
          INPUT_COL_FX_SEND_ON, INPUT_COL_STEREO_FX_SEND_ON, INPUT_COL_STEREO_FX_SEND_PAN, INPUT_COL_MATRIX_ON,
          INPUT_COL_STEREO_MATRIX_ON, INPUT_COL_STEREO_MATRIX_PAN, INPUT_COL_MAIN_ON, INPUT_COL_IEM_WEDGE,
          INPUT_COL_DCA, INPUT_COL_MUTE_GROUP, INPUT_COL_DELAY, INPUT_COL_DIRECT_OUT, INPUT_COL_NAME_AND_COLOUR},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 23, 25, 26, 28, 30, 31, 32, 33,
          34, 35, 36, 37}},
        {"input rows",
         {GetInputRowGrouping(0), GetInputRowGrouping(12), GetInputRowGrouping(127), INPUT_ROW_INPUTS_121_128},
         {0, 1, 10, 10}},
        {"mix columns",
         {MIX_COL_EXT_IN_PREAMP_LEFT, MIX_COL_EXT_IN_PREAMP_RIGHT, MIX_COL_EXT_IN_TRIM, MIX_COL_INSERT_ATTR,
          MIX_COL_PEQ, MIX_COL_COMP, MIX_COL_NEQ, MIX_COL_LEVEL, MIX_COL_MUTE, MIX_COL_PAN, MIX_COL_INPUT_ON,
          MIX_COL_FX_RETURN_ON, MIX_COL_GROUP_ON, MIX_COL_STEREO_GROUP_ON, MIX_COL_AUX_ON, MIX_COL_STEREO_AUX_ON,
          MIX_COL_STEREO_AUX_PAN, MIX_COL_FX_SEND_ON, MIX_COL_FX_SEND_SENDS, MIX_COL_STEREO_FX_SEND_ON,
          MIX_COL_MATRIX_ON, MIX_COL_MATRIX_SENDS, MIX_COL_STEREO_MATRIX_ON, MIX_COL_STEREO_MATRIX_PAN,
          MIX_COL_MAIN_ON, MIX_COL_IEM_WEDGE, MIX_COL_DCA, MIX_COL_MUTE_GROUP, MIX_COL_DELAY, MIX_COL_NAME_COLOUR,
          MIX_COL_SOURCE_POINT},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 16, 19, 22, 25, 27, 28, 29, 30, 33, 34, 35, 37, 38, 39, 40, 41, 42, 43,
          44}},
        {"mix rows",
         {MIX_ROW_NO_MIXES, MIX_ROW_GROUP, MIX_ROW_STEREO_GROUP, MIX_ROW_AUX, MIX_ROW_STEREO_AUX, MIX_ROW_MATRIX,
          MIX_ROW_STEREO_MATRIX, MIX_ROW_MAIN, MIX_ROW_NONE},
         {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"FX send columns",
         {FXSEND_COL_LEVEL, FXSEND_COL_MUTE, FXSEND_COL_INPUT_ON, FXSEND_COL_FX_RETURN_ON, FXSEND_COL_GROUP_ON,
          FXSEND_COL_STEREO_GROUP_ON, FXSEND_COL_STEREO_GROUP_PAN, FXSEND_COL_IEM_WEDGE, FXSEND_COL_DCA,
          FXSEND_COL_MUTE_GROUP, FXSEND_COL_NAME_AND_COLOUR, FXSEND_COL_SOURCE_POINT},
         {0, 1, 2, 5, 8, 11, 13, 14, 15, 16, 17, 18}},
        {"FX send rows", {FXSEND_ROW_NO_FX_SENDS, FXSEND_ROW_FX_SEND, FXSEND_ROW_STEREO_FX_SEND}, {0, 1, 2}},
        {"FX return columns",
         {FXRETURN_COL_LEVEL, FXRETURN_COL_MUTE, FXRETURN_COL_PAN, FXRETURN_COL_GROUP, FXRETURN_COL_STEREO_GROUP,
          FXRETURN_COL_AUX_ON, FXRETURN_COL_STEREO_AUX_ON, FXRETURN_COL_FX_SEND_ON, FXRETURN_COL_STEREO_FX_SEND_ON,
          FXRETURN_COL_MATRIX_ON, FXRETURN_COL_STEREO_MATRIX_ON, FXRETURN_COL_STEREO_MATRIX_PAN, FXRETURN_COL_MAIN_ON,
          FXRETURN_COL_IEM_WEDGE, FXRETURN_COL_DCA, FXRETURN_COL_MUTE_GROUP, FXRETURN_COL_NAME_AND_COLOUR},
         {0, 1, 2, 3, 4, 5, 7, 10, 12, 15, 17, 19, 20, 21, 22, 23, 24}},
        {"FX return rows", {FXRETURN_ROW_FX_RETURN}, {0}},
        {"DCA columns",
         {DCA_COL_INPUT, DCA_COL_FX_RETURN, DCA_COL_GROUP, DCA_COL_STEREO_GROUP, DCA_COL_AUX, DCA_COL_STEREO_AUX,
          DCA_COL_FX_SEND, DCA_COL_STEREO_FX_SEND, DCA_COL_MAIN, DCA_COL_MATRIX, DCA_COL_STEREO_MATRIX, DCA_COL_LEVEL,
          DCA_COL_MUTE, DCA_COL_NAME_AND_COLOUR},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"DCA rows", {DCA_ROW_DCA}, {0}},
        {"mute group columns",
         {MUTEGROUP_COL_INPUT, MUTEGROUP_COL_FX_RETURN, MUTEGROUP_COL_MAIN, MUTEGROUP_COL_STEREO_MATRIX,
          MUTEGROUP_COL_MUTE},
         {0, 1, 8, 10, 11}},
        {"mute group rows", {MUTEGROUP_ROW_MUTE_GROUP}, {0}},
        {"FX unit columns", {FXUNIT_COL_UNIT, FXUNIT_COL_FX_PEQ}, {0, 1}},
        {"FX unit rows", {FXUNIT_ROW_FX}, {0}},
        {"soft key columns", {SOFTKEY_COL_SOFTKEYS}, {0}},
        {"soft key rows", {SOFTKEY_ROW_SOFT_KEY}, {0}},
        {"MIDI columns", {MIDI_COL_MIDI, MIDI_COL_NAME_AND_COLOUR}, {0, 1}},
        {"MIDI rows", {MIDI_ROW_MIDI_STRIP}, {0}},
        {"dynamics columns", {DYNAMICS_COL_DYNAMICS}, {0}},
        {"dynamics rows", {DYNAMICS_ROW_KIV6}, {0}},
        {"controller columns",
         {IPCONTROLLER_COL_VODAZUV_NR2, IPCONTROLLER_COL_VODAZUV_NR5, IPCONTROLLER_COL_VODAZUV_NR9,
          IPCONTROLLER_COL_VODAZUV_GPIO_IN, IPCONTROLLER_COL_VODAZUV_GPIO_OUT, IPCONTROLLER_COL_SURFACE_NR2,
          IPCONTROLLER_COL_SURFACE_NR5, IPCONTROLLER_COL_SURFACE_NR9, IPCONTROLLER_COL_SURFACE_GPIO_IN,
          IPCONTROLLER_COL_SURFACE_GPIO_OUT},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"controller rows", {IPCONTROLLER_ROW_CONTROLLER}, {0}},
        {"socket columns", {SOCKET_COL_PREAMP}, {0}},
        {"socket rows",
         {SOCKET_ROW_VODAZUV_ANALOGUE, SOCKET_ROW_SURFACE_ANALOGUE, SOCKET_ROW_VODAZUV_IO_PORT_1,
          SOCKET_ROW_SURFACE_IO_PORT_4, SOCKET_ROW_SURFACE_IO_PORT_5, SOCKET_ROW_VODAZUV_PX12_SLOT_1,
          SOCKET_ROW_VODAZUV_PX34_SLOT_1, SOCKET_ROW_SURFACE_PX56_SLOT_1, SOCKET_ROW_SURFACE_PX56_SLOT_4,
          SOCKET_ROW_NONE},
         {0, 1, 2, 5, 6, 7, 11, 15, 18, 19}},
        {"other columns", {OTHER_COL_COLUMN_1}, {0}},
        {"other rows",
         {OTHER_ROW_INPUT_PATCHBAY, OTHER_ROW_VODAZUV_IO_PORT_1, OTHER_ROW_SURFACE_IO_PORT_4,
          OTHER_ROW_STRIP_ASSIGNS_LEFT, OTHER_ROW_SURFACE_PX_SAMPLE_RATE, OTHER_ROW_SOFT_ROTARY_PAGE_LEFT,
          OTHER_ROW_SOFT_ROTARY_PAGE_RIGHT, OTHER_ROW_TALKBACK_GROUP, OTHER_ROW_RTA_CONTROL},
         {0, 4, 7, 9, 22, 27, 28, 31, 32}},
    };
    // Thirteen areas with one entry for columns and one for rows; a new area changes this number.
    EXPECT_EQ(sizeof(cases) / sizeof(cases[0]), 26u);
    // Comparing vectors also compares their lengths, so a value added to only one of the two lists
    // fails as well.
    for (const auto &c : cases)
        EXPECT_EQ(c.mValues, c.mExpected) << c.mArea;
    // The row type of input 255, which no input has, is the next after the
    // last block.
    EXPECT_EQ(int(GetInputRowGrouping(255)), 21);
}
} // namespace SceneSafeStaticTwinsTest
