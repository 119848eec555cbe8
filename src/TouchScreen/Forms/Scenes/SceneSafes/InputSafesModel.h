// The "Inputs" safes area, on stand-in trees until its own are built.
// GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/InputSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/PlaceholderSafesModel.h"

template <>
QString cSafesModelImpl<eInputSafeColumnType, eInputSafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eInputSafeColumnType, eInputSafeRowType>::StaticExists(eInputSafeColumnType column, eInputSafeRowType row);

class cInputSafesModel : public cPlaceholderSafesModel<eInputSafeColumnType, eInputSafeRowType>
{
public:
    using cPlaceholderSafesModel::cPlaceholderSafesModel;
};
