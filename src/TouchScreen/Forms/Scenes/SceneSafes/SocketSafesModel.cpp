#include "TouchScreen/Forms/Scenes/SceneSafes/SocketSafesModel.h"

template <>
QString cSafesModelImpl<eSocketSafeColumnType, eSocketSafeRowType>::ModelName()
{
    return QStringLiteral("Preamps");
}

// Every cell of the stand-in trees exists.
template <>
bool cSafesModelImpl<eSocketSafeColumnType, eSocketSafeRowType>::StaticExists(eSocketSafeColumnType, eSocketSafeRowType)
{
    return true;
}
