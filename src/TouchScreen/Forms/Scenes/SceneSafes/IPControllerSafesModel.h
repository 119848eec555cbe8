// The "Controllers" safes area, on stand-in trees until its own are built.
// GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/IPControllerSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/PlaceholderSafesModel.h"

template <>
QString cSafesModelImpl<eIPControllerSafeColumnType, eIPControllerSafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eIPControllerSafeColumnType, eIPControllerSafeRowType>::StaticExists(eIPControllerSafeColumnType column, eIPControllerSafeRowType row);

class cIPControllerSafesModel : public cPlaceholderSafesModel<eIPControllerSafeColumnType, eIPControllerSafeRowType>
{
public:
    using cPlaceholderSafesModel::cPlaceholderSafesModel;
};
