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
    // "Routing" or "DCA & Mute Grp".
    struct cGroupColumn
    {
        static cSceneSafeNode *Construct(tNodes *nodes, cChannelProxy *proxy);
    };
    struct cStereoGroupColumn
    {
        static cSceneSafeNode *Construct(tNodes *nodes, cChannelProxy *proxy);
    };
    struct cAuxColumn
    {
        static cSceneSafeNode *Construct(tNodes *nodes, cChannelProxy *proxy);
    };
    struct cStereoAuxColumn
    {
        static cSceneSafeNode *Construct(tNodes *nodes, cChannelProxy *proxy);
    };
    struct cFXSendColumn
    {
        static cSceneSafeNode *Construct(tNodes *nodes, cChannelProxy *proxy);
    };
    struct cStereoFXSendColumn
    {
        static cSceneSafeNode *Construct(tNodes *nodes, cChannelProxy *proxy);
    };
    struct cMatrixColumn
    {
        static cSceneSafeNode *Construct(tNodes *nodes, cChannelProxy *proxy);
    };
    struct cStereoMatrixColumn
    {
        static cSceneSafeNode *Construct(tNodes *nodes, cChannelProxy *proxy);
    };
    struct cDCAColumn
    {
        static cSceneSafeNode *Construct(tNodes *nodes, cChannelProxy *proxy);
    };
    struct cMuteGroupColumn
    {
        static cSceneSafeNode *Construct(tNodes *nodes, UBYTE muteGroup);
    };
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
