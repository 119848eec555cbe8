#include "TouchScreen/Forms/Scenes/SceneSafes/MuteGroupSafesModel.h"

template <>
QString cSafesModelImpl<eMuteGroupSafeColumnType, eMuteGroupSafeRowType>::ModelName()
{
    return QStringLiteral("Mute Groups");
}

// Every cell of the stand-in trees exists.
template <>
bool cSafesModelImpl<eMuteGroupSafeColumnType, eMuteGroupSafeRowType>::StaticExists(eMuteGroupSafeColumnType, eMuteGroupSafeRowType)
{
    return true;
}
