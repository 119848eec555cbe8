// What a source channel can send to a mix: the parameter blocks of the
// send's switch and level, by the two channels' strip types, from the
// routing matrix the mixer model fills. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QHash>

class cChannel;

struct sRoutingParams
{
    UWORD mSendSwitchBlock = 0; // 0: the pair has no send switch
    UWORD mSendLevelBlock = 0;  // 0: the pair has no send level
    UWORD mThirdBlock = 0;
    UWORD mFourthBlock = 0;
};

class cRoutingManager
{
public:
    // All zero for a missing channel or a pair the matrix does not hold.
    sRoutingParams GetRoutingInfo(const cChannel *source, const cChannel *mix) const;
    void SetRoutingInfo(eChannelStripType source, eChannelStripType mix, const sRoutingParams &params);

private:
    static int PairIndex(eChannelStripType source, eChannelStripType mix) { return int(source) * 256 + int(mix); }
    QHash<int, sRoutingParams> mMatrix;
};
