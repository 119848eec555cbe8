// The "Mute Groups" safes area: the eight mute groups as fixed rows, each
// group's own mute, and under "Members" one column per strip of the
// current configuration that a mute group can hold. A member's column is
// the same safe as the mute group column of the member's own area; the
// scene-safe manager ties the two. Built from the channel proxies on every
// rebuild; the headers of strips follow the strips' renames. GUI thread
// only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/MuteGroupSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelImpl.h"

template <>
QString cSafesModelImpl<eMuteGroupSafeColumnType, eMuteGroupSafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eMuteGroupSafeColumnType, eMuteGroupSafeRowType>::StaticExists(eMuteGroupSafeColumnType column,
                                                                                     eMuteGroupSafeRowType row);

class cMuteGroupSafesModel : public cSafesModelImpl<eMuteGroupSafeColumnType, eMuteGroupSafeRowType>
{
    typedef cSafesModelImpl<eMuteGroupSafeColumnType, eMuteGroupSafeRowType> tBase;

public:
    using tBase::tBase;

    // The membership column of one strip, by kind.
    typedef cStripColumn<MUTEGROUP_COL_INPUT> cInputColumn;
    typedef cStripColumn<MUTEGROUP_COL_FX_RETURN> cFXReturnColumn;
    typedef cStripColumn<MUTEGROUP_COL_GROUP> cGroupColumn;
    typedef cStripColumn<MUTEGROUP_COL_STEREO_GROUP> cStereoGroupColumn;
    typedef cStripColumn<MUTEGROUP_COL_AUX> cAuxColumn;
    typedef cStripColumn<MUTEGROUP_COL_STEREO_AUX> cStereoAuxColumn;
    typedef cStripColumn<MUTEGROUP_COL_FX_SEND> cFXSendColumn;
    typedef cStripColumn<MUTEGROUP_COL_STEREO_FX_SEND> cStereoFXSendColumn;
    typedef cStripColumn<MUTEGROUP_COL_MAIN> cMainColumn;
    typedef cStripColumn<MUTEGROUP_COL_MATRIX> cMatrixColumn;
    typedef cStripColumn<MUTEGROUP_COL_STEREO_MATRIX> cStereoMatrixColumn;

    // "Members", built as the DCAs' is; made even when it holds nothing.
    tColumnHeader *CreateDCAMembership(const cChannelProxyManager &channels);

protected:
    tColumnHeader *CreateColumns(const cChannelProxyManager &channels,
                                 const cSurfaceHardwareDiscoveryBase &surface) override;
    tRowHeader *CreateRows(const cChannelProxyManager &channels, const cSurfaceHardwareDiscoveryBase &surface) override;
};
