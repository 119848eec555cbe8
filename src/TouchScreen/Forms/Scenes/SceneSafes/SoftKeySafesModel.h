// The "SoftKeys" safes area: one row per soft key of the surface, "Soft 1"
// to "Soft 26", and the one column "SoftKeys". The trees never change, so
// a rebuild finds every header and cell again. GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SoftKeySafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelImpl.h"

template <>
QString cSafesModelImpl<eSoftKeySafeColumnType, eSoftKeySafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eSoftKeySafeColumnType, eSoftKeySafeRowType>::StaticExists(eSoftKeySafeColumnType column, eSoftKeySafeRowType row);

class cSoftKeySafesModel : public cSafesModelImpl<eSoftKeySafeColumnType, eSoftKeySafeRowType>
{
    typedef cSafesModelImpl<eSoftKeySafeColumnType, eSoftKeySafeRowType> tBase;

public:
    using tBase::tBase;

protected:
    tColumnHeader *CreateColumns(const cChannelProxyManager &channels,
                                 const cSurfaceHardwareDiscoveryBase &surface) override;
    tRowHeader *CreateRows(const cChannelProxyManager &channels, const cSurfaceHardwareDiscoveryBase &surface) override;
};
