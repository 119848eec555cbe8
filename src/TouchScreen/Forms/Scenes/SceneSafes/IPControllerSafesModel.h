// The "Controllers" safes area: the three IP controller models and a GPIO
// unit's inputs and outputs, once for the rack and once for the surface, on
// the rows "1" to "16" (the controller numbers). A GPIO unit has only eight
// numbers: the scene-safe manager takes away the GPIO cells of rows 9 to 16
// after every rebuild. The trees never change. GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/IPControllerSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelImpl.h"

template <>
QString cSafesModelImpl<eIPControllerSafeColumnType, eIPControllerSafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eIPControllerSafeColumnType, eIPControllerSafeRowType>::StaticExists(eIPControllerSafeColumnType column, eIPControllerSafeRowType row);

class cIPControllerSafesModel : public cSafesModelImpl<eIPControllerSafeColumnType, eIPControllerSafeRowType>
{
    typedef cSafesModelImpl<eIPControllerSafeColumnType, eIPControllerSafeRowType> tBase;

public:
    using tBase::tBase;

protected:
    tColumnHeader *CreateColumns(const cChannelProxyManager &channels,
                                 const cSurfaceHardwareDiscoveryBase &surface) override;
    tRowHeader *CreateRows(const cChannelProxyManager &channels, const cSurfaceHardwareDiscoveryBase &surface) override;
};
