#include "QVTCommon/TouchScreen/UIManagers/RoutingManager.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"

sRoutingParams cRoutingManager::GetRoutingInfo(const cChannel *source, const cChannel *mix) const
{
    if (!source || !mix)
        return sRoutingParams();
    return mMatrix.value(PairIndex(source->GetStripType(), mix->GetStripType()));
}

void cRoutingManager::SetRoutingInfo(eChannelStripType source, eChannelStripType mix, const sRoutingParams &params)
{
    mMatrix.insert(PairIndex(source, mix), params);
}
