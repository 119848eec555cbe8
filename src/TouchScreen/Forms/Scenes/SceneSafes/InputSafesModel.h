// The "Inputs" safes area: one row per input channel that is mono or the
// left half of a stereo pair, in blocks of twelve, and one column per
// setting of an input that a scene can keep safe, its sends to the mixes of
// the current configuration among them. Built from the channel proxies on
// every rebuild; the headers of strips follow the strips' renames.
// GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/InputSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelImpl.h"

template <>
QString cSafesModelImpl<eInputSafeColumnType, eInputSafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eInputSafeColumnType, eInputSafeRowType>::StaticExists(eInputSafeColumnType column, eInputSafeRowType row);

class cInputSafesModel : public cSafesModelImpl<eInputSafeColumnType, eInputSafeRowType>
{
    typedef cSafesModelImpl<eInputSafeColumnType, eInputSafeRowType> tBase;
    typedef cNodeManager<eInputSafeColumnType, eInputSafeRowType> tNodes;

public:
    using tBase::tBase;

    // The node of one destination strip (or of one mute group) under
    // "Routing" or "DCA & Mute Grp": a group its leaf, every other mix its
    // sends, and a stereo one their pan.
    typedef cStripColumn<INPUT_COL_GROUP> cGroupColumn;
    typedef cStripColumn<INPUT_COL_STEREO_GROUP> cStereoGroupColumn;
    typedef cSendsColumn<INPUT_COL_AUX_SENDS, INPUT_COL_AUX_ON> cAuxColumn;
    typedef cSendsAndPanColumn<INPUT_COL_STEREO_AUX_SENDS, INPUT_COL_STEREO_AUX_ON, INPUT_COL_STEREO_AUX_PAN>
        cStereoAuxColumn;
    typedef cSendsColumn<INPUT_COL_FX_SEND_SENDS, INPUT_COL_FX_SEND_ON> cFXSendColumn;
    typedef cSendsAndPanColumn<INPUT_COL_STEREO_FX_SEND_SENDS, INPUT_COL_STEREO_FX_SEND_ON,
                               INPUT_COL_STEREO_FX_SEND_PAN>
        cStereoFXSendColumn;
    typedef cSendsColumn<INPUT_COL_MATRIX_SENDS, INPUT_COL_MATRIX_ON> cMatrixColumn;
    typedef cSendsAndPanColumn<INPUT_COL_STEREO_MATRIX_SENDS, INPUT_COL_STEREO_MATRIX_ON,
                               INPUT_COL_STEREO_MATRIX_PAN>
        cStereoMatrixColumn;
    typedef cStripColumn<INPUT_COL_DCA> cDCAColumn;
    typedef cMuteGroupLeafColumn<INPUT_COL_MUTE_GROUP> cMuteGroupColumn;
    // An input's row is of its block of twelve.
    struct cInputRow
    {
        static cSceneSafeNode *Construct(tNodes *nodes, cChannelProxy *proxy);
    };

    // The sends to every group, aux, FX send and matrix, in that order,
    // each kind in its blocks of twelve; empty without any.
    NodeList CreateRouting(const cChannelProxyManager &channels);

protected:
    tColumnHeader *CreateColumns(const cChannelProxyManager &channels,
                                 const cSurfaceHardwareDiscoveryBase &surface) override;
    tRowHeader *CreateRows(const cChannelProxyManager &channels, const cSurfaceHardwareDiscoveryBase &surface) override;
};
