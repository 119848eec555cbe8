// The digital inputs and outputs of the remote I/O boxes on one of the
// rack's links, one object per stereo pair, whose settings go to the link
// driver. On the rack's own link pairs 0-15 are link pairs 0-15 and pairs
// 16-31 link pairs 32-47; on an option-card port the pair is the link pair.
//
// Create and delete under the dispatch lock; dispatch thread only.
#pragma once

#include "QVTCommon/StrondDigitalIODriverBase.h"

namespace StageBoxStrondPairs
{
UBYTE LinkPair(UWORD pair, bool onOptionCardPort);
}

// One direction's pairs on a rack link.
template <class tBase> class tStageBoxStrondPairDriver : public tBase
{
public:
    tStageBoxStrondPairDriver(cStrondDriverBase *link, cNonVolatileStorageManager &storage, const char *nameFormat,
                              UWORD numberOfSockets, bool onOptionCardPort)
        : tBase(link)
        , mOnOptionCardPort(onOptionCardPort)
    {
        this->CreatePairs(storage, nameFormat, numberOfSockets);
    }

private:
    UBYTE LinkPair(UWORD pair) const override { return StageBoxStrondPairs::LinkPair(pair, mOnOptionCardPort); }
    bool mOnOptionCardPort;
};

class cStageBoxStrondDigitalInputDriver : public tStageBoxStrondPairDriver<cStrondDigitalInputDriverBase>
{
public:
    using tStageBoxStrondPairDriver::tStageBoxStrondPairDriver;
};

class cStageBoxStrondDigitalOutputDriver : public tStageBoxStrondPairDriver<cStrondDigitalOutputDriverBase>
{
public:
    using tStageBoxStrondPairDriver::tStageBoxStrondPairDriver;
    // Every pair's recall filter.
    void SetAllRecallFilters(bool filter);
};
