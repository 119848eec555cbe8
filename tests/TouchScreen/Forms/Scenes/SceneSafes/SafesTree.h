// A whole safes tree for the filter converter tests, filed in a scene-safe
// manager the way the area models file theirs: a leaf cell at every address
// the thirteen areas have for a mixer configuration and a surface, each
// existing by its area's fixed rule (the mixes' crossing rule, "Pan" of an
// FX send only on stereo rows, GPIO rows 8 to 15 hidden). The cells have no
// headers and no parents: the converters only look cells up.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCellImpl.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include <QObject>
#include <QSet>
#include <QVector>

#include <functional>
#include <memory>

namespace SafesTree
{
// The tree takes its own copy of this at construction, so changing a shape afterwards does not
// alter a tree already built from it.
struct sShape
{
    // Used twice: it is handed to the manager as its configuration, and its channel counts set how
    // many mix rows and route columns are filed.
    sMixerConfigurationSettings mMixer;
    // Inputs that are the right half of a stereo pair: no row.
    QSet<int> mRightInputs;
    // Surface: 1 to 3 bank sections, one or two soft-rotary sides, and the
    // MIDI strips that are no left-hand side (no row).
    int mBankSections = 3;
    // When false, the three right-hand page cells are not filed at all, which differs from filing
    // them as hidden.
    bool mTwoRotarySides = true;
    QSet<int> mMIDIStripsWithoutRow;
    // Every cell exists, whatever the area's rule says.
    bool mAllExist = false;
};

// The eight counts are neighbouring parameters of one type, so a swapped pair still compiles; the
// order is mono then stereo for groups, auxes, FX sends and matrices. Nothing here checks that the
// result is a valid configuration.
inline sMixerConfigurationSettings Mixer(UBYTE monoGroups, UBYTE stereoGroups, UBYTE monoAuxes, UBYTE stereoAuxes,
                                         UBYTE monoFX, UBYTE stereoFX, UBYTE monoMatrices, UBYTE stereoMatrices,
                                         eMainMixMode mains = MAIN_MIX_MODE_NONE, bool stereoMains = false)
{
    sMixerConfigurationSettings m;
    m.mNumberOfMonoGroups = monoGroups;
    m.mNumberOfStereoGroups = stereoGroups;
    m.mNumberOfMonoAuxes = monoAuxes;
    m.mNumberOfStereoAuxes = stereoAuxes;
    m.mNumberOfMonoFXSends = monoFX;
    m.mNumberOfStereoFXSends = stereoFX;
    m.mNumberOfMonoMatrices = monoMatrices;
    m.mNumberOfStereoMatrices = stereoMatrices;
    m.mMainMixMode = mains;
    m.mMainLRStereo = stereoMains;
    return m;
}

// The mixes area's crossing rule.
inline bool MixCellExists(int column, int row)
{
    const bool group = row == MIX_ROW_GROUP || row == MIX_ROW_STEREO_GROUP;
    const bool aux = row == MIX_ROW_AUX || row == MIX_ROW_STEREO_AUX;
    const bool matrix = row == MIX_ROW_MATRIX || row == MIX_ROW_STEREO_MATRIX;
    // Stereo groups are left out on purpose: this flag decides the third column of a sender's
    // triple, which groups never show.
    const bool stereoSender = row == MIX_ROW_STEREO_AUX || row == MIX_ROW_STEREO_MATRIX;
    // Has to come before the column test below, which would otherwise answer true for this row in
    // columns such as 0 or 2.
    if (row == MIX_ROW_NO_MIXES)
        return false;
    if (column == 0 || (column >= 2 && column <= 8) || (column >= 39 && column <= 43))
        return true;
    switch (column)
    {
    case 1:
        return row == MIX_ROW_STEREO_GROUP || row == MIX_ROW_STEREO_AUX || row == MIX_ROW_STEREO_MATRIX ||
               row == MIX_ROW_MAIN;
    // True for both group rows, the stereo aux and stereo matrix rows and the main row.
    case 9:
        return row != MIX_ROW_AUX && row != MIX_ROW_MATRIX;
    case 10:
    case 13:
        return row != MIX_ROW_MAIN;
    case 11:
    case 14:
    case 16:
    case 17:
    case 19:
    case 20:
        return aux || matrix;
    // The third columns of the triples that start at 10, 13, 16 and 19. On a mono aux row columns
    // 10 and 11 exist but 12 does not; on a stereo aux row all three do.
    case 12:
    case 15:
    case 18:
    case 21:
        return stereoSender;
    // These columns serve two directions: on a matrix row an aux is the sender, on a group row the
    // group itself sends to the aux. Hence both kinds of row, but not the aux rows.
    case 22:
    case 23:
    case 25:
    case 26:
        return group || matrix;
    case 24:
        return row == MIX_ROW_STEREO_MATRIX;
    // Unlike column 24 this one also exists on group rows, because there it belongs to a send to a
    // stereo aux, while 24 belongs to a mono one.
    case 27:
        return group || row == MIX_ROW_STEREO_MATRIX;
    case 38:
        return group;
    case 44:
        return aux;
    default:
        if (column >= 28 && column <= 32)
            return group;
        if (column >= 33 && column <= 37)
            return group || aux || row == MIX_ROW_MAIN;
        return false;
    }
}

class cTree
{
public:
    // The manager is kept by reference and must outlive the tree, whose destructor still uses it.
    // It gets the configuration before any cell is filed.
    cTree(cUISceneSafeManager &manager, const sShape &shape)
        : mManager(manager), mShape(shape), mOwner(std::make_unique<QObject>())
    {
        manager.MixerConfigChanged(shape.mMixer);
        BuildInputs();
        BuildMixes();
        BuildFX();
        BuildDCAsAndMuteGroups();
        BuildOther();
    }
    // Drops the cells from the manager before deleting them, as a model does.
    ~cTree()
    {
        // Each area's whole container is emptied, not just this tree's entries, so a manager
        // should serve one tree at a time. The cells themselves go later, with mOwner, which is
        // destroyed after this body has run.
        mManager.GetCells<eInputSafeColumnType, eInputSafeRowType>().clear();
        mManager.GetCells<eMixSafeColumnType, eMixSafeRowType>().clear();
        mManager.GetCells<eFXUnitSafeColumnType, eFXUnitSafeRowType>().clear();
        mManager.GetCells<eFXSendSafeColumnType, eFXSendSafeRowType>().clear();
        mManager.GetCells<eFXReturnSafeColumnType, eFXReturnSafeRowType>().clear();
        mManager.GetCells<eDCASafeColumnType, eDCASafeRowType>().clear();
        mManager.GetCells<eMuteGroupSafeColumnType, eMuteGroupSafeRowType>().clear();
        mManager.GetCells<eSoftKeySafeColumnType, eSoftKeySafeRowType>().clear();
        mManager.GetCells<eMIDISafeColumnType, eMIDISafeRowType>().clear();
        mManager.GetCells<eIPControllerSafeColumnType, eIPControllerSafeRowType>().clear();
        mManager.GetCells<eDynamicsSafeColumnType, eDynamicsSafeRowType>().clear();
        mManager.GetCells<eSocketSafeColumnType, eSocketSafeRowType>().clear();
        mManager.GetCells<eOtherSafeColumnType, eOtherSafeRowType>().clear();
    }
    // A copy's destructor would empty the manager while the first tree was still in use.
    cTree(const cTree &) = delete;
    cTree &operator=(const cTree &) = delete;

    // Files one more cell.
    template <typename ColumnType, typename RowType>
    cSceneSafeCell *Add(ColumnType column, int columnIndex, RowType row, int rowIndex, bool exists)
    {
        // mAllExist can only turn a hidden cell into an existing one; it never adds an address
        // that the build steps skip.
        auto *cell = new cSceneSafeCellImpl<ColumnType, RowType>(nullptr, nullptr, exists || mShape.mAllExist,
                                                                 mOwner.get());
        // Filing at an address already taken replaces the manager's pointer, but the earlier cell
        // stays in mCells, so callers must not file an address twice. The indices are narrowed to
        // a byte; the build steps stay at 127 or below.
        mManager.GetCells<ColumnType, RowType>()[column][UBYTE(columnIndex)][row][UBYTE(rowIndex)] = cell;
        mCells.push_back(cell);
        return cell;
    }

    // In filing order and including hidden cells. The reference is to the live list, so a later
    // Add shows up in it.
    const QVector<cSceneSafeCell *> &Cells() const { return mCells; }

    // Picks cells whose state is exactly On; any other state is left out. Whether the cell exists
    // is not looked at, so a hidden cell that is on is returned too.
    template <typename Tag>
    QVector<cSceneSafeCell *> CellsOn() const
    {
        QVector<cSceneSafeCell *> on;
        for (cSceneSafeCell *cell : mCells)
            if (cell->on<Tag>() == cSceneSafeNode::On)
                on.push_back(cell);
        return on;
    }
    // Goes through the hidden cells as well as the existing ones.
    template <typename Tag>
    void SetAll(cSceneSafeNode::eSceneSafeOn state)
    {
        for (cSceneSafeCell *cell : mCells)
            cell->setOn<Tag>(state);
    }

private:
    UBYTE Count(eChannelStripType kind) const { return mShape.mMixer.GetNumberOfChannels(kind); }

    // (kind, first column, columns per mix): a channel's routes.
    template <typename ColumnType, typename RowType>
    void AddRoutes(RowType row, int rowIndex, const int (&columns)[8], const std::function<bool(int)> &exists)
    {
        // kinds, widths and the caller's columns are parallel arrays: entry k of each describes
        // the same kind of mix, so they must be reordered together.
        const eChannelStripType kinds[8] = {MONO_GROUP_CHANNEL,   STEREO_GROUP_CHANNEL,   MONO_AUX_CHANNEL,
                                            STEREO_AUX_CHANNEL,   MONO_FX_SEND_CHANNEL,   STEREO_FX_SEND_CHANNEL,
                                            MONO_MATRIX_CHANNEL,  STEREO_MATRIX_CHANNEL};
        // A stereo aux at k = 3 has width 3, so with a first column of 18 it takes columns 18, 19
        // and 20. The column index is the mix's number within its kind and starts again at 0 for
        // the next kind.
        const int widths[8] = {1, 1, 2, 3, 2, 3, 2, 3};
        for (int k = 0; k < 8; ++k)
            for (int j = 0; j < Count(kinds[k]); ++j)
                for (int p = 0; p < widths[k]; ++p)
                    Add(ColumnType(columns[k] + p), j, row, rowIndex, exists(columns[k] + p));
    }

    void BuildInputs()
    {
        // The gaps between the starts match the widths in AddRoutes, so the routes fill columns 14
        // to 30 with no overlap.
        static const int routes[8] = {14, 15, 16, 18, 21, 23, 26, 28};
        for (int n = 0; n < 128; ++n)
        {
            // Skipping does not renumber: if input 1 is a right half, the row indices run 0, 2, 3
            // and so on.
            if (mShape.mRightInputs.contains(n))
                continue;
            // The row type depends on the input's number, yet the row index stays the full number
            // from 0 to 127 rather than a position within the grouping.
            const eInputSafeRowType row = GetInputRowGrouping(UBYTE(n));
            for (int c : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 32, 35, 36, 37})
                Add(eInputSafeColumnType(c), 0, row, n, true);
            // Without main channels the address has no cell at all, instead of a hidden one.
            if (mShape.mMixer.GetNumberOfMainMixChannels() > 0)
                Add(INPUT_COL_MAIN_ON, 0, row, n, true);
            AddRoutes<eInputSafeColumnType>(row, n, routes, [](int) { return true; });
            for (int d = 0; d < 24; ++d)
                Add(INPUT_COL_DCA, d, row, n, true);
            for (int g = 0; g < 8; ++g)
                Add(INPUT_COL_MUTE_GROUP, g, row, n, true);
        }
    }

    void BuildMixes()
    {
        const struct
        {
            eMixSafeRowType mRow;
            eChannelStripType mKind;
        } rows[] = {{MIX_ROW_GROUP, MONO_GROUP_CHANNEL},   {MIX_ROW_STEREO_GROUP, STEREO_GROUP_CHANNEL},
                    {MIX_ROW_AUX, MONO_AUX_CHANNEL},       {MIX_ROW_STEREO_AUX, STEREO_AUX_CHANNEL},
                    {MIX_ROW_MATRIX, MONO_MATRIX_CHANNEL}, {MIX_ROW_STEREO_MATRIX, STEREO_MATRIX_CHANNEL},
                    {MIX_ROW_MAIN, MAIN_CHANNEL}};
        // Senders into this mix: groups and stereo groups, auxes and stereo
        // auxes (for matrices), with three columns each.
        const struct
        {
            int mColumn;
            eChannelStripType mKind;
        } senders[] = {{16, MONO_GROUP_CHANNEL}, {19, STEREO_GROUP_CHANNEL}, {22, MONO_AUX_CHANNEL},
                       {25, STEREO_AUX_CHANNEL}};
        for (const auto &kind : rows)
            for (int m = 0; m < Count(kind.mKind); ++m)
            {
                // Files the cell whatever the rule says and passes the rule's answer as its
                // existence, so a lookup at a hidden crossing still finds a cell.
                auto add = [&](int column, int index) {
                    Add(eMixSafeColumnType(column), index, kind.mRow, m, MixCellExists(column, kind.mRow));
                };
                for (int c : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 38, 39, 42, 43, 44})
                    add(c, 0);
                // All 128 indices are filed here, even those in mRightInputs, which only removes
                // rows in the inputs area.
                for (int i = 0; i < 128; ++i)
                    for (int p = 0; p < 3; ++p)
                        add(10 + p, i);
                for (int r = 0; r < 16; ++r)
                    for (int p = 0; p < 3; ++p)
                        add(13 + p, r);
                // Filed on every mix row, including those where the rule hides them: a group row
                // gets columns 16 to 18 as hidden cells.
                for (const auto &sender : senders)
                    for (int j = 0; j < Count(sender.mKind); ++j)
                        for (int p = 0; p < 3; ++p)
                            add(sender.mColumn + p, j);
                // This mix's own sends to auxes and FX sends and to matrices.
                const struct
                {
                    // The first two entries cover columns 22 to 27, the same ones the aux senders
                    // above have used; the others start at 28.
                    int mColumn, mWidth;
                    eChannelStripType mKind;
                } sends[] = {{22, 3, MONO_AUX_CHANNEL},      {25, 3, STEREO_AUX_CHANNEL},
                             {28, 2, MONO_FX_SEND_CHANNEL},  {30, 3, STEREO_FX_SEND_CHANNEL},
                             {33, 2, MONO_MATRIX_CHANNEL},   {35, 3, STEREO_MATRIX_CHANNEL}};
                // The lookup keeps columns 22 to 27 from being filed twice. The senders loop ran
                // first with the same counts, so for the first aux column 22, index 0 is already
                // there and is passed over. A second cell would displace the first in the manager
                // while both stayed in mCells. Columns from 28 on are new and need no lookup.
                for (const auto &send : sends)
                    for (int j = 0; j < Count(send.mKind); ++j)
                        for (int p = 0; p < send.mWidth; ++p)
                            if (!(send.mColumn <= 27 && mManager.GetCell(eMixSafeColumnType(send.mColumn + p), UBYTE(j),
                                                                         kind.mRow, UBYTE(m))))
                                add(send.mColumn + p, j);
                for (int d = 0; d < 24; ++d)
                    add(MIX_COL_DCA, d);
                for (int g = 0; g < 8; ++g)
                    add(MIX_COL_MUTE_GROUP, g);
            }
    }

    void BuildFX()
    {
        for (int u = 0; u < 16; ++u)
        {
            Add(FXUNIT_COL_UNIT, 0, FXUNIT_ROW_FX, u, true);
            Add(FXUNIT_COL_FX_PEQ, 0, FXUNIT_ROW_FX, u, true);
        }
        for (eFXSendSafeRowType row : {FXSEND_ROW_FX_SEND, FXSEND_ROW_STEREO_FX_SEND})
        {
            const bool stereo = row == FXSEND_ROW_STEREO_FX_SEND;
            for (int f = 0; f < Count(stereo ? STEREO_FX_SEND_CHANNEL : MONO_FX_SEND_CHANNEL); ++f)
            {
                for (int c : {0, 1, 14, 17, 18})
                    Add(eFXSendSafeColumnType(c), 0, row, f, true);
                const struct
                {
                    int mColumn, mCount;
                } senders[] = {{2, 128}, {5, 16}, {8, Count(MONO_GROUP_CHANNEL)}, {11, Count(STEREO_GROUP_CHANNEL)}};
                // The third column of each triple, 4, 7, 10 or 13, is hidden on a mono row but
                // still filed, so the two row types have the same addresses per send.
                for (const auto &sender : senders)
                    for (int j = 0; j < sender.mCount; ++j)
                        for (int p = 0; p < 3; ++p)
                            Add(eFXSendSafeColumnType(sender.mColumn + p), j, row, f, p < 2 || stereo);
                for (int d = 0; d < 24; ++d)
                    Add(FXSEND_COL_DCA, d, row, f, true);
                for (int g = 0; g < 8; ++g)
                    Add(FXSEND_COL_MUTE_GROUP, g, row, f, true);
            }
        }
        // Same layout as the input routes but starting at 3, so these fill columns 3 to 19 and the
        // single columns resume at 20.
        static const int routes[8] = {3, 4, 5, 7, 10, 12, 15, 17};
        for (int n = 0; n < 16; ++n)
        {
            for (int c : {0, 1, 2, 20, 21, 24})
                Add(eFXReturnSafeColumnType(c), 0, FXRETURN_ROW_FX_RETURN, n, true);
            AddRoutes<eFXReturnSafeColumnType>(FXRETURN_ROW_FX_RETURN, n, routes, [](int) { return true; });
            for (int d = 0; d < 24; ++d)
                Add(FXRETURN_COL_DCA, d, FXRETURN_ROW_FX_RETURN, n, true);
            for (int g = 0; g < 8; ++g)
                Add(FXRETURN_COL_MUTE_GROUP, g, FXRETURN_ROW_FX_RETURN, n, true);
        }
    }

    template <typename ColumnType, typename RowType>
    void AddMembers(RowType row, int rowIndex)
    {
        // Columns 0 to 10 are given as plain numbers and cast to the caller's column type, so this
        // relies on the DCA and mute group enums numbering their members alike.
        const struct
        {
            int mColumn, mCount;
        } members[] = {{0, 128},
                       {1, 16},
                       {2, Count(MONO_GROUP_CHANNEL)},
                       {3, Count(STEREO_GROUP_CHANNEL)},
                       {4, Count(MONO_AUX_CHANNEL)},
                       {5, Count(STEREO_AUX_CHANNEL)},
                       {6, Count(MONO_FX_SEND_CHANNEL)},
                       {7, Count(STEREO_FX_SEND_CHANNEL)},
                       {8, Count(MAIN_CHANNEL)},
                       {9, Count(MONO_MATRIX_CHANNEL)},
                       {10, Count(STEREO_MATRIX_CHANNEL)}};
        for (const auto &member : members)
            for (int j = 0; j < member.mCount; ++j)
                Add(ColumnType(member.mColumn), j, row, rowIndex, true);
    }

    void BuildDCAsAndMuteGroups()
    {
        for (int d = 0; d < 24; ++d)
        {
            AddMembers<eDCASafeColumnType>(DCA_ROW_DCA, d);
            // These three columns have one cell per DCA; the mute groups have a single extra
            // column instead.
            for (int c : {11, 12, 13})
                Add(eDCASafeColumnType(c), 0, DCA_ROW_DCA, d, true);
        }
        for (int g = 0; g < 8; ++g)
        {
            AddMembers<eMuteGroupSafeColumnType>(MUTEGROUP_ROW_MUTE_GROUP, g);
            Add(MUTEGROUP_COL_MUTE, 0, MUTEGROUP_ROW_MUTE_GROUP, g, true);
        }
    }

    void BuildOther()
    {
        for (int k = 0; k < 26; ++k)
            Add(SOFTKEY_COL_SOFTKEYS, 0, SOFTKEY_ROW_SOFT_KEY, k, true);
        for (int i = 0; i < 32; ++i)
            if (!mShape.mMIDIStripsWithoutRow.contains(i))
            {
                Add(MIDI_COL_MIDI, 0, MIDI_ROW_MIDI_STRIP, i, true);
                Add(MIDI_COL_NAME_AND_COLOUR, 0, MIDI_ROW_MIDI_STRIP, i, true);
            }
        for (int c : {0, 1, 2, 5, 6, 7})
            for (int n = 0; n < 16; ++n)
                Add(eIPControllerSafeColumnType(c), 0, IPCONTROLLER_ROW_CONTROLLER, n, true);
        // Eight cells per controller in each of these columns, 4 x 8 x 16 = 512 in all. The half
        // on rows 8 to 15 is filed as hidden.
        for (int c : {3, 4, 8, 9})
            for (int j = 0; j < 8; ++j)
                for (int n = 0; n < 16; ++n)
                    Add(eIPControllerSafeColumnType(c), j, IPCONTROLLER_ROW_CONTROLLER, n, n < 8);
        for (int n = 0; n < 64; ++n)
            Add(DYNAMICS_COL_DYNAMICS, 0, DYNAMICS_ROW_KIV6, n, true);
        // Indexed by the numeric value of the socket row type, giving the number of rows of that
        // type; 808 cells in total. The order must follow the enum, and the loop bound must match
        // the array's size.
        const int socketRows[19] = {64, 8, 128, 128, 128, 128, 128, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
        for (int r = 0; r < 19; ++r)
            for (int i = 0; i < socketRows[r]; ++i)
                Add(SOCKET_COL_PREAMP, 0, eSocketSafeRowType(r), i, true);
        for (int r = 0; r <= 32; ++r)
        {
            if (r >= 23 && r <= 28)
                continue;
            // With two bank sections only row 10 is missing; with one, rows 10 and 11 both are.
            if ((r == 10 && mShape.mBankSections < 3) || (r == 11 && mShape.mBankSections < 2))
                continue;
            // Row 15 has 20 cells and row 31 has 12; the other rows filed by this loop have one.
            const int indices = r == 15 ? 20 : r == 31 ? 12 : 1;
            for (int i = 0; i < indices; ++i)
                Add(OTHER_COL_COLUMN_1, 0, eOtherSafeRowType(r), i, true);
        }
        // Three pages per side, told apart by row index. The left side does not depend on the
        // shape.
        for (int k = 0; k < 3; ++k)
        {
            Add(OTHER_COL_COLUMN_1, 0, OTHER_ROW_SOFT_ROTARY_PAGE_LEFT, k, true);
            if (mShape.mTwoRotarySides)
                Add(OTHER_COL_COLUMN_1, 0, OTHER_ROW_SOFT_ROTARY_PAGE_RIGHT, k, true);
        }
    }

    cUISceneSafeManager &mManager;
    sShape mShape;
    // Passed to each new cell as its owner, so the cells live as long as the tree and pointers
    // from Add or Cells must not be used after it.
    std::unique_ptr<QObject> mOwner;
    // Does not own the cells; it only remembers them in filing order for the whole-tree
    // operations.
    QVector<cSceneSafeCell *> mCells;
};
} // namespace SafesTree
