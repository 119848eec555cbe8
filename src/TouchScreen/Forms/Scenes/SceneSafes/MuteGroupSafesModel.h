// The "Mute Groups" safes area, on stand-in trees until its own are built.
// GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/MuteGroupSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/PlaceholderSafesModel.h"

template <>
QString cSafesModelImpl<eMuteGroupSafeColumnType, eMuteGroupSafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eMuteGroupSafeColumnType, eMuteGroupSafeRowType>::StaticExists(eMuteGroupSafeColumnType column, eMuteGroupSafeRowType row);

class cMuteGroupSafesModel : public cPlaceholderSafesModel<eMuteGroupSafeColumnType, eMuteGroupSafeRowType>
{
public:
    using cPlaceholderSafesModel::cPlaceholderSafesModel;
};
