// The DCA and mute group area of the filter converters. The mute groups
// keep their mute in the DCA records after the 24 DCAs (entries 24 to 31),
// whose level and name flags mean nothing and are never walked. The
// membership columns are not walked either: those flags live in the
// members' records, and the cells are twins of the members' cells.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SafeCellConverters.h"

namespace SafeCellConverters
{
// The one numbering of DCAs and mute groups that every filter record shares.
constexpr int DCAS = sInputSceneSafeRecallFilterBase::NUMBER_OF_DCAS;
constexpr int MUTE_GROUPS = sInputSceneSafeRecallFilterBase::NUMBER_OF_MUTE_GROUPS;
static_assert(DCAS + MUTE_GROUPS == cStageBoxSceneSafesOrRecallFilter::NUMBER_OF_DCAS,
              "the DCA records hold the DCAs, then the mute groups");

template <typename tVisit>
void WalkDCAAndMuteGroupSafeCells(tVisit &visit, cStageBoxSceneSafesOrRecallFilter &record)
{
    for (UBYTE d = 0; d < DCAS; ++d)
    {
        visit(DCA_COL_LEVEL, 0, DCA_ROW_DCA, d, record.mDCAs[d].mLevel);
        visit(DCA_COL_MUTE, 0, DCA_ROW_DCA, d, record.mDCAs[d].mMute);
        visit(DCA_COL_NAME_AND_COLOUR, 0, DCA_ROW_DCA, d, record.mDCAs[d].mNameColour);
    }
    for (UBYTE g = 0; g < MUTE_GROUPS; ++g)
        visit(MUTEGROUP_COL_MUTE, 0, MUTEGROUP_ROW_MUTE_GROUP, g, record.mDCAs[DCAS + g].mMute);
}
} // namespace SafeCellConverters

template <typename tAction>
void VisitDCAAndMuteGroupSafeCells(cUISceneSafeManager &manager, cStageBoxSceneSafesOrRecallFilter &record)
{
    SafeCellConverters::Run<tAction>(manager, record, "VisitDCAAndMuteGroupSafeCells",
                                     [](auto &visit, auto &filter) {
                                         SafeCellConverters::WalkDCAAndMuteGroupSafeCells(visit, filter);
                                     });
}
