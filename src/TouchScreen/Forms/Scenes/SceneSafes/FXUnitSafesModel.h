// The "FX Units" safes area, on stand-in trees until its own are built.
// GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/FXUnitSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/PlaceholderSafesModel.h"

template <>
QString cSafesModelImpl<eFXUnitSafeColumnType, eFXUnitSafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eFXUnitSafeColumnType, eFXUnitSafeRowType>::StaticExists(eFXUnitSafeColumnType column, eFXUnitSafeRowType row);

class cFXUnitSafesModel : public cPlaceholderSafesModel<eFXUnitSafeColumnType, eFXUnitSafeRowType>
{
public:
    using cPlaceholderSafesModel::cPlaceholderSafesModel;
};
