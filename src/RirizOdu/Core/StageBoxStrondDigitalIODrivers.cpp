#include "RirizOdu/Core/StageBoxStrondDigitalIODrivers.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/StrondDriverBase.h"

#include <cstdio>
#include <string>

namespace StageBoxStrondDigitalIODriversDetail
{
std::string PairName(const char *format, int number)
{
    char name[96];
    std::snprintf(name, sizeof name, format, number);
    return name;
}
} // namespace StageBoxStrondDigitalIODriversDetail

UBYTE StageBoxStrondPairs::LinkPair(UWORD pair, bool onOptionCardPort)
{
    if (onOptionCardPort || pair < 16)
        return UBYTE(pair);
    return UBYTE(pair + 16);
}

// ------------------------------------------------------------ inputs

cStageBoxStrondDigitalInputDriver::cStageBoxStrondDigitalInputDriver(cStrondDriverBase *link,
                                                                     cNonVolatileStorageManager &storage,
                                                                     const char *nameFormat, UWORD numberOfSockets,
                                                                     bool onOptionCardPort)
    : mLinkDriver(link)
    , mOnOptionCardPort(onOptionCardPort)
{
    mInputs.resize(numberOfSockets / 2);
    for (UWORD k = 0; k < mInputs.size(); ++k)
        mInputs[k] = MakeNetObject<cPX40DigitalInput>(
            storage, this, k, StageBoxStrondDigitalIODriversDetail::PairName(nameFormat, k + 1).c_str());
}

cStageBoxStrondDigitalInputDriver::~cStageBoxStrondDigitalInputDriver()
{
    for (auto &input : mInputs)
        input.reset();
}

void cStageBoxStrondDigitalInputDriver::SetSRCBypass(UWORD pair, bool bypass)
{
    if (pair < mInputs.size() && mLinkDriver != nullptr)
        mLinkDriver->SetSRCBypass(StageBoxStrondPairs::LinkPair(pair, mOnOptionCardPort), bypass);
}

cPX40DigitalInput *cStageBoxStrondDigitalInputDriver::GetPX40DigitalInput(UWORD pair) const
{
    if (pair < mInputs.size())
        return mInputs[pair].get();
    ERR_TRACE("Invalid Port Number %d", int(pair));
    return nullptr;
}

// ------------------------------------------------------------ outputs

cStageBoxStrondDigitalOutputDriver::cStageBoxStrondDigitalOutputDriver(cStrondDriverBase *link,
                                                                       cNonVolatileStorageManager &storage,
                                                                       const char *nameFormat, UWORD numberOfSockets,
                                                                       bool onOptionCardPort)
    : mLinkDriver(link)
    , mOnOptionCardPort(onOptionCardPort)
{
    mOutputs.resize(numberOfSockets / 2);
    for (UWORD k = 0; k < mOutputs.size(); ++k)
        mOutputs[k] = MakeNetObject<cPX40DigitalOutput>(
            storage, this, k, StageBoxStrondDigitalIODriversDetail::PairName(nameFormat, k + 1).c_str());
}

cStageBoxStrondDigitalOutputDriver::~cStageBoxStrondDigitalOutputDriver()
{
    for (auto &output : mOutputs)
        output.reset();
}

void cStageBoxStrondDigitalOutputDriver::SetSampleRate(UWORD pair, eDigitalOutputSampleRate rate)
{
    if (pair < mOutputs.size() && mLinkDriver != nullptr)
        mLinkDriver->SetSampleRate(StageBoxStrondPairs::LinkPair(pair, mOnOptionCardPort), rate);
}

cPX40DigitalOutput *cStageBoxStrondDigitalOutputDriver::GetPX40DigitalOutput(UWORD pair) const
{
    if (pair < mOutputs.size())
        return mOutputs[pair].get();
    ERR_TRACE("Invalid Port Number %d", int(pair));
    return nullptr;
}

void cStageBoxStrondDigitalOutputDriver::SetAllRecallFilters(bool filter)
{
    for (auto &output : mOutputs)
        output->SetRecallFilter(filter);
}
