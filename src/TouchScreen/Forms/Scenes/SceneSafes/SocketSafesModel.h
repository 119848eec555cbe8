// The "Preamps" safes area: one row per input socket that can carry a
// preamp, in its location (and, on an expander link, its slot of eight),
// whatever the rack, its cards and its expanders; one column "Preamp". The
// channels' preamp cells are twinned with these rows by the scene-safe
// manager, which also says which of them exist. GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SocketSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelImpl.h"

template <>
QString cSafesModelImpl<eSocketSafeColumnType, eSocketSafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eSocketSafeColumnType, eSocketSafeRowType>::StaticExists(eSocketSafeColumnType column, eSocketSafeRowType row);

class cSocketSafesModel : public cSafesModelImpl<eSocketSafeColumnType, eSocketSafeRowType>
{
    typedef cSafesModelImpl<eSocketSafeColumnType, eSocketSafeRowType> tBase;

public:
    using tBase::tBase;

    // Built, rebuilt and filed like any other area, for the preamp twins of
    // the channel areas, but the screens give it no tab.
    bool shouldShow() const override { return false; }

protected:
    tColumnHeader *CreateColumns(const cChannelProxyManager &channels,
                                 const cSurfaceHardwareDiscoveryBase &surface) override;
    tRowHeader *CreateRows(const cChannelProxyManager &channels, const cSurfaceHardwareDiscoveryBase &surface) override;
};
