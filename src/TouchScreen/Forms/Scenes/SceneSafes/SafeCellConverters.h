// The converters between the units' filter records (one byte per flag, set
// meaning On) and the cells of the scene-safes tree, and the input channel
// area, the first of the eight.
//
// Every area is one fixed list of pairs (cell address, record flag), written
// once as a Walk function over a visitor, and walked by eleven per-cell
// actions: three dirty checks, four stores and four loads. The list depends
// on the area and the manager's stored mixer configuration only, never on
// the action or on the record's own configuration. Callers run the areas in
// the order inputs, mixes, FX units, FX sends, FX returns, DCAs and mute
// groups, rack other settings, surface.
//
// GUI thread only: a load changes cells, whose setters refuse other threads,
// and the dirty checks share one static flag per node type. A traversal
// called from another thread is refused with one trace and does nothing, so
// a net object hands a received record to the GUI thread before loading it.
#pragma once

#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include <vector>

namespace SafeCellActions
{
// Sets `dirty` when an existing cell's flag, read as a bool, differs from
// the record's; never clears it, and reads no cell once it is set.
template <typename Tag>
inline void DirtyCheck(bool &dirty, const cSceneSafeCell *cell, bool flag)
{
    if (!cell || !cell->exists() || dirty)
        return;
    dirty = flag != OnToBool(cell->on<Tag>());
}
// Writes every filed cell, existing or not: a cell hidden for now keeps the
// flag it last had.
template <typename Tag>
inline void Store(const cSceneSafeCell *cell, bool &flag)
{
    if (cell)
        flag = OnToBool(cell->on<Tag>());
}
// Sets an existing cell through its setter, so the change reaches its twins
// (in other areas too) and members at once and its parents by recompute.
template <typename Tag>
inline void Load(cSceneSafeCell *cell, bool flag)
{
    if (cell && cell->exists())
        cell->setOn<Tag>(BoolToOn(flag));
}
} // namespace SafeCellActions

// The eleven actions. A dirty check reports through its own mDirty, which
// its caller clears before the first area of a comparison and reads after
// each one; there is no update-filter comparison.
struct GSDirtyCheck
{
    static bool mDirty;
    static void Visit(cSceneSafeCell *cell, bool &flag)
    {
        SafeCellActions::DirtyCheck<cSceneSafeNode::GSOn>(mDirty, cell, flag);
    }
};
struct RFDirtyCheck
{
    static bool mDirty;
    static void Visit(cSceneSafeCell *cell, bool &flag)
    {
        SafeCellActions::DirtyCheck<cSceneSafeNode::RFOn>(mDirty, cell, flag);
    }
};
struct RoFDirtyCheck
{
    static bool mDirty;
    static void Visit(cSceneSafeCell *cell, bool &flag)
    {
        SafeCellActions::DirtyCheck<cSceneSafeNode::RoFOn>(mDirty, cell, flag);
    }
};
struct GSStore
{
    static void Visit(cSceneSafeCell *cell, bool &flag) { SafeCellActions::Store<cSceneSafeNode::GSOn>(cell, flag); }
};
struct UFStore
{
    static void Visit(cSceneSafeCell *cell, bool &flag) { SafeCellActions::Store<cSceneSafeNode::UFOn>(cell, flag); }
};
struct RFStore
{
    static void Visit(cSceneSafeCell *cell, bool &flag) { SafeCellActions::Store<cSceneSafeNode::RFOn>(cell, flag); }
};
struct RoFStore
{
    static void Visit(cSceneSafeCell *cell, bool &flag) { SafeCellActions::Store<cSceneSafeNode::RoFOn>(cell, flag); }
};
struct GSLoad
{
    static void Visit(cSceneSafeCell *cell, bool &flag) { SafeCellActions::Load<cSceneSafeNode::GSOn>(cell, flag); }
};
struct UFLoad
{
    static void Visit(cSceneSafeCell *cell, bool &flag) { SafeCellActions::Load<cSceneSafeNode::UFOn>(cell, flag); }
};
struct RFLoad
{
    static void Visit(cSceneSafeCell *cell, bool &flag) { SafeCellActions::Load<cSceneSafeNode::RFOn>(cell, flag); }
};
struct RoFLoad
{
    static void Visit(cSceneSafeCell *cell, bool &flag) { SafeCellActions::Load<cSceneSafeNode::RoFOn>(cell, flag); }
};

namespace SafeCellConverters
{
// False, traced once, when called off the manager's (the GUI) thread.
bool OnManagerThread(const cUISceneSafeManager &manager, const char *traversal);
void TraceOutOfRange(const char *traversal, const char *what, int number, int limit);

// Hands each pair of one traversal call to an action. Numbers computed from
// the configuration index fixed-size record arrays; an invalid configuration
// can give one past the end, so such a pair is skipped, traced once per call.
template <typename tAction>
class cActionVisitor
{
public:
    cActionVisitor(cUISceneSafeManager &manager, const char *traversal) : mManager(manager), mTraversal(traversal)
    {
    }
    const sMixerConfigurationSettings &Configuration() const { return mManager.GetMixerConfiguration(); }
    template <typename ColumnType, typename RowType>
    void operator()(ColumnType column, UBYTE columnIndex, RowType row, UBYTE rowIndex, bool &flag)
    {
        tAction::Visit(mManager.GetCell(column, columnIndex, row, rowIndex), flag);
    }
    bool Fits(int number, int limit, const char *what)
    {
        if (number < limit)
            return true;
        if (!mTraced)
            TraceOutOfRange(mTraversal, what, number, limit);
        mTraced = true;
        return false;
    }

private:
    cUISceneSafeManager &mManager;
    const char *mTraversal;
    bool mTraced = false;
};

// Runs one area's Walk for one action, on the GUI thread only.
template <typename tAction, typename tRecord, typename tWalk>
void Run(cUISceneSafeManager &manager, tRecord &record, const char *traversal, tWalk walk)
{
    if (!OnManagerThread(manager, traversal))
        return;
    cActionVisitor<tAction> visitor(manager, traversal);
    walk(visitor, record);
}

// The column types of a channel's routes into the mixes, in the walk's
// order of kinds; a mono send has (On, Sends), a stereo one (On, Sends, Pan).
template <typename ColumnType>
struct sRouteColumns
{
    ColumnType mGroup, mStereoGroup, mAux, mStereoAux, mFXSend, mStereoFXSend, mMatrix, mStereoMatrix;
};

// The buses of every configured mix of the kinds a channel routes to, in
// the walk's order of kinds, worked out once per walk rather than once per
// row (a walk meets each mix some 150 times).
struct sRouteBuses
{
    enum eKind
    {
        GROUP,
        STEREO_GROUP,
        AUX,
        STEREO_AUX,
        FX_SEND,
        STEREO_FX_SEND,
        MATRIX,
        STEREO_MATRIX,
        KINDS
    };
    explicit sRouteBuses(const sMixerConfigurationSettings &configuration)
    {
        static const eChannelStripType types[KINDS] = {MONO_GROUP_CHANNEL,   STEREO_GROUP_CHANNEL,
                                                       MONO_AUX_CHANNEL,     STEREO_AUX_CHANNEL,
                                                       MONO_FX_SEND_CHANNEL, STEREO_FX_SEND_CHANNEL,
                                                       MONO_MATRIX_CHANNEL,  STEREO_MATRIX_CHANNEL};
        for (int k = 0; k < KINDS; ++k)
            for (UBYTE j = 0; j < configuration.GetNumberOfChannels(types[k]); ++j)
                mBuses[k].push_back(configuration.GetBusNumberForMix(types[k], j));
    }
    std::vector<int> mBuses[KINDS];
};

// The sends to one kind of mix: for each mix j of the kind, the flags of
// the record's arrays at that mix's bus. `cell(column, index, flag)`.
template <typename tVisit, typename tCell, typename ColumnType>
void WalkSends(tVisit &visit, tCell &cell, const std::vector<int> &buses, ColumnType on, bool *onFlags,
               bool *levelFlags, bool *panFlags)
{
    for (size_t j = 0; j < buses.size(); ++j)
    {
        const int bus = buses[j];
        if (!visit.Fits(bus, sMixerConfigurationSettings::MAXIMUM_NUMBER_OF_MIXES, "bus"))
            continue;
        cell(on, UBYTE(j), onFlags[bus]);
        cell(ColumnType(on + 1), UBYTE(j), levelFlags[bus]);
        if (panFlags)
            cell(ColumnType(on + 2), UBYTE(j), panFlags[bus]);
    }
}

// An input's or an FX return half's routes: groups, then the sends to
// auxes, FX sends and matrices, mono before stereo.
template <typename tVisit, typename tCell, typename ColumnType>
void WalkRoutes(tVisit &visit, tCell &cell, const sRouteColumns<ColumnType> &columns, const sRouteBuses &buses,
                sInputSceneSafeRecallFilterBase &record)
{
    typedef sRouteBuses B;
    for (int kind : {B::GROUP, B::STEREO_GROUP})
        for (size_t j = 0; j < buses.mBuses[kind].size(); ++j)
        {
            const int bus = buses.mBuses[kind][j];
            if (visit.Fits(bus, sMixerConfigurationSettings::MAXIMUM_NUMBER_OF_MIXES, "bus"))
                cell(kind == B::GROUP ? columns.mGroup : columns.mStereoGroup, UBYTE(j), record.mGroupAssign[bus]);
        }
    WalkSends(visit, cell, buses.mBuses[B::AUX], columns.mAux, record.mSendOn, record.mSendLevel, nullptr);
    WalkSends(visit, cell, buses.mBuses[B::STEREO_AUX], columns.mStereoAux, record.mSendOn, record.mSendLevel,
              record.mSendPan);
    WalkSends(visit, cell, buses.mBuses[B::FX_SEND], columns.mFXSend, record.mSendOn, record.mSendLevel, nullptr);
    WalkSends(visit, cell, buses.mBuses[B::STEREO_FX_SEND], columns.mStereoFXSend, record.mSendOn,
              record.mSendLevel, record.mSendPan);
    WalkSends(visit, cell, buses.mBuses[B::MATRIX], columns.mMatrix, record.mMatrixSendOn, record.mMatrixSendLevel,
              nullptr);
    WalkSends(visit, cell, buses.mBuses[B::STEREO_MATRIX], columns.mStereoMatrix, record.mMatrixSendOn,
              record.mMatrixSendLevel, record.mMatrixSendPan);
}

// The DCA assignments 0 to 23, then the mute groups 0 to 7, of a record
// that keeps them as DCAOrMuteGroup(0 to 31).
template <typename tCell, typename ColumnType, typename tRecord>
void WalkDCAsAndMuteGroups(tCell &cell, ColumnType dca, ColumnType muteGroup, tRecord &record)
{
    for (UBYTE d = 0; d < 24; ++d)
        cell(dca, d, record.DCAOrMuteGroup(d));
    for (UBYTE g = 0; g < 8; ++g)
        cell(muteGroup, g, record.DCAOrMuteGroup(24 + g));
}

// The input channel area: a row per left or mono input (the right input of
// a stereo pair has none, so its pairs meet no cell). The preamp columns are
// not walked: those cells are twins of the socket cells, whose flags are in
// the socket records.
template <typename tVisit>
void WalkInputSafeCells(tVisit &visit, cStageBoxSceneSafesOrRecallFilter &record)
{
    static const sRouteColumns<eInputSafeColumnType> routes = {
        INPUT_COL_GROUP,     INPUT_COL_STEREO_GROUP,    INPUT_COL_AUX_ON,    INPUT_COL_STEREO_AUX_ON,
        INPUT_COL_FX_SEND_ON, INPUT_COL_STEREO_FX_SEND_ON, INPUT_COL_MATRIX_ON, INPUT_COL_STEREO_MATRIX_ON};
    const sRouteBuses buses(visit.Configuration());
    for (int n = 0; n < cStageBoxSceneSafesOrRecallFilter::NUMBER_OF_INPUTS; ++n)
    {
        const eInputSafeRowType row = GetInputRowGrouping(UBYTE(n));
        sInputSceneSafeRecallFilter &input = record.mInputs[n];
        auto cell = [&](eInputSafeColumnType column, UBYTE index, bool &flag) {
            visit(column, index, row, UBYTE(n), flag);
        };
        cell(INPUT_COL_ABCD, 0, input.mSourceSelect);
        cell(INPUT_COL_TRIM, 0, input.mTrim);
        cell(INPUT_COL_STEREO_IMAGE, 0, input.mStereoImage);
        cell(INPUT_COL_PREAMP_MODEL, 0, input.mPreampModel);
        cell(INPUT_COL_FILTERS, 0, input.mFilters);
        cell(INPUT_COL_INSERT_ATTR, 0, input.mInsertAttributes);
        cell(INPUT_COL_PEQ, 0, input.mPEQ);
        cell(INPUT_COL_GATE, 0, input.mGate);
        cell(INPUT_COL_COMP, 0, input.mCompressor);
        cell(INPUT_COL_DELAY, 0, input.mDelay);
        cell(INPUT_COL_DIRECT_OUT, 0, input.mDirectOut);
        cell(INPUT_COL_LEVEL, 0, input.mLevel);
        cell(INPUT_COL_MUTE, 0, input.mMute);
        cell(INPUT_COL_PAN, 0, input.mPan);
        WalkRoutes(visit, cell, routes, buses, input);
        cell(INPUT_COL_MAIN_ON, 0, input.mMainOn);
        cell(INPUT_COL_IEM_WEDGE, 0, input.mIEMWedge);
        WalkDCAsAndMuteGroups(cell, INPUT_COL_DCA, INPUT_COL_MUTE_GROUP, input);
        cell(INPUT_COL_NAME_AND_COLOUR, 0, input.mNameColour);
    }
}
} // namespace SafeCellConverters

template <typename tAction>
void VisitInputSafeCells(cUISceneSafeManager &manager, cStageBoxSceneSafesOrRecallFilter &record)
{
    SafeCellConverters::Run<tAction>(manager, record, "VisitInputSafeCells", [](auto &visit, auto &filter) {
        SafeCellConverters::WalkInputSafeCells(visit, filter);
    });
}
