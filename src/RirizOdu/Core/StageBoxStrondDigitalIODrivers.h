// The digital inputs and outputs of the remote I/O boxes on one of the
// rack's links, one object per stereo pair, whose settings go to the link
// driver. On the rack's own link pairs 0-15 are link pairs 0-15 and pairs
// 16-31 link pairs 32-47; on an option-card port the pair is the link pair.
//
// Create and delete under the dispatch lock; dispatch thread only.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/PX40DigitalIO.h"

#include <vector>

class cNonVolatileStorageManager;
class cStrondDriverBase;

namespace StageBoxStrondPairs
{
UBYTE LinkPair(UWORD pair, bool onOptionCardPort);
}

class cStageBoxStrondDigitalInputDriver : public cDigitalInputDriverBase
{
public:
    cStageBoxStrondDigitalInputDriver(cStrondDriverBase *link, cNonVolatileStorageManager &storage,
                                      const char *nameFormat, UWORD numberOfSockets, bool onOptionCardPort);
    ~cStageBoxStrondDigitalInputDriver() override;
    void SetSRCBypass(UWORD pair, bool bypass) override;
    cPX40DigitalInput *GetPX40DigitalInput(UWORD pair) const override;
    UWORD GetNumberOfObjects() const { return UWORD(mInputs.size()); }

private:
    cStrondDriverBase *mLinkDriver;
    std::vector<tNetObjectPtr<cPX40DigitalInput>> mInputs;
    bool mOnOptionCardPort;
};

class cStageBoxStrondDigitalOutputDriver : public cDigitalOutputDriverBase
{
public:
    cStageBoxStrondDigitalOutputDriver(cStrondDriverBase *link, cNonVolatileStorageManager &storage,
                                       const char *nameFormat, UWORD numberOfSockets, bool onOptionCardPort);
    ~cStageBoxStrondDigitalOutputDriver() override;
    void SetSampleRate(UWORD pair, eDigitalOutputSampleRate rate) override;
    cPX40DigitalOutput *GetPX40DigitalOutput(UWORD pair) const override;
    UWORD GetNumberOfObjects() const { return UWORD(mOutputs.size()); }
    // Every pair's recall filter.
    void SetAllRecallFilters(bool filter);

private:
    cStrondDriverBase *mLinkDriver;
    std::vector<tNetObjectPtr<cPX40DigitalOutput>> mOutputs;
    bool mOnOptionCardPort;
};
