#include "QVTCommon/StrondDigitalIODriverBase.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/StrondDriverBase.h"

#include <cstdio>

template <class tDriverBase, class tPair> tStrondDigitalPairDriver<tDriverBase, tPair>::~tStrondDigitalPairDriver()
{
    for (auto &pair : mPairs)
        pair.reset();
}

template <class tDriverBase, class tPair>
void tStrondDigitalPairDriver<tDriverBase, tPair>::CreatePairs(cNonVolatileStorageManager &storage,
                                                               const char *nameFormat, UWORD numberOfSockets)
{
    mPairs.resize(numberOfSockets / 2);
    for (UWORD k = 0; k < mPairs.size(); ++k)
    {
        char name[96];
        std::snprintf(name, sizeof name, nameFormat, k + 1);
        mPairs[k] = MakeNetObject<tPair>(storage, this, k, name);
    }
}

template <class tDriverBase, class tPair> tPair *tStrondDigitalPairDriver<tDriverBase, tPair>::Pair(UWORD pair) const
{
    if (pair < mPairs.size())
        return mPairs[pair].get();
    ERR_TRACE("Invalid Port Number %d", int(pair));
    return nullptr;
}

template class tStrondDigitalPairDriver<cDigitalInputDriverBase, cPX40DigitalInput>;
template class tStrondDigitalPairDriver<cDigitalOutputDriverBase, cPX40DigitalOutput>;

void cStrondDigitalInputDriverBase::SetSRCBypass(UWORD pair, bool bypass)
{
    if (cStrondDriverBase *link = LinkFor(pair))
        link->SetSRCBypass(LinkPair(pair), bypass);
}

void cStrondDigitalOutputDriverBase::SetSampleRate(UWORD pair, eDigitalOutputSampleRate rate)
{
    if (cStrondDriverBase *link = LinkFor(pair))
        link->SetSampleRate(LinkPair(pair), rate);
}
