// The "Preamps" safes area, on stand-in trees until its own are built.
// GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SocketSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/PlaceholderSafesModel.h"

template <>
QString cSafesModelImpl<eSocketSafeColumnType, eSocketSafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eSocketSafeColumnType, eSocketSafeRowType>::StaticExists(eSocketSafeColumnType column, eSocketSafeRowType row);

class cSocketSafesModel : public cPlaceholderSafesModel<eSocketSafeColumnType, eSocketSafeRowType>
{
public:
    using cPlaceholderSafesModel::cPlaceholderSafesModel;

    // Built, rebuilt and filed like any other area, for the preamp twins of
    // the channel areas, but the screens give it no tab.
    bool shouldShow() const override { return false; }
};
