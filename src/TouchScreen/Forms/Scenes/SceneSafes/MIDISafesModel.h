// The "MIDI" safes area, on stand-in trees until its own are built.
// GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/MIDISafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/PlaceholderSafesModel.h"

template <>
QString cSafesModelImpl<eMIDISafeColumnType, eMIDISafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eMIDISafeColumnType, eMIDISafeRowType>::StaticExists(eMIDISafeColumnType column, eMIDISafeRowType row);

class cMIDISafesModel : public cPlaceholderSafesModel<eMIDISafeColumnType, eMIDISafeRowType>
{
public:
    using cPlaceholderSafesModel::cPlaceholderSafesModel;
};
