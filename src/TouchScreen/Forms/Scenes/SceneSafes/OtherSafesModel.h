// The "Other" safes area, on stand-in trees until its own are built.
// GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/OtherSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/PlaceholderSafesModel.h"

template <>
QString cSafesModelImpl<eOtherSafeColumnType, eOtherSafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eOtherSafeColumnType, eOtherSafeRowType>::StaticExists(eOtherSafeColumnType column, eOtherSafeRowType row);

class cOtherSafesModel : public cPlaceholderSafesModel<eOtherSafeColumnType, eOtherSafeRowType>
{
public:
    using cPlaceholderSafesModel::cPlaceholderSafesModel;
};
