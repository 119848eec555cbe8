// The rack's "Metering Sources": on every tick while publishing is on it
// converts the metering driver's store to 1/256 dB and publishes the seven
// meter blocks of MeteringProtocol, then hands the two analysers' raw
// frames to the RTA processor. Publishing is off at start; nothing in this
// program switches it on (0x1000), a connected unit's peer does.
//
// A net object of the dispatch thread; created and deleted by its driver.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/RTAMeterDataRaw.h"

class cMeteringDriver;
class cMeterLevelTodBConvertLookup;

class cMeteringSources : public cNetObject
{
public:
    static constexpr int NUMBER_OF_RTAS = 2;

    cMeteringSources(const char *name, cMeteringDriver *driver);
    ~cMeteringSources() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;

    bool IsPublishing() const { return mPublishing; }
    // Converts and publishes the seven blocks and feeds the processor.
    void GetMeters();

    // A store word as the blocks carry it.
    static SWORD ConvertStandard(const SWORD *table, ULONG word);
    static SWORD ConvertGainReduction(const SWORD *table, ULONG word);
    // The analysers' frames from the store's monitor bank, RTA 0 first.
    static void FillRTAFrames(const SWORD *table, const ULONG *store, sRTAMeterDataRaw (&raw)[NUMBER_OF_RTAS]);

private:
    void PublishBlock(int block, const SWORD *table);

    cMeteringDriver *mDriver;
    bool mPublishing = false;
    bool mLookupUnwiredTraced = false;
};
