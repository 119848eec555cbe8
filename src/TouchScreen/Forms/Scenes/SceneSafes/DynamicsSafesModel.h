// The "Kiv6" safes area, on stand-in trees until its own are built.
// GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/DynamicsSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/PlaceholderSafesModel.h"

template <>
QString cSafesModelImpl<eDynamicsSafeColumnType, eDynamicsSafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eDynamicsSafeColumnType, eDynamicsSafeRowType>::StaticExists(eDynamicsSafeColumnType column, eDynamicsSafeRowType row);

class cDynamicsSafesModel : public cPlaceholderSafesModel<eDynamicsSafeColumnType, eDynamicsSafeRowType>
{
public:
    using cPlaceholderSafesModel::cPlaceholderSafesModel;
};
