// The digital inputs and outputs of the remote I/O boxes on one link, for
// the rack and the surface alike: one object per stereo pair, named from a
// format taking the pair's number from 1, whose settings go to the link
// driver by link pair (the pair itself unless a side overrides LinkPair).
// A side creates the objects from its constructor with CreatePairs, as
// they set its driver at once.
//
// Create and delete under the dispatch lock; dispatch thread only.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/PX40DigitalIO.h"

#include <vector>

class cNonVolatileStorageManager;
class cStrondDriverBase;

// The pair objects of one direction and the link they drive.
template <class tDriverBase, class tPair> class tStrondDigitalPairDriver : public tDriverBase
{
public:
    ~tStrondDigitalPairDriver() override;
    UWORD GetNumberOfObjects() const { return UWORD(mPairs.size()); }

protected:
    explicit tStrondDigitalPairDriver(cStrondDriverBase *link) : mLinkDriver(link) {}
    void CreatePairs(cNonVolatileStorageManager &storage, const char *nameFormat, UWORD numberOfSockets);
    // Null, traced "Invalid Port Number %d", out of range.
    tPair *Pair(UWORD pair) const;
    // The link driver for a pair in range, else null.
    cStrondDriverBase *LinkFor(UWORD pair) const { return pair < mPairs.size() ? mLinkDriver : nullptr; }
    virtual UBYTE LinkPair(UWORD pair) const { return UBYTE(pair); }

private:
    cStrondDriverBase *mLinkDriver;
    std::vector<tNetObjectPtr<tPair>> mPairs;
};

extern template class tStrondDigitalPairDriver<cDigitalInputDriverBase, cPX40DigitalInput>;
extern template class tStrondDigitalPairDriver<cDigitalOutputDriverBase, cPX40DigitalOutput>;

class cStrondDigitalInputDriverBase : public tStrondDigitalPairDriver<cDigitalInputDriverBase, cPX40DigitalInput>
{
public:
    void SetSRCBypass(UWORD pair, bool bypass) override;
    cPX40DigitalInput *GetPX40DigitalInput(UWORD pair) const override { return Pair(pair); }

protected:
    using tStrondDigitalPairDriver::tStrondDigitalPairDriver;
};

class cStrondDigitalOutputDriverBase : public tStrondDigitalPairDriver<cDigitalOutputDriverBase, cPX40DigitalOutput>
{
public:
    void SetSampleRate(UWORD pair, eDigitalOutputSampleRate rate) override;
    cPX40DigitalOutput *GetPX40DigitalOutput(UWORD pair) const override { return Pair(pair); }

protected:
    using tStrondDigitalPairDriver::tStrondDigitalPairDriver;
};
