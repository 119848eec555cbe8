// What takes the two analysers' raw frames from the metering sources on
// every publishing tick: the rack's RTA control's processor, which smooths
// them into the views the screens draw. Dispatch thread.
#pragma once

#include "QVTCommon/RTAMeterDataRaw.h"

class cRTAMeterDataProcessor
{
public:
    static constexpr int NUMBER_OF_RTAS = 2;

    virtual ~cRTAMeterDataProcessor() = default;
    // RTA 0 first.
    virtual void ProcessRTAMeterData(const sRTAMeterDataRaw (&raw)[NUMBER_OF_RTAS]) = 0;
};
