// The "FX Sends" safes area, on stand-in trees until its own are built.
// GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/FXSendSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/PlaceholderSafesModel.h"

template <>
QString cSafesModelImpl<eFXSendSafeColumnType, eFXSendSafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eFXSendSafeColumnType, eFXSendSafeRowType>::StaticExists(eFXSendSafeColumnType column, eFXSendSafeRowType row);

class cFXSendSafesModel : public cPlaceholderSafesModel<eFXSendSafeColumnType, eFXSendSafeRowType>
{
public:
    using cPlaceholderSafesModel::cPlaceholderSafesModel;
};
