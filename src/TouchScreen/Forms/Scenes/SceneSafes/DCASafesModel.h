// The "DCAs" safes area, on stand-in trees until its own are built.
// GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/DCASafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/PlaceholderSafesModel.h"

template <>
QString cSafesModelImpl<eDCASafeColumnType, eDCASafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eDCASafeColumnType, eDCASafeRowType>::StaticExists(eDCASafeColumnType column, eDCASafeRowType row);

class cDCASafesModel : public cPlaceholderSafesModel<eDCASafeColumnType, eDCASafeRowType>
{
public:
    using cPlaceholderSafesModel::cPlaceholderSafesModel;
};
