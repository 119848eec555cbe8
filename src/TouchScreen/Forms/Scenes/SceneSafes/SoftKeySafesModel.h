// The "SoftKeys" safes area, on stand-in trees until its own are built.
// GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SoftKeySafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/PlaceholderSafesModel.h"

template <>
QString cSafesModelImpl<eSoftKeySafeColumnType, eSoftKeySafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eSoftKeySafeColumnType, eSoftKeySafeRowType>::StaticExists(eSoftKeySafeColumnType column, eSoftKeySafeRowType row);

class cSoftKeySafesModel : public cPlaceholderSafesModel<eSoftKeySafeColumnType, eSoftKeySafeRowType>
{
public:
    using cPlaceholderSafesModel::cPlaceholderSafesModel;
};
