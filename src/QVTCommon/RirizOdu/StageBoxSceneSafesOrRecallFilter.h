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
        mOther.Reset();
    }
    // Every flag set here or in `other`; the configuration stays.
    void Or(const cStageBoxSceneSafesOrRecallFilter &other)
    {
        for (int n = 0; n < NUMBER_OF_INPUTS; ++n)
        {
            OrSceneSafeFlags(mInputs[n], other.mInputs[n]);
            for (size_t f = 0; f < sizeof mInputs[n].mProcessing; ++f)
                mInputs[n].mProcessing[f] = (mInputs[n].mProcessing[f] || other.mInputs[n].mProcessing[f]) ? 1 : 0;
        }
        for (int m = 0; m < NUMBER_OF_MIXES; ++m)
            OrSceneSafeFlags(mMixes[m], other.mMixes[m]);
        for (int i = 0; i < NUMBER_OF_FX_SENDS; ++i)
            OrSceneSafeFlags(mFXSends[i], other.mFXSends[i]);
        for (int d = 0; d < NUMBER_OF_DCAS; ++d)
            OrSceneSafeFlags(mDCAs[d], other.mDCAs[d]);
        for (int r = 0; r < NUMBER_OF_FX_RETURN_INPUTS; ++r)
            OrSceneSafeFlags(mFXReturns[r], other.mFXReturns[r]);
        OrSceneSafeFlags(mOther, other.mOther);
    }

    sInputSceneSafeRecallFilter mInputs[NUMBER_OF_INPUTS];
    sMixerConfigurationSettings mMixerConfiguration;
    sMixSceneSafeRecallFilter mMixes[NUMBER_OF_MIXES];
    sFXSendSceneSafeRecallFilter mFXSends[NUMBER_OF_FX_SENDS];
    sDCASceneSafeRecallFilter mDCAs[NUMBER_OF_DCAS];
    // The mixing part of each side of the 16 FX returns.
    sInputSceneSafeRecallFilterBase mFXReturns[NUMBER_OF_FX_RETURN_INPUTS];
    sStageBoxOtherSceneSafeRecallFilter mOther;
};
