// The whole-record steps every safes page shares: compare the tree with a
// rack and a surface record, store the tree into a rack record, and load a
// rack record into the tree. Each runs the area traversals in the one area
// order (inputs, mixes, FX units, FX sends, FX returns, DCAs and mute
// groups, rack other settings, then the surface), on the GUI thread.
#pragma once

#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/DCAAndMuteGroupSafeCellConverter.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/FXSafeCellConverters.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/MixSafeCellConverter.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafeCellConverters.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/StageBoxOtherSafeCellConverter.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SurfaceSafeCellConverter.h"

namespace SceneSafeFilters
{
typedef void (*tRackVisit)(cUISceneSafeManager &, cStageBoxSceneSafesOrRecallFilter &);

// The seven rack traversals of an action, in area order.
template <typename tAction>
struct sRackAreas
{
    static constexpr tRackVisit VISITS[7] = {
        &VisitInputSafeCells<tAction>,    &VisitMixSafeCells<tAction>,           &VisitFXUnitSafeCells<tAction>,
        &VisitFXSendSafeCells<tAction>,   &VisitFXReturnSafeCells<tAction>,      &VisitDCAAndMuteGroupSafeCells<tAction>,
        &VisitStageBoxOtherSafeCells<tAction>};
};
template <typename tAction>
constexpr tRackVisit sRackAreas<tAction>::VISITS[7];

template <typename tAction>
void RunRackAreas(cUISceneSafeManager &manager, cStageBoxSceneSafesOrRecallFilter &rack)
{
    for (tRackVisit visit : sRackAreas<tAction>::VISITS)
        visit(manager, rack);
}
} // namespace SceneSafeFilters

// True when some existing cell's flag differs from its record's; stops at
// the first area that differs. The dirty checks only read the records.
template <typename tCheck>
bool CompareFilters(cUISceneSafeManager &manager, const cStageBoxSceneSafesOrRecallFilter &rack,
                    const cSurfaceSceneSafesOrRecallFilter &surface)
{
    tCheck::mDirty = false;
    auto &rackRecord = const_cast<cStageBoxSceneSafesOrRecallFilter &>(rack);
    for (SceneSafeFilters::tRackVisit visit : SceneSafeFilters::sRackAreas<tCheck>::VISITS)
    {
        visit(manager, rackRecord);
        if (tCheck::mDirty)
            return true;
    }
    VisitSurfaceSafeCells<tCheck>(manager, const_cast<cSurfaceSceneSafesOrRecallFilter &>(surface));
    return tCheck::mDirty;
}

// The tree into the rack record; positions without a cell keep their value.
// The caller stores the surface area with the same action.
template <typename tStore>
void StoreStageBoxFilter(cUISceneSafeManager &manager, cStageBoxSceneSafesOrRecallFilter &rack)
{
    SceneSafeFilters::RunRackAreas<tStore>(manager, rack);
}

// The rack record into the tree's existing cells.
template <typename tLoad>
void LoadStageBoxFilter(cUISceneSafeManager &manager, cStageBoxSceneSafesOrRecallFilter &rack)
{
    SceneSafeFilters::RunRackAreas<tLoad>(manager, rack);
}
