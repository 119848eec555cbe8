// The "FX Sends" safes area: one row per mono, then stereo, FX send of the
// mixer configuration (or "No FX Sends" without any), and one column per
// setting of an FX send that a scene can keep safe, among them the sends
// into it from every input, FX return and group. Every source column has
// its "Pan"; a mono FX send has no cell under any of them. Built from the
// channel proxies on every rebuild; the headers of strips follow the strips'
// renames. GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/FXSendSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelImpl.h"

template <>
QString cSafesModelImpl<eFXSendSafeColumnType, eFXSendSafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eFXSendSafeColumnType, eFXSendSafeRowType>::StaticExists(eFXSendSafeColumnType column,
                                                                                eFXSendSafeRowType row);

class cFXSendSafesModel : public cSafesModelImpl<eFXSendSafeColumnType, eFXSendSafeRowType>
{
    typedef cSafesModelImpl<eFXSendSafeColumnType, eFXSendSafeRowType> tBase;

public:
    using tBase::tBase;

    // The channel column of one source under "Routing": every source has
    // its "Pan", mono or stereo; the cells decide where one applies.
    typedef cSendsAndPanColumn<FXSEND_COL_INPUT_SENDS, FXSEND_COL_INPUT_ON, FXSEND_COL_INPUT_PAN> cInputColumn;
    typedef cSendsAndPanColumn<FXSEND_COL_FX_RETURN_SENDS, FXSEND_COL_FX_RETURN_ON, FXSEND_COL_FX_RETURN_PAN>
        cFXRetColumn;
    typedef cSendsAndPanColumn<FXSEND_COL_GROUP_SENDS, FXSEND_COL_GROUP_ON, FXSEND_COL_GROUP_PAN> cGroupColumn;
    typedef cSendsAndPanColumn<FXSEND_COL_STEREO_GROUP_SENDS, FXSEND_COL_STEREO_GROUP_ON,
                               FXSEND_COL_STEREO_GROUP_PAN>
        cStereoGroupColumn;
    // The leaf of one DCA (or one mute group) under "DCAs & Mute Grps".
    typedef cStripColumn<FXSEND_COL_DCA> cDCAColumn;
    typedef cMuteGroupLeafColumn<FXSEND_COL_MUTE_GROUP> cMuteGroupColumn;
    // The row of one FX send.
    typedef cStripRow<FXSEND_ROW_FX_SEND> cFXSendRow;
    typedef cStripRow<FXSEND_ROW_STEREO_FX_SEND> cStereoFXSendRow;

protected:
    tColumnHeader *CreateColumns(const cChannelProxyManager &channels,
                                 const cSurfaceHardwareDiscoveryBase &surface) override;
    tRowHeader *CreateRows(const cChannelProxyManager &channels, const cSurfaceHardwareDiscoveryBase &surface) override;
};
