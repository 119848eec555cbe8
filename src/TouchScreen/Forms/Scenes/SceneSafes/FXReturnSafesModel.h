// The "FX Returns" safes area, on stand-in trees until its own are built.
// GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/FXReturnSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/PlaceholderSafesModel.h"

template <>
QString cSafesModelImpl<eFXReturnSafeColumnType, eFXReturnSafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eFXReturnSafeColumnType, eFXReturnSafeRowType>::StaticExists(eFXReturnSafeColumnType column, eFXReturnSafeRowType row);

class cFXReturnSafesModel : public cPlaceholderSafesModel<eFXReturnSafeColumnType, eFXReturnSafeRowType>
{
public:
    using cPlaceholderSafesModel::cPlaceholderSafesModel;
};
