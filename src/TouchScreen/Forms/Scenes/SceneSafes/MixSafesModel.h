// The "Mixes" safes area, on stand-in trees until its own are built.
// GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/MixSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/PlaceholderSafesModel.h"

template <>
QString cSafesModelImpl<eMixSafeColumnType, eMixSafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eMixSafeColumnType, eMixSafeRowType>::StaticExists(eMixSafeColumnType column, eMixSafeRowType row);

class cMixSafesModel : public cPlaceholderSafesModel<eMixSafeColumnType, eMixSafeRowType>
{
public:
    using cPlaceholderSafesModel::cPlaceholderSafesModel;
};
