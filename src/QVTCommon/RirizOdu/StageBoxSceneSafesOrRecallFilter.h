// A complete rack filter: the flag records of every rack area, with the
// mixer configuration their per-mix flags are laid out for. One instance is
// the global scene safes, a role's filter, a scene's recall filter or the
// scope of a scene update; the mixers only read it.
#pragma once

#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/RirizOdu/SceneSafeRecallFilters.h"

class cStageBoxSceneSafesOrRecallFilter
{
  public:
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_MIXES = 64;
    static constexpr int NUMBER_OF_FX_SENDS = 16;
    static constexpr int NUMBER_OF_DCAS = 32;
    static constexpr int NUMBER_OF_FX_RETURN_INPUTS = 32;

    // Clears every flag; the configuration stays.
    void Reset()
    {
        for (auto &record : mInputs)
            record.Reset();
        for (auto &record : mMixes)
            record.Reset();
        for (auto &record : mFXSends)
            record.Reset();
        for (auto &record : mDCAs)
            record.Reset();
        for (auto &record : mFXReturns)
            record.Reset();
    }

    sInputSceneSafeRecallFilter mInputs[NUMBER_OF_INPUTS];
    sMixerConfigurationSettings mMixerConfiguration;
    sMixSceneSafeRecallFilter mMixes[NUMBER_OF_MIXES];
    sFXSendSceneSafeRecallFilter mFXSends[NUMBER_OF_FX_SENDS];
    sDCASceneSafeRecallFilter mDCAs[NUMBER_OF_DCAS];
    // The mixing part of each side of the 16 FX returns.
    sInputSceneSafeRecallFilterBase mFXReturns[NUMBER_OF_FX_RETURN_INPUTS];
};
