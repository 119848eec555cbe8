// The FX areas of the filter converters: FX units, FX sends and FX returns.
// An FX send's record is found by its FX send number (the mono FX sends
// first); an FX return row stands for two records, its left and its right
// half, and is walked once for each, so a load ends with the right half's
// flag and a record whose halves differ stays dirty until a store makes
// them equal.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SafeCellConverters.h"

namespace SafeCellConverters
{
// Pairs each flag of a unit's record with its cell address: column, column index, row type, row
// index. The pairing does not depend on what the visitor does with the flag, so loading and
// storing cannot disagree about it.
template <typename tVisit>
void WalkFXUnitSafeCells(tVisit &visit, cStageBoxSceneSafesOrRecallFilter &record)
{
    for (int u = 0; u < cStageBoxSceneSafesOrRecallFilter::NUMBER_OF_FX_UNITS; ++u)
    {
        visit(FXUNIT_COL_UNIT, 0, FXUNIT_ROW_FX, UBYTE(u), record.mFXUnits[u].mUnit);
        visit(FXUNIT_COL_FX_PEQ, 0, FXUNIT_ROW_FX, UBYTE(u), record.mFXUnits[u].mFXPEQ);
    }
}

// Walks the settings held in the FX sends' own records. The columns for sends into an FX send,
// from inputs, FX returns and groups, are not visited here.
template <typename tVisit>
void WalkFXSendSafeCells(tVisit &visit, cStageBoxSceneSafesOrRecallFilter &record)
{
    // Serves twice: as the number of mono rows and as the position of the first stereo record.
    const UBYTE mono = visit.Configuration().mNumberOfMonoFXSends;
    auto send = [&](eFXSendSafeRowType row, UBYTE index, int number) {
        // The counts come from the configuration, not from the size of the array, so the number is
        // checked before a record is touched. One that does not fit is skipped and the walk goes
        // on.
        if (!visit.Fits(number, cStageBoxSceneSafesOrRecallFilter::NUMBER_OF_FX_SENDS, "FX send"))
            return;
        sFXSendSceneSafeRecallFilter &fx = record.mFXSends[number];
        // Binds the row type and index, so that WalkDCAsAndMuteGroups needs to supply just a
        // column, its index and a flag.
        auto cell = [&](eFXSendSafeColumnType column, UBYTE columnIndex, bool &flag) {
            visit(column, columnIndex, row, index, flag);
        };
        cell(FXSEND_COL_LEVEL, 0, fx.mLevel);
        cell(FXSEND_COL_MUTE, 0, fx.mMute);
        cell(FXSEND_COL_IEM_WEDGE, 0, fx.mIEMWedge);
        WalkDCAsAndMuteGroups(cell, FXSEND_COL_DCA, FXSEND_COL_MUTE_GROUP, fx);
        cell(FXSEND_COL_NAME_AND_COLOUR, 0, fx.mNameColour);
        cell(FXSEND_COL_SOURCE_POINT, 0, fx.mSourcePoint);
    };
    for (UBYTE i = 0; i < mono; ++i)
        send(FXSEND_ROW_FX_SEND, i, i);
    // The row index restarts at 0 while the record number runs on. With 4 mono FX sends, stereo
    // row 1 is record 4 + 1 = 5.
    for (UBYTE j = 0; j < visit.Configuration().mNumberOfStereoFXSends; ++j)
        send(FXSEND_ROW_STEREO_FX_SEND, j, UBYTE(mono + j));
}

template <typename tVisit>
void WalkFXReturnSafeCells(tVisit &visit, cStageBoxSceneSafesOrRecallFilter &record)
{
    // Filled by position, and all eight values are of one enum type, so two swapped entries would
    // still compile and send flags to the wrong columns. Kinds that have several columns are named
    // by their "On" column.
    static const sRouteColumns<eFXReturnSafeColumnType> routes = {
        FXRETURN_COL_GROUP,      FXRETURN_COL_STEREO_GROUP,    FXRETURN_COL_AUX_ON,
        FXRETURN_COL_STEREO_AUX_ON, FXRETURN_COL_FX_SEND_ON,     FXRETURN_COL_STEREO_FX_SEND_ON,
        FXRETURN_COL_MATRIX_ON,  FXRETURN_COL_STEREO_MATRIX_ON};
    const sRouteBuses buses(visit.Configuration());
    // Counts pairs, as the record array holds two entries per return; halving the bound keeps 2 *
    // n + side inside it.
    for (int n = 0; n < cStageBoxSceneSafesOrRecallFilter::NUMBER_OF_FX_RETURN_INPUTS / 2; ++n)
        for (int side = 0; side < 2; ++side)
        {
            // Row 3 covers records 6 (left) and 7 (right). The inner loop must take the left
            // first, as the last half visited decides what a load leaves in the cell.
            sFXReturnSceneSafeRecallFilter &half = record.mFXReturns[2 * n + side];
            // The address does not include the side, so both halves reach the visitor under the
            // same row index n.
            auto cell = [&](eFXReturnSafeColumnType column, UBYTE index, bool &flag) {
                visit(column, index, FXRETURN_ROW_FX_RETURN, UBYTE(n), flag);
            };
            cell(FXRETURN_COL_LEVEL, 0, half.mLevel);
            cell(FXRETURN_COL_MUTE, 0, half.mMute);
            cell(FXRETURN_COL_PAN, 0, half.mPan);
            WalkRoutes(visit, cell, routes, buses, half);
            cell(FXRETURN_COL_MAIN_ON, 0, half.mMainOn);
            cell(FXRETURN_COL_IEM_WEDGE, 0, half.mIEMWedge);
            WalkDCAsAndMuteGroups(cell, FXRETURN_COL_DCA, FXRETURN_COL_MUTE_GROUP, half);
            cell(FXRETURN_COL_NAME_AND_COLOUR, 0, half.mNameColour);
        }
}
} // namespace SafeCellConverters

// The walk is wrapped in a generic lambda because a function template cannot be passed as an
// argument without fixing its types, and the type of the visitor is left to Run.
template <typename tAction>
void VisitFXUnitSafeCells(cUISceneSafeManager &manager, cStageBoxSceneSafesOrRecallFilter &record)
{
    SafeCellConverters::Run<tAction>(manager, record, "VisitFXUnitSafeCells", [](auto &visit, auto &filter) {
        SafeCellConverters::WalkFXUnitSafeCells(visit, filter);
    });
}

template <typename tAction>
void VisitFXSendSafeCells(cUISceneSafeManager &manager, cStageBoxSceneSafesOrRecallFilter &record)
{
    SafeCellConverters::Run<tAction>(manager, record, "VisitFXSendSafeCells", [](auto &visit, auto &filter) {
        SafeCellConverters::WalkFXSendSafeCells(visit, filter);
    });
}

// An action used here must cope with meeting the same cell address twice in one run, once for each
// half.
template <typename tAction>
void VisitFXReturnSafeCells(cUISceneSafeManager &manager, cStageBoxSceneSafesOrRecallFilter &record)
{
    SafeCellConverters::Run<tAction>(manager, record, "VisitFXReturnSafeCells", [](auto &visit, auto &filter) {
        SafeCellConverters::WalkFXReturnSafeCells(visit, filter);
    });
}
