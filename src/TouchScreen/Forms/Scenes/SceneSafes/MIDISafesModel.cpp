#include "TouchScreen/Forms/Scenes/SceneSafes/MIDISafesModel.h"

template <>
QString cSafesModelImpl<eMIDISafeColumnType, eMIDISafeRowType>::ModelName()
{
    return QStringLiteral("MIDI");
}

// Every cell of the stand-in trees exists.
template <>
bool cSafesModelImpl<eMIDISafeColumnType, eMIDISafeRowType>::StaticExists(eMIDISafeColumnType, eMIDISafeRowType)
{
    return true;
}
